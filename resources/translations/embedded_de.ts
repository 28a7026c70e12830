<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>List_Member</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Reference %1</source>
        <translation>Referenz %1</translation>
    </message>
    <message>
        <source>Ch. A</source>
        <translation>Kan. A</translation>
    </message>
    <message>
        <source>Ch. B</source>
        <translation>Kan. B</translation>
    </message>
    <message>
        <source>LW %1</source>
        <translation>LW %1</translation>
    </message>
    <message>
        <source>SW %1</source>
        <translation>TW %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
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
        <translation>10 Stufen</translation>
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
        <translation>16 Bit</translation>
    </message>
    <message>
        <source>1D probe with 2D element.</source>
        <translation>1D-Prüfkopf mit 2D-Element.</translation>
    </message>
    <message>
        <source>1D rotation angle not supported.</source>
        <translation>1D-Drehwinkel nicht unterstützt.</translation>
    </message>
    <message>
        <source>1D skew angle not supported.</source>
        <translation>1D-Schielwinkel nicht unterstützt.</translation>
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
        <translation>2D-Linearscan nicht unterstützt.</translation>
    </message>
    <message>
        <source>30 FBH Resolution Block</source>
        <translation>Auflösungskörper 30 FBB</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>3D-Ansicht</translation>
    </message>
    <message>
        <source>4-Step</source>
        <translation>4 Stufen</translation>
    </message>
    <message>
        <source>5-Step</source>
        <translation>5 Stufen</translation>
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
        <translation>8 Bit</translation>
    </message>
    <message>
        <source>A-scan</source>
        <translation>A-Scan</translation>
    </message>
    <message>
        <source>ACCP Level II</source>
        <translation>ACCP Stufe II</translation>
    </message>
    <message>
        <source>ACCP Level III</source>
        <translation>ACCP Stufe III</translation>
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
        <translation>ASNT ZfP Stufe III</translation>
    </message>
    <message>
        <source>ASTM E317, Hori &amp; Verti. Lin.</source>
        <translation>ASTM E317, horiz. und vert. Lin.</translation>
    </message>
    <message>
        <source>ASTM E317, Resolution</source>
        <translation>ASTM E317, Auflösung</translation>
    </message>
    <message>
        <source>AWS</source>
        <translation>AWS</translation>
    </message>
    <message>
        <source>AWS Resolution</source>
        <translation>AWS-Auflösung</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Fehlt</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolut</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Übernommen</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>Alarm 1 Inverted</source>
        <translation>Alarm 1 invertiert</translation>
    </message>
    <message>
        <source>Alarm 1 On</source>
        <translation>Alarm 1 ein</translation>
    </message>
    <message>
        <source>Alarm 2 Inverted</source>
        <translation>Alarm 2 invertiert</translation>
    </message>
    <message>
        <source>Alarm 2 On</source>
        <translation>Alarm 2 ein</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>All Probe</source>
        <translation>Ganzer Prüfkopf</translation>
    </message>
    <message>
        <source>All elements are de-activated.</source>
        <translation>Alle Elemente sind deaktiviert.</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Alphabetical</source>
        <translation>Alphabetisch</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Amplitude Mode</source>
        <translation>Amplitudenmodus</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>Angles not in same quadrant.</source>
        <translation>Winkel nicht im selben Quadranten.</translation>
    </message>
    <message>
        <source>Angular</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Angular Box</source>
        <translation>Winkelbox</translation>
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
        <translation>Auto: Mittel (2.1-9.1 MHz)</translation>
    </message>
    <message>
        <source>Automated</source>
        <translation>Autom.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Averaging</source>
        <translation>Mittelung</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Axial</translation>
    </message>
    <message>
        <source>Axial Concave</source>
        <translation>Axial konkav</translation>
    </message>
    <message>
        <source>Axial Convex</source>
        <translation>Axial konvex</translation>
    </message>
    <message>
        <source>B-scan</source>
        <translation>B-Scan</translation>
    </message>
    <message>
        <source>B-scan Corrected</source>
        <translation>B-Scan korrigiert</translation>
    </message>
    <message>
        <source>Back Wall</source>
        <translation>Rückwand</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Beam View</source>
        <translation>Strahlansicht</translation>
    </message>
    <message>
        <source>Beam exit point outside wedge.</source>
        <translation>Schallaustrittspunkt außerhalb des Vorlaufkeils.</translation>
    </message>
    <message>
        <source>Beam reflected back into wedge.</source>
        <translation>Strahl in den Vorlaufkeil zurückreflektiert.</translation>
    </message>
    <message>
        <source>Berylium</source>
        <translation>Beryllium</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Bottom Left Column</source>
        <translation>Spalte unten links</translation>
    </message>
    <message>
        <source>Bottom Left Row</source>
        <translation>Zeile unten links</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Bottom Right Column</source>
        <translation>Spalte unten rechts</translation>
    </message>
    <message>
        <source>Bottom Right Row</source>
        <translation>Zeile unten rechts</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Unten-links</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Unten-rechts</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Messing</translation>
    </message>
    <message>
        <source>Broad (0.2-20.0 MHz)</source>
        <translation>Breit (0.2-20.0 MHz)</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronze</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>C-scan</source>
        <translation>C-Scan</translation>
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
        <translation>CSV-Datei</translation>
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
        <translation>Kartesisch</translation>
    </message>
    <message>
        <source>Cartesian Extractor</source>
        <translation>Kartesischer Extraktor</translation>
    </message>
    <message>
        <source>Ch. A RX</source>
        <translation>Kan. A E</translation>
    </message>
    <message>
        <source>Ch. A TX/RX</source>
        <translation>Kan. A S/E</translation>
    </message>
    <message>
        <source>Ch. B RX</source>
        <translation>Kan. B E</translation>
    </message>
    <message>
        <source>Ch. B TX/RX</source>
        <translation>Kan. B S/E</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Lädt</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Rund</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>Circumference Concave</source>
        <translation>Umfang konkav</translation>
    </message>
    <message>
        <source>Circumference Convex</source>
        <translation>Umfang konvex</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Constant Depth</source>
        <translation>Konstante Tiefe</translation>
    </message>
    <message>
        <source>Constant Offset</source>
        <translation>Konstanter Versatz</translation>
    </message>
    <message>
        <source>Constant Path</source>
        <translation>Konstanter Schallweg</translation>
    </message>
    <message>
        <source>Constant dB</source>
        <translation>Konstante dB</translation>
    </message>
    <message>
        <source>Conventional</source>
        <translation>Konventionell</translation>
    </message>
    <message>
        <source>Convex limits reached.</source>
        <translation>Konvexe Grenzen erreicht.</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Kupfer</translation>
    </message>
    <message>
        <source>Copy To</source>
        <translation>Kopieren nach</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korrigiert</translation>
    </message>
    <message>
        <source>Corrected Box</source>
        <translation>Korrigierte Box</translation>
    </message>
    <message>
        <source>Corrected Cumul Frame</source>
        <translation>Korrigierter Summen-Frame</translation>
    </message>
    <message>
        <source>Cross hair</source>
        <translation>Fadenkreuz</translation>
    </message>
    <message>
        <source>Cumul FL</source>
        <translation>Summen-FG</translation>
    </message>
    <message>
        <source>Cumul Frame</source>
        <translation>Summen-Frame</translation>
    </message>
    <message>
        <source>Cumul Sample</source>
        <translation>Summen-Abtastwert</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Custom U/J</source>
        <translation>Benutzerdef. U/J</translation>
    </message>
    <message>
        <source>Custom V/Bevel</source>
        <translation>Benutzerdef. V/Fase</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Benutzerdefiniert...</translation>
    </message>
    <message>
        <source>Cut angle sides equal.</source>
        <translation>Seiten des Schnittwinkels gleich.</translation>
    </message>
    <message>
        <source>D-scan</source>
        <translation>D-Scan</translation>
    </message>
    <message>
        <source>DAC</source>
        <translation>DAC</translation>
    </message>
    <message>
        <source>DAC Cursor</source>
        <translation>DAC-Cursor</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>DD-MM-YY</source>
        <translation>TT-MM-JJ</translation>
    </message>
    <message>
        <source>DGS</source>
        <translation>AVG</translation>
    </message>
    <message>
        <source>DGS Cursor</source>
        <translation>AVG-Cursor</translation>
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
        <translation>Daten</translation>
    </message>
    <message>
        <source>Date Stamped</source>
        <translation>Mit Zeitstempel</translation>
    </message>
    <message>
        <source>Date modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Dependency Forwarder</source>
        <translation>Abhängigkeitsweiterleitung</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Depth Mode</source>
        <translation>Tiefenmodus</translation>
    </message>
    <message>
        <source>Depth SDH</source>
        <translation>Tiefe QB</translation>
    </message>
    <message>
        <source>Differential</source>
        <translation>Differenziell</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Entlädt</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Double U</source>
        <translation>Doppel-U</translation>
    </message>
    <message>
        <source>Double V</source>
        <translation>Doppel-V</translation>
    </message>
    <message>
        <source>Down Stream</source>
        <translation>Stromabwärts</translation>
    </message>
    <message>
        <source>Downstream</source>
        <translation>Stromabwärts</translation>
    </message>
    <message>
        <source>Dual Crystal</source>
        <translation>SE</translation>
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
        <translation>ERG</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source>Element outside wedge.</source>
        <translation>Element außerhalb des Vorlaufkeils.</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulator</translation>
    </message>
    <message>
        <source>Encoded B-scan</source>
        <translation>Weggebergesteuerter B-Scan</translation>
    </message>
    <message>
        <source>Encoded C-scan</source>
        <translation>Weggebergesteuerter C-Scan</translation>
    </message>
    <message>
        <source>Encoded D-scan</source>
        <translation>Weggebergesteuerter D-Scan</translation>
    </message>
    <message>
        <source>Encoded End</source>
        <translation>Weggebergesteuerte Stirnansicht</translation>
    </message>
    <message>
        <source>Encoded TOFD</source>
        <translation>Weggebergesteuertes TOFD</translation>
    </message>
    <message>
        <source>Encoded Top</source>
        <translation>Weggebergesteuerte Draufsicht</translation>
    </message>
    <message>
        <source>Encoder Stamped</source>
        <translation>Mit Weggeberposition</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Stirn</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>F-F</source>
        <translation>F-F</translation>
    </message>
    <message>
        <source>Facing</source>
        <translation>Gegenüber</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>Dateipfad</translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation>Gefiltert</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Eben</translation>
    </message>
    <message>
        <source>Flat Bottom Hole</source>
        <translation>Flachbodenbohrung</translation>
    </message>
    <message>
        <source>Focal Law</source>
        <translation>Fokusgesetz</translation>
    </message>
    <message>
        <source>Focus behind wedge offset.</source>
        <translation>Fokus hinter dem Keilversatz.</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Vordergrund</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Frame Extractor</source>
        <translation>Frame-Extraktor</translation>
    </message>
    <message>
        <source>Frame Object</source>
        <translation>Frame-Objekt</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Freihand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Voll</translation>
    </message>
    <message>
        <source>Full Path</source>
        <translation>Voller Schallweg</translation>
    </message>
    <message>
        <source>Full Time</source>
        <translation>Volle Zeit</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Voll geladen</translation>
    </message>
    <message>
        <source>Function received invalid arguments.</source>
        <translation>Die Funktion erhielt ungültige Argumente.</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>Gate Alarm 1</source>
        <translation>Blendenalarm 1</translation>
    </message>
    <message>
        <source>Gate Alarm 2</source>
        <translation>Blendenalarm 2</translation>
    </message>
    <message>
        <source>Geometry View</source>
        <translation>Geometrieansicht</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Glass (plate)</source>
        <translation>Glas (Platte)</translation>
    </message>
    <message>
        <source>Glycerine</source>
        <translation>Glyzerin</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Graphite/Epoxy</source>
        <translation>Graphit/Epoxid</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Grid Position</source>
        <translation>Rasterposition</translation>
    </message>
    <message>
        <source>Half Path</source>
        <translation>Halber Schallweg</translation>
    </message>
    <message>
        <source>Half Time</source>
        <translation>Halbe Zeit</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Verborgen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>High (4.25-19.0 MHz)</source>
        <translation>Hoch (4.25-19.0 MHz)</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Horizontal Left</source>
        <translation>Horizontal links</translation>
    </message>
    <message>
        <source>Horizontal Right</source>
        <translation>Horizontal rechts</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <source>Hyperbolic</source>
        <translation>Hyperbolisch</translation>
    </message>
    <message>
        <source>IFT Gate</source>
        <translation>IFT-Blende</translation>
    </message>
    <message>
        <source>IIW A2</source>
        <translation>IIW A2</translation>
    </message>
    <message>
        <source>IIW-Type 1</source>
        <translation>IIW Typ 1</translation>
    </message>
    <message>
        <source>IIW-Type 2</source>
        <translation>IIW Typ 2</translation>
    </message>
    <message>
        <source>IOW Beam Profile</source>
        <translation>IOW-Strahlprofil</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>Bilddateien</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Inconel</source>
        <translation>Inconel</translation>
    </message>
    <message>
        <source>Incremental</source>
        <translation>Inkrementell</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Index Encoder</source>
        <translation>Index-Weggeber</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Inside Pipe</source>
        <translation>Rohrinnenseite</translation>
    </message>
    <message>
        <source>Inspection3D</source>
        <translation>Prüfung 3D</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Invalid focalisation for scan.</source>
        <translation>Ungültige Fokussierung für den Scan.</translation>
    </message>
    <message>
        <source>Invalid scan type.</source>
        <translation>Ungültiger Scantyp.</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Eisen</translation>
    </message>
    <message>
        <source>Iron, cast</source>
        <translation>Gusseisen</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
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
        <translation>Max. halten</translation>
    </message>
    <message>
        <source>L-scan</source>
        <translation>L-Scan</translation>
    </message>
    <message>
        <source>LW Velocity</source>
        <translation>LW-Schallgeschwindigkeit</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Blei</translation>
    </message>
    <message>
        <source>Leading Flank</source>
        <translation>Vorderflanke</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Level I</source>
        <translation>Stufe I</translation>
    </message>
    <message>
        <source>Level II</source>
        <translation>Stufe II</translation>
    </message>
    <message>
        <source>Level III</source>
        <translation>Stufe III</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Linear Fast</source>
        <translation>Linear schnell</translation>
    </message>
    <message>
        <source>Linear Medium</source>
        <translation>Linear mittel</translation>
    </message>
    <message>
        <source>Linear P&amp;C</source>
        <translation>Linear S-E</translation>
    </message>
    <message>
        <source>Linear PE</source>
        <translation>Linear IE</translation>
    </message>
    <message>
        <source>Linear Slow</source>
        <translation>Linear langsam</translation>
    </message>
    <message>
        <source>Linear element mismatch.</source>
        <translation>Lineare Elemente passen nicht zusammen.</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Low (0.24-7.3 MHz)</source>
        <translation>Niedrig (0.24-7.3 MHz)</translation>
    </message>
    <message>
        <source>MM-DD-YY</source>
        <translation>MM-TT-JJ</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnesium</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Merged C-Scan</source>
        <translation>Zusammengeführter C-Scan</translation>
    </message>
    <message>
        <source>Merged C-Scan Encoded</source>
        <translation>Zusammengeführter C-Scan weggebergesteuert</translation>
    </message>
    <message>
        <source>Merged End</source>
        <translation>Zusammengeführte Stirnansicht</translation>
    </message>
    <message>
        <source>Merged End Encoded</source>
        <translation>Zusammengeführte Stirnansicht weggebergesteuert</translation>
    </message>
    <message>
        <source>Merged Side</source>
        <translation>Zusammengeführte Seitenansicht</translation>
    </message>
    <message>
        <source>Merged Top</source>
        <translation>Zusammengeführte Draufsicht</translation>
    </message>
    <message>
        <source>Merged Top Encoded</source>
        <translation>Zusammengeführte Draufsicht weggebergesteuert</translation>
    </message>
    <message>
        <source>Metal Path</source>
        <translation>Schallweg im Metall</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>Mid (2.1-9.1 MHz)</source>
        <translation>Mittel (2.1-9.1 MHz)</translation>
    </message>
    <message>
        <source>Mini IIW-2</source>
        <translation>Mini IIW-2</translation>
    </message>
    <message>
        <source>Mini Resolution</source>
        <translation>Mini-Auflösung</translation>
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
        <translation>Fokuspunkt und Schallaustrittspunkt passen nicht zusammen.</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Einzel</translation>
    </message>
    <message>
        <source>Mono Circular</source>
        <translation>Einzel rund</translation>
    </message>
    <message>
        <source>Mono P&amp;C</source>
        <translation>Einzel S-E</translation>
    </message>
    <message>
        <source>Mono PE</source>
        <translation>Einzel IE</translation>
    </message>
    <message>
        <source>Mono Square</source>
        <translation>Einzel quadratisch</translation>
    </message>
    <message>
        <source>Mono, Full Rectified</source>
        <translation>Einzel, vollweggleichgerichtet</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Verschieben nach</translation>
    </message>
    <message>
        <source>Navships Test</source>
        <translation>Navships-Test</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>Nickel</translation>
    </message>
    <message>
        <source>No TOFD</source>
        <translation>Ohne TOFD</translation>
    </message>
    <message>
        <source>No TOFD, Full Rectified</source>
        <translation>Ohne TOFD, vollweggleichgerichtet</translation>
    </message>
    <message>
        <source>No Type</source>
        <translation>Ohne Typ</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Keine Daten</translation>
    </message>
    <message>
        <source>No interface</source>
        <translation>Keine Grenzfläche</translation>
    </message>
    <message>
        <source>No probes for scan.</source>
        <translation>Keine Prüfköpfe für den Scan.</translation>
    </message>
    <message>
        <source>No solution found.</source>
        <translation>Keine Lösung gefunden.</translation>
    </message>
    <message>
        <source>Non-corrected S-scan</source>
        <translation>Unkorrigierter S-Scan</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>Numerical</source>
        <translation>Numerisch</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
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
        <translation>Andere</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Outside Pipe</source>
        <translation>Rohraußenseite</translation>
    </message>
    <message>
        <source>Overall View</source>
        <translation>Gesamtansicht</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>P1 - Mono Circular Ch. A TX/RX</source>
        <translation>P1 - Einzel rund Kan. A S/E</translation>
    </message>
    <message>
        <source>P1 - Mono Square Ch. A TX/RX</source>
        <translation>P1 - Einzel quadratisch Kan. A S/E</translation>
    </message>
    <message>
        <source>P1 - Phased-Array 1D</source>
        <translation>P1 - GS 1D</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>PA Probe</source>
        <translation>PA-Prüfkopf</translation>
    </message>
    <message>
        <source>PA, Full Rectified</source>
        <translation>PA, vollweggleichgerichtet</translation>
    </message>
    <message>
        <source>PA, Full Rectified with Wedge</source>
        <translation>PA, vollweggleichgerichtet mit Vorlaufkeil</translation>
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
        <translation>Parametergruppe</translation>
    </message>
    <message>
        <source>Param List</source>
        <translation>Parameterliste</translation>
    </message>
    <message>
        <source>Part Reference</source>
        <translation>Bauteilbezug</translation>
    </message>
    <message>
        <source>Part View</source>
        <translation>Bauteilansicht</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Teilweise</translation>
    </message>
    <message>
        <source>Path Mode</source>
        <translation>Schallwegmodus</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Spitze</translation>
    </message>
    <message>
        <source>PeakHold</source>
        <translation>Spitzenwert halten</translation>
    </message>
    <message>
        <source>Pending Charge</source>
        <translation>Ladung ausstehend</translation>
    </message>
    <message>
        <source>Pending Discharge</source>
        <translation>Entladung ausstehend</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Phased Array</source>
        <translation>Gruppenstrahler</translation>
    </message>
    <message>
        <source>Phased-Array</source>
        <translation>Gruppenstrahler</translation>
    </message>
    <message>
        <source>Phased-Array 1D</source>
        <translation>GS 1D</translation>
    </message>
    <message>
        <source>Phased-Array 2D</source>
        <translation>GS 2D</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Plan View</source>
        <translation>Planansicht</translation>
    </message>
    <message>
        <source>Planar</source>
        <translation>Eben</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Platte</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiv</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Prüfkopf</translation>
    </message>
    <message>
        <source>Probe View</source>
        <translation>Prüfkopfansicht</translation>
    </message>
    <message>
        <source>Probe spacing must be smaller than the diameter.</source>
        <translation>Der Prüfkopfabstand muss kleiner als der Durchmesser sein.</translation>
    </message>
    <message>
        <source>Probe1d</source>
        <translation>Prüfkopf 1D</translation>
    </message>
    <message>
        <source>Probe2d</source>
        <translation>Prüfkopf 2D</translation>
    </message>
    <message>
        <source>ProbeMono</source>
        <translation>Einzelschwinger-Prüfkopf</translation>
    </message>
    <message>
        <source>ProbeMonoCircular</source>
        <translation>Runder Einzelschwinger-Prüfkopf</translation>
    </message>
    <message>
        <source>Pulse Trig</source>
        <translation>Pulstrigger</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Quadrature</source>
        <translation>Quadratur</translation>
    </message>
    <message>
        <source>RX Delay Histogram</source>
        <translation>Histogramm der Empfangsverzögerungen</translation>
    </message>
    <message>
        <source>RX side</source>
        <translation>Empfangsseite</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Record State</source>
        <translation>Aufnahmezustand</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rechteckig</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Ref</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Ref. A-Scan</source>
        <translation>Ref.-A-Scan</translation>
    </message>
    <message>
        <source>Reject State</source>
        <translation>Ablehnungszustand</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Fern</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>RunTime-Input</source>
        <translation>Laufzeiteingabe</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>S/L-scan</source>
        <translation>S/L-Scan</translation>
    </message>
    <message>
        <source>S1 - Sectorial PE Gain</source>
        <translation>S1 - Sektor IE Gain</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>SC</translation>
    </message>
    <message>
        <source>SW Velocity</source>
        <translation>TW-Schallgeschwindigkeit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Scan &amp; Index Axes</source>
        <translation>Scan- und Indexachse</translation>
    </message>
    <message>
        <source>Scan Axis Only</source>
        <translation>Nur Scanachse</translation>
    </message>
    <message>
        <source>Scan Encoder</source>
        <translation>Scan-Weggeber</translation>
    </message>
    <message>
        <source>Scan Trig</source>
        <translation>Scantrigger</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Laufend</translation>
    </message>
    <message>
        <source>Scrolling B-scan</source>
        <translation>Laufender B-Scan</translation>
    </message>
    <message>
        <source>Scrolling C-scan</source>
        <translation>Laufender C-Scan</translation>
    </message>
    <message>
        <source>Scrolling D-scan</source>
        <translation>Laufender D-Scan</translation>
    </message>
    <message>
        <source>Scrolling End</source>
        <translation>Laufende Stirnansicht</translation>
    </message>
    <message>
        <source>Scrolling TOFD</source>
        <translation>Laufendes TOFD</translation>
    </message>
    <message>
        <source>Scrolling Thickness B-Scan</source>
        <translation>Laufender Dicken-B-Scan</translation>
    </message>
    <message>
        <source>Scrolling Top</source>
        <translation>Laufende Draufsicht</translation>
    </message>
    <message>
        <source>Sectorial</source>
        <translation>Sektor</translation>
    </message>
    <message>
        <source>Sectorial P&amp;C</source>
        <translation>Sektor S-E</translation>
    </message>
    <message>
        <source>Sectorial PE</source>
        <translation>Sektor IE</translation>
    </message>
    <message>
        <source>Sensitivity Curve</source>
        <translation>Empfindlichkeitskurve</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kurz</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Side Drilled Hole</source>
        <translation>Querbohrung</translation>
    </message>
    <message>
        <source>Sider</source>
        <translation>Seitlich</translation>
    </message>
    <message>
        <source>Siders</source>
        <translation>Seitliche</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Single U</source>
        <translation>Einfach-U</translation>
    </message>
    <message>
        <source>Single V</source>
        <translation>Einfach-V</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slowakisch</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Glatt</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Süd</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Spanne</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Spherical Shaped Hole</source>
        <translation>Kugelbohrung</translation>
    </message>
    <message>
        <source>Spike</source>
        <translation>Nadelpuls</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation>Flecken</translation>
    </message>
    <message>
        <source>Square-Wave</source>
        <translation>Rechteckpuls</translation>
    </message>
    <message>
        <source>Stacking</source>
        <translation>Stapeln</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Stahl</translation>
    </message>
    <message>
        <source>Steel, 1020</source>
        <translation>Stahl, 1020</translation>
    </message>
    <message>
        <source>Steel, 1095</source>
        <translation>Stahl, 1095</translation>
    </message>
    <message>
        <source>Steel, 302</source>
        <translation>Stahl, 302</translation>
    </message>
    <message>
        <source>Steel, 347</source>
        <translation>Stahl, 347</translation>
    </message>
    <message>
        <source>Steel, 410</source>
        <translation>Stahl, 410</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Suppressive</source>
        <translation>Unterdrückend</translation>
    </message>
    <message>
        <source>TCG</source>
        <translation>TCG</translation>
    </message>
    <message>
        <source>TCG Calibration Curve</source>
        <translation>TCG-Justierkurve</translation>
    </message>
    <message>
        <source>TCG Cursor</source>
        <translation>TCG-Cursor</translation>
    </message>
    <message>
        <source>TOFD</source>
        <translation>TOFD</translation>
    </message>
    <message>
        <source>TOFD probes must be on wedges.</source>
        <translation>TOFD-Prüfköpfe müssen auf Vorlaufkeilen sitzen.</translation>
    </message>
    <message>
        <source>TX Delay Histogram</source>
        <translation>Histogramm der Sendeverzögerungen</translation>
    </message>
    <message>
        <source>TX side</source>
        <translation>Sendeseite</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Thickness B-Scan</source>
        <translation>Dicken-B-Scan</translation>
    </message>
    <message>
        <source>Time Based</source>
        <translation>Zeitgesteuert</translation>
    </message>
    <message>
        <source>Tipsy Step</source>
        <translation>Schräger Schritt</translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation>Titan</translation>
    </message>
    <message>
        <source>Too few activated elements for linear scan.</source>
        <translation>Zu wenige aktive Elemente für einen Linearscan.</translation>
    </message>
    <message>
        <source>Too many activated elements for linear scan.</source>
        <translation>Zu viele aktive Elemente für einen Linearscan.</translation>
    </message>
    <message>
        <source>Too many elements.</source>
        <translation>Zu viele Elemente.</translation>
    </message>
    <message>
        <source>Too many focal laws.</source>
        <translation>Zu viele Fokusgesetze.</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Top Left Row</source>
        <translation>Zeile oben links</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Top Right Column</source>
        <translation>Spalte oben rechts</translation>
    </message>
    <message>
        <source>Top Right Row</source>
        <translation>Zeile oben rechts</translation>
    </message>
    <message>
        <source>Top left Column</source>
        <translation>Spalte oben links</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>Oben-links</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Oben-rechts</translation>
    </message>
    <message>
        <source>Trundler 2</source>
        <translation>Fahrwagen 2</translation>
    </message>
    <message>
        <source>Two wedges are incompatible.</source>
        <translation>Die beiden Vorlaufkeile sind unvereinbar.</translation>
    </message>
    <message>
        <source>Type MAB Mini Angle Beam</source>
        <translation>Typ MAB Mini-Winkelprüfkopf</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>UT</source>
        <translation>UT</translation>
    </message>
    <message>
        <source>UT Probe</source>
        <translation>UT-Prüfkopf</translation>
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
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Up Stream</source>
        <translation>Stromaufwärts</translation>
    </message>
    <message>
        <source>Upstream</source>
        <translation>Stromaufwärts</translation>
    </message>
    <message>
        <source>V1/5 (A2) Calibration</source>
        <translation>Justierung V1/5 (A2)</translation>
    </message>
    <message>
        <source>V2 (A4) Calibration</source>
        <translation>Justierung V2 (A4)</translation>
    </message>
    <message>
        <source>VW</source>
        <translation>VW</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Vertical Bottom</source>
        <translation>Vertikal unten</translation>
    </message>
    <message>
        <source>Vertical Top</source>
        <translation>Vertikal oben</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Visuell</translation>
    </message>
    <message>
        <source>Visual+remote</source>
        <translation>Visuell + fern</translation>
    </message>
    <message>
        <source>Wedge</source>
        <translation>Vorlaufkeil</translation>
    </message>
    <message>
        <source>Wedge Delay Curve</source>
        <translation>Keilvorlaufkurve</translation>
    </message>
    <message>
        <source>Wedge Reference</source>
        <translation>Keilbezug</translation>
    </message>
    <message>
        <source>Wedge View</source>
        <translation>Keilansicht</translation>
    </message>
    <message>
        <source>Wedge length must be smaller than the diameter.</source>
        <translation>Die Keillänge muss kleiner als der Durchmesser sein.</translation>
    </message>
    <message>
        <source>Wedge width must be smaller than the diameter.</source>
        <translation>Die Keilbreite muss kleiner als der Durchmesser sein.</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Breit</translation>
    </message>
    <message>
        <source>Wider</source>
        <translation>Breiter</translation>
    </message>
    <message>
        <source>Widest</source>
        <translation>Am breitesten</translation>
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
        <translation>JJ-MM-TT</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Zink</translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation>Zirkonium</translation>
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
        <translation>Debug</translation>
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
        <translation>erweitert</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>over 16</source>
        <translation>über 16</translation>
    </message>
    <message>
        <source>over 2</source>
        <translation>über 2</translation>
    </message>
    <message>
        <source>over 32</source>
        <translation>über 32</translation>
    </message>
    <message>
        <source>over 4</source>
        <translation>über 4</translation>
    </message>
    <message>
        <source>over 8</source>
        <translation>über 8</translation>
    </message>
    <message>
        <source>replacement</source>
        <translation>Ersatz</translation>
    </message>
    <message>
        <source>u</source>
        <translation>u</translation>
    </message>
    <message>
        <source>un-typed Param</source>
        <translation>untypisierter Parameter</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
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
        <translation>Justierstatus ADDT (API 5UE)</translation>
    </message>
    <message>
        <source>ADDT Cal Status</source>
        <translation>Justierstatus ADDT</translation>
    </message>
    <message>
        <source>Calibration status of the ADDT (API 5UE).</source>
        <translation>Justierstatus des ADDT (API 5UE).</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTDepthCalculated</name>
    <message>
        <source>Calculated Depth</source>
        <translation>Berechnete Tiefe</translation>
    </message>
    <message>
        <source>Depth calculated using API 5UE ADDT method.</source>
        <translation>Nach dem ADDT-Verfahren der API 5UE berechnete Tiefe.</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTDepthReferencel</name>
    <message>
        <source>Depth Reference (Dr)</source>
        <translation>Referenztiefe (Dr)</translation>
    </message>
    <message>
        <source>Depth of Reference (Dr)</source>
        <translation>Tiefe der Referenz (Dr)</translation>
    </message>
    <message>
        <source>Depth of reference indicator</source>
        <translation>Tiefe der Referenzanzeige</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTKFactor</name>
    <message>
        <source>A derived factor for calculating depth in API 5UE ADDT methdo.</source>
        <translation>Abgeleiteter Faktor zur Tiefenberechnung nach dem ADDT-Verfahren der API 5UE.</translation>
    </message>
    <message>
        <source>K Factor</source>
        <translation>K-Faktor</translation>
    </message>
