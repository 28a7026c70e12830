<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>List_Member</name>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Reference %1</source>
        <translation>Referencia %1</translation>
    </message>
    <message>
        <source>Ch. A</source>
        <translation>A csat.</translation>
    </message>
    <message>
        <source>Ch. B</source>
        <translation>B csat.</translation>
    </message>
    <message>
        <source>LW %1</source>
        <translation>L %1</translation>
    </message>
    <message>
        <source>SW %1</source>
        <translation>T %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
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
        <translation>10 lépéses</translation>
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
        <translation>16 bit</translation>
    </message>
    <message>
        <source>1D probe with 2D element.</source>
        <translation>1D vizsgálófej 2D elemmel.</translation>
    </message>
    <message>
        <source>1D rotation angle not supported.</source>
        <translation>Az 1D elforgatási szög nem támogatott.</translation>
    </message>
    <message>
        <source>1D skew angle not supported.</source>
        <translation>Az 1D ferdeségi szög nem támogatott.</translation>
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
        <translation>A 2D lineáris letapogatás nem támogatott.</translation>
    </message>
    <message>
        <source>30 FBH Resolution Block</source>
        <translation>30 FBH felbontási próbatest</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>3D nézet</translation>
    </message>
    <message>
        <source>4-Step</source>
        <translation>4 lépéses</translation>
    </message>
    <message>
        <source>5-Step</source>
        <translation>5 lépéses</translation>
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
        <translation>8 bit</translation>
    </message>
    <message>
        <source>A-scan</source>
        <translation>A-scan</translation>
    </message>
    <message>
        <source>ACCP Level II</source>
        <translation>ACCP II. szint</translation>
    </message>
    <message>
        <source>ACCP Level III</source>
        <translation>ACCP III. szint</translation>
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
        <translation>ASNT NDT III. szint</translation>
    </message>
    <message>
        <source>ASTM E317, Hori &amp; Verti. Lin.</source>
        <translation>ASTM E317, vízsz. és függ. linearitás</translation>
    </message>
    <message>
        <source>ASTM E317, Resolution</source>
        <translation>ASTM E317, felbontás</translation>
    </message>
    <message>
        <source>AWS</source>
        <translation>AWS</translation>
    </message>
    <message>
        <source>AWS Resolution</source>
        <translation>AWS felbontás</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Hiányzik</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Abszolút</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Elfogadva</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Levegő</translation>
    </message>
    <message>
        <source>Alarm 1 Inverted</source>
        <translation>1. riasztás invertálva</translation>
    </message>
    <message>
        <source>Alarm 1 On</source>
        <translation>1. riasztás be</translation>
    </message>
    <message>
        <source>Alarm 2 Inverted</source>
        <translation>2. riasztás invertálva</translation>
    </message>
    <message>
        <source>Alarm 2 On</source>
        <translation>2. riasztás be</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Mind</translation>
    </message>
    <message>
        <source>All Probe</source>
        <translation>Minden vizsgálófej</translation>
    </message>
    <message>
        <source>All elements are de-activated.</source>
        <translation>Minden elem ki van kapcsolva.</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Minden fájl</translation>
    </message>
    <message>
        <source>Alphabetical</source>
        <translation>Betűrendes</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Alumínium</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitúdó</translation>
    </message>
    <message>
        <source>Amplitude Mode</source>
        <translation>Amplitúdó mód</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Kiértékelés</translation>
    </message>
    <message>
        <source>Angles not in same quadrant.</source>
        <translation>A szögek nem ugyanabban a síknegyedben vannak.</translation>
    </message>
    <message>
        <source>Angular</source>
        <translation>Szöges</translation>
    </message>
    <message>
        <source>Angular Box</source>
        <translation>Szöges doboz</translation>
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
        <translation>Auto: közép (2.1-9.1 MHz)</translation>
    </message>
    <message>
        <source>Automated</source>
        <translation>Autom.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Averaging</source>
        <translation>Átlagolás</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Axiális</translation>
    </message>
    <message>
        <source>Axial Concave</source>
        <translation>Axiális konkáv</translation>
    </message>
    <message>
        <source>Axial Convex</source>
        <translation>Axiális konvex</translation>
    </message>
    <message>
        <source>B-scan</source>
        <translation>B-scan</translation>
    </message>
    <message>
        <source>B-scan Corrected</source>
        <translation>B-scan korrigált</translation>
    </message>
    <message>
        <source>Back Wall</source>
        <translation>Hátfal</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Háttér</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Alap</translation>
    </message>
    <message>
        <source>Beam View</source>
        <translation>Nyalábnézet</translation>
    </message>
    <message>
        <source>Beam exit point outside wedge.</source>
        <translation>A nyaláb kilépési pontja az éken kívül esik.</translation>
    </message>
    <message>
        <source>Beam reflected back into wedge.</source>
        <translation>A nyaláb visszaverődik az ékbe.</translation>
    </message>
    <message>
        <source>Berylium</source>
        <translation>Berillium</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Fekete</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Kék</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Alul</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Bal alsó</translation>
    </message>
    <message>
        <source>Bottom Left Column</source>
        <translation>Bal alsó oszlop</translation>
    </message>
    <message>
        <source>Bottom Left Row</source>
        <translation>Bal alsó sor</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Jobb alsó</translation>
    </message>
    <message>
        <source>Bottom Right Column</source>
        <translation>Jobb alsó oszlop</translation>
    </message>
    <message>
        <source>Bottom Right Row</source>
        <translation>Jobb alsó sor</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Bal alsó</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Jobb alsó</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Doboz</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Sárgaréz</translation>
    </message>
    <message>
        <source>Broad (0.2-20.0 MHz)</source>
        <translation>Széles (0.2-20.0 MHz)</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronz</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Barna</translation>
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
        <translation>CSV-fájl</translation>
    </message>
    <message>
        <source>CSWIP</source>
        <translation>CSWIP</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>Kadmium</translation>
    </message>
    <message>
        <source>Calden</source>
        <translation>Calden</translation>
    </message>
    <message>
        <source>Cartesian</source>
        <translation>Derékszögű</translation>
    </message>
    <message>
        <source>Cartesian Extractor</source>
        <translation>Derékszögű kivonó</translation>
    </message>
    <message>
        <source>Ch. A RX</source>
        <translation>A csat. vevő</translation>
    </message>
    <message>
        <source>Ch. A TX/RX</source>
        <translation>A csat. adó/vevő</translation>
    </message>
    <message>
        <source>Ch. B RX</source>
        <translation>B csat. vevő</translation>
    </message>
    <message>
        <source>Ch. B TX/RX</source>
        <translation>B csat. adó/vevő</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Töltés</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Kínai</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Kör alakú</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Kerület</translation>
    </message>
    <message>
        <source>Circumference Concave</source>
        <translation>Kerület konkáv</translation>
    </message>
    <message>
        <source>Circumference Convex</source>
        <translation>Kerület konvex</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfig.</translation>
    </message>
    <message>
        <source>Constant Depth</source>
        <translation>Állandó mélység</translation>
    </message>
    <message>
        <source>Constant Offset</source>
        <translation>Állandó eltolás</translation>
    </message>
    <message>
        <source>Constant Path</source>
        <translation>Állandó hangút</translation>
    </message>
    <message>
        <source>Constant dB</source>
        <translation>Állandó dB</translation>
    </message>
    <message>
        <source>Conventional</source>
        <translation>Hagyományos</translation>
    </message>
    <message>
        <source>Convex limits reached.</source>
        <translation>Elérte a konvex határokat.</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Réz</translation>
    </message>
    <message>
        <source>Copy To</source>
        <translation>Másolás ide</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korrigált</translation>
    </message>
    <message>
        <source>Corrected Box</source>
        <translation>Korrigált doboz</translation>
    </message>
    <message>
        <source>Corrected Cumul Frame</source>
        <translation>Korrigált összegzett keret</translation>
    </message>
    <message>
        <source>Cross hair</source>
        <translation>Szálkereszt</translation>
    </message>
    <message>
        <source>Cumul FL</source>
        <translation>Összegzett FT</translation>
    </message>
    <message>
        <source>Cumul Frame</source>
        <translation>Összegzett keret</translation>
    </message>
    <message>
        <source>Cumul Sample</source>
        <translation>Összegzett minta</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Kurzor</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egyéni</translation>
    </message>
    <message>
        <source>Custom U/J</source>
        <translation>Egyéni U/J</translation>
    </message>
    <message>
        <source>Custom V/Bevel</source>
        <translation>Egyéni V/él-előkészítés</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Egyéni...</translation>
    </message>
    <message>
        <source>Cut angle sides equal.</source>
        <translation>A vágási szög oldalai egyenlők.</translation>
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
        <translation>DAC-kurzor</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>DD-MM-YY</source>
        <translation>NN-HH-ÉÉ</translation>
    </message>
    <message>
        <source>DGS</source>
        <translation>DGS</translation>
    </message>
    <message>
        <source>DGS Cursor</source>
        <translation>DGS-kurzor</translation>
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
        <translation>Adatok</translation>
    </message>
    <message>
        <source>Date Stamped</source>
        <translation>Dátumbélyegzős</translation>
    </message>
    <message>
        <source>Date modified</source>
        <translation>Módosítás dátuma</translation>
    </message>
    <message>
        <source>Dependency Forwarder</source>
        <translation>Függőségtovábbító</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Mélység</translation>
    </message>
    <message>
        <source>Depth Mode</source>
        <translation>Mélység mód</translation>
    </message>
    <message>
        <source>Depth SDH</source>
        <translation>Mélység SDH</translation>
    </message>
    <message>
        <source>Differential</source>
        <translation>Differenciális</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Letiltva</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Kisütés</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Pontok</translation>
    </message>
    <message>
        <source>Double U</source>
        <translation>Dupla U</translation>
    </message>
    <message>
        <source>Double V</source>
        <translation>Dupla V</translation>
    </message>
    <message>
        <source>Down Stream</source>
        <translation>Lefelé irányú</translation>
    </message>
    <message>
        <source>Downstream</source>
        <translation>Lefelé irányú</translation>
    </message>
    <message>
        <source>Dual Crystal</source>
        <translation>Kettős kristályos (SE)</translation>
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
        <translation>Kelet</translation>
    </message>
    <message>
        <source>Element outside wedge.</source>
        <translation>Az elem az éken kívül esik.</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Üres</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulátor</translation>
    </message>
    <message>
        <source>Encoded B-scan</source>
        <translation>Útadós B-scan</translation>
    </message>
    <message>
        <source>Encoded C-scan</source>
        <translation>Útadós C-scan</translation>
    </message>
    <message>
        <source>Encoded D-scan</source>
        <translation>Útadós D-scan</translation>
    </message>
    <message>
        <source>Encoded End</source>
        <translation>Útadós véglap</translation>
    </message>
    <message>
        <source>Encoded TOFD</source>
        <translation>Útadós TOFD</translation>
    </message>
    <message>
        <source>Encoded Top</source>
        <translation>Útadós felülnézet</translation>
    </message>
    <message>
        <source>Encoder Stamped</source>
        <translation>Útadóbélyegzős</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Vég</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angol</translation>
    </message>
    <message>
        <source>F-F</source>
        <translation>F-F</translation>
    </message>
    <message>
        <source>Facing</source>
        <translation>Szemben</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Gyors</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Fájltípus</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Fájlnév</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>Fájl elérési útja</translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation>Szűrt</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Illesztés</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Sík</translation>
    </message>
    <message>
        <source>Flat Bottom Hole</source>
        <translation>Síkfenekű furat</translation>
    </message>
    <message>
        <source>Focal Law</source>
        <translation>Fókusztörvény</translation>
    </message>
    <message>
        <source>Focus behind wedge offset.</source>
        <translation>A fókusz az ék eltolása mögött van.</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Előtér</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Keret</translation>
    </message>
    <message>
        <source>Frame Extractor</source>
        <translation>Keretkivonó</translation>
    </message>
    <message>
        <source>Frame Object</source>
        <translation>Keretobjektum</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Szabadkézi</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Teljes</translation>
    </message>
    <message>
        <source>Full Path</source>
        <translation>Teljes hangút</translation>
    </message>
    <message>
        <source>Full Time</source>
        <translation>Teljes idő</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Teljesen feltöltve</translation>
    </message>
    <message>
        <source>Function received invalid arguments.</source>
        <translation>A függvény érvénytelen argumentumokat kapott.</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Kapu</translation>
    </message>
    <message>
        <source>Gate Alarm 1</source>
        <translation>Kapuriasztás 1</translation>
    </message>
    <message>
        <source>Gate Alarm 2</source>
        <translation>Kapuriasztás 2</translation>
    </message>
    <message>
        <source>Geometry View</source>
        <translation>Geometria nézet</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Német</translation>
    </message>
    <message>
        <source>Glass (plate)</source>
        <translation>Üveg (lemez)</translation>
    </message>
    <message>
        <source>Glycerine</source>
        <translation>Glicerin</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Arany</translation>
    </message>
    <message>
        <source>Graphite/Epoxy</source>
        <translation>Grafit/epoxi</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szürke</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zöld</translation>
    </message>
    <message>
        <source>Grid Position</source>
        <translation>Rácspozíció</translation>
    </message>
    <message>
        <source>Half Path</source>
        <translation>Fél hangút</translation>
    </message>
    <message>
        <source>Half Time</source>
        <translation>Fél idő</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardver</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Rejtett</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Magas</translation>
    </message>
    <message>
        <source>High (4.25-19.0 MHz)</source>
        <translation>Magas (4.25-19.0 MHz)</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Nagy kontraszt</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vízszintes</translation>
    </message>
    <message>
        <source>Horizontal Left</source>
        <translation>Vízszintes bal</translation>
    </message>
    <message>
        <source>Horizontal Right</source>
        <translation>Vízszintes jobb</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Magyar</translation>
    </message>
    <message>
        <source>Hyperbolic</source>
        <translation>Hiperbolikus</translation>
    </message>
    <message>
        <source>IFT Gate</source>
        <translation>IFT-kapu</translation>
    </message>
    <message>
        <source>IIW A2</source>
        <translation>IIW A2</translation>
    </message>
    <message>
        <source>IIW-Type 1</source>
        <translation>IIW 1. típus</translation>
    </message>
    <message>
        <source>IIW-Type 2</source>
        <translation>IIW 2. típus</translation>
    </message>
    <message>
        <source>IOW Beam Profile</source>
        <translation>IOW nyalábprofil</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>Képfájlok</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Angolszász</translation>
    </message>
    <message>
        <source>Inconel</source>
        <translation>Inconel</translation>
    </message>
    <message>
        <source>Incremental</source>
        <translation>Inkrementális</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Léptetés</translation>
    </message>
    <message>
        <source>Index Encoder</source>
        <translation>Léptetési útadó</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Bemenet</translation>
    </message>
    <message>
        <source>Inside Pipe</source>
        <translation>Cső belül</translation>
    </message>
    <message>
        <source>Inspection3D</source>
        <translation>Inspection3D</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Belső</translation>
    </message>
    <message>
        <source>Invalid focalisation for scan.</source>
        <translation>Érvénytelen fókuszálás a letapogatáshoz.</translation>
    </message>
    <message>
        <source>Invalid scan type.</source>
        <translation>Érvénytelen letapogatási típus.</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Vas</translation>
    </message>
    <message>
        <source>Iron, cast</source>
        <translation>Öntöttvas</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Olasz</translation>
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
        <translation>Maximum megtartása</translation>
    </message>
    <message>
        <source>L-scan</source>
        <translation>L-scan</translation>
    </message>
    <message>
        <source>LW Velocity</source>
        <translation>L-hangsebesség</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Nagy</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Földrajzi szélesség</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Ólom</translation>
    </message>
    <message>
        <source>Leading Flank</source>
        <translation>Felfutó él</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>Levél</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Bal</translation>
    </message>
    <message>
        <source>Level I</source>
        <translation>I. szint</translation>
    </message>
    <message>
        <source>Level II</source>
        <translation>II. szint</translation>
    </message>
    <message>
        <source>Level III</source>
        <translation>III. szint</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Világoskék</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineáris</translation>
    </message>
    <message>
        <source>Linear Fast</source>
        <translation>Lineáris gyors</translation>
    </message>
    <message>
        <source>Linear Medium</source>
        <translation>Lineáris közepes</translation>
    </message>
    <message>
        <source>Linear P&amp;C</source>
        <translation>Lineáris P&amp;C</translation>
    </message>
    <message>
        <source>Linear PE</source>
        <translation>Lineáris PE</translation>
    </message>
    <message>
        <source>Linear Slow</source>
        <translation>Lineáris lassú</translation>
    </message>
    <message>
        <source>Linear element mismatch.</source>
        <translation>Lineáris elemeltérés.</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Hosszú</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Földrajzi hosszúság</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Low (0.24-7.3 MHz)</source>
        <translation>Alacsony (0.24-7.3 MHz)</translation>
    </message>
    <message>
        <source>MM-DD-YY</source>
        <translation>HH-NN-ÉÉ</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnézium</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Fő</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Közepes</translation>
    </message>
    <message>
        <source>Merged C-Scan</source>
        <translation>Egyesített C-Scan</translation>
    </message>
    <message>
        <source>Merged C-Scan Encoded</source>
        <translation>Egyesített útadós C-Scan</translation>
    </message>
    <message>
        <source>Merged End</source>
        <translation>Egyesített véglap</translation>
    </message>
    <message>
        <source>Merged End Encoded</source>
        <translation>Egyesített útadós véglap</translation>
    </message>
    <message>
        <source>Merged Side</source>
        <translation>Egyesített oldalnézet</translation>
    </message>
    <message>
        <source>Merged Top</source>
        <translation>Egyesített felülnézet</translation>
    </message>
    <message>
        <source>Merged Top Encoded</source>
        <translation>Egyesített útadós felülnézet</translation>
    </message>
    <message>
        <source>Metal Path</source>
        <translation>Hangút a fémben</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrikus</translation>
    </message>
    <message>
        <source>Mid (2.1-9.1 MHz)</source>
        <translation>Közép (2.1-9.1 MHz)</translation>
    </message>
    <message>
        <source>Mini IIW-2</source>
        <translation>Mini IIW-2</translation>
    </message>
    <message>
        <source>Mini Resolution</source>
        <translation>Mini felbontás</translation>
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
        <translation>A fókuszpont és a nyaláb kilépési pontja nem egyezik.</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Mono Circular</source>
        <translation>Mono kör</translation>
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
        <translation>Mono négyzet</translation>
    </message>
    <message>
        <source>Mono, Full Rectified</source>
        <translation>Mono, teljes egyenirányítás</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Áthelyezés ide</translation>
    </message>
    <message>
        <source>Navships Test</source>
        <translation>Navships teszt</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negatív</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>Nikkel</translation>
    </message>
    <message>
        <source>No TOFD</source>
        <translation>Nincs TOFD</translation>
    </message>
    <message>
        <source>No TOFD, Full Rectified</source>
        <translation>Nincs TOFD, teljes egyenirányítás</translation>
    </message>
    <message>
        <source>No Type</source>
        <translation>Nincs típus</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Nincs adat</translation>
    </message>
    <message>
        <source>No interface</source>
        <translation>Nincs határfelület</translation>
    </message>
    <message>
        <source>No probes for scan.</source>
        <translation>Nincs vizsgálófej a letapogatáshoz.</translation>
    </message>
    <message>
        <source>No solution found.</source>
        <translation>Nem található megoldás.</translation>
    </message>
    <message>
        <source>Non-corrected S-scan</source>
        <translation>Nem korrigált S-scan</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normál</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Észak</translation>
    </message>
    <message>
        <source>Numerical</source>
        <translation>Numerikus</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Kapcsolat nélkül</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Narancs</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Egyéb</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Kimenet</translation>
    </message>
    <message>
        <source>Outside Pipe</source>
        <translation>Cső kívül</translation>
    </message>
    <message>
        <source>Overall View</source>
        <translation>Áttekintő nézet</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>P1 - Mono Circular Ch. A TX/RX</source>
        <translation>P1 - Mono kör A csat. adó/vevő</translation>
    </message>
    <message>
        <source>P1 - Mono Square Ch. A TX/RX</source>
        <translation>P1 - Mono négyzet A csat. adó/vevő</translation>
    </message>
    <message>
        <source>P1 - Phased-Array 1D</source>
        <translation>P1 - FV 1D</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>PA Probe</source>
        <translation>PA vizsgálófej</translation>
    </message>
    <message>
        <source>PA, Full Rectified</source>
        <translation>PA, teljes egyenirányítás</translation>
    </message>
    <message>
        <source>PA, Full Rectified with Wedge</source>
        <translation>PA, teljes egyenirányítás ékkel</translation>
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
        <translation>Paramétercsoport</translation>
    </message>
    <message>
        <source>Param List</source>
        <translation>Paraméterlista</translation>
    </message>
    <message>
        <source>Part Reference</source>
        <translation>Munkadarab-referencia</translation>
    </message>
    <message>
        <source>Part View</source>
        <translation>Munkadarab nézet</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Részleges</translation>
    </message>
    <message>
        <source>Path Mode</source>
        <translation>Hangút mód</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Csúcs</translation>
    </message>
    <message>
        <source>PeakHold</source>
        <translation>Csúcstartás</translation>
    </message>
    <message>
        <source>Pending Charge</source>
        <translation>Töltés függőben</translation>
    </message>
    <message>
        <source>Pending Discharge</source>
        <translation>Kisütés függőben</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Százalék</translation>
    </message>
    <message>
        <source>Phased Array</source>
        <translation>Fázisvezérelt</translation>
    </message>
    <message>
        <source>Phased-Array</source>
        <translation>Fázisvezérelt</translation>
    </message>
    <message>
        <source>Phased-Array 1D</source>
        <translation>FV 1D</translation>
    </message>
    <message>
        <source>Phased-Array 2D</source>
        <translation>FV 2D</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rózsaszín</translation>
    </message>
    <message>
        <source>Plan View</source>
        <translation>Felülnézet</translation>
    </message>
    <message>
        <source>Planar</source>
        <translation>Síkbeli</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Lemez</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lejátszás</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugál</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Pozitív</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Vizsgálófej</translation>
    </message>
    <message>
        <source>Probe View</source>
        <translation>Vizsgálófej nézet</translation>
    </message>
    <message>
        <source>Probe spacing must be smaller than the diameter.</source>
        <translation>A vizsgálófejek távolságának kisebbnek kell lennie az átmérőnél.</translation>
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
        <translation>Impulzus-trigger</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Quadrature</source>
        <translation>Kvadratúra</translation>
    </message>
    <message>
        <source>RX Delay Histogram</source>
        <translation>Vevő késleltetés hisztogram</translation>
    </message>
    <message>
        <source>RX side</source>
        <translation>Vevőoldal</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Sugár</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Felvétel</translation>
    </message>
    <message>
        <source>Record State</source>
        <translation>Felvételi állapot</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Téglalap</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Piros</translation>
    </message>
    <message>
        <source>Ref</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Ref. A-Scan</source>
        <translation>Ref. A-Scan</translation>
    </message>
    <message>
        <source>Reject State</source>
        <translation>Elutasítási állapot</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Távoli</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Jegyzőkönyv</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobb</translation>
    </message>
    <message>
        <source>RunTime-Input</source>
        <translation>Futásidejű bemenet</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Futásidő</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Orosz</translation>
    </message>
    <message>
        <source>S/L-scan</source>
        <translation>S/L-scan</translation>
    </message>
    <message>
        <source>S1 - Sectorial PE Gain</source>
        <translation>S1 - Szektoriális PE erősítés</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>SC</translation>
    </message>
    <message>
        <source>SW Velocity</source>
        <translation>T-hangsebesség</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Letapogatás</translation>
    </message>
    <message>
        <source>Scan &amp; Index Axes</source>
        <translation>Letapogatási és léptetési tengely</translation>
    </message>
    <message>
        <source>Scan Axis Only</source>
        <translation>Csak letapogatási tengely</translation>
    </message>
    <message>
        <source>Scan Encoder</source>
        <translation>Letapogatási útadó</translation>
    </message>
    <message>
        <source>Scan Trig</source>
        <translation>Letapogatás-trigger</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Képernyőkép</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Görgetés</translation>
    </message>
    <message>
        <source>Scrolling B-scan</source>
        <translation>Görgetett B-scan</translation>
    </message>
    <message>
        <source>Scrolling C-scan</source>
        <translation>Görgetett C-scan</translation>
    </message>
    <message>
        <source>Scrolling D-scan</source>
        <translation>Görgetett D-scan</translation>
    </message>
    <message>
        <source>Scrolling End</source>
        <translation>Görgetett véglap</translation>
    </message>
    <message>
        <source>Scrolling TOFD</source>
        <translation>Görgetett TOFD</translation>
    </message>
    <message>
        <source>Scrolling Thickness B-Scan</source>
        <translation>Görgetett vastagság B-Scan</translation>
    </message>
    <message>
        <source>Scrolling Top</source>
        <translation>Görgetett felülnézet</translation>
    </message>
    <message>
        <source>Sectorial</source>
        <translation>Szektoriális</translation>
    </message>
    <message>
        <source>Sectorial P&amp;C</source>
        <translation>Szektoriális P&amp;C</translation>
    </message>
    <message>
        <source>Sectorial PE</source>
        <translation>Szektoriális PE</translation>
    </message>
    <message>
        <source>Sensitivity Curve</source>
        <translation>Érzékenységi görbe</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Rövid</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Oldal</translation>
    </message>
    <message>
        <source>Side Drilled Hole</source>
        <translation>Oldalfurat</translation>
    </message>
    <message>
        <source>Sider</source>
        <translation>Oldalsó</translation>
    </message>
    <message>
        <source>Siders</source>
        <translation>Oldalsók</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Ezüst</translation>
    </message>
    <message>
        <source>Single U</source>
        <translation>Egyszeres U</translation>
    </message>
    <message>
        <source>Single V</source>
        <translation>Egyszeres V</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Szlovák</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lassú</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Kicsi</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Sima</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Dél</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Terjedelem</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanyol</translation>
    </message>
    <message>
        <source>Spherical Shaped Hole</source>
        <translation>Gömb alakú furat</translation>
    </message>
    <message>
        <source>Spike</source>
        <translation>Tüske</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation>Foltok</translation>
    </message>
    <message>
        <source>Square-Wave</source>
        <translation>Négyszögjel</translation>
    </message>
    <message>
        <source>Stacking</source>
        <translation>Halmozás</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Acél</translation>
    </message>
    <message>
        <source>Steel, 1020</source>
        <translation>Acél, 1020</translation>
    </message>
    <message>
        <source>Steel, 1095</source>
        <translation>Acél, 1095</translation>
    </message>
    <message>
        <source>Steel, 302</source>
        <translation>Acél, 302</translation>
    </message>
    <message>
        <source>Steel, 347</source>
        <translation>Acél, 347</translation>
    </message>
    <message>
        <source>Steel, 410</source>
        <translation>Acél, 410</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Suppressive</source>
        <translation>Elnyomó</translation>
    </message>
    <message>
        <source>TCG</source>
        <translation>TCG</translation>
    </message>
    <message>
        <source>TCG Calibration Curve</source>
        <translation>TCG kalibrációs görbe</translation>
    </message>
    <message>
        <source>TCG Cursor</source>
        <translation>TCG-kurzor</translation>
    </message>
    <message>
        <source>TOFD</source>
        <translation>TOFD</translation>
    </message>
    <message>
        <source>TOFD probes must be on wedges.</source>
        <translation>A TOFD vizsgálófejeknek éken kell lenniük.</translation>
    </message>
    <message>
        <source>TX Delay Histogram</source>
        <translation>Adó késleltetés hisztogram</translation>
    </message>
    <message>
        <source>TX side</source>
        <translation>Adóoldal</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Vastagság</translation>
    </message>
    <message>
        <source>Thickness B-Scan</source>
        <translation>Vastagság B-Scan</translation>
    </message>
    <message>
        <source>Time Based</source>
        <translation>Időalapú</translation>
    </message>
    <message>
        <source>Tipsy Step</source>
        <translation>Billegő lépés</translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation>Titán</translation>
    </message>
    <message>
        <source>Too few activated elements for linear scan.</source>
        <translation>Túl kevés aktív elem a lineáris letapogatáshoz.</translation>
    </message>
    <message>
        <source>Too many activated elements for linear scan.</source>
        <translation>Túl sok aktív elem a lineáris letapogatáshoz.</translation>
    </message>
    <message>
        <source>Too many elements.</source>
        <translation>Túl sok elem.</translation>
    </message>
    <message>
        <source>Too many focal laws.</source>
        <translation>Túl sok fókusztörvény.</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Felül</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Bal felső</translation>
    </message>
    <message>
        <source>Top Left Row</source>
        <translation>Bal felső sor</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Jobb felső</translation>
    </message>
    <message>
        <source>Top Right Column</source>
        <translation>Jobb felső oszlop</translation>
    </message>
    <message>
        <source>Top Right Row</source>
        <translation>Jobb felső sor</translation>
    </message>
    <message>
        <source>Top left Column</source>
        <translation>Bal felső oszlop</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>Bal felső</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Jobb felső</translation>
    </message>
    <message>
        <source>Trundler 2</source>
        <translation>2. kocsi</translation>
    </message>
    <message>
        <source>Two wedges are incompatible.</source>
        <translation>A két ék nem kompatibilis.</translation>
    </message>
    <message>
        <source>Type MAB Mini Angle Beam</source>
        <translation>MAB típusú mini szögfej</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Felület</translation>
    </message>
    <message>
        <source>UT</source>
        <translation>UT</translation>
    </message>
    <message>
        <source>UT Probe</source>
        <translation>UT vizsgálófej</translation>
    </message>
    <message>
        <source>Unipolar+</source>
        <translation>Unipoláris+</translation>
    </message>
    <message>
        <source>Unipolar-</source>
        <translation>Unipoláris-</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
    <message>
        <source>Up Stream</source>
        <translation>Felfelé irányú</translation>
    </message>
    <message>
        <source>Upstream</source>
        <translation>Felfelé irányú</translation>
    </message>
    <message>
        <source>V1/5 (A2) Calibration</source>
        <translation>V1/5 (A2) kalibrálás</translation>
    </message>
    <message>
        <source>V2 (A4) Calibration</source>
        <translation>V2 (A4) kalibrálás</translation>
    </message>
    <message>
        <source>VW</source>
        <translation>VW</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Függőleges</translation>
    </message>
    <message>
        <source>Vertical Bottom</source>
        <translation>Függőleges alsó</translation>
    </message>
    <message>
        <source>Vertical Top</source>
        <translation>Függőleges felső</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Vizuális</translation>
    </message>
    <message>
        <source>Visual+remote</source>
        <translation>Vizuális+távoli</translation>
    </message>
    <message>
        <source>Wedge</source>
        <translation>Ék</translation>
    </message>
    <message>
        <source>Wedge Delay Curve</source>
        <translation>Ékkésleltetési görbe</translation>
    </message>
    <message>
        <source>Wedge Reference</source>
        <translation>Ékreferencia</translation>
    </message>
    <message>
        <source>Wedge View</source>
        <translation>Ék nézet</translation>
    </message>
    <message>
        <source>Wedge length must be smaller than the diameter.</source>
        <translation>Az ék hosszának kisebbnek kell lennie az átmérőnél.</translation>
    </message>
    <message>
        <source>Wedge width must be smaller than the diameter.</source>
        <translation>Az ék szélességének kisebbnek kell lennie az átmérőnél.</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Nyugat</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Kerék</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Fehér</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Széles</translation>
    </message>
    <message>
        <source>Wider</source>
        <translation>Szélesebb</translation>
    </message>
    <message>
        <source>Widest</source>
        <translation>Legszélesebb</translation>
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
        <translation>ÉÉ-HH-NN</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Sárga</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Cink</translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation>Cirkónium</translation>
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
        <translation>hibakeresés</translation>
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
        <translation>bővített</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normál</translation>
    </message>
    <message>
        <source>over 16</source>
        <translation>16-tal osztva</translation>
    </message>
    <message>
        <source>over 2</source>
        <translation>2-vel osztva</translation>
    </message>
    <message>
        <source>over 32</source>
        <translation>32-vel osztva</translation>
    </message>
    <message>
        <source>over 4</source>
        <translation>4-gyel osztva</translation>
    </message>
    <message>
        <source>over 8</source>
        <translation>8-cal osztva</translation>
    </message>
    <message>
        <source>replacement</source>
        <translation>csere</translation>
    </message>
    <message>
        <source>u</source>
        <translation>u</translation>
    </message>
    <message>
        <source>un-typed Param</source>
        <translation>típus nélküli paraméter</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>ismeretlen</translation>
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
        <translation>ADDT (API 5UE) kalibrálási állapot</translation>
    </message>
    <message>
        <source>ADDT Cal Status</source>
        <translation>ADDT kalibrálási állapot</translation>
    </message>
    <message>
        <source>Calibration status of the ADDT (API 5UE).</source>
        <translation>Az ADDT (API 5UE) kalibrálási állapota.</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTDepthCalculated</name>
    <message>
        <source>Calculated Depth</source>
        <translation>Számított mélység</translation>
    </message>
    <message>
        <source>Depth calculated using API 5UE ADDT method.</source>
        <translation>Az API 5UE ADDT módszerrel számított mélység.</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTDepthReferencel</name>
    <message>
        <source>Depth Reference (Dr)</source>
        <translation>Referenciamélység (Dr)</translation>
    </message>
    <message>
        <source>Depth of Reference (Dr)</source>
        <translation>A referencia mélysége (Dr)</translation>
    </message>
    <message>
        <source>Depth of reference indicator</source>
        <translation>A referencia-indikáció mélysége</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTKFactor</name>
    <message>
        <source>A derived factor for calculating depth in API 5UE ADDT methdo.</source>
        <translation>Az API 5UE ADDT módszer mélységszámításához származtatott tényező.</translation>
    </message>
    <message>
        <source>K Factor</source>
        <translation>K-tényező</translation>
    </message>
