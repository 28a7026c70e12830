<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>List_Member</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Reference %1</source>
        <translation>Riferimento %1</translation>
    </message>
    <message>
        <source>Ch. A</source>
        <translation>Can. A</translation>
    </message>
    <message>
        <source>Ch. B</source>
        <translation>Can. B</translation>
    </message>
    <message>
        <source>LW %1</source>
        <translation>OL %1</translation>
    </message>
    <message>
        <source>SW %1</source>
        <translation>OT %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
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
        <translation>10 passi</translation>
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
        <translation>Sonda 1D con elemento 2D.</translation>
    </message>
    <message>
        <source>1D rotation angle not supported.</source>
        <translation>Angolo di rotazione 1D non supportato.</translation>
    </message>
    <message>
        <source>1D skew angle not supported.</source>
        <translation>Angolo di skew 1D non supportato.</translation>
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
        <translation>Scansione lineare 2D non supportata.</translation>
    </message>
    <message>
        <source>30 FBH Resolution Block</source>
        <translation>Blocco di risoluzione 30 FBH</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>Vista 3D</translation>
    </message>
    <message>
        <source>4-Step</source>
        <translation>4 passi</translation>
    </message>
    <message>
        <source>5-Step</source>
        <translation>5 passi</translation>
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
        <translation>A-Scan</translation>
    </message>
    <message>
        <source>ACCP Level II</source>
        <translation>ACCP livello II</translation>
    </message>
    <message>
        <source>ACCP Level III</source>
        <translation>ACCP livello III</translation>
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
        <translation>ASNT PND livello III</translation>
    </message>
    <message>
        <source>ASTM E317, Hori &amp; Verti. Lin.</source>
        <translation>ASTM E317, lin. orizz. e vert.</translation>
    </message>
    <message>
        <source>ASTM E317, Resolution</source>
        <translation>ASTM E317, risoluzione</translation>
    </message>
    <message>
        <source>AWS</source>
        <translation>AWS</translation>
    </message>
    <message>
        <source>AWS Resolution</source>
        <translation>Risoluzione AWS</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Assente</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Assoluto</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Accettato</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aria</translation>
    </message>
    <message>
        <source>Alarm 1 Inverted</source>
        <translation>Allarme 1 invertito</translation>
    </message>
    <message>
        <source>Alarm 1 On</source>
        <translation>Allarme 1 attivo</translation>
    </message>
    <message>
        <source>Alarm 2 Inverted</source>
        <translation>Allarme 2 invertito</translation>
    </message>
    <message>
        <source>Alarm 2 On</source>
        <translation>Allarme 2 attivo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>All Probe</source>
        <translation>Tutta la sonda</translation>
    </message>
    <message>
        <source>All elements are de-activated.</source>
        <translation>Tutti gli elementi sono disattivati.</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Alphabetical</source>
        <translation>Alfabetico</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Alluminio</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Ampiezza</translation>
    </message>
    <message>
        <source>Amplitude Mode</source>
        <translation>Modo ampiezza</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Angles not in same quadrant.</source>
        <translation>Angoli in quadranti diversi.</translation>
    </message>
    <message>
        <source>Angular</source>
        <translation>Angolare</translation>
    </message>
    <message>
        <source>Angular Box</source>
        <translation>Riquadro angolare</translation>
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
        <translation>Auto: medio (2.1-9.1 MHz)</translation>
    </message>
    <message>
        <source>Automated</source>
        <translation>Automatizzato</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Averaging</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Assiale</translation>
    </message>
    <message>
        <source>Axial Concave</source>
        <translation>Assiale concavo</translation>
    </message>
    <message>
        <source>Axial Convex</source>
        <translation>Assiale convesso</translation>
    </message>
    <message>
        <source>B-scan</source>
        <translation>B-Scan</translation>
    </message>
    <message>
        <source>B-scan Corrected</source>
        <translation>B-Scan corretto</translation>
    </message>
    <message>
        <source>Back Wall</source>
        <translation>Parete di fondo</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Beam View</source>
        <translation>Vista fascio</translation>
    </message>
    <message>
        <source>Beam exit point outside wedge.</source>
        <translation>Punto di uscita del fascio fuori dallo zoccolo.</translation>
    </message>
    <message>
        <source>Beam reflected back into wedge.</source>
        <translation>Fascio riflesso nello zoccolo.</translation>
    </message>
    <message>
        <source>Berylium</source>
        <translation>Berillio</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>Bottom Left Column</source>
        <translation>Colonna in basso a sinistra</translation>
    </message>
    <message>
        <source>Bottom Left Row</source>
        <translation>Riga in basso a sinistra</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>Bottom Right Column</source>
        <translation>Colonna in basso a destra</translation>
    </message>
    <message>
        <source>Bottom Right Row</source>
        <translation>Riga in basso a destra</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Basso-sinistra</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Basso-destra</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Riquadro</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Ottone</translation>
    </message>
    <message>
        <source>Broad (0.2-20.0 MHz)</source>
        <translation>Ampio (0.2-20.0 MHz)</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronzo</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrone</translation>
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
        <translation>File CSV</translation>
    </message>
    <message>
        <source>CSWIP</source>
        <translation>CSWIP</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>Cadmio</translation>
    </message>
    <message>
        <source>Calden</source>
        <translation>Calden</translation>
    </message>
    <message>
        <source>Cartesian</source>
        <translation>Cartesiano</translation>
    </message>
    <message>
        <source>Cartesian Extractor</source>
        <translation>Estrattore cartesiano</translation>
    </message>
    <message>
        <source>Ch. A RX</source>
        <translation>Can. A RX</translation>
    </message>
    <message>
        <source>Ch. A TX/RX</source>
        <translation>Can. A TX/RX</translation>
    </message>
    <message>
        <source>Ch. B RX</source>
        <translation>Can. B RX</translation>
    </message>
    <message>
        <source>Ch. B TX/RX</source>
        <translation>Can. B TX/RX</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>In carica</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Circolare</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Circonferenziale</translation>
    </message>
    <message>
        <source>Circumference Concave</source>
        <translation>Circonferenziale concavo</translation>
    </message>
    <message>
        <source>Circumference Convex</source>
        <translation>Circonferenziale convesso</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Constant Depth</source>
        <translation>Profondità costante</translation>
    </message>
    <message>
        <source>Constant Offset</source>
        <translation>Offset costante</translation>
    </message>
    <message>
        <source>Constant Path</source>
        <translation>Percorso costante</translation>
    </message>
    <message>
        <source>Constant dB</source>
        <translation>dB costante</translation>
    </message>
    <message>
        <source>Conventional</source>
        <translation>Convenzionale</translation>
    </message>
    <message>
        <source>Convex limits reached.</source>
        <translation>Limiti convessi raggiunti.</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Rame</translation>
    </message>
    <message>
        <source>Copy To</source>
        <translation>Copia in</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corretto</translation>
    </message>
    <message>
        <source>Corrected Box</source>
        <translation>Riquadro corretto</translation>
    </message>
    <message>
        <source>Corrected Cumul Frame</source>
        <translation>Frame cumulato corretto</translation>
    </message>
    <message>
        <source>Cross hair</source>
        <translation>Mirino</translation>
    </message>
    <message>
        <source>Cumul FL</source>
        <translation>LF cumulata</translation>
    </message>
    <message>
        <source>Cumul Frame</source>
        <translation>Frame cumulato</translation>
    </message>
    <message>
        <source>Cumul Sample</source>
        <translation>Campione cumulato</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursore</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Custom U/J</source>
        <translation>U/J personalizzato</translation>
    </message>
    <message>
        <source>Custom V/Bevel</source>
        <translation>V/cianfrino personalizzato</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizzato...</translation>
    </message>
    <message>
        <source>Cut angle sides equal.</source>
        <translation>Lati dell'angolo di taglio uguali.</translation>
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
        <translation>Cursore DAC</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>DD-MM-YY</source>
        <translation>GG-MM-AA</translation>
    </message>
    <message>
        <source>DGS</source>
        <translation>DGS</translation>
    </message>
    <message>
        <source>DGS Cursor</source>
        <translation>Cursore DGS</translation>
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
        <translation>Dati</translation>
    </message>
    <message>
        <source>Date Stamped</source>
        <translation>Con data</translation>
    </message>
    <message>
        <source>Date modified</source>
        <translation>Data di modifica</translation>
    </message>
    <message>
        <source>Dependency Forwarder</source>
        <translation>Inoltro delle dipendenze</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondità</translation>
    </message>
    <message>
        <source>Depth Mode</source>
        <translation>Modo profondità</translation>
    </message>
    <message>
        <source>Depth SDH</source>
        <translation>Profondità FL</translation>
    </message>
    <message>
        <source>Differential</source>
        <translation>Differenziale</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>In scarica</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Double U</source>
        <translation>Doppia U</translation>
    </message>
    <message>
        <source>Double V</source>
        <translation>Doppia V</translation>
    </message>
    <message>
        <source>Down Stream</source>
        <translation>A valle</translation>
    </message>
    <message>
        <source>Downstream</source>
        <translation>A valle</translation>
    </message>
    <message>
        <source>Dual Crystal</source>
        <translation>Doppio cristallo</translation>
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
        <translation>Est</translation>
    </message>
    <message>
        <source>Element outside wedge.</source>
        <translation>Elemento fuori dallo zoccolo.</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vuoto</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulatore</translation>
    </message>
    <message>
        <source>Encoded B-scan</source>
        <translation>B-Scan codificato</translation>
    </message>
    <message>
        <source>Encoded C-scan</source>
        <translation>C-Scan codificato</translation>
    </message>
    <message>
        <source>Encoded D-scan</source>
        <translation>D-Scan codificato</translation>
    </message>
    <message>
        <source>Encoded End</source>
        <translation>Vista frontale codificata</translation>
    </message>
    <message>
        <source>Encoded TOFD</source>
        <translation>TOFD codificato</translation>
    </message>
    <message>
        <source>Encoded Top</source>
        <translation>Vista dall'alto codificata</translation>
    </message>
    <message>
        <source>Encoder Stamped</source>
        <translation>Con posizione encoder</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Frontale</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>F-F</source>
        <translation>F-F</translation>
    </message>
    <message>
        <source>Facing</source>
        <translation>Affacciati</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Tipo di file</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome del file</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>Percorso del file</translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation>Filtrato</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Piatto</translation>
    </message>
    <message>
        <source>Flat Bottom Hole</source>
        <translation>Foro a fondo piatto</translation>
    </message>
    <message>
        <source>Focal Law</source>
        <translation>Legge focale</translation>
    </message>
    <message>
        <source>Focus behind wedge offset.</source>
        <translation>Fuoco dietro l'offset dello zoccolo.</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Primo piano</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Frame Extractor</source>
        <translation>Estrattore di frame</translation>
    </message>
    <message>
        <source>Frame Object</source>
        <translation>Oggetto frame</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>A mano libera</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Intero</translation>
    </message>
    <message>
        <source>Full Path</source>
        <translation>Percorso intero</translation>
    </message>
    <message>
        <source>Full Time</source>
        <translation>Tempo intero</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Carica completa</translation>
    </message>
    <message>
        <source>Function received invalid arguments.</source>
        <translation>La funzione ha ricevuto argomenti non validi.</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>Gate Alarm 1</source>
        <translation>Allarme gate 1</translation>
    </message>
    <message>
        <source>Gate Alarm 2</source>
        <translation>Allarme gate 2</translation>
    </message>
    <message>
        <source>Geometry View</source>
        <translation>Vista geometria</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Glass (plate)</source>
        <translation>Vetro (lastra)</translation>
    </message>
    <message>
        <source>Glycerine</source>
        <translation>Glicerina</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Graphite/Epoxy</source>
        <translation>Grafite/epossidica</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Grid Position</source>
        <translation>Posizione della griglia</translation>
    </message>
    <message>
        <source>Half Path</source>
        <translation>Mezzo percorso</translation>
    </message>
    <message>
        <source>Half Time</source>
        <translation>Mezzo tempo</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Nascosto</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>High (4.25-19.0 MHz)</source>
        <translation>Alto (4.25-19.0 MHz)</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Contrasto elevato</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Horizontal Left</source>
        <translation>Orizzontale sinistra</translation>
    </message>
    <message>
        <source>Horizontal Right</source>
        <translation>Orizzontale destra</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungherese</translation>
    </message>
    <message>
        <source>Hyperbolic</source>
        <translation>Iperbolico</translation>
    </message>
    <message>
        <source>IFT Gate</source>
        <translation>Gate IFT</translation>
    </message>
    <message>
        <source>IIW A2</source>
        <translation>IIW A2</translation>
    </message>
    <message>
        <source>IIW-Type 1</source>
        <translation>IIW tipo 1</translation>
    </message>
    <message>
        <source>IIW-Type 2</source>
        <translation>IIW tipo 2</translation>
    </message>
    <message>
        <source>IOW Beam Profile</source>
        <translation>Profilo del fascio IOW</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>File immagine</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperiale</translation>
    </message>
    <message>
        <source>Inconel</source>
        <translation>Inconel</translation>
    </message>
    <message>
        <source>Incremental</source>
        <translation>Incrementale</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Index Encoder</source>
        <translation>Encoder indice</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>Inside Pipe</source>
        <translation>Interno del tubo</translation>
    </message>
    <message>
        <source>Inspection3D</source>
        <translation>Ispezione 3D</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Invalid focalisation for scan.</source>
        <translation>Focalizzazione non valida per la scansione.</translation>
    </message>
    <message>
        <source>Invalid scan type.</source>
        <translation>Tipo di scansione non valido.</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Ferro</translation>
    </message>
    <message>
        <source>Iron, cast</source>
        <translation>Ghisa</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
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
        <translation>Mantieni max</translation>
    </message>
    <message>
        <source>L-scan</source>
        <translation>L-Scan</translation>
    </message>
    <message>
        <source>LW Velocity</source>
        <translation>Velocità OL</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitudine</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Piombo</translation>
    </message>
    <message>
        <source>Leading Flank</source>
        <translation>Fianco anteriore</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>Foglia</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Level I</source>
        <translation>Livello I</translation>
    </message>
    <message>
        <source>Level II</source>
        <translation>Livello II</translation>
    </message>
    <message>
        <source>Level III</source>
        <translation>Livello III</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Azzurro</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineare</translation>
    </message>
    <message>
        <source>Linear Fast</source>
        <translation>Lineare veloce</translation>
    </message>
    <message>
        <source>Linear Medium</source>
        <translation>Lineare medio</translation>
    </message>
    <message>
        <source>Linear P&amp;C</source>
        <translation>Lineare TX-RX</translation>
    </message>
    <message>
        <source>Linear PE</source>
        <translation>Lineare PE</translation>
    </message>
    <message>
        <source>Linear Slow</source>
        <translation>Lineare lento</translation>
    </message>
    <message>
        <source>Linear element mismatch.</source>
        <translation>Elementi lineari incoerenti.</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lungo</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitudine</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Low (0.24-7.3 MHz)</source>
        <translation>Basso (0.24-7.3 MHz)</translation>
    </message>
    <message>
        <source>MM-DD-YY</source>
        <translation>MM-GG-AA</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnesio</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Merged C-Scan</source>
        <translation>C-Scan unito</translation>
    </message>
    <message>
        <source>Merged C-Scan Encoded</source>
        <translation>C-Scan unito codificato</translation>
    </message>
    <message>
        <source>Merged End</source>
        <translation>Vista frontale unita</translation>
    </message>
    <message>
        <source>Merged End Encoded</source>
        <translation>Vista frontale unita codificata</translation>
    </message>
    <message>
        <source>Merged Side</source>
        <translation>Vista laterale unita</translation>
    </message>
    <message>
        <source>Merged Top</source>
        <translation>Vista dall'alto unita</translation>
    </message>
    <message>
        <source>Merged Top Encoded</source>
        <translation>Vista dall'alto unita codificata</translation>
    </message>
    <message>
        <source>Metal Path</source>
        <translation>Percorso nel metallo</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrico</translation>
    </message>
    <message>
        <source>Mid (2.1-9.1 MHz)</source>
        <translation>Medio (2.1-9.1 MHz)</translation>
    </message>
    <message>
        <source>Mini IIW-2</source>
        <translation>Mini IIW-2</translation>
    </message>
    <message>
        <source>Mini Resolution</source>
        <translation>Mini risoluzione</translation>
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
        <translation>Punto focale e punto di uscita del fascio non coerenti.</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Mono Circular</source>
        <translation>Mono circolare</translation>
    </message>
    <message>
        <source>Mono P&amp;C</source>
        <translation>Mono TX-RX</translation>
    </message>
    <message>
        <source>Mono PE</source>
        <translation>Mono PE</translation>
    </message>
    <message>
        <source>Mono Square</source>
        <translation>Mono quadrato</translation>
    </message>
    <message>
        <source>Mono, Full Rectified</source>
        <translation>Mono, raddrizzato intero</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Sposta in</translation>
    </message>
    <message>
        <source>Navships Test</source>
        <translation>Prova Navships</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>Nichel</translation>
    </message>
    <message>
        <source>No TOFD</source>
        <translation>Senza TOFD</translation>
    </message>
    <message>
        <source>No TOFD, Full Rectified</source>
        <translation>Senza TOFD, raddrizzato intero</translation>
    </message>
    <message>
        <source>No Type</source>
        <translation>Senza tipo</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Nessun dato</translation>
    </message>
    <message>
        <source>No interface</source>
        <translation>Nessuna interfaccia</translation>
    </message>
    <message>
        <source>No probes for scan.</source>
        <translation>Nessuna sonda per la scansione.</translation>
    </message>
    <message>
        <source>No solution found.</source>
        <translation>Nessuna soluzione trovata.</translation>
    </message>
    <message>
        <source>Non-corrected S-scan</source>
        <translation>S-Scan non corretto</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>Numerical</source>
        <translation>Numerico</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Non in linea</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Outside Pipe</source>
        <translation>Esterno del tubo</translation>
    </message>
    <message>
        <source>Overall View</source>
        <translation>Vista d'insieme</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>P1 - Mono Circular Ch. A TX/RX</source>
        <translation>P1 - Mono circolare can. A TX/RX</translation>
    </message>
    <message>
        <source>P1 - Mono Square Ch. A TX/RX</source>
        <translation>P1 - Mono quadrato can. A TX/RX</translation>
    </message>
    <message>
        <source>P1 - Phased-Array 1D</source>
        <translation>P1 - Schiera fasata 1D</translation>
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
        <translation>PA, raddrizzato intero</translation>
    </message>
    <message>
        <source>PA, Full Rectified with Wedge</source>
        <translation>PA, raddrizzato intero con zoccolo</translation>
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
        <translation>Gruppo di parametri</translation>
    </message>
    <message>
        <source>Param List</source>
        <translation>Elenco di parametri</translation>
    </message>
    <message>
        <source>Part Reference</source>
        <translation>Riferimento del pezzo</translation>
    </message>
    <message>
        <source>Part View</source>
        <translation>Vista del pezzo</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Parziale</translation>
    </message>
    <message>
        <source>Path Mode</source>
        <translation>Modo percorso</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Picco</translation>
    </message>
    <message>
        <source>PeakHold</source>
        <translation>Mantenimento picco</translation>
    </message>
    <message>
        <source>Pending Charge</source>
        <translation>Carica in attesa</translation>
    </message>
    <message>
        <source>Pending Discharge</source>
        <translation>Scarica in attesa</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Phased Array</source>
        <translation>Schiera fasata</translation>
    </message>
    <message>
        <source>Phased-Array</source>
        <translation>Schiera fasata</translation>
    </message>
    <message>
        <source>Phased-Array 1D</source>
        <translation>Schiera fasata 1D</translation>
    </message>
    <message>
        <source>Phased-Array 2D</source>
        <translation>Schiera fasata 2D</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Plan View</source>
        <translation>Vista in pianta</translation>
    </message>
    <message>
        <source>Planar</source>
        <translation>Piana</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Lamiera</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positivo</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Sonda</translation>
    </message>
    <message>
        <source>Probe View</source>
        <translation>Vista sonda</translation>
    </message>
    <message>
        <source>Probe spacing must be smaller than the diameter.</source>
        <translation>La distanza tra le sonde deve essere minore del diametro.</translation>
    </message>
    <message>
        <source>Probe1d</source>
        <translation>Sonda 1D</translation>
    </message>
    <message>
        <source>Probe2d</source>
        <translation>Sonda 2D</translation>
    </message>
    <message>
        <source>ProbeMono</source>
        <translation>Sonda mono</translation>
    </message>
    <message>
        <source>ProbeMonoCircular</source>
        <translation>Sonda mono circolare</translation>
    </message>
    <message>
        <source>Pulse Trig</source>
        <translation>Trigger impulso</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Quadrature</source>
        <translation>Quadratura</translation>
    </message>
    <message>
        <source>RX Delay Histogram</source>
        <translation>Istogramma dei ritardi RX</translation>
    </message>
    <message>
        <source>RX side</source>
        <translation>Lato RX</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Record State</source>
        <translation>Stato di registrazione</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rettangolare</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Ref</source>
        <translation>Rif.</translation>
    </message>
    <message>
        <source>Ref. A-Scan</source>
        <translation>A-Scan di rif.</translation>
    </message>
    <message>
        <source>Reject State</source>
        <translation>Stato di rifiuto</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Remoto</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>RunTime-Input</source>
        <translation>Ingresso di esecuzione</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Esecuzione</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>S/L-scan</source>
        <translation>S/L-Scan</translation>
    </message>
    <message>
        <source>S1 - Sectorial PE Gain</source>
        <translation>S1 - Settoriale PE Gain</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>SC</translation>
    </message>
    <message>
        <source>SW Velocity</source>
        <translation>Velocità OT</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scansione</translation>
    </message>
    <message>
        <source>Scan &amp; Index Axes</source>
        <translation>Assi di scansione e indice</translation>
    </message>
    <message>
        <source>Scan Axis Only</source>
        <translation>Solo asse di scansione</translation>
    </message>
    <message>
        <source>Scan Encoder</source>
        <translation>Encoder di scansione</translation>
    </message>
    <message>
        <source>Scan Trig</source>
        <translation>Trigger scansione</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Schermata</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Scorrimento</translation>
    </message>
    <message>
        <source>Scrolling B-scan</source>
        <translation>B-Scan a scorrimento</translation>
    </message>
    <message>
        <source>Scrolling C-scan</source>
        <translation>C-Scan a scorrimento</translation>
    </message>
    <message>
        <source>Scrolling D-scan</source>
        <translation>D-Scan a scorrimento</translation>
    </message>
    <message>
        <source>Scrolling End</source>
        <translation>Vista frontale a scorrimento</translation>
    </message>
    <message>
        <source>Scrolling TOFD</source>
        <translation>TOFD a scorrimento</translation>
    </message>
    <message>
        <source>Scrolling Thickness B-Scan</source>
        <translation>B-Scan di spessore a scorrimento</translation>
    </message>
    <message>
        <source>Scrolling Top</source>
        <translation>Vista dall'alto a scorrimento</translation>
    </message>
    <message>
        <source>Sectorial</source>
        <translation>Settoriale</translation>
    </message>
    <message>
        <source>Sectorial P&amp;C</source>
        <translation>Settoriale TX-RX</translation>
    </message>
    <message>
        <source>Sectorial PE</source>
        <translation>Settoriale PE</translation>
    </message>
    <message>
        <source>Sensitivity Curve</source>
        <translation>Curva di sensibilità</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Corto</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Laterale</translation>
    </message>
    <message>
        <source>Side Drilled Hole</source>
        <translation>Foro laterale</translation>
    </message>
    <message>
        <source>Sider</source>
        <translation>Laterale</translation>
    </message>
    <message>
        <source>Siders</source>
        <translation>Laterali</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argento</translation>
    </message>
    <message>
        <source>Single U</source>
        <translation>U singola</translation>
    </message>
    <message>
        <source>Single V</source>
        <translation>V singola</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovacco</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Liscio</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sud</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Ampiezza</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Spherical Shaped Hole</source>
        <translation>Foro sferico</translation>
    </message>
    <message>
        <source>Spike</source>
        <translation>Picco</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation>Macchie</translation>
    </message>
    <message>
        <source>Square-Wave</source>
        <translation>Onda quadra</translation>
    </message>
    <message>
        <source>Stacking</source>
        <translation>Impilamento</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Acciaio</translation>
    </message>
    <message>
        <source>Steel, 1020</source>
        <translation>Acciaio, 1020</translation>
    </message>
    <message>
        <source>Steel, 1095</source>
        <translation>Acciaio, 1095</translation>
    </message>
    <message>
        <source>Steel, 302</source>
        <translation>Acciaio, 302</translation>
    </message>
    <message>
        <source>Steel, 347</source>
        <translation>Acciaio, 347</translation>
    </message>
    <message>
        <source>Steel, 410</source>
        <translation>Acciaio, 410</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Suppressive</source>
        <translation>Soppressivo</translation>
    </message>
    <message>
        <source>TCG</source>
        <translation>TCG</translation>
    </message>
    <message>
        <source>TCG Calibration Curve</source>
        <translation>Curva di calibrazione TCG</translation>
    </message>
    <message>
        <source>TCG Cursor</source>
        <translation>Cursore TCG</translation>
    </message>
    <message>
        <source>TOFD</source>
        <translation>TOFD</translation>
    </message>
    <message>
        <source>TOFD probes must be on wedges.</source>
        <translation>Le sonde TOFD devono essere su zoccoli.</translation>
    </message>
    <message>
        <source>TX Delay Histogram</source>
        <translation>Istogramma dei ritardi TX</translation>
    </message>
    <message>
        <source>TX side</source>
        <translation>Lato TX</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Thickness B-Scan</source>
        <translation>B-Scan di spessore</translation>
    </message>
    <message>
        <source>Time Based</source>
        <translation>A tempo</translation>
    </message>
    <message>
        <source>Tipsy Step</source>
        <translation>Passo inclinato</translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation>Titanio</translation>
    </message>
    <message>
        <source>Too few activated elements for linear scan.</source>
        <translation>Troppo pochi elementi attivi per una scansione lineare.</translation>
    </message>
    <message>
        <source>Too many activated elements for linear scan.</source>
        <translation>Troppi elementi attivi per una scansione lineare.</translation>
    </message>
    <message>
        <source>Too many elements.</source>
        <translation>Troppi elementi.</translation>
    </message>
    <message>
        <source>Too many focal laws.</source>
        <translation>Troppe leggi focali.</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>Top Left Row</source>
        <translation>Riga in alto a sinistra</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>Top Right Column</source>
        <translation>Colonna in alto a destra</translation>
    </message>
    <message>
        <source>Top Right Row</source>
        <translation>Riga in alto a destra</translation>
    </message>
    <message>
        <source>Top left Column</source>
        <translation>Colonna in alto a sinistra</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>Alto-sinistra</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Alto-destra</translation>
    </message>
    <message>
        <source>Trundler 2</source>
        <translation>Carrello 2</translation>
    </message>
    <message>
        <source>Two wedges are incompatible.</source>
        <translation>I due zoccoli sono incompatibili.</translation>
    </message>
    <message>
        <source>Type MAB Mini Angle Beam</source>
        <translation>Tipo MAB mini fascio angolato</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Interfaccia</translation>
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
        <translation>Unipolare+</translation>
    </message>
    <message>
        <source>Unipolar-</source>
        <translation>Unipolare-</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Up Stream</source>
        <translation>A monte</translation>
    </message>
    <message>
        <source>Upstream</source>
        <translation>A monte</translation>
    </message>
    <message>
        <source>V1/5 (A2) Calibration</source>
        <translation>Calibrazione V1/5 (A2)</translation>
    </message>
    <message>
        <source>V2 (A4) Calibration</source>
        <translation>Calibrazione V2 (A4)</translation>
    </message>
    <message>
        <source>VW</source>
        <translation>VW</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Vertical Bottom</source>
        <translation>Verticale basso</translation>
    </message>
    <message>
        <source>Vertical Top</source>
        <translation>Verticale alto</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Visivo</translation>
    </message>
    <message>
        <source>Visual+remote</source>
        <translation>Visivo + remoto</translation>
    </message>
    <message>
        <source>Wedge</source>
        <translation>Zoccolo</translation>
    </message>
    <message>
        <source>Wedge Delay Curve</source>
        <translation>Curva ritardo zoccolo</translation>
    </message>
    <message>
        <source>Wedge Reference</source>
        <translation>Riferimento zoccolo</translation>
    </message>
    <message>
        <source>Wedge View</source>
        <translation>Vista zoccolo</translation>
    </message>
    <message>
        <source>Wedge length must be smaller than the diameter.</source>
        <translation>La lunghezza dello zoccolo deve essere minore del diametro.</translation>
    </message>
    <message>
        <source>Wedge width must be smaller than the diameter.</source>
        <translation>La larghezza dello zoccolo deve essere minore del diametro.</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Ovest</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Largo</translation>
    </message>
    <message>
        <source>Wider</source>
        <translation>Più largo</translation>
    </message>
    <message>
        <source>Widest</source>
        <translation>Il più largo</translation>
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
        <translation>AA-MM-GG</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Zinco</translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation>Zirconio</translation>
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
        <translation>esteso</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>over 16</source>
        <translation>su 16</translation>
    </message>
    <message>
        <source>over 2</source>
        <translation>su 2</translation>
    </message>
    <message>
        <source>over 32</source>
        <translation>su 32</translation>
    </message>
    <message>
        <source>over 4</source>
        <translation>su 4</translation>
    </message>
    <message>
        <source>over 8</source>
        <translation>su 8</translation>
    </message>
    <message>
        <source>replacement</source>
        <translation>sostituzione</translation>
    </message>
    <message>
        <source>u</source>
        <translation>u</translation>
    </message>
    <message>
        <source>un-typed Param</source>
        <translation>parametro senza tipo</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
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
        <translation>Stato cal. ADDT (API 5UE)</translation>
    </message>
    <message>
        <source>ADDT Cal Status</source>
        <translation>Stato cal. ADDT</translation>
    </message>
    <message>
        <source>Calibration status of the ADDT (API 5UE).</source>
        <translation>Stato della calibrazione ADDT (API 5UE).</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTDepthCalculated</name>
    <message>
        <source>Calculated Depth</source>
        <translation>Profondità calcolata</translation>
    </message>
    <message>
        <source>Depth calculated using API 5UE ADDT method.</source>
        <translation>Profondità calcolata con il metodo ADDT API 5UE.</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTDepthReferencel</name>
    <message>
        <source>Depth Reference (Dr)</source>
        <translation>Profondità di riferimento (Dr)</translation>
    </message>
    <message>
        <source>Depth of Reference (Dr)</source>
        <translation>Profondità del riferimento (Dr)</translation>
    </message>
    <message>
        <source>Depth of reference indicator</source>
        <translation>Profondità dell'indicazione di riferimento</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTKFactor</name>
    <message>
        <source>A derived factor for calculating depth in API 5UE ADDT methdo.</source>
        <translation>Fattore derivato per il calcolo della profondità con il metodo ADDT API 5UE.</translation>
    </message>
    <message>
        <source>K Factor</source>
        <translation>Fattore K</translation>
    </message>