</context>
<context>
    <name>Parameter::AScanDisplayRange</name>
    <message>
        <source>Ampl. Range</source>
        <translation>Ampl.-Bereich</translation>
    </message>
    <message>
        <source>Amplitude Display Range</source>
        <translation>Amplituden-Anzeigebereich</translation>
    </message>
    <message>
        <source>Maximum Amplitude value displayed.</source>
        <translation>Größter angezeigter Amplitudenwert.</translation>
    </message>
</context>
<context>
    <name>Parameter::AcquisitionFreqSelect</name>
    <message>
        <source>Acq. Freq.</source>
        <translation>Erf.-Freq.</translation>
    </message>
    <message>
        <source>Acquisition Frequency</source>
        <translation>Erfassungsfrequenz</translation>
    </message>
    <message>
        <source>Changes the precision of beamforming and sample rate of A-scan data. This will affect the accuracy of sizing and depth indications.</source>
        <translation>Ändert die Genauigkeit der Strahlformung und die Abtastrate der A-Scans. Das beeinflusst die Genauigkeit der Größen- und Tiefenangaben.</translation>
    </message>
</context>
<context>
    <name>Parameter::ActivateStraightening</name>
    <message>
        <source>Activate Straightening</source>
        <translation>Begradigung aktivieren</translation>
    </message>
    <message>
        <source>Activate the straightening feature. The straightened data is shown in the TOFD view.</source>
        <translation>Aktiviert die Begradigung. Die begradigten Daten erscheinen in der TOFD-Ansicht.</translation>
    </message>
</context>
<context>
    <name>Parameter::ActivatedElements</name>
    <message>
        <source>Nb Active Elmt</source>
        <translation>Anz. aktive Elem.</translation>
    </message>
    <message>
        <source>Number of active elements used to create each beam in L-scan. Active elements sweep along array.</source>
        <translation>Anzahl aktiver Elemente je Strahl im L-Scan. Die aktiven Elemente wandern entlang des Arrays.</translation>
    </message>
</context>
<context>
    <name>Parameter::Active</name>
    <message>
        <source>Enable Time-Corrected Gain.</source>
        <translation>Aktiviert die laufzeitabhängige Verstärkung (TCG).</translation>
    </message>
    <message>
        <source>TCG Curves</source>
        <translation>TCG-Kurven</translation>
    </message>
</context>
<context>
    <name>Parameter::AdaptFollowPeak</name>
    <message>
        <source>Gate Adaptative Follow Peak</source>
        <translation>Blende folgt adaptiv der Spitze</translation>
    </message>
    <message>
        <source>When enabled, the gate will attempt to reposition itself over a peak signal.</source>
        <translation>Wenn aktiviert, versucht die Blende, sich über einem Spitzensignal neu auszurichten.</translation>
    </message>
</context>
<context>
    <name>Parameter::Amplitude</name>
    <message>
        <source>Level</source>
        <translation>Pegel</translation>
    </message>
</context>
<context>
    <name>Parameter::AnalysisReplayFrameRate</name>
    <message>
        <source>Frame rate used when replaying a UTDATA file.</source>
        <translation>Bildrate bei der Wiedergabe einer UTDATA-Datei.</translation>
    </message>
    <message>
        <source>Replay Frame Rate</source>
        <translation>Wiedergabe-Bildrate</translation>
    </message>
</context>
<context>
    <name>Parameter::Angle</name>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>%1 Angle</source>
        <translation>Winkel %1</translation>
    </message>
    <message>
        <source>%1 Bevel Angle</source>
        <translation>Fasenwinkel %1</translation>
    </message>
    <message>
        <source>Bevel angle calculated from root gap side.</source>
        <translation>Fasenwinkel, gemessen von der Seite des Wurzelspalts.</translation>
    </message>
</context>
<context>
    <name>Parameter::AngularResolution</name>
    <message>
        <source>Angular resolution. Defines the step between each angle.</source>
        <translation>Winkelauflösung: die Schrittweite zwischen zwei Winkeln.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationAmplAbsolute</name>
    <message>
        <source>Absolute Logic</source>
        <translation>Absolutlogik</translation>
    </message>
    <message>
        <source>Process all amplitudes as absolute (positive).</source>
        <translation>Verarbeitet alle Amplituden als Absolutwerte (positiv).</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationDbInverted</name>
    <message>
        <source>Invert dB defect detection logic.</source>
        <translation>Kehrt die Logik der dB-Fehlererkennung um.</translation>
    </message>
    <message>
        <source>Invert logic</source>
        <translation>Logik umkehren</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationDefectDetectMode</name>
    <message>
        <source>Defect Detect Mode</source>
        <translation>Fehlererk.-Modus</translation>
    </message>
    <message>
        <source>Defect Detection Mode</source>
        <translation>Fehlererkennungsmodus</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationThresholdAmpl</name>
    <message>
        <source>%1 Amplitude</source>
        <translation>Amplitude %1</translation>
    </message>
    <message>
        <source>Choose the annotation's %1 amplitude.</source>
        <translation>Wählen Sie die Amplitude %1 der Anmerkung.</translation>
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
        <translation>Tiefe %1</translation>
    </message>
    <message>
        <source>Choose the annotation's %1 depth.</source>
        <translation>Wählen Sie die Tiefe %1 der Anmerkung.</translation>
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
        <translation>Wählen Sie die Dämpfung in dB.</translation>
    </message>
    <message>
        <source>dB attenuation</source>
        <translation>Dämpfung in dB</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationsInfo</name>
    <message>
        <source>Annotations Info</source>
        <translation>Anmerkungs-Info</translation>
    </message>
    <message>
        <source>Insert the position of annotations into the report.</source>
        <translation>Fügt die Position der Anmerkungen in den Bericht ein.</translation>
    </message>
</context>
<context>
    <name>Parameter::AspectRatioModeToggle</name>
    <message>
        <source>Fixed aspect ratio</source>
        <translation>Festes Seitenverhältnis</translation>
    </message>
    <message>
        <source>Toggle between fixed aspect ratio and scaled aspect ratio.</source>
        <translation>Wechselt zwischen festem und skaliertem Seitenverhältnis.</translation>
    </message>
</context>
<context>
    <name>Parameter::AutoHideMenus</name>
    <message>
        <source>Auto-Hide Menus</source>
        <translation>Menüs ausblenden</translation>
    </message>
    <message>
        <source>Hide the menu panel when ultrasonic views are shown.</source>
        <translation>Blendet das Menüfeld aus, wenn Ultraschallansichten gezeigt werden.</translation>
    </message>
</context>
<context>
    <name>Parameter::Averaging</name>
    <message>
        <source>Averaging</source>
        <translation>Mittelung</translation>
    </message>
    <message>
        <source>Number of A-Scan waveforms used for averaging.</source>
        <translation>Anzahl der A-Scans für die Mittelung.</translation>
    </message>
    <message>
        <source>Signal Averaging</source>
        <translation>Signalmittelung</translation>
    </message>
</context>
<context>
    <name>Parameter::Axis</name>
    <message>
        <source>Axis</source>
        <translation>Achse</translation>
    </message>
    <message>
        <source>The axis represented by this ruler.</source>
        <translation>Die Achse, die dieses Lineal darstellt.</translation>
    </message>
</context>
<context>
    <name>Parameter::AxisDisplay</name>
    <message>
        <source>XYZ Axis</source>
        <translation>XYZ-Achsen</translation>
    </message>
    <message>
        <source>Enable axis display.</source>
        <translation>Achsen anzeigen.</translation>
    </message>
</context>
<context>
    <name>Parameter::AxisName</name>
    <message>
        <source>%1 Axis Name</source>
        <translation>Name der Achse %1</translation>
    </message>
    <message>
        <source>The name of the %1 axis. For identification purposes only.</source>
        <translation>Der Name der Achse %1, nur zur Kennzeichnung.</translation>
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
        <translation>Hintere Höhe</translation>
    </message>
    <message>
        <source>Height of the Side-Left corner of the wedge.</source>
        <translation>Höhe der linken Seitenecke des Vorlaufkeils.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamDisplay</name>
    <message>
        <source>Beams</source>
        <translation>Schallbündel</translation>
    </message>
    <message>
        <source>Enable beam(s) display.</source>
        <translation>Schallbündel anzeigen.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamDivergence</name>
    <message>
        <source>Beam Divergence</source>
        <translation>Schallbündeldivergenz</translation>
    </message>
    <message>
        <source>Beam divergence coefficient used by the TOFD beam representation.</source>
        <translation>Divergenzkoeffizient für die Darstellung des TOFD-Schallbündels.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamExtractor</name>
    <message>
        <source>Beam</source>
        <translation>Strahl</translation>
    </message>
    <message>
        <source>Number of the reference beam that will be used to calibrate the velocity.</source>
        <translation>Nummer des Referenzstrahls für die Schallgeschwindigkeitsjustierung.</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Angle of the reference beam that will be used to calibrate the velocity.</source>
        <translation>Winkel des Referenzstrahls für die Schallgeschwindigkeitsjustierung.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamId</name>
    <message>
        <source>Focal Law</source>
        <translation>Fokusgesetz</translation>
    </message>
    <message>
        <source>Beam to show in 3D view representation.</source>
        <translation>In der 3D-Ansicht gezeigtes Schallbündel.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamQty</name>
    <message>
        <source>the active elements %1 to %2, %3 to a beam, make %4 beams, more than the %5 the device takes. Use fewer active elements or more to a beam on the Scan page.</source>
        <translation>die aktiven Elemente %1 bis %2, %3 je Schallbündel, ergeben %4 Schallbündel, mehr als die %5, die das Gerät zulässt. Verwenden Sie weniger aktive Elemente oder mehr je Schallbündel auf der Seite Scan.</translation>
    </message>
    <message>
        <source>the scan makes %1 beams, more than the %2 the device takes. Lower the number of beams on the Scan page.</source>
        <translation>der Scan ergibt %1 Schallbündel, mehr als die %2, die das Gerät zulässt. Verringern Sie die Anzahl der Schallbündel auf der Seite Scan.</translation>
    </message>
    <message>
        <source>the angles from %1 to %2 at a resolution of %3 make %4 beams, more than the %5 the device takes. Raise the angular resolution or narrow the angles on the Scan page.</source>
        <translation>die Winkel von %1 bis %2 mit einer Auflösung von %3 ergeben %4 Schallbündel, mehr als die %5, die das Gerät zulässt. Vergrößern Sie die Winkelauflösung oder verengen Sie die Winkel auf der Seite Scan.</translation>
    </message>
    <message>
        <source>Beam Qty.</source>
        <translation>Anz. Strahlen</translation>
    </message>
    <message>
        <source>Number of Beams</source>
        <translation>Anzahl der Strahlen</translation>
    </message>
    <message>
        <source>Number of ultrasound beams making for your scan. Same as number of focal laws. Try to keep between 100 and 300 per scan.</source>
        <translation>Anzahl der Ultraschallstrahlen des Scans, gleich der Anzahl der Fokusgesetze. Möglichst zwischen 100 und 300 je Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::Bit</name>
    <message>
        <source>Ele. %1 Active</source>
        <translation>Elem. %1 aktiv</translation>
    </message>
    <message>
        <source>Element %1 Active</source>
        <translation>Element %1 aktiv</translation>
    </message>
</context>
<context>
    <name>Parameter::BondingRatioReference</name>
    <message>
        <source>Bonding Ratio Ref.</source>
        <translation>Ref. Anbindungsgrad</translation>
    </message>
    <message>
        <source>Bonding Ratio Reference</source>
        <translation>Referenz des Anbindungsgrads</translation>
    </message>
    <message>
        <source>Choose the reference of the bonding ratio.</source>
        <translation>Wählen Sie die Referenz des Anbindungsgrads.</translation>
    </message>
</context>
<context>
    <name>Parameter::BottomBevelWidth</name>
    <message>
        <source>Bottom Bevel Width</source>
        <translation>Breite der unteren Fase</translation>
    </message>
    <message>
        <source>Length of bottom bevel from one side to the other, including the gap.</source>
        <translation>Breite der unteren Fase von einer Seite zur anderen, einschließlich Spalt.</translation>
    </message>
</context>
<context>
    <name>Parameter::BottomRuler</name>
    <message>
        <source>Bottom Ruler</source>
        <translation>Unteres Lineal</translation>
    </message>
    <message>
        <source>Enable bottom ruler display.</source>
        <translation>Unteres Lineal anzeigen.</translation>
    </message>
</context>
<context>
    <name>Parameter::BounceNbSkips</name>
    <message>
        <source>Maximum Number of Beam Reflexion in the part displayed in 3D view.</source>
        <translation>Größte Anzahl der in der 3D-Ansicht gezeigten Strahlreflexionen im Bauteil.</translation>
    </message>
    <message>
        <source>Maximum Number of Bounce</source>
        <translation>Maximale Anzahl Reflexionen</translation>
    </message>
    <message>
        <source>Nb Bounce Max</source>
        <translation>Max. Reflexionen</translation>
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
        <translation>Zeigt nur Dateien des angegebenen Typs.</translation>
    </message>
</context>
<context>
    <name>Parameter::BrowserOrder</name>
    <message>
        <source>File sorting order</source>
        <translation>Sortierung der Dateien</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Sortieren nach</translation>
    </message>
</context>
<context>
    <name>Parameter::BucketsPerBeam</name>
    <message>
        <source>Number of Samples</source>
        <translation>Anzahl der Abtastwerte</translation>
    </message>
    <message>
        <source>Number of samples per A-scan. Try to keep this as low as possible by using sub-sampling.</source>
        <translation>Abtastwerte je A-Scan. Möglichst gering halten, z. B. durch Unterabtastung.</translation>
    </message>
    <message>
        <source>Sample Qty.</source>
        <translation>Anz. Abtastwerte</translation>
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
        <translation>Seriennr. Justierkörper</translation>
    </message>
    <message>
        <source>Calibration Block Serial #</source>
        <translation>Seriennummer des Justierkörpers</translation>
    </message>
    <message>
        <source>Serial number of the calibration block. Printed in the report.</source>
        <translation>Seriennummer des Justierkörpers. Erscheint im Bericht.</translation>
    </message>
