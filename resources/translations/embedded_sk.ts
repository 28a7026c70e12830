<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>List_Member</name>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Reference %1</source>
        <translation>Referencia %1</translation>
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
        <translation>L %1</translation>
    </message>
    <message>
        <source>SW %1</source>
        <translation>T %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žiadne</translation>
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
        <translation>10-krokový</translation>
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
        <translation>16 bitov</translation>
    </message>
    <message>
        <source>1D probe with 2D element.</source>
        <translation>1D sonda s 2D prvkom.</translation>
    </message>
    <message>
        <source>1D rotation angle not supported.</source>
        <translation>1D uhol otočenia nie je podporovaný.</translation>
    </message>
    <message>
        <source>1D skew angle not supported.</source>
        <translation>1D uhol natočenia nie je podporovaný.</translation>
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
        <translation>2D lineárne skenovanie nie je podporované.</translation>
    </message>
    <message>
        <source>30 FBH Resolution Block</source>
        <translation>Rozlišovacia mierka 30 FBH</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>3D pohľad</translation>
    </message>
    <message>
        <source>4-Step</source>
        <translation>4-krokový</translation>
    </message>
    <message>
        <source>5-Step</source>
        <translation>5-krokový</translation>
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
        <translation>8 bitov</translation>
    </message>
    <message>
        <source>A-scan</source>
        <translation>A-scan</translation>
    </message>
    <message>
        <source>ACCP Level II</source>
        <translation>ACCP stupeň II</translation>
    </message>
    <message>
        <source>ACCP Level III</source>
        <translation>ACCP stupeň III</translation>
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
        <translation>ASNT NDT stupeň III</translation>
    </message>
    <message>
        <source>ASTM E317, Hori &amp; Verti. Lin.</source>
        <translation>ASTM E317, hor. a vert. linearita</translation>
    </message>
    <message>
        <source>ASTM E317, Resolution</source>
        <translation>ASTM E317, rozlíšenie</translation>
    </message>
    <message>
        <source>AWS</source>
        <translation>AWS</translation>
    </message>
    <message>
        <source>AWS Resolution</source>
        <translation>AWS rozlíšenie</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Chýba</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolútne</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Prijaté</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Vzduch</translation>
    </message>
    <message>
        <source>Alarm 1 Inverted</source>
        <translation>Alarm 1 invertovaný</translation>
    </message>
    <message>
        <source>Alarm 1 On</source>
        <translation>Alarm 1 zap.</translation>
    </message>
    <message>
        <source>Alarm 2 Inverted</source>
        <translation>Alarm 2 invertovaný</translation>
    </message>
    <message>
        <source>Alarm 2 On</source>
        <translation>Alarm 2 zap.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
    <message>
        <source>All Probe</source>
        <translation>Všetky sondy</translation>
    </message>
    <message>
        <source>All elements are de-activated.</source>
        <translation>Všetky prvky sú deaktivované.</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Všetky súbory</translation>
    </message>
    <message>
        <source>Alphabetical</source>
        <translation>Abecedne</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Hliník</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitúda</translation>
    </message>
    <message>
        <source>Amplitude Mode</source>
        <translation>Režim amplitúdy</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analýza</translation>
    </message>
    <message>
        <source>Angles not in same quadrant.</source>
        <translation>Uhly nie sú v rovnakom kvadrante.</translation>
    </message>
    <message>
        <source>Angular</source>
        <translation>Uhlový</translation>
    </message>
    <message>
        <source>Angular Box</source>
        <translation>Uhlový rámček</translation>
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
        <translation>Auto: stred (2.1-9.1 MHz)</translation>
    </message>
    <message>
        <source>Automated</source>
        <translation>Autom.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Averaging</source>
        <translation>Priemerovanie</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Axiálne</translation>
    </message>
    <message>
        <source>Axial Concave</source>
        <translation>Axiálne konkávne</translation>
    </message>
    <message>
        <source>Axial Convex</source>
        <translation>Axiálne konvexné</translation>
    </message>
    <message>
        <source>B-scan</source>
        <translation>B-scan</translation>
    </message>
    <message>
        <source>B-scan Corrected</source>
        <translation>B-scan korigovaný</translation>
    </message>
    <message>
        <source>Back Wall</source>
        <translation>Zadná stena</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Pozadie</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Základné</translation>
    </message>
    <message>
        <source>Beam View</source>
        <translation>Pohľad na zväzok</translation>
    </message>
    <message>
        <source>Beam exit point outside wedge.</source>
        <translation>Výstupný bod zväzku je mimo klinu.</translation>
    </message>
    <message>
        <source>Beam reflected back into wedge.</source>
        <translation>Zväzok sa odráža späť do klinu.</translation>
    </message>
    <message>
        <source>Berylium</source>
        <translation>Berýlium</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Čierna</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dole</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Vľavo dole</translation>
    </message>
    <message>
        <source>Bottom Left Column</source>
        <translation>Ľavý dolný stĺpec</translation>
    </message>
    <message>
        <source>Bottom Left Row</source>
        <translation>Ľavý dolný riadok</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Vpravo dole</translation>
    </message>
    <message>
        <source>Bottom Right Column</source>
        <translation>Pravý dolný stĺpec</translation>
    </message>
    <message>
        <source>Bottom Right Row</source>
        <translation>Pravý dolný riadok</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Vľavo dole</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Vpravo dole</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rámček</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Mosadz</translation>
    </message>
    <message>
        <source>Broad (0.2-20.0 MHz)</source>
        <translation>Široké (0.2-20.0 MHz)</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronz</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Hnedá</translation>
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
        <translation>Súbor CSV</translation>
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
        <translation>Karteziánske</translation>
    </message>
    <message>
        <source>Cartesian Extractor</source>
        <translation>Karteziánsky extraktor</translation>
    </message>
    <message>
        <source>Ch. A RX</source>
        <translation>Kan. A prijímač</translation>
    </message>
    <message>
        <source>Ch. A TX/RX</source>
        <translation>Kan. A vysielač/prijímač</translation>
    </message>
    <message>
        <source>Ch. B RX</source>
        <translation>Kan. B prijímač</translation>
    </message>
    <message>
        <source>Ch. B TX/RX</source>
        <translation>Kan. B vysielač/prijímač</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Nabíjanie</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Čínština</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Kruhový</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Obvod</translation>
    </message>
    <message>
        <source>Circumference Concave</source>
        <translation>Obvod konkávny</translation>
    </message>
    <message>
        <source>Circumference Convex</source>
        <translation>Obvod konvexný</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfig.</translation>
    </message>
    <message>
        <source>Constant Depth</source>
        <translation>Konštantná hĺbka</translation>
    </message>
    <message>
        <source>Constant Offset</source>
        <translation>Konštantný posun</translation>
    </message>
    <message>
        <source>Constant Path</source>
        <translation>Konštantná dráha</translation>
    </message>
    <message>
        <source>Constant dB</source>
        <translation>Konštantné dB</translation>
    </message>
    <message>
        <source>Conventional</source>
        <translation>Konvenčné</translation>
    </message>
    <message>
        <source>Convex limits reached.</source>
        <translation>Dosiahnuté konvexné limity.</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Meď</translation>
    </message>
    <message>
        <source>Copy To</source>
        <translation>Kopírovať do</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korigované</translation>
    </message>
    <message>
        <source>Corrected Box</source>
        <translation>Korigovaný rámček</translation>
    </message>
    <message>
        <source>Corrected Cumul Frame</source>
        <translation>Korigovaný kumulatívny rámec</translation>
    </message>
    <message>
        <source>Cross hair</source>
        <translation>Nitkový kríž</translation>
    </message>
    <message>
        <source>Cumul FL</source>
        <translation>Kumulatívny FZ</translation>
    </message>
    <message>
        <source>Cumul Frame</source>
        <translation>Kumulatívny rámec</translation>
    </message>
    <message>
        <source>Cumul Sample</source>
        <translation>Kumulatívna vzorka</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Kurzor</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastné</translation>
    </message>
    <message>
        <source>Custom U/J</source>
        <translation>Vlastné U/J</translation>
    </message>
    <message>
        <source>Custom V/Bevel</source>
        <translation>Vlastné V/úkos</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Vlastné...</translation>
    </message>
    <message>
        <source>Cut angle sides equal.</source>
        <translation>Strany uhla rezu sú rovnaké.</translation>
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
        <translation>Kurzor DAC</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>DD-MM-YY</source>
        <translation>DD-MM-RR</translation>
    </message>
    <message>
        <source>DGS</source>
        <translation>DGS</translation>
    </message>
    <message>
        <source>DGS Cursor</source>
        <translation>Kurzor DGS</translation>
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
        <translation>Dáta</translation>
    </message>
    <message>
        <source>Date Stamped</source>
        <translation>S časovou pečiatkou</translation>
    </message>
    <message>
        <source>Date modified</source>
        <translation>Dátum zmeny</translation>
    </message>
    <message>
        <source>Dependency Forwarder</source>
        <translation>Preposielač závislostí</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Hĺbka</translation>
    </message>
    <message>
        <source>Depth Mode</source>
        <translation>Režim hĺbky</translation>
    </message>
    <message>
        <source>Depth SDH</source>
        <translation>Hĺbka SDH</translation>
    </message>
    <message>
        <source>Differential</source>
        <translation>Diferenciálne</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Vypnuté</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Vybíjanie</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Double U</source>
        <translation>Dvojité U</translation>
    </message>
    <message>
        <source>Double V</source>
        <translation>Dvojité V</translation>
    </message>
    <message>
        <source>Down Stream</source>
        <translation>Po prúde</translation>
    </message>
    <message>
        <source>Downstream</source>
        <translation>Po prúde</translation>
    </message>
    <message>
        <source>Dual Crystal</source>
        <translation>Dvojmeničová</translation>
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
        <translation>Východ</translation>
    </message>
    <message>
        <source>Element outside wedge.</source>
        <translation>Prvok je mimo klinu.</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Prázdne</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulátor</translation>
    </message>
    <message>
        <source>Encoded B-scan</source>
        <translation>B-scan so snímačom dráhy</translation>
    </message>
    <message>
        <source>Encoded C-scan</source>
        <translation>C-scan so snímačom dráhy</translation>
    </message>
    <message>
        <source>Encoded D-scan</source>
        <translation>D-scan so snímačom dráhy</translation>
    </message>
    <message>
        <source>Encoded End</source>
        <translation>Čelný pohľad so snímačom dráhy</translation>
    </message>
    <message>
        <source>Encoded TOFD</source>
        <translation>TOFD so snímačom dráhy</translation>
    </message>
    <message>
        <source>Encoded Top</source>
        <translation>Horný pohľad so snímačom dráhy</translation>
    </message>
    <message>
        <source>Encoder Stamped</source>
        <translation>S pečiatkou snímača dráhy</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angličtina</translation>
    </message>
    <message>
        <source>F-F</source>
        <translation>F-F</translation>
    </message>
    <message>
        <source>Facing</source>
        <translation>Protiľahlé</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Zlyhanie</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rýchle</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Typ súboru</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Názov súboru</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>Cesta k súboru</translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation>Filtrované</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Prispôsobiť</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Rovinný</translation>
    </message>
    <message>
        <source>Flat Bottom Hole</source>
        <translation>Otvor s plochým dnom</translation>
    </message>
    <message>
        <source>Focal Law</source>
        <translation>Fokusačný zákon</translation>
    </message>
    <message>
        <source>Focus behind wedge offset.</source>
        <translation>Ohnisko je za posunom klinu.</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Popredie</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Rámec</translation>
    </message>
    <message>
        <source>Frame Extractor</source>
        <translation>Extraktor rámca</translation>
    </message>
    <message>
        <source>Frame Object</source>
        <translation>Objekt rámca</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Voľná ruka</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francúzština</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Plné</translation>
    </message>
    <message>
        <source>Full Path</source>
        <translation>Celá dráha</translation>
    </message>
    <message>
        <source>Full Time</source>
        <translation>Celý čas</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Plne nabité</translation>
    </message>
    <message>
        <source>Function received invalid arguments.</source>
        <translation>Funkcia dostala neplatné argumenty.</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Clona</translation>
    </message>
    <message>
        <source>Gate Alarm 1</source>
        <translation>Alarm clony 1</translation>
    </message>
    <message>
        <source>Gate Alarm 2</source>
        <translation>Alarm clony 2</translation>
    </message>
    <message>
        <source>Geometry View</source>
        <translation>Pohľad na geometriu</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Nemčina</translation>
    </message>
    <message>
        <source>Glass (plate)</source>
        <translation>Sklo (doska)</translation>
    </message>
    <message>
        <source>Glycerine</source>
        <translation>Glycerín</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Zlato</translation>
    </message>
    <message>
        <source>Graphite/Epoxy</source>
        <translation>Grafit/epoxid</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Sivá</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>Grid Position</source>
        <translation>Poloha mriežky</translation>
    </message>
    <message>
        <source>Half Path</source>
        <translation>Polovičná dráha</translation>
    </message>
    <message>
        <source>Half Time</source>
        <translation>Polovičný čas</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardvér</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Skryté</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoké</translation>
    </message>
    <message>
        <source>High (4.25-19.0 MHz)</source>
        <translation>Vysoké (4.25-19.0 MHz)</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Vysoký kontrast</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vodorovne</translation>
    </message>
    <message>
        <source>Horizontal Left</source>
        <translation>Vodorovne vľavo</translation>
    </message>
    <message>
        <source>Horizontal Right</source>
        <translation>Vodorovne vpravo</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Maďarčina</translation>
    </message>
    <message>
        <source>Hyperbolic</source>
        <translation>Hyperbolický</translation>
    </message>
    <message>
        <source>IFT Gate</source>
        <translation>Clona IFT</translation>
    </message>
    <message>
        <source>IIW A2</source>
        <translation>IIW A2</translation>
    </message>
    <message>
        <source>IIW-Type 1</source>
        <translation>IIW typ 1</translation>
    </message>
    <message>
        <source>IIW-Type 2</source>
        <translation>IIW typ 2</translation>
    </message>
    <message>
        <source>IOW Beam Profile</source>
        <translation>Profil zväzku IOW</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>Obrázkové súbory</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperiálne</translation>
    </message>
    <message>
        <source>Inconel</source>
        <translation>Inconel</translation>
    </message>
    <message>
        <source>Incremental</source>
        <translation>Inkrementálny</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Posuv</translation>
    </message>
    <message>
        <source>Index Encoder</source>
        <translation>Snímač dráhy posuvu</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Vstup</translation>
    </message>
    <message>
        <source>Inside Pipe</source>
        <translation>Vnútri rúry</translation>
    </message>
    <message>
        <source>Inspection3D</source>
        <translation>Inspection3D</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interné</translation>
    </message>
    <message>
        <source>Invalid focalisation for scan.</source>
        <translation>Neplatná fokusácia pre skenovanie.</translation>
    </message>
    <message>
        <source>Invalid scan type.</source>
        <translation>Neplatný typ skenovania.</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Železo</translation>
    </message>
    <message>
        <source>Iron, cast</source>
        <translation>Liatina</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Taliančina</translation>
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
        <translation>Držať maximum</translation>
    </message>
    <message>
        <source>L-scan</source>
        <translation>L-scan</translation>
    </message>
    <message>
        <source>LW Velocity</source>
        <translation>Rýchlosť L</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Veľké</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Zemepisná šírka</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Olovo</translation>
    </message>
    <message>
        <source>Leading Flank</source>
        <translation>Nábežná hrana</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vľavo</translation>
    </message>
    <message>
        <source>Level I</source>
        <translation>Stupeň I</translation>
    </message>
    <message>
        <source>Level II</source>
        <translation>Stupeň II</translation>
    </message>
    <message>
        <source>Level III</source>
        <translation>Stupeň III</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Svetlomodrá</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineárne</translation>
    </message>
    <message>
        <source>Linear Fast</source>
        <translation>Lineárne rýchle</translation>
    </message>
    <message>
        <source>Linear Medium</source>
        <translation>Lineárne stredné</translation>
    </message>
    <message>
        <source>Linear P&amp;C</source>
        <translation>Lineárne P&amp;C</translation>
    </message>
    <message>
        <source>Linear PE</source>
        <translation>Lineárne PE</translation>
    </message>
    <message>
        <source>Linear Slow</source>
        <translation>Lineárne pomalé</translation>
    </message>
    <message>
        <source>Linear element mismatch.</source>
        <translation>Nezhoda lineárnych prvkov.</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Dlhé</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Zemepisná dĺžka</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízke</translation>
    </message>
    <message>
        <source>Low (0.24-7.3 MHz)</source>
        <translation>Nízke (0.24-7.3 MHz)</translation>
    </message>
    <message>
        <source>MM-DD-YY</source>
        <translation>MM-DD-RR</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Horčík</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručne</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Hlavný</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Stredné</translation>
    </message>
    <message>
        <source>Merged C-Scan</source>
        <translation>Zlúčený C-Scan</translation>
    </message>
    <message>
        <source>Merged C-Scan Encoded</source>
        <translation>Zlúčený C-Scan so snímačom dráhy</translation>
    </message>
    <message>
        <source>Merged End</source>
        <translation>Zlúčený čelný pohľad</translation>
    </message>
    <message>
        <source>Merged End Encoded</source>
        <translation>Zlúčený čelný pohľad so snímačom dráhy</translation>
    </message>
    <message>
        <source>Merged Side</source>
        <translation>Zlúčený bočný pohľad</translation>
    </message>
    <message>
        <source>Merged Top</source>
        <translation>Zlúčený horný pohľad</translation>
    </message>
    <message>
        <source>Merged Top Encoded</source>
        <translation>Zlúčený horný pohľad so snímačom dráhy</translation>
    </message>
    <message>
        <source>Metal Path</source>
        <translation>Dráha v kove</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrické</translation>
    </message>
    <message>
        <source>Mid (2.1-9.1 MHz)</source>
        <translation>Stredné (2.1-9.1 MHz)</translation>
    </message>
    <message>
        <source>Mini IIW-2</source>
        <translation>Mini IIW-2</translation>
    </message>
    <message>
        <source>Mini Resolution</source>
        <translation>Mini rozlíšenie</translation>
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
        <translation>Nezhoda medzi ohniskom a výstupným bodom zväzku.</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Mono Circular</source>
        <translation>Mono kruhová</translation>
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
        <translation>Mono štvorcová</translation>
    </message>
    <message>
        <source>Mono, Full Rectified</source>
        <translation>Mono, plne usmernené</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Presunúť do</translation>
    </message>
    <message>
        <source>Navships Test</source>
        <translation>Test Navships</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Záporné</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>Nikel</translation>
    </message>
    <message>
        <source>No TOFD</source>
        <translation>Bez TOFD</translation>
    </message>
    <message>
        <source>No TOFD, Full Rectified</source>
        <translation>Bez TOFD, plne usmernené</translation>
    </message>
    <message>
        <source>No Type</source>
        <translation>Bez typu</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Žiadne dáta</translation>
    </message>
    <message>
        <source>No interface</source>
        <translation>Bez rozhrania</translation>
    </message>
    <message>
        <source>No probes for scan.</source>
        <translation>Žiadne sondy na skenovanie.</translation>
    </message>
    <message>
        <source>No solution found.</source>
        <translation>Nenašlo sa riešenie.</translation>
    </message>
    <message>
        <source>Non-corrected S-scan</source>
        <translation>Nekorigovaný S-scan</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normálne</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Sever</translation>
    </message>
    <message>
        <source>Numerical</source>
        <translation>Číselne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vyp.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Odpojené</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Oranžová</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Iné</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Výstup</translation>
    </message>
    <message>
        <source>Outside Pipe</source>
        <translation>Mimo rúry</translation>
    </message>
    <message>
        <source>Overall View</source>
        <translation>Celkový pohľad</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>P1 - Mono Circular Ch. A TX/RX</source>
        <translation>P1 - Mono kruhová Kan. A vysielač/prijímač</translation>
    </message>
    <message>
        <source>P1 - Mono Square Ch. A TX/RX</source>
        <translation>P1 - Mono štvorcová Kan. A vysielač/prijímač</translation>
    </message>
    <message>
        <source>P1 - Phased-Array 1D</source>
        <translation>P1 - Fázované pole 1D</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>PA Probe</source>
        <translation>Sonda PA</translation>
    </message>
    <message>
        <source>PA, Full Rectified</source>
        <translation>PA, plne usmernené</translation>
    </message>
    <message>
        <source>PA, Full Rectified with Wedge</source>
        <translation>PA, plne usmernené s klinom</translation>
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
        <translation>Skupina parametrov</translation>
    </message>
    <message>
        <source>Param List</source>
        <translation>Zoznam parametrov</translation>
    </message>
    <message>
        <source>Part Reference</source>
        <translation>Referencia dielu</translation>
    </message>
    <message>
        <source>Part View</source>
        <translation>Pohľad na diel</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Čiastočné</translation>
    </message>
    <message>
        <source>Path Mode</source>
        <translation>Režim dráhy</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastaviť</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Špička</translation>
    </message>
    <message>
        <source>PeakHold</source>
        <translation>Držanie špičky</translation>
    </message>
    <message>
        <source>Pending Charge</source>
        <translation>Čaká na nabitie</translation>
    </message>
    <message>
        <source>Pending Discharge</source>
        <translation>Čaká na vybitie</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentá</translation>
    </message>
    <message>
        <source>Phased Array</source>
        <translation>Fázované pole</translation>
    </message>
    <message>
        <source>Phased-Array</source>
        <translation>Fázované pole</translation>
    </message>
    <message>
        <source>Phased-Array 1D</source>
        <translation>Fázované pole 1D</translation>
    </message>
    <message>
        <source>Phased-Array 2D</source>
        <translation>Fázované pole 2D</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Ružová</translation>
    </message>
    <message>
        <source>Plan View</source>
        <translation>Pôdorys</translation>
    </message>
    <message>
        <source>Planar</source>
        <translation>Rovinný</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Doska</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalčina</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Kladné</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Sonda</translation>
    </message>
    <message>
        <source>Probe View</source>
        <translation>Pohľad na sondu</translation>
    </message>
    <message>
        <source>Probe spacing must be smaller than the diameter.</source>
        <translation>Vzdialenosť sond musí byť menšia ako priemer.</translation>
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
        <translation>Spúšťanie impulzom</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Fialová</translation>
    </message>
    <message>
        <source>Quadrature</source>
        <translation>Kvadratúrny</translation>
    </message>
    <message>
        <source>RX Delay Histogram</source>
        <translation>Histogram oneskorenia prijímača</translation>
    </message>
    <message>
        <source>RX side</source>
        <translation>Strana prijímača</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Polomer</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Záznam</translation>
    </message>
    <message>
        <source>Record State</source>
        <translation>Stav záznamu</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Obdĺžnikový</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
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
        <translation>Stav potlačenia</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Vzdialené</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>RunTime-Input</source>
        <translation>Vstup za behu</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Beh</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruština</translation>
    </message>
    <message>
        <source>S/L-scan</source>
        <translation>S/L-scan</translation>
    </message>
    <message>
        <source>S1 - Sectorial PE Gain</source>
        <translation>S1 - Sektorové PE zosilnenie</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>SC</translation>
    </message>
    <message>
        <source>SW Velocity</source>
        <translation>Rýchlosť T</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skenovanie</translation>
    </message>
    <message>
        <source>Scan &amp; Index Axes</source>
        <translation>Osi skenovania a posuvu</translation>
    </message>
    <message>
        <source>Scan Axis Only</source>
        <translation>Len os skenovania</translation>
    </message>
    <message>
        <source>Scan Encoder</source>
        <translation>Snímač dráhy skenovania</translation>
    </message>
    <message>
        <source>Scan Trig</source>
        <translation>Spúšťanie skenovaním</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Snímka obrazovky</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Posúvanie</translation>
    </message>
    <message>
        <source>Scrolling B-scan</source>
        <translation>Posúvaný B-scan</translation>
    </message>
    <message>
        <source>Scrolling C-scan</source>
        <translation>Posúvaný C-scan</translation>
    </message>
    <message>
        <source>Scrolling D-scan</source>
        <translation>Posúvaný D-scan</translation>
    </message>
    <message>
        <source>Scrolling End</source>
        <translation>Posúvaný čelný pohľad</translation>
    </message>
    <message>
        <source>Scrolling TOFD</source>
        <translation>Posúvaný TOFD</translation>
    </message>
    <message>
        <source>Scrolling Thickness B-Scan</source>
        <translation>Posúvaný hrúbkový B-Scan</translation>
    </message>
    <message>
        <source>Scrolling Top</source>
        <translation>Posúvaný horný pohľad</translation>
    </message>
    <message>
        <source>Sectorial</source>
        <translation>Sektorový</translation>
    </message>
    <message>
        <source>Sectorial P&amp;C</source>
        <translation>Sektorový P&amp;C</translation>
    </message>
    <message>
        <source>Sectorial PE</source>
        <translation>Sektorový PE</translation>
    </message>
    <message>
        <source>Sensitivity Curve</source>
        <translation>Krivka citlivosti</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Krátke</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Bok</translation>
    </message>
    <message>
        <source>Side Drilled Hole</source>
        <translation>Bočný vŕtaný otvor</translation>
    </message>
    <message>
        <source>Sider</source>
        <translation>Bočný</translation>
    </message>
    <message>
        <source>Siders</source>
        <translation>Bočné</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Striebro</translation>
    </message>
    <message>
        <source>Single U</source>
        <translation>Jednoduché U</translation>
    </message>
    <message>
        <source>Single V</source>
        <translation>Jednoduché V</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovenčina</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomalé</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Malé</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Hladké</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Juh</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Rozpätie</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Španielčina</translation>
    </message>
    <message>
        <source>Spherical Shaped Hole</source>
        <translation>Guľový otvor</translation>
    </message>
    <message>
        <source>Spike</source>
        <translation>Špička</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation>Škvrny</translation>
    </message>
    <message>
        <source>Square-Wave</source>
        <translation>Obdĺžnikový impulz</translation>
    </message>
    <message>
        <source>Stacking</source>
        <translation>Vrstvenie</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Oceľ</translation>
    </message>
    <message>
        <source>Steel, 1020</source>
        <translation>Oceľ, 1020</translation>
    </message>
    <message>
        <source>Steel, 1095</source>
        <translation>Oceľ, 1095</translation>
    </message>
    <message>
        <source>Steel, 302</source>
        <translation>Oceľ, 302</translation>
    </message>
    <message>
        <source>Steel, 347</source>
        <translation>Oceľ, 347</translation>
    </message>
    <message>
        <source>Steel, 410</source>
        <translation>Oceľ, 410</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>Suppressive</source>
        <translation>Potlačujúci</translation>
    </message>
    <message>
        <source>TCG</source>
        <translation>TCG</translation>
    </message>
    <message>
        <source>TCG Calibration Curve</source>
        <translation>Kalibračná krivka TCG</translation>
    </message>
    <message>
        <source>TCG Cursor</source>
        <translation>Kurzor TCG</translation>
    </message>
    <message>
        <source>TOFD</source>
        <translation>TOFD</translation>
    </message>
    <message>
        <source>TOFD probes must be on wedges.</source>
        <translation>Sondy TOFD musia byť na klinoch.</translation>
    </message>
    <message>
        <source>TX Delay Histogram</source>
        <translation>Histogram oneskorenia vysielača</translation>
    </message>
    <message>
        <source>TX side</source>
        <translation>Strana vysielača</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Hrúbka</translation>
    </message>
    <message>
        <source>Thickness B-Scan</source>
        <translation>Hrúbkový B-Scan</translation>
    </message>
    <message>
        <source>Time Based</source>
        <translation>Časovo založené</translation>
    </message>
    <message>
        <source>Tipsy Step</source>
        <translation>Kolísavý krok</translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation>Titán</translation>
    </message>
    <message>
        <source>Too few activated elements for linear scan.</source>
        <translation>Príliš málo aktivovaných prvkov pre lineárne skenovanie.</translation>
    </message>
    <message>
        <source>Too many activated elements for linear scan.</source>
        <translation>Príliš veľa aktivovaných prvkov pre lineárne skenovanie.</translation>
    </message>
    <message>
        <source>Too many elements.</source>
        <translation>Príliš veľa prvkov.</translation>
    </message>
    <message>
        <source>Too many focal laws.</source>
        <translation>Príliš veľa fokusačných zákonov.</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Hore</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Vľavo hore</translation>
    </message>
    <message>
        <source>Top Left Row</source>
        <translation>Ľavý horný riadok</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Vpravo hore</translation>
    </message>
    <message>
        <source>Top Right Column</source>
        <translation>Pravý horný stĺpec</translation>
    </message>
    <message>
        <source>Top Right Row</source>
        <translation>Pravý horný riadok</translation>
    </message>
    <message>
        <source>Top left Column</source>
        <translation>Ľavý horný stĺpec</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>Vľavo hore</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Vpravo hore</translation>
    </message>
    <message>
        <source>Trundler 2</source>
        <translation>Vozík 2</translation>
    </message>
    <message>
        <source>Two wedges are incompatible.</source>
        <translation>Dva kliny nie sú kompatibilné.</translation>
    </message>
    <message>
        <source>Type MAB Mini Angle Beam</source>
        <translation>Typ MAB mini uhlová sonda</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Rozhranie</translation>
    </message>
    <message>
        <source>UT</source>
        <translation>UT</translation>
    </message>
    <message>
        <source>UT Probe</source>
        <translation>Sonda UT</translation>
    </message>
    <message>
        <source>Unipolar+</source>
        <translation>Unipolárny+</translation>
    </message>
    <message>
        <source>Unipolar-</source>
        <translation>Unipolárny-</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznáme</translation>
    </message>
    <message>
        <source>Up Stream</source>
        <translation>Proti prúdu</translation>
    </message>
    <message>
        <source>Upstream</source>
        <translation>Proti prúdu</translation>
    </message>
    <message>
        <source>V1/5 (A2) Calibration</source>
        <translation>Kalibrácia V1/5 (A2)</translation>
    </message>
    <message>
        <source>V2 (A4) Calibration</source>
        <translation>Kalibrácia V2 (A4)</translation>
    </message>
    <message>
        <source>VW</source>
        <translation>VW</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Zvislo</translation>
    </message>
    <message>
        <source>Vertical Bottom</source>
        <translation>Zvislo dole</translation>
    </message>
    <message>
        <source>Vertical Top</source>
        <translation>Zvislo hore</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Pohľad</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Vizuálne</translation>
    </message>
    <message>
        <source>Visual+remote</source>
        <translation>Vizuálne+vzdialené</translation>
    </message>
    <message>
        <source>Wedge</source>
        <translation>Klin</translation>
    </message>
    <message>
        <source>Wedge Delay Curve</source>
        <translation>Krivka oneskorenia klinu</translation>
    </message>
    <message>
        <source>Wedge Reference</source>
        <translation>Referencia klinu</translation>
    </message>
    <message>
        <source>Wedge View</source>
        <translation>Pohľad na klin</translation>
    </message>
    <message>
        <source>Wedge length must be smaller than the diameter.</source>
        <translation>Dĺžka klinu musí byť menšia ako priemer.</translation>
    </message>
    <message>
        <source>Wedge width must be smaller than the diameter.</source>
        <translation>Šírka klinu musí byť menšia ako priemer.</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Západ</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Koliesko</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biela</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Široké</translation>
    </message>
    <message>
        <source>Wider</source>
        <translation>Širšie</translation>
    </message>
    <message>
        <source>Widest</source>
        <translation>Najširšie</translation>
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
        <translation>RR-MM-DD</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Žltá</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Zinok</translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation>Zirkónium</translation>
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
        <translation>ladenie</translation>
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
        <translation>rozšírené</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normálne</translation>
    </message>
    <message>
        <source>over 16</source>
        <translation>delené 16</translation>
    </message>
    <message>
        <source>over 2</source>
        <translation>delené 2</translation>
    </message>
    <message>
        <source>over 32</source>
        <translation>delené 32</translation>
    </message>
    <message>
        <source>over 4</source>
        <translation>delené 4</translation>
    </message>
    <message>
        <source>over 8</source>
        <translation>delené 8</translation>
    </message>
    <message>
        <source>replacement</source>
        <translation>náhrada</translation>
    </message>
    <message>
        <source>u</source>
        <translation>u</translation>
    </message>
    <message>
        <source>un-typed Param</source>
        <translation>netypovaný parameter</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>neznáme</translation>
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
        <translation>Stav kalibrácie ADDT (API 5UE)</translation>
    </message>
    <message>
        <source>ADDT Cal Status</source>
        <translation>Stav kalibrácie ADDT</translation>
    </message>
    <message>
        <source>Calibration status of the ADDT (API 5UE).</source>
        <translation>Stav kalibrácie ADDT (API 5UE).</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTDepthCalculated</name>
    <message>
        <source>Calculated Depth</source>
        <translation>Vypočítaná hĺbka</translation>
    </message>
    <message>
        <source>Depth calculated using API 5UE ADDT method.</source>
        <translation>Hĺbka vypočítaná metódou API 5UE ADDT.</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTDepthReferencel</name>
    <message>
        <source>Depth Reference (Dr)</source>
        <translation>Referenčná hĺbka (Dr)</translation>
    </message>
    <message>
        <source>Depth of Reference (Dr)</source>
        <translation>Hĺbka referencie (Dr)</translation>
    </message>
    <message>
        <source>Depth of reference indicator</source>
        <translation>Hĺbka referenčnej indikácie</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTKFactor</name>
    <message>
        <source>A derived factor for calculating depth in API 5UE ADDT methdo.</source>
        <translation>Odvodený faktor na výpočet hĺbky metódou API 5UE ADDT.</translation>
    </message>
    <message>
        <source>K Factor</source>
        <translation>Faktor K</translation>
    </message>