</context>
<context>
    <name>Parameter::AScanDisplayRange</name>
    <message>
        <source>Ampl. Range</source>
        <translation>Ampl. tartomány</translation>
    </message>
    <message>
        <source>Amplitude Display Range</source>
        <translation>Amplitúdó megjelenítési tartomány</translation>
    </message>
    <message>
        <source>Maximum Amplitude value displayed.</source>
        <translation>A megjelenített legnagyobb amplitúdóérték.</translation>
    </message>
</context>
<context>
    <name>Parameter::AcquisitionFreqSelect</name>
    <message>
        <source>Acq. Freq.</source>
        <translation>Mintav. frekv.</translation>
    </message>
    <message>
        <source>Acquisition Frequency</source>
        <translation>Mintavételi frekvencia</translation>
    </message>
    <message>
        <source>Changes the precision of beamforming and sample rate of A-scan data. This will affect the accuracy of sizing and depth indications.</source>
        <translation>Módosítja a nyalábformálás pontosságát és az A-scan adatok mintavételi sebességét. Ez befolyásolja a méretezés és a mélységindikációk pontosságát.</translation>
    </message>
</context>
<context>
    <name>Parameter::ActivateStraightening</name>
    <message>
        <source>Activate Straightening</source>
        <translation>Kiegyenesítés bekapcsolása</translation>
    </message>
    <message>
        <source>Activate the straightening feature. The straightened data is shown in the TOFD view.</source>
        <translation>Bekapcsolja a kiegyenesítést. A kiegyenesített adatok a TOFD nézetben jelennek meg.</translation>
    </message>
</context>
<context>
    <name>Parameter::ActivatedElements</name>
    <message>
        <source>Nb Active Elmt</source>
        <translation>Aktív elemek sz.</translation>
    </message>
    <message>
        <source>Number of active elements used to create each beam in L-scan. Active elements sweep along array.</source>
        <translation>Az L-scan egyes nyalábjait alkotó aktív elemek száma. Az aktív elemek végigpásztázzák a tömböt.</translation>
    </message>
</context>
<context>
    <name>Parameter::Active</name>
    <message>
        <source>Enable Time-Corrected Gain.</source>
        <translation>Az időfüggő erősítés (TCG) bekapcsolása.</translation>
    </message>
    <message>
        <source>TCG Curves</source>
        <translation>TCG görbék</translation>
    </message>
</context>
<context>
    <name>Parameter::AdaptFollowPeak</name>
    <message>
        <source>Gate Adaptative Follow Peak</source>
        <translation>Kapu adaptív csúcskövetése</translation>
    </message>
    <message>
        <source>When enabled, the gate will attempt to reposition itself over a peak signal.</source>
        <translation>Bekapcsolva a kapu megpróbál egy csúcsjel fölé állni.</translation>
    </message>
</context>
<context>
    <name>Parameter::Amplitude</name>
    <message>
        <source>Level</source>
        <translation>Szint</translation>
    </message>
</context>
<context>
    <name>Parameter::AnalysisReplayFrameRate</name>
    <message>
        <source>Frame rate used when replaying a UTDATA file.</source>
        <translation>UTDATA fájl visszajátszásakor használt képkockasebesség.</translation>
    </message>
    <message>
        <source>Replay Frame Rate</source>
        <translation>Visszajátszási képkockasebesség</translation>
    </message>
</context>
<context>
    <name>Parameter::Angle</name>
    <message>
        <source>Angle</source>
        <translation>Szög</translation>
    </message>
    <message>
        <source>%1 Angle</source>
        <translation>%1 szög</translation>
    </message>
    <message>
        <source>%1 Bevel Angle</source>
        <translation>%1 élszög</translation>
    </message>
    <message>
        <source>Bevel angle calculated from root gap side.</source>
        <translation>A gyökhézag oldaláról számított élszög.</translation>
    </message>
</context>
<context>
    <name>Parameter::AngularResolution</name>
    <message>
        <source>Angular resolution. Defines the step between each angle.</source>
        <translation>Szögfelbontás. Meghatározza a szögek közötti lépést.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Felbontás</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationAmplAbsolute</name>
    <message>
        <source>Absolute Logic</source>
        <translation>Abszolút logika</translation>
    </message>
    <message>
        <source>Process all amplitudes as absolute (positive).</source>
        <translation>Minden amplitúdót abszolút (pozitív) értékként kezel.</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationDbInverted</name>
    <message>
        <source>Invert dB defect detection logic.</source>
        <translation>A dB-alapú hibafelismerés logikájának megfordítása.</translation>
    </message>
    <message>
        <source>Invert logic</source>
        <translation>Logika megfordítása</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationDefectDetectMode</name>
    <message>
        <source>Defect Detect Mode</source>
        <translation>Hibafelism. mód</translation>
    </message>
    <message>
        <source>Defect Detection Mode</source>
        <translation>Hibafelismerési mód</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationThresholdAmpl</name>
    <message>
        <source>%1 Amplitude</source>
        <translation>%1 amplitúdó</translation>
    </message>
    <message>
        <source>Choose the annotation's %1 amplitude.</source>
        <translation>Válassza ki az annotáció %1 amplitúdóját.</translation>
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
        <translation>%1 mélység</translation>
    </message>
    <message>
        <source>Choose the annotation's %1 depth.</source>
        <translation>Válassza ki az annotáció %1 mélységét.</translation>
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
        <translation>Válassza ki a dB-csillapítást.</translation>
    </message>
    <message>
        <source>dB attenuation</source>
        <translation>dB-csillapítás</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationsInfo</name>
    <message>
        <source>Annotations Info</source>
        <translation>Annotációk adatai</translation>
    </message>
    <message>
        <source>Insert the position of annotations into the report.</source>
        <translation>Az annotációk helyzetének beszúrása a jegyzőkönyvbe.</translation>
    </message>
</context>
<context>
    <name>Parameter::AspectRatioModeToggle</name>
    <message>
        <source>Fixed aspect ratio</source>
        <translation>Rögzített méretarány</translation>
    </message>
    <message>
        <source>Toggle between fixed aspect ratio and scaled aspect ratio.</source>
        <translation>Váltás a rögzített és a méretezett méretarány között.</translation>
    </message>
</context>
<context>
    <name>Parameter::AutoHideMenus</name>
    <message>
        <source>Auto-Hide Menus</source>
        <translation>Menük automatikus elrejtése</translation>
    </message>
    <message>
        <source>Hide the menu panel when ultrasonic views are shown.</source>
        <translation>A menüpanel elrejtése, amikor ultrahangos nézetek látszanak.</translation>
    </message>
</context>
<context>
    <name>Parameter::Averaging</name>
    <message>
        <source>Averaging</source>
        <translation>Átlagolás</translation>
    </message>
    <message>
        <source>Number of A-Scan waveforms used for averaging.</source>
        <translation>Az átlagoláshoz használt A-Scan jelalakok száma.</translation>
    </message>
    <message>
        <source>Signal Averaging</source>
        <translation>Jelátlagolás</translation>
    </message>
</context>
<context>
    <name>Parameter::Axis</name>
    <message>
        <source>Axis</source>
        <translation>Tengely</translation>
    </message>
    <message>
        <source>The axis represented by this ruler.</source>
        <translation>A vonalzó által ábrázolt tengely.</translation>
    </message>
</context>
<context>
    <name>Parameter::AxisDisplay</name>
    <message>
        <source>XYZ Axis</source>
        <translation>XYZ tengely</translation>
    </message>
    <message>
        <source>Enable axis display.</source>
        <translation>A tengelyek megjelenítésének bekapcsolása.</translation>
    </message>
</context>
<context>
    <name>Parameter::AxisName</name>
    <message>
        <source>%1 Axis Name</source>
        <translation>%1 tengely neve</translation>
    </message>
    <message>
        <source>The name of the %1 axis. For identification purposes only.</source>
        <translation>A(z) %1 tengely neve. Csak azonosításra szolgál.</translation>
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
        <translation>Hátsó magasság</translation>
    </message>
    <message>
        <source>Height of the Side-Left corner of the wedge.</source>
        <translation>Az ék bal oldali sarkának magassága.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamDisplay</name>
    <message>
        <source>Beams</source>
        <translation>Nyalábok</translation>
    </message>
    <message>
        <source>Enable beam(s) display.</source>
        <translation>A nyaláb(ok) megjelenítésének bekapcsolása.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamDivergence</name>
    <message>
        <source>Beam Divergence</source>
        <translation>Nyalábszóródás</translation>
    </message>
    <message>
        <source>Beam divergence coefficient used by the TOFD beam representation.</source>
        <translation>A TOFD nyalábábrázolás által használt nyalábszóródási együttható.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamExtractor</name>
    <message>
        <source>Beam</source>
        <translation>Nyaláb</translation>
    </message>
    <message>
        <source>Number of the reference beam that will be used to calibrate the velocity.</source>
        <translation>A hangsebesség kalibrálásához használt referencianyaláb száma.</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Szög</translation>
    </message>
    <message>
        <source>Angle of the reference beam that will be used to calibrate the velocity.</source>
        <translation>A hangsebesség kalibrálásához használt referencianyaláb szöge.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamId</name>
    <message>
        <source>Focal Law</source>
        <translation>Fókusztörvény</translation>
    </message>
    <message>
        <source>Beam to show in 3D view representation.</source>
        <translation>A 3D nézetben ábrázolandó nyaláb.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamQty</name>
    <message>
        <source>the active elements %1 to %2, %3 to a beam, make %4 beams, more than the %5 the device takes. Use fewer active elements or more to a beam on the Scan page.</source>
        <translation>a(z) %1 – %2 aktív elemek, nyalábonként %3, %4 nyalábot adnak, többet, mint a készülék által megengedett %5. Használjon kevesebb aktív elemet vagy nyalábonként többet a Letapogatás lapon.</translation>
    </message>
    <message>
        <source>the scan makes %1 beams, more than the %2 the device takes. Lower the number of beams on the Scan page.</source>
        <translation>a letapogatás %1 nyalábot ad, többet, mint a készülék által megengedett %2. Csökkentse a nyalábok számát a Letapogatás lapon.</translation>
    </message>
    <message>
        <source>the angles from %1 to %2 at a resolution of %3 make %4 beams, more than the %5 the device takes. Raise the angular resolution or narrow the angles on the Scan page.</source>
        <translation>a %1 és %2 közötti szögek %3 felbontással %4 nyalábot adnak, többet, mint a készülék által megengedett %5. Növelje a szögfelbontást vagy szűkítse a szögeket a Letapogatás lapon.</translation>
    </message>
    <message>
        <source>Beam Qty.</source>
        <translation>Nyalábok sz.</translation>
    </message>
    <message>
        <source>Number of Beams</source>
        <translation>Nyalábok száma</translation>
    </message>
    <message>
        <source>Number of ultrasound beams making for your scan. Same as number of focal laws. Try to keep between 100 and 300 per scan.</source>
        <translation>A letapogatást alkotó ultrahangnyalábok száma. Megegyezik a fókusztörvények számával. Letapogatásonként lehetőleg 100 és 300 között tartsa.</translation>
    </message>
</context>
<context>
    <name>Parameter::Bit</name>
    <message>
        <source>Ele. %1 Active</source>
        <translation>%1. elem aktív</translation>
    </message>
    <message>
        <source>Element %1 Active</source>
        <translation>%1. elem aktív</translation>
    </message>
</context>
<context>
    <name>Parameter::BondingRatioReference</name>
    <message>
        <source>Bonding Ratio Ref.</source>
        <translation>Kötési arány ref.</translation>
    </message>
    <message>
        <source>Bonding Ratio Reference</source>
        <translation>Kötési arány referencia</translation>
    </message>
    <message>
        <source>Choose the reference of the bonding ratio.</source>
        <translation>Válassza ki a kötési arány referenciáját.</translation>
    </message>
</context>
<context>
    <name>Parameter::BottomBevelWidth</name>
    <message>
        <source>Bottom Bevel Width</source>
        <translation>Alsó élletörés szélessége</translation>
    </message>
    <message>
        <source>Length of bottom bevel from one side to the other, including the gap.</source>
        <translation>Az alsó élletörés hossza egyik oldaltól a másikig, a hézaggal együtt.</translation>
    </message>
</context>
<context>
    <name>Parameter::BottomRuler</name>
    <message>
        <source>Bottom Ruler</source>
        <translation>Alsó vonalzó</translation>
    </message>
    <message>
        <source>Enable bottom ruler display.</source>
        <translation>Az alsó vonalzó megjelenítésének bekapcsolása.</translation>
    </message>