</context>
<context>
    <name>Parameter::CalBlockType</name>
    <message>
        <source>Cal. Block Type</source>
        <translation>Typ Justierkörper</translation>
    </message>
    <message>
        <source>Calibration Block Type</source>
        <translation>Typ des Justierkörpers</translation>
    </message>
    <message>
        <source>Type of calibration block being used. Printed in the report.</source>
        <translation>Typ des verwendeten Justierkörpers. Erscheint im Bericht.</translation>
    </message>
</context>
<context>
    <name>Parameter::CalGain</name>
    <message>
        <source>Gain used when calibrating the TCG curves.</source>
        <translation>Verstärkung bei der Justierung der TCG-Kurven.</translation>
    </message>
    <message>
        <source>TCG Cal Gain</source>
        <translation>TCG-Justierverst.</translation>
    </message>
    <message>
        <source>TCG Calib Gain</source>
        <translation>TCG-Justierverst.</translation>
    </message>
</context>
<context>
    <name>Parameter::CalStatus</name>
    <message>
        <source>Calibration status of the TCG curves.</source>
        <translation>Justierstatus der TCG-Kurven.</translation>
    </message>
    <message>
        <source>Indicates whether the velocity calibration is valid.</source>
        <translation>Zeigt, ob die Schallgeschwindigkeitsjustierung gültig ist.</translation>
    </message>
    <message>
        <source>TCG Cal Status</source>
        <translation>TCG-Justierstatus</translation>
    </message>
    <message>
        <source>Velocity Cal Status</source>
        <translation>Justierstatus Schallgeschw.</translation>
    </message>
    <message>
        <source>Velocity Calibration Status</source>
        <translation>Status der Schallgeschwindigkeits-Justierung</translation>
    </message>
</context>
<context>
    <name>Parameter::CalibrationType</name>
    <message>
        <source>Velocity calibration with thickness reflectors cannot be used with an angular wedge.</source>
        <translation>Die Schallgeschwindigkeitsjustierung mit Dickenreflektoren ist mit einem Winkelkeil nicht möglich.</translation>
    </message>
    <message>
        <source>Velocity calibration with radius reflectors cannot be used without an angular wedge.</source>
        <translation>Die Schallgeschwindigkeitsjustierung mit Radiusreflektoren ist nur mit einem Winkelkeil möglich.</translation>
    </message>
    <message>
        <source>Calibration Type</source>
        <translation>Justierart</translation>
    </message>
    <message>
        <source>Select the kind of reflectors used for the TCG calibration.</source>
        <translation>Wählen Sie die Reflektorart für die TCG-Justierung.</translation>
    </message>
    <message>
        <source>Select the kind of reflectors used for the velocity calibration.</source>
        <translation>Wählen Sie die Reflektorart für die Schallgeschwindigkeitsjustierung.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>Parameter::CircularRuler</name>
    <message>
        <source>Circular Ruler</source>
        <translation>Kreislineal</translation>
    </message>
    <message>
        <source>Enable circular ruler display. N.B.: In L-scan, this cursor selects a specific beam.</source>
        <translation>Kreislineal anzeigen. Hinweis: Im L-Scan wählt dieser Cursor ein Schallbündel.</translation>
    </message>
</context>
<context>
    <name>Parameter::ClipperPowerDissipation</name>
    <message>
        <source>Power Circuit load</source>
        <translation>Last des Leistungskreises</translation>
    </message>
</context>
<context>
    <name>Parameter::Color</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>The color of the cursor.</source>
        <translation>Die Farbe des Cursors.</translation>
    </message>
</context>
<context>
    <name>Parameter::Component</name>
    <message>
        <source>Component</source>
        <translation>Bauteil-ID</translation>
    </message>
    <message>
        <source>Identifier for the component currently being inspected. Printed in the report.</source>
        <translation>Kennung des geprüften Bauteils. Erscheint im Bericht.</translation>
    </message>
</context>
<context>
    <name>Parameter::Connector</name>
    <message>
        <source>Only one probe is allowed per mono-element connector.</source>
        <translation>Pro Einzelschwinger-Anschluss ist nur ein Prüfkopf erlaubt.</translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation>Angeschlossen an</translation>
    </message>
    <message>
        <source>Probe connector ID, as written on the side of the device.</source>
        <translation>Kennung des Prüfkopfanschlusses, wie seitlich am Gerät beschriftet.</translation>
    </message>
</context>
<context>
    <name>Parameter::ConstantGainSlope</name>
    <message>
        <source>Gain Increase</source>
        <translation>Verstärkungsanstieg</translation>
    </message>
    <message>
        <source>Slope of the Time Corrected Gain (TCG) curve.</source>
        <translation>Steigung der TCG-Kurve (laufzeitabhängige Verstärkung).</translation>
    </message>
</context>
<context>
    <name>Parameter::ContactSurface</name>
    <message>
        <source>Contact Surface</source>
        <translation>Ankoppelfläche</translation>
    </message>
    <message>
        <source>Planar, axial or circumferential wedge interface. Parallel weld on pipe = axial. Seam weld = circumferential.</source>
        <translation>Ebene, axiale oder umfangsgerichtete Keilauflage. Längsnaht am Rohr = axial. Rundnaht = Umfang.</translation>
    </message>
</context>
<context>
    <name>Parameter::Contouring</name>
    <message>
        <source>Activates signal contouring (Rectified signal only).</source>
        <translation>Aktiviert die Signalkontur (nur gleichgerichtetes Signal).</translation>
    </message>
    <message>
        <source>Cont. Decay Rate</source>
        <translation>Kontur-Abfall</translation>
    </message>
    <message>
        <source>Contouring</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Contouring amplitude decay rate (higher means steeper).</source>
        <translation>Abfallrate der Konturamplitude (höher bedeutet steiler).</translation>
    </message>
    <message>
        <source>Contouring decay rate</source>
        <translation>Abfallrate der Kontur</translation>
    </message>
</context>
<context>
    <name>Parameter::CouplantName</name>
    <message>
        <source>Couplant</source>
        <translation>Koppelmittel</translation>
    </message>
    <message>
        <source>Couplant brand and type used for this inspection. Printed in the report.</source>
        <translation>Marke und Art des Koppelmittels dieser Prüfung. Erscheint im Bericht.</translation>
    </message>
</context>
<context>
    <name>Parameter::CsvExportMode</name>
    <message>
        <source>CSV Export Mode</source>
        <translation>CSV-Exportmodus</translation>
    </message>
    <message>
        <source>Generate a CSV file of the Config or the Data.</source>
        <translation>Erzeugt eine CSV-Datei der Konfiguration oder der Daten.</translation>
    </message>
</context>
<context>
    <name>Parameter::CursorPos</name>
    <message>
        <source>%1 coordinate of the %2 cursor.</source>
        <translation>%1-Koordinate des Cursors %2.</translation>
    </message>
    <message>
        <source>Outside the part</source>
        <translation>Außerhalb des Bauteils</translation>
    </message>
    <message>
        <source>The cursor position %1, in Cursor %2, is at an invalid position.</source>
        <translation>Die Cursorposition %1 im Cursor %2 liegt an einer ungültigen Stelle.</translation>
    </message>
    <message>
        <source>The cursor position %1, which is not yet attached to any Cursor, is at an invalid position.</source>
        <translation>Die Cursorposition %1, die noch keinem Cursor zugeordnet ist, liegt an einer ungültigen Stelle.</translation>
    </message>
    <message>
        <source>Surface Dist</source>
        <translation>Oberfl.-Abst.</translation>
    </message>
    <message>
        <source>Y Location</source>
        <translation>Y-Position</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Start Depth</source>
        <translation>Starttiefe</translation>
    </message>
    <message>
        <source>Stop Depth</source>
        <translation>Endtiefe</translation>
    </message>
    <message>
        <source>Start Surface Dist</source>
        <translation>Start Oberfl.-Abst.</translation>
    </message>
    <message>
        <source>Stop Surface Dist</source>
        <translation>Ende Oberfl.-Abst.</translation>
    </message>
    <message>
        <source>True Depth</source>
        <translation>Wahre Tiefe</translation>
    </message>
    <message>
        <source>True Start Depth</source>
        <translation>Wahre Starttiefe</translation>
    </message>
    <message>
        <source>True Stop Depth</source>
        <translation>Wahre Endtiefe</translation>
    </message>
    <message>
        <source>Focal Law</source>
        <translation>Fokusgesetz</translation>
    </message>
    <message>
        <source>Start Focal Law</source>
        <translation>Erstes Fokusgesetz</translation>
    </message>
    <message>
        <source>Stop Focal Law</source>
        <translation>Letztes Fokusgesetz</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>Enc. Index Axis</source>
        <translation>Geb. Indexachse</translation>
    </message>
    <message>
        <source>Enc. Scan Axis</source>
        <translation>Geb. Scanachse</translation>
    </message>
    <message>
        <source>Gate Start</source>
        <translation>Blendenbeginn</translation>
    </message>
    <message>
        <source>Gate Stop</source>
        <translation>Blendenende</translation>
    </message>
    <message>
        <source>Sound Path</source>
        <translation>Schallweg</translation>
    </message>
    <message>
        <source>Start Path</source>
        <translation>Startweg</translation>
    </message>
    <message>
        <source>Stop Path</source>
        <translation>Endweg</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>Startwinkel</translation>
    </message>
    <message>
        <source>Stop Angle</source>
        <translation>Endwinkel</translation>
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
        <translation>Die Art des Cursors.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>Parameter::CursorsInfo</name>
    <message>
        <source>Cursors Info</source>
        <translation>Cursor-Info</translation>
    </message>
    <message>
        <source>Insert the position of cursors into the report.</source>
        <translation>Fügt die Position der Cursor in den Bericht ein.</translation>
    </message>
</context>
<context>
    <name>Parameter::CustomizeWedge</name>
    <message>
        <source>Allow specification of the entire wedge geometry (only useful for 3d representation).</source>
        <translation>Erlaubt die Angabe der gesamten Keilgeometrie (nur für die 3D-Darstellung nützlich).</translation>
    </message>
    <message>
        <source>Customize Wedge?</source>
        <translation>Keil anpassen?</translation>
    </message>
</context>
<context>
    <name>Parameter::CutAngle</name>
    <message>
        <source>Cut Angle</source>
        <translation>Schnittwinkel</translation>
    </message>
    <message>
        <source>Defines actual machined angle of the wedge, excluding roof angle.</source>
        <translation>Tatsächlich gefertigter Winkel des Vorlaufkeils, ohne Dachwinkel.</translation>
    </message>
</context>
<context>
    <name>Parameter::CutAngleOutput</name>
    <message>
        <source>By using this wedge, ultrasounds would not penetrate the current part (Angles, velocities or wave mode incompatible with Snell law).</source>
        <translation>Mit diesem Vorlaufkeil würde der Ultraschall nicht in das aktuelle Bauteil eindringen (Winkel, Schallgeschwindigkeiten oder Wellenart unvereinbar mit dem Snelliusschen Brechungsgesetz).</translation>
    </message>
</context>
<context>
    <name>Parameter::D</name>
    <message>
        <source>D</source>
        <translation>T</translation>
    </message>
</context>
<context>
    <name>Parameter::DACActive</name>
    <message>
        <source>DAC Curves</source>
        <translation>DAC-Kurven</translation>
    </message>
    <message>
        <source>Enable use of Distance Amplitude Correction.</source>
        <translation>Aktiviert die Abstands-Amplituden-Korrektur (DAC).</translation>
    </message>
</context>
<context>
    <name>Parameter::DACAlarmActive</name>
    <message>
        <source>DAC Alarm Active</source>
        <translation>DAC-Alarm aktiv</translation>
    </message>
    <message>
        <source>Enable alarms when a peak crosses the DAC curve.</source>
        <translation>Löst Alarme aus, wenn eine Spitze die DAC-Kurve überschreitet.</translation>
    </message>
</context>
<context>
    <name>Parameter::DACCalStatus</name>
    <message>
        <source>Calibration status of the DAC curves.</source>
        <translation>Justierstatus der DAC-Kurven.</translation>
    </message>
    <message>
        <source>DAC Cal Status</source>
        <translation>DAC-Justierstatus</translation>
    </message>
</context>
<context>
    <name>Parameter::DACInfo</name>
    <message>
        <source>DAC Info</source>
        <translation>DAC-Info</translation>
    </message>
    <message>
        <source>Insert the DAC (Distance Amplitude Curve) details into the report (if any).</source>
        <translation>Fügt die Angaben der DAC (Abstands-Amplituden-Kurve) in den Bericht ein (falls vorhanden).</translation>
    </message>
</context>
<context>
    <name>Parameter::DACInterpolate</name>
    <message>
        <source>Create DAC curves for all focal laws based on existing DAC curves.</source>
        <translation>Erstellt DAC-Kurven für alle Fokusgesetze aus den vorhandenen DAC-Kurven.</translation>
    </message>
    <message>
        <source>DAC Inter.</source>
        <translation>DAC-Interp.</translation>
    </message>
    <message>
        <source>DAC Interpolation</source>
        <translation>DAC-Interpolation</translation>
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
        <translation>Verbindet die Punkte mit Geraden statt Kurven.</translation>
    </message>
</context>
<context>
    <name>Parameter::DACNbrSubdac</name>
    <message>
        <source>Nb Sub-levels</source>
        <translation>Anz. Zwischenstufen</translation>
    </message>
    <message>
        <source>The number of intermediate DAC curves to show in addition to the main DAC curve.</source>
        <translation>Anzahl der zusätzlich zur DAC-Hauptkurve gezeigten DAC-Zwischenkurven.</translation>
    </message>
</context>
<context>
    <name>Parameter::DACOrTCGSelection</name>
    <message>
        <source>Curve Type</source>
        <translation>Kurvenart</translation>
    </message>
    <message>
        <source>TCG (Time Correction Gain), DAC (Distance Amplitude Correction) or DGS (Distance Gain Size).</source>
        <translation>TCG (laufzeitabhängige Verstärkung), DAC (Abstands-Amplituden-Korrektur) oder AVG (Abstand-Verstärkung-Größe).</translation>
    </message>
</context>
<context>
    <name>Parameter::DACRefCorrect</name>
    <message>
        <source>Enables correction of the curve shape when Gain is increased.</source>
        <translation>Korrigiert die Kurvenform, wenn die Verstärkung erhöht wird.</translation>
    </message>
    <message>
        <source>Ref Correct</source>
        <translation>Ref.-Korr.</translation>
    </message>
    <message>
        <source>Reference Correction</source>
        <translation>Referenzkorrektur</translation>
    </message>
</context>
<context>
    <name>Parameter::DACRefGain</name>
    <message>
        <source>DAC Ref Gain</source>
        <translation>DAC-Ref.-Verst.</translation>
    </message>
</context>
<context>
    <name>Parameter::DACSplit</name>
    <message>
        <source>Boost the gain when the curve gets below 20%.</source>
        <translation>Erhöht die Verstärkung, wenn die Kurve unter 20 % fällt.</translation>
    </message>
    <message>
        <source>Split DAC</source>
        <translation>Geteilte DAC</translation>
    </message>
</context>
<context>
    <name>Parameter::DACUnits</name>
    <message>
        <source>Sublevel Units</source>
        <translation>Einheiten der Zwischenstufen</translation>
    </message>
    <message>
        <source>The unit system used to qualify the height of intermediate DAC curves.</source>
        <translation>Das Einheitensystem für die Höhe der DAC-Zwischenkurven.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSActive</name>
    <message>
        <source>DGS Curves</source>
        <translation>AVG-Kurven</translation>
    </message>
    <message>
        <source>Enable use of DGS (Distance Gain Size).</source>
        <translation>Aktiviert die AVG-Methode (Abstand-Verstärkung-Größe).</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSAlarmActive</name>
    <message>
        <source>DGS Alarm Active</source>
        <translation>AVG-Alarm aktiv</translation>
    </message>
    <message>
        <source>Enable alarms when a peak crosses the DGS curve.</source>
        <translation>Löst Alarme aus, wenn eine Spitze die AVG-Kurve überschreitet.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSCalStatus</name>
    <message>
        <source>Calibration status of the DGS curves.</source>
        <translation>Justierstatus der AVG-Kurven.</translation>
    </message>
    <message>
        <source>DGS Cal Status</source>
        <translation>AVG-Justierstatus</translation>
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
        <translation>Delta Vk: Amplitudenkorrektur für gekrümmte Oberflächen.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSInfo</name>
    <message>
        <source>DGS Info</source>
        <translation>AVG-Info</translation>
    </message>
    <message>
        <source>Insert the DGS details into the report (if any).</source>
        <translation>Fügt die AVG-Angaben in den Bericht ein (falls vorhanden).</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSInterpolate</name>
    <message>
        <source>Create DGS curves for all focal laws based on existing DGS curves.</source>
        <translation>Erstellt AVG-Kurven für alle Fokusgesetze aus den vorhandenen AVG-Kurven.</translation>
    </message>
    <message>
        <source>DGS Inter.</source>
        <translation>AVG-Interp.</translation>
    </message>
    <message>
        <source>DGS Interpolation</source>
        <translation>AVG-Interpolation</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSMatAtt</name>
    <message>
        <source>Mat. Attenuation</source>
        <translation>Werkst.-Dämpfung</translation>
    </message>
    <message>
        <source>Material Attenuation</source>
        <translation>Werkstoffdämpfung</translation>
    </message>
    <message>
        <source>Material Attenuation.</source>
        <translation>Werkstoffdämpfung.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSNbrSubDGS</name>
    <message>
        <source>Nb Sub-levels</source>
        <translation>Anz. Zwischenstufen</translation>
    </message>
    <message>
        <source>The number of intermediate DGS curves to show in addition to the main DGS curve.</source>
        <translation>Anzahl der zusätzlich zur AVG-Hauptkurve gezeigten AVG-Zwischenkurven.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSNfl</name>
    <message>
        <source>Near Field Len.</source>
        <translation>Nahfeldl.</translation>
    </message>
    <message>
        <source>Near Field Length</source>
        <translation>Nahfeldlänge</translation>
    </message>
    <message>
        <source>The Probe Near Field Length.</source>
        <translation>Die Nahfeldlänge des Prüfkopfs.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSPed</name>
    <message>
        <source>Probe Eff. Dia.</source>
        <translation>Wirks. Schw.-Durchm.</translation>
    </message>
    <message>
        <source>Probe Effective Diameter</source>
        <translation>Wirksamer Schwinger-Durchmesser</translation>
    </message>
    <message>
        <source>The Probe Effective Diameter.</source>
        <translation>Der wirksame Schwingerdurchmesser des Prüfkopfs.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSProbeSensitivity</name>
    <message>
        <source>Probe Sensitivity</source>
        <translation>Prüfkopfempfindlichkeit</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefCorrect</name>
    <message>
        <source>Enables correction of the curve shape when Gain is increased.</source>
        <translation>Korrigiert die Kurvenform, wenn die Verstärkung erhöht wird.</translation>
    </message>
    <message>
        <source>Ref Correct</source>
        <translation>Ref.-Korr.</translation>
    </message>
    <message>
        <source>Reference Correction</source>
        <translation>Referenzkorrektur</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefGain</name>
    <message>
        <source>DGS Ref Gain</source>
        <translation>AVG-Ref.-Verst.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefSize</name>
    <message>
        <source>Ref Size</source>
        <translation>Ref.-Größe</translation>
    </message>
    <message>
        <source>Reference Reflector Size</source>
        <translation>Größe des Referenzreflektors</translation>
    </message>
    <message>
        <source>Reference Reflector Size.</source>
        <translation>Größe des Referenzreflektors.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefType</name>
    <message>
        <source>DGS Reference Reflector Type.</source>
        <translation>Art des AVG-Referenzreflektors.</translation>
    </message>
    <message>
        <source>Ref Type</source>
        <translation>Ref.-Art</translation>
    </message>
    <message>
        <source>Test Reference Type</source>
        <translation>Art der Prüfreferenz</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRegLevel</name>
    <message>
        <source>Equiv. Refl. Size</source>
        <translation>ERG</translation>
    </message>
    <message>
        <source>Equivalent Reflector Size</source>
        <translation>Ersatzreflektorgröße</translation>
    </message>
    <message>
        <source>Registration Level - Equivalent Reflector Size.</source>
        <translation>Registrierschwelle: Ersatzreflektorgröße.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSShow</name>
    <message>
        <source>Show DGS</source>
        <translation>AVG zeigen</translation>
    </message>
    <message>
        <source>Display DGS Curve</source>
        <translation>AVG-Kurve anzeigen</translation>
    </message>
    <message>
        <source>Shows or hides the DGS Curve in the A-Scan.</source>
        <translation>Zeigt oder verbirgt die AVG-Kurve im A-Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSSplit</name>
    <message>
        <source>Boost the gain when the curve gets below 20%.</source>
        <translation>Erhöht die Verstärkung, wenn die Kurve unter 20 % fällt.</translation>
    </message>
    <message>
        <source>Split DGS</source>
        <translation>Geteilte AVG</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSTbAtt</name>
    <message>
        <source>TB Attenuation</source>
        <translation>Dämpfung VK</translation>
    </message>
    <message>
        <source>Test Block Attenuation.</source>
        <translation>Dämpfung des Vergleichskörpers.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSTbVel</name>
    <message>
        <source>TB Velocity</source>
        <translation>Schallgeschw. VK</translation>
    </message>
    <message>
        <source>Test Block Velocity</source>
        <translation>Schallgeschwindigkeit des Vergleichskörpers</translation>
    </message>
    <message>
        <source>Test Block Velocity.</source>
        <translation>Schallgeschwindigkeit des Vergleichskörpers.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSUnits</name>
    <message>
        <source>Sublevel Units</source>
        <translation>Einheiten der Zwischenstufen</translation>
    </message>
    <message>
        <source>The unit system used to qualify the height of intermediate DGS curves.</source>
        <translation>Das Einheitensystem für die Höhe der AVG-Zwischenkurven.</translation>
    </message>
</context>
<context>
    <name>Parameter::DacShow</name>
    <message>
        <source>Show DAC</source>
        <translation>DAC zeigen</translation>
    </message>
    <message>
        <source>Display DAC Curve</source>
        <translation>DAC-Kurve anzeigen</translation>
    </message>
    <message>
        <source>Shows or hides the DAC Curve in the A-Scan view.</source>
        <translation>Zeigt oder verbirgt die DAC-Kurve in der A-Scan-Ansicht.</translation>
    </message>