</context>
<context>
    <name>Parameter::AScanDisplayRange</name>
    <message>
        <source>Ampl. Range</source>
        <translation>Rozsah ampl.</translation>
    </message>
    <message>
        <source>Amplitude Display Range</source>
        <translation>Rozsah zobrazenia amplitúdy</translation>
    </message>
    <message>
        <source>Maximum Amplitude value displayed.</source>
        <translation>Najvyššia zobrazená hodnota amplitúdy.</translation>
    </message>
</context>
<context>
    <name>Parameter::AcquisitionFreqSelect</name>
    <message>
        <source>Acq. Freq.</source>
        <translation>Vzork. frekv.</translation>
    </message>
    <message>
        <source>Acquisition Frequency</source>
        <translation>Vzorkovacia frekvencia</translation>
    </message>
    <message>
        <source>Changes the precision of beamforming and sample rate of A-scan data. This will affect the accuracy of sizing and depth indications.</source>
        <translation>Mení presnosť tvarovania zväzku a vzorkovaciu frekvenciu dát A-scan. Ovplyvní to presnosť určovania rozmerov a hĺbky indikácií.</translation>
    </message>
</context>
<context>
    <name>Parameter::ActivateStraightening</name>
    <message>
        <source>Activate Straightening</source>
        <translation>Aktivovať vyrovnanie</translation>
    </message>
    <message>
        <source>Activate the straightening feature. The straightened data is shown in the TOFD view.</source>
        <translation>Aktivuje funkciu vyrovnania. Vyrovnané dáta sa zobrazia v pohľade TOFD.</translation>
    </message>
</context>
<context>
    <name>Parameter::ActivatedElements</name>
    <message>
        <source>Nb Active Elmt</source>
        <translation>Poč. akt. prvkov</translation>
    </message>
    <message>
        <source>Number of active elements used to create each beam in L-scan. Active elements sweep along array.</source>
        <translation>Počet aktívnych prvkov tvoriacich každý zväzok v L-scane. Aktívne prvky sa posúvajú pozdĺž poľa.</translation>
    </message>
</context>
<context>
    <name>Parameter::Active</name>
    <message>
        <source>Enable Time-Corrected Gain.</source>
        <translation>Zapnúť časovo korigované zosilnenie (TCG).</translation>
    </message>
    <message>
        <source>TCG Curves</source>
        <translation>Krivky TCG</translation>
    </message>
</context>
<context>
    <name>Parameter::AdaptFollowPeak</name>
    <message>
        <source>Gate Adaptative Follow Peak</source>
        <translation>Adaptívne sledovanie špičky clonou</translation>
    </message>
    <message>
        <source>When enabled, the gate will attempt to reposition itself over a peak signal.</source>
        <translation>Ak je zapnuté, clona sa pokúsi premiestniť nad signál špičky.</translation>
    </message>
</context>
<context>
    <name>Parameter::Amplitude</name>
    <message>
        <source>Level</source>
        <translation>Úroveň</translation>
    </message>
</context>
<context>
    <name>Parameter::AnalysisReplayFrameRate</name>
    <message>
        <source>Frame rate used when replaying a UTDATA file.</source>
        <translation>Snímková frekvencia pri prehrávaní súboru UTDATA.</translation>
    </message>
    <message>
        <source>Replay Frame Rate</source>
        <translation>Snímková frekvencia prehrávania</translation>
    </message>
</context>
<context>
    <name>Parameter::Angle</name>
    <message>
        <source>Angle</source>
        <translation>Uhol</translation>
    </message>
    <message>
        <source>%1 Angle</source>
        <translation>Uhol %1</translation>
    </message>
    <message>
        <source>%1 Bevel Angle</source>
        <translation>Uhol úkosu %1</translation>
    </message>
    <message>
        <source>Bevel angle calculated from root gap side.</source>
        <translation>Uhol úkosu vypočítaný zo strany koreňovej medzery.</translation>
    </message>
</context>
<context>
    <name>Parameter::AngularResolution</name>
    <message>
        <source>Angular resolution. Defines the step between each angle.</source>
        <translation>Uhlové rozlíšenie. Určuje krok medzi uhlami.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozlíšenie</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationAmplAbsolute</name>
    <message>
        <source>Absolute Logic</source>
        <translation>Absolútna logika</translation>
    </message>
    <message>
        <source>Process all amplitudes as absolute (positive).</source>
        <translation>Spracovať všetky amplitúdy ako absolútne (kladné).</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationDbInverted</name>
    <message>
        <source>Invert dB defect detection logic.</source>
        <translation>Invertovať logiku detekcie chýb podľa dB.</translation>
    </message>
    <message>
        <source>Invert logic</source>
        <translation>Invertovať logiku</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationDefectDetectMode</name>
    <message>
        <source>Defect Detect Mode</source>
        <translation>Režim detekcie chýb</translation>
    </message>
    <message>
        <source>Defect Detection Mode</source>
        <translation>Režim detekcie chýb</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationThresholdAmpl</name>
    <message>
        <source>%1 Amplitude</source>
        <translation>Amplitúda %1</translation>
    </message>
    <message>
        <source>Choose the annotation's %1 amplitude.</source>
        <translation>Zvoľte amplitúdu %1 anotácie.</translation>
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
        <translation>Hĺbka %1</translation>
    </message>
    <message>
        <source>Choose the annotation's %1 depth.</source>
        <translation>Zvoľte hĺbku %1 anotácie.</translation>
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
        <translation>Zvoľte útlm v dB.</translation>
    </message>
    <message>
        <source>dB attenuation</source>
        <translation>Útlm v dB</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationsInfo</name>
    <message>
        <source>Annotations Info</source>
        <translation>Informácie o anotáciách</translation>
    </message>
    <message>
        <source>Insert the position of annotations into the report.</source>
        <translation>Vložiť polohu anotácií do protokolu.</translation>
    </message>
</context>
<context>
    <name>Parameter::AspectRatioModeToggle</name>
    <message>
        <source>Fixed aspect ratio</source>
        <translation>Pevný pomer strán</translation>
    </message>
    <message>
        <source>Toggle between fixed aspect ratio and scaled aspect ratio.</source>
        <translation>Prepína medzi pevným a škálovaným pomerom strán.</translation>
    </message>
</context>
<context>
    <name>Parameter::AutoHideMenus</name>
    <message>
        <source>Auto-Hide Menus</source>
        <translation>Automaticky skryť ponuky</translation>
    </message>
    <message>
        <source>Hide the menu panel when ultrasonic views are shown.</source>
        <translation>Skryť panel ponúk, keď sú zobrazené ultrazvukové pohľady.</translation>
    </message>
</context>
<context>
    <name>Parameter::Averaging</name>
    <message>
        <source>Averaging</source>
        <translation>Priemerovanie</translation>
    </message>
    <message>
        <source>Number of A-Scan waveforms used for averaging.</source>
        <translation>Počet priebehov A-Scan použitých na priemerovanie.</translation>
    </message>
    <message>
        <source>Signal Averaging</source>
        <translation>Priemerovanie signálu</translation>
    </message>
</context>
<context>
    <name>Parameter::Axis</name>
    <message>
        <source>Axis</source>
        <translation>Os</translation>
    </message>
    <message>
        <source>The axis represented by this ruler.</source>
        <translation>Os, ktorú predstavuje toto pravítko.</translation>
    </message>
</context>
<context>
    <name>Parameter::AxisDisplay</name>
    <message>
        <source>XYZ Axis</source>
        <translation>Osi XYZ</translation>
    </message>
    <message>
        <source>Enable axis display.</source>
        <translation>Zapnúť zobrazenie osí.</translation>
    </message>
</context>
<context>
    <name>Parameter::AxisName</name>
    <message>
        <source>%1 Axis Name</source>
        <translation>Názov osi %1</translation>
    </message>
    <message>
        <source>The name of the %1 axis. For identification purposes only.</source>
        <translation>Názov osi %1. Len na identifikáciu.</translation>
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
        <translation>Zadná výška</translation>
    </message>
    <message>
        <source>Height of the Side-Left corner of the wedge.</source>
        <translation>Výška ľavého bočného rohu klinu.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamDisplay</name>
    <message>
        <source>Beams</source>
        <translation>Zväzky</translation>
    </message>
    <message>
        <source>Enable beam(s) display.</source>
        <translation>Zapnúť zobrazenie zväzku(ov).</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamDivergence</name>
    <message>
        <source>Beam Divergence</source>
        <translation>Divergencia zväzku</translation>
    </message>
    <message>
        <source>Beam divergence coefficient used by the TOFD beam representation.</source>
        <translation>Koeficient divergencie zväzku použitý pri zobrazení zväzku TOFD.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamExtractor</name>
    <message>
        <source>Beam</source>
        <translation>Zväzok</translation>
    </message>
    <message>
        <source>Number of the reference beam that will be used to calibrate the velocity.</source>
        <translation>Číslo referenčného zväzku, ktorý sa použije na kalibráciu rýchlosti.</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Uhol</translation>
    </message>
    <message>
        <source>Angle of the reference beam that will be used to calibrate the velocity.</source>
        <translation>Uhol referenčného zväzku, ktorý sa použije na kalibráciu rýchlosti.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamId</name>
    <message>
        <source>Focal Law</source>
        <translation>Fokusačný zákon</translation>
    </message>
    <message>
        <source>Beam to show in 3D view representation.</source>
        <translation>Zväzok, ktorý sa zobrazí v 3D pohľade.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamQty</name>
    <message>
        <source>the active elements %1 to %2, %3 to a beam, make %4 beams, more than the %5 the device takes. Use fewer active elements or more to a beam on the Scan page.</source>
        <translation>aktívne prvky %1 až %2, %3 na zväzok, dávajú %4 zväzkov, viac ako %5, ktoré prístroj pripúšťa. Použite menej aktívnych prvkov alebo viac na zväzok na stránke Skenovanie.</translation>
    </message>
    <message>
        <source>the scan makes %1 beams, more than the %2 the device takes. Lower the number of beams on the Scan page.</source>
        <translation>skenovanie dáva %1 zväzkov, viac ako %2, ktoré prístroj pripúšťa. Znížte počet zväzkov na stránke Skenovanie.</translation>
    </message>
    <message>
        <source>the angles from %1 to %2 at a resolution of %3 make %4 beams, more than the %5 the device takes. Raise the angular resolution or narrow the angles on the Scan page.</source>
        <translation>uhly od %1 po %2 pri rozlíšení %3 dávajú %4 zväzkov, viac ako %5, ktoré prístroj pripúšťa. Zväčšite uhlové rozlíšenie alebo zúžte uhly na stránke Skenovanie.</translation>
    </message>
    <message>
        <source>Beam Qty.</source>
        <translation>Poč. zväzkov</translation>
    </message>
    <message>
        <source>Number of Beams</source>
        <translation>Počet zväzkov</translation>
    </message>
    <message>
        <source>Number of ultrasound beams making for your scan. Same as number of focal laws. Try to keep between 100 and 300 per scan.</source>
        <translation>Počet ultrazvukových zväzkov tvoriacich skenovanie. Rovná sa počtu fokusačných zákonov. Snažte sa držať 100 až 300 na skenovanie.</translation>
    </message>
</context>
<context>
    <name>Parameter::Bit</name>
    <message>
        <source>Ele. %1 Active</source>
        <translation>Prvok %1 aktívny</translation>
    </message>
    <message>
        <source>Element %1 Active</source>
        <translation>Prvok %1 aktívny</translation>
    </message>
</context>
<context>
    <name>Parameter::BondingRatioReference</name>
    <message>
        <source>Bonding Ratio Ref.</source>
        <translation>Ref. pomeru spojenia</translation>
    </message>
    <message>
        <source>Bonding Ratio Reference</source>
        <translation>Referencia pomeru spojenia</translation>
    </message>
    <message>
        <source>Choose the reference of the bonding ratio.</source>
        <translation>Zvoľte referenciu pomeru spojenia.</translation>
    </message>
</context>
<context>
    <name>Parameter::BottomBevelWidth</name>
    <message>
        <source>Bottom Bevel Width</source>
        <translation>Šírka spodného úkosu</translation>
    </message>
    <message>
        <source>Length of bottom bevel from one side to the other, including the gap.</source>
        <translation>Dĺžka spodného úkosu od jednej strany k druhej vrátane medzery.</translation>
    </message>