</context>
<context>
    <name>Parameter::AScanDisplayRange</name>
    <message>
        <source>Ampl. Range</source>
        <translation>Interv. ampl.</translation>
    </message>
    <message>
        <source>Amplitude Display Range</source>
        <translation>Intervallo di visualizzazione dell'ampiezza</translation>
    </message>
    <message>
        <source>Maximum Amplitude value displayed.</source>
        <translation>Valore massimo di ampiezza mostrato.</translation>
    </message>
</context>
<context>
    <name>Parameter::AcquisitionFreqSelect</name>
    <message>
        <source>Acq. Freq.</source>
        <translation>Freq. acq.</translation>
    </message>
    <message>
        <source>Acquisition Frequency</source>
        <translation>Frequenza di acquisizione</translation>
    </message>
    <message>
        <source>Changes the precision of beamforming and sample rate of A-scan data. This will affect the accuracy of sizing and depth indications.</source>
        <translation>Modifica la precisione del beamforming e la frequenza di campionamento degli A-Scan, con effetto sulla precisione di dimensionamento e profondità.</translation>
    </message>
</context>
<context>
    <name>Parameter::ActivateStraightening</name>
    <message>
        <source>Activate Straightening</source>
        <translation>Attiva raddrizzamento</translation>
    </message>
    <message>
        <source>Activate the straightening feature. The straightened data is shown in the TOFD view.</source>
        <translation>Attiva il raddrizzamento. I dati raddrizzati compaiono nella vista TOFD.</translation>
    </message>
</context>
<context>
    <name>Parameter::ActivatedElements</name>
    <message>
        <source>Nb Active Elmt</source>
        <translation>N. elem. attivi</translation>
    </message>
    <message>
        <source>Number of active elements used to create each beam in L-scan. Active elements sweep along array.</source>
        <translation>Numero di elementi attivi per ogni fascio dell'L-Scan. Gli elementi attivi scorrono lungo l'array.</translation>
    </message>
</context>
<context>
    <name>Parameter::Active</name>
    <message>
        <source>Enable Time-Corrected Gain.</source>
        <translation>Attiva il guadagno corretto nel tempo (TCG).</translation>
    </message>
    <message>
        <source>TCG Curves</source>
        <translation>Curve TCG</translation>
    </message>
</context>
<context>
    <name>Parameter::AdaptFollowPeak</name>
    <message>
        <source>Gate Adaptative Follow Peak</source>
        <translation>Inseguimento adattivo del picco del gate</translation>
    </message>
    <message>
        <source>When enabled, the gate will attempt to reposition itself over a peak signal.</source>
        <translation>Se attivo, il gate tenta di riposizionarsi su un segnale di picco.</translation>
    </message>
</context>
<context>
    <name>Parameter::Amplitude</name>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
</context>
<context>
    <name>Parameter::AnalysisReplayFrameRate</name>
    <message>
        <source>Frame rate used when replaying a UTDATA file.</source>
        <translation>Frequenza fotogrammi nella riproduzione di un file UTDATA.</translation>
    </message>
    <message>
        <source>Replay Frame Rate</source>
        <translation>Frequenza di riproduzione</translation>
    </message>
</context>
<context>
    <name>Parameter::Angle</name>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>%1 Angle</source>
        <translation>Angolo %1</translation>
    </message>
    <message>
        <source>%1 Bevel Angle</source>
        <translation>Angolo del cianfrino %1</translation>
    </message>
    <message>
        <source>Bevel angle calculated from root gap side.</source>
        <translation>Angolo del cianfrino misurato dal lato della luce alla radice.</translation>
    </message>
</context>
<context>
    <name>Parameter::AngularResolution</name>
    <message>
        <source>Angular resolution. Defines the step between each angle.</source>
        <translation>Risoluzione angolare: il passo tra un angolo e l'altro.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationAmplAbsolute</name>
    <message>
        <source>Absolute Logic</source>
        <translation>Logica assoluta</translation>
    </message>
    <message>
        <source>Process all amplitudes as absolute (positive).</source>
        <translation>Tratta tutte le ampiezze come valori assoluti (positivi).</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationDbInverted</name>
    <message>
        <source>Invert dB defect detection logic.</source>
        <translation>Inverte la logica di rilevamento dei difetti in dB.</translation>
    </message>
    <message>
        <source>Invert logic</source>
        <translation>Inverti logica</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationDefectDetectMode</name>
    <message>
        <source>Defect Detect Mode</source>
        <translation>Modo ril. difetti</translation>
    </message>
    <message>
        <source>Defect Detection Mode</source>
        <translation>Modo di rilevamento dei difetti</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationThresholdAmpl</name>
    <message>
        <source>%1 Amplitude</source>
        <translation>Ampiezza %1</translation>
    </message>
    <message>
        <source>Choose the annotation's %1 amplitude.</source>
        <translation>Scegliere l'ampiezza %1 dell'annotazione.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimo</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationThresholdDepth</name>
    <message>
        <source>%1 Depth</source>
        <translation>Profondità %1</translation>
    </message>
    <message>
        <source>Choose the annotation's %1 depth.</source>
        <translation>Scegliere la profondità %1 dell'annotazione.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimo</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationdbAtt</name>
    <message>
        <source>Choose the dB attenuation.</source>
        <translation>Scegliere l'attenuazione in dB.</translation>
    </message>
    <message>
        <source>dB attenuation</source>
        <translation>Attenuazione in dB</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationsInfo</name>
    <message>
        <source>Annotations Info</source>
        <translation>Info annotazioni</translation>
    </message>
    <message>
        <source>Insert the position of annotations into the report.</source>
        <translation>Inserisce la posizione delle annotazioni nel rapporto.</translation>
    </message>
</context>
<context>
    <name>Parameter::AspectRatioModeToggle</name>
    <message>
        <source>Fixed aspect ratio</source>
        <translation>Proporzioni fisse</translation>
    </message>
    <message>
        <source>Toggle between fixed aspect ratio and scaled aspect ratio.</source>
        <translation>Alterna proporzioni fisse e proporzioni in scala.</translation>
    </message>
</context>
<context>
    <name>Parameter::AutoHideMenus</name>
    <message>
        <source>Auto-Hide Menus</source>
        <translation>Nascondi menu</translation>
    </message>
    <message>
        <source>Hide the menu panel when ultrasonic views are shown.</source>
        <translation>Nasconde il pannello dei menu quando sono mostrate viste ultrasoniche.</translation>
    </message>
</context>
<context>
    <name>Parameter::Averaging</name>
    <message>
        <source>Averaging</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Number of A-Scan waveforms used for averaging.</source>
        <translation>Numero di A-Scan usati per la media.</translation>
    </message>
    <message>
        <source>Signal Averaging</source>
        <translation>Media del segnale</translation>
    </message>
</context>
<context>
    <name>Parameter::Axis</name>
    <message>
        <source>Axis</source>
        <translation>Asse</translation>
    </message>
    <message>
        <source>The axis represented by this ruler.</source>
        <translation>L'asse rappresentato da questo righello.</translation>
    </message>
</context>
<context>
    <name>Parameter::AxisDisplay</name>
    <message>
        <source>XYZ Axis</source>
        <translation>Assi XYZ</translation>
    </message>
    <message>
        <source>Enable axis display.</source>
        <translation>Mostra gli assi.</translation>
    </message>
</context>
<context>
    <name>Parameter::AxisName</name>
    <message>
        <source>%1 Axis Name</source>
        <translation>Nome dell'asse %1</translation>
    </message>
    <message>
        <source>The name of the %1 axis. For identification purposes only.</source>
        <translation>Il nome dell'asse %1, solo per identificarlo.</translation>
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
        <translation>Altezza posteriore</translation>
    </message>
    <message>
        <source>Height of the Side-Left corner of the wedge.</source>
        <translation>Altezza dello spigolo laterale sinistro dello zoccolo.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamDisplay</name>
    <message>
        <source>Beams</source>
        <translation>Fasci</translation>
    </message>
    <message>
        <source>Enable beam(s) display.</source>
        <translation>Mostra i fasci.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamDivergence</name>
    <message>
        <source>Beam Divergence</source>
        <translation>Divergenza del fascio</translation>
    </message>
    <message>
        <source>Beam divergence coefficient used by the TOFD beam representation.</source>
        <translation>Coefficiente di divergenza del fascio usato per rappresentare il fascio TOFD.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamExtractor</name>
    <message>
        <source>Beam</source>
        <translation>Fascio</translation>
    </message>
    <message>
        <source>Number of the reference beam that will be used to calibrate the velocity.</source>
        <translation>Numero del fascio di riferimento usato per calibrare la velocità.</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Angle of the reference beam that will be used to calibrate the velocity.</source>
        <translation>Angolo del fascio di riferimento usato per calibrare la velocità.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamId</name>
    <message>
        <source>Focal Law</source>
        <translation>Legge focale</translation>
    </message>
    <message>
        <source>Beam to show in 3D view representation.</source>
        <translation>Fascio da mostrare nella vista 3D.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamQty</name>
    <message>
        <source>the active elements %1 to %2, %3 to a beam, make %4 beams, more than the %5 the device takes. Use fewer active elements or more to a beam on the Scan page.</source>
        <translation>gli elementi attivi da %1 a %2, %3 per fascio, danno %4 fasci, più dei %5 ammessi dallo strumento. Usare meno elementi attivi o più per fascio nella pagina Scansione.</translation>
    </message>
    <message>
        <source>the scan makes %1 beams, more than the %2 the device takes. Lower the number of beams on the Scan page.</source>
        <translation>la scansione dà %1 fasci, più dei %2 ammessi dallo strumento. Ridurre il numero di fasci nella pagina Scansione.</translation>
    </message>
    <message>
        <source>the angles from %1 to %2 at a resolution of %3 make %4 beams, more than the %5 the device takes. Raise the angular resolution or narrow the angles on the Scan page.</source>
        <translation>gli angoli da %1 a %2 con una risoluzione di %3 danno %4 fasci, più dei %5 ammessi dallo strumento. Aumentare la risoluzione angolare o restringere gli angoli nella pagina Scansione.</translation>
    </message>
    <message>
        <source>Beam Qty.</source>
        <translation>N. fasci</translation>
    </message>
    <message>
        <source>Number of Beams</source>
        <translation>Numero di fasci</translation>
    </message>
    <message>
        <source>Number of ultrasound beams making for your scan. Same as number of focal laws. Try to keep between 100 and 300 per scan.</source>
        <translation>Numero di fasci ultrasonori della scansione, pari al numero di leggi focali. Meglio restare tra 100 e 300 per scansione.</translation>
    </message>
</context>
<context>
    <name>Parameter::Bit</name>
    <message>
        <source>Ele. %1 Active</source>
        <translation>Elem. %1 attivo</translation>
    </message>
    <message>
        <source>Element %1 Active</source>
        <translation>Elemento %1 attivo</translation>
    </message>
</context>
<context>
    <name>Parameter::BondingRatioReference</name>
    <message>
        <source>Bonding Ratio Ref.</source>
        <translation>Rif. rapporto di adesione</translation>
    </message>
    <message>
        <source>Bonding Ratio Reference</source>
        <translation>Riferimento del rapporto di adesione</translation>
    </message>
    <message>
        <source>Choose the reference of the bonding ratio.</source>
        <translation>Scegliere il riferimento del rapporto di adesione.</translation>
    </message>
</context>
<context>
    <name>Parameter::BottomBevelWidth</name>
    <message>
        <source>Bottom Bevel Width</source>
        <translation>Larghezza del cianfrino inferiore</translation>
    </message>
    <message>
        <source>Length of bottom bevel from one side to the other, including the gap.</source>
        <translation>Larghezza del cianfrino inferiore da un lato all'altro, luce compresa.</translation>
    </message>
</context>
<context>
    <name>Parameter::BottomRuler</name>
    <message>
        <source>Bottom Ruler</source>
        <translation>Righello in basso</translation>
    </message>
    <message>
        <source>Enable bottom ruler display.</source>
        <translation>Mostra il righello in basso.</translation>
    </message>
</context>
<context>
    <name>Parameter::BounceNbSkips</name>
    <message>
        <source>Maximum Number of Beam Reflexion in the part displayed in 3D view.</source>
        <translation>Numero massimo di riflessioni del fascio nel pezzo mostrate nella vista 3D.</translation>
    </message>
    <message>
        <source>Maximum Number of Bounce</source>
        <translation>Numero massimo di rimbalzi</translation>
    </message>
    <message>
        <source>Nb Bounce Max</source>
        <translation>N. rimbalzi max</translation>
    </message>
</context>
<context>
    <name>Parameter::BrowserFilter</name>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Only display files of the specified type.</source>
        <translation>Mostra solo i file del tipo indicato.</translation>
    </message>
</context>
<context>
    <name>Parameter::BrowserOrder</name>
    <message>
        <source>File sorting order</source>
        <translation>Ordinamento dei file</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Ordina per</translation>
    </message>
