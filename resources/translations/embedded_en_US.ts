<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>List_Member</name>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Reference %1</source>
        <translation>Reference %1</translation>
    </message>
    <message>
        <source>Ch. A</source>
        <translation>Ch. A</translation>
    </message>
    <message>
        <source>Ch. B</source>
        <translation>Ch. B</translation>
    </message>
    <message>
        <source>LW %1</source>
        <translation>LW %1</translation>
    </message>
    <message>
        <source>SW %1</source>
        <translation>SW %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>-1.5 dB</source>
        <translation>-1.5 dB</translation>
    </message>
    <message>
        <source>-12 dB</source>
        <translation>-12 dB</translation>
    </message>
    <message>
        <source>-3 dB</source>
        <translation>-3 dB</translation>
    </message>
    <message>
        <source>-6 dB</source>
        <translation>-6 dB</translation>
    </message>
    <message>
        <source>0 dB</source>
        <translation>0 dB</translation>
    </message>
    <message>
        <source>0.5 MHz</source>
        <translation>0.5 MHz</translation>
    </message>
    <message>
        <source>1.0 MHz</source>
        <translation>1.0 MHz</translation>
    </message>
    <message>
        <source>10-Step</source>
        <translation>10-Step</translation>
    </message>
    <message>
        <source>10.0 MHz</source>
        <translation>10.0 MHz</translation>
    </message>
    <message>
        <source>100 MHz</source>
        <translation>100 MHz</translation>
    </message>
    <message>
        <source>15.0 MHz</source>
        <translation>15.0 MHz</translation>
    </message>
    <message>
        <source>16 bits</source>
        <translation>16 bits</translation>
    </message>
    <message>
        <source>1D probe with 2D element.</source>
        <translation>1D probe with 2D element.</translation>
    </message>
    <message>
        <source>1D rotation angle not supported.</source>
        <translation>1D rotation angle not supported.</translation>
    </message>
    <message>
        <source>1D skew angle not supported.</source>
        <translation>1D skew angle not supported.</translation>
    </message>
    <message>
        <source>2.25 MHz</source>
        <translation>2.25 MHz</translation>
    </message>
    <message>
        <source>200 MHz</source>
        <translation>200 MHz</translation>
    </message>
    <message>
        <source>2D linear scanning not supported.</source>
        <translation>2D linear scanning not supported.</translation>
    </message>
    <message>
        <source>30 FBH Resolution Block</source>
        <translation>30 FBH Resolution Block</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>3D View</translation>
    </message>
    <message>
        <source>4-Step</source>
        <translation>4-Step</translation>
    </message>
    <message>
        <source>5-Step</source>
        <translation>5-Step</translation>
    </message>
    <message>
        <source>5.0 MHz</source>
        <translation>5.0 MHz</translation>
    </message>
    <message>
        <source>50 MHz</source>
        <translation>50 MHz</translation>
    </message>
    <message>
        <source>62.5 MHz</source>
        <translation>62.5 MHz</translation>
    </message>
    <message>
        <source>65 MHz</source>
        <translation>65 MHz</translation>
    </message>
    <message>
        <source>7.5 MHz</source>
        <translation>7.5 MHz</translation>
    </message>
    <message>
        <source>8 bits</source>
        <translation>8 bits</translation>
    </message>
    <message>
        <source>A-scan</source>
        <translation>A-scan</translation>
    </message>
    <message>
        <source>ACCP Level II</source>
        <translation>ACCP Level II</translation>
    </message>
    <message>
        <source>ACCP Level III</source>
        <translation>ACCP Level III</translation>
    </message>
    <message>
        <source>AL 1100-0</source>
        <translation>AL 1100-0</translation>
    </message>
    <message>
        <source>AL 2014</source>
        <translation>AL 2014</translation>
    </message>
    <message>
        <source>AL 2024-T4</source>
        <translation>AL 2024-T4</translation>
    </message>
    <message>
        <source>AL 2117-T4</source>
        <translation>AL 2117-T4</translation>
    </message>
    <message>
        <source>ASNT NDT Level III</source>
        <translation>ASNT NDT Level III</translation>
    </message>
    <message>
        <source>ASTM E317, Hori &amp; Verti. Lin.</source>
        <translation>ASTM E317, Hori &amp; Verti. Lin.</translation>
    </message>
    <message>
        <source>ASTM E317, Resolution</source>
        <translation>ASTM E317, Resolution</translation>
    </message>
    <message>
        <source>AWS</source>
        <translation>AWS</translation>
    </message>
    <message>
        <source>AWS Resolution</source>
        <translation>AWS Resolution</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolute</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Accepted</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Alarm 1 Inverted</source>
        <translation>Alarm 1 Inverted</translation>
    </message>
    <message>
        <source>Alarm 1 On</source>
        <translation>Alarm 1 On</translation>
    </message>
    <message>
        <source>Alarm 2 Inverted</source>
        <translation>Alarm 2 Inverted</translation>
    </message>
    <message>
        <source>Alarm 2 On</source>
        <translation>Alarm 2 On</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>All Probe</source>
        <translation>All Probe</translation>
    </message>
    <message>
        <source>All elements are de-activated.</source>
        <translation>All elements are de-activated.</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Alphabetical</source>
        <translation>Alphabetical</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Aluminum</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Amplitude Mode</source>
        <translation>Amplitude Mode</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Angles not in same quadrant.</source>
        <translation>Angles not in same quadrant.</translation>
    </message>
    <message>
        <source>Angular</source>
        <translation>Angular</translation>
    </message>
    <message>
        <source>Angular Box</source>
        <translation>Angular Box</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto: 1:2</source>
        <translation>Auto: 1:2</translation>
    </message>
    <message>
        <source>Auto: 5.0 MHz</source>
        <translation>Auto: 5.0 MHz</translation>
    </message>
    <message>
        <source>Auto: Mid (2.1-9.1 MHz)</source>
        <translation>Auto: Mid (2.1-9.1 MHz)</translation>
    </message>
    <message>
        <source>Automated</source>
        <translation>Automated</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Averaging</source>
        <translation>Averaging</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Axial</translation>
    </message>
    <message>
        <source>Axial Concave</source>
        <translation>Axial Concave</translation>
    </message>
    <message>
        <source>Axial Convex</source>
        <translation>Axial Convex</translation>
    </message>
    <message>
        <source>B-scan</source>
        <translation>B-scan</translation>
    </message>
    <message>
        <source>B-scan Corrected</source>
        <translation>B-scan Corrected</translation>
    </message>
    <message>
        <source>Back Wall</source>
        <translation>Back Wall</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>Beam View</source>
        <translation>Beam View</translation>
    </message>
    <message>
        <source>Beam exit point outside wedge.</source>
        <translation>Beam exit point outside wedge.</translation>
    </message>
    <message>
        <source>Beam reflected back into wedge.</source>
        <translation>Beam reflected back into wedge.</translation>
    </message>
    <message>
        <source>Berylium</source>
        <translation>Berylium</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Bottom Left</translation>
    </message>
    <message>
        <source>Bottom Left Column</source>
        <translation>Bottom Left Column</translation>
    </message>
    <message>
        <source>Bottom Left Row</source>
        <translation>Bottom Left Row</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Bottom Right</translation>
    </message>
    <message>
        <source>Bottom Right Column</source>
        <translation>Bottom Right Column</translation>
    </message>
    <message>
        <source>Bottom Right Row</source>
        <translation>Bottom Right Row</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Bottom-Left</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Bottom-Right</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Brass</translation>
    </message>
    <message>
        <source>Broad (0.2-20.0 MHz)</source>
        <translation>Broad (0.2-20.0 MHz)</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronze</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Brown</translation>
    </message>
    <message>
        <source>C-scan</source>
        <translation>C-scan</translation>
    </message>
    <message>
        <source>CGSB</source>
        <translation>CGSB</translation>
    </message>
    <message>
        <source>CNSC</source>
        <translation>CNSC</translation>
    </message>
    <message>
        <source>CSV File</source>
        <translation>CSV File</translation>
    </message>
    <message>
        <source>CSWIP</source>
        <translation>CSWIP</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>Cadmium</translation>
    </message>
    <message>
        <source>Calden</source>
        <translation>Calden</translation>
    </message>
    <message>
        <source>Cartesian</source>
        <translation>Cartesian</translation>
    </message>
    <message>
        <source>Cartesian Extractor</source>
        <translation>Cartesian Extractor</translation>
    </message>
    <message>
        <source>Ch. A RX</source>
        <translation>Ch. A RX</translation>
    </message>
    <message>
        <source>Ch. A TX/RX</source>
        <translation>Ch. A TX/RX</translation>
    </message>
    <message>
        <source>Ch. B RX</source>
        <translation>Ch. B RX</translation>
    </message>
    <message>
        <source>Ch. B TX/RX</source>
        <translation>Ch. B TX/RX</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Charging</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Circular</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Circumference</translation>
    </message>
    <message>
        <source>Circumference Concave</source>
        <translation>Circumference Concave</translation>
    </message>
    <message>
        <source>Circumference Convex</source>
        <translation>Circumference Convex</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message>
        <source>Constant Depth</source>
        <translation>Constant Depth</translation>
    </message>
    <message>
        <source>Constant Offset</source>
        <translation>Constant Offset</translation>
    </message>
    <message>
        <source>Constant Path</source>
        <translation>Constant Path</translation>
    </message>
    <message>
        <source>Constant dB</source>
        <translation>Constant dB</translation>
    </message>
    <message>
        <source>Conventional</source>
        <translation>Conventional</translation>
    </message>
    <message>
        <source>Convex limits reached.</source>
        <translation>Convex limits reached.</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Copper</translation>
    </message>
    <message>
        <source>Copy To</source>
        <translation>Copy To</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corrected</translation>
    </message>
    <message>
        <source>Corrected Box</source>
        <translation>Corrected Box</translation>
    </message>
    <message>
        <source>Corrected Cumul Frame</source>
        <translation>Corrected Cumul Frame</translation>
    </message>
    <message>
        <source>Cross hair</source>
        <translation>Cross hair</translation>
    </message>
    <message>
        <source>Cumul FL</source>
        <translation>Cumul FL</translation>
    </message>
    <message>
        <source>Cumul Frame</source>
        <translation>Cumul Frame</translation>
    </message>
    <message>
        <source>Cumul Sample</source>
        <translation>Cumul Sample</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Custom U/J</source>
        <translation>Custom U/J</translation>
    </message>
    <message>
        <source>Custom V/Bevel</source>
        <translation>Custom V/Bevel</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Custom...</translation>
    </message>
    <message>
        <source>Cut angle sides equal.</source>
        <translation>Cut angle sides equal.</translation>
    </message>
    <message>
        <source>D-scan</source>
        <translation>D-scan</translation>
    </message>
    <message>
        <source>DAC</source>
        <translation>DAC</translation>
    </message>
    <message>
        <source>DAC Cursor</source>
        <translation>DAC Cursor</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>DD-MM-YY</source>
        <translation>DD-MM-YY</translation>
    </message>
    <message>
        <source>DGS</source>
        <translation>DGS</translation>
    </message>
    <message>
        <source>DGS Cursor</source>
        <translation>DGS Cursor</translation>
    </message>
    <message>
        <source>DS</source>
        <translation>DS</translation>
    </message>
    <message>
        <source>DSC</source>
        <translation>DSC</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Date Stamped</source>
        <translation>Date Stamped</translation>
    </message>
    <message>
        <source>Date modified</source>
        <translation>Date modified</translation>
    </message>
    <message>
        <source>Dependency Forwarder</source>
        <translation>Dependency Forwarder</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Depth Mode</source>
        <translation>Depth Mode</translation>
    </message>
    <message>
        <source>Depth SDH</source>
        <translation>Depth SDH</translation>
    </message>
    <message>
        <source>Differential</source>
        <translation>Differential</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Discharging</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Dots</translation>
    </message>
    <message>
        <source>Double U</source>
        <translation>Double U</translation>
    </message>
    <message>
        <source>Double V</source>
        <translation>Double V</translation>
    </message>
    <message>
        <source>Down Stream</source>
        <translation>Down Stream</translation>
    </message>
    <message>
        <source>Downstream</source>
        <translation>Downstream</translation>
    </message>
    <message>
        <source>Dual Crystal</source>
        <translation>Dual Crystal</translation>
    </message>
    <message>
        <source>E-E</source>
        <translation>E-E</translation>
    </message>
    <message>
        <source>EN-473</source>
        <translation>EN-473</translation>
    </message>
    <message>
        <source>ERS</source>
        <translation>ERS</translation>
    </message>
    <message>
        <source>East</source>
        <translation>East</translation>
    </message>
    <message>
        <source>Element outside wedge.</source>
        <translation>Element outside wedge.</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulator</translation>
    </message>
    <message>
        <source>Encoded B-scan</source>
        <translation>Encoded B-scan</translation>
    </message>
    <message>
        <source>Encoded C-scan</source>
        <translation>Encoded C-scan</translation>
    </message>
    <message>
        <source>Encoded D-scan</source>
        <translation>Encoded D-scan</translation>
    </message>
    <message>
        <source>Encoded End</source>
        <translation>Encoded End</translation>
    </message>
    <message>
        <source>Encoded TOFD</source>
        <translation>Encoded TOFD</translation>
    </message>
    <message>
        <source>Encoded Top</source>
        <translation>Encoded Top</translation>
    </message>
    <message>
        <source>Encoder Stamped</source>
        <translation>Encoder Stamped</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>F-F</source>
        <translation>F-F</translation>
    </message>
    <message>
        <source>Facing</source>
        <translation>Facing</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Failure</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>File Type</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>File path</translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation>Filtered</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Flat</translation>
    </message>
    <message>
        <source>Flat Bottom Hole</source>
        <translation>Flat Bottom Hole</translation>
    </message>
    <message>
        <source>Focal Law</source>
        <translation>Focal Law</translation>
    </message>
    <message>
        <source>Focus behind wedge offset.</source>
        <translation>Focus behind wedge offset.</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Foreground</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Frame Extractor</source>
        <translation>Frame Extractor</translation>
    </message>
    <message>
        <source>Frame Object</source>
        <translation>Frame Object</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Freehand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Full Path</source>
        <translation>Full Path</translation>
    </message>
    <message>
        <source>Full Time</source>
        <translation>Full Time</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Fully Charged</translation>
    </message>
    <message>
        <source>Function received invalid arguments.</source>
        <translation>Function received invalid arguments.</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>Gate Alarm 1</source>
        <translation>Gate Alarm 1</translation>
    </message>
    <message>
        <source>Gate Alarm 2</source>
        <translation>Gate Alarm 2</translation>
    </message>
    <message>
        <source>Geometry View</source>
        <translation>Geometry View</translation>
    </message>
    <message>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Glass (plate)</source>
        <translation>Glass (plate)</translation>
    </message>
    <message>
        <source>Glycerine</source>
        <translation>Glycerine</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Graphite/Epoxy</source>
        <translation>Graphite/Epoxy</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Grid Position</source>
        <translation>Grid Position</translation>
    </message>
    <message>
        <source>Half Path</source>
        <translation>Half Path</translation>
    </message>
    <message>
        <source>Half Time</source>
        <translation>Half Time</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>High (4.25-19.0 MHz)</source>
        <translation>High (4.25-19.0 MHz)</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>High Contrast</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Horizontal Left</source>
        <translation>Horizontal Left</translation>
    </message>
    <message>
        <source>Horizontal Right</source>
        <translation>Horizontal Right</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hungarian</translation>
    </message>
    <message>
        <source>Hyperbolic</source>
        <translation>Hyperbolic</translation>
    </message>
    <message>
        <source>IFT Gate</source>
        <translation>IFT Gate</translation>
    </message>
    <message>
        <source>IIW A2</source>
        <translation>IIW A2</translation>
    </message>
    <message>
        <source>IIW-Type 1</source>
        <translation>IIW-Type 1</translation>
    </message>
    <message>
        <source>IIW-Type 2</source>
        <translation>IIW-Type 2</translation>
    </message>
    <message>
        <source>IOW Beam Profile</source>
        <translation>IOW Beam Profile</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>Image files</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>Inconel</source>
        <translation>Inconel</translation>
    </message>
    <message>
        <source>Incremental</source>
        <translation>Incremental</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Index Encoder</source>
        <translation>Index Encoder</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Inside Pipe</source>
        <translation>Inside Pipe</translation>
    </message>
    <message>
        <source>Inspection3D</source>
        <translation>Inspection3D</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Internal</translation>
    </message>
    <message>
        <source>Invalid focalisation for scan.</source>
        <translation>Invalid focalisation for scan.</translation>
    </message>
    <message>
        <source>Invalid scan type.</source>
        <translation>Invalid scan type.</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Iron</translation>
    </message>
    <message>
        <source>Iron, cast</source>
        <translation>Iron, cast</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>JSNDI</source>
        <translation>JSNDI</translation>
    </message>
    <message>
        <source>K1 EN12223</source>
        <translation>K1 EN12223</translation>
    </message>
    <message>
        <source>K2 EN 27963/ISO 7963</source>
        <translation>K2 EN 27963/ISO 7963</translation>
    </message>
    <message>
        <source>Keep Max</source>
        <translation>Keep Max</translation>
    </message>
    <message>
        <source>L-scan</source>
        <translation>L-scan</translation>
    </message>
    <message>
        <source>LW Velocity</source>
        <translation>LW Velocity</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Lead</translation>
    </message>
    <message>
        <source>Leading Flank</source>
        <translation>Leading Flank</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>Leaf</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Level I</source>
        <translation>Level I</translation>
    </message>
    <message>
        <source>Level II</source>
        <translation>Level II</translation>
    </message>
    <message>
        <source>Level III</source>
        <translation>Level III</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Light Blue</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Linear Fast</source>
        <translation>Linear Fast</translation>
    </message>
    <message>
        <source>Linear Medium</source>
        <translation>Linear Medium</translation>
    </message>
    <message>
        <source>Linear P&amp;C</source>
        <translation>Linear P&amp;C</translation>
    </message>
    <message>
        <source>Linear PE</source>
        <translation>Linear PE</translation>
    </message>
    <message>
        <source>Linear Slow</source>
        <translation>Linear Slow</translation>
    </message>
    <message>
        <source>Linear element mismatch.</source>
        <translation>Linear element mismatch.</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Long</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Low (0.24-7.3 MHz)</source>
        <translation>Low (0.24-7.3 MHz)</translation>
    </message>
    <message>
        <source>MM-DD-YY</source>
        <translation>MM-DD-YY</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnesium</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Merged C-Scan</source>
        <translation>Merged C-Scan</translation>
    </message>
    <message>
        <source>Merged C-Scan Encoded</source>
        <translation>Merged C-Scan Encoded</translation>
    </message>
    <message>
        <source>Merged End</source>
        <translation>Merged End</translation>
    </message>
    <message>
        <source>Merged End Encoded</source>
        <translation>Merged End Encoded</translation>
    </message>
    <message>
        <source>Merged Side</source>
        <translation>Merged Side</translation>
    </message>
    <message>
        <source>Merged Top</source>
        <translation>Merged Top</translation>
    </message>
    <message>
        <source>Merged Top Encoded</source>
        <translation>Merged Top Encoded</translation>
    </message>
    <message>
        <source>Metal Path</source>
        <translation>Metal Path</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metric</translation>
    </message>
    <message>
        <source>Mid (2.1-9.1 MHz)</source>
        <translation>Mid (2.1-9.1 MHz)</translation>
    </message>
    <message>
        <source>Mini IIW-2</source>
        <translation>Mini IIW-2</translation>
    </message>
    <message>
        <source>Mini Resolution</source>
        <translation>Mini Resolution</translation>
    </message>
    <message>
        <source>Mirel 16:128</source>
        <translation>Mirel 16:128</translation>
    </message>
    <message>
        <source>Mirel 16:64</source>
        <translation>Mirel 16:64</translation>
    </message>
    <message>
        <source>Mismatch between focus point and beam exit point.</source>
        <translation>Mismatch between focus point and beam exit point.</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Mono Circular</source>
        <translation>Mono Circular</translation>
    </message>
    <message>
        <source>Mono P&amp;C</source>
        <translation>Mono P&amp;C</translation>
    </message>
    <message>
        <source>Mono PE</source>
        <translation>Mono PE</translation>
    </message>
    <message>
        <source>Mono Square</source>
        <translation>Mono Square</translation>
    </message>
    <message>
        <source>Mono, Full Rectified</source>
        <translation>Mono, Full Rectified</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Move To</translation>
    </message>
    <message>
        <source>Navships Test</source>
        <translation>Navships Test</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>Nickel</translation>
    </message>
    <message>
        <source>No TOFD</source>
        <translation>No TOFD</translation>
    </message>
    <message>
        <source>No TOFD, Full Rectified</source>
        <translation>No TOFD, Full Rectified</translation>
    </message>
    <message>
        <source>No Type</source>
        <translation>No Type</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>No data</translation>
    </message>
    <message>
        <source>No interface</source>
        <translation>No interface</translation>
    </message>
    <message>
        <source>No probes for scan.</source>
        <translation>No probes for scan.</translation>
    </message>
    <message>
        <source>No solution found.</source>
        <translation>No solution found.</translation>
    </message>
    <message>
        <source>Non-corrected S-scan</source>
        <translation>Non-corrected S-scan</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>North</source>
        <translation>North</translation>
    </message>
    <message>
        <source>Numerical</source>
        <translation>Numerical</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Outside Pipe</source>
        <translation>Outside Pipe</translation>
    </message>
    <message>
        <source>Overall View</source>
        <translation>Overall View</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>P1 - Mono Circular Ch. A TX/RX</source>
        <translation>P1 - Mono Circular Ch. A TX/RX</translation>
    </message>
    <message>
        <source>P1 - Mono Square Ch. A TX/RX</source>
        <translation>P1 - Mono Square Ch. A TX/RX</translation>
    </message>
    <message>
        <source>P1 - Phased-Array 1D</source>
        <translation>P1 - Phased-Array 1D</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>PA Probe</source>
        <translation>PA Probe</translation>
    </message>
    <message>
        <source>PA, Full Rectified</source>
        <translation>PA, Full Rectified</translation>
    </message>
    <message>
        <source>PA, Full Rectified with Wedge</source>
        <translation>PA, Full Rectified with Wedge</translation>
    </message>
    <message>
        <source>PA/UT</source>
        <translation>PA/UT</translation>
    </message>
    <message>
        <source>PCN</source>
        <translation>PCN</translation>
    </message>
    <message>
        <source>PRF</source>
        <translation>PRF</translation>
    </message>
    <message>
        <source>Param Group</source>
        <translation>Param Group</translation>
    </message>
    <message>
        <source>Param List</source>
        <translation>Param List</translation>
    </message>
    <message>
        <source>Part Reference</source>
        <translation>Part Reference</translation>
    </message>
    <message>
        <source>Part View</source>
        <translation>Part View</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Partial</translation>
    </message>
    <message>
        <source>Path Mode</source>
        <translation>Path Mode</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Peak</translation>
    </message>
    <message>
        <source>PeakHold</source>
        <translation>PeakHold</translation>
    </message>
    <message>
        <source>Pending Charge</source>
        <translation>Pending Charge</translation>
    </message>
    <message>
        <source>Pending Discharge</source>
        <translation>Pending Discharge</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>Phased Array</source>
        <translation>Phased Array</translation>
    </message>
    <message>
        <source>Phased-Array</source>
        <translation>Phased-Array</translation>
    </message>
    <message>
        <source>Phased-Array 1D</source>
        <translation>Phased-Array 1D</translation>
    </message>
    <message>
        <source>Phased-Array 2D</source>
        <translation>Phased-Array 2D</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>Plan View</source>
        <translation>Plan View</translation>
    </message>
    <message>
        <source>Planar</source>
        <translation>Planar</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positive</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Probe</translation>
    </message>
    <message>
        <source>Probe View</source>
        <translation>Probe View</translation>
    </message>
    <message>
        <source>Probe spacing must be smaller than the diameter.</source>
        <translation>Probe spacing must be smaller than the diameter.</translation>
    </message>
    <message>
        <source>Probe1d</source>
        <translation>Probe1d</translation>
    </message>
    <message>
        <source>Probe2d</source>
        <translation>Probe2d</translation>
    </message>
    <message>
        <source>ProbeMono</source>
        <translation>ProbeMono</translation>
    </message>
    <message>
        <source>ProbeMonoCircular</source>
        <translation>ProbeMonoCircular</translation>
    </message>
    <message>
        <source>Pulse Trig</source>
        <translation>Pulse Trig</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Quadrature</source>
        <translation>Quadrature</translation>
    </message>
    <message>
        <source>RX Delay Histogram</source>
        <translation>RX Delay Histogram</translation>
    </message>
    <message>
        <source>RX side</source>
        <translation>RX side</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Record State</source>
        <translation>Record State</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rectangular</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Ref</source>
        <translation>Ref</translation>
    </message>
    <message>
        <source>Ref. A-Scan</source>
        <translation>Ref. A-Scan</translation>
    </message>
    <message>
        <source>Reject State</source>
        <translation>Reject State</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Remote</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>RunTime-Input</source>
        <translation>RunTime-Input</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Runtime</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>S/L-scan</source>
        <translation>S/L-scan</translation>
    </message>
    <message>
        <source>S1 - Sectorial PE Gain</source>
        <translation>S1 - Sectorial PE Gain</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>SC</translation>
    </message>
    <message>
        <source>SW Velocity</source>
        <translation>SW Velocity</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Scan &amp; Index Axes</source>
        <translation>Scan &amp; Index Axes</translation>
    </message>
    <message>
        <source>Scan Axis Only</source>
        <translation>Scan Axis Only</translation>
    </message>
    <message>
        <source>Scan Encoder</source>
        <translation>Scan Encoder</translation>
    </message>
    <message>
        <source>Scan Trig</source>
        <translation>Scan Trig</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Scroll</translation>
    </message>
    <message>
        <source>Scrolling B-scan</source>
        <translation>Scrolling B-scan</translation>
    </message>
    <message>
        <source>Scrolling C-scan</source>
        <translation>Scrolling C-scan</translation>
    </message>
    <message>
        <source>Scrolling D-scan</source>
        <translation>Scrolling D-scan</translation>
    </message>
    <message>
        <source>Scrolling End</source>
        <translation>Scrolling End</translation>
    </message>
    <message>
        <source>Scrolling TOFD</source>
        <translation>Scrolling TOFD</translation>
    </message>
    <message>
        <source>Scrolling Thickness B-Scan</source>
        <translation>Scrolling Thickness B-Scan</translation>
    </message>
    <message>
        <source>Scrolling Top</source>
        <translation>Scrolling Top</translation>
    </message>
    <message>
        <source>Sectorial</source>
        <translation>Sectorial</translation>
    </message>
    <message>
        <source>Sectorial P&amp;C</source>
        <translation>Sectorial P&amp;C</translation>
    </message>
    <message>
        <source>Sectorial PE</source>
        <translation>Sectorial PE</translation>
    </message>
    <message>
        <source>Sensitivity Curve</source>
        <translation>Sensitivity Curve</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Short</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>Side Drilled Hole</source>
        <translation>Side Drilled Hole</translation>
    </message>
    <message>
        <source>Sider</source>
        <translation>Sider</translation>
    </message>
    <message>
        <source>Siders</source>
        <translation>Siders</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Single U</source>
        <translation>Single U</translation>
    </message>
    <message>
        <source>Single V</source>
        <translation>Single V</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovak</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>South</source>
        <translation>South</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Span</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Spherical Shaped Hole</source>
        <translation>Spherical Shaped Hole</translation>
    </message>
    <message>
        <source>Spike</source>
        <translation>Spike</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation>Spots</translation>
    </message>
    <message>
        <source>Square-Wave</source>
        <translation>Square-Wave</translation>
    </message>
    <message>
        <source>Stacking</source>
        <translation>Stacking</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Steel</translation>
    </message>
    <message>
        <source>Steel, 1020</source>
        <translation>Steel, 1020</translation>
    </message>
    <message>
        <source>Steel, 1095</source>
        <translation>Steel, 1095</translation>
    </message>
    <message>
        <source>Steel, 302</source>
        <translation>Steel, 302</translation>
    </message>
    <message>
        <source>Steel, 347</source>
        <translation>Steel, 347</translation>
    </message>
    <message>
        <source>Steel, 410</source>
        <translation>Steel, 410</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Suppressive</source>
        <translation>Suppressive</translation>
    </message>
    <message>
        <source>TCG</source>
        <translation>TCG</translation>
    </message>
    <message>
        <source>TCG Calibration Curve</source>
        <translation>TCG Calibration Curve</translation>
    </message>
    <message>
        <source>TCG Cursor</source>
        <translation>TCG Cursor</translation>
    </message>
    <message>
        <source>TOFD</source>
        <translation>TOFD</translation>
    </message>
    <message>
        <source>TOFD probes must be on wedges.</source>
        <translation>TOFD probes must be on wedges.</translation>
    </message>
    <message>
        <source>TX Delay Histogram</source>
        <translation>TX Delay Histogram</translation>
    </message>
    <message>
        <source>TX side</source>
        <translation>TX side</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Thickness B-Scan</source>
        <translation>Thickness B-Scan</translation>
    </message>
    <message>
        <source>Time Based</source>
        <translation>Time Based</translation>
    </message>
    <message>
        <source>Tipsy Step</source>
        <translation>Tipsy Step</translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation>Titanium</translation>
    </message>
    <message>
        <source>Too few activated elements for linear scan.</source>
        <translation>Too few activated elements for linear scan.</translation>
    </message>
    <message>
        <source>Too many activated elements for linear scan.</source>
        <translation>Too many activated elements for linear scan.</translation>
    </message>
    <message>
        <source>Too many elements.</source>
        <translation>Too many elements.</translation>
    </message>
    <message>
        <source>Too many focal laws.</source>
        <translation>Too many focal laws.</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Top Left</translation>
    </message>
    <message>
        <source>Top Left Row</source>
        <translation>Top Left Row</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Top Right</translation>
    </message>
    <message>
        <source>Top Right Column</source>
        <translation>Top Right Column</translation>
    </message>
    <message>
        <source>Top Right Row</source>
        <translation>Top Right Row</translation>
    </message>
    <message>
        <source>Top left Column</source>
        <translation>Top left Column</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>Top-Left</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Top-Right</translation>
    </message>
    <message>
        <source>Trundler 2</source>
        <translation>Trundler 2</translation>
    </message>
    <message>
        <source>Two wedges are incompatible.</source>
        <translation>Two wedges are incompatible.</translation>
    </message>
    <message>
        <source>Type MAB Mini Angle Beam</source>
        <translation>Type MAB Mini Angle Beam</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>UI</translation>
    </message>
    <message>
        <source>UT</source>
        <translation>UT</translation>
    </message>
    <message>
        <source>UT Probe</source>
        <translation>UT Probe</translation>
    </message>
    <message>
        <source>Unipolar+</source>
        <translation>Unipolar+</translation>
    </message>
    <message>
        <source>Unipolar-</source>
        <translation>Unipolar-</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Up Stream</source>
        <translation>Up Stream</translation>
    </message>
    <message>
        <source>Upstream</source>
        <translation>Upstream</translation>
    </message>
    <message>
        <source>V1/5 (A2) Calibration</source>
        <translation>V1/5 (A2) Calibration</translation>
    </message>
    <message>
        <source>V2 (A4) Calibration</source>
        <translation>V2 (A4) Calibration</translation>
    </message>
    <message>
        <source>VW</source>
        <translation>VW</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Vertical Bottom</source>
        <translation>Vertical Bottom</translation>
    </message>
    <message>
        <source>Vertical Top</source>
        <translation>Vertical Top</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Visual</translation>
    </message>
    <message>
        <source>Visual+remote</source>
        <translation>Visual+remote</translation>
    </message>
    <message>
        <source>Wedge</source>
        <translation>Wedge</translation>
    </message>
    <message>
        <source>Wedge Delay Curve</source>
        <translation>Wedge Delay Curve</translation>
    </message>
    <message>
        <source>Wedge Reference</source>
        <translation>Wedge Reference</translation>
    </message>
    <message>
        <source>Wedge View</source>
        <translation>Wedge View</translation>
    </message>
    <message>
        <source>Wedge length must be smaller than the diameter.</source>
        <translation>Wedge length must be smaller than the diameter.</translation>
    </message>
    <message>
        <source>Wedge width must be smaller than the diameter.</source>
        <translation>Wedge width must be smaller than the diameter.</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Wheel</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Wide</translation>
    </message>
    <message>
        <source>Wider</source>
        <translation>Wider</translation>
    </message>
    <message>
        <source>Widest</source>
        <translation>Widest</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>YY-MM-DD</source>
        <translation>YY-MM-DD</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Zinc</translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation>Zirconium</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>db</source>
        <translation>db</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>debug</translation>
    </message>
    <message>
        <source>emu-mirel16128</source>
        <translation>emu-mirel16128</translation>
    </message>
    <message>
        <source>emu-mirel1664</source>
        <translation>emu-mirel1664</translation>
    </message>
    <message>
        <source>emu-mirel32128</source>
        <translation>emu-mirel32128</translation>
    </message>
    <message>
        <source>emu-pelsor</source>
        <translation>emu-pelsor</translation>
    </message>
    <message>
        <source>extended</source>
        <translation>extended</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>over 16</source>
        <translation>over 16</translation>
    </message>
    <message>
        <source>over 2</source>
        <translation>over 2</translation>
    </message>
    <message>
        <source>over 32</source>
        <translation>over 32</translation>
    </message>
    <message>
        <source>over 4</source>
        <translation>over 4</translation>
    </message>
    <message>
        <source>over 8</source>
        <translation>over 8</translation>
    </message>
    <message>
        <source>replacement</source>
        <translation>replacement</translation>
    </message>
    <message>
        <source>u</source>
        <translation>u</translation>
    </message>
    <message>
        <source>un-typed Param</source>
        <translation>un-typed Param</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>utcfg</source>
        <translation>utcfg</translation>
    </message>
    <message>
        <source>utdata</source>
        <translation>utdata</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