</context>
<context>
    <name>Parameter::BottomRuler</name>
    <message>
        <source>Bottom Ruler</source>
        <translation>Dolné pravítko</translation>
    </message>
    <message>
        <source>Enable bottom ruler display.</source>
        <translation>Zapnúť zobrazenie dolného pravítka.</translation>
    </message>
</context>
<context>
    <name>Parameter::BounceNbSkips</name>
    <message>
        <source>Maximum Number of Beam Reflexion in the part displayed in 3D view.</source>
        <translation>Najväčší počet odrazov zväzku v diele zobrazených v 3D pohľade.</translation>
    </message>
    <message>
        <source>Maximum Number of Bounce</source>
        <translation>Najväčší počet odrazov</translation>
    </message>
    <message>
        <source>Nb Bounce Max</source>
        <translation>Max. odrazov</translation>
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
        <translation>Zobraziť len súbory zadaného typu.</translation>
    </message>
</context>
<context>
    <name>Parameter::BrowserOrder</name>
    <message>
        <source>File sorting order</source>
        <translation>Poradie triedenia súborov</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Triediť podľa</translation>
    </message>
</context>
<context>
    <name>Parameter::BucketsPerBeam</name>
    <message>
        <source>Number of Samples</source>
        <translation>Počet vzoriek</translation>
    </message>
    <message>
        <source>Number of samples per A-scan. Try to keep this as low as possible by using sub-sampling.</source>
        <translation>Počet vzoriek na A-scan. Podvzorkovaním ho držte čo najnižšie.</translation>
    </message>
    <message>
        <source>Sample Qty.</source>
        <translation>Poč. vzoriek</translation>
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
        <translation>Výr. č. kal. mierky</translation>
    </message>
    <message>
        <source>Calibration Block Serial #</source>
        <translation>Výrobné číslo kalibračnej mierky</translation>
    </message>
    <message>
        <source>Serial number of the calibration block. Printed in the report.</source>
        <translation>Výrobné číslo kalibračnej mierky. Tlačí sa v protokole.</translation>
    </message>
</context>
<context>
    <name>Parameter::CalBlockType</name>
    <message>
        <source>Cal. Block Type</source>
        <translation>Typ kal. mierky</translation>
    </message>
    <message>
        <source>Calibration Block Type</source>
        <translation>Typ kalibračnej mierky</translation>
    </message>
    <message>
        <source>Type of calibration block being used. Printed in the report.</source>
        <translation>Typ použitej kalibračnej mierky. Tlačí sa v protokole.</translation>
    </message>
</context>
<context>
    <name>Parameter::CalGain</name>
    <message>
        <source>Gain used when calibrating the TCG curves.</source>
        <translation>Zosilnenie použité pri kalibrácii kriviek TCG.</translation>
    </message>
    <message>
        <source>TCG Cal Gain</source>
        <translation>Kal. zosilnenie TCG</translation>
    </message>
    <message>
        <source>TCG Calib Gain</source>
        <translation>Kal. zosilnenie TCG</translation>
    </message>
</context>
<context>
    <name>Parameter::CalStatus</name>
    <message>
        <source>Calibration status of the TCG curves.</source>
        <translation>Stav kalibrácie kriviek TCG.</translation>
    </message>
    <message>
        <source>Indicates whether the velocity calibration is valid.</source>
        <translation>Udáva, či je kalibrácia rýchlosti platná.</translation>
    </message>
    <message>
        <source>TCG Cal Status</source>
        <translation>Stav kal. TCG</translation>
    </message>
    <message>
        <source>Velocity Cal Status</source>
        <translation>Stav kal. rýchlosti</translation>
    </message>
    <message>
        <source>Velocity Calibration Status</source>
        <translation>Stav kalibrácie rýchlosti</translation>
    </message>
</context>
<context>
    <name>Parameter::CalibrationType</name>
    <message>
        <source>Velocity calibration with thickness reflectors cannot be used with an angular wedge.</source>
        <translation>Kalibráciu rýchlosti na hrúbkových reflektoroch nemožno použiť s uhlovým klinom.</translation>
    </message>
    <message>
        <source>Velocity calibration with radius reflectors cannot be used without an angular wedge.</source>
        <translation>Kalibráciu rýchlosti na polomerových reflektoroch nemožno použiť bez uhlového klinu.</translation>
    </message>
    <message>
        <source>Calibration Type</source>
        <translation>Typ kalibrácie</translation>
    </message>
    <message>
        <source>Select the kind of reflectors used for the TCG calibration.</source>
        <translation>Zvoľte druh reflektorov použitých na kalibráciu TCG.</translation>
    </message>
    <message>
        <source>Select the kind of reflectors used for the velocity calibration.</source>
        <translation>Zvoľte druh reflektorov použitých na kalibráciu rýchlosti.</translation>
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
        <translation>Kruhové pravítko</translation>
    </message>
    <message>
        <source>Enable circular ruler display. N.B.: In L-scan, this cursor selects a specific beam.</source>
        <translation>Zapnúť zobrazenie kruhového pravítka. Pozn.: v L-scane tento kurzor vyberá konkrétny zväzok.</translation>
    </message>
</context>
<context>
    <name>Parameter::ClipperPowerDissipation</name>
    <message>
        <source>Power Circuit load</source>
        <translation>Zaťaženie napájacieho obvodu</translation>
    </message>
</context>
<context>
    <name>Parameter::Color</name>
    <message>
        <source>Color</source>
        <translation>Farba</translation>
    </message>
    <message>
        <source>The color of the cursor.</source>
        <translation>Farba kurzora.</translation>
    </message>
</context>
<context>
    <name>Parameter::Component</name>
    <message>
        <source>Component</source>
        <translation>Komponent</translation>
    </message>
    <message>
        <source>Identifier for the component currently being inspected. Printed in the report.</source>
        <translation>Identifikátor práve skúšaného komponentu. Tlačí sa v protokole.</translation>
    </message>
</context>
<context>
    <name>Parameter::Connector</name>
    <message>
        <source>Only one probe is allowed per mono-element connector.</source>
        <translation>Na jednoprvkový konektor je povolená len jedna sonda.</translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation>Pripojené k</translation>
    </message>
    <message>
        <source>Probe connector ID, as written on the side of the device.</source>
        <translation>ID konektora sondy, ako je napísané na boku prístroja.</translation>
    </message>
</context>
<context>
    <name>Parameter::ConstantGainSlope</name>
    <message>
        <source>Gain Increase</source>
        <translation>Nárast zosilnenia</translation>
    </message>
    <message>
        <source>Slope of the Time Corrected Gain (TCG) curve.</source>
        <translation>Sklon krivky časovo korigovaného zosilnenia (TCG).</translation>
    </message>
</context>
<context>
    <name>Parameter::ContactSurface</name>
    <message>
        <source>Contact Surface</source>
        <translation>Dotyková plocha</translation>
    </message>
    <message>
        <source>Planar, axial or circumferential wedge interface. Parallel weld on pipe = axial. Seam weld = circumferential.</source>
        <translation>Rovinné, axiálne alebo obvodové rozhranie klinu. Pozdĺžny zvar na rúre = axiálne. Obvodový zvar = obvodové.</translation>
    </message>
</context>
<context>
    <name>Parameter::Contouring</name>
    <message>
        <source>Activates signal contouring (Rectified signal only).</source>
        <translation>Aktivuje obrysovanie signálu (len usmernený signál).</translation>
    </message>
    <message>
        <source>Cont. Decay Rate</source>
        <translation>Rýchl. poklesu obrysu</translation>
    </message>
    <message>
        <source>Contouring</source>
        <translation>Obrysovanie</translation>
    </message>
    <message>
        <source>Contouring amplitude decay rate (higher means steeper).</source>
        <translation>Rýchlosť poklesu amplitúdy obrysovania (vyššia = strmšia).</translation>
    </message>
    <message>
        <source>Contouring decay rate</source>
        <translation>Rýchlosť poklesu obrysovania</translation>
    </message>
</context>
<context>
    <name>Parameter::CouplantName</name>
    <message>
        <source>Couplant</source>
        <translation>Väzbové prostredie</translation>
    </message>
    <message>
        <source>Couplant brand and type used for this inspection. Printed in the report.</source>
        <translation>Značka a typ väzbového prostredia použitého pri tejto skúške. Tlačí sa v protokole.</translation>
    </message>
</context>
<context>
    <name>Parameter::CsvExportMode</name>
    <message>
        <source>CSV Export Mode</source>
        <translation>Režim exportu CSV</translation>
    </message>
    <message>
        <source>Generate a CSV file of the Config or the Data.</source>
        <translation>Vytvoriť súbor CSV z konfigurácie alebo z dát.</translation>
    </message>
</context>
<context>
    <name>Parameter::CursorPos</name>
    <message>
        <source>%1 coordinate of the %2 cursor.</source>
        <translation>Súradnica %1 kurzora %2.</translation>
    </message>
    <message>
        <source>Outside the part</source>
        <translation>Mimo dielu</translation>
    </message>
    <message>
        <source>The cursor position %1, in Cursor %2, is at an invalid position.</source>
        <translation>Poloha kurzora %1 v kurzore %2 je na neplatnom mieste.</translation>
    </message>
    <message>
        <source>The cursor position %1, which is not yet attached to any Cursor, is at an invalid position.</source>
        <translation>Poloha kurzora %1, ktorá ešte nie je priradená k žiadnemu kurzoru, je na neplatnom mieste.</translation>
    </message>
    <message>
        <source>Surface Dist</source>
        <translation>Povrch. vzd.</translation>
    </message>
    <message>
        <source>Y Location</source>
        <translation>Poloha Y</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Hĺbka</translation>
    </message>
    <message>
        <source>Start Depth</source>
        <translation>Počiatočná hĺbka</translation>
    </message>
    <message>
        <source>Stop Depth</source>
        <translation>Koncová hĺbka</translation>
    </message>
    <message>
        <source>Start Surface Dist</source>
        <translation>Počiat. povrch. vzd.</translation>
    </message>
    <message>
        <source>Stop Surface Dist</source>
        <translation>Konc. povrch. vzd.</translation>
    </message>
    <message>
        <source>True Depth</source>
        <translation>Skutočná hĺbka</translation>
    </message>
    <message>
        <source>True Start Depth</source>
        <translation>Skutočná počiatočná hĺbka</translation>
    </message>
    <message>
        <source>True Stop Depth</source>
        <translation>Skutočná koncová hĺbka</translation>
    </message>
    <message>
        <source>Focal Law</source>
        <translation>Fokusačný zákon</translation>
    </message>
    <message>
        <source>Start Focal Law</source>
        <translation>Počiatočný fokusačný zákon</translation>
    </message>
    <message>
        <source>Stop Focal Law</source>
        <translation>Koncový fokusačný zákon</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Úroveň</translation>
    </message>
    <message>
        <source>Enc. Index Axis</source>
        <translation>Sním. os posuvu</translation>
    </message>
    <message>
        <source>Enc. Scan Axis</source>
        <translation>Sním. os skenovania</translation>
    </message>
    <message>
        <source>Gate Start</source>
        <translation>Začiatok clony</translation>
    </message>
    <message>
        <source>Gate Stop</source>
        <translation>Koniec clony</translation>
    </message>
    <message>
        <source>Sound Path</source>
        <translation>Zvuková dráha</translation>
    </message>
    <message>
        <source>Start Path</source>
        <translation>Počiatočná dráha</translation>
    </message>
    <message>
        <source>Stop Path</source>
        <translation>Koncová dráha</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Uhol</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>Počiatočný uhol</translation>
    </message>
    <message>
        <source>Stop Angle</source>
        <translation>Koncový uhol</translation>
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
        <translation>Typ kurzora.</translation>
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
        <translation>Informácie o kurzoroch</translation>
    </message>
    <message>
        <source>Insert the position of cursors into the report.</source>
        <translation>Vložiť polohu kurzorov do protokolu.</translation>
    </message>
</context>
<context>
    <name>Parameter::CustomizeWedge</name>
    <message>
        <source>Allow specification of the entire wedge geometry (only useful for 3d representation).</source>
        <translation>Umožní zadať celú geometriu klinu (užitočné len pre 3D zobrazenie).</translation>
    </message>
    <message>
        <source>Customize Wedge?</source>
        <translation>Prispôsobiť klin?</translation>
    </message>
</context>
<context>
    <name>Parameter::CutAngle</name>
    <message>
        <source>Cut Angle</source>
        <translation>Uhol rezu</translation>
    </message>
    <message>
        <source>Defines actual machined angle of the wedge, excluding roof angle.</source>
        <translation>Určuje skutočný obrobený uhol klinu bez uhla strechy.</translation>
    </message>
</context>
<context>
    <name>Parameter::CutAngleOutput</name>
    <message>
        <source>By using this wedge, ultrasounds would not penetrate the current part (Angles, velocities or wave mode incompatible with Snell law).</source>
        <translation>S týmto klinom by ultrazvuk neprenikol do aktuálneho dielu (uhly, rýchlosti alebo druh vlny nie sú v súlade so Snellovým zákonom).</translation>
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
        <translation>Krivky DAC</translation>
    </message>
    <message>
        <source>Enable use of Distance Amplitude Correction.</source>
        <translation>Zapnúť korekciu amplitúdy podľa vzdialenosti (DAC).</translation>
    </message>
</context>
<context>
    <name>Parameter::DACAlarmActive</name>
    <message>
        <source>DAC Alarm Active</source>
        <translation>Alarm DAC aktívny</translation>
    </message>
    <message>
        <source>Enable alarms when a peak crosses the DAC curve.</source>
        <translation>Zapnúť alarmy, keď špička prekročí krivku DAC.</translation>
    </message>
</context>
<context>
    <name>Parameter::DACCalStatus</name>
    <message>
        <source>Calibration status of the DAC curves.</source>
        <translation>Stav kalibrácie kriviek DAC.</translation>
    </message>
    <message>
        <source>DAC Cal Status</source>
        <translation>Stav kal. DAC</translation>
    </message>
</context>
<context>
    <name>Parameter::DACInfo</name>
    <message>
        <source>DAC Info</source>
        <translation>Informácie DAC</translation>
    </message>
    <message>
        <source>Insert the DAC (Distance Amplitude Curve) details into the report (if any).</source>
        <translation>Vložiť údaje DAC (krivka vzdialenosť–amplitúda) do protokolu (ak existujú).</translation>
    </message>
</context>
<context>
    <name>Parameter::DACInterpolate</name>
    <message>
        <source>Create DAC curves for all focal laws based on existing DAC curves.</source>
        <translation>Vytvoriť krivky DAC pre všetky fokusačné zákony na základe existujúcich kriviek DAC.</translation>
    </message>
    <message>
        <source>DAC Inter.</source>
        <translation>Interp. DAC</translation>
    </message>
    <message>
        <source>DAC Interpolation</source>
        <translation>Interpolácia DAC</translation>
    </message>
</context>
<context>
    <name>Parameter::DACLinear</name>
    <message>
        <source>Linear</source>
        <translation>Lineárne</translation>
    </message>
    <message>
        <source>Link points with straight lines instead of curves.</source>
        <translation>Spojiť body priamkami namiesto kriviek.</translation>
    </message>
</context>
<context>
    <name>Parameter::DACNbrSubdac</name>
    <message>
        <source>Nb Sub-levels</source>
        <translation>Poč. podúrovní</translation>
    </message>
    <message>
        <source>The number of intermediate DAC curves to show in addition to the main DAC curve.</source>
        <translation>Počet medziľahlých kriviek DAC zobrazených popri hlavnej krivke DAC.</translation>
    </message>
</context>
<context>
    <name>Parameter::DACOrTCGSelection</name>
    <message>
        <source>Curve Type</source>
        <translation>Typ krivky</translation>
    </message>
    <message>
        <source>TCG (Time Correction Gain), DAC (Distance Amplitude Correction) or DGS (Distance Gain Size).</source>
        <translation>TCG (časovo korigované zosilnenie), DAC (korekcia amplitúdy podľa vzdialenosti) alebo DGS (vzdialenosť–zosilnenie–veľkosť).</translation>
    </message>
</context>
<context>
    <name>Parameter::DACRefCorrect</name>
    <message>
        <source>Enables correction of the curve shape when Gain is increased.</source>
        <translation>Zapína korekciu tvaru krivky pri zvýšení zosilnenia.</translation>
    </message>
    <message>
        <source>Ref Correct</source>
        <translation>Ref. kor.</translation>
    </message>
    <message>
        <source>Reference Correction</source>
        <translation>Referenčná korekcia</translation>
    </message>
</context>
<context>
    <name>Parameter::DACRefGain</name>
    <message>
        <source>DAC Ref Gain</source>
        <translation>Ref. zosilnenie DAC</translation>
    </message>
</context>
<context>
    <name>Parameter::DACSplit</name>
    <message>
        <source>Boost the gain when the curve gets below 20%.</source>
        <translation>Zvýšiť zosilnenie, keď krivka klesne pod 20%.</translation>
    </message>
    <message>
        <source>Split DAC</source>
        <translation>Delená DAC</translation>
    </message>
</context>
<context>
    <name>Parameter::DACUnits</name>
    <message>
        <source>Sublevel Units</source>
        <translation>Jednotky podúrovní</translation>
    </message>
    <message>
        <source>The unit system used to qualify the height of intermediate DAC curves.</source>
        <translation>Sústava jednotiek na určenie výšky medziľahlých kriviek DAC.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSActive</name>
    <message>
        <source>DGS Curves</source>
        <translation>Krivky DGS</translation>
    </message>
    <message>
        <source>Enable use of DGS (Distance Gain Size).</source>
        <translation>Zapnúť použitie DGS (vzdialenosť–zosilnenie–veľkosť).</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSAlarmActive</name>
    <message>
        <source>DGS Alarm Active</source>
        <translation>Alarm DGS aktívny</translation>
    </message>
    <message>
        <source>Enable alarms when a peak crosses the DGS curve.</source>
        <translation>Zapnúť alarmy, keď špička prekročí krivku DGS.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSCalStatus</name>
    <message>
        <source>Calibration status of the DGS curves.</source>
        <translation>Stav kalibrácie kriviek DGS.</translation>
    </message>
    <message>
        <source>DGS Cal Status</source>
        <translation>Stav kal. DGS</translation>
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
        <translation>Delta Vk - korekcia amplitúdy pre zakrivený povrch.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSInfo</name>
    <message>
        <source>DGS Info</source>
        <translation>Informácie DGS</translation>
    </message>
    <message>
        <source>Insert the DGS details into the report (if any).</source>
        <translation>Vložiť údaje DGS do protokolu (ak existujú).</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSInterpolate</name>
    <message>
        <source>Create DGS curves for all focal laws based on existing DGS curves.</source>
        <translation>Vytvoriť krivky DGS pre všetky fokusačné zákony na základe existujúcich kriviek DGS.</translation>
    </message>
    <message>
        <source>DGS Inter.</source>
        <translation>Interp. DGS</translation>
    </message>
    <message>
        <source>DGS Interpolation</source>
        <translation>Interpolácia DGS</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSMatAtt</name>
    <message>
        <source>Mat. Attenuation</source>
        <translation>Útlm materiálu</translation>
    </message>
    <message>
        <source>Material Attenuation</source>
        <translation>Útlm materiálu</translation>
    </message>
    <message>
        <source>Material Attenuation.</source>
        <translation>Útlm materiálu.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSNbrSubDGS</name>
    <message>
        <source>Nb Sub-levels</source>
        <translation>Poč. podúrovní</translation>
    </message>
    <message>
        <source>The number of intermediate DGS curves to show in addition to the main DGS curve.</source>
        <translation>Počet medziľahlých kriviek DGS zobrazených popri hlavnej krivke DGS.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSNfl</name>
    <message>
        <source>Near Field Len.</source>
        <translation>Dĺžka blízk. poľa</translation>
    </message>
    <message>
        <source>Near Field Length</source>
        <translation>Dĺžka blízkeho poľa</translation>
    </message>
    <message>
        <source>The Probe Near Field Length.</source>
        <translation>Dĺžka blízkeho poľa sondy.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSPed</name>
    <message>
        <source>Probe Eff. Dia.</source>
        <translation>Efekt. priem. sondy</translation>
    </message>
    <message>
        <source>Probe Effective Diameter</source>
        <translation>Efektívny priemer sondy</translation>
    </message>
    <message>
        <source>The Probe Effective Diameter.</source>
        <translation>Efektívny priemer sondy.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSProbeSensitivity</name>
    <message>
        <source>Probe Sensitivity</source>
        <translation>Citlivosť sondy</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefCorrect</name>
    <message>
        <source>Enables correction of the curve shape when Gain is increased.</source>
        <translation>Zapína korekciu tvaru krivky pri zvýšení zosilnenia.</translation>
    </message>
    <message>
        <source>Ref Correct</source>
        <translation>Ref. kor.</translation>
    </message>
    <message>
        <source>Reference Correction</source>
        <translation>Referenčná korekcia</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefGain</name>
    <message>
        <source>DGS Ref Gain</source>
        <translation>Ref. zosilnenie DGS</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefSize</name>
    <message>
        <source>Ref Size</source>
        <translation>Ref. veľkosť</translation>
    </message>
    <message>
        <source>Reference Reflector Size</source>
        <translation>Veľkosť referenčného reflektora</translation>
    </message>
    <message>
        <source>Reference Reflector Size.</source>
        <translation>Veľkosť referenčného reflektora.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefType</name>
    <message>
        <source>DGS Reference Reflector Type.</source>
        <translation>Typ referenčného reflektora DGS.</translation>
    </message>
    <message>
        <source>Ref Type</source>
        <translation>Ref. typ</translation>
    </message>
    <message>
        <source>Test Reference Type</source>
        <translation>Typ skúšobnej referencie</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRegLevel</name>
    <message>
        <source>Equiv. Refl. Size</source>
        <translation>Ekv. veľk. refl.</translation>
    </message>
    <message>
        <source>Equivalent Reflector Size</source>
        <translation>Ekvivalentná veľkosť reflektora</translation>
    </message>
    <message>
        <source>Registration Level - Equivalent Reflector Size.</source>
        <translation>Registračná úroveň - ekvivalentná veľkosť reflektora.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSShow</name>
    <message>
        <source>Show DGS</source>
        <translation>Zobraziť DGS</translation>
    </message>
    <message>
        <source>Display DGS Curve</source>
        <translation>Zobraziť krivku DGS</translation>
    </message>
    <message>
        <source>Shows or hides the DGS Curve in the A-Scan.</source>
        <translation>Zobrazí alebo skryje krivku DGS v A-Scane.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSSplit</name>
    <message>
        <source>Boost the gain when the curve gets below 20%.</source>
        <translation>Zvýšiť zosilnenie, keď krivka klesne pod 20%.</translation>
    </message>
    <message>
        <source>Split DGS</source>
        <translation>Delená DGS</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSTbAtt</name>
    <message>
        <source>TB Attenuation</source>
        <translation>Útlm mierky</translation>
    </message>
    <message>
        <source>Test Block Attenuation.</source>
        <translation>Útlm skúšobnej mierky.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSTbVel</name>
    <message>
        <source>TB Velocity</source>
        <translation>Rýchlosť v mierke</translation>
    </message>
    <message>
        <source>Test Block Velocity</source>
        <translation>Rýchlosť v skúšobnej mierke</translation>
    </message>
    <message>
        <source>Test Block Velocity.</source>
        <translation>Rýchlosť v skúšobnej mierke.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSUnits</name>
    <message>
        <source>Sublevel Units</source>
        <translation>Jednotky podúrovní</translation>
    </message>
    <message>
        <source>The unit system used to qualify the height of intermediate DGS curves.</source>
        <translation>Sústava jednotiek na určenie výšky medziľahlých kriviek DGS.</translation>
    </message>