</context>
<context>
    <name>Parameter::DataRes</name>
    <message>
        <source>8 bit (256) or 16 bit (65536).</source>
        <translation>8 Bit (256) oder 16 Bit (65536).</translation>
    </message>
    <message>
        <source>Data Res</source>
        <translation>Datenaufl.</translation>
    </message>
    <message>
        <source>Data Resolution</source>
        <translation>Datenauflösung</translation>
    </message>
</context>
<context>
    <name>Parameter::DateFormat</name>
    <message>
        <source>Date Format</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <source>Date format used in the Unit Status Indicator and in the reports.</source>
        <translation>Datumsformat der Gerätestatusanzeige und der Berichte.</translation>
    </message>
</context>
<context>
    <name>Parameter::DateOfRecording</name>
    <message>
        <source>Date of Recording</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <source>Date and time of data acquisition.</source>
        <translation>Datum und Uhrzeit der Datenerfassung.</translation>
    </message>
</context>
<context>
    <name>Parameter::DefaultDepthPalette</name>
    <message>
        <source>Default Depth Palette</source>
        <translation>Standard-Tiefenpalette</translation>
    </message>
    <message>
        <source>The default palette used when initializing new depth views.</source>
        <translation>Die Standardpalette für neue Tiefenansichten.</translation>
    </message>
</context>
<context>
    <name>Parameter::DefaultPalette</name>
    <message>
        <source>Default Amp. Palette</source>
        <translation>Standard-Ampl.-Palette</translation>
    </message>
    <message>
        <source>Default Amplitude Palette</source>
        <translation>Standard-Amplitudenpalette</translation>
    </message>
    <message>
        <source>The default palette used when initializing new amplitude views.</source>
        <translation>Die Standardpalette für neue Amplitudenansichten.</translation>
    </message>
</context>
<context>
    <name>Parameter::Delay</name>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Enable delay display.</source>
        <translation>Verzögerung anzeigen.</translation>
    </message>
</context>
<context>
    <name>Parameter::DelayOffset</name>
    <message>
        <source>Delay for fine tuning the starting position of the acquisition.</source>
        <translation>Verzögerung zur Feineinstellung der Startposition der Erfassung.</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Null</translation>
    </message>
</context>
<context>
    <name>Parameter::DepthAmplitude</name>
    <message>
        <source>Depth/Amp Mode</source>
        <translation>Modus Tiefe/Ampl.</translation>
    </message>
    <message>
        <source>Depth/Amplitude Mode</source>
        <translation>Modus Tiefe/Amplitude</translation>
    </message>
    <message>
        <source>Toggles the extraction mode for the view.</source>
        <translation>Schaltet den Extraktionsmodus der Ansicht um.</translation>
    </message>
    <message>
        <source>Palette Pos.</source>
        <translation>Palettenpos.</translation>
    </message>
    <message>
        <source>Palette Position</source>
        <translation>Palettenposition</translation>
    </message>
    <message>
        <source>Determine where the color palette will be displayed in view.</source>
        <translation>Legt fest, wo die Farbpalette in der Ansicht angezeigt wird.</translation>
    </message>
</context>
<context>
    <name>Parameter::DepthPath</name>
    <message>
        <source>Depth/Path Mode</source>
        <translation>Modus Tiefe/Schallweg</translation>
    </message>
    <message>
        <source>Toggles the display of depth or path based measures.</source>
        <translation>Wechselt zwischen Messwerten nach Tiefe und nach Schallweg.</translation>
    </message>
</context>
<context>
    <name>Parameter::DimensionDisplay</name>
    <message>
        <source>Dimensions</source>
        <translation>Bemaßung</translation>
    </message>
    <message>
        <source>Enable dimensions display.</source>
        <translation>Bemaßung anzeigen.</translation>
    </message>
</context>
<context>
    <name>Parameter::Direction</name>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Direction of the weld.</source>
        <translation>Richtung der Schweißnaht.</translation>
    </message>
    <message>
        <source>Weld Direction</source>
        <translation>Nahtrichtung</translation>
    </message>
</context>
<context>
    <name>Parameter::Display</name>
    <message>
        <source>Display ruler</source>
        <translation>Lineal anzeigen</translation>
    </message>
    <message>
        <source>Whether or not we should show this ruler.</source>
        <translation>Ob dieses Lineal angezeigt wird.</translation>
    </message>
</context>
<context>
    <name>Parameter::DisplayMode</name>
    <message>
        <source>Display Mode</source>
        <translation>Anzeigemodus</translation>
    </message>
    <message>
        <source>Sets a specific viewing mode for the 3D display.</source>
        <translation>Legt den Darstellungsmodus der 3D-Anzeige fest.</translation>
    </message>
</context>
<context>
    <name>Parameter::Distance</name>
    <message>
        <source>%1 Distance</source>
        <translation>Strecke %1</translation>
    </message>
    <message>
        <source>The acquisition distance on axis %1, refering to (Axis %1 Start)</source>
        <translation>Die Erfassungsstrecke auf der Achse %1, ab (Start der Achse %1)</translation>
    </message>
</context>
<context>
    <name>Parameter::DotsGrid</name>
    <message>
        <source>Dots Grid</source>
        <translation>Punktraster</translation>
    </message>
    <message>
        <source>Enable Dots grid display.</source>
        <translation>Punktraster anzeigen.</translation>
    </message>
</context>
<context>
    <name>Parameter::DoubleResolution</name>
    <message>
        <source>Double Resolution cannot be active if only one element is used.</source>
        <translation>Die doppelte Auflösung ist mit nur einem Element nicht möglich.</translation>
    </message>
    <message>
        <source>Double Res</source>
        <translation>Dopp. Aufl.</translation>
    </message>
    <message>
        <source>Double Resolution</source>
        <translation>Doppelte Auflösung</translation>
    </message>
    <message>
        <source>Option to double the effective resolution of the array by applying alternate odd and even aperture sizes.</source>
        <translation>Verdoppelt die wirksame Auflösung des Arrays durch abwechselnd gerade und ungerade Aperturgrößen.</translation>
    </message>
</context>
<context>
    <name>Parameter::ERS</name>
    <message>
        <source>No equivalent reflector size was found.</source>
        <translation>Keine Ersatzreflektorgröße gefunden.</translation>
    </message>
    <message>
        <source>DGS is not active.</source>
        <translation>AVG ist nicht aktiv.</translation>
    </message>
    <message>
        <source>ERS</source>
        <translation>ERG</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementActMask</name>
    <message>
        <source>%1: the element mask "%2" holds a character other than 0 or 1</source>
        <translation>%1: Die Elementmaske „%2“ enthält ein anderes Zeichen als 0 oder 1</translation>
    </message>
    <message>
        <source>All elements of the probe are disabled</source>
        <translation>Alle Elemente des Prüfkopfs sind deaktiviert</translation>
    </message>
    <message>
        <source>Ele. Act. Mask</source>
        <translation>Elem.-Aktivmaske</translation>
    </message>
    <message>
        <source>Element Activation Mask</source>
        <translation>Elementaktivierungsmaske</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementDisplay</name>
    <message>
        <source>Elements</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>Enable element(s) display.</source>
        <translation>Elemente anzeigen.</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementLayout</name>
    <message>
        <source>Element Layout</source>
        <translation>Elementanordnung</translation>
    </message>
    <message>
        <source>The element position inside the probe.</source>
        <translation>Die Lage des Elements im Prüfkopf.</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementOffsetDim1</name>
    <message>
        <source>Distance between element 1 and the side of the probe, along dimension 1.</source>
        <translation>Abstand zwischen Element 1 und dem Prüfkopfrand entlang Dimension 1.</translation>
    </message>
    <message>
        <source>Element Offset Dimension 1</source>
        <translation>Elementversatz Dimension 1</translation>
    </message>
    <message>
        <source>Elmt Offset Dim 1</source>
        <translation>Elem.-Vers. Dim. 1</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementOffsetDim2</name>
    <message>
        <source>Distance between element 1 and the side of the probe, along dimension 2.</source>
        <translation>Abstand zwischen Element 1 und dem Prüfkopfrand entlang Dimension 2.</translation>
    </message>
    <message>
        <source>Element Offset Dimension 2</source>
        <translation>Elementversatz Dimension 2</translation>
    </message>
    <message>
        <source>Elmt Offset Dim 2</source>
        <translation>Elem.-Vers. Dim. 2</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementPitchDim1</name>
    <message>
        <source>Center-to-center distance between elements along dimension 1 (a.k.a. kerf).</source>
        <translation>Mittenabstand der Elemente entlang Dimension 1 (Pitch).</translation>
    </message>
    <message>
        <source>Element Pitch Dimension 1</source>
        <translation>Elementabstand Dimension 1</translation>
    </message>
    <message>
        <source>Elmt Pitch Dim 1</source>
        <translation>Elem.-Abst. Dim. 1</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementPitchDim2</name>
    <message>
        <source>Center-to-center distance between elements along dimension 2 (a.k.a. kerf).</source>
        <translation>Mittenabstand der Elemente entlang Dimension 2 (Pitch).</translation>
    </message>
    <message>
        <source>Element Pitch Dimension 2</source>
        <translation>Elementabstand Dimension 2</translation>
    </message>
    <message>
        <source>Elmt Pitch Dim 2</source>
        <translation>Elem.-Abst. Dim. 2</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementSizeDim1</name>
    <message>
        <source>Elmt Diameter</source>
        <translation>Elem.-Durchm.</translation>
    </message>
    <message>
        <source>Elmt Size Dim 1</source>
        <translation>Elem.-Größe Dim. 1</translation>
    </message>
    <message>
        <source>Element Diameter</source>
        <translation>Elementdurchmesser</translation>
    </message>
    <message>
        <source>Element Size Dimension 1</source>
        <translation>Elementgröße Dimension 1</translation>
    </message>
    <message>
        <source>References the size of the elements along the dimension 1.</source>
        <translation>Größe der Elemente entlang Dimension 1.</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementSizeDim2</name>
    <message>
        <source>Element Size Dimension 2</source>
        <translation>Elementgröße Dimension 2</translation>
    </message>
    <message>
        <source>Elmt Size Dim 2</source>
        <translation>Elem.-Größe Dim. 2</translation>
    </message>
    <message>
        <source>References the size of the elements along the dimension 2.</source>
        <translation>Größe der Elemente entlang Dimension 2.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaCLOffset</name>
    <message>
        <source>Enc. Area CL Offset</source>
        <translation>Geb.-Ber. ML-Vers.</translation>
    </message>
    <message>
        <source>Encoder Area CL Offset</source>
        <translation>ML-Versatz des Weggeberbereichs</translation>
    </message>
    <message>
        <source>Encoder Area Center Line Offset</source>
        <translation>Versatz des Weggeberbereichs zur Mittellinie</translation>
    </message>
    <message>
        <source>The offset of the encoding area origin away from the center line.</source>
        <translation>Der Versatz des Ursprungs des Weggeberbereichs zur Mittellinie.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaCLPos</name>
    <message>
        <source>Enc. Area CL Pos</source>
        <translation>Geb.-Ber. ML-Pos.</translation>
    </message>
    <message>
        <source>Encoder Area CL Pos</source>
        <translation>ML-Position des Weggeberbereichs</translation>
    </message>
    <message>
        <source>Encoder Area Center Line Position</source>
        <translation>Position des Weggeberbereichs auf der Mittellinie</translation>
    </message>
    <message>
        <source>The offset of the encoding area origin on the center line axis, from the part datum.</source>
        <translation>Der Versatz des Ursprungs des Weggeberbereichs auf der Mittellinienachse, vom Bauteilbezugspunkt aus.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaRotation</name>
    <message>
        <source>Enc. Area Rotation</source>
        <translation>Geb.-Ber. Drehung</translation>
    </message>
    <message>
        <source>Encoder Area Rotation</source>
        <translation>Drehung des Weggeberbereichs</translation>
    </message>
    <message>
        <source>The angle of the encoding area scan axis relative to the center line axis.</source>
        <translation>Der Winkel der Scanachse des Weggeberbereichs zur Mittellinienachse.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedAxisReference</name>
    <message>
        <source>Choose the reference of the encoded axis.</source>
        <translation>Wählen Sie den Bezug der weggebergesteuerten Achse.</translation>
    </message>
    <message>
        <source>Encoded Axis Ref.</source>
        <translation>Bezug Geberachse</translation>
    </message>
    <message>
        <source>Encoded Axis Reference</source>
        <translation>Bezug der Geberachse</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedFileSize</name>
    <message>
        <source>Data File Size</source>
        <translation>Größe der Datendatei</translation>
    </message>
    <message>
        <source>The resulting file size.</source>
        <translation>Die resultierende Dateigröße.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedScrollingMode</name>
    <message>
        <source>View Scrolling Mode</source>
        <translation>Bildlaufmodus der Ansicht</translation>
    </message>
    <message>
        <source>Choose the scrolling mode of the view.</source>
        <translation>Wählen Sie den Bildlaufmodus der Ansicht.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncoderCalibDistance</name>
    <message>
        <source>Calib Distance</source>
        <translation>Justierstrecke</translation>
    </message>
    <message>
        <source>How long the calibration distance should be</source>
        <translation>Wie lang die Justierstrecke sein soll</translation>
    </message>
</context>
<context>
    <name>Parameter::EncoderInfo</name>
    <message>
        <source>Encoder Info</source>
        <translation>Weggeber-Info</translation>
    </message>
    <message>
        <source>Insert the encoder configuration details into the report.</source>
        <translation>Fügt die Angaben der Weggeberkonfiguration in den Bericht ein.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodingSpeedBFMax</name>
    <message>
        <source>Max BF Encod Speed</source>
        <translation>Max. SF-Gebergeschw.</translation>
    </message>
    <message>
        <source>Max Beamformer Encoding Speed</source>
        <translation>Max. Gebergeschwindigkeit des Strahlformers</translation>
    </message>
    <message>
        <source>Maximum encoding speed (estimated) based on hardware limitation, 25% of duty cycle on beam former.</source>
        <translation>Geschätzte maximale Gebergeschwindigkeit nach der Hardwaregrenze: 25 % Tastverhältnis am Strahlformer.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodingSpeedPhysicMax</name>
    <message>
        <source>Evaluation of the maximal encoding speed based on physics, when working at 100% duty cycle.</source>
        <translation>Physikalisch geschätzte maximale Gebergeschwindigkeit bei 100 % Tastverhältnis.</translation>
    </message>
    <message>
        <source>Max Phys. Enc. Speed</source>
        <translation>Max. phys. Gebergeschw.</translation>
    </message>
    <message>
        <source>Max Physical Encoding Speed</source>
        <translation>Max. physikalische Gebergeschwindigkeit</translation>
    </message>
</context>
<context>
    <name>Parameter::Envelope</name>
    <message>
        <source>Envelope</source>
        <translation>Hüllkurve</translation>
    </message>
    <message>
        <source>Enable envelope mode.</source>
        <translation>Hüllkurvenmodus einschalten.</translation>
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
        <translation>Wählt den Bandpassbereich mit dem besten Signal-Rausch-Verhältnis für den verwendeten Prüfkopf.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirmwareVersion</name>
    <message>
        <source>Acquisition Firmware</source>
        <translation>Erfassungs-Firmware</translation>
    </message>
    <message>
        <source>The firmware version of the acquisition board.</source>
        <translation>Die Firmware-Version der Erfassungskarte.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirstActiveElementRx</name>
    <message>
        <source>First Act Elmt RX</source>
        <translation>1. aktives Elem. E</translation>
    </message>
    <message>
        <source>First Elmt RX</source>
        <translation>1. Elem. E</translation>
    </message>
    <message>
        <source>The First element used in Reception.</source>
        <translation>Das erste beim Empfang verwendete Element.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirstActiveElementTx</name>
    <message>
        <source>First Act Elmt TX</source>
        <translation>1. aktives Elem. S</translation>
    </message>
    <message>
        <source>First Elmt TX</source>
        <translation>1. Elem. S</translation>
    </message>
    <message>
        <source>The First element used in Transmission.</source>
        <translation>Das erste beim Senden verwendete Element.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirstElement</name>
    <message>
        <source>First Element Pin #</source>
        <translation>Pin-Nr. des ersten Elements</translation>
    </message>
    <message>
        <source>First Elmt Pin #</source>
        <translation>Pin-Nr. 1. Elem.</translation>
    </message>
    <message>
        <source>The pin on which the probe's first element is connected to on the probe connector.</source>
        <translation>Der Pin des Prüfkopfsteckers, an dem das erste Element angeschlossen ist.</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalDistance</name>
    <message>
        <source>Focal Dist</source>
        <translation>Fokusabst.</translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation>Fokusabstand</translation>
    </message>
    <message>
        <source>Focal distance, please refer to help for advice on setting focal distance for different inspections.</source>
        <translation>Fokusabstand; siehe Hilfe für Hinweise zur Einstellung je nach Prüfung.</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalDistanceTx</name>
    <message>
        <source>The transmit focal distance cannot be found without a part thickness above 0.</source>
        <translation>Der Sendefokusabstand lässt sich ohne Bauteildicke über 0 nicht bestimmen.</translation>
    </message>
    <message>
        <source>Focal Dist TX</source>
        <translation>Fokusabst. S</translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation>Fokusabstand</translation>
    </message>
    <message>
        <source>Focal distance, please refer to help for advice on setting focal distance for different inspections.</source>
        <translation>Fokusabstand; siehe Hilfe für Hinweise zur Einstellung je nach Prüfung.</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalLaw</name>
    <message>
        <source>FL</source>
        <translation>FG</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalLawList</name>
    <message>
        <source>Check the angles, the focalisation and the focal distance on the Scan page.</source>
        <translation>Prüfen Sie Winkel, Fokussierung und Fokusabstand auf der Seite Scan.</translation>
    </message>
    <message>
        <source>Correct the start and stop angles or the focalisation on the Scan page.</source>
        <translation>Korrigieren Sie Start- und Endwinkel oder die Fokussierung auf der Seite Scan.</translation>
    </message>
    <message>
        <source>Correct the active elements on the Scan page.</source>
        <translation>Korrigieren Sie die aktiven Elemente auf der Seite Scan.</translation>
    </message>
    <message>
        <source>Lower the number of beams (the angles, the resolution or the elements) on the Scan page.</source>
        <translation>Verringern Sie die Anzahl der Schallbündel (Winkel, Auflösung oder Elemente) auf der Seite Scan.</translation>
    </message>
    <message>
        <source>Check the probe, its wedge and the part on the Probe, Wedge and Part pages.</source>
        <translation>Prüfen Sie Prüfkopf, Vorlaufkeil und Bauteil auf den Seiten Prüfkopf, Vorlaufkeil und Bauteil.</translation>
    </message>
    <message>
        <source>the start angle (%1) is above the stop angle (%2). Set a start angle below the stop angle on the Scan page.</source>
        <translation>der Startwinkel (%1) liegt über dem Endwinkel (%2). Wählen Sie auf der Seite Scan einen Startwinkel unter dem Endwinkel.</translation>
    </message>
    <message>
        <source>the angular resolution (%1) makes no steps from the start angle (%2) to the stop angle (%3). Correct it on the Scan page.</source>
        <translation>die Winkelauflösung (%1) ergibt keine Schritte vom Startwinkel (%2) zum Endwinkel (%3). Korrigieren Sie sie auf der Seite Scan.</translation>
    </message>
    <message>
        <source>The second wedge does not follow the first: choose %1 in "%2" on the Geometry page.</source>
        <translation>Der zweite Keil folgt nicht dem ersten: Wählen Sie %1 unter „%2“ auf der Seite Geometrie.</translation>
    </message>
    <message>
        <source>The beams of the two wedges do not meet: widen "%1" on the Geometry page.</source>
        <translation>Die Schallbündel der beiden Keile treffen sich nicht: Vergrößern Sie „%1“ auf der Seite Geometrie.</translation>
    </message>
    <message>
        <source>no probe is selected for the scan. Choose one on the Scan page.</source>
        <translation>für den Scan ist kein Prüfkopf gewählt. Wählen Sie einen auf der Seite Scan.</translation>
    </message>
    <message>
        <source>a value of the scan, of its probe or of its wedge cannot be used. Check them on the Scan, Probe and Wedge pages.</source>
        <translation>ein Wert des Scans, seines Prüfkopfs oder seines Vorlaufkeils ist unbrauchbar. Prüfen Sie die Seiten Scan, Prüfkopf und Vorlaufkeil.</translation>
    </message>
    <message>
        <source>Focal Law calculation: %1</source>
        <translation>Berechnung der Fokusgesetze: %1</translation>
    </message>
    <message>
        <source>the part has no velocity for the wave mode of the scan. Enter it on the Part page or change the wave mode on the Scan page.</source>
        <translation>das Bauteil hat keine Schallgeschwindigkeit für die Wellenart des Scans. Geben Sie sie auf der Seite Bauteil ein oder ändern Sie die Wellenart auf der Seite Scan.</translation>
    </message>
    <message>
        <source>the active elements (%1 to %2) do not fit the probe. Correct the first and last active elements on the Scan page.</source>
        <translation>die aktiven Elemente (%1 bis %2) passen nicht zum Prüfkopf. Korrigieren Sie das erste und letzte aktive Element auf der Seite Scan.</translation>
    </message>
    <message>
        <source>the probe %1 has a value the calculation cannot use. Check it on the Probe page.</source>
        <translation>der Prüfkopf %1 hat einen für die Berechnung unbrauchbaren Wert. Prüfen Sie ihn auf der Seite Prüfkopf.</translation>
    </message>
    <message>
        <source>the wedge of the probe %1 has a value the calculation cannot use. Check it on the Wedge page.</source>
        <translation>der Vorlaufkeil des Prüfkopfs %1 hat einen für die Berechnung unbrauchbaren Wert. Prüfen Sie ihn auf der Seite Vorlaufkeil.</translation>
    </message>
    <message>
        <source>%1 (%2) is not valid. Correct it on the Scan page.</source>
        <translation>%1 (%2) ist ungültig. Korrigieren Sie den Wert auf der Seite Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::Focalisation</name>
    <message>
        <source>Focalisation</source>
        <translation>Fokussierung</translation>
    </message>
    <message>
        <source>The measurement used to define the focalisation pattern.</source>
        <translation>Die Größe, die das Fokussierungsmuster festlegt.</translation>
    </message>