</context>
<context>
    <name>Parameter::A</name>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTCalStatus</name>
    <message>
        <source>ADDT (API 5UE) Cal Status</source>
        <translation>ADDT (API 5UE) Cal Status</translation>
    </message>
    <message>
        <source>ADDT Cal Status</source>
        <translation>ADDT Cal Status</translation>
    </message>
    <message>
        <source>Calibration status of the ADDT (API 5UE).</source>
        <translation>Calibration status of the ADDT (API 5UE).</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTDepthCalculated</name>
    <message>
        <source>Calculated Depth</source>
        <translation>Calculated Depth</translation>
    </message>
    <message>
        <source>Depth calculated using API 5UE ADDT method.</source>
        <translation>Depth calculated using API 5UE ADDT method.</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTDepthReferencel</name>
    <message>
        <source>Depth Reference (Dr)</source>
        <translation>Depth Reference (Dr)</translation>
    </message>
    <message>
        <source>Depth of Reference (Dr)</source>
        <translation>Depth of Reference (Dr)</translation>
    </message>
    <message>
        <source>Depth of reference indicator</source>
        <translation>Depth of reference indicator</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTKFactor</name>
    <message>
        <source>A derived factor for calculating depth in API 5UE ADDT methdo.</source>
        <translation>A derived factor for calculating depth in API 5UE ADDT methdo.</translation>
    </message>
    <message>
        <source>K Factor</source>
        <translation>K Factor</translation>
    </message>
</context>
<context>
    <name>Parameter::AScanDisplayRange</name>
    <message>
        <source>Ampl. Range</source>
        <translation>Ampl. Range</translation>
    </message>
    <message>
        <source>Amplitude Display Range</source>
        <translation>Amplitude Display Range</translation>
    </message>
    <message>
        <source>Maximum Amplitude value displayed.</source>
        <translation>Maximum Amplitude value displayed.</translation>
    </message>
</context>
<context>
    <name>Parameter::AcquisitionFreqSelect</name>
    <message>
        <source>Acq. Freq.</source>
        <translation>Acq. Freq.</translation>
    </message>
    <message>
        <source>Acquisition Frequency</source>
        <translation>Acquisition Frequency</translation>
    </message>
    <message>
        <source>Changes the precision of beamforming and sample rate of A-scan data. This will affect the accuracy of sizing and depth indications.</source>
        <translation>Changes the precision of beamforming and sample rate of A-scan data. This will affect the accuracy of sizing and depth indications.</translation>
    </message>
</context>
<context>
    <name>Parameter::ActivateStraightening</name>
    <message>
        <source>Activate Straightening</source>
        <translation>Activate Straightening</translation>
    </message>
    <message>
        <source>Activate the straightening feature. The straightened data is shown in the TOFD view.</source>
        <translation>Activate the straightening feature. The straightened data is shown in the TOFD view.</translation>
    </message>
</context>
<context>
    <name>Parameter::ActivatedElements</name>
    <message>
        <source>Nb Active Elmt</source>
        <translation>Nb Active Elmt</translation>
    </message>
    <message>
        <source>Number of active elements used to create each beam in L-scan. Active elements sweep along array.</source>
        <translation>Number of active elements used to create each beam in L-scan. Active elements sweep along array.</translation>
    </message>
</context>
<context>
    <name>Parameter::Active</name>
    <message>
        <source>Enable Time-Corrected Gain.</source>
        <translation>Enable Time-Corrected Gain.</translation>
    </message>
    <message>
        <source>TCG Curves</source>
        <translation>TCG Curves</translation>
    </message>
</context>
<context>
    <name>Parameter::AdaptFollowPeak</name>
    <message>
        <source>Gate Adaptative Follow Peak</source>
        <translation>Gate Adaptative Follow Peak</translation>
    </message>
    <message>
        <source>When enabled, the gate will attempt to reposition itself over a peak signal.</source>
        <translation>When enabled, the gate will attempt to reposition itself over a peak signal.</translation>
    </message>
</context>
<context>
    <name>Parameter::Amplitude</name>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
</context>
<context>
    <name>Parameter::AnalysisReplayFrameRate</name>
    <message>
        <source>Frame rate used when replaying a UTDATA file.</source>
        <translation>Frame rate used when replaying a UTDATA file.</translation>
    </message>
    <message>
        <source>Replay Frame Rate</source>
        <translation>Replay Frame Rate</translation>
    </message>
</context>
<context>
    <name>Parameter::Angle</name>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>%1 Angle</source>
        <translation>%1 Angle</translation>
    </message>
    <message>
        <source>%1 Bevel Angle</source>
        <translation>%1 Bevel Angle</translation>
    </message>
    <message>
        <source>Bevel angle calculated from root gap side.</source>
        <translation>Bevel angle calculated from root gap side.</translation>
    </message>
</context>
<context>
    <name>Parameter::AngularResolution</name>
    <message>
        <source>Angular resolution. Defines the step between each angle.</source>
        <translation>Angular resolution. Defines the step between each angle.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationAmplAbsolute</name>
    <message>
        <source>Absolute Logic</source>
        <translation>Absolute Logic</translation>
    </message>
    <message>
        <source>Process all amplitudes as absolute (positive).</source>
        <translation>Process all amplitudes as absolute (positive).</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationDbInverted</name>
    <message>
        <source>Invert dB defect detection logic.</source>
        <translation>Invert dB defect detection logic.</translation>
    </message>
    <message>
        <source>Invert logic</source>
        <translation>Invert logic</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationDefectDetectMode</name>
    <message>
        <source>Defect Detect Mode</source>
        <translation>Defect Detect Mode</translation>
    </message>
    <message>
        <source>Defect Detection Mode</source>
        <translation>Defect Detection Mode</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationThresholdAmpl</name>
    <message>
        <source>%1 Amplitude</source>
        <translation>%1 Amplitude</translation>
    </message>
    <message>
        <source>Choose the annotation's %1 amplitude.</source>
        <translation>Choose the annotation's %1 amplitude.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationThresholdDepth</name>
    <message>
        <source>%1 Depth</source>
        <translation>%1 Depth</translation>
    </message>
    <message>
        <source>Choose the annotation's %1 depth.</source>
        <translation>Choose the annotation's %1 depth.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationdbAtt</name>
    <message>
        <source>Choose the dB attenuation.</source>
        <translation>Choose the dB attenuation.</translation>
    </message>
    <message>
        <source>dB attenuation</source>
        <translation>dB attenuation</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationsInfo</name>
    <message>
        <source>Annotations Info</source>
        <translation>Annotations Info</translation>
    </message>
    <message>
        <source>Insert the position of annotations into the report.</source>
        <translation>Insert the position of annotations into the report.</translation>
    </message>
</context>
<context>
    <name>Parameter::AspectRatioModeToggle</name>
    <message>
        <source>Fixed aspect ratio</source>
        <translation>Fixed aspect ratio</translation>
    </message>
    <message>
        <source>Toggle between fixed aspect ratio and scaled aspect ratio.</source>
        <translation>Toggle between fixed aspect ratio and scaled aspect ratio.</translation>
    </message>
</context>
<context>
    <name>Parameter::AutoHideMenus</name>
    <message>
        <source>Auto-Hide Menus</source>
        <translation>Auto-Hide Menus</translation>
    </message>
    <message>
        <source>Hide the menu panel when ultrasonic views are shown.</source>
        <translation>Hide the menu panel when ultrasonic views are shown.</translation>
    </message>
</context>
<context>
    <name>Parameter::Averaging</name>
    <message>
        <source>Averaging</source>
        <translation>Averaging</translation>
    </message>
    <message>
        <source>Number of A-Scan waveforms used for averaging.</source>
        <translation>Number of A-Scan waveforms used for averaging.</translation>
    </message>
    <message>
        <source>Signal Averaging</source>
        <translation>Signal Averaging</translation>
    </message>
</context>
<context>
    <name>Parameter::Axis</name>
    <message>
        <source>Axis</source>
        <translation>Axis</translation>
    </message>
    <message>
        <source>The axis represented by this ruler.</source>
        <translation>The axis represented by this ruler.</translation>
    </message>
</context>
<context>
    <name>Parameter::AxisDisplay</name>
    <message>
        <source>XYZ Axis</source>
        <translation>XYZ Axis</translation>
    </message>
    <message>
        <source>Enable axis display.</source>
        <translation>Enable axis display.</translation>
    </message>
</context>
<context>
    <name>Parameter::AxisName</name>
    <message>
        <source>%1 Axis Name</source>
        <translation>%1 Axis Name</translation>
    </message>
    <message>
        <source>The name of the %1 axis. For identification purposes only.</source>
        <translation>The name of the %1 axis. For identification purposes only.</translation>
    </message>
</context>
<context>
    <name>Parameter::B</name>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
