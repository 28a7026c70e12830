<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AngularCalibration</name>
    <message>
        <source>the configuration refused it.</source>
        <translation>the configuration refused it.</translation>
    </message>
    <message>
        <source>Run the wedge delay or the sensitivity calibration in its calibration curve view.</source>
        <translation>Run the wedge delay or the sensitivity calibration in its calibration curve view.</translation>
    </message>
    <message>
        <source>The wedge delay and sensitivity calibrations need a sectorial or linear scan.</source>
        <translation>The wedge delay and sensitivity calibrations need a sectorial or linear scan.</translation>
    </message>
    <message>
        <source>The view holds no measurement of the scan's %1 focal laws yet: move the probe over the reference reflector.</source>
        <translation>The view holds no measurement of the scan's %1 focal laws yet: move the probe over the reference reflector.</translation>
    </message>
    <message>
        <source>Focal law %1 has no echo in the calibration zone: move the probe over the reference reflector, or adjust the zone.</source>
        <translation>Focal law %1 has no echo in the calibration zone: move the probe over the reference reflector, or adjust the zone.</translation>
    </message>
    <message>
        <source>The wedge delay reference is not reached by every focal law of the scan.</source>
        <translation>The wedge delay reference is not reached by every focal law of the scan.</translation>
    </message>
    <message>
        <source>The wedge delay calibration is accepted; the measured echoes lay up to %1 mm from the reference.</source>
        <translation>The wedge delay calibration is accepted; the measured echoes lay up to %1 mm from the reference.</translation>
    </message>
    <message>
        <source>Unable to accept the calibration: %1</source>
        <translation>Unable to accept the calibration: %1</translation>
    </message>
    <message>
        <source>The sensitivity correction cannot be computed.</source>
        <translation>The sensitivity correction cannot be computed.</translation>
    </message>
    <message>
        <source>The sensitivity calibration is accepted; the measured amplitudes lay up to %1 % from the reference.</source>
        <translation>The sensitivity calibration is accepted; the measured amplitudes lay up to %1 % from the reference.</translation>
    </message>
    <message>
        <source>Clear the wedge delay or the sensitivity calibration in its calibration curve view.</source>
        <translation>Clear the wedge delay or the sensitivity calibration in its calibration curve view.</translation>
    </message>
    <message>
        <source>The wedge delay calibration is cleared.</source>
        <translation>The wedge delay calibration is cleared.</translation>
    </message>
    <message>
        <source>The sensitivity calibration is cleared.</source>
        <translation>The sensitivity calibration is cleared.</translation>
    </message>
    <message>
        <source>Unable to clear the calibration: %1</source>
        <translation>Unable to clear the calibration: %1</translation>
    </message>
</context>
<context>
    <name>AnnotationModel</name>
    <message>
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>AnnotationPreferenceDialog</name>
    <message>
        <source>Annotations Columns</source>
        <translation>Annotations Columns</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>AnnotationPrefsModel</name>
    <message>
        <source>Column</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definition</translation>
    </message>
</context>
<context>
    <name>AnnotationPropertyDialog</name>
    <message>
        <source>Bonding</source>
        <translation>Bonding</translation>
    </message>
    <message>
        <source>Amplitude defect zone</source>
        <translation>Amplitude defect zone</translation>
    </message>
    <message>
        <source>Amplitude detection mode</source>
        <translation>Amplitude detection mode</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>%FSH</source>
        <translation>%FSH</translation>
    </message>
    <message>
        <source>Thickness defect zone</source>
        <translation>Thickness defect zone</translation>
    </message>
    <message>
        <source>Defect Zone</source>
        <translation>Defect Zone</translation>
    </message>
</context>
<context>
    <name>AnnotationTableView</name>
    <message>
        <source>No Annotations</source>
        <translation>No Annotations</translation>
    </message>
</context>
<context>
    <name>AnnotationWidget</name>
    <message>
        <source>Annotations</source>
        <translation>Annotations</translation>
    </message>
</context>
<context>
    <name>BaseTreeView</name>
    <message>
        <source>No items</source>
        <translation>No items</translation>
    </message>
</context>
<context>
    <name>BeamformerEncoderMaxSpeed</name>
    <message>
        <source>Encoder precision cannot be guaranteed over %1.</source>
        <translation>Encoder precision cannot be guaranteed over %1.</translation>
    </message>
</context>
<context>
    <name>Box::6DbDropDepth</name>
    <message>
        <source>6db Drop Depth</source>
        <translation>6db Drop Depth</translation>
    </message>
    <message>
        <source>The 6db Drop depth axis position in the box</source>
        <translation>The 6db Drop depth axis position in the box</translation>
    </message>
</context>
<context>
    <name>Box::6DbDropIndex</name>
    <message>
        <source>6db Drop Index</source>
        <translation>6db Drop Index</translation>
    </message>
    <message>
        <source>The 6db Drop index axis position in the box</source>
        <translation>The 6db Drop index axis position in the box</translation>
    </message>
</context>
<context>
    <name>Box::6DbDropScan</name>
    <message>
        <source>6db Drop Scan</source>
        <translation>6db Drop Scan</translation>
    </message>
    <message>
        <source>The 6db Drop scan axis position in the box</source>
        <translation>The 6db Drop scan axis position in the box</translation>
    </message>
</context>
<context>
    <name>Box::6dbDropArea</name>
    <message>
        <source>6db Drop Area</source>
        <translation>6db Drop Area</translation>
    </message>
    <message>
        <source>The 6db Drop Area in the box</source>
        <translation>The 6db Drop Area in the box</translation>
    </message>
</context>
<context>
    <name>Box::Area</name>
    <message>
        <source>Box Area</source>
        <translation>Box Area</translation>
    </message>
    <message>
        <source>The area of the box.</source>
        <translation>The area of the box.</translation>
    </message>
</context>
<context>
    <name>Box::BondingRation</name>
    <message>
        <source>Bonding Ratio</source>
        <translation>Bonding Ratio</translation>
    </message>
    <message>
        <source>The bonding ratio in the box</source>
        <translation>The bonding ratio in the box</translation>
    </message>
</context>
<context>
    <name>Box::CenterPos</name>
    <message>
        <source>Box Center Pos</source>
        <translation>Box Center Pos</translation>
    </message>
    <message>
        <source>The center point of the box</source>
        <translation>The center point of the box</translation>
    </message>
</context>
<context>
    <name>Box::Height</name>
    <message>
        <source>Box Height</source>
        <translation>Box Height</translation>
    </message>
    <message>
        <source>The height of the box.</source>
        <translation>The height of the box.</translation>
    </message>
</context>
<context>
    <name>Box::MaxRefDbValue</name>
    <message>
        <source>Max reference dB value</source>
        <translation>Max reference dB value</translation>
    </message>
    <message>
        <source>The max value point in reference dB in the box</source>
        <translation>The max value point in reference dB in the box</translation>
    </message>
</context>
<context>
    <name>Box::MaxValue</name>
    <message>
        <source>Max Value</source>
        <translation>Max Value</translation>
    </message>
    <message>
        <source>The max value point in the box</source>
        <translation>The max value point in the box</translation>
    </message>
</context>
<context>
    <name>Box::MeanValue</name>
    <message>
        <source>Mean Value</source>
        <translation>Mean Value</translation>
    </message>
    <message>
        <source>The mean value in the box</source>
        <translation>The mean value in the box</translation>
    </message>
</context>
<context>
    <name>Box::MinValue</name>
    <message>
        <source>Min Value</source>
        <translation>Min Value</translation>
    </message>
    <message>
        <source>The min value point in the box</source>
        <translation>The min value point in the box</translation>
    </message>
</context>
<context>
    <name>Box::StandardDeviation</name>
    <message>
        <source>Standard Deviation</source>
        <translation>Standard Deviation</translation>
    </message>
    <message>
        <source>The standard deviation in the box</source>
        <translation>The standard deviation in the box</translation>
    </message>
</context>
<context>
    <name>Box::Width</name>
    <message>
        <source>Box Width</source>
        <translation>Box Width</translation>
    </message>
    <message>
        <source>The width of the box.</source>
        <translation>The width of the box.</translation>
    </message>
</context>
<context>
    <name>ColorPalette</name>
    <message>
        <source>3-level Threshold</source>
        <translation>3-level Threshold</translation>
    </message>
    <message>
        <source>3-level Threshold Inverted</source>
        <translation>3-level Threshold Inverted</translation>
    </message>
    <message>
        <source>ABF Amplitude</source>
        <translation>ABF Amplitude</translation>
    </message>
    <message>
        <source>ABF Amplitude Inverted</source>
        <translation>ABF Amplitude Inverted</translation>
    </message>
    <message>
        <source>Aeronautic</source>
        <translation>Aeronautic</translation>
    </message>
    <message>
        <source>Aeronautic Inverted</source>
        <translation>Aeronautic Inverted</translation>
    </message>
    <message>
        <source>Cubic Law</source>
        <translation>Cubic Law</translation>
    </message>
    <message>
        <source>Cubic Law Inverted</source>
        <translation>Cubic Law Inverted</translation>
    </message>
    <message>
        <source>Fire Ice</source>
        <translation>Fire Ice</translation>
    </message>
    <message>
        <source>Fire Ice Inverted</source>
        <translation>Fire Ice Inverted</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Grayscale</translation>
    </message>
    <message>
        <source>Grayscale Inverted</source>
        <translation>Grayscale Inverted</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <source>Rainbow Inverted</source>
        <translation>Rainbow Inverted</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>Spectrum Inverted</source>
        <translation>Spectrum Inverted</translation>
    </message>
    <message>
        <source>TOFD</source>
        <translation>TOFD</translation>
    </message>
    <message>
        <source>TOFD Inverted</source>
        <translation>TOFD Inverted</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>Thermal</translation>
    </message>
    <message>
        <source>Thermal Inverted</source>
        <translation>Thermal Inverted</translation>
    </message>
</context>
<context>
    <name>Config::ProductMap</name>
    <message>
        <source>"%1" is not a supported product.  DO NOT USE THIS UTCFG/UTDATA FILE AS THIS MAY LEAD TO DATA CORRUPTION.  You may need to update your %2 software.  Please contact support for additional help regarding this message.</source>
        <translation>"%1" is not a supported product.  DO NOT USE THIS UTCFG/UTDATA FILE AS THIS MAY LEAD TO DATA CORRUPTION.  You may need to update your %2 software.  Please contact support for additional help regarding this message.</translation>
    </message>
    <message>
        <source>The description of product "%1" (%2) is damaged.</source>
        <translation>The description of product "%1" (%2) is damaged.</translation>
    </message>
</context>
<context>
    <name>ConfigTreeItem</name>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>3D Views</source>
        <translation>3D Views</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Overall</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Acquisition Layout</source>
        <translation>Acquisition Layout</translation>
    </message>
    <message>
        <source>Layout (MultiScan)</source>
        <translation>Layout (MultiScan)</translation>
    </message>
    <message>
        <source>User Layouts</source>
        <translation>User Layouts</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>No name</translation>
    </message>
    <message>
        <source>Standard Layouts</source>
        <translation>Standard Layouts</translation>
    </message>
</context>
<context>
    <name>Cursor</name>
    <message>
        <source>Scan used by this Position was not found</source>
        <translation>Scan used by this Position was not found</translation>
    </message>
</context>
<context>
    <name>Cursor::AbsoluteLength</name>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>The distance between the 2 points.</source>
        <translation>The distance between the 2 points.</translation>
    </message>
</context>
<context>
    <name>Cursor::CursorWidth</name>
    <message>
        <source>Gate Width</source>
        <translation>Gate Width</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>The distance between the 2 points.</source>
        <translation>The distance between the 2 points.</translation>
    </message>
    <message>
        <source>The width of the gate cursor</source>
        <translation>The width of the gate cursor</translation>
    </message>
</context>
<context>
    <name>Cursor::GateAlarm</name>
    <message>
        <source>Gate Alarm</source>
        <translation>Gate Alarm</translation>
    </message>
    <message>
        <source>Activates the alarm when the signal is above or under the gate threshold.</source>
        <translation>Activates the alarm when the signal is above or under the gate threshold.</translation>
    </message>
</context>
<context>
    <name>Cursor::TriggeredBy</name>
    <message>
        <source>Triggered by</source>
        <translation>Triggered by</translation>
    </message>
    <message>
        <source>Reference point used for measures.</source>
        <translation>Reference point used for measures.</translation>
    </message>
</context>
<context>
    <name>CursorList</name>
    <message>
        <source>LayoutID %1 not found in CursorList</source>
        <translation>LayoutID %1 not found in CursorList</translation>
    </message>
</context>
<context>
    <name>CursorPos</name>
    <message>
        <source>No exit points found</source>
        <translation>No exit points found</translation>
    </message>
    <message>
        <source>Focal law %1 is outside the %2 exit points</source>
        <translation>Focal law %1 is outside the %2 exit points</translation>
    </message>
    <message>
        <source>The part has no true geometry</source>
        <translation>The part has no true geometry</translation>
    </message>
    <message>
        <source>Not enough exit points</source>
        <translation>Not enough exit points</translation>
    </message>
    <message>
        <source>Not a sectorial scan, impossible to set a different angle than what the scan requires.</source>
        <translation>Not a sectorial scan, impossible to set a different angle than what the scan requires.</translation>
    </message>
</context>
<context>
    <name>CursorReading</name>
    <message>
        <source>Mat Loss</source>
        <translation>Mat Loss</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Dist</source>
        <translation>Dist</translation>
    </message>
</context>
<context>
    <name>DGSCurve</name>
    <message>
        <source>Probe Effective Diameter (PED) is too small (&lt; 0.01)</source>
        <translation>Probe Effective Diameter (PED) is too small (&lt; 0.01)</translation>
    </message>
    <message>
        <source>Reference reflector is out of range.</source>
        <translation>Reference reflector is out of range.</translation>
    </message>
    <message>
        <source>Probe Effective Diameter (PED) is too small (&lt; 0.01).</source>
        <translation>Probe Effective Diameter (PED) is too small (&lt; 0.01).</translation>
    </message>
    <message>
        <source>Near Field (NFL) is too small (&lt; 0.01).</source>
        <translation>Near Field (NFL) is too small (&lt; 0.01).</translation>
    </message>
    <message>
        <source>Reference echo is out of range (0.7 - 100 Nearfields).</source>
        <translation>Reference echo is out of range (0.7 - 100 Nearfields).</translation>
    </message>
    <message>
        <source>Reference echo is outside the range of the DGS Curve: its path %1 is short of %2, 0.7 times the near-field length. Change "DGS Near Field Length" on the Scan page.</source>
        <translation>Reference echo is outside the range of the DGS Curve: its path %1 is short of %2, 0.7 times the near-field length. Change "DGS Near Field Length" on the Scan page.</translation>
    </message>
    <message>
        <source>Reference echo is outside the range of the DGS Curve: its path %1 is past %2, 100 times the near-field length. Change "DGS Near Field Length" on the Scan page.</source>
        <translation>Reference echo is outside the range of the DGS Curve: its path %1 is past %2, 100 times the near-field length. Change "DGS Near Field Length" on the Scan page.</translation>
    </message>
    <message>
        <source>Unable to calculate DSR from reference; check the calibration, reference type and size.</source>
        <translation>Unable to calculate DSR from reference; check the calibration, reference type and size.</translation>
    </message>
    <message>
        <source>The DGS reference echo accepted.</source>
        <translation>The DGS reference echo accepted.</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>The hardware profile %1 is damaged (%2); the built-in profile is used.</source>
        <translation>The hardware profile %1 is damaged (%2); the built-in profile is used.</translation>
    </message>