</context>
<context>
    <name>Parameter::FollowPeak</name>
    <message>
        <source>Gate Follow Peak</source>
        <translation>Blende folgt der Spitze</translation>
    </message>
    <message>
        <source>When enabled, the gate will attempt to reposition itself over a peak signal by changing position.</source>
        <translation>Wenn aktiviert, versucht die Blende, sich durch Verschieben über einem Spitzensignal neu auszurichten.</translation>
    </message>
</context>
<context>
    <name>Parameter::FrameQty</name>
    <message>
        <source>The grid holds %1 frames, more than the %2 a file can number.</source>
        <translation>Das Raster enthält %1 Frames, mehr als die %2, die eine Datei nummerieren kann.</translation>
    </message>
</context>
<context>
    <name>Parameter::FrameRange</name>
    <message>
        <source>Frame Range</source>
        <translation>Frame-Bereich</translation>
    </message>
    <message>
        <source>Length of the zoomed area, in frame quantity.</source>
        <translation>Länge des vergrößerten Bereichs in Frames.</translation>
    </message>
</context>
<context>
    <name>Parameter::FrameStart</name>
    <message>
        <source>Frame Start</source>
        <translation>Erster Frame</translation>
    </message>
    <message>
        <source>First frame of the zoomed area.</source>
        <translation>Erster Frame des vergrößerten Bereichs.</translation>
    </message>
</context>
<context>
    <name>Parameter::Frequency</name>
    <message>
        <source>Defines the center frequency of the probe connected to the device.</source>
        <translation>Mittenfrequenz des am Gerät angeschlossenen Prüfkopfs.</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
</context>
<context>
    <name>Parameter::GPIOConfigPreset</name>
    <message>
        <source>I/O Connector</source>
        <translation>E/A-Anschluss</translation>
    </message>
    <message>
        <source>Select I/O connector behaviour.</source>
        <translation>Wählen Sie das Verhalten des E/A-Anschlusses.</translation>
    </message>
</context>
<context>
    <name>Parameter::GPIOOutputSignal</name>
    <message>
        <source>Output %1</source>
        <translation>Ausgang %1</translation>
    </message>
    <message>
        <source>LED %1</source>
        <translation>LED %1</translation>
    </message>
    <message>
        <source>Signal or status used to trigger GPIO port output %1.</source>
        <translation>Signal oder Zustand, der den GPIO-Ausgang %1 auslöst.</translation>
    </message>
    <message>
        <source>Signal or status used to trigger LED %1.</source>
        <translation>Signal oder Zustand, der die LED %1 auslöst.</translation>
    </message>
</context>
<context>
    <name>Parameter::Gain</name>
    <message>
        <source>%1 Gain</source>
        <translation>%1 Verstärkung</translation>
    </message>
    <message>
        <source>Changes the level of amplification on each channel, for this scan.</source>
        <translation>Ändert die Verstärkung jedes Kanals für diesen Scan.</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
</context>
<context>
    <name>Parameter::GainInfo</name>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
</context>
<context>
    <name>Parameter::GainRef</name>
    <message>
        <source>Ref Gain</source>
        <translation>Ref.-Verst.</translation>
    </message>
    <message>
        <source>The reference level of amplification on each channel, for this scan.</source>
        <translation>Die Referenzverstärkung jedes Kanals für diesen Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateAlarmState</name>
    <message>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Type of alarm indicator.</source>
        <translation>Art der Alarmanzeige.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateOneRange</name>
    <message>
        <source>Gate 1 Range</source>
        <translation>Blende 1 Bereich</translation>
    </message>
    <message>
        <source>Indicates the range of the first gate.</source>
        <translation>Gibt den Bereich der ersten Blende an.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateOneStart</name>
    <message>
        <source>Gate 1 Start</source>
        <translation>Blende 1 Beginn</translation>
    </message>
    <message>
        <source>Indicates the start position of the first gate.</source>
        <translation>Gibt den Beginn der ersten Blende an.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateTwoRange</name>
    <message>
        <source>Gate 2 Range</source>
        <translation>Blende 2 Bereich</translation>
    </message>
    <message>
        <source>Indicates the range of the second gate.</source>
        <translation>Gibt den Bereich der zweiten Blende an.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateTwoStart</name>
    <message>
        <source>Gate 2 Start</source>
        <translation>Blende 2 Beginn</translation>
    </message>
    <message>
        <source>Indicates the start position of the second gate.</source>
        <translation>Gibt den Beginn der zweiten Blende an.</translation>
    </message>
</context>
<context>
    <name>Parameter::GatesAmplitude</name>
    <message>
        <source>Amplitude level of the gate in the A-scan view.</source>
        <translation>Amplitudenschwelle der Blende in der A-Scan-Ansicht.</translation>
    </message>
    <message>
        <source>Gate Level</source>
        <translation>Blendenschwelle</translation>
    </message>
</context>
<context>
    <name>Parameter::Grids</name>
    <message>
        <source>Grids</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Enable grids display.</source>
        <translation>Raster anzeigen.</translation>
    </message>
</context>
<context>
    <name>Parameter::HazDisplay</name>
    <message>
        <source>HAZ</source>
        <translation>WEZ</translation>
    </message>
    <message>
        <source>Enable HAZ display.</source>
        <translation>WEZ anzeigen.</translation>
    </message>
</context>
<context>
    <name>Parameter::HeatAffectedZone</name>
    <message>
        <source>HAZ</source>
        <translation>WEZ</translation>
    </message>
    <message>
        <source>Heat Affected Zone</source>
        <translation>Wärmeeinflusszone</translation>
    </message>
    <message>
        <source>Heat Affected Zone of the inspected part.</source>
        <translation>Wärmeeinflusszone des geprüften Bauteils.</translation>
    </message>
</context>
<context>
    <name>Parameter::Height</name>
    <message>
        <source>Front Height</source>
        <translation>Vordere Höhe</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>%1 Bevel Height</source>
        <translation>Fasenhöhe %1</translation>
    </message>
    <message>
        <source>%1 Height</source>
        <translation>Höhe %1</translation>
    </message>
    <message>
        <source>Bevel height calculated from root to part surface.</source>
        <translation>Fasenhöhe von der Wurzel bis zur Bauteiloberfläche.</translation>
    </message>
    <message>
        <source>Height of the wedge.</source>
        <translation>Höhe des Vorlaufkeils.</translation>
    </message>
</context>
<context>
    <name>Parameter::Hidden</name>
    <message>
        <source>Hide TCG</source>
        <translation>TCG ausbl.</translation>
    </message>
    <message>
        <source>Hide TCG Curves</source>
        <translation>TCG-Kurven ausblenden</translation>
    </message>
    <message>
        <source>Hide the TCG curves.</source>
        <translation>Blendet die TCG-Kurven aus.</translation>
    </message>
</context>
<context>
    <name>Parameter::HighPrf</name>
    <message>
        <source>High PRF may cause phantom echoes.</source>
        <translation>Eine hohe PRF kann Phantomechos verursachen.</translation>
    </message>
</context>
<context>
    <name>Parameter::HighScanPower</name>
    <message>
        <source>High scan power</source>
        <translation>Hohe Scanleistung</translation>
    </message>
    <message>
        <source>Power Circuit load exceeded (Tip: calculated using the Voltage, PRF and Pulse Width parameters)</source>
        <translation>Last des Leistungskreises überschritten (Tipp: berechnet aus Spannung, PRF und Pulsbreite)</translation>
    </message>
    <message>
        <source>Scan Power Requirement is too high (Tip: calculated using the Voltage, PRF and Pulse Width parameters)</source>
        <translation>Der Leistungsbedarf der Scans ist zu hoch (Tipp: berechnet aus Spannung, PRF und Pulsbreite)</translation>
    </message>
</context>
<context>
    <name>Parameter::HighVoltage</name>
    <message>
        <source>High Voltage (&gt;200V)</source>
        <translation>Hochspannung (&gt;200 V)</translation>
    </message>
</context>
<context>
    <name>Parameter::HorizontalGrid</name>
    <message>
        <source>Horizontal Grid</source>
        <translation>Horizontales Raster</translation>
    </message>
    <message>
        <source>Enable horizontal grid display.</source>
        <translation>Horizontales Raster anzeigen.</translation>
    </message>
</context>
<context>
    <name>Parameter::IFTCulling</name>
    <message>
        <source>IFT Culling</source>
        <translation>IFT-Ausblendung</translation>
    </message>
    <message>
        <source>Keep only the samples past the IFT gate.</source>
        <translation>Nur die Abtastwerte hinter der IFT-Blende behalten.</translation>
    </message>
</context>
<context>
    <name>Parameter::Id</name>
    <message>
        <source>Axis ID</source>
        <translation>Achsen-ID</translation>
    </message>
    <message>
        <source>Index of the axis/encoder</source>
        <translation>Nummer der Achse/des Weggebers</translation>
    </message>
</context>
<context>
    <name>Parameter::IftActive</name>
    <message>
        <source>Enables part interface triggering for this scan.</source>
        <translation>Aktiviert die Grenzflächentriggerung für diesen Scan.</translation>
    </message>
    <message>
        <source>IFT Active</source>
        <translation>IFT aktiv</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateRange</name>
    <message>
        <source>IFT Gate Range</source>
        <translation>IFT-Blendenbereich</translation>
    </message>
    <message>
        <source>IFT Range</source>
        <translation>IFT-Bereich</translation>
    </message>
    <message>
        <source>Lapse of time to search for the part interface.</source>
        <translation>Zeitspanne für die Suche nach der Bauteilgrenzfläche.</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateStart</name>
    <message>
        <source>IFT Gate Start</source>
        <translation>IFT-Blendenbeginn</translation>
    </message>
    <message>
        <source>IFT Start</source>
        <translation>IFT-Beginn</translation>
    </message>
    <message>
        <source>Time at which the part interface search should begin.</source>
        <translation>Zeitpunkt, an dem die Grenzflächensuche beginnt.</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateThreshold</name>
    <message>
        <source>IFT Gate Threshold</source>
        <translation>IFT-Blendenschwelle</translation>
    </message>
    <message>
        <source>IFT Threshold</source>
        <translation>IFT-Schwelle</translation>
    </message>
    <message>
        <source>Threshold, in %FSH, to consider for the interface trigger.</source>
        <translation>Schwelle in %BSH für den Grenzflächentrigger.</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateType</name>
    <message>
        <source>IFT Gate Type</source>
        <translation>IFT-Blendenart</translation>
    </message>
</context>
<context>
    <name>Parameter::InCalibration</name>
    <message>
        <source>%1 in cal.</source>
        <translation>%1 bei Just.</translation>
    </message>
    <message>
        <source>%1 in calibration</source>
        <translation>%1 bei der Justierung</translation>
    </message>
</context>
<context>
    <name>Parameter::IndexEncoder</name>
    <message>
        <source>I.Axis</source>
        <translation>I-Achse</translation>
    </message>
</context>
<context>
    <name>Parameter::IndexFrame</name>
    <message>
        <source>Index Frame</source>
        <translation>Index-Frame</translation>
    </message>
</context>
<context>
    <name>Parameter::IndexOffset</name>
    <message>
        <source>W%1 Index Off.</source>
        <translation>K%1 Index-Vers.</translation>
    </message>
    <message>
        <source>Wedge %1 Index Offset</source>
        <translation>Indexversatz Vorlaufkeil %1</translation>
    </message>
    <message>
        <source>Translate the probe in the x axis according to the origin (Center Line).</source>
        <translation>Verschiebt den Prüfkopf entlang der x-Achse gegenüber dem Ursprung (Mittellinie).</translation>
    </message>
</context>
<context>
    <name>Parameter::InspectionInfo</name>
    <message>
        <source>Insert the inspection details into the report.</source>
        <translation>Fügt die Prüfangaben in den Bericht ein.</translation>
    </message>
    <message>
        <source>Inspection Info</source>
        <translation>Prüf-Info</translation>
    </message>
</context>
<context>
    <name>Parameter::Interpolate</name>
    <message>
        <source>Creates TCG curves for all focal laws based on existing TCG curves.</source>
        <translation>Erstellt TCG-Kurven für alle Fokusgesetze aus den vorhandenen TCG-Kurven.</translation>
    </message>
    <message>
        <source>Multi-Beam</source>
        <translation>Mehrstrahl</translation>
    </message>
    <message>
        <source>Multi-Beam Interpolation</source>
        <translation>Mehrstrahl-Interpolation</translation>
    </message>
</context>
<context>
    <name>Parameter::Invert</name>
    <message>
        <source>%1 Invert Dir</source>
        <translation>Richtung %1 umkehren</translation>
    </message>
    <message>
        <source>The invert axis %1 parameter indicates if the encoder axis %1 direction should be reversed.</source>
        <translation>Gibt an, ob die Richtung des Weggebers der Achse %1 umgekehrt wird.</translation>
    </message>
</context>
<context>
    <name>Parameter::IsBlinking</name>
    <message>
        <source>Blink</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <source>When enabled, the cursor blinks.</source>
        <translation>Wenn aktiviert, blinkt der Cursor.</translation>
    </message>
</context>
<context>
    <name>Parameter::IsDualPolarity</name>
    <message>
        <source>Dual Polarity</source>
        <translation>Doppelte Polarität</translation>
    </message>
    <message>
        <source>Dual Polarity Gate</source>
        <translation>Blende mit doppelter Polarität</translation>
    </message>
</context>
<context>
    <name>Parameter::IsInScanArea</name>
    <message>
        <source>Is In Scan Area</source>
        <translation>Im Scanbereich</translation>
    </message>
</context>
<context>
    <name>Parameter::ItemSelection</name>
    <message>
        <source>Probe</source>
        <translation>Prüfkopf</translation>
    </message>
    <message>
        <source>Select a probe.</source>
        <translation>Wählen Sie einen Prüfkopf.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Select a scan.</source>
        <translation>Wählen Sie einen Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::JobCustomerName</name>
    <message>
        <source>Describes the type of job, or the customer name. Printed in the report.</source>
        <translation>Art des Auftrags oder Name des Kunden. Erscheint im Bericht.</translation>
    </message>
    <message>
        <source>Job/Customer</source>
        <translation>Auftrag/Kunde</translation>
    </message>
</context>
<context>
    <name>Parameter::KeepMeasurementBar</name>
    <message>
        <source>During live acquisition or analysis mode, always shows the measurement bar. Otherwise, it is shown only when focusing the views.</source>
        <translation>Zeigt bei Erfassung oder Auswertung immer die Messwertleiste. Sonst erscheint sie nur, wenn eine Ansicht den Fokus hat.</translation>
    </message>
    <message>
        <source>Keep Meas. Bar</source>
        <translation>Messwertleiste halten</translation>
    </message>
</context>
<context>
    <name>Parameter::LWRemovalIndicators</name>
    <message>
        <source>LW Removal Indicator</source>
        <translation>Anzeige LW-Entfernung</translation>
    </message>
    <message>
        <source>Show the lateral wave removal indicators in the TOFD and A-SCAN view.</source>
        <translation>Zeigt die Anzeigen der Lateralwellen-Entfernung in der TOFD- und A-Scan-Ansicht.</translation>
    </message>
</context>
<context>
    <name>Parameter::LWRemovalThreshold</name>
    <message>
        <source>LW Removal Factor</source>
        <translation>Faktor LW-Entfernung</translation>
    </message>
    <message>
        <source>Lateral Wave Removal Factor</source>
        <translation>Faktor der Lateralwellen-Entfernung</translation>
    </message>
    <message>
        <source>The factor used to remove the lateral wave.</source>
        <translation>Der Faktor zur Entfernung der Lateralwelle.</translation>
    </message>
</context>
<context>
    <name>Parameter::LWVelocity</name>
    <message>
        <source>Adjusts LW velocity of the wedge material. Typical perspex, plexiglas, and ultem : 2.2 to 2.8 mm/µs. Water is 1.48 mm/µs.</source>
        <translation>Stellt die LW-Schallgeschwindigkeit des Keilwerkstoffs ein. Typisch für Perspex, Plexiglas und Ultem: 2.2 bis 2.8 mm/µs. Wasser: 1.48 mm/µs.</translation>
    </message>
    <message>
        <source>Wedge Velocity LW</source>
        <translation>Keil-Schallgeschw. LW</translation>
    </message>
</context>
<context>
    <name>Parameter::Language</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Language used by the user interface.</source>
        <translation>Sprache der Benutzeroberfläche.</translation>
    </message>
</context>
<context>
    <name>Parameter::LastActiveElementId</name>
    <message>
        <source>Last Act Elmt %1</source>
        <translation>Letztes aktives Elem. %1</translation>
    </message>
    <message>
        <source>Last Elmt %1</source>
        <translation>Letztes Elem. %1</translation>
    </message>
    <message>
        <source>RX</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Reception</source>
        <translation>Empfang</translation>
    </message>
    <message>
        <source>TX</source>
        <translation>S</translation>
    </message>
    <message>
        <source>The Last element used in %1.</source>
        <translation>Das letzte verwendete Element (%1).</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>Parameter::LastCalibration</name>
    <message>
        <source>Last Calib.</source>
        <translation>Letzte Just.</translation>
    </message>
    <message>
        <source>Last Calibration</source>
        <translation>Letzte Justierung</translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWaveIFTPeakPolarity</name>
    <message>
        <source>LW Peak Polarity</source>
        <translation>LW-Spitzenpolarität</translation>
    </message>
    <message>
        <source>Lateral Wave Peak Polarity</source>
        <translation>Spitzenpolarität der Lateralwelle</translation>
    </message>
    <message>
        <source>The peak polarity used for signal straightening.</source>
        <translation>Die Spitzenpolarität für die Signalbegradigung.</translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWaveIFTTolerance</name>
    <message>
        <source>LW Trig. Tolerance</source>
        <translation>LW-Triggertoleranz</translation>
    </message>
    <message>
        <source>Lateral Wave Trigger Tolerance</source>
        <translation>Triggertoleranz der Lateralwelle</translation>
    </message>
    <message>
        <source>The tolerance of the trigger used for signal straightening.</source>
        <translation>Die Toleranz des Triggers für die Signalbegradigung.</translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWavePosition</name>
    <message>
        <source>Measured position of the lateral wave.</source>
        <translation>Gemessene Position der Lateralwelle.</translation>
    </message>
    <message>
        <source>Ruler LW Pos.</source>
        <translation>Lineal LW-Pos.</translation>
    </message>
    <message>
        <source>Ruler Lateral Wave Position</source>
        <translation>Position der Lateralwelle am Lineal</translation>
    </message>
</context>
<context>
    <name>Parameter::LeafType</name>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>Parameter::LeftRuler</name>
    <message>
        <source>Left Ruler</source>
        <translation>Linkes Lineal</translation>
    </message>
    <message>
        <source>Enable left ruler display.</source>
        <translation>Linkes Lineal anzeigen.</translation>
    </message>
</context>
<context>
    <name>Parameter::LegendDisplay</name>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Enable legend display.</source>
        <translation>Legende anzeigen.</translation>
    </message>
</context>
<context>
    <name>Parameter::Length</name>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Length of the wedge side. In most cases, this is the longest dimension.</source>
        <translation>Länge der Keilseite; meist die größte Abmessung.</translation>
    </message>
</context>
<context>
    <name>Parameter::LengthPerTick</name>
    <message>
        <source>%1 Encoder tick width</source>
        <translation>Schrittweite Weggeber %1</translation>
    </message>
    <message>
        <source>%1 tick width</source>
        <translation>Schrittweite %1</translation>
    </message>
    <message>
        <source>How large each tick increments the axis position</source>
        <translation>Um wie viel jeder Impuls die Achsposition erhöht</translation>
    </message>
</context>
<context>
    <name>Parameter::LoadFailed</name>
    <message>
        <source>File loading failed</source>
        <translation>Laden der Datei fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>Parameter::Location</name>
    <message>
        <source>Bevel Location</source>
        <translation>Lage der Fase</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lage</translation>
    </message>
    <message>
        <source>Location of the bevel.</source>
        <translation>Lage der Fase.</translation>
    </message>
</context>
<context>
    <name>Parameter::LocationRef</name>
    <message>
        <source>Describes the specific location on the part. Printed in the report.</source>
        <translation>Genaue Stelle am Bauteil. Erscheint im Bericht.</translation>
    </message>
    <message>
        <source>Location Ref</source>
        <translation>Lagebezug</translation>
    </message>
    <message>
        <source>Location Reference</source>
        <translation>Bezug der Lage</translation>
    </message>
</context>
<context>
    <name>Parameter::LockSetup</name>
    <message>
        <source>If set, locks the entire inspection configuration, except for measurement tools.</source>
        <translation>Wenn gesetzt, sperrt die gesamte Prüfkonfiguration außer den Messwerkzeugen.</translation>
    </message>
    <message>
        <source>Lock Setup</source>
        <translation>Konfig. sperren</translation>
    </message>
</context>
<context>
    <name>Parameter::Locked</name>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>When enabled, the cursor cannot be moved.</source>
        <translation>Wenn aktiviert, kann der Cursor nicht verschoben werden.</translation>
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
        <translation>Die eindeutige Kennung dieses Cursors.</translation>
    </message>
</context>
<context>
    <name>Parameter::LongWaveVelocity</name>
    <message>
        <source>Longitudinal wave velocity (mm/µs or in/µs).</source>
        <translation>Schallgeschwindigkeit der Longitudinalwelle (mm/µs oder in/µs).</translation>
    </message>
    <message>
        <source>Velocity LW</source>
        <translation>Schallgeschw. LW</translation>
    </message>
</context>
<context>
    <name>Parameter::LowDiskSpace</name>
    <message>
        <source>Low Disk Space</source>
        <translation>Wenig Speicherplatz</translation>
    </message>
    <message>
        <source>Low Space</source>
        <translation>Wenig Platz</translation>
    </message>
    <message>
        <source>Whether or not the storage device is running low on disk space.</source>
        <translation>Ob auf dem Speichergerät der Speicherplatz knapp wird.</translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalActive</name>
    <message>
        <source>Activate LW Removal</source>
        <translation>LW-Entfernung aktiv.</translation>
    </message>
    <message>
        <source>Activate Lateral Wave Removal</source>
        <translation>Lateralwellen-Entfernung aktivieren</translation>
    </message>
    <message>
        <source>Activate the LW removal feature. The result is shown in the TOFD view.</source>
        <translation>Aktiviert die Lateralwellen-Entfernung. Das Ergebnis erscheint in der TOFD-Ansicht.</translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalZoneRange</name>
    <message>
        <source>LW Zone Range</source>
        <translation>LW-Zonenbereich</translation>
    </message>
    <message>
        <source>Lateral Wave Zone Range</source>
        <translation>Bereich der Lateralwellenzone</translation>
    </message>
    <message>
        <source>The range of the zone where LW removal is applied.</source>
        <translation>Der Bereich der Zone, in der die Lateralwelle entfernt wird.</translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalZoneStart</name>
    <message>
        <source>LW Zone Start</source>
        <translation>LW-Zonenbeginn</translation>
    </message>
    <message>
        <source>Lateral Wave Zone Start</source>
        <translation>Beginn der Lateralwellenzone</translation>
    </message>
    <message>
        <source>The start position of the zone where LW removal is applied.</source>
        <translation>Der Beginn der Zone, in der die Lateralwelle entfernt wird.</translation>
    </message>