</context>
<context>
    <name>Parameter::DacShow</name>
    <message>
        <source>Show DAC</source>
        <translation>Zobraziť DAC</translation>
    </message>
    <message>
        <source>Display DAC Curve</source>
        <translation>Zobraziť krivku DAC</translation>
    </message>
    <message>
        <source>Shows or hides the DAC Curve in the A-Scan view.</source>
        <translation>Zobrazí alebo skryje krivku DAC v pohľade A-Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::DataRes</name>
    <message>
        <source>8 bit (256) or 16 bit (65536).</source>
        <translation>8 bitov (256) alebo 16 bitov (65536).</translation>
    </message>
    <message>
        <source>Data Res</source>
        <translation>Rozl. dát</translation>
    </message>
    <message>
        <source>Data Resolution</source>
        <translation>Rozlíšenie dát</translation>
    </message>
</context>
<context>
    <name>Parameter::DateFormat</name>
    <message>
        <source>Date Format</source>
        <translation>Formát dátumu</translation>
    </message>
    <message>
        <source>Date format used in the Unit Status Indicator and in the reports.</source>
        <translation>Formát dátumu v stavovom indikátore prístroja a v protokoloch.</translation>
    </message>
</context>
<context>
    <name>Parameter::DateOfRecording</name>
    <message>
        <source>Date of Recording</source>
        <translation>Dátum záznamu</translation>
    </message>
    <message>
        <source>Date and time of data acquisition.</source>
        <translation>Dátum a čas zberu dát.</translation>
    </message>
</context>
<context>
    <name>Parameter::DefaultDepthPalette</name>
    <message>
        <source>Default Depth Palette</source>
        <translation>Predvolená paleta hĺbky</translation>
    </message>
    <message>
        <source>The default palette used when initializing new depth views.</source>
        <translation>Predvolená paleta pri vytváraní nových hĺbkových pohľadov.</translation>
    </message>
</context>
<context>
    <name>Parameter::DefaultPalette</name>
    <message>
        <source>Default Amp. Palette</source>
        <translation>Predv. paleta amplitúdy</translation>
    </message>
    <message>
        <source>Default Amplitude Palette</source>
        <translation>Predvolená paleta amplitúdy</translation>
    </message>
    <message>
        <source>The default palette used when initializing new amplitude views.</source>
        <translation>Predvolená paleta pri vytváraní nových amplitúdových pohľadov.</translation>
    </message>
</context>
<context>
    <name>Parameter::Delay</name>
    <message>
        <source>Delay</source>
        <translation>Oneskorenie</translation>
    </message>
    <message>
        <source>Enable delay display.</source>
        <translation>Zapnúť zobrazenie oneskorenia.</translation>
    </message>
</context>
<context>
    <name>Parameter::DelayOffset</name>
    <message>
        <source>Delay for fine tuning the starting position of the acquisition.</source>
        <translation>Oneskorenie na jemné doladenie počiatočnej polohy zberu dát.</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nula</translation>
    </message>
</context>
<context>
    <name>Parameter::DepthAmplitude</name>
    <message>
        <source>Depth/Amp Mode</source>
        <translation>Režim hĺbka/ampl.</translation>
    </message>
    <message>
        <source>Depth/Amplitude Mode</source>
        <translation>Režim hĺbka/amplitúda</translation>
    </message>
    <message>
        <source>Toggles the extraction mode for the view.</source>
        <translation>Prepína režim extrakcie pohľadu.</translation>
    </message>
    <message>
        <source>Palette Pos.</source>
        <translation>Poloha palety</translation>
    </message>
    <message>
        <source>Palette Position</source>
        <translation>Poloha palety</translation>
    </message>
    <message>
        <source>Determine where the color palette will be displayed in view.</source>
        <translation>Určuje, kde sa v pohľade zobrazí farebná paleta.</translation>
    </message>
</context>
<context>
    <name>Parameter::DepthPath</name>
    <message>
        <source>Depth/Path Mode</source>
        <translation>Režim hĺbka/dráha</translation>
    </message>
    <message>
        <source>Toggles the display of depth or path based measures.</source>
        <translation>Prepína zobrazenie meraní podľa hĺbky alebo podľa dráhy.</translation>
    </message>
</context>
<context>
    <name>Parameter::DimensionDisplay</name>
    <message>
        <source>Dimensions</source>
        <translation>Rozmery</translation>
    </message>
    <message>
        <source>Enable dimensions display.</source>
        <translation>Zapnúť zobrazenie rozmerov.</translation>
    </message>
</context>
<context>
    <name>Parameter::Direction</name>
    <message>
        <source>Direction</source>
        <translation>Smer</translation>
    </message>
    <message>
        <source>Direction of the weld.</source>
        <translation>Smer zvaru.</translation>
    </message>
    <message>
        <source>Weld Direction</source>
        <translation>Smer zvaru</translation>
    </message>
</context>
<context>
    <name>Parameter::Display</name>
    <message>
        <source>Display ruler</source>
        <translation>Zobraziť pravítko</translation>
    </message>
    <message>
        <source>Whether or not we should show this ruler.</source>
        <translation>Či sa má toto pravítko zobraziť.</translation>
    </message>
</context>
<context>
    <name>Parameter::DisplayMode</name>
    <message>
        <source>Display Mode</source>
        <translation>Režim zobrazenia</translation>
    </message>
    <message>
        <source>Sets a specific viewing mode for the 3D display.</source>
        <translation>Nastaví konkrétny režim zobrazenia pre 3D zobrazenie.</translation>
    </message>
</context>
<context>
    <name>Parameter::Distance</name>
    <message>
        <source>%1 Distance</source>
        <translation>Vzdialenosť %1</translation>
    </message>
    <message>
        <source>The acquisition distance on axis %1, refering to (Axis %1 Start)</source>
        <translation>Vzdialenosť zberu dát na osi %1, vzťahujúca sa na (začiatok osi %1)</translation>
    </message>
</context>
<context>
    <name>Parameter::DotsGrid</name>
    <message>
        <source>Dots Grid</source>
        <translation>Bodová mriežka</translation>
    </message>
    <message>
        <source>Enable Dots grid display.</source>
        <translation>Zapnúť zobrazenie bodovej mriežky.</translation>
    </message>
</context>
<context>
    <name>Parameter::DoubleResolution</name>
    <message>
        <source>Double Resolution cannot be active if only one element is used.</source>
        <translation>Dvojité rozlíšenie nemôže byť aktívne, ak sa používa len jeden prvok.</translation>
    </message>
    <message>
        <source>Double Res</source>
        <translation>Dvojité rozl.</translation>
    </message>
    <message>
        <source>Double Resolution</source>
        <translation>Dvojité rozlíšenie</translation>
    </message>
    <message>
        <source>Option to double the effective resolution of the array by applying alternate odd and even aperture sizes.</source>
        <translation>Možnosť zdvojnásobiť efektívne rozlíšenie poľa striedaním nepárnych a párnych veľkostí apertúry.</translation>
    </message>
</context>
<context>
    <name>Parameter::ERS</name>
    <message>
        <source>No equivalent reflector size was found.</source>
        <translation>Nenašla sa ekvivalentná veľkosť reflektora.</translation>
    </message>
    <message>
        <source>DGS is not active.</source>
        <translation>DGS nie je aktívne.</translation>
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
        <translation>%1: maska prvkov "%2" obsahuje iný znak ako 0 alebo 1</translation>
    </message>
    <message>
        <source>All elements of the probe are disabled</source>
        <translation>Všetky prvky sondy sú vypnuté</translation>
    </message>
    <message>
        <source>Ele. Act. Mask</source>
        <translation>Maska akt. prvkov</translation>
    </message>
    <message>
        <source>Element Activation Mask</source>
        <translation>Maska aktivácie prvkov</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementDisplay</name>
    <message>
        <source>Elements</source>
        <translation>Prvky</translation>
    </message>
    <message>
        <source>Enable element(s) display.</source>
        <translation>Zapnúť zobrazenie prvku(ov).</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementLayout</name>
    <message>
        <source>Element Layout</source>
        <translation>Rozloženie prvkov</translation>
    </message>
    <message>
        <source>The element position inside the probe.</source>
        <translation>Poloha prvku v sonde.</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementOffsetDim1</name>
    <message>
        <source>Distance between element 1 and the side of the probe, along dimension 1.</source>
        <translation>Vzdialenosť medzi prvkom 1 a bokom sondy v rozmere 1.</translation>
    </message>
    <message>
        <source>Element Offset Dimension 1</source>
        <translation>Posun prvku v rozmere 1</translation>
    </message>
    <message>
        <source>Elmt Offset Dim 1</source>
        <translation>Posun prvku rozm. 1</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementOffsetDim2</name>
    <message>
        <source>Distance between element 1 and the side of the probe, along dimension 2.</source>
        <translation>Vzdialenosť medzi prvkom 1 a bokom sondy v rozmere 2.</translation>
    </message>
    <message>
        <source>Element Offset Dimension 2</source>
        <translation>Posun prvku v rozmere 2</translation>
    </message>
    <message>
        <source>Elmt Offset Dim 2</source>
        <translation>Posun prvku rozm. 2</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementPitchDim1</name>
    <message>
        <source>Center-to-center distance between elements along dimension 1 (a.k.a. kerf).</source>
        <translation>Vzdialenosť stredov prvkov v rozmere 1 (rozstup).</translation>
    </message>
    <message>
        <source>Element Pitch Dimension 1</source>
        <translation>Rozstup prvkov v rozmere 1</translation>
    </message>
    <message>
        <source>Elmt Pitch Dim 1</source>
        <translation>Rozstup prvkov rozm. 1</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementPitchDim2</name>
    <message>
        <source>Center-to-center distance between elements along dimension 2 (a.k.a. kerf).</source>
        <translation>Vzdialenosť stredov prvkov v rozmere 2 (rozstup).</translation>
    </message>
    <message>
        <source>Element Pitch Dimension 2</source>
        <translation>Rozstup prvkov v rozmere 2</translation>
    </message>
    <message>
        <source>Elmt Pitch Dim 2</source>
        <translation>Rozstup prvkov rozm. 2</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementSizeDim1</name>
    <message>
        <source>Elmt Diameter</source>
        <translation>Priemer prvku</translation>
    </message>
    <message>
        <source>Elmt Size Dim 1</source>
        <translation>Veľkosť prvku rozm. 1</translation>
    </message>
    <message>
        <source>Element Diameter</source>
        <translation>Priemer prvku</translation>
    </message>
    <message>
        <source>Element Size Dimension 1</source>
        <translation>Veľkosť prvku v rozmere 1</translation>
    </message>
    <message>
        <source>References the size of the elements along the dimension 1.</source>
        <translation>Veľkosť prvkov v rozmere 1.</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementSizeDim2</name>
    <message>
        <source>Element Size Dimension 2</source>
        <translation>Veľkosť prvku v rozmere 2</translation>
    </message>
    <message>
        <source>Elmt Size Dim 2</source>
        <translation>Veľkosť prvku rozm. 2</translation>
    </message>
    <message>
        <source>References the size of the elements along the dimension 2.</source>
        <translation>Veľkosť prvkov v rozmere 2.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaCLOffset</name>
    <message>
        <source>Enc. Area CL Offset</source>
        <translation>Posun obl. sním. od CL</translation>
    </message>
    <message>
        <source>Encoder Area CL Offset</source>
        <translation>Posun oblasti snímača od CL</translation>
    </message>
    <message>
        <source>Encoder Area Center Line Offset</source>
        <translation>Posun oblasti snímača od stredovej čiary</translation>
    </message>
    <message>
        <source>The offset of the encoding area origin away from the center line.</source>
        <translation>Posun počiatku snímanej oblasti od stredovej čiary.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaCLPos</name>
    <message>
        <source>Enc. Area CL Pos</source>
        <translation>Poloha obl. sním. na CL</translation>
    </message>
    <message>
        <source>Encoder Area CL Pos</source>
        <translation>Poloha oblasti snímača na CL</translation>
    </message>
    <message>
        <source>Encoder Area Center Line Position</source>
        <translation>Poloha oblasti snímača na stredovej čiare</translation>
    </message>
    <message>
        <source>The offset of the encoding area origin on the center line axis, from the part datum.</source>
        <translation>Posun počiatku snímanej oblasti na osi stredovej čiary od nulového bodu dielu.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaRotation</name>
    <message>
        <source>Enc. Area Rotation</source>
        <translation>Otočenie obl. sním.</translation>
    </message>
    <message>
        <source>Encoder Area Rotation</source>
        <translation>Otočenie oblasti snímača</translation>
    </message>
    <message>
        <source>The angle of the encoding area scan axis relative to the center line axis.</source>
        <translation>Uhol osi skenovania snímanej oblasti voči osi stredovej čiary.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedAxisReference</name>
    <message>
        <source>Choose the reference of the encoded axis.</source>
        <translation>Zvoľte referenciu snímanej osi.</translation>
    </message>
    <message>
        <source>Encoded Axis Ref.</source>
        <translation>Ref. snímanej osi</translation>
    </message>
    <message>
        <source>Encoded Axis Reference</source>
        <translation>Referencia snímanej osi</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedFileSize</name>
    <message>
        <source>Data File Size</source>
        <translation>Veľkosť dátového súboru</translation>
    </message>
    <message>
        <source>The resulting file size.</source>
        <translation>Výsledná veľkosť súboru.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedScrollingMode</name>
    <message>
        <source>View Scrolling Mode</source>
        <translation>Režim posúvania pohľadu</translation>
    </message>
    <message>
        <source>Choose the scrolling mode of the view.</source>
        <translation>Zvoľte režim posúvania pohľadu.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncoderCalibDistance</name>
    <message>
        <source>Calib Distance</source>
        <translation>Kal. vzdialenosť</translation>
    </message>
    <message>
        <source>How long the calibration distance should be</source>
        <translation>Aká dlhá má byť kalibračná vzdialenosť</translation>
    </message>
</context>
<context>
    <name>Parameter::EncoderInfo</name>
    <message>
        <source>Encoder Info</source>
        <translation>Informácie o snímači dráhy</translation>
    </message>
    <message>
        <source>Insert the encoder configuration details into the report.</source>
        <translation>Vložiť údaje o konfigurácii snímača dráhy do protokolu.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodingSpeedBFMax</name>
    <message>
        <source>Max BF Encod Speed</source>
        <translation>Max. rýchl. snímania BF</translation>
    </message>
    <message>
        <source>Max Beamformer Encoding Speed</source>
        <translation>Max. rýchlosť snímania tvarovača zväzku</translation>
    </message>
    <message>
        <source>Maximum encoding speed (estimated) based on hardware limitation, 25% of duty cycle on beam former.</source>
        <translation>Najvyššia rýchlosť snímania (odhad) podľa obmedzení hardvéru, 25% pracovného cyklu tvarovača zväzku.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodingSpeedPhysicMax</name>
    <message>
        <source>Evaluation of the maximal encoding speed based on physics, when working at 100% duty cycle.</source>
        <translation>Odhad najvyššej rýchlosti snímania podľa fyziky pri 100% pracovnom cykle.</translation>
    </message>
    <message>
        <source>Max Phys. Enc. Speed</source>
        <translation>Max. fyz. rýchl. snímania</translation>
    </message>
    <message>
        <source>Max Physical Encoding Speed</source>
        <translation>Max. fyzikálna rýchlosť snímania</translation>
    </message>
</context>
<context>
    <name>Parameter::Envelope</name>
    <message>
        <source>Envelope</source>
        <translation>Obálka</translation>
    </message>
    <message>
        <source>Enable envelope mode.</source>
        <translation>Zapnúť režim obálky.</translation>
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
        <translation>Zvolí rozsah pásmového filtra, ktorý pre použitú sondu maximalizuje pomer signál–šum.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirmwareVersion</name>
    <message>
        <source>Acquisition Firmware</source>
        <translation>Firmvér zberu dát</translation>
    </message>
    <message>
        <source>The firmware version of the acquisition board.</source>
        <translation>Verzia firmvéru dosky zberu dát.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirstActiveElementRx</name>
    <message>
        <source>First Act Elmt RX</source>
        <translation>Prvý akt. prvok prijímača</translation>
    </message>
    <message>
        <source>First Elmt RX</source>
        <translation>Prvý prvok prijímača</translation>
    </message>
    <message>
        <source>The First element used in Reception.</source>
        <translation>Prvý prvok použitý pri príjme.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirstActiveElementTx</name>
    <message>
        <source>First Act Elmt TX</source>
        <translation>Prvý akt. prvok vysielača</translation>
    </message>
    <message>
        <source>First Elmt TX</source>
        <translation>Prvý prvok vysielača</translation>
    </message>
    <message>
        <source>The First element used in Transmission.</source>
        <translation>Prvý prvok použitý pri vysielaní.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirstElement</name>
    <message>
        <source>First Element Pin #</source>
        <translation>Kolík prvého prvku #</translation>
    </message>
    <message>
        <source>First Elmt Pin #</source>
        <translation>Kolík prv. prvku #</translation>
    </message>
    <message>
        <source>The pin on which the probe's first element is connected to on the probe connector.</source>
        <translation>Kolík konektora sondy, ku ktorému je pripojený prvý prvok sondy.</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalDistance</name>
    <message>
        <source>Focal Dist</source>
        <translation>Ohnisk. vzd.</translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation>Ohnisková vzdialenosť</translation>
    </message>
    <message>
        <source>Focal distance, please refer to help for advice on setting focal distance for different inspections.</source>
        <translation>Ohnisková vzdialenosť; rady na jej nastavenie pre rôzne skúšky nájdete v pomocníkovi.</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalDistanceTx</name>
    <message>
        <source>The transmit focal distance cannot be found without a part thickness above 0.</source>
        <translation>Ohniskovú vzdialenosť vysielania nemožno určiť bez hrúbky dielu väčšej ako 0.</translation>
    </message>
    <message>
        <source>Focal Dist TX</source>
        <translation>Ohnisk. vzd. vysielača</translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation>Ohnisková vzdialenosť</translation>
    </message>
    <message>
        <source>Focal distance, please refer to help for advice on setting focal distance for different inspections.</source>
        <translation>Ohnisková vzdialenosť; rady na jej nastavenie pre rôzne skúšky nájdete v pomocníkovi.</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalLaw</name>
    <message>
        <source>FL</source>
        <translation>FZ</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalLawList</name>
    <message>
        <source>Check the angles, the focalisation and the focal distance on the Scan page.</source>
        <translation>Skontrolujte uhly, fokusáciu a ohniskovú vzdialenosť na stránke Skenovanie.</translation>
    </message>
    <message>
        <source>Correct the start and stop angles or the focalisation on the Scan page.</source>
        <translation>Opravte počiatočný a koncový uhol alebo fokusáciu na stránke Skenovanie.</translation>
    </message>
    <message>
        <source>Correct the active elements on the Scan page.</source>
        <translation>Opravte aktívne prvky na stránke Skenovanie.</translation>
    </message>
    <message>
        <source>Lower the number of beams (the angles, the resolution or the elements) on the Scan page.</source>
        <translation>Znížte počet zväzkov (uhlami, rozlíšením alebo prvkami) na stránke Skenovanie.</translation>
    </message>
    <message>
        <source>Check the probe, its wedge and the part on the Probe, Wedge and Part pages.</source>
        <translation>Skontrolujte sondu, jej klin a diel na stránkach Sonda, Klin a Diel.</translation>
    </message>
    <message>
        <source>the start angle (%1) is above the stop angle (%2). Set a start angle below the stop angle on the Scan page.</source>
        <translation>počiatočný uhol (%1) je väčší ako koncový uhol (%2). Na stránke Skenovanie nastavte počiatočný uhol menší ako koncový.</translation>
    </message>
    <message>
        <source>the angular resolution (%1) makes no steps from the start angle (%2) to the stop angle (%3). Correct it on the Scan page.</source>
        <translation>pri uhlovom rozlíšení (%1) nevzniká žiadny krok od počiatočného uhla (%2) po koncový uhol (%3). Opravte ho na stránke Skenovanie.</translation>
    </message>
    <message>
        <source>The second wedge does not follow the first: choose %1 in "%2" on the Geometry page.</source>
        <translation>Druhý klin nenasleduje prvý: vyberte %1 v „%2“ na stránke Geometria.</translation>
    </message>
    <message>
        <source>The beams of the two wedges do not meet: widen "%1" on the Geometry page.</source>
        <translation>Zväzky oboch klinov sa nestretávajú: zväčšite „%1“ na stránke Geometria.</translation>
    </message>
    <message>
        <source>no probe is selected for the scan. Choose one on the Scan page.</source>
        <translation>pre skenovanie nie je vybraná žiadna sonda. Vyberte ju na stránke Skenovanie.</translation>
    </message>
    <message>
        <source>a value of the scan, of its probe or of its wedge cannot be used. Check them on the Scan, Probe and Wedge pages.</source>
        <translation>niektorú hodnotu skenovania, jeho sondy alebo klinu nemožno použiť. Skontrolujte ich na stránkach Skenovanie, Sonda a Klin.</translation>
    </message>
    <message>
        <source>Focal Law calculation: %1</source>
        <translation>Výpočet fokusačných zákonov: %1</translation>
    </message>
    <message>
        <source>the part has no velocity for the wave mode of the scan. Enter it on the Part page or change the wave mode on the Scan page.</source>
        <translation>diel nemá rýchlosť pre druh vlny skenovania. Zadajte ju na stránke Diel alebo zmeňte druh vlny na stránke Skenovanie.</translation>
    </message>
    <message>
        <source>the active elements (%1 to %2) do not fit the probe. Correct the first and last active elements on the Scan page.</source>
        <translation>aktívne prvky (%1 až %2) sa nezmestia do sondy. Opravte prvý a posledný aktívny prvok na stránke Skenovanie.</translation>
    </message>
    <message>
        <source>the probe %1 has a value the calculation cannot use. Check it on the Probe page.</source>
        <translation>sonda %1 má hodnotu, ktorú výpočet nemôže použiť. Skontrolujte ju na stránke Sonda.</translation>
    </message>
    <message>
        <source>the wedge of the probe %1 has a value the calculation cannot use. Check it on the Wedge page.</source>
        <translation>klin sondy %1 má hodnotu, ktorú výpočet nemôže použiť. Skontrolujte ju na stránke Klin.</translation>
    </message>
    <message>
        <source>%1 (%2) is not valid. Correct it on the Scan page.</source>
        <translation>%1 (%2) nie je platné. Opravte to na stránke Skenovanie.</translation>
    </message>