</context>
<context>
    <name>EchoplanMainWindow</name>
    <message>
        <source>New File</source>
        <translation>New File</translation>
    </message>
    <message>
        <source>The emulated device did not find its data file %1 in any of these places:
%2</source>
        <translation>The emulated device did not find its data file %1 in any of these places:
%2</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Acquisition</translation>
    </message>
    <message>
        <source>Defect zone</source>
        <translation>Defect zone</translation>
    </message>
    <message>
        <source>A recorded file is replayed as it was recorded: its acquisition state cannot change while it is open.</source>
        <translation>A recorded file is replayed as it was recorded: its acquisition state cannot change while it is open.</translation>
    </message>
    <message>
        <source>A configuration opened from a file keeps the acquisition state it was opened in while it is open.</source>
        <translation>A configuration opened from a file keeps the acquisition state it was opened in while it is open.</translation>
    </message>
    <message>
        <source>The configuration refused the state %1.</source>
        <translation>The configuration refused the state %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Data files (*.utdata)</source>
        <translation>Data files (*.utdata)</translation>
    </message>
    <message>
        <source>Configuration files (*.utcfg)</source>
        <translation>Configuration files (*.utcfg)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.

Save it under a name of your choice?</source>
        <translation>The file %1 cannot be written: %2.

Save it under a name of your choice?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>The file %1 was deleted or renamed after it was opened.

Save it under a name of your choice?</source>
        <translation>The file %1 was deleted or renamed after it was opened.

Save it under a name of your choice?</translation>
    </message>
    <message>
        <source>The set-up was saved to %1.

The recording is not saved yet: save it as a data file (*.utdata) to keep it.</source>
        <translation>The set-up was saved to %1.

The recording is not saved yet: save it as a data file (*.utdata) to keep it.</translation>
    </message>
    <message>
        <source>Recording not saved</source>
        <translation>Recording not saved</translation>
    </message>
    <message>
        <source>The recording was saved to %1 with the set-up it was recorded with. Changed after it stopped, and not part of it: %2.</source>
        <translation>The recording was saved to %1 with the set-up it was recorded with. Changed after it stopped, and not part of it: %2.</translation>
    </message>
    <message>
        <source>Recording saved</source>
        <translation>Recording saved</translation>
    </message>
    <message>
        <source>Save cancelled</source>
        <translation>Save cancelled</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>References A-Scan files imported limit (%1) is already reached.</source>
        <translation>References A-Scan files imported limit (%1) is already reached.</translation>
    </message>
    <message>
        <source>Import Reference A-Scan CSV File</source>
        <translation>Import Reference A-Scan CSV File</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Reference A-Scan file imported successfully, see A-Scan view properties panel.</source>
        <translation>Reference A-Scan file imported successfully, see A-Scan view properties panel.</translation>
    </message>
    <message>
        <source>Reference A-Scan file imported, see A-Scan view properties panel. Rows taken: %1; rows dropped: %2 (lines %3).</source>
        <translation>Reference A-Scan file imported, see A-Scan view properties panel. Rows taken: %1; rows dropped: %2 (lines %3).</translation>
    </message>
    <message>
        <source>File %1 has no usable data row: nothing was imported.</source>
        <translation>File %1 has no usable data row: nothing was imported.</translation>
    </message>
    <message>
        <source>Rows dropped: %1 (lines %2).</source>
        <translation>Rows dropped: %1 (lines %2).</translation>
    </message>
    <message>
        <source>File %1 cannot be opened. Only Orvane CSV Ref. A-Scan files can be imported.</source>
        <translation>File %1 cannot be opened. Only Orvane CSV Ref. A-Scan files can be imported.</translation>
    </message>
    <message>
        <source>Orvane files (*.utcfg *.utdata)</source>
        <translation>Orvane files (*.utcfg *.utdata)</translation>
    </message>
    <message>
        <source>Config files (*.utcfg)</source>
        <translation>Config files (*.utcfg)</translation>
    </message>
    <message>
        <source>Session files (*.utsession)</source>
        <translation>Session files (*.utsession)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>File %1 not found.</source>
        <translation>File %1 not found.</translation>
    </message>
    <message>
        <source>File %1 or a file with the same name is already opened.</source>
        <translation>File %1 or a file with the same name is already opened.</translation>
    </message>
    <message>
        <source>File Version: %1</source>
        <translation>File Version: %1</translation>
    </message>
    <message>
        <source>Cannot load %1 because it was made by a future version of the software</source>
        <translation>Cannot load %1 because it was made by a future version of the software</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Error loading file</translation>
    </message>
    <message>
        <source>This file was created using an earlier version of the software.
If you proceed, review your parameters carefully.</source>
        <translation>This file was created using an earlier version of the software.
If you proceed, review your parameters carefully.</translation>
    </message>
    <message>
        <source>Error loading file, the configuration is invalid or corrupt.
Reason: %1</source>
        <translation>Error loading file, the configuration is invalid or corrupt.
Reason: %1</translation>
    </message>
    <message>
        <source>The file %1 opens for reading only: %2. Changes can be saved under another name with Save As.</source>
        <translation>The file %1 opens for reading only: %2. Changes can be saved under another name with Save As.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>The file %1 is cut short at %2 bytes, inside its index: its %3 frames, all whole, are shown, and it opens for reading only.</source>
        <translation>The file %1 is cut short at %2 bytes, inside its index: its %3 frames, all whole, are shown, and it opens for reading only.</translation>
    </message>
    <message>
        <source>The file %1 is open for writing in another program. What is saved there or here replaces what the other saved.</source>
        <translation>The file %1 is open for writing in another program. What is saved there or here replaces what the other saved.</translation>
    </message>
    <message>
        <source>Error loading file: %1</source>
        <translation>Error loading file: %1</translation>
    </message>
    <message>
        <source>the file %1 left the file list</source>
        <translation>the file %1 left the file list</translation>
    </message>
    <message>
        <source>This file contains acquisition data, but its configuration is invalid. Data analysis features will not be available. 

Reason: %1</source>
        <translation>This file contains acquisition data, but its configuration is invalid. Data analysis features will not be available. 

Reason: %1</translation>
    </message>
    <message>
        <source>The recording was saved, but it cannot be replayed.
Reason: %1</source>
        <translation>The recording was saved, but it cannot be replayed.
Reason: %1</translation>
    </message>
    <message>
        <source>Unable to create file:
%1</source>
        <translation>Unable to create file:
%1</translation>
    </message>
    <message>
        <source>Error creating config file</source>
        <translation>Error creating config file</translation>
    </message>
    <message>
        <source>Select target product</source>
        <translation>Select target product</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Toolbars</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Layout</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Rulers</source>
        <translation>&amp;Rulers</translation>
    </message>
    <message>
        <source>&amp;Grids</source>
        <translation>&amp;Grids</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Report</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>the session file %1 does not exist: it was moved, renamed or deleted.</source>
        <translation>the session file %1 does not exist: it was moved, renamed or deleted.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a session file.</source>
        <translation>%1 is a folder, not a session file.</translation>
    </message>
    <message>
        <source>the session file %1 cannot be read: %2.</source>
        <translation>the session file %1 cannot be read: %2.</translation>
    </message>
    <message>
        <source>Cannot save empty session.</source>
        <translation>Cannot save empty session.</translation>
    </message>
    <message>
        <source>Error saving session</source>
        <translation>Error saving session</translation>
    </message>
    <message>
        <source>Cannot save session containing unsaved new files.</source>
        <translation>Cannot save session containing unsaved new files.</translation>
    </message>
    <message>
        <source>Save session as...</source>
        <translation>Save session as...</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>the window has no sheets</source>
        <translation>the window has no sheets</translation>
    </message>
    <message>
        <source>Error saving session: %1</source>
        <translation>Error saving session: %1</translation>
    </message>
    <message>
        <source>Load session...</source>
        <translation>Load session...</translation>
    </message>
    <message>
        <source>Error loading session: %1</source>
        <translation>Error loading session: %1</translation>
    </message>
    <message>
        <source>Error loading session</source>
        <translation>Error loading session</translation>
    </message>
    <message>
        <source>Error loading session: %1 is not a session file, or it was cut short.</source>
        <translation>Error loading session: %1 is not a session file, or it was cut short.</translation>
    </message>
    <message>
        <source>This operation will close all existing files and sheets.  Do you want to continue?</source>
        <translation>This operation will close all existing files and sheets.  Do you want to continue?</translation>
    </message>
    <message>
        <source>Close Files?</source>
        <translation>Close Files?</translation>
    </message>
    <message>
        <source>The following file could not be found, would you like to search at another location?

%1</source>
        <translation>The following file could not be found, would you like to search at another location?

%1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Part &amp;Overlay</source>
        <translation>Part &amp;Overlay</translation>
    </message>
    <message>
        <source>Aspect-Ratio Mode</source>
        <translation>Aspect-Ratio Mode</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Accept Calibration</source>
        <translation>&amp;Accept Calibration</translation>
    </message>
    <message>
        <source>&amp;Angular</source>
        <translation>&amp;Angular</translation>
    </message>
    <message>
        <source>&amp;Axes</source>
        <translation>&amp;Axes</translation>
    </message>
    <message>
        <source>&amp;Bottom Ruler</source>
        <translation>&amp;Bottom Ruler</translation>
    </message>
    <message>
        <source>&amp;Cartesian</source>
        <translation>&amp;Cartesian</translation>
    </message>
    <message>
        <source>&amp;Circular Ruler</source>
        <translation>&amp;Circular Ruler</translation>
    </message>
    <message>
        <source>&amp;Clear Calibration</source>
        <translation>&amp;Clear Calibration</translation>
    </message>
    <message>
        <source>&amp;Close File</source>
        <translation>&amp;Close File</translation>
    </message>
    <message>
        <source>&amp;Create Report...</source>
        <translation>&amp;Create Report...</translation>
    </message>
    <message>
        <source>&amp;DAC Curve</source>
        <translation>&amp;DAC Curve</translation>
    </message>
    <message>
        <source>&amp;Delete Annotation</source>
        <translation>&amp;Delete Annotation</translation>
    </message>
    <message>
        <source>&amp;Delete Cursor</source>
        <translation>&amp;Delete Cursor</translation>
    </message>
    <message>
        <source>&amp;Delete this sheet</source>
        <translation>&amp;Delete this sheet</translation>
    </message>
    <message>
        <source>&amp;Dimensions</source>
        <translation>&amp;Dimensions</translation>
    </message>
    <message>
        <source>&amp;Dots Grid</source>
        <translation>&amp;Dots Grid</translation>
    </message>
    <message>
        <source>&amp;Elements</source>
        <translation>&amp;Elements</translation>
    </message>
    <message>
        <source>&amp;Export Annotation table to CSV...</source>
        <translation>&amp;Export Annotation table to CSV...</translation>
    </message>
    <message>
        <source>&amp;Export Image...</source>
        <translation>&amp;Export Image...</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Export to CSV...</translation>
    </message>
    <message>
        <source>&amp;Freehand</source>
        <translation>&amp;Freehand</translation>
    </message>
    <message>
        <source>&amp;Gate</source>
        <translation>&amp;Gate</translation>
    </message>
    <message>
        <source>&amp;Horizontal Grid</source>
        <translation>&amp;Horizontal Grid</translation>
    </message>
    <message>
        <source>&amp;Hyperbolic</source>
        <translation>&amp;Hyperbolic</translation>
    </message>
    <message>
        <source>&amp;Import Reference A-Scan...</source>
        <translation>&amp;Import Reference A-Scan...</translation>
    </message>
    <message>
        <source>&amp;Keep Aspect Ratio</source>
        <translation>&amp;Keep Aspect Ratio</translation>
    </message>
    <message>
        <source>&amp;Left Ruler</source>
        <translation>&amp;Left Ruler</translation>
    </message>
    <message>
        <source>&amp;Link to...</source>
        <translation>&amp;Link to...</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Lock</translation>
    </message>
    <message>
        <source>&amp;Measure</source>
        <translation>&amp;Measure</translation>
    </message>
    <message>
        <source>&amp;New File</source>
        <translation>&amp;New File</translation>
    </message>
    <message>
        <source>&amp;Open File ...</source>
        <translation>&amp;Open File ...</translation>
    </message>
    <message>
        <source>&amp;Overlay</source>
        <translation>&amp;Overlay</translation>
    </message>
    <message>
        <source>&amp;Palettes...</source>
        <translation>&amp;Palettes...</translation>
    </message>
    <message>
        <source>&amp;Part</source>
        <translation>&amp;Part</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferences...</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Properties</translation>
    </message>
    <message>
        <source>&amp;Recents Files</source>
        <translation>&amp;Recents Files</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Record</translation>
    </message>
    <message>
        <source>&amp;Rename this sheet</source>
        <translation>&amp;Rename this sheet</translation>
    </message>
    <message>
        <source>&amp;Right Ruler</source>
        <translation>&amp;Right Ruler</translation>
    </message>
    <message>
        <source>&amp;Save Envelope To Ref. A-Scan</source>
        <translation>&amp;Save Envelope To Ref. A-Scan</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>&amp;Save File</translation>
    </message>
    <message>
        <source>&amp;Save Reference A-Scan...</source>
        <translation>&amp;Save Reference A-Scan...</translation>
    </message>
    <message>
        <source>&amp;Scan Axis</source>
        <translation>&amp;Scan Axis</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>&amp;TCG Curve</source>
        <translation>&amp;TCG Curve</translation>
    </message>
    <message>
        <source>&amp;Top Ruler</source>
        <translation>&amp;Top Ruler</translation>
    </message>
    <message>
        <source>&amp;Unlink</source>
        <translation>&amp;Unlink</translation>
    </message>
    <message>
        <source>&amp;Velocity Calibration</source>
        <translation>&amp;Velocity Calibration</translation>
    </message>
    <message>
        <source>&amp;Vertical Grid</source>
        <translation>&amp;Vertical Grid</translation>
    </message>
    <message>
        <source>&amp;Wedge</source>
        <translation>&amp;Wedge</translation>
    </message>
    <message>
        <source>&amp;Wire Mode</source>
        <translation>&amp;Wire Mode</translation>
    </message>
    <message>
        <source>3D &amp;Options</source>
        <translation>3D &amp;Options</translation>
    </message>
    <message>
        <source>A&amp;ngular Box</source>
        <translation>A&amp;ngular Box</translation>
    </message>
    <message>
        <source>Add &amp;Annotation</source>
        <translation>Add &amp;Annotation</translation>
    </message>
    <message>
        <source>Add &amp;Cursor</source>
        <translation>Add &amp;Cursor</translation>
    </message>
    <message>
        <source>Add &amp;Horizontal Splitter</source>
        <translation>Add &amp;Horizontal Splitter</translation>
    </message>
    <message>
        <source>Add &amp;Vertical Splitter</source>
        <translation>Add &amp;Vertical Splitter</translation>
    </message>
    <message>
        <source>Add Curve &amp;Point</source>
        <translation>Add Curve &amp;Point</translation>
    </message>
    <message>
        <source>Add a &amp;new sheet</source>
        <translation>Add a &amp;new sheet</translation>
    </message>
    <message>
        <source>Annotations Columns...</source>
        <translation>Annotations Columns...</translation>
    </message>
    <message>
        <source>Cle&amp;ar this sheet</source>
        <translation>Cle&amp;ar this sheet</translation>
    </message>
    <message>
        <source>Clear &amp;history</source>
        <translation>Clear &amp;history</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Clear history</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>D&amp;GS Curve</source>
        <translation>D&amp;GS Curve</translation>
    </message>
    <message>
        <source>Defect Zone...</source>
        <translation>Defect Zone...</translation>
    </message>
    <message>
        <source>Delete &amp;Area</source>
        <translation>Delete &amp;Area</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Delete...</translation>
    </message>
    <message>
        <source>Depth/Amplitude</source>
        <translation>Depth/Amplitude</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Display Mode</translation>
    </message>
    <message>
        <source>Dupli&amp;cate this sheet</source>
        <translation>Dupli&amp;cate this sheet</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>E&amp;xit Point</source>
        <translation>E&amp;xit Point</translation>
    </message>
    <message>
        <source>Extraction &amp;Box</source>
        <translation>Extraction &amp;Box</translation>
    </message>
    <message>
        <source>Frame &amp;Extractor</source>
        <translation>Frame &amp;Extractor</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>P&amp;ause</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Palette position</source>
        <translation>Palette position</translation>
    </message>
    <message>
        <source>Recent Sessions</source>
        <translation>Recent Sessions</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Rename...</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Save Session...</source>
        <translation>Save Session...</translation>
    </message>
    <message>
        <source>Save sheet...</source>
        <translation>Save sheet...</translation>
    </message>
    <message>
        <source>Select Target &amp;Product...</source>
        <translation>Select Target &amp;Product...</translation>
    </message>
    <message>
        <source>Skips</source>
        <translation>Skips</translation>
    </message>
    <message>
        <source>Toggle Background</source>
        <translation>Toggle Background</translation>
    </message>
    <message>
        <source>Toggle Units (mm/in)</source>
        <translation>Toggle Units (mm/in)</translation>
    </message>
    <message>
        <source>Triggered By</source>
        <translation>Triggered By</translation>
    </message>
    <message>
        <source>W&amp;indow</source>
        <translation>W&amp;indow</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom &amp;Out</translation>
    </message>