</context>
<context>
    <name>Parameter::Manufacturer</name>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Probe manufacturing company. Printed in the report.</source>
        <translation>Hersteller des Prüfkopfs. Erscheint im Bericht.</translation>
    </message>
    <message>
        <source>Wedge manufacturing company. Printed in the report.</source>
        <translation>Hersteller des Vorlaufkeils. Erscheint im Bericht.</translation>
    </message>
</context>
<context>
    <name>Parameter::MasterProbeName</name>
    <message>
        <source>W%1 Follows</source>
        <translation>K%1 folgt</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>Parameter::Material</name>
    <message>
        <source>Material</source>
        <translation>Werkstoff</translation>
    </message>
    <message>
        <source>Material currently inspected.</source>
        <translation>Geprüfter Werkstoff.</translation>
    </message>
</context>
<context>
    <name>Parameter::MaxFrameRate</name>
    <message>
        <source>Target Frame Rate</source>
        <translation>Ziel-Bildrate</translation>
    </message>
    <message>
        <source>Max Frame Rate</source>
        <translation>Max. Bildrate</translation>
    </message>
    <message>
        <source>Maximum Frame Rate</source>
        <translation>Maximale Bildrate</translation>
    </message>
    <message>
        <source>Frame rate limit, in images per second. (Does not apply when encoded)</source>
        <translation>Bildratengrenze in Bildern pro Sekunde. (Gilt nicht bei Weggebersteuerung)</translation>
    </message>
</context>
<context>
    <name>Parameter::MaxVoltageAlgo</name>
    <message>
        <source>Invalid value string</source>
        <translation>Ungültiger Werttext</translation>
    </message>
    <message>
        <source>Incorrect number of argument for power function, found %1, need 2</source>
        <translation>Falsche Argumentanzahl für die Potenzfunktion: %1 gefunden, 2 benötigt</translation>
    </message>
</context>
<context>
    <name>Parameter::MaximumDepthPosition</name>
    <message>
        <source>Max Depth Pos</source>
        <translation>Max. Tiefenpos.</translation>
    </message>
    <message>
        <source>Maximum Depth Position</source>
        <translation>Maximale Tiefenposition</translation>
    </message>
</context>
<context>
    <name>Parameter::MaximumRelativeDepthPosition</name>
    <message>
        <source>Max Rel Depth Pos</source>
        <translation>Max. rel. Tiefenpos.</translation>
    </message>
    <message>
        <source>Maximum Relative Depth Position</source>
        <translation>Maximale relative Tiefenposition</translation>
    </message>
</context>
<context>
    <name>Parameter::MeasureItemSelection</name>
    <message>
        <source>Measurement Selection</source>
        <translation>Messwertauswahl</translation>
    </message>
</context>
<context>
    <name>Parameter::MeasurementBarItem</name>
    <message>
        <source>N/A</source>
        <comment>text shown when the measure in the measurement bar is unavailable</comment>
        <translation>k. A.</translation>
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
        <translation>Blendenbeginn Schallweg</translation>
    </message>
    <message>
        <source>Gate Stop Path</source>
        <translation>Blendenende Schallweg</translation>
    </message>
</context>
<context>
    <name>Parameter::MinimumDepthPosition</name>
    <message>
        <source>Min Depth Pos</source>
        <translation>Min. Tiefenpos.</translation>
    </message>
    <message>
        <source>Minimum Depth Position</source>
        <translation>Minimale Tiefenposition</translation>
    </message>
</context>
<context>
    <name>Parameter::MinimumRelativeDepthPosition</name>
    <message>
        <source>Min Rel Depth Pos</source>
        <translation>Min. rel. Tiefenpos.</translation>
    </message>
    <message>
        <source>Minimum Relative Depth Position</source>
        <translation>Minimale relative Tiefenposition</translation>
    </message>
</context>
<context>
    <name>Parameter::Model</name>
    <message>
        <source>Model #</source>
        <translation>Modell-Nr.</translation>
    </message>
    <message>
        <source>Model number or brand of the probe. Printed in the report.</source>
        <translation>Modellnummer oder Marke des Prüfkopfs. Erscheint im Bericht.</translation>
    </message>
    <message>
        <source>Model number or brand of the wedge. Printed in the report.</source>
        <translation>Modellnummer oder Marke des Vorlaufkeils. Erscheint im Bericht.</translation>
    </message>
</context>
<context>
    <name>Parameter::Name</name>
    <message>
        <source>Enc. Name</source>
        <translation>Gebername</translation>
    </message>
    <message>
        <source>Encoder Name</source>
        <translation>Name des Weggebers</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>The name of the encoders setup. For identification purposes only.</source>
        <translation>Der Name der Weggeberkonfiguration, nur zur Kennzeichnung.</translation>
    </message>
</context>
<context>
    <name>Parameter::NameGeneration</name>
    <message>
        <source>Identifier appended to file name when saving new data files.</source>
        <translation>Kennung, die beim Speichern neuer Datendateien an den Dateinamen angehängt wird.</translation>
    </message>
    <message>
        <source>Name Generation</source>
        <translation>Namensbildung</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElements</name>
    <message>
        <source>Nb Elmts</source>
        <translation>Anz. Elem.</translation>
    </message>
    <message>
        <source>Number of Elements</source>
        <translation>Anzahl der Elemente</translation>
    </message>
    <message>
        <source>The number of elements in the probe.</source>
        <translation>Die Anzahl der Elemente des Prüfkopfs.</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsDim1</name>
    <message>
        <source>Nb Elmt Dim 1</source>
        <translation>Anz. Elem. Dim. 1</translation>
    </message>
    <message>
        <source>Number of Elements Dimension 1</source>
        <translation>Anzahl der Elemente Dimension 1</translation>
    </message>
    <message>
        <source>The number of elements in the first dimension of the probe.</source>
        <translation>Die Anzahl der Elemente in der ersten Dimension des Prüfkopfs.</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsDim2</name>
    <message>
        <source>Nb Elmt Dim 2</source>
        <translation>Anz. Elem. Dim. 2</translation>
    </message>
    <message>
        <source>Number of Elements Dimension 2</source>
        <translation>Anzahl der Elemente Dimension 2</translation>
    </message>
    <message>
        <source>The number of elements in the second dimension of the probe.</source>
        <translation>Die Anzahl der Elemente in der zweiten Dimension des Prüfkopfs.</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsUsed</name>
    <message>
        <source>Same channel is used as TX and RX but with two different muxes.</source>
        <translation>Derselbe Kanal wird als Sender und Empfänger genutzt, aber mit zwei verschiedenen Multiplexern.</translation>
    </message>
    <message>
        <source>Number of elements used cannot be higher than %1 when sectorial scan is used.</source>
        <translation>Beim Sektorscan dürfen höchstens %1 Elemente verwendet werden.</translation>
    </message>
</context>
<context>
    <name>Parameter::NearField</name>
    <message>
        <source>Near Field</source>
        <translation>Nahfeld</translation>
    </message>
    <message>
        <source>Enable near field display.</source>
        <translation>Nahfeld anzeigen.</translation>
    </message>
</context>
<context>
    <name>Parameter::NonDefaultAcqFreq</name>
    <message>
        <source>Non-default Acquisition Frequency</source>
        <translation>Nicht standardmäßige Erfassungsfrequenz</translation>
    </message>
</context>
<context>
    <name>Parameter::OffsetCenter</name>
    <message>
        <source>%1 Bevel Height Offset</source>
        <translation>Höhenversatz der Fase %1</translation>
    </message>
    <message>
        <source>%1 Height Offset</source>
        <translation>Höhenversatz %1</translation>
    </message>
    <message>
        <source>Bevel height offset.</source>
        <translation>Höhenversatz der Fase.</translation>
    </message>
</context>
<context>
    <name>Parameter::OffsetCenterX</name>
    <message>
        <source>%1 Bevel X Offset</source>
        <translation>X-Versatz der Fase %1</translation>
    </message>
    <message>
        <source>%1 X Offset</source>
        <translation>X-Versatz %1</translation>
    </message>
    <message>
        <source>Bevel X offset.</source>
        <translation>X-Versatz der Fase.</translation>
    </message>
</context>
<context>
    <name>Parameter::OperatorName</name>
    <message>
        <source>Name of the operator/inspector. Printed in the report.</source>
        <translation>Name des Prüfers. Erscheint im Bericht.</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Prüfer</translation>
    </message>
</context>
<context>
    <name>Parameter::OperatorQualification</name>
    <message>
        <source>Qualification</source>
        <translation>Qualifikation</translation>
    </message>
    <message>
        <source>Qualification(s) of the operator/inspector. Printed in the report.</source>
        <translation>Qualifikation(en) des Prüfers. Erscheinen im Bericht.</translation>
    </message>
</context>
<context>
    <name>Parameter::Orientation</name>
    <message>
        <source>View Orientation</source>
        <translation>Ausrichtung der Ansicht</translation>
    </message>
    <message>
        <source>Choose the orientation of the view.</source>
        <translation>Wählen Sie die Ausrichtung der Ansicht.</translation>
    </message>
</context>
<context>
    <name>Parameter::OverlayNbSkips</name>
    <message>
        <source>Half Skip</source>
        <translation>Halbsprung</translation>
    </message>
    <message>
        <source>Half Skip Overlays</source>
        <translation>Halbsprung-Überlagerungen</translation>
    </message>
    <message>
        <source>Number of parts (half-skips) to display in 3D view.</source>
        <translation>Anzahl der in der 3D-Ansicht gezeigten Abschnitte (Halbsprünge).</translation>
    </message>
    <message>
        <source>Number of parts (half-skips) to display in 2D view.</source>
        <translation>Anzahl der Halbsprünge in der 2D-Ansicht.</translation>
    </message>
</context>
<context>
    <name>Parameter::OwnerView</name>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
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
        <translation>Dieses Gerät unterstützt PA und UT nicht gleichzeitig.</translation>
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
        <translation>Prüfkopfmittenabstand</translation>
    </message>
    <message>
        <source>Enable Probe Center Spacing display (TOFD only).</source>
        <translation>Prüfkopfabstand anzeigen (nur TOFD).</translation>
    </message>
</context>
<context>
    <name>Parameter::PRF</name>
    <message>
        <source>Controls the maximum A-Scan pulser repetition frequency. The actual PRF may be reduced by range and delay settings. See manual.</source>
        <translation>Legt die maximale Pulsfolgefrequenz fest. Die tatsächliche PRF kann durch Bereichs- und Verzögerungseinstellungen sinken. Siehe Handbuch.</translation>
    </message>
    <message>
        <source>Max PRF</source>
        <translation>Max. PRF</translation>
    </message>
    <message>
        <source>Max Pulse Repetition Freq</source>
        <translation>Max. Pulsfolgefrequenz</translation>
    </message>
</context>
<context>
    <name>Parameter::Palette</name>
    <message>
        <source>View Palette</source>
        <translation>Palette der Ansicht</translation>
    </message>
    <message>
        <source>Selects the color palette used to show the amplitude or depth in views.</source>
        <translation>Wählt die Farbpalette für Amplitude oder Tiefe in den Ansichten.</translation>
    </message>
</context>
<context>
    <name>Parameter::ParamList</name>
    <message>
        <source>N/A</source>
        <comment>text shown when item is unavailable in the choice list</comment>
        <translation>k. A.</translation>
    </message>
</context>
<context>
    <name>Parameter::PartDisplay</name>
    <message>
        <source>Part</source>
        <translation>Bauteil</translation>
    </message>
    <message>
        <source>Enable part display.</source>
        <translation>Bauteil anzeigen.</translation>
    </message>
</context>
<context>
    <name>Parameter::PartGeometry</name>
    <message>
        <source>Part Geometry</source>
        <translation>Bauteilgeometrie</translation>
    </message>
    <message>
        <source>Shape of the part to inspect.</source>
        <translation>Form des zu prüfenden Bauteils.</translation>
    </message>
</context>
<context>
    <name>Parameter::PartOverlay</name>
    <message>
        <source>Part Overlay</source>
        <translation>Bauteilüberlagerung</translation>
    </message>
    <message>
        <source>Enable part overlay display.</source>
        <translation>Bauteilüberlagerung anzeigen.</translation>
    </message>
</context>
<context>
    <name>Parameter::PartSerialNumber</name>
    <message>
        <source>Serial #</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Serial number of the part currently being inspected. Printed in the report.</source>
        <translation>Seriennummer des geprüften Bauteils. Erscheint im Bericht.</translation>
    </message>
</context>
<context>
    <name>Parameter::PitchCatch</name>
    <message>
        <source>Are the probes used in pitch-and-catch?</source>
        <translation>Werden die Prüfköpfe in Sender-Empfänger-Technik verwendet?</translation>
    </message>
    <message>
        <source>Pitch and Catch</source>
        <translation>Sender-Empfänger</translation>
    </message>
    <message>
        <source>Pitch-Catch</source>
        <translation>S-E-Technik</translation>
    </message>
</context>
<context>
    <name>Parameter::PowerSaving</name>
    <message>
        <source>Power Saving</source>
        <translation>Energiesparen</translation>
    </message>
    <message>
        <source>Power saving options.</source>
        <translation>Optionen zum Energiesparen.</translation>
    </message>
</context>
<context>
    <name>Parameter::PowerSupply</name>
    <message>
        <source>Total Power</source>
        <translation>Gesamtleistung</translation>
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
        <translation>Ein Gruppenstrahler-Prüfkopf verwendet höchstens 128 Elemente.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeBackDistance</name>
    <message>
        <source>Probe Back Dist</source>
        <translation>Prüfk.-Abst. hinten</translation>
    </message>
    <message>
        <source>Probe Back Distance</source>
        <translation>Prüfkopfabstand hinten</translation>
    </message>
    <message>
        <source>Probe offset on wedge, referenced from the back of the wedge.</source>
        <translation>Lage des Prüfkopfs auf dem Keil, gemessen von der Keilrückseite.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenter3d</name>
    <message>
        <source>Probe Center (3D)</source>
        <translation>Prüfkopfmitte (3D)</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenterFromBack</name>
    <message>
        <source>Probe Center</source>
        <translation>Prüfkopfmitte</translation>
    </message>
    <message>
        <source>Probe Center From Wedge Back</source>
        <translation>Prüfkopfmitte ab Keilrückseite</translation>
    </message>
    <message>
        <source>Probe offset on wedge, referenced from the probe elements center to the back of the wedge.</source>
        <translation>Lage des Prüfkopfs auf dem Keil, von der Mitte der Elemente bis zur Keilrückseite.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenterSpacing</name>
    <message>
        <source>W%1 Spacing/PCS</source>
        <translation>K%1 Abstand/PCS</translation>
    </message>
    <message>
        <source>W%1 Probe Center Spacing</source>
        <translation>K%1 Prüfkopfabstand (PCS)</translation>
    </message>
    <message>
        <source>Distance between interface center of each associated probe.</source>
        <translation>Abstand zwischen den Auflagemitten der zugeordneten Prüfköpfe.</translation>
    </message>
    <message>
        <source>Distance between interface center of each probe used in this scan.</source>
        <translation>Abstand zwischen den Auflagemitten der Prüfköpfe dieses Scans.</translation>
    </message>
    <message>
        <source>PCS</source>
        <translation>PCS</translation>
    </message>
    <message>
        <source>Probe Center Spacing</source>
        <translation>Prüfkopfmittenabstand</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeInfo</name>
    <message>
        <source>Insert the probe configuration details into the report.</source>
        <translation>Fügt die Angaben der Prüfkopfkonfiguration in den Bericht ein.</translation>
    </message>
    <message>
        <source>Probe Info</source>
        <translation>Prüfkopf-Info</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeInset</name>
    <message>
        <source>Depth of the probe insertion in the wedge.</source>
        <translation>Einbautiefe des Prüfkopfs im Vorlaufkeil.</translation>
    </message>
    <message>
        <source>Probe Inset</source>
        <translation>Prüfkopf-Einbautiefe</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeNameRx</name>
    <message>
        <source>Probe RX</source>
        <translation>Prüfkopf E</translation>
    </message>
    <message>
        <source>The receive probe used for this scan.</source>
        <translation>Der Empfangsprüfkopf dieses Scans.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeNameTx</name>
    <message>
        <source>Probe TX</source>
        <translation>Prüfkopf S</translation>
    </message>
    <message>
        <source>Probe TX/RX</source>
        <translation>Prüfkopf S/E</translation>
    </message>
    <message>
        <source>The transmit probe used for this scan.</source>
        <translation>Der Sendeprüfkopf dieses Scans.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeQty</name>
    <message>
        <source>Choose the number of probes you are using. For a pulse-echo setup, choose 1. For a pitch-&amp;-catch or tandem setup, choose 2.</source>
        <translation>Wählen Sie die Anzahl der Prüfköpfe: 1 für Impuls-Echo, 2 für Sender-Empfänger oder Tandem.</translation>
    </message>
    <message>
        <source>Probe Qty</source>
        <translation>Anz. Prüfköpfe</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeSideDistance</name>
    <message>
        <source>Probe Side Dist</source>
        <translation>Prüfk.-Abst. seitlich</translation>
    </message>
    <message>
        <source>Probe Side Distance</source>
        <translation>Seitlicher Prüfkopfabstand</translation>
    </message>
    <message>
        <source>Probe offset on wedge,referenced from the side of the wedge.</source>
        <translation>Lage des Prüfkopfs auf dem Keil, gemessen von der Keilseite.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbesPinOverlap</name>
    <message>
        <source>Probes Pin Overlap</source>
        <translation>Pin-Überschneidung der Prüfköpfe</translation>
    </message>
</context>
<context>
    <name>Parameter::ProcedureRef</name>
    <message>
        <source>Custom Procedure Reference identifier. Printed in the report.</source>
        <translation>Kennung der Prüfanweisung. Erscheint im Bericht.</translation>
    </message>
    <message>
        <source>Procedure Ref</source>
        <translation>Prüfanw.-Ref.</translation>
    </message>
    <message>
        <source>Procedure Reference</source>
        <translation>Referenz der Prüfanweisung</translation>
    </message>
</context>
<context>
    <name>Parameter::PulseType</name>
    <message>
        <source>Pulse Type</source>
        <translation>Pulsart</translation>
    </message>
    <message>
        <source>Type of waveform used to excite the transducer.</source>
        <translation>Signalform, mit der der Schwinger angeregt wird.</translation>
    </message>
</context>
<context>
    <name>Parameter::PulseWidth</name>
    <message>
        <source>Adjusts the width of the square wave pulser for all channels. Adjust to match the half cycle wavelength for the probe being used.</source>
        <translation>Stellt die Breite des Rechteckpulses für alle Kanäle ein; auf die halbe Periode des verwendeten Prüfkopfs abstimmen.</translation>
    </message>
    <message>
        <source>Pulse Width</source>
        <translation>Pulsbreite</translation>
    </message>
</context>
<context>
    <name>Parameter::Radius</name>
    <message>
        <source>%1 Bevel Radius</source>
        <translation>Fasenradius %1</translation>
    </message>
    <message>
        <source>%1 Radius</source>
        <translation>Radius %1</translation>
    </message>
    <message>
        <source>Part Radius</source>
        <translation>Bauteilradius</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Radius of the bevel curve.</source>
        <translation>Radius der Fasenrundung.</translation>
    </message>
    <message>
        <source>Radius of the pipe.</source>
        <translation>Radius des Rohrs.</translation>
    </message>
    <message>
        <source>The radius of curvature of the wedge.</source>
        <translation>Der Krümmungsradius des Vorlaufkeils.</translation>
    </message>
</context>
<context>
    <name>Parameter::RangePath</name>
    <message>
        <source>Length of the scan, for all beams.</source>
        <translation>Länge des Scans für alle Strahlen.</translation>
    </message>
    <message>
        <source>Range Path</source>
        <translation>Schallwegbereich</translation>
    </message>
</context>
<context>
    <name>Parameter::RangeTime</name>
    <message>
        <source>Range Time</source>
        <translation>Zeitbereich</translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDevice</name>
    <message>
        <source>Rec. Device</source>
        <translation>Aufn.-Datentr.</translation>
    </message>
    <message>
        <source>Recording Device</source>
        <translation>Aufnahmedatenträger</translation>
    </message>
    <message>
        <source>Select the device to use for recording.</source>
        <translation>Wählen Sie den Datenträger für die Aufnahme.</translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDeviceReady</name>
    <message>
        <source>Is the currently selected device ready for recording?</source>
        <translation>Ist der gewählte Datenträger aufnahmebereit?</translation>
    </message>
    <message>
        <source>Rec. Dev. Ready</source>
        <translation>Datentr. bereit</translation>
    </message>
    <message>
        <source>Recording Device Ready</source>
        <translation>Aufnahmedatenträger bereit</translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDuration</name>
    <message>
        <source>Recording duration</source>
        <translation>Aufnahmedauer</translation>
    </message>
    <message>
        <source>Set the time of recording in seconds. The timer ends then the recording stops.</source>
        <translation>Aufnahmedauer in Sekunden. Nach Ablauf des Timers endet die Aufnahme.</translation>
    </message>
</context>
<context>
    <name>Parameter::RefAmplitude</name>
    <message>
        <source>The desired reference amplitude.</source>
        <translation>Die gewünschte Referenzamplitude.</translation>
    </message>
    <message>
        <source>(Used as reference for AWS, TCG and sensitivity)</source>
        <translation>(Dient als Referenz für AWS, TCG und Empfindlichkeit)</translation>
    </message>
    <message>
        <source>Ref Amplitude</source>
        <translation>Ref.-Amplitude</translation>
    </message>
    <message>
        <source>Reference Amplitude</source>
        <translation>Referenzamplitude</translation>
    </message>
    <message>
        <source>The peak amplitude is saturated.</source>
        <translation>Die Spitzenamplitude ist übersteuert.</translation>
    </message>
</context>
<context>
    <name>Parameter::RefDb</name>
    <message>
        <source>No echo to compare with the reference.</source>
        <translation>Kein Echo zum Vergleich mit der Referenz.</translation>
    </message>
    <message>
        <source>Reference dB</source>
        <translation>Referenz-dB</translation>
    </message>