</context>
<context>
    <name>Parameter::BackHeight</name>
    <message>
        <source>Back Height</source>
        <translation>Back Height</translation>
    </message>
    <message>
        <source>Height of the Side-Left corner of the wedge.</source>
        <translation>Height of the Side-Left corner of the wedge.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamDisplay</name>
    <message>
        <source>Beams</source>
        <translation>Beams</translation>
    </message>
    <message>
        <source>Enable beam(s) display.</source>
        <translation>Enable beam(s) display.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamDivergence</name>
    <message>
        <source>Beam Divergence</source>
        <translation>Beam Divergence</translation>
    </message>
    <message>
        <source>Beam divergence coefficient used by the TOFD beam representation.</source>
        <translation>Beam divergence coefficient used by the TOFD beam representation.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamExtractor</name>
    <message>
        <source>Beam</source>
        <translation>Beam</translation>
    </message>
    <message>
        <source>Number of the reference beam that will be used to calibrate the velocity.</source>
        <translation>Number of the reference beam that will be used to calibrate the velocity.</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Angle of the reference beam that will be used to calibrate the velocity.</source>
        <translation>Angle of the reference beam that will be used to calibrate the velocity.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamId</name>
    <message>
        <source>Focal Law</source>
        <translation>Focal Law</translation>
    </message>
    <message>
        <source>Beam to show in 3D view representation.</source>
        <translation>Beam to show in 3D view representation.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamQty</name>
    <message>
        <source>the active elements %1 to %2, %3 to a beam, make %4 beams, more than the %5 the device takes. Use fewer active elements or more to a beam on the Scan page.</source>
        <translation>the active elements %1 to %2, %3 to a beam, make %4 beams, more than the %5 the device takes. Use fewer active elements or more to a beam on the Scan page.</translation>
    </message>
    <message>
        <source>the scan makes %1 beams, more than the %2 the device takes. Lower the number of beams on the Scan page.</source>
        <translation>the scan makes %1 beams, more than the %2 the device takes. Lower the number of beams on the Scan page.</translation>
    </message>
    <message>
        <source>the angles from %1 to %2 at a resolution of %3 make %4 beams, more than the %5 the device takes. Raise the angular resolution or narrow the angles on the Scan page.</source>
        <translation>the angles from %1 to %2 at a resolution of %3 make %4 beams, more than the %5 the device takes. Raise the angular resolution or narrow the angles on the Scan page.</translation>
    </message>
    <message>
        <source>Beam Qty.</source>
        <translation>Beam Qty.</translation>
    </message>
    <message>
        <source>Number of Beams</source>
        <translation>Number of Beams</translation>
    </message>
    <message>
        <source>Number of ultrasound beams making for your scan. Same as number of focal laws. Try to keep between 100 and 300 per scan.</source>
        <translation>Number of ultrasound beams making for your scan. Same as number of focal laws. Try to keep between 100 and 300 per scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::Bit</name>
    <message>
        <source>Ele. %1 Active</source>
        <translation>Ele. %1 Active</translation>
    </message>
    <message>
        <source>Element %1 Active</source>
        <translation>Element %1 Active</translation>
    </message>
</context>
<context>
    <name>Parameter::BondingRatioReference</name>
    <message>
        <source>Bonding Ratio Ref.</source>
        <translation>Bonding Ratio Ref.</translation>
    </message>
    <message>
        <source>Bonding Ratio Reference</source>
        <translation>Bonding Ratio Reference</translation>
    </message>
    <message>
        <source>Choose the reference of the bonding ratio.</source>
        <translation>Choose the reference of the bonding ratio.</translation>
    </message>
</context>
<context>
    <name>Parameter::BottomBevelWidth</name>
    <message>
        <source>Bottom Bevel Width</source>
        <translation>Bottom Bevel Width</translation>
    </message>
    <message>
        <source>Length of bottom bevel from one side to the other, including the gap.</source>
        <translation>Length of bottom bevel from one side to the other, including the gap.</translation>
    </message>
</context>
<context>
    <name>Parameter::BottomRuler</name>
    <message>
        <source>Bottom Ruler</source>
        <translation>Bottom Ruler</translation>
    </message>
    <message>
        <source>Enable bottom ruler display.</source>
        <translation>Enable bottom ruler display.</translation>
    </message>
</context>
<context>
    <name>Parameter::BounceNbSkips</name>
    <message>
        <source>Maximum Number of Beam Reflexion in the part displayed in 3D view.</source>
        <translation>Maximum Number of Beam Reflexion in the part displayed in 3D view.</translation>
    </message>
    <message>
        <source>Maximum Number of Bounce</source>
        <translation>Maximum Number of Bounce</translation>
    </message>
    <message>
        <source>Nb Bounce Max</source>
        <translation>Nb Bounce Max</translation>
    </message>
</context>
<context>
    <name>Parameter::BrowserFilter</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Only display files of the specified type.</source>
        <translation>Only display files of the specified type.</translation>
    </message>
</context>
<context>
    <name>Parameter::BrowserOrder</name>
    <message>
        <source>File sorting order</source>
        <translation>File sorting order</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Sort By</translation>
    </message>
</context>
<context>
    <name>Parameter::BucketsPerBeam</name>
    <message>
        <source>Number of Samples</source>
        <translation>Number of Samples</translation>
    </message>
    <message>
        <source>Number of samples per A-scan. Try to keep this as low as possible by using sub-sampling.</source>
        <translation>Number of samples per A-scan. Try to keep this as low as possible by using sub-sampling.</translation>
    </message>
    <message>
        <source>Sample Qty.</source>
        <translation>Sample Qty.</translation>
    </message>
</context>
<context>
    <name>Parameter::C</name>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
</context>
<context>
    <name>Parameter::CalBlockSerial</name>
    <message>
        <source>Cal. Block Serial #</source>
        <translation>Cal. Block Serial #</translation>
    </message>
    <message>
        <source>Calibration Block Serial #</source>
        <translation>Calibration Block Serial #</translation>
    </message>
    <message>
        <source>Serial number of the calibration block. Printed in the report.</source>
        <translation>Serial number of the calibration block. Printed in the report.</translation>
    </message>
</context>
<context>
    <name>Parameter::CalBlockType</name>
    <message>
        <source>Cal. Block Type</source>
        <translation>Cal. Block Type</translation>
    </message>
    <message>
        <source>Calibration Block Type</source>
        <translation>Calibration Block Type</translation>
    </message>
    <message>
        <source>Type of calibration block being used. Printed in the report.</source>
        <translation>Type of calibration block being used. Printed in the report.</translation>
    </message>
</context>
<context>
    <name>Parameter::CalGain</name>
    <message>
        <source>Gain used when calibrating the TCG curves.</source>
        <translation>Gain used when calibrating the TCG curves.</translation>
    </message>
    <message>
        <source>TCG Cal Gain</source>
        <translation>TCG Cal Gain</translation>
    </message>
    <message>
        <source>TCG Calib Gain</source>
        <translation>TCG Calib Gain</translation>
    </message>
</context>
<context>
    <name>Parameter::CalStatus</name>
    <message>
        <source>Calibration status of the TCG curves.</source>
        <translation>Calibration status of the TCG curves.</translation>
    </message>
    <message>
        <source>Indicates whether the velocity calibration is valid.</source>
        <translation>Indicates whether the velocity calibration is valid.</translation>
    </message>
    <message>
        <source>TCG Cal Status</source>
        <translation>TCG Cal Status</translation>
    </message>
    <message>
        <source>Velocity Cal Status</source>
        <translation>Velocity Cal Status</translation>
    </message>
    <message>
        <source>Velocity Calibration Status</source>
        <translation>Velocity Calibration Status</translation>
    </message>
</context>
<context>
    <name>Parameter::CalibrationType</name>
    <message>
        <source>Velocity calibration with thickness reflectors cannot be used with an angular wedge.</source>
        <translation>Velocity calibration with thickness reflectors cannot be used with an angular wedge.</translation>
    </message>
    <message>
        <source>Velocity calibration with radius reflectors cannot be used without an angular wedge.</source>
        <translation>Velocity calibration with radius reflectors cannot be used without an angular wedge.</translation>
    </message>
    <message>
        <source>Calibration Type</source>
        <translation>Calibration Type</translation>
    </message>
    <message>
        <source>Select the kind of reflectors used for the TCG calibration.</source>
        <translation>Select the kind of reflectors used for the TCG calibration.</translation>
    </message>
    <message>
        <source>Select the kind of reflectors used for the velocity calibration.</source>
        <translation>Select the kind of reflectors used for the velocity calibration.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>Parameter::CircularRuler</name>
    <message>
        <source>Circular Ruler</source>
        <translation>Circular Ruler</translation>
    </message>
    <message>
        <source>Enable circular ruler display. N.B.: In L-scan, this cursor selects a specific beam.</source>
        <translation>Enable circular ruler display. N.B.: In L-scan, this cursor selects a specific beam.</translation>
    </message>
</context>
<context>
    <name>Parameter::ClipperPowerDissipation</name>
    <message>
        <source>Power Circuit load</source>
        <translation>Power Circuit load</translation>
    </message>
</context>
<context>
    <name>Parameter::Color</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>The color of the cursor.</source>
        <translation>The color of the cursor.</translation>
    </message>
</context>
<context>
    <name>Parameter::Component</name>
    <message>
        <source>Component</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Identifier for the component currently being inspected. Printed in the report.</source>
        <translation>Identifier for the component currently being inspected. Printed in the report.</translation>
    </message>
</context>
<context>
    <name>Parameter::Connector</name>
    <message>
        <source>Only one probe is allowed per mono-element connector.</source>
        <translation>Only one probe is allowed per mono-element connector.</translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation>Connected to</translation>
    </message>
    <message>
        <source>Probe connector ID, as written on the side of the device.</source>
        <translation>Probe connector ID, as written on the side of the device.</translation>
    </message>
</context>
<context>
    <name>Parameter::ConstantGainSlope</name>
    <message>
        <source>Gain Increase</source>
        <translation>Gain Increase</translation>
    </message>
    <message>
        <source>Slope of the Time Corrected Gain (TCG) curve.</source>
        <translation>Slope of the Time Corrected Gain (TCG) curve.</translation>
    </message>
</context>
<context>
    <name>Parameter::ContactSurface</name>
    <message>
        <source>Contact Surface</source>
        <translation>Contact Surface</translation>
    </message>
    <message>
        <source>Planar, axial or circumferential wedge interface. Parallel weld on pipe = axial. Seam weld = circumferential.</source>
        <translation>Planar, axial or circumferential wedge interface. Parallel weld on pipe = axial. Seam weld = circumferential.</translation>
    </message>
</context>
<context>
    <name>Parameter::Contouring</name>
    <message>
        <source>Activates signal contouring (Rectified signal only).</source>
        <translation>Activates signal contouring (Rectified signal only).</translation>
    </message>
    <message>
        <source>Cont. Decay Rate</source>
        <translation>Cont. Decay Rate</translation>
    </message>
    <message>
        <source>Contouring</source>
        <translation>Contouring</translation>
    </message>
    <message>
        <source>Contouring amplitude decay rate (higher means steeper).</source>
        <translation>Contouring amplitude decay rate (higher means steeper).</translation>
    </message>
    <message>
        <source>Contouring decay rate</source>
        <translation>Contouring decay rate</translation>
    </message>
</context>
<context>
    <name>Parameter::CouplantName</name>
    <message>
        <source>Couplant</source>
        <translation>Couplant</translation>
    </message>
    <message>
        <source>Couplant brand and type used for this inspection. Printed in the report.</source>
        <translation>Couplant brand and type used for this inspection. Printed in the report.</translation>
    </message>
</context>
<context>
    <name>Parameter::CsvExportMode</name>
    <message>
        <source>CSV Export Mode</source>
        <translation>CSV Export Mode</translation>
    </message>
    <message>
        <source>Generate a CSV file of the Config or the Data.</source>
        <translation>Generate a CSV file of the Config or the Data.</translation>
    </message>
</context>
<context>
    <name>Parameter::CursorPos</name>
    <message>
        <source>%1 coordinate of the %2 cursor.</source>
        <translation>%1 coordinate of the %2 cursor.</translation>
    </message>
    <message>
        <source>Outside the part</source>
        <translation>Outside the part</translation>
    </message>
    <message>
        <source>The cursor position %1, in Cursor %2, is at an invalid position.</source>
        <translation>The cursor position %1, in Cursor %2, is at an invalid position.</translation>
    </message>
    <message>
        <source>The cursor position %1, which is not yet attached to any Cursor, is at an invalid position.</source>
        <translation>The cursor position %1, which is not yet attached to any Cursor, is at an invalid position.</translation>
    </message>
    <message>
        <source>Surface Dist</source>
        <translation>Surface Dist</translation>
    </message>
    <message>
        <source>Y Location</source>
        <translation>Y Location</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Start Depth</source>
        <translation>Start Depth</translation>
    </message>
    <message>
        <source>Stop Depth</source>
        <translation>Stop Depth</translation>
    </message>
    <message>
        <source>Start Surface Dist</source>
        <translation>Start Surface Dist</translation>
    </message>
    <message>
        <source>Stop Surface Dist</source>
        <translation>Stop Surface Dist</translation>
    </message>
    <message>
        <source>True Depth</source>
        <translation>True Depth</translation>
    </message>
    <message>
        <source>True Start Depth</source>
        <translation>True Start Depth</translation>
    </message>
    <message>
        <source>True Stop Depth</source>
        <translation>True Stop Depth</translation>
    </message>
    <message>
        <source>Focal Law</source>
        <translation>Focal Law</translation>
    </message>
    <message>
        <source>Start Focal Law</source>
        <translation>Start Focal Law</translation>
    </message>
    <message>
        <source>Stop Focal Law</source>
        <translation>Stop Focal Law</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Enc. Index Axis</source>
        <translation>Enc. Index Axis</translation>
    </message>
    <message>
        <source>Enc. Scan Axis</source>
        <translation>Enc. Scan Axis</translation>
    </message>
    <message>
        <source>Gate Start</source>
        <translation>Gate Start</translation>
    </message>
    <message>
        <source>Gate Stop</source>
        <translation>Gate Stop</translation>
    </message>
    <message>
        <source>Sound Path</source>
        <translation>Sound Path</translation>
    </message>
    <message>
        <source>Start Path</source>
        <translation>Start Path</translation>
    </message>
    <message>
        <source>Stop Path</source>
        <translation>Stop Path</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>Start Angle</translation>
    </message>
    <message>
        <source>Stop Angle</source>
        <translation>Stop Angle</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
</context>
<context>
    <name>Parameter::CursorType</name>
    <message>
        <source>The type of cursor.</source>
        <translation>The type of cursor.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>Parameter::CursorsInfo</name>
    <message>
        <source>Cursors Info</source>
        <translation>Cursors Info</translation>
    </message>
    <message>
        <source>Insert the position of cursors into the report.</source>
        <translation>Insert the position of cursors into the report.</translation>
    </message>
</context>
<context>
    <name>Parameter::CustomizeWedge</name>
    <message>
        <source>Allow specification of the entire wedge geometry (only useful for 3d representation).</source>
        <translation>Allow specification of the entire wedge geometry (only useful for 3d representation).</translation>
    </message>
    <message>
        <source>Customize Wedge?</source>
        <translation>Customize Wedge?</translation>
    </message>
</context>
<context>
    <name>Parameter::CutAngle</name>
    <message>
        <source>Cut Angle</source>
        <translation>Cut Angle</translation>
    </message>
    <message>
        <source>Defines actual machined angle of the wedge, excluding roof angle.</source>
        <translation>Defines actual machined angle of the wedge, excluding roof angle.</translation>
    </message>
</context>
<context>
    <name>Parameter::CutAngleOutput</name>
    <message>
        <source>By using this wedge, ultrasounds would not penetrate the current part (Angles, velocities or wave mode incompatible with Snell law).</source>
        <translation>By using this wedge, ultrasounds would not penetrate the current part (Angles, velocities or wave mode incompatible with Snell law).</translation>
    </message>
</context>
<context>
    <name>Parameter::D</name>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
</context>
<context>
    <name>Parameter::DACActive</name>
    <message>
        <source>DAC Curves</source>
        <translation>DAC Curves</translation>
    </message>
    <message>
        <source>Enable use of Distance Amplitude Correction.</source>
        <translation>Enable use of Distance Amplitude Correction.</translation>
    </message>
</context>
<context>
    <name>Parameter::DACAlarmActive</name>
    <message>
        <source>DAC Alarm Active</source>
        <translation>DAC Alarm Active</translation>
    </message>
    <message>
        <source>Enable alarms when a peak crosses the DAC curve.</source>
        <translation>Enable alarms when a peak crosses the DAC curve.</translation>
    </message>
</context>
<context>
    <name>Parameter::DACCalStatus</name>
    <message>
        <source>Calibration status of the DAC curves.</source>
        <translation>Calibration status of the DAC curves.</translation>
    </message>
    <message>
        <source>DAC Cal Status</source>
        <translation>DAC Cal Status</translation>
    </message>
</context>
<context>
    <name>Parameter::DACInfo</name>
    <message>
        <source>DAC Info</source>
        <translation>DAC Info</translation>
    </message>
    <message>
        <source>Insert the DAC (Distance Amplitude Curve) details into the report (if any).</source>
        <translation>Insert the DAC (Distance Amplitude Curve) details into the report (if any).</translation>
    </message>
</context>
<context>
    <name>Parameter::DACInterpolate</name>
    <message>
        <source>Create DAC curves for all focal laws based on existing DAC curves.</source>
        <translation>Create DAC curves for all focal laws based on existing DAC curves.</translation>
    </message>
    <message>
        <source>DAC Inter.</source>
        <translation>DAC Inter.</translation>
    </message>
    <message>
        <source>DAC Interpolation</source>
        <translation>DAC Interpolation</translation>
    </message>
</context>
<context>
    <name>Parameter::DACLinear</name>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Link points with straight lines instead of curves.</source>
        <translation>Link points with straight lines instead of curves.</translation>
    </message>
</context>
<context>
    <name>Parameter::DACNbrSubdac</name>
    <message>
        <source>Nb Sub-levels</source>
        <translation>Nb Sub-levels</translation>
    </message>
    <message>
        <source>The number of intermediate DAC curves to show in addition to the main DAC curve.</source>
        <translation>The number of intermediate DAC curves to show in addition to the main DAC curve.</translation>
    </message>
</context>
<context>
    <name>Parameter::DACOrTCGSelection</name>
    <message>
        <source>Curve Type</source>
        <translation>Curve Type</translation>
    </message>
    <message>
        <source>TCG (Time Correction Gain), DAC (Distance Amplitude Correction) or DGS (Distance Gain Size).</source>
        <translation>TCG (Time Correction Gain), DAC (Distance Amplitude Correction) or DGS (Distance Gain Size).</translation>
    </message>
</context>
<context>
    <name>Parameter::DACRefCorrect</name>
    <message>
        <source>Enables correction of the curve shape when Gain is increased.</source>
        <translation>Enables correction of the curve shape when Gain is increased.</translation>
    </message>
    <message>
        <source>Ref Correct</source>
        <translation>Ref Correct</translation>
    </message>
    <message>
        <source>Reference Correction</source>
        <translation>Reference Correction</translation>
    </message>
</context>
<context>
    <name>Parameter::DACRefGain</name>
    <message>
        <source>DAC Ref Gain</source>
        <translation>DAC Ref Gain</translation>
    </message>
</context>
<context>
    <name>Parameter::DACSplit</name>
    <message>
        <source>Boost the gain when the curve gets below 20%.</source>
        <translation>Boost the gain when the curve gets below 20%.</translation>
    </message>
    <message>
        <source>Split DAC</source>
        <translation>Split DAC</translation>
    </message>
</context>
<context>
    <name>Parameter::DACUnits</name>
    <message>
        <source>Sublevel Units</source>
        <translation>Sublevel Units</translation>
    </message>
    <message>
        <source>The unit system used to qualify the height of intermediate DAC curves.</source>
        <translation>The unit system used to qualify the height of intermediate DAC curves.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSActive</name>
    <message>
        <source>DGS Curves</source>
        <translation>DGS Curves</translation>
    </message>
    <message>
        <source>Enable use of DGS (Distance Gain Size).</source>
        <translation>Enable use of DGS (Distance Gain Size).</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSAlarmActive</name>
    <message>
        <source>DGS Alarm Active</source>
        <translation>DGS Alarm Active</translation>
    </message>
    <message>
        <source>Enable alarms when a peak crosses the DGS curve.</source>
        <translation>Enable alarms when a peak crosses the DGS curve.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSCalStatus</name>
    <message>
        <source>Calibration status of the DGS curves.</source>
        <translation>Calibration status of the DGS curves.</translation>
    </message>
    <message>
        <source>DGS Cal Status</source>
        <translation>DGS Cal Status</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSDvk</name>
    <message>
        <source>Delta Vk</source>
        <translation>Delta Vk</translation>
    </message>
    <message>
        <source>Delta Vk - Amplitude correction for curved surface.</source>
        <translation>Delta Vk - Amplitude correction for curved surface.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSInfo</name>
    <message>
        <source>DGS Info</source>
        <translation>DGS Info</translation>
    </message>
    <message>
        <source>Insert the DGS details into the report (if any).</source>
        <translation>Insert the DGS details into the report (if any).</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSInterpolate</name>
    <message>
        <source>Create DGS curves for all focal laws based on existing DGS curves.</source>
        <translation>Create DGS curves for all focal laws based on existing DGS curves.</translation>
    </message>
    <message>
        <source>DGS Inter.</source>
        <translation>DGS Inter.</translation>
    </message>
    <message>
        <source>DGS Interpolation</source>
        <translation>DGS Interpolation</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSMatAtt</name>
    <message>
        <source>Mat. Attenuation</source>
        <translation>Mat. Attenuation</translation>
    </message>
    <message>
        <source>Material Attenuation</source>
        <translation>Material Attenuation</translation>
    </message>
    <message>
        <source>Material Attenuation.</source>
        <translation>Material Attenuation.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSNbrSubDGS</name>
    <message>
        <source>Nb Sub-levels</source>
        <translation>Nb Sub-levels</translation>
    </message>
    <message>
        <source>The number of intermediate DGS curves to show in addition to the main DGS curve.</source>
        <translation>The number of intermediate DGS curves to show in addition to the main DGS curve.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSNfl</name>
    <message>
        <source>Near Field Len.</source>
        <translation>Near Field Len.</translation>
    </message>
    <message>
        <source>Near Field Length</source>
        <translation>Near Field Length</translation>
    </message>
    <message>
        <source>The Probe Near Field Length.</source>
        <translation>The Probe Near Field Length.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSPed</name>
    <message>
        <source>Probe Eff. Dia.</source>
        <translation>Probe Eff. Dia.</translation>
    </message>
    <message>
        <source>Probe Effective Diameter</source>
        <translation>Probe Effective Diameter</translation>
    </message>
    <message>
        <source>The Probe Effective Diameter.</source>
        <translation>The Probe Effective Diameter.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSProbeSensitivity</name>
    <message>
        <source>Probe Sensitivity</source>
        <translation>Probe Sensitivity</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefCorrect</name>
    <message>
        <source>Enables correction of the curve shape when Gain is increased.</source>
        <translation>Enables correction of the curve shape when Gain is increased.</translation>
    </message>
    <message>
        <source>Ref Correct</source>
        <translation>Ref Correct</translation>
    </message>
    <message>
        <source>Reference Correction</source>
        <translation>Reference Correction</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefGain</name>
    <message>
        <source>DGS Ref Gain</source>
        <translation>DGS Ref Gain</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefSize</name>
    <message>
        <source>Ref Size</source>
        <translation>Ref Size</translation>
    </message>
    <message>
        <source>Reference Reflector Size</source>
        <translation>Reference Reflector Size</translation>
    </message>
    <message>
        <source>Reference Reflector Size.</source>
        <translation>Reference Reflector Size.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefType</name>
    <message>
        <source>DGS Reference Reflector Type.</source>
        <translation>DGS Reference Reflector Type.</translation>
    </message>
    <message>
        <source>Ref Type</source>
        <translation>Ref Type</translation>
    </message>
    <message>
        <source>Test Reference Type</source>
        <translation>Test Reference Type</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRegLevel</name>
    <message>
        <source>Equiv. Refl. Size</source>
        <translation>Equiv. Refl. Size</translation>
    </message>
    <message>
        <source>Equivalent Reflector Size</source>
        <translation>Equivalent Reflector Size</translation>
    </message>
    <message>
        <source>Registration Level - Equivalent Reflector Size.</source>
        <translation>Registration Level - Equivalent Reflector Size.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSShow</name>
    <message>
        <source>Show DGS</source>
        <translation>Show DGS</translation>
    </message>
    <message>
        <source>Display DGS Curve</source>
        <translation>Display DGS Curve</translation>
    </message>
    <message>
        <source>Shows or hides the DGS Curve in the A-Scan.</source>
        <translation>Shows or hides the DGS Curve in the A-Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSSplit</name>
    <message>
        <source>Boost the gain when the curve gets below 20%.</source>
        <translation>Boost the gain when the curve gets below 20%.</translation>
    </message>
    <message>
        <source>Split DGS</source>
        <translation>Split DGS</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSTbAtt</name>
    <message>
        <source>TB Attenuation</source>
        <translation>TB Attenuation</translation>
    </message>
    <message>
        <source>Test Block Attenuation.</source>
        <translation>Test Block Attenuation.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSTbVel</name>
    <message>
        <source>TB Velocity</source>
        <translation>TB Velocity</translation>
    </message>
    <message>
        <source>Test Block Velocity</source>
        <translation>Test Block Velocity</translation>
    </message>
    <message>
        <source>Test Block Velocity.</source>
        <translation>Test Block Velocity.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSUnits</name>
    <message>
        <source>Sublevel Units</source>
        <translation>Sublevel Units</translation>
    </message>
    <message>
        <source>The unit system used to qualify the height of intermediate DGS curves.</source>
        <translation>The unit system used to qualify the height of intermediate DGS curves.</translation>
    </message>