</context>
<context>
    <name>Parameter::BounceNbSkips</name>
    <message>
        <source>Maximum Number of Beam Reflexion in the part displayed in 3D view.</source>
        <translation>A 3D nézetben megjelenített nyalábvisszaverődések legnagyobb száma a munkadarabban.</translation>
    </message>
    <message>
        <source>Maximum Number of Bounce</source>
        <translation>Visszaverődések legnagyobb száma</translation>
    </message>
    <message>
        <source>Nb Bounce Max</source>
        <translation>Max. visszaverődés</translation>
    </message>
</context>
<context>
    <name>Parameter::BrowserFilter</name>
    <message>
        <source>Filter</source>
        <translation>Szűrő</translation>
    </message>
    <message>
        <source>Only display files of the specified type.</source>
        <translation>Csak a megadott típusú fájlok megjelenítése.</translation>
    </message>
</context>
<context>
    <name>Parameter::BrowserOrder</name>
    <message>
        <source>File sorting order</source>
        <translation>Fájlok rendezési sorrendje</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Rendezés</translation>
    </message>
</context>
<context>
    <name>Parameter::BucketsPerBeam</name>
    <message>
        <source>Number of Samples</source>
        <translation>Minták száma</translation>
    </message>
    <message>
        <source>Number of samples per A-scan. Try to keep this as low as possible by using sub-sampling.</source>
        <translation>A-scanenkénti minták száma. Alulmintavételezéssel tartsa a lehető legalacsonyabban.</translation>
    </message>
    <message>
        <source>Sample Qty.</source>
        <translation>Minták sz.</translation>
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
        <translation>Kal. próbatest sorsz.</translation>
    </message>
    <message>
        <source>Calibration Block Serial #</source>
        <translation>Kalibráló próbatest sorozatszáma</translation>
    </message>
    <message>
        <source>Serial number of the calibration block. Printed in the report.</source>
        <translation>A kalibráló próbatest sorozatszáma. A jegyzőkönyvben megjelenik.</translation>
    </message>
</context>
<context>
    <name>Parameter::CalBlockType</name>
    <message>
        <source>Cal. Block Type</source>
        <translation>Kal. próbatest típusa</translation>
    </message>
    <message>
        <source>Calibration Block Type</source>
        <translation>Kalibráló próbatest típusa</translation>
    </message>
    <message>
        <source>Type of calibration block being used. Printed in the report.</source>
        <translation>A használt kalibráló próbatest típusa. A jegyzőkönyvben megjelenik.</translation>
    </message>
</context>
<context>
    <name>Parameter::CalGain</name>
    <message>
        <source>Gain used when calibrating the TCG curves.</source>
        <translation>A TCG görbék kalibrálásakor használt erősítés.</translation>
    </message>
    <message>
        <source>TCG Cal Gain</source>
        <translation>TCG kal. erősítés</translation>
    </message>
    <message>
        <source>TCG Calib Gain</source>
        <translation>TCG kal. erősítés</translation>
    </message>
</context>
<context>
    <name>Parameter::CalStatus</name>
    <message>
        <source>Calibration status of the TCG curves.</source>
        <translation>A TCG görbék kalibrálási állapota.</translation>
    </message>
    <message>
        <source>Indicates whether the velocity calibration is valid.</source>
        <translation>Jelzi, hogy a hangsebesség-kalibrálás érvényes-e.</translation>
    </message>
    <message>
        <source>TCG Cal Status</source>
        <translation>TCG kal. állapot</translation>
    </message>
    <message>
        <source>Velocity Cal Status</source>
        <translation>Hangseb. kal. állapot</translation>
    </message>
    <message>
        <source>Velocity Calibration Status</source>
        <translation>Hangsebesség-kalibrálás állapota</translation>
    </message>
</context>
<context>
    <name>Parameter::CalibrationType</name>
    <message>
        <source>Velocity calibration with thickness reflectors cannot be used with an angular wedge.</source>
        <translation>A vastagsági reflektorokkal végzett hangsebesség-kalibrálás szöges ékkel nem használható.</translation>
    </message>
    <message>
        <source>Velocity calibration with radius reflectors cannot be used without an angular wedge.</source>
        <translation>A sugárreflektorokkal végzett hangsebesség-kalibrálás szöges ék nélkül nem használható.</translation>
    </message>
    <message>
        <source>Calibration Type</source>
        <translation>Kalibrálás típusa</translation>
    </message>
    <message>
        <source>Select the kind of reflectors used for the TCG calibration.</source>
        <translation>Válassza ki a TCG kalibráláshoz használt reflektorok fajtáját.</translation>
    </message>
    <message>
        <source>Select the kind of reflectors used for the velocity calibration.</source>
        <translation>Válassza ki a hangsebesség-kalibráláshoz használt reflektorok fajtáját.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
</context>
<context>
    <name>Parameter::CircularRuler</name>
    <message>
        <source>Circular Ruler</source>
        <translation>Körvonalzó</translation>
    </message>
    <message>
        <source>Enable circular ruler display. N.B.: In L-scan, this cursor selects a specific beam.</source>
        <translation>A körvonalzó megjelenítésének bekapcsolása. Megj.: L-scanben ez a kurzor egy adott nyalábot választ ki.</translation>
    </message>
</context>
<context>
    <name>Parameter::ClipperPowerDissipation</name>
    <message>
        <source>Power Circuit load</source>
        <translation>Tápáramkör terhelése</translation>
    </message>
</context>
<context>
    <name>Parameter::Color</name>
    <message>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>The color of the cursor.</source>
        <translation>A kurzor színe.</translation>
    </message>
</context>
<context>
    <name>Parameter::Component</name>
    <message>
        <source>Component</source>
        <translation>Alkatrész</translation>
    </message>
    <message>
        <source>Identifier for the component currently being inspected. Printed in the report.</source>
        <translation>Az éppen vizsgált alkatrész azonosítója. A jegyzőkönyvben megjelenik.</translation>
    </message>
</context>
<context>
    <name>Parameter::Connector</name>
    <message>
        <source>Only one probe is allowed per mono-element connector.</source>
        <translation>Mono-elemes csatlakozónként csak egy vizsgálófej megengedett.</translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation>Csatlakoztatva ide</translation>
    </message>
    <message>
        <source>Probe connector ID, as written on the side of the device.</source>
        <translation>A vizsgálófej csatlakozójának azonosítója, ahogy a készülék oldalán szerepel.</translation>
    </message>
</context>
<context>
    <name>Parameter::ConstantGainSlope</name>
    <message>
        <source>Gain Increase</source>
        <translation>Erősítésnövekedés</translation>
    </message>
    <message>
        <source>Slope of the Time Corrected Gain (TCG) curve.</source>
        <translation>Az időfüggő erősítés (TCG) görbéjének meredeksége.</translation>
    </message>
</context>
<context>
    <name>Parameter::ContactSurface</name>
    <message>
        <source>Contact Surface</source>
        <translation>Érintkezési felület</translation>
    </message>
    <message>
        <source>Planar, axial or circumferential wedge interface. Parallel weld on pipe = axial. Seam weld = circumferential.</source>
        <translation>Sík, axiális vagy kerületi ékfelület. Csövön a hossztengellyel párhuzamos varrat = axiális. Körvarrat = kerületi.</translation>
    </message>
</context>
<context>
    <name>Parameter::Contouring</name>
    <message>
        <source>Activates signal contouring (Rectified signal only).</source>
        <translation>Bekapcsolja a jelkontúrozást (csak egyenirányított jelnél).</translation>
    </message>
    <message>
        <source>Cont. Decay Rate</source>
        <translation>Kont. lecsengés</translation>
    </message>
    <message>
        <source>Contouring</source>
        <translation>Kontúrozás</translation>
    </message>
    <message>
        <source>Contouring amplitude decay rate (higher means steeper).</source>
        <translation>A kontúrozás amplitúdó-lecsengési sebessége (nagyobb érték = meredekebb).</translation>
    </message>
    <message>
        <source>Contouring decay rate</source>
        <translation>Kontúrozás lecsengési sebessége</translation>
    </message>
</context>
<context>
    <name>Parameter::CouplantName</name>
    <message>
        <source>Couplant</source>
        <translation>Csatolóközeg</translation>
    </message>
    <message>
        <source>Couplant brand and type used for this inspection. Printed in the report.</source>
        <translation>Az ehhez a vizsgálathoz használt csatolóközeg márkája és típusa. A jegyzőkönyvben megjelenik.</translation>
    </message>
</context>
<context>
    <name>Parameter::CsvExportMode</name>
    <message>
        <source>CSV Export Mode</source>
        <translation>CSV-exportálási mód</translation>
    </message>
    <message>
        <source>Generate a CSV file of the Config or the Data.</source>
        <translation>CSV-fájl készítése a konfigurációról vagy az adatokról.</translation>
    </message>
</context>
<context>
    <name>Parameter::CursorPos</name>
    <message>
        <source>%1 coordinate of the %2 cursor.</source>
        <translation>A(z) %2 kurzor %1 koordinátája.</translation>
    </message>
    <message>
        <source>Outside the part</source>
        <translation>A munkadarabon kívül</translation>
    </message>
    <message>
        <source>The cursor position %1, in Cursor %2, is at an invalid position.</source>
        <translation>A(z) %1 kurzorpozíció a(z) %2 kurzorban érvénytelen helyen van.</translation>
    </message>
    <message>
        <source>The cursor position %1, which is not yet attached to any Cursor, is at an invalid position.</source>
        <translation>A(z) %1 kurzorpozíció, amely még egyetlen kurzorhoz sem tartozik, érvénytelen helyen van.</translation>
    </message>
    <message>
        <source>Surface Dist</source>
        <translation>Felületi táv.</translation>
    </message>
    <message>
        <source>Y Location</source>
        <translation>Y-helyzet</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Mélység</translation>
    </message>
    <message>
        <source>Start Depth</source>
        <translation>Kezdő mélység</translation>
    </message>
    <message>
        <source>Stop Depth</source>
        <translation>Záró mélység</translation>
    </message>
    <message>
        <source>Start Surface Dist</source>
        <translation>Kezdő felületi táv.</translation>
    </message>
    <message>
        <source>Stop Surface Dist</source>
        <translation>Záró felületi táv.</translation>
    </message>
    <message>
        <source>True Depth</source>
        <translation>Valós mélység</translation>
    </message>
    <message>
        <source>True Start Depth</source>
        <translation>Valós kezdő mélység</translation>
    </message>
    <message>
        <source>True Stop Depth</source>
        <translation>Valós záró mélység</translation>
    </message>
    <message>
        <source>Focal Law</source>
        <translation>Fókusztörvény</translation>
    </message>
    <message>
        <source>Start Focal Law</source>
        <translation>Kezdő fókusztörvény</translation>
    </message>
    <message>
        <source>Stop Focal Law</source>
        <translation>Záró fókusztörvény</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Szint</translation>
    </message>
    <message>
        <source>Enc. Index Axis</source>
        <translation>Útadó léptetési tengely</translation>
    </message>
    <message>
        <source>Enc. Scan Axis</source>
        <translation>Útadó letapogatási tengely</translation>
    </message>
    <message>
        <source>Gate Start</source>
        <translation>Kapu kezdete</translation>
    </message>
    <message>
        <source>Gate Stop</source>
        <translation>Kapu vége</translation>
    </message>
    <message>
        <source>Sound Path</source>
        <translation>Hangút</translation>
    </message>
    <message>
        <source>Start Path</source>
        <translation>Kezdő hangút</translation>
    </message>
    <message>
        <source>Stop Path</source>
        <translation>Záró hangút</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Szög</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>Kezdőszög</translation>
    </message>
    <message>
        <source>Stop Angle</source>
        <translation>Zárószög</translation>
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
        <translation>A kurzor típusa.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
</context>
<context>
    <name>Parameter::CursorsInfo</name>
    <message>
        <source>Cursors Info</source>
        <translation>Kurzorok adatai</translation>
    </message>
    <message>
        <source>Insert the position of cursors into the report.</source>
        <translation>A kurzorok helyzetének beszúrása a jegyzőkönyvbe.</translation>
    </message>
</context>
<context>
    <name>Parameter::CustomizeWedge</name>
    <message>
        <source>Allow specification of the entire wedge geometry (only useful for 3d representation).</source>
        <translation>Lehetővé teszi a teljes ékgeometria megadását (csak a 3D ábrázoláshoz hasznos).</translation>
    </message>
    <message>
        <source>Customize Wedge?</source>
        <translation>Egyéni ék?</translation>
    </message>
</context>
<context>
    <name>Parameter::CutAngle</name>
    <message>
        <source>Cut Angle</source>
        <translation>Vágási szög</translation>
    </message>
    <message>
        <source>Defines actual machined angle of the wedge, excluding roof angle.</source>
        <translation>Az ék tényleges megmunkált szöge, a tetőszög nélkül.</translation>
    </message>
</context>
<context>
    <name>Parameter::CutAngleOutput</name>
    <message>
        <source>By using this wedge, ultrasounds would not penetrate the current part (Angles, velocities or wave mode incompatible with Snell law).</source>
        <translation>Ezzel az ékkel az ultrahang nem hatolna be a jelenlegi munkadarabba (a szögek, a hangsebességek vagy a hullámmód nem felel meg a Snellius–Descartes-törvénynek).</translation>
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
        <translation>DAC görbék</translation>
    </message>
    <message>
        <source>Enable use of Distance Amplitude Correction.</source>
        <translation>A távolság–amplitúdó korrekció (DAC) használatának bekapcsolása.</translation>
    </message>
</context>
<context>
    <name>Parameter::DACAlarmActive</name>
    <message>
        <source>DAC Alarm Active</source>
        <translation>DAC riasztás aktív</translation>
    </message>
    <message>
        <source>Enable alarms when a peak crosses the DAC curve.</source>
        <translation>Riasztás, amikor egy csúcs átlépi a DAC görbét.</translation>
    </message>
</context>
<context>
    <name>Parameter::DACCalStatus</name>
    <message>
        <source>Calibration status of the DAC curves.</source>
        <translation>A DAC görbék kalibrálási állapota.</translation>
    </message>
    <message>
        <source>DAC Cal Status</source>
        <translation>DAC kal. állapot</translation>
    </message>
</context>
<context>
    <name>Parameter::DACInfo</name>
    <message>
        <source>DAC Info</source>
        <translation>DAC adatok</translation>
    </message>
    <message>
        <source>Insert the DAC (Distance Amplitude Curve) details into the report (if any).</source>
        <translation>A DAC (távolság–amplitúdó görbe) adatainak beszúrása a jegyzőkönyvbe (ha van).</translation>
    </message>
</context>
<context>
    <name>Parameter::DACInterpolate</name>
    <message>
        <source>Create DAC curves for all focal laws based on existing DAC curves.</source>
        <translation>DAC görbék létrehozása minden fókusztörvényhez a meglévő DAC görbék alapján.</translation>
    </message>
    <message>
        <source>DAC Inter.</source>
        <translation>DAC interp.</translation>
    </message>
    <message>
        <source>DAC Interpolation</source>
        <translation>DAC interpoláció</translation>
    </message>
</context>
<context>
    <name>Parameter::DACLinear</name>
    <message>
        <source>Linear</source>
        <translation>Lineáris</translation>
    </message>
    <message>
        <source>Link points with straight lines instead of curves.</source>
        <translation>A pontok összekötése görbék helyett egyenesekkel.</translation>
    </message>
</context>
<context>
    <name>Parameter::DACNbrSubdac</name>
    <message>
        <source>Nb Sub-levels</source>
        <translation>Alszintek sz.</translation>
    </message>
    <message>
        <source>The number of intermediate DAC curves to show in addition to the main DAC curve.</source>
        <translation>A fő DAC görbén kívül megjelenítendő közbenső DAC görbék száma.</translation>
    </message>
</context>
<context>
    <name>Parameter::DACOrTCGSelection</name>
    <message>
        <source>Curve Type</source>
        <translation>Görbetípus</translation>
    </message>
    <message>
        <source>TCG (Time Correction Gain), DAC (Distance Amplitude Correction) or DGS (Distance Gain Size).</source>
        <translation>TCG (időfüggő erősítés), DAC (távolság–amplitúdó korrekció) vagy DGS (távolság–erősítés–méret).</translation>
    </message>
</context>
<context>
    <name>Parameter::DACRefCorrect</name>
    <message>
        <source>Enables correction of the curve shape when Gain is increased.</source>
        <translation>Az erősítés növelésekor korrigálja a görbe alakját.</translation>
    </message>
    <message>
        <source>Ref Correct</source>
        <translation>Ref. korr.</translation>
    </message>
    <message>
        <source>Reference Correction</source>
        <translation>Referenciakorrekció</translation>
    </message>
</context>
<context>
    <name>Parameter::DACRefGain</name>
    <message>
        <source>DAC Ref Gain</source>
        <translation>DAC ref. erősítés</translation>
    </message>
</context>
<context>
    <name>Parameter::DACSplit</name>
    <message>
        <source>Boost the gain when the curve gets below 20%.</source>
        <translation>Az erősítés növelése, amikor a görbe 20% alá kerül.</translation>
    </message>
    <message>
        <source>Split DAC</source>
        <translation>Osztott DAC</translation>
    </message>
</context>
<context>
    <name>Parameter::DACUnits</name>
    <message>
        <source>Sublevel Units</source>
        <translation>Alszint-mértékegység</translation>
    </message>
    <message>
        <source>The unit system used to qualify the height of intermediate DAC curves.</source>
        <translation>A közbenső DAC görbék magasságának megadására használt mértékegység.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSActive</name>
    <message>
        <source>DGS Curves</source>
        <translation>DGS görbék</translation>
    </message>
    <message>
        <source>Enable use of DGS (Distance Gain Size).</source>
        <translation>A DGS (távolság–erősítés–méret) használatának bekapcsolása.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSAlarmActive</name>
    <message>
        <source>DGS Alarm Active</source>
        <translation>DGS riasztás aktív</translation>
    </message>
    <message>
        <source>Enable alarms when a peak crosses the DGS curve.</source>
        <translation>Riasztás, amikor egy csúcs átlépi a DGS görbét.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSCalStatus</name>
    <message>
        <source>Calibration status of the DGS curves.</source>
        <translation>A DGS görbék kalibrálási állapota.</translation>
    </message>
    <message>
        <source>DGS Cal Status</source>
        <translation>DGS kal. állapot</translation>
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
        <translation>Delta Vk - amplitúdókorrekció görbült felülethez.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSInfo</name>
    <message>
        <source>DGS Info</source>
        <translation>DGS adatok</translation>
    </message>
    <message>
        <source>Insert the DGS details into the report (if any).</source>
        <translation>A DGS adatainak beszúrása a jegyzőkönyvbe (ha van).</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSInterpolate</name>
    <message>
        <source>Create DGS curves for all focal laws based on existing DGS curves.</source>
        <translation>DGS görbék létrehozása minden fókusztörvényhez a meglévő DGS görbék alapján.</translation>
    </message>
    <message>
        <source>DGS Inter.</source>
        <translation>DGS interp.</translation>
    </message>
    <message>
        <source>DGS Interpolation</source>
        <translation>DGS interpoláció</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSMatAtt</name>
    <message>
        <source>Mat. Attenuation</source>
        <translation>Anyagcsillapítás</translation>
    </message>
    <message>
        <source>Material Attenuation</source>
        <translation>Anyagcsillapítás</translation>
    </message>
    <message>
        <source>Material Attenuation.</source>
        <translation>Anyagcsillapítás.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSNbrSubDGS</name>
    <message>
        <source>Nb Sub-levels</source>
        <translation>Alszintek sz.</translation>
    </message>
    <message>
        <source>The number of intermediate DGS curves to show in addition to the main DGS curve.</source>
        <translation>A fő DGS görbén kívül megjelenítendő közbenső DGS görbék száma.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSNfl</name>
    <message>
        <source>Near Field Len.</source>
        <translation>Közeltér hossza</translation>
    </message>
    <message>
        <source>Near Field Length</source>
        <translation>Közeltér hossza</translation>
    </message>
    <message>
        <source>The Probe Near Field Length.</source>
        <translation>A vizsgálófej közelterének hossza.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSPed</name>
    <message>
        <source>Probe Eff. Dia.</source>
        <translation>Fej eff. átmérő</translation>
    </message>
    <message>
        <source>Probe Effective Diameter</source>
        <translation>A vizsgálófej effektív átmérője</translation>
    </message>
    <message>
        <source>The Probe Effective Diameter.</source>
        <translation>A vizsgálófej effektív átmérője.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSProbeSensitivity</name>
    <message>
        <source>Probe Sensitivity</source>
        <translation>Vizsgálófej érzékenysége</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefCorrect</name>
    <message>
        <source>Enables correction of the curve shape when Gain is increased.</source>
        <translation>Az erősítés növelésekor korrigálja a görbe alakját.</translation>
    </message>
    <message>
        <source>Ref Correct</source>
        <translation>Ref. korr.</translation>
    </message>
    <message>
        <source>Reference Correction</source>
        <translation>Referenciakorrekció</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefGain</name>
    <message>
        <source>DGS Ref Gain</source>
        <translation>DGS ref. erősítés</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefSize</name>
    <message>
        <source>Ref Size</source>
        <translation>Ref. méret</translation>
    </message>
    <message>
        <source>Reference Reflector Size</source>
        <translation>Referenciareflektor mérete</translation>
    </message>
    <message>
        <source>Reference Reflector Size.</source>
        <translation>Referenciareflektor mérete.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefType</name>
    <message>
        <source>DGS Reference Reflector Type.</source>
        <translation>DGS referenciareflektor típusa.</translation>
    </message>
    <message>
        <source>Ref Type</source>
        <translation>Ref. típus</translation>
    </message>
    <message>
        <source>Test Reference Type</source>
        <translation>Vizsgálati referencia típusa</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRegLevel</name>
    <message>
        <source>Equiv. Refl. Size</source>
        <translation>Egyenért. refl. méret</translation>
    </message>
    <message>
        <source>Equivalent Reflector Size</source>
        <translation>Egyenértékű reflektorméret</translation>
    </message>
    <message>
        <source>Registration Level - Equivalent Reflector Size.</source>
        <translation>Regisztrálási szint - egyenértékű reflektorméret.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSShow</name>
    <message>
        <source>Show DGS</source>
        <translation>DGS mutatása</translation>
    </message>
    <message>
        <source>Display DGS Curve</source>
        <translation>DGS görbe megjelenítése</translation>
    </message>
    <message>
        <source>Shows or hides the DGS Curve in the A-Scan.</source>
        <translation>A DGS görbe megjelenítése vagy elrejtése az A-Scanben.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSSplit</name>
    <message>
        <source>Boost the gain when the curve gets below 20%.</source>
        <translation>Az erősítés növelése, amikor a görbe 20% alá kerül.</translation>
    </message>
    <message>
        <source>Split DGS</source>
        <translation>Osztott DGS</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSTbAtt</name>
    <message>
        <source>TB Attenuation</source>
        <translation>Próbatest csillapítása</translation>
    </message>
    <message>
        <source>Test Block Attenuation.</source>
        <translation>A próbatest csillapítása.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSTbVel</name>
    <message>
        <source>TB Velocity</source>
        <translation>Próbatest hangseb.</translation>
    </message>
    <message>
        <source>Test Block Velocity</source>
        <translation>Próbatest hangsebessége</translation>
    </message>
    <message>
        <source>Test Block Velocity.</source>
        <translation>A próbatest hangsebessége.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSUnits</name>
    <message>
        <source>Sublevel Units</source>
        <translation>Alszint-mértékegység</translation>
    </message>
    <message>
        <source>The unit system used to qualify the height of intermediate DGS curves.</source>
        <translation>A közbenső DGS görbék magasságának megadására használt mértékegység.</translation>
    </message>