</context>
<context>
    <name>Parameter::BucketsPerBeam</name>
    <message>
        <source>Number of Samples</source>
        <translation>Numero di campioni</translation>
    </message>
    <message>
        <source>Number of samples per A-scan. Try to keep this as low as possible by using sub-sampling.</source>
        <translation>Campioni per A-Scan. Tenerlo il più basso possibile usando il sottocampionamento.</translation>
    </message>
    <message>
        <source>Sample Qty.</source>
        <translation>N. campioni</translation>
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
        <translation>N. serie blocco cal.</translation>
    </message>
    <message>
        <source>Calibration Block Serial #</source>
        <translation>N. di serie del blocco di calibrazione</translation>
    </message>
    <message>
        <source>Serial number of the calibration block. Printed in the report.</source>
        <translation>Numero di serie del blocco di calibrazione. Stampato nel rapporto.</translation>
    </message>
</context>
<context>
    <name>Parameter::CalBlockType</name>
    <message>
        <source>Cal. Block Type</source>
        <translation>Tipo blocco cal.</translation>
    </message>
    <message>
        <source>Calibration Block Type</source>
        <translation>Tipo di blocco di calibrazione</translation>
    </message>
    <message>
        <source>Type of calibration block being used. Printed in the report.</source>
        <translation>Tipo del blocco di calibrazione usato. Stampato nel rapporto.</translation>
    </message>
</context>
<context>
    <name>Parameter::CalGain</name>
    <message>
        <source>Gain used when calibrating the TCG curves.</source>
        <translation>Guadagno usato nella calibrazione delle curve TCG.</translation>
    </message>
    <message>
        <source>TCG Cal Gain</source>
        <translation>Guadagno cal. TCG</translation>
    </message>
    <message>
        <source>TCG Calib Gain</source>
        <translation>Guadagno cal. TCG</translation>
    </message>
</context>
<context>
    <name>Parameter::CalStatus</name>
    <message>
        <source>Calibration status of the TCG curves.</source>
        <translation>Stato della calibrazione delle curve TCG.</translation>
    </message>
    <message>
        <source>Indicates whether the velocity calibration is valid.</source>
        <translation>Indica se la calibrazione della velocità è valida.</translation>
    </message>
    <message>
        <source>TCG Cal Status</source>
        <translation>Stato cal. TCG</translation>
    </message>
    <message>
        <source>Velocity Cal Status</source>
        <translation>Stato cal. velocità</translation>
    </message>
    <message>
        <source>Velocity Calibration Status</source>
        <translation>Stato della calibrazione della velocità</translation>
    </message>
</context>
<context>
    <name>Parameter::CalibrationType</name>
    <message>
        <source>Velocity calibration with thickness reflectors cannot be used with an angular wedge.</source>
        <translation>La calibrazione della velocità con riflettori di spessore non può essere usata con uno zoccolo angolato.</translation>
    </message>
    <message>
        <source>Velocity calibration with radius reflectors cannot be used without an angular wedge.</source>
        <translation>La calibrazione della velocità con riflettori di raggio non può essere usata senza uno zoccolo angolato.</translation>
    </message>
    <message>
        <source>Calibration Type</source>
        <translation>Tipo di calibrazione</translation>
    </message>
    <message>
        <source>Select the kind of reflectors used for the TCG calibration.</source>
        <translation>Scegliere il tipo di riflettori per la calibrazione TCG.</translation>
    </message>
    <message>
        <source>Select the kind of reflectors used for the velocity calibration.</source>
        <translation>Scegliere il tipo di riflettori per la calibrazione della velocità.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
</context>
<context>
    <name>Parameter::CircularRuler</name>
    <message>
        <source>Circular Ruler</source>
        <translation>Righello circolare</translation>
    </message>
    <message>
        <source>Enable circular ruler display. N.B.: In L-scan, this cursor selects a specific beam.</source>
        <translation>Mostra il righello circolare. N.B.: nel L-Scan questo cursore sceglie un fascio.</translation>
    </message>
</context>
<context>
    <name>Parameter::ClipperPowerDissipation</name>
    <message>
        <source>Power Circuit load</source>
        <translation>Carico del circuito di potenza</translation>
    </message>
</context>
<context>
    <name>Parameter::Color</name>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>The color of the cursor.</source>
        <translation>Il colore del cursore.</translation>
    </message>
</context>
<context>
    <name>Parameter::Component</name>
    <message>
        <source>Component</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Identifier for the component currently being inspected. Printed in the report.</source>
        <translation>Identificativo del componente ispezionato. Stampato nel rapporto.</translation>
    </message>
</context>
<context>
    <name>Parameter::Connector</name>
    <message>
        <source>Only one probe is allowed per mono-element connector.</source>
        <translation>È ammessa una sola sonda per connettore monoelemento.</translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation>Collegato a</translation>
    </message>
    <message>
        <source>Probe connector ID, as written on the side of the device.</source>
        <translation>Identificativo del connettore della sonda, come indicato sul lato dello strumento.</translation>
    </message>
</context>
<context>
    <name>Parameter::ConstantGainSlope</name>
    <message>
        <source>Gain Increase</source>
        <translation>Aumento del guadagno</translation>
    </message>
    <message>
        <source>Slope of the Time Corrected Gain (TCG) curve.</source>
        <translation>Pendenza della curva di guadagno corretto nel tempo (TCG).</translation>
    </message>
</context>
<context>
    <name>Parameter::ContactSurface</name>
    <message>
        <source>Contact Surface</source>
        <translation>Superficie di contatto</translation>
    </message>
    <message>
        <source>Planar, axial or circumferential wedge interface. Parallel weld on pipe = axial. Seam weld = circumferential.</source>
        <translation>Interfaccia dello zoccolo piana, assiale o circonferenziale. Saldatura longitudinale su tubo = assiale. Saldatura circonferenziale = circonferenziale.</translation>
    </message>
</context>
<context>
    <name>Parameter::Contouring</name>
    <message>
        <source>Activates signal contouring (Rectified signal only).</source>
        <translation>Attiva il contorno del segnale (solo segnale raddrizzato).</translation>
    </message>
    <message>
        <source>Cont. Decay Rate</source>
        <translation>Decad. contorno</translation>
    </message>
    <message>
        <source>Contouring</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Contouring amplitude decay rate (higher means steeper).</source>
        <translation>Tasso di decadimento dell'ampiezza del contorno (più alto significa più ripido).</translation>
    </message>
    <message>
        <source>Contouring decay rate</source>
        <translation>Tasso di decadimento del contorno</translation>
    </message>
</context>
<context>
    <name>Parameter::CouplantName</name>
    <message>
        <source>Couplant</source>
        <translation>Accoppiante</translation>
    </message>
    <message>
        <source>Couplant brand and type used for this inspection. Printed in the report.</source>
        <translation>Marca e tipo di accoppiante di questa ispezione. Stampati nel rapporto.</translation>
    </message>
</context>
<context>
    <name>Parameter::CsvExportMode</name>
    <message>
        <source>CSV Export Mode</source>
        <translation>Modo di esportazione CSV</translation>
    </message>
    <message>
        <source>Generate a CSV file of the Config or the Data.</source>
        <translation>Genera un file CSV della configurazione o dei dati.</translation>
    </message>
</context>
<context>
    <name>Parameter::CursorPos</name>
    <message>
        <source>%1 coordinate of the %2 cursor.</source>
        <translation>Coordinata %1 del cursore %2.</translation>
    </message>
    <message>
        <source>Outside the part</source>
        <translation>Fuori dal pezzo</translation>
    </message>
    <message>
        <source>The cursor position %1, in Cursor %2, is at an invalid position.</source>
        <translation>La posizione del cursore %1, nel cursore %2, non è valida.</translation>
    </message>
    <message>
        <source>The cursor position %1, which is not yet attached to any Cursor, is at an invalid position.</source>
        <translation>La posizione del cursore %1, non ancora legata ad alcun cursore, non è valida.</translation>
    </message>
    <message>
        <source>Surface Dist</source>
        <translation>Dist. superficie</translation>
    </message>
    <message>
        <source>Y Location</source>
        <translation>Posizione Y</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondità</translation>
    </message>
    <message>
        <source>Start Depth</source>
        <translation>Profondità iniziale</translation>
    </message>
    <message>
        <source>Stop Depth</source>
        <translation>Profondità finale</translation>
    </message>
    <message>
        <source>Start Surface Dist</source>
        <translation>Dist. superficie iniziale</translation>
    </message>
    <message>
        <source>Stop Surface Dist</source>
        <translation>Dist. superficie finale</translation>
    </message>
    <message>
        <source>True Depth</source>
        <translation>Profondità reale</translation>
    </message>
    <message>
        <source>True Start Depth</source>
        <translation>Profondità reale iniziale</translation>
    </message>
    <message>
        <source>True Stop Depth</source>
        <translation>Profondità reale finale</translation>
    </message>
    <message>
        <source>Focal Law</source>
        <translation>Legge focale</translation>
    </message>
    <message>
        <source>Start Focal Law</source>
        <translation>Legge focale iniziale</translation>
    </message>
    <message>
        <source>Stop Focal Law</source>
        <translation>Legge focale finale</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Enc. Index Axis</source>
        <translation>Enc. asse indice</translation>
    </message>
    <message>
        <source>Enc. Scan Axis</source>
        <translation>Enc. asse scansione</translation>
    </message>
    <message>
        <source>Gate Start</source>
        <translation>Inizio gate</translation>
    </message>
    <message>
        <source>Gate Stop</source>
        <translation>Fine gate</translation>
    </message>
    <message>
        <source>Sound Path</source>
        <translation>Percorso ultrasonoro</translation>
    </message>
    <message>
        <source>Start Path</source>
        <translation>Percorso iniziale</translation>
    </message>
    <message>
        <source>Stop Path</source>
        <translation>Percorso finale</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>Angolo iniziale</translation>
    </message>
    <message>
        <source>Stop Angle</source>
        <translation>Angolo finale</translation>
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
        <translation>Il tipo di cursore.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
</context>
<context>
    <name>Parameter::CursorsInfo</name>
    <message>
        <source>Cursors Info</source>
        <translation>Info cursori</translation>
    </message>
    <message>
        <source>Insert the position of cursors into the report.</source>
        <translation>Inserisce la posizione dei cursori nel rapporto.</translation>
    </message>
</context>
<context>
    <name>Parameter::CustomizeWedge</name>
    <message>
        <source>Allow specification of the entire wedge geometry (only useful for 3d representation).</source>
        <translation>Permette di specificare l'intera geometria dello zoccolo (utile solo per la rappresentazione 3D).</translation>
    </message>
    <message>
        <source>Customize Wedge?</source>
        <translation>Zoccolo personalizzato?</translation>
    </message>
</context>
<context>
    <name>Parameter::CutAngle</name>
    <message>
        <source>Cut Angle</source>
        <translation>Angolo di taglio</translation>
    </message>
    <message>
        <source>Defines actual machined angle of the wedge, excluding roof angle.</source>
        <translation>Angolo effettivamente lavorato dello zoccolo, escluso l'angolo di tetto.</translation>
    </message>