</context>
<context>
    <name>Parameter::DacShow</name>
    <message>
        <source>Show DAC</source>
        <translation>Show DAC</translation>
    </message>
    <message>
        <source>Display DAC Curve</source>
        <translation>Display DAC Curve</translation>
    </message>
    <message>
        <source>Shows or hides the DAC Curve in the A-Scan view.</source>
        <translation>Shows or hides the DAC Curve in the A-Scan view.</translation>
    </message>
</context>
<context>
    <name>Parameter::DataRes</name>
    <message>
        <source>8 bit (256) or 16 bit (65536).</source>
        <translation>8 bit (256) or 16 bit (65536).</translation>
    </message>
    <message>
        <source>Data Res</source>
        <translation>Data Res</translation>
    </message>
    <message>
        <source>Data Resolution</source>
        <translation>Data Resolution</translation>
    </message>
</context>
<context>
    <name>Parameter::DateFormat</name>
    <message>
        <source>Date Format</source>
        <translation>Date Format</translation>
    </message>
    <message>
        <source>Date format used in the Unit Status Indicator and in the reports.</source>
        <translation>Date format used in the Unit Status Indicator and in the reports.</translation>
    </message>
</context>
<context>
    <name>Parameter::DateOfRecording</name>
    <message>
        <source>Date of Recording</source>
        <translation>Date of Recording</translation>
    </message>
    <message>
        <source>Date and time of data acquisition.</source>
        <translation>Date and time of data acquisition.</translation>
    </message>
</context>
<context>
    <name>Parameter::DefaultDepthPalette</name>
    <message>
        <source>Default Depth Palette</source>
        <translation>Default Depth Palette</translation>
    </message>
    <message>
        <source>The default palette used when initializing new depth views.</source>
        <translation>The default palette used when initializing new depth views.</translation>
    </message>
</context>
<context>
    <name>Parameter::DefaultPalette</name>
    <message>
        <source>Default Amp. Palette</source>
        <translation>Default Amp. Palette</translation>
    </message>
    <message>
        <source>Default Amplitude Palette</source>
        <translation>Default Amplitude Palette</translation>
    </message>
    <message>
        <source>The default palette used when initializing new amplitude views.</source>
        <translation>The default palette used when initializing new amplitude views.</translation>
    </message>
</context>
<context>
    <name>Parameter::Delay</name>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Enable delay display.</source>
        <translation>Enable delay display.</translation>
    </message>
</context>
<context>
    <name>Parameter::DelayOffset</name>
    <message>
        <source>Delay for fine tuning the starting position of the acquisition.</source>
        <translation>Delay for fine tuning the starting position of the acquisition.</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
</context>
<context>
    <name>Parameter::DepthAmplitude</name>
    <message>
        <source>Depth/Amp Mode</source>
        <translation>Depth/Amp Mode</translation>
    </message>
    <message>
        <source>Depth/Amplitude Mode</source>
        <translation>Depth/Amplitude Mode</translation>
    </message>
    <message>
        <source>Toggles the extraction mode for the view.</source>
        <translation>Toggles the extraction mode for the view.</translation>
    </message>
    <message>
        <source>Palette Pos.</source>
        <translation>Palette Pos.</translation>
    </message>
    <message>
        <source>Palette Position</source>
        <translation>Palette Position</translation>
    </message>
    <message>
        <source>Determine where the color palette will be displayed in view.</source>
        <translation>Determine where the color palette will be displayed in view.</translation>
    </message>
</context>
<context>
    <name>Parameter::DepthPath</name>
    <message>
        <source>Depth/Path Mode</source>
        <translation>Depth/Path Mode</translation>
    </message>
    <message>
        <source>Toggles the display of depth or path based measures.</source>
        <translation>Toggles the display of depth or path based measures.</translation>
    </message>
</context>
<context>
    <name>Parameter::DimensionDisplay</name>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Enable dimensions display.</source>
        <translation>Enable dimensions display.</translation>
    </message>
</context>
<context>
    <name>Parameter::Direction</name>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Direction of the weld.</source>
        <translation>Direction of the weld.</translation>
    </message>
    <message>
        <source>Weld Direction</source>
        <translation>Weld Direction</translation>
    </message>
</context>
<context>
    <name>Parameter::Display</name>
    <message>
        <source>Display ruler</source>
        <translation>Display ruler</translation>
    </message>
    <message>
        <source>Whether or not we should show this ruler.</source>
        <translation>Whether or not we should show this ruler.</translation>
    </message>
</context>
<context>
    <name>Parameter::DisplayMode</name>
    <message>
        <source>Display Mode</source>
        <translation>Display Mode</translation>
    </message>
    <message>
        <source>Sets a specific viewing mode for the 3D display.</source>
        <translation>Sets a specific viewing mode for the 3D display.</translation>
    </message>
</context>
<context>
    <name>Parameter::Distance</name>
    <message>
        <source>%1 Distance</source>
        <translation>%1 Distance</translation>
    </message>
    <message>
        <source>The acquisition distance on axis %1, refering to (Axis %1 Start)</source>
        <translation>The acquisition distance on axis %1, refering to (Axis %1 Start)</translation>
    </message>
</context>
<context>
    <name>Parameter::DotsGrid</name>
    <message>
        <source>Dots Grid</source>
        <translation>Dots Grid</translation>
    </message>
    <message>
        <source>Enable Dots grid display.</source>
        <translation>Enable Dots grid display.</translation>
    </message>
</context>
<context>
    <name>Parameter::DoubleResolution</name>
    <message>
        <source>Double Resolution cannot be active if only one element is used.</source>
        <translation>Double Resolution cannot be active if only one element is used.</translation>
    </message>
    <message>
        <source>Double Res</source>
        <translation>Double Res</translation>
    </message>
    <message>
        <source>Double Resolution</source>
        <translation>Double Resolution</translation>
    </message>
    <message>
        <source>Option to double the effective resolution of the array by applying alternate odd and even aperture sizes.</source>
        <translation>Option to double the effective resolution of the array by applying alternate odd and even aperture sizes.</translation>
    </message>
</context>
<context>
    <name>Parameter::ERS</name>
    <message>
        <source>No equivalent reflector size was found.</source>
        <translation>No equivalent reflector size was found.</translation>
    </message>
    <message>
        <source>DGS is not active.</source>
        <translation>DGS is not active.</translation>
    </message>
    <message>
        <source>ERS</source>
        <translation>ERS</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementActMask</name>
    <message>
        <source>%1: the element mask "%2" holds a character other than 0 or 1</source>
        <translation>%1: the element mask "%2" holds a character other than 0 or 1</translation>
    </message>
    <message>
        <source>All elements of the probe are disabled</source>
        <translation>All elements of the probe are disabled</translation>
    </message>
    <message>
        <source>Ele. Act. Mask</source>
        <translation>Ele. Act. Mask</translation>
    </message>
    <message>
        <source>Element Activation Mask</source>
        <translation>Element Activation Mask</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementDisplay</name>
    <message>
        <source>Elements</source>
        <translation>Elements</translation>
    </message>
    <message>
        <source>Enable element(s) display.</source>
        <translation>Enable element(s) display.</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementLayout</name>
    <message>
        <source>Element Layout</source>
        <translation>Element Layout</translation>
    </message>
    <message>
        <source>The element position inside the probe.</source>
        <translation>The element position inside the probe.</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementOffsetDim1</name>
    <message>
        <source>Distance between element 1 and the side of the probe, along dimension 1.</source>
        <translation>Distance between element 1 and the side of the probe, along dimension 1.</translation>
    </message>
    <message>
        <source>Element Offset Dimension 1</source>
        <translation>Element Offset Dimension 1</translation>
    </message>
    <message>
        <source>Elmt Offset Dim 1</source>
        <translation>Elmt Offset Dim 1</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementOffsetDim2</name>
    <message>
        <source>Distance between element 1 and the side of the probe, along dimension 2.</source>
        <translation>Distance between element 1 and the side of the probe, along dimension 2.</translation>
    </message>
    <message>
        <source>Element Offset Dimension 2</source>
        <translation>Element Offset Dimension 2</translation>
    </message>
    <message>
        <source>Elmt Offset Dim 2</source>
        <translation>Elmt Offset Dim 2</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementPitchDim1</name>
    <message>
        <source>Center-to-center distance between elements along dimension 1 (a.k.a. kerf).</source>
        <translation>Center-to-center distance between elements along dimension 1 (a.k.a. kerf).</translation>
    </message>
    <message>
        <source>Element Pitch Dimension 1</source>
        <translation>Element Pitch Dimension 1</translation>
    </message>
    <message>
        <source>Elmt Pitch Dim 1</source>
        <translation>Elmt Pitch Dim 1</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementPitchDim2</name>
    <message>
        <source>Center-to-center distance between elements along dimension 2 (a.k.a. kerf).</source>
        <translation>Center-to-center distance between elements along dimension 2 (a.k.a. kerf).</translation>
    </message>
    <message>
        <source>Element Pitch Dimension 2</source>
        <translation>Element Pitch Dimension 2</translation>
    </message>
    <message>
        <source>Elmt Pitch Dim 2</source>
        <translation>Elmt Pitch Dim 2</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementSizeDim1</name>
    <message>
        <source>Elmt Diameter</source>
        <translation>Elmt Diameter</translation>
    </message>
    <message>
        <source>Elmt Size Dim 1</source>
        <translation>Elmt Size Dim 1</translation>
    </message>
    <message>
        <source>Element Diameter</source>
        <translation>Element Diameter</translation>
    </message>
    <message>
        <source>Element Size Dimension 1</source>
        <translation>Element Size Dimension 1</translation>
    </message>
    <message>
        <source>References the size of the elements along the dimension 1.</source>
        <translation>References the size of the elements along the dimension 1.</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementSizeDim2</name>
    <message>
        <source>Element Size Dimension 2</source>
        <translation>Element Size Dimension 2</translation>
    </message>
    <message>
        <source>Elmt Size Dim 2</source>
        <translation>Elmt Size Dim 2</translation>
    </message>
    <message>
        <source>References the size of the elements along the dimension 2.</source>
        <translation>References the size of the elements along the dimension 2.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaCLOffset</name>
    <message>
        <source>Enc. Area CL Offset</source>
        <translation>Enc. Area CL Offset</translation>
    </message>
    <message>
        <source>Encoder Area CL Offset</source>
        <translation>Encoder Area CL Offset</translation>
    </message>
    <message>
        <source>Encoder Area Center Line Offset</source>
        <translation>Encoder Area Center Line Offset</translation>
    </message>
    <message>
        <source>The offset of the encoding area origin away from the center line.</source>
        <translation>The offset of the encoding area origin away from the center line.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaCLPos</name>
    <message>
        <source>Enc. Area CL Pos</source>
        <translation>Enc. Area CL Pos</translation>
    </message>
    <message>
        <source>Encoder Area CL Pos</source>
        <translation>Encoder Area CL Pos</translation>
    </message>
    <message>
        <source>Encoder Area Center Line Position</source>
        <translation>Encoder Area Center Line Position</translation>
    </message>
    <message>
        <source>The offset of the encoding area origin on the center line axis, from the part datum.</source>
        <translation>The offset of the encoding area origin on the center line axis, from the part datum.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaRotation</name>
    <message>
        <source>Enc. Area Rotation</source>
        <translation>Enc. Area Rotation</translation>
    </message>
    <message>
        <source>Encoder Area Rotation</source>
        <translation>Encoder Area Rotation</translation>
    </message>
    <message>
        <source>The angle of the encoding area scan axis relative to the center line axis.</source>
        <translation>The angle of the encoding area scan axis relative to the center line axis.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedAxisReference</name>
    <message>
        <source>Choose the reference of the encoded axis.</source>
        <translation>Choose the reference of the encoded axis.</translation>
    </message>
    <message>
        <source>Encoded Axis Ref.</source>
        <translation>Encoded Axis Ref.</translation>
    </message>
    <message>
        <source>Encoded Axis Reference</source>
        <translation>Encoded Axis Reference</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedFileSize</name>
    <message>
        <source>Data File Size</source>
        <translation>Data File Size</translation>
    </message>
    <message>
        <source>The resulting file size.</source>
        <translation>The resulting file size.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedScrollingMode</name>
    <message>
        <source>View Scrolling Mode</source>
        <translation>View Scrolling Mode</translation>
    </message>
    <message>
        <source>Choose the scrolling mode of the view.</source>
        <translation>Choose the scrolling mode of the view.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncoderCalibDistance</name>
    <message>
        <source>Calib Distance</source>
        <translation>Calib Distance</translation>
    </message>
    <message>
        <source>How long the calibration distance should be</source>
        <translation>How long the calibration distance should be</translation>
    </message>
</context>
<context>
    <name>Parameter::EncoderInfo</name>
    <message>
        <source>Encoder Info</source>
        <translation>Encoder Info</translation>
    </message>
    <message>
        <source>Insert the encoder configuration details into the report.</source>
        <translation>Insert the encoder configuration details into the report.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodingSpeedBFMax</name>
    <message>
        <source>Max BF Encod Speed</source>
        <translation>Max BF Encod Speed</translation>
    </message>
    <message>
        <source>Max Beamformer Encoding Speed</source>
        <translation>Max Beamformer Encoding Speed</translation>
    </message>
    <message>
        <source>Maximum encoding speed (estimated) based on hardware limitation, 25% of duty cycle on beam former.</source>
        <translation>Maximum encoding speed (estimated) based on hardware limitation, 25% of duty cycle on beam former.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodingSpeedPhysicMax</name>
    <message>
        <source>Evaluation of the maximal encoding speed based on physics, when working at 100% duty cycle.</source>
        <translation>Evaluation of the maximal encoding speed based on physics, when working at 100% duty cycle.</translation>
    </message>
    <message>
        <source>Max Phys. Enc. Speed</source>
        <translation>Max Phys. Enc. Speed</translation>
    </message>
    <message>
        <source>Max Physical Encoding Speed</source>
        <translation>Max Physical Encoding Speed</translation>
    </message>
</context>
<context>
    <name>Parameter::Envelope</name>
    <message>
        <source>Envelope</source>
        <translation>Envelope</translation>
    </message>
    <message>
        <source>Enable envelope mode.</source>
        <translation>Enable envelope mode.</translation>
    </message>
</context>
<context>
    <name>Parameter::FilterSelect</name>
    <message>
        <source>Auto: %1</source>
        <translation>Auto: %1</translation>
    </message>
    <message>
        <source>Selects the bandpass filter range that maximizes the signal-to-noise ratio for the probe used.</source>
        <translation>Selects the bandpass filter range that maximizes the signal-to-noise ratio for the probe used.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirmwareVersion</name>
    <message>
        <source>Acquisition Firmware</source>
        <translation>Acquisition Firmware</translation>
    </message>
    <message>
        <source>The firmware version of the acquisition board.</source>
        <translation>The firmware version of the acquisition board.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirstActiveElementRx</name>
    <message>
        <source>First Act Elmt RX</source>
        <translation>First Act Elmt RX</translation>
    </message>
    <message>
        <source>First Elmt RX</source>
        <translation>First Elmt RX</translation>
    </message>
    <message>
        <source>The First element used in Reception.</source>
        <translation>The First element used in Reception.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirstActiveElementTx</name>
    <message>
        <source>First Act Elmt TX</source>
        <translation>First Act Elmt TX</translation>
    </message>
    <message>
        <source>First Elmt TX</source>
        <translation>First Elmt TX</translation>
    </message>
    <message>
        <source>The First element used in Transmission.</source>
        <translation>The First element used in Transmission.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirstElement</name>
    <message>
        <source>First Element Pin #</source>
        <translation>First Element Pin #</translation>
    </message>
    <message>
        <source>First Elmt Pin #</source>
        <translation>First Elmt Pin #</translation>
    </message>
    <message>
        <source>The pin on which the probe's first element is connected to on the probe connector.</source>
        <translation>The pin on which the probe's first element is connected to on the probe connector.</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalDistance</name>
    <message>
        <source>Focal Dist</source>
        <translation>Focal Dist</translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation>Focal Distance</translation>
    </message>
    <message>
        <source>Focal distance, please refer to help for advice on setting focal distance for different inspections.</source>
        <translation>Focal distance, please refer to help for advice on setting focal distance for different inspections.</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalDistanceTx</name>
    <message>
        <source>The transmit focal distance cannot be found without a part thickness above 0.</source>
        <translation>The transmit focal distance cannot be found without a part thickness above 0.</translation>
    </message>
    <message>
        <source>Focal Dist TX</source>
        <translation>Focal Dist TX</translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation>Focal Distance</translation>
    </message>
    <message>
        <source>Focal distance, please refer to help for advice on setting focal distance for different inspections.</source>
        <translation>Focal distance, please refer to help for advice on setting focal distance for different inspections.</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalLaw</name>
    <message>
        <source>FL</source>
        <translation>FL</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalLawList</name>
    <message>
        <source>Check the angles, the focalisation and the focal distance on the Scan page.</source>
        <translation>Check the angles, the focalisation and the focal distance on the Scan page.</translation>
    </message>
    <message>
        <source>Correct the start and stop angles or the focalisation on the Scan page.</source>
        <translation>Correct the start and stop angles or the focalisation on the Scan page.</translation>
    </message>
    <message>
        <source>Correct the active elements on the Scan page.</source>
        <translation>Correct the active elements on the Scan page.</translation>
    </message>
    <message>
        <source>Lower the number of beams (the angles, the resolution or the elements) on the Scan page.</source>
        <translation>Lower the number of beams (the angles, the resolution or the elements) on the Scan page.</translation>
    </message>
    <message>
        <source>Check the probe, its wedge and the part on the Probe, Wedge and Part pages.</source>
        <translation>Check the probe, its wedge and the part on the Probe, Wedge and Part pages.</translation>
    </message>
    <message>
        <source>the start angle (%1) is above the stop angle (%2). Set a start angle below the stop angle on the Scan page.</source>
        <translation>the start angle (%1) is above the stop angle (%2). Set a start angle below the stop angle on the Scan page.</translation>
    </message>
    <message>
        <source>the angular resolution (%1) makes no steps from the start angle (%2) to the stop angle (%3). Correct it on the Scan page.</source>
        <translation>the angular resolution (%1) makes no steps from the start angle (%2) to the stop angle (%3). Correct it on the Scan page.</translation>
    </message>
    <message>
        <source>The second wedge does not follow the first: choose %1 in "%2" on the Geometry page.</source>
        <translation>The second wedge does not follow the first: choose %1 in "%2" on the Geometry page.</translation>
    </message>
    <message>
        <source>The beams of the two wedges do not meet: widen "%1" on the Geometry page.</source>
        <translation>The beams of the two wedges do not meet: widen "%1" on the Geometry page.</translation>
    </message>
    <message>
        <source>no probe is selected for the scan. Choose one on the Scan page.</source>
        <translation>no probe is selected for the scan. Choose one on the Scan page.</translation>
    </message>
    <message>
        <source>a value of the scan, of its probe or of its wedge cannot be used. Check them on the Scan, Probe and Wedge pages.</source>
        <translation>a value of the scan, of its probe or of its wedge cannot be used. Check them on the Scan, Probe and Wedge pages.</translation>
    </message>
    <message>
        <source>Focal Law calculation: %1</source>
        <translation>Focal Law calculation: %1</translation>
    </message>
    <message>
        <source>the part has no velocity for the wave mode of the scan. Enter it on the Part page or change the wave mode on the Scan page.</source>
        <translation>the part has no velocity for the wave mode of the scan. Enter it on the Part page or change the wave mode on the Scan page.</translation>
    </message>
    <message>
        <source>the active elements (%1 to %2) do not fit the probe. Correct the first and last active elements on the Scan page.</source>
        <translation>the active elements (%1 to %2) do not fit the probe. Correct the first and last active elements on the Scan page.</translation>
    </message>
    <message>
        <source>the probe %1 has a value the calculation cannot use. Check it on the Probe page.</source>
        <translation>the probe %1 has a value the calculation cannot use. Check it on the Probe page.</translation>
    </message>
    <message>
        <source>the wedge of the probe %1 has a value the calculation cannot use. Check it on the Wedge page.</source>
        <translation>the wedge of the probe %1 has a value the calculation cannot use. Check it on the Wedge page.</translation>
    </message>
    <message>
        <source>%1 (%2) is not valid. Correct it on the Scan page.</source>
        <translation>%1 (%2) is not valid. Correct it on the Scan page.</translation>
    </message>