</context>
<context>
    <name>EpAboutDialog</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>EpChildSheet</name>
    <message>
        <source>Unable to load layout: The file %1 no longer exists.</source>
        <translation>Unable to load layout: The file %1 no longer exists.</translation>
    </message>
    <message>
        <source>Unable to load layout</source>
        <translation>Unable to load layout</translation>
    </message>
</context>
<context>
    <name>File Handling Error</name>
    <message>
        <source>Version mismatch for %1 (loading: v%2, current: v%3)</source>
        <translation>Version mismatch for %1 (loading: v%2, current: v%3)</translation>
    </message>
    <message>
        <source>the file is cut short at %1 of at least %2 bytes; the index of its frames, at its end, is lost, so no frame can be shown</source>
        <translation>the file is cut short at %1 of at least %2 bytes; the index of its frames, at its end, is lost, so no frame can be shown</translation>
    </message>
    <message>
        <source>Storage file "%1" Error: %2</source>
        <translation>Storage file "%1" Error: %2</translation>
    </message>
    <message>
        <source>Trying to set file path (%1) on an already open file (%2)</source>
        <translation>Trying to set file path (%1) on an already open file (%2)</translation>
    </message>
    <message>
        <source>Trying to open an already open file (%2)</source>
        <translation>Trying to open an already open file (%2)</translation>
    </message>
    <message>
        <source>Failed to open storage (no-create mode)</source>
        <translation>Failed to open storage (no-create mode)</translation>
    </message>
    <message>
        <source>Failed to open storage (%1)</source>
        <translation>Failed to open storage (%1)</translation>
    </message>
    <message>
        <source>file is empty</source>
        <translation>file is empty</translation>
    </message>
    <message>
        <source>Invalid or corrupt file</source>
        <translation>Invalid or corrupt file</translation>
    </message>
    <message>
        <source>Could not read file: %1</source>
        <translation>Could not read file: %1</translation>
    </message>
    <message>
        <source>not an Echoplan file</source>
        <translation>not an Echoplan file</translation>
    </message>
    <message>
        <source>the header of an old-format file gives version %1; old-format files have version 1 or 2</source>
        <translation>the header of an old-format file gives version %1; old-format files have version 1 or 2</translation>
    </message>
    <message>
        <source>File version is from a future release of software</source>
        <translation>File version is from a future release of software</translation>
    </message>
    <message>
        <source>unsupported compression format: %1</source>
        <translation>unsupported compression format: %1</translation>
    </message>
    <message>
        <source>the file is cut short at %1 bytes, inside its index, before the size of its frames: no frame can be shown</source>
        <translation>the file is cut short at %1 bytes, inside its index, before the size of its frames: no frame can be shown</translation>
    </message>
    <message>
        <source>Could not write file: %1</source>
        <translation>Could not write file: %1</translation>
    </message>
    <message>
        <source>the value "%1" cannot be stored</source>
        <translation>the value "%1" cannot be stored</translation>
    </message>
    <message>
        <source>storage is not open</source>
        <translation>storage is not open</translation>
    </message>
    <message>
        <source>the file was cut short at %1 bytes while it was open: the frames past that are gone</source>
        <translation>the file was cut short at %1 bytes while it was open: the frames past that are gone</translation>
    </message>
    <message>
        <source>Cannot read frame %1, storage is closed</source>
        <translation>Cannot read frame %1, storage is closed</translation>
    </message>
    <message>
        <source>Cannot write frame %1, storage is closed</source>
        <translation>Cannot write frame %1, storage is closed</translation>
    </message>
    <message>
        <source>Cannot write frame %1, storage is read-only</source>
        <translation>Cannot write frame %1, storage is read-only</translation>
    </message>
    <message>
        <source>Could not write frame: %1</source>
        <translation>Could not write frame: %1</translation>
    </message>
    <message>
        <source>the frame is empty</source>
        <translation>the frame is empty</translation>
    </message>
    <message>
        <source>the frame has %1 bytes, more than a container holds</source>
        <translation>the frame has %1 bytes, more than a container holds</translation>
    </message>
    <message>
        <source>the frame has %1 bytes, the container's frames have %2</source>
        <translation>the frame has %1 bytes, the container's frames have %2</translation>
    </message>
    <message>
        <source>the frame's stored position lies outside the frame area</source>
        <translation>the frame's stored position lies outside the frame area</translation>
    </message>
    <message>
        <source>Cannot read value (key:%1), storage is closed</source>
        <translation>Cannot read value (key:%1), storage is closed</translation>
    </message>
    <message>
        <source>Cannot write value (key:%1), storage is closed</source>
        <translation>Cannot write value (key:%1), storage is closed</translation>
    </message>
    <message>
        <source>Cannot write value (key:%1), storage is read-only</source>
        <translation>Cannot write value (key:%1), storage is read-only</translation>
    </message>
    <message>
        <source>Cannot begin a journal, storage is not open for writing</source>
        <translation>Cannot begin a journal, storage is not open for writing</translation>
    </message>
    <message>
        <source>Cannot begin a journal on a container that holds frames</source>
        <translation>Cannot begin a journal on a container that holds frames</translation>
    </message>
    <message>
        <source>The file is too large to be read (%1 bytes)</source>
        <translation>The file is too large to be read (%1 bytes)</translation>
    </message>
    <message>
        <source>The file was cut short while it was read, at %1 of %2 bytes</source>
        <translation>The file was cut short while it was read, at %1 of %2 bytes</translation>
    </message>
    <message>
        <source>Not enough memory to read the file</source>
        <translation>Not enough memory to read the file</translation>
    </message>
    <message>
        <source>The recording was interrupted before its first frames reached the disk</source>
        <translation>The recording was interrupted before its first frames reached the disk</translation>
    </message>
    <message>
        <source>No frame of the recording could be recovered</source>
        <translation>No frame of the recording could be recovered</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>no permission to write there</source>
        <translation>no permission to write there</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>the folder does not exist</translation>
    </message>
</context>
<context>
    <name>HelpDisplayDock</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>This item has no help page.</source>
        <translation>This item has no help page.</translation>
    </message>
</context>
<context>
    <name>HelpPageCatalogue</name>
    <message>
        <source>Choices: %1</source>
        <translation>Choices: %1</translation>
    </message>
    <message>
        <source>Limits: %1 to %2</source>
        <translation>Limits: %1 to %2</translation>
    </message>
    <message>
        <source>Limits: at least %1</source>
        <translation>Limits: at least %1</translation>
    </message>
    <message>
        <source>Limits: at most %1</source>
        <translation>Limits: at most %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Unit: %1</source>
        <translation>Unit: %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contents</translation>
    </message>
</context>
<context>
    <name>HighPrf</name>
    <message>
        <source>PRF above %1 Hz may cause phantom echoes.</source>
        <translation>PRF above %1 Hz may cause phantom echoes.</translation>
    </message>
</context>
<context>
    <name>HighScanPower</name>
    <message>
        <source>Power consumption above usual, expect shorter battery autonomy. Tip: Try lowering scan PRFs, max frame rate, or shortening inspection distances (start + range paths).</source>
        <translation>Power consumption above usual, expect shorter battery autonomy. Tip: Try lowering scan PRFs, max frame rate, or shortening inspection distances (start + range paths).</translation>
    </message>
</context>
<context>
    <name>HighVoltage</name>
    <message>
        <source>Constantly using voltage &gt; 200V may cause premature probe wear, especially for high freq. probes.</source>
        <translation>Constantly using voltage &gt; 200V may cause premature probe wear, especially for high freq. probes.</translation>
    </message>
</context>
<context>
    <name>Inspection</name>
    <message>
        <source>%1: the acquisition time of this scan is undefined</source>
        <translation>%1: the acquisition time of this scan is undefined</translation>
    </message>
    <message>
        <source>The scan axis step is not a finite length</source>
        <translation>The scan axis step is not a finite length</translation>
    </message>
</context>
<context>
    <name>Inspection::RecordingDeviceReady</name>
    <message>
        <source>The recording folder %1 is read-only.</source>
        <translation>The recording folder %1 is read-only.</translation>
    </message>
    <message>
        <source>The recording device doesn't have enough free space to continue.</source>
        <translation>The recording device doesn't have enough free space to continue.</translation>
    </message>
</context>
<context>
    <name>Inspection::ScanQty</name>
    <message>
        <source>Choose the number of simultaneous scans desired. The maximum number of scans is %1.</source>
        <translation>Choose the number of simultaneous scans desired. The maximum number of scans is %1.</translation>
    </message>
</context>
<context>
    <name>Inspection::VoltageMono</name>
    <message>
        <source>Adjusts the voltage of square-wave pulsing for mono element scans.</source>
        <translation>Adjusts the voltage of square-wave pulsing for mono element scans.</translation>
    </message>
    <message>
        <source>Voltage Mono</source>
        <translation>Voltage Mono</translation>
    </message>
</context>
<context>
    <name>Inspection::VoltagePA</name>
    <message>
        <source>Adjusts the voltage of square-wave pulsing for phased-array scans.</source>
        <translation>Adjusts the voltage of square-wave pulsing for phased-array scans.</translation>
    </message>
    <message>
        <source>Voltage Phased Ar.</source>
        <translation>Voltage Phased Ar.</translation>
    </message>
    <message>
        <source>Voltage Phased Array</source>
        <translation>Voltage Phased Array</translation>
    </message>
</context>
<context>
    <name>InspectionBox</name>
    <message>
        <source>Units:mm</source>
        <translation>Units:mm</translation>
    </message>
    <message>
        <source>Units:in</source>
        <translation>Units:in</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>3D View</translation>
    </message>
    <message>
        <source>Part Datum</source>
        <translation>Part Datum</translation>
    </message>
    <message>
        <source>Wedge Ref</source>
        <translation>Wedge Ref</translation>
    </message>
    <message>
        <source>Grp Ref</source>
        <translation>Grp Ref</translation>
    </message>
    <message>
        <source>WEDGE View</source>
        <translation>WEDGE View</translation>
    </message>
    <message>
        <source>PROBE View</source>
        <translation>PROBE View</translation>
    </message>
    <message>
        <source>PART View</source>
        <translation>PART View</translation>
    </message>
    <message>
        <source>PLAN View</source>
        <translation>PLAN View</translation>
    </message>
    <message>
        <source>R: Radius</source>
        <translation>R: Radius</translation>
    </message>
</context>
<context>
    <name>InterfaceTriggering</name>
    <message>
        <source>Recommend against using Interface Triggering with Beam Steering, low Focal Distance or Angular wedges.</source>
        <translation>Recommend against using Interface Triggering with Beam Steering, low Focal Distance or Angular wedges.</translation>
    </message>
    <message>
        <source>Beam steering is not recommended while using Interface triggering.</source>
        <translation>Beam steering is not recommended while using Interface triggering.</translation>
    </message>
    <message>
        <source>Focus may not be precise while using Interface triggering, we recommend a high focus distance.</source>
        <translation>Focus may not be precise while using Interface triggering, we recommend a high focus distance.</translation>
    </message>
    <message>
        <source>Using an angular wedge is not recommended when Interface triggering is enabled.</source>
        <translation>Using an angular wedge is not recommended when Interface triggering is enabled.</translation>
    </message>
</context>
<context>
    <name>LScan::Angle</name>
    <message>
        <source>L-Scan angle</source>
        <translation>L-Scan angle</translation>
    </message>
    <message>
        <source> (When only 1 element is used, no beam stearing is possible.)</source>
        <translation> (When only 1 element is used, no beam stearing is possible.)</translation>
    </message>
</context>
<context>
    <name>LayoutContainerView3D</name>
    <message>
        <source> View 3D </source>
        <translation> View 3D </translation>
    </message>
