<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de"><context>
    <name>File</name>
    <message>
        <location filename="../../work/wt/i19/config/file.cpp" line="248" />
        <source>Config File Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../../work/wt/i19/config/fileload.cpp" line="84" />
        <source>%1 file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../../work/wt/i19/config/fileload.cpp" line="100" />
        <source>%1 file data frames</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../../work/wt/i19/config/filesave.cpp" line="280" />
        <source>An unexpected software error occured. Logs about the error were recorded. Request support if the problem persists. (%1 from %2)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../../work/wt/i19/config/filestate.cpp" line="74" />
        <source>No session found</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../../work/wt/i19/config/filestate.cpp" line="88" />
        <source>File not found</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>File Handling Error</name>
    <message>
        <location filename="../../work/wt/i19/ylib/versionexception.cpp" line="21" />
        <source>Version mismatch for %1 (loading: v%2, current: v%3)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Leaf</name>
    <message>
        <location filename="../../work/wt/i19/paramsys/datasize.cpp" line="53" />
        <location filename="../../work/wt/i19/paramsys/leaf.cpp" line="116" />
        <source>%1 %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../../work/wt/i19/paramsys/itemselection.cpp" line="172" />
        <source>available choices don't include "%1"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../../work/wt/i19/paramsys/itemselection.cpp" line="180" />
        <source>"%1" is not a valid selection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../../work/wt/i19/paramsys/itemselection.cpp" line="184" />
        <source>item "%1" not found on %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../../work/wt/i19/paramsys/leaf.cpp" line="115" />
        <source>%1%2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../../work/wt/i19/paramsys/leaft.h" line="495" />
        <source>none</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../../work/wt/i19/paramsys/leaft.h" line="525" />
        <source>%1: "%2" is an invalid value</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../../work/wt/i19/paramsys/leaft.h" line="533" />
        <source>%1: "%2" is out of range (min:"%3", max:"%4")</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ModelSortFilter</name>
    <message>
        <location filename="../../work/wt/i19/paramsys/modelsortfilter.cpp" line="536" />
        <source>Category: %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>OutputBase</name>
    <message>
        <location filename="../../work/wt/i19/paramsys/outputbase.cpp" line="82" />
        <source>%1 tried to recalculate but failed, most likely one of the inputs is invalid</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ParamList</name>
    <message>
        <location filename="../../work/wt/i19/paramsys/paramlist.cpp" line="409" />
        <source>List of %1s</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../../work/wt/i19/paramsys/paramlist.cpp" line="531" />
        <source>Item quantity in list (%1) out of range (min:%2 max:%3).</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Prefs</name>
    <message>
        <location filename="../../work/wt/i19/paramsys/prefs.cpp" line="276" />
        <source>The stored preferences are not valid.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../../work/wt/i19/paramsys/prefs.cpp" line="298" />
        <source>The preferences have been corrupted.
Default values were restored.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../../work/wt/i19/paramsys/prefs.cpp" line="299" />
        <source>Error loading the system preferences file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../../work/wt/i19/paramsys/prefs.cpp" line="317" />
        <source>The preferences could not be written to "%1".</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../../work/wt/i19/paramsys/prefs.cpp" line="318" />
        <location filename="../../work/wt/i19/paramsys/prefs.cpp" line="321" />
        <source>Error saving the system preferences file</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <location filename="../../work/wt/i19/ylib/yxmlparser.cpp" line="17" />
        <source>Parse error at line %1, 
 column %2:
%3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../../work/wt/i19/ylib/yxmlparser.cpp" line="25" />
        <source>Error writing to file %1:
%2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../../work/wt/i19/ylib/yxmlparser.cpp" line="42" />
        <source>Cannot open file %1:
%2</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>YXmlColorPalette</name>
    <message>
        <location filename="../../work/wt/i19/ylib/yxmlcolorpalette.cpp" line="147" />
        <location filename="../../work/wt/i19/ylib/yxmlcolorpalette.cpp" line="162" />
        <source>YXmlColorPalette error: %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>zel::interpolation::InterpolantTOFD</name>
    <message>
        <location filename="../../work/wt/i19/ylib/interpolation.cpp" line="195" />
        <source>no TOFD scan reader is installed, cannot read scan "%1" of "%2"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../../work/wt/i19/config/tofdinterpolation.cpp" line="30" />
        <source>%1 is not a TOFD scan, it has no TOFD depth axis</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>zel::param::Leaf</name>
    <message>
        <location filename="../../work/wt/i19/paramsys/leafindex.cpp" line="51" />
        <source>Index</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../../work/wt/i19/paramsys/leafindex.cpp" line="56" />
        <source>Index of this parameter in the list.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../../work/wt/i19/paramsys/leafqty.cpp" line="44" />
        <source>%1 Qty</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../../work/wt/i19/paramsys/leafqty.cpp" line="54" />
        <source>Sets the quantity of %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>zel::param::Param</name>
    <message>
        <location filename="../../work/wt/i19/config/prefs.cpp" line="458" />
        <source>General</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>