</context>
<context>
    <name>Parameter::Focalisation</name>
    <message>
        <source>Focalisation</source>
        <translation>Focalisation</translation>
    </message>
    <message>
        <source>The measurement used to define the focalisation pattern.</source>
        <translation>The measurement used to define the focalisation pattern.</translation>
    </message>
</context>
<context>
    <name>Parameter::FollowPeak</name>
    <message>
        <source>Gate Follow Peak</source>
        <translation>Gate Follow Peak</translation>
    </message>
    <message>
        <source>When enabled, the gate will attempt to reposition itself over a peak signal by changing position.</source>
        <translation>When enabled, the gate will attempt to reposition itself over a peak signal by changing position.</translation>
    </message>
</context>
<context>
    <name>Parameter::FrameQty</name>
    <message>
        <source>The grid holds %1 frames, more than the %2 a file can number.</source>
        <translation>The grid holds %1 frames, more than the %2 a file can number.</translation>
    </message>
</context>
<context>
    <name>Parameter::FrameRange</name>
    <message>
        <source>Frame Range</source>
        <translation>Frame Range</translation>
    </message>
    <message>
        <source>Length of the zoomed area, in frame quantity.</source>
        <translation>Length of the zoomed area, in frame quantity.</translation>
    </message>
</context>
<context>
    <name>Parameter::FrameStart</name>
    <message>
        <source>Frame Start</source>
        <translation>Frame Start</translation>
    </message>
    <message>
        <source>First frame of the zoomed area.</source>
        <translation>First frame of the zoomed area.</translation>
    </message>
</context>
<context>
    <name>Parameter::Frequency</name>
    <message>
        <source>Defines the center frequency of the probe connected to the device.</source>
        <translation>Defines the center frequency of the probe connected to the device.</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequency</translation>
    </message>
</context>
<context>
    <name>Parameter::GPIOConfigPreset</name>
    <message>
        <source>I/O Connector</source>
        <translation>I/O Connector</translation>
    </message>
    <message>
        <source>Select I/O connector behaviour.</source>
        <translation>Select I/O connector behaviour.</translation>
    </message>
</context>
<context>
    <name>Parameter::GPIOOutputSignal</name>
    <message>
        <source>Output %1</source>
        <translation>Output %1</translation>
    </message>
    <message>
        <source>LED %1</source>
        <translation>LED %1</translation>
    </message>
    <message>
        <source>Signal or status used to trigger GPIO port output %1.</source>
        <translation>Signal or status used to trigger GPIO port output %1.</translation>
    </message>
    <message>
        <source>Signal or status used to trigger LED %1.</source>
        <translation>Signal or status used to trigger LED %1.</translation>
    </message>
</context>
<context>
    <name>Parameter::Gain</name>
    <message>
        <source>%1 Gain</source>
        <translation>%1 Gain</translation>
    </message>
    <message>
        <source>Changes the level of amplification on each channel, for this scan.</source>
        <translation>Changes the level of amplification on each channel, for this scan.</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
</context>
<context>
    <name>Parameter::GainInfo</name>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
</context>
<context>
    <name>Parameter::GainRef</name>
    <message>
        <source>Ref Gain</source>
        <translation>Ref Gain</translation>
    </message>
    <message>
        <source>The reference level of amplification on each channel, for this scan.</source>
        <translation>The reference level of amplification on each channel, for this scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateAlarmState</name>
    <message>
        <source>Alarms</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>Type of alarm indicator.</source>
        <translation>Type of alarm indicator.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateOneRange</name>
    <message>
        <source>Gate 1 Range</source>
        <translation>Gate 1 Range</translation>
    </message>
    <message>
        <source>Indicates the range of the first gate.</source>
        <translation>Indicates the range of the first gate.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateOneStart</name>
    <message>
        <source>Gate 1 Start</source>
        <translation>Gate 1 Start</translation>
    </message>
    <message>
        <source>Indicates the start position of the first gate.</source>
        <translation>Indicates the start position of the first gate.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateTwoRange</name>
    <message>
        <source>Gate 2 Range</source>
        <translation>Gate 2 Range</translation>
    </message>
    <message>
        <source>Indicates the range of the second gate.</source>
        <translation>Indicates the range of the second gate.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateTwoStart</name>
    <message>
        <source>Gate 2 Start</source>
        <translation>Gate 2 Start</translation>
    </message>
    <message>
        <source>Indicates the start position of the second gate.</source>
        <translation>Indicates the start position of the second gate.</translation>
    </message>
</context>
<context>
    <name>Parameter::GatesAmplitude</name>
    <message>
        <source>Amplitude level of the gate in the A-scan view.</source>
        <translation>Amplitude level of the gate in the A-scan view.</translation>
    </message>
    <message>
        <source>Gate Level</source>
        <translation>Gate Level</translation>
    </message>
</context>
<context>
    <name>Parameter::Grids</name>
    <message>
        <source>Grids</source>
        <translation>Grids</translation>
    </message>
    <message>
        <source>Enable grids display.</source>
        <translation>Enable grids display.</translation>
    </message>
</context>
<context>
    <name>Parameter::HazDisplay</name>
    <message>
        <source>HAZ</source>
        <translation>HAZ</translation>
    </message>
    <message>
        <source>Enable HAZ display.</source>
        <translation>Enable HAZ display.</translation>
    </message>
</context>
<context>
    <name>Parameter::HeatAffectedZone</name>
    <message>
        <source>HAZ</source>
        <translation>HAZ</translation>
    </message>
    <message>
        <source>Heat Affected Zone</source>
        <translation>Heat Affected Zone</translation>
    </message>
    <message>
        <source>Heat Affected Zone of the inspected part.</source>
        <translation>Heat Affected Zone of the inspected part.</translation>
    </message>
</context>
<context>
    <name>Parameter::Height</name>
    <message>
        <source>Front Height</source>
        <translation>Front Height</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>%1 Bevel Height</source>
        <translation>%1 Bevel Height</translation>
    </message>
    <message>
        <source>%1 Height</source>
        <translation>%1 Height</translation>
    </message>
    <message>
        <source>Bevel height calculated from root to part surface.</source>
        <translation>Bevel height calculated from root to part surface.</translation>
    </message>
    <message>
        <source>Height of the wedge.</source>
        <translation>Height of the wedge.</translation>
    </message>
</context>
<context>
    <name>Parameter::Hidden</name>
    <message>
        <source>Hide TCG</source>
        <translation>Hide TCG</translation>
    </message>
    <message>
        <source>Hide TCG Curves</source>
        <translation>Hide TCG Curves</translation>
    </message>
    <message>
        <source>Hide the TCG curves.</source>
        <translation>Hide the TCG curves.</translation>
    </message>
</context>
<context>
    <name>Parameter::HighPrf</name>
    <message>
        <source>High PRF may cause phantom echoes.</source>
        <translation>High PRF may cause phantom echoes.</translation>
    </message>
</context>
<context>
    <name>Parameter::HighScanPower</name>
    <message>
        <source>High scan power</source>
        <translation>High scan power</translation>
    </message>
    <message>
        <source>Power Circuit load exceeded (Tip: calculated using the Voltage, PRF and Pulse Width parameters)</source>
        <translation>Power Circuit load exceeded (Tip: calculated using the Voltage, PRF and Pulse Width parameters)</translation>
    </message>
    <message>
        <source>Scan Power Requirement is too high (Tip: calculated using the Voltage, PRF and Pulse Width parameters)</source>
        <translation>Scan Power Requirement is too high (Tip: calculated using the Voltage, PRF and Pulse Width parameters)</translation>
    </message>
</context>
<context>
    <name>Parameter::HighVoltage</name>
    <message>
        <source>High Voltage (&gt;200V)</source>
        <translation>High Voltage (&gt;200V)</translation>
    </message>
</context>
<context>
    <name>Parameter::HorizontalGrid</name>
    <message>
        <source>Horizontal Grid</source>
        <translation>Horizontal Grid</translation>
    </message>
    <message>
        <source>Enable horizontal grid display.</source>
        <translation>Enable horizontal grid display.</translation>
    </message>
</context>
<context>
    <name>Parameter::IFTCulling</name>
    <message>
        <source>IFT Culling</source>
        <translation>IFT Culling</translation>
    </message>
    <message>
        <source>Keep only the samples past the IFT gate.</source>
        <translation>Keep only the samples past the IFT gate.</translation>
    </message>
</context>
<context>
    <name>Parameter::Id</name>
    <message>
        <source>Axis ID</source>
        <translation>Axis ID</translation>
    </message>
    <message>
        <source>Index of the axis/encoder</source>
        <translation>Index of the axis/encoder</translation>
    </message>
</context>
<context>
    <name>Parameter::IftActive</name>
    <message>
        <source>Enables part interface triggering for this scan.</source>
        <translation>Enables part interface triggering for this scan.</translation>
    </message>
    <message>
        <source>IFT Active</source>
        <translation>IFT Active</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateRange</name>
    <message>
        <source>IFT Gate Range</source>
        <translation>IFT Gate Range</translation>
    </message>
    <message>
        <source>IFT Range</source>
        <translation>IFT Range</translation>
    </message>
    <message>
        <source>Lapse of time to search for the part interface.</source>
        <translation>Lapse of time to search for the part interface.</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateStart</name>
    <message>
        <source>IFT Gate Start</source>
        <translation>IFT Gate Start</translation>
    </message>
    <message>
        <source>IFT Start</source>
        <translation>IFT Start</translation>
    </message>
    <message>
        <source>Time at which the part interface search should begin.</source>
        <translation>Time at which the part interface search should begin.</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateThreshold</name>
    <message>
        <source>IFT Gate Threshold</source>
        <translation>IFT Gate Threshold</translation>
    </message>
    <message>
        <source>IFT Threshold</source>
        <translation>IFT Threshold</translation>
    </message>
    <message>
        <source>Threshold, in %FSH, to consider for the interface trigger.</source>
        <translation>Threshold, in %FSH, to consider for the interface trigger.</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateType</name>
    <message>
        <source>IFT Gate Type</source>
        <translation>IFT Gate Type</translation>
    </message>
</context>
<context>
    <name>Parameter::InCalibration</name>
    <message>
        <source>%1 in cal.</source>
        <translation>%1 in cal.</translation>
    </message>
    <message>
        <source>%1 in calibration</source>
        <translation>%1 in calibration</translation>
    </message>
</context>
<context>
    <name>Parameter::IndexEncoder</name>
    <message>
        <source>I.Axis</source>
        <translation>I.Axis</translation>
    </message>
</context>
<context>
    <name>Parameter::IndexFrame</name>
    <message>
        <source>Index Frame</source>
        <translation>Index Frame</translation>
    </message>
</context>
<context>
    <name>Parameter::IndexOffset</name>
    <message>
        <source>W%1 Index Off.</source>
        <translation>W%1 Index Off.</translation>
    </message>
    <message>
        <source>Wedge %1 Index Offset</source>
        <translation>Wedge %1 Index Offset</translation>
    </message>
    <message>
        <source>Translate the probe in the x axis according to the origin (Center Line).</source>
        <translation>Translate the probe in the x axis according to the origin (Center Line).</translation>
    </message>
</context>
<context>
    <name>Parameter::InspectionInfo</name>
    <message>
        <source>Insert the inspection details into the report.</source>
        <translation>Insert the inspection details into the report.</translation>
    </message>
    <message>
        <source>Inspection Info</source>
        <translation>Inspection Info</translation>
    </message>
</context>
<context>
    <name>Parameter::Interpolate</name>
    <message>
        <source>Creates TCG curves for all focal laws based on existing TCG curves.</source>
        <translation>Creates TCG curves for all focal laws based on existing TCG curves.</translation>
    </message>
    <message>
        <source>Multi-Beam</source>
        <translation>Multi-Beam</translation>
    </message>
    <message>
        <source>Multi-Beam Interpolation</source>
        <translation>Multi-Beam Interpolation</translation>
    </message>
</context>
<context>
    <name>Parameter::Invert</name>
    <message>
        <source>%1 Invert Dir</source>
        <translation>%1 Invert Dir</translation>
    </message>
    <message>
        <source>The invert axis %1 parameter indicates if the encoder axis %1 direction should be reversed.</source>
        <translation>The invert axis %1 parameter indicates if the encoder axis %1 direction should be reversed.</translation>
    </message>
</context>
<context>
    <name>Parameter::IsBlinking</name>
    <message>
        <source>Blink</source>
        <translation>Blink</translation>
    </message>
    <message>
        <source>When enabled, the cursor blinks.</source>
        <translation>When enabled, the cursor blinks.</translation>
    </message>
</context>
<context>
    <name>Parameter::IsDualPolarity</name>
    <message>
        <source>Dual Polarity</source>
        <translation>Dual Polarity</translation>
    </message>
    <message>
        <source>Dual Polarity Gate</source>
        <translation>Dual Polarity Gate</translation>
    </message>
</context>
<context>
    <name>Parameter::IsInScanArea</name>
    <message>
        <source>Is In Scan Area</source>
        <translation>Is In Scan Area</translation>
    </message>
</context>
<context>
    <name>Parameter::ItemSelection</name>
    <message>
        <source>Probe</source>
        <translation>Probe</translation>
    </message>
    <message>
        <source>Select a probe.</source>
        <translation>Select a probe.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Select a scan.</source>
        <translation>Select a scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::JobCustomerName</name>
    <message>
        <source>Describes the type of job, or the customer name. Printed in the report.</source>
        <translation>Describes the type of job, or the customer name. Printed in the report.</translation>
    </message>
    <message>
        <source>Job/Customer</source>
        <translation>Job/Customer</translation>
    </message>
</context>
<context>
    <name>Parameter::KeepMeasurementBar</name>
    <message>
        <source>During live acquisition or analysis mode, always shows the measurement bar. Otherwise, it is shown only when focusing the views.</source>
        <translation>During live acquisition or analysis mode, always shows the measurement bar. Otherwise, it is shown only when focusing the views.</translation>
    </message>
    <message>
        <source>Keep Meas. Bar</source>
        <translation>Keep Meas. Bar</translation>
    </message>
</context>
<context>
    <name>Parameter::LWRemovalIndicators</name>
    <message>
        <source>LW Removal Indicator</source>
        <translation>LW Removal Indicator</translation>
    </message>
    <message>
        <source>Show the lateral wave removal indicators in the TOFD and A-SCAN view.</source>
        <translation>Show the lateral wave removal indicators in the TOFD and A-SCAN view.</translation>
    </message>
</context>
<context>
    <name>Parameter::LWRemovalThreshold</name>
    <message>
        <source>LW Removal Factor</source>
        <translation>LW Removal Factor</translation>
    </message>
    <message>
        <source>Lateral Wave Removal Factor</source>
        <translation>Lateral Wave Removal Factor</translation>
    </message>
    <message>
        <source>The factor used to remove the lateral wave.</source>
        <translation>The factor used to remove the lateral wave.</translation>
    </message>
</context>
<context>
    <name>Parameter::LWVelocity</name>
    <message>
        <source>Adjusts LW velocity of the wedge material. Typical perspex, plexiglas, and ultem : 2.2 to 2.8 mm/µs. Water is 1.48 mm/µs.</source>
        <translation>Adjusts LW velocity of the wedge material. Typical perspex, plexiglas, and ultem : 2.2 to 2.8 mm/µs. Water is 1.48 mm/µs.</translation>
    </message>
    <message>
        <source>Wedge Velocity LW</source>
        <translation>Wedge Velocity LW</translation>
    </message>
</context>
<context>
    <name>Parameter::Language</name>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Language used by the user interface.</source>
        <translation>Language used by the user interface.</translation>
    </message>
</context>
<context>
    <name>Parameter::LastActiveElementId</name>
    <message>
        <source>Last Act Elmt %1</source>
        <translation>Last Act Elmt %1</translation>
    </message>
    <message>
        <source>Last Elmt %1</source>
        <translation>Last Elmt %1</translation>
    </message>
    <message>
        <source>RX</source>
        <translation>RX</translation>
    </message>
    <message>
        <source>Reception</source>
        <translation>Reception</translation>
    </message>
    <message>
        <source>TX</source>
        <translation>TX</translation>
    </message>
    <message>
        <source>The Last element used in %1.</source>
        <translation>The Last element used in %1.</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>Transmission</translation>
    </message>
</context>
<context>
    <name>Parameter::LastCalibration</name>
    <message>
        <source>Last Calib.</source>
        <translation>Last Calib.</translation>
    </message>
    <message>
        <source>Last Calibration</source>
        <translation>Last Calibration</translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWaveIFTPeakPolarity</name>
    <message>
        <source>LW Peak Polarity</source>
        <translation>LW Peak Polarity</translation>
    </message>
    <message>
        <source>Lateral Wave Peak Polarity</source>
        <translation>Lateral Wave Peak Polarity</translation>
    </message>
    <message>
        <source>The peak polarity used for signal straightening.</source>
        <translation>The peak polarity used for signal straightening.</translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWaveIFTTolerance</name>
    <message>
        <source>LW Trig. Tolerance</source>
        <translation>LW Trig. Tolerance</translation>
    </message>
    <message>
        <source>Lateral Wave Trigger Tolerance</source>
        <translation>Lateral Wave Trigger Tolerance</translation>
    </message>
    <message>
        <source>The tolerance of the trigger used for signal straightening.</source>
        <translation>The tolerance of the trigger used for signal straightening.</translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWavePosition</name>
    <message>
        <source>Measured position of the lateral wave.</source>
        <translation>Measured position of the lateral wave.</translation>
    </message>
    <message>
        <source>Ruler LW Pos.</source>
        <translation>Ruler LW Pos.</translation>
    </message>
    <message>
        <source>Ruler Lateral Wave Position</source>
        <translation>Ruler Lateral Wave Position</translation>
    </message>
</context>
<context>
    <name>Parameter::LeafType</name>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>Parameter::LeftRuler</name>
    <message>
        <source>Left Ruler</source>
        <translation>Left Ruler</translation>
    </message>
    <message>
        <source>Enable left ruler display.</source>
        <translation>Enable left ruler display.</translation>
    </message>
</context>
<context>
    <name>Parameter::LegendDisplay</name>
    <message>
        <source>Legend</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Enable legend display.</source>
        <translation>Enable legend display.</translation>
    </message>
</context>
<context>
    <name>Parameter::Length</name>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Length of the wedge side. In most cases, this is the longest dimension.</source>
        <translation>Length of the wedge side. In most cases, this is the longest dimension.</translation>
    </message>
</context>
<context>
    <name>Parameter::LengthPerTick</name>
    <message>
        <source>%1 Encoder tick width</source>
        <translation>%1 Encoder tick width</translation>
    </message>
    <message>
        <source>%1 tick width</source>
        <translation>%1 tick width</translation>
    </message>
    <message>
        <source>How large each tick increments the axis position</source>
        <translation>How large each tick increments the axis position</translation>
    </message>
</context>
<context>
    <name>Parameter::LoadFailed</name>
    <message>
        <source>File loading failed</source>
        <translation>File loading failed</translation>
    </message>
</context>
<context>
    <name>Parameter::Location</name>
    <message>
        <source>Bevel Location</source>
        <translation>Bevel Location</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Location of the bevel.</source>
        <translation>Location of the bevel.</translation>
    </message>
</context>
<context>
    <name>Parameter::LocationRef</name>
    <message>
        <source>Describes the specific location on the part. Printed in the report.</source>
        <translation>Describes the specific location on the part. Printed in the report.</translation>
    </message>
    <message>
        <source>Location Ref</source>
        <translation>Location Ref</translation>
    </message>
    <message>
        <source>Location Reference</source>
        <translation>Location Reference</translation>
    </message>
</context>
<context>
    <name>Parameter::LockSetup</name>
    <message>
        <source>If set, locks the entire inspection configuration, except for measurement tools.</source>
        <translation>If set, locks the entire inspection configuration, except for measurement tools.</translation>
    </message>
    <message>
        <source>Lock Setup</source>
        <translation>Lock Setup</translation>
    </message>
</context>
<context>
    <name>Parameter::Locked</name>
    <message>
        <source>Locked</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>When enabled, the cursor cannot be moved.</source>
        <translation>When enabled, the cursor cannot be moved.</translation>
    </message>
</context>
<context>
    <name>Parameter::LongName</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>The unique identifier used for this cursor.</source>
        <translation>The unique identifier used for this cursor.</translation>
    </message>
</context>
<context>
    <name>Parameter::LongWaveVelocity</name>
    <message>
        <source>Longitudinal wave velocity (mm/µs or in/µs).</source>
        <translation>Longitudinal wave velocity (mm/µs or in/µs).</translation>
    </message>
    <message>
        <source>Velocity LW</source>
        <translation>Velocity LW</translation>
    </message>