</context>
<context>
    <name>Parameter::Focalisation</name>
    <message>
        <source>Focalisation</source>
        <translation>Fokusácia</translation>
    </message>
    <message>
        <source>The measurement used to define the focalisation pattern.</source>
        <translation>Veličina, ktorá určuje spôsob fokusácie.</translation>
    </message>
</context>
<context>
    <name>Parameter::FollowPeak</name>
    <message>
        <source>Gate Follow Peak</source>
        <translation>Sledovanie špičky clonou</translation>
    </message>
    <message>
        <source>When enabled, the gate will attempt to reposition itself over a peak signal by changing position.</source>
        <translation>Ak je zapnuté, clona sa pokúsi premiestniť nad signál špičky zmenou polohy.</translation>
    </message>
</context>
<context>
    <name>Parameter::FrameQty</name>
    <message>
        <source>The grid holds %1 frames, more than the %2 a file can number.</source>
        <translation>Mriežka obsahuje %1 rámcov, viac než %2, ktoré dokáže súbor očíslovať.</translation>
    </message>
</context>
<context>
    <name>Parameter::FrameRange</name>
    <message>
        <source>Frame Range</source>
        <translation>Rozsah rámcov</translation>
    </message>
    <message>
        <source>Length of the zoomed area, in frame quantity.</source>
        <translation>Dĺžka priblíženej oblasti v počte rámcov.</translation>
    </message>
</context>
<context>
    <name>Parameter::FrameStart</name>
    <message>
        <source>Frame Start</source>
        <translation>Počiatočný rámec</translation>
    </message>
    <message>
        <source>First frame of the zoomed area.</source>
        <translation>Prvý rámec priblíženej oblasti.</translation>
    </message>
</context>
<context>
    <name>Parameter::Frequency</name>
    <message>
        <source>Defines the center frequency of the probe connected to the device.</source>
        <translation>Určuje strednú frekvenciu sondy pripojenej k prístroju.</translation>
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
        <translation>Konektor I/O</translation>
    </message>
    <message>
        <source>Select I/O connector behaviour.</source>
        <translation>Zvoľte správanie konektora I/O.</translation>
    </message>
</context>
<context>
    <name>Parameter::GPIOOutputSignal</name>
    <message>
        <source>Output %1</source>
        <translation>Výstup %1</translation>
    </message>
    <message>
        <source>LED %1</source>
        <translation>LED %1</translation>
    </message>
    <message>
        <source>Signal or status used to trigger GPIO port output %1.</source>
        <translation>Signál alebo stav, ktorý spúšťa výstup %1 portu GPIO.</translation>
    </message>
    <message>
        <source>Signal or status used to trigger LED %1.</source>
        <translation>Signál alebo stav, ktorý spúšťa LED %1.</translation>
    </message>
</context>
<context>
    <name>Parameter::Gain</name>
    <message>
        <source>%1 Gain</source>
        <translation>%1 Zosilnenie</translation>
    </message>
    <message>
        <source>Changes the level of amplification on each channel, for this scan.</source>
        <translation>Mení úroveň zosilnenia na každom kanáli pre toto skenovanie.</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Zosilnenie</translation>
    </message>
</context>
<context>
    <name>Parameter::GainInfo</name>
    <message>
        <source>Gain</source>
        <translation>Zosilnenie</translation>
    </message>
</context>
<context>
    <name>Parameter::GainRef</name>
    <message>
        <source>Ref Gain</source>
        <translation>Ref. zosilnenie</translation>
    </message>
    <message>
        <source>The reference level of amplification on each channel, for this scan.</source>
        <translation>Referenčná úroveň zosilnenia na každom kanáli pre toto skenovanie.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateAlarmState</name>
    <message>
        <source>Alarms</source>
        <translation>Alarmy</translation>
    </message>
    <message>
        <source>Type of alarm indicator.</source>
        <translation>Typ indikátora alarmu.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateOneRange</name>
    <message>
        <source>Gate 1 Range</source>
        <translation>Rozsah clony 1</translation>
    </message>
    <message>
        <source>Indicates the range of the first gate.</source>
        <translation>Udáva rozsah prvej clony.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateOneStart</name>
    <message>
        <source>Gate 1 Start</source>
        <translation>Začiatok clony 1</translation>
    </message>
    <message>
        <source>Indicates the start position of the first gate.</source>
        <translation>Udáva počiatočnú polohu prvej clony.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateTwoRange</name>
    <message>
        <source>Gate 2 Range</source>
        <translation>Rozsah clony 2</translation>
    </message>
    <message>
        <source>Indicates the range of the second gate.</source>
        <translation>Udáva rozsah druhej clony.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateTwoStart</name>
    <message>
        <source>Gate 2 Start</source>
        <translation>Začiatok clony 2</translation>
    </message>
    <message>
        <source>Indicates the start position of the second gate.</source>
        <translation>Udáva počiatočnú polohu druhej clony.</translation>
    </message>
</context>
<context>
    <name>Parameter::GatesAmplitude</name>
    <message>
        <source>Amplitude level of the gate in the A-scan view.</source>
        <translation>Úroveň amplitúdy clony v pohľade A-scan.</translation>
    </message>
    <message>
        <source>Gate Level</source>
        <translation>Úroveň clony</translation>
    </message>
</context>
<context>
    <name>Parameter::Grids</name>
    <message>
        <source>Grids</source>
        <translation>Mriežky</translation>
    </message>
    <message>
        <source>Enable grids display.</source>
        <translation>Zapnúť zobrazenie mriežok.</translation>
    </message>
</context>
<context>
    <name>Parameter::HazDisplay</name>
    <message>
        <source>HAZ</source>
        <translation>TOO</translation>
    </message>
    <message>
        <source>Enable HAZ display.</source>
        <translation>Zapnúť zobrazenie TOO.</translation>
    </message>
</context>
<context>
    <name>Parameter::HeatAffectedZone</name>
    <message>
        <source>HAZ</source>
        <translation>TOO</translation>
    </message>
    <message>
        <source>Heat Affected Zone</source>
        <translation>Tepelne ovplyvnená oblasť</translation>
    </message>
    <message>
        <source>Heat Affected Zone of the inspected part.</source>
        <translation>Tepelne ovplyvnená oblasť skúšaného dielu.</translation>
    </message>
</context>
<context>
    <name>Parameter::Height</name>
    <message>
        <source>Front Height</source>
        <translation>Predná výška</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>%1 Bevel Height</source>
        <translation>Výška úkosu %1</translation>
    </message>
    <message>
        <source>%1 Height</source>
        <translation>Výška %1</translation>
    </message>
    <message>
        <source>Bevel height calculated from root to part surface.</source>
        <translation>Výška úkosu vypočítaná od koreňa po povrch dielu.</translation>
    </message>
    <message>
        <source>Height of the wedge.</source>
        <translation>Výška klinu.</translation>
    </message>
</context>
<context>
    <name>Parameter::Hidden</name>
    <message>
        <source>Hide TCG</source>
        <translation>Skryť TCG</translation>
    </message>
    <message>
        <source>Hide TCG Curves</source>
        <translation>Skryť krivky TCG</translation>
    </message>
    <message>
        <source>Hide the TCG curves.</source>
        <translation>Skryje krivky TCG.</translation>
    </message>
</context>
<context>
    <name>Parameter::HighPrf</name>
    <message>
        <source>High PRF may cause phantom echoes.</source>
        <translation>Vysoká PRF môže spôsobiť fantómové echá.</translation>
    </message>
</context>
<context>
    <name>Parameter::HighScanPower</name>
    <message>
        <source>High scan power</source>
        <translation>Vysoký výkon skenovania</translation>
    </message>
    <message>
        <source>Power Circuit load exceeded (Tip: calculated using the Voltage, PRF and Pulse Width parameters)</source>
        <translation>Prekročené zaťaženie napájacieho obvodu (tip: vypočítané z parametrov napätie, PRF a šírka impulzu)</translation>
    </message>
    <message>
        <source>Scan Power Requirement is too high (Tip: calculated using the Voltage, PRF and Pulse Width parameters)</source>
        <translation>Požiadavka na výkon skenovania je príliš vysoká (tip: vypočítané z parametrov napätie, PRF a šírka impulzu)</translation>
    </message>
</context>
<context>
    <name>Parameter::HighVoltage</name>
    <message>
        <source>High Voltage (&gt;200V)</source>
        <translation>Vysoké napätie (&gt;200V)</translation>
    </message>
</context>
<context>
    <name>Parameter::HorizontalGrid</name>
    <message>
        <source>Horizontal Grid</source>
        <translation>Vodorovná mriežka</translation>
    </message>
    <message>
        <source>Enable horizontal grid display.</source>
        <translation>Zapnúť zobrazenie vodorovnej mriežky.</translation>
    </message>
</context>
<context>
    <name>Parameter::IFTCulling</name>
    <message>
        <source>IFT Culling</source>
        <translation>Orezanie IFT</translation>
    </message>
    <message>
        <source>Keep only the samples past the IFT gate.</source>
        <translation>Ponechať len vzorky za clonou IFT.</translation>
    </message>
</context>
<context>
    <name>Parameter::Id</name>
    <message>
        <source>Axis ID</source>
        <translation>ID osi</translation>
    </message>
    <message>
        <source>Index of the axis/encoder</source>
        <translation>Index osi/snímača dráhy</translation>
    </message>
</context>
<context>
    <name>Parameter::IftActive</name>
    <message>
        <source>Enables part interface triggering for this scan.</source>
        <translation>Zapne spúšťanie od rozhrania dielu pre toto skenovanie.</translation>
    </message>
    <message>
        <source>IFT Active</source>
        <translation>IFT aktívne</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateRange</name>
    <message>
        <source>IFT Gate Range</source>
        <translation>Rozsah clony IFT</translation>
    </message>
    <message>
        <source>IFT Range</source>
        <translation>Rozsah IFT</translation>
    </message>
    <message>
        <source>Lapse of time to search for the part interface.</source>
        <translation>Časový úsek na hľadanie rozhrania dielu.</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateStart</name>
    <message>
        <source>IFT Gate Start</source>
        <translation>Začiatok clony IFT</translation>
    </message>
    <message>
        <source>IFT Start</source>
        <translation>Začiatok IFT</translation>
    </message>
    <message>
        <source>Time at which the part interface search should begin.</source>
        <translation>Čas, v ktorom sa má začať hľadanie rozhrania dielu.</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateThreshold</name>
    <message>
        <source>IFT Gate Threshold</source>
        <translation>Prah clony IFT</translation>
    </message>
    <message>
        <source>IFT Threshold</source>
        <translation>Prah IFT</translation>
    </message>
    <message>
        <source>Threshold, in %FSH, to consider for the interface trigger.</source>
        <translation>Prah v %FSH, ktorý sa berie do úvahy pri spúšťaní od rozhrania.</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateType</name>
    <message>
        <source>IFT Gate Type</source>
        <translation>Typ clony IFT</translation>
    </message>
</context>
<context>
    <name>Parameter::InCalibration</name>
    <message>
        <source>%1 in cal.</source>
        <translation>%1 v kal.</translation>
    </message>
    <message>
        <source>%1 in calibration</source>
        <translation>%1 v kalibrácii</translation>
    </message>
</context>
<context>
    <name>Parameter::IndexEncoder</name>
    <message>
        <source>I.Axis</source>
        <translation>Os posuvu</translation>
    </message>
</context>
<context>
    <name>Parameter::IndexFrame</name>
    <message>
        <source>Index Frame</source>
        <translation>Rámec posuvu</translation>
    </message>
</context>
<context>
    <name>Parameter::IndexOffset</name>
    <message>
        <source>W%1 Index Off.</source>
        <translation>Posuv K%1</translation>
    </message>
    <message>
        <source>Wedge %1 Index Offset</source>
        <translation>Posun klinu %1 v osi posuvu</translation>
    </message>
    <message>
        <source>Translate the probe in the x axis according to the origin (Center Line).</source>
        <translation>Posunie sondu v osi x vzhľadom na počiatok (stredovú čiaru).</translation>
    </message>
</context>
<context>
    <name>Parameter::InspectionInfo</name>
    <message>
        <source>Insert the inspection details into the report.</source>
        <translation>Vložiť údaje o skúške do protokolu.</translation>
    </message>
    <message>
        <source>Inspection Info</source>
        <translation>Informácie o skúške</translation>
    </message>
</context>
<context>
    <name>Parameter::Interpolate</name>
    <message>
        <source>Creates TCG curves for all focal laws based on existing TCG curves.</source>
        <translation>Vytvorí krivky TCG pre všetky fokusačné zákony na základe existujúcich kriviek TCG.</translation>
    </message>
    <message>
        <source>Multi-Beam</source>
        <translation>Viac zväzkov</translation>
    </message>
    <message>
        <source>Multi-Beam Interpolation</source>
        <translation>Viaczväzková interpolácia</translation>
    </message>
</context>
<context>
    <name>Parameter::Invert</name>
    <message>
        <source>%1 Invert Dir</source>
        <translation>%1 obrátiť smer</translation>
    </message>
    <message>
        <source>The invert axis %1 parameter indicates if the encoder axis %1 direction should be reversed.</source>
        <translation>Parameter obrátenia osi %1 udáva, či sa má obrátiť smer osi %1 snímača dráhy.</translation>
    </message>
</context>
<context>
    <name>Parameter::IsBlinking</name>
    <message>
        <source>Blink</source>
        <translation>Blikanie</translation>
    </message>
    <message>
        <source>When enabled, the cursor blinks.</source>
        <translation>Ak je zapnuté, kurzor bliká.</translation>
    </message>
</context>
<context>
    <name>Parameter::IsDualPolarity</name>
    <message>
        <source>Dual Polarity</source>
        <translation>Dvojitá polarita</translation>
    </message>
    <message>
        <source>Dual Polarity Gate</source>
        <translation>Clona s dvojitou polaritou</translation>
    </message>
</context>
<context>
    <name>Parameter::IsInScanArea</name>
    <message>
        <source>Is In Scan Area</source>
        <translation>Je v oblasti skenovania</translation>
    </message>
</context>
<context>
    <name>Parameter::ItemSelection</name>
    <message>
        <source>Probe</source>
        <translation>Sonda</translation>
    </message>
    <message>
        <source>Select a probe.</source>
        <translation>Vyberte sondu.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skenovanie</translation>
    </message>
    <message>
        <source>Select a scan.</source>
        <translation>Vyberte skenovanie.</translation>
    </message>
</context>
<context>
    <name>Parameter::JobCustomerName</name>
    <message>
        <source>Describes the type of job, or the customer name. Printed in the report.</source>
        <translation>Opisuje typ zákazky alebo meno zákazníka. Tlačí sa v protokole.</translation>
    </message>
    <message>
        <source>Job/Customer</source>
        <translation>Zákazka/zákazník</translation>
    </message>
</context>
<context>
    <name>Parameter::KeepMeasurementBar</name>
    <message>
        <source>During live acquisition or analysis mode, always shows the measurement bar. Otherwise, it is shown only when focusing the views.</source>
        <translation>Počas živého zberu dát alebo analýzy vždy zobrazuje merací panel. Inak sa zobrazuje len pri zameraní pohľadov.</translation>
    </message>
    <message>
        <source>Keep Meas. Bar</source>
        <translation>Ponechať merací panel</translation>
    </message>
</context>
<context>
    <name>Parameter::LWRemovalIndicators</name>
    <message>
        <source>LW Removal Indicator</source>
        <translation>Indikátor odstránenia LV</translation>
    </message>
    <message>
        <source>Show the lateral wave removal indicators in the TOFD and A-SCAN view.</source>
        <translation>Zobraziť indikátory odstránenia laterálnej vlny v pohľade TOFD a A-SCAN.</translation>
    </message>
</context>
<context>
    <name>Parameter::LWRemovalThreshold</name>
    <message>
        <source>LW Removal Factor</source>
        <translation>Faktor odstránenia LV</translation>
    </message>
    <message>
        <source>Lateral Wave Removal Factor</source>
        <translation>Faktor odstránenia laterálnej vlny</translation>
    </message>
    <message>
        <source>The factor used to remove the lateral wave.</source>
        <translation>Faktor použitý na odstránenie laterálnej vlny.</translation>
    </message>
</context>
<context>
    <name>Parameter::LWVelocity</name>
    <message>
        <source>Adjusts LW velocity of the wedge material. Typical perspex, plexiglas, and ultem : 2.2 to 2.8 mm/µs. Water is 1.48 mm/µs.</source>
        <translation>Nastavuje rýchlosť L v materiáli klinu. Typicky perspex, plexisklo a ultem: 2.2 až 2.8 mm/µs. Voda 1.48 mm/µs.</translation>
    </message>
    <message>
        <source>Wedge Velocity LW</source>
        <translation>Rýchlosť L v kline</translation>
    </message>
</context>
<context>
    <name>Parameter::Language</name>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Language used by the user interface.</source>
        <translation>Jazyk používateľského rozhrania.</translation>
    </message>
</context>
<context>
    <name>Parameter::LastActiveElementId</name>
    <message>
        <source>Last Act Elmt %1</source>
        <translation>Posl. akt. prvok %1</translation>
    </message>
    <message>
        <source>Last Elmt %1</source>
        <translation>Posledný prvok %1</translation>
    </message>
    <message>
        <source>RX</source>
        <translation>Prijímač</translation>
    </message>
    <message>
        <source>Reception</source>
        <translation>Príjem</translation>
    </message>
    <message>
        <source>TX</source>
        <translation>Vysielač</translation>
    </message>
    <message>
        <source>The Last element used in %1.</source>
        <translation>Posledný prvok použitý pri: %1.</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>Vysielanie</translation>
    </message>
</context>
<context>
    <name>Parameter::LastCalibration</name>
    <message>
        <source>Last Calib.</source>
        <translation>Posl. kal.</translation>
    </message>
    <message>
        <source>Last Calibration</source>
        <translation>Posledná kalibrácia</translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWaveIFTPeakPolarity</name>
    <message>
        <source>LW Peak Polarity</source>
        <translation>Polarita špičky LV</translation>
    </message>
    <message>
        <source>Lateral Wave Peak Polarity</source>
        <translation>Polarita špičky laterálnej vlny</translation>
    </message>
    <message>
        <source>The peak polarity used for signal straightening.</source>
        <translation>Polarita špičky použitá na vyrovnanie signálu.</translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWaveIFTTolerance</name>
    <message>
        <source>LW Trig. Tolerance</source>
        <translation>Tolerancia spúšťania LV</translation>
    </message>
    <message>
        <source>Lateral Wave Trigger Tolerance</source>
        <translation>Tolerancia spúšťania laterálnej vlny</translation>
    </message>
    <message>
        <source>The tolerance of the trigger used for signal straightening.</source>
        <translation>Tolerancia spúšťania použitá na vyrovnanie signálu.</translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWavePosition</name>
    <message>
        <source>Measured position of the lateral wave.</source>
        <translation>Nameraná poloha laterálnej vlny.</translation>
    </message>
    <message>
        <source>Ruler LW Pos.</source>
        <translation>Poloha LV na pravítku</translation>
    </message>
    <message>
        <source>Ruler Lateral Wave Position</source>
        <translation>Poloha laterálnej vlny na pravítku</translation>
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
        <translation>Ľavé pravítko</translation>
    </message>
    <message>
        <source>Enable left ruler display.</source>
        <translation>Zapnúť zobrazenie ľavého pravítka.</translation>
    </message>
</context>
<context>
    <name>Parameter::LegendDisplay</name>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Enable legend display.</source>
        <translation>Zapnúť zobrazenie legendy.</translation>
    </message>
</context>
<context>
    <name>Parameter::Length</name>
    <message>
        <source>Length</source>
        <translation>Dĺžka</translation>
    </message>
    <message>
        <source>Length of the wedge side. In most cases, this is the longest dimension.</source>
        <translation>Dĺžka strany klinu. Vo väčšine prípadov je to najdlhší rozmer.</translation>
    </message>
</context>
<context>
    <name>Parameter::LengthPerTick</name>
    <message>
        <source>%1 Encoder tick width</source>
        <translation>%1 krok snímača dráhy</translation>
    </message>
    <message>
        <source>%1 tick width</source>
        <translation>%1 krok</translation>
    </message>
    <message>
        <source>How large each tick increments the axis position</source>
        <translation>O koľko sa s každým impulzom zvýši poloha na osi</translation>
    </message>
</context>
<context>
    <name>Parameter::LoadFailed</name>
    <message>
        <source>File loading failed</source>
        <translation>Načítanie súboru zlyhalo</translation>
    </message>
</context>
<context>
    <name>Parameter::Location</name>
    <message>
        <source>Bevel Location</source>
        <translation>Umiestnenie úkosu</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Umiestnenie</translation>
    </message>
    <message>
        <source>Location of the bevel.</source>
        <translation>Umiestnenie úkosu.</translation>
    </message>
</context>
<context>
    <name>Parameter::LocationRef</name>
    <message>
        <source>Describes the specific location on the part. Printed in the report.</source>
        <translation>Opisuje konkrétne miesto na diele. Tlačí sa v protokole.</translation>
    </message>
    <message>
        <source>Location Ref</source>
        <translation>Ref. umiestnenia</translation>
    </message>
    <message>
        <source>Location Reference</source>
        <translation>Referencia umiestnenia</translation>
    </message>
</context>
<context>
    <name>Parameter::LockSetup</name>
    <message>
        <source>If set, locks the entire inspection configuration, except for measurement tools.</source>
        <translation>Ak je zapnuté, uzamkne celú konfiguráciu skúšky okrem meracích nástrojov.</translation>
    </message>
    <message>
        <source>Lock Setup</source>
        <translation>Uzamknúť nastavenie</translation>
    </message>
</context>
<context>
    <name>Parameter::Locked</name>
    <message>
        <source>Locked</source>
        <translation>Zamknuté</translation>
    </message>
    <message>
        <source>When enabled, the cursor cannot be moved.</source>
        <translation>Ak je zapnuté, kurzorom nemožno pohnúť.</translation>
    </message>
</context>
<context>
    <name>Parameter::LongName</name>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>The unique identifier used for this cursor.</source>
        <translation>Jedinečný identifikátor tohto kurzora.</translation>
    </message>
</context>
<context>
    <name>Parameter::LongWaveVelocity</name>
    <message>
        <source>Longitudinal wave velocity (mm/µs or in/µs).</source>
        <translation>Rýchlosť pozdĺžnej vlny (mm/µs alebo in/µs).</translation>
    </message>
    <message>
        <source>Velocity LW</source>
        <translation>Rýchlosť L</translation>
    </message>