</context>
<context>
    <name>Parameter::DacShow</name>
    <message>
        <source>Show DAC</source>
        <translation>DAC mutatása</translation>
    </message>
    <message>
        <source>Display DAC Curve</source>
        <translation>DAC görbe megjelenítése</translation>
    </message>
    <message>
        <source>Shows or hides the DAC Curve in the A-Scan view.</source>
        <translation>A DAC görbe megjelenítése vagy elrejtése az A-Scan nézetben.</translation>
    </message>
</context>
<context>
    <name>Parameter::DataRes</name>
    <message>
        <source>8 bit (256) or 16 bit (65536).</source>
        <translation>8 bit (256) vagy 16 bit (65536).</translation>
    </message>
    <message>
        <source>Data Res</source>
        <translation>Adatfelbontás</translation>
    </message>
    <message>
        <source>Data Resolution</source>
        <translation>Adatfelbontás</translation>
    </message>
</context>
<context>
    <name>Parameter::DateFormat</name>
    <message>
        <source>Date Format</source>
        <translation>Dátumformátum</translation>
    </message>
    <message>
        <source>Date format used in the Unit Status Indicator and in the reports.</source>
        <translation>Az állapotkijelzőben és a jegyzőkönyvekben használt dátumformátum.</translation>
    </message>
</context>
<context>
    <name>Parameter::DateOfRecording</name>
    <message>
        <source>Date of Recording</source>
        <translation>Felvétel dátuma</translation>
    </message>
    <message>
        <source>Date and time of data acquisition.</source>
        <translation>Az adatgyűjtés dátuma és időpontja.</translation>
    </message>
</context>
<context>
    <name>Parameter::DefaultDepthPalette</name>
    <message>
        <source>Default Depth Palette</source>
        <translation>Alapértelmezett mélységpaletta</translation>
    </message>
    <message>
        <source>The default palette used when initializing new depth views.</source>
        <translation>Az új mélységnézetek létrehozásakor használt alapértelmezett paletta.</translation>
    </message>
</context>
<context>
    <name>Parameter::DefaultPalette</name>
    <message>
        <source>Default Amp. Palette</source>
        <translation>Alapért. amplitúdópaletta</translation>
    </message>
    <message>
        <source>Default Amplitude Palette</source>
        <translation>Alapértelmezett amplitúdópaletta</translation>
    </message>
    <message>
        <source>The default palette used when initializing new amplitude views.</source>
        <translation>Az új amplitúdónézetek létrehozásakor használt alapértelmezett paletta.</translation>
    </message>
</context>
<context>
    <name>Parameter::Delay</name>
    <message>
        <source>Delay</source>
        <translation>Késleltetés</translation>
    </message>
    <message>
        <source>Enable delay display.</source>
        <translation>A késleltetés megjelenítésének bekapcsolása.</translation>
    </message>
</context>
<context>
    <name>Parameter::DelayOffset</name>
    <message>
        <source>Delay for fine tuning the starting position of the acquisition.</source>
        <translation>Késleltetés az adatgyűjtés kezdőhelyzetének finomhangolásához.</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nulla</translation>
    </message>
</context>
<context>
    <name>Parameter::DepthAmplitude</name>
    <message>
        <source>Depth/Amp Mode</source>
        <translation>Mélység/ampl. mód</translation>
    </message>
    <message>
        <source>Depth/Amplitude Mode</source>
        <translation>Mélység/amplitúdó mód</translation>
    </message>
    <message>
        <source>Toggles the extraction mode for the view.</source>
        <translation>A nézet kivonási módjának váltása.</translation>
    </message>
    <message>
        <source>Palette Pos.</source>
        <translation>Paletta helye</translation>
    </message>
    <message>
        <source>Palette Position</source>
        <translation>Paletta helyzete</translation>
    </message>
    <message>
        <source>Determine where the color palette will be displayed in view.</source>
        <translation>Meghatározza, hol jelenjen meg a színpaletta a nézetben.</translation>
    </message>
</context>
<context>
    <name>Parameter::DepthPath</name>
    <message>
        <source>Depth/Path Mode</source>
        <translation>Mélység/hangút mód</translation>
    </message>
    <message>
        <source>Toggles the display of depth or path based measures.</source>
        <translation>Váltás a mélység- és a hangútalapú mérések megjelenítése között.</translation>
    </message>
</context>
<context>
    <name>Parameter::DimensionDisplay</name>
    <message>
        <source>Dimensions</source>
        <translation>Méretek</translation>
    </message>
    <message>
        <source>Enable dimensions display.</source>
        <translation>A méretek megjelenítésének bekapcsolása.</translation>
    </message>
</context>
<context>
    <name>Parameter::Direction</name>
    <message>
        <source>Direction</source>
        <translation>Irány</translation>
    </message>
    <message>
        <source>Direction of the weld.</source>
        <translation>A varrat iránya.</translation>
    </message>
    <message>
        <source>Weld Direction</source>
        <translation>Varrat iránya</translation>
    </message>
</context>
<context>
    <name>Parameter::Display</name>
    <message>
        <source>Display ruler</source>
        <translation>Vonalzó megjelenítése</translation>
    </message>
    <message>
        <source>Whether or not we should show this ruler.</source>
        <translation>Megjelenjen-e ez a vonalzó.</translation>
    </message>
</context>
<context>
    <name>Parameter::DisplayMode</name>
    <message>
        <source>Display Mode</source>
        <translation>Megjelenítési mód</translation>
    </message>
    <message>
        <source>Sets a specific viewing mode for the 3D display.</source>
        <translation>A 3D megjelenítés adott nézeti módjának beállítása.</translation>
    </message>
</context>
<context>
    <name>Parameter::Distance</name>
    <message>
        <source>%1 Distance</source>
        <translation>%1 távolság</translation>
    </message>
    <message>
        <source>The acquisition distance on axis %1, refering to (Axis %1 Start)</source>
        <translation>Az adatgyűjtési távolság a(z) %1 tengelyen, a (%1 tengely kezdete) ponttól</translation>
    </message>
</context>
<context>
    <name>Parameter::DotsGrid</name>
    <message>
        <source>Dots Grid</source>
        <translation>Pontrács</translation>
    </message>
    <message>
        <source>Enable Dots grid display.</source>
        <translation>A pontrács megjelenítésének bekapcsolása.</translation>
    </message>
</context>
<context>
    <name>Parameter::DoubleResolution</name>
    <message>
        <source>Double Resolution cannot be active if only one element is used.</source>
        <translation>A kettős felbontás nem kapcsolható be, ha csak egy elemet használ.</translation>
    </message>
    <message>
        <source>Double Res</source>
        <translation>Kettős felb.</translation>
    </message>
    <message>
        <source>Double Resolution</source>
        <translation>Kettős felbontás</translation>
    </message>
    <message>
        <source>Option to double the effective resolution of the array by applying alternate odd and even aperture sizes.</source>
        <translation>A tömb effektív felbontásának megkétszerezése váltakozó páratlan és páros apertúramérettel.</translation>
    </message>
</context>
<context>
    <name>Parameter::ERS</name>
    <message>
        <source>No equivalent reflector size was found.</source>
        <translation>Nem található egyenértékű reflektorméret.</translation>
    </message>
    <message>
        <source>DGS is not active.</source>
        <translation>A DGS nem aktív.</translation>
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
        <translation>%1: a(z) "%2" elemmaszk 0-tól és 1-től eltérő karaktert tartalmaz</translation>
    </message>
    <message>
        <source>All elements of the probe are disabled</source>
        <translation>A vizsgálófej minden eleme le van tiltva</translation>
    </message>
    <message>
        <source>Ele. Act. Mask</source>
        <translation>Elemaktiv. maszk</translation>
    </message>
    <message>
        <source>Element Activation Mask</source>
        <translation>Elemaktiválási maszk</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementDisplay</name>
    <message>
        <source>Elements</source>
        <translation>Elemek</translation>
    </message>
    <message>
        <source>Enable element(s) display.</source>
        <translation>Az elem(ek) megjelenítésének bekapcsolása.</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementLayout</name>
    <message>
        <source>Element Layout</source>
        <translation>Elemelrendezés</translation>
    </message>
    <message>
        <source>The element position inside the probe.</source>
        <translation>Az elem helyzete a vizsgálófejben.</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementOffsetDim1</name>
    <message>
        <source>Distance between element 1 and the side of the probe, along dimension 1.</source>
        <translation>Az 1. elem és a vizsgálófej oldala közötti távolság az 1. irányban.</translation>
    </message>
    <message>
        <source>Element Offset Dimension 1</source>
        <translation>Elemeltolás 1. irány</translation>
    </message>
    <message>
        <source>Elmt Offset Dim 1</source>
        <translation>Elemeltolás 1. ir.</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementOffsetDim2</name>
    <message>
        <source>Distance between element 1 and the side of the probe, along dimension 2.</source>
        <translation>Az 1. elem és a vizsgálófej oldala közötti távolság a 2. irányban.</translation>
    </message>
    <message>
        <source>Element Offset Dimension 2</source>
        <translation>Elemeltolás 2. irány</translation>
    </message>
    <message>
        <source>Elmt Offset Dim 2</source>
        <translation>Elemeltolás 2. ir.</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementPitchDim1</name>
    <message>
        <source>Center-to-center distance between elements along dimension 1 (a.k.a. kerf).</source>
        <translation>Az elemek középpontjainak távolsága az 1. irányban (osztás).</translation>
    </message>
    <message>
        <source>Element Pitch Dimension 1</source>
        <translation>Elemosztás 1. irány</translation>
    </message>
    <message>
        <source>Elmt Pitch Dim 1</source>
        <translation>Elemosztás 1. ir.</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementPitchDim2</name>
    <message>
        <source>Center-to-center distance between elements along dimension 2 (a.k.a. kerf).</source>
        <translation>Az elemek középpontjainak távolsága a 2. irányban (osztás).</translation>
    </message>
    <message>
        <source>Element Pitch Dimension 2</source>
        <translation>Elemosztás 2. irány</translation>
    </message>
    <message>
        <source>Elmt Pitch Dim 2</source>
        <translation>Elemosztás 2. ir.</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementSizeDim1</name>
    <message>
        <source>Elmt Diameter</source>
        <translation>Elemátmérő</translation>
    </message>
    <message>
        <source>Elmt Size Dim 1</source>
        <translation>Elemméret 1. ir.</translation>
    </message>
    <message>
        <source>Element Diameter</source>
        <translation>Elemátmérő</translation>
    </message>
    <message>
        <source>Element Size Dimension 1</source>
        <translation>Elemméret 1. irány</translation>
    </message>
    <message>
        <source>References the size of the elements along the dimension 1.</source>
        <translation>Az elemek mérete az 1. irányban.</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementSizeDim2</name>
    <message>
        <source>Element Size Dimension 2</source>
        <translation>Elemméret 2. irány</translation>
    </message>
    <message>
        <source>Elmt Size Dim 2</source>
        <translation>Elemméret 2. ir.</translation>
    </message>
    <message>
        <source>References the size of the elements along the dimension 2.</source>
        <translation>Az elemek mérete a 2. irányban.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaCLOffset</name>
    <message>
        <source>Enc. Area CL Offset</source>
        <translation>Útadó ter. CL eltolás</translation>
    </message>
    <message>
        <source>Encoder Area CL Offset</source>
        <translation>Útadó-terület CL eltolás</translation>
    </message>
    <message>
        <source>Encoder Area Center Line Offset</source>
        <translation>Útadó-terület középvonal-eltolása</translation>
    </message>
    <message>
        <source>The offset of the encoding area origin away from the center line.</source>
        <translation>Az útadós terület origójának eltolása a középvonaltól.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaCLPos</name>
    <message>
        <source>Enc. Area CL Pos</source>
        <translation>Útadó ter. CL poz.</translation>
    </message>
    <message>
        <source>Encoder Area CL Pos</source>
        <translation>Útadó-terület CL pozíció</translation>
    </message>
    <message>
        <source>Encoder Area Center Line Position</source>
        <translation>Útadó-terület középvonal-pozíciója</translation>
    </message>
    <message>
        <source>The offset of the encoding area origin on the center line axis, from the part datum.</source>
        <translation>Az útadós terület origójának eltolása a középvonal tengelyén, a munkadarab nullpontjától.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaRotation</name>
    <message>
        <source>Enc. Area Rotation</source>
        <translation>Útadó ter. elforgatás</translation>
    </message>
    <message>
        <source>Encoder Area Rotation</source>
        <translation>Útadó-terület elforgatása</translation>
    </message>
    <message>
        <source>The angle of the encoding area scan axis relative to the center line axis.</source>
        <translation>Az útadós terület letapogatási tengelyének szöge a középvonal tengelyéhez képest.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedAxisReference</name>
    <message>
        <source>Choose the reference of the encoded axis.</source>
        <translation>Válassza ki az útadós tengely referenciáját.</translation>
    </message>
    <message>
        <source>Encoded Axis Ref.</source>
        <translation>Útadós tengely ref.</translation>
    </message>
    <message>
        <source>Encoded Axis Reference</source>
        <translation>Útadós tengely referenciája</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedFileSize</name>
    <message>
        <source>Data File Size</source>
        <translation>Adatfájl mérete</translation>
    </message>
    <message>
        <source>The resulting file size.</source>
        <translation>Az eredményül kapott fájlméret.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedScrollingMode</name>
    <message>
        <source>View Scrolling Mode</source>
        <translation>Nézet görgetési módja</translation>
    </message>
    <message>
        <source>Choose the scrolling mode of the view.</source>
        <translation>Válassza ki a nézet görgetési módját.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncoderCalibDistance</name>
    <message>
        <source>Calib Distance</source>
        <translation>Kal. távolság</translation>
    </message>
    <message>
        <source>How long the calibration distance should be</source>
        <translation>Milyen hosszú legyen a kalibrálási távolság</translation>
    </message>
</context>
<context>
    <name>Parameter::EncoderInfo</name>
    <message>
        <source>Encoder Info</source>
        <translation>Útadó adatai</translation>
    </message>
    <message>
        <source>Insert the encoder configuration details into the report.</source>
        <translation>Az útadó konfigurációs adatainak beszúrása a jegyzőkönyvbe.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodingSpeedBFMax</name>
    <message>
        <source>Max BF Encod Speed</source>
        <translation>Max. BF útadó-sebesség</translation>
    </message>
    <message>
        <source>Max Beamformer Encoding Speed</source>
        <translation>Nyalábformáló max. letapogatási sebessége</translation>
    </message>
    <message>
        <source>Maximum encoding speed (estimated) based on hardware limitation, 25% of duty cycle on beam former.</source>
        <translation>A hardverkorlát alapján becsült legnagyobb letapogatási sebesség, a nyalábformáló 25%-os kitöltési tényezőjével.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodingSpeedPhysicMax</name>
    <message>
        <source>Evaluation of the maximal encoding speed based on physics, when working at 100% duty cycle.</source>
        <translation>A fizikai korlátok alapján becsült legnagyobb letapogatási sebesség 100%-os kitöltési tényezőnél.</translation>
    </message>
    <message>
        <source>Max Phys. Enc. Speed</source>
        <translation>Max. fiz. letap. seb.</translation>
    </message>
    <message>
        <source>Max Physical Encoding Speed</source>
        <translation>Max. fizikai letapogatási sebesség</translation>
    </message>
</context>
<context>
    <name>Parameter::Envelope</name>
    <message>
        <source>Envelope</source>
        <translation>Burkológörbe</translation>
    </message>
    <message>
        <source>Enable envelope mode.</source>
        <translation>A burkológörbe mód bekapcsolása.</translation>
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
        <translation>Kiválasztja azt a sáváteresztő szűrőtartományt, amely a használt vizsgálófejhez a legjobb jel–zaj viszonyt adja.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirmwareVersion</name>
    <message>
        <source>Acquisition Firmware</source>
        <translation>Adatgyűjtő firmware</translation>
    </message>
    <message>
        <source>The firmware version of the acquisition board.</source>
        <translation>Az adatgyűjtő kártya firmware-verziója.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirstActiveElementRx</name>
    <message>
        <source>First Act Elmt RX</source>
        <translation>Első akt. vevőelem</translation>
    </message>
    <message>
        <source>First Elmt RX</source>
        <translation>Első vevőelem</translation>
    </message>
    <message>
        <source>The First element used in Reception.</source>
        <translation>A vételben használt első elem.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirstActiveElementTx</name>
    <message>
        <source>First Act Elmt TX</source>
        <translation>Első akt. adóelem</translation>
    </message>
    <message>
        <source>First Elmt TX</source>
        <translation>Első adóelem</translation>
    </message>
    <message>
        <source>The First element used in Transmission.</source>
        <translation>Az adásban használt első elem.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirstElement</name>
    <message>
        <source>First Element Pin #</source>
        <translation>Első elem érintkezője #</translation>
    </message>
    <message>
        <source>First Elmt Pin #</source>
        <translation>Első elem érintk. #</translation>
    </message>
    <message>
        <source>The pin on which the probe's first element is connected to on the probe connector.</source>
        <translation>A vizsgálófej csatlakozójának az az érintkezője, amelyre a fej első eleme csatlakozik.</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalDistance</name>
    <message>
        <source>Focal Dist</source>
        <translation>Fókusztáv.</translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation>Fókusztávolság</translation>
    </message>
    <message>
        <source>Focal distance, please refer to help for advice on setting focal distance for different inspections.</source>
        <translation>Fókusztávolság; a különböző vizsgálatokhoz tartozó beállításáról a súgóban talál tanácsot.</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalDistanceTx</name>
    <message>
        <source>The transmit focal distance cannot be found without a part thickness above 0.</source>
        <translation>Az adási fókusztávolság nem határozható meg 0-nál nagyobb munkadarab-vastagság nélkül.</translation>
    </message>
    <message>
        <source>Focal Dist TX</source>
        <translation>Fókusztáv. adó</translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation>Fókusztávolság</translation>
    </message>
    <message>
        <source>Focal distance, please refer to help for advice on setting focal distance for different inspections.</source>
        <translation>Fókusztávolság; a különböző vizsgálatokhoz tartozó beállításáról a súgóban talál tanácsot.</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalLaw</name>
    <message>
        <source>FL</source>
        <translation>FT</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalLawList</name>
    <message>
        <source>Check the angles, the focalisation and the focal distance on the Scan page.</source>
        <translation>Ellenőrizze a szögeket, a fókuszálást és a fókusztávolságot a Letapogatás lapon.</translation>
    </message>
    <message>
        <source>Correct the start and stop angles or the focalisation on the Scan page.</source>
        <translation>Javítsa a kezdő- és a zárószöget vagy a fókuszálást a Letapogatás lapon.</translation>
    </message>
    <message>
        <source>Correct the active elements on the Scan page.</source>
        <translation>Javítsa az aktív elemeket a Letapogatás lapon.</translation>
    </message>
    <message>
        <source>Lower the number of beams (the angles, the resolution or the elements) on the Scan page.</source>
        <translation>Csökkentse a nyalábok számát (a szögekkel, a felbontással vagy az elemekkel) a Letapogatás lapon.</translation>
    </message>
    <message>
        <source>Check the probe, its wedge and the part on the Probe, Wedge and Part pages.</source>
        <translation>Ellenőrizze a vizsgálófejet, az ékét és a munkadarabot a Vizsgálófej, az Ék és a Munkadarab lapon.</translation>
    </message>
    <message>
        <source>the start angle (%1) is above the stop angle (%2). Set a start angle below the stop angle on the Scan page.</source>
        <translation>a kezdőszög (%1) nagyobb a zárószögnél (%2). A Letapogatás lapon állítson be a zárószögnél kisebb kezdőszöget.</translation>
    </message>
    <message>
        <source>the angular resolution (%1) makes no steps from the start angle (%2) to the stop angle (%3). Correct it on the Scan page.</source>
        <translation>a szögfelbontás (%1) mellett nincs lépés a kezdőszögtől (%2) a zárószögig (%3). Javítsa a Letapogatás lapon.</translation>
    </message>
    <message>
        <source>The second wedge does not follow the first: choose %1 in "%2" on the Geometry page.</source>
        <translation>A második ék nem követi az elsőt: válassza a(z) %1 elemet a(z) „%2” mezőben a Geometria oldalon.</translation>
    </message>
    <message>
        <source>The beams of the two wedges do not meet: widen "%1" on the Geometry page.</source>
        <translation>A két ék nyalábjai nem találkoznak: növelje a(z) „%1” értékét a Geometria oldalon.</translation>
    </message>
    <message>
        <source>no probe is selected for the scan. Choose one on the Scan page.</source>
        <translation>a letapogatáshoz nincs vizsgálófej kiválasztva. Válasszon egyet a Letapogatás lapon.</translation>
    </message>
    <message>
        <source>a value of the scan, of its probe or of its wedge cannot be used. Check them on the Scan, Probe and Wedge pages.</source>
        <translation>a letapogatás, a vizsgálófej vagy az ék egyik értéke nem használható. Ellenőrizze a Letapogatás, a Vizsgálófej és az Ék lapon.</translation>
    </message>
    <message>
        <source>Focal Law calculation: %1</source>
        <translation>Fókusztörvény-számítás: %1</translation>
    </message>
    <message>
        <source>the part has no velocity for the wave mode of the scan. Enter it on the Part page or change the wave mode on the Scan page.</source>
        <translation>a munkadarabnak nincs hangsebessége a letapogatás hullámmódjához. Adja meg a Munkadarab lapon, vagy változtassa meg a hullámmódot a Letapogatás lapon.</translation>
    </message>
    <message>
        <source>the active elements (%1 to %2) do not fit the probe. Correct the first and last active elements on the Scan page.</source>
        <translation>az aktív elemek (%1 – %2) nem férnek el a vizsgálófejen. Javítsa az első és az utolsó aktív elemet a Letapogatás lapon.</translation>
    </message>
    <message>
        <source>the probe %1 has a value the calculation cannot use. Check it on the Probe page.</source>
        <translation>a(z) %1 vizsgálófejnek olyan értéke van, amelyet a számítás nem tud használni. Ellenőrizze a Vizsgálófej lapon.</translation>
    </message>
    <message>
        <source>the wedge of the probe %1 has a value the calculation cannot use. Check it on the Wedge page.</source>
        <translation>a(z) %1 vizsgálófej ékének olyan értéke van, amelyet a számítás nem tud használni. Ellenőrizze az Ék lapon.</translation>
    </message>
    <message>
        <source>%1 (%2) is not valid. Correct it on the Scan page.</source>
        <translation>a(z) %1 (%2) érvénytelen. Javítsa a Letapogatás lapon.</translation>
    </message>