</context>
<context>
    <name>Parameter::LowDiskSpace</name>
    <message>
        <source>Low Disk Space</source>
        <translation>Low Disk Space</translation>
    </message>
    <message>
        <source>Low Space</source>
        <translation>Low Space</translation>
    </message>
    <message>
        <source>Whether or not the storage device is running low on disk space.</source>
        <translation>Whether or not the storage device is running low on disk space.</translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalActive</name>
    <message>
        <source>Activate LW Removal</source>
        <translation>Activate LW Removal</translation>
    </message>
    <message>
        <source>Activate Lateral Wave Removal</source>
        <translation>Activate Lateral Wave Removal</translation>
    </message>
    <message>
        <source>Activate the LW removal feature. The result is shown in the TOFD view.</source>
        <translation>Activate the LW removal feature. The result is shown in the TOFD view.</translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalZoneRange</name>
    <message>
        <source>LW Zone Range</source>
        <translation>LW Zone Range</translation>
    </message>
    <message>
        <source>Lateral Wave Zone Range</source>
        <translation>Lateral Wave Zone Range</translation>
    </message>
    <message>
        <source>The range of the zone where LW removal is applied.</source>
        <translation>The range of the zone where LW removal is applied.</translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalZoneStart</name>
    <message>
        <source>LW Zone Start</source>
        <translation>LW Zone Start</translation>
    </message>
    <message>
        <source>Lateral Wave Zone Start</source>
        <translation>Lateral Wave Zone Start</translation>
    </message>
    <message>
        <source>The start position of the zone where LW removal is applied.</source>
        <translation>The start position of the zone where LW removal is applied.</translation>
    </message>
</context>
<context>
    <name>Parameter::Manufacturer</name>
    <message>
        <source>Manufacturer</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>Probe manufacturing company. Printed in the report.</source>
        <translation>Probe manufacturing company. Printed in the report.</translation>
    </message>
    <message>
        <source>Wedge manufacturing company. Printed in the report.</source>
        <translation>Wedge manufacturing company. Printed in the report.</translation>
    </message>
</context>
<context>
    <name>Parameter::MasterProbeName</name>
    <message>
        <source>W%1 Follows</source>
        <translation>W%1 Follows</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>Parameter::Material</name>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Material currently inspected.</source>
        <translation>Material currently inspected.</translation>
    </message>
</context>
<context>
    <name>Parameter::MaxFrameRate</name>
    <message>
        <source>Target Frame Rate</source>
        <translation>Target Frame Rate</translation>
    </message>
    <message>
        <source>Max Frame Rate</source>
        <translation>Max Frame Rate</translation>
    </message>
    <message>
        <source>Maximum Frame Rate</source>
        <translation>Maximum Frame Rate</translation>
    </message>
    <message>
        <source>Frame rate limit, in images per second. (Does not apply when encoded)</source>
        <translation>Frame rate limit, in images per second. (Does not apply when encoded)</translation>
    </message>
</context>
<context>
    <name>Parameter::MaxVoltageAlgo</name>
    <message>
        <source>Invalid value string</source>
        <translation>Invalid value string</translation>
    </message>
    <message>
        <source>Incorrect number of argument for power function, found %1, need 2</source>
        <translation>Incorrect number of argument for power function, found %1, need 2</translation>
    </message>
</context>
<context>
    <name>Parameter::MaximumDepthPosition</name>
    <message>
        <source>Max Depth Pos</source>
        <translation>Max Depth Pos</translation>
    </message>
    <message>
        <source>Maximum Depth Position</source>
        <translation>Maximum Depth Position</translation>
    </message>
</context>
<context>
    <name>Parameter::MaximumRelativeDepthPosition</name>
    <message>
        <source>Max Rel Depth Pos</source>
        <translation>Max Rel Depth Pos</translation>
    </message>
    <message>
        <source>Maximum Relative Depth Position</source>
        <translation>Maximum Relative Depth Position</translation>
    </message>
</context>
<context>
    <name>Parameter::MeasureItemSelection</name>
    <message>
        <source>Measurement Selection</source>
        <translation>Measurement Selection</translation>
    </message>
</context>
<context>
    <name>Parameter::MeasurementBarItem</name>
    <message>
        <source>N/A</source>
        <comment>text shown when the measure in the measurement bar is unavailable</comment>
        <translation>N/A</translation>
    </message>
</context>
<context>
    <name>Parameter::MetalPath</name>
    <message>
        <source>BPL</source>
        <translation>BPL</translation>
    </message>
    <message>
        <source>Gate Start Path</source>
        <translation>Gate Start Path</translation>
    </message>
    <message>
        <source>Gate Stop Path</source>
        <translation>Gate Stop Path</translation>
    </message>
</context>
<context>
    <name>Parameter::MinimumDepthPosition</name>
    <message>
        <source>Min Depth Pos</source>
        <translation>Min Depth Pos</translation>
    </message>
    <message>
        <source>Minimum Depth Position</source>
        <translation>Minimum Depth Position</translation>
    </message>
</context>
<context>
    <name>Parameter::MinimumRelativeDepthPosition</name>
    <message>
        <source>Min Rel Depth Pos</source>
        <translation>Min Rel Depth Pos</translation>
    </message>
    <message>
        <source>Minimum Relative Depth Position</source>
        <translation>Minimum Relative Depth Position</translation>
    </message>
</context>
<context>
    <name>Parameter::Model</name>
    <message>
        <source>Model #</source>
        <translation>Model #</translation>
    </message>
    <message>
        <source>Model number or brand of the probe. Printed in the report.</source>
        <translation>Model number or brand of the probe. Printed in the report.</translation>
    </message>
    <message>
        <source>Model number or brand of the wedge. Printed in the report.</source>
        <translation>Model number or brand of the wedge. Printed in the report.</translation>
    </message>
</context>
<context>
    <name>Parameter::Name</name>
    <message>
        <source>Enc. Name</source>
        <translation>Enc. Name</translation>
    </message>
    <message>
        <source>Encoder Name</source>
        <translation>Encoder Name</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>The name of the encoders setup. For identification purposes only.</source>
        <translation>The name of the encoders setup. For identification purposes only.</translation>
    </message>
</context>
<context>
    <name>Parameter::NameGeneration</name>
    <message>
        <source>Identifier appended to file name when saving new data files.</source>
        <translation>Identifier appended to file name when saving new data files.</translation>
    </message>
    <message>
        <source>Name Generation</source>
        <translation>Name Generation</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElements</name>
    <message>
        <source>Nb Elmts</source>
        <translation>Nb Elmts</translation>
    </message>
    <message>
        <source>Number of Elements</source>
        <translation>Number of Elements</translation>
    </message>
    <message>
        <source>The number of elements in the probe.</source>
        <translation>The number of elements in the probe.</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsDim1</name>
    <message>
        <source>Nb Elmt Dim 1</source>
        <translation>Nb Elmt Dim 1</translation>
    </message>
    <message>
        <source>Number of Elements Dimension 1</source>
        <translation>Number of Elements Dimension 1</translation>
    </message>
    <message>
        <source>The number of elements in the first dimension of the probe.</source>
        <translation>The number of elements in the first dimension of the probe.</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsDim2</name>
    <message>
        <source>Nb Elmt Dim 2</source>
        <translation>Nb Elmt Dim 2</translation>
    </message>
    <message>
        <source>Number of Elements Dimension 2</source>
        <translation>Number of Elements Dimension 2</translation>
    </message>
    <message>
        <source>The number of elements in the second dimension of the probe.</source>
        <translation>The number of elements in the second dimension of the probe.</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsUsed</name>
    <message>
        <source>Same channel is used as TX and RX but with two different muxes.</source>
        <translation>Same channel is used as TX and RX but with two different muxes.</translation>
    </message>
    <message>
        <source>Number of elements used cannot be higher than %1 when sectorial scan is used.</source>
        <translation>Number of elements used cannot be higher than %1 when sectorial scan is used.</translation>
    </message>
</context>
<context>
    <name>Parameter::NearField</name>
    <message>
        <source>Near Field</source>
        <translation>Near Field</translation>
    </message>
    <message>
        <source>Enable near field display.</source>
        <translation>Enable near field display.</translation>
    </message>
</context>
<context>
    <name>Parameter::NonDefaultAcqFreq</name>
    <message>
        <source>Non-default Acquisition Frequency</source>
        <translation>Non-default Acquisition Frequency</translation>
    </message>
</context>
<context>
    <name>Parameter::OffsetCenter</name>
    <message>
        <source>%1 Bevel Height Offset</source>
        <translation>%1 Bevel Height Offset</translation>
    </message>
    <message>
        <source>%1 Height Offset</source>
        <translation>%1 Height Offset</translation>
    </message>
    <message>
        <source>Bevel height offset.</source>
        <translation>Bevel height offset.</translation>
    </message>
</context>
<context>
    <name>Parameter::OffsetCenterX</name>
    <message>
        <source>%1 Bevel X Offset</source>
        <translation>%1 Bevel X Offset</translation>
    </message>
    <message>
        <source>%1 X Offset</source>
        <translation>%1 X Offset</translation>
    </message>
    <message>
        <source>Bevel X offset.</source>
        <translation>Bevel X offset.</translation>
    </message>
</context>
<context>
    <name>Parameter::OperatorName</name>
    <message>
        <source>Name of the operator/inspector. Printed in the report.</source>
        <translation>Name of the operator/inspector. Printed in the report.</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
</context>
<context>
    <name>Parameter::OperatorQualification</name>
    <message>
        <source>Qualification</source>
        <translation>Qualification</translation>
    </message>
    <message>
        <source>Qualification(s) of the operator/inspector. Printed in the report.</source>
        <translation>Qualification(s) of the operator/inspector. Printed in the report.</translation>
    </message>
</context>
<context>
    <name>Parameter::Orientation</name>
    <message>
        <source>View Orientation</source>
        <translation>View Orientation</translation>
    </message>
    <message>
        <source>Choose the orientation of the view.</source>
        <translation>Choose the orientation of the view.</translation>
    </message>
</context>
<context>
    <name>Parameter::OverlayNbSkips</name>
    <message>
        <source>Half Skip</source>
        <translation>Half Skip</translation>
    </message>
    <message>
        <source>Half Skip Overlays</source>
        <translation>Half Skip Overlays</translation>
    </message>
    <message>
        <source>Number of parts (half-skips) to display in 3D view.</source>
        <translation>Number of parts (half-skips) to display in 3D view.</translation>
    </message>
    <message>
        <source>Number of parts (half-skips) to display in 2D view.</source>
        <translation>Number of parts (half-skips) to display in 2D view.</translation>
    </message>
</context>
<context>
    <name>Parameter::OwnerView</name>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
</context>
<context>
    <name>Parameter::PAUT</name>
    <message>
        <source>PA/UT</source>
        <translation>PA/UT</translation>
    </message>
    <message>
        <source>This device does not support simultaneous PA and UT.</source>
        <translation>This device does not support simultaneous PA and UT.</translation>
    </message>
</context>
<context>
    <name>Parameter::PCSDisplay</name>
    <message>
        <source>PCS</source>
        <translation>PCS</translation>
    </message>
    <message>
        <source>Probe Center Spacing</source>
        <translation>Probe Center Spacing</translation>
    </message>
    <message>
        <source>Enable Probe Center Spacing display (TOFD only).</source>
        <translation>Enable Probe Center Spacing display (TOFD only).</translation>
    </message>
</context>
<context>
    <name>Parameter::PRF</name>
    <message>
        <source>Controls the maximum A-Scan pulser repetition frequency. The actual PRF may be reduced by range and delay settings. See manual.</source>
        <translation>Controls the maximum A-Scan pulser repetition frequency. The actual PRF may be reduced by range and delay settings. See manual.</translation>
    </message>
    <message>
        <source>Max PRF</source>
        <translation>Max PRF</translation>
    </message>
    <message>
        <source>Max Pulse Repetition Freq</source>
        <translation>Max Pulse Repetition Freq</translation>
    </message>
</context>
<context>
    <name>Parameter::Palette</name>
    <message>
        <source>View Palette</source>
        <translation>View Palette</translation>
    </message>
    <message>
        <source>Selects the color palette used to show the amplitude or depth in views.</source>
        <translation>Selects the color palette used to show the amplitude or depth in views.</translation>
    </message>
</context>
<context>
    <name>Parameter::ParamList</name>
    <message>
        <source>N/A</source>
        <comment>text shown when item is unavailable in the choice list</comment>
        <translation>N/A</translation>
    </message>
</context>
<context>
    <name>Parameter::PartDisplay</name>
    <message>
        <source>Part</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Enable part display.</source>
        <translation>Enable part display.</translation>
    </message>
</context>
<context>
    <name>Parameter::PartGeometry</name>
    <message>
        <source>Part Geometry</source>
        <translation>Part Geometry</translation>
    </message>
    <message>
        <source>Shape of the part to inspect.</source>
        <translation>Shape of the part to inspect.</translation>
    </message>
</context>
<context>
    <name>Parameter::PartOverlay</name>
    <message>
        <source>Part Overlay</source>
        <translation>Part Overlay</translation>
    </message>
    <message>
        <source>Enable part overlay display.</source>
        <translation>Enable part overlay display.</translation>
    </message>
</context>
<context>
    <name>Parameter::PartSerialNumber</name>
    <message>
        <source>Serial #</source>
        <translation>Serial #</translation>
    </message>
    <message>
        <source>Serial number of the part currently being inspected. Printed in the report.</source>
        <translation>Serial number of the part currently being inspected. Printed in the report.</translation>
    </message>
</context>
<context>
    <name>Parameter::PitchCatch</name>
    <message>
        <source>Are the probes used in pitch-and-catch?</source>
        <translation>Are the probes used in pitch-and-catch?</translation>
    </message>
    <message>
        <source>Pitch and Catch</source>
        <translation>Pitch and Catch</translation>
    </message>
    <message>
        <source>Pitch-Catch</source>
        <translation>Pitch-Catch</translation>
    </message>
</context>
<context>
    <name>Parameter::PowerSaving</name>
    <message>
        <source>Power Saving</source>
        <translation>Power Saving</translation>
    </message>
    <message>
        <source>Power saving options.</source>
        <translation>Power saving options.</translation>
    </message>
</context>
<context>
    <name>Parameter::PowerSupply</name>
    <message>
        <source>Total Power</source>
        <translation>Total Power</translation>
    </message>
</context>
<context>
    <name>Parameter::Probe</name>
    <message>
        <source>P%1 - %2</source>
        <translation>P%1 - %2</translation>
    </message>
    <message>
        <source>P%1</source>
        <translation>P%1</translation>
    </message>
    <message>
        <source>A phased-array probe uses at most 128 elements.</source>
        <translation>A phased-array probe uses at most 128 elements.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeBackDistance</name>
    <message>
        <source>Probe Back Dist</source>
        <translation>Probe Back Dist</translation>
    </message>
    <message>
        <source>Probe Back Distance</source>
        <translation>Probe Back Distance</translation>
    </message>
    <message>
        <source>Probe offset on wedge, referenced from the back of the wedge.</source>
        <translation>Probe offset on wedge, referenced from the back of the wedge.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenter3d</name>
    <message>
        <source>Probe Center (3D)</source>
        <translation>Probe Center (3D)</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenterFromBack</name>
    <message>
        <source>Probe Center</source>
        <translation>Probe Center</translation>
    </message>
    <message>
        <source>Probe Center From Wedge Back</source>
        <translation>Probe Center From Wedge Back</translation>
    </message>
    <message>
        <source>Probe offset on wedge, referenced from the probe elements center to the back of the wedge.</source>
        <translation>Probe offset on wedge, referenced from the probe elements center to the back of the wedge.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenterSpacing</name>
    <message>
        <source>W%1 Spacing/PCS</source>
        <translation>W%1 Spacing/PCS</translation>
    </message>
    <message>
        <source>W%1 Probe Center Spacing</source>
        <translation>W%1 Probe Center Spacing</translation>
    </message>
    <message>
        <source>Distance between interface center of each associated probe.</source>
        <translation>Distance between interface center of each associated probe.</translation>
    </message>
    <message>
        <source>Distance between interface center of each probe used in this scan.</source>
        <translation>Distance between interface center of each probe used in this scan.</translation>
    </message>
    <message>
        <source>PCS</source>
        <translation>PCS</translation>
    </message>
    <message>
        <source>Probe Center Spacing</source>
        <translation>Probe Center Spacing</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeInfo</name>
    <message>
        <source>Insert the probe configuration details into the report.</source>
        <translation>Insert the probe configuration details into the report.</translation>
    </message>
    <message>
        <source>Probe Info</source>
        <translation>Probe Info</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeInset</name>
    <message>
        <source>Depth of the probe insertion in the wedge.</source>
        <translation>Depth of the probe insertion in the wedge.</translation>
    </message>
    <message>
        <source>Probe Inset</source>
        <translation>Probe Inset</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeNameRx</name>
    <message>
        <source>Probe RX</source>
        <translation>Probe RX</translation>
    </message>
    <message>
        <source>The receive probe used for this scan.</source>
        <translation>The receive probe used for this scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeNameTx</name>
    <message>
        <source>Probe TX</source>
        <translation>Probe TX</translation>
    </message>
    <message>
        <source>Probe TX/RX</source>
        <translation>Probe TX/RX</translation>
    </message>
    <message>
        <source>The transmit probe used for this scan.</source>
        <translation>The transmit probe used for this scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeQty</name>
    <message>
        <source>Choose the number of probes you are using. For a pulse-echo setup, choose 1. For a pitch-&amp;-catch or tandem setup, choose 2.</source>
        <translation>Choose the number of probes you are using. For a pulse-echo setup, choose 1. For a pitch-&amp;-catch or tandem setup, choose 2.</translation>
    </message>
    <message>
        <source>Probe Qty</source>
        <translation>Probe Qty</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeSideDistance</name>
    <message>
        <source>Probe Side Dist</source>
        <translation>Probe Side Dist</translation>
    </message>
    <message>
        <source>Probe Side Distance</source>
        <translation>Probe Side Distance</translation>
    </message>
    <message>
        <source>Probe offset on wedge,referenced from the side of the wedge.</source>
        <translation>Probe offset on wedge,referenced from the side of the wedge.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbesPinOverlap</name>
    <message>
        <source>Probes Pin Overlap</source>
        <translation>Probes Pin Overlap</translation>
    </message>
</context>
<context>
    <name>Parameter::ProcedureRef</name>
    <message>
        <source>Custom Procedure Reference identifier. Printed in the report.</source>
        <translation>Custom Procedure Reference identifier. Printed in the report.</translation>
    </message>
    <message>
        <source>Procedure Ref</source>
        <translation>Procedure Ref</translation>
    </message>
    <message>
        <source>Procedure Reference</source>
        <translation>Procedure Reference</translation>
    </message>
</context>
<context>
    <name>Parameter::PulseType</name>
    <message>
        <source>Pulse Type</source>
        <translation>Pulse Type</translation>
    </message>
    <message>
        <source>Type of waveform used to excite the transducer.</source>
        <translation>Type of waveform used to excite the transducer.</translation>
    </message>
</context>
<context>
    <name>Parameter::PulseWidth</name>
    <message>
        <source>Adjusts the width of the square wave pulser for all channels. Adjust to match the half cycle wavelength for the probe being used.</source>
        <translation>Adjusts the width of the square wave pulser for all channels. Adjust to match the half cycle wavelength for the probe being used.</translation>
    </message>
    <message>
        <source>Pulse Width</source>
        <translation>Pulse Width</translation>
    </message>
</context>
<context>
    <name>Parameter::Radius</name>
    <message>
        <source>%1 Bevel Radius</source>
        <translation>%1 Bevel Radius</translation>
    </message>
    <message>
        <source>%1 Radius</source>
        <translation>%1 Radius</translation>
    </message>
    <message>
        <source>Part Radius</source>
        <translation>Part Radius</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Radius of the bevel curve.</source>
        <translation>Radius of the bevel curve.</translation>
    </message>
    <message>
        <source>Radius of the pipe.</source>
        <translation>Radius of the pipe.</translation>
    </message>
    <message>
        <source>The radius of curvature of the wedge.</source>
        <translation>The radius of curvature of the wedge.</translation>
    </message>
</context>
<context>
    <name>Parameter::RangePath</name>
    <message>
        <source>Length of the scan, for all beams.</source>
        <translation>Length of the scan, for all beams.</translation>
    </message>
    <message>
        <source>Range Path</source>
        <translation>Range Path</translation>
    </message>
</context>
<context>
    <name>Parameter::RangeTime</name>
    <message>
        <source>Range Time</source>
        <translation>Range Time</translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDevice</name>
    <message>
        <source>Rec. Device</source>
        <translation>Rec. Device</translation>
    </message>
    <message>
        <source>Recording Device</source>
        <translation>Recording Device</translation>
    </message>
    <message>
        <source>Select the device to use for recording.</source>
        <translation>Select the device to use for recording.</translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDeviceReady</name>
    <message>
        <source>Is the currently selected device ready for recording?</source>
        <translation>Is the currently selected device ready for recording?</translation>
    </message>
    <message>
        <source>Rec. Dev. Ready</source>
        <translation>Rec. Dev. Ready</translation>
    </message>
    <message>
        <source>Recording Device Ready</source>
        <translation>Recording Device Ready</translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDuration</name>
    <message>
        <source>Recording duration</source>
        <translation>Recording duration</translation>
    </message>
    <message>
        <source>Set the time of recording in seconds. The timer ends then the recording stops.</source>
        <translation>Set the time of recording in seconds. The timer ends then the recording stops.</translation>
    </message>