</context>
<context>
    <name>Parameter::RefTolerance</name>
    <message>
        <source>Acceptable margin of error for the TCG reference amplitude.</source>
        <translation>Zulässige Abweichung der TCG-Referenzamplitude.</translation>
    </message>
    <message>
        <source>Amp Tolerance</source>
        <translation>Ampl.-Toleranz</translation>
    </message>
    <message>
        <source>TCG Amplitude Tolerance</source>
        <translation>TCG-Amplitudentoleranz</translation>
    </message>
</context>
<context>
    <name>Parameter::ReferenceAScan</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Reference A-Scan</source>
        <translation>Referenz-A-Scan</translation>
    </message>
    <message>
        <source>Selects the Reference A-Scan to display in the view background.</source>
        <translation>Wählt den Referenz-A-Scan im Hintergrund der Ansicht.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorFirstDepth</name>
    <message>
        <source>Depth of the first reflector (Side-Drilled Hole or Thickness).</source>
        <translation>Tiefe des ersten Reflektors (Querbohrung oder Dicke).</translation>
    </message>
    <message>
        <source>First Depth</source>
        <translation>Erste Tiefe</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorInterval</name>
    <message>
        <source>Depth Interval</source>
        <translation>Tiefenabstand</translation>
    </message>
    <message>
        <source>Distance between each reflector, in depth. Used to increment automatically the depth, for convenience.</source>
        <translation>Tiefenabstand zwischen den Reflektoren, zur automatischen Erhöhung der Tiefe.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorOne</name>
    <message>
        <source>Position of the first reflector. First reference Radius (Path), SDH (Depth) or Thickness (Depth).</source>
        <translation>Lage des ersten Reflektors: erster Referenzradius (Schallweg), Querbohrung (Tiefe) oder Dicke (Tiefe).</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorTwo</name>
    <message>
        <source>Position of the second reflector. Second reference Radius (Path), SDH (Depth) or Thickness (Depth).</source>
        <translation>Lage des zweiten Reflektors: zweiter Referenzradius (Schallweg), Querbohrung (Tiefe) oder Dicke (Tiefe).</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorZoneThickness</name>
    <message>
        <source>Box Height</source>
        <translation>Boxhöhe</translation>
    </message>
    <message>
        <source>Thickness of the zone of interest around the reflector. Any data outside this zone will not be considered.</source>
        <translation>Dicke der interessierenden Zone um den Reflektor. Daten außerhalb werden nicht berücksichtigt.</translation>
    </message>
</context>
<context>
    <name>Parameter::RefractedAngle</name>
    <message>
        <source>Refracted Angle</source>
        <translation>Einschallwinkel</translation>
    </message>
    <message>
        <source>Defines the refracted angle of the beam in part (using part velocity).</source>
        <translation>Einschallwinkel des Strahls im Bauteil (mit der Schallgeschwindigkeit des Bauteils).</translation>
    </message>
</context>
<context>
    <name>Parameter::RejectMode</name>
    <message>
        <source>Activates signal flattening when the signal is below the threshold.</source>
        <translation>Glättet das Signal unterhalb der Schwelle.</translation>
    </message>
    <message>
        <source>Rejection</source>
        <translation>Unterdrückung</translation>
    </message>
</context>
<context>
    <name>Parameter::RejectThreshold</name>
    <message>
        <source>Reject Threshold</source>
        <translation>Unterdrückungsschwelle</translation>
    </message>
    <message>
        <source>Rejection Threshold</source>
        <translation>Unterdrückungsschwelle</translation>
    </message>
    <message>
        <source>Signal threshold below which samples are rejected.</source>
        <translation>Signalschwelle, unter der Abtastwerte unterdrückt werden.</translation>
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
        <translation>Pfad der Logodatei</translation>
    </message>
    <message>
        <source>Logo file path to include in report.</source>
        <translation>Pfad der Logodatei für den Bericht.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReportType</name>
    <message>
        <source>Either Short or Long (detailed).</source>
        <translation>Kurz oder lang (ausführlich).</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Berichtsart</translation>
    </message>
</context>
<context>
    <name>Parameter::ResetPositionTo</name>
    <message>
        <source>%1 Reset Pos</source>
        <translation>Rücksetzpos. %1</translation>
    </message>
    <message>
        <source>%1 Reset Position</source>
        <translation>Rücksetzposition %1</translation>
    </message>
    <message>
        <source>The position of the encoder on reset, on axis %1 (refering to part datum).</source>
        <translation>Die Position des Weggebers beim Rücksetzen auf der Achse %1 (bezogen auf den Bauteilbezugspunkt).</translation>
    </message>
</context>
<context>
    <name>Parameter::Resolution</name>
    <message>
        <source>%1 Enc Resol.</source>
        <translation>Geberaufl. %1</translation>
    </message>
    <message>
        <source>%1 Encoder Resolution</source>
        <translation>Weggeberauflösung %1</translation>
    </message>
    <message>
        <source>The encoder's resolution (ticks/mm) or (ticks/inch)</source>
        <translation>Die Auflösung des Weggebers (Imp./mm) oder (Imp./in)</translation>
    </message>
</context>
<context>
    <name>Parameter::RightRuler</name>
    <message>
        <source>Right Ruler</source>
        <translation>Rechtes Lineal</translation>
    </message>
    <message>
        <source>Enable right ruler display.</source>
        <translation>Rechtes Lineal anzeigen.</translation>
    </message>
</context>
<context>
    <name>Parameter::RoofAngle</name>
    <message>
        <source>Defines actual machined angle of the roof angle.</source>
        <translation>Tatsächlich gefertigter Dachwinkel.</translation>
    </message>
    <message>
        <source>Roof Angle</source>
        <translation>Dachwinkel</translation>
    </message>
</context>
<context>
    <name>Parameter::RootFaceLeft</name>
    <message>
        <source>Face Left</source>
        <translation>Steg links</translation>
    </message>
    <message>
        <source>Length of root face left.</source>
        <translation>Höhe des linken Stegs.</translation>
    </message>
    <message>
        <source>Root Face Left</source>
        <translation>Steg links</translation>
    </message>
</context>
<context>
    <name>Parameter::RootFaceRight</name>
    <message>
        <source>Face Right</source>
        <translation>Steg rechts</translation>
    </message>
    <message>
        <source>Length of root face right.</source>
        <translation>Höhe des rechten Stegs.</translation>
    </message>
    <message>
        <source>Root Face Right</source>
        <translation>Steg rechts</translation>
    </message>
</context>
<context>
    <name>Parameter::RootGap</name>
    <message>
        <source>Root Gap</source>
        <translation>Wurzelspalt</translation>
    </message>
    <message>
        <source>Root gap distance.</source>
        <translation>Breite des Wurzelspalts.</translation>
    </message>
</context>
<context>
    <name>Parameter::RotationX</name>
    <message>
        <source>X Rotation</source>
        <translation>X-Drehung</translation>
    </message>
    <message>
        <source>Rotate the probe around the x axis relative to the origin.</source>
        <translation>Dreht den Prüfkopf um die x-Achse gegenüber dem Ursprung.</translation>
    </message>
</context>
<context>
    <name>Parameter::RotationY</name>
    <message>
        <source>Y Rotation</source>
        <translation>Y-Drehung</translation>
    </message>
    <message>
        <source>Rotate the probe around the y axis relative to the origin.</source>
        <translation>Dreht den Prüfkopf um die y-Achse gegenüber dem Ursprung.</translation>
    </message>
</context>
<context>
    <name>Parameter::RotationZ</name>
    <message>
        <source>W%1 Rotation</source>
        <translation>K%1 Drehung</translation>
    </message>
    <message>
        <source>Wedge %1 Rotation</source>
        <translation>Drehung Vorlaufkeil %1</translation>
    </message>
    <message>
        <source>Rotate the probe around the z axis relative to the origin.</source>
        <translation>Dreht den Prüfkopf um die z-Achse gegenüber dem Ursprung.</translation>
    </message>
</context>
<context>
    <name>Parameter::Rulers</name>
    <message>
        <source>Rulers</source>
        <translation>Lineale</translation>
    </message>
    <message>
        <source>Enable rulers display.</source>
        <translation>Lineale anzeigen.</translation>
    </message>
</context>
<context>
    <name>Parameter::Sample</name>
    <message>
        <source>Sample #</source>
        <translation>Abtastwert Nr.</translation>
    </message>
</context>
<context>
    <name>Parameter::SamplesPerMm</name>
    <message>
        <source>Path Res.</source>
        <translation>Wegaufl.</translation>
    </message>
    <message>
        <source>Path Resolution</source>
        <translation>Schallwegauflösung</translation>
    </message>
    <message>
        <source>The scanning resolution, either in samples/mm or samples/inch.</source>
        <translation>Die Abtastauflösung in Abtastwerten/mm oder Abtastwerten/in.</translation>
    </message>
</context>
<context>
    <name>Parameter::Scan</name>
    <message>
        <source>No probe selected or no appropriate probe available.</source>
        <translation>Kein Prüfkopf gewählt oder kein passender Prüfkopf verfügbar.</translation>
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
        <translation>Scanachse</translation>
    </message>
    <message>
        <source>Enable scan axis display.</source>
        <translation>Scanachse anzeigen.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanDutyCycle</name>
    <message>
        <source>Over duty-cycle, lower PRF and/or shorten acquisition range</source>
        <translation>Tastverhältnis überschritten: PRF senken und/oder Erfassungsbereich verkürzen</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanEncoder</name>
    <message>
        <source>S.Axis</source>
        <translation>S-Achse</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanFrame</name>
    <message>
        <source>Scan Frame</source>
        <translation>Scan-Frame</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanInfo</name>
    <message>
        <source>Insert the scan configuration details into the report.</source>
        <translation>Fügt die Angaben der Scankonfiguration in den Bericht ein.</translation>
    </message>
    <message>
        <source>Scan Info</source>
        <translation>Scan-Info</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanMono</name>
    <message>
        <source>"%1" : Incompatible Probe Selected. Mono-Element scans require mono-element probes.</source>
        <translation>„%1“: Unpassender Prüfkopf. Einzelschwinger-Scans erfordern Einzelschwinger-Prüfköpfe.</translation>
    </message>
    <message>
        <source>No probe selected or no appropriate probe available.</source>
        <translation>Kein Prüfkopf gewählt oder kein passender Prüfkopf verfügbar.</translation>
    </message>
    <message>
        <source>Cannot perform 2 mono-element scan on the same mono-channel</source>
        <translation>Zwei Einzelschwinger-Scans auf demselben Einzelschwinger-Kanal sind nicht möglich</translation>
    </message>
    <message>
        <source>TX probe must either be connected to "%1" or "%2".</source>
        <translation>Der Sendeprüfkopf muss an „%1“ oder „%2“ angeschlossen sein.</translation>
    </message>
    <message>
        <source>TX probe is connected to "%1", RX probe must be connected to "%2".</source>
        <translation>Der Sendeprüfkopf ist an „%1“ angeschlossen, der Empfangsprüfkopf muss an „%2“ angeschlossen sein.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanMonoTOFD</name>
    <message>
        <source>TOFD probes must be on wedges.</source>
        <translation>TOFD-Prüfköpfe müssen auf Vorlaufkeilen sitzen.</translation>
    </message>
    <message>
        <source>TOFD scans require two probes and at least one is missing.</source>
        <translation>TOFD-Scans erfordern zwei Prüfköpfe, mindestens einer fehlt.</translation>
    </message>
    <message>
        <source>Dual Crystal probes are not compatible with TOFD scans.</source>
        <translation>SE-Prüfköpfe sind mit TOFD-Scans nicht vereinbar.</translation>
    </message>
    <message>
        <source>TOFD scans require identical Refracted Angles for both wedges.</source>
        <translation>TOFD-Scans erfordern gleiche Einschallwinkel für beide Vorlaufkeile.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanOffset</name>
    <message>
        <source>W%1 Scan Off.</source>
        <translation>K%1 Scan-Vers.</translation>
    </message>
    <message>
        <source>Wedge %1 Scan Offset</source>
        <translation>Scanversatz Vorlaufkeil %1</translation>
    </message>
    <message>
        <source>Translate the probe in the y axis according to the origin.</source>
        <translation>Verschiebt den Prüfkopf entlang der y-Achse gegenüber dem Ursprung.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanPA</name>
    <message>
        <source>Incompatible Probe Selected. Phased-array scans require phased-array probes.</source>
        <translation>Unpassender Prüfkopf. Gruppenstrahler-Scans erfordern Gruppenstrahler-Prüfköpfe.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanPower</name>
    <message>
        <source>Scan Power Requirement</source>
        <translation>Leistungsbedarf der Scans</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanQty</name>
    <message>
        <source>Scan Qty</source>
        <translation>Anz. Scans</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanSampleIndex</name>
    <message>
        <source>Absolute Sample #</source>
        <translation>Absoluter Abtastwert Nr.</translation>
    </message>
</context>
<context>
    <name>Parameter::Screen</name>
    <message>
        <source>Screen Brightness</source>
        <translation>Bildschirmhelligkeit</translation>
    </message>
    <message>
        <source>Adjusts the brightness of the screen.</source>
        <translation>Stellt die Helligkeit des Bildschirms ein.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScrollBar</name>
    <message>
        <source>ScrollBar</source>
        <translation>Bildlaufleiste</translation>
    </message>
    <message>
        <source>Scroll Bar.</source>
        <translation>Bildlaufleiste.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScrollingMode</name>
    <message>
        <source>View Scrolling Mode</source>
        <translation>Bildlaufmodus der Ansicht</translation>
    </message>
    <message>
        <source>Choose the scrolling mode of the view.</source>
        <translation>Wählen Sie den Bildlaufmodus der Ansicht.</translation>
    </message>
</context>
<context>
    <name>Parameter::Select</name>
    <message>
        <source>Measurement %1</source>
        <translation>Messwert %1</translation>
    </message>
    <message>
        <source>Measurement %1 select</source>
        <translation>Auswahl Messwert %1</translation>
    </message>
    <message>
        <source>Select which measurement you want at position %1 in the measurement bar.</source>
        <translation>Wählen Sie den Messwert für Position %1 der Messwertleiste.</translation>
    </message>
</context>
<context>
    <name>Parameter::SensitivityAmplitudeTolerance</name>
    <message>
        <source>Amp Tolerance</source>
        <translation>Ampl.-Toleranz</translation>
    </message>
    <message>
        <source>Amplitude Tolerance</source>
        <translation>Amplitudentoleranz</translation>
    </message>
    <message>
        <source>The acceptable tolerance around the desired reference amplitude.</source>
        <translation>Die zulässige Toleranz um die gewünschte Referenzamplitude.</translation>
    </message>
</context>
<context>
    <name>Parameter::SensitivityCalStatus</name>
    <message>
        <source>Calibration status of the Angular Corrected Gain.</source>
        <translation>Justierstatus der winkelkorrigierten Verstärkung (ACG).</translation>
    </message>
    <message>
        <source>Sensitivity Cal Status</source>
        <translation>Justierstatus Empfindl.</translation>
    </message>
</context>
<context>
    <name>Parameter::SensitivityReferenceType</name>
    <message>
        <source>Ref Type</source>
        <translation>Ref.-Art</translation>
    </message>
    <message>
        <source>Reference Type</source>
        <translation>Referenzart</translation>
    </message>
    <message>
        <source>Sensitivity reference type.</source>
        <translation>Art der Empfindlichkeitsreferenz.</translation>
    </message>
</context>
<context>
    <name>Parameter::Serial</name>
    <message>
        <source>Serial #</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Serial number of the probe. Printed in the report.</source>
        <translation>Seriennummer des Prüfkopfs. Erscheint im Bericht.</translation>
    </message>
    <message>
        <source>Serial number of the wedge. Printed in the report.</source>
        <translation>Seriennummer des Vorlaufkeils. Erscheint im Bericht.</translation>
    </message>
</context>
<context>
    <name>Parameter::Setup</name>
    <message>
        <source>Encoding Setup</source>
        <translation>Weggeberkonfiguration</translation>
    </message>
    <message>
        <source>The encoding setup used.</source>
        <translation>Die verwendete Weggeberkonfiguration.</translation>
    </message>
</context>
<context>
    <name>Parameter::ShearWaveVelocity</name>
    <message>
        <source>Shear or transverse wave velocity (mm/µs or in/µs).</source>
        <translation>Schallgeschwindigkeit der Transversalwelle (mm/µs oder in/µs).</translation>
    </message>
    <message>
        <source>Velocity SW</source>
        <translation>Schallgeschw. TW</translation>
    </message>
</context>
<context>
    <name>Parameter::ShortMenu</name>
    <message>
        <source>If set, shows most frequently used menu parameters.</source>
        <translation>Wenn gesetzt, zeigt nur die häufigsten Menüparameter.</translation>
    </message>
    <message>
        <source>Short Menu</source>
        <translation>Kurzmenü</translation>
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
        <translation>Die eindeutige Kennung dieses Cursors.</translation>
    </message>
</context>
<context>
    <name>Parameter::ShowBScan</name>
    <message>
        <source>Show B-Scan</source>
        <translation>B-Scan zeigen</translation>
    </message>
    <message>
        <source>Show B-Scan data</source>
        <translation>B-Scan-Daten zeigen</translation>
    </message>
    <message>
        <source>Display or not the data of the B-Scan.</source>
        <translation>Zeigt die Daten des B-Scans an oder nicht.</translation>
    </message>
</context>
<context>
    <name>Parameter::ShowStraighteningIndicators</name>
    <message>
        <source>Show the straightening indicators in the TOFD and A-Scan view.</source>
        <translation>Zeigt die Begradigungsanzeigen in der TOFD- und A-Scan-Ansicht.</translation>
    </message>
    <message>
        <source>Straight. Indicators</source>
        <translation>Begradig.-Anzeigen</translation>
    </message>
    <message>
        <source>Straightening Indicators</source>
        <translation>Begradigungsanzeigen</translation>
    </message>
</context>
<context>
    <name>Parameter::SignalRectification</name>
    <message>
        <source>Selects the way A-scan signals are rectified.</source>
        <translation>Wählt die Gleichrichtung der A-Scans.</translation>
    </message>
    <message>
        <source>Signal Rectification</source>
        <translation>Gleichrichtung</translation>
    </message>
</context>
<context>
    <name>Parameter::Site</name>
    <message>
        <source>Describes the site/location of the job. Printed in the report.</source>
        <translation>Ort des Auftrags. Erscheint im Bericht.</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Ort</translation>
    </message>
</context>
<context>
    <name>Parameter::SkewAngle</name>
    <message>
        <source>Angle at which the S-scan plane is skewed (from top view). Probably less than 60 degrees.</source>
        <translation>Schielwinkel der S-Scan-Ebene (in der Draufsicht), meist unter 60 Grad.</translation>
    </message>
    <message>
        <source>Skew Angle</source>
        <translation>Schielwinkel</translation>
    </message>
</context>
<context>
    <name>Parameter::SlavePositionMode</name>
    <message>
        <source>Placement of the probe being followed.</source>
        <translation>Lage des gefolgten Prüfkopfs.</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Positionierung</translation>
    </message>
    <message>
        <source>Positioning Mode</source>
        <translation>Positionierungsmodus</translation>
    </message>
</context>
<context>
    <name>Parameter::Smoothing</name>
    <message>
        <source>Selects signal smoothing intensity (Rectified signal only).</source>
        <translation>Wählt die Stärke der Signalglättung (nur gleichgerichtetes Signal).</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Glättung</translation>
    </message>
</context>
<context>
    <name>Parameter::SoftwareGain</name>
    <message>
        <source>Software Gain</source>
        <translation>Software-Verstärkung</translation>
    </message>
    <message>
        <source>Additional gain added by the software (Analysis only).</source>
        <translation>Zusätzliche Verstärkung durch die Software (nur Auswertung).</translation>
    </message>
    <message>
        <source>Soft. Gain</source>
        <translation>SW-Verst.</translation>
    </message>
</context>
<context>
    <name>Parameter::Start</name>
    <message>
        <source>%1 Start Pos</source>
        <translation>Startpos. %1</translation>
    </message>
    <message>
        <source>%1 Start Position</source>
        <translation>Startposition %1</translation>
    </message>
    <message>
        <source>The first acquisition location on axis %1 (refering to part datum).</source>
        <translation>Die erste Erfassungsposition auf der Achse %1 (bezogen auf den Bauteilbezugspunkt).</translation>
    </message>
</context>
<context>
    <name>Parameter::StartAngle</name>
    <message>
        <source>Angle of the first beam.</source>
        <translation>Winkel des ersten Strahls.</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>Startwinkel</translation>
    </message>
</context>
<context>
    <name>Parameter::StartPath</name>
    <message>
        <source>Distance at which your scan starts recording samples, for all beams.</source>
        <translation>Schallweg, ab dem der Scan Abtastwerte aufnimmt, für alle Strahlen.</translation>
    </message>
    <message>
        <source>Start Path</source>
        <translation>Startweg</translation>
    </message>
</context>
<context>
    <name>Parameter::StartTime</name>
    <message>
        <source>Start Time</source>
        <translation>Startzeit</translation>
    </message>
</context>
<context>
    <name>Parameter::Step</name>
    <message>
        <source>%1 Step</source>
        <translation>Schritt %1</translation>
    </message>
    <message>
        <source>The distance between each acquired scan (grid).</source>
        <translation>Der Abstand zwischen zwei Erfassungen (Raster).</translation>
    </message>
</context>
<context>
    <name>Parameter::Stop</name>
    <message>
        <source>%1 Stop Pos</source>
        <translation>Endpos. %1</translation>
    </message>
    <message>
        <source>The first acquisition location on axis %1 (refering to part datum).</source>
        <translation>Die erste Erfassungsposition auf der Achse %1 (bezogen auf den Bauteilbezugspunkt).</translation>
    </message>
</context>
<context>
    <name>Parameter::StopAngleUser</name>
    <message>
        <source>Angle of the last beam.</source>
        <translation>Winkel des letzten Strahls.</translation>
    </message>
    <message>
        <source>Stop Angle</source>
        <translation>Endwinkel</translation>
    </message>
</context>
<context>
    <name>Parameter::StopPath</name>
    <message>
        <source>Distance at which your scan stops recording samples, for all beams.</source>
        <translation>Schallweg, bis zu dem der Scan Abtastwerte aufnimmt, für alle Strahlen.</translation>
    </message>
    <message>
        <source>Stop Path</source>
        <translation>Endweg</translation>
    </message>