</context>
<context>
    <name>Parameter::LowDiskSpace</name>
    <message>
        <source>Low Disk Space</source>
        <translation>Málo miesta na disku</translation>
    </message>
    <message>
        <source>Low Space</source>
        <translation>Málo miesta</translation>
    </message>
    <message>
        <source>Whether or not the storage device is running low on disk space.</source>
        <translation>Či na úložnom zariadení dochádza miesto na disku.</translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalActive</name>
    <message>
        <source>Activate LW Removal</source>
        <translation>Aktivovať odstránenie LV</translation>
    </message>
    <message>
        <source>Activate Lateral Wave Removal</source>
        <translation>Aktivovať odstránenie laterálnej vlny</translation>
    </message>
    <message>
        <source>Activate the LW removal feature. The result is shown in the TOFD view.</source>
        <translation>Aktivuje odstránenie laterálnej vlny. Výsledok sa zobrazí v pohľade TOFD.</translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalZoneRange</name>
    <message>
        <source>LW Zone Range</source>
        <translation>Rozsah zóny LV</translation>
    </message>
    <message>
        <source>Lateral Wave Zone Range</source>
        <translation>Rozsah zóny laterálnej vlny</translation>
    </message>
    <message>
        <source>The range of the zone where LW removal is applied.</source>
        <translation>Rozsah zóny, v ktorej sa uplatňuje odstránenie LV.</translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalZoneStart</name>
    <message>
        <source>LW Zone Start</source>
        <translation>Začiatok zóny LV</translation>
    </message>
    <message>
        <source>Lateral Wave Zone Start</source>
        <translation>Začiatok zóny laterálnej vlny</translation>
    </message>
    <message>
        <source>The start position of the zone where LW removal is applied.</source>
        <translation>Počiatočná poloha zóny, v ktorej sa uplatňuje odstránenie LV.</translation>
    </message>
</context>
<context>
    <name>Parameter::Manufacturer</name>
    <message>
        <source>Manufacturer</source>
        <translation>Výrobca</translation>
    </message>
    <message>
        <source>Probe manufacturing company. Printed in the report.</source>
        <translation>Výrobca sondy. Tlačí sa v protokole.</translation>
    </message>
    <message>
        <source>Wedge manufacturing company. Printed in the report.</source>
        <translation>Výrobca klinu. Tlačí sa v protokole.</translation>
    </message>
</context>
<context>
    <name>Parameter::MasterProbeName</name>
    <message>
        <source>W%1 Follows</source>
        <translation>K%1 nasleduje</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žiadne</translation>
    </message>
</context>
<context>
    <name>Parameter::Material</name>
    <message>
        <source>Material</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Material currently inspected.</source>
        <translation>Práve skúšaný materiál.</translation>
    </message>
</context>
<context>
    <name>Parameter::MaxFrameRate</name>
    <message>
        <source>Target Frame Rate</source>
        <translation>Cieľová snímková frekvencia</translation>
    </message>
    <message>
        <source>Max Frame Rate</source>
        <translation>Max. snímková frekvencia</translation>
    </message>
    <message>
        <source>Maximum Frame Rate</source>
        <translation>Najvyššia snímková frekvencia</translation>
    </message>
    <message>
        <source>Frame rate limit, in images per second. (Does not apply when encoded)</source>
        <translation>Obmedzenie snímkovej frekvencie v snímkach za sekundu. (Neplatí pri snímaní dráhy)</translation>
    </message>
</context>
<context>
    <name>Parameter::MaxVoltageAlgo</name>
    <message>
        <source>Invalid value string</source>
        <translation>Neplatný reťazec hodnoty</translation>
    </message>
    <message>
        <source>Incorrect number of argument for power function, found %1, need 2</source>
        <translation>Nesprávny počet argumentov mocninovej funkcie: nájdených %1, potrebné 2</translation>
    </message>
</context>
<context>
    <name>Parameter::MaximumDepthPosition</name>
    <message>
        <source>Max Depth Pos</source>
        <translation>Max. poloha hĺbky</translation>
    </message>
    <message>
        <source>Maximum Depth Position</source>
        <translation>Najväčšia poloha hĺbky</translation>
    </message>
</context>
<context>
    <name>Parameter::MaximumRelativeDepthPosition</name>
    <message>
        <source>Max Rel Depth Pos</source>
        <translation>Max. rel. poloha hĺbky</translation>
    </message>
    <message>
        <source>Maximum Relative Depth Position</source>
        <translation>Najväčšia relatívna poloha hĺbky</translation>
    </message>
</context>
<context>
    <name>Parameter::MeasureItemSelection</name>
    <message>
        <source>Measurement Selection</source>
        <translation>Výber merania</translation>
    </message>
</context>
<context>
    <name>Parameter::MeasurementBarItem</name>
    <message>
        <source>N/A</source>
        <comment>text shown when the measure in the measurement bar is unavailable</comment>
        <translation>neuv.</translation>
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
        <translation>Počiatočná dráha clony</translation>
    </message>
    <message>
        <source>Gate Stop Path</source>
        <translation>Koncová dráha clony</translation>
    </message>
</context>
<context>
    <name>Parameter::MinimumDepthPosition</name>
    <message>
        <source>Min Depth Pos</source>
        <translation>Min. poloha hĺbky</translation>
    </message>
    <message>
        <source>Minimum Depth Position</source>
        <translation>Najmenšia poloha hĺbky</translation>
    </message>
</context>
<context>
    <name>Parameter::MinimumRelativeDepthPosition</name>
    <message>
        <source>Min Rel Depth Pos</source>
        <translation>Min. rel. poloha hĺbky</translation>
    </message>
    <message>
        <source>Minimum Relative Depth Position</source>
        <translation>Najmenšia relatívna poloha hĺbky</translation>
    </message>
</context>
<context>
    <name>Parameter::Model</name>
    <message>
        <source>Model #</source>
        <translation>Model č.</translation>
    </message>
    <message>
        <source>Model number or brand of the probe. Printed in the report.</source>
        <translation>Číslo modelu alebo značka sondy. Tlačí sa v protokole.</translation>
    </message>
    <message>
        <source>Model number or brand of the wedge. Printed in the report.</source>
        <translation>Číslo modelu alebo značka klinu. Tlačí sa v protokole.</translation>
    </message>
</context>
<context>
    <name>Parameter::Name</name>
    <message>
        <source>Enc. Name</source>
        <translation>Názov sním.</translation>
    </message>
    <message>
        <source>Encoder Name</source>
        <translation>Názov snímača dráhy</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>The name of the encoders setup. For identification purposes only.</source>
        <translation>Názov nastavenia snímačov dráhy. Len na identifikáciu.</translation>
    </message>
</context>
<context>
    <name>Parameter::NameGeneration</name>
    <message>
        <source>Identifier appended to file name when saving new data files.</source>
        <translation>Identifikátor pripojený k názvu súboru pri ukladaní nových dátových súborov.</translation>
    </message>
    <message>
        <source>Name Generation</source>
        <translation>Tvorba názvov</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElements</name>
    <message>
        <source>Nb Elmts</source>
        <translation>Poč. prvkov</translation>
    </message>
    <message>
        <source>Number of Elements</source>
        <translation>Počet prvkov</translation>
    </message>
    <message>
        <source>The number of elements in the probe.</source>
        <translation>Počet prvkov sondy.</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsDim1</name>
    <message>
        <source>Nb Elmt Dim 1</source>
        <translation>Poč. prvkov rozm. 1</translation>
    </message>
    <message>
        <source>Number of Elements Dimension 1</source>
        <translation>Počet prvkov v rozmere 1</translation>
    </message>
    <message>
        <source>The number of elements in the first dimension of the probe.</source>
        <translation>Počet prvkov sondy v prvom rozmere.</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsDim2</name>
    <message>
        <source>Nb Elmt Dim 2</source>
        <translation>Poč. prvkov rozm. 2</translation>
    </message>
    <message>
        <source>Number of Elements Dimension 2</source>
        <translation>Počet prvkov v rozmere 2</translation>
    </message>
    <message>
        <source>The number of elements in the second dimension of the probe.</source>
        <translation>Počet prvkov sondy v druhom rozmere.</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsUsed</name>
    <message>
        <source>Same channel is used as TX and RX but with two different muxes.</source>
        <translation>Ten istý kanál sa používa ako vysielač aj prijímač, ale s dvoma rôznymi multiplexormi.</translation>
    </message>
    <message>
        <source>Number of elements used cannot be higher than %1 when sectorial scan is used.</source>
        <translation>Pri sektorovom skenovaní nemôže byť počet použitých prvkov vyšší ako %1.</translation>
    </message>
</context>
<context>
    <name>Parameter::NearField</name>
    <message>
        <source>Near Field</source>
        <translation>Blízke pole</translation>
    </message>
    <message>
        <source>Enable near field display.</source>
        <translation>Zapnúť zobrazenie blízkeho poľa.</translation>
    </message>
</context>
<context>
    <name>Parameter::NonDefaultAcqFreq</name>
    <message>
        <source>Non-default Acquisition Frequency</source>
        <translation>Nepredvolená vzorkovacia frekvencia</translation>
    </message>
</context>
<context>
    <name>Parameter::OffsetCenter</name>
    <message>
        <source>%1 Bevel Height Offset</source>
        <translation>%1 posun výšky úkosu</translation>
    </message>
    <message>
        <source>%1 Height Offset</source>
        <translation>%1 posun výšky</translation>
    </message>
    <message>
        <source>Bevel height offset.</source>
        <translation>Posun výšky úkosu.</translation>
    </message>
</context>
<context>
    <name>Parameter::OffsetCenterX</name>
    <message>
        <source>%1 Bevel X Offset</source>
        <translation>%1 posun úkosu v X</translation>
    </message>
    <message>
        <source>%1 X Offset</source>
        <translation>%1 posun v X</translation>
    </message>
    <message>
        <source>Bevel X offset.</source>
        <translation>Posun úkosu v X.</translation>
    </message>
</context>
<context>
    <name>Parameter::OperatorName</name>
    <message>
        <source>Name of the operator/inspector. Printed in the report.</source>
        <translation>Meno operátora/skúšobného technika. Tlačí sa v protokole.</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
</context>
<context>
    <name>Parameter::OperatorQualification</name>
    <message>
        <source>Qualification</source>
        <translation>Kvalifikácia</translation>
    </message>
    <message>
        <source>Qualification(s) of the operator/inspector. Printed in the report.</source>
        <translation>Kvalifikácia operátora/skúšobného technika. Tlačí sa v protokole.</translation>
    </message>
</context>
<context>
    <name>Parameter::Orientation</name>
    <message>
        <source>View Orientation</source>
        <translation>Orientácia pohľadu</translation>
    </message>
    <message>
        <source>Choose the orientation of the view.</source>
        <translation>Zvoľte orientáciu pohľadu.</translation>
    </message>
</context>
<context>
    <name>Parameter::OverlayNbSkips</name>
    <message>
        <source>Half Skip</source>
        <translation>Polovičný skok</translation>
    </message>
    <message>
        <source>Half Skip Overlays</source>
        <translation>Prekrytia polovičných skokov</translation>
    </message>
    <message>
        <source>Number of parts (half-skips) to display in 3D view.</source>
        <translation>Počet úsekov dielu (polovičných skokov) zobrazených v 3D pohľade.</translation>
    </message>
    <message>
        <source>Number of parts (half-skips) to display in 2D view.</source>
        <translation>Počet úsekov dielu (polovičných skokov) zobrazených v 2D pohľade.</translation>
    </message>
</context>
<context>
    <name>Parameter::OwnerView</name>
    <message>
        <source>View</source>
        <translation>Pohľad</translation>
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
        <translation>Tento prístroj nepodporuje súčasné PA a UT.</translation>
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
        <translation>Vzdialenosť stredov sond (PCS)</translation>
    </message>
    <message>
        <source>Enable Probe Center Spacing display (TOFD only).</source>
        <translation>Zapnúť zobrazenie vzdialenosti stredov sond (PCS) (len TOFD).</translation>
    </message>
</context>
<context>
    <name>Parameter::PRF</name>
    <message>
        <source>Controls the maximum A-Scan pulser repetition frequency. The actual PRF may be reduced by range and delay settings. See manual.</source>
        <translation>Riadi najvyššiu opakovaciu frekvenciu impulzov A-Scan. Skutočnú PRF môžu znížiť nastavenia rozsahu a oneskorenia. Pozri príručku.</translation>
    </message>
    <message>
        <source>Max PRF</source>
        <translation>Max. PRF</translation>
    </message>
    <message>
        <source>Max Pulse Repetition Freq</source>
        <translation>Max. opakovacia frekvencia impulzov</translation>
    </message>
</context>
<context>
    <name>Parameter::Palette</name>
    <message>
        <source>View Palette</source>
        <translation>Paleta pohľadu</translation>
    </message>
    <message>
        <source>Selects the color palette used to show the amplitude or depth in views.</source>
        <translation>Zvolí farebnú paletu, ktorou sa v pohľadoch zobrazuje amplitúda alebo hĺbka.</translation>
    </message>
</context>
<context>
    <name>Parameter::ParamList</name>
    <message>
        <source>N/A</source>
        <comment>text shown when item is unavailable in the choice list</comment>
        <translation>neuv.</translation>
    </message>
</context>
<context>
    <name>Parameter::PartDisplay</name>
    <message>
        <source>Part</source>
        <translation>Diel</translation>
    </message>
    <message>
        <source>Enable part display.</source>
        <translation>Zapnúť zobrazenie dielu.</translation>
    </message>
</context>
<context>
    <name>Parameter::PartGeometry</name>
    <message>
        <source>Part Geometry</source>
        <translation>Geometria dielu</translation>
    </message>
    <message>
        <source>Shape of the part to inspect.</source>
        <translation>Tvar skúšaného dielu.</translation>
    </message>
</context>
<context>
    <name>Parameter::PartOverlay</name>
    <message>
        <source>Part Overlay</source>
        <translation>Prekrytie dielu</translation>
    </message>
    <message>
        <source>Enable part overlay display.</source>
        <translation>Zapnúť zobrazenie prekrytia dielu.</translation>
    </message>
</context>
<context>
    <name>Parameter::PartSerialNumber</name>
    <message>
        <source>Serial #</source>
        <translation>Výrobné č.</translation>
    </message>
    <message>
        <source>Serial number of the part currently being inspected. Printed in the report.</source>
        <translation>Výrobné číslo práve skúšaného dielu. Tlačí sa v protokole.</translation>
    </message>
</context>
<context>
    <name>Parameter::PitchCatch</name>
    <message>
        <source>Are the probes used in pitch-and-catch?</source>
        <translation>Používajú sa sondy v usporiadaní vysielač–prijímač?</translation>
    </message>
    <message>
        <source>Pitch and Catch</source>
        <translation>Vysielač–prijímač</translation>
    </message>
    <message>
        <source>Pitch-Catch</source>
        <translation>Vysielač–prijímač</translation>
    </message>
</context>
<context>
    <name>Parameter::PowerSaving</name>
    <message>
        <source>Power Saving</source>
        <translation>Úspora energie</translation>
    </message>
    <message>
        <source>Power saving options.</source>
        <translation>Možnosti úspory energie.</translation>
    </message>
</context>
<context>
    <name>Parameter::PowerSupply</name>
    <message>
        <source>Total Power</source>
        <translation>Celkový výkon</translation>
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
        <translation>Sonda s fázovaným poľom používa najviac 128 prvkov.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeBackDistance</name>
    <message>
        <source>Probe Back Dist</source>
        <translation>Zadná vzd. sondy</translation>
    </message>
    <message>
        <source>Probe Back Distance</source>
        <translation>Zadná vzdialenosť sondy</translation>
    </message>
    <message>
        <source>Probe offset on wedge, referenced from the back of the wedge.</source>
        <translation>Posun sondy na kline meraný od zadnej strany klinu.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenter3d</name>
    <message>
        <source>Probe Center (3D)</source>
        <translation>Stred sondy (3D)</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenterFromBack</name>
    <message>
        <source>Probe Center</source>
        <translation>Stred sondy</translation>
    </message>
    <message>
        <source>Probe Center From Wedge Back</source>
        <translation>Stred sondy od zadnej strany klinu</translation>
    </message>
    <message>
        <source>Probe offset on wedge, referenced from the probe elements center to the back of the wedge.</source>
        <translation>Posun sondy na kline meraný od stredu prvkov sondy po zadnú stranu klinu.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenterSpacing</name>
    <message>
        <source>W%1 Spacing/PCS</source>
        <translation>K%1 vzdialenosť/PCS</translation>
    </message>
    <message>
        <source>W%1 Probe Center Spacing</source>
        <translation>K%1 vzdialenosť stredov sond</translation>
    </message>
    <message>
        <source>Distance between interface center of each associated probe.</source>
        <translation>Vzdialenosť medzi stredmi rozhrania jednotlivých priradených sond.</translation>
    </message>
    <message>
        <source>Distance between interface center of each probe used in this scan.</source>
        <translation>Vzdialenosť medzi stredmi rozhrania jednotlivých sond použitých v tomto skenovaní.</translation>
    </message>
    <message>
        <source>PCS</source>
        <translation>PCS</translation>
    </message>
    <message>
        <source>Probe Center Spacing</source>
        <translation>Vzdialenosť stredov sond (PCS)</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeInfo</name>
    <message>
        <source>Insert the probe configuration details into the report.</source>
        <translation>Vložiť údaje o konfigurácii sondy do protokolu.</translation>
    </message>
    <message>
        <source>Probe Info</source>
        <translation>Informácie o sonde</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeInset</name>
    <message>
        <source>Depth of the probe insertion in the wedge.</source>
        <translation>Hĺbka zapustenia sondy v kline.</translation>
    </message>
    <message>
        <source>Probe Inset</source>
        <translation>Zapustenie sondy</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeNameRx</name>
    <message>
        <source>Probe RX</source>
        <translation>Prijímacia sonda</translation>
    </message>
    <message>
        <source>The receive probe used for this scan.</source>
        <translation>Prijímacia sonda použitá pre toto skenovanie.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeNameTx</name>
    <message>
        <source>Probe TX</source>
        <translation>Vysielacia sonda</translation>
    </message>
    <message>
        <source>Probe TX/RX</source>
        <translation>Vysielacia/prijímacia sonda</translation>
    </message>
    <message>
        <source>The transmit probe used for this scan.</source>
        <translation>Vysielacia sonda použitá pre toto skenovanie.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeQty</name>
    <message>
        <source>Choose the number of probes you are using. For a pulse-echo setup, choose 1. For a pitch-&amp;-catch or tandem setup, choose 2.</source>
        <translation>Zvoľte počet používaných sond. Pre zapojenie impulz-odraz zvoľte 1. Pre zapojenie vysielač-&amp;-prijímač alebo tandem zvoľte 2.</translation>
    </message>
    <message>
        <source>Probe Qty</source>
        <translation>Poč. sond</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeSideDistance</name>
    <message>
        <source>Probe Side Dist</source>
        <translation>Bočná vzd. sondy</translation>
    </message>
    <message>
        <source>Probe Side Distance</source>
        <translation>Bočná vzdialenosť sondy</translation>
    </message>
    <message>
        <source>Probe offset on wedge,referenced from the side of the wedge.</source>
        <translation>Posun sondy na kline meraný od boku klinu.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbesPinOverlap</name>
    <message>
        <source>Probes Pin Overlap</source>
        <translation>Prekrytie kolíkov sond</translation>
    </message>
</context>
<context>
    <name>Parameter::ProcedureRef</name>
    <message>
        <source>Custom Procedure Reference identifier. Printed in the report.</source>
        <translation>Vlastný identifikátor referencie postupu. Tlačí sa v protokole.</translation>
    </message>
    <message>
        <source>Procedure Ref</source>
        <translation>Ref. postupu</translation>
    </message>
    <message>
        <source>Procedure Reference</source>
        <translation>Referencia postupu</translation>
    </message>
</context>
<context>
    <name>Parameter::PulseType</name>
    <message>
        <source>Pulse Type</source>
        <translation>Typ impulzu</translation>
    </message>
    <message>
        <source>Type of waveform used to excite the transducer.</source>
        <translation>Typ priebehu použitého na budenie meniča.</translation>
    </message>
</context>
<context>
    <name>Parameter::PulseWidth</name>
    <message>
        <source>Adjusts the width of the square wave pulser for all channels. Adjust to match the half cycle wavelength for the probe being used.</source>
        <translation>Nastaví šírku obdĺžnikového impulzu pre všetky kanály. Prispôsobte ju polovici periódy pre použitú sondu.</translation>
    </message>
    <message>
        <source>Pulse Width</source>
        <translation>Šírka impulzu</translation>
    </message>
</context>
<context>
    <name>Parameter::Radius</name>
    <message>
        <source>%1 Bevel Radius</source>
        <translation>Polomer úkosu %1</translation>
    </message>
    <message>
        <source>%1 Radius</source>
        <translation>Polomer %1</translation>
    </message>
    <message>
        <source>Part Radius</source>
        <translation>Polomer dielu</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Polomer</translation>
    </message>
    <message>
        <source>Radius of the bevel curve.</source>
        <translation>Polomer krivky úkosu.</translation>
    </message>
    <message>
        <source>Radius of the pipe.</source>
        <translation>Polomer rúry.</translation>
    </message>
    <message>
        <source>The radius of curvature of the wedge.</source>
        <translation>Polomer zakrivenia klinu.</translation>
    </message>
</context>
<context>
    <name>Parameter::RangePath</name>
    <message>
        <source>Length of the scan, for all beams.</source>
        <translation>Dĺžka skenovania pre všetky zväzky.</translation>
    </message>
    <message>
        <source>Range Path</source>
        <translation>Rozsah dráhy</translation>
    </message>
</context>
<context>
    <name>Parameter::RangeTime</name>
    <message>
        <source>Range Time</source>
        <translation>Rozsah času</translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDevice</name>
    <message>
        <source>Rec. Device</source>
        <translation>Zázn. zariadenie</translation>
    </message>
    <message>
        <source>Recording Device</source>
        <translation>Záznamové zariadenie</translation>
    </message>
    <message>
        <source>Select the device to use for recording.</source>
        <translation>Zvoľte zariadenie na záznam.</translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDeviceReady</name>
    <message>
        <source>Is the currently selected device ready for recording?</source>
        <translation>Je práve zvolené zariadenie pripravené na záznam?</translation>
    </message>
    <message>
        <source>Rec. Dev. Ready</source>
        <translation>Zázn. zar. pripravené</translation>
    </message>
    <message>
        <source>Recording Device Ready</source>
        <translation>Záznamové zariadenie pripravené</translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDuration</name>
    <message>
        <source>Recording duration</source>
        <translation>Trvanie záznamu</translation>
    </message>
    <message>
        <source>Set the time of recording in seconds. The timer ends then the recording stops.</source>
        <translation>Nastavte čas záznamu v sekundách. Keď časovač skončí, záznam sa zastaví.</translation>
    </message>