</context>
<context>
    <name>LayoutContainerViewData2D</name>
    <message>
        <source> View Data 2D </source>
        <translation> View Data 2D </translation>
    </message>
    <message>
        <source>Unable to add the curve</source>
        <translation>Unable to add the curve</translation>
    </message>
    <message>
        <source>Unable to add a curve point</source>
        <translation>Unable to add a curve point</translation>
    </message>
    <message>
        <source>Add Curve Point</source>
        <translation>Add Curve Point</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors.</source>
        <translation>You have reached the maximum number of cursors.</translation>
    </message>
    <message>
        <source>Unable to add cursor</source>
        <translation>Unable to add cursor</translation>
    </message>
    <message>
        <source>The velocity is now %1 m/s.</source>
        <translation>The velocity is now %1 m/s.</translation>
    </message>
    <message>
        <source>Velocity Calibration</source>
        <translation>Velocity Calibration</translation>
    </message>
    <message>
        <source>Wedge Delay Calibration</source>
        <translation>Wedge Delay Calibration</translation>
    </message>
    <message>
        <source>Sensitivity Calibration</source>
        <translation>Sensitivity Calibration</translation>
    </message>
    <message>
        <source>Calibrate the velocity on an A-scan of this scan: place its two gates on the echoes of the two reference reflectors given on the Scan page (Velocity Calibration), then click its Vel indicator or choose Velocity Calibration in its Add Cursor menu.</source>
        <translation>Calibrate the velocity on an A-scan of this scan: place its two gates on the echoes of the two reference reflectors given on the Scan page (Velocity Calibration), then click its Vel indicator or choose Velocity Calibration in its Add Cursor menu.</translation>
    </message>
    <message>
        <source>Sizing curves are built on an A-scan of this scan: add the curve there (Add Cursor).</source>
        <translation>Sizing curves are built on an A-scan of this scan: add the curve there (Add Cursor).</translation>
    </message>
    <message>
        <source>Sizing Curves</source>
        <translation>Sizing Curves</translation>
    </message>
    <message>
        <source>The wedge delay calibration is measured in the Wedge Delay Curve view of the "Calibration" layout: set its reference and zone on the Scan page (Wedge Delay Calibration), move the probe over the reference reflector, then choose Accept Calibration in that view's Add Cursor menu.</source>
        <translation>The wedge delay calibration is measured in the Wedge Delay Curve view of the "Calibration" layout: set its reference and zone on the Scan page (Wedge Delay Calibration), move the probe over the reference reflector, then choose Accept Calibration in that view's Add Cursor menu.</translation>
    </message>
    <message>
        <source>The sensitivity calibration is measured in the Sensitivity Curve view of the "Calibration" layout: set its reference and zone on the Scan page (Sensitivity Calibration), move the probe over the reference reflector, then choose Accept Calibration in that view's Add Cursor menu.</source>
        <translation>The sensitivity calibration is measured in the Sensitivity Curve view of the "Calibration" layout: set its reference and zone on the Scan page (Sensitivity Calibration), move the probe over the reference reflector, then choose Accept Calibration in that view's Add Cursor menu.</translation>
    </message>
    <message>
        <source>1 view is extracted from this view. The extracted view will be closed at the same time. Do you want to continue?</source>
        <translation>1 view is extracted from this view. The extracted view will be closed at the same time. Do you want to continue?</translation>
    </message>
    <message numerus="yes">
        <source>%n views are extracted from this view. The extracted views will be closed at the same time. Do you want to continue?</source>
        <comment>To translator: write every plural form your language has.</comment>
        <translation><numerusform>%n views are extracted from this view. The extracted views will be closed at the same time. Do you want to continue?</numerusform></translation>
    </message>
    <message>
        <source>Closing view</source>
        <translation>Closing view</translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors. Extract the view from an existing cursor or delete an unused cursor.</source>
        <translation>You have reached the maximum number of cursors. Extract the view from an existing cursor or delete an unused cursor.</translation>
    </message>
    <message>
        <source>Can't create cursor for extraction, too many cursors!</source>
        <translation>Can't create cursor for extraction, too many cursors!</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Export Image</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Could not write %1</translation>
    </message>
    <message>
        <source>Save to CSV file</source>
        <translation>Save to CSV file</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Envelope</translation>
    </message>
    <message>
        <source>Envelope Minimum</source>
        <translation>Envelope Minimum</translation>
    </message>
    <message>
        <source>The envelope holds no data yet.</source>
        <translation>The envelope holds no data yet.</translation>
    </message>
    <message>
        <source>Extract From -- new cursor</source>
        <translation>Extract From -- new cursor</translation>
    </message>
    <message>
        <source>Extract From -- current cursor</source>
        <translation>Extract From -- current cursor</translation>
    </message>
    <message>
        <source>A-Scan</source>
        <translation>A-Scan</translation>
    </message>
    <message>
        <source>B-Scan</source>
        <translation>B-Scan</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Top View</translation>
    </message>
    <message>
        <source>Merged Top View</source>
        <translation>Merged Top View</translation>
    </message>
    <message>
        <source>End View</source>
        <translation>End View</translation>
    </message>
    <message>
        <source>C-Scan</source>
        <translation>C-Scan</translation>
    </message>
    <message>
        <source>Thickness B-Scan</source>
        <translation>Thickness B-Scan</translation>
    </message>
    <message>
        <source>Merged C-Scan</source>
        <translation>Merged C-Scan</translation>
    </message>
    <message>
        <source>&amp;Quick Properties</source>
        <translation>&amp;Quick Properties</translation>
    </message>
</context>
<context>
    <name>LayoutFrame</name>
    <message>
        <source>No view</source>
        <translation>No view</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>New File</translation>
    </message>
</context>
<context>
    <name>LayoutItemDefault</name>
    <message>
        <source>Drag-and-drop view here ...</source>
        <translation>Drag-and-drop view here ...</translation>
    </message>
</context>
<context>
    <name>LayoutItemMeasurement</name>
    <message>
        <source>Add Measurement</source>
        <translation>Add Measurement</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Measurements</translation>
    </message>
</context>
<context>
    <name>LayoutItemSummary</name>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Inspection</translation>
    </message>
    <message>
        <source>Weld</source>
        <translation>Weld</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Probe</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Probe / Wedge %1</source>
        <translation>Probe / Wedge %1</translation>
    </message>
    <message>
        <source>Scan %1</source>
        <translation>Scan %1</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Probe %1</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>New File</translation>
    </message>
    <message>
        <source>%1 per frame</source>
        <translation>%1 per frame</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Velocity ( %1: %2, %3: %4 )</source>
        <translation>Velocity ( %1: %2, %3: %4 )</translation>
    </message>
    <message>
        <source>LW</source>
        <translation>LW</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SW</translation>
    </message>
    <message>
        <source>%1D Encoded</source>
        <translation>%1D Encoded</translation>
    </message>
    <message>
        <source>%1D Encoded ( Expected File Size : %2 )</source>
        <translation>%1D Encoded ( Expected File Size : %2 )</translation>
    </message>
    <message>
        <source>Probe / Wedge</source>
        <translation>Probe / Wedge</translation>
    </message>
    <message>
        <source>Probe %1 ( 1D, %2 Elements, %3 )</source>
        <translation>Probe %1 ( 1D, %2 Elements, %3 )</translation>
    </message>
    <message>
        <source>Probe %1 ( 2D, %2x%3 Elements, %4 )</source>
        <translation>Probe %1 ( 2D, %2x%3 Elements, %4 )</translation>
    </message>
    <message>
        <source>Probe %1 ( %2, %3 )</source>
        <translation>Probe %1 ( %2, %3 )</translation>
    </message>
    <message>
        <source>Model ( %1 )</source>
        <translation>Model ( %1 )</translation>
    </message>
    <message>
        <source>Error : %1</source>
        <translation>Error : %1</translation>
    </message>
    <message>
        <source>Wedge %1 ( Flat, %2 )</source>
        <translation>Wedge %1 ( Flat, %2 )</translation>
    </message>
    <message>
        <source>Wedge %1 ( Angular, %2, %3 %4, %5 %6 )</source>
        <translation>Wedge %1 ( Angular, %2, %3 %4, %5 %6 )</translation>
    </message>
    <message>
        <source>Wedge %1 ( Angular, %2, %3 %4 )</source>
        <translation>Wedge %1 ( Angular, %2, %3 %4 )</translation>
    </message>
    <message>
        <source>No Wedge</source>
        <translation>No Wedge</translation>
    </message>
    <message>
        <source>Path ( Start %1, Range %2, %3 )</source>
        <translation>Path ( Start %1, Range %2, %3 )</translation>
    </message>
    <message>
        <source>Scan %1 ( %3, %2 %4 )</source>
        <translation>Scan %1 ( %3, %2 %4 )</translation>
    </message>
    <message>
        <source>Angle ( Start %1, Stop %2, Resolution %3 )</source>
        <translation>Angle ( Start %1, Stop %2, Resolution %3 )</translation>
    </message>
    <message>
        <source>Elements Used ( TX %1-%2, RX %3-%4 )</source>
        <translation>Elements Used ( TX %1-%2, RX %3-%4 )</translation>
    </message>
    <message>
        <source>Scan %1 ( %2, %3 )</source>
        <translation>Scan %1 ( %2, %3 )</translation>
    </message>
    <message>
        <source>Angle ( Angle %1, %2 )</source>
        <translation>Angle ( Angle %1, %2 )</translation>
    </message>
    <message>
        <source>Double Resolution</source>
        <translation>Double Resolution</translation>
    </message>
    <message>
        <source>Standard Resolution</source>
        <translation>Standard Resolution</translation>
    </message>
    <message>
        <source>Element Used ( TX %1-%2, RX %3-%4 )</source>
        <translation>Element Used ( TX %1-%2, RX %3-%4 )</translation>
    </message>
    <message>
        <source>Scan %1 ( %2 )</source>
        <translation>Scan %1 ( %2 )</translation>
    </message>
</context>
<context>
    <name>Leaf</name>
    <message>
        <source>available choices don't include "%1"</source>
        <translation>available choices don't include "%1"</translation>
    </message>
    <message>
        <source>"%1" is not a valid selection</source>
        <translation>"%1" is not a valid selection</translation>
    </message>
    <message>
        <source>item "%1" not found on %2</source>
        <translation>item "%1" not found on %2</translation>
    </message>
    <message>
        <source>%1: "%2" is an invalid value</source>
        <translation>%1: "%2" is an invalid value</translation>
    </message>
    <message>
        <source>%1: "%2" is out of range (min:"%3", max:"%4")</source>
        <translation>%1: "%2" is out of range (min:"%3", max:"%4")</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>LongWork</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MainTabWidget</name>
    <message>
        <source>Sheet %1</source>
        <translation>Sheet %1</translation>
    </message>
    <message>
        <source>Rename sheet</source>
        <translation>Rename sheet</translation>
    </message>
    <message>
        <source>Enter the new name:</source>
        <translation>Enter the new name:</translation>
    </message>
    <message>
        <source>Do you really want to clear sheet "%1" ?</source>
        <translation>Do you really want to clear sheet "%1" ?</translation>
    </message>
    <message>
        <source>Do you really want to delete sheet "%1" ?</source>
        <translation>Do you really want to delete sheet "%1" ?</translation>
    </message>
    <message>
        <source>Error copying sheet: %1</source>
        <translation>Error copying sheet: %1</translation>
    </message>
    <message>
        <source>Error copying sheet</source>
        <translation>Error copying sheet</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>Cannot save empty layout.</source>
        <translation>Cannot save empty layout.</translation>
    </message>
    <message>
        <source>This layout could not be saved because it contains views extracted from multiple files.  To save your current session, use "File-&gt;Save Session" instead.</source>
        <translation>This layout could not be saved because it contains views extracted from multiple files.  To save your current session, use "File-&gt;Save Session" instead.</translation>
    </message>
    <message>
        <source>Cannot save config layout.</source>
        <translation>Cannot save config layout.</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Operation not supported</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Save Layout</translation>
    </message>
    <message>
        <source>Error while saving layout:
</source>
        <translation>Error while saving layout:
</translation>
    </message>
    <message>
        <source>Could not create directory %1.</source>
        <translation>Could not create directory %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>Menu_Category</name>
    <message>
        <source>Report Info</source>
        <translation>Report Info</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Report Settings</translation>
    </message>
    <message>
        <source>Hardware Settings</source>
        <translation>Hardware Settings</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menus</translation>
    </message>
    <message>
        <source>GPIO/Trundler</source>
        <translation>GPIO/Trundler</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Annotations</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Scan Axis</source>
        <translation>Scan Axis</translation>
    </message>
    <message>
        <source>Index Axis</source>
        <translation>Index Axis</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Identifiers</source>
        <translation>Identifiers</translation>
    </message>
    <message>
        <source>Weld Geometry</source>
        <translation>Weld Geometry</translation>
    </message>
    <message>
        <source>Calibration Block</source>
        <translation>Calibration Block</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Adv. Settings</source>
        <translation>Adv. Settings</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Acquisition Area</source>
        <translation>Acquisition Area</translation>
    </message>
    <message>
        <source>Focusing</source>
        <translation>Focusing</translation>
    </message>
    <message>
        <source>TX</source>
        <translation>TX</translation>
    </message>
    <message>
        <source>RX</source>
        <translation>RX</translation>
    </message>
    <message>
        <source>Probe Connect</source>
        <translation>Probe Connect</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elements</translation>
    </message>
    <message>
        <source>TOFD</source>
        <translation>TOFD</translation>
    </message>
    <message>
        <source>Straightening</source>
        <translation>Straightening</translation>
    </message>
    <message>
        <source>LW Removal</source>
        <translation>LW Removal</translation>
    </message>
    <message>
        <source>DGS Options</source>
        <translation>DGS Options</translation>
    </message>
    <message>
        <source>DAC Options</source>
        <translation>DAC Options</translation>
    </message>
    <message>
        <source>Sizing Curves</source>
        <translation>Sizing Curves</translation>
    </message>
    <message>
        <source>Velocity Calibration</source>
        <translation>Velocity Calibration</translation>
    </message>
    <message>
        <source>Wedge Delay Calibration</source>
        <translation>Wedge Delay Calibration</translation>
    </message>
    <message>
        <source>Sensitivity Calibration</source>
        <translation>Sensitivity Calibration</translation>
    </message>
    <message>
        <source>Encoding Area</source>
        <translation>Encoding Area</translation>
    </message>
    <message>
        <source>Probe/Wedge %1</source>
        <translation>Probe/Wedge %1</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Measures</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Data Extraction</source>
        <translation>Data Extraction</translation>
    </message>
    <message>
        <source>Overlays</source>
        <translation>Overlays</translation>
    </message>
    <message>
        <source>Rulers &amp; Grids</source>
        <translation>Rulers &amp; Grids</translation>
    </message>
    <message>
        <source>Palette Properties</source>
        <translation>Palette Properties</translation>
    </message>
    <message>
        <source>Scroll &amp; Zoom</source>
        <translation>Scroll &amp; Zoom</translation>
    </message>
    <message>
        <source>Graph Options</source>
        <translation>Graph Options</translation>
    </message>
    <message>
        <source>Beams</source>
        <translation>Beams</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Reference A-Scan</source>
        <translation>Reference A-Scan</translation>
    </message>