</context>
<context>
    <name>Parameter::StopTime</name>
    <message>
        <source>Stop Time</source>
        <translation>Endzeit</translation>
    </message>
</context>
<context>
    <name>Parameter::StreamDirection</name>
    <message>
        <source>Flow direction in the pipe.</source>
        <translation>Strömungsrichtung im Rohr.</translation>
    </message>
    <message>
        <source>Stream Direction</source>
        <translation>Strömungsrichtung</translation>
    </message>
    <message>
        <source>Enable Stream Direction display.</source>
        <translation>Strömungsrichtung anzeigen.</translation>
    </message>
</context>
<context>
    <name>Parameter::SubSampling</name>
    <message>
        <source>A ratio determining how much data to discard in order to reduce the resulting file size.</source>
        <translation>Verhältnis, das festlegt, wie viele Daten zur Verkleinerung der Datei verworfen werden.</translation>
    </message>
    <message>
        <source>Chosen Sub-Samp.</source>
        <translation>Gewählte Unterabt.</translation>
    </message>
    <message>
        <source>Chosen Sub-Sampling</source>
        <translation>Gewählte Unterabtastung</translation>
    </message>
    <message>
        <source>Sub-Sampling</source>
        <translation>Unterabtastung</translation>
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
        <translation>Verhältnis, das festlegt, wie viele Daten zur Verkleinerung der Datei verworfen werden.</translation>
    </message>
    <message>
        <source>Sub-Sampling</source>
        <translation>Unterabtastung</translation>
    </message>
</context>
<context>
    <name>Parameter::TCGShow</name>
    <message>
        <source>Show TCG</source>
        <translation>TCG zeigen</translation>
    </message>
    <message>
        <source>Display TCG Curve</source>
        <translation>TCG-Kurve anzeigen</translation>
    </message>
    <message>
        <source>Shows or hides the TCG Curve in the A-Scan.</source>
        <translation>Zeigt oder verbirgt die TCG-Kurve im A-Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::TandemAutoFindAngle</name>
    <message>
        <source>Auto Find Angle</source>
        <translation>Winkel automatisch finden</translation>
    </message>
    <message>
        <source>Auto Find Angle mode</source>
        <translation>Modus Winkel automatisch finden</translation>
    </message>
    <message>
        <source>Use to find the optimized angle in tandem mode</source>
        <translation>Findet den optimalen Winkel in der Tandemtechnik</translation>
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
        <translation>Tandemtechnik</translation>
    </message>
    <message>
        <source>Use to make tandem scan</source>
        <translation>Für einen Tandemscan</translation>
    </message>
</context>
<context>
    <name>Parameter::TheoreticalTimeBackwall</name>
    <message>
        <source>Theo. Time BW</source>
        <translation>Theor. Zeit RW</translation>
    </message>
    <message>
        <source>Theoretical Time Backwall</source>
        <translation>Theoretische Laufzeit Rückwand</translation>
    </message>
    <message>
        <source>Time distance that represents the position of the backwall (theoretical).</source>
        <translation>Laufzeit, die der Lage der Rückwand entspricht (theoretisch).</translation>
    </message>
</context>
<context>
    <name>Parameter::TheoreticalTimeLateralWave</name>
    <message>
        <source>Theo. Time LW</source>
        <translation>Theor. Zeit LW</translation>
    </message>
    <message>
        <source>Theoretical Time Lateral Wave</source>
        <translation>Theoretische Laufzeit Lateralwelle</translation>
    </message>
    <message>
        <source>Time distance that represents the position of the lateral wave (theoretical).</source>
        <translation>Laufzeit, die der Lage der Lateralwelle entspricht (theoretisch).</translation>
    </message>
</context>
<context>
    <name>Parameter::Thickness</name>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Thickness of the inspected part.</source>
        <translation>Dicke des geprüften Bauteils.</translation>
    </message>
</context>
<context>
    <name>Parameter::ThresholdPalette</name>
    <message>
        <source>Threshold %1</source>
        <translation>Schwelle %1</translation>
    </message>
</context>
<context>
    <name>Parameter::TiltAngle</name>
    <message>
        <source>Angle at which the S-scan plane is tilted.</source>
        <translation>Neigungswinkel der S-Scan-Ebene.</translation>
    </message>
    <message>
        <source>Tilt Angle</source>
        <translation>Neigungswinkel</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInAcquisition</name>
    <message>
        <source>Max Distance/Time in the Wedge, depends on exit point, focal lense delay.</source>
        <translation>Max. Weg/Zeit im Vorlaufkeil; hängt vom Austrittspunkt und der Fokusverzögerung ab.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Acquistion</source>
        <translation>Laufzeit 1 Strahl Erfassung</translation>
    </message>
    <message>
        <source>Time of Flight One Beam In Acquistion</source>
        <translation>Laufzeit eines Strahls in der Erfassung</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInMaterial</name>
    <message>
        <source>Distance/Time in material, stopPath x 2.</source>
        <translation>Weg/Zeit im Werkstoff: Endweg x 2.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Material</source>
        <translation>Laufzeit 1 Strahl Werkstoff</translation>
    </message>
    <message>
        <source>Time of Flight One Beam In Material</source>
        <translation>Laufzeit eines Strahls im Werkstoff</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInWedgeMax</name>
    <message>
        <source>Max Distance/Time in the Wedge, depends on exit point, focal lense delay.</source>
        <translation>Max. Weg/Zeit im Vorlaufkeil; hängt vom Austrittspunkt und der Fokusverzögerung ab.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Wedge Max</source>
        <translation>Laufzeit 1 Strahl Keil max.</translation>
    </message>
    <message>
        <source>Time of Flight One Beam Max</source>
        <translation>Max. Laufzeit eines Strahls</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamMax</name>
    <message>
        <source>Max Distance/Time from initial pulse to last echo. (Time in wedge max + Time in material) x 2.</source>
        <translation>Max. Weg/Zeit vom Sendeimpuls bis zum letzten Echo: (max. Zeit im Keil + Zeit im Werkstoff) x 2.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Max</source>
        <translation>Laufzeit 1 Strahl max.</translation>
    </message>
    <message>
        <source>Time of Flight One Beam Max</source>
        <translation>Max. Laufzeit eines Strahls</translation>
    </message>
</context>
<context>
    <name>Parameter::TimedRecording</name>
    <message>
        <source>Enables recording time-based timer.</source>
        <translation>Aktiviert den Aufnahme-Timer.</translation>
    </message>
    <message>
        <source>Timed recording</source>
        <translation>Zeitgesteuerte Aufnahme</translation>
    </message>
</context>
<context>
    <name>Parameter::Tol</name>
    <message>
        <source>Tolerance %1</source>
        <translation>Toleranz %1</translation>
    </message>
    <message>
        <source>Attenuation for an intermediate DAC curve, in dB or percentage relative to the main DAC curve.</source>
        <translation>Dämpfung einer DAC-Zwischenkurve in dB oder Prozent der DAC-Hauptkurve.</translation>
    </message>
    <message>
        <source>Attenuation for an intermediate DGS curve, in dB or percentage relative to the main DGS curve.</source>
        <translation>Dämpfung einer AVG-Zwischenkurve in dB oder Prozent der AVG-Hauptkurve.</translation>
    </message>
</context>
<context>
    <name>Parameter::TopBevelWidth</name>
    <message>
        <source>Length of top bevel from one side to the other, including the gap.</source>
        <translation>Breite der oberen Fase von einer Seite zur anderen, einschließlich Spalt.</translation>
    </message>
    <message>
        <source>Top Bevel Width</source>
        <translation>Breite der oberen Fase</translation>
    </message>
</context>
<context>
    <name>Parameter::TopRuler</name>
    <message>
        <source>Top Ruler</source>
        <translation>Oberes Lineal</translation>
    </message>
    <message>
        <source>Enable top ruler display.</source>
        <translation>Oberes Lineal anzeigen.</translation>
    </message>
</context>
<context>
    <name>Parameter::TransferLoss</name>
    <message>
        <source>Transfer Loss</source>
        <translation>Transferverlust</translation>
    </message>
    <message>
        <source>Transfer Loss - Gain compensation due to surface contact.</source>
        <translation>Transferverlust: Verstärkungsausgleich für die Ankopplung.</translation>
    </message>
</context>
<context>
    <name>Parameter::Translate</name>
    <message>
        <source>Translate</source>
        <translation>Verschiebung</translation>
    </message>
    <message>
        <source>Translation of the reference plane for S-scan deflection. Very important for pitch-&amp;-catch skewed scans.</source>
        <translation>Verschiebung der Bezugsebene der S-Scan-Schwenkung; sehr wichtig für geschielte Sender-Empfänger-Scans.</translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateX</name>
    <message>
        <source>Translate X</source>
        <translation>Verschiebung X</translation>
    </message>
    <message>
        <source>Translate the probe in the x axis according to the origin (Center Line).</source>
        <translation>Verschiebt den Prüfkopf entlang der x-Achse gegenüber dem Ursprung (Mittellinie).</translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateY</name>
    <message>
        <source>Translate Y</source>
        <translation>Verschiebung Y</translation>
    </message>
    <message>
        <source>Translate the probe in the y axis according to the origin.</source>
        <translation>Verschiebt den Prüfkopf entlang der y-Achse gegenüber dem Ursprung.</translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateZ</name>
    <message>
        <source>Translate Z</source>
        <translation>Verschiebung Z</translation>
    </message>
    <message>
        <source>Translate the probe in the z axis according to the origin.</source>
        <translation>Verschiebt den Prüfkopf entlang der z-Achse gegenüber dem Ursprung.</translation>
    </message>
</context>
<context>
    <name>Parameter::TravelMode</name>
    <message>
        <source>Choose the way time-base is interpreted.  Half is for pulse-echo. Full is for pitch-&amp;-catch or tandem.</source>
        <translation>Wählen Sie die Deutung der Zeitbasis.  Halb für Impuls-Echo, voll für Sender-Empfänger oder Tandem.</translation>
    </message>
    <message>
        <source>Travel Mode</source>
        <translation>Laufwegmodus</translation>
    </message>
</context>
<context>
    <name>Parameter::Trigger</name>
    <message>
        <source>"At PRF" only works using a single non-averaged rectified UT scan</source>
        <translation>„Mit PRF“ funktioniert nur mit einem einzigen gleichgerichteten UT-Scan ohne Mittelung</translation>
    </message>
    <message>
        <source>"At PRF" is restricted to single axis encoding (Scan Axis Only).</source>
        <translation>„Mit PRF“ ist auf einachsige Weggebung beschränkt (nur Scanachse).</translation>
    </message>
    <message>
        <source>Trigger at</source>
        <translation>Auslösen bei</translation>
    </message>
    <message>
        <source>Trigger scan continuously or according to the encoder position.</source>
        <translation>Löst den Scan fortlaufend oder nach der Weggeberposition aus.</translation>
    </message>
</context>
<context>
    <name>Parameter::TrueDepthValue</name>
    <message>
        <source>(Corrected for part thickness)</source>
        <translation>(Korrigiert um die Bauteildicke)</translation>
    </message>
</context>
<context>
    <name>Parameter::Type</name>
    <message>
        <source>Hardware encoders must be of same kind.</source>
        <translation>Hardware-Weggeber müssen von derselben Art sein.</translation>
    </message>
    <message>
        <source>%1 Enc Type</source>
        <translation>Gebertyp %1</translation>
    </message>
    <message>
        <source>%1 Encoder Type</source>
        <translation>Weggebertyp %1</translation>
    </message>
    <message>
        <source>Defines the kind of probe used.</source>
        <translation>Art des verwendeten Prüfkopfs.</translation>
    </message>
    <message>
        <source>Defines which specific type of scan this is.</source>
        <translation>Genauer Typ dieses Scans.</translation>
    </message>
    <message>
        <source>Probe Type</source>
        <translation>Prüfkopftyp</translation>
    </message>
    <message>
        <source>Scan Type</source>
        <translation>Scantyp</translation>
    </message>
    <message>
        <source>Shape of the weld.</source>
        <translation>Form der Schweißnaht.</translation>
    </message>
    <message>
        <source>The shape of the wedge (if any).</source>
        <translation>Die Form des Vorlaufkeils (falls vorhanden).</translation>
    </message>
    <message>
        <source>The type of encoder for axis %1</source>
        <translation>Der Weggebertyp der Achse %1</translation>
    </message>
    <message>
        <source>Wedge Type</source>
        <translation>Keiltyp</translation>
    </message>
    <message>
        <source>Weld</source>
        <translation>Schweißnaht</translation>
    </message>
    <message>
        <source>Weld Type</source>
        <translation>Nahtart</translation>
    </message>
    <message>
        <source>View Type</source>
        <translation>Ansichtstyp</translation>
    </message>
</context>
<context>
    <name>Parameter::UIPalette</name>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Colors used in the user interface.</source>
        <translation>Farben der Benutzeroberfläche.</translation>
    </message>
</context>
<context>
    <name>Parameter::UnitSystem</name>
    <message>
        <source>Measurement system used by the device.</source>
        <translation>Maßsystem des Geräts.</translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Einheitensystem</translation>
    </message>
</context>
<context>
    <name>Parameter::UserScanType</name>
    <message>
        <source>Phased Array scans are not supported on curved surfaces.</source>
        <translation>Gruppenstrahler-Scans werden auf gekrümmten Oberflächen nicht unterstützt.</translation>
    </message>
    <message>
        <source>Quantity of PA scans is over the limit of %1.</source>
        <translation>Die Anzahl der PA-Scans übersteigt die Grenze von %1.</translation>
    </message>
    <message>
        <source>Quantity of Mono-Element(incl. TOFD) scans is over the limit of %1.</source>
        <translation>Die Anzahl der Einzelschwinger-Scans (einschl. TOFD) übersteigt die Grenze von %1.</translation>
    </message>
    <message>
        <source>Quantity of scans is over the limit of %1.</source>
        <translation>Die Anzahl der Scans übersteigt die Grenze von %1.</translation>
    </message>
    <message>
        <source>Defines the specific type of scan.</source>
        <translation>Genauer Typ des Scans.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>Parameter::UserState</name>
    <message>
        <source>Cannot start analysis: </source>
        <translation>Auswertung kann nicht gestartet werden: </translation>
    </message>
    <message>
        <source>Cannot start acquisition: </source>
        <translation>Erfassung kann nicht gestartet werden: </translation>
    </message>
    <message>
        <source>User Requested State</source>
        <translation>Vom Benutzer gewünschter Zustand</translation>
    </message>
    <message>
        <source>state</source>
        <translation>Zustand</translation>
    </message>
</context>
<context>
    <name>Parameter::Velocity</name>
    <message>
        <source>The current material velocity used by this scan.</source>
        <translation>Die Werkstoff-Schallgeschwindigkeit dieses Scans.</translation>
    </message>
</context>
<context>
    <name>Parameter::VerticalGrid</name>
    <message>
        <source>Vertical Grid</source>
        <translation>Vertikales Raster</translation>
    </message>
    <message>
        <source>Enable vertical grid display.</source>
        <translation>Vertikales Raster anzeigen.</translation>
    </message>
</context>
<context>
    <name>Parameter::View2dType</name>
    <message>
        <source>View Type</source>
        <translation>Ansichtstyp</translation>
    </message>
</context>
<context>
    <name>Parameter::View3DInfo</name>
    <message>
        <source>3D Views Info</source>
        <translation>3D-Ansichten-Info</translation>
    </message>
    <message>
        <source>Insert 3D view images in report.</source>
        <translation>Fügt Bilder der 3D-Ansichten in den Bericht ein.</translation>
    </message>
</context>
<context>
    <name>Parameter::ViewOrientation</name>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Point of view for the 3D display.</source>
        <translation>Blickrichtung der 3D-Anzeige.</translation>
    </message>
</context>
<context>
    <name>Parameter::ViewTag</name>
    <message>
        <source>Show Measures</source>
        <translation>Messwerte zeigen</translation>
    </message>
    <message>
        <source>Show Measures in View</source>
        <translation>Messwerte in der Ansicht zeigen</translation>
    </message>
    <message>
        <source>Enable the display of cursor measurement overlays in the view area.</source>
        <translation>Messwerte der Cursor in der Ansicht anzeigen.</translation>
    </message>
</context>
<context>
    <name>Parameter::VirtualChannelQty</name>
    <message>
        <source>Virt. Chan. Qty</source>
        <translation>Anz. virt. Kan.</translation>
    </message>
    <message>
        <source>Virtual Channel Quantity</source>
        <translation>Anzahl virtueller Kanäle</translation>
    </message>
</context>
<context>
    <name>Parameter::WarningInfo</name>
    <message>
        <source>Insert the warnings details into the report.</source>
        <translation>Fügt die Angaben der Warnungen in den Bericht ein.</translation>
    </message>
    <message>
        <source>Warnings Info</source>
        <translation>Warnungs-Info</translation>
    </message>
</context>
<context>
    <name>Parameter::WaveMode</name>
    <message>
        <source>Tells the system which material wave mode to use : Longitudinal (LW) or Shear (SW). Snell's law used accordingly.</source>
        <translation>Legt die Wellenart im Werkstoff fest: longitudinal (LW) oder transversal (TW). Das Brechungsgesetz wird entsprechend angewandt.</translation>
    </message>
    <message>
        <source>Tells the system which material wave mode to use: Longitudinal (LW) or Shear (SW). For mono-element, set before setting Refracted Angle below.</source>
        <translation>Legt die Wellenart im Werkstoff fest: longitudinal (LW) oder transversal (TW). Bei Einzelschwingern vor dem Einschallwinkel unten einstellen.</translation>
    </message>
    <message>
        <source>Wave Mode</source>
        <translation>Wellenart</translation>
    </message>
</context>
<context>
    <name>Parameter::Wedge</name>
    <message>
        <source>W%1 - %2</source>
        <translation>K%1 - %2</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeCoordinate</name>
    <message>
        <source>D</source>
        <translation>T</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>OA</translation>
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
        <translation>Justierstatus der Keilvorlaufzeit.</translation>
    </message>
    <message>
        <source>Wedge Delay Cal Status</source>
        <translation>Justierstatus Keilvorlauf</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayReference</name>
    <message>
        <source>Depth or Path of the reference used to calibrate the Wedge Delay.</source>
        <translation>Tiefe oder Schallweg der Referenz für die Justierung der Keilvorlaufzeit.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayReferenceType</name>
    <message>
        <source>Ref Type</source>
        <translation>Ref.-Art</translation>
    </message>
    <message>
        <source>Reference Type</source>
        <translation>Referenzart</translation>
    </message>
    <message>
        <source>Wedge delay reference type.</source>
        <translation>Art der Referenz der Keilvorlaufzeit.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayTolerance</name>
    <message>
        <source>Sets the tolerance of the error in wedge delay, used in the delay correction wizard.</source>
        <translation>Legt die Fehlertoleranz der Keilvorlaufzeit für den Korrekturassistenten fest.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDisplay</name>
    <message>
        <source>Wedge</source>
        <translation>Vorlaufkeil</translation>
    </message>
    <message>
        <source>Enable wedge display.</source>
        <translation>Vorlaufkeil anzeigen.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeInfo</name>
    <message>
        <source>Insert the wedge configuration details into the report.</source>
        <translation>Fügt die Angaben der Keilkonfiguration in den Bericht ein.</translation>
    </message>
    <message>
        <source>Wedge Info</source>
        <translation>Keil-Info</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgePosition</name>
    <message>
        <source>The wedge sits on a surface without radius (the part is as thick as its radius).</source>
        <translation>Der Vorlaufkeil liegt auf einer Fläche ohne Radius (das Bauteil ist so dick wie sein Radius).</translation>
    </message>
</context>
<context>
    <name>Parameter::Width</name>
    <message>
        <source>%1 Bevel Width</source>
        <translation>Fasenbreite %1</translation>
    </message>
    <message>
        <source>%1 Width</source>
        <translation>Breite %1</translation>
    </message>
    <message>
        <source>Length from root gap center to the weld side.</source>
        <translation>Abstand von der Mitte des Wurzelspalts zur Nahtflanke.</translation>
    </message>
    <message>
        <source>Length of the wedge front. In most cases, this is the shortest dimension.</source>
        <translation>Länge der Keilvorderseite; meist die kleinste Abmessung.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
</context>
<context>
    <name>Parameter::WindowDisplay</name>
    <message>
        <source>Scan Area</source>
        <translation>Prüfbereich</translation>
    </message>
    <message>
        <source>Enable scan area display.</source>
        <translation>Prüfbereich anzeigen.</translation>
    </message>
</context>
<context>
    <name>Parameter::WireDisplay</name>
    <message>
        <source>Wire Frame Display</source>
        <translation>Drahtgitteranzeige</translation>
    </message>
    <message>
        <source>Enable wire frame display. Shows only the contour of the wedge.</source>
        <translation>Drahtgitter anzeigen: nur der Umriss des Vorlaufkeils wird gezeigt.</translation>
    </message>
</context>
<context>
    <name>Parameter::WizardType</name>
    <message>
        <source>Calibration Mode</source>
        <translation>Justiermodus</translation>
    </message>
    <message>
        <source>Select the TCG calibration mode.</source>
        <translation>Wählen Sie den Modus der TCG-Justierung.</translation>
    </message>
</context>
<context>
    <name>Parameter::WorldCoordinate</name>
    <message>
        <source>D</source>
        <translation>T</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>OA</translation>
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
        <translation>X-Versatz</translation>
    </message>
    <message>
        <source>The distance between the exit point and the wedge front.</source>
        <translation>Der Abstand zwischen Austrittspunkt und Keilvorderseite.</translation>
    </message>
</context>
<context>
    <name>Parameter::ZoomSmallestAxisSize</name>
    <message>
        <source>Zoom Axis</source>
        <translation>Zoomachse</translation>
    </message>
    <message>
        <source>Zoom Smallest Axis factor.</source>
        <translation>Zoomfaktor der kleinsten Achse.</translation>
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
        <translation>Zoomfaktor.</translation>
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
        <translation>Zoomfaktor.</translation>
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
        <translation>FG</translation>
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
        <translation>U/min</translation>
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
        <translation>Bilder/s</translation>
    </message>
    <message>
        <source>frm</source>
        <translation>Fr.</translation>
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
        <translation>Stunden</translation>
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
        <translation>AW/in</translation>
    </message>
    <message>
        <source>spl/mm</source>
        <translation>AW/mm</translation>
    </message>
    <message>
        <source>ticks/in</source>
        <translation>Imp./in</translation>
    </message>
    <message>
        <source>ticks/mm</source>
        <translation>Imp./mm</translation>
    </message>
    <message>
        <source>ticks/°</source>
        <translation>Imp./°</translation>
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