</context>
<context>
    <name>Parameter::Focalisation</name>
    <message>
        <source>Focalisation</source>
        <translation>Fókuszálás</translation>
    </message>
    <message>
        <source>The measurement used to define the focalisation pattern.</source>
        <translation>A fókuszálási mintát meghatározó mennyiség.</translation>
    </message>
</context>
<context>
    <name>Parameter::FollowPeak</name>
    <message>
        <source>Gate Follow Peak</source>
        <translation>Kapu csúcskövetése</translation>
    </message>
    <message>
        <source>When enabled, the gate will attempt to reposition itself over a peak signal by changing position.</source>
        <translation>Bekapcsolva a kapu a helyzetét változtatva megpróbál egy csúcsjel fölé állni.</translation>
    </message>
</context>
<context>
    <name>Parameter::FrameQty</name>
    <message>
        <source>The grid holds %1 frames, more than the %2 a file can number.</source>
        <translation>A rács %1 keretet tartalmaz, többet, mint amennyit egy fájl számozni tud (%2).</translation>
    </message>
</context>
<context>
    <name>Parameter::FrameRange</name>
    <message>
        <source>Frame Range</source>
        <translation>Kerettartomány</translation>
    </message>
    <message>
        <source>Length of the zoomed area, in frame quantity.</source>
        <translation>A nagyított terület hossza keretszámban.</translation>
    </message>
</context>
<context>
    <name>Parameter::FrameStart</name>
    <message>
        <source>Frame Start</source>
        <translation>Kezdő keret</translation>
    </message>
    <message>
        <source>First frame of the zoomed area.</source>
        <translation>A nagyított terület első kerete.</translation>
    </message>
</context>
<context>
    <name>Parameter::Frequency</name>
    <message>
        <source>Defines the center frequency of the probe connected to the device.</source>
        <translation>A készülékhez csatlakoztatott vizsgálófej középfrekvenciája.</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvencia</translation>
    </message>
</context>
<context>
    <name>Parameter::GPIOConfigPreset</name>
    <message>
        <source>I/O Connector</source>
        <translation>I/O csatlakozó</translation>
    </message>
    <message>
        <source>Select I/O connector behaviour.</source>
        <translation>Válassza ki az I/O csatlakozó működését.</translation>
    </message>
</context>
<context>
    <name>Parameter::GPIOOutputSignal</name>
    <message>
        <source>Output %1</source>
        <translation>%1. kimenet</translation>
    </message>
    <message>
        <source>LED %1</source>
        <translation>%1. LED</translation>
    </message>
    <message>
        <source>Signal or status used to trigger GPIO port output %1.</source>
        <translation>A GPIO port %1. kimenetét vezérlő jel vagy állapot.</translation>
    </message>
    <message>
        <source>Signal or status used to trigger LED %1.</source>
        <translation>A(z) %1. LED-et vezérlő jel vagy állapot.</translation>
    </message>
</context>
<context>
    <name>Parameter::Gain</name>
    <message>
        <source>%1 Gain</source>
        <translation>%1 Erősítés</translation>
    </message>
    <message>
        <source>Changes the level of amplification on each channel, for this scan.</source>
        <translation>Módosítja az egyes csatornák erősítését ennél a letapogatásnál.</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Erősítés</translation>
    </message>
</context>
<context>
    <name>Parameter::GainInfo</name>
    <message>
        <source>Gain</source>
        <translation>Erősítés</translation>
    </message>
</context>
<context>
    <name>Parameter::GainRef</name>
    <message>
        <source>Ref Gain</source>
        <translation>Ref. erősítés</translation>
    </message>
    <message>
        <source>The reference level of amplification on each channel, for this scan.</source>
        <translation>Az egyes csatornák referencia-erősítése ennél a letapogatásnál.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateAlarmState</name>
    <message>
        <source>Alarms</source>
        <translation>Riasztások</translation>
    </message>
    <message>
        <source>Type of alarm indicator.</source>
        <translation>A riasztásjelző típusa.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateOneRange</name>
    <message>
        <source>Gate 1 Range</source>
        <translation>1. kapu tartománya</translation>
    </message>
    <message>
        <source>Indicates the range of the first gate.</source>
        <translation>Az első kapu tartománya.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateOneStart</name>
    <message>
        <source>Gate 1 Start</source>
        <translation>1. kapu kezdete</translation>
    </message>
    <message>
        <source>Indicates the start position of the first gate.</source>
        <translation>Az első kapu kezdőhelyzete.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateTwoRange</name>
    <message>
        <source>Gate 2 Range</source>
        <translation>2. kapu tartománya</translation>
    </message>
    <message>
        <source>Indicates the range of the second gate.</source>
        <translation>A második kapu tartománya.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateTwoStart</name>
    <message>
        <source>Gate 2 Start</source>
        <translation>2. kapu kezdete</translation>
    </message>
    <message>
        <source>Indicates the start position of the second gate.</source>
        <translation>A második kapu kezdőhelyzete.</translation>
    </message>
</context>
<context>
    <name>Parameter::GatesAmplitude</name>
    <message>
        <source>Amplitude level of the gate in the A-scan view.</source>
        <translation>A kapu amplitúdószintje az A-scan nézetben.</translation>
    </message>
    <message>
        <source>Gate Level</source>
        <translation>Kapuszint</translation>
    </message>
</context>
<context>
    <name>Parameter::Grids</name>
    <message>
        <source>Grids</source>
        <translation>Rácsok</translation>
    </message>
    <message>
        <source>Enable grids display.</source>
        <translation>A rácsok megjelenítésének bekapcsolása.</translation>
    </message>
</context>
<context>
    <name>Parameter::HazDisplay</name>
    <message>
        <source>HAZ</source>
        <translation>HHZ</translation>
    </message>
    <message>
        <source>Enable HAZ display.</source>
        <translation>A hőhatásövezet (HHZ) megjelenítésének bekapcsolása.</translation>
    </message>
</context>
<context>
    <name>Parameter::HeatAffectedZone</name>
    <message>
        <source>HAZ</source>
        <translation>HHZ</translation>
    </message>
    <message>
        <source>Heat Affected Zone</source>
        <translation>Hőhatásövezet</translation>
    </message>
    <message>
        <source>Heat Affected Zone of the inspected part.</source>
        <translation>A vizsgált munkadarab hőhatásövezete.</translation>
    </message>
</context>
<context>
    <name>Parameter::Height</name>
    <message>
        <source>Front Height</source>
        <translation>Elülső magasság</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Magasság</translation>
    </message>
    <message>
        <source>%1 Bevel Height</source>
        <translation>%1 élmagasság</translation>
    </message>
    <message>
        <source>%1 Height</source>
        <translation>%1 magasság</translation>
    </message>
    <message>
        <source>Bevel height calculated from root to part surface.</source>
        <translation>A gyöktől a munkadarab felületéig számított élmagasság.</translation>
    </message>
    <message>
        <source>Height of the wedge.</source>
        <translation>Az ék magassága.</translation>
    </message>
</context>
<context>
    <name>Parameter::Hidden</name>
    <message>
        <source>Hide TCG</source>
        <translation>TCG elrejtése</translation>
    </message>
    <message>
        <source>Hide TCG Curves</source>
        <translation>TCG görbék elrejtése</translation>
    </message>
    <message>
        <source>Hide the TCG curves.</source>
        <translation>A TCG görbék elrejtése.</translation>
    </message>
</context>
<context>
    <name>Parameter::HighPrf</name>
    <message>
        <source>High PRF may cause phantom echoes.</source>
        <translation>A magas PRF fantomvisszhangokat okozhat.</translation>
    </message>
</context>
<context>
    <name>Parameter::HighScanPower</name>
    <message>
        <source>High scan power</source>
        <translation>Nagy letapogatási teljesítmény</translation>
    </message>
    <message>
        <source>Power Circuit load exceeded (Tip: calculated using the Voltage, PRF and Pulse Width parameters)</source>
        <translation>A tápáramkör terhelése túllépve (tipp: a feszültség, a PRF és az impulzusszélesség alapján számítva)</translation>
    </message>
    <message>
        <source>Scan Power Requirement is too high (Tip: calculated using the Voltage, PRF and Pulse Width parameters)</source>
        <translation>A letapogatás teljesítményigénye túl nagy (tipp: a feszültség, a PRF és az impulzusszélesség alapján számítva)</translation>
    </message>
</context>
<context>
    <name>Parameter::HighVoltage</name>
    <message>
        <source>High Voltage (&gt;200V)</source>
        <translation>Nagyfeszültség (&gt;200V)</translation>
    </message>
</context>
<context>
    <name>Parameter::HorizontalGrid</name>
    <message>
        <source>Horizontal Grid</source>
        <translation>Vízszintes rács</translation>
    </message>
    <message>
        <source>Enable horizontal grid display.</source>
        <translation>A vízszintes rács megjelenítésének bekapcsolása.</translation>
    </message>
</context>
<context>
    <name>Parameter::IFTCulling</name>
    <message>
        <source>IFT Culling</source>
        <translation>IFT-levágás</translation>
    </message>
    <message>
        <source>Keep only the samples past the IFT gate.</source>
        <translation>Csak az IFT-kapu utáni minták megtartása.</translation>
    </message>
</context>
<context>
    <name>Parameter::Id</name>
    <message>
        <source>Axis ID</source>
        <translation>Tengelyazonosító</translation>
    </message>
    <message>
        <source>Index of the axis/encoder</source>
        <translation>A tengely/útadó sorszáma</translation>
    </message>
</context>
<context>
    <name>Parameter::IftActive</name>
    <message>
        <source>Enables part interface triggering for this scan.</source>
        <translation>Bekapcsolja a határfelületi triggerelést ennél a letapogatásnál.</translation>
    </message>
    <message>
        <source>IFT Active</source>
        <translation>IFT aktív</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateRange</name>
    <message>
        <source>IFT Gate Range</source>
        <translation>IFT-kapu tartománya</translation>
    </message>
    <message>
        <source>IFT Range</source>
        <translation>IFT tartomány</translation>
    </message>
    <message>
        <source>Lapse of time to search for the part interface.</source>
        <translation>A munkadarab határfelületének keresésére szánt időtartam.</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateStart</name>
    <message>
        <source>IFT Gate Start</source>
        <translation>IFT-kapu kezdete</translation>
    </message>
    <message>
        <source>IFT Start</source>
        <translation>IFT kezdete</translation>
    </message>
    <message>
        <source>Time at which the part interface search should begin.</source>
        <translation>Az az időpont, amikor a határfelület keresése kezdődik.</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateThreshold</name>
    <message>
        <source>IFT Gate Threshold</source>
        <translation>IFT-kapu küszöbe</translation>
    </message>
    <message>
        <source>IFT Threshold</source>
        <translation>IFT küszöb</translation>
    </message>
    <message>
        <source>Threshold, in %FSH, to consider for the interface trigger.</source>
        <translation>A határfelületi triggerhez figyelembe vett küszöb, %FSH-ban.</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateType</name>
    <message>
        <source>IFT Gate Type</source>
        <translation>IFT-kapu típusa</translation>
    </message>
</context>
<context>
    <name>Parameter::InCalibration</name>
    <message>
        <source>%1 in cal.</source>
        <translation>%1 kal. alatt</translation>
    </message>
    <message>
        <source>%1 in calibration</source>
        <translation>%1 kalibrálás alatt</translation>
    </message>
</context>
<context>
    <name>Parameter::IndexEncoder</name>
    <message>
        <source>I.Axis</source>
        <translation>Lépt. t.</translation>
    </message>
</context>
<context>
    <name>Parameter::IndexFrame</name>
    <message>
        <source>Index Frame</source>
        <translation>Léptetési keret</translation>
    </message>
</context>
<context>
    <name>Parameter::IndexOffset</name>
    <message>
        <source>W%1 Index Off.</source>
        <translation>É%1 léptetési eltolás</translation>
    </message>
    <message>
        <source>Wedge %1 Index Offset</source>
        <translation>%1. ék léptetési eltolása</translation>
    </message>
    <message>
        <source>Translate the probe in the x axis according to the origin (Center Line).</source>
        <translation>A vizsgálófej eltolása az x tengely mentén az origóhoz (középvonalhoz) képest.</translation>
    </message>
</context>
<context>
    <name>Parameter::InspectionInfo</name>
    <message>
        <source>Insert the inspection details into the report.</source>
        <translation>A vizsgálat adatainak beszúrása a jegyzőkönyvbe.</translation>
    </message>
    <message>
        <source>Inspection Info</source>
        <translation>Vizsgálat adatai</translation>
    </message>
</context>
<context>
    <name>Parameter::Interpolate</name>
    <message>
        <source>Creates TCG curves for all focal laws based on existing TCG curves.</source>
        <translation>TCG görbék létrehozása minden fókusztörvényhez a meglévő TCG görbék alapján.</translation>
    </message>
    <message>
        <source>Multi-Beam</source>
        <translation>Több nyaláb</translation>
    </message>
    <message>
        <source>Multi-Beam Interpolation</source>
        <translation>Többnyalábos interpoláció</translation>
    </message>
</context>
<context>
    <name>Parameter::Invert</name>
    <message>
        <source>%1 Invert Dir</source>
        <translation>%1 irány megfordítása</translation>
    </message>
    <message>
        <source>The invert axis %1 parameter indicates if the encoder axis %1 direction should be reversed.</source>
        <translation>A(z) %1 tengely megfordítása paraméter jelzi, hogy a(z) %1 útadótengely irányát meg kell-e fordítani.</translation>
    </message>
</context>
<context>
    <name>Parameter::IsBlinking</name>
    <message>
        <source>Blink</source>
        <translation>Villogás</translation>
    </message>
    <message>
        <source>When enabled, the cursor blinks.</source>
        <translation>Bekapcsolva a kurzor villog.</translation>
    </message>
</context>
<context>
    <name>Parameter::IsDualPolarity</name>
    <message>
        <source>Dual Polarity</source>
        <translation>Kettős polaritás</translation>
    </message>
    <message>
        <source>Dual Polarity Gate</source>
        <translation>Kettős polaritású kapu</translation>
    </message>
</context>
<context>
    <name>Parameter::IsInScanArea</name>
    <message>
        <source>Is In Scan Area</source>
        <translation>A letapogatási területen van</translation>
    </message>
</context>
<context>
    <name>Parameter::ItemSelection</name>
    <message>
        <source>Probe</source>
        <translation>Vizsgálófej</translation>
    </message>
    <message>
        <source>Select a probe.</source>
        <translation>Válasszon vizsgálófejet.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Letapogatás</translation>
    </message>
    <message>
        <source>Select a scan.</source>
        <translation>Válasszon letapogatást.</translation>
    </message>
</context>
<context>
    <name>Parameter::JobCustomerName</name>
    <message>
        <source>Describes the type of job, or the customer name. Printed in the report.</source>
        <translation>A munka típusa vagy a megrendelő neve. A jegyzőkönyvben megjelenik.</translation>
    </message>
    <message>
        <source>Job/Customer</source>
        <translation>Munka/megrendelő</translation>
    </message>
</context>
<context>
    <name>Parameter::KeepMeasurementBar</name>
    <message>
        <source>During live acquisition or analysis mode, always shows the measurement bar. Otherwise, it is shown only when focusing the views.</source>
        <translation>Élő adatgyűjtés vagy kiértékelés közben mindig megjeleníti a mérősávot. Egyébként csak a nézetek fókuszálásakor látszik.</translation>
    </message>
    <message>
        <source>Keep Meas. Bar</source>
        <translation>Mérősáv megtartása</translation>
    </message>
</context>
<context>
    <name>Parameter::LWRemovalIndicators</name>
    <message>
        <source>LW Removal Indicator</source>
        <translation>LH-eltávolítás jelző</translation>
    </message>
    <message>
        <source>Show the lateral wave removal indicators in the TOFD and A-SCAN view.</source>
        <translation>A laterális hullám eltávolításának jelzői a TOFD és az A-SCAN nézetben.</translation>
    </message>
</context>
<context>
    <name>Parameter::LWRemovalThreshold</name>
    <message>
        <source>LW Removal Factor</source>
        <translation>LH-eltávolítási tényező</translation>
    </message>
    <message>
        <source>Lateral Wave Removal Factor</source>
        <translation>Laterális hullám eltávolítási tényező</translation>
    </message>
    <message>
        <source>The factor used to remove the lateral wave.</source>
        <translation>A laterális hullám eltávolításához használt tényező.</translation>
    </message>
</context>
<context>
    <name>Parameter::LWVelocity</name>
    <message>
        <source>Adjusts LW velocity of the wedge material. Typical perspex, plexiglas, and ultem : 2.2 to 2.8 mm/µs. Water is 1.48 mm/µs.</source>
        <translation>Az ék anyagának L-hangsebessége. Jellemzően perspex, plexi és ultem: 2.2-2.8 mm/µs. Víz: 1.48 mm/µs.</translation>
    </message>
    <message>
        <source>Wedge Velocity LW</source>
        <translation>Ék L-hangsebessége</translation>
    </message>
</context>
<context>
    <name>Parameter::Language</name>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Language used by the user interface.</source>
        <translation>A felhasználói felület nyelve.</translation>
    </message>
</context>
<context>
    <name>Parameter::LastActiveElementId</name>
    <message>
        <source>Last Act Elmt %1</source>
        <translation>Utolsó akt. elem %1</translation>
    </message>
    <message>
        <source>Last Elmt %1</source>
        <translation>Utolsó elem %1</translation>
    </message>
    <message>
        <source>RX</source>
        <translation>Vevő</translation>
    </message>
    <message>
        <source>Reception</source>
        <translation>Vétel</translation>
    </message>
    <message>
        <source>TX</source>
        <translation>Adó</translation>
    </message>
    <message>
        <source>The Last element used in %1.</source>
        <translation>A(z) %1 során használt utolsó elem.</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>Adás</translation>
    </message>
</context>
<context>
    <name>Parameter::LastCalibration</name>
    <message>
        <source>Last Calib.</source>
        <translation>Utolsó kal.</translation>
    </message>
    <message>
        <source>Last Calibration</source>
        <translation>Utolsó kalibrálás</translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWaveIFTPeakPolarity</name>
    <message>
        <source>LW Peak Polarity</source>
        <translation>LH csúcspolaritás</translation>
    </message>
    <message>
        <source>Lateral Wave Peak Polarity</source>
        <translation>Laterális hullám csúcspolaritása</translation>
    </message>
    <message>
        <source>The peak polarity used for signal straightening.</source>
        <translation>A jelkiegyenesítéshez használt csúcspolaritás.</translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWaveIFTTolerance</name>
    <message>
        <source>LW Trig. Tolerance</source>
        <translation>LH trigger tűrés</translation>
    </message>
    <message>
        <source>Lateral Wave Trigger Tolerance</source>
        <translation>Laterális hullám trigger tűrése</translation>
    </message>
    <message>
        <source>The tolerance of the trigger used for signal straightening.</source>
        <translation>A jelkiegyenesítéshez használt trigger tűrése.</translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWavePosition</name>
    <message>
        <source>Measured position of the lateral wave.</source>
        <translation>A laterális hullám mért helyzete.</translation>
    </message>
    <message>
        <source>Ruler LW Pos.</source>
        <translation>Vonalzó LH-poz.</translation>
    </message>
    <message>
        <source>Ruler Lateral Wave Position</source>
        <translation>Vonalzó laterális hullám pozíció</translation>
    </message>
</context>
<context>
    <name>Parameter::LeafType</name>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
</context>
<context>
    <name>Parameter::LeftRuler</name>
    <message>
        <source>Left Ruler</source>
        <translation>Bal vonalzó</translation>
    </message>
    <message>
        <source>Enable left ruler display.</source>
        <translation>A bal vonalzó megjelenítésének bekapcsolása.</translation>
    </message>
</context>
<context>
    <name>Parameter::LegendDisplay</name>
    <message>
        <source>Legend</source>
        <translation>Jelmagyarázat</translation>
    </message>
    <message>
        <source>Enable legend display.</source>
        <translation>A jelmagyarázat megjelenítésének bekapcsolása.</translation>
    </message>
</context>
<context>
    <name>Parameter::Length</name>
    <message>
        <source>Length</source>
        <translation>Hossz</translation>
    </message>
    <message>
        <source>Length of the wedge side. In most cases, this is the longest dimension.</source>
        <translation>Az ék oldalának hossza. A legtöbb esetben ez a leghosszabb méret.</translation>
    </message>
</context>
<context>
    <name>Parameter::LengthPerTick</name>
    <message>
        <source>%1 Encoder tick width</source>
        <translation>%1 útadó lépésköz</translation>
    </message>
    <message>
        <source>%1 tick width</source>
        <translation>%1 lépésköz</translation>
    </message>
    <message>
        <source>How large each tick increments the axis position</source>
        <translation>Mennyivel növeli egy impulzus a tengely pozícióját</translation>
    </message>
</context>
<context>
    <name>Parameter::LoadFailed</name>
    <message>
        <source>File loading failed</source>
        <translation>A fájl betöltése sikertelen</translation>
    </message>
</context>
<context>
    <name>Parameter::Location</name>
    <message>
        <source>Bevel Location</source>
        <translation>Élletörés helye</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Hely</translation>
    </message>
    <message>
        <source>Location of the bevel.</source>
        <translation>Az élletörés helye.</translation>
    </message>
</context>
<context>
    <name>Parameter::LocationRef</name>
    <message>
        <source>Describes the specific location on the part. Printed in the report.</source>
        <translation>A munkadarab konkrét helyét írja le. A jegyzőkönyvben megjelenik.</translation>
    </message>
    <message>
        <source>Location Ref</source>
        <translation>Hely ref.</translation>
    </message>
    <message>
        <source>Location Reference</source>
        <translation>Helyreferencia</translation>
    </message>
</context>
<context>
    <name>Parameter::LockSetup</name>
    <message>
        <source>If set, locks the entire inspection configuration, except for measurement tools.</source>
        <translation>Bekapcsolva a mérőeszközök kivételével a teljes vizsgálati konfigurációt zárolja.</translation>
    </message>
    <message>
        <source>Lock Setup</source>
        <translation>Beállítás zárolása</translation>
    </message>
</context>
<context>
    <name>Parameter::Locked</name>
    <message>
        <source>Locked</source>
        <translation>Zárolva</translation>
    </message>
    <message>
        <source>When enabled, the cursor cannot be moved.</source>
        <translation>Bekapcsolva a kurzor nem mozgatható.</translation>
    </message>
</context>
<context>
    <name>Parameter::LongName</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>The unique identifier used for this cursor.</source>
        <translation>A kurzor egyedi azonosítója.</translation>
    </message>
</context>
<context>
    <name>Parameter::LongWaveVelocity</name>
    <message>
        <source>Longitudinal wave velocity (mm/µs or in/µs).</source>
        <translation>Longitudinális hullám hangsebessége (mm/µs vagy in/µs).</translation>
    </message>
    <message>
        <source>Velocity LW</source>
        <translation>L-hangsebesség</translation>
    </message>