</context>
<context>
    <name>Parameter::RefAmplitude</name>
    <message>
        <source>The desired reference amplitude.</source>
        <translation>Požadovaná referenčná amplitúda.</translation>
    </message>
    <message>
        <source>(Used as reference for AWS, TCG and sensitivity)</source>
        <translation>(Používa sa ako referencia pre AWS, TCG a citlivosť)</translation>
    </message>
    <message>
        <source>Ref Amplitude</source>
        <translation>Ref. amplitúda</translation>
    </message>
    <message>
        <source>Reference Amplitude</source>
        <translation>Referenčná amplitúda</translation>
    </message>
    <message>
        <source>The peak amplitude is saturated.</source>
        <translation>Amplitúda špičky je v saturácii.</translation>
    </message>
</context>
<context>
    <name>Parameter::RefDb</name>
    <message>
        <source>No echo to compare with the reference.</source>
        <translation>Žiadne echo na porovnanie s referenciou.</translation>
    </message>
    <message>
        <source>Reference dB</source>
        <translation>Referenčné dB</translation>
    </message>
</context>
<context>
    <name>Parameter::RefTolerance</name>
    <message>
        <source>Acceptable margin of error for the TCG reference amplitude.</source>
        <translation>Prípustná odchýlka referenčnej amplitúdy TCG.</translation>
    </message>
    <message>
        <source>Amp Tolerance</source>
        <translation>Tolerancia ampl.</translation>
    </message>
    <message>
        <source>TCG Amplitude Tolerance</source>
        <translation>Tolerancia amplitúdy TCG</translation>
    </message>
</context>
<context>
    <name>Parameter::ReferenceAScan</name>
    <message>
        <source>None</source>
        <translation>Žiadne</translation>
    </message>
    <message>
        <source>Reference A-Scan</source>
        <translation>Referenčný A-Scan</translation>
    </message>
    <message>
        <source>Selects the Reference A-Scan to display in the view background.</source>
        <translation>Zvolí referenčný A-Scan, ktorý sa zobrazí v pozadí pohľadu.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorFirstDepth</name>
    <message>
        <source>Depth of the first reflector (Side-Drilled Hole or Thickness).</source>
        <translation>Hĺbka prvého reflektora (bočný vŕtaný otvor alebo hrúbka).</translation>
    </message>
    <message>
        <source>First Depth</source>
        <translation>Prvá hĺbka</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorInterval</name>
    <message>
        <source>Depth Interval</source>
        <translation>Interval hĺbky</translation>
    </message>
    <message>
        <source>Distance between each reflector, in depth. Used to increment automatically the depth, for convenience.</source>
        <translation>Vzdialenosť medzi reflektormi v hĺbke. Slúži na pohodlné automatické zvyšovanie hĺbky.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorOne</name>
    <message>
        <source>Position of the first reflector. First reference Radius (Path), SDH (Depth) or Thickness (Depth).</source>
        <translation>Poloha prvého reflektora. Prvá referencia: polomer (dráha), SDH (hĺbka) alebo hrúbka (hĺbka).</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorTwo</name>
    <message>
        <source>Position of the second reflector. Second reference Radius (Path), SDH (Depth) or Thickness (Depth).</source>
        <translation>Poloha druhého reflektora. Druhá referencia: polomer (dráha), SDH (hĺbka) alebo hrúbka (hĺbka).</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorZoneThickness</name>
    <message>
        <source>Box Height</source>
        <translation>Výška rámčeka</translation>
    </message>
    <message>
        <source>Thickness of the zone of interest around the reflector. Any data outside this zone will not be considered.</source>
        <translation>Hrúbka záujmovej zóny okolo reflektora. Dáta mimo tejto zóny sa neberú do úvahy.</translation>
    </message>
</context>
<context>
    <name>Parameter::RefractedAngle</name>
    <message>
        <source>Refracted Angle</source>
        <translation>Uhol lomu</translation>
    </message>
    <message>
        <source>Defines the refracted angle of the beam in part (using part velocity).</source>
        <translation>Určuje uhol lomu zväzku v diele (s použitím rýchlosti v diele).</translation>
    </message>
</context>
<context>
    <name>Parameter::RejectMode</name>
    <message>
        <source>Activates signal flattening when the signal is below the threshold.</source>
        <translation>Aktivuje vyhladenie signálu, keď je signál pod prahom.</translation>
    </message>
    <message>
        <source>Rejection</source>
        <translation>Potlačenie</translation>
    </message>
</context>
<context>
    <name>Parameter::RejectThreshold</name>
    <message>
        <source>Reject Threshold</source>
        <translation>Prah potlačenia</translation>
    </message>
    <message>
        <source>Rejection Threshold</source>
        <translation>Prah potlačenia</translation>
    </message>
    <message>
        <source>Signal threshold below which samples are rejected.</source>
        <translation>Prah signálu, pod ktorým sa vzorky potlačia.</translation>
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
        <translation>Cesta k súboru loga</translation>
    </message>
    <message>
        <source>Logo file path to include in report.</source>
        <translation>Cesta k súboru loga, ktoré sa vloží do protokolu.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReportType</name>
    <message>
        <source>Either Short or Long (detailed).</source>
        <translation>Krátky alebo dlhý (podrobný).</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Typ protokolu</translation>
    </message>
</context>
<context>
    <name>Parameter::ResetPositionTo</name>
    <message>
        <source>%1 Reset Pos</source>
        <translation>%1 poloha nulovania</translation>
    </message>
    <message>
        <source>%1 Reset Position</source>
        <translation>%1 poloha po nulovaní</translation>
    </message>
    <message>
        <source>The position of the encoder on reset, on axis %1 (refering to part datum).</source>
        <translation>Poloha snímača dráhy po nulovaní na osi %1 (vzhľadom na nulový bod dielu).</translation>
    </message>
</context>
<context>
    <name>Parameter::Resolution</name>
    <message>
        <source>%1 Enc Resol.</source>
        <translation>%1 rozl. snímača</translation>
    </message>
    <message>
        <source>%1 Encoder Resolution</source>
        <translation>%1 rozlíšenie snímača dráhy</translation>
    </message>
    <message>
        <source>The encoder's resolution (ticks/mm) or (ticks/inch)</source>
        <translation>Rozlíšenie snímača dráhy (impulzy/mm) alebo (impulzy/palec)</translation>
    </message>
</context>
<context>
    <name>Parameter::RightRuler</name>
    <message>
        <source>Right Ruler</source>
        <translation>Pravé pravítko</translation>
    </message>
    <message>
        <source>Enable right ruler display.</source>
        <translation>Zapnúť zobrazenie pravého pravítka.</translation>
    </message>
</context>
<context>
    <name>Parameter::RoofAngle</name>
    <message>
        <source>Defines actual machined angle of the roof angle.</source>
        <translation>Určuje skutočný obrobený uhol strechy.</translation>
    </message>
    <message>
        <source>Roof Angle</source>
        <translation>Uhol strechy</translation>
    </message>
</context>
<context>
    <name>Parameter::RootFaceLeft</name>
    <message>
        <source>Face Left</source>
        <translation>Ľavé otupenie</translation>
    </message>
    <message>
        <source>Length of root face left.</source>
        <translation>Dĺžka ľavého otupenia koreňa.</translation>
    </message>
    <message>
        <source>Root Face Left</source>
        <translation>Ľavé otupenie koreňa</translation>
    </message>
</context>
<context>
    <name>Parameter::RootFaceRight</name>
    <message>
        <source>Face Right</source>
        <translation>Pravé otupenie</translation>
    </message>
    <message>
        <source>Length of root face right.</source>
        <translation>Dĺžka pravého otupenia koreňa.</translation>
    </message>
    <message>
        <source>Root Face Right</source>
        <translation>Pravé otupenie koreňa</translation>
    </message>
</context>
<context>
    <name>Parameter::RootGap</name>
    <message>
        <source>Root Gap</source>
        <translation>Koreňová medzera</translation>
    </message>
    <message>
        <source>Root gap distance.</source>
        <translation>Vzdialenosť koreňovej medzery.</translation>
    </message>
</context>
<context>
    <name>Parameter::RotationX</name>
    <message>
        <source>X Rotation</source>
        <translation>Otočenie X</translation>
    </message>
    <message>
        <source>Rotate the probe around the x axis relative to the origin.</source>
        <translation>Otočí sondu okolo osi x vzhľadom na počiatok.</translation>
    </message>
</context>
<context>
    <name>Parameter::RotationY</name>
    <message>
        <source>Y Rotation</source>
        <translation>Otočenie Y</translation>
    </message>
    <message>
        <source>Rotate the probe around the y axis relative to the origin.</source>
        <translation>Otočí sondu okolo osi y vzhľadom na počiatok.</translation>
    </message>
</context>
<context>
    <name>Parameter::RotationZ</name>
    <message>
        <source>W%1 Rotation</source>
        <translation>Otočenie K%1</translation>
    </message>
    <message>
        <source>Wedge %1 Rotation</source>
        <translation>Otočenie klinu %1</translation>
    </message>
    <message>
        <source>Rotate the probe around the z axis relative to the origin.</source>
        <translation>Otočí sondu okolo osi z vzhľadom na počiatok.</translation>
    </message>
</context>
<context>
    <name>Parameter::Rulers</name>
    <message>
        <source>Rulers</source>
        <translation>Pravítka</translation>
    </message>
    <message>
        <source>Enable rulers display.</source>
        <translation>Zapnúť zobrazenie pravítok.</translation>
    </message>
</context>
<context>
    <name>Parameter::Sample</name>
    <message>
        <source>Sample #</source>
        <translation>Vzorka #</translation>
    </message>
</context>
<context>
    <name>Parameter::SamplesPerMm</name>
    <message>
        <source>Path Res.</source>
        <translation>Rozl. dráhy</translation>
    </message>
    <message>
        <source>Path Resolution</source>
        <translation>Rozlíšenie dráhy</translation>
    </message>
    <message>
        <source>The scanning resolution, either in samples/mm or samples/inch.</source>
        <translation>Rozlíšenie skenovania vo vzorkách/mm alebo vzorkách/palec.</translation>
    </message>
</context>
<context>
    <name>Parameter::Scan</name>
    <message>
        <source>No probe selected or no appropriate probe available.</source>
        <translation>Nie je vybraná žiadna sonda alebo nie je k dispozícii vhodná sonda.</translation>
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
        <translation>Os skenovania</translation>
    </message>
    <message>
        <source>Enable scan axis display.</source>
        <translation>Zapnúť zobrazenie osi skenovania.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanDutyCycle</name>
    <message>
        <source>Over duty-cycle, lower PRF and/or shorten acquisition range</source>
        <translation>Prekročený pracovný cyklus, znížte PRF a/alebo skráťte rozsah zberu dát</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanEncoder</name>
    <message>
        <source>S.Axis</source>
        <translation>Os sken.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanFrame</name>
    <message>
        <source>Scan Frame</source>
        <translation>Rámec skenovania</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanInfo</name>
    <message>
        <source>Insert the scan configuration details into the report.</source>
        <translation>Vložiť údaje o konfigurácii skenovania do protokolu.</translation>
    </message>
    <message>
        <source>Scan Info</source>
        <translation>Informácie o skenovaní</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanMono</name>
    <message>
        <source>"%1" : Incompatible Probe Selected. Mono-Element scans require mono-element probes.</source>
        <translation>"%1": vybraná nekompatibilná sonda. Jednoprvkové skenovania vyžadujú jednoprvkové sondy.</translation>
    </message>
    <message>
        <source>No probe selected or no appropriate probe available.</source>
        <translation>Nie je vybraná žiadna sonda alebo nie je k dispozícii vhodná sonda.</translation>
    </message>
    <message>
        <source>Cannot perform 2 mono-element scan on the same mono-channel</source>
        <translation>Na tom istom jednoprvkovom kanáli nemožno vykonať 2 jednoprvkové skenovania</translation>
    </message>
    <message>
        <source>TX probe must either be connected to "%1" or "%2".</source>
        <translation>Vysielacia sonda musí byť pripojená k "%1" alebo "%2".</translation>
    </message>
    <message>
        <source>TX probe is connected to "%1", RX probe must be connected to "%2".</source>
        <translation>Vysielacia sonda je pripojená k "%1", prijímacia sonda musí byť pripojená k "%2".</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanMonoTOFD</name>
    <message>
        <source>TOFD probes must be on wedges.</source>
        <translation>Sondy TOFD musia byť na klinoch.</translation>
    </message>
    <message>
        <source>TOFD scans require two probes and at least one is missing.</source>
        <translation>Skenovanie TOFD vyžaduje dve sondy a aspoň jedna chýba.</translation>
    </message>
    <message>
        <source>Dual Crystal probes are not compatible with TOFD scans.</source>
        <translation>Dvojmeničové sondy nie sú kompatibilné so skenovaním TOFD.</translation>
    </message>
    <message>
        <source>TOFD scans require identical Refracted Angles for both wedges.</source>
        <translation>Skenovanie TOFD vyžaduje rovnaké uhly lomu pre oba kliny.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanOffset</name>
    <message>
        <source>W%1 Scan Off.</source>
        <translation>K%1 posun sken.</translation>
    </message>
    <message>
        <source>Wedge %1 Scan Offset</source>
        <translation>Posun klinu %1 v osi skenovania</translation>
    </message>
    <message>
        <source>Translate the probe in the y axis according to the origin.</source>
        <translation>Posunie sondu v osi y vzhľadom na počiatok.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanPA</name>
    <message>
        <source>Incompatible Probe Selected. Phased-array scans require phased-array probes.</source>
        <translation>Vybraná nekompatibilná sonda. Skenovania s fázovaným poľom vyžadujú sondy s fázovaným poľom.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanPower</name>
    <message>
        <source>Scan Power Requirement</source>
        <translation>Požiadavka na výkon skenovania</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanQty</name>
    <message>
        <source>Scan Qty</source>
        <translation>Poč. skenovaní</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanSampleIndex</name>
    <message>
        <source>Absolute Sample #</source>
        <translation>Absolútna vzorka #</translation>
    </message>
</context>
<context>
    <name>Parameter::Screen</name>
    <message>
        <source>Screen Brightness</source>
        <translation>Jas obrazovky</translation>
    </message>
    <message>
        <source>Adjusts the brightness of the screen.</source>
        <translation>Nastaví jas obrazovky.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScrollBar</name>
    <message>
        <source>ScrollBar</source>
        <translation>Posuvník</translation>
    </message>
    <message>
        <source>Scroll Bar.</source>
        <translation>Posuvník.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScrollingMode</name>
    <message>
        <source>View Scrolling Mode</source>
        <translation>Režim posúvania pohľadu</translation>
    </message>
    <message>
        <source>Choose the scrolling mode of the view.</source>
        <translation>Zvoľte režim posúvania pohľadu.</translation>
    </message>
</context>
<context>
    <name>Parameter::Select</name>
    <message>
        <source>Measurement %1</source>
        <translation>Meranie %1</translation>
    </message>
    <message>
        <source>Measurement %1 select</source>
        <translation>Výber merania %1</translation>
    </message>
    <message>
        <source>Select which measurement you want at position %1 in the measurement bar.</source>
        <translation>Zvoľte, ktoré meranie chcete mať na pozícii %1 meracieho panela.</translation>
    </message>
</context>
<context>
    <name>Parameter::SensitivityAmplitudeTolerance</name>
    <message>
        <source>Amp Tolerance</source>
        <translation>Tolerancia ampl.</translation>
    </message>
    <message>
        <source>Amplitude Tolerance</source>
        <translation>Tolerancia amplitúdy</translation>
    </message>
    <message>
        <source>The acceptable tolerance around the desired reference amplitude.</source>
        <translation>Prípustná tolerancia okolo požadovanej referenčnej amplitúdy.</translation>
    </message>
</context>
<context>
    <name>Parameter::SensitivityCalStatus</name>
    <message>
        <source>Calibration status of the Angular Corrected Gain.</source>
        <translation>Stav kalibrácie uhlovo korigovaného zosilnenia (ACG).</translation>
    </message>
    <message>
        <source>Sensitivity Cal Status</source>
        <translation>Stav kal. citlivosti</translation>
    </message>
</context>
<context>
    <name>Parameter::SensitivityReferenceType</name>
    <message>
        <source>Ref Type</source>
        <translation>Ref. typ</translation>
    </message>
    <message>
        <source>Reference Type</source>
        <translation>Typ referencie</translation>
    </message>
    <message>
        <source>Sensitivity reference type.</source>
        <translation>Typ referencie citlivosti.</translation>
    </message>
</context>
<context>
    <name>Parameter::Serial</name>
    <message>
        <source>Serial #</source>
        <translation>Výrobné č.</translation>
    </message>
    <message>
        <source>Serial number of the probe. Printed in the report.</source>
        <translation>Výrobné číslo sondy. Tlačí sa v protokole.</translation>
    </message>
    <message>
        <source>Serial number of the wedge. Printed in the report.</source>
        <translation>Výrobné číslo klinu. Tlačí sa v protokole.</translation>
    </message>
</context>
<context>
    <name>Parameter::Setup</name>
    <message>
        <source>Encoding Setup</source>
        <translation>Nastavenie snímania</translation>
    </message>
    <message>
        <source>The encoding setup used.</source>
        <translation>Použité nastavenie snímania dráhy.</translation>
    </message>
</context>
<context>
    <name>Parameter::ShearWaveVelocity</name>
    <message>
        <source>Shear or transverse wave velocity (mm/µs or in/µs).</source>
        <translation>Rýchlosť priečnej (transverzálnej) vlny (mm/µs alebo in/µs).</translation>
    </message>
    <message>
        <source>Velocity SW</source>
        <translation>Rýchlosť T</translation>
    </message>
</context>
<context>
    <name>Parameter::ShortMenu</name>
    <message>
        <source>If set, shows most frequently used menu parameters.</source>
        <translation>Ak je zapnuté, zobrazuje najčastejšie používané parametre ponuky.</translation>
    </message>
    <message>
        <source>Short Menu</source>
        <translation>Krátka ponuka</translation>
    </message>
</context>
<context>
    <name>Parameter::ShortName</name>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>The unique identifier used for this cursor.</source>
        <translation>Jedinečný identifikátor tohto kurzora.</translation>
    </message>
</context>
<context>
    <name>Parameter::ShowBScan</name>
    <message>
        <source>Show B-Scan</source>
        <translation>Zobraziť B-Scan</translation>
    </message>
    <message>
        <source>Show B-Scan data</source>
        <translation>Zobraziť dáta B-Scan</translation>
    </message>
    <message>
        <source>Display or not the data of the B-Scan.</source>
        <translation>Zobrazí alebo nezobrazí dáta B-Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::ShowStraighteningIndicators</name>
    <message>
        <source>Show the straightening indicators in the TOFD and A-Scan view.</source>
        <translation>Zobraziť indikátory vyrovnania v pohľade TOFD a A-Scan.</translation>
    </message>
    <message>
        <source>Straight. Indicators</source>
        <translation>Indikátory vyrov.</translation>
    </message>
    <message>
        <source>Straightening Indicators</source>
        <translation>Indikátory vyrovnania</translation>
    </message>
</context>
<context>
    <name>Parameter::SignalRectification</name>
    <message>
        <source>Selects the way A-scan signals are rectified.</source>
        <translation>Zvolí spôsob usmernenia signálov A-scan.</translation>
    </message>
    <message>
        <source>Signal Rectification</source>
        <translation>Usmernenie signálu</translation>
    </message>
</context>
<context>
    <name>Parameter::Site</name>
    <message>
        <source>Describes the site/location of the job. Printed in the report.</source>
        <translation>Opisuje miesto zákazky. Tlačí sa v protokole.</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Miesto</translation>
    </message>
</context>
<context>
    <name>Parameter::SkewAngle</name>
    <message>
        <source>Angle at which the S-scan plane is skewed (from top view). Probably less than 60 degrees.</source>
        <translation>Uhol natočenia roviny S-scan (z horného pohľadu). Pravdepodobne menej ako 60 stupňov.</translation>
    </message>
    <message>
        <source>Skew Angle</source>
        <translation>Uhol natočenia</translation>
    </message>
</context>
<context>
    <name>Parameter::SlavePositionMode</name>
    <message>
        <source>Placement of the probe being followed.</source>
        <translation>Umiestnenie sledovanej sondy.</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Polohovanie</translation>
    </message>
    <message>
        <source>Positioning Mode</source>
        <translation>Režim polohovania</translation>
    </message>
</context>
<context>
    <name>Parameter::Smoothing</name>
    <message>
        <source>Selects signal smoothing intensity (Rectified signal only).</source>
        <translation>Zvolí intenzitu vyhladenia signálu (len usmernený signál).</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Vyhladenie</translation>
    </message>
</context>
<context>
    <name>Parameter::SoftwareGain</name>
    <message>
        <source>Software Gain</source>
        <translation>Softvérové zosilnenie</translation>
    </message>
    <message>
        <source>Additional gain added by the software (Analysis only).</source>
        <translation>Dodatočné zosilnenie pridané softvérom (len analýza).</translation>
    </message>
    <message>
        <source>Soft. Gain</source>
        <translation>Softv. zosilnenie</translation>
    </message>
</context>
<context>
    <name>Parameter::Start</name>
    <message>
        <source>%1 Start Pos</source>
        <translation>%1 poč. poloha</translation>
    </message>
    <message>
        <source>%1 Start Position</source>
        <translation>%1 počiatočná poloha</translation>
    </message>
    <message>
        <source>The first acquisition location on axis %1 (refering to part datum).</source>
        <translation>Prvé miesto zberu dát na osi %1 (vzhľadom na nulový bod dielu).</translation>
    </message>
</context>
<context>
    <name>Parameter::StartAngle</name>
    <message>
        <source>Angle of the first beam.</source>
        <translation>Uhol prvého zväzku.</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>Počiatočný uhol</translation>
    </message>
</context>
<context>
    <name>Parameter::StartPath</name>
    <message>
        <source>Distance at which your scan starts recording samples, for all beams.</source>
        <translation>Vzdialenosť, od ktorej skenovanie začne zaznamenávať vzorky pre všetky zväzky.</translation>
    </message>
    <message>
        <source>Start Path</source>
        <translation>Počiatočná dráha</translation>
    </message>
</context>
<context>
    <name>Parameter::StartTime</name>
    <message>
        <source>Start Time</source>
        <translation>Počiatočný čas</translation>
    </message>
</context>
<context>
    <name>Parameter::Step</name>
    <message>
        <source>%1 Step</source>
        <translation>%1 krok</translation>
    </message>
    <message>
        <source>The distance between each acquired scan (grid).</source>
        <translation>Vzdialenosť medzi jednotlivými zaznamenanými skenmi (mriežka).</translation>
    </message>
</context>
<context>
    <name>Parameter::Stop</name>
    <message>
        <source>%1 Stop Pos</source>
        <translation>%1 konc. poloha</translation>
    </message>
    <message>
        <source>The first acquisition location on axis %1 (refering to part datum).</source>
        <translation>Prvé miesto zberu dát na osi %1 (vzhľadom na nulový bod dielu).</translation>
    </message>
</context>
<context>
    <name>Parameter::StopAngleUser</name>
    <message>
        <source>Angle of the last beam.</source>
        <translation>Uhol posledného zväzku.</translation>
    </message>
    <message>
        <source>Stop Angle</source>
        <translation>Koncový uhol</translation>
    </message>
