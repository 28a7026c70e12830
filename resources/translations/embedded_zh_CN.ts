<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>List_Member</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch. A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch. B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LW %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SW %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-1.5 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-12 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-3 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-6 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.5 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.0 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10-Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10.0 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15.0 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1D probe with 2D element.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1D rotation angle not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1D skew angle not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.25 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>200 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D linear scanning not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 FBH Resolution Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4-Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5-Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5.0 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>62.5 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>65 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7.5 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A-scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACCP Level II</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACCP Level III</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AL 1100-0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AL 2014</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AL 2024-T4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AL 2117-T4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASNT NDT Level III</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASTM E317, Hori &amp; Verti. Lin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASTM E317, Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AWS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AWS Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm 1 Inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm 1 On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm 2 Inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm 2 On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Probe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All elements are de-activated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alphabetical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angles not in same quadrant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angular Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto: 1:2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto: 5.0 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto: Mid (2.1-9.1 MHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Averaging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axial Concave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axial Convex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B-scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B-scan Corrected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam exit point outside wedge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam reflected back into wedge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berylium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Left Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Left Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Right Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Right Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broad (0.2-20.0 MHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C-scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CGSB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CNSC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSWIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cartesian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cartesian Extractor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch. A RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch. A TX/RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch. B RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch. B TX/RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circumference Concave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circumference Convex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constant Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constant Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constant Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constant dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conventional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convex limits reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected Cumul Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross hair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cumul FL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cumul Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cumul Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom U/J</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom V/Bevel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut angle sides equal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D-scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAC Cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DD-MM-YY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DGS Cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DSC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Stamped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dependency Forwarder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth SDH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differential</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downstream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dual Crystal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EN-473</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>East</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element outside wedge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoded B-scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoded C-scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoded D-scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoded End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoded TOFD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoded Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder Stamped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F-F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat Bottom Hole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focal Law</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus behind wedge offset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Extractor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function received invalid arguments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gate Alarm 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gate Alarm 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometry View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glass (plate)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glycerine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphite/Epoxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High (4.25-19.0 MHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyperbolic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IFT Gate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IIW A2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IIW-Type 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IIW-Type 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IOW Beam Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inconel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incremental</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Encoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inside Pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspection3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid focalisation for scan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid scan type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iron, cast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSNDI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K1 EN12223</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K2 EN 27963/ISO 7963</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L-scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LW 5.890 mm/µs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LW Velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leading Flank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level II</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level III</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear P&amp;C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear PE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear element mismatch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low (0.24-7.3 MHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MM-DD-YY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merged C-Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merged C-Scan Encoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merged End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merged End Encoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merged Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merged Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merged Top Encoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metal Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mid (2.1-9.1 MHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mini IIW-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mini Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirel 16:128</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirel 16:64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mismatch between focus point and beam exit point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mono Circular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mono P&amp;C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mono PE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mono Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mono, Full Rectified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navships Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No TOFD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No TOFD, Full Rectified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No probes for scan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No solution found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-corrected S-scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numerical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside Pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P1 - Mono Circular Ch. A TX/RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P1 - Mono Square Ch. A TX/RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P1 - Phased-Array 1D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PA Probe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PA, Full Rectified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PA, Full Rectified with Wedge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PA/UT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Param Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Param List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PeakHold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pending Charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pending Discharge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phased Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phased-Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phased-Array 1D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phased-Array 2D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe spacing must be smaller than the diameter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe1d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe2d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProbeMono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProbeMonoCircular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse Trig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadrature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RX Delay Histogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RX side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref. A-Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reject State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RunTime-Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S/L-scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S1 - Sectorial PE Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SW 3.240 mm/µs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SW Velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan &amp; Index Axes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Axis Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Encoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Trig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrolling B-scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrolling C-scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrolling D-scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrolling End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrolling TOFD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrolling Thickness B-Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrolling Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sectorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sectorial P&amp;C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sectorial PE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side Drilled Hole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Span</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spherical Shaped Hole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spike</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square-Wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steel, 1020</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steel, 1095</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steel, 302</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steel, 347</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steel, 410</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppressive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCG Calibration Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCG Cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOFD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOFD probes must be on wedges.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX Delay Histogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness B-Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Based</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipsy Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too few activated elements for linear scan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many activated elements for linear scan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many elements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many focal laws.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Left Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Right Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Right Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top left Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trundler 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two wedges are incompatible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type MAB Mini Angle Beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UT Probe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unipolar+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unipolar-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upstream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V1/5 (A2) Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V2 (A4) Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visual+remote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wedge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wedge Delay Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wedge Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wedge View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wedge length must be smaller than the diameter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wedge width must be smaller than the diameter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>West</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YY-MM-DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>db</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>emu-mirel16128</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>emu-mirel1664</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>emu-mirel32128</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>emu-pelsor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>extended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>over 16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>over 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>over 32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>over 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>over 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un-typed Param</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>utcfg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>utdata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::A</name>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTCalStatus</name>
    <message>
        <source>ADDT (API 5UE) Cal Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADDT Cal Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration status of the ADDT (API 5UE).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTDepthCalculated</name>
    <message>
        <source>Calculated Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth calculated using API 5UE ADDT method.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTDepthReferencel</name>
    <message>
        <source>Depth Reference (Dr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth of Reference (Dr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth of reference indicator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTKFactor</name>
    <message>
        <source>A derived factor for calculating depth in API 5UE ADDT methdo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K Factor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::AScanDisplayRange</name>
    <message>
        <source>Ampl. Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude Display Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Amplitude value displayed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::AcquisitionFreqSelect</name>
    <message>
        <source>Acq. Freq.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes the precision of beamforming and sample rate of A-scan data. This will affect the accuracy of sizing and depth indications.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ActivateStraightening</name>
    <message>
        <source>Activate Straightening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate the straightening feature. The straightened data is shown in the TOFD view.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ActivatedElements</name>
    <message>
        <source>Nb Active Elmt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of active elements used to create each beam in L-scan. Active elements sweep along array.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Active</name>
    <message>
        <source>Enable Time-Corrected Gain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCG Curves</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Amplitude</name>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::AnalysisReplayFrameRate</name>
    <message>
        <source>Frame rate used when replaying a UTDATA file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay Frame Rate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Angle</name>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Bevel Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bevel angle calculated from root gap side.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::AngularResolution</name>
    <message>
        <source>Angular resolution. Defines the step between each angle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationAmplAbsolute</name>
    <message>
        <source>Absolute Logic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process all amplitudes as absolute (positive).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationDbInverted</name>
    <message>
        <source>Invert dB defect detection logic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert logic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationDefectDetectMode</name>
    <message>
        <source>Defect Detect Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defect Detection Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationThresholdAmpl</name>
    <message>
        <source>%1 Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the annotation's %1 amplitude.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationThresholdDepth</name>
    <message>
        <source>%1 Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the annotation's %1 depth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationdbAtt</name>
    <message>
        <source>Choose the dB attenuation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dB attenuation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationsInfo</name>
    <message>
        <source>Annotations Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert the position of annotations into the report.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::AspectRatioModeToggle</name>
    <message>
        <source>Fixed aspect ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle between fixed aspect ratio and scaled aspect ratio.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::AutoHideMenus</name>
    <message>
        <source>Auto-Hide Menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the menu panel when ultrasonic views are shown.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Averaging</name>
    <message>
        <source>Averaging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of A-Scan waveforms used for averaging.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal Averaging</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Axis</name>
    <message>
        <source>Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The axis represented by this ruler.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::AxisDisplay</name>
    <message>
        <source>XYZ Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable axis display.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::AxisName</name>
    <message>
        <source>%1 Axis Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of the %1 axis. For identification purposes only.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::B</name>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::BackHeight</name>
    <message>
        <source>Back Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height of the Side-Left corner of the wedge.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::BeamDisplay</name>
    <message>
        <source>Beams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable beam(s) display.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::BeamDivergence</name>
    <message>
        <source>Beam Divergence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam divergence coefficient used by the TOFD beam representation.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::BeamExtractor</name>
    <message>
        <source>Beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of the reference beam that will be used to calibrate the velocity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle of the reference beam that will be used to calibrate the velocity.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::BeamId</name>
    <message>
        <source>Focal Law</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam to show in 3D view representation.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::BeamQty</name>
    <message>
        <source>Beam Qty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Beams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of ultrasound beams making for your scan. Same as number of focal laws. Try to keep between 100 and 300 per scan.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Bit</name>
    <message>
        <source>Ele. %1 Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element %1 Active</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::BondingRatioReference</name>
    <message>
        <source>Bonding Ratio Ref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonding Ratio Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the reference of the bonding ratio.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::BottomBevelWidth</name>
    <message>
        <source>Bottom Bevel Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of bottom bevel from one side to the other, including the gap.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::BottomRuler</name>
    <message>
        <source>Bottom Ruler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable bottom ruler display.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::BounceNbSkips</name>
    <message>
        <source>Maximum Number of Beam Reflexion in the part displayed in 3D view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Number of Bounce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nb Bounce Max</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::BrowserFilter</name>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only display files of the specified type.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::BrowserOrder</name>
    <message>
        <source>File sorting order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::BucketsPerBeam</name>
    <message>
        <source>Number of Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of samples per A-scan. Try to keep this as low as possible by using sub-sampling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Qty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::C</name>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::CalBlockSerial</name>
    <message>
        <source>Cal. Block Serial #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Block Serial #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number of the calibration block. Printed in the report.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::CalBlockType</name>
    <message>
        <source>Cal. Block Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Block Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of calibration block being used. Printed in the report.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::CalGain</name>
    <message>
        <source>Gain used when calibrating the TCG curves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCG Cal Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCG Calib Gain</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::CalStatus</name>
    <message>
        <source>Calibration status of the TCG curves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indicates whether the velocity calibration is valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCG Cal Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity Cal Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity Calibration Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::CalibrationType</name>
    <message>
        <source>Velocity calibration with thickness reflectors cannot be used with an angular wedge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity calibration with radius reflectors cannot be used without an angular wedge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the kind of reflectors used for the TCG calibration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the kind of reflectors used for the velocity calibration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::CircularRuler</name>
    <message>
        <source>Circular Ruler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable circular ruler display. N.B.: In L-scan, this cursor selects a specific beam.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ClipperPowerDissipation</name>
    <message>
        <source>Power Circuit load</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Component</name>
    <message>
        <source>Component</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identifier for the component currently being inspected. Printed in the report.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Connector</name>
    <message>
        <source>Only one probe is allowed per mono-element connector.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe connector ID, as written on the side of the device.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ConstantGainSlope</name>
    <message>
        <source>Gain Increase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slope of the Time Corrected Gain (TCG) curve.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ContactSurface</name>
    <message>
        <source>Contact Surface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planar, axial or circumferential wedge interface. Parallel weld on pipe = axial. Seam weld = circumferential.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Contouring</name>
    <message>
        <source>Activates signal contouring (Rectified signal only).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cont. Decay Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contouring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contouring amplitude decay rate (higher means steeper).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contouring decay rate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::CouplantName</name>
    <message>
        <source>Couplant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couplant brand and type used for this inspection. Printed in the report.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::CsvExportMode</name>
    <message>
        <source>CSV Export Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate a CSV file of the Config or the Data.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::CursorPos</name>
    <message>
        <source>%1 coordinate of the %2 cursor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cursor position %1, in Cursor %2, is at an invalid position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cursor position %1, which is not yet attached to any Cursor, is at an invalid position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Dist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Surface Dist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Surface Dist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True Start Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True Stop Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focal Law</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Focal Law</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Focal Law</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enc. Index Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enc. Scan Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gate Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gate Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Angle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::CursorType</name>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The type of cursor.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::CursorsInfo</name>
    <message>
        <source>Cursors Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert the position of cursors into the report.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::CustomizeWedge</name>
    <message>
        <source>Allow entering the entire wedge geometry (only useful for 3d representation).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize Wedge?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::CutAngle</name>
    <message>
        <source>Cut Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defines actual machined angle of the wedge, excluding roof angle.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::CutAngleOutput</name>
    <message>
        <source>By using this wedge, ultrasounds would not penetrate the current part (Angles, velocities or wave mode incompatible with Snell law).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::D</name>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DACActive</name>
    <message>
        <source>DAC Curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable use of Distance Amplitude Correction.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DACAlarmActive</name>
    <message>
        <source>DAC Alarm Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable alarms when a peak crosses the DAC curve.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DACCalStatus</name>
    <message>
        <source>Calibration status of the DAC curves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAC Cal Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DACInfo</name>
    <message>
        <source>DAC Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert the DAC (Distance Amplitude Curve) details into the report (if any).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DACInterpolate</name>
    <message>
        <source>Create DAC curves for all focal laws based on existing DAC curves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAC Inter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAC Interpolation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DACLinear</name>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link points with straight lines instead of curves.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DACNbrSubdac</name>
    <message>
        <source>Nb Sub-levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of intermediate DAC curves to show in addition to the main DAC curve.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DACOrTCGSelection</name>
    <message>
        <source>Curve Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCG (Time Correction Gain), DAC (Distance Amplitude Correction) or DGS (Distance Gain Size).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DACRefGain</name>
    <message>
        <source>DAC Ref Gain</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DACSplit</name>
    <message>
        <source>Boost the gain when the curve gets below 20%.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split DAC</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DACUnits</name>
    <message>
        <source>Sublevel Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit system used to qualify the height of intermediate DAC curves.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DGSActive</name>
    <message>
        <source>DGS Curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable use of DGS (Distance Gain Size).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DGSAlarmActive</name>
    <message>
        <source>DGS Alarm Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable alarms when a peak crosses the DGS curve.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DGSCalStatus</name>
    <message>
        <source>Calibration status of the DGS curves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DGS Cal Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DGSDvk</name>
    <message>
        <source>Delta Vk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta Vk - Amplitude correction for curved surface.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DGSInfo</name>
    <message>
        <source>DGS Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert the DGS details into the report (if any).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DGSInterpolate</name>
    <message>
        <source>Create DGS curves for all focal laws based on existing DGS curves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DGS Inter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DGS Interpolation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DGSMatAtt</name>
    <message>
        <source>Mat. Attenuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Attenuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Attenuation.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DGSNbrSubDGS</name>
    <message>
        <source>Nb Sub-levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of intermediate DGS curves to show in addition to the main DGS curve.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DGSNfl</name>
    <message>
        <source>Near Field Len.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Near Field Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Probe Near Field Length.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DGSPed</name>
    <message>
        <source>Probe Eff. Dia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe Effective Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Probe Effective Diameter.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DGSProbeSensitivity</name>
    <message>
        <source>Probe Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefGain</name>
    <message>
        <source>DGS Ref Gain</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefSize</name>
    <message>
        <source>Ref Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Reflector Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Reflector Size.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefType</name>
    <message>
        <source>DGS Reference Reflector Type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Reference Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRegLevel</name>
    <message>
        <source>Equiv. Refl. Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equivalent Reflector Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registration Level - Equivalent Reflector Size.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DGSShow</name>
    <message>
        <source>Show DGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display DGS Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows or hides the DGS Curve in the A-Scan.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DGSSplit</name>
    <message>
        <source>Boost the gain when the curve gets below 20%.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split DGS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DGSTbAtt</name>
    <message>
        <source>TB Attenuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Block Attenuation.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DGSTbVel</name>
    <message>
        <source>TB Velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Block Velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Block Velocity.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DGSUnits</name>
    <message>
        <source>Sublevel Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit system used to qualify the height of intermediate DGS curves.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DacShow</name>
    <message>
        <source>Show DAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display DAC Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows or hides the DAC Curve in the A-Scan view.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DataRes</name>
    <message>
        <source>8 bit (256) or 16 bit (65536).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Res</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Resolution</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DateFormat</name>
    <message>
        <source>Date Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date format used in the Unit Status Indicator and in the reports.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DateOfRecording</name>
    <message>
        <source>Date of Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time of data acquisition.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DefaultDepthPalette</name>
    <message>
        <source>Default Depth Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default palette used when initializing new depth views.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DefaultPalette</name>
    <message>
        <source>Default Amp. Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Amplitude Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default palette used when initializing new amplitude views.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Delay</name>
    <message>
        <source>Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable delay display.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DelayOffset</name>
    <message>
        <source>Delay for fine tuning the starting position of the acquisition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DepthAmplitude</name>
    <message>
        <source>Depth/Amp Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth/Amplitude Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggles the extraction mode for the view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette Pos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determine where the color palette will be displayed in view.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DepthPath</name>
    <message>
        <source>Depth/Path Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggles the display of depth or path based measures.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DimensionDisplay</name>
    <message>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable dimensions display.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Direction</name>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction of the weld.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weld Direction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Display</name>
    <message>
        <source>Display ruler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether or not we should show this ruler.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DisplayMode</name>
    <message>
        <source>Display Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets a specific viewing mode for the 3D display.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Distance</name>
    <message>
        <source>%1 Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The acquisition distance on axis %1, refering to (Axis %1 Start)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DotsGrid</name>
    <message>
        <source>Dots Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Dots grid display.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::DoubleResolution</name>
    <message>
        <source>Double Resolution cannot be active if only one element is used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Res</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option to double the effective resolution of the array by applying alternate odd and even aperture sizes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ERS</name>
    <message>
        <source>No equivalent reflector size was found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DGS is not active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ElementActMask</name>
    <message>
        <source>%1: the element mask "%2" holds a character other than 0 or 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All elements of the probe are disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ele. Act. Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element Activation Mask</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ElementDisplay</name>
    <message>
        <source>Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable element(s) display.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ElementLayout</name>
    <message>
        <source>Element Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The element position inside the probe.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ElementOffsetDim1</name>
    <message>
        <source>Distance between element 1 and the side of the probe, along dimension 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element Offset Dimension 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elmt Offset Dim 1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ElementOffsetDim2</name>
    <message>
        <source>Distance between element 1 and the side of the probe, along dimension 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element Offset Dimension 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elmt Offset Dim 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ElementPitchDim1</name>
    <message>
        <source>Center-to-center distance between elements along dimension 1 (a.k.a. kerf).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element Pitch Dimension 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elmt Pitch Dim 1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ElementPitchDim2</name>
    <message>
        <source>Center-to-center distance between elements along dimension 2 (a.k.a. kerf).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element Pitch Dimension 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elmt Pitch Dim 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ElementSizeDim1</name>
    <message>
        <source>Elmt Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elmt Size Dim 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element Size Dimension 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>References the size of the elements along the dimension 1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ElementSizeDim2</name>
    <message>
        <source>Element Size Dimension 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elmt Size Dim 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>References the size of the elements along the dimension 2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaCLOffset</name>
    <message>
        <source>Enc. Area CL Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder Area CL Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder Area Center Line Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The offset of the encoding area origin away from the center line.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaCLPos</name>
    <message>
        <source>Enc. Area CL Pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder Area CL Pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder Area Center Line Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The offset of the encoding area origin on the center line axis, from the part datum.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaRotation</name>
    <message>
        <source>Enc. Area Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder Area Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The angle of the encoding area scan axis relative to the center line axis.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedAxisReference</name>
    <message>
        <source>Choose the reference of the encoded axis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoded Axis Ref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoded Axis Reference</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedFileSize</name>
    <message>
        <source>Data File Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The resulting file size.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedScrollingMode</name>
    <message>
        <source>View Scrolling Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the scrolling mode of the view.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::EncoderCalibDistance</name>
    <message>
        <source>Calib Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long the calibration distance should be</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::EncoderInfo</name>
    <message>
        <source>Encoder Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert the encoder configuration details into the report.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::EncodingSpeedBFMax</name>
    <message>
        <source>Max BF Encod Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Beamformer Encoding Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum encoding speed (estimated) based on hardware limitation, 25% of duty cycle on beam former.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::EncodingSpeedPhysicMax</name>
    <message>
        <source>Evaluation of the maximal encoding speed based on physics, when working at 100% duty cycle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Phys. Enc. Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Physical Encoding Speed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Envelope</name>
    <message>
        <source>Envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable envelope mode.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::FilterSelect</name>
    <message>
        <source>Auto: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selects the bandpass filter range that maximizes the signal-to-noise ratio for the probe used.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::FirmwareVersion</name>
    <message>
        <source>Acquisition Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware version of the acquisition board.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::FirstActiveElementRx</name>
    <message>
        <source>First Act Elmt RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Elmt RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The First element used in Reception.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::FirstActiveElementTx</name>
    <message>
        <source>First Act Elmt TX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Elmt TX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The First element used in Transmission.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::FirstElement</name>
    <message>
        <source>First Element Pin #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Elmt Pin #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pin on which the probe's first element is connected to on the probe connector.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::FocalDistance</name>
    <message>
        <source>Focal Dist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focal distance, please refer to help for advice on setting focal distance for different inspections.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::FocalDistanceTx</name>
    <message>
        <source>The transmit focal distance cannot be found without a part thickness above 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focal Dist TX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focal distance, please refer to help for advice on setting focal distance for different inspections.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::FocalLaw</name>
    <message>
        <source>FL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::FocalLawList</name>
    <message>
        <source>the start angle (%1) is above the stop angle (%2). Set a start angle below the stop angle on the Scan page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the angular resolution (%1) makes no steps from the start angle (%2) to the stop angle (%3). Correct it on the Scan page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a value of the scan, of its probe or of its wedge cannot be used. Check them on the Scan, Probe and Wedge pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focal Law calculation: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no probe is selected for the scan. Choose one on the Scan page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the part has no velocity for the wave mode of the scan. Enter it on the Part page or change the wave mode on the Scan page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the active elements (%1 to %2) do not fit the probe. Correct the first and last active elements on the Scan page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the probe %1 has a value the calculation cannot use. Check it on the Probe page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the wedge of the probe %1 has a value the calculation cannot use. Check it on the Wedge page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2) is not valid. Correct it on the Scan page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Focalisation</name>
    <message>
        <source>Focalisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement used to define the focalisation pattern.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::FrameQty</name>
    <message>
        <source>The grid holds %1 frames, more than the %2 a file can number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::FrameRange</name>
    <message>
        <source>Frame Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of the zoomed area, in frame quantity.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::FrameStart</name>
    <message>
        <source>Frame Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First frame of the zoomed area.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Frequency</name>
    <message>
        <source>Defines the center frequency of the probe connected to the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::GPIOConfigPreset</name>
    <message>
        <source>I/O Connector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select I/O connector behaviour.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::GPIOOutputSignal</name>
    <message>
        <source>Output %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal or status used to trigger GPIO port output %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal or status used to trigger LED %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Gain</name>
    <message>
        <source>Changes the level of amplification on each channel, for this scan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::GainInfo</name>
    <message>
        <source>Gain</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::GainRef</name>
    <message>
        <source>Ref Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reference level of amplification on each channel, for this scan.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::GateAlarmState</name>
    <message>
        <source>Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of alarm indicator.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::GateOneRange</name>
    <message>
        <source>Gate 1 Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indicates the range of the first gate.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::GateOneStart</name>
    <message>
        <source>Gate 1 Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indicates the start position of the first gate.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::GateTwoRange</name>
    <message>
        <source>Gate 2 Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indicates the range of the second gate.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::GateTwoStart</name>
    <message>
        <source>Gate 2 Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indicates the start position of the second gate.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::GatesAmplitude</name>
    <message>
        <source>Amplitude level of the gate in the A-scan view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gate Level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Grids</name>
    <message>
        <source>Grids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable grids display.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::HazDisplay</name>
    <message>
        <source>HAZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable HAZ display.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::HeatAffectedZone</name>
    <message>
        <source>HAZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat Affected Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat Affected Zone of the inspected part.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Height</name>
    <message>
        <source>Front Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Bevel Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bevel height calculated from root to part surface.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height of the wedge.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Hidden</name>
    <message>
        <source>Hide TCG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide TCG Curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the TCG curves.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::HighPrf</name>
    <message>
        <source>High PRF may cause phantom echoes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::HighScanPower</name>
    <message>
        <source>High scan power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Circuit load exceeded (Tip: calculated using the Voltage, PRF and Pulse Width parameters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Power Requirement is too high (Tip: calculated using the Voltage, PRF and Pulse Width parameters)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::HighVoltage</name>
    <message>
        <source>High Voltage (&gt;200V)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::HorizontalGrid</name>
    <message>
        <source>Horizontal Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable horizontal grid display.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::IFTCulling</name>
    <message>
        <source>IFT Culling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep only the samples past the IFT gate.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Id</name>
    <message>
        <source>Axis ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index of the axis/encoder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::IftActive</name>
    <message>
        <source>Enables part interface triggering for this scan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IFT Active</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateRange</name>
    <message>
        <source>IFT Gate Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IFT Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lapse of time to search for the part interface.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateStart</name>
    <message>
        <source>IFT Gate Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IFT Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time at which the part interface search should begin.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateThreshold</name>
    <message>
        <source>IFT Gate Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IFT Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold, in %FSH, to consider for the interface trigger.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateType</name>
    <message>
        <source>IFT Gate Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::InCalibration</name>
    <message>
        <source>%1 in cal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in calibration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::IndexEncoder</name>
    <message>
        <source>I.Axis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::IndexFrame</name>
    <message>
        <source>Index Frame</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::IndexOffset</name>
    <message>
        <source>W%1 Index Off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wedge %1 Index Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate the probe in the x axis according to the origin (Center Line).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::InspectionInfo</name>
    <message>
        <source>Insert the inspection details into the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspection Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Interpolate</name>
    <message>
        <source>Creates TCG curves for all focal laws based on existing TCG curves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-Beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-Beam Interpolation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Invert</name>
    <message>
        <source>%1 Invert Dir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The invert axis %1 parameter indicates if the encoder axis %1 direction should be reversed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::IsDualPolarity</name>
    <message>
        <source>Dual Polarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dual Polarity Gate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::IsInScanArea</name>
    <message>
        <source>Is In Scan Area</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ItemSelection</name>
    <message>
        <source>Probe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a probe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a scan.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::JobCustomerName</name>
    <message>
        <source>Describes the type of job, or the customer name. Printed in the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job/Customer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::KeepMeasurementBar</name>
    <message>
        <source>During live acquisition or analysis mode, always shows the measurement bar. Otherwise, it is shown only when focusing the views.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Meas. Bar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::LWRemovalIndicators</name>
    <message>
        <source>LW Removal Indicator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the lateral wave removal indicators in the TOFD and A-SCAN view.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::LWRemovalThreshold</name>
    <message>
        <source>LW Removal Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateral Wave Removal Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The factor used to remove the lateral wave.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::LWVelocity</name>
    <message>
        <source>Adjusts LW velocity of the wedge material. Typical perspex, plexiglas, and ultem : 2.2 to 2.8 mm/µs. Water is 1.48 mm/µs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wedge Velocity LW</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Language</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language used by the user interface.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::LastActiveElementId</name>
    <message>
        <source>Last Act Elmt %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Elmt %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Last element used in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::LastCalibration</name>
    <message>
        <source>Last Calib.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Calibration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWaveIFTPeakPolarity</name>
    <message>
        <source>LW Peak Polarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateral Wave Peak Polarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The peak polarity used for signal straightening.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWaveIFTTolerance</name>
    <message>
        <source>LW Trig. Tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateral Wave Trigger Tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tolerance of the trigger used for signal straightening.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWavePosition</name>
    <message>
        <source>Measured position of the lateral wave.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruler LW Pos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruler Lateral Wave Position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::LeafType</name>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::LeftRuler</name>
    <message>
        <source>Left Ruler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable left ruler display.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::LegendDisplay</name>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable legend display.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Length</name>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of the wedge side. In most cases, this is the longest dimension.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::LengthPerTick</name>
    <message>
        <source>%1 Encoder tick width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 tick width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How large each tick increments the axis position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::LoadFailed</name>
    <message>
        <source>File loading failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Location</name>
    <message>
        <source>Bevel Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location of the bevel.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::LocationRef</name>
    <message>
        <source>Describes the specific location on the part. Printed in the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location Ref</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location Reference</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::LockSetup</name>
    <message>
        <source>If set, locks the entire inspection configuration, except for measurement tools.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Setup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::LongWaveVelocity</name>
    <message>
        <source>Velocity LW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitudinal wave velocity (mm/µs or in/µs).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalActive</name>
    <message>
        <source>Activate LW Removal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Lateral Wave Removal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate the LW removal feature. The result is shown in the TOFD view.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalZoneRange</name>
    <message>
        <source>LW Zone Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateral Wave Zone Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The range of the zone where LW removal is applied.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalZoneStart</name>
    <message>
        <source>LW Zone Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateral Wave Zone Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start position of the zone where LW removal is applied.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Manufacturer</name>
    <message>
        <source>Manufacturer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe manufacturing company. Printed in the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wedge manufacturing company. Printed in the report.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::MasterProbeName</name>
    <message>
        <source>W%1 Follows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Material</name>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material currently inspected.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::MaxFrameRate</name>
    <message>
        <source>Target Frame Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Frame Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Frame Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame rate limit, in images per second. (Does not apply when encoded)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::MaxVoltageAlgo</name>
    <message>
        <source>Invalid value string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect number of argument for power function, found %1, need 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::MaximumDepthPosition</name>
    <message>
        <source>Max Depth Pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Depth Position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::MaximumRelativeDepthPosition</name>
    <message>
        <source>Max Rel Depth Pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Relative Depth Position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::MeasureItemSelection</name>
    <message>
        <source>Measurement Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::MeasurementBarItem</name>
    <message>
        <source>N/A</source>
        <comment>text shown when the measure in the measurement bar is unavailable</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::MetalPath</name>
    <message>
        <source>BPL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gate Start Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gate Stop Path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::MinimumDepthPosition</name>
    <message>
        <source>Min Depth Pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Depth Position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::MinimumRelativeDepthPosition</name>
    <message>
        <source>Min Rel Depth Pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Relative Depth Position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Model</name>
    <message>
        <source>Model #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model number or brand of the probe. Printed in the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model number or brand of the wedge. Printed in the report.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Name</name>
    <message>
        <source>Enc. Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of the encoders setup. For identification purposes only.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::NameGeneration</name>
    <message>
        <source>Identifier appended to file name when saving new data files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Generation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::NbElements</name>
    <message>
        <source>Nb Elmts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of elements in the probe.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsDim1</name>
    <message>
        <source>Nb Elmt Dim 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Elements Dimension 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of elements in the first dimension of the probe.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsDim2</name>
    <message>
        <source>Nb Elmt Dim 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Elements Dimension 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of elements in the second dimension of the probe.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsUsed</name>
    <message>
        <source>Same channel is used as TX and RX but with two different muxes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of elements used cannot be higher than %1 when sectorial scan is used.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::NearField</name>
    <message>
        <source>Near Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable near field display.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::NonDefaultAcqFreq</name>
    <message>
        <source>Non-default Acquisition Frequency</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::OffsetCenter</name>
    <message>
        <source>%1 Bevel Height Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Height Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bevel height offset.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::OffsetCenterX</name>
    <message>
        <source>%1 Bevel X Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 X Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bevel X offset.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::OperatorName</name>
    <message>
        <source>Name of the operator/inspector. Printed in the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::OperatorQualification</name>
    <message>
        <source>Qualification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualification(s) of the operator/inspector. Printed in the report.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Orientation</name>
    <message>
        <source>View Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the orientation of the view.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::OverlayNbSkips</name>
    <message>
        <source>Half Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half Skip Overlays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of parts (half-skips) to display in 3D view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of parts (half-skips) to display in 2D view.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::OwnerView</name>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::PAUT</name>
    <message>
        <source>PA/UT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device does not support simultaneous PA and UT.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::PCSDisplay</name>
    <message>
        <source>PCS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe Center Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Probe Center Spacing display (TOFD only).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::PRF</name>
    <message>
        <source>Controls the maximum A-Scan pulser repetition frequency. The actual PRF may be reduced by range and delay settings. See manual.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max PRF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Pulse Repetition Freq</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Palette</name>
    <message>
        <source>View Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selects the color palette used to show the amplitude or depth in views.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ParamList</name>
    <message>
        <source>N/A</source>
        <comment>text shown when item is unavailable in the choice list</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::PartDisplay</name>
    <message>
        <source>Part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable part display.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::PartGeometry</name>
    <message>
        <source>Part Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape of the part to inspect.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::PartOverlay</name>
    <message>
        <source>Part Overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable part overlay display.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::PartSerialNumber</name>
    <message>
        <source>Serial #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number of the part currently being inspected. Printed in the report.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::PitchCatch</name>
    <message>
        <source>Are the probes used in pitch-and-catch?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch and Catch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch-Catch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::PowerSaving</name>
    <message>
        <source>Power Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power saving options.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::PowerSupply</name>
    <message>
        <source>Total Power</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Probe</name>
    <message>
        <source>P%1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A phased-array probe uses at most 128 elements.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeBackDistance</name>
    <message>
        <source>Probe Back Dist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe Back Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe offset on wedge, referenced from the back of the wedge.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenter3d</name>
    <message>
        <source>Probe Center (3D)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenterFromBack</name>
    <message>
        <source>Probe Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe Center From Wedge Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe offset on wedge, referenced from the probe elements center to the back of the wedge.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenterSpacing</name>
    <message>
        <source>W%1 Spacing/PCS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W%1 Probe Center Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance between interface center of each associated probe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance between interface center of each probe used in this scan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe Center Spacing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeInfo</name>
    <message>
        <source>Insert the probe configuration details into the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeInset</name>
    <message>
        <source>Depth of the probe insertion in the wedge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe Inset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeNameRx</name>
    <message>
        <source>Probe RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receive probe used for this scan.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeNameTx</name>
    <message>
        <source>Probe TX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe TX/RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transmit probe used for this scan.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeQty</name>
    <message>
        <source>Choose the number of probes you are using. For a pulse-echo setup, choose 1. For a pitch-&amp;-catch or tandem setup, choose 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe Qty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeSideDistance</name>
    <message>
        <source>Probe Side Dist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe Side Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe offset on wedge,referenced from the side of the wedge.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ProbesPinOverlap</name>
    <message>
        <source>Probes Pin Overlap</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ProcedureRef</name>
    <message>
        <source>Custom Procedure Reference identifier. Printed in the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Procedure Ref</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Procedure Reference</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::PulseType</name>
    <message>
        <source>Pulse Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of waveform used to excite the transducer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::PulseWidth</name>
    <message>
        <source>Adjusts the width of the square wave pulser for all channels. Adjust to match the half cycle wavelength for the probe being used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse Width</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Radius</name>
    <message>
        <source>%1 Bevel Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius of the bevel curve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius of the pipe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radius of curvature of the wedge.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::RangePath</name>
    <message>
        <source>Length of the scan, for all beams.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range Path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::RangeTime</name>
    <message>
        <source>Range Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDevice</name>
    <message>
        <source>Rec. Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the device to use for recording.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDeviceReady</name>
    <message>
        <source>Is the currently selected device ready for recording?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rec. Dev. Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording Device Ready</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDuration</name>
    <message>
        <source>Recording duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the time of recording in seconds. The timer ends then the recording stops.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::RefAmplitude</name>
    <message>
        <source>The desired reference amplitude.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Used as reference for AWS, TCG and sensitivity)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The peak amplitude is saturated.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::RefDb</name>
    <message>
        <source>Reference dB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::RefTolerance</name>
    <message>
        <source>Acceptable margin of error for the TCG reference amplitude.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amp Tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCG Amplitude Tolerance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ReferenceAScan</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference A-Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selects the Reference A-Scan to display in the view background.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorFirstDepth</name>
    <message>
        <source>Depth of the first reflector (Side-Drilled Hole or Thickness).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Depth</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorInterval</name>
    <message>
        <source>Depth Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance between each reflector, in depth. Used to increment automatically the depth, for convenience.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorOne</name>
    <message>
        <source>Position of the first reflector. First reference Radius (Path), SDH (Depth) or Thickness (Depth).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorTwo</name>
    <message>
        <source>Position of the second reflector. Second reference Radius (Path), SDH (Depth) or Thickness (Depth).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorZoneThickness</name>
    <message>
        <source>Box Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness of the zone of interest around the reflector. Any data outside this zone will not be considered.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::RefractedAngle</name>
    <message>
        <source>Refracted Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defines the refracted angle of the beam in part (using part velocity).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::RejectMode</name>
    <message>
        <source>Activates signal flattening when the signal is below the threshold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::RejectThreshold</name>
    <message>
        <source>Reject Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejection Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal threshold below which samples are rejected.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ReportLogoFile</name>
    <message>
        <source>Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo File Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo file path to include in report.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ReportType</name>
    <message>
        <source>Either Short or Long (detailed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ResetPositionTo</name>
    <message>
        <source>%1 Reset Pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Reset Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The position of the encoder on reset, on axis %1 (refering to part datum).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Resolution</name>
    <message>
        <source>%1 Enc Resol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Encoder Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encoder's resolution (ticks/mm) or (ticks/inch)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::RightRuler</name>
    <message>
        <source>Right Ruler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable right ruler display.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::RoofAngle</name>
    <message>
        <source>Defines actual machined angle of the roof angle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roof Angle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::RootFaceLeft</name>
    <message>
        <source>Face Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of root face left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root Face Left</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::RootFaceRight</name>
    <message>
        <source>Face Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of root face right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root Face Right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::RootGap</name>
    <message>
        <source>Root Gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root gap distance.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::RotationX</name>
    <message>
        <source>X Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate the probe around the x axis relative to the origin.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::RotationY</name>
    <message>
        <source>Y Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate the probe around the y axis relative to the origin.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::RotationZ</name>
    <message>
        <source>W%1 Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wedge %1 Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate the probe around the z axis relative to the origin.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Rulers</name>
    <message>
        <source>Rulers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable rulers display.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Sample</name>
    <message>
        <source>Sample #</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::SamplesPerMm</name>
    <message>
        <source>Path Res.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scanning resolution, either in samples/mm or samples/inch.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Scan</name>
    <message>
        <source>No probe selected or no appropriate probe available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S%1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ScanAxisDisplay</name>
    <message>
        <source>Scan Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable scan axis display.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ScanDutyCycle</name>
    <message>
        <source>Over duty-cycle, lower PRF and/or shorten acquisition range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ScanEncoder</name>
    <message>
        <source>S.Axis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ScanFrame</name>
    <message>
        <source>Scan Frame</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ScanInfo</name>
    <message>
        <source>Insert the scan configuration details into the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ScanMono</name>
    <message>
        <source>"%1" : Incompatible Probe Selected. Mono-Element scans require mono-element probes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No probe selected or no appropriate probe available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot perform 2 mono-element scan on the same mono-channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX probe must either be connected to "%1" or "%2".</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX probe is connected to "%1", RX probe must be connected to "%2".</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ScanMonoTOFD</name>
    <message>
        <source>TOFD probes must be on wedges.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOFD scans require two probes and at least one is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dual Crystal probes are not compatible with TOFD scans.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOFD scans require identical Refracted Angles for both wedges.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ScanOffset</name>
    <message>
        <source>W%1 Scan Off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wedge %1 Scan Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate the probe in the y axis according to the origin.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ScanPA</name>
    <message>
        <source>Incompatible Probe Selected. Phased-array scans require phased-array probes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ScanPower</name>
    <message>
        <source>Scan Power Requirement</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ScanQty</name>
    <message>
        <source>Scan Qty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ScanSampleIndex</name>
    <message>
        <source>Absolute Sample #</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Screen</name>
    <message>
        <source>Screen Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjusts the brightness of the screen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ScrollBar</name>
    <message>
        <source>ScrollBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Bar.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ScrollingMode</name>
    <message>
        <source>View Scrolling Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the scrolling mode of the view.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Select</name>
    <message>
        <source>Measurement %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement %1 select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select which measurement you want at position %1 in the measurement bar.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::SensitivityAmplitudeTolerance</name>
    <message>
        <source>Amp Tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude Tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The acceptable tolerance around the desired reference amplitude.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::SensitivityCalStatus</name>
    <message>
        <source>Calibration status of the Angular Corrected Gain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity Cal Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::SensitivityReferenceType</name>
    <message>
        <source>Ref Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity reference type.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Serial</name>
    <message>
        <source>Serial #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number of the probe. Printed in the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number of the wedge. Printed in the report.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Setup</name>
    <message>
        <source>Encoding Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encoding setup used.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ShearWaveVelocity</name>
    <message>
        <source>Velocity SW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shear or transverse wave velocity (mm/µs or in/µs).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ShortMenu</name>
    <message>
        <source>If set, shows most frequently used menu parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ShowBScan</name>
    <message>
        <source>Show B-Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show B-Scan data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display or not the data of the B-Scan.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ShowStraighteningIndicators</name>
    <message>
        <source>Show the straightening indicators in the TOFD and A-Scan view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight. Indicators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straightening Indicators</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::SignalRectification</name>
    <message>
        <source>Selects the way A-scan signals are rectified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal Rectification</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Site</name>
    <message>
        <source>Describes the site/location of the job. Printed in the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::SkewAngle</name>
    <message>
        <source>Angle at which the S-scan plane is skewed (from top view). Probably less than 60 degrees.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skew Angle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::SlavePositionMode</name>
    <message>
        <source>Placement of the probe being followed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positioning Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Smoothing</name>
    <message>
        <source>Selects signal smoothing intensity (Rectified signal only).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::SoftwareGain</name>
    <message>
        <source>Software Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional gain added by the software (Analysis only).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft. Gain</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Start</name>
    <message>
        <source>%1 Start Pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Start Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first acquisition location on axis %1 (refering to part datum).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::StartAngle</name>
    <message>
        <source>Angle of the first beam.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::StartPath</name>
    <message>
        <source>Distance at which your scan starts recording samples, for all beams.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::StartTime</name>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Step</name>
    <message>
        <source>%1 Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The distance between each acquired scan (grid).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Stop</name>
    <message>
        <source>%1 Stop Pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first acquisition location on axis %1 (refering to part datum).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::StopAngleUser</name>
    <message>
        <source>Angle of the last beam.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Angle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::StopPath</name>
    <message>
        <source>Distance at which your scan stops recording samples, for all beams.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::StopTime</name>
    <message>
        <source>Stop Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::StreamDirection</name>
    <message>
        <source>Flow direction in the pipe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Stream Direction display.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::SubSampling</name>
    <message>
        <source>A ratio determining how much data to discard in order to reduce the resulting file size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chosen Sub-Samp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chosen Sub-Sampling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub-Sampling</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::SubSamplingSelector</name>
    <message>
        <source>Auto: 1:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A ratio determining how much data to discard in order to reduce the resulting file size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub-Sampling</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::TCGShow</name>
    <message>
        <source>Show TCG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display TCG Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows or hides the TCG Curve in the A-Scan.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::TandemAutoFindAngle</name>
    <message>
        <source>Auto Find Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Find Angle mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use to find the optimized angle in tandem mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::TandemModeToggle</name>
    <message>
        <source>Tandem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tandem mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use to make tandem scan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::TheoreticalTimeBackwall</name>
    <message>
        <source>Theo. Time BW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theoretical Time Backwall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time distance that represents the position of the backwall (theoretical).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::TheoreticalTimeLateralWave</name>
    <message>
        <source>Theo. Time LW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theoretical Time Lateral Wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time distance that represents the position of the lateral wave (theoretical).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Thickness</name>
    <message>
        <source>Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness of the inspected part.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ThresholdPalette</name>
    <message>
        <source>Threshold %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::TiltAngle</name>
    <message>
        <source>Angle at which the S-scan plane is tilted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt Angle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInAcquisition</name>
    <message>
        <source>Max Distance/Time in the Wedge, depends on exit point, focal lense delay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Acquistion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time of Flight One Beam In Acquistion</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInMaterial</name>
    <message>
        <source>Distance/Time in material, stopPath x 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time of Flight One Beam In Material</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInWedgeMax</name>
    <message>
        <source>Max Distance/Time in the Wedge, depends on exit point, focal lense delay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Wedge Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time of Flight One Beam Max</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamMax</name>
    <message>
        <source>Max Distance/Time from initial pulse to last echo. (Time in wedge max + Time in material) x 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time of Flight One Beam Max</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::TimedRecording</name>
    <message>
        <source>Enables recording time-based timer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timed recording</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Tol</name>
    <message>
        <source>Tolerance %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenuation for an intermediate DAC curve, in dB or percentage relative to the main DAC curve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenuation for an intermediate DGS curve, in dB or percentage relative to the main DGS curve.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::TopBevelWidth</name>
    <message>
        <source>Length of top bevel from one side to the other, including the gap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Bevel Width</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::TopRuler</name>
    <message>
        <source>Top Ruler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable top ruler display.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::TransferLoss</name>
    <message>
        <source>Transfer Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer Loss - Gain compensation due to surface contact.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Translate</name>
    <message>
        <source>Translate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation of the reference plane for S-scan deflection. Very important for pitch-&amp;-catch skewed scans.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateX</name>
    <message>
        <source>Translate X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate the probe in the x axis according to the origin (Center Line).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateY</name>
    <message>
        <source>Translate Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate the probe in the y axis according to the origin.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateZ</name>
    <message>
        <source>Translate Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate the probe in the z axis according to the origin.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::TravelMode</name>
    <message>
        <source>Choose the way time-base is interpreted.  Half is for pulse-echo. Full is for pitch-&amp;-catch or tandem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travel Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Trigger</name>
    <message>
        <source>"At PRF" only works using a single non-averaged rectified UT scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>"At PRF" is restricted to single axis encoding (Scan Axis Only).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger scan continuously or according to the encoder position.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::TrueDepthValue</name>
    <message>
        <source>(Corrected for part thickness)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Type</name>
    <message>
        <source>Hardware encoders must be of same kind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Enc Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Encoder Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defines the kind of probe used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defines which specific type of scan this is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape of the weld.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shape of the wedge (if any).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The type of encoder for axis %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wedge Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weld Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::UIPalette</name>
    <message>
        <source>Background Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors used in the user interface.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::UnitSystem</name>
    <message>
        <source>Measurement system used by the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::UserScanType</name>
    <message>
        <source>Phased Array scans are not supported on curved surfaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity of PA scans is over the limit of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity of Mono-Element(incl. TOFD) scans is over the limit of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity of scans is over the limit of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defines the specific type of scan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::UserState</name>
    <message>
        <source>Cannot start analysis: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start acquisition: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Requested State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>state</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Velocity</name>
    <message>
        <source>The current material velocity used by this scan.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::VerticalGrid</name>
    <message>
        <source>Vertical Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable vertical grid display.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::View2dType</name>
    <message>
        <source>View Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::View3DInfo</name>
    <message>
        <source>3D Views Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert 3D view images in report.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ViewOrientation</name>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point of view for the 3D display.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ViewTag</name>
    <message>
        <source>Show Measures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Measures in View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable the display of cursor measurement overlays in the view area.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::VirtualChannelQty</name>
    <message>
        <source>Virt. Chan. Qty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual Channel Quantity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::WarningInfo</name>
    <message>
        <source>Insert the warnings details into the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnings Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::WaveMode</name>
    <message>
        <source>Tells the system which material wave mode to use : Longitudinal (LW) or Shear (SW). Snell's law used accordingly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tells the system which material wave mode to use: Longitudinal (LW) or Shear (SW). For mono-element, set before setting Refracted Angle below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Wedge</name>
    <message>
        <source>W%1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeCoordinate</name>
    <message>
        <source>SD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayCalStatus</name>
    <message>
        <source>Calibration status of wedge delay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wedge Delay Cal Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayReference</name>
    <message>
        <source>Depth or Path of the reference used to calibrate the Wedge Delay.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayReferenceType</name>
    <message>
        <source>Ref Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wedge delay reference type.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayTolerance</name>
    <message>
        <source>Sets the tolerance of the error in wedge delay, used in the delay correction wizard.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDisplay</name>
    <message>
        <source>Wedge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable wedge display.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeInfo</name>
    <message>
        <source>Insert the wedge configuration details into the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wedge Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::WedgePosition</name>
    <message>
        <source>The wedge sits on a surface without radius (the part is as thick as its radius).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::Width</name>
    <message>
        <source>%1 Bevel Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length from root gap center to the weld side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of the wedge front. In most cases, this is the shortest dimension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::WindowDisplay</name>
    <message>
        <source>Scan Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable scan area display.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::WireDisplay</name>
    <message>
        <source>Wire Frame Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable wire frame display. Shows only the contour of the wedge.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::WizardType</name>
    <message>
        <source>Calibration Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the TCG calibration mode.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::WorldCoordinate</name>
    <message>
        <source>SD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::XOffset</name>
    <message>
        <source>X Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The distance between the exit point and the wedge front.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ZoomSmallestAxisSize</name>
    <message>
        <source>Zoom Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Smallest Axis factor.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ZoomView</name>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom factor.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Parameter::ZoomView2</name>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom factor.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dB/in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dB/m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dB/mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dB/µs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>g/mm³</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in/µs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm/µs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spl/in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spl/mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ticks/in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ticks/mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ticks/°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>µs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
