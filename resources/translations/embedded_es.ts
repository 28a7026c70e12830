<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es"><context>
    <name>List_Member</name>
    <message>
        <location filename="../../work/wt/i19/paramsys/leaft.h" line="598" />
        <source>Yes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../../work/wt/i19/paramsys/leaft.h" line="599" />
        <source>No</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../../work/wt/i19/config/referenceascanlist.cpp" line="28" />
        <source>Reference %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Parameter::DateOfRecording</name>
    <message>
        <location filename="../../work/wt/i19/config/inspection/dateofrecording.cpp" line="33" />
        <source>Date of Recording</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../../work/wt/i19/config/inspection/dateofrecording.cpp" line="43" />
        <source>Date and time of data acquisition.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Parameter::LeafType</name>
    <message>
        <location filename="../../work/wt/i19/paramsys/polymorphicparamgroup.h" line="101" />
        <source>Type</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Parameter::LoadFailed</name>
    <message>
        <location filename="../../work/wt/i19/config/inspection/loadfailed.cpp" line="23" />
        <source>File loading failed</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Parameter::MeasureItemSelection</name>
    <message>
        <location filename="../../work/wt/i19/config/inspection/measureitemselection.cpp" line="17" />
        <source>Measurement Selection</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Parameter::ParamList</name>
    <message>
        <location filename="../../work/wt/i19/paramsys/paramitemdelegate.cpp" line="101" />
        <source>N/A</source>
        <comment>text shown when item is unavailable in the choice list</comment>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Parameter::UserState</name>
    <message>
        <location filename="../../work/wt/i19/config/configuserstate.cpp" line="79" />
        <source>Cannot start analysis: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../../work/wt/i19/config/configuserstate.cpp" line="80" />
        <source>Cannot start acquisition: </source>
        <translation type="unfinished" />
    </message>
</context>
</TS>