</context>
<context>
    <name>Parameter::LowDiskSpace</name>
    <message>
        <source>Low Disk Space</source>
        <translation>Kevés a lemezterület</translation>
    </message>
    <message>
        <source>Low Space</source>
        <translation>Kevés hely</translation>
    </message>
    <message>
        <source>Whether or not the storage device is running low on disk space.</source>
        <translation>Fogy-e a lemezterület a tárolóeszközön.</translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalActive</name>
    <message>
        <source>Activate LW Removal</source>
        <translation>LH-eltávolítás be</translation>
    </message>
    <message>
        <source>Activate Lateral Wave Removal</source>
        <translation>Laterális hullám eltávolításának bekapcsolása</translation>
    </message>
    <message>
        <source>Activate the LW removal feature. The result is shown in the TOFD view.</source>
        <translation>Bekapcsolja a laterális hullám eltávolítását. Az eredmény a TOFD nézetben látszik.</translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalZoneRange</name>
    <message>
        <source>LW Zone Range</source>
        <translation>LH zóna tartománya</translation>
    </message>
    <message>
        <source>Lateral Wave Zone Range</source>
        <translation>Laterális hullám zóna tartománya</translation>
    </message>
    <message>
        <source>The range of the zone where LW removal is applied.</source>
        <translation>Annak a zónának a tartománya, ahol az LH-eltávolítás érvényes.</translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalZoneStart</name>
    <message>
        <source>LW Zone Start</source>
        <translation>LH zóna kezdete</translation>
    </message>
    <message>
        <source>Lateral Wave Zone Start</source>
        <translation>Laterális hullám zóna kezdete</translation>
    </message>
    <message>
        <source>The start position of the zone where LW removal is applied.</source>
        <translation>Annak a zónának a kezdőhelyzete, ahol az LH-eltávolítás érvényes.</translation>
    </message>
</context>
<context>
    <name>Parameter::Manufacturer</name>
    <message>
        <source>Manufacturer</source>
        <translation>Gyártó</translation>
    </message>
    <message>
        <source>Probe manufacturing company. Printed in the report.</source>
        <translation>A vizsgálófej gyártója. A jegyzőkönyvben megjelenik.</translation>
    </message>
    <message>
        <source>Wedge manufacturing company. Printed in the report.</source>
        <translation>Az ék gyártója. A jegyzőkönyvben megjelenik.</translation>
    </message>
</context>
<context>
    <name>Parameter::MasterProbeName</name>
    <message>
        <source>W%1 Follows</source>
        <translation>É%1 követi</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
</context>
<context>
    <name>Parameter::Material</name>
    <message>
        <source>Material</source>
        <translation>Anyag</translation>
    </message>
    <message>
        <source>Material currently inspected.</source>
        <translation>A jelenleg vizsgált anyag.</translation>
    </message>
</context>
<context>
    <name>Parameter::MaxFrameRate</name>
    <message>
        <source>Target Frame Rate</source>
        <translation>Cél képkockasebesség</translation>
    </message>
    <message>
        <source>Max Frame Rate</source>
        <translation>Max. képkockasebesség</translation>
    </message>
    <message>
        <source>Maximum Frame Rate</source>
        <translation>Legnagyobb képkockasebesség</translation>
    </message>
    <message>
        <source>Frame rate limit, in images per second. (Does not apply when encoded)</source>
        <translation>Képkockasebesség-korlát, kép/másodpercben. (Útadós letapogatásnál nem érvényes)</translation>
    </message>
</context>
<context>
    <name>Parameter::MaxVoltageAlgo</name>
    <message>
        <source>Invalid value string</source>
        <translation>Érvénytelen értékkarakterlánc</translation>
    </message>
    <message>
        <source>Incorrect number of argument for power function, found %1, need 2</source>
        <translation>Hibás argumentumszám a hatványfüggvényhez: %1 érkezett, 2 szükséges</translation>
    </message>
</context>
<context>
    <name>Parameter::MaximumDepthPosition</name>
    <message>
        <source>Max Depth Pos</source>
        <translation>Max. mélységpoz.</translation>
    </message>
    <message>
        <source>Maximum Depth Position</source>
        <translation>Legnagyobb mélységpozíció</translation>
    </message>
</context>
<context>
    <name>Parameter::MaximumRelativeDepthPosition</name>
    <message>
        <source>Max Rel Depth Pos</source>
        <translation>Max. rel. mélységpoz.</translation>
    </message>
    <message>
        <source>Maximum Relative Depth Position</source>
        <translation>Legnagyobb relatív mélységpozíció</translation>
    </message>
</context>
<context>
    <name>Parameter::MeasureItemSelection</name>
    <message>
        <source>Measurement Selection</source>
        <translation>Mérés kiválasztása</translation>
    </message>
</context>
<context>
    <name>Parameter::MeasurementBarItem</name>
    <message>
        <source>N/A</source>
        <comment>text shown when the measure in the measurement bar is unavailable</comment>
        <translation>n. a.</translation>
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
        <translation>Kapu kezdő hangútja</translation>
    </message>
    <message>
        <source>Gate Stop Path</source>
        <translation>Kapu záró hangútja</translation>
    </message>
</context>
<context>
    <name>Parameter::MinimumDepthPosition</name>
    <message>
        <source>Min Depth Pos</source>
        <translation>Min. mélységpoz.</translation>
    </message>
    <message>
        <source>Minimum Depth Position</source>
        <translation>Legkisebb mélységpozíció</translation>
    </message>
</context>
<context>
    <name>Parameter::MinimumRelativeDepthPosition</name>
    <message>
        <source>Min Rel Depth Pos</source>
        <translation>Min. rel. mélységpoz.</translation>
    </message>
    <message>
        <source>Minimum Relative Depth Position</source>
        <translation>Legkisebb relatív mélységpozíció</translation>
    </message>
</context>
<context>
    <name>Parameter::Model</name>
    <message>
        <source>Model #</source>
        <translation>Típusszám</translation>
    </message>
    <message>
        <source>Model number or brand of the probe. Printed in the report.</source>
        <translation>A vizsgálófej típusszáma vagy márkája. A jegyzőkönyvben megjelenik.</translation>
    </message>
    <message>
        <source>Model number or brand of the wedge. Printed in the report.</source>
        <translation>Az ék típusszáma vagy márkája. A jegyzőkönyvben megjelenik.</translation>
    </message>
</context>
<context>
    <name>Parameter::Name</name>
    <message>
        <source>Enc. Name</source>
        <translation>Útadó neve</translation>
    </message>
    <message>
        <source>Encoder Name</source>
        <translation>Útadó neve</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>The name of the encoders setup. For identification purposes only.</source>
        <translation>Az útadó-beállítás neve. Csak azonosításra szolgál.</translation>
    </message>
</context>
<context>
    <name>Parameter::NameGeneration</name>
    <message>
        <source>Identifier appended to file name when saving new data files.</source>
        <translation>Új adatfájlok mentésekor a fájlnévhez fűzött azonosító.</translation>
    </message>
    <message>
        <source>Name Generation</source>
        <translation>Névképzés</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElements</name>
    <message>
        <source>Nb Elmts</source>
        <translation>Elemek sz.</translation>
    </message>
    <message>
        <source>Number of Elements</source>
        <translation>Elemek száma</translation>
    </message>
    <message>
        <source>The number of elements in the probe.</source>
        <translation>A vizsgálófej elemeinek száma.</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsDim1</name>
    <message>
        <source>Nb Elmt Dim 1</source>
        <translation>Elemek sz. 1. ir.</translation>
    </message>
    <message>
        <source>Number of Elements Dimension 1</source>
        <translation>Elemek száma 1. irány</translation>
    </message>
    <message>
        <source>The number of elements in the first dimension of the probe.</source>
        <translation>A vizsgálófej elemeinek száma az első irányban.</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsDim2</name>
    <message>
        <source>Nb Elmt Dim 2</source>
        <translation>Elemek sz. 2. ir.</translation>
    </message>
    <message>
        <source>Number of Elements Dimension 2</source>
        <translation>Elemek száma 2. irány</translation>
    </message>
    <message>
        <source>The number of elements in the second dimension of the probe.</source>
        <translation>A vizsgálófej elemeinek száma a második irányban.</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsUsed</name>
    <message>
        <source>Same channel is used as TX and RX but with two different muxes.</source>
        <translation>Ugyanaz a csatorna szolgál adóként és vevőként, de két különböző multiplexerrel.</translation>
    </message>
    <message>
        <source>Number of elements used cannot be higher than %1 when sectorial scan is used.</source>
        <translation>Szektoriális letapogatásnál a használt elemek száma nem lehet több, mint %1.</translation>
    </message>
</context>
<context>
    <name>Parameter::NearField</name>
    <message>
        <source>Near Field</source>
        <translation>Közeltér</translation>
    </message>
    <message>
        <source>Enable near field display.</source>
        <translation>A közeltér megjelenítésének bekapcsolása.</translation>
    </message>
</context>
<context>
    <name>Parameter::NonDefaultAcqFreq</name>
    <message>
        <source>Non-default Acquisition Frequency</source>
        <translation>Nem alapértelmezett mintavételi frekvencia</translation>
    </message>
</context>
<context>
    <name>Parameter::OffsetCenter</name>
    <message>
        <source>%1 Bevel Height Offset</source>
        <translation>%1 élmagasság-eltolás</translation>
    </message>
    <message>
        <source>%1 Height Offset</source>
        <translation>%1 magasságeltolás</translation>
    </message>
    <message>
        <source>Bevel height offset.</source>
        <translation>Élmagasság-eltolás.</translation>
    </message>
</context>
<context>
    <name>Parameter::OffsetCenterX</name>
    <message>
        <source>%1 Bevel X Offset</source>
        <translation>%1 él X-eltolás</translation>
    </message>
    <message>
        <source>%1 X Offset</source>
        <translation>%1 X-eltolás</translation>
    </message>
    <message>
        <source>Bevel X offset.</source>
        <translation>Él X-eltolás.</translation>
    </message>
</context>
<context>
    <name>Parameter::OperatorName</name>
    <message>
        <source>Name of the operator/inspector. Printed in the report.</source>
        <translation>A kezelő/vizsgáló neve. A jegyzőkönyvben megjelenik.</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Kezelő</translation>
    </message>
</context>
<context>
    <name>Parameter::OperatorQualification</name>
    <message>
        <source>Qualification</source>
        <translation>Minősítés</translation>
    </message>
    <message>
        <source>Qualification(s) of the operator/inspector. Printed in the report.</source>
        <translation>A kezelő/vizsgáló minősítése(i). A jegyzőkönyvben megjelenik.</translation>
    </message>
</context>
<context>
    <name>Parameter::Orientation</name>
    <message>
        <source>View Orientation</source>
        <translation>Nézet tájolása</translation>
    </message>
    <message>
        <source>Choose the orientation of the view.</source>
        <translation>Válassza ki a nézet tájolását.</translation>
    </message>
</context>
<context>
    <name>Parameter::OverlayNbSkips</name>
    <message>
        <source>Half Skip</source>
        <translation>Félugrás</translation>
    </message>
    <message>
        <source>Half Skip Overlays</source>
        <translation>Félugrás-jelölések</translation>
    </message>
    <message>
        <source>Number of parts (half-skips) to display in 3D view.</source>
        <translation>A 3D nézetben megjelenítendő munkadarab-szakaszok (félugrások) száma.</translation>
    </message>
    <message>
        <source>Number of parts (half-skips) to display in 2D view.</source>
        <translation>A 2D nézetben megjelenítendő munkadarab-szakaszok (félugrások) száma.</translation>
    </message>
</context>
<context>
    <name>Parameter::OwnerView</name>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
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
        <translation>Ez a készülék nem támogatja a PA és az UT egyidejű használatát.</translation>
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
        <translation>Fejközéppont-távolság (PCS)</translation>
    </message>
    <message>
        <source>Enable Probe Center Spacing display (TOFD only).</source>
        <translation>A fejközéppont-távolság (PCS) megjelenítésének bekapcsolása (csak TOFD).</translation>
    </message>
</context>
<context>
    <name>Parameter::PRF</name>
    <message>
        <source>Controls the maximum A-Scan pulser repetition frequency. The actual PRF may be reduced by range and delay settings. See manual.</source>
        <translation>Az A-Scan impulzusismétlési frekvenciájának felső határa. A tényleges PRF-et a tartomány- és késleltetési beállítások csökkenthetik. Lásd a kézikönyvet.</translation>
    </message>
    <message>
        <source>Max PRF</source>
        <translation>Max. PRF</translation>
    </message>
    <message>
        <source>Max Pulse Repetition Freq</source>
        <translation>Max. impulzusismétlési frekv.</translation>
    </message>
</context>
<context>
    <name>Parameter::Palette</name>
    <message>
        <source>View Palette</source>
        <translation>Nézet palettája</translation>
    </message>
    <message>
        <source>Selects the color palette used to show the amplitude or depth in views.</source>
        <translation>Kiválasztja a nézetekben az amplitúdó vagy a mélység megjelenítésére használt színpalettát.</translation>
    </message>
</context>
<context>
    <name>Parameter::ParamList</name>
    <message>
        <source>N/A</source>
        <comment>text shown when item is unavailable in the choice list</comment>
        <translation>n. a.</translation>
    </message>
</context>
<context>
    <name>Parameter::PartDisplay</name>
    <message>
        <source>Part</source>
        <translation>Munkadarab</translation>
    </message>
    <message>
        <source>Enable part display.</source>
        <translation>A munkadarab megjelenítésének bekapcsolása.</translation>
    </message>
</context>
<context>
    <name>Parameter::PartGeometry</name>
    <message>
        <source>Part Geometry</source>
        <translation>Munkadarab geometriája</translation>
    </message>
    <message>
        <source>Shape of the part to inspect.</source>
        <translation>A vizsgálandó munkadarab alakja.</translation>
    </message>
</context>
<context>
    <name>Parameter::PartOverlay</name>
    <message>
        <source>Part Overlay</source>
        <translation>Munkadarab-rávetítés</translation>
    </message>
    <message>
        <source>Enable part overlay display.</source>
        <translation>A munkadarab-rávetítés megjelenítésének bekapcsolása.</translation>
    </message>
</context>
<context>
    <name>Parameter::PartSerialNumber</name>
    <message>
        <source>Serial #</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>Serial number of the part currently being inspected. Printed in the report.</source>
        <translation>A jelenleg vizsgált munkadarab sorozatszáma. A jegyzőkönyvben megjelenik.</translation>
    </message>
</context>
<context>
    <name>Parameter::PitchCatch</name>
    <message>
        <source>Are the probes used in pitch-and-catch?</source>
        <translation>Adó-vevő (pitch-catch) elrendezésben használják a vizsgálófejeket?</translation>
    </message>
    <message>
        <source>Pitch and Catch</source>
        <translation>Adó-vevő elrendezés</translation>
    </message>
    <message>
        <source>Pitch-Catch</source>
        <translation>Adó-vevő</translation>
    </message>
</context>
<context>
    <name>Parameter::PowerSaving</name>
    <message>
        <source>Power Saving</source>
        <translation>Energiatakarékosság</translation>
    </message>
    <message>
        <source>Power saving options.</source>
        <translation>Energiatakarékossági beállítások.</translation>
    </message>
</context>
<context>
    <name>Parameter::PowerSupply</name>
    <message>
        <source>Total Power</source>
        <translation>Összteljesítmény</translation>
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
        <translation>Egy fázisvezérelt vizsgálófej legfeljebb 128 elemet használ.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeBackDistance</name>
    <message>
        <source>Probe Back Dist</source>
        <translation>Fej hátsó táv.</translation>
    </message>
    <message>
        <source>Probe Back Distance</source>
        <translation>Vizsgálófej hátsó távolsága</translation>
    </message>
    <message>
        <source>Probe offset on wedge, referenced from the back of the wedge.</source>
        <translation>A vizsgálófej eltolása az éken, az ék hátuljától mérve.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenter3d</name>
    <message>
        <source>Probe Center (3D)</source>
        <translation>Vizsgálófej középpontja (3D)</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenterFromBack</name>
    <message>
        <source>Probe Center</source>
        <translation>Vizsgálófej középpontja</translation>
    </message>
    <message>
        <source>Probe Center From Wedge Back</source>
        <translation>Vizsgálófej középpontja az ék hátuljától</translation>
    </message>
    <message>
        <source>Probe offset on wedge, referenced from the probe elements center to the back of the wedge.</source>
        <translation>A vizsgálófej eltolása az éken, a fej elemeinek középpontjától az ék hátuljáig mérve.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenterSpacing</name>
    <message>
        <source>W%1 Spacing/PCS</source>
        <translation>É%1 távolság/PCS</translation>
    </message>
    <message>
        <source>W%1 Probe Center Spacing</source>
        <translation>É%1 fejközéppont-távolság</translation>
    </message>
    <message>
        <source>Distance between interface center of each associated probe.</source>
        <translation>A társított vizsgálófejek határfelületi középpontjai közötti távolság.</translation>
    </message>
    <message>
        <source>Distance between interface center of each probe used in this scan.</source>
        <translation>Az ebben a letapogatásban használt vizsgálófejek határfelületi középpontjai közötti távolság.</translation>
    </message>
    <message>
        <source>PCS</source>
        <translation>PCS</translation>
    </message>
    <message>
        <source>Probe Center Spacing</source>
        <translation>Fejközéppont-távolság (PCS)</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeInfo</name>
    <message>
        <source>Insert the probe configuration details into the report.</source>
        <translation>A vizsgálófej konfigurációs adatainak beszúrása a jegyzőkönyvbe.</translation>
    </message>
    <message>
        <source>Probe Info</source>
        <translation>Vizsgálófej adatai</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeInset</name>
    <message>
        <source>Depth of the probe insertion in the wedge.</source>
        <translation>A vizsgálófej beillesztési mélysége az ékben.</translation>
    </message>
    <message>
        <source>Probe Inset</source>
        <translation>Fej beillesztési mélysége</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeNameRx</name>
    <message>
        <source>Probe RX</source>
        <translation>Vevő vizsgálófej</translation>
    </message>
    <message>
        <source>The receive probe used for this scan.</source>
        <translation>Az ehhez a letapogatáshoz használt vevőfej.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeNameTx</name>
    <message>
        <source>Probe TX</source>
        <translation>Adó vizsgálófej</translation>
    </message>
    <message>
        <source>Probe TX/RX</source>
        <translation>Adó/vevő vizsgálófej</translation>
    </message>
    <message>
        <source>The transmit probe used for this scan.</source>
        <translation>Az ehhez a letapogatáshoz használt adófej.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeQty</name>
    <message>
        <source>Choose the number of probes you are using. For a pulse-echo setup, choose 1. For a pitch-&amp;-catch or tandem setup, choose 2.</source>
        <translation>Válassza ki a használt vizsgálófejek számát. Impulzus-visszhang elrendezésnél 1, adó-vevő (pitch-&amp;-catch) vagy tandem elrendezésnél 2.</translation>
    </message>
    <message>
        <source>Probe Qty</source>
        <translation>Fejek száma</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeSideDistance</name>
    <message>
        <source>Probe Side Dist</source>
        <translation>Fej oldaltáv.</translation>
    </message>
    <message>
        <source>Probe Side Distance</source>
        <translation>Vizsgálófej oldaltávolsága</translation>
    </message>
    <message>
        <source>Probe offset on wedge,referenced from the side of the wedge.</source>
        <translation>A vizsgálófej eltolása az éken, az ék oldalától mérve.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbesPinOverlap</name>
    <message>
        <source>Probes Pin Overlap</source>
        <translation>Vizsgálófejek érintkezőátfedése</translation>
    </message>
</context>
<context>
    <name>Parameter::ProcedureRef</name>
    <message>
        <source>Custom Procedure Reference identifier. Printed in the report.</source>
        <translation>Egyéni eljárás-referenciaazonosító. A jegyzőkönyvben megjelenik.</translation>
    </message>
    <message>
        <source>Procedure Ref</source>
        <translation>Eljárás ref.</translation>
    </message>
    <message>
        <source>Procedure Reference</source>
        <translation>Eljárás-referencia</translation>
    </message>
</context>
<context>
    <name>Parameter::PulseType</name>
    <message>
        <source>Pulse Type</source>
        <translation>Impulzustípus</translation>
    </message>
    <message>
        <source>Type of waveform used to excite the transducer.</source>
        <translation>Az átalakító gerjesztésére használt jelalak típusa.</translation>
    </message>
</context>
<context>
    <name>Parameter::PulseWidth</name>
    <message>
        <source>Adjusts the width of the square wave pulser for all channels. Adjust to match the half cycle wavelength for the probe being used.</source>
        <translation>Beállítja a négyszögjel-impulzus szélességét minden csatornán. Állítsa a használt vizsgálófej félhullámhosszának megfelelőre.</translation>
    </message>
    <message>
        <source>Pulse Width</source>
        <translation>Impulzusszélesség</translation>
    </message>
</context>
<context>
    <name>Parameter::Radius</name>
    <message>
        <source>%1 Bevel Radius</source>
        <translation>%1 élsugár</translation>
    </message>
    <message>
        <source>%1 Radius</source>
        <translation>%1 sugár</translation>
    </message>
    <message>
        <source>Part Radius</source>
        <translation>Munkadarab sugara</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Sugár</translation>
    </message>
    <message>
        <source>Radius of the bevel curve.</source>
        <translation>Az élgörbe sugara.</translation>
    </message>
    <message>
        <source>Radius of the pipe.</source>
        <translation>A cső sugara.</translation>
    </message>
    <message>
        <source>The radius of curvature of the wedge.</source>
        <translation>Az ék görbületi sugara.</translation>
    </message>
</context>
<context>
    <name>Parameter::RangePath</name>
    <message>
        <source>Length of the scan, for all beams.</source>
        <translation>A letapogatás hossza minden nyalábra.</translation>
    </message>
    <message>
        <source>Range Path</source>
        <translation>Hangút tartomány</translation>
    </message>
</context>
<context>
    <name>Parameter::RangeTime</name>
    <message>
        <source>Range Time</source>
        <translation>Időtartomány</translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDevice</name>
    <message>
        <source>Rec. Device</source>
        <translation>Rögz. eszköz</translation>
    </message>
    <message>
        <source>Recording Device</source>
        <translation>Rögzítőeszköz</translation>
    </message>
    <message>
        <source>Select the device to use for recording.</source>
        <translation>Válassza ki a felvételhez használt eszközt.</translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDeviceReady</name>
    <message>
        <source>Is the currently selected device ready for recording?</source>
        <translation>Kész-e a kiválasztott eszköz a felvételre?</translation>
    </message>
    <message>
        <source>Rec. Dev. Ready</source>
        <translation>Rögz. eszk. kész</translation>
    </message>
    <message>
        <source>Recording Device Ready</source>
        <translation>Rögzítőeszköz kész</translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDuration</name>
    <message>
        <source>Recording duration</source>
        <translation>Felvétel időtartama</translation>
    </message>
    <message>
        <source>Set the time of recording in seconds. The timer ends then the recording stops.</source>
        <translation>A felvétel időtartama másodpercben. Amikor az időzítő lejár, a felvétel leáll.</translation>
    </message>
</context>
<context>
    <name>Parameter::RefAmplitude</name>
    <message>
        <source>The desired reference amplitude.</source>
        <translation>A kívánt referencia-amplitúdó.</translation>
    </message>
    <message>
        <source>(Used as reference for AWS, TCG and sensitivity)</source>
        <translation>(Az AWS, a TCG és az érzékenység referenciája)</translation>
    </message>
    <message>
        <source>Ref Amplitude</source>
        <translation>Ref. amplitúdó</translation>
    </message>
    <message>
        <source>Reference Amplitude</source>
        <translation>Referencia-amplitúdó</translation>
    </message>
    <message>
        <source>The peak amplitude is saturated.</source>
        <translation>A csúcsamplitúdó telítésben van.</translation>
    </message>