</context>
<context>
    <name>ModelSortFilter</name>
    <message>
        <source>Category: %1</source>
        <translation>Category: %1</translation>
    </message>
</context>
<context>
    <name>NonDefaultAcqFreq</name>
    <message>
        <source>%1 is the recommended acquisition frequency for this probe.</source>
        <translation>%1 is the recommended acquisition frequency for this probe.</translation>
    </message>
</context>
<context>
    <name>PaletteColor</name>
    <message>
        <source>Enter the position</source>
        <translation>Enter the position</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
</context>
<context>
    <name>PaletteRuler</name>
    <message>
        <source>&amp;Shrink</source>
        <translation>&amp;Shrink</translation>
    </message>
    <message>
        <source>&amp;Expand</source>
        <translation>&amp;Expand</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>&amp;Palette Editor</source>
        <translation>&amp;Palette Editor</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Properties</translation>
    </message>
</context>
<context>
    <name>PalettesDialogPrivate</name>
    <message>
        <source>&amp;New Palette</source>
        <translation>&amp;New Palette</translation>
    </message>
    <message>
        <source>&amp;Import Palette</source>
        <translation>&amp;Import Palette</translation>
    </message>
    <message>
        <source>&amp;Export Palette</source>
        <translation>&amp;Export Palette</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>New Palette</source>
        <translation>New Palette</translation>
    </message>
    <message>
        <source>Can't save palette, error: %1</source>
        <translation>Can't save palette, error: %1</translation>
    </message>
    <message>
        <source>Palette '%1' saved as '%2'.</source>
        <translation>Palette '%1' saved as '%2'.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Palette renamed to '%1'.</source>
        <translation>Palette renamed to '%1'.</translation>
    </message>
    <message>
        <source>Save As New Palette</source>
        <translation>Save As New Palette</translation>
    </message>
    <message>
        <source>Palette name:</source>
        <translation>Palette name:</translation>
    </message>
    <message>
        <source>Palette Editor</source>
        <translation>Palette Editor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Palette Name:</source>
        <translation>Palette Name:</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Rename...</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>No Data</translation>
    </message>
    <message>
        <source>No IFT</source>
        <translation>No IFT</translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation>Filtered</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>The palette has been modified.</source>
        <translation>The palette has been modified.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Do you want to save your changes?</translation>
    </message>
    <message>
        <source>&amp;Discard Changes</source>
        <translation>&amp;Discard Changes</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Open Palette File</source>
        <translation>Open Palette File</translation>
    </message>
    <message>
        <source>Xml Files (*.xml)</source>
        <translation>Xml Files (*.xml)</translation>
    </message>
    <message>
        <source>Empty palette: Palette must have at least 2 color elements.</source>
        <translation>Empty palette: Palette must have at least 2 color elements.</translation>
    </message>
    <message>
        <source>Palette file '%1' loaded.</source>
        <translation>Palette file '%1' loaded.</translation>
    </message>
    <message>
        <source>Palette file '%1' could not be imported.</source>
        <translation>Palette file '%1' could not be imported.</translation>
    </message>
    <message>
        <source>Rename Palette</source>
        <translation>Rename Palette</translation>
    </message>
    <message>
        <source>Save Palette As</source>
        <translation>Save Palette As</translation>
    </message>
    <message>
        <source>Xml files (*.xml)</source>
        <translation>Xml files (*.xml)</translation>
    </message>
</context>
<context>
    <name>ParamDoc</name>
    <message>
        <source>Load XML file.</source>
        <translation>Load XML file.</translation>
    </message>
    <message>
        <source>No Parameter file specified.</source>
        <translation>No Parameter file specified.</translation>
    </message>
    <message>
        <source>Parameter file %1 doesn't exist.</source>
        <translation>Parameter file %1 doesn't exist.</translation>
    </message>
    <message>
        <source>Entry %1 not a file.</source>
        <translation>Entry %1 not a file.</translation>
    </message>
    <message>
        <source>Parameter file %1 is not readable.</source>
        <translation>Parameter file %1 is not readable.</translation>
    </message>
    <message>
        <source>Parameter file %1 could not be opened.</source>
        <translation>Parameter file %1 could not be opened.</translation>
    </message>
    <message>
        <source>Parameter file %1 XML parsing error: %2 at %3:%4.</source>
        <translation>Parameter file %1 XML parsing error: %2 at %3:%4.</translation>
    </message>
    <message>
        <source>Cannot save the parameter document: "%1" is not a valid XML element name (%2).</source>
        <translation>Cannot save the parameter document: "%1" is not a valid XML element name (%2).</translation>
    </message>
    <message>
        <source>Save %1 to XML file.</source>
        <translation>Save %1 to XML file.</translation>
    </message>
</context>
<context>
    <name>ParamItemDelegate</name>
    <message>
        <source>%1: %2 is out of range (min: %3, max: %4), limited to %5</source>
        <translation>%1: %2 is out of range (min: %3, max: %4), limited to %5</translation>
    </message>
</context>
<context>
    <name>ParamListView</name>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to replace it?</source>
        <translation>File %1 already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>Paremeter::BeamIntersectionDepth</name>
    <message>
        <source>Beam Inter</source>
        <translation>Beam Inter</translation>
    </message>
    <message>
        <source>Beam Intersection</source>
        <translation>Beam Intersection</translation>
    </message>
    <message>
        <source>Beam intersection depth.</source>
        <translation>Beam intersection depth.</translation>
    </message>
</context>
<context>
    <name>Paremeter::BeamIntersectionDepthPct</name>
    <message>
        <source>Beam Inter Pct</source>
        <translation>Beam Inter Pct</translation>
    </message>
    <message>
        <source>Beam Intersection Percentage</source>
        <translation>Beam Intersection Percentage</translation>
    </message>
    <message>
        <source>Beam intersection depth percentage.</source>
        <translation>Beam intersection depth percentage.</translation>
    </message>
</context>
<context>
    <name>PreferenceDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>You need to restart the application to see these changes.</source>
        <translation>You need to restart the application to see these changes.</translation>
    </message>
</context>
<context>
    <name>ProbeParamListView</name>
    <message>
        <source>Load file</source>
        <translation>Load file</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Save file</translation>
    </message>
</context>
<context>
    <name>ProbesPinOverlap</name>
    <message>
        <source>Some PA probes are mapped to the same pins, adjust Probe First Element Pin #.</source>
        <translation>Some PA probes are mapped to the same pins, adjust Probe First Element Pin #.</translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>This product does not support Mono Element setups.</source>
        <translation>This product does not support Mono Element setups.</translation>
    </message>
    <message>
        <source>This product does not support Phased Array setups.</source>
        <translation>This product does not support Phased Array setups.</translation>
    </message>
    <message>
        <source>Quantity of PA probes is over the limit of %1.</source>
        <translation>Quantity of PA probes is over the limit of %1.</translation>
    </message>
    <message>
        <source>Quantity of Mono-Element (incl. TOFD) probes is over the limit of %1.</source>
        <translation>Quantity of Mono-Element (incl. TOFD) probes is over the limit of %1.</translation>
    </message>
    <message>
        <source>Quantity of probes is over the limit of %1.</source>
        <translation>Quantity of probes is over the limit of %1.</translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>View Properties</source>
        <translation>View Properties</translation>
    </message>
    <message>
        <source>Cursor Properties</source>
        <translation>Cursor Properties</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Parse error at line %1, 
 column %2:
%3</source>
        <translation>Parse error at line %1, 
 column %2:
%3</translation>
    </message>
    <message>
        <source>Error writing to file %1:
%2</source>
        <translation>Error writing to file %1:
%2</translation>
    </message>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>elements nested deeper than %1 levels</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2</source>
        <translation>Cannot open file %1:
%2</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 File</source>
        <translation>%1 File</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Save All</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Yes to &amp;All</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o to All</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restore Defaults</translation>
    </message>
</context>
<context>
    <name>RecordingDevice</name>
    <message>
        <source>Recording device is running low on disk space (%1 Mbytes available). Consider using another device.</source>
        <translation>Recording device is running low on disk space (%1 Mbytes available). Consider using another device.</translation>
    </message>
</context>
<context>
    <name>RecordingRecovery</name>
    <message>
        <source>Unrecovered recordings</source>
        <translation>Unrecovered recordings</translation>
    </message>
    <message>
        <source>A recording was interrupted before it was saved:
%1

Recover it? It opens as a new data file with every frame up to its last checkpoint. If not, it is kept in "%2".</source>
        <translation>A recording was interrupted before it was saved:
%1

Recover it? It opens as a new data file with every frame up to its last checkpoint. If not, it is kept in "%2".</translation>
    </message>
    <message>
        <source>Recover recording</source>
        <translation>Recover recording</translation>
    </message>
    <message>
        <source>Recovering %1...</source>
        <translation>Recovering %1...</translation>
    </message>
    <message>
        <source>The recording %1 could not be recovered and stays where it is: %2</source>
        <translation>The recording %1 could not be recovered and stays where it is: %2</translation>
    </message>
    <message>
        <source>The recording %1 could not be recovered. It is kept as %2.</source>
        <translation>The recording %1 could not be recovered. It is kept as %2.</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>Create Report</source>
        <translation>Create Report</translation>
    </message>
    <message>
        <source>Report logo:</source>
        <translation>Report logo:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Image files (*.png *.bmp *.jpg)</source>
        <translation>Image files (*.png *.bmp *.jpg)</translation>
    </message>
    <message>
        <source>Could not import file %1: %2</source>
        <translation>Could not import file %1: %2</translation>
    </message>
</context>
<context>
    <name>ReportMsg</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>BPL</source>
        <translation>BPL</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Beam</translation>
    </message>
    <message>
        <source>Scan Frame</source>
        <translation>Scan Frame</translation>
    </message>
    <message>
        <source>Index Frame</source>
        <translation>Index Frame</translation>
    </message>
    <message>
        <source>Scan Axis</source>
        <translation>Scan Axis</translation>
    </message>
    <message>
        <source>Index Axis</source>
        <translation>Index Axis</translation>
    </message>
    <message>
        <source>Cross (SD/Depth)</source>
        <translation>Cross (SD/Depth)</translation>
    </message>
    <message>
        <source>Cross (SD/ScanDist)</source>
        <translation>Cross (SD/ScanDist)</translation>
    </message>
    <message>
        <source>Cross (Depth/ScanDist)</source>
        <translation>Cross (Depth/ScanDist)</translation>
    </message>
    <message>
        <source>ERS</source>
        <translation>ERS</translation>
    </message>
    <message>
        <source>Ref Ampl</source>
        <translation>Ref Ampl</translation>
    </message>
    <message>
        <source>Ref dB</source>
        <translation>Ref dB</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Peak</translation>
    </message>
    <message>
        <source>[Top, Left]</source>
        <translation>[Top, Left]</translation>
    </message>
    <message>
        <source>[Bot, Right]</source>
        <translation>[Bot, Right]</translation>
    </message>
    <message>
        <source>(Peak)</source>
        <translation>(Peak)</translation>
    </message>
    <message>
        <source>(Flank)</source>
        <translation>(Flank)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>L: %1</source>
        <translation>L: %1</translation>
    </message>
    <message>
        <source>Delta (%1-%2)</source>
        <translation>Delta (%1-%2)</translation>
    </message>
    <message>
        <source>File Vers.</source>
        <translation>File Vers.</translation>
    </message>
    <message>
        <source>Data File Vers.</source>
        <translation>Data File Vers.</translation>
    </message>
    <message>
        <source>Inspection Date</source>
        <translation>Inspection Date</translation>
    </message>
    <message>
        <source>Legend :</source>
        <translation>Legend :</translation>
    </message>
    <message>
        <source>Abbrev.</source>
        <translation>Abbrev.</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>DLT</source>
        <translation>DLT</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Path Length</source>
        <translation>Path Length</translation>
    </message>
    <message>
        <source>Surface Dist.</source>
        <translation>Surface Dist.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Scan </source>
        <translation>Scan </translation>
    </message>
    <message>
        <source> Cursor</source>
        <translation> Cursor</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Peak </source>
        <translation>Peak </translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cross</translation>
    </message>
    <message>
        <source>DLT(%1 %3, %2 %4)</source>
        <translation>DLT(%1 %3, %2 %4)</translation>
    </message>
    <message>
        <source>Software: %1</source>
        <translation>Software: %1</translation>
    </message>
    <message>
        <source>, Unit serial #: %1</source>
        <translation>, Unit serial #: %1</translation>
    </message>
    <message>
        <source>Inspection Report</source>
        <translation>Inspection Report</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>(End)</source>
        <translation>(End)</translation>
    </message>
    <message>
        <source>Scan %1</source>
        <translation>Scan %1</translation>
    </message>
    <message>
        <source>Signal Processing*</source>
        <translation>Signal Processing*</translation>
    </message>
    <message>
        <source>Gain, Ref</source>
        <translation>Gain, Ref</translation>
    </message>
    <message>
        <source>Start/Stop Path</source>
        <translation>Start/Stop Path</translation>
    </message>
    <message>
        <source>Focal [Type, Dist]</source>
        <translation>Focal [Type, Dist]</translation>
    </message>
    <message>
        <source>Start/Stop Angle</source>
        <translation>Start/Stop Angle</translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation>Focal Distance</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Inspection</translation>
    </message>
    <message>
        <source>Info %1</source>
        <translation>Info %1</translation>
    </message>
    <message>
        <source>Encoder Info</source>
        <translation>Encoder Info</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Warning Messages</source>
        <translation>Warning Messages</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Probe %1</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Encoder parameters</source>
        <translation>Encoder parameters</translation>
    </message>
    <message>
        <source>DGS Parameters</source>
        <translation>DGS Parameters</translation>
    </message>
    <message>
        <source>Weld %1</source>
        <translation>Weld %1</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometry</translation>
    </message>
</context>
<context>
    <name>SScan::CalibrationZoneAngleRange</name>
    <message>
        <source>Zone Angle Range</source>
        <translation>Zone Angle Range</translation>
    </message>
    <message>
        <source>Calibration zone angle range.</source>
        <translation>Calibration zone angle range.</translation>
    </message>
</context>
<context>
    <name>SScan::CalibrationZoneAngleStart</name>
    <message>
        <source>Zone Angle Start</source>
        <translation>Zone Angle Start</translation>
    </message>
    <message>
        <source>Calibration zone starting angle.</source>
        <translation>Calibration zone starting angle.</translation>
    </message>
</context>
<context>
    <name>Sampling</name>
    <message>
        <source>Suggesting sampling resolution between %1 and %2.</source>
        <translation>Suggesting sampling resolution between %1 and %2.</translation>
    </message>
    <message>
        <source>%1 samples/%3 may create large data files (sugg. under %2).</source>
        <translation>%1 samples/%3 may create large data files (sugg. under %2).</translation>
    </message>
    <message>
        <source>%1 samples/%3 is a low sampling resolution (sugg. above %2).</source>
        <translation>%1 samples/%3 is a low sampling resolution (sugg. above %2).</translation>
    </message>