</context>
<context>
    <name>Parameter::RefAmplitude</name>
    <message>
        <source>The desired reference amplitude.</source>
        <translation>The desired reference amplitude.</translation>
    </message>
    <message>
        <source>(Used as reference for AWS, TCG and sensitivity)</source>
        <translation>(Used as reference for AWS, TCG and sensitivity)</translation>
    </message>
    <message>
        <source>Ref Amplitude</source>
        <translation>Ref Amplitude</translation>
    </message>
    <message>
        <source>Reference Amplitude</source>
        <translation>Reference Amplitude</translation>
    </message>
    <message>
        <source>The peak amplitude is saturated.</source>
        <translation>The peak amplitude is saturated.</translation>
    </message>
</context>
<context>
    <name>Parameter::RefDb</name>
    <message>
        <source>No echo to compare with the reference.</source>
        <translation>No echo to compare with the reference.</translation>
    </message>
    <message>
        <source>Reference dB</source>
        <translation>Reference dB</translation>
    </message>
</context>
<context>
    <name>Parameter::RefTolerance</name>
    <message>
        <source>Acceptable margin of error for the TCG reference amplitude.</source>
        <translation>Acceptable margin of error for the TCG reference amplitude.</translation>
    </message>
    <message>
        <source>Amp Tolerance</source>
        <translation>Amp Tolerance</translation>
    </message>
    <message>
        <source>TCG Amplitude Tolerance</source>
        <translation>TCG Amplitude Tolerance</translation>
    </message>
</context>
<context>
    <name>Parameter::ReferenceAScan</name>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Reference A-Scan</source>
        <translation>Reference A-Scan</translation>
    </message>
    <message>
        <source>Selects the Reference A-Scan to display in the view background.</source>
        <translation>Selects the Reference A-Scan to display in the view background.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorFirstDepth</name>
    <message>
        <source>Depth of the first reflector (Side-Drilled Hole or Thickness).</source>
        <translation>Depth of the first reflector (Side-Drilled Hole or Thickness).</translation>
    </message>
    <message>
        <source>First Depth</source>
        <translation>First Depth</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorInterval</name>
    <message>
        <source>Depth Interval</source>
        <translation>Depth Interval</translation>
    </message>
    <message>
        <source>Distance between each reflector, in depth. Used to increment automatically the depth, for convenience.</source>
        <translation>Distance between each reflector, in depth. Used to increment automatically the depth, for convenience.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorOne</name>
    <message>
        <source>Position of the first reflector. First reference Radius (Path), SDH (Depth) or Thickness (Depth).</source>
        <translation>Position of the first reflector. First reference Radius (Path), SDH (Depth) or Thickness (Depth).</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorTwo</name>
    <message>
        <source>Position of the second reflector. Second reference Radius (Path), SDH (Depth) or Thickness (Depth).</source>
        <translation>Position of the second reflector. Second reference Radius (Path), SDH (Depth) or Thickness (Depth).</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorZoneThickness</name>
    <message>
        <source>Box Height</source>
        <translation>Box Height</translation>
    </message>
    <message>
        <source>Thickness of the zone of interest around the reflector. Any data outside this zone will not be considered.</source>
        <translation>Thickness of the zone of interest around the reflector. Any data outside this zone will not be considered.</translation>
    </message>
</context>
<context>
    <name>Parameter::RefractedAngle</name>
    <message>
        <source>Refracted Angle</source>
        <translation>Refracted Angle</translation>
    </message>
    <message>
        <source>Defines the refracted angle of the beam in part (using part velocity).</source>
        <translation>Defines the refracted angle of the beam in part (using part velocity).</translation>
    </message>
</context>
<context>
    <name>Parameter::RejectMode</name>
    <message>
        <source>Activates signal flattening when the signal is below the threshold.</source>
        <translation>Activates signal flattening when the signal is below the threshold.</translation>
    </message>
    <message>
        <source>Rejection</source>
        <translation>Rejection</translation>
    </message>
</context>
<context>
    <name>Parameter::RejectThreshold</name>
    <message>
        <source>Reject Threshold</source>
        <translation>Reject Threshold</translation>
    </message>
    <message>
        <source>Rejection Threshold</source>
        <translation>Rejection Threshold</translation>
    </message>
    <message>
        <source>Signal threshold below which samples are rejected.</source>
        <translation>Signal threshold below which samples are rejected.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReportLogoFile</name>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Logo File Path</source>
        <translation>Logo File Path</translation>
    </message>
    <message>
        <source>Logo file path to include in report.</source>
        <translation>Logo file path to include in report.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReportType</name>
    <message>
        <source>Either Short or Long (detailed).</source>
        <translation>Either Short or Long (detailed).</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Report Type</translation>
    </message>
</context>
<context>
    <name>Parameter::ResetPositionTo</name>
    <message>
        <source>%1 Reset Pos</source>
        <translation>%1 Reset Pos</translation>
    </message>
    <message>
        <source>%1 Reset Position</source>
        <translation>%1 Reset Position</translation>
    </message>
    <message>
        <source>The position of the encoder on reset, on axis %1 (refering to part datum).</source>
        <translation>The position of the encoder on reset, on axis %1 (refering to part datum).</translation>
    </message>
</context>
<context>
    <name>Parameter::Resolution</name>
    <message>
        <source>%1 Enc Resol.</source>
        <translation>%1 Enc Resol.</translation>
    </message>
    <message>
        <source>%1 Encoder Resolution</source>
        <translation>%1 Encoder Resolution</translation>
    </message>
    <message>
        <source>The encoder's resolution (ticks/mm) or (ticks/inch)</source>
        <translation>The encoder's resolution (ticks/mm) or (ticks/inch)</translation>
    </message>
</context>
<context>
    <name>Parameter::RightRuler</name>
    <message>
        <source>Right Ruler</source>
        <translation>Right Ruler</translation>
    </message>
    <message>
        <source>Enable right ruler display.</source>
        <translation>Enable right ruler display.</translation>
    </message>
</context>
<context>
    <name>Parameter::RoofAngle</name>
    <message>
        <source>Defines actual machined angle of the roof angle.</source>
        <translation>Defines actual machined angle of the roof angle.</translation>
    </message>
    <message>
        <source>Roof Angle</source>
        <translation>Roof Angle</translation>
    </message>
</context>
<context>
    <name>Parameter::RootFaceLeft</name>
    <message>
        <source>Face Left</source>
        <translation>Face Left</translation>
    </message>
    <message>
        <source>Length of root face left.</source>
        <translation>Length of root face left.</translation>
    </message>
    <message>
        <source>Root Face Left</source>
        <translation>Root Face Left</translation>
    </message>
</context>
<context>
    <name>Parameter::RootFaceRight</name>
    <message>
        <source>Face Right</source>
        <translation>Face Right</translation>
    </message>
    <message>
        <source>Length of root face right.</source>
        <translation>Length of root face right.</translation>
    </message>
    <message>
        <source>Root Face Right</source>
        <translation>Root Face Right</translation>
    </message>
</context>
<context>
    <name>Parameter::RootGap</name>
    <message>
        <source>Root Gap</source>
        <translation>Root Gap</translation>
    </message>
    <message>
        <source>Root gap distance.</source>
        <translation>Root gap distance.</translation>
    </message>
</context>
<context>
    <name>Parameter::RotationX</name>
    <message>
        <source>X Rotation</source>
        <translation>X Rotation</translation>
    </message>
    <message>
        <source>Rotate the probe around the x axis relative to the origin.</source>
        <translation>Rotate the probe around the x axis relative to the origin.</translation>
    </message>
</context>
<context>
    <name>Parameter::RotationY</name>
    <message>
        <source>Y Rotation</source>
        <translation>Y Rotation</translation>
    </message>
    <message>
        <source>Rotate the probe around the y axis relative to the origin.</source>
        <translation>Rotate the probe around the y axis relative to the origin.</translation>
    </message>
</context>
<context>
    <name>Parameter::RotationZ</name>
    <message>
        <source>W%1 Rotation</source>
        <translation>W%1 Rotation</translation>
    </message>
    <message>
        <source>Wedge %1 Rotation</source>
        <translation>Wedge %1 Rotation</translation>
    </message>
    <message>
        <source>Rotate the probe around the z axis relative to the origin.</source>
        <translation>Rotate the probe around the z axis relative to the origin.</translation>
    </message>
</context>
<context>
    <name>Parameter::Rulers</name>
    <message>
        <source>Rulers</source>
        <translation>Rulers</translation>
    </message>
    <message>
        <source>Enable rulers display.</source>
        <translation>Enable rulers display.</translation>
    </message>
</context>
<context>
    <name>Parameter::Sample</name>
    <message>
        <source>Sample #</source>
        <translation>Sample #</translation>
    </message>
</context>
<context>
    <name>Parameter::SamplesPerMm</name>
    <message>
        <source>Path Res.</source>
        <translation>Path Res.</translation>
    </message>
    <message>
        <source>Path Resolution</source>
        <translation>Path Resolution</translation>
    </message>
    <message>
        <source>The scanning resolution, either in samples/mm or samples/inch.</source>
        <translation>The scanning resolution, either in samples/mm or samples/inch.</translation>
    </message>
</context>
<context>
    <name>Parameter::Scan</name>
    <message>
        <source>No probe selected or no appropriate probe available.</source>
        <translation>No probe selected or no appropriate probe available.</translation>
    </message>
    <message>
        <source>S%1 - %2</source>
        <translation>S%1 - %2</translation>
    </message>
    <message>
        <source>S%1</source>
        <translation>S%1</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanAxisDisplay</name>
    <message>
        <source>Scan Axis</source>
        <translation>Scan Axis</translation>
    </message>
    <message>
        <source>Enable scan axis display.</source>
        <translation>Enable scan axis display.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanDutyCycle</name>
    <message>
        <source>Over duty-cycle, lower PRF and/or shorten acquisition range</source>
        <translation>Over duty-cycle, lower PRF and/or shorten acquisition range</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanEncoder</name>
    <message>
        <source>S.Axis</source>
        <translation>S.Axis</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanFrame</name>
    <message>
        <source>Scan Frame</source>
        <translation>Scan Frame</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanInfo</name>
    <message>
        <source>Insert the scan configuration details into the report.</source>
        <translation>Insert the scan configuration details into the report.</translation>
    </message>
    <message>
        <source>Scan Info</source>
        <translation>Scan Info</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanMono</name>
    <message>
        <source>"%1" : Incompatible Probe Selected. Mono-Element scans require mono-element probes.</source>
        <translation>"%1" : Incompatible Probe Selected. Mono-Element scans require mono-element probes.</translation>
    </message>
    <message>
        <source>No probe selected or no appropriate probe available.</source>
        <translation>No probe selected or no appropriate probe available.</translation>
    </message>
    <message>
        <source>Cannot perform 2 mono-element scan on the same mono-channel</source>
        <translation>Cannot perform 2 mono-element scan on the same mono-channel</translation>
    </message>
    <message>
        <source>TX probe must either be connected to "%1" or "%2".</source>
        <translation>TX probe must either be connected to "%1" or "%2".</translation>
    </message>
    <message>
        <source>TX probe is connected to "%1", RX probe must be connected to "%2".</source>
        <translation>TX probe is connected to "%1", RX probe must be connected to "%2".</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanMonoTOFD</name>
    <message>
        <source>TOFD probes must be on wedges.</source>
        <translation>TOFD probes must be on wedges.</translation>
    </message>
    <message>
        <source>TOFD scans require two probes and at least one is missing.</source>
        <translation>TOFD scans require two probes and at least one is missing.</translation>
    </message>
    <message>
        <source>Dual Crystal probes are not compatible with TOFD scans.</source>
        <translation>Dual Crystal probes are not compatible with TOFD scans.</translation>
    </message>
    <message>
        <source>TOFD scans require identical Refracted Angles for both wedges.</source>
        <translation>TOFD scans require identical Refracted Angles for both wedges.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanOffset</name>
    <message>
        <source>W%1 Scan Off.</source>
        <translation>W%1 Scan Off.</translation>
    </message>
    <message>
        <source>Wedge %1 Scan Offset</source>
        <translation>Wedge %1 Scan Offset</translation>
    </message>
    <message>
        <source>Translate the probe in the y axis according to the origin.</source>
        <translation>Translate the probe in the y axis according to the origin.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanPA</name>
    <message>
        <source>Incompatible Probe Selected. Phased-array scans require phased-array probes.</source>
        <translation>Incompatible Probe Selected. Phased-array scans require phased-array probes.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanPower</name>
    <message>
        <source>Scan Power Requirement</source>
        <translation>Scan Power Requirement</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanQty</name>
    <message>
        <source>Scan Qty</source>
        <translation>Scan Qty</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanSampleIndex</name>
    <message>
        <source>Absolute Sample #</source>
        <translation>Absolute Sample #</translation>
    </message>
</context>
<context>
    <name>Parameter::Screen</name>
    <message>
        <source>Screen Brightness</source>
        <translation>Screen Brightness</translation>
    </message>
    <message>
        <source>Adjusts the brightness of the screen.</source>
        <translation>Adjusts the brightness of the screen.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScrollBar</name>
    <message>
        <source>ScrollBar</source>
        <translation>ScrollBar</translation>
    </message>
    <message>
        <source>Scroll Bar.</source>
        <translation>Scroll Bar.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScrollingMode</name>
    <message>
        <source>View Scrolling Mode</source>
        <translation>View Scrolling Mode</translation>
    </message>
    <message>
        <source>Choose the scrolling mode of the view.</source>
        <translation>Choose the scrolling mode of the view.</translation>
    </message>
</context>
<context>
    <name>Parameter::Select</name>
    <message>
        <source>Measurement %1</source>
        <translation>Measurement %1</translation>
    </message>
    <message>
        <source>Measurement %1 select</source>
        <translation>Measurement %1 select</translation>
    </message>
    <message>
        <source>Select which measurement you want at position %1 in the measurement bar.</source>
        <translation>Select which measurement you want at position %1 in the measurement bar.</translation>
    </message>
</context>
<context>
    <name>Parameter::SensitivityAmplitudeTolerance</name>
    <message>
        <source>Amp Tolerance</source>
        <translation>Amp Tolerance</translation>
    </message>
    <message>
        <source>Amplitude Tolerance</source>
        <translation>Amplitude Tolerance</translation>
    </message>
    <message>
        <source>The acceptable tolerance around the desired reference amplitude.</source>
        <translation>The acceptable tolerance around the desired reference amplitude.</translation>
    </message>
</context>
<context>
    <name>Parameter::SensitivityCalStatus</name>
    <message>
        <source>Calibration status of the Angular Corrected Gain.</source>
        <translation>Calibration status of the Angular Corrected Gain.</translation>
    </message>
    <message>
        <source>Sensitivity Cal Status</source>
        <translation>Sensitivity Cal Status</translation>
    </message>
</context>
<context>
    <name>Parameter::SensitivityReferenceType</name>
    <message>
        <source>Ref Type</source>
        <translation>Ref Type</translation>
    </message>
    <message>
        <source>Reference Type</source>
        <translation>Reference Type</translation>
    </message>
    <message>
        <source>Sensitivity reference type.</source>
        <translation>Sensitivity reference type.</translation>
    </message>
</context>
<context>
    <name>Parameter::Serial</name>
    <message>
        <source>Serial #</source>
        <translation>Serial #</translation>
    </message>
    <message>
        <source>Serial number of the probe. Printed in the report.</source>
        <translation>Serial number of the probe. Printed in the report.</translation>
    </message>
    <message>
        <source>Serial number of the wedge. Printed in the report.</source>
        <translation>Serial number of the wedge. Printed in the report.</translation>
    </message>
</context>
<context>
    <name>Parameter::Setup</name>
    <message>
        <source>Encoding Setup</source>
        <translation>Encoding Setup</translation>
    </message>
    <message>
        <source>The encoding setup used.</source>
        <translation>The encoding setup used.</translation>
    </message>
</context>
<context>
    <name>Parameter::ShearWaveVelocity</name>
    <message>
        <source>Shear or transverse wave velocity (mm/µs or in/µs).</source>
        <translation>Shear or transverse wave velocity (mm/µs or in/µs).</translation>
    </message>
    <message>
        <source>Velocity SW</source>
        <translation>Velocity SW</translation>
    </message>
</context>
<context>
    <name>Parameter::ShortMenu</name>
    <message>
        <source>If set, shows most frequently used menu parameters.</source>
        <translation>If set, shows most frequently used menu parameters.</translation>
    </message>
    <message>
        <source>Short Menu</source>
        <translation>Short Menu</translation>
    </message>
</context>
<context>
    <name>Parameter::ShortName</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>The unique identifier used for this cursor.</source>
        <translation>The unique identifier used for this cursor.</translation>
    </message>
</context>
<context>
    <name>Parameter::ShowBScan</name>
    <message>
        <source>Show B-Scan</source>
        <translation>Show B-Scan</translation>
    </message>
    <message>
        <source>Show B-Scan data</source>
        <translation>Show B-Scan data</translation>
    </message>
    <message>
        <source>Display or not the data of the B-Scan.</source>
        <translation>Display or not the data of the B-Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::ShowStraighteningIndicators</name>
    <message>
        <source>Show the straightening indicators in the TOFD and A-Scan view.</source>
        <translation>Show the straightening indicators in the TOFD and A-Scan view.</translation>
    </message>
    <message>
        <source>Straight. Indicators</source>
        <translation>Straight. Indicators</translation>
    </message>
    <message>
        <source>Straightening Indicators</source>
        <translation>Straightening Indicators</translation>
    </message>
</context>
<context>
    <name>Parameter::SignalRectification</name>
    <message>
        <source>Selects the way A-scan signals are rectified.</source>
        <translation>Selects the way A-scan signals are rectified.</translation>
    </message>
    <message>
        <source>Signal Rectification</source>
        <translation>Signal Rectification</translation>
    </message>
</context>
<context>
    <name>Parameter::Site</name>
    <message>
        <source>Describes the site/location of the job. Printed in the report.</source>
        <translation>Describes the site/location of the job. Printed in the report.</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
</context>
<context>
    <name>Parameter::SkewAngle</name>
    <message>
        <source>Angle at which the S-scan plane is skewed (from top view). Probably less than 60 degrees.</source>
        <translation>Angle at which the S-scan plane is skewed (from top view). Probably less than 60 degrees.</translation>
    </message>
    <message>
        <source>Skew Angle</source>
        <translation>Skew Angle</translation>
    </message>
</context>
<context>
    <name>Parameter::SlavePositionMode</name>
    <message>
        <source>Placement of the probe being followed.</source>
        <translation>Placement of the probe being followed.</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Positioning</translation>
    </message>
    <message>
        <source>Positioning Mode</source>
        <translation>Positioning Mode</translation>
    </message>
</context>
<context>
    <name>Parameter::Smoothing</name>
    <message>
        <source>Selects signal smoothing intensity (Rectified signal only).</source>
        <translation>Selects signal smoothing intensity (Rectified signal only).</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Smoothing</translation>
    </message>
</context>
<context>
    <name>Parameter::SoftwareGain</name>
    <message>
        <source>Software Gain</source>
        <translation>Software Gain</translation>
    </message>
    <message>
        <source>Additional gain added by the software (Analysis only).</source>
        <translation>Additional gain added by the software (Analysis only).</translation>
    </message>
    <message>
        <source>Soft. Gain</source>
        <translation>Soft. Gain</translation>
    </message>
</context>
<context>
    <name>Parameter::Start</name>
    <message>
        <source>%1 Start Pos</source>
        <translation>%1 Start Pos</translation>
    </message>
    <message>
        <source>%1 Start Position</source>
        <translation>%1 Start Position</translation>
    </message>
    <message>
        <source>The first acquisition location on axis %1 (refering to part datum).</source>
        <translation>The first acquisition location on axis %1 (refering to part datum).</translation>
    </message>
</context>
<context>
    <name>Parameter::StartAngle</name>
    <message>
        <source>Angle of the first beam.</source>
        <translation>Angle of the first beam.</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>Start Angle</translation>
    </message>
</context>
<context>
    <name>Parameter::StartPath</name>
    <message>
        <source>Distance at which your scan starts recording samples, for all beams.</source>
        <translation>Distance at which your scan starts recording samples, for all beams.</translation>
    </message>
    <message>
        <source>Start Path</source>
        <translation>Start Path</translation>
    </message>
</context>
<context>
    <name>Parameter::StartTime</name>
    <message>
        <source>Start Time</source>
        <translation>Start Time</translation>
    </message>
</context>
<context>
    <name>Parameter::Step</name>
    <message>
        <source>%1 Step</source>
        <translation>%1 Step</translation>
    </message>
    <message>
        <source>The distance between each acquired scan (grid).</source>
        <translation>The distance between each acquired scan (grid).</translation>
    </message>
</context>
<context>
    <name>Parameter::Stop</name>
    <message>
        <source>%1 Stop Pos</source>
        <translation>%1 Stop Pos</translation>
    </message>
    <message>
        <source>The first acquisition location on axis %1 (refering to part datum).</source>
        <translation>The first acquisition location on axis %1 (refering to part datum).</translation>
    </message>
</context>
<context>
    <name>Parameter::StopAngleUser</name>
    <message>
        <source>Angle of the last beam.</source>
        <translation>Angle of the last beam.</translation>
    </message>
    <message>
        <source>Stop Angle</source>
        <translation>Stop Angle</translation>
    </message>
</context>
<context>
    <name>Parameter::StopPath</name>
    <message>
        <source>Distance at which your scan stops recording samples, for all beams.</source>
        <translation>Distance at which your scan stops recording samples, for all beams.</translation>
    </message>
    <message>
        <source>Stop Path</source>
        <translation>Stop Path</translation>
    </message>
</context>
<context>
    <name>Parameter::StopTime</name>
    <message>
        <source>Stop Time</source>
        <translation>Stop Time</translation>
    </message>
</context>
<context>
    <name>Parameter::StreamDirection</name>
    <message>
        <source>Flow direction in the pipe.</source>
        <translation>Flow direction in the pipe.</translation>
    </message>
    <message>
        <source>Stream Direction</source>
        <translation>Stream Direction</translation>
    </message>
    <message>
        <source>Enable Stream Direction display.</source>
        <translation>Enable Stream Direction display.</translation>
    </message>