</context>
<context>
    <name>Parameter::RefDb</name>
    <message>
        <source>No echo to compare with the reference.</source>
        <translation>Nincs visszhang, amelyet a referenciával össze lehetne vetni.</translation>
    </message>
    <message>
        <source>Reference dB</source>
        <translation>Referencia dB</translation>
    </message>
</context>
<context>
    <name>Parameter::RefTolerance</name>
    <message>
        <source>Acceptable margin of error for the TCG reference amplitude.</source>
        <translation>A TCG referencia-amplitúdó elfogadható hibahatára.</translation>
    </message>
    <message>
        <source>Amp Tolerance</source>
        <translation>Ampl. tűrés</translation>
    </message>
    <message>
        <source>TCG Amplitude Tolerance</source>
        <translation>TCG amplitúdótűrés</translation>
    </message>
</context>
<context>
    <name>Parameter::ReferenceAScan</name>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Reference A-Scan</source>
        <translation>Referencia A-Scan</translation>
    </message>
    <message>
        <source>Selects the Reference A-Scan to display in the view background.</source>
        <translation>Kiválasztja a nézet hátterében megjelenítendő referencia A-Scant.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorFirstDepth</name>
    <message>
        <source>Depth of the first reflector (Side-Drilled Hole or Thickness).</source>
        <translation>Az első reflektor mélysége (oldalfurat vagy vastagság).</translation>
    </message>
    <message>
        <source>First Depth</source>
        <translation>Első mélység</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorInterval</name>
    <message>
        <source>Depth Interval</source>
        <translation>Mélységköz</translation>
    </message>
    <message>
        <source>Distance between each reflector, in depth. Used to increment automatically the depth, for convenience.</source>
        <translation>A reflektorok közötti mélységkülönbség. A mélység kényelmes automatikus léptetésére szolgál.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorOne</name>
    <message>
        <source>Position of the first reflector. First reference Radius (Path), SDH (Depth) or Thickness (Depth).</source>
        <translation>Az első reflektor helyzete. Első referencia: sugár (hangút), SDH (mélység) vagy vastagság (mélység).</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorTwo</name>
    <message>
        <source>Position of the second reflector. Second reference Radius (Path), SDH (Depth) or Thickness (Depth).</source>
        <translation>A második reflektor helyzete. Második referencia: sugár (hangút), SDH (mélység) vagy vastagság (mélység).</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorZoneThickness</name>
    <message>
        <source>Box Height</source>
        <translation>Doboz magassága</translation>
    </message>
    <message>
        <source>Thickness of the zone of interest around the reflector. Any data outside this zone will not be considered.</source>
        <translation>A reflektor körüli vizsgált zóna vastagsága. A zónán kívüli adatokat nem veszi figyelembe.</translation>
    </message>
</context>
<context>
    <name>Parameter::RefractedAngle</name>
    <message>
        <source>Refracted Angle</source>
        <translation>Törési szög</translation>
    </message>
    <message>
        <source>Defines the refracted angle of the beam in part (using part velocity).</source>
        <translation>A nyaláb törési szöge a munkadarabban (a munkadarab hangsebességével).</translation>
    </message>
</context>
<context>
    <name>Parameter::RejectMode</name>
    <message>
        <source>Activates signal flattening when the signal is below the threshold.</source>
        <translation>Bekapcsolja a jel kisimítását, ha a jel a küszöb alatt van.</translation>
    </message>
    <message>
        <source>Rejection</source>
        <translation>Elnyomás</translation>
    </message>
</context>
<context>
    <name>Parameter::RejectThreshold</name>
    <message>
        <source>Reject Threshold</source>
        <translation>Elnyomási küszöb</translation>
    </message>
    <message>
        <source>Rejection Threshold</source>
        <translation>Elnyomási küszöb</translation>
    </message>
    <message>
        <source>Signal threshold below which samples are rejected.</source>
        <translation>Jelküszöb, amely alatt a minták elvetésre kerülnek.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReportLogoFile</name>
    <message>
        <source>Logo</source>
        <translation>Logó</translation>
    </message>
    <message>
        <source>Logo File Path</source>
        <translation>Logófájl elérési útja</translation>
    </message>
    <message>
        <source>Logo file path to include in report.</source>
        <translation>A jegyzőkönyvbe beillesztendő logófájl elérési útja.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReportType</name>
    <message>
        <source>Either Short or Long (detailed).</source>
        <translation>Rövid vagy hosszú (részletes).</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Jegyzőkönyv típusa</translation>
    </message>
</context>
<context>
    <name>Parameter::ResetPositionTo</name>
    <message>
        <source>%1 Reset Pos</source>
        <translation>%1 nullázási poz.</translation>
    </message>
    <message>
        <source>%1 Reset Position</source>
        <translation>%1 nullázási pozíció</translation>
    </message>
    <message>
        <source>The position of the encoder on reset, on axis %1 (refering to part datum).</source>
        <translation>Az útadó pozíciója nullázáskor a(z) %1 tengelyen (a munkadarab nullpontjához képest).</translation>
    </message>
</context>
<context>
    <name>Parameter::Resolution</name>
    <message>
        <source>%1 Enc Resol.</source>
        <translation>%1 útadó felb.</translation>
    </message>
    <message>
        <source>%1 Encoder Resolution</source>
        <translation>%1 útadó felbontása</translation>
    </message>
    <message>
        <source>The encoder's resolution (ticks/mm) or (ticks/inch)</source>
        <translation>Az útadó felbontása (impulzus/mm) vagy (impulzus/hüvelyk)</translation>
    </message>
</context>
<context>
    <name>Parameter::RightRuler</name>
    <message>
        <source>Right Ruler</source>
        <translation>Jobb vonalzó</translation>
    </message>
    <message>
        <source>Enable right ruler display.</source>
        <translation>A jobb vonalzó megjelenítésének bekapcsolása.</translation>
    </message>
</context>
<context>
    <name>Parameter::RoofAngle</name>
    <message>
        <source>Defines actual machined angle of the roof angle.</source>
        <translation>A tetőszög tényleges megmunkált szöge.</translation>
    </message>
    <message>
        <source>Roof Angle</source>
        <translation>Tetőszög</translation>
    </message>
</context>
<context>
    <name>Parameter::RootFaceLeft</name>
    <message>
        <source>Face Left</source>
        <translation>Bal gyökoldal</translation>
    </message>
    <message>
        <source>Length of root face left.</source>
        <translation>A bal gyökoldal hossza.</translation>
    </message>
    <message>
        <source>Root Face Left</source>
        <translation>Bal gyökoldal</translation>
    </message>
</context>
<context>
    <name>Parameter::RootFaceRight</name>
    <message>
        <source>Face Right</source>
        <translation>Jobb gyökoldal</translation>
    </message>
    <message>
        <source>Length of root face right.</source>
        <translation>A jobb gyökoldal hossza.</translation>
    </message>
    <message>
        <source>Root Face Right</source>
        <translation>Jobb gyökoldal</translation>
    </message>
</context>
<context>
    <name>Parameter::RootGap</name>
    <message>
        <source>Root Gap</source>
        <translation>Gyökhézag</translation>
    </message>
    <message>
        <source>Root gap distance.</source>
        <translation>A gyökhézag távolsága.</translation>
    </message>
</context>
<context>
    <name>Parameter::RotationX</name>
    <message>
        <source>X Rotation</source>
        <translation>X elforgatás</translation>
    </message>
    <message>
        <source>Rotate the probe around the x axis relative to the origin.</source>
        <translation>A vizsgálófej elforgatása az x tengely körül az origóhoz képest.</translation>
    </message>
</context>
<context>
    <name>Parameter::RotationY</name>
    <message>
        <source>Y Rotation</source>
        <translation>Y elforgatás</translation>
    </message>
    <message>
        <source>Rotate the probe around the y axis relative to the origin.</source>
        <translation>A vizsgálófej elforgatása az y tengely körül az origóhoz képest.</translation>
    </message>
</context>
<context>
    <name>Parameter::RotationZ</name>
    <message>
        <source>W%1 Rotation</source>
        <translation>É%1 elforgatás</translation>
    </message>
    <message>
        <source>Wedge %1 Rotation</source>
        <translation>%1. ék elforgatása</translation>
    </message>
    <message>
        <source>Rotate the probe around the z axis relative to the origin.</source>
        <translation>A vizsgálófej elforgatása a z tengely körül az origóhoz képest.</translation>
    </message>
</context>
<context>
    <name>Parameter::Rulers</name>
    <message>
        <source>Rulers</source>
        <translation>Vonalzók</translation>
    </message>
    <message>
        <source>Enable rulers display.</source>
        <translation>A vonalzók megjelenítésének bekapcsolása.</translation>
    </message>
</context>
<context>
    <name>Parameter::Sample</name>
    <message>
        <source>Sample #</source>
        <translation>Minta #</translation>
    </message>
</context>
<context>
    <name>Parameter::SamplesPerMm</name>
    <message>
        <source>Path Res.</source>
        <translation>Hangút felb.</translation>
    </message>
    <message>
        <source>Path Resolution</source>
        <translation>Hangút-felbontás</translation>
    </message>
    <message>
        <source>The scanning resolution, either in samples/mm or samples/inch.</source>
        <translation>A letapogatás felbontása minta/mm vagy minta/hüvelyk egységben.</translation>
    </message>
</context>
<context>
    <name>Parameter::Scan</name>
    <message>
        <source>No probe selected or no appropriate probe available.</source>
        <translation>Nincs kiválasztott vizsgálófej, vagy nincs megfelelő vizsgálófej.</translation>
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
        <translation>Letapogatási tengely</translation>
    </message>
    <message>
        <source>Enable scan axis display.</source>
        <translation>A letapogatási tengely megjelenítésének bekapcsolása.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanDutyCycle</name>
    <message>
        <source>Over duty-cycle, lower PRF and/or shorten acquisition range</source>
        <translation>Túl nagy kitöltési tényező: csökkentse a PRF-et és/vagy rövidítse az adatgyűjtési tartományt</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanEncoder</name>
    <message>
        <source>S.Axis</source>
        <translation>Letap. t.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanFrame</name>
    <message>
        <source>Scan Frame</source>
        <translation>Letapogatási keret</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanInfo</name>
    <message>
        <source>Insert the scan configuration details into the report.</source>
        <translation>A letapogatás konfigurációs adatainak beszúrása a jegyzőkönyvbe.</translation>
    </message>
    <message>
        <source>Scan Info</source>
        <translation>Letapogatás adatai</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanMono</name>
    <message>
        <source>"%1" : Incompatible Probe Selected. Mono-Element scans require mono-element probes.</source>
        <translation>"%1": nem kompatibilis vizsgálófej van kiválasztva. A mono-elemes letapogatásokhoz mono-elemes vizsgálófej kell.</translation>
    </message>
    <message>
        <source>No probe selected or no appropriate probe available.</source>
        <translation>Nincs kiválasztott vizsgálófej, vagy nincs megfelelő vizsgálófej.</translation>
    </message>
    <message>
        <source>Cannot perform 2 mono-element scan on the same mono-channel</source>
        <translation>Ugyanazon a mono-csatornán nem végezhető két mono-elemes letapogatás</translation>
    </message>
    <message>
        <source>TX probe must either be connected to "%1" or "%2".</source>
        <translation>Az adó vizsgálófejnek a(z) "%1" vagy a(z) "%2" csatlakozóra kell csatlakoznia.</translation>
    </message>
    <message>
        <source>TX probe is connected to "%1", RX probe must be connected to "%2".</source>
        <translation>Az adó vizsgálófej a(z) "%1" csatlakozón van, a vevő vizsgálófejnek a(z) "%2" csatlakozóra kell csatlakoznia.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanMonoTOFD</name>
    <message>
        <source>TOFD probes must be on wedges.</source>
        <translation>A TOFD vizsgálófejeknek éken kell lenniük.</translation>
    </message>
    <message>
        <source>TOFD scans require two probes and at least one is missing.</source>
        <translation>A TOFD letapogatáshoz két vizsgálófej kell, és legalább az egyik hiányzik.</translation>
    </message>
    <message>
        <source>Dual Crystal probes are not compatible with TOFD scans.</source>
        <translation>A kettős kristályos vizsgálófejek nem használhatók TOFD letapogatáshoz.</translation>
    </message>
    <message>
        <source>TOFD scans require identical Refracted Angles for both wedges.</source>
        <translation>A TOFD letapogatáshoz mindkét éknek azonos törési szöggel kell rendelkeznie.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanOffset</name>
    <message>
        <source>W%1 Scan Off.</source>
        <translation>É%1 letap. eltolás</translation>
    </message>
    <message>
        <source>Wedge %1 Scan Offset</source>
        <translation>%1. ék letapogatási eltolása</translation>
    </message>
    <message>
        <source>Translate the probe in the y axis according to the origin.</source>
        <translation>A vizsgálófej eltolása az y tengely mentén az origóhoz képest.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanPA</name>
    <message>
        <source>Incompatible Probe Selected. Phased-array scans require phased-array probes.</source>
        <translation>Nem kompatibilis vizsgálófej van kiválasztva. A fázisvezérelt letapogatásokhoz fázisvezérelt vizsgálófej kell.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanPower</name>
    <message>
        <source>Scan Power Requirement</source>
        <translation>Letapogatás teljesítményigénye</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanQty</name>
    <message>
        <source>Scan Qty</source>
        <translation>Letapogatások száma</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanSampleIndex</name>
    <message>
        <source>Absolute Sample #</source>
        <translation>Abszolút minta #</translation>
    </message>
</context>
<context>
    <name>Parameter::Screen</name>
    <message>
        <source>Screen Brightness</source>
        <translation>Képernyő fényereje</translation>
    </message>
    <message>
        <source>Adjusts the brightness of the screen.</source>
        <translation>Beállítja a képernyő fényerejét.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScrollBar</name>
    <message>
        <source>ScrollBar</source>
        <translation>Görgetősáv</translation>
    </message>
    <message>
        <source>Scroll Bar.</source>
        <translation>Görgetősáv.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScrollingMode</name>
    <message>
        <source>View Scrolling Mode</source>
        <translation>Nézet görgetési módja</translation>
    </message>
    <message>
        <source>Choose the scrolling mode of the view.</source>
        <translation>Válassza ki a nézet görgetési módját.</translation>
    </message>
</context>
<context>
    <name>Parameter::Select</name>
    <message>
        <source>Measurement %1</source>
        <translation>%1. mérés</translation>
    </message>
    <message>
        <source>Measurement %1 select</source>
        <translation>%1. mérés kiválasztása</translation>
    </message>
    <message>
        <source>Select which measurement you want at position %1 in the measurement bar.</source>
        <translation>Válassza ki, melyik mérés legyen a mérősáv %1. helyén.</translation>
    </message>
</context>
<context>
    <name>Parameter::SensitivityAmplitudeTolerance</name>
    <message>
        <source>Amp Tolerance</source>
        <translation>Ampl. tűrés</translation>
    </message>
    <message>
        <source>Amplitude Tolerance</source>
        <translation>Amplitúdótűrés</translation>
    </message>
    <message>
        <source>The acceptable tolerance around the desired reference amplitude.</source>
        <translation>Elfogadható tűrés a kívánt referencia-amplitúdó körül.</translation>
    </message>
</context>
<context>
    <name>Parameter::SensitivityCalStatus</name>
    <message>
        <source>Calibration status of the Angular Corrected Gain.</source>
        <translation>A szögkorrigált erősítés (ACG) kalibrálási állapota.</translation>
    </message>
    <message>
        <source>Sensitivity Cal Status</source>
        <translation>Érzékenység kal. állapota</translation>
    </message>
</context>
<context>
    <name>Parameter::SensitivityReferenceType</name>
    <message>
        <source>Ref Type</source>
        <translation>Ref. típus</translation>
    </message>
    <message>
        <source>Reference Type</source>
        <translation>Referencia típusa</translation>
    </message>
    <message>
        <source>Sensitivity reference type.</source>
        <translation>Az érzékenységi referencia típusa.</translation>
    </message>
</context>
<context>
    <name>Parameter::Serial</name>
    <message>
        <source>Serial #</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>Serial number of the probe. Printed in the report.</source>
        <translation>A vizsgálófej sorozatszáma. A jegyzőkönyvben megjelenik.</translation>
    </message>
    <message>
        <source>Serial number of the wedge. Printed in the report.</source>
        <translation>Az ék sorozatszáma. A jegyzőkönyvben megjelenik.</translation>
    </message>
</context>
<context>
    <name>Parameter::Setup</name>
    <message>
        <source>Encoding Setup</source>
        <translation>Útadó-beállítás</translation>
    </message>
    <message>
        <source>The encoding setup used.</source>
        <translation>A használt útadó-beállítás.</translation>
    </message>
</context>
<context>
    <name>Parameter::ShearWaveVelocity</name>
    <message>
        <source>Shear or transverse wave velocity (mm/µs or in/µs).</source>
        <translation>Transzverzális hullám hangsebessége (mm/µs vagy in/µs).</translation>
    </message>
    <message>
        <source>Velocity SW</source>
        <translation>T-hangsebesség</translation>
    </message>
</context>
<context>
    <name>Parameter::ShortMenu</name>
    <message>
        <source>If set, shows most frequently used menu parameters.</source>
        <translation>Bekapcsolva a leggyakrabban használt menüparamétereket mutatja.</translation>
    </message>
    <message>
        <source>Short Menu</source>
        <translation>Rövid menü</translation>
    </message>
</context>
<context>
    <name>Parameter::ShortName</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>The unique identifier used for this cursor.</source>
        <translation>A kurzor egyedi azonosítója.</translation>
    </message>
</context>
<context>
    <name>Parameter::ShowBScan</name>
    <message>
        <source>Show B-Scan</source>
        <translation>B-Scan mutatása</translation>
    </message>
    <message>
        <source>Show B-Scan data</source>
        <translation>B-Scan adatok mutatása</translation>
    </message>
    <message>
        <source>Display or not the data of the B-Scan.</source>
        <translation>A B-Scan adatainak megjelenítése vagy elrejtése.</translation>
    </message>
</context>
<context>
    <name>Parameter::ShowStraighteningIndicators</name>
    <message>
        <source>Show the straightening indicators in the TOFD and A-Scan view.</source>
        <translation>A kiegyenesítés jelzőinek megjelenítése a TOFD és az A-Scan nézetben.</translation>
    </message>
    <message>
        <source>Straight. Indicators</source>
        <translation>Kiegyen. jelzők</translation>
    </message>
    <message>
        <source>Straightening Indicators</source>
        <translation>Kiegyenesítési jelzők</translation>
    </message>
</context>
<context>
    <name>Parameter::SignalRectification</name>
    <message>
        <source>Selects the way A-scan signals are rectified.</source>
        <translation>Kiválasztja az A-scan jelek egyenirányításának módját.</translation>
    </message>
    <message>
        <source>Signal Rectification</source>
        <translation>Jelegyenirányítás</translation>
    </message>
</context>
<context>
    <name>Parameter::Site</name>
    <message>
        <source>Describes the site/location of the job. Printed in the report.</source>
        <translation>A munka helyszíne. A jegyzőkönyvben megjelenik.</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Helyszín</translation>
    </message>
</context>
<context>
    <name>Parameter::SkewAngle</name>
    <message>
        <source>Angle at which the S-scan plane is skewed (from top view). Probably less than 60 degrees.</source>
        <translation>Az S-scan síkjának ferdeségi szöge (felülnézetből). Valószínűleg 60 foknál kisebb.</translation>
    </message>
    <message>
        <source>Skew Angle</source>
        <translation>Ferdeségi szög</translation>
    </message>
</context>
<context>
    <name>Parameter::SlavePositionMode</name>
    <message>
        <source>Placement of the probe being followed.</source>
        <translation>A követett vizsgálófej elhelyezése.</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Pozicionálás</translation>
    </message>
    <message>
        <source>Positioning Mode</source>
        <translation>Pozicionálási mód</translation>
    </message>
</context>
<context>
    <name>Parameter::Smoothing</name>
    <message>
        <source>Selects signal smoothing intensity (Rectified signal only).</source>
        <translation>A jelsimítás erősségének kiválasztása (csak egyenirányított jelnél).</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Simítás</translation>
    </message>
</context>
<context>
    <name>Parameter::SoftwareGain</name>
    <message>
        <source>Software Gain</source>
        <translation>Szoftveres erősítés</translation>
    </message>
    <message>
        <source>Additional gain added by the software (Analysis only).</source>
        <translation>A szoftver által hozzáadott további erősítés (csak kiértékelésnél).</translation>
    </message>
    <message>
        <source>Soft. Gain</source>
        <translation>Szoftv. erősítés</translation>
    </message>
</context>
<context>
    <name>Parameter::Start</name>
    <message>
        <source>%1 Start Pos</source>
        <translation>%1 kezdő poz.</translation>
    </message>
    <message>
        <source>%1 Start Position</source>
        <translation>%1 kezdőpozíció</translation>
    </message>
    <message>
        <source>The first acquisition location on axis %1 (refering to part datum).</source>
        <translation>Az első adatgyűjtési hely a(z) %1 tengelyen (a munkadarab nullpontjához képest).</translation>
    </message>
</context>
<context>
    <name>Parameter::StartAngle</name>
    <message>
        <source>Angle of the first beam.</source>
        <translation>Az első nyaláb szöge.</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>Kezdőszög</translation>
    </message>
</context>
<context>
    <name>Parameter::StartPath</name>
    <message>
        <source>Distance at which your scan starts recording samples, for all beams.</source>
        <translation>Az a távolság, ahol a letapogatás minden nyalábra megkezdi a minták rögzítését.</translation>
    </message>
    <message>
        <source>Start Path</source>
        <translation>Kezdő hangút</translation>
    </message>
</context>
<context>
    <name>Parameter::StartTime</name>
    <message>
        <source>Start Time</source>
        <translation>Kezdő idő</translation>
    </message>
</context>
<context>
    <name>Parameter::Step</name>
    <message>
        <source>%1 Step</source>
        <translation>%1 lépés</translation>
    </message>
    <message>
        <source>The distance between each acquired scan (grid).</source>
        <translation>Az egyes rögzített letapogatások közötti távolság (rács).</translation>
    </message>
</context>
<context>
    <name>Parameter::Stop</name>
    <message>
        <source>%1 Stop Pos</source>
        <translation>%1 záró poz.</translation>
    </message>
    <message>
        <source>The first acquisition location on axis %1 (refering to part datum).</source>
        <translation>Az első adatgyűjtési hely a(z) %1 tengelyen (a munkadarab nullpontjához képest).</translation>
    </message>
</context>
<context>
    <name>Parameter::StopAngleUser</name>
    <message>
        <source>Angle of the last beam.</source>
        <translation>Az utolsó nyaláb szöge.</translation>
    </message>
    <message>
        <source>Stop Angle</source>
        <translation>Zárószög</translation>
    </message>