</context>
<context>
    <name>SaveFilesDialog</name>
    <message>
        <source>Save Changes</source>
        <translation>Save Changes</translation>
    </message>
    <message>
        <source>The following files have unsaved changes.  Select files to save:</source>
        <translation>The following files have unsaved changes.  Select files to save:</translation>
    </message>
    <message>
        <source>Do not Save</source>
        <translation>Do not Save</translation>
    </message>
    <message>
        <source>&lt;New File&gt;</source>
        <translation>&lt;New File&gt;</translation>
    </message>
    <message>
        <source>recovered, not yet saved</source>
        <translation>recovered, not yet saved</translation>
    </message>
    <message>
        <source>The following files are not saved yet or have unsaved changes.  Select files to save:</source>
        <translation>The following files are not saved yet or have unsaved changes.  Select files to save:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Save All</translation>
    </message>
    <message>
        <source>Save Selected</source>
        <translation>Save Selected</translation>
    </message>
</context>
<context>
    <name>SaveLayoutDialog</name>
    <message>
        <source>Layout Properties</source>
        <translation>Layout Properties</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>SaveSessionDialog</name>
    <message>
        <source>Save Session...</source>
        <translation>Save Session...</translation>
    </message>
    <message>
        <source>Do not Save</source>
        <translation>Do not Save</translation>
    </message>
</context>
<context>
    <name>Scan::WaveMode</name>
    <message>
        <source>Using selected wave mode, given the current wedge (%1) and the part velocities, the refracted beam doesn't penetrate material.</source>
        <translation>Using selected wave mode, given the current wedge (%1) and the part velocities, the refracted beam doesn't penetrate material.</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneBeamRange</name>
    <message>
        <source>Zone Beam Range</source>
        <translation>Zone Beam Range</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneBeamStart</name>
    <message>
        <source>Zone Beam Start</source>
        <translation>Zone Beam Start</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneUserRange</name>
    <message>
        <source>Box Range Depth</source>
        <translation>Box Range Depth</translation>
    </message>
    <message>
        <source>Box Range Path</source>
        <translation>Box Range Path</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneUserStart</name>
    <message>
        <source>Box Start Depth</source>
        <translation>Box Start Depth</translation>
    </message>
    <message>
        <source>Box Start Path</source>
        <translation>Box Start Path</translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayCorrection</name>
    <message>
        <source>%1 of %2: FL %3 doesn't intersect</source>
        <translation>%1 of %2: FL %3 doesn't intersect</translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayReference</name>
    <message>
        <source>Reference Path</source>
        <translation>Reference Path</translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayTolerance</name>
    <message>
        <source>Tolerance Path</source>
        <translation>Tolerance Path</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Unable to load layout</source>
        <translation>Unable to load layout</translation>
    </message>
    <message>
        <source>The layout has no sheet %1.</source>
        <translation>The layout has no sheet %1.</translation>
    </message>
    <message>
        <source>Unable to load layout: Would create too many views.</source>
        <translation>Unable to load layout: Would create too many views.</translation>
    </message>
    <message>
        <source>Unable to load layout: It was made for other scans than those of this file.</source>
        <translation>Unable to load layout: It was made for other scans than those of this file.</translation>
    </message>
    <message>
        <source>Configuration details</source>
        <translation>Configuration details</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Data Options</source>
        <translation>Data Options</translation>
    </message>
    <message>
        <source>Can generate large files</source>
        <translation>Can generate large files</translation>
    </message>
    <message>
        <source>Data Format:</source>
        <translation>Data Format:</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Raw Data</source>
        <translation>Raw Data</translation>
    </message>
    <message>
        <source>Scan(s):</source>
        <translation>Scan(s):</translation>
    </message>
    <message>
        <source>All scan(s)</source>
        <translation>All scan(s)</translation>
    </message>
    <message>
        <source>Frame from:</source>
        <translation>Frame from:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>to:</translation>
    </message>
    <message>
        <source>FL from:</source>
        <translation>FL from:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Export CSV to...</source>
        <translation>Export CSV to...</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Could not write %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Could not write %1</translation>
    </message>
    <message>
        <source>Error creating report file.</source>
        <translation>Error creating report file.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Save report as...</source>
        <translation>Save report as...</translation>
    </message>
    <message>
        <source>Report files (*.pdf)</source>
        <translation>Report files (*.pdf)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>In Progress... Please wait...</source>
        <translation>In Progress... Please wait...</translation>
    </message>
</context>
<context>
    <name>SheetTabsPlaceholder</name>
    <message>
        <source>Sheet %1</source>
        <translation>Sheet %1</translation>
    </message>
</context>
<context>
    <name>SizingCurveCommands</name>
    <message>
        <source>No sizing curve of this kind.</source>
        <translation>No sizing curve of this kind.</translation>
    </message>
    <message>
        <source>This sizing curve needs a fully rectified signal: set the scan's rectification to Full.</source>
        <translation>This sizing curve needs a fully rectified signal: set the scan's rectification to Full.</translation>
    </message>
    <message>
        <source>The scan refused this sizing curve.</source>
        <translation>The scan refused this sizing curve.</translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors.</source>
        <translation>You have reached the maximum number of cursors.</translation>
    </message>
    <message>
        <source>Add a DAC, DGS or TCG curve to the A-scan first (Add Cursor).</source>
        <translation>Add a DAC, DGS or TCG curve to the A-scan first (Add Cursor).</translation>
    </message>
    <message>
        <source>The echo in the reference gate already had a point on the curve: that point was measured again. Move the reference gate to the next echo to add a point.</source>
        <translation>The echo in the reference gate already had a point on the curve: that point was measured again. Move the reference gate to the next echo to add a point.</translation>
    </message>
</context>
<context>
    <name>UtDataFileReader</name>
    <message>
        <source>A frame of the file cannot be read.
%1</source>
        <translation>A frame of the file cannot be read.
%1</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>Read Error</translation>
    </message>
</context>
<context>
    <name>VelocityCalibration</name>
    <message>
        <source>%1 moved with the velocity from start %2, width %3 to start %4, width %5.</source>
        <translation>%1 moved with the velocity from start %2, width %3 to start %4, width %5.</translation>
    </message>
    <message>
        <source>Its end passed the end of the range (%1) and was cut at %2.</source>
        <translation>Its end passed the end of the range (%1) and was cut at %2.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: no view.</source>
        <translation>Unable to calibrate the velocity: no view.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the A-scan needs two gates, one on the echo of each reference reflector.</source>
        <translation>Unable to calibrate the velocity: the A-scan needs two gates, one on the echo of each reference reflector.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: no echo was detected in gate %1.</source>
        <translation>Unable to calibrate the velocity: no echo was detected in gate %1.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the echoes give %1 mm/µs, which no material has. Check the gates and the reference reflectors.</source>
        <translation>Unable to calibrate the velocity: the echoes give %1 mm/µs, which no material has. Check the gates and the reference reflectors.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: %1</source>
        <translation>Unable to calibrate the velocity: %1</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the configuration refused %1 mm/µs.</source>
        <translation>Unable to calibrate the velocity: the configuration refused %1 mm/µs.</translation>
    </message>
    <message>
        <source>The gates could not be checked against the end of the range: %1</source>
        <translation>The gates could not be checked against the end of the range: %1</translation>
    </message>
</context>
<context>
    <name>View2dData::MasterCursor</name>
    <message>
        <source>Data Gate</source>
        <translation>Data Gate</translation>
    </message>
    <message>
        <source>Gate used for data extraction.</source>
        <translation>Gate used for data extraction.</translation>
    </message>
</context>
<context>
    <name>View2dData::ReferenceCursor</name>
    <message>
        <source>Reference Gate</source>
        <translation>Reference Gate</translation>
    </message>
    <message>
        <source>Gate to use for reference extraction.</source>
        <translation>Gate to use for reference extraction.</translation>
    </message>
</context>
<context>
    <name>ViewsAndExtractionsTreeView</name>
    <message>
        <source>Rename Layout</source>
        <translation>Rename Layout</translation>
    </message>
    <message>
        <source>Error while saving layout:
</source>
        <translation>Error while saving layout:
</translation>
    </message>
    <message>
        <source>Do you really want to delete layout "%1" ?</source>
        <translation>Do you really want to delete layout "%1" ?</translation>
    </message>
    <message>
        <source>Could not delete file %1</source>
        <translation>Could not delete file %1</translation>
    </message>
</context>
<context>
    <name>WedgeParamListView</name>
    <message>
        <source>Load file</source>
        <translation>Load file</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Save file</translation>
    </message>
</context>
<context>
    <name>WedgePosition::MasterProbeName</name>
    <message>
        <source>The probe to follow.</source>
        <translation>The probe to follow.</translation>
    </message>
</context>
<context>
    <name>YCurveCursorSizing</name>
    <message>
        <source>The echo against the curve at the reference gain, compensated for the gain above it. With reference correction off the curve is drawn at the reference gain.</source>
        <translation>The echo against the curve at the reference gain, compensated for the gain above it. With reference correction off the curve is drawn at the reference gain.</translation>
    </message>
</context>
<context>
    <name>YCurveCursorTcg</name>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>TCG</source>
        <translation>TCG</translation>
    </message>
    <message>
        <source>Unable to add TCG point, no reference gate found.</source>
        <translation>Unable to add TCG point, no reference gate found.</translation>
    </message>
    <message>
        <source>Unable to add TCG point, no peak was detected in the reference gate %1.</source>
        <translation>Unable to add TCG point, no peak was detected in the reference gate %1.</translation>
    </message>
    <message>
        <source>Unable to add TCG point, the previous point is still being acquired.</source>
        <translation>Unable to add TCG point, the previous point is still being acquired.</translation>
    </message>
    <message>
        <source>Unable to add TCG point, the scan keeps no TCG curve for this beam.</source>
        <translation>Unable to add TCG point, the scan keeps no TCG curve for this beam.</translation>
    </message>
</context>
<context>
    <name>YInstrumentToolbar</name>
    <message>
        <source>New File</source>
        <translation>New File</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>YInstrumentToolbarWidget</name>
    <message>
        <source>Views</source>
        <translation>Views</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Inspection</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Probe</translation>
    </message>
    <message>
        <source>Wedge</source>
        <translation>Wedge</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Measurements</translation>
    </message>
</context>
<context>
    <name>YLayoutFilter</name>
    <message>
        <source>S/A</source>
        <translation>S/A</translation>
    </message>
    <message>
        <source>S/A/B</source>
        <translation>S/A/B</translation>
    </message>
    <message>
        <source>S/A/B/C</source>
        <translation>S/A/B/C</translation>
    </message>
    <message>
        <source>S/A/Top</source>
        <translation>S/A/Top</translation>
    </message>
    <message>
        <source>A/TOFD</source>
        <translation>A/TOFD</translation>
    </message>
    <message>
        <source>3D/Summary</source>
        <translation>3D/Summary</translation>
    </message>
    <message>
        <source>S/A/D</source>
        <translation>S/A/D</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>A/C</source>
        <translation>A/C</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>S/Merged</source>
        <translation>S/Merged</translation>
    </message>
    <message>
        <source>S/Merged Top</source>
        <translation>S/Merged Top</translation>
    </message>
    <message>
        <source>A sectorial view and an A-scan for each phased-array scan, an A-scan for each conventional scan and a TOFD view for each TOFD scan.</source>
        <translation>A sectorial view and an A-scan for each phased-array scan, an A-scan for each conventional scan and a TOFD view for each TOFD scan.</translation>
    </message>
    <message>
        <source>Sectorial, A-scan and B-scan views of each phased-array scan following its angular cursor; A-scan and B-scan of each conventional scan; TOFD view and A-scan of each TOFD scan.</source>
        <translation>Sectorial, A-scan and B-scan views of each phased-array scan following its angular cursor; A-scan and B-scan of each conventional scan; TOFD view and A-scan of each TOFD scan.</translation>
    </message>
    <message>
        <source>Sectorial, A-scan, B-scan and C-scan views of each phased-array scan, linked by its angular cursor and its A-scan gate; A-scan and C-scan of each conventional scan; TOFD view of each TOFD scan.</source>
        <translation>Sectorial, A-scan, B-scan and C-scan views of each phased-array scan, linked by its angular cursor and its A-scan gate; A-scan and C-scan of each conventional scan; TOFD view of each TOFD scan.</translation>
    </message>
    <message>
        <source>Sectorial view, A-scan and top view of each phased-array scan, the top view over the whole area its beams cover; A-scan of each conventional scan; TOFD view of each TOFD scan.</source>
        <translation>Sectorial view, A-scan and top view of each phased-array scan, the top view over the whole area its beams cover; A-scan of each conventional scan; TOFD view of each TOFD scan.</translation>
    </message>
    <message>
        <source>A TOFD view and its A-scan for each TOFD scan, beside the sectorial views and A-scans of the other scans.</source>
        <translation>A TOFD view and its A-scan for each TOFD scan, beside the sectorial views and A-scans of the other scans.</translation>
    </message>
    <message>
        <source>The main view of each scan beside the 3D overall view, the summary page and the measurement table.</source>
        <translation>The main view of each scan beside the 3D overall view, the summary page and the measurement table.</translation>
    </message>
    <message>
        <source>Sectorial or A-scan view with the D-scan of the scan, for two-axis encoded inspections.</source>
        <translation>Sectorial or A-scan view with the D-scan of the scan, for two-axis encoded inspections.</translation>
    </message>
    <message>
        <source>The thickness B-scan of the scan below its main view and its gated A-scan, with the minimum, maximum, mean and current thickness, for inspections with a 0 degree beam.</source>
        <translation>The thickness B-scan of the scan below its main view and its gated A-scan, with the minimum, maximum, mean and current thickness, for inspections with a 0 degree beam.</translation>
    </message>
    <message>
        <source>A-scan and C-scan of each conventional scan, with no sectorial view.</source>
        <translation>A-scan and C-scan of each conventional scan, with no sectorial view.</translation>
    </message>
    <message>
        <source>The calibration of a single scan: its A-scan with two gates for the echoes of the reference reflectors; for a phased-array scan also its sectorial view and the wedge delay and sensitivity curves of all its beams.</source>
        <translation>The calibration of a single scan: its A-scan with two gates for the echoes of the reference reflectors; for a phased-array scan also its sectorial view and the wedge delay and sensitivity curves of all its beams.</translation>
    </message>
    <message>
        <source>The sectorial view of each phased-array scan, the A-scan of the first with the gate of the merged C-scan, and the merged C-scan and merged top view, which place every index position of a two-axis raster, of one scan or joined from several.</source>
        <translation>The sectorial view of each phased-array scan, the A-scan of the first with the gate of the merged C-scan, and the merged C-scan and merged top view, which place every index position of a two-axis raster, of one scan or joined from several.</translation>
    </message>
    <message>
        <source>The sectorial view and A-scan of each phased-array scan beside the merged top view of the first, which places every index position of a two-axis raster over the whole area its beams cover: the merged picture of a sectorial scan, which has no C-scan.</source>
        <translation>The sectorial view and A-scan of each phased-array scan beside the merged top view of the first, which places every index position of a two-axis raster over the whole area its beams cover: the merged picture of a sectorial scan, which has no C-scan.</translation>
    </message>
    <message>
        <source>%1 PA</source>
        <translation>%1 PA</translation>
    </message>
    <message>
        <source>%1 Conv</source>
        <translation>%1 Conv</translation>
    </message>
    <message>
        <source>%1 TOFD</source>
        <translation>%1 TOFD</translation>
    </message>
