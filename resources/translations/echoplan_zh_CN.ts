<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AngularCalibration</name>
    <message>
        <source>the configuration refused it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the wedge delay or the sensitivity calibration in its calibration curve view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The wedge delay and sensitivity calibrations need a sectorial or linear scan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The view holds no measurement of the scan's %1 focal laws yet: move the probe over the reference reflector.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focal law %1 has no echo in the calibration zone: move the probe over the reference reflector, or adjust the zone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The wedge delay reference is not reached by every focal law of the scan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The wedge delay calibration is accepted; the measured echoes lay up to %1 mm from the reference.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to accept the calibration: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sensitivity correction cannot be computed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sensitivity calibration is accepted; the measured amplitudes lay up to %1 % from the reference.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the wedge delay or the sensitivity calibration in its calibration curve view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The wedge delay calibration is cleared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sensitivity calibration is cleared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to clear the calibration: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnnotationModel</name>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnnotationPreferenceDialog</name>
    <message>
        <source>Annotations Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnnotationPrefsModel</name>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Definition</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnnotationPropertyDialog</name>
    <message>
        <source>Bonding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude defect zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude detection mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%FSH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness defect zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defect Zone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnnotationTableView</name>
    <message>
        <source>No Annotations</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnnotationWidget</name>
    <message>
        <source>Annotations</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseTreeView</name>
    <message>
        <source>No items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BeamformerEncoderMaxSpeed</name>
    <message>
        <source>Encoder precision cannot be guaranteed over %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Box::6DbDropDepth</name>
    <message>
        <source>6db Drop Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 6db Drop depth axis position in the box</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Box::6DbDropIndex</name>
    <message>
        <source>6db Drop Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 6db Drop index axis position in the box</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Box::6DbDropScan</name>
    <message>
        <source>6db Drop Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 6db Drop scan axis position in the box</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Box::6dbDropArea</name>
    <message>
        <source>6db Drop Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 6db Drop Area in the box</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Box::Area</name>
    <message>
        <source>Box Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The area of the box.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Box::BondingRation</name>
    <message>
        <source>Bonding Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bonding ratio in the box</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Box::CenterPos</name>
    <message>
        <source>Box Center Pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The center point of the box</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Box::Height</name>
    <message>
        <source>Box Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The height of the box.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Box::MaxRefDbValue</name>
    <message>
        <source>Max reference dB value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The max value point in reference dB in the box</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Box::MaxValue</name>
    <message>
        <source>Max Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The max value point in the box</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Box::MeanValue</name>
    <message>
        <source>Mean Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mean value in the box</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Box::MinValue</name>
    <message>
        <source>Min Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The min value point in the box</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Box::StandardDeviation</name>
    <message>
        <source>Standard Deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The standard deviation in the box</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Box::Width</name>
    <message>
        <source>Box Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The width of the box.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Config::ProductMap</name>
    <message>
        <source>"%1" is not a supported product.  DO NOT USE THIS UTCFG/UTDATA FILE AS THIS MAY LEAD TO DATA CORRUPTION.  You may need to update your %2 software.  Please contact support for additional help regarding this message.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The description of product "%1" (%2) is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigTreeItem</name>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout (MultiScan)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Layouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Layouts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cursor</name>
    <message>
        <source>Scan used by this Position was not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cursor::AbsoluteLength</name>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The distance between the 2 points.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cursor::CursorWidth</name>
    <message>
        <source>Gate Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The distance between the 2 points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The width of the gate cursor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cursor::GateAlarm</name>
    <message>
        <source>Gate Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activates the alarm when the signal is above or under the gate threshold.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cursor::TriggeredBy</name>
    <message>
        <source>Triggered by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference point used for measures.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CursorList</name>
    <message>
        <source>LayoutID %1 not found in CursorList</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CursorPos</name>
    <message>
        <source>No exit points found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focal law %1 is outside the %2 exit points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The part has no true geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough exit points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a sectorial scan, impossible to set a different angle than what the scan requires.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DGSCurve</name>
    <message>
        <source>Probe Effective Diameter (PED) is too small (&lt; 0.01)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference reflector is out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe Effective Diameter (PED) is too small (&lt; 0.01).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Near Field (NFL) is too small (&lt; 0.01).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference echo is out of range (0.7 - 100 Nearfields).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference echo is outside the range of the DGS Curve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to calculate DSR from reference; check the calibration, reference type and size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DGS reference echo accepted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>The hardware profile %1 is damaged (%2); the built-in profile is used.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EchoplanMainWindow</name>
    <message>
        <source>New File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defect zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration refused the state %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data files (*.utdata)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration files (*.utcfg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration files (*.utcfg);;Data files (*.utdata)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>References A-Scan files imported limit (%1) is already reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Reference A-Scan CSV File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference A-Scan file imported successfully, see A-Scan view properties panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 cannot be opened. Only Orvane CSV Ref. A-Scan files can be imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane files (*.utcfg *.utdata)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config files (*.utcfg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 or a file with the same name is already opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load %1 because it was made by a future version of the software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file was created using an earlier version of the software.
If you proceed, review your parameters carefully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file %1 left the file list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading file, the configuration is invalid or corrupt.
Reason: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file contains acquisition data, but its configuration is invalid. Data analysis features will not be available. 

Reason: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create file:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error creating config file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select target product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rulers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save empty session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save session containing unsaved new files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save session as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session files (*.utsession)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the window has no sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving session: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load session...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading session: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This operation will close all existing files and sheets.  Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Files?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following file could not be found, would you like to search at another location?

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part &amp;Overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspect-Ratio Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Accept Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Angular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Axes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bottom Ruler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cartesian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Circular Ruler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Create Report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;DAC Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Annotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete this sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dots Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Annotation table to CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Freehand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Horizontal Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hyperbolic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Reference A-Scan...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep Aspect Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Left Ruler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Link to...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open File ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Palettes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recents Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename this sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Right Ruler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Envelope To Ref. A-Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Reference A-Scan...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scan Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;TCG Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Top Ruler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Unlink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Velocity Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vertical Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wedge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wire Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D &amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;ngular Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Annotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Horizontal Splitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Vertical Splitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Curve &amp;Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a &amp;new sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotations Columns...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cle&amp;ar this sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear &amp;history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;GS Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defect Zone...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &amp;Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth/Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dupli&amp;cate this sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extraction &amp;Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame &amp;Extractor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Session...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save sheet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Target &amp;Product...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Units (mm/in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triggered By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W&amp;indow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EpAboutDialog</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>File Handling Error</name>
    <message>
        <source>Version mismatch for %1 (loading: v%2, current: v%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage file "%1" Error: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trying to set file path (%1) on an already open file (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trying to open an already open file (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open storage (no-create mode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open storage (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid or corrupt file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File version is from a future release of software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unsupported compression format: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the value "%1" cannot be stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read frame %1, storage is closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write frame %1, storage is closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write frame %1, storage is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write frame: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the frame is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the frame has %1 bytes, the container's frames have %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the frame's stored position lies outside the frame area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read value (key:%1), storage is closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write value (key:%1), storage is closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write value (key:%1), storage is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot begin a journal, storage is not open for writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot begin a journal on a container that holds frames</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpDisplayDock</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpPageCatalogue</name>
    <message>
        <source>Choices: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limits: %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limits: at least %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limits: at most %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HighPrf</name>
    <message>
        <source>PRF above %1 Hz may cause phantom echoes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HighScanPower</name>
    <message>
        <source>Power consumption above usual, expect shorter battery autonomy. Tip: Try lowering scan PRFs, max frame rate, or shortening inspection distances (start + range paths).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HighVoltage</name>
    <message>
        <source>Constantly using voltage &gt; 200V may cause premature probe wear, especially for high freq. probes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Inspection</name>
    <message>
        <source>%1: the acquisition time of this scan is undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scan axis step is not a finite length</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Inspection::RecordingDeviceReady</name>
    <message>
        <source>The recording device doesn't have enough free space to continue.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Inspection::ScanQty</name>
    <message>
        <source>Choose the number of simultaneous scans desired. The maximum number of scans is %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Inspection::VoltageMono</name>
    <message>
        <source>Adjusts the voltage of square-wave pulsing for mono element scans.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage Mono</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Inspection::VoltagePA</name>
    <message>
        <source>Adjusts the voltage of square-wave pulsing for phased-array scans.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage Phased Ar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage Phased Array</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InspectionBox</name>
    <message>
        <source>Units:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units:in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wedge Ref</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grp Ref</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEDGE View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROBE View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PART View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLAN View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R: Radius</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InterfaceTriggering</name>
    <message>
        <source>Recommend against using Interface Triggering with Beam Steering, low Focal Distance or Angular wedges.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam steering is not recommended while using Interface triggering.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus may not be precise while using Interface triggering, we recommend a high focus distance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using an angular wedge is not recommended when Interface triggering is enabled.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LScan::Angle</name>
    <message>
        <source>L-Scan angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (When only 1 element is used, no beam stearing is possible.)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayoutContainerView3D</name>
    <message>
        <source> View 3D </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayoutContainerViewData2D</name>
    <message>
        <source> View Data 2D </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to add the curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to add a curve point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to add cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The velocity is now %1 m/s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wedge Delay Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate the velocity on an A-scan of this scan: place its two gates on the echoes of the two reference reflectors given on the Scan page (Velocity Calibration), then click its Vel indicator or choose Velocity Calibration in its Add Cursor menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sizing curves are built on an A-scan of this scan: add the curve there (Add Cursor).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sizing Curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The wedge delay calibration is measured in the Wedge Delay Curve view of the "Calibration" layout: set its reference and zone on the Scan page (Wedge Delay Calibration), move the probe over the reference reflector, then choose Accept Calibration in that view's Add Cursor menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sensitivity calibration is measured in the Sensitivity Curve view of the "Calibration" layout: set its reference and zone on the Scan page (Sensitivity Calibration), move the probe over the reference reflector, then choose Accept Calibration in that view's Add Cursor menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n views is/are extracted from this view. The extracted view(s) will be closed at the same time. Do you want to continue?</source>
        <comment>To translator: you can write a singular and plural form for this message.</comment>
        <translation type="unfinished"><numerusform></numerusform></translation>
    </message>
    <message>
        <source>Closing view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors. Extract the view from an existing cursor or delete an unused cursor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can't create cursor for extraction, too many cursors!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The envelope holds no data yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract From -- new cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract From -- current cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A-Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B-Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merged Top View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C-Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness B-Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merged C-Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quick Properties</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayoutFrame</name>
    <message>
        <source>No view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayoutItemDefault</name>
    <message>
        <source>Drag-and-drop view here ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayoutItemMeasurement</name>
    <message>
        <source>Add Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayoutItemSummary</name>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe / Wedge %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 per frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity ( %1: %2, %3: %4 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1D Encoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1D Encoded ( Expected File Size : %2 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe / Wedge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe %1 ( 1D, %2 Elements, %3 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe %1 ( 2D, %2x%3 Elements, %4 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe %1 ( %2, %3 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model ( %1 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wedge %1 ( Flat, %2 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wedge %1 ( Angular, %2, %3 %4, %5 %6 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wedge %1 ( Angular, %2, %3 %4 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Wedge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path ( Start %1, Range %2, %3 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan %1 ( %3, %2 %4 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle ( Start %1, Stop %2, Resolution %3 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elements Used ( TX %1-%2, RX %3-%4 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan %1 ( %2, %3 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle ( Angle %1, %2 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element Used ( TX %1-%2, RX %3-%4 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan %1 ( %2 )</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Leaf</name>
    <message>
        <source>available choices don't include "%1"</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>"%1" is not a valid selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item "%1" not found on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: "%2" is an invalid value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: "%2" is out of range (min:"%3", max:"%4")</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainTabWidget</name>
    <message>
        <source>Sheet %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the new name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to clear sheet "%1" ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete sheet "%1" ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error copying sheet: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error copying sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save empty layout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This layout could not be saved because it contains views extracted from multiple files.  To save your current session, use "File-&gt;Save Session" instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save config layout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while saving layout:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create directory %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu_Category</name>
    <message>
        <source>Report Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPIO/Trundler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identifiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weld Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adv. Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focusing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOFD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straightening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LW Removal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DGS Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAC Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sizing Curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wedge Delay Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe/Wedge %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Extraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rulers &amp; Grids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll &amp; Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference A-Scan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelSortFilter</name>
    <message>
        <source>Category: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NonDefaultAcqFreq</name>
    <message>
        <source>%1 is the recommended acquisition frequency for this probe.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaletteColor</name>
    <message>
        <source>Enter the position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaletteRuler</name>
    <message>
        <source>&amp;Shrink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Expand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Palette Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PalettesDialogPrivate</name>
    <message>
        <source>&amp;New Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can't save palette, error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette '%1' saved as '%2'.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette renamed to '%1'.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As New Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No IFT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The palette has been modified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Palette File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xml Files (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty palette: Palette must have at least 2 color elements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette file '%1' loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette file '%1' could not be imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Palette As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xml files (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParamDoc</name>
    <message>
        <source>Load XML file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Parameter file specified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter file %1 doesn't exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry %1 not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter file %1 is not readable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter file %1 could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter file %1 XML parsing error: %2 at %3:%4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the parameter document: "%1" is not a valid XML element name (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save %1 to XML file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParamItemDelegate</name>
    <message>
        <source>%1: %2 is out of range (min: %3, max: %4), limited to %5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParamListView</name>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Paremeter::BeamIntersectionDepth</name>
    <message>
        <source>Beam Inter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam Intersection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam intersection depth.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Paremeter::BeamIntersectionDepthPct</name>
    <message>
        <source>Beam Inter Pct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam Intersection Percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam intersection depth percentage.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferenceDialog</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to restart the application to see these changes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProbeParamListView</name>
    <message>
        <source>Load file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProbesPinOverlap</name>
    <message>
        <source>Some PA probes are mapped to the same pins, adjust Probe First Element Pin #.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>This product does not support Mono Element setups.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This product does not support Phased Array setups.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity of PA probes is over the limit of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity of Mono-Element (incl. TOFD) probes is over the limit of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity of probes is over the limit of %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>View Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Parse error at line %1, 
 column %2:
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing to file %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingDevice</name>
    <message>
        <source>Recording device is running low on disk space (%1 Mbytes available). Consider using another device.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingRecovery</name>
    <message>
        <source>Unrecovered recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A recording was interrupted before it was saved:
%1

Recover it? It opens as a new data file with every frame up to its last checkpoint. If not, it is kept in "%2".</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording %1 could not be recovered.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>Create Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report logo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image files (*.png *.bmp *.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportMsg</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BPL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross (SD/Depth)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross (SD/ScanDist)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross (Depth/ScanDist)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref Ampl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Top, Left]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Bot, Right]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Peak)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Flank)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta (%1-%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Vers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data File Vers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspection Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrev.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DLT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Dist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DLT(%1 %3, %2 %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Unit serial #: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspection Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(End)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal Processing*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain , Ref</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start/Stop Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focal [Type, Dist]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start/Stop Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DGS Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weld %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SScan::CalibrationZoneAngleRange</name>
    <message>
        <source>Zone Angle Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration zone angle range.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SScan::CalibrationZoneAngleStart</name>
    <message>
        <source>Zone Angle Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration zone starting angle.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sampling</name>
    <message>
        <source>Suggesting sampling resolution between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 samples/%3 may create large data files (sugg. under %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 samples/%3 is a low sampling resolution (sugg. above %2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveFilesDialog</name>
    <message>
        <source>Save Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following files have unsaved changes.  Select files to save:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;New File&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveLayoutDialog</name>
    <message>
        <source>Layout Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveSessionDialog</name>
    <message>
        <source>Save Session...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Scan::WaveMode</name>
    <message>
        <source>Using selected wave mode, given the current wedge (%1) and the part velocities, the refracted beam doesn't penetrate material.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneBeamRange</name>
    <message>
        <source>Zone Beam Range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneBeamStart</name>
    <message>
        <source>Zone Beam Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneUserRange</name>
    <message>
        <source>Box Range Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box Range Path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneUserStart</name>
    <message>
        <source>Box Start Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box Start Path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayCorrection</name>
    <message>
        <source>%1 of %2: FL %3 doesn't intersect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayReference</name>
    <message>
        <source>Reference Path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayTolerance</name>
    <message>
        <source>Tolerance Path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>The layout has no sheet %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to load layout: Would create too many views.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can generate large files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All scan(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FL from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV to...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error creating report file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Progress... Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save report as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetTabsPlaceholder</name>
    <message>
        <source>Sheet %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SizingCurveCommands</name>
    <message>
        <source>No sizing curve of this kind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This sizing curve needs a fully rectified signal: set the scan's rectification to Full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scan refused this sizing curve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a DAC, DGS or TCG curve to the A-scan first (Add Cursor).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to add a TCG point, no reference gate found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VelocityCalibration</name>
    <message>
        <source>Unable to calibrate the velocity: no view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the A-scan needs two gates, one on the echo of each reference reflector.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: no echo was detected in gate %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the echoes give %1 mm/µs, which no material has. Check the gates and the reference reflectors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the configuration refused %1 mm/µs.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>View2dData::MasterCursor</name>
    <message>
        <source>Data Gate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gate used for data extraction.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>View2dData::ReferenceCursor</name>
    <message>
        <source>Reference Gate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gate to use for reference extraction.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewsAndExtractionsTreeView</name>
    <message>
        <source>Rename Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while saving layout:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete layout "%1" ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not delete file %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WedgeParamListView</name>
    <message>
        <source>Load file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WedgePosition::MasterProbeName</name>
    <message>
        <source>The probe to follow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A probe cannot follow itself.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YCurveCursorTcg</name>
    <message>
        <source>%1 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCG</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YInstrumentToolbar</name>
    <message>
        <source>New File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YInstrumentToolbarWidget</name>
    <message>
        <source>Views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wedge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YLayoutWidget</name>
    <message>
        <source>Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YMergedCScan</name>
    <message>
        <source>Processing Data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no data to export.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YModuleManager</name>
    <message>
        <source>The values of the file are not valid.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YParam</name>
    <message>
        <source>%1::%2(BAD)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YProbeContent</name>
    <message>
        <source>Reached maximum probe quantity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New %1 Probe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new probe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot delete the only probe left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete Probe "%1"?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YReportMaker</name>
    <message>
        <source>S%1 L-Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S%1 S-Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S%1 A-Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S%1 B-Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S%1 Thickness B-Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S%1 C-Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S%1 D-Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S%1 Top View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S%1 End View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S%1 TOFD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S%1 Merged C-Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S%1 Merged Top View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wedge %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe %1 [Freq, Model]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wedge %1 [Velo, Model]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity [LW/SW]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YScanContent</name>
    <message>
        <source>Reached maximum scan quantity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New %1 Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot delete the only scan left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete Scan "%1"?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YSinglePositionDisplay</name>
    <message>
        <source>Outside the part</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YView</name>
    <message>
        <source>Cannot unlink extractors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No exit points found, can't extract box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit points not in sync with beamQty, can't extract box.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YViewCursorManager</name>
    <message>
        <source>This cursor can't be deleted since a view is extracted from its position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error deleting cursor.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YViewFrame</name>
    <message>
        <source>S-Scan View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A-Scan View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness B-Scan View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C-Scan View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B-Scan View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L-Scan View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-Corrected View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D-Scan View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOFD View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoded D-Scan View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoded TOFD View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoded Top View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoded End View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merged C-Scan View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merged Top View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity Curve View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCG Calibration Curve View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wedge Delay Curve View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># FL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vel</source>
        <comment>Velocity Calibration Indicator</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WDly</source>
        <comment>Wedge Delay Calibration Indicator</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sen</source>
        <comment>Sensitivity Calibration Indicator</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAC</source>
        <comment>DAC Calibration Indicator</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DGS</source>
        <comment>DGS Calibration Indicator</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCG</source>
        <comment>TCG Calibration Indicator</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Avg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Cur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ML</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YXmlColorPalette</name>
    <message>
        <source>YXmlColorPalette error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::config::CSVDoc</name>
    <message>
        <source>Save to CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open CSV file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::config::ConfigCSVDoc</name>
    <message>
        <source>Generating CSV Config File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::config::DepthCScanCSVDoc</name>
    <message>
        <source>Data Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating CSV Depth File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::config::File</name>
    <message>
        <source>Config File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 file data frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected software error occured. Logs about the error were recorded. Request support if the problem persists. (%1 from %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No session found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::config::ThicknessCSVDoc</name>
    <message>
        <source>Data Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating CSV Depth File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::config::ViewDataCSVDoc</name>
    <message>
        <source>Data Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ViewData</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating CSV File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::interpolation::InterpolantTOFD</name>
    <message>
        <source>no TOFD scan reader is installed, cannot read scan "%1" of "%2"</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a TOFD scan, it has no TOFD depth axis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::param::Leaf</name>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index of this parameter in the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Qty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the quantity of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::param::OutputBase</name>
    <message>
        <source>%1 tried to recalculate but failed, most likely one of the inputs is invalid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::param::Param</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>400 ohms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50 ohms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area occupied by samples of the defect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area occupied by the annotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broad (0.2-20.0 MHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center True Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center of the annotation in Depth axis, considering the number of half skips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center of the annotation in Depth axis, without taking into account the multiple half skips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center of the annotation in Index axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center of the annotation in Scan axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor Measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defect Measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth of the maximum amplitude in annotation area with regard to the part surface considering the number of half skips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth of the maximum amplitude in annotation area with regard to the part surface. The depth does not take into account the multiple half skips.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End position of the defect zone in Depth axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End position of the defect zone in Index axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End position of the defect zone in Scan axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High (4.25-19.0 MHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of the annotation in Depth axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of the annotation in Index axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of the annotation in Scan axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of the defect zone in Depth axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of the defect zone in Index axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of the defect zone in Scan axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low (0.24-7.3 MHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max dB REF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum amplitude in annotation area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum amplitude in reference dB in annotation area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum depth in annotation area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean amplitude in annotation area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mid (2.1-9.1 MHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum amplitude in annotation area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum depth in annotation area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the view where the annotation was marked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage of data under the bonding ratio reference specified in Measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse Damping Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Dev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard deviation statistic of amplitudes in annotation area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start position of the defect zone in Depth axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start position of the defect zone in Index axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start position of the defect zone in Scan axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of annotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User comment 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User comment 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User comment 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Δ Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Δ Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Δ Scan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::param::ParamList</name>
    <message>
        <source>List of %1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item quantity in list (%1) out of range (min:%2 max:%3).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::param::Prefs</name>
    <message>
        <source>The stored preferences are not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preferences have been corrupted.
Default values were restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading the system preferences file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preferences could not be written to "%1".</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving the system preferences file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::session::AmplitudeThreshold</name>
    <message>
        <source>Palette Ampl. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude of the %1 color of the palette.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lowest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>highest</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::session::AmplitudeThresholdMeasurement</name>
    <message>
        <source>Palette Ampl. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::session::AnnotationTableCSVDoc</name>
    <message>
        <source>Generating CSV Annotation File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::session::DataCSVDoc</name>
    <message>
        <source>Generating CSV Data File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading CSV Data File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File version too old to be imported correctly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not in a know data format, can't be imported correctly</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::session::DepthThreshold</name>
    <message>
        <source>Palette Depth %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth of the %1 color of the palette.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lowest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>highest</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::session::DepthThresholdMeasurement</name>
    <message>
        <source>Palette Depth %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::session::PaletteMonitor</name>
    <message>
        <source>Apply palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to apply this palette to all %1 views?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, and set as Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to apply this palette to all %1 views in the future?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::session::Recorder</name>
    <message>
        <source>Recording stopped because of a file error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording could not be completed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::session::Session</name>
    <message>
        <source>cannot change crucial settings while session is active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 frames were not delivered (%2 passed by the device's buffer, %3 missing in the frame counters).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames were lost during the acquisition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occured while configuring the acquisition hardware.
Contact support for help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There doesn't seem to be any acquisition devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not obtain the acquisition device: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum frame rate must be above 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording stopped because of very low disk space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critically Low Disk Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan %1 is phased-array but not a phased-array scan object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan %1 is sectorial but not a sectorial scan object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan %1 is linear but not a linear scan object.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zel::session::devicesetup</name>
    <message>
        <source>The %1 delay of focal law %2 (%3 units) does not fit the device's 12 bits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element %1 of focal law %2 lies beyond the device's %3 channels and 8 multiplexer positions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scan list is empty: no pulse repetition period.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum frame rate must be above 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pulse repetition period must be above 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan %1 has no focal law.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan %1 has an invalid sampling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device has no phased-array channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The velocity of scan %1 must be above 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 of scan %2 cannot be given to the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pulse repetition frequency of scan %1 must be above 0.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