</context>
<context>
    <name>Parameter::StopPath</name>
    <message>
        <source>Distance at which your scan stops recording samples, for all beams.</source>
        <translation>Az a távolság, ahol a letapogatás minden nyalábra befejezi a minták rögzítését.</translation>
    </message>
    <message>
        <source>Stop Path</source>
        <translation>Záró hangút</translation>
    </message>
</context>
<context>
    <name>Parameter::StopTime</name>
    <message>
        <source>Stop Time</source>
        <translation>Záró idő</translation>
    </message>
</context>
<context>
    <name>Parameter::StreamDirection</name>
    <message>
        <source>Flow direction in the pipe.</source>
        <translation>Áramlási irány a csőben.</translation>
    </message>
    <message>
        <source>Stream Direction</source>
        <translation>Áramlási irány</translation>
    </message>
    <message>
        <source>Enable Stream Direction display.</source>
        <translation>Az áramlási irány megjelenítésének bekapcsolása.</translation>
    </message>
</context>
<context>
    <name>Parameter::SubSampling</name>
    <message>
        <source>A ratio determining how much data to discard in order to reduce the resulting file size.</source>
        <translation>Arány, amely megadja, mennyi adat kerüljön elvetésre a fájlméret csökkentéséhez.</translation>
    </message>
    <message>
        <source>Chosen Sub-Samp.</source>
        <translation>Választott alulmintav.</translation>
    </message>
    <message>
        <source>Chosen Sub-Sampling</source>
        <translation>Választott alulmintavételezés</translation>
    </message>
    <message>
        <source>Sub-Sampling</source>
        <translation>Alulmintavételezés</translation>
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
        <translation>Arány, amely megadja, mennyi adat kerüljön elvetésre a fájlméret csökkentéséhez.</translation>
    </message>
    <message>
        <source>Sub-Sampling</source>
        <translation>Alulmintavételezés</translation>
    </message>
</context>
<context>
    <name>Parameter::TCGShow</name>
    <message>
        <source>Show TCG</source>
        <translation>TCG mutatása</translation>
    </message>
    <message>
        <source>Display TCG Curve</source>
        <translation>TCG görbe megjelenítése</translation>
    </message>
    <message>
        <source>Shows or hides the TCG Curve in the A-Scan.</source>
        <translation>A TCG görbe megjelenítése vagy elrejtése az A-Scanben.</translation>
    </message>
</context>
<context>
    <name>Parameter::TandemAutoFindAngle</name>
    <message>
        <source>Auto Find Angle</source>
        <translation>Szög automatikus keresése</translation>
    </message>
    <message>
        <source>Auto Find Angle mode</source>
        <translation>Szög automatikus keresése mód</translation>
    </message>
    <message>
        <source>Use to find the optimized angle in tandem mode</source>
        <translation>Az optimális szög megkeresésére tandem módban</translation>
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
        <translation>Tandem mód</translation>
    </message>
    <message>
        <source>Use to make tandem scan</source>
        <translation>Tandem letapogatáshoz</translation>
    </message>
</context>
<context>
    <name>Parameter::TheoreticalTimeBackwall</name>
    <message>
        <source>Theo. Time BW</source>
        <translation>Elm. idő hátfal</translation>
    </message>
    <message>
        <source>Theoretical Time Backwall</source>
        <translation>Elméleti hátfal-idő</translation>
    </message>
    <message>
        <source>Time distance that represents the position of the backwall (theoretical).</source>
        <translation>A hátfal helyzetét jelentő (elméleti) időtávolság.</translation>
    </message>
</context>
<context>
    <name>Parameter::TheoreticalTimeLateralWave</name>
    <message>
        <source>Theo. Time LW</source>
        <translation>Elm. idő LH</translation>
    </message>
    <message>
        <source>Theoretical Time Lateral Wave</source>
        <translation>Elméleti laterálishullám-idő</translation>
    </message>
    <message>
        <source>Time distance that represents the position of the lateral wave (theoretical).</source>
        <translation>A laterális hullám helyzetét jelentő (elméleti) időtávolság.</translation>
    </message>
</context>
<context>
    <name>Parameter::Thickness</name>
    <message>
        <source>Thickness</source>
        <translation>Vastagság</translation>
    </message>
    <message>
        <source>Thickness of the inspected part.</source>
        <translation>A vizsgált munkadarab vastagsága.</translation>
    </message>
</context>
<context>
    <name>Parameter::ThresholdPalette</name>
    <message>
        <source>Threshold %1</source>
        <translation>%1. küszöb</translation>
    </message>
</context>
<context>
    <name>Parameter::TiltAngle</name>
    <message>
        <source>Angle at which the S-scan plane is tilted.</source>
        <translation>Az S-scan síkjának billentési szöge.</translation>
    </message>
    <message>
        <source>Tilt Angle</source>
        <translation>Billentési szög</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInAcquisition</name>
    <message>
        <source>Max Distance/Time in the Wedge, depends on exit point, focal lense delay.</source>
        <translation>Legnagyobb távolság/idő az ékben; a kilépési ponttól és a fókuszáló lencse késleltetésétől függ.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Acquistion</source>
        <translation>1 nyaláb futásideje, adatgyűjtés</translation>
    </message>
    <message>
        <source>Time of Flight One Beam In Acquistion</source>
        <translation>Egy nyaláb futásideje az adatgyűjtésben</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInMaterial</name>
    <message>
        <source>Distance/Time in material, stopPath x 2.</source>
        <translation>Távolság/idő az anyagban, záró hangút x 2.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Material</source>
        <translation>1 nyaláb futásideje, anyag</translation>
    </message>
    <message>
        <source>Time of Flight One Beam In Material</source>
        <translation>Egy nyaláb futásideje az anyagban</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInWedgeMax</name>
    <message>
        <source>Max Distance/Time in the Wedge, depends on exit point, focal lense delay.</source>
        <translation>Legnagyobb távolság/idő az ékben; a kilépési ponttól és a fókuszáló lencse késleltetésétől függ.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Wedge Max</source>
        <translation>1 nyaláb futásideje, ék max.</translation>
    </message>
    <message>
        <source>Time of Flight One Beam Max</source>
        <translation>Egy nyaláb legnagyobb futásideje</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamMax</name>
    <message>
        <source>Max Distance/Time from initial pulse to last echo. (Time in wedge max + Time in material) x 2.</source>
        <translation>Legnagyobb távolság/idő a kezdő impulzustól az utolsó visszhangig. (Max. idő az ékben + idő az anyagban) x 2.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Max</source>
        <translation>1 nyaláb max. futásideje</translation>
    </message>
    <message>
        <source>Time of Flight One Beam Max</source>
        <translation>Egy nyaláb legnagyobb futásideje</translation>
    </message>
</context>
<context>
    <name>Parameter::TimedRecording</name>
    <message>
        <source>Enables recording time-based timer.</source>
        <translation>Bekapcsolja az időalapú felvételi időzítőt.</translation>
    </message>
    <message>
        <source>Timed recording</source>
        <translation>Időzített felvétel</translation>
    </message>
</context>
<context>
    <name>Parameter::Tol</name>
    <message>
        <source>Tolerance %1</source>
        <translation>%1. tűrés</translation>
    </message>
    <message>
        <source>Attenuation for an intermediate DAC curve, in dB or percentage relative to the main DAC curve.</source>
        <translation>Egy közbenső DAC görbe csillapítása dB-ben vagy százalékban a fő DAC görbéhez képest.</translation>
    </message>
    <message>
        <source>Attenuation for an intermediate DGS curve, in dB or percentage relative to the main DGS curve.</source>
        <translation>Egy közbenső DGS görbe csillapítása dB-ben vagy százalékban a fő DGS görbéhez képest.</translation>
    </message>
</context>
<context>
    <name>Parameter::TopBevelWidth</name>
    <message>
        <source>Length of top bevel from one side to the other, including the gap.</source>
        <translation>A felső élletörés hossza egyik oldaltól a másikig, a hézaggal együtt.</translation>
    </message>
    <message>
        <source>Top Bevel Width</source>
        <translation>Felső élletörés szélessége</translation>
    </message>
</context>
<context>
    <name>Parameter::TopRuler</name>
    <message>
        <source>Top Ruler</source>
        <translation>Felső vonalzó</translation>
    </message>
    <message>
        <source>Enable top ruler display.</source>
        <translation>A felső vonalzó megjelenítésének bekapcsolása.</translation>
    </message>
</context>
<context>
    <name>Parameter::TransferLoss</name>
    <message>
        <source>Transfer Loss</source>
        <translation>Átviteli veszteség</translation>
    </message>
    <message>
        <source>Transfer Loss - Gain compensation due to surface contact.</source>
        <translation>Átviteli veszteség - erősítéskompenzáció a felületi csatolás miatt.</translation>
    </message>
</context>
<context>
    <name>Parameter::Translate</name>
    <message>
        <source>Translate</source>
        <translation>Eltolás</translation>
    </message>
    <message>
        <source>Translation of the reference plane for S-scan deflection. Very important for pitch-&amp;-catch skewed scans.</source>
        <translation>Az S-scan eltérítés referenciasíkjának eltolása. Nagyon fontos ferde adó-vevő (pitch-&amp;-catch) letapogatásoknál.</translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateX</name>
    <message>
        <source>Translate X</source>
        <translation>X eltolás</translation>
    </message>
    <message>
        <source>Translate the probe in the x axis according to the origin (Center Line).</source>
        <translation>A vizsgálófej eltolása az x tengely mentén az origóhoz (középvonalhoz) képest.</translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateY</name>
    <message>
        <source>Translate Y</source>
        <translation>Y eltolás</translation>
    </message>
    <message>
        <source>Translate the probe in the y axis according to the origin.</source>
        <translation>A vizsgálófej eltolása az y tengely mentén az origóhoz képest.</translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateZ</name>
    <message>
        <source>Translate Z</source>
        <translation>Z eltolás</translation>
    </message>
    <message>
        <source>Translate the probe in the z axis according to the origin.</source>
        <translation>A vizsgálófej eltolása a z tengely mentén az origóhoz képest.</translation>
    </message>
</context>
<context>
    <name>Parameter::TravelMode</name>
    <message>
        <source>Choose the way time-base is interpreted.  Half is for pulse-echo. Full is for pitch-&amp;-catch or tandem.</source>
        <translation>Válassza ki az időalap értelmezését.  Fél: impulzus-visszhang. Teljes: adó-vevő (pitch-&amp;-catch) vagy tandem.</translation>
    </message>
    <message>
        <source>Travel Mode</source>
        <translation>Hangútmód</translation>
    </message>
</context>
<context>
    <name>Parameter::Trigger</name>
    <message>
        <source>"At PRF" only works using a single non-averaged rectified UT scan</source>
        <translation>Az "At PRF" csak egyetlen, nem átlagolt, egyenirányított UT letapogatással működik</translation>
    </message>
    <message>
        <source>"At PRF" is restricted to single axis encoding (Scan Axis Only).</source>
        <translation>Az "At PRF" egytengelyes útadós letapogatásra korlátozódik (csak letapogatási tengely).</translation>
    </message>
    <message>
        <source>Trigger at</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Trigger scan continuously or according to the encoder position.</source>
        <translation>A letapogatás folyamatos triggerelése vagy az útadó pozíciója szerinti triggerelése.</translation>
    </message>
</context>
<context>
    <name>Parameter::TrueDepthValue</name>
    <message>
        <source>(Corrected for part thickness)</source>
        <translation>(A munkadarab vastagságára korrigálva)</translation>
    </message>
</context>
<context>
    <name>Parameter::Type</name>
    <message>
        <source>Hardware encoders must be of same kind.</source>
        <translation>A hardveres útadóknak azonos fajtájúnak kell lenniük.</translation>
    </message>
    <message>
        <source>%1 Enc Type</source>
        <translation>%1 útadó típ.</translation>
    </message>
    <message>
        <source>%1 Encoder Type</source>
        <translation>%1 útadó típusa</translation>
    </message>
    <message>
        <source>Defines the kind of probe used.</source>
        <translation>A használt vizsgálófej fajtája.</translation>
    </message>
    <message>
        <source>Defines which specific type of scan this is.</source>
        <translation>Meghatározza a letapogatás konkrét típusát.</translation>
    </message>
    <message>
        <source>Probe Type</source>
        <translation>Vizsgálófej típusa</translation>
    </message>
    <message>
        <source>Scan Type</source>
        <translation>Letapogatás típusa</translation>
    </message>
    <message>
        <source>Shape of the weld.</source>
        <translation>A varrat alakja.</translation>
    </message>
    <message>
        <source>The shape of the wedge (if any).</source>
        <translation>Az ék alakja (ha van).</translation>
    </message>
    <message>
        <source>The type of encoder for axis %1</source>
        <translation>A(z) %1 tengely útadójának típusa</translation>
    </message>
    <message>
        <source>Wedge Type</source>
        <translation>Ék típusa</translation>
    </message>
    <message>
        <source>Weld</source>
        <translation>Varrat</translation>
    </message>
    <message>
        <source>Weld Type</source>
        <translation>Varrattípus</translation>
    </message>
    <message>
        <source>View Type</source>
        <translation>Nézettípus</translation>
    </message>
</context>
<context>
    <name>Parameter::UIPalette</name>
    <message>
        <source>Background Color</source>
        <translation>Háttérszín</translation>
    </message>
    <message>
        <source>Colors used in the user interface.</source>
        <translation>A felhasználói felület színei.</translation>
    </message>
</context>
<context>
    <name>Parameter::UnitSystem</name>
    <message>
        <source>Measurement system used by the device.</source>
        <translation>A készülék által használt mértékrendszer.</translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Mértékrendszer</translation>
    </message>
</context>
<context>
    <name>Parameter::UserScanType</name>
    <message>
        <source>Phased Array scans are not supported on curved surfaces.</source>
        <translation>Fázisvezérelt letapogatás görbült felületen nem támogatott.</translation>
    </message>
    <message>
        <source>Quantity of PA scans is over the limit of %1.</source>
        <translation>A PA letapogatások száma meghaladja a(z) %1 korlátot.</translation>
    </message>
    <message>
        <source>Quantity of Mono-Element(incl. TOFD) scans is over the limit of %1.</source>
        <translation>A mono-elemes (TOFD-t is beleértve) letapogatások száma meghaladja a(z) %1 korlátot.</translation>
    </message>
    <message>
        <source>Quantity of scans is over the limit of %1.</source>
        <translation>A letapogatások száma meghaladja a(z) %1 korlátot.</translation>
    </message>
    <message>
        <source>Defines the specific type of scan.</source>
        <translation>Meghatározza a letapogatás konkrét típusát.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
</context>
<context>
    <name>Parameter::UserState</name>
    <message>
        <source>Cannot start analysis: </source>
        <translation>A kiértékelés nem indítható: </translation>
    </message>
    <message>
        <source>Cannot start acquisition: </source>
        <translation>Az adatgyűjtés nem indítható: </translation>
    </message>
    <message>
        <source>User Requested State</source>
        <translation>Felhasználó által kért állapot</translation>
    </message>
    <message>
        <source>state</source>
        <translation>állapot</translation>
    </message>
</context>
<context>
    <name>Parameter::Velocity</name>
    <message>
        <source>The current material velocity used by this scan.</source>
        <translation>A letapogatás által használt aktuális anyag-hangsebesség.</translation>
    </message>
</context>
<context>
    <name>Parameter::VerticalGrid</name>
    <message>
        <source>Vertical Grid</source>
        <translation>Függőleges rács</translation>
    </message>
    <message>
        <source>Enable vertical grid display.</source>
        <translation>A függőleges rács megjelenítésének bekapcsolása.</translation>
    </message>
</context>
<context>
    <name>Parameter::View2dType</name>
    <message>
        <source>View Type</source>
        <translation>Nézettípus</translation>
    </message>
</context>
<context>
    <name>Parameter::View3DInfo</name>
    <message>
        <source>3D Views Info</source>
        <translation>3D nézetek adatai</translation>
    </message>
    <message>
        <source>Insert 3D view images in report.</source>
        <translation>3D nézetképek beszúrása a jegyzőkönyvbe.</translation>
    </message>
</context>
<context>
    <name>Parameter::ViewOrientation</name>
    <message>
        <source>Orientation</source>
        <translation>Tájolás</translation>
    </message>
    <message>
        <source>Point of view for the 3D display.</source>
        <translation>A 3D megjelenítés nézőpontja.</translation>
    </message>
</context>
<context>
    <name>Parameter::ViewTag</name>
    <message>
        <source>Show Measures</source>
        <translation>Mérések mutatása</translation>
    </message>
    <message>
        <source>Show Measures in View</source>
        <translation>Mérések mutatása a nézetben</translation>
    </message>
    <message>
        <source>Enable the display of cursor measurement overlays in the view area.</source>
        <translation>A kurzormérések rávetítésének megjelenítése a nézetterületen.</translation>
    </message>
</context>
<context>
    <name>Parameter::VirtualChannelQty</name>
    <message>
        <source>Virt. Chan. Qty</source>
        <translation>Virt. csat. sz.</translation>
    </message>
    <message>
        <source>Virtual Channel Quantity</source>
        <translation>Virtuális csatornák száma</translation>
    </message>
</context>
<context>
    <name>Parameter::WarningInfo</name>
    <message>
        <source>Insert the warnings details into the report.</source>
        <translation>A figyelmeztetések részleteinek beszúrása a jegyzőkönyvbe.</translation>
    </message>
    <message>
        <source>Warnings Info</source>
        <translation>Figyelmeztetések</translation>
    </message>
</context>
<context>
    <name>Parameter::WaveMode</name>
    <message>
        <source>Tells the system which material wave mode to use : Longitudinal (LW) or Shear (SW). Snell's law used accordingly.</source>
        <translation>Megadja, melyik hullámmódot használja a rendszer az anyagban: longitudinális (L) vagy transzverzális (T). A Snellius–Descartes-törvényt ennek megfelelően alkalmazza.</translation>
    </message>
    <message>
        <source>Tells the system which material wave mode to use: Longitudinal (LW) or Shear (SW). For mono-element, set before setting Refracted Angle below.</source>
        <translation>Megadja, melyik hullámmódot használja a rendszer az anyagban: longitudinális (L) vagy transzverzális (T). Mono-elemes fejnél az alábbi törési szög előtt állítsa be.</translation>
    </message>
    <message>
        <source>Wave Mode</source>
        <translation>Hullámmód</translation>
    </message>
</context>
<context>
    <name>Parameter::Wedge</name>
    <message>
        <source>W%1 - %2</source>
        <translation>É%1 - %2</translation>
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
        <translation>Az ékkésleltetés kalibrálási állapota.</translation>
    </message>
    <message>
        <source>Wedge Delay Cal Status</source>
        <translation>Ékkésleltetés kal. állapota</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayReference</name>
    <message>
        <source>Depth or Path of the reference used to calibrate the Wedge Delay.</source>
        <translation>Az ékkésleltetés kalibrálásához használt referencia mélysége vagy hangútja.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayReferenceType</name>
    <message>
        <source>Ref Type</source>
        <translation>Ref. típus</translation>
    </message>
    <message>
        <source>Reference Type</source>
        <translation>Referencia típusa</translation>
    </message>
    <message>
        <source>Wedge delay reference type.</source>
        <translation>Az ékkésleltetés referenciájának típusa.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayTolerance</name>
    <message>
        <source>Sets the tolerance of the error in wedge delay, used in the delay correction wizard.</source>
        <translation>Az ékkésleltetés hibatűrése, a késleltetés-korrekciós varázsló használja.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDisplay</name>
    <message>
        <source>Wedge</source>
        <translation>Ék</translation>
    </message>
    <message>
        <source>Enable wedge display.</source>
        <translation>Az ék megjelenítésének bekapcsolása.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeInfo</name>
    <message>
        <source>Insert the wedge configuration details into the report.</source>
        <translation>Az ék konfigurációs adatainak beszúrása a jegyzőkönyvbe.</translation>
    </message>
    <message>
        <source>Wedge Info</source>
        <translation>Ék adatai</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgePosition</name>
    <message>
        <source>The wedge sits on a surface without radius (the part is as thick as its radius).</source>
        <translation>Az ék sugár nélküli felületen áll (a munkadarab olyan vastag, mint a sugara).</translation>
    </message>
</context>
<context>
    <name>Parameter::Width</name>
    <message>
        <source>%1 Bevel Width</source>
        <translation>%1 élszélesség</translation>
    </message>
    <message>
        <source>%1 Width</source>
        <translation>%1 szélesség</translation>
    </message>
    <message>
        <source>Length from root gap center to the weld side.</source>
        <translation>A gyökhézag középpontjától a varrat oldaláig mért hossz.</translation>
    </message>
    <message>
        <source>Length of the wedge front. In most cases, this is the shortest dimension.</source>
        <translation>Az ék elejének hossza. A legtöbb esetben ez a legrövidebb méret.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szélesség</translation>
    </message>
</context>
<context>
    <name>Parameter::WindowDisplay</name>
    <message>
        <source>Scan Area</source>
        <translation>Letapogatási terület</translation>
    </message>
    <message>
        <source>Enable scan area display.</source>
        <translation>A letapogatási terület megjelenítésének bekapcsolása.</translation>
    </message>
</context>
<context>
    <name>Parameter::WireDisplay</name>
    <message>
        <source>Wire Frame Display</source>
        <translation>Drótvázas megjelenítés</translation>
    </message>
    <message>
        <source>Enable wire frame display. Shows only the contour of the wedge.</source>
        <translation>A drótvázas megjelenítés bekapcsolása. Csak az ék körvonalát mutatja.</translation>
    </message>
</context>
<context>
    <name>Parameter::WizardType</name>
    <message>
        <source>Calibration Mode</source>
        <translation>Kalibrálási mód</translation>
    </message>
    <message>
        <source>Select the TCG calibration mode.</source>
        <translation>Válassza ki a TCG kalibrálási módot.</translation>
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
        <translation>X-eltolás</translation>
    </message>
    <message>
        <source>The distance between the exit point and the wedge front.</source>
        <translation>A kilépési pont és az ék eleje közötti távolság.</translation>
    </message>
</context>
<context>
    <name>Parameter::ZoomSmallestAxisSize</name>
    <message>
        <source>Zoom Axis</source>
        <translation>Nagyítási tengely</translation>
    </message>
    <message>
        <source>Zoom Smallest Axis factor.</source>
        <translation>A legkisebb tengely nagyítási tényezője.</translation>
    </message>
</context>
<context>
    <name>Parameter::ZoomView</name>
    <message>
        <source>Zoom</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Zoom factor.</source>
        <translation>Nagyítási tényező.</translation>
    </message>
</context>
<context>
    <name>Parameter::ZoomView2</name>
    <message>
        <source>Zoom</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Zoom factor.</source>
        <translation>Nagyítási tényező.</translation>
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
        <translation>FT</translation>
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
        <translation>ford./perc</translation>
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
        <translation>kép</translation>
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
        <translation>óra</translation>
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
        <translation>minta/in</translation>
    </message>
    <message>
        <source>spl/mm</source>
        <translation>minta/mm</translation>
    </message>
    <message>
        <source>ticks/in</source>
        <translation>imp./in</translation>
    </message>
    <message>
        <source>ticks/mm</source>
        <translation>imp./mm</translation>
    </message>
    <message>
        <source>ticks/°</source>
        <translation>imp./°</translation>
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