</context>
<context>
    <name>YLayoutWidget</name>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Cfg</source>
        <translation>Cfg</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Meas</source>
        <translation>Meas</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
</context>
<context>
    <name>YMergedCScan</name>
    <message>
        <source>Processing Data...</source>
        <translation>Processing Data...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>There is no data to export.</source>
        <translation>There is no data to export.</translation>
    </message>
</context>
<context>
    <name>YModuleManager</name>
    <message>
        <source>The values of the file are not valid.</source>
        <translation>The values of the file are not valid.</translation>
    </message>
</context>
<context>
    <name>YParam</name>
    <message>
        <source>%1::%2(BAD)</source>
        <translation>%1::%2(BAD)</translation>
    </message>
</context>
<context>
    <name>YProbeContent</name>
    <message>
        <source>Reached maximum probe quantity.</source>
        <translation>Reached maximum probe quantity.</translation>
    </message>
    <message>
        <source>New %1 Probe</source>
        <translation>New %1 Probe</translation>
    </message>
    <message>
        <source>Create new probe</source>
        <translation>Create new probe</translation>
    </message>
    <message>
        <source>Cannot delete the only probe left.</source>
        <translation>Cannot delete the only probe left.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Probe "%1"?</source>
        <translation>Are you sure you want to delete Probe "%1"?</translation>
    </message>
</context>
<context>
    <name>YReportMaker</name>
    <message>
        <source>Cannot write the report file %1.</source>
        <translation>Cannot write the report file %1.</translation>
    </message>
    <message>
        <source>Cannot write the report file %1: %2</source>
        <translation>Cannot write the report file %1: %2</translation>
    </message>
    <message>
        <source>%1 L-Scan</source>
        <translation>%1 L-Scan</translation>
    </message>
    <message>
        <source>%1 S-Scan</source>
        <translation>%1 S-Scan</translation>
    </message>
    <message>
        <source>%1 A-Scan</source>
        <translation>%1 A-Scan</translation>
    </message>
    <message>
        <source>%1 D-Scan</source>
        <translation>%1 D-Scan</translation>
    </message>
    <message>
        <source>%1 Thickness B-Scan</source>
        <translation>%1 Thickness B-Scan</translation>
    </message>
    <message>
        <source>%1 C-Scan</source>
        <translation>%1 C-Scan</translation>
    </message>
    <message>
        <source>%1 Top View</source>
        <translation>%1 Top View</translation>
    </message>
    <message>
        <source>%1 End View</source>
        <translation>%1 End View</translation>
    </message>
    <message>
        <source>%1 TOFD</source>
        <translation>%1 TOFD</translation>
    </message>
    <message>
        <source>%1 Merged C-Scan</source>
        <translation>%1 Merged C-Scan</translation>
    </message>
    <message>
        <source>%1 Merged Top View</source>
        <translation>%1 Merged Top View</translation>
    </message>
    <message>
        <source>%1 Sensitivity Curve</source>
        <translation>%1 Sensitivity Curve</translation>
    </message>
    <message>
        <source>%1 TCG Calibration Curve</source>
        <translation>%1 TCG Calibration Curve</translation>
    </message>
    <message>
        <source>%1 Wedge Delay Curve</source>
        <translation>%1 Wedge Delay Curve</translation>
    </message>
    <message>
        <source>Wedge %1</source>
        <translation>Wedge %1</translation>
    </message>
    <message>
        <source>Probe %1 [Freq, Model]</source>
        <translation>Probe %1 [Freq, Model]</translation>
    </message>
    <message>
        <source>Wedge %1 [Velo, Model]</source>
        <translation>Wedge %1 [Velo, Model]</translation>
    </message>
    <message>
        <source>Velocity [LW/SW]</source>
        <translation>Velocity [LW/SW]</translation>
    </message>
</context>
<context>
    <name>YScanContent</name>
    <message>
        <source>Reached maximum scan quantity.</source>
        <translation>Reached maximum scan quantity.</translation>
    </message>
    <message>
        <source>New %1 Scan</source>
        <translation>New %1 Scan</translation>
    </message>
    <message>
        <source>Create new scan</source>
        <translation>Create new scan</translation>
    </message>
    <message>
        <source>Cannot delete the only scan left.</source>
        <translation>Cannot delete the only scan left.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Scan "%1"?</source>
        <translation>Are you sure you want to delete Scan "%1"?</translation>
    </message>
</context>
<context>
    <name>YSinglePositionDisplay</name>
    <message>
        <source>Outside the part</source>
        <translation>Outside the part</translation>
    </message>
</context>
<context>
    <name>YView</name>
    <message>
        <source>No exit points found, can't extract box.</source>
        <translation>No exit points found, can't extract box.</translation>
    </message>
    <message>
        <source>Exit points not in sync with beamQty, can't extract box.</source>
        <translation>Exit points not in sync with beamQty, can't extract box.</translation>
    </message>
    <message>
        <source>Cannot unlink extractors.</source>
        <translation>Cannot unlink extractors.</translation>
    </message>
</context>
<context>
    <name>YViewCursor</name>
    <message>
        <source>Annotation %1</source>
        <translation>Annotation %1</translation>
    </message>
</context>
<context>
    <name>YViewCursorManager</name>
    <message>
        <source>This cursor can't be deleted since a view is extracted from its position.</source>
        <translation>This cursor can't be deleted since a view is extracted from its position.</translation>
    </message>
    <message>
        <source>Error deleting cursor.</source>
        <translation>Error deleting cursor.</translation>
    </message>
</context>
<context>
    <name>YViewFrame</name>
    <message>
        <source>Too small to show the view</source>
        <translation>Too small to show the view</translation>
    </message>
    <message>
        <source>S-Scan View</source>
        <translation>S-Scan View</translation>
    </message>
    <message>
        <source>A-Scan View</source>
        <translation>A-Scan View</translation>
    </message>
    <message>
        <source>Thickness B-Scan View</source>
        <translation>Thickness B-Scan View</translation>
    </message>
    <message>
        <source>C-Scan View</source>
        <translation>C-Scan View</translation>
    </message>
    <message>
        <source>D-Scan View</source>
        <translation>D-Scan View</translation>
    </message>
    <message>
        <source>L-Scan View</source>
        <translation>L-Scan View</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Top View</translation>
    </message>
    <message>
        <source>End View</source>
        <translation>End View</translation>
    </message>
    <message>
        <source>Non-Corrected View</source>
        <translation>Non-Corrected View</translation>
    </message>
    <message>
        <source>TOFD View</source>
        <translation>TOFD View</translation>
    </message>
    <message>
        <source>Merged C-Scan View</source>
        <translation>Merged C-Scan View</translation>
    </message>
    <message>
        <source>Merged Top View</source>
        <translation>Merged Top View</translation>
    </message>
    <message>
        <source>Sensitivity Curve View</source>
        <translation>Sensitivity Curve View</translation>
    </message>
    <message>
        <source>TCG Calibration Curve View</source>
        <translation>TCG Calibration Curve View</translation>
    </message>
    <message>
        <source>Wedge Delay Curve View</source>
        <translation>Wedge Delay Curve View</translation>
    </message>
    <message>
        <source>DAC</source>
        <comment>DAC Calibration Indicator</comment>
        <translation>DAC</translation>
    </message>
    <message>
        <source>DGS</source>
        <comment>DGS Calibration Indicator</comment>
        <translation>DGS</translation>
    </message>
    <message>
        <source>TCG</source>
        <comment>TCG Calibration Indicator</comment>
        <translation>TCG</translation>
    </message>
    <message>
        <source># FL</source>
        <translation># FL</translation>
    </message>
    <message>
        <source>Vel</source>
        <comment>Velocity Calibration Indicator</comment>
        <translation>Vel</translation>
    </message>
    <message>
        <source>WDly</source>
        <comment>Wedge Delay Calibration Indicator</comment>
        <translation>WDly</translation>
    </message>
    <message>
        <source>Sen</source>
        <comment>Sensitivity Calibration Indicator</comment>
        <translation>Sen</translation>
    </message>
    <message>
        <source>While the file plays or records, this reading is the strongest echo in the gate over the last quarter-second, and the trace shows every frame. Stopped, paused or on recorded data, it is the echo on show.</source>
        <translation>While the file plays or records, this reading is the strongest echo in the gate over the last quarter-second, and the trace shows every frame. Stopped, paused or on recorded data, it is the echo on show.</translation>
    </message>
    <message>
        <source>While the file plays or records, this reading is the gate's latest flank over the last quarter-second, and the trace shows every frame. Stopped, paused or on recorded data, it is the flank on show.</source>
        <translation>While the file plays or records, this reading is the gate's latest flank over the last quarter-second, and the trace shows every frame. Stopped, paused or on recorded data, it is the flank on show.</translation>
    </message>
    <message>
        <source> Min</source>
        <translation> Min</translation>
    </message>
    <message>
        <source> Max</source>
        <translation> Max</translation>
    </message>
    <message>
        <source> Avg</source>
        <translation> Avg</translation>
    </message>
    <message>
        <source> Cur</source>
        <translation> Cur</translation>
    </message>
    <message>
        <source> ML</source>
        <translation> ML</translation>
    </message>
</context>
<context>
    <name>YXmlColorPalette</name>
    <message>
        <source>YXmlColorPalette error: %1</source>
        <translation>YXmlColorPalette error: %1</translation>
    </message>
</context>
<context>
    <name>zel::config::CSVDoc</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Could not write %1: %2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Save to CSV file</source>
        <translation>Save to CSV file</translation>
    </message>
    <message>
        <source>Open CSV file</source>
        <translation>Open CSV file</translation>
    </message>
</context>
<context>
    <name>zel::config::ConfigCSVDoc</name>
    <message>
        <source>Generating CSV Config File...</source>
        <translation>Generating CSV Config File...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>zel::config::DepthCScanCSVDoc</name>
    <message>
        <source>Data Type</source>
        <translation>Data Type</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Generating CSV Depth File...</source>
        <translation>Generating CSV Depth File...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>zel::config::File</name>
    <message>
        <source>Config File Name</source>
        <translation>Config File Name</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 file</translation>
    </message>
    <message>
        <source>%1 file data frames</source>
        <translation>%1 file data frames</translation>
    </message>
    <message>
        <source>Could not copy recording to %1: %2</source>
        <translation>Could not copy recording to %1: %2</translation>
    </message>
    <message>
        <source>Could not copy recording to %1. Disk might be write-protected or full.</source>
        <translation>Could not copy recording to %1. Disk might be write-protected or full.</translation>
    </message>
    <message>
        <source>Could not overwrite file %1: %2</source>
        <translation>Could not overwrite file %1: %2</translation>
    </message>
    <message>
        <source>Could not save file %1: %2</source>
        <translation>Could not save file %1: %2</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>Saving %1...</translation>
    </message>
    <message>
        <source>Saving %1 was cancelled; the file is as it was.</source>
        <translation>Saving %1 was cancelled; the file is as it was.</translation>
    </message>
    <message>
        <source>Could not save file: file has no name</source>
        <translation>Could not save file: file has no name</translation>
    </message>
    <message>
        <source>The file %1 was deleted or renamed after it was opened; nothing was saved. Save it with Save As.</source>
        <translation>The file %1 was deleted or renamed after it was opened; nothing was saved. Save it with Save As.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2. Nothing was saved; save it under another name with Save As.</source>
        <translation>The file %1 cannot be written: %2. Nothing was saved; save it under another name with Save As.</translation>
    </message>
    <message>
        <source>it is open for reading only</source>
        <translation>it is open for reading only</translation>
    </message>
    <message>
        <source>An unexpected software error occured. Logs about the error were recorded. Request support if the problem persists. (%1 from %2)</source>
        <translation>An unexpected software error occured. Logs about the error were recorded. Request support if the problem persists. (%1 from %2)</translation>
    </message>
    <message>
        <source>No session found</source>
        <translation>No session found</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File not found</translation>
    </message>
</context>
<context>
    <name>zel::config::ThicknessCSVDoc</name>
    <message>
        <source>Data Type</source>
        <translation>Data Type</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Generating CSV Depth File...</source>
        <translation>Generating CSV Depth File...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>zel::config::ViewDataCSVDoc</name>
    <message>
        <source>Data Type</source>
        <translation>Data Type</translation>
    </message>
    <message>
        <source>ViewData</source>
        <translation>ViewData</translation>
    </message>
    <message>
        <source>Generating CSV File...</source>
        <translation>Generating CSV File...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>zel::interpolation::InterpolantTOFD</name>
    <message>
        <source>no TOFD scan reader is installed, cannot read scan "%1" of "%2"</source>
        <translation>no TOFD scan reader is installed, cannot read scan "%1" of "%2"</translation>
    </message>
    <message>
        <source>%1 is not a TOFD scan, it has no TOFD depth axis</source>
        <translation>%1 is not a TOFD scan, it has no TOFD depth axis</translation>
    </message>
</context>
<context>
    <name>zel::param::Leaf</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Index of this parameter in the list.</source>
        <translation>Index of this parameter in the list.</translation>
    </message>
    <message>
        <source>%1 Qty</source>
        <translation>%1 Qty</translation>
    </message>
    <message>
        <source>Sets the quantity of %1</source>
        <translation>Sets the quantity of %1</translation>
    </message>
</context>
<context>
    <name>zel::param::OutputBase</name>
    <message>
        <source>%1 tried to recalculate but failed, most likely one of the inputs is invalid</source>
        <translation>%1 tried to recalculate but failed, most likely one of the inputs is invalid</translation>
    </message>