</context>
<context>
    <name>Parameter::SubSampling</name>
    <message>
        <source>A ratio determining how much data to discard in order to reduce the resulting file size.</source>
        <translation>A ratio determining how much data to discard in order to reduce the resulting file size.</translation>
    </message>
    <message>
        <source>Chosen Sub-Samp.</source>
        <translation>Chosen Sub-Samp.</translation>
    </message>
    <message>
        <source>Chosen Sub-Sampling</source>
        <translation>Chosen Sub-Sampling</translation>
    </message>
    <message>
        <source>Sub-Sampling</source>
        <translation>Sub-Sampling</translation>
    </message>
</context>
<context>
    <name>Parameter::SubSamplingSelector</name>
    <message>
        <source>Auto: 1:%1</source>
        <translation>Auto: 1:%1</translation>
    </message>
    <message>
        <source>A ratio determining how much data to discard in order to reduce the resulting file size.</source>
        <translation>A ratio determining how much data to discard in order to reduce the resulting file size.</translation>
    </message>
    <message>
        <source>Sub-Sampling</source>
        <translation>Sub-Sampling</translation>
    </message>
</context>
<context>
    <name>Parameter::TCGShow</name>
    <message>
        <source>Show TCG</source>
        <translation>Show TCG</translation>
    </message>
    <message>
        <source>Display TCG Curve</source>
        <translation>Display TCG Curve</translation>
    </message>
    <message>
        <source>Shows or hides the TCG Curve in the A-Scan.</source>
        <translation>Shows or hides the TCG Curve in the A-Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::TandemAutoFindAngle</name>
    <message>
        <source>Auto Find Angle</source>
        <translation>Auto Find Angle</translation>
    </message>
    <message>
        <source>Auto Find Angle mode</source>
        <translation>Auto Find Angle mode</translation>
    </message>
    <message>
        <source>Use to find the optimized angle in tandem mode</source>
        <translation>Use to find the optimized angle in tandem mode</translation>
    </message>
</context>
<context>
    <name>Parameter::TandemModeToggle</name>
    <message>
        <source>Tandem</source>
        <translation>Tandem</translation>
    </message>
    <message>
        <source>Tandem mode</source>
        <translation>Tandem mode</translation>
    </message>
    <message>
        <source>Use to make tandem scan</source>
        <translation>Use to make tandem scan</translation>
    </message>
</context>
<context>
    <name>Parameter::TheoreticalTimeBackwall</name>
    <message>
        <source>Theo. Time BW</source>
        <translation>Theo. Time BW</translation>
    </message>
    <message>
        <source>Theoretical Time Backwall</source>
        <translation>Theoretical Time Backwall</translation>
    </message>
    <message>
        <source>Time distance that represents the position of the backwall (theoretical).</source>
        <translation>Time distance that represents the position of the backwall (theoretical).</translation>
    </message>
</context>
<context>
    <name>Parameter::TheoreticalTimeLateralWave</name>
    <message>
        <source>Theo. Time LW</source>
        <translation>Theo. Time LW</translation>
    </message>
    <message>
        <source>Theoretical Time Lateral Wave</source>
        <translation>Theoretical Time Lateral Wave</translation>
    </message>
    <message>
        <source>Time distance that represents the position of the lateral wave (theoretical).</source>
        <translation>Time distance that represents the position of the lateral wave (theoretical).</translation>
    </message>
</context>
<context>
    <name>Parameter::Thickness</name>
    <message>
        <source>Thickness</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Thickness of the inspected part.</source>
        <translation>Thickness of the inspected part.</translation>
    </message>
</context>
<context>
    <name>Parameter::ThresholdPalette</name>
    <message>
        <source>Threshold %1</source>
        <translation>Threshold %1</translation>
    </message>
</context>
<context>
    <name>Parameter::TiltAngle</name>
    <message>
        <source>Angle at which the S-scan plane is tilted.</source>
        <translation>Angle at which the S-scan plane is tilted.</translation>
    </message>
    <message>
        <source>Tilt Angle</source>
        <translation>Tilt Angle</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInAcquisition</name>
    <message>
        <source>Max Distance/Time in the Wedge, depends on exit point, focal lense delay.</source>
        <translation>Max Distance/Time in the Wedge, depends on exit point, focal lense delay.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Acquistion</source>
        <translation>Time Flight 1 Beam Acquistion</translation>
    </message>
    <message>
        <source>Time of Flight One Beam In Acquistion</source>
        <translation>Time of Flight One Beam In Acquistion</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInMaterial</name>
    <message>
        <source>Distance/Time in material, stopPath x 2.</source>
        <translation>Distance/Time in material, stopPath x 2.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Material</source>
        <translation>Time Flight 1 Beam Material</translation>
    </message>
    <message>
        <source>Time of Flight One Beam In Material</source>
        <translation>Time of Flight One Beam In Material</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInWedgeMax</name>
    <message>
        <source>Max Distance/Time in the Wedge, depends on exit point, focal lense delay.</source>
        <translation>Max Distance/Time in the Wedge, depends on exit point, focal lense delay.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Wedge Max</source>
        <translation>Time Flight 1 Beam Wedge Max</translation>
    </message>
    <message>
        <source>Time of Flight One Beam Max</source>
        <translation>Time of Flight One Beam Max</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamMax</name>
    <message>
        <source>Max Distance/Time from initial pulse to last echo. (Time in wedge max + Time in material) x 2.</source>
        <translation>Max Distance/Time from initial pulse to last echo. (Time in wedge max + Time in material) x 2.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Max</source>
        <translation>Time Flight 1 Beam Max</translation>
    </message>
    <message>
        <source>Time of Flight One Beam Max</source>
        <translation>Time of Flight One Beam Max</translation>
    </message>
</context>
<context>
    <name>Parameter::TimedRecording</name>
    <message>
        <source>Enables recording time-based timer.</source>
        <translation>Enables recording time-based timer.</translation>
    </message>
    <message>
        <source>Timed recording</source>
        <translation>Timed recording</translation>
    </message>
</context>
<context>
    <name>Parameter::Tol</name>
    <message>
        <source>Tolerance %1</source>
        <translation>Tolerance %1</translation>
    </message>
    <message>
        <source>Attenuation for an intermediate DAC curve, in dB or percentage relative to the main DAC curve.</source>
        <translation>Attenuation for an intermediate DAC curve, in dB or percentage relative to the main DAC curve.</translation>
    </message>
    <message>
        <source>Attenuation for an intermediate DGS curve, in dB or percentage relative to the main DGS curve.</source>
        <translation>Attenuation for an intermediate DGS curve, in dB or percentage relative to the main DGS curve.</translation>
    </message>
</context>
<context>
    <name>Parameter::TopBevelWidth</name>
    <message>
        <source>Length of top bevel from one side to the other, including the gap.</source>
        <translation>Length of top bevel from one side to the other, including the gap.</translation>
    </message>
    <message>
        <source>Top Bevel Width</source>
        <translation>Top Bevel Width</translation>
    </message>
</context>
<context>
    <name>Parameter::TopRuler</name>
    <message>
        <source>Top Ruler</source>
        <translation>Top Ruler</translation>
    </message>
    <message>
        <source>Enable top ruler display.</source>
        <translation>Enable top ruler display.</translation>
    </message>
</context>
<context>
    <name>Parameter::TransferLoss</name>
    <message>
        <source>Transfer Loss</source>
        <translation>Transfer Loss</translation>
    </message>
    <message>
        <source>Transfer Loss - Gain compensation due to surface contact.</source>
        <translation>Transfer Loss - Gain compensation due to surface contact.</translation>
    </message>
</context>
<context>
    <name>Parameter::Translate</name>
    <message>
        <source>Translate</source>
        <translation>Translate</translation>
    </message>
    <message>
        <source>Translation of the reference plane for S-scan deflection. Very important for pitch-&amp;-catch skewed scans.</source>
        <translation>Translation of the reference plane for S-scan deflection. Very important for pitch-&amp;-catch skewed scans.</translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateX</name>
    <message>
        <source>Translate X</source>
        <translation>Translate X</translation>
    </message>
    <message>
        <source>Translate the probe in the x axis according to the origin (Center Line).</source>
        <translation>Translate the probe in the x axis according to the origin (Center Line).</translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateY</name>
    <message>
        <source>Translate Y</source>
        <translation>Translate Y</translation>
    </message>
    <message>
        <source>Translate the probe in the y axis according to the origin.</source>
        <translation>Translate the probe in the y axis according to the origin.</translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateZ</name>
    <message>
        <source>Translate Z</source>
        <translation>Translate Z</translation>
    </message>
    <message>
        <source>Translate the probe in the z axis according to the origin.</source>
        <translation>Translate the probe in the z axis according to the origin.</translation>
    </message>
</context>
<context>
    <name>Parameter::TravelMode</name>
    <message>
        <source>Choose the way time-base is interpreted.  Half is for pulse-echo. Full is for pitch-&amp;-catch or tandem.</source>
        <translation>Choose the way time-base is interpreted.  Half is for pulse-echo. Full is for pitch-&amp;-catch or tandem.</translation>
    </message>
    <message>
        <source>Travel Mode</source>
        <translation>Travel Mode</translation>
    </message>
</context>
<context>
    <name>Parameter::Trigger</name>
    <message>
        <source>"At PRF" only works using a single non-averaged rectified UT scan</source>
        <translation>"At PRF" only works using a single non-averaged rectified UT scan</translation>
    </message>
    <message>
        <source>"At PRF" is restricted to single axis encoding (Scan Axis Only).</source>
        <translation>"At PRF" is restricted to single axis encoding (Scan Axis Only).</translation>
    </message>
    <message>
        <source>Trigger at</source>
        <translation>Trigger at</translation>
    </message>
    <message>
        <source>Trigger scan continuously or according to the encoder position.</source>
        <translation>Trigger scan continuously or according to the encoder position.</translation>
    </message>
</context>
<context>
    <name>Parameter::TrueDepthValue</name>
    <message>
        <source>(Corrected for part thickness)</source>
        <translation>(Corrected for part thickness)</translation>
    </message>
</context>
<context>
    <name>Parameter::Type</name>
    <message>
        <source>Hardware encoders must be of same kind.</source>
        <translation>Hardware encoders must be of same kind.</translation>
    </message>
    <message>
        <source>%1 Enc Type</source>
        <translation>%1 Enc Type</translation>
    </message>
    <message>
        <source>%1 Encoder Type</source>
        <translation>%1 Encoder Type</translation>
    </message>
    <message>
        <source>Defines the kind of probe used.</source>
        <translation>Defines the kind of probe used.</translation>
    </message>
    <message>
        <source>Defines which specific type of scan this is.</source>
        <translation>Defines which specific type of scan this is.</translation>
    </message>
    <message>
        <source>Probe Type</source>
        <translation>Probe Type</translation>
    </message>
    <message>
        <source>Scan Type</source>
        <translation>Scan Type</translation>
    </message>
    <message>
        <source>Shape of the weld.</source>
        <translation>Shape of the weld.</translation>
    </message>
    <message>
        <source>The shape of the wedge (if any).</source>
        <translation>The shape of the wedge (if any).</translation>
    </message>
    <message>
        <source>The type of encoder for axis %1</source>
        <translation>The type of encoder for axis %1</translation>
    </message>
    <message>
        <source>Wedge Type</source>
        <translation>Wedge Type</translation>
    </message>
    <message>
        <source>Weld</source>
        <translation>Weld</translation>
    </message>
    <message>
        <source>Weld Type</source>
        <translation>Weld Type</translation>
    </message>
    <message>
        <source>View Type</source>
        <translation>View Type</translation>
    </message>
</context>
<context>
    <name>Parameter::UIPalette</name>
    <message>
        <source>Background Color</source>
        <translation>Background Color</translation>
    </message>
    <message>
        <source>Colors used in the user interface.</source>
        <translation>Colors used in the user interface.</translation>
    </message>
</context>
<context>
    <name>Parameter::UnitSystem</name>
    <message>
        <source>Measurement system used by the device.</source>
        <translation>Measurement system used by the device.</translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Unit System</translation>
    </message>
</context>
<context>
    <name>Parameter::UserScanType</name>
    <message>
        <source>Phased Array scans are not supported on curved surfaces.</source>
        <translation>Phased Array scans are not supported on curved surfaces.</translation>
    </message>
    <message>
        <source>Quantity of PA scans is over the limit of %1.</source>
        <translation>Quantity of PA scans is over the limit of %1.</translation>
    </message>
    <message>
        <source>Quantity of Mono-Element(incl. TOFD) scans is over the limit of %1.</source>
        <translation>Quantity of Mono-Element(incl. TOFD) scans is over the limit of %1.</translation>
    </message>
    <message>
        <source>Quantity of scans is over the limit of %1.</source>
        <translation>Quantity of scans is over the limit of %1.</translation>
    </message>
    <message>
        <source>Defines the specific type of scan.</source>
        <translation>Defines the specific type of scan.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>Parameter::UserState</name>
    <message>
        <source>Cannot start analysis: </source>
        <translation>Cannot start analysis: </translation>
    </message>
    <message>
        <source>Cannot start acquisition: </source>
        <translation>Cannot start acquisition: </translation>
    </message>
    <message>
        <source>User Requested State</source>
        <translation>User Requested State</translation>
    </message>
    <message>
        <source>state</source>
        <translation>state</translation>
    </message>
</context>
<context>
    <name>Parameter::Velocity</name>
    <message>
        <source>The current material velocity used by this scan.</source>
        <translation>The current material velocity used by this scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::VerticalGrid</name>
    <message>
        <source>Vertical Grid</source>
        <translation>Vertical Grid</translation>
    </message>
    <message>
        <source>Enable vertical grid display.</source>
        <translation>Enable vertical grid display.</translation>
    </message>
</context>
<context>
    <name>Parameter::View2dType</name>
    <message>
        <source>View Type</source>
        <translation>View Type</translation>
    </message>
</context>
<context>
    <name>Parameter::View3DInfo</name>
    <message>
        <source>3D Views Info</source>
        <translation>3D Views Info</translation>
    </message>
    <message>
        <source>Insert 3D view images in report.</source>
        <translation>Insert 3D view images in report.</translation>
    </message>
</context>
<context>
    <name>Parameter::ViewOrientation</name>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Point of view for the 3D display.</source>
        <translation>Point of view for the 3D display.</translation>
    </message>
</context>
<context>
    <name>Parameter::ViewTag</name>
    <message>
        <source>Show Measures</source>
        <translation>Show Measures</translation>
    </message>
    <message>
        <source>Show Measures in View</source>
        <translation>Show Measures in View</translation>
    </message>
    <message>
        <source>Enable the display of cursor measurement overlays in the view area.</source>
        <translation>Enable the display of cursor measurement overlays in the view area.</translation>
    </message>
</context>
<context>
    <name>Parameter::VirtualChannelQty</name>
    <message>
        <source>Virt. Chan. Qty</source>
        <translation>Virt. Chan. Qty</translation>
    </message>
    <message>
        <source>Virtual Channel Quantity</source>
        <translation>Virtual Channel Quantity</translation>
    </message>
</context>
<context>
    <name>Parameter::WarningInfo</name>
    <message>
        <source>Insert the warnings details into the report.</source>
        <translation>Insert the warnings details into the report.</translation>
    </message>
    <message>
        <source>Warnings Info</source>
        <translation>Warnings Info</translation>
    </message>
</context>
<context>
    <name>Parameter::WaveMode</name>
    <message>
        <source>Tells the system which material wave mode to use : Longitudinal (LW) or Shear (SW). Snell's law used accordingly.</source>
        <translation>Tells the system which material wave mode to use : Longitudinal (LW) or Shear (SW). Snell's law used accordingly.</translation>
    </message>
    <message>
        <source>Tells the system which material wave mode to use: Longitudinal (LW) or Shear (SW). For mono-element, set before setting Refracted Angle below.</source>
        <translation>Tells the system which material wave mode to use: Longitudinal (LW) or Shear (SW). For mono-element, set before setting Refracted Angle below.</translation>
    </message>
    <message>
        <source>Wave Mode</source>
        <translation>Wave Mode</translation>
    </message>
</context>
<context>
    <name>Parameter::Wedge</name>
    <message>
        <source>W%1 - %2</source>
        <translation>W%1 - %2</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeCoordinate</name>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayCalStatus</name>
    <message>
        <source>Calibration status of wedge delay.</source>
        <translation>Calibration status of wedge delay.</translation>
    </message>
    <message>
        <source>Wedge Delay Cal Status</source>
        <translation>Wedge Delay Cal Status</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayReference</name>
    <message>
        <source>Depth or Path of the reference used to calibrate the Wedge Delay.</source>
        <translation>Depth or Path of the reference used to calibrate the Wedge Delay.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayReferenceType</name>
    <message>
        <source>Ref Type</source>
        <translation>Ref Type</translation>
    </message>
    <message>
        <source>Reference Type</source>
        <translation>Reference Type</translation>
    </message>
    <message>
        <source>Wedge delay reference type.</source>
        <translation>Wedge delay reference type.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayTolerance</name>
    <message>
        <source>Sets the tolerance of the error in wedge delay, used in the delay correction wizard.</source>
        <translation>Sets the tolerance of the error in wedge delay, used in the delay correction wizard.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDisplay</name>
    <message>
        <source>Wedge</source>
        <translation>Wedge</translation>
    </message>
    <message>
        <source>Enable wedge display.</source>
        <translation>Enable wedge display.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeInfo</name>
    <message>
        <source>Insert the wedge configuration details into the report.</source>
        <translation>Insert the wedge configuration details into the report.</translation>
    </message>
    <message>
        <source>Wedge Info</source>
        <translation>Wedge Info</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgePosition</name>
    <message>
        <source>The wedge sits on a surface without radius (the part is as thick as its radius).</source>
        <translation>The wedge sits on a surface without radius (the part is as thick as its radius).</translation>
    </message>
</context>
<context>
    <name>Parameter::Width</name>
    <message>
        <source>%1 Bevel Width</source>
        <translation>%1 Bevel Width</translation>
    </message>
    <message>
        <source>%1 Width</source>
        <translation>%1 Width</translation>
    </message>
    <message>
        <source>Length from root gap center to the weld side.</source>
        <translation>Length from root gap center to the weld side.</translation>
    </message>
    <message>
        <source>Length of the wedge front. In most cases, this is the shortest dimension.</source>
        <translation>Length of the wedge front. In most cases, this is the shortest dimension.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
</context>
<context>
    <name>Parameter::WindowDisplay</name>
    <message>
        <source>Scan Area</source>
        <translation>Scan Area</translation>
    </message>
    <message>
        <source>Enable scan area display.</source>
        <translation>Enable scan area display.</translation>
    </message>
</context>
<context>
    <name>Parameter::WireDisplay</name>
    <message>
        <source>Wire Frame Display</source>
        <translation>Wire Frame Display</translation>
    </message>
    <message>
        <source>Enable wire frame display. Shows only the contour of the wedge.</source>
        <translation>Enable wire frame display. Shows only the contour of the wedge.</translation>
    </message>
</context>
<context>
    <name>Parameter::WizardType</name>
    <message>
        <source>Calibration Mode</source>
        <translation>Calibration Mode</translation>
    </message>
    <message>
        <source>Select the TCG calibration mode.</source>
        <translation>Select the TCG calibration mode.</translation>
    </message>
</context>
<context>
    <name>Parameter::WorldCoordinate</name>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
</context>
<context>
    <name>Parameter::XOffset</name>
    <message>
        <source>X Offset</source>
        <translation>X Offset</translation>
    </message>
    <message>
        <source>The distance between the exit point and the wedge front.</source>
        <translation>The distance between the exit point and the wedge front.</translation>
    </message>
</context>
<context>
    <name>Parameter::ZoomSmallestAxisSize</name>
    <message>
        <source>Zoom Axis</source>
        <translation>Zoom Axis</translation>
    </message>
    <message>
        <source>Zoom Smallest Axis factor.</source>
        <translation>Zoom Smallest Axis factor.</translation>
    </message>
</context>
<context>
    <name>Parameter::ZoomView</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom factor.</source>
        <translation>Zoom factor.</translation>
    </message>
</context>
<context>
    <name>Parameter::ZoomView2</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom factor.</source>
        <translation>Zoom factor.</translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Ah</source>
        <translation>Ah</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>B/s</source>
        <translation>B/s</translation>
    </message>
    <message>
        <source>FL</source>
        <translation>FL</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>GB/s</source>
        <translation>GB/s</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>MB/s</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>dB/in</source>
        <translation>dB/in</translation>
    </message>
    <message>
        <source>dB/m</source>
        <translation>dB/m</translation>
    </message>
    <message>
        <source>dB/mm</source>
        <translation>dB/mm</translation>
    </message>
    <message>
        <source>dB/µs</source>
        <translation>dB/µs</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>frm</source>
        <translation>frm</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>ft</translation>
    </message>
    <message>
        <source>g/mm³</source>
        <translation>g/mm³</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>in/s</source>
        <translation>in/s</translation>
    </message>
    <message>
        <source>in/µs</source>
        <translation>in/µs</translation>
    </message>
    <message>
        <source>in²</source>
        <translation>in²</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>mm/s</source>
        <translation>mm/s</translation>
    </message>
    <message>
        <source>mm/µs</source>
        <translation>mm/µs</translation>
    </message>
    <message>
        <source>mm²</source>
        <translation>mm²</translation>
    </message>
    <message>
        <source>ns</source>
        <translation>ns</translation>
    </message>
    <message>
        <source>rad</source>
        <translation>rad</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>spl/in</source>
        <translation>spl/in</translation>
    </message>
    <message>
        <source>spl/mm</source>
        <translation>spl/mm</translation>
    </message>
    <message>
        <source>ticks/in</source>
        <translation>ticks/in</translation>
    </message>
    <message>
        <source>ticks/mm</source>
        <translation>ticks/mm</translation>
    </message>
    <message>
        <source>ticks/°</source>
        <translation>ticks/°</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>µs</source>
        <translation>µs</translation>
    </message>
</context>
</TS>