</context>
<context>
    <name>Parameter::StopPath</name>
    <message>
        <source>Distance at which your scan stops recording samples, for all beams.</source>
        <translation>Vzdialenosť, pri ktorej skenovanie prestane zaznamenávať vzorky pre všetky zväzky.</translation>
    </message>
    <message>
        <source>Stop Path</source>
        <translation>Koncová dráha</translation>
    </message>
</context>
<context>
    <name>Parameter::StopTime</name>
    <message>
        <source>Stop Time</source>
        <translation>Koncový čas</translation>
    </message>
</context>
<context>
    <name>Parameter::StreamDirection</name>
    <message>
        <source>Flow direction in the pipe.</source>
        <translation>Smer prúdenia v rúre.</translation>
    </message>
    <message>
        <source>Stream Direction</source>
        <translation>Smer prúdenia</translation>
    </message>
    <message>
        <source>Enable Stream Direction display.</source>
        <translation>Zapnúť zobrazenie smeru prúdenia.</translation>
    </message>
</context>
<context>
    <name>Parameter::SubSampling</name>
    <message>
        <source>A ratio determining how much data to discard in order to reduce the resulting file size.</source>
        <translation>Pomer, ktorý určuje, koľko dát sa zahodí na zmenšenie výsledného súboru.</translation>
    </message>
    <message>
        <source>Chosen Sub-Samp.</source>
        <translation>Zvolené podvzork.</translation>
    </message>
    <message>
        <source>Chosen Sub-Sampling</source>
        <translation>Zvolené podvzorkovanie</translation>
    </message>
    <message>
        <source>Sub-Sampling</source>
        <translation>Podvzorkovanie</translation>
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
        <translation>Pomer, ktorý určuje, koľko dát sa zahodí na zmenšenie výsledného súboru.</translation>
    </message>
    <message>
        <source>Sub-Sampling</source>
        <translation>Podvzorkovanie</translation>
    </message>
</context>
<context>
    <name>Parameter::TCGShow</name>
    <message>
        <source>Show TCG</source>
        <translation>Zobraziť TCG</translation>
    </message>
    <message>
        <source>Display TCG Curve</source>
        <translation>Zobraziť krivku TCG</translation>
    </message>
    <message>
        <source>Shows or hides the TCG Curve in the A-Scan.</source>
        <translation>Zobrazí alebo skryje krivku TCG v A-Scane.</translation>
    </message>
</context>
<context>
    <name>Parameter::TandemAutoFindAngle</name>
    <message>
        <source>Auto Find Angle</source>
        <translation>Automaticky nájsť uhol</translation>
    </message>
    <message>
        <source>Auto Find Angle mode</source>
        <translation>Režim automatického hľadania uhla</translation>
    </message>
    <message>
        <source>Use to find the optimized angle in tandem mode</source>
        <translation>Slúži na nájdenie optimálneho uhla v režime tandem</translation>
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
        <translation>Režim tandem</translation>
    </message>
    <message>
        <source>Use to make tandem scan</source>
        <translation>Slúži na skenovanie tandem</translation>
    </message>
</context>
<context>
    <name>Parameter::TheoreticalTimeBackwall</name>
    <message>
        <source>Theo. Time BW</source>
        <translation>Teor. čas ZS</translation>
    </message>
    <message>
        <source>Theoretical Time Backwall</source>
        <translation>Teoretický čas zadnej steny</translation>
    </message>
    <message>
        <source>Time distance that represents the position of the backwall (theoretical).</source>
        <translation>Časová vzdialenosť, ktorá predstavuje polohu zadnej steny (teoretickú).</translation>
    </message>
</context>
<context>
    <name>Parameter::TheoreticalTimeLateralWave</name>
    <message>
        <source>Theo. Time LW</source>
        <translation>Teor. čas LV</translation>
    </message>
    <message>
        <source>Theoretical Time Lateral Wave</source>
        <translation>Teoretický čas laterálnej vlny</translation>
    </message>
    <message>
        <source>Time distance that represents the position of the lateral wave (theoretical).</source>
        <translation>Časová vzdialenosť, ktorá predstavuje polohu laterálnej vlny (teoretickú).</translation>
    </message>
</context>
<context>
    <name>Parameter::Thickness</name>
    <message>
        <source>Thickness</source>
        <translation>Hrúbka</translation>
    </message>
    <message>
        <source>Thickness of the inspected part.</source>
        <translation>Hrúbka skúšaného dielu.</translation>
    </message>
</context>
<context>
    <name>Parameter::ThresholdPalette</name>
    <message>
        <source>Threshold %1</source>
        <translation>Prah %1</translation>
    </message>
</context>
<context>
    <name>Parameter::TiltAngle</name>
    <message>
        <source>Angle at which the S-scan plane is tilted.</source>
        <translation>Uhol naklonenia roviny S-scan.</translation>
    </message>
    <message>
        <source>Tilt Angle</source>
        <translation>Uhol naklonenia</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInAcquisition</name>
    <message>
        <source>Max Distance/Time in the Wedge, depends on exit point, focal lense delay.</source>
        <translation>Najväčšia vzdialenosť/čas v kline, závisí od výstupného bodu a oneskorenia fokusačnej šošovky.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Acquistion</source>
        <translation>Čas šírenia 1 zväzku, zber</translation>
    </message>
    <message>
        <source>Time of Flight One Beam In Acquistion</source>
        <translation>Čas šírenia jedného zväzku pri zbere dát</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInMaterial</name>
    <message>
        <source>Distance/Time in material, stopPath x 2.</source>
        <translation>Vzdialenosť/čas v materiáli, koncová dráha x 2.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Material</source>
        <translation>Čas šírenia 1 zväzku, materiál</translation>
    </message>
    <message>
        <source>Time of Flight One Beam In Material</source>
        <translation>Čas šírenia jedného zväzku v materiáli</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInWedgeMax</name>
    <message>
        <source>Max Distance/Time in the Wedge, depends on exit point, focal lense delay.</source>
        <translation>Najväčšia vzdialenosť/čas v kline, závisí od výstupného bodu a oneskorenia fokusačnej šošovky.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Wedge Max</source>
        <translation>Čas šírenia 1 zväzku, klin max.</translation>
    </message>
    <message>
        <source>Time of Flight One Beam Max</source>
        <translation>Najdlhší čas šírenia jedného zväzku</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamMax</name>
    <message>
        <source>Max Distance/Time from initial pulse to last echo. (Time in wedge max + Time in material) x 2.</source>
        <translation>Najväčšia vzdialenosť/čas od počiatočného impulzu po posledné echo. (Max. čas v kline + čas v materiáli) x 2.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Max</source>
        <translation>Max. čas šírenia 1 zväzku</translation>
    </message>
    <message>
        <source>Time of Flight One Beam Max</source>
        <translation>Najdlhší čas šírenia jedného zväzku</translation>
    </message>
</context>
<context>
    <name>Parameter::TimedRecording</name>
    <message>
        <source>Enables recording time-based timer.</source>
        <translation>Zapne časovač záznamu podľa času.</translation>
    </message>
    <message>
        <source>Timed recording</source>
        <translation>Časovaný záznam</translation>
    </message>
</context>
<context>
    <name>Parameter::Tol</name>
    <message>
        <source>Tolerance %1</source>
        <translation>Tolerancia %1</translation>
    </message>
    <message>
        <source>Attenuation for an intermediate DAC curve, in dB or percentage relative to the main DAC curve.</source>
        <translation>Útlm medziľahlej krivky DAC v dB alebo percentách vzhľadom na hlavnú krivku DAC.</translation>
    </message>
    <message>
        <source>Attenuation for an intermediate DGS curve, in dB or percentage relative to the main DGS curve.</source>
        <translation>Útlm medziľahlej krivky DGS v dB alebo percentách vzhľadom na hlavnú krivku DGS.</translation>
    </message>
</context>
<context>
    <name>Parameter::TopBevelWidth</name>
    <message>
        <source>Length of top bevel from one side to the other, including the gap.</source>
        <translation>Dĺžka horného úkosu od jednej strany k druhej vrátane medzery.</translation>
    </message>
    <message>
        <source>Top Bevel Width</source>
        <translation>Šírka horného úkosu</translation>
    </message>
</context>
<context>
    <name>Parameter::TopRuler</name>
    <message>
        <source>Top Ruler</source>
        <translation>Horné pravítko</translation>
    </message>
    <message>
        <source>Enable top ruler display.</source>
        <translation>Zapnúť zobrazenie horného pravítka.</translation>
    </message>
</context>
<context>
    <name>Parameter::TransferLoss</name>
    <message>
        <source>Transfer Loss</source>
        <translation>Prechodová strata</translation>
    </message>
    <message>
        <source>Transfer Loss - Gain compensation due to surface contact.</source>
        <translation>Prechodová strata - kompenzácia zosilnenia kvôli väzbe povrchu.</translation>
    </message>
</context>
<context>
    <name>Parameter::Translate</name>
    <message>
        <source>Translate</source>
        <translation>Posunúť</translation>
    </message>
    <message>
        <source>Translation of the reference plane for S-scan deflection. Very important for pitch-&amp;-catch skewed scans.</source>
        <translation>Posun referenčnej roviny vychýlenia S-scan. Veľmi dôležité pri natočených skenovaniach vysielač-&amp;-prijímač.</translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateX</name>
    <message>
        <source>Translate X</source>
        <translation>Posun X</translation>
    </message>
    <message>
        <source>Translate the probe in the x axis according to the origin (Center Line).</source>
        <translation>Posunie sondu v osi x vzhľadom na počiatok (stredovú čiaru).</translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateY</name>
    <message>
        <source>Translate Y</source>
        <translation>Posun Y</translation>
    </message>
    <message>
        <source>Translate the probe in the y axis according to the origin.</source>
        <translation>Posunie sondu v osi y vzhľadom na počiatok.</translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateZ</name>
    <message>
        <source>Translate Z</source>
        <translation>Posun Z</translation>
    </message>
    <message>
        <source>Translate the probe in the z axis according to the origin.</source>
        <translation>Posunie sondu v osi z vzhľadom na počiatok.</translation>
    </message>
</context>
<context>
    <name>Parameter::TravelMode</name>
    <message>
        <source>Choose the way time-base is interpreted.  Half is for pulse-echo. Full is for pitch-&amp;-catch or tandem.</source>
        <translation>Zvoľte, ako sa interpretuje časová základňa.  Polovičná pre impulz-odraz. Celá pre vysielač-&amp;-prijímač alebo tandem.</translation>
    </message>
    <message>
        <source>Travel Mode</source>
        <translation>Režim dráhy</translation>
    </message>
</context>
<context>
    <name>Parameter::Trigger</name>
    <message>
        <source>"At PRF" only works using a single non-averaged rectified UT scan</source>
        <translation>"At PRF" funguje len s jediným nepriemerovaným usmerneným skenovaním UT</translation>
    </message>
    <message>
        <source>"At PRF" is restricted to single axis encoding (Scan Axis Only).</source>
        <translation>"At PRF" je obmedzené na snímanie v jednej osi (len os skenovania).</translation>
    </message>
    <message>
        <source>Trigger at</source>
        <translation>Spúšťať pri</translation>
    </message>
    <message>
        <source>Trigger scan continuously or according to the encoder position.</source>
        <translation>Spúšťať skenovanie nepretržite alebo podľa polohy snímača dráhy.</translation>
    </message>
</context>
<context>
    <name>Parameter::TrueDepthValue</name>
    <message>
        <source>(Corrected for part thickness)</source>
        <translation>(Korigované na hrúbku dielu)</translation>
    </message>
</context>
<context>
    <name>Parameter::Type</name>
    <message>
        <source>Hardware encoders must be of same kind.</source>
        <translation>Hardvérové snímače dráhy musia byť rovnakého druhu.</translation>
    </message>
    <message>
        <source>%1 Enc Type</source>
        <translation>%1 typ sním.</translation>
    </message>
    <message>
        <source>%1 Encoder Type</source>
        <translation>%1 typ snímača dráhy</translation>
    </message>
    <message>
        <source>Defines the kind of probe used.</source>
        <translation>Určuje druh použitej sondy.</translation>
    </message>
    <message>
        <source>Defines which specific type of scan this is.</source>
        <translation>Určuje konkrétny typ tohto skenovania.</translation>
    </message>
    <message>
        <source>Probe Type</source>
        <translation>Typ sondy</translation>
    </message>
    <message>
        <source>Scan Type</source>
        <translation>Typ skenovania</translation>
    </message>
    <message>
        <source>Shape of the weld.</source>
        <translation>Tvar zvaru.</translation>
    </message>
    <message>
        <source>The shape of the wedge (if any).</source>
        <translation>Tvar klinu (ak existuje).</translation>
    </message>
    <message>
        <source>The type of encoder for axis %1</source>
        <translation>Typ snímača dráhy pre os %1</translation>
    </message>
    <message>
        <source>Wedge Type</source>
        <translation>Typ klinu</translation>
    </message>
    <message>
        <source>Weld</source>
        <translation>Zvar</translation>
    </message>
    <message>
        <source>Weld Type</source>
        <translation>Typ zvaru</translation>
    </message>
    <message>
        <source>View Type</source>
        <translation>Typ pohľadu</translation>
    </message>
</context>
<context>
    <name>Parameter::UIPalette</name>
    <message>
        <source>Background Color</source>
        <translation>Farba pozadia</translation>
    </message>
    <message>
        <source>Colors used in the user interface.</source>
        <translation>Farby používateľského rozhrania.</translation>
    </message>
</context>
<context>
    <name>Parameter::UnitSystem</name>
    <message>
        <source>Measurement system used by the device.</source>
        <translation>Sústava jednotiek používaná prístrojom.</translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Sústava jednotiek</translation>
    </message>
</context>
<context>
    <name>Parameter::UserScanType</name>
    <message>
        <source>Phased Array scans are not supported on curved surfaces.</source>
        <translation>Skenovania s fázovaným poľom nie sú podporované na zakrivených povrchoch.</translation>
    </message>
    <message>
        <source>Quantity of PA scans is over the limit of %1.</source>
        <translation>Počet skenovaní PA prekračuje limit %1.</translation>
    </message>
    <message>
        <source>Quantity of Mono-Element(incl. TOFD) scans is over the limit of %1.</source>
        <translation>Počet jednoprvkových skenovaní (vrátane TOFD) prekračuje limit %1.</translation>
    </message>
    <message>
        <source>Quantity of scans is over the limit of %1.</source>
        <translation>Počet skenovaní prekračuje limit %1.</translation>
    </message>
    <message>
        <source>Defines the specific type of scan.</source>
        <translation>Určuje konkrétny typ skenovania.</translation>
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
        <translation>Nemožno spustiť analýzu: </translation>
    </message>
    <message>
        <source>Cannot start acquisition: </source>
        <translation>Nemožno spustiť zber dát: </translation>
    </message>
    <message>
        <source>User Requested State</source>
        <translation>Stav požadovaný používateľom</translation>
    </message>
    <message>
        <source>state</source>
        <translation>stav</translation>
    </message>
</context>
<context>
    <name>Parameter::Velocity</name>
    <message>
        <source>The current material velocity used by this scan.</source>
        <translation>Aktuálna rýchlosť v materiáli použitá týmto skenovaním.</translation>
    </message>
</context>
<context>
    <name>Parameter::VerticalGrid</name>
    <message>
        <source>Vertical Grid</source>
        <translation>Zvislá mriežka</translation>
    </message>
    <message>
        <source>Enable vertical grid display.</source>
        <translation>Zapnúť zobrazenie zvislej mriežky.</translation>
    </message>
</context>
<context>
    <name>Parameter::View2dType</name>
    <message>
        <source>View Type</source>
        <translation>Typ pohľadu</translation>
    </message>
</context>
<context>
    <name>Parameter::View3DInfo</name>
    <message>
        <source>3D Views Info</source>
        <translation>Informácie o 3D pohľadoch</translation>
    </message>
    <message>
        <source>Insert 3D view images in report.</source>
        <translation>Vložiť obrázky 3D pohľadov do protokolu.</translation>
    </message>
</context>
<context>
    <name>Parameter::ViewOrientation</name>
    <message>
        <source>Orientation</source>
        <translation>Orientácia</translation>
    </message>
    <message>
        <source>Point of view for the 3D display.</source>
        <translation>Uhol pohľadu pre 3D zobrazenie.</translation>
    </message>
</context>
<context>
    <name>Parameter::ViewTag</name>
    <message>
        <source>Show Measures</source>
        <translation>Zobraziť merania</translation>
    </message>
    <message>
        <source>Show Measures in View</source>
        <translation>Zobraziť merania v pohľade</translation>
    </message>
    <message>
        <source>Enable the display of cursor measurement overlays in the view area.</source>
        <translation>Zapnúť zobrazenie prekrytí meraní kurzorov v oblasti pohľadu.</translation>
    </message>
</context>
<context>
    <name>Parameter::VirtualChannelQty</name>
    <message>
        <source>Virt. Chan. Qty</source>
        <translation>Poč. virt. kan.</translation>
    </message>
    <message>
        <source>Virtual Channel Quantity</source>
        <translation>Počet virtuálnych kanálov</translation>
    </message>
</context>
<context>
    <name>Parameter::WarningInfo</name>
    <message>
        <source>Insert the warnings details into the report.</source>
        <translation>Vložiť podrobnosti o varovaniach do protokolu.</translation>
    </message>
    <message>
        <source>Warnings Info</source>
        <translation>Informácie o varovaniach</translation>
    </message>
</context>
<context>
    <name>Parameter::WaveMode</name>
    <message>
        <source>Tells the system which material wave mode to use : Longitudinal (LW) or Shear (SW). Snell's law used accordingly.</source>
        <translation>Určuje, aký druh vlny v materiáli systém použije: pozdĺžnu (L) alebo priečnu (T). Podľa toho sa použije Snellov zákon.</translation>
    </message>
    <message>
        <source>Tells the system which material wave mode to use: Longitudinal (LW) or Shear (SW). For mono-element, set before setting Refracted Angle below.</source>
        <translation>Určuje, aký druh vlny v materiáli systém použije: pozdĺžnu (L) alebo priečnu (T). Pri jednoprvkovej sonde nastavte pred nastavením uhla lomu nižšie.</translation>
    </message>
    <message>
        <source>Wave Mode</source>
        <translation>Druh vlny</translation>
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
        <translation>Stav kalibrácie oneskorenia klinu.</translation>
    </message>
    <message>
        <source>Wedge Delay Cal Status</source>
        <translation>Stav kal. oneskorenia klinu</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayReference</name>
    <message>
        <source>Depth or Path of the reference used to calibrate the Wedge Delay.</source>
        <translation>Hĺbka alebo dráha referencie použitej na kalibráciu oneskorenia klinu.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayReferenceType</name>
    <message>
        <source>Ref Type</source>
        <translation>Ref. typ</translation>
    </message>
    <message>
        <source>Reference Type</source>
        <translation>Typ referencie</translation>
    </message>
    <message>
        <source>Wedge delay reference type.</source>
        <translation>Typ referencie oneskorenia klinu.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayTolerance</name>
    <message>
        <source>Sets the tolerance of the error in wedge delay, used in the delay correction wizard.</source>
        <translation>Nastaví toleranciu chyby oneskorenia klinu, používa ju sprievodca korekciou oneskorenia.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDisplay</name>
    <message>
        <source>Wedge</source>
        <translation>Klin</translation>
    </message>
    <message>
        <source>Enable wedge display.</source>
        <translation>Zapnúť zobrazenie klinu.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeInfo</name>
    <message>
        <source>Insert the wedge configuration details into the report.</source>
        <translation>Vložiť údaje o konfigurácii klinu do protokolu.</translation>
    </message>
    <message>
        <source>Wedge Info</source>
        <translation>Informácie o kline</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgePosition</name>
    <message>
        <source>The wedge sits on a surface without radius (the part is as thick as its radius).</source>
        <translation>Klin leží na povrchu bez polomeru (diel je taký hrubý ako jeho polomer).</translation>
    </message>
</context>
<context>
    <name>Parameter::Width</name>
    <message>
        <source>%1 Bevel Width</source>
        <translation>Šírka úkosu %1</translation>
    </message>
    <message>
        <source>%1 Width</source>
        <translation>Šírka %1</translation>
    </message>
    <message>
        <source>Length from root gap center to the weld side.</source>
        <translation>Dĺžka od stredu koreňovej medzery po bok zvaru.</translation>
    </message>
    <message>
        <source>Length of the wedge front. In most cases, this is the shortest dimension.</source>
        <translation>Dĺžka prednej strany klinu. Vo väčšine prípadov je to najkratší rozmer.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Šírka</translation>
    </message>
</context>
<context>
    <name>Parameter::WindowDisplay</name>
    <message>
        <source>Scan Area</source>
        <translation>Oblasť skenovania</translation>
    </message>
    <message>
        <source>Enable scan area display.</source>
        <translation>Zapnúť zobrazenie oblasti skenovania.</translation>
    </message>
</context>
<context>
    <name>Parameter::WireDisplay</name>
    <message>
        <source>Wire Frame Display</source>
        <translation>Drôtové zobrazenie</translation>
    </message>
    <message>
        <source>Enable wire frame display. Shows only the contour of the wedge.</source>
        <translation>Zapnúť drôtové zobrazenie. Zobrazí len obrys klinu.</translation>
    </message>
</context>
<context>
    <name>Parameter::WizardType</name>
    <message>
        <source>Calibration Mode</source>
        <translation>Režim kalibrácie</translation>
    </message>
    <message>
        <source>Select the TCG calibration mode.</source>
        <translation>Zvoľte režim kalibrácie TCG.</translation>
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
        <translation>Posun X</translation>
    </message>
    <message>
        <source>The distance between the exit point and the wedge front.</source>
        <translation>Vzdialenosť medzi výstupným bodom a prednou stranou klinu.</translation>
    </message>
</context>
<context>
    <name>Parameter::ZoomSmallestAxisSize</name>
    <message>
        <source>Zoom Axis</source>
        <translation>Os priblíženia</translation>
    </message>
    <message>
        <source>Zoom Smallest Axis factor.</source>
        <translation>Faktor priblíženia najmenšej osi.</translation>
    </message>
</context>
<context>
    <name>Parameter::ZoomView</name>
    <message>
        <source>Zoom</source>
        <translation>Priblíženie</translation>
    </message>
    <message>
        <source>Zoom factor.</source>
        <translation>Faktor priblíženia.</translation>
    </message>
</context>
<context>
    <name>Parameter::ZoomView2</name>
    <message>
        <source>Zoom</source>
        <translation>Priblíženie</translation>
    </message>
    <message>
        <source>Zoom factor.</source>
        <translation>Faktor priblíženia.</translation>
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
        <translation>FZ</translation>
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
        <translation>ot./min</translation>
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
        <translation>sním.</translation>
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
        <translation>hodín</translation>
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
        <translation>vz./in</translation>
    </message>
    <message>
        <source>spl/mm</source>
        <translation>vz./mm</translation>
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