</context>
<context>
    <name>zel::param::Param</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>400 ohms</source>
        <translation>400 ohms</translation>
    </message>
    <message>
        <source>50 ohms</source>
        <translation>50 ohms</translation>
    </message>
    <message>
        <source>Analog Filter</source>
        <translation>Analog Filter</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Area occupied by samples of the defect</source>
        <translation>Area occupied by samples of the defect</translation>
    </message>
    <message>
        <source>Area occupied by the annotation</source>
        <translation>Area occupied by the annotation</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Bonding</source>
        <translation>Bonding</translation>
    </message>
    <message>
        <source>Broad (0.2-20.0 MHz)</source>
        <translation>Broad (0.2-20.0 MHz)</translation>
    </message>
    <message>
        <source>Center Depth</source>
        <translation>Center Depth</translation>
    </message>
    <message>
        <source>Center Index</source>
        <translation>Center Index</translation>
    </message>
    <message>
        <source>Center Scan</source>
        <translation>Center Scan</translation>
    </message>
    <message>
        <source>Center True Depth</source>
        <translation>Center True Depth</translation>
    </message>
    <message>
        <source>Center of the annotation in Depth axis, considering the number of half skips</source>
        <translation>Center of the annotation in Depth axis, considering the number of half skips</translation>
    </message>
    <message>
        <source>Center of the annotation in Depth axis, without taking into account the multiple half skips</source>
        <translation>Center of the annotation in Depth axis, without taking into account the multiple half skips</translation>
    </message>
    <message>
        <source>Center of the annotation in Index axis</source>
        <translation>Center of the annotation in Index axis</translation>
    </message>
    <message>
        <source>Center of the annotation in Scan axis</source>
        <translation>Center of the annotation in Scan axis</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Comment2</source>
        <translation>Comment2</translation>
    </message>
    <message>
        <source>Comment3</source>
        <translation>Comment3</translation>
    </message>
    <message>
        <source>Comment4</source>
        <translation>Comment4</translation>
    </message>
    <message>
        <source>Cursor Measurements</source>
        <translation>Cursor Measurements</translation>
    </message>
    <message>
        <source>Cursor Position</source>
        <translation>Cursor Position</translation>
    </message>
    <message>
        <source>Defect Measurements</source>
        <translation>Defect Measurements</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Depth 1</source>
        <translation>Depth 1</translation>
    </message>
    <message>
        <source>Depth 2</source>
        <translation>Depth 2</translation>
    </message>
    <message>
        <source>Depth of the maximum amplitude in annotation area with regard to the part surface considering the number of half skips</source>
        <translation>Depth of the maximum amplitude in annotation area with regard to the part surface considering the number of half skips</translation>
    </message>
    <message>
        <source>Depth of the maximum amplitude in annotation area with regard to the part surface. The depth does not take into account the multiple half skips.</source>
        <translation>Depth of the maximum amplitude in annotation area with regard to the part surface. The depth does not take into account the multiple half skips.</translation>
    </message>
    <message>
        <source>Digital Filter</source>
        <translation>Digital Filter</translation>
    </message>
    <message>
        <source>End position of the defect zone in Depth axis</source>
        <translation>End position of the defect zone in Depth axis</translation>
    </message>
    <message>
        <source>End position of the defect zone in Index axis</source>
        <translation>End position of the defect zone in Index axis</translation>
    </message>
    <message>
        <source>End position of the defect zone in Scan axis</source>
        <translation>End position of the defect zone in Scan axis</translation>
    </message>
    <message>
        <source>High (4.25-19.0 MHz)</source>
        <translation>High (4.25-19.0 MHz)</translation>
    </message>
    <message>
        <source>Index 1</source>
        <translation>Index 1</translation>
    </message>
    <message>
        <source>Index 2</source>
        <translation>Index 2</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Internal</translation>
    </message>
    <message>
        <source>Length of the annotation in Depth axis</source>
        <translation>Length of the annotation in Depth axis</translation>
    </message>
    <message>
        <source>Length of the annotation in Index axis</source>
        <translation>Length of the annotation in Index axis</translation>
    </message>
    <message>
        <source>Length of the annotation in Scan axis</source>
        <translation>Length of the annotation in Scan axis</translation>
    </message>
    <message>
        <source>Length of the defect zone in Depth axis</source>
        <translation>Length of the defect zone in Depth axis</translation>
    </message>
    <message>
        <source>Length of the defect zone in Index axis</source>
        <translation>Length of the defect zone in Index axis</translation>
    </message>
    <message>
        <source>Length of the defect zone in Scan axis</source>
        <translation>Length of the defect zone in Scan axis</translation>
    </message>
    <message>
        <source>Low (0.24-7.3 MHz)</source>
        <translation>Low (0.24-7.3 MHz)</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Max D</source>
        <translation>Max D</translation>
    </message>
    <message>
        <source>Max dB REF</source>
        <translation>Max dB REF</translation>
    </message>
    <message>
        <source>Maximum amplitude in annotation area</source>
        <translation>Maximum amplitude in annotation area</translation>
    </message>
    <message>
        <source>Maximum amplitude in reference dB in annotation area</source>
        <translation>Maximum amplitude in reference dB in annotation area</translation>
    </message>
    <message>
        <source>Maximum depth in annotation area</source>
        <translation>Maximum depth in annotation area</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>Mean amplitude in annotation area</source>
        <translation>Mean amplitude in annotation area</translation>
    </message>
    <message>
        <source>Mid (2.1-9.1 MHz)</source>
        <translation>Mid (2.1-9.1 MHz)</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Min D</source>
        <translation>Min D</translation>
    </message>
    <message>
        <source>Minimum amplitude in annotation area</source>
        <translation>Minimum amplitude in annotation area</translation>
    </message>
    <message>
        <source>Minimum depth in annotation area</source>
        <translation>Minimum depth in annotation area</translation>
    </message>
    <message>
        <source>Name of the view where the annotation was marked</source>
        <translation>Name of the view where the annotation was marked</translation>
    </message>
    <message>
        <source>Percentage of data under the bonding ratio reference specified in Measurements</source>
        <translation>Percentage of data under the bonding ratio reference specified in Measurements</translation>
    </message>
    <message>
        <source>Pulse Damping Filter</source>
        <translation>Pulse Damping Filter</translation>
    </message>
    <message>
        <source>Scan 1</source>
        <translation>Scan 1</translation>
    </message>
    <message>
        <source>Scan 2</source>
        <translation>Scan 2</translation>
    </message>
    <message>
        <source>Standard Dev</source>
        <translation>Standard Dev</translation>
    </message>
    <message>
        <source>Standard deviation statistic of amplitudes in annotation area</source>
        <translation>Standard deviation statistic of amplitudes in annotation area</translation>
    </message>
    <message>
        <source>Start position of the defect zone in Depth axis</source>
        <translation>Start position of the defect zone in Depth axis</translation>
    </message>
    <message>
        <source>Start position of the defect zone in Index axis</source>
        <translation>Start position of the defect zone in Index axis</translation>
    </message>
    <message>
        <source>Start position of the defect zone in Scan axis</source>
        <translation>Start position of the defect zone in Scan axis</translation>
    </message>
    <message>
        <source>True Depth</source>
        <translation>True Depth</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Type of annotation</source>
        <translation>Type of annotation</translation>
    </message>
    <message>
        <source>User comment</source>
        <translation>User comment</translation>
    </message>
    <message>
        <source>User comment 2</source>
        <translation>User comment 2</translation>
    </message>
    <message>
        <source>User comment 3</source>
        <translation>User comment 3</translation>
    </message>
    <message>
        <source>User comment 4</source>
        <translation>User comment 4</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Δ Depth</source>
        <translation>Δ Depth</translation>
    </message>
    <message>
        <source>Δ Index</source>
        <translation>Δ Index</translation>
    </message>
    <message>
        <source>Δ Scan</source>
        <translation>Δ Scan</translation>
    </message>
</context>
<context>
    <name>zel::param::ParamList</name>
    <message>
        <source>List of %1s</source>
        <translation>List of %1s</translation>
    </message>
    <message>
        <source>Item quantity in list (%1) out of range (min:%2 max:%3).</source>
        <translation>Item quantity in list (%1) out of range (min:%2 max:%3).</translation>
    </message>
</context>
<context>
    <name>zel::param::Prefs</name>
    <message>
        <source>The stored preferences are not valid.</source>
        <translation>The stored preferences are not valid.</translation>
    </message>
    <message>
        <source>The preferences have been corrupted.
Default values were restored.</source>
        <translation>The preferences have been corrupted.
Default values were restored.</translation>
    </message>
    <message>
        <source>Error loading the system preferences file</source>
        <translation>Error loading the system preferences file</translation>
    </message>
    <message>
        <source>The preferences could not be written to "%1".</source>
        <translation>The preferences could not be written to "%1".</translation>
    </message>
    <message>
        <source>Error saving the system preferences file</source>
        <translation>Error saving the system preferences file</translation>
    </message>
</context>
<context>
    <name>zel::session::AmplitudeThreshold</name>
    <message>
        <source>Palette Ampl. %1</source>
        <translation>Palette Ampl. %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Amplitude of the %1 color of the palette.</source>
        <translation>Amplitude of the %1 color of the palette.</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>lowest</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>highest</translation>
    </message>
</context>
<context>
    <name>zel::session::AmplitudeThresholdMeasurement</name>
    <message>
        <source>Palette Ampl. %1</source>
        <translation>Palette Ampl. %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
</context>
<context>
    <name>zel::session::AnnotationMeasurementColumn</name>
    <message>
        <source>Defect Zone Δ Scan</source>
        <translation>Defect Zone Δ Scan</translation>
    </message>
    <message>
        <source>Defect Zone Δ Index</source>
        <translation>Defect Zone Δ Index</translation>
    </message>
    <message>
        <source>Defect Zone Δ Depth</source>
        <translation>Defect Zone Δ Depth</translation>
    </message>
    <message>
        <source>Defect Zone Area</source>
        <translation>Defect Zone Area</translation>
    </message>
</context>
<context>
    <name>zel::session::AnnotationTableCSVDoc</name>
    <message>
        <source>Generating CSV Annotation File...</source>
        <translation>Generating CSV Annotation File...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>zel::session::DataCSVDoc</name>
    <message>
        <source>Generating CSV Data File...</source>
        <translation>Generating CSV Data File...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Loading CSV Data File...</source>
        <translation>Loading CSV Data File...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>File version too old to be imported correctly</source>
        <translation>File version too old to be imported correctly</translation>
    </message>
    <message>
        <source>File not in a know data format, can't be imported correctly</source>
        <translation>File not in a know data format, can't be imported correctly</translation>
    </message>
</context>
<context>
    <name>zel::session::DepthThreshold</name>
    <message>
        <source>Palette Depth %1</source>
        <translation>Palette Depth %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Depth of the %1 color of the palette.</source>
        <translation>Depth of the %1 color of the palette.</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>lowest</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>highest</translation>
    </message>
</context>
<context>
    <name>zel::session::DepthThresholdMeasurement</name>
    <message>
        <source>Palette Depth %1</source>
        <translation>Palette Depth %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
</context>
<context>
    <name>zel::session::PaletteMonitor</name>
    <message>
        <source>Apply palette</source>
        <translation>Apply palette</translation>
    </message>
    <message>
        <source>Would you like to apply this palette to all %1 views?</source>
        <translation>Would you like to apply this palette to all %1 views?</translation>
    </message>
    <message>
        <source>Yes, and set as Default</source>
        <translation>Yes, and set as Default</translation>
    </message>
    <message>
        <source>Would you like to apply this palette to all %1 views in the future?</source>
        <translation>Would you like to apply this palette to all %1 views in the future?</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Set as Default</translation>
    </message>
</context>
<context>
    <name>zel::session::Recorder</name>
    <message>
        <source>The recording could not start: %1</source>
        <translation>The recording could not start: %1</translation>
    </message>
    <message>
        <source>Recording stopped because of a file error</source>
        <translation>Recording stopped because of a file error</translation>
    </message>
    <message>
        <source>The recording could not be completed.</source>
        <translation>The recording could not be completed.</translation>
    </message>
</context>
<context>
    <name>zel::session::Session</name>
    <message>
        <source>cannot change crucial settings while session is active</source>
        <translation>cannot change crucial settings while session is active</translation>
    </message>
    <message>
        <source>%1 frames were not delivered (%2 passed by the device's buffer, %3 missing in the frame counters).</source>
        <translation>%1 frames were not delivered (%2 passed by the device's buffer, %3 missing in the frame counters).</translation>
    </message>
    <message>
        <source>Frames were lost during the acquisition.</source>
        <translation>Frames were lost during the acquisition.</translation>
    </message>
    <message>
        <source>An error occured while configuring the acquisition hardware.
Contact support for help.</source>
        <translation>An error occured while configuring the acquisition hardware.
Contact support for help.</translation>
    </message>
    <message>
        <source>There doesn't seem to be any acquisition devices.</source>
        <translation>There doesn't seem to be any acquisition devices.</translation>
    </message>
    <message>
        <source>Could not obtain the acquisition device: </source>
        <translation>Could not obtain the acquisition device: </translation>
    </message>
    <message>
        <source>The maximum frame rate must be above 0.</source>
        <translation>The maximum frame rate must be above 0.</translation>
    </message>
    <message>
        <source>Recording stopped because of very low disk space.</source>
        <translation>Recording stopped because of very low disk space.</translation>
    </message>
    <message>
        <source>Critically Low Disk Space</source>
        <translation>Critically Low Disk Space</translation>
    </message>
    <message>
        <source>Scan %1 is phased-array but not a phased-array scan object.</source>
        <translation>Scan %1 is phased-array but not a phased-array scan object.</translation>
    </message>
    <message>
        <source>Scan %1 is sectorial but not a sectorial scan object.</source>
        <translation>Scan %1 is sectorial but not a sectorial scan object.</translation>
    </message>
    <message>
        <source>Scan %1 is linear but not a linear scan object.</source>
        <translation>Scan %1 is linear but not a linear scan object.</translation>
    </message>
</context>
<context>
    <name>zel::session::devicesetup</name>
    <message>
        <source>The %1 delay of focal law %2 (%3 units) does not fit the device's 12 bits.</source>
        <translation>The %1 delay of focal law %2 (%3 units) does not fit the device's 12 bits.</translation>
    </message>
    <message>
        <source>Element %1 of focal law %2 lies beyond the device's %3 channels and 8 multiplexer positions.</source>
        <translation>Element %1 of focal law %2 lies beyond the device's %3 channels and 8 multiplexer positions.</translation>
    </message>
    <message>
        <source>The scan list is empty: no pulse repetition period.</source>
        <translation>The scan list is empty: no pulse repetition period.</translation>
    </message>
    <message>
        <source>The maximum frame rate must be above 0.</source>
        <translation>The maximum frame rate must be above 0.</translation>
    </message>
    <message>
        <source>The pulse repetition period must be above 0.</source>
        <translation>The pulse repetition period must be above 0.</translation>
    </message>
    <message>
        <source>Scan %1 has no focal law.</source>
        <translation>Scan %1 has no focal law.</translation>
    </message>
    <message>
        <source>Scan %1 has an invalid sampling.</source>
        <translation>Scan %1 has an invalid sampling.</translation>
    </message>
    <message>
        <source>The device has no phased-array channel.</source>
        <translation>The device has no phased-array channel.</translation>
    </message>
    <message>
        <source>The velocity of scan %1 must be above 0.</source>
        <translation>The velocity of scan %1 must be above 0.</translation>
    </message>
    <message>
        <source>The %1 of scan %2 cannot be given to the device.</source>
        <translation>The %1 of scan %2 cannot be given to the device.</translation>
    </message>
    <message>
        <source>The pulse repetition frequency of scan %1 must be above 0.</source>
        <translation>The pulse repetition frequency of scan %1 must be above 0.</translation>
    </message>
</context>
</TS>