</context>
<context>
    <name>Parameter::CutAngleOutput</name>
    <message>
        <source>By using this wedge, ultrasounds would not penetrate the current part (Angles, velocities or wave mode incompatible with Snell law).</source>
        <translation>Con questo zoccolo gli ultrasuoni non penetrerebbero il pezzo attuale (angoli, velocità o modo d'onda incompatibili con la legge di Snell).</translation>
    </message>
</context>
<context>
    <name>Parameter::D</name>
    <message>
        <source>D</source>
        <translation>P</translation>
    </message>
</context>
<context>
    <name>Parameter::DACActive</name>
    <message>
        <source>DAC Curves</source>
        <translation>Curve DAC</translation>
    </message>
    <message>
        <source>Enable use of Distance Amplitude Correction.</source>
        <translation>Attiva la correzione distanza-ampiezza (DAC).</translation>
    </message>
</context>
<context>
    <name>Parameter::DACAlarmActive</name>
    <message>
        <source>DAC Alarm Active</source>
        <translation>Allarme DAC attivo</translation>
    </message>
    <message>
        <source>Enable alarms when a peak crosses the DAC curve.</source>
        <translation>Attiva gli allarmi quando un picco supera la curva DAC.</translation>
    </message>
</context>
<context>
    <name>Parameter::DACCalStatus</name>
    <message>
        <source>Calibration status of the DAC curves.</source>
        <translation>Stato della calibrazione delle curve DAC.</translation>
    </message>
    <message>
        <source>DAC Cal Status</source>
        <translation>Stato cal. DAC</translation>
    </message>
</context>
<context>
    <name>Parameter::DACInfo</name>
    <message>
        <source>DAC Info</source>
        <translation>Info DAC</translation>
    </message>
    <message>
        <source>Insert the DAC (Distance Amplitude Curve) details into the report (if any).</source>
        <translation>Inserisce i dettagli della DAC (curva distanza-ampiezza) nel rapporto (se presente).</translation>
    </message>
</context>
<context>
    <name>Parameter::DACInterpolate</name>
    <message>
        <source>Create DAC curves for all focal laws based on existing DAC curves.</source>
        <translation>Crea curve DAC per tutte le leggi focali a partire dalle curve DAC esistenti.</translation>
    </message>
    <message>
        <source>DAC Inter.</source>
        <translation>Interp. DAC</translation>
    </message>
    <message>
        <source>DAC Interpolation</source>
        <translation>Interpolazione DAC</translation>
    </message>
</context>
<context>
    <name>Parameter::DACLinear</name>
    <message>
        <source>Linear</source>
        <translation>Lineare</translation>
    </message>
    <message>
        <source>Link points with straight lines instead of curves.</source>
        <translation>Unisce i punti con segmenti invece che con curve.</translation>
    </message>
</context>
<context>
    <name>Parameter::DACNbrSubdac</name>
    <message>
        <source>Nb Sub-levels</source>
        <translation>N. sottolivelli</translation>
    </message>
    <message>
        <source>The number of intermediate DAC curves to show in addition to the main DAC curve.</source>
        <translation>Il numero di curve DAC intermedie mostrate oltre alla curva principale.</translation>
    </message>
</context>
<context>
    <name>Parameter::DACOrTCGSelection</name>
    <message>
        <source>Curve Type</source>
        <translation>Tipo di curva</translation>
    </message>
    <message>
        <source>TCG (Time Correction Gain), DAC (Distance Amplitude Correction) or DGS (Distance Gain Size).</source>
        <translation>TCG (guadagno corretto nel tempo), DAC (correzione distanza-ampiezza) o DGS (distanza-guadagno-dimensione).</translation>
    </message>
</context>
<context>
    <name>Parameter::DACRefCorrect</name>
    <message>
        <source>Enables correction of the curve shape when Gain is increased.</source>
        <translation>Abilita la correzione della forma della curva quando il guadagno aumenta.</translation>
    </message>
    <message>
        <source>Ref Correct</source>
        <translation>Corr. rif.</translation>
    </message>
    <message>
        <source>Reference Correction</source>
        <translation>Correzione di riferimento</translation>
    </message>
</context>
<context>
    <name>Parameter::DACRefGain</name>
    <message>
        <source>DAC Ref Gain</source>
        <translation>Guadagno rif. DAC</translation>
    </message>
</context>
<context>
    <name>Parameter::DACSplit</name>
    <message>
        <source>Boost the gain when the curve gets below 20%.</source>
        <translation>Aumenta il guadagno quando la curva scende sotto il 20%.</translation>
    </message>
    <message>
        <source>Split DAC</source>
        <translation>DAC suddivisa</translation>
    </message>
</context>
<context>
    <name>Parameter::DACUnits</name>
    <message>
        <source>Sublevel Units</source>
        <translation>Unità dei sottolivelli</translation>
    </message>
    <message>
        <source>The unit system used to qualify the height of intermediate DAC curves.</source>
        <translation>Il sistema di unità dell'altezza delle curve DAC intermedie.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSActive</name>
    <message>
        <source>DGS Curves</source>
        <translation>Curve DGS</translation>
    </message>
    <message>
        <source>Enable use of DGS (Distance Gain Size).</source>
        <translation>Attiva il metodo DGS (distanza-guadagno-dimensione).</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSAlarmActive</name>
    <message>
        <source>DGS Alarm Active</source>
        <translation>Allarme DGS attivo</translation>
    </message>
    <message>
        <source>Enable alarms when a peak crosses the DGS curve.</source>
        <translation>Attiva gli allarmi quando un picco supera la curva DGS.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSCalStatus</name>
    <message>
        <source>Calibration status of the DGS curves.</source>
        <translation>Stato della calibrazione delle curve DGS.</translation>
    </message>
    <message>
        <source>DGS Cal Status</source>
        <translation>Stato cal. DGS</translation>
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
        <translation>Delta Vk: correzione d'ampiezza per superficie curva.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSInfo</name>
    <message>
        <source>DGS Info</source>
        <translation>Info DGS</translation>
    </message>
    <message>
        <source>Insert the DGS details into the report (if any).</source>
        <translation>Inserisce i dettagli della DGS nel rapporto (se presente).</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSInterpolate</name>
    <message>
        <source>Create DGS curves for all focal laws based on existing DGS curves.</source>
        <translation>Crea curve DGS per tutte le leggi focali a partire dalle curve DGS esistenti.</translation>
    </message>
    <message>
        <source>DGS Inter.</source>
        <translation>Interp. DGS</translation>
    </message>
    <message>
        <source>DGS Interpolation</source>
        <translation>Interpolazione DGS</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSMatAtt</name>
    <message>
        <source>Mat. Attenuation</source>
        <translation>Attenuaz. mat.</translation>
    </message>
    <message>
        <source>Material Attenuation</source>
        <translation>Attenuazione del materiale</translation>
    </message>
    <message>
        <source>Material Attenuation.</source>
        <translation>Attenuazione del materiale.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSNbrSubDGS</name>
    <message>
        <source>Nb Sub-levels</source>
        <translation>N. sottolivelli</translation>
    </message>
    <message>
        <source>The number of intermediate DGS curves to show in addition to the main DGS curve.</source>
        <translation>Il numero di curve DGS intermedie mostrate oltre alla curva principale.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSNfl</name>
    <message>
        <source>Near Field Len.</source>
        <translation>Lungh. campo vicino</translation>
    </message>
    <message>
        <source>Near Field Length</source>
        <translation>Lunghezza del campo vicino</translation>
    </message>
    <message>
        <source>The Probe Near Field Length.</source>
        <translation>La lunghezza del campo vicino della sonda.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSPed</name>
    <message>
        <source>Probe Eff. Dia.</source>
        <translation>Diam. eff. sonda</translation>
    </message>
    <message>
        <source>Probe Effective Diameter</source>
        <translation>Diametro efficace della sonda</translation>
    </message>
    <message>
        <source>The Probe Effective Diameter.</source>
        <translation>Il diametro efficace della sonda.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSProbeSensitivity</name>
    <message>
        <source>Probe Sensitivity</source>
        <translation>Sensibilità della sonda</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefCorrect</name>
    <message>
        <source>Enables correction of the curve shape when Gain is increased.</source>
        <translation>Abilita la correzione della forma della curva quando il guadagno aumenta.</translation>
    </message>
    <message>
        <source>Ref Correct</source>
        <translation>Corr. rif.</translation>
    </message>
    <message>
        <source>Reference Correction</source>
        <translation>Correzione di riferimento</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefGain</name>
    <message>
        <source>DGS Ref Gain</source>
        <translation>Guadagno rif. DGS</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefSize</name>
    <message>
        <source>Ref Size</source>
        <translation>Dim. rif.</translation>
    </message>
    <message>
        <source>Reference Reflector Size</source>
        <translation>Dimensione del riflettore di riferimento</translation>
    </message>
    <message>
        <source>Reference Reflector Size.</source>
        <translation>Dimensione del riflettore di riferimento.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefType</name>
    <message>
        <source>DGS Reference Reflector Type.</source>
        <translation>Tipo del riflettore di riferimento DGS.</translation>
    </message>
    <message>
        <source>Ref Type</source>
        <translation>Tipo rif.</translation>
    </message>
    <message>
        <source>Test Reference Type</source>
        <translation>Tipo di riferimento di prova</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRegLevel</name>
    <message>
        <source>Equiv. Refl. Size</source>
        <translation>Dim. rifl. equiv.</translation>
    </message>
    <message>
        <source>Equivalent Reflector Size</source>
        <translation>Dimensione del riflettore equivalente</translation>
    </message>
    <message>
        <source>Registration Level - Equivalent Reflector Size.</source>
        <translation>Livello di registrazione: dimensione del riflettore equivalente.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSShow</name>
    <message>
        <source>Show DGS</source>
        <translation>Mostra la DGS</translation>
    </message>
    <message>
        <source>Display DGS Curve</source>
        <translation>Mostra la curva DGS</translation>
    </message>
    <message>
        <source>Shows or hides the DGS Curve in the A-Scan.</source>
        <translation>Mostra o nasconde la curva DGS nell'A-Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSSplit</name>
    <message>
        <source>Boost the gain when the curve gets below 20%.</source>
        <translation>Aumenta il guadagno quando la curva scende sotto il 20%.</translation>
    </message>
    <message>
        <source>Split DGS</source>
        <translation>DGS suddivisa</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSTbAtt</name>
    <message>
        <source>TB Attenuation</source>
        <translation>Attenuazione BP</translation>
    </message>
    <message>
        <source>Test Block Attenuation.</source>
        <translation>Attenuazione del blocco di prova.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSTbVel</name>
    <message>
        <source>TB Velocity</source>
        <translation>Velocità BP</translation>
    </message>
    <message>
        <source>Test Block Velocity</source>
        <translation>Velocità del blocco di prova</translation>
    </message>
    <message>
        <source>Test Block Velocity.</source>
        <translation>Velocità del blocco di prova.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSUnits</name>
    <message>
        <source>Sublevel Units</source>
        <translation>Unità dei sottolivelli</translation>
    </message>
    <message>
        <source>The unit system used to qualify the height of intermediate DGS curves.</source>
        <translation>Il sistema di unità dell'altezza delle curve DGS intermedie.</translation>
    </message>
</context>
<context>
    <name>Parameter::DacShow</name>
    <message>
        <source>Show DAC</source>
        <translation>Mostra la DAC</translation>
    </message>
    <message>
        <source>Display DAC Curve</source>
        <translation>Mostra la curva DAC</translation>
    </message>
    <message>
        <source>Shows or hides the DAC Curve in the A-Scan view.</source>
        <translation>Mostra o nasconde la curva DAC nella vista A-Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::DataRes</name>
    <message>
        <source>8 bit (256) or 16 bit (65536).</source>
        <translation>8 bit (256) o 16 bit (65536).</translation>
    </message>
    <message>
        <source>Data Res</source>
        <translation>Ris. dati</translation>
    </message>
    <message>
        <source>Data Resolution</source>
        <translation>Risoluzione dei dati</translation>
    </message>
</context>
<context>
    <name>Parameter::DateFormat</name>
    <message>
        <source>Date Format</source>
        <translation>Formato della data</translation>
    </message>
    <message>
        <source>Date format used in the Unit Status Indicator and in the reports.</source>
        <translation>Formato della data nell'indicatore di stato dello strumento e nei rapporti.</translation>
    </message>
</context>
<context>
    <name>Parameter::DateOfRecording</name>
    <message>
        <source>Date of Recording</source>
        <translation>Data di registrazione</translation>
    </message>
    <message>
        <source>Date and time of data acquisition.</source>
        <translation>Data e ora dell'acquisizione dei dati.</translation>
    </message>
</context>
<context>
    <name>Parameter::DefaultDepthPalette</name>
    <message>
        <source>Default Depth Palette</source>
        <translation>Tavolozza di profondità predefinita</translation>
    </message>
    <message>
        <source>The default palette used when initializing new depth views.</source>
        <translation>La tavolozza predefinita delle nuove viste di profondità.</translation>
    </message>
</context>
<context>
    <name>Parameter::DefaultPalette</name>
    <message>
        <source>Default Amp. Palette</source>
        <translation>Tavolozza ampl. predef.</translation>
    </message>
    <message>
        <source>Default Amplitude Palette</source>
        <translation>Tavolozza di ampiezza predefinita</translation>
    </message>
    <message>
        <source>The default palette used when initializing new amplitude views.</source>
        <translation>La tavolozza predefinita delle nuove viste di ampiezza.</translation>
    </message>
</context>
<context>
    <name>Parameter::Delay</name>
    <message>
        <source>Delay</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>Enable delay display.</source>
        <translation>Mostra il ritardo.</translation>
    </message>
</context>
<context>
    <name>Parameter::DelayOffset</name>
    <message>
        <source>Delay for fine tuning the starting position of the acquisition.</source>
        <translation>Ritardo per regolare con precisione la posizione iniziale dell'acquisizione.</translation>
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
        <translation>Modo prof./ampl.</translation>
    </message>
    <message>
        <source>Depth/Amplitude Mode</source>
        <translation>Modo profondità/ampiezza</translation>
    </message>
    <message>
        <source>Toggles the extraction mode for the view.</source>
        <translation>Attiva o disattiva il modo di estrazione della vista.</translation>
    </message>
    <message>
        <source>Palette Pos.</source>
        <translation>Pos. palette</translation>
    </message>
    <message>
        <source>Palette Position</source>
        <translation>Posizione della palette</translation>
    </message>
    <message>
        <source>Determine where the color palette will be displayed in view.</source>
        <translation>Stabilisce dove la palette dei colori è mostrata nella vista.</translation>
    </message>
</context>
<context>
    <name>Parameter::DepthPath</name>
    <message>
        <source>Depth/Path Mode</source>
        <translation>Modo profondità/percorso</translation>
    </message>
    <message>
        <source>Toggles the display of depth or path based measures.</source>
        <translation>Alterna le misure in profondità e in percorso.</translation>
    </message>
</context>
<context>
    <name>Parameter::DimensionDisplay</name>
    <message>
        <source>Dimensions</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>Enable dimensions display.</source>
        <translation>Mostra le quote.</translation>
    </message>
</context>
<context>
    <name>Parameter::Direction</name>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Direction of the weld.</source>
        <translation>Direzione della saldatura.</translation>
    </message>
    <message>
        <source>Weld Direction</source>
        <translation>Direzione della saldatura</translation>
    </message>
</context>
<context>
    <name>Parameter::Display</name>
    <message>
        <source>Display ruler</source>
        <translation>Mostra righello</translation>
    </message>
    <message>
        <source>Whether or not we should show this ruler.</source>
        <translation>Indica se il righello è mostrato.</translation>
    </message>
</context>
<context>
    <name>Parameter::DisplayMode</name>
    <message>
        <source>Display Mode</source>
        <translation>Modo di visualizzazione</translation>
    </message>
    <message>
        <source>Sets a specific viewing mode for the 3D display.</source>
        <translation>Sceglie il modo di visualizzazione 3D.</translation>
    </message>
</context>
<context>
    <name>Parameter::Distance</name>
    <message>
        <source>%1 Distance</source>
        <translation>Distanza %1</translation>
    </message>
    <message>
        <source>The acquisition distance on axis %1, refering to (Axis %1 Start)</source>
        <translation>La distanza di acquisizione sull'asse %1, a partire da (inizio asse %1)</translation>
    </message>
</context>
<context>
    <name>Parameter::DotsGrid</name>
    <message>
        <source>Dots Grid</source>
        <translation>Griglia a punti</translation>
    </message>
    <message>
        <source>Enable Dots grid display.</source>
        <translation>Mostra la griglia a punti.</translation>
    </message>
</context>
<context>
    <name>Parameter::DoubleResolution</name>
    <message>
        <source>Double Resolution cannot be active if only one element is used.</source>
        <translation>La doppia risoluzione non può essere attiva con un solo elemento.</translation>
    </message>
    <message>
        <source>Double Res</source>
        <translation>Doppia ris.</translation>
    </message>
    <message>
        <source>Double Resolution</source>
        <translation>Doppia risoluzione</translation>
    </message>
    <message>
        <source>Option to double the effective resolution of the array by applying alternate odd and even aperture sizes.</source>
        <translation>Opzione che raddoppia la risoluzione efficace dell'array alternando aperture pari e dispari.</translation>
    </message>
</context>
<context>
    <name>Parameter::ERS</name>
    <message>
        <source>No equivalent reflector size was found.</source>
        <translation>Nessuna dimensione di riflettore equivalente trovata.</translation>
    </message>
    <message>
        <source>DGS is not active.</source>
        <translation>La DGS non è attiva.</translation>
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
        <translation>%1: la maschera elementi «%2» contiene un carattere diverso da 0 o 1</translation>
    </message>
    <message>
        <source>All elements of the probe are disabled</source>
        <translation>Tutti gli elementi della sonda sono disattivati</translation>
    </message>
    <message>
        <source>Ele. Act. Mask</source>
        <translation>Maschera elem. att.</translation>
    </message>
    <message>
        <source>Element Activation Mask</source>
        <translation>Maschera di attivazione degli elementi</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementDisplay</name>
    <message>
        <source>Elements</source>
        <translation>Elementi</translation>
    </message>
    <message>
        <source>Enable element(s) display.</source>
        <translation>Mostra gli elementi.</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementLayout</name>
    <message>
        <source>Element Layout</source>
        <translation>Disposizione degli elementi</translation>
    </message>
    <message>
        <source>The element position inside the probe.</source>
        <translation>La posizione dell'elemento nella sonda.</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementOffsetDim1</name>
    <message>
        <source>Distance between element 1 and the side of the probe, along dimension 1.</source>
        <translation>Distanza tra l'elemento 1 e il bordo della sonda lungo la dimensione 1.</translation>
    </message>
    <message>
        <source>Element Offset Dimension 1</source>
        <translation>Offset degli elementi dimensione 1</translation>
    </message>
    <message>
        <source>Elmt Offset Dim 1</source>
        <translation>Off. elem. dim 1</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementOffsetDim2</name>
    <message>
        <source>Distance between element 1 and the side of the probe, along dimension 2.</source>
        <translation>Distanza tra l'elemento 1 e il bordo della sonda lungo la dimensione 2.</translation>
    </message>
    <message>
        <source>Element Offset Dimension 2</source>
        <translation>Offset degli elementi dimensione 2</translation>
    </message>
    <message>
        <source>Elmt Offset Dim 2</source>
        <translation>Off. elem. dim 2</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementPitchDim1</name>
    <message>
        <source>Center-to-center distance between elements along dimension 1 (a.k.a. kerf).</source>
        <translation>Distanza tra i centri degli elementi lungo la dimensione 1 (pitch).</translation>
    </message>
    <message>
        <source>Element Pitch Dimension 1</source>
        <translation>Passo degli elementi dimensione 1</translation>
    </message>
    <message>
        <source>Elmt Pitch Dim 1</source>
        <translation>Passo elem. dim 1</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementPitchDim2</name>
    <message>
        <source>Center-to-center distance between elements along dimension 2 (a.k.a. kerf).</source>
        <translation>Distanza tra i centri degli elementi lungo la dimensione 2 (pitch).</translation>
    </message>
    <message>
        <source>Element Pitch Dimension 2</source>
        <translation>Passo degli elementi dimensione 2</translation>
    </message>
    <message>
        <source>Elmt Pitch Dim 2</source>
        <translation>Passo elem. dim 2</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementSizeDim1</name>
    <message>
        <source>Elmt Diameter</source>
        <translation>Diam. elem.</translation>
    </message>
    <message>
        <source>Elmt Size Dim 1</source>
        <translation>Dim. elem. 1</translation>
    </message>
    <message>
        <source>Element Diameter</source>
        <translation>Diametro dell'elemento</translation>
    </message>
    <message>
        <source>Element Size Dimension 1</source>
        <translation>Dimensione dell'elemento 1</translation>
    </message>
    <message>
        <source>References the size of the elements along the dimension 1.</source>
        <translation>Dimensione degli elementi lungo la dimensione 1.</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementSizeDim2</name>
    <message>
        <source>Element Size Dimension 2</source>
        <translation>Dimensione dell'elemento 2</translation>
    </message>
    <message>
        <source>Elmt Size Dim 2</source>
        <translation>Dim. elem. 2</translation>
    </message>
    <message>
        <source>References the size of the elements along the dimension 2.</source>
        <translation>Dimensione degli elementi lungo la dimensione 2.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaCLOffset</name>
    <message>
        <source>Enc. Area CL Offset</source>
        <translation>Off. LC area enc.</translation>
    </message>
    <message>
        <source>Encoder Area CL Offset</source>
        <translation>Offset LC dell'area encoder</translation>
    </message>
    <message>
        <source>Encoder Area Center Line Offset</source>
        <translation>Offset dell'area encoder dalla linea centrale</translation>
    </message>
    <message>
        <source>The offset of the encoding area origin away from the center line.</source>
        <translation>Lo scostamento dell'origine dell'area codificata dalla linea centrale.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaCLPos</name>
    <message>
        <source>Enc. Area CL Pos</source>
        <translation>Pos. LC area enc.</translation>
    </message>
    <message>
        <source>Encoder Area CL Pos</source>
        <translation>Posizione LC dell'area encoder</translation>
    </message>
    <message>
        <source>Encoder Area Center Line Position</source>
        <translation>Posizione dell'area encoder sulla linea centrale</translation>
    </message>
    <message>
        <source>The offset of the encoding area origin on the center line axis, from the part datum.</source>
        <translation>Lo scostamento dell'origine dell'area codificata sull'asse della linea centrale, dall'origine del pezzo.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaRotation</name>
    <message>
        <source>Enc. Area Rotation</source>
        <translation>Rot. area enc.</translation>
    </message>
    <message>
        <source>Encoder Area Rotation</source>
        <translation>Rotazione dell'area encoder</translation>
    </message>
    <message>
        <source>The angle of the encoding area scan axis relative to the center line axis.</source>
        <translation>L'angolo dell'asse di scansione dell'area codificata rispetto all'asse della linea centrale.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedAxisReference</name>
    <message>
        <source>Choose the reference of the encoded axis.</source>
        <translation>Scegliere il riferimento dell'asse codificato.</translation>
    </message>
    <message>
        <source>Encoded Axis Ref.</source>
        <translation>Rif. asse codificato</translation>
    </message>
    <message>
        <source>Encoded Axis Reference</source>
        <translation>Riferimento dell'asse codificato</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedFileSize</name>
    <message>
        <source>Data File Size</source>
        <translation>Dimensione del file di dati</translation>
    </message>
    <message>
        <source>The resulting file size.</source>
        <translation>La dimensione del file risultante.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedScrollingMode</name>
    <message>
        <source>View Scrolling Mode</source>
        <translation>Modo di scorrimento della vista</translation>
    </message>
    <message>
        <source>Choose the scrolling mode of the view.</source>
        <translation>Scegliere la modalità di scorrimento della vista.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncoderCalibDistance</name>
    <message>
        <source>Calib Distance</source>
        <translation>Distanza cal.</translation>
    </message>
    <message>
        <source>How long the calibration distance should be</source>
        <translation>La lunghezza desiderata della distanza di calibrazione</translation>
    </message>
</context>
<context>
    <name>Parameter::EncoderInfo</name>
    <message>
        <source>Encoder Info</source>
        <translation>Info encoder</translation>
    </message>
    <message>
        <source>Insert the encoder configuration details into the report.</source>
        <translation>Inserisce i dettagli della configurazione degli encoder nel rapporto.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodingSpeedBFMax</name>
    <message>
        <source>Max BF Encod Speed</source>
        <translation>Vel. cod. max BF</translation>
    </message>
    <message>
        <source>Max Beamformer Encoding Speed</source>
        <translation>Velocità di codifica max del beamformer</translation>
    </message>
    <message>
        <source>Maximum encoding speed (estimated) based on hardware limitation, 25% of duty cycle on beam former.</source>
        <translation>Velocità di codifica massima (stimata) secondo il limite hardware: 25% di ciclo di lavoro sul beamformer.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodingSpeedPhysicMax</name>
    <message>
        <source>Evaluation of the maximal encoding speed based on physics, when working at 100% duty cycle.</source>
        <translation>Stima fisica della velocità di codifica massima con ciclo di lavoro al 100%.</translation>
    </message>
    <message>
        <source>Max Phys. Enc. Speed</source>
        <translation>Vel. cod. fis. max</translation>
    </message>
    <message>
        <source>Max Physical Encoding Speed</source>
        <translation>Velocità di codifica fisica max</translation>
    </message>
</context>
<context>
    <name>Parameter::Envelope</name>
    <message>
        <source>Envelope</source>
        <translation>Inviluppo</translation>
    </message>
    <message>
        <source>Enable envelope mode.</source>
        <translation>Attiva il modo inviluppo.</translation>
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
        <translation>Sceglie la banda del filtro passa-banda che massimizza il rapporto segnale/rumore della sonda usata.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirmwareVersion</name>
    <message>
        <source>Acquisition Firmware</source>
        <translation>Firmware di acquisizione</translation>
    </message>
    <message>
        <source>The firmware version of the acquisition board.</source>
        <translation>La versione del firmware della scheda di acquisizione.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirstActiveElementRx</name>
    <message>
        <source>First Act Elmt RX</source>
        <translation>1° elem. attivo RX</translation>
    </message>
    <message>
        <source>First Elmt RX</source>
        <translation>1° elem. RX</translation>
    </message>
    <message>
        <source>The First element used in Reception.</source>
        <translation>Il primo elemento usato in ricezione.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirstActiveElementTx</name>
    <message>
        <source>First Act Elmt TX</source>
        <translation>1° elem. attivo TX</translation>
    </message>
    <message>
        <source>First Elmt TX</source>
        <translation>1° elem. TX</translation>
    </message>
    <message>
        <source>The First element used in Transmission.</source>
        <translation>Il primo elemento usato in trasmissione.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirstElement</name>
    <message>
        <source>First Element Pin #</source>
        <translation>N. pin del primo elemento</translation>
    </message>
    <message>
        <source>First Elmt Pin #</source>
        <translation>N. pin 1° elem.</translation>
    </message>
    <message>
        <source>The pin on which the probe's first element is connected to on the probe connector.</source>
        <translation>Il pin del connettore a cui è collegato il primo elemento della sonda.</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalDistance</name>
    <message>
        <source>Focal Dist</source>
        <translation>Dist. focale</translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation>Distanza focale</translation>
    </message>
    <message>
        <source>Focal distance, please refer to help for advice on setting focal distance for different inspections.</source>
        <translation>Distanza focale; vedere l'aiuto per regolarla secondo l'ispezione.</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalDistanceTx</name>
    <message>
        <source>The transmit focal distance cannot be found without a part thickness above 0.</source>
        <translation>La distanza focale di trasmissione non può essere trovata senza uno spessore del pezzo maggiore di 0.</translation>
    </message>
    <message>
        <source>Focal Dist TX</source>
        <translation>Dist. focale TX</translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation>Distanza focale</translation>
    </message>
    <message>
        <source>Focal distance, please refer to help for advice on setting focal distance for different inspections.</source>
        <translation>Distanza focale; vedere l'aiuto per regolarla secondo l'ispezione.</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalLaw</name>
    <message>
        <source>FL</source>
        <translation>LF</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalLawList</name>
    <message>
        <source>Check the angles, the focalisation and the focal distance on the Scan page.</source>
        <translation>Controllare gli angoli, la focalizzazione e la distanza focale nella pagina Scansione.</translation>
    </message>
    <message>
        <source>Correct the start and stop angles or the focalisation on the Scan page.</source>
        <translation>Correggere gli angoli iniziale e finale o la focalizzazione nella pagina Scansione.</translation>
    </message>
    <message>
        <source>Correct the active elements on the Scan page.</source>
        <translation>Correggere gli elementi attivi nella pagina Scansione.</translation>
    </message>
    <message>
        <source>Lower the number of beams (the angles, the resolution or the elements) on the Scan page.</source>
        <translation>Ridurre il numero di fasci (angoli, risoluzione o elementi) nella pagina Scansione.</translation>
    </message>
    <message>
        <source>Check the probe, its wedge and the part on the Probe, Wedge and Part pages.</source>
        <translation>Controllare la sonda, il suo zoccolo e il pezzo nelle pagine Sonda, Zoccolo e Pezzo.</translation>
    </message>
    <message>
        <source>the start angle (%1) is above the stop angle (%2). Set a start angle below the stop angle on the Scan page.</source>
        <translation>l'angolo iniziale (%1) è maggiore dell'angolo finale (%2). Impostare un angolo iniziale minore dell'angolo finale nella pagina Scansione.</translation>
    </message>
    <message>
        <source>the angular resolution (%1) makes no steps from the start angle (%2) to the stop angle (%3). Correct it on the Scan page.</source>
        <translation>la risoluzione angolare (%1) non fa passi dall'angolo iniziale (%2) all'angolo finale (%3). Correggerla nella pagina Scansione.</translation>
    </message>
    <message>
        <source>The second wedge does not follow the first: choose %1 in "%2" on the Geometry page.</source>
        <translation>Il secondo cuneo non segue il primo: scegliere %1 in «%2» nella pagina Geometria.</translation>
    </message>
    <message>
        <source>The beams of the two wedges do not meet: widen "%1" on the Geometry page.</source>
        <translation>I fasci dei due cunei non si incontrano: aumentare «%1» nella pagina Geometria.</translation>
    </message>
    <message>
        <source>no probe is selected for the scan. Choose one on the Scan page.</source>
        <translation>nessuna sonda è scelta per la scansione. Sceglierne una nella pagina Scansione.</translation>
    </message>
    <message>
        <source>a value of the scan, of its probe or of its wedge cannot be used. Check them on the Scan, Probe and Wedge pages.</source>
        <translation>un valore della scansione, della sua sonda o del suo zoccolo non è utilizzabile. Controllarli nelle pagine Scansione, Sonda e Zoccolo.</translation>
    </message>
    <message>
        <source>Focal Law calculation: %1</source>
        <translation>Calcolo delle leggi focali: %1</translation>
    </message>
    <message>
        <source>the part has no velocity for the wave mode of the scan. Enter it on the Part page or change the wave mode on the Scan page.</source>
        <translation>il pezzo non ha velocità per il modo d'onda della scansione. Inserirla nella pagina Pezzo o cambiare il modo d'onda nella pagina Scansione.</translation>
    </message>
    <message>
        <source>the active elements (%1 to %2) do not fit the probe. Correct the first and last active elements on the Scan page.</source>
        <translation>gli elementi attivi (da %1 a %2) non rientrano nella sonda. Correggere il primo e l'ultimo elemento attivo nella pagina Scansione.</translation>
    </message>
    <message>
        <source>the probe %1 has a value the calculation cannot use. Check it on the Probe page.</source>
        <translation>la sonda %1 ha un valore inutilizzabile per il calcolo. Controllarla nella pagina Sonda.</translation>
    </message>
    <message>
        <source>the wedge of the probe %1 has a value the calculation cannot use. Check it on the Wedge page.</source>
        <translation>lo zoccolo della sonda %1 ha un valore inutilizzabile per il calcolo. Controllarlo nella pagina Zoccolo.</translation>
    </message>
    <message>
        <source>%1 (%2) is not valid. Correct it on the Scan page.</source>
        <translation>%1 (%2) non è valido. Correggerlo nella pagina Scansione.</translation>
    </message>
</context>
<context>
    <name>Parameter::Focalisation</name>
    <message>
        <source>Focalisation</source>
        <translation>Focalizzazione</translation>
    </message>
    <message>
        <source>The measurement used to define the focalisation pattern.</source>
        <translation>La misura che definisce il modo di focalizzazione.</translation>
    </message>
</context>
<context>
    <name>Parameter::FollowPeak</name>
    <message>
        <source>Gate Follow Peak</source>
        <translation>Inseguimento del picco del gate</translation>
    </message>
    <message>
        <source>When enabled, the gate will attempt to reposition itself over a peak signal by changing position.</source>
        <translation>Se attivo, il gate tenta di riposizionarsi su un segnale di picco cambiando posizione.</translation>
    </message>
</context>
<context>
    <name>Parameter::FrameQty</name>
    <message>
        <source>The grid holds %1 frames, more than the %2 a file can number.</source>
        <translation>La griglia contiene %1 frame, più dei %2 numerabili in un file.</translation>
    </message>
</context>
<context>
    <name>Parameter::FrameRange</name>
    <message>
        <source>Frame Range</source>
        <translation>Intervallo di frame</translation>
    </message>
    <message>
        <source>Length of the zoomed area, in frame quantity.</source>
        <translation>Lunghezza dell'area ingrandita, in numero di frame.</translation>
    </message>
</context>
<context>
    <name>Parameter::FrameStart</name>
    <message>
        <source>Frame Start</source>
        <translation>Frame iniziale</translation>
    </message>
    <message>
        <source>First frame of the zoomed area.</source>
        <translation>Primo frame dell'area ingrandita.</translation>
    </message>
</context>
<context>
    <name>Parameter::Frequency</name>
    <message>
        <source>Defines the center frequency of the probe connected to the device.</source>
        <translation>Frequenza centrale della sonda collegata allo strumento.</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
</context>
<context>
    <name>Parameter::GPIOConfigPreset</name>
    <message>
        <source>I/O Connector</source>
        <translation>Connettore I/O</translation>
    </message>
    <message>
        <source>Select I/O connector behaviour.</source>
        <translation>Scegliere il comportamento del connettore I/O.</translation>
    </message>
</context>
<context>
    <name>Parameter::GPIOOutputSignal</name>
    <message>
        <source>Output %1</source>
        <translation>Uscita %1</translation>
    </message>
    <message>
        <source>LED %1</source>
        <translation>LED %1</translation>
    </message>
    <message>
        <source>Signal or status used to trigger GPIO port output %1.</source>
        <translation>Segnale o stato che attiva l'uscita %1 della porta GPIO.</translation>
    </message>
    <message>
        <source>Signal or status used to trigger LED %1.</source>
        <translation>Segnale o stato che attiva il LED %1.</translation>
    </message>
</context>
<context>
    <name>Parameter::Gain</name>
    <message>
        <source>%1 Gain</source>
        <translation>%1 Guadagno</translation>
    </message>
    <message>
        <source>Changes the level of amplification on each channel, for this scan.</source>
        <translation>Modifica il livello di amplificazione di ogni canale per questa scansione.</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Guadagno</translation>
    </message>
</context>
<context>
    <name>Parameter::GainInfo</name>
    <message>
        <source>Gain</source>
        <translation>Guadagno</translation>
    </message>
</context>
<context>
    <name>Parameter::GainRef</name>
    <message>
        <source>Ref Gain</source>
        <translation>Guadagno rif.</translation>
    </message>
    <message>
        <source>The reference level of amplification on each channel, for this scan.</source>
        <translation>Il livello di amplificazione di riferimento di ogni canale per questa scansione.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateAlarmState</name>
    <message>
        <source>Alarms</source>
        <translation>Allarmi</translation>
    </message>
    <message>
        <source>Type of alarm indicator.</source>
        <translation>Tipo di indicatore d'allarme.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateOneRange</name>
    <message>
        <source>Gate 1 Range</source>
        <translation>Intervallo gate 1</translation>
    </message>
    <message>
        <source>Indicates the range of the first gate.</source>
        <translation>Indica l'intervallo del primo gate.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateOneStart</name>
    <message>
        <source>Gate 1 Start</source>
        <translation>Inizio gate 1</translation>
    </message>
    <message>
        <source>Indicates the start position of the first gate.</source>
        <translation>Indica la posizione iniziale del primo gate.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateTwoRange</name>
    <message>
        <source>Gate 2 Range</source>
        <translation>Intervallo gate 2</translation>
    </message>
    <message>
        <source>Indicates the range of the second gate.</source>
        <translation>Indica l'intervallo del secondo gate.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateTwoStart</name>
    <message>
        <source>Gate 2 Start</source>
        <translation>Inizio gate 2</translation>
    </message>
    <message>
        <source>Indicates the start position of the second gate.</source>
        <translation>Indica la posizione iniziale del secondo gate.</translation>
    </message>
</context>
<context>
    <name>Parameter::GatesAmplitude</name>
    <message>
        <source>Amplitude level of the gate in the A-scan view.</source>
        <translation>Livello d'ampiezza del gate nella vista A-Scan.</translation>
    </message>
    <message>
        <source>Gate Level</source>
        <translation>Livello del gate</translation>
    </message>
</context>
<context>
    <name>Parameter::Grids</name>
    <message>
        <source>Grids</source>
        <translation>Griglie</translation>
    </message>
    <message>
        <source>Enable grids display.</source>
        <translation>Mostra le griglie.</translation>
    </message>
</context>
<context>
    <name>Parameter::HazDisplay</name>
    <message>
        <source>HAZ</source>
        <translation>ZTA</translation>
    </message>
    <message>
        <source>Enable HAZ display.</source>
        <translation>Mostra la ZTA.</translation>
    </message>
</context>
<context>
    <name>Parameter::HeatAffectedZone</name>
    <message>
        <source>HAZ</source>
        <translation>ZTA</translation>
    </message>
    <message>
        <source>Heat Affected Zone</source>
        <translation>Zona termicamente alterata</translation>
    </message>
    <message>
        <source>Heat Affected Zone of the inspected part.</source>
        <translation>Zona termicamente alterata del pezzo ispezionato.</translation>
    </message>
</context>
<context>
    <name>Parameter::Height</name>
    <message>
        <source>Front Height</source>
        <translation>Altezza anteriore</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>%1 Bevel Height</source>
        <translation>Altezza del cianfrino %1</translation>
    </message>
    <message>
        <source>%1 Height</source>
        <translation>Altezza %1</translation>
    </message>
    <message>
        <source>Bevel height calculated from root to part surface.</source>
        <translation>Altezza del cianfrino dalla radice alla superficie del pezzo.</translation>
    </message>
    <message>
        <source>Height of the wedge.</source>
        <translation>Altezza dello zoccolo.</translation>
    </message>
</context>
<context>
    <name>Parameter::Hidden</name>
    <message>
        <source>Hide TCG</source>
        <translation>Nascondi TCG</translation>
    </message>
    <message>
        <source>Hide TCG Curves</source>
        <translation>Nascondi curve TCG</translation>
    </message>
    <message>
        <source>Hide the TCG curves.</source>
        <translation>Nasconde le curve TCG.</translation>
    </message>
</context>
<context>
    <name>Parameter::HighPrf</name>
    <message>
        <source>High PRF may cause phantom echoes.</source>
        <translation>Una PRF elevata può causare echi fantasma.</translation>
    </message>
</context>
<context>
    <name>Parameter::HighScanPower</name>
    <message>
        <source>High scan power</source>
        <translation>Potenza di scansione elevata</translation>
    </message>
    <message>
        <source>Power Circuit load exceeded (Tip: calculated using the Voltage, PRF and Pulse Width parameters)</source>
        <translation>Carico del circuito di potenza superato (suggerimento: calcolato da tensione, PRF e larghezza d'impulso)</translation>
    </message>
    <message>
        <source>Scan Power Requirement is too high (Tip: calculated using the Voltage, PRF and Pulse Width parameters)</source>
        <translation>La potenza richiesta dalle scansioni è troppo alta (suggerimento: calcolata da tensione, PRF e larghezza d'impulso)</translation>
    </message>
</context>
<context>
    <name>Parameter::HighVoltage</name>
    <message>
        <source>High Voltage (&gt;200V)</source>
        <translation>Alta tensione (&gt;200 V)</translation>
    </message>
</context>
<context>
    <name>Parameter::HorizontalGrid</name>
    <message>
        <source>Horizontal Grid</source>
        <translation>Griglia orizzontale</translation>
    </message>
    <message>
        <source>Enable horizontal grid display.</source>
        <translation>Mostra la griglia orizzontale.</translation>
    </message>
</context>
<context>
    <name>Parameter::IFTCulling</name>
    <message>
        <source>IFT Culling</source>
        <translation>Filtro IFT</translation>
    </message>
    <message>
        <source>Keep only the samples past the IFT gate.</source>
        <translation>Tiene solo i campioni oltre il gate IFT.</translation>
    </message>
</context>
<context>
    <name>Parameter::Id</name>
    <message>
        <source>Axis ID</source>
        <translation>ID dell'asse</translation>
    </message>
    <message>
        <source>Index of the axis/encoder</source>
        <translation>Numero dell'asse/encoder</translation>
    </message>
</context>
<context>
    <name>Parameter::IftActive</name>
    <message>
        <source>Enables part interface triggering for this scan.</source>
        <translation>Attiva il trigger sull'interfaccia del pezzo per questa scansione.</translation>
    </message>
    <message>
        <source>IFT Active</source>
        <translation>IFT attivo</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateRange</name>
    <message>
        <source>IFT Gate Range</source>
        <translation>Intervallo gate IFT</translation>
    </message>
    <message>
        <source>IFT Range</source>
        <translation>Intervallo IFT</translation>
    </message>
    <message>
        <source>Lapse of time to search for the part interface.</source>
        <translation>Intervallo di tempo per cercare l'interfaccia del pezzo.</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateStart</name>
    <message>
        <source>IFT Gate Start</source>
        <translation>Inizio gate IFT</translation>
    </message>
    <message>
        <source>IFT Start</source>
        <translation>Inizio IFT</translation>
    </message>
    <message>
        <source>Time at which the part interface search should begin.</source>
        <translation>Istante in cui inizia la ricerca dell'interfaccia del pezzo.</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateThreshold</name>
    <message>
        <source>IFT Gate Threshold</source>
        <translation>Soglia gate IFT</translation>
    </message>
    <message>
        <source>IFT Threshold</source>
        <translation>Soglia IFT</translation>
    </message>
    <message>
        <source>Threshold, in %FSH, to consider for the interface trigger.</source>
        <translation>Soglia, in %FSH, del trigger sull'interfaccia.</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateType</name>
    <message>
        <source>IFT Gate Type</source>
        <translation>Tipo gate IFT</translation>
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
        <translation>%1 in calibrazione</translation>
    </message>
</context>
<context>
    <name>Parameter::IndexEncoder</name>
    <message>
        <source>I.Axis</source>
        <translation>Asse I</translation>
    </message>
</context>
<context>
    <name>Parameter::IndexFrame</name>
    <message>
        <source>Index Frame</source>
        <translation>Frame indice</translation>
    </message>
</context>
<context>
    <name>Parameter::IndexOffset</name>
    <message>
        <source>W%1 Index Off.</source>
        <translation>Z%1 off. indice</translation>
    </message>
    <message>
        <source>Wedge %1 Index Offset</source>
        <translation>Offset indice dello zoccolo %1</translation>
    </message>
    <message>
        <source>Translate the probe in the x axis according to the origin (Center Line).</source>
        <translation>Sposta la sonda lungo l'asse x rispetto all'origine (linea centrale).</translation>
    </message>
</context>
<context>
    <name>Parameter::InspectionInfo</name>
    <message>
        <source>Insert the inspection details into the report.</source>
        <translation>Inserisce i dettagli dell'ispezione nel rapporto.</translation>
    </message>
    <message>
        <source>Inspection Info</source>
        <translation>Info ispezione</translation>
    </message>
</context>
<context>
    <name>Parameter::Interpolate</name>
    <message>
        <source>Creates TCG curves for all focal laws based on existing TCG curves.</source>
        <translation>Crea curve TCG per tutte le leggi focali a partire dalle curve TCG esistenti.</translation>
    </message>
    <message>
        <source>Multi-Beam</source>
        <translation>Multifascio</translation>
    </message>
    <message>
        <source>Multi-Beam Interpolation</source>
        <translation>Interpolazione multifascio</translation>
    </message>
</context>
<context>
    <name>Parameter::Invert</name>
    <message>
        <source>%1 Invert Dir</source>
        <translation>Inverti dir. %1</translation>
    </message>
    <message>
        <source>The invert axis %1 parameter indicates if the encoder axis %1 direction should be reversed.</source>
        <translation>Indica se il verso dell'encoder dell'asse %1 va invertito.</translation>
    </message>
</context>
<context>
    <name>Parameter::IsBlinking</name>
    <message>
        <source>Blink</source>
        <translation>Lampeggio</translation>
    </message>
    <message>
        <source>When enabled, the cursor blinks.</source>
        <translation>Se attivo, il cursore lampeggia.</translation>
    </message>
</context>
<context>
    <name>Parameter::IsDualPolarity</name>
    <message>
        <source>Dual Polarity</source>
        <translation>Doppia polarità</translation>
    </message>
    <message>
        <source>Dual Polarity Gate</source>
        <translation>Gate a doppia polarità</translation>
    </message>
</context>
<context>
    <name>Parameter::IsInScanArea</name>
    <message>
        <source>Is In Scan Area</source>
        <translation>Nell'area di scansione</translation>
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
        <translation>Scegliere una sonda.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scansione</translation>
    </message>
    <message>
        <source>Select a scan.</source>
        <translation>Scegliere una scansione.</translation>
    </message>
</context>
<context>
    <name>Parameter::JobCustomerName</name>
    <message>
        <source>Describes the type of job, or the customer name. Printed in the report.</source>
        <translation>Tipo di lavoro o nome del cliente. Stampato nel rapporto.</translation>
    </message>
    <message>
        <source>Job/Customer</source>
        <translation>Lavoro/cliente</translation>
    </message>
</context>
<context>
    <name>Parameter::KeepMeasurementBar</name>
    <message>
        <source>During live acquisition or analysis mode, always shows the measurement bar. Otherwise, it is shown only when focusing the views.</source>
        <translation>In acquisizione o in analisi mostra sempre la barra delle misure. Altrimenti compare solo quando una vista ha il focus.</translation>
    </message>
    <message>
        <source>Keep Meas. Bar</source>
        <translation>Mantieni barra mis.</translation>
    </message>
</context>
<context>
    <name>Parameter::LWRemovalIndicators</name>
    <message>
        <source>LW Removal Indicator</source>
        <translation>Indicatore rimoz. OL</translation>
    </message>
    <message>
        <source>Show the lateral wave removal indicators in the TOFD and A-SCAN view.</source>
        <translation>Mostra gli indicatori di rimozione dell'onda laterale nelle viste TOFD e A-Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::LWRemovalThreshold</name>
    <message>
        <source>LW Removal Factor</source>
        <translation>Fattore rimoz. OL</translation>
    </message>
    <message>
        <source>Lateral Wave Removal Factor</source>
        <translation>Fattore di rimozione dell'onda laterale</translation>
    </message>
    <message>
        <source>The factor used to remove the lateral wave.</source>
        <translation>Il fattore usato per rimuovere l'onda laterale.</translation>
    </message>
</context>
<context>
    <name>Parameter::LWVelocity</name>
    <message>
        <source>Adjusts LW velocity of the wedge material. Typical perspex, plexiglas, and ultem : 2.2 to 2.8 mm/µs. Water is 1.48 mm/µs.</source>
        <translation>Regola la velocità OL del materiale dello zoccolo. Valori tipici di perspex, plexiglas e ultem: da 2.2 a 2.8 mm/µs. Acqua: 1.48 mm/µs.</translation>
    </message>
    <message>
        <source>Wedge Velocity LW</source>
        <translation>Velocità OL dello zoccolo</translation>
    </message>
</context>
<context>
    <name>Parameter::Language</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Language used by the user interface.</source>
        <translation>Lingua dell'interfaccia utente.</translation>
    </message>
</context>
<context>
    <name>Parameter::LastActiveElementId</name>
    <message>
        <source>Last Act Elmt %1</source>
        <translation>Ult. elem. attivo %1</translation>
    </message>
    <message>
        <source>Last Elmt %1</source>
        <translation>Ult. elem. %1</translation>
    </message>
    <message>
        <source>RX</source>
        <translation>RX</translation>
    </message>
    <message>
        <source>Reception</source>
        <translation>ricezione</translation>
    </message>
    <message>
        <source>TX</source>
        <translation>TX</translation>
    </message>
    <message>
        <source>The Last element used in %1.</source>
        <translation>L'ultimo elemento usato in %1.</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>trasmissione</translation>
    </message>
</context>
<context>
    <name>Parameter::LastCalibration</name>
    <message>
        <source>Last Calib.</source>
        <translation>Ult. cal.</translation>
    </message>
    <message>
        <source>Last Calibration</source>
        <translation>Ultima calibrazione</translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWaveIFTPeakPolarity</name>
    <message>
        <source>LW Peak Polarity</source>
        <translation>Polarità picco OL</translation>
    </message>
    <message>
        <source>Lateral Wave Peak Polarity</source>
        <translation>Polarità del picco dell'onda laterale</translation>
    </message>
    <message>
        <source>The peak polarity used for signal straightening.</source>
        <translation>La polarità del picco usata per raddrizzare il segnale.</translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWaveIFTTolerance</name>
    <message>
        <source>LW Trig. Tolerance</source>
        <translation>Tolleranza trig. OL</translation>
    </message>
    <message>
        <source>Lateral Wave Trigger Tolerance</source>
        <translation>Tolleranza del trigger sull'onda laterale</translation>
    </message>
    <message>
        <source>The tolerance of the trigger used for signal straightening.</source>
        <translation>La tolleranza del trigger usato per raddrizzare il segnale.</translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWavePosition</name>
    <message>
        <source>Measured position of the lateral wave.</source>
        <translation>Posizione misurata dell'onda laterale.</translation>
    </message>
    <message>
        <source>Ruler LW Pos.</source>
        <translation>Pos. OL righello</translation>
    </message>
    <message>
        <source>Ruler Lateral Wave Position</source>
        <translation>Posizione dell'onda laterale sul righello</translation>
    </message>
</context>
<context>
    <name>Parameter::LeafType</name>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
</context>
<context>
    <name>Parameter::LeftRuler</name>
    <message>
        <source>Left Ruler</source>
        <translation>Righello a sinistra</translation>
    </message>
    <message>
        <source>Enable left ruler display.</source>
        <translation>Mostra il righello a sinistra.</translation>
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
        <translation>Mostra la legenda.</translation>
    </message>
</context>
<context>
    <name>Parameter::Length</name>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Length of the wedge side. In most cases, this is the longest dimension.</source>
        <translation>Lunghezza del lato dello zoccolo; di solito la dimensione maggiore.</translation>
    </message>
</context>
<context>
    <name>Parameter::LengthPerTick</name>
    <message>
        <source>%1 Encoder tick width</source>
        <translation>Larghezza impulso encoder %1</translation>
    </message>
    <message>
        <source>%1 tick width</source>
        <translation>Larghezza impulso %1</translation>
    </message>
    <message>
        <source>How large each tick increments the axis position</source>
        <translation>Di quanto ogni impulso fa avanzare la posizione sull'asse</translation>
    </message>
</context>
<context>
    <name>Parameter::LoadFailed</name>
    <message>
        <source>File loading failed</source>
        <translation>Caricamento del file non riuscito</translation>
    </message>
</context>
<context>
    <name>Parameter::Location</name>
    <message>
        <source>Bevel Location</source>
        <translation>Posizione del cianfrino</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Location of the bevel.</source>
        <translation>Posizione del cianfrino.</translation>
    </message>
</context>
<context>
    <name>Parameter::LocationRef</name>
    <message>
        <source>Describes the specific location on the part. Printed in the report.</source>
        <translation>Posizione precisa sul pezzo. Stampata nel rapporto.</translation>
    </message>
    <message>
        <source>Location Ref</source>
        <translation>Rif. posizione</translation>
    </message>
    <message>
        <source>Location Reference</source>
        <translation>Riferimento della posizione</translation>
    </message>
</context>
<context>
    <name>Parameter::LockSetup</name>
    <message>
        <source>If set, locks the entire inspection configuration, except for measurement tools.</source>
        <translation>Se attivo, blocca tutta la configurazione dell'ispezione tranne gli strumenti di misura.</translation>
    </message>
    <message>
        <source>Lock Setup</source>
        <translation>Blocca config.</translation>
    </message>
</context>
<context>
    <name>Parameter::Locked</name>
    <message>
        <source>Locked</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>When enabled, the cursor cannot be moved.</source>
        <translation>Se attivo, il cursore non può essere spostato.</translation>
    </message>
</context>
<context>
    <name>Parameter::LongName</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>The unique identifier used for this cursor.</source>
        <translation>L'identificativo univoco di questo cursore.</translation>
    </message>
</context>
<context>
    <name>Parameter::LongWaveVelocity</name>
    <message>
        <source>Longitudinal wave velocity (mm/µs or in/µs).</source>
        <translation>Velocità delle onde longitudinali (mm/µs o in/µs).</translation>
    </message>
    <message>
        <source>Velocity LW</source>
        <translation>Velocità OL</translation>
    </message>
</context>
<context>
    <name>Parameter::LowDiskSpace</name>
    <message>
        <source>Low Disk Space</source>
        <translation>Spazio su disco scarso</translation>
    </message>
    <message>
        <source>Low Space</source>
        <translation>Spazio scarso</translation>
    </message>
    <message>
        <source>Whether or not the storage device is running low on disk space.</source>
        <translation>Indica se il dispositivo di memorizzazione sta esaurendo lo spazio su disco.</translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalActive</name>
    <message>
        <source>Activate LW Removal</source>
        <translation>Attiva rimoz. OL</translation>
    </message>
    <message>
        <source>Activate Lateral Wave Removal</source>
        <translation>Attiva la rimozione dell'onda laterale</translation>
    </message>
    <message>
        <source>Activate the LW removal feature. The result is shown in the TOFD view.</source>
        <translation>Attiva la rimozione dell'onda laterale. Il risultato compare nella vista TOFD.</translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalZoneRange</name>
    <message>
        <source>LW Zone Range</source>
        <translation>Intervallo zona OL</translation>
    </message>
    <message>
        <source>Lateral Wave Zone Range</source>
        <translation>Intervallo della zona dell'onda laterale</translation>
    </message>
    <message>
        <source>The range of the zone where LW removal is applied.</source>
        <translation>L'intervallo della zona in cui si rimuove l'onda laterale.</translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalZoneStart</name>
    <message>
        <source>LW Zone Start</source>
        <translation>Inizio zona OL</translation>
    </message>
    <message>
        <source>Lateral Wave Zone Start</source>
        <translation>Inizio della zona dell'onda laterale</translation>
    </message>
    <message>
        <source>The start position of the zone where LW removal is applied.</source>
        <translation>La posizione iniziale della zona in cui si rimuove l'onda laterale.</translation>
    </message>
</context>
<context>
    <name>Parameter::Manufacturer</name>
    <message>
        <source>Manufacturer</source>
        <translation>Costruttore</translation>
    </message>
    <message>
        <source>Probe manufacturing company. Printed in the report.</source>
        <translation>Costruttore della sonda. Stampato nel rapporto.</translation>
    </message>
    <message>
        <source>Wedge manufacturing company. Printed in the report.</source>
        <translation>Costruttore dello zoccolo. Stampato nel rapporto.</translation>
    </message>
</context>
<context>
    <name>Parameter::MasterProbeName</name>
    <message>
        <source>W%1 Follows</source>
        <translation>Z%1 segue</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>Parameter::Material</name>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Material currently inspected.</source>
        <translation>Materiale ispezionato.</translation>
    </message>
</context>
<context>
    <name>Parameter::MaxFrameRate</name>
    <message>
        <source>Target Frame Rate</source>
        <translation>Frequenza fotogrammi obiettivo</translation>
    </message>
    <message>
        <source>Max Frame Rate</source>
        <translation>Freq. fotogrammi max</translation>
    </message>
    <message>
        <source>Maximum Frame Rate</source>
        <translation>Frequenza fotogrammi massima</translation>
    </message>
    <message>
        <source>Frame rate limit, in images per second. (Does not apply when encoded)</source>
        <translation>Limite di frequenza in immagini al secondo. (Non vale in modo codificato)</translation>
    </message>
</context>
<context>
    <name>Parameter::MaxVoltageAlgo</name>
    <message>
        <source>Invalid value string</source>
        <translation>Testo del valore non valido</translation>
    </message>
    <message>
        <source>Incorrect number of argument for power function, found %1, need 2</source>
        <translation>Numero di argomenti errato per la funzione potenza: trovati %1, richiesti 2</translation>
    </message>
</context>
<context>
    <name>Parameter::MaximumDepthPosition</name>
    <message>
        <source>Max Depth Pos</source>
        <translation>Pos. prof. max</translation>
    </message>
    <message>
        <source>Maximum Depth Position</source>
        <translation>Posizione di profondità massima</translation>
    </message>
</context>
<context>
    <name>Parameter::MaximumRelativeDepthPosition</name>
    <message>
        <source>Max Rel Depth Pos</source>
        <translation>Pos. prof. rel. max</translation>
    </message>
    <message>
        <source>Maximum Relative Depth Position</source>
        <translation>Posizione di profondità relativa massima</translation>
    </message>
</context>
<context>
    <name>Parameter::MeasureItemSelection</name>
    <message>
        <source>Measurement Selection</source>
        <translation>Scelta della misura</translation>
    </message>
</context>
<context>
    <name>Parameter::MeasurementBarItem</name>
    <message>
        <source>N/A</source>
        <comment>text shown when the measure in the measurement bar is unavailable</comment>
        <translation>N/D</translation>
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
        <translation>Percorso inizio gate</translation>
    </message>
    <message>
        <source>Gate Stop Path</source>
        <translation>Percorso fine gate</translation>
    </message>
</context>
<context>
    <name>Parameter::MinimumDepthPosition</name>
    <message>
        <source>Min Depth Pos</source>
        <translation>Pos. prof. min</translation>
    </message>
    <message>
        <source>Minimum Depth Position</source>
        <translation>Posizione di profondità minima</translation>
    </message>
</context>
<context>
    <name>Parameter::MinimumRelativeDepthPosition</name>
    <message>
        <source>Min Rel Depth Pos</source>
        <translation>Pos. prof. rel. min</translation>
    </message>
    <message>
        <source>Minimum Relative Depth Position</source>
        <translation>Posizione di profondità relativa minima</translation>
    </message>
</context>
<context>
    <name>Parameter::Model</name>
    <message>
        <source>Model #</source>
        <translation>N. modello</translation>
    </message>
    <message>
        <source>Model number or brand of the probe. Printed in the report.</source>
        <translation>Numero di modello o marca della sonda. Stampato nel rapporto.</translation>
    </message>
    <message>
        <source>Model number or brand of the wedge. Printed in the report.</source>
        <translation>Numero di modello o marca dello zoccolo. Stampato nel rapporto.</translation>
    </message>
</context>
<context>
    <name>Parameter::Name</name>
    <message>
        <source>Enc. Name</source>
        <translation>Nome enc.</translation>
    </message>
    <message>
        <source>Encoder Name</source>
        <translation>Nome dell'encoder</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>The name of the encoders setup. For identification purposes only.</source>
        <translation>Il nome della configurazione degli encoder, solo per identificarla.</translation>
    </message>
</context>
<context>
    <name>Parameter::NameGeneration</name>
    <message>
        <source>Identifier appended to file name when saving new data files.</source>
        <translation>Identificativo aggiunto al nome dei nuovi file di dati al salvataggio.</translation>
    </message>
    <message>
        <source>Name Generation</source>
        <translation>Generazione del nome</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElements</name>
    <message>
        <source>Nb Elmts</source>
        <translation>N. elem.</translation>
    </message>
    <message>
        <source>Number of Elements</source>
        <translation>Numero di elementi</translation>
    </message>
    <message>
        <source>The number of elements in the probe.</source>
        <translation>Il numero di elementi della sonda.</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsDim1</name>
    <message>
        <source>Nb Elmt Dim 1</source>
        <translation>N. elem. dim 1</translation>
    </message>
    <message>
        <source>Number of Elements Dimension 1</source>
        <translation>Numero di elementi dimensione 1</translation>
    </message>
    <message>
        <source>The number of elements in the first dimension of the probe.</source>
        <translation>Il numero di elementi nella prima dimensione della sonda.</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsDim2</name>
    <message>
        <source>Nb Elmt Dim 2</source>
        <translation>N. elem. dim 2</translation>
    </message>
    <message>
        <source>Number of Elements Dimension 2</source>
        <translation>Numero di elementi dimensione 2</translation>
    </message>
    <message>
        <source>The number of elements in the second dimension of the probe.</source>
        <translation>Il numero di elementi nella seconda dimensione della sonda.</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsUsed</name>
    <message>
        <source>Same channel is used as TX and RX but with two different muxes.</source>
        <translation>Lo stesso canale è usato in trasmissione e ricezione, ma con due multiplexer diversi.</translation>
    </message>
    <message>
        <source>Number of elements used cannot be higher than %1 when sectorial scan is used.</source>
        <translation>Con la scansione settoriale non si possono usare più di %1 elementi.</translation>
    </message>
</context>
<context>
    <name>Parameter::NearField</name>
    <message>
        <source>Near Field</source>
        <translation>Campo vicino</translation>
    </message>
    <message>
        <source>Enable near field display.</source>
        <translation>Mostra il campo vicino.</translation>
    </message>
</context>
<context>
    <name>Parameter::NonDefaultAcqFreq</name>
    <message>
        <source>Non-default Acquisition Frequency</source>
        <translation>Frequenza di acquisizione non predefinita</translation>
    </message>
</context>
<context>
    <name>Parameter::OffsetCenter</name>
    <message>
        <source>%1 Bevel Height Offset</source>
        <translation>Offset di altezza del cianfrino %1</translation>
    </message>
    <message>
        <source>%1 Height Offset</source>
        <translation>Offset di altezza %1</translation>
    </message>
    <message>
        <source>Bevel height offset.</source>
        <translation>Offset di altezza del cianfrino.</translation>
    </message>
</context>
<context>
    <name>Parameter::OffsetCenterX</name>
    <message>
        <source>%1 Bevel X Offset</source>
        <translation>Offset X del cianfrino %1</translation>
    </message>
    <message>
        <source>%1 X Offset</source>
        <translation>Offset X %1</translation>
    </message>
    <message>
        <source>Bevel X offset.</source>
        <translation>Offset X del cianfrino.</translation>
    </message>
</context>
<context>
    <name>Parameter::OperatorName</name>
    <message>
        <source>Name of the operator/inspector. Printed in the report.</source>
        <translation>Nome dell'operatore/ispettore. Stampato nel rapporto.</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
</context>
<context>
    <name>Parameter::OperatorQualification</name>
    <message>
        <source>Qualification</source>
        <translation>Qualifica</translation>
    </message>
    <message>
        <source>Qualification(s) of the operator/inspector. Printed in the report.</source>
        <translation>Qualifica/che dell'operatore/ispettore. Stampate nel rapporto.</translation>
    </message>
</context>
<context>
    <name>Parameter::Orientation</name>
    <message>
        <source>View Orientation</source>
        <translation>Orientamento della vista</translation>
    </message>
    <message>
        <source>Choose the orientation of the view.</source>
        <translation>Scegliere l'orientamento della vista.</translation>
    </message>
</context>
<context>
    <name>Parameter::OverlayNbSkips</name>
    <message>
        <source>Half Skip</source>
        <translation>Mezzo salto</translation>
    </message>
    <message>
        <source>Half Skip Overlays</source>
        <translation>Sovrapposizioni dei mezzi salti</translation>
    </message>
    <message>
        <source>Number of parts (half-skips) to display in 3D view.</source>
        <translation>Numero di parti (mezzi salti) mostrate nella vista 3D.</translation>
    </message>
    <message>
        <source>Number of parts (half-skips) to display in 2D view.</source>
        <translation>Numero di mezzi salti da mostrare nella vista 2D.</translation>
    </message>
</context>
<context>
    <name>Parameter::OwnerView</name>
    <message>
        <source>View</source>
        <translation>Vista</translation>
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
        <translation>Questo strumento non supporta PA e UT simultanei.</translation>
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
        <translation>Distanza tra i centri delle sonde</translation>
    </message>
    <message>
        <source>Enable Probe Center Spacing display (TOFD only).</source>
        <translation>Mostra la distanza tra le sonde (solo TOFD).</translation>
    </message>
</context>
<context>
    <name>Parameter::PRF</name>
    <message>
        <source>Controls the maximum A-Scan pulser repetition frequency. The actual PRF may be reduced by range and delay settings. See manual.</source>
        <translation>Imposta la frequenza di ripetizione massima del pulser. La PRF reale può ridursi per le impostazioni di intervallo e ritardo. Vedere il manuale.</translation>
    </message>
    <message>
        <source>Max PRF</source>
        <translation>PRF max</translation>
    </message>
    <message>
        <source>Max Pulse Repetition Freq</source>
        <translation>Freq. di ripetizione max</translation>
    </message>
</context>
<context>
    <name>Parameter::Palette</name>
    <message>
        <source>View Palette</source>
        <translation>Palette della vista</translation>
    </message>
    <message>
        <source>Selects the color palette used to show the amplitude or depth in views.</source>
        <translation>Sceglie la palette dei colori per l'ampiezza o la profondità nelle viste.</translation>
    </message>
</context>
<context>
    <name>Parameter::ParamList</name>
    <message>
        <source>N/A</source>
        <comment>text shown when item is unavailable in the choice list</comment>
        <translation>N/D</translation>
    </message>
</context>
<context>
    <name>Parameter::PartDisplay</name>
    <message>
        <source>Part</source>
        <translation>Pezzo</translation>
    </message>
    <message>
        <source>Enable part display.</source>
        <translation>Mostra il pezzo.</translation>
    </message>
</context>
<context>
    <name>Parameter::PartGeometry</name>
    <message>
        <source>Part Geometry</source>
        <translation>Geometria del pezzo</translation>
    </message>
    <message>
        <source>Shape of the part to inspect.</source>
        <translation>Forma del pezzo da ispezionare.</translation>
    </message>
</context>
<context>
    <name>Parameter::PartOverlay</name>
    <message>
        <source>Part Overlay</source>
        <translation>Sovrapposizione del pezzo</translation>
    </message>
    <message>
        <source>Enable part overlay display.</source>
        <translation>Mostra la sovrapposizione del pezzo.</translation>
    </message>
</context>
<context>
    <name>Parameter::PartSerialNumber</name>
    <message>
        <source>Serial #</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Serial number of the part currently being inspected. Printed in the report.</source>
        <translation>Numero di serie del pezzo ispezionato. Stampato nel rapporto.</translation>
    </message>
</context>
<context>
    <name>Parameter::PitchCatch</name>
    <message>
        <source>Are the probes used in pitch-and-catch?</source>
        <translation>Le sonde sono usate in trasmissione-ricezione separate?</translation>
    </message>
    <message>
        <source>Pitch and Catch</source>
        <translation>Trasmissione-ricezione separate</translation>
    </message>
    <message>
        <source>Pitch-Catch</source>
        <translation>TX-RX separate</translation>
    </message>
</context>
<context>
    <name>Parameter::PowerSaving</name>
    <message>
        <source>Power Saving</source>
        <translation>Risparmio energetico</translation>
    </message>
    <message>
        <source>Power saving options.</source>
        <translation>Opzioni di risparmio energetico.</translation>
    </message>
</context>
<context>
    <name>Parameter::PowerSupply</name>
    <message>
        <source>Total Power</source>
        <translation>Potenza totale</translation>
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
        <translation>Una sonda a schiera fasata usa al massimo 128 elementi.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeBackDistance</name>
    <message>
        <source>Probe Back Dist</source>
        <translation>Dist. post. sonda</translation>
    </message>
    <message>
        <source>Probe Back Distance</source>
        <translation>Distanza posteriore della sonda</translation>
    </message>
    <message>
        <source>Probe offset on wedge, referenced from the back of the wedge.</source>
        <translation>Posizione della sonda sullo zoccolo, misurata dal retro dello zoccolo.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenter3d</name>
    <message>
        <source>Probe Center (3D)</source>
        <translation>Centro della sonda (3D)</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenterFromBack</name>
    <message>
        <source>Probe Center</source>
        <translation>Centro della sonda</translation>
    </message>
    <message>
        <source>Probe Center From Wedge Back</source>
        <translation>Centro della sonda dal retro dello zoccolo</translation>
    </message>
    <message>
        <source>Probe offset on wedge, referenced from the probe elements center to the back of the wedge.</source>
        <translation>Posizione della sonda sullo zoccolo, dal centro degli elementi al retro dello zoccolo.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenterSpacing</name>
    <message>
        <source>W%1 Spacing/PCS</source>
        <translation>Z%1 distanza/PCS</translation>
    </message>
    <message>
        <source>W%1 Probe Center Spacing</source>
        <translation>Z%1 distanza tra i centri (PCS)</translation>
    </message>
    <message>
        <source>Distance between interface center of each associated probe.</source>
        <translation>Distanza tra i centri d'interfaccia delle sonde associate.</translation>
    </message>
    <message>
        <source>Distance between interface center of each probe used in this scan.</source>
        <translation>Distanza tra i centri d'interfaccia delle sonde di questa scansione.</translation>
    </message>
    <message>
        <source>PCS</source>
        <translation>PCS</translation>
    </message>
    <message>
        <source>Probe Center Spacing</source>
        <translation>Distanza tra i centri delle sonde</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeInfo</name>
    <message>
        <source>Insert the probe configuration details into the report.</source>
        <translation>Inserisce i dettagli della configurazione delle sonde nel rapporto.</translation>
    </message>
    <message>
        <source>Probe Info</source>
        <translation>Info sonda</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeInset</name>
    <message>
        <source>Depth of the probe insertion in the wedge.</source>
        <translation>Profondità d'inserimento della sonda nello zoccolo.</translation>
    </message>
    <message>
        <source>Probe Inset</source>
        <translation>Inserimento della sonda</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeNameRx</name>
    <message>
        <source>Probe RX</source>
        <translation>Sonda RX</translation>
    </message>
    <message>
        <source>The receive probe used for this scan.</source>
        <translation>La sonda ricevente di questa scansione.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeNameTx</name>
    <message>
        <source>Probe TX</source>
        <translation>Sonda TX</translation>
    </message>
    <message>
        <source>Probe TX/RX</source>
        <translation>Sonda TX/RX</translation>
    </message>
    <message>
        <source>The transmit probe used for this scan.</source>
        <translation>La sonda trasmittente di questa scansione.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeQty</name>
    <message>
        <source>Choose the number of probes you are using. For a pulse-echo setup, choose 1. For a pitch-&amp;-catch or tandem setup, choose 2.</source>
        <translation>Scegliere il numero di sonde: 1 per impulso-eco, 2 per trasmissione-ricezione separate o tandem.</translation>
    </message>
    <message>
        <source>Probe Qty</source>
        <translation>N. sonde</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeSideDistance</name>
    <message>
        <source>Probe Side Dist</source>
        <translation>Dist. lat. sonda</translation>
    </message>
    <message>
        <source>Probe Side Distance</source>
        <translation>Distanza laterale della sonda</translation>
    </message>
    <message>
        <source>Probe offset on wedge,referenced from the side of the wedge.</source>
        <translation>Posizione della sonda sullo zoccolo, misurata dal lato dello zoccolo.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbesPinOverlap</name>
    <message>
        <source>Probes Pin Overlap</source>
        <translation>Sovrapposizione dei pin delle sonde</translation>
    </message>
</context>
<context>
    <name>Parameter::ProcedureRef</name>
    <message>
        <source>Custom Procedure Reference identifier. Printed in the report.</source>
        <translation>Identificativo della procedura applicata. Stampato nel rapporto.</translation>
    </message>
    <message>
        <source>Procedure Ref</source>
        <translation>Rif. procedura</translation>
    </message>
    <message>
        <source>Procedure Reference</source>
        <translation>Riferimento della procedura</translation>
    </message>
</context>
<context>
    <name>Parameter::PulseType</name>
    <message>
        <source>Pulse Type</source>
        <translation>Tipo di impulso</translation>
    </message>
    <message>
        <source>Type of waveform used to excite the transducer.</source>
        <translation>Forma d'onda usata per eccitare il trasduttore.</translation>
    </message>
</context>
<context>
    <name>Parameter::PulseWidth</name>
    <message>
        <source>Adjusts the width of the square wave pulser for all channels. Adjust to match the half cycle wavelength for the probe being used.</source>
        <translation>Regola la larghezza dell'impulso quadro per tutti i canali; adattarla al semiperiodo della sonda usata.</translation>
    </message>
    <message>
        <source>Pulse Width</source>
        <translation>Larghezza d'impulso</translation>
    </message>
</context>
<context>
    <name>Parameter::Radius</name>
    <message>
        <source>%1 Bevel Radius</source>
        <translation>Raggio del cianfrino %1</translation>
    </message>
    <message>
        <source>%1 Radius</source>
        <translation>Raggio %1</translation>
    </message>
    <message>
        <source>Part Radius</source>
        <translation>Raggio del pezzo</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Radius of the bevel curve.</source>
        <translation>Raggio della curva del cianfrino.</translation>
    </message>
    <message>
        <source>Radius of the pipe.</source>
        <translation>Raggio del tubo.</translation>
    </message>
    <message>
        <source>The radius of curvature of the wedge.</source>
        <translation>Il raggio di curvatura dello zoccolo.</translation>
    </message>
</context>
<context>
    <name>Parameter::RangePath</name>
    <message>
        <source>Length of the scan, for all beams.</source>
        <translation>Lunghezza della scansione, per tutti i fasci.</translation>
    </message>
    <message>
        <source>Range Path</source>
        <translation>Intervallo di percorso</translation>
    </message>
</context>
<context>
    <name>Parameter::RangeTime</name>
    <message>
        <source>Range Time</source>
        <translation>Intervallo di tempo</translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDevice</name>
    <message>
        <source>Rec. Device</source>
        <translation>Disp. reg.</translation>
    </message>
    <message>
        <source>Recording Device</source>
        <translation>Dispositivo di registrazione</translation>
    </message>
    <message>
        <source>Select the device to use for recording.</source>
        <translation>Scegliere il dispositivo di registrazione.</translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDeviceReady</name>
    <message>
        <source>Is the currently selected device ready for recording?</source>
        <translation>Il dispositivo scelto è pronto per registrare?</translation>
    </message>
    <message>
        <source>Rec. Dev. Ready</source>
        <translation>Disp. pronto</translation>
    </message>
    <message>
        <source>Recording Device Ready</source>
        <translation>Dispositivo di registrazione pronto</translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDuration</name>
    <message>
        <source>Recording duration</source>
        <translation>Durata della registrazione</translation>
    </message>
    <message>
        <source>Set the time of recording in seconds. The timer ends then the recording stops.</source>
        <translation>Durata della registrazione in secondi. Allo scadere del timer la registrazione si ferma.</translation>
    </message>
</context>
<context>
    <name>Parameter::RefAmplitude</name>
    <message>
        <source>The desired reference amplitude.</source>
        <translation>L'ampiezza di riferimento desiderata.</translation>
    </message>
    <message>
        <source>(Used as reference for AWS, TCG and sensitivity)</source>
        <translation>(Usata come riferimento per AWS, TCG e sensibilità)</translation>
    </message>
    <message>
        <source>Ref Amplitude</source>
        <translation>Ampiezza rif.</translation>
    </message>
    <message>
        <source>Reference Amplitude</source>
        <translation>Ampiezza di riferimento</translation>
    </message>
    <message>
        <source>The peak amplitude is saturated.</source>
        <translation>L'ampiezza del picco è saturata.</translation>
    </message>
</context>
<context>
    <name>Parameter::RefDb</name>
    <message>
        <source>No echo to compare with the reference.</source>
        <translation>Nessun eco da confrontare con il riferimento.</translation>
    </message>
    <message>
        <source>Reference dB</source>
        <translation>dB di riferimento</translation>
    </message>
</context>
<context>
    <name>Parameter::RefTolerance</name>
    <message>
        <source>Acceptable margin of error for the TCG reference amplitude.</source>
        <translation>Margine d'errore ammesso sull'ampiezza di riferimento TCG.</translation>
    </message>
    <message>
        <source>Amp Tolerance</source>
        <translation>Toll. ampiezza</translation>
    </message>
    <message>
        <source>TCG Amplitude Tolerance</source>
        <translation>Tolleranza d'ampiezza TCG</translation>
    </message>
</context>
<context>
    <name>Parameter::ReferenceAScan</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Reference A-Scan</source>
        <translation>A-Scan di riferimento</translation>
    </message>
    <message>
        <source>Selects the Reference A-Scan to display in the view background.</source>
        <translation>Sceglie l'A-Scan di riferimento mostrato sullo sfondo della vista.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorFirstDepth</name>
    <message>
        <source>Depth of the first reflector (Side-Drilled Hole or Thickness).</source>
        <translation>Profondità del primo riflettore (foro laterale o spessore).</translation>
    </message>
    <message>
        <source>First Depth</source>
        <translation>Prima profondità</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorInterval</name>
    <message>
        <source>Depth Interval</source>
        <translation>Intervallo di profondità</translation>
    </message>
    <message>
        <source>Distance between each reflector, in depth. Used to increment automatically the depth, for convenience.</source>
        <translation>Distanza in profondità tra i riflettori, per incrementare automaticamente la profondità.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorOne</name>
    <message>
        <source>Position of the first reflector. First reference Radius (Path), SDH (Depth) or Thickness (Depth).</source>
        <translation>Posizione del primo riflettore: primo raggio di riferimento (percorso), foro laterale (profondità) o spessore (profondità).</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorTwo</name>
    <message>
        <source>Position of the second reflector. Second reference Radius (Path), SDH (Depth) or Thickness (Depth).</source>
        <translation>Posizione del secondo riflettore: secondo raggio di riferimento (percorso), foro laterale (profondità) o spessore (profondità).</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorZoneThickness</name>
    <message>
        <source>Box Height</source>
        <translation>Altezza del riquadro</translation>
    </message>
    <message>
        <source>Thickness of the zone of interest around the reflector. Any data outside this zone will not be considered.</source>
        <translation>Spessore della zona d'interesse attorno al riflettore. I dati fuori da questa zona sono ignorati.</translation>
    </message>
</context>
<context>
    <name>Parameter::RefractedAngle</name>
    <message>
        <source>Refracted Angle</source>
        <translation>Angolo di rifrazione</translation>
    </message>
    <message>
        <source>Defines the refracted angle of the beam in part (using part velocity).</source>
        <translation>Angolo di rifrazione del fascio nel pezzo (con la velocità del pezzo).</translation>
    </message>
</context>
<context>
    <name>Parameter::RejectMode</name>
    <message>
        <source>Activates signal flattening when the signal is below the threshold.</source>
        <translation>Appiattisce il segnale quando è sotto la soglia.</translation>
    </message>
    <message>
        <source>Rejection</source>
        <translation>Reiezione</translation>
    </message>
</context>
<context>
    <name>Parameter::RejectThreshold</name>
    <message>
        <source>Reject Threshold</source>
        <translation>Soglia di reiezione</translation>
    </message>
    <message>
        <source>Rejection Threshold</source>
        <translation>Soglia di reiezione</translation>
    </message>
    <message>
        <source>Signal threshold below which samples are rejected.</source>
        <translation>Soglia del segnale sotto cui i campioni sono scartati.</translation>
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
        <translation>Percorso del file del logo</translation>
    </message>
    <message>
        <source>Logo file path to include in report.</source>
        <translation>Percorso del file del logo da includere nel rapporto.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReportType</name>
    <message>
        <source>Either Short or Long (detailed).</source>
        <translation>Breve o lungo (dettagliato).</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Tipo di rapporto</translation>
    </message>
</context>
<context>
    <name>Parameter::ResetPositionTo</name>
    <message>
        <source>%1 Reset Pos</source>
        <translation>Pos. reset %1</translation>
    </message>
    <message>
        <source>%1 Reset Position</source>
        <translation>Posizione di reset %1</translation>
    </message>
    <message>
        <source>The position of the encoder on reset, on axis %1 (refering to part datum).</source>
        <translation>La posizione dell'encoder al reset, sull'asse %1 (rispetto all'origine del pezzo).</translation>
    </message>
</context>
<context>
    <name>Parameter::Resolution</name>
    <message>
        <source>%1 Enc Resol.</source>
        <translation>Risol. enc. %1</translation>
    </message>
    <message>
        <source>%1 Encoder Resolution</source>
        <translation>Risoluzione dell'encoder %1</translation>
    </message>
    <message>
        <source>The encoder's resolution (ticks/mm) or (ticks/inch)</source>
        <translation>La risoluzione dell'encoder (impulsi/mm) o (impulsi/in)</translation>
    </message>
</context>
<context>
    <name>Parameter::RightRuler</name>
    <message>
        <source>Right Ruler</source>
        <translation>Righello a destra</translation>
    </message>
    <message>
        <source>Enable right ruler display.</source>
        <translation>Mostra il righello a destra.</translation>
    </message>
</context>
<context>
    <name>Parameter::RoofAngle</name>
    <message>
        <source>Defines actual machined angle of the roof angle.</source>
        <translation>Angolo di tetto effettivamente lavorato.</translation>
    </message>
    <message>
        <source>Roof Angle</source>
        <translation>Angolo di tetto</translation>
    </message>
</context>
<context>
    <name>Parameter::RootFaceLeft</name>
    <message>
        <source>Face Left</source>
        <translation>Spalla sinistra</translation>
    </message>
    <message>
        <source>Length of root face left.</source>
        <translation>Altezza della spalla sinistra.</translation>
    </message>
    <message>
        <source>Root Face Left</source>
        <translation>Spalla sinistra</translation>
    </message>
</context>
<context>
    <name>Parameter::RootFaceRight</name>
    <message>
        <source>Face Right</source>
        <translation>Spalla destra</translation>
    </message>
    <message>
        <source>Length of root face right.</source>
        <translation>Altezza della spalla destra.</translation>
    </message>
    <message>
        <source>Root Face Right</source>
        <translation>Spalla destra</translation>
    </message>
</context>
<context>
    <name>Parameter::RootGap</name>
    <message>
        <source>Root Gap</source>
        <translation>Luce alla radice</translation>
    </message>
    <message>
        <source>Root gap distance.</source>
        <translation>Ampiezza della luce alla radice.</translation>
    </message>
</context>
<context>
    <name>Parameter::RotationX</name>
    <message>
        <source>X Rotation</source>
        <translation>Rotazione X</translation>
    </message>
    <message>
        <source>Rotate the probe around the x axis relative to the origin.</source>
        <translation>Ruota la sonda attorno all'asse x rispetto all'origine.</translation>
    </message>
</context>
<context>
    <name>Parameter::RotationY</name>
    <message>
        <source>Y Rotation</source>
        <translation>Rotazione Y</translation>
    </message>
    <message>
        <source>Rotate the probe around the y axis relative to the origin.</source>
        <translation>Ruota la sonda attorno all'asse y rispetto all'origine.</translation>
    </message>
</context>
<context>
    <name>Parameter::RotationZ</name>
    <message>
        <source>W%1 Rotation</source>
        <translation>Z%1 rotazione</translation>
    </message>
    <message>
        <source>Wedge %1 Rotation</source>
        <translation>Rotazione dello zoccolo %1</translation>
    </message>
    <message>
        <source>Rotate the probe around the z axis relative to the origin.</source>
        <translation>Ruota la sonda attorno all'asse z rispetto all'origine.</translation>
    </message>
</context>
<context>
    <name>Parameter::Rulers</name>
    <message>
        <source>Rulers</source>
        <translation>Righelli</translation>
    </message>
    <message>
        <source>Enable rulers display.</source>
        <translation>Mostra i righelli.</translation>
    </message>
</context>
<context>
    <name>Parameter::Sample</name>
    <message>
        <source>Sample #</source>
        <translation>N. campione</translation>
    </message>
</context>
<context>
    <name>Parameter::SamplesPerMm</name>
    <message>
        <source>Path Res.</source>
        <translation>Ris. percorso</translation>
    </message>
    <message>
        <source>Path Resolution</source>
        <translation>Risoluzione del percorso</translation>
    </message>
    <message>
        <source>The scanning resolution, either in samples/mm or samples/inch.</source>
        <translation>La risoluzione di campionamento, in campioni/mm o campioni/in.</translation>
    </message>
</context>
<context>
    <name>Parameter::Scan</name>
    <message>
        <source>No probe selected or no appropriate probe available.</source>
        <translation>Nessuna sonda selezionata o nessuna sonda adatta disponibile.</translation>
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
        <translation>Asse di scansione</translation>
    </message>
    <message>
        <source>Enable scan axis display.</source>
        <translation>Mostra l'asse di scansione.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanDutyCycle</name>
    <message>
        <source>Over duty-cycle, lower PRF and/or shorten acquisition range</source>
        <translation>Ciclo di lavoro superato: ridurre la PRF e/o accorciare l'intervallo di acquisizione</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanEncoder</name>
    <message>
        <source>S.Axis</source>
        <translation>Asse S</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanFrame</name>
    <message>
        <source>Scan Frame</source>
        <translation>Frame di scansione</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanInfo</name>
    <message>
        <source>Insert the scan configuration details into the report.</source>
        <translation>Inserisce i dettagli della configurazione delle scansioni nel rapporto.</translation>
    </message>
    <message>
        <source>Scan Info</source>
        <translation>Info scansione</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanMono</name>
    <message>
        <source>"%1" : Incompatible Probe Selected. Mono-Element scans require mono-element probes.</source>
        <translation>«%1»: sonda incompatibile. Le scansioni monoelemento richiedono sonde monoelemento.</translation>
    </message>
    <message>
        <source>No probe selected or no appropriate probe available.</source>
        <translation>Nessuna sonda selezionata o nessuna sonda adatta disponibile.</translation>
    </message>
    <message>
        <source>Cannot perform 2 mono-element scan on the same mono-channel</source>
        <translation>Impossibile eseguire 2 scansioni monoelemento sullo stesso canale monoelemento</translation>
    </message>
    <message>
        <source>TX probe must either be connected to "%1" or "%2".</source>
        <translation>La sonda TX deve essere collegata a «%1» o a «%2».</translation>
    </message>
    <message>
        <source>TX probe is connected to "%1", RX probe must be connected to "%2".</source>
        <translation>La sonda TX è collegata a «%1», la sonda RX deve essere collegata a «%2».</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanMonoTOFD</name>
    <message>
        <source>TOFD probes must be on wedges.</source>
        <translation>Le sonde TOFD devono essere su zoccoli.</translation>
    </message>
    <message>
        <source>TOFD scans require two probes and at least one is missing.</source>
        <translation>Le scansioni TOFD richiedono due sonde e ne manca almeno una.</translation>
    </message>
    <message>
        <source>Dual Crystal probes are not compatible with TOFD scans.</source>
        <translation>Le sonde a doppio cristallo non sono compatibili con le scansioni TOFD.</translation>
    </message>
    <message>
        <source>TOFD scans require identical Refracted Angles for both wedges.</source>
        <translation>Le scansioni TOFD richiedono angoli di rifrazione identici per entrambi gli zoccoli.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanOffset</name>
    <message>
        <source>W%1 Scan Off.</source>
        <translation>Z%1 off. scans.</translation>
    </message>
    <message>
        <source>Wedge %1 Scan Offset</source>
        <translation>Offset di scansione dello zoccolo %1</translation>
    </message>
    <message>
        <source>Translate the probe in the y axis according to the origin.</source>
        <translation>Sposta la sonda lungo l'asse y rispetto all'origine.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanPA</name>
    <message>
        <source>Incompatible Probe Selected. Phased-array scans require phased-array probes.</source>
        <translation>Sonda incompatibile. Le scansioni a schiera fasata richiedono sonde a schiera fasata.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanPower</name>
    <message>
        <source>Scan Power Requirement</source>
        <translation>Potenza richiesta dalle scansioni</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanQty</name>
    <message>
        <source>Scan Qty</source>
        <translation>N. scansioni</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanSampleIndex</name>
    <message>
        <source>Absolute Sample #</source>
        <translation>N. campione assoluto</translation>
    </message>
</context>
<context>
    <name>Parameter::Screen</name>
    <message>
        <source>Screen Brightness</source>
        <translation>Luminosità dello schermo</translation>
    </message>
    <message>
        <source>Adjusts the brightness of the screen.</source>
        <translation>Regola la luminosità dello schermo.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScrollBar</name>
    <message>
        <source>ScrollBar</source>
        <translation>Barra di scorrimento</translation>
    </message>
    <message>
        <source>Scroll Bar.</source>
        <translation>Barra di scorrimento.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScrollingMode</name>
    <message>
        <source>View Scrolling Mode</source>
        <translation>Modo di scorrimento della vista</translation>
    </message>
    <message>
        <source>Choose the scrolling mode of the view.</source>
        <translation>Scegliere la modalità di scorrimento della vista.</translation>
    </message>
</context>
<context>
    <name>Parameter::Select</name>
    <message>
        <source>Measurement %1</source>
        <translation>Misura %1</translation>
    </message>
    <message>
        <source>Measurement %1 select</source>
        <translation>Scelta della misura %1</translation>
    </message>
    <message>
        <source>Select which measurement you want at position %1 in the measurement bar.</source>
        <translation>Scegliere la misura da mostrare alla posizione %1 della barra delle misure.</translation>
    </message>
</context>
<context>
    <name>Parameter::SensitivityAmplitudeTolerance</name>
    <message>
        <source>Amp Tolerance</source>
        <translation>Toll. ampiezza</translation>
    </message>
    <message>
        <source>Amplitude Tolerance</source>
        <translation>Tolleranza d'ampiezza</translation>
    </message>
    <message>
        <source>The acceptable tolerance around the desired reference amplitude.</source>
        <translation>La tolleranza ammessa attorno all'ampiezza di riferimento desiderata.</translation>
    </message>
</context>
<context>
    <name>Parameter::SensitivityCalStatus</name>
    <message>
        <source>Calibration status of the Angular Corrected Gain.</source>
        <translation>Stato della calibrazione del guadagno corretto in angolo (ACG).</translation>
    </message>
    <message>
        <source>Sensitivity Cal Status</source>
        <translation>Stato cal. sensibilità</translation>
    </message>
</context>
<context>
    <name>Parameter::SensitivityReferenceType</name>
    <message>
        <source>Ref Type</source>
        <translation>Tipo rif.</translation>
    </message>
    <message>
        <source>Reference Type</source>
        <translation>Tipo di riferimento</translation>
    </message>
    <message>
        <source>Sensitivity reference type.</source>
        <translation>Tipo del riferimento di sensibilità.</translation>
    </message>
</context>
<context>
    <name>Parameter::Serial</name>
    <message>
        <source>Serial #</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Serial number of the probe. Printed in the report.</source>
        <translation>Numero di serie della sonda. Stampato nel rapporto.</translation>
    </message>
    <message>
        <source>Serial number of the wedge. Printed in the report.</source>
        <translation>Numero di serie dello zoccolo. Stampato nel rapporto.</translation>
    </message>
</context>
<context>
    <name>Parameter::Setup</name>
    <message>
        <source>Encoding Setup</source>
        <translation>Configurazione di codifica</translation>
    </message>
    <message>
        <source>The encoding setup used.</source>
        <translation>La configurazione di codifica usata.</translation>
    </message>
</context>
<context>
    <name>Parameter::ShearWaveVelocity</name>
    <message>
        <source>Shear or transverse wave velocity (mm/µs or in/µs).</source>
        <translation>Velocità delle onde trasversali (mm/µs o in/µs).</translation>
    </message>
    <message>
        <source>Velocity SW</source>
        <translation>Velocità OT</translation>
    </message>
</context>
<context>
    <name>Parameter::ShortMenu</name>
    <message>
        <source>If set, shows most frequently used menu parameters.</source>
        <translation>Se attivo, mostra solo i parametri di menu più usati.</translation>
    </message>
    <message>
        <source>Short Menu</source>
        <translation>Menu breve</translation>
    </message>
</context>
<context>
    <name>Parameter::ShortName</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>The unique identifier used for this cursor.</source>
        <translation>L'identificativo univoco di questo cursore.</translation>
    </message>
</context>
<context>
    <name>Parameter::ShowBScan</name>
    <message>
        <source>Show B-Scan</source>
        <translation>Mostra il B-Scan</translation>
    </message>
    <message>
        <source>Show B-Scan data</source>
        <translation>Mostra i dati del B-Scan</translation>
    </message>
    <message>
        <source>Display or not the data of the B-Scan.</source>
        <translation>Mostra o no i dati del B-Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::ShowStraighteningIndicators</name>
    <message>
        <source>Show the straightening indicators in the TOFD and A-Scan view.</source>
        <translation>Mostra gli indicatori di raddrizzamento nelle viste TOFD e A-Scan.</translation>
    </message>
    <message>
        <source>Straight. Indicators</source>
        <translation>Indicatori raddr.</translation>
    </message>
    <message>
        <source>Straightening Indicators</source>
        <translation>Indicatori di raddrizzamento</translation>
    </message>
</context>
<context>
    <name>Parameter::SignalRectification</name>
    <message>
        <source>Selects the way A-scan signals are rectified.</source>
        <translation>Sceglie come vengono raddrizzati gli A-Scan.</translation>
    </message>
    <message>
        <source>Signal Rectification</source>
        <translation>Raddrizzamento del segnale</translation>
    </message>
</context>
<context>
    <name>Parameter::Site</name>
    <message>
        <source>Describes the site/location of the job. Printed in the report.</source>
        <translation>Luogo del lavoro. Stampato nel rapporto.</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Sito</translation>
    </message>
</context>
<context>
    <name>Parameter::SkewAngle</name>
    <message>
        <source>Angle at which the S-scan plane is skewed (from top view). Probably less than 60 degrees.</source>
        <translation>Angolo di skew del piano dell'S-Scan (in vista dall'alto), di solito sotto 60 gradi.</translation>
    </message>
    <message>
        <source>Skew Angle</source>
        <translation>Angolo di skew</translation>
    </message>
</context>
<context>
    <name>Parameter::SlavePositionMode</name>
    <message>
        <source>Placement of the probe being followed.</source>
        <translation>Posizionamento della sonda seguita.</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Posizionamento</translation>
    </message>
    <message>
        <source>Positioning Mode</source>
        <translation>Modo di posizionamento</translation>
    </message>
</context>
<context>
    <name>Parameter::Smoothing</name>
    <message>
        <source>Selects signal smoothing intensity (Rectified signal only).</source>
        <translation>Sceglie l'intensità dello smussamento (solo segnale raddrizzato).</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Smussamento</translation>
    </message>
</context>
<context>
    <name>Parameter::SoftwareGain</name>
    <message>
        <source>Software Gain</source>
        <translation>Guadagno software</translation>
    </message>
    <message>
        <source>Additional gain added by the software (Analysis only).</source>
        <translation>Guadagno aggiuntivo applicato dal software (solo analisi).</translation>
    </message>
    <message>
        <source>Soft. Gain</source>
        <translation>Guad. SW</translation>
    </message>
</context>
<context>
    <name>Parameter::Start</name>
    <message>
        <source>%1 Start Pos</source>
        <translation>Pos. iniz. %1</translation>
    </message>
    <message>
        <source>%1 Start Position</source>
        <translation>Posizione iniziale %1</translation>
    </message>
    <message>
        <source>The first acquisition location on axis %1 (refering to part datum).</source>
        <translation>La prima posizione di acquisizione sull'asse %1 (rispetto all'origine del pezzo).</translation>
    </message>
</context>
<context>
    <name>Parameter::StartAngle</name>
    <message>
        <source>Angle of the first beam.</source>
        <translation>Angolo del primo fascio.</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>Angolo iniziale</translation>
    </message>
</context>
<context>
    <name>Parameter::StartPath</name>
    <message>
        <source>Distance at which your scan starts recording samples, for all beams.</source>
        <translation>Percorso da cui la scansione registra i campioni, per tutti i fasci.</translation>
    </message>
    <message>
        <source>Start Path</source>
        <translation>Percorso iniziale</translation>
    </message>
</context>
<context>
    <name>Parameter::StartTime</name>
    <message>
        <source>Start Time</source>
        <translation>Tempo iniziale</translation>
    </message>
</context>
<context>
    <name>Parameter::Step</name>
    <message>
        <source>%1 Step</source>
        <translation>Passo %1</translation>
    </message>
    <message>
        <source>The distance between each acquired scan (grid).</source>
        <translation>La distanza tra due acquisizioni (griglia).</translation>
    </message>
</context>
<context>
    <name>Parameter::Stop</name>
    <message>
        <source>%1 Stop Pos</source>
        <translation>Pos. fin. %1</translation>
    </message>
    <message>
        <source>The first acquisition location on axis %1 (refering to part datum).</source>
        <translation>La prima posizione di acquisizione sull'asse %1 (rispetto all'origine del pezzo).</translation>
    </message>
</context>
<context>
    <name>Parameter::StopAngleUser</name>
    <message>
        <source>Angle of the last beam.</source>
        <translation>Angolo dell'ultimo fascio.</translation>
    </message>
    <message>
        <source>Stop Angle</source>
        <translation>Angolo finale</translation>
    </message>
</context>
<context>
    <name>Parameter::StopPath</name>
    <message>
        <source>Distance at which your scan stops recording samples, for all beams.</source>
        <translation>Percorso a cui la scansione smette di registrare i campioni, per tutti i fasci.</translation>
    </message>
    <message>
        <source>Stop Path</source>
        <translation>Percorso finale</translation>
    </message>
</context>
<context>
    <name>Parameter::StopTime</name>
    <message>
        <source>Stop Time</source>
        <translation>Tempo finale</translation>
    </message>
</context>
<context>
    <name>Parameter::StreamDirection</name>
    <message>
        <source>Flow direction in the pipe.</source>
        <translation>Verso del flusso nel tubo.</translation>
    </message>
    <message>
        <source>Stream Direction</source>
        <translation>Verso del flusso</translation>
    </message>
    <message>
        <source>Enable Stream Direction display.</source>
        <translation>Mostra la direzione del flusso.</translation>
    </message>
</context>
<context>
    <name>Parameter::SubSampling</name>
    <message>
        <source>A ratio determining how much data to discard in order to reduce the resulting file size.</source>
        <translation>Rapporto che fissa quanti dati scartare per ridurre il file.</translation>
    </message>
    <message>
        <source>Chosen Sub-Samp.</source>
        <translation>Sottocamp. scelto</translation>
    </message>
    <message>
        <source>Chosen Sub-Sampling</source>
        <translation>Sottocampionamento scelto</translation>
    </message>
    <message>
        <source>Sub-Sampling</source>
        <translation>Decimazione</translation>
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
        <translation>Rapporto che fissa quanti dati scartare per ridurre il file.</translation>
    </message>
    <message>
        <source>Sub-Sampling</source>
        <translation>Decimazione</translation>
    </message>
</context>
<context>
    <name>Parameter::TCGShow</name>
    <message>
        <source>Show TCG</source>
        <translation>Mostra la TCG</translation>
    </message>
    <message>
        <source>Display TCG Curve</source>
        <translation>Mostra la curva TCG</translation>
    </message>
    <message>
        <source>Shows or hides the TCG Curve in the A-Scan.</source>
        <translation>Mostra o nasconde la curva TCG nell'A-Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::TandemAutoFindAngle</name>
    <message>
        <source>Auto Find Angle</source>
        <translation>Ricerca automatica dell'angolo</translation>
    </message>
    <message>
        <source>Auto Find Angle mode</source>
        <translation>Modo di ricerca automatica dell'angolo</translation>
    </message>
    <message>
        <source>Use to find the optimized angle in tandem mode</source>
        <translation>Serve a trovare l'angolo ottimale in modo tandem</translation>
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
        <translation>Modo tandem</translation>
    </message>
    <message>
        <source>Use to make tandem scan</source>
        <translation>Serve a fare una scansione in tandem</translation>
    </message>
</context>
<context>
    <name>Parameter::TheoreticalTimeBackwall</name>
    <message>
        <source>Theo. Time BW</source>
        <translation>Tempo teor. fondo</translation>
    </message>
    <message>
        <source>Theoretical Time Backwall</source>
        <translation>Tempo teorico dell'eco di fondo</translation>
    </message>
    <message>
        <source>Time distance that represents the position of the backwall (theoretical).</source>
        <translation>Tempo che rappresenta la posizione della parete di fondo (teorico).</translation>
    </message>
</context>
<context>
    <name>Parameter::TheoreticalTimeLateralWave</name>
    <message>
        <source>Theo. Time LW</source>
        <translation>Tempo teor. OL</translation>
    </message>
    <message>
        <source>Theoretical Time Lateral Wave</source>
        <translation>Tempo teorico dell'onda laterale</translation>
    </message>
    <message>
        <source>Time distance that represents the position of the lateral wave (theoretical).</source>
        <translation>Tempo che rappresenta la posizione dell'onda laterale (teorico).</translation>
    </message>
</context>
<context>
    <name>Parameter::Thickness</name>
    <message>
        <source>Thickness</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Thickness of the inspected part.</source>
        <translation>Spessore del pezzo ispezionato.</translation>
    </message>
</context>
<context>
    <name>Parameter::ThresholdPalette</name>
    <message>
        <source>Threshold %1</source>
        <translation>Soglia %1</translation>
    </message>
</context>
<context>
    <name>Parameter::TiltAngle</name>
    <message>
        <source>Angle at which the S-scan plane is tilted.</source>
        <translation>Angolo d'inclinazione del piano dell'S-Scan.</translation>
    </message>
    <message>
        <source>Tilt Angle</source>
        <translation>Angolo d'inclinazione</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInAcquisition</name>
    <message>
        <source>Max Distance/Time in the Wedge, depends on exit point, focal lense delay.</source>
        <translation>Distanza/tempo max nello zoccolo; dipende dal punto di uscita e dal ritardo di focalizzazione.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Acquistion</source>
        <translation>Tempo di volo 1 fascio acquisizione</translation>
    </message>
    <message>
        <source>Time of Flight One Beam In Acquistion</source>
        <translation>Tempo di volo di un fascio in acquisizione</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInMaterial</name>
    <message>
        <source>Distance/Time in material, stopPath x 2.</source>
        <translation>Distanza/tempo nel materiale: percorso finale x 2.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Material</source>
        <translation>Tempo di volo 1 fascio materiale</translation>
    </message>
    <message>
        <source>Time of Flight One Beam In Material</source>
        <translation>Tempo di volo di un fascio nel materiale</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInWedgeMax</name>
    <message>
        <source>Max Distance/Time in the Wedge, depends on exit point, focal lense delay.</source>
        <translation>Distanza/tempo max nello zoccolo; dipende dal punto di uscita e dal ritardo di focalizzazione.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Wedge Max</source>
        <translation>Tempo di volo 1 fascio zoccolo max</translation>
    </message>
    <message>
        <source>Time of Flight One Beam Max</source>
        <translation>Tempo di volo max di un fascio</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamMax</name>
    <message>
        <source>Max Distance/Time from initial pulse to last echo. (Time in wedge max + Time in material) x 2.</source>
        <translation>Distanza/tempo max dall'impulso iniziale all'ultimo eco: (tempo max nello zoccolo + tempo nel materiale) x 2.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Max</source>
        <translation>Tempo di volo 1 fascio max</translation>
    </message>
    <message>
        <source>Time of Flight One Beam Max</source>
        <translation>Tempo di volo max di un fascio</translation>
    </message>
</context>
<context>
    <name>Parameter::TimedRecording</name>
    <message>
        <source>Enables recording time-based timer.</source>
        <translation>Attiva il timer di registrazione.</translation>
    </message>
    <message>
        <source>Timed recording</source>
        <translation>Registrazione temporizzata</translation>
    </message>
</context>
<context>
    <name>Parameter::Tol</name>
    <message>
        <source>Tolerance %1</source>
        <translation>Tolleranza %1</translation>
    </message>
    <message>
        <source>Attenuation for an intermediate DAC curve, in dB or percentage relative to the main DAC curve.</source>
        <translation>Attenuazione di una curva DAC intermedia, in dB o in percentuale della curva DAC principale.</translation>
    </message>
    <message>
        <source>Attenuation for an intermediate DGS curve, in dB or percentage relative to the main DGS curve.</source>
        <translation>Attenuazione di una curva DGS intermedia, in dB o in percentuale della curva DGS principale.</translation>
    </message>
</context>
<context>
    <name>Parameter::TopBevelWidth</name>
    <message>
        <source>Length of top bevel from one side to the other, including the gap.</source>
        <translation>Larghezza del cianfrino superiore da un lato all'altro, luce compresa.</translation>
    </message>
    <message>
        <source>Top Bevel Width</source>
        <translation>Larghezza del cianfrino superiore</translation>
    </message>
</context>
<context>
    <name>Parameter::TopRuler</name>
    <message>
        <source>Top Ruler</source>
        <translation>Righello in alto</translation>
    </message>
    <message>
        <source>Enable top ruler display.</source>
        <translation>Mostra il righello in alto.</translation>
    </message>
</context>
<context>
    <name>Parameter::TransferLoss</name>
    <message>
        <source>Transfer Loss</source>
        <translation>Perdita di trasferimento</translation>
    </message>
    <message>
        <source>Transfer Loss - Gain compensation due to surface contact.</source>
        <translation>Perdita di trasferimento: compensazione di guadagno dovuta al contatto superficiale.</translation>
    </message>
</context>
<context>
    <name>Parameter::Translate</name>
    <message>
        <source>Translate</source>
        <translation>Traslazione</translation>
    </message>
    <message>
        <source>Translation of the reference plane for S-scan deflection. Very important for pitch-&amp;-catch skewed scans.</source>
        <translation>Traslazione del piano di riferimento della deflessione dell'S-Scan; molto importante per le scansioni con skew in trasmissione-ricezione separate.</translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateX</name>
    <message>
        <source>Translate X</source>
        <translation>Traslazione X</translation>
    </message>
    <message>
        <source>Translate the probe in the x axis according to the origin (Center Line).</source>
        <translation>Sposta la sonda lungo l'asse x rispetto all'origine (linea centrale).</translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateY</name>
    <message>
        <source>Translate Y</source>
        <translation>Traslazione Y</translation>
    </message>
    <message>
        <source>Translate the probe in the y axis according to the origin.</source>
        <translation>Sposta la sonda lungo l'asse y rispetto all'origine.</translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateZ</name>
    <message>
        <source>Translate Z</source>
        <translation>Traslazione Z</translation>
    </message>
    <message>
        <source>Translate the probe in the z axis according to the origin.</source>
        <translation>Sposta la sonda lungo l'asse z rispetto all'origine.</translation>
    </message>
</context>
<context>
    <name>Parameter::TravelMode</name>
    <message>
        <source>Choose the way time-base is interpreted.  Half is for pulse-echo. Full is for pitch-&amp;-catch or tandem.</source>
        <translation>Scegliere come interpretare la base dei tempi.  Metà per impulso-eco, intero per trasmissione-ricezione separate o tandem.</translation>
    </message>
    <message>
        <source>Travel Mode</source>
        <translation>Modo di percorso</translation>
    </message>
</context>
<context>
    <name>Parameter::Trigger</name>
    <message>
        <source>"At PRF" only works using a single non-averaged rectified UT scan</source>
        <translation>«Alla PRF» funziona solo con una singola scansione UT raddrizzata senza media</translation>
    </message>
    <message>
        <source>"At PRF" is restricted to single axis encoding (Scan Axis Only).</source>
        <translation>«Alla PRF» è limitato alla codifica su un solo asse (solo asse di scansione).</translation>
    </message>
    <message>
        <source>Trigger at</source>
        <translation>Trigger a</translation>
    </message>
    <message>
        <source>Trigger scan continuously or according to the encoder position.</source>
        <translation>Attiva la scansione in continuo o secondo la posizione dell'encoder.</translation>
    </message>
</context>
<context>
    <name>Parameter::TrueDepthValue</name>
    <message>
        <source>(Corrected for part thickness)</source>
        <translation>(Corretto per lo spessore del pezzo)</translation>
    </message>
</context>
<context>
    <name>Parameter::Type</name>
    <message>
        <source>Hardware encoders must be of same kind.</source>
        <translation>Gli encoder hardware devono essere dello stesso tipo.</translation>
    </message>
    <message>
        <source>%1 Enc Type</source>
        <translation>Tipo enc. %1</translation>
    </message>
    <message>
        <source>%1 Encoder Type</source>
        <translation>Tipo di encoder %1</translation>
    </message>
    <message>
        <source>Defines the kind of probe used.</source>
        <translation>Il tipo di sonda usata.</translation>
    </message>
    <message>
        <source>Defines which specific type of scan this is.</source>
        <translation>Il tipo preciso di questa scansione.</translation>
    </message>
    <message>
        <source>Probe Type</source>
        <translation>Tipo di sonda</translation>
    </message>
    <message>
        <source>Scan Type</source>
        <translation>Tipo di scansione</translation>
    </message>
    <message>
        <source>Shape of the weld.</source>
        <translation>Forma della saldatura.</translation>
    </message>
    <message>
        <source>The shape of the wedge (if any).</source>
        <translation>La forma dello zoccolo (se presente).</translation>
    </message>
    <message>
        <source>The type of encoder for axis %1</source>
        <translation>Il tipo di encoder dell'asse %1</translation>
    </message>
    <message>
        <source>Wedge Type</source>
        <translation>Tipo di zoccolo</translation>
    </message>
    <message>
        <source>Weld</source>
        <translation>Saldatura</translation>
    </message>
    <message>
        <source>Weld Type</source>
        <translation>Tipo di saldatura</translation>
    </message>
    <message>
        <source>View Type</source>
        <translation>Tipo di vista</translation>
    </message>
</context>
<context>
    <name>Parameter::UIPalette</name>
    <message>
        <source>Background Color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Colors used in the user interface.</source>
        <translation>Colori dell'interfaccia utente.</translation>
    </message>
</context>
<context>
    <name>Parameter::UnitSystem</name>
    <message>
        <source>Measurement system used by the device.</source>
        <translation>Sistema di misura dello strumento.</translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Sistema di unità</translation>
    </message>
</context>
<context>
    <name>Parameter::UserScanType</name>
    <message>
        <source>Phased Array scans are not supported on curved surfaces.</source>
        <translation>Le scansioni a schiera fasata non sono supportate su superfici curve.</translation>
    </message>
    <message>
        <source>Quantity of PA scans is over the limit of %1.</source>
        <translation>Il numero di scansioni PA supera il limite di %1.</translation>
    </message>
    <message>
        <source>Quantity of Mono-Element(incl. TOFD) scans is over the limit of %1.</source>
        <translation>Il numero di scansioni monoelemento (TOFD incluse) supera il limite di %1.</translation>
    </message>
    <message>
        <source>Quantity of scans is over the limit of %1.</source>
        <translation>Il numero di scansioni supera il limite di %1.</translation>
    </message>
    <message>
        <source>Defines the specific type of scan.</source>
        <translation>Il tipo preciso della scansione.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
</context>
<context>
    <name>Parameter::UserState</name>
    <message>
        <source>Cannot start analysis: </source>
        <translation>Impossibile avviare l'analisi: </translation>
    </message>
    <message>
        <source>Cannot start acquisition: </source>
        <translation>Impossibile avviare l'acquisizione: </translation>
    </message>
    <message>
        <source>User Requested State</source>
        <translation>Stato richiesto dall'utente</translation>
    </message>
    <message>
        <source>state</source>
        <translation>stato</translation>
    </message>
</context>
<context>
    <name>Parameter::Velocity</name>
    <message>
        <source>The current material velocity used by this scan.</source>
        <translation>La velocità del materiale usata da questa scansione.</translation>
    </message>
</context>
<context>
    <name>Parameter::VerticalGrid</name>
    <message>
        <source>Vertical Grid</source>
        <translation>Griglia verticale</translation>
    </message>
    <message>
        <source>Enable vertical grid display.</source>
        <translation>Mostra la griglia verticale.</translation>
    </message>
</context>
<context>
    <name>Parameter::View2dType</name>
    <message>
        <source>View Type</source>
        <translation>Tipo di vista</translation>
    </message>
</context>
<context>
    <name>Parameter::View3DInfo</name>
    <message>
        <source>3D Views Info</source>
        <translation>Info viste 3D</translation>
    </message>
    <message>
        <source>Insert 3D view images in report.</source>
        <translation>Inserisce le immagini delle viste 3D nel rapporto.</translation>
    </message>
</context>
<context>
    <name>Parameter::ViewOrientation</name>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>Point of view for the 3D display.</source>
        <translation>Punto di vista della visualizzazione 3D.</translation>
    </message>
</context>
<context>
    <name>Parameter::ViewTag</name>
    <message>
        <source>Show Measures</source>
        <translation>Mostra le misure</translation>
    </message>
    <message>
        <source>Show Measures in View</source>
        <translation>Mostra le misure nella vista</translation>
    </message>
    <message>
        <source>Enable the display of cursor measurement overlays in the view area.</source>
        <translation>Mostra le misure dei cursori nella vista.</translation>
    </message>
</context>
<context>
    <name>Parameter::VirtualChannelQty</name>
    <message>
        <source>Virt. Chan. Qty</source>
        <translation>N. can. virt.</translation>
    </message>
    <message>
        <source>Virtual Channel Quantity</source>
        <translation>Numero di canali virtuali</translation>
    </message>
</context>
<context>
    <name>Parameter::WarningInfo</name>
    <message>
        <source>Insert the warnings details into the report.</source>
        <translation>Inserisce i dettagli degli avvisi nel rapporto.</translation>
    </message>
    <message>
        <source>Warnings Info</source>
        <translation>Info avvisi</translation>
    </message>
</context>
<context>
    <name>Parameter::WaveMode</name>
    <message>
        <source>Tells the system which material wave mode to use : Longitudinal (LW) or Shear (SW). Snell's law used accordingly.</source>
        <translation>Indica il modo d'onda nel materiale: longitudinale (OL) o trasversale (OT). La legge di Snell è applicata di conseguenza.</translation>
    </message>
    <message>
        <source>Tells the system which material wave mode to use: Longitudinal (LW) or Shear (SW). For mono-element, set before setting Refracted Angle below.</source>
        <translation>Indica il modo d'onda nel materiale: longitudinale (OL) o trasversale (OT). Per il monoelemento, impostarlo prima dell'angolo di rifrazione.</translation>
    </message>
    <message>
        <source>Wave Mode</source>
        <translation>Modo d'onda</translation>
    </message>
</context>
<context>
    <name>Parameter::Wedge</name>
    <message>
        <source>W%1 - %2</source>
        <translation>Z%1 - %2</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeCoordinate</name>
    <message>
        <source>D</source>
        <translation>P</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>DS</translation>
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
        <translation>Stato della calibrazione del ritardo dello zoccolo.</translation>
    </message>
    <message>
        <source>Wedge Delay Cal Status</source>
        <translation>Stato cal. ritardo zoccolo</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayReference</name>
    <message>
        <source>Depth or Path of the reference used to calibrate the Wedge Delay.</source>
        <translation>Profondità o percorso del riferimento usato per calibrare il ritardo dello zoccolo.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayReferenceType</name>
    <message>
        <source>Ref Type</source>
        <translation>Tipo rif.</translation>
    </message>
    <message>
        <source>Reference Type</source>
        <translation>Tipo di riferimento</translation>
    </message>
    <message>
        <source>Wedge delay reference type.</source>
        <translation>Tipo del riferimento del ritardo dello zoccolo.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayTolerance</name>
    <message>
        <source>Sets the tolerance of the error in wedge delay, used in the delay correction wizard.</source>
        <translation>Imposta la tolleranza d'errore del ritardo dello zoccolo, usata dalla procedura guidata di correzione.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDisplay</name>
    <message>
        <source>Wedge</source>
        <translation>Zoccolo</translation>
    </message>
    <message>
        <source>Enable wedge display.</source>
        <translation>Mostra lo zoccolo.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeInfo</name>
    <message>
        <source>Insert the wedge configuration details into the report.</source>
        <translation>Inserisce i dettagli della configurazione degli zoccoli nel rapporto.</translation>
    </message>
    <message>
        <source>Wedge Info</source>
        <translation>Info zoccolo</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgePosition</name>
    <message>
        <source>The wedge sits on a surface without radius (the part is as thick as its radius).</source>
        <translation>Lo zoccolo poggia su una superficie senza raggio (il pezzo è spesso quanto il suo raggio).</translation>
    </message>
</context>
<context>
    <name>Parameter::Width</name>
    <message>
        <source>%1 Bevel Width</source>
        <translation>Larghezza del cianfrino %1</translation>
    </message>
    <message>
        <source>%1 Width</source>
        <translation>Larghezza %1</translation>
    </message>
    <message>
        <source>Length from root gap center to the weld side.</source>
        <translation>Distanza dal centro della luce alla radice al bordo della saldatura.</translation>
    </message>
    <message>
        <source>Length of the wedge front. In most cases, this is the shortest dimension.</source>
        <translation>Lunghezza del fronte dello zoccolo; di solito la dimensione minore.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
</context>
<context>
    <name>Parameter::WindowDisplay</name>
    <message>
        <source>Scan Area</source>
        <translation>Area di scansione</translation>
    </message>
    <message>
        <source>Enable scan area display.</source>
        <translation>Mostra l'area di scansione.</translation>
    </message>
</context>
<context>
    <name>Parameter::WireDisplay</name>
    <message>
        <source>Wire Frame Display</source>
        <translation>Visualizzazione fil di ferro</translation>
    </message>
    <message>
        <source>Enable wire frame display. Shows only the contour of the wedge.</source>
        <translation>Mostra il fil di ferro: solo il contorno dello zoccolo.</translation>
    </message>
</context>
<context>
    <name>Parameter::WizardType</name>
    <message>
        <source>Calibration Mode</source>
        <translation>Modo di calibrazione</translation>
    </message>
    <message>
        <source>Select the TCG calibration mode.</source>
        <translation>Scegliere il modo di calibrazione TCG.</translation>
    </message>
</context>
<context>
    <name>Parameter::WorldCoordinate</name>
    <message>
        <source>D</source>
        <translation>P</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>DS</translation>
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
        <translation>Offset X</translation>
    </message>
    <message>
        <source>The distance between the exit point and the wedge front.</source>
        <translation>La distanza tra il punto di uscita e il fronte dello zoccolo.</translation>
    </message>
</context>
<context>
    <name>Parameter::ZoomSmallestAxisSize</name>
    <message>
        <source>Zoom Axis</source>
        <translation>Asse dello zoom</translation>
    </message>
    <message>
        <source>Zoom Smallest Axis factor.</source>
        <translation>Fattore di zoom dell'asse più piccolo.</translation>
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
        <translation>Fattore di zoom.</translation>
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
        <translation>Fattore di zoom.</translation>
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
        <translation>LF</translation>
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
        <translation>giri/min</translation>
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
        <translation>ore</translation>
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
        <translation>camp/in</translation>
    </message>
    <message>
        <source>spl/mm</source>
        <translation>camp/mm</translation>
    </message>
    <message>
        <source>ticks/in</source>
        <translation>impulsi/in</translation>
    </message>
    <message>
        <source>ticks/mm</source>
        <translation>impulsi/mm</translation>
    </message>
    <message>
        <source>ticks/°</source>
        <translation>impulsi/°</translation>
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
