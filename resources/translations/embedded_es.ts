<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>List_Member</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Reference %1</source>
        <translation>Referencia %1</translation>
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
        <translation>Ninguno</translation>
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
        <translation>10 pasos</translation>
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
        <translation>Palpador 1D con elemento 2D.</translation>
    </message>
    <message>
        <source>1D rotation angle not supported.</source>
        <translation>Ángulo de rotación 1D no admitido.</translation>
    </message>
    <message>
        <source>1D skew angle not supported.</source>
        <translation>Ángulo de sesgo 1D no admitido.</translation>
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
        <translation>Barrido lineal 2D no admitido.</translation>
    </message>
    <message>
        <source>30 FBH Resolution Block</source>
        <translation>Bloque de resolución 30 FBH</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>Vista 3D</translation>
    </message>
    <message>
        <source>4-Step</source>
        <translation>4 pasos</translation>
    </message>
    <message>
        <source>5-Step</source>
        <translation>5 pasos</translation>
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
        <translation>A-Scan</translation>
    </message>
    <message>
        <source>ACCP Level II</source>
        <translation>ACCP nivel II</translation>
    </message>
    <message>
        <source>ACCP Level III</source>
        <translation>ACCP nivel III</translation>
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
        <translation>ASNT END nivel III</translation>
    </message>
    <message>
        <source>ASTM E317, Hori &amp; Verti. Lin.</source>
        <translation>ASTM E317, lin. horiz. y vert.</translation>
    </message>
    <message>
        <source>ASTM E317, Resolution</source>
        <translation>ASTM E317, resolución</translation>
    </message>
    <message>
        <source>AWS</source>
        <translation>AWS</translation>
    </message>
    <message>
        <source>AWS Resolution</source>
        <translation>Resolución AWS</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absoluto</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Aceptado</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>Alarm 1 Inverted</source>
        <translation>Alarma 1 invertida</translation>
    </message>
    <message>
        <source>Alarm 1 On</source>
        <translation>Alarma 1 activa</translation>
    </message>
    <message>
        <source>Alarm 2 Inverted</source>
        <translation>Alarma 2 invertida</translation>
    </message>
    <message>
        <source>Alarm 2 On</source>
        <translation>Alarma 2 activa</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>All Probe</source>
        <translation>Todo el palpador</translation>
    </message>
    <message>
        <source>All elements are de-activated.</source>
        <translation>Todos los elementos están desactivados.</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Alphabetical</source>
        <translation>Alfabético</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Aluminio</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>Amplitude Mode</source>
        <translation>Modo amplitud</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Angles not in same quadrant.</source>
        <translation>Ángulos en cuadrantes distintos.</translation>
    </message>
    <message>
        <source>Angular</source>
        <translation>Angular</translation>
    </message>
    <message>
        <source>Angular Box</source>
        <translation>Caja angular</translation>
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
        <translation>Automatizado</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Averaging</source>
        <translation>Promediado</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Axial</translation>
    </message>
    <message>
        <source>Axial Concave</source>
        <translation>Axial cóncavo</translation>
    </message>
    <message>
        <source>Axial Convex</source>
        <translation>Axial convexo</translation>
    </message>
    <message>
        <source>B-scan</source>
        <translation>B-Scan</translation>
    </message>
    <message>
        <source>B-scan Corrected</source>
        <translation>B-Scan corregido</translation>
    </message>
    <message>
        <source>Back Wall</source>
        <translation>Pared de fondo</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Beam View</source>
        <translation>Vista del haz</translation>
    </message>
    <message>
        <source>Beam exit point outside wedge.</source>
        <translation>Punto de salida del haz fuera de la zapata.</translation>
    </message>
    <message>
        <source>Beam reflected back into wedge.</source>
        <translation>Haz reflejado de vuelta a la zapata.</translation>
    </message>
    <message>
        <source>Berylium</source>
        <translation>Berilio</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>Bottom Left Column</source>
        <translation>Columna abajo a la izquierda</translation>
    </message>
    <message>
        <source>Bottom Left Row</source>
        <translation>Fila abajo a la izquierda</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>Bottom Right Column</source>
        <translation>Columna abajo a la derecha</translation>
    </message>
    <message>
        <source>Bottom Right Row</source>
        <translation>Fila abajo a la derecha</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Abajo-izquierda</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Abajo-derecha</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Caja</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Latón</translation>
    </message>
    <message>
        <source>Broad (0.2-20.0 MHz)</source>
        <translation>Ancho (0.2-20.0 MHz)</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronce</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrón</translation>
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
        <translation>Archivo CSV</translation>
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
        <translation>Extractor cartesiano</translation>
    </message>
    <message>
        <source>Ch. A RX</source>
        <translation>Can. A R</translation>
    </message>
    <message>
        <source>Ch. A TX/RX</source>
        <translation>Can. A E/R</translation>
    </message>
    <message>
        <source>Ch. B RX</source>
        <translation>Can. B R</translation>
    </message>
    <message>
        <source>Ch. B TX/RX</source>
        <translation>Can. B E/R</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Circular</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Circunferencial</translation>
    </message>
    <message>
        <source>Circumference Concave</source>
        <translation>Circunferencial cóncavo</translation>
    </message>
    <message>
        <source>Circumference Convex</source>
        <translation>Circunferencial convexo</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Constant Depth</source>
        <translation>Profundidad constante</translation>
    </message>
    <message>
        <source>Constant Offset</source>
        <translation>Desplazamiento constante</translation>
    </message>
    <message>
        <source>Constant Path</source>
        <translation>Recorrido constante</translation>
    </message>
    <message>
        <source>Constant dB</source>
        <translation>dB constante</translation>
    </message>
    <message>
        <source>Conventional</source>
        <translation>Convencional</translation>
    </message>
    <message>
        <source>Convex limits reached.</source>
        <translation>Límites convexos alcanzados.</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Cobre</translation>
    </message>
    <message>
        <source>Copy To</source>
        <translation>Copiar a</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corregido</translation>
    </message>
    <message>
        <source>Corrected Box</source>
        <translation>Caja corregida</translation>
    </message>
    <message>
        <source>Corrected Cumul Frame</source>
        <translation>Trama acumulada corregida</translation>
    </message>
    <message>
        <source>Cross hair</source>
        <translation>Retícula</translation>
    </message>
    <message>
        <source>Cumul FL</source>
        <translation>LF acumulada</translation>
    </message>
    <message>
        <source>Cumul Frame</source>
        <translation>Trama acumulada</translation>
    </message>
    <message>
        <source>Cumul Sample</source>
        <translation>Muestra acumulada</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Custom U/J</source>
        <translation>U/J personalizado</translation>
    </message>
    <message>
        <source>Custom V/Bevel</source>
        <translation>V/bisel personalizado</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizado...</translation>
    </message>
    <message>
        <source>Cut angle sides equal.</source>
        <translation>Lados del ángulo de corte iguales.</translation>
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
        <translation>Cursor DAC</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>DD-MM-YY</source>
        <translation>DD-MM-AA</translation>
    </message>
    <message>
        <source>DGS</source>
        <translation>DGS</translation>
    </message>
    <message>
        <source>DGS Cursor</source>
        <translation>Cursor DGS</translation>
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
        <translation>Datos</translation>
    </message>
    <message>
        <source>Date Stamped</source>
        <translation>Con fecha</translation>
    </message>
    <message>
        <source>Date modified</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Dependency Forwarder</source>
        <translation>Reenvío de dependencias</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidad</translation>
    </message>
    <message>
        <source>Depth Mode</source>
        <translation>Modo profundidad</translation>
    </message>
    <message>
        <source>Depth SDH</source>
        <translation>Profundidad TLT</translation>
    </message>
    <message>
        <source>Differential</source>
        <translation>Diferencial</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Double U</source>
        <translation>Doble U</translation>
    </message>
    <message>
        <source>Double V</source>
        <translation>Doble V</translation>
    </message>
    <message>
        <source>Down Stream</source>
        <translation>Aguas abajo</translation>
    </message>
    <message>
        <source>Downstream</source>
        <translation>Aguas abajo</translation>
    </message>
    <message>
        <source>Dual Crystal</source>
        <translation>Doble cristal</translation>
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
        <translation>Este</translation>
    </message>
    <message>
        <source>Element outside wedge.</source>
        <translation>Elemento fuera de la zapata.</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulador</translation>
    </message>
    <message>
        <source>Encoded B-scan</source>
        <translation>B-Scan codificado</translation>
    </message>
    <message>
        <source>Encoded C-scan</source>
        <translation>C-Scan codificado</translation>
    </message>
    <message>
        <source>Encoded D-scan</source>
        <translation>D-Scan codificado</translation>
    </message>
    <message>
        <source>Encoded End</source>
        <translation>Vista frontal codificada</translation>
    </message>
    <message>
        <source>Encoded TOFD</source>
        <translation>TOFD codificado</translation>
    </message>
    <message>
        <source>Encoded Top</source>
        <translation>Vista superior codificada</translation>
    </message>
    <message>
        <source>Encoder Stamped</source>
        <translation>Con posición del codificador</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Frontal</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>F-F</source>
        <translation>F-F</translation>
    </message>
    <message>
        <source>Facing</source>
        <translation>Enfrentados</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Fallo</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Tipo de archivo</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>Ruta del archivo</translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation>Filtrado</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Flat Bottom Hole</source>
        <translation>Agujero de fondo plano</translation>
    </message>
    <message>
        <source>Focal Law</source>
        <translation>Ley focal</translation>
    </message>
    <message>
        <source>Focus behind wedge offset.</source>
        <translation>Foco detrás del desplazamiento de la zapata.</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Primer plano</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Trama</translation>
    </message>
    <message>
        <source>Frame Extractor</source>
        <translation>Extractor de trama</translation>
    </message>
    <message>
        <source>Frame Object</source>
        <translation>Objeto trama</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>A mano alzada</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Full Path</source>
        <translation>Recorrido completo</translation>
    </message>
    <message>
        <source>Full Time</source>
        <translation>Tiempo completo</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Cargada</translation>
    </message>
    <message>
        <source>Function received invalid arguments.</source>
        <translation>La función recibió argumentos no válidos.</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Puerta</translation>
    </message>
    <message>
        <source>Gate Alarm 1</source>
        <translation>Alarma de puerta 1</translation>
    </message>
    <message>
        <source>Gate Alarm 2</source>
        <translation>Alarma de puerta 2</translation>
    </message>
    <message>
        <source>Geometry View</source>
        <translation>Vista de geometría</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Glass (plate)</source>
        <translation>Vidrio (placa)</translation>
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
        <translation>Grafito/epoxi</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Grid Position</source>
        <translation>Posición de rejilla</translation>
    </message>
    <message>
        <source>Half Path</source>
        <translation>Medio recorrido</translation>
    </message>
    <message>
        <source>Half Time</source>
        <translation>Medio tiempo</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculto</translation>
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
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Horizontal Left</source>
        <translation>Horizontal izquierda</translation>
    </message>
    <message>
        <source>Horizontal Right</source>
        <translation>Horizontal derecha</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Húngaro</translation>
    </message>
    <message>
        <source>Hyperbolic</source>
        <translation>Hiperbólico</translation>
    </message>
    <message>
        <source>IFT Gate</source>
        <translation>Puerta IFT</translation>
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
        <translation>Perfil de haz IOW</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>Archivos de imagen</translation>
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
        <translation>Índice</translation>
    </message>
    <message>
        <source>Index Encoder</source>
        <translation>Codificador de índice</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Inside Pipe</source>
        <translation>Interior del tubo</translation>
    </message>
    <message>
        <source>Inspection3D</source>
        <translation>Inspección 3D</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Invalid focalisation for scan.</source>
        <translation>Focalización no válida para el barrido.</translation>
    </message>
    <message>
        <source>Invalid scan type.</source>
        <translation>Tipo de barrido no válido.</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Hierro</translation>
    </message>
    <message>
        <source>Iron, cast</source>
        <translation>Hierro fundido</translation>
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
        <translation>Mantener máx.</translation>
    </message>
    <message>
        <source>L-scan</source>
        <translation>L-Scan</translation>
    </message>
    <message>
        <source>LW Velocity</source>
        <translation>Velocidad OL</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Plomo</translation>
    </message>
    <message>
        <source>Leading Flank</source>
        <translation>Flanco delantero</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>Hoja</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Level I</source>
        <translation>Nivel I</translation>
    </message>
    <message>
        <source>Level II</source>
        <translation>Nivel II</translation>
    </message>
    <message>
        <source>Level III</source>
        <translation>Nivel III</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Azul claro</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Linear Fast</source>
        <translation>Lineal rápido</translation>
    </message>
    <message>
        <source>Linear Medium</source>
        <translation>Lineal medio</translation>
    </message>
    <message>
        <source>Linear P&amp;C</source>
        <translation>Lineal E-R</translation>
    </message>
    <message>
        <source>Linear PE</source>
        <translation>Lineal PE</translation>
    </message>
    <message>
        <source>Linear Slow</source>
        <translation>Lineal lento</translation>
    </message>
    <message>
        <source>Linear element mismatch.</source>
        <translation>Elementos lineales incoherentes.</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Largo</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Low (0.24-7.3 MHz)</source>
        <translation>Bajo (0.24-7.3 MHz)</translation>
    </message>
    <message>
        <source>MM-DD-YY</source>
        <translation>MM-DD-AA</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnesio</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maestro</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Merged C-Scan</source>
        <translation>C-Scan fusionado</translation>
    </message>
    <message>
        <source>Merged C-Scan Encoded</source>
        <translation>C-Scan fusionado codificado</translation>
    </message>
    <message>
        <source>Merged End</source>
        <translation>Vista frontal fusionada</translation>
    </message>
    <message>
        <source>Merged End Encoded</source>
        <translation>Vista frontal fusionada codificada</translation>
    </message>
    <message>
        <source>Merged Side</source>
        <translation>Vista lateral fusionada</translation>
    </message>
    <message>
        <source>Merged Top</source>
        <translation>Vista superior fusionada</translation>
    </message>
    <message>
        <source>Merged Top Encoded</source>
        <translation>Vista superior fusionada codificada</translation>
    </message>
    <message>
        <source>Metal Path</source>
        <translation>Recorrido en el metal</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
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
        <translation>Mini resolución</translation>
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
        <translation>El punto focal y el punto de salida del haz no coinciden.</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Mono Circular</source>
        <translation>Mono circular</translation>
    </message>
    <message>
        <source>Mono P&amp;C</source>
        <translation>Mono E-R</translation>
    </message>
    <message>
        <source>Mono PE</source>
        <translation>Mono PE</translation>
    </message>
    <message>
        <source>Mono Square</source>
        <translation>Mono cuadrado</translation>
    </message>
    <message>
        <source>Mono, Full Rectified</source>
        <translation>Mono, rectificado completo</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Mover a</translation>
    </message>
    <message>
        <source>Navships Test</source>
        <translation>Ensayo Navships</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>Níquel</translation>
    </message>
    <message>
        <source>No TOFD</source>
        <translation>Sin TOFD</translation>
    </message>
    <message>
        <source>No TOFD, Full Rectified</source>
        <translation>Sin TOFD, rectificado completo</translation>
    </message>
    <message>
        <source>No Type</source>
        <translation>Sin tipo</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>No interface</source>
        <translation>Sin interfaz</translation>
    </message>
    <message>
        <source>No probes for scan.</source>
        <translation>No hay palpadores para el barrido.</translation>
    </message>
    <message>
        <source>No solution found.</source>
        <translation>No se encontró solución.</translation>
    </message>
    <message>
        <source>Non-corrected S-scan</source>
        <translation>S-Scan sin corregir</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Norte</translation>
    </message>
    <message>
        <source>Numerical</source>
        <translation>Numérico</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Outside Pipe</source>
        <translation>Exterior del tubo</translation>
    </message>
    <message>
        <source>Overall View</source>
        <translation>Vista de conjunto</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>P1 - Mono Circular Ch. A TX/RX</source>
        <translation>P1 - Mono circular can. A E/R</translation>
    </message>
    <message>
        <source>P1 - Mono Square Ch. A TX/RX</source>
        <translation>P1 - Mono cuadrado can. A E/R</translation>
    </message>
    <message>
        <source>P1 - Phased-Array 1D</source>
        <translation>P1 - Arreglo de fases 1D</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>PA Probe</source>
        <translation>Palpador PA</translation>
    </message>
    <message>
        <source>PA, Full Rectified</source>
        <translation>PA, rectificado completo</translation>
    </message>
    <message>
        <source>PA, Full Rectified with Wedge</source>
        <translation>PA, rectificado completo con zapata</translation>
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
        <translation>Grupo de parámetros</translation>
    </message>
    <message>
        <source>Param List</source>
        <translation>Lista de parámetros</translation>
    </message>
    <message>
        <source>Part Reference</source>
        <translation>Referencia de la pieza</translation>
    </message>
    <message>
        <source>Part View</source>
        <translation>Vista de la pieza</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Parcial</translation>
    </message>
    <message>
        <source>Path Mode</source>
        <translation>Modo recorrido</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Pico</translation>
    </message>
    <message>
        <source>PeakHold</source>
        <translation>Retención de pico</translation>
    </message>
    <message>
        <source>Pending Charge</source>
        <translation>Carga pendiente</translation>
    </message>
    <message>
        <source>Pending Discharge</source>
        <translation>Descarga pendiente</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Phased Array</source>
        <translation>Arreglo de fases</translation>
    </message>
    <message>
        <source>Phased-Array</source>
        <translation>Arreglo de fases</translation>
    </message>
    <message>
        <source>Phased-Array 1D</source>
        <translation>Arreglo de fases 1D</translation>
    </message>
    <message>
        <source>Phased-Array 2D</source>
        <translation>Arreglo de fases 2D</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Plan View</source>
        <translation>Vista en planta</translation>
    </message>
    <message>
        <source>Planar</source>
        <translation>Plana</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positivo</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Palpador</translation>
    </message>
    <message>
        <source>Probe View</source>
        <translation>Vista del palpador</translation>
    </message>
    <message>
        <source>Probe spacing must be smaller than the diameter.</source>
        <translation>La separación de los palpadores debe ser menor que el diámetro.</translation>
    </message>
    <message>
        <source>Probe1d</source>
        <translation>Palpador 1D</translation>
    </message>
    <message>
        <source>Probe2d</source>
        <translation>Palpador 2D</translation>
    </message>
    <message>
        <source>ProbeMono</source>
        <translation>Palpador mono</translation>
    </message>
    <message>
        <source>ProbeMonoCircular</source>
        <translation>Palpador mono circular</translation>
    </message>
    <message>
        <source>Pulse Trig</source>
        <translation>Disparo por pulso</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Quadrature</source>
        <translation>Cuadratura</translation>
    </message>
    <message>
        <source>RX Delay Histogram</source>
        <translation>Histograma de retardos R</translation>
    </message>
    <message>
        <source>RX side</source>
        <translation>Lado R</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Record State</source>
        <translation>Estado de grabación</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rectangular</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Ref</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Ref. A-Scan</source>
        <translation>A-Scan de ref.</translation>
    </message>
    <message>
        <source>Reject State</source>
        <translation>Estado de rechazo</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Remoto</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>RunTime-Input</source>
        <translation>Entrada en ejecución</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Ejecución</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>S/L-scan</source>
        <translation>S/L-Scan</translation>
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
        <translation>Velocidad OT</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Barrido</translation>
    </message>
    <message>
        <source>Scan &amp; Index Axes</source>
        <translation>Ejes de barrido e índice</translation>
    </message>
    <message>
        <source>Scan Axis Only</source>
        <translation>Solo eje de barrido</translation>
    </message>
    <message>
        <source>Scan Encoder</source>
        <translation>Codificador de barrido</translation>
    </message>
    <message>
        <source>Scan Trig</source>
        <translation>Disparo por barrido</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Scrolling B-scan</source>
        <translation>B-Scan desplazable</translation>
    </message>
    <message>
        <source>Scrolling C-scan</source>
        <translation>C-Scan desplazable</translation>
    </message>
    <message>
        <source>Scrolling D-scan</source>
        <translation>D-Scan desplazable</translation>
    </message>
    <message>
        <source>Scrolling End</source>
        <translation>Vista frontal desplazable</translation>
    </message>
    <message>
        <source>Scrolling TOFD</source>
        <translation>TOFD desplazable</translation>
    </message>
    <message>
        <source>Scrolling Thickness B-Scan</source>
        <translation>B-Scan de espesor desplazable</translation>
    </message>
    <message>
        <source>Scrolling Top</source>
        <translation>Vista superior desplazable</translation>
    </message>
    <message>
        <source>Sectorial</source>
        <translation>Sectorial</translation>
    </message>
    <message>
        <source>Sectorial P&amp;C</source>
        <translation>Sectorial E-R</translation>
    </message>
    <message>
        <source>Sectorial PE</source>
        <translation>Sectorial PE</translation>
    </message>
    <message>
        <source>Sensitivity Curve</source>
        <translation>Curva de sensibilidad</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Corto</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Lateral</translation>
    </message>
    <message>
        <source>Side Drilled Hole</source>
        <translation>Taladro lateral</translation>
    </message>
    <message>
        <source>Sider</source>
        <translation>Lateral</translation>
    </message>
    <message>
        <source>Siders</source>
        <translation>Laterales</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Single U</source>
        <translation>U simple</translation>
    </message>
    <message>
        <source>Single V</source>
        <translation>V simple</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Eslovaco</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sur</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Spherical Shaped Hole</source>
        <translation>Agujero esférico</translation>
    </message>
    <message>
        <source>Spike</source>
        <translation>Pico</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation>Manchas</translation>
    </message>
    <message>
        <source>Square-Wave</source>
        <translation>Onda cuadrada</translation>
    </message>
    <message>
        <source>Stacking</source>
        <translation>Apilado</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Acero</translation>
    </message>
    <message>
        <source>Steel, 1020</source>
        <translation>Acero, 1020</translation>
    </message>
    <message>
        <source>Steel, 1095</source>
        <translation>Acero, 1095</translation>
    </message>
    <message>
        <source>Steel, 302</source>
        <translation>Acero, 302</translation>
    </message>
    <message>
        <source>Steel, 347</source>
        <translation>Acero, 347</translation>
    </message>
    <message>
        <source>Steel, 410</source>
        <translation>Acero, 410</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Suppressive</source>
        <translation>Supresor</translation>
    </message>
    <message>
        <source>TCG</source>
        <translation>TCG</translation>
    </message>
    <message>
        <source>TCG Calibration Curve</source>
        <translation>Curva de calibración TCG</translation>
    </message>
    <message>
        <source>TCG Cursor</source>
        <translation>Cursor TCG</translation>
    </message>
    <message>
        <source>TOFD</source>
        <translation>TOFD</translation>
    </message>
    <message>
        <source>TOFD probes must be on wedges.</source>
        <translation>Los palpadores TOFD deben ir sobre zapatas.</translation>
    </message>
    <message>
        <source>TX Delay Histogram</source>
        <translation>Histograma de retardos E</translation>
    </message>
    <message>
        <source>TX side</source>
        <translation>Lado E</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espesor</translation>
    </message>
    <message>
        <source>Thickness B-Scan</source>
        <translation>B-Scan de espesor</translation>
    </message>
    <message>
        <source>Time Based</source>
        <translation>Por tiempo</translation>
    </message>
    <message>
        <source>Tipsy Step</source>
        <translation>Paso inclinado</translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation>Titanio</translation>
    </message>
    <message>
        <source>Too few activated elements for linear scan.</source>
        <translation>Muy pocos elementos activos para un barrido lineal.</translation>
    </message>
    <message>
        <source>Too many activated elements for linear scan.</source>
        <translation>Demasiados elementos activos para un barrido lineal.</translation>
    </message>
    <message>
        <source>Too many elements.</source>
        <translation>Demasiados elementos.</translation>
    </message>
    <message>
        <source>Too many focal laws.</source>
        <translation>Demasiadas leyes focales.</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>Top Left Row</source>
        <translation>Fila arriba a la izquierda</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>Top Right Column</source>
        <translation>Columna arriba a la derecha</translation>
    </message>
    <message>
        <source>Top Right Row</source>
        <translation>Fila arriba a la derecha</translation>
    </message>
    <message>
        <source>Top left Column</source>
        <translation>Columna arriba a la izquierda</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>Arriba-izquierda</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Arriba-derecha</translation>
    </message>
    <message>
        <source>Trundler 2</source>
        <translation>Carro 2</translation>
    </message>
    <message>
        <source>Two wedges are incompatible.</source>
        <translation>Las dos zapatas son incompatibles.</translation>
    </message>
    <message>
        <source>Type MAB Mini Angle Beam</source>
        <translation>Tipo MAB mini haz angular</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>UT</source>
        <translation>UT</translation>
    </message>
    <message>
        <source>UT Probe</source>
        <translation>Palpador UT</translation>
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
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Up Stream</source>
        <translation>Aguas arriba</translation>
    </message>
    <message>
        <source>Upstream</source>
        <translation>Aguas arriba</translation>
    </message>
    <message>
        <source>V1/5 (A2) Calibration</source>
        <translation>Calibración V1/5 (A2)</translation>
    </message>
    <message>
        <source>V2 (A4) Calibration</source>
        <translation>Calibración V2 (A4)</translation>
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
        <translation>Vertical abajo</translation>
    </message>
    <message>
        <source>Vertical Top</source>
        <translation>Vertical arriba</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Visual</translation>
    </message>
    <message>
        <source>Visual+remote</source>
        <translation>Visual + remoto</translation>
    </message>
    <message>
        <source>Wedge</source>
        <translation>Zapata</translation>
    </message>
    <message>
        <source>Wedge Delay Curve</source>
        <translation>Curva de retardo de zapata</translation>
    </message>
    <message>
        <source>Wedge Reference</source>
        <translation>Referencia de zapata</translation>
    </message>
    <message>
        <source>Wedge View</source>
        <translation>Vista de zapata</translation>
    </message>
    <message>
        <source>Wedge length must be smaller than the diameter.</source>
        <translation>La longitud de la zapata debe ser menor que el diámetro.</translation>
    </message>
    <message>
        <source>Wedge width must be smaller than the diameter.</source>
        <translation>El ancho de la zapata debe ser menor que el diámetro.</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Oeste</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Rueda</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Wider</source>
        <translation>Más ancho</translation>
    </message>
    <message>
        <source>Widest</source>
        <translation>El más ancho</translation>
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
        <translation>AA-MM-DD</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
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
        <translation>Circonio</translation>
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
        <translation>depuración</translation>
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
        <translation>extendido</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>over 16</source>
        <translation>sobre 16</translation>
    </message>
    <message>
        <source>over 2</source>
        <translation>sobre 2</translation>
    </message>
    <message>
        <source>over 32</source>
        <translation>sobre 32</translation>
    </message>
    <message>
        <source>over 4</source>
        <translation>sobre 4</translation>
    </message>
    <message>
        <source>over 8</source>
        <translation>sobre 8</translation>
    </message>
    <message>
        <source>replacement</source>
        <translation>sustitución</translation>
    </message>
    <message>
        <source>u</source>
        <translation>u</translation>
    </message>
    <message>
        <source>un-typed Param</source>
        <translation>parámetro sin tipo</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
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
        <translation>Estado cal. ADDT (API 5UE)</translation>
    </message>
    <message>
        <source>ADDT Cal Status</source>
        <translation>Estado cal. ADDT</translation>
    </message>
    <message>
        <source>Calibration status of the ADDT (API 5UE).</source>
        <translation>Estado de la calibración ADDT (API 5UE).</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTDepthCalculated</name>
    <message>
        <source>Calculated Depth</source>
        <translation>Profundidad calculada</translation>
    </message>
    <message>
        <source>Depth calculated using API 5UE ADDT method.</source>
        <translation>Profundidad calculada con el método ADDT de API 5UE.</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTDepthReferencel</name>
    <message>
        <source>Depth Reference (Dr)</source>
        <translation>Profundidad de referencia (Dr)</translation>
    </message>
    <message>
        <source>Depth of Reference (Dr)</source>
        <translation>Profundidad de la referencia (Dr)</translation>
    </message>
    <message>
        <source>Depth of reference indicator</source>
        <translation>Profundidad de la indicación de referencia</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTKFactor</name>
    <message>
        <source>A derived factor for calculating depth in API 5UE ADDT methdo.</source>
        <translation>Factor derivado para calcular la profundidad con el método ADDT de API 5UE.</translation>
    </message>
    <message>
        <source>K Factor</source>
        <translation>Factor K</translation>
    </message>
</context>
<context>
    <name>Parameter::AScanDisplayRange</name>
    <message>
        <source>Ampl. Range</source>
        <translation>Rango ampl.</translation>
    </message>
    <message>
        <source>Amplitude Display Range</source>
        <translation>Rango de visualización de amplitud</translation>
    </message>
    <message>
        <source>Maximum Amplitude value displayed.</source>
        <translation>Valor máximo de amplitud mostrado.</translation>
    </message>
</context>
<context>
    <name>Parameter::AcquisitionFreqSelect</name>
    <message>
        <source>Acq. Freq.</source>
        <translation>Frec. adq.</translation>
    </message>
    <message>
        <source>Acquisition Frequency</source>
        <translation>Frecuencia de adquisición</translation>
    </message>
    <message>
        <source>Changes the precision of beamforming and sample rate of A-scan data. This will affect the accuracy of sizing and depth indications.</source>
        <translation>Cambia la precisión de la formación de haz y la frecuencia de muestreo de los A-Scan. Afecta a la precisión del dimensionamiento y de las profundidades.</translation>
    </message>
</context>
<context>
    <name>Parameter::ActivateStraightening</name>
    <message>
        <source>Activate Straightening</source>
        <translation>Activar enderezado</translation>
    </message>
    <message>
        <source>Activate the straightening feature. The straightened data is shown in the TOFD view.</source>
        <translation>Activa el enderezado. Los datos enderezados se muestran en la vista TOFD.</translation>
    </message>
</context>
<context>
    <name>Parameter::ActivatedElements</name>
    <message>
        <source>Nb Active Elmt</source>
        <translation>N.º elem. activos</translation>
    </message>
    <message>
        <source>Number of active elements used to create each beam in L-scan. Active elements sweep along array.</source>
        <translation>Número de elementos activos de cada haz del L-Scan. Los elementos activos se desplazan a lo largo del arreglo.</translation>
    </message>
</context>
<context>
    <name>Parameter::Active</name>
    <message>
        <source>Enable Time-Corrected Gain.</source>
        <translation>Activa la ganancia corregida en tiempo (TCG).</translation>
    </message>
    <message>
        <source>TCG Curves</source>
        <translation>Curvas TCG</translation>
    </message>
</context>
<context>
    <name>Parameter::AdaptFollowPeak</name>
    <message>
        <source>Gate Adaptative Follow Peak</source>
        <translation>Seguimiento adaptativo del pico por la puerta</translation>
    </message>
    <message>
        <source>When enabled, the gate will attempt to reposition itself over a peak signal.</source>
        <translation>Si está activado, la puerta intenta situarse sobre una señal de pico.</translation>
    </message>
</context>
<context>
    <name>Parameter::Amplitude</name>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
</context>
<context>
    <name>Parameter::AnalysisReplayFrameRate</name>
    <message>
        <source>Frame rate used when replaying a UTDATA file.</source>
        <translation>Cadencia al reproducir un archivo UTDATA.</translation>
    </message>
    <message>
        <source>Replay Frame Rate</source>
        <translation>Cadencia de reproducción</translation>
    </message>
</context>
<context>
    <name>Parameter::Angle</name>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>%1 Angle</source>
        <translation>Ángulo %1</translation>
    </message>
    <message>
        <source>%1 Bevel Angle</source>
        <translation>Ángulo del bisel %1</translation>
    </message>
    <message>
        <source>Bevel angle calculated from root gap side.</source>
        <translation>Ángulo del bisel medido desde el lado de la separación de raíz.</translation>
    </message>
</context>
<context>
    <name>Parameter::AngularResolution</name>
    <message>
        <source>Angular resolution. Defines the step between each angle.</source>
        <translation>Resolución angular: el paso entre ángulos.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationAmplAbsolute</name>
    <message>
        <source>Absolute Logic</source>
        <translation>Lógica absoluta</translation>
    </message>
    <message>
        <source>Process all amplitudes as absolute (positive).</source>
        <translation>Trata todas las amplitudes como absolutas (positivas).</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationDbInverted</name>
    <message>
        <source>Invert dB defect detection logic.</source>
        <translation>Invierte la lógica de detección de defectos en dB.</translation>
    </message>
    <message>
        <source>Invert logic</source>
        <translation>Invertir lógica</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationDefectDetectMode</name>
    <message>
        <source>Defect Detect Mode</source>
        <translation>Modo detec. defecto</translation>
    </message>
    <message>
        <source>Defect Detection Mode</source>
        <translation>Modo de detección de defectos</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationThresholdAmpl</name>
    <message>
        <source>%1 Amplitude</source>
        <translation>Amplitud %1</translation>
    </message>
    <message>
        <source>Choose the annotation's %1 amplitude.</source>
        <translation>Elija la amplitud %1 de la anotación.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationThresholdDepth</name>
    <message>
        <source>%1 Depth</source>
        <translation>Profundidad %1</translation>
    </message>
    <message>
        <source>Choose the annotation's %1 depth.</source>
        <translation>Elija la profundidad %1 de la anotación.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationdbAtt</name>
    <message>
        <source>Choose the dB attenuation.</source>
        <translation>Elija la atenuación en dB.</translation>
    </message>
    <message>
        <source>dB attenuation</source>
        <translation>Atenuación en dB</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationsInfo</name>
    <message>
        <source>Annotations Info</source>
        <translation>Info anotaciones</translation>
    </message>
    <message>
        <source>Insert the position of annotations into the report.</source>
        <translation>Inserta la posición de las anotaciones en el informe.</translation>
    </message>
</context>
<context>
    <name>Parameter::AspectRatioModeToggle</name>
    <message>
        <source>Fixed aspect ratio</source>
        <translation>Relación de aspecto fija</translation>
    </message>
    <message>
        <source>Toggle between fixed aspect ratio and scaled aspect ratio.</source>
        <translation>Alterna entre relación de aspecto fija y a escala.</translation>
    </message>
</context>
<context>
    <name>Parameter::AutoHideMenus</name>
    <message>
        <source>Auto-Hide Menus</source>
        <translation>Ocultar menús</translation>
    </message>
    <message>
        <source>Hide the menu panel when ultrasonic views are shown.</source>
        <translation>Oculta el panel de menús cuando se muestran vistas ultrasónicas.</translation>
    </message>
</context>
<context>
    <name>Parameter::Averaging</name>
    <message>
        <source>Averaging</source>
        <translation>Promediado</translation>
    </message>
    <message>
        <source>Number of A-Scan waveforms used for averaging.</source>
        <translation>Número de A-Scan usados para el promediado.</translation>
    </message>
    <message>
        <source>Signal Averaging</source>
        <translation>Promediado de señal</translation>
    </message>
</context>
<context>
    <name>Parameter::Axis</name>
    <message>
        <source>Axis</source>
        <translation>Eje</translation>
    </message>
    <message>
        <source>The axis represented by this ruler.</source>
        <translation>El eje que representa esta regla.</translation>
    </message>
</context>
<context>
    <name>Parameter::AxisDisplay</name>
    <message>
        <source>XYZ Axis</source>
        <translation>Ejes XYZ</translation>
    </message>
    <message>
        <source>Enable axis display.</source>
        <translation>Muestra los ejes.</translation>
    </message>
</context>
<context>
    <name>Parameter::AxisName</name>
    <message>
        <source>%1 Axis Name</source>
        <translation>Nombre del eje %1</translation>
    </message>
    <message>
        <source>The name of the %1 axis. For identification purposes only.</source>
        <translation>El nombre del eje %1, solo para identificarlo.</translation>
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
        <translation>Altura trasera</translation>
    </message>
    <message>
        <source>Height of the Side-Left corner of the wedge.</source>
        <translation>Altura de la esquina lateral izquierda de la zapata.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamDisplay</name>
    <message>
        <source>Beams</source>
        <translation>Haces</translation>
    </message>
    <message>
        <source>Enable beam(s) display.</source>
        <translation>Muestra los haces.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamDivergence</name>
    <message>
        <source>Beam Divergence</source>
        <translation>Divergencia del haz</translation>
    </message>
    <message>
        <source>Beam divergence coefficient used by the TOFD beam representation.</source>
        <translation>Coeficiente de divergencia del haz usado para representar el haz TOFD.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamExtractor</name>
    <message>
        <source>Beam</source>
        <translation>Haz</translation>
    </message>
    <message>
        <source>Number of the reference beam that will be used to calibrate the velocity.</source>
        <translation>Número del haz de referencia que servirá para calibrar la velocidad.</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Angle of the reference beam that will be used to calibrate the velocity.</source>
        <translation>Ángulo del haz de referencia que servirá para calibrar la velocidad.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamId</name>
    <message>
        <source>Focal Law</source>
        <translation>Ley focal</translation>
    </message>
    <message>
        <source>Beam to show in 3D view representation.</source>
        <translation>Haz que se muestra en la vista 3D.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamQty</name>
    <message>
        <source>the active elements %1 to %2, %3 to a beam, make %4 beams, more than the %5 the device takes. Use fewer active elements or more to a beam on the Scan page.</source>
        <translation>los elementos activos %1 a %2, %3 por haz, dan %4 haces, más que los %5 que admite el equipo. Use menos elementos activos o más por haz en la página Barrido.</translation>
    </message>
    <message>
        <source>the scan makes %1 beams, more than the %2 the device takes. Lower the number of beams on the Scan page.</source>
        <translation>el barrido da %1 haces, más que los %2 que admite el equipo. Reduzca el número de haces en la página Barrido.</translation>
    </message>
    <message>
        <source>the angles from %1 to %2 at a resolution of %3 make %4 beams, more than the %5 the device takes. Raise the angular resolution or narrow the angles on the Scan page.</source>
        <translation>los ángulos de %1 a %2 con una resolución de %3 dan %4 haces, más que los %5 que admite el equipo. Aumente la resolución angular o estreche los ángulos en la página Barrido.</translation>
    </message>
    <message>
        <source>Beam Qty.</source>
        <translation>N.º haces</translation>
    </message>
    <message>
        <source>Number of Beams</source>
        <translation>Número de haces</translation>
    </message>
    <message>
        <source>Number of ultrasound beams making for your scan. Same as number of focal laws. Try to keep between 100 and 300 per scan.</source>
        <translation>Número de haces ultrasónicos del barrido, igual al de leyes focales. Procure mantenerlo entre 100 y 300 por barrido.</translation>
    </message>
</context>
<context>
    <name>Parameter::Bit</name>
    <message>
        <source>Ele. %1 Active</source>
        <translation>Elem. %1 activo</translation>
    </message>
    <message>
        <source>Element %1 Active</source>
        <translation>Elemento %1 activo</translation>
    </message>
</context>
<context>
    <name>Parameter::BondingRatioReference</name>
    <message>
        <source>Bonding Ratio Ref.</source>
        <translation>Ref. tasa de adherencia</translation>
    </message>
    <message>
        <source>Bonding Ratio Reference</source>
        <translation>Referencia de la tasa de adherencia</translation>
    </message>
    <message>
        <source>Choose the reference of the bonding ratio.</source>
        <translation>Elija la referencia de la tasa de adherencia.</translation>
    </message>
</context>
<context>
    <name>Parameter::BottomBevelWidth</name>
    <message>
        <source>Bottom Bevel Width</source>
        <translation>Ancho del bisel inferior</translation>
    </message>
    <message>
        <source>Length of bottom bevel from one side to the other, including the gap.</source>
        <translation>Ancho del bisel inferior de un lado a otro, incluida la separación.</translation>
    </message>
</context>
<context>
    <name>Parameter::BottomRuler</name>
    <message>
        <source>Bottom Ruler</source>
        <translation>Regla inferior</translation>
    </message>
    <message>
        <source>Enable bottom ruler display.</source>
        <translation>Muestra la regla inferior.</translation>
    </message>
</context>
<context>
    <name>Parameter::BounceNbSkips</name>
    <message>
        <source>Maximum Number of Beam Reflexion in the part displayed in 3D view.</source>
        <translation>Número máximo de reflexiones del haz en la pieza mostradas en la vista 3D.</translation>
    </message>
    <message>
        <source>Maximum Number of Bounce</source>
        <translation>Número máximo de rebotes</translation>
    </message>
    <message>
        <source>Nb Bounce Max</source>
        <translation>N.º rebotes máx.</translation>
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
        <translation>Muestra solo los archivos del tipo indicado.</translation>
    </message>
</context>
<context>
    <name>Parameter::BrowserOrder</name>
    <message>
        <source>File sorting order</source>
        <translation>Orden de los archivos</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Ordenar por</translation>
    </message>
</context>
<context>
    <name>Parameter::BucketsPerBeam</name>
    <message>
        <source>Number of Samples</source>
        <translation>Número de muestras</translation>
    </message>
    <message>
        <source>Number of samples per A-scan. Try to keep this as low as possible by using sub-sampling.</source>
        <translation>Muestras por A-Scan. Manténgalo lo más bajo posible usando el submuestreo.</translation>
    </message>
    <message>
        <source>Sample Qty.</source>
        <translation>N.º muestras</translation>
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
        <translation>N.º serie bloque cal.</translation>
    </message>
    <message>
        <source>Calibration Block Serial #</source>
        <translation>N.º de serie del bloque de calibración</translation>
    </message>
    <message>
        <source>Serial number of the calibration block. Printed in the report.</source>
        <translation>Número de serie del bloque de calibración. Se imprime en el informe.</translation>
    </message>
</context>
<context>
    <name>Parameter::CalBlockType</name>
    <message>
        <source>Cal. Block Type</source>
        <translation>Tipo bloque cal.</translation>
    </message>
    <message>
        <source>Calibration Block Type</source>
        <translation>Tipo de bloque de calibración</translation>
    </message>
    <message>
        <source>Type of calibration block being used. Printed in the report.</source>
        <translation>Tipo de bloque de calibración usado. Se imprime en el informe.</translation>
    </message>
</context>
<context>
    <name>Parameter::CalGain</name>
    <message>
        <source>Gain used when calibrating the TCG curves.</source>
        <translation>Ganancia usada al calibrar las curvas TCG.</translation>
    </message>
    <message>
        <source>TCG Cal Gain</source>
        <translation>Ganancia cal. TCG</translation>
    </message>
    <message>
        <source>TCG Calib Gain</source>
        <translation>Ganancia cal. TCG</translation>
    </message>
</context>
<context>
    <name>Parameter::CalStatus</name>
    <message>
        <source>Calibration status of the TCG curves.</source>
        <translation>Estado de la calibración de las curvas TCG.</translation>
    </message>
    <message>
        <source>Indicates whether the velocity calibration is valid.</source>
        <translation>Indica si la calibración de velocidad es válida.</translation>
    </message>
    <message>
        <source>TCG Cal Status</source>
        <translation>Estado cal. TCG</translation>
    </message>
    <message>
        <source>Velocity Cal Status</source>
        <translation>Estado cal. velocidad</translation>
    </message>
    <message>
        <source>Velocity Calibration Status</source>
        <translation>Estado de la calibración de velocidad</translation>
    </message>
</context>
<context>
    <name>Parameter::CalibrationType</name>
    <message>
        <source>Velocity calibration with thickness reflectors cannot be used with an angular wedge.</source>
        <translation>La calibración de velocidad con reflectores de espesor no puede usarse con una zapata angular.</translation>
    </message>
    <message>
        <source>Velocity calibration with radius reflectors cannot be used without an angular wedge.</source>
        <translation>La calibración de velocidad con reflectores de radio no puede usarse sin una zapata angular.</translation>
    </message>
    <message>
        <source>Calibration Type</source>
        <translation>Tipo de calibración</translation>
    </message>
    <message>
        <source>Select the kind of reflectors used for the TCG calibration.</source>
        <translation>Elija el tipo de reflectores de la calibración TCG.</translation>
    </message>
    <message>
        <source>Select the kind of reflectors used for the velocity calibration.</source>
        <translation>Elija el tipo de reflectores de la calibración de velocidad.</translation>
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
        <translation>Regla circular</translation>
    </message>
    <message>
        <source>Enable circular ruler display. N.B.: In L-scan, this cursor selects a specific beam.</source>
        <translation>Muestra la regla circular. Nota: en L-Scan este cursor elige un haz.</translation>
    </message>
</context>
<context>
    <name>Parameter::ClipperPowerDissipation</name>
    <message>
        <source>Power Circuit load</source>
        <translation>Carga del circuito de potencia</translation>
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
        <translation>El color del cursor.</translation>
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
        <translation>Identificador del componente inspeccionado. Se imprime en el informe.</translation>
    </message>
</context>
<context>
    <name>Parameter::Connector</name>
    <message>
        <source>Only one probe is allowed per mono-element connector.</source>
        <translation>Solo se permite un palpador por conector monoelemento.</translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation>Conectado a</translation>
    </message>
    <message>
        <source>Probe connector ID, as written on the side of the device.</source>
        <translation>Identificador del conector del palpador, tal como figura en el lateral del equipo.</translation>
    </message>
</context>
<context>
    <name>Parameter::ConstantGainSlope</name>
    <message>
        <source>Gain Increase</source>
        <translation>Aumento de ganancia</translation>
    </message>
    <message>
        <source>Slope of the Time Corrected Gain (TCG) curve.</source>
        <translation>Pendiente de la curva de ganancia corregida en tiempo (TCG).</translation>
    </message>
</context>
<context>
    <name>Parameter::ContactSurface</name>
    <message>
        <source>Contact Surface</source>
        <translation>Superficie de contacto</translation>
    </message>
    <message>
        <source>Planar, axial or circumferential wedge interface. Parallel weld on pipe = axial. Seam weld = circumferential.</source>
        <translation>Interfaz de la zapata plana, axial o circunferencial. Soldadura longitudinal en tubo = axial. Soldadura circunferencial = circunferencial.</translation>
    </message>
</context>
<context>
    <name>Parameter::Contouring</name>
    <message>
        <source>Activates signal contouring (Rectified signal only).</source>
        <translation>Activa el contorno de la señal (solo señal rectificada).</translation>
    </message>
    <message>
        <source>Cont. Decay Rate</source>
        <translation>Caída contorno</translation>
    </message>
    <message>
        <source>Contouring</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Contouring amplitude decay rate (higher means steeper).</source>
        <translation>Tasa de caída de la amplitud del contorno (mayor significa más pronunciada).</translation>
    </message>
    <message>
        <source>Contouring decay rate</source>
        <translation>Tasa de caída del contorno</translation>
    </message>
</context>
<context>
    <name>Parameter::CouplantName</name>
    <message>
        <source>Couplant</source>
        <translation>Acoplante</translation>
    </message>
    <message>
        <source>Couplant brand and type used for this inspection. Printed in the report.</source>
        <translation>Marca y tipo del acoplante de esta inspección. Se imprimen en el informe.</translation>
    </message>
</context>
<context>
    <name>Parameter::CsvExportMode</name>
    <message>
        <source>CSV Export Mode</source>
        <translation>Modo de exportación CSV</translation>
    </message>
    <message>
        <source>Generate a CSV file of the Config or the Data.</source>
        <translation>Genera un archivo CSV de la configuración o de los datos.</translation>
    </message>
</context>
<context>
    <name>Parameter::CursorPos</name>
    <message>
        <source>%1 coordinate of the %2 cursor.</source>
        <translation>Coordenada %1 del cursor %2.</translation>
    </message>
    <message>
        <source>Outside the part</source>
        <translation>Fuera de la pieza</translation>
    </message>
    <message>
        <source>The cursor position %1, in Cursor %2, is at an invalid position.</source>
        <translation>La posición de cursor %1, en el cursor %2, está en una posición no válida.</translation>
    </message>
    <message>
        <source>The cursor position %1, which is not yet attached to any Cursor, is at an invalid position.</source>
        <translation>La posición de cursor %1, aún sin cursor asignado, está en una posición no válida.</translation>
    </message>
    <message>
        <source>Surface Dist</source>
        <translation>Dist. superficie</translation>
    </message>
    <message>
        <source>Y Location</source>
        <translation>Posición Y</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidad</translation>
    </message>
    <message>
        <source>Start Depth</source>
        <translation>Profundidad inicial</translation>
    </message>
    <message>
        <source>Stop Depth</source>
        <translation>Profundidad final</translation>
    </message>
    <message>
        <source>Start Surface Dist</source>
        <translation>Dist. superficie inicial</translation>
    </message>
    <message>
        <source>Stop Surface Dist</source>
        <translation>Dist. superficie final</translation>
    </message>
    <message>
        <source>True Depth</source>
        <translation>Profundidad real</translation>
    </message>
    <message>
        <source>True Start Depth</source>
        <translation>Profundidad real inicial</translation>
    </message>
    <message>
        <source>True Stop Depth</source>
        <translation>Profundidad real final</translation>
    </message>
    <message>
        <source>Focal Law</source>
        <translation>Ley focal</translation>
    </message>
    <message>
        <source>Start Focal Law</source>
        <translation>Ley focal inicial</translation>
    </message>
    <message>
        <source>Stop Focal Law</source>
        <translation>Ley focal final</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Enc. Index Axis</source>
        <translation>Cod. eje de índice</translation>
    </message>
    <message>
        <source>Enc. Scan Axis</source>
        <translation>Cod. eje de barrido</translation>
    </message>
    <message>
        <source>Gate Start</source>
        <translation>Inicio de puerta</translation>
    </message>
    <message>
        <source>Gate Stop</source>
        <translation>Fin de puerta</translation>
    </message>
    <message>
        <source>Sound Path</source>
        <translation>Recorrido ultrasónico</translation>
    </message>
    <message>
        <source>Start Path</source>
        <translation>Recorrido inicial</translation>
    </message>
    <message>
        <source>Stop Path</source>
        <translation>Recorrido final</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>Ángulo inicial</translation>
    </message>
    <message>
        <source>Stop Angle</source>
        <translation>Ángulo final</translation>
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
        <translation>El tipo de cursor.</translation>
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
        <translation>Info cursores</translation>
    </message>
    <message>
        <source>Insert the position of cursors into the report.</source>
        <translation>Inserta la posición de los cursores en el informe.</translation>
    </message>
</context>
<context>
    <name>Parameter::CustomizeWedge</name>
    <message>
        <source>Allow specification of the entire wedge geometry (only useful for 3d representation).</source>
        <translation>Permite especificar toda la geometría de la zapata (solo útil para la representación 3D).</translation>
    </message>
    <message>
        <source>Customize Wedge?</source>
        <translation>¿Personalizar zapata?</translation>
    </message>
</context>
<context>
    <name>Parameter::CutAngle</name>
    <message>
        <source>Cut Angle</source>
        <translation>Ángulo de corte</translation>
    </message>
    <message>
        <source>Defines actual machined angle of the wedge, excluding roof angle.</source>
        <translation>Ángulo real mecanizado de la zapata, sin el ángulo de techo.</translation>
    </message>
</context>
<context>
    <name>Parameter::CutAngleOutput</name>
    <message>
        <source>By using this wedge, ultrasounds would not penetrate the current part (Angles, velocities or wave mode incompatible with Snell law).</source>
        <translation>Con esta zapata, los ultrasonidos no penetrarían la pieza actual (ángulos, velocidades o modo de onda incompatibles con la ley de Snell).</translation>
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
        <translation>Curvas DAC</translation>
    </message>
    <message>
        <source>Enable use of Distance Amplitude Correction.</source>
        <translation>Activa la corrección distancia-amplitud (DAC).</translation>
    </message>
</context>
<context>
    <name>Parameter::DACAlarmActive</name>
    <message>
        <source>DAC Alarm Active</source>
        <translation>Alarma DAC activa</translation>
    </message>
    <message>
        <source>Enable alarms when a peak crosses the DAC curve.</source>
        <translation>Activa alarmas cuando un pico cruza la curva DAC.</translation>
    </message>
</context>
<context>
    <name>Parameter::DACCalStatus</name>
    <message>
        <source>Calibration status of the DAC curves.</source>
        <translation>Estado de la calibración de las curvas DAC.</translation>
    </message>
    <message>
        <source>DAC Cal Status</source>
        <translation>Estado cal. DAC</translation>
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
        <translation>Inserta los detalles de la DAC (curva distancia-amplitud) en el informe (si la hay).</translation>
    </message>
</context>
<context>
    <name>Parameter::DACInterpolate</name>
    <message>
        <source>Create DAC curves for all focal laws based on existing DAC curves.</source>
        <translation>Crea curvas DAC para todas las leyes focales a partir de las curvas DAC existentes.</translation>
    </message>
    <message>
        <source>DAC Inter.</source>
        <translation>Interp. DAC</translation>
    </message>
    <message>
        <source>DAC Interpolation</source>
        <translation>Interpolación DAC</translation>
    </message>
</context>
<context>
    <name>Parameter::DACLinear</name>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Link points with straight lines instead of curves.</source>
        <translation>Une los puntos con rectas en lugar de curvas.</translation>
    </message>
</context>
<context>
    <name>Parameter::DACNbrSubdac</name>
    <message>
        <source>Nb Sub-levels</source>
        <translation>N.º subniveles</translation>
    </message>
    <message>
        <source>The number of intermediate DAC curves to show in addition to the main DAC curve.</source>
        <translation>El número de curvas DAC intermedias que se muestran además de la principal.</translation>
    </message>
</context>
<context>
    <name>Parameter::DACOrTCGSelection</name>
    <message>
        <source>Curve Type</source>
        <translation>Tipo de curva</translation>
    </message>
    <message>
        <source>TCG (Time Correction Gain), DAC (Distance Amplitude Correction) or DGS (Distance Gain Size).</source>
        <translation>TCG (ganancia corregida en tiempo), DAC (corrección distancia-amplitud) o DGS (distancia-ganancia-tamaño).</translation>
    </message>
</context>
<context>
    <name>Parameter::DACRefCorrect</name>
    <message>
        <source>Enables correction of the curve shape when Gain is increased.</source>
        <translation>Activa la corrección de la forma de la curva cuando aumenta la ganancia.</translation>
    </message>
    <message>
        <source>Ref Correct</source>
        <translation>Corr. ref.</translation>
    </message>
    <message>
        <source>Reference Correction</source>
        <translation>Corrección de referencia</translation>
    </message>
</context>
<context>
    <name>Parameter::DACRefGain</name>
    <message>
        <source>DAC Ref Gain</source>
        <translation>Ganancia ref. DAC</translation>
    </message>
</context>
<context>
    <name>Parameter::DACSplit</name>
    <message>
        <source>Boost the gain when the curve gets below 20%.</source>
        <translation>Aumenta la ganancia cuando la curva baja del 20 %.</translation>
    </message>
    <message>
        <source>Split DAC</source>
        <translation>DAC dividida</translation>
    </message>
</context>
<context>
    <name>Parameter::DACUnits</name>
    <message>
        <source>Sublevel Units</source>
        <translation>Unidades de subniveles</translation>
    </message>
    <message>
        <source>The unit system used to qualify the height of intermediate DAC curves.</source>
        <translation>El sistema de unidades de la altura de las curvas DAC intermedias.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSActive</name>
    <message>
        <source>DGS Curves</source>
        <translation>Curvas DGS</translation>
    </message>
    <message>
        <source>Enable use of DGS (Distance Gain Size).</source>
        <translation>Activa el método DGS (distancia-ganancia-tamaño).</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSAlarmActive</name>
    <message>
        <source>DGS Alarm Active</source>
        <translation>Alarma DGS activa</translation>
    </message>
    <message>
        <source>Enable alarms when a peak crosses the DGS curve.</source>
        <translation>Activa alarmas cuando un pico cruza la curva DGS.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSCalStatus</name>
    <message>
        <source>Calibration status of the DGS curves.</source>
        <translation>Estado de la calibración de las curvas DGS.</translation>
    </message>
    <message>
        <source>DGS Cal Status</source>
        <translation>Estado cal. DGS</translation>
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
        <translation>Delta Vk: corrección de amplitud para superficie curva.</translation>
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
        <translation>Inserta los detalles de la DGS en el informe (si la hay).</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSInterpolate</name>
    <message>
        <source>Create DGS curves for all focal laws based on existing DGS curves.</source>
        <translation>Crea curvas DGS para todas las leyes focales a partir de las curvas DGS existentes.</translation>
    </message>
    <message>
        <source>DGS Inter.</source>
        <translation>Interp. DGS</translation>
    </message>
    <message>
        <source>DGS Interpolation</source>
        <translation>Interpolación DGS</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSMatAtt</name>
    <message>
        <source>Mat. Attenuation</source>
        <translation>Atenuación mat.</translation>
    </message>
    <message>
        <source>Material Attenuation</source>
        <translation>Atenuación del material</translation>
    </message>
    <message>
        <source>Material Attenuation.</source>
        <translation>Atenuación del material.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSNbrSubDGS</name>
    <message>
        <source>Nb Sub-levels</source>
        <translation>N.º subniveles</translation>
    </message>
    <message>
        <source>The number of intermediate DGS curves to show in addition to the main DGS curve.</source>
        <translation>El número de curvas DGS intermedias que se muestran además de la principal.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSNfl</name>
    <message>
        <source>Near Field Len.</source>
        <translation>Long. campo cercano</translation>
    </message>
    <message>
        <source>Near Field Length</source>
        <translation>Longitud del campo cercano</translation>
    </message>
    <message>
        <source>The Probe Near Field Length.</source>
        <translation>La longitud del campo cercano del palpador.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSPed</name>
    <message>
        <source>Probe Eff. Dia.</source>
        <translation>Diám. ef. palp.</translation>
    </message>
    <message>
        <source>Probe Effective Diameter</source>
        <translation>Diámetro efectivo del palpador</translation>
    </message>
    <message>
        <source>The Probe Effective Diameter.</source>
        <translation>El diámetro efectivo del palpador.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSProbeSensitivity</name>
    <message>
        <source>Probe Sensitivity</source>
        <translation>Sensibilidad del palpador</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefCorrect</name>
    <message>
        <source>Enables correction of the curve shape when Gain is increased.</source>
        <translation>Activa la corrección de la forma de la curva cuando aumenta la ganancia.</translation>
    </message>
    <message>
        <source>Ref Correct</source>
        <translation>Corr. ref.</translation>
    </message>
    <message>
        <source>Reference Correction</source>
        <translation>Corrección de referencia</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefGain</name>
    <message>
        <source>DGS Ref Gain</source>
        <translation>Ganancia ref. DGS</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefSize</name>
    <message>
        <source>Ref Size</source>
        <translation>Tamaño ref.</translation>
    </message>
    <message>
        <source>Reference Reflector Size</source>
        <translation>Tamaño del reflector de referencia</translation>
    </message>
    <message>
        <source>Reference Reflector Size.</source>
        <translation>Tamaño del reflector de referencia.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefType</name>
    <message>
        <source>DGS Reference Reflector Type.</source>
        <translation>Tipo del reflector de referencia DGS.</translation>
    </message>
    <message>
        <source>Ref Type</source>
        <translation>Tipo ref.</translation>
    </message>
    <message>
        <source>Test Reference Type</source>
        <translation>Tipo de referencia de ensayo</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRegLevel</name>
    <message>
        <source>Equiv. Refl. Size</source>
        <translation>Tam. refl. equiv.</translation>
    </message>
    <message>
        <source>Equivalent Reflector Size</source>
        <translation>Tamaño del reflector equivalente</translation>
    </message>
    <message>
        <source>Registration Level - Equivalent Reflector Size.</source>
        <translation>Nivel de registro: tamaño del reflector equivalente.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSShow</name>
    <message>
        <source>Show DGS</source>
        <translation>Mostrar la DGS</translation>
    </message>
    <message>
        <source>Display DGS Curve</source>
        <translation>Mostrar la curva DGS</translation>
    </message>
    <message>
        <source>Shows or hides the DGS Curve in the A-Scan.</source>
        <translation>Muestra u oculta la curva DGS en el A-Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSSplit</name>
    <message>
        <source>Boost the gain when the curve gets below 20%.</source>
        <translation>Aumenta la ganancia cuando la curva baja del 20 %.</translation>
    </message>
    <message>
        <source>Split DGS</source>
        <translation>DGS dividida</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSTbAtt</name>
    <message>
        <source>TB Attenuation</source>
        <translation>Atenuación BE</translation>
    </message>
    <message>
        <source>Test Block Attenuation.</source>
        <translation>Atenuación del bloque de ensayo.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSTbVel</name>
    <message>
        <source>TB Velocity</source>
        <translation>Velocidad BE</translation>
    </message>
    <message>
        <source>Test Block Velocity</source>
        <translation>Velocidad del bloque de ensayo</translation>
    </message>
    <message>
        <source>Test Block Velocity.</source>
        <translation>Velocidad del bloque de ensayo.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSUnits</name>
    <message>
        <source>Sublevel Units</source>
        <translation>Unidades de subniveles</translation>
    </message>
    <message>
        <source>The unit system used to qualify the height of intermediate DGS curves.</source>
        <translation>El sistema de unidades de la altura de las curvas DGS intermedias.</translation>
    </message>
</context>
<context>
    <name>Parameter::DacShow</name>
    <message>
        <source>Show DAC</source>
        <translation>Mostrar la DAC</translation>
    </message>
    <message>
        <source>Display DAC Curve</source>
        <translation>Mostrar la curva DAC</translation>
    </message>
    <message>
        <source>Shows or hides the DAC Curve in the A-Scan view.</source>
        <translation>Muestra u oculta la curva DAC en la vista A-Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::DataRes</name>
    <message>
        <source>8 bit (256) or 16 bit (65536).</source>
        <translation>8 bits (256) o 16 bits (65536).</translation>
    </message>
    <message>
        <source>Data Res</source>
        <translation>Res. datos</translation>
    </message>
    <message>
        <source>Data Resolution</source>
        <translation>Resolución de datos</translation>
    </message>
</context>
<context>
    <name>Parameter::DateFormat</name>
    <message>
        <source>Date Format</source>
        <translation>Formato de fecha</translation>
    </message>
    <message>
        <source>Date format used in the Unit Status Indicator and in the reports.</source>
        <translation>Formato de fecha del indicador de estado del equipo y de los informes.</translation>
    </message>
</context>
<context>
    <name>Parameter::DateOfRecording</name>
    <message>
        <source>Date of Recording</source>
        <translation>Fecha de registro</translation>
    </message>
    <message>
        <source>Date and time of data acquisition.</source>
        <translation>Fecha y hora de la adquisición de datos.</translation>
    </message>
</context>
<context>
    <name>Parameter::DefaultDepthPalette</name>
    <message>
        <source>Default Depth Palette</source>
        <translation>Paleta de profundidad predeterminada</translation>
    </message>
    <message>
        <source>The default palette used when initializing new depth views.</source>
        <translation>La paleta predeterminada de las vistas de profundidad nuevas.</translation>
    </message>
</context>
<context>
    <name>Parameter::DefaultPalette</name>
    <message>
        <source>Default Amp. Palette</source>
        <translation>Paleta ampl. predet.</translation>
    </message>
    <message>
        <source>Default Amplitude Palette</source>
        <translation>Paleta de amplitud predeterminada</translation>
    </message>
    <message>
        <source>The default palette used when initializing new amplitude views.</source>
        <translation>La paleta predeterminada de las vistas de amplitud nuevas.</translation>
    </message>
</context>
<context>
    <name>Parameter::Delay</name>
    <message>
        <source>Delay</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>Enable delay display.</source>
        <translation>Muestra el retardo.</translation>
    </message>
</context>
<context>
    <name>Parameter::DelayOffset</name>
    <message>
        <source>Delay for fine tuning the starting position of the acquisition.</source>
        <translation>Retardo para ajustar con precisión la posición inicial de la adquisición.</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Cero</translation>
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
        <translation>Modo profundidad/amplitud</translation>
    </message>
    <message>
        <source>Toggles the extraction mode for the view.</source>
        <translation>Activa o desactiva el modo de extracción de la vista.</translation>
    </message>
    <message>
        <source>Palette Pos.</source>
        <translation>Pos. paleta</translation>
    </message>
    <message>
        <source>Palette Position</source>
        <translation>Posición de la paleta</translation>
    </message>
    <message>
        <source>Determine where the color palette will be displayed in view.</source>
        <translation>Determina dónde se muestra la paleta de colores en la vista.</translation>
    </message>
</context>
<context>
    <name>Parameter::DepthPath</name>
    <message>
        <source>Depth/Path Mode</source>
        <translation>Modo profundidad/recorrido</translation>
    </message>
    <message>
        <source>Toggles the display of depth or path based measures.</source>
        <translation>Alterna entre medidas por profundidad y por recorrido.</translation>
    </message>
</context>
<context>
    <name>Parameter::DimensionDisplay</name>
    <message>
        <source>Dimensions</source>
        <translation>Cotas</translation>
    </message>
    <message>
        <source>Enable dimensions display.</source>
        <translation>Muestra las cotas.</translation>
    </message>
</context>
<context>
    <name>Parameter::Direction</name>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Direction of the weld.</source>
        <translation>Dirección de la soldadura.</translation>
    </message>
    <message>
        <source>Weld Direction</source>
        <translation>Dirección de la soldadura</translation>
    </message>
</context>
<context>
    <name>Parameter::Display</name>
    <message>
        <source>Display ruler</source>
        <translation>Mostrar regla</translation>
    </message>
    <message>
        <source>Whether or not we should show this ruler.</source>
        <translation>Indica si se muestra esta regla.</translation>
    </message>
</context>
<context>
    <name>Parameter::DisplayMode</name>
    <message>
        <source>Display Mode</source>
        <translation>Modo de visualización</translation>
    </message>
    <message>
        <source>Sets a specific viewing mode for the 3D display.</source>
        <translation>Elige el modo de visualización 3D.</translation>
    </message>
</context>
<context>
    <name>Parameter::Distance</name>
    <message>
        <source>%1 Distance</source>
        <translation>Distancia %1</translation>
    </message>
    <message>
        <source>The acquisition distance on axis %1, refering to (Axis %1 Start)</source>
        <translation>La distancia de adquisición en el eje %1, desde (inicio del eje %1)</translation>
    </message>
</context>
<context>
    <name>Parameter::DotsGrid</name>
    <message>
        <source>Dots Grid</source>
        <translation>Rejilla de puntos</translation>
    </message>
    <message>
        <source>Enable Dots grid display.</source>
        <translation>Muestra la rejilla de puntos.</translation>
    </message>
</context>
<context>
    <name>Parameter::DoubleResolution</name>
    <message>
        <source>Double Resolution cannot be active if only one element is used.</source>
        <translation>La doble resolución no puede estar activa si se usa un solo elemento.</translation>
    </message>
    <message>
        <source>Double Res</source>
        <translation>Doble res.</translation>
    </message>
    <message>
        <source>Double Resolution</source>
        <translation>Doble resolución</translation>
    </message>
    <message>
        <source>Option to double the effective resolution of the array by applying alternate odd and even aperture sizes.</source>
        <translation>Opción que duplica la resolución efectiva del arreglo alternando aperturas pares e impares.</translation>
    </message>
</context>
<context>
    <name>Parameter::ERS</name>
    <message>
        <source>No equivalent reflector size was found.</source>
        <translation>No se encontró ningún tamaño de reflector equivalente.</translation>
    </message>
    <message>
        <source>DGS is not active.</source>
        <translation>La DGS no está activa.</translation>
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
        <translation>%1: la máscara de elementos «%2» contiene un carácter distinto de 0 o 1</translation>
    </message>
    <message>
        <source>All elements of the probe are disabled</source>
        <translation>Todos los elementos del palpador están desactivados</translation>
    </message>
    <message>
        <source>Ele. Act. Mask</source>
        <translation>Máscara elem. act.</translation>
    </message>
    <message>
        <source>Element Activation Mask</source>
        <translation>Máscara de activación de elementos</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementDisplay</name>
    <message>
        <source>Elements</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Enable element(s) display.</source>
        <translation>Muestra los elementos.</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementLayout</name>
    <message>
        <source>Element Layout</source>
        <translation>Disposición de elementos</translation>
    </message>
    <message>
        <source>The element position inside the probe.</source>
        <translation>La posición del elemento dentro del palpador.</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementOffsetDim1</name>
    <message>
        <source>Distance between element 1 and the side of the probe, along dimension 1.</source>
        <translation>Distancia entre el elemento 1 y el borde del palpador, en la dimensión 1.</translation>
    </message>
    <message>
        <source>Element Offset Dimension 1</source>
        <translation>Desplazamiento de elementos dimensión 1</translation>
    </message>
    <message>
        <source>Elmt Offset Dim 1</source>
        <translation>Desp. elem. dim 1</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementOffsetDim2</name>
    <message>
        <source>Distance between element 1 and the side of the probe, along dimension 2.</source>
        <translation>Distancia entre el elemento 1 y el borde del palpador, en la dimensión 2.</translation>
    </message>
    <message>
        <source>Element Offset Dimension 2</source>
        <translation>Desplazamiento de elementos dimensión 2</translation>
    </message>
    <message>
        <source>Elmt Offset Dim 2</source>
        <translation>Desp. elem. dim 2</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementPitchDim1</name>
    <message>
        <source>Center-to-center distance between elements along dimension 1 (a.k.a. kerf).</source>
        <translation>Distancia entre centros de los elementos en la dimensión 1 (paso).</translation>
    </message>
    <message>
        <source>Element Pitch Dimension 1</source>
        <translation>Paso de elementos dimensión 1</translation>
    </message>
    <message>
        <source>Elmt Pitch Dim 1</source>
        <translation>Paso elem. dim 1</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementPitchDim2</name>
    <message>
        <source>Center-to-center distance between elements along dimension 2 (a.k.a. kerf).</source>
        <translation>Distancia entre centros de los elementos en la dimensión 2 (paso).</translation>
    </message>
    <message>
        <source>Element Pitch Dimension 2</source>
        <translation>Paso de elementos dimensión 2</translation>
    </message>
    <message>
        <source>Elmt Pitch Dim 2</source>
        <translation>Paso elem. dim 2</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementSizeDim1</name>
    <message>
        <source>Elmt Diameter</source>
        <translation>Diám. elem.</translation>
    </message>
    <message>
        <source>Elmt Size Dim 1</source>
        <translation>Tam. elem. dim 1</translation>
    </message>
    <message>
        <source>Element Diameter</source>
        <translation>Diámetro del elemento</translation>
    </message>
    <message>
        <source>Element Size Dimension 1</source>
        <translation>Tamaño del elemento dimensión 1</translation>
    </message>
    <message>
        <source>References the size of the elements along the dimension 1.</source>
        <translation>Tamaño de los elementos en la dimensión 1.</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementSizeDim2</name>
    <message>
        <source>Element Size Dimension 2</source>
        <translation>Tamaño del elemento dimensión 2</translation>
    </message>
    <message>
        <source>Elmt Size Dim 2</source>
        <translation>Tam. elem. dim 2</translation>
    </message>
    <message>
        <source>References the size of the elements along the dimension 2.</source>
        <translation>Tamaño de los elementos en la dimensión 2.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaCLOffset</name>
    <message>
        <source>Enc. Area CL Offset</source>
        <translation>Desp. LC zona cod.</translation>
    </message>
    <message>
        <source>Encoder Area CL Offset</source>
        <translation>Desplazamiento LC de la zona codificada</translation>
    </message>
    <message>
        <source>Encoder Area Center Line Offset</source>
        <translation>Desplazamiento de la zona codificada respecto a la línea central</translation>
    </message>
    <message>
        <source>The offset of the encoding area origin away from the center line.</source>
        <translation>El desplazamiento del origen de la zona codificada respecto a la línea central.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaCLPos</name>
    <message>
        <source>Enc. Area CL Pos</source>
        <translation>Pos. LC zona cod.</translation>
    </message>
    <message>
        <source>Encoder Area CL Pos</source>
        <translation>Posición LC de la zona codificada</translation>
    </message>
    <message>
        <source>Encoder Area Center Line Position</source>
        <translation>Posición de la zona codificada en la línea central</translation>
    </message>
    <message>
        <source>The offset of the encoding area origin on the center line axis, from the part datum.</source>
        <translation>El desplazamiento del origen de la zona codificada en el eje de la línea central, desde el origen de la pieza.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaRotation</name>
    <message>
        <source>Enc. Area Rotation</source>
        <translation>Rotación zona cod.</translation>
    </message>
    <message>
        <source>Encoder Area Rotation</source>
        <translation>Rotación de la zona codificada</translation>
    </message>
    <message>
        <source>The angle of the encoding area scan axis relative to the center line axis.</source>
        <translation>El ángulo del eje de barrido de la zona codificada respecto al eje de la línea central.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedAxisReference</name>
    <message>
        <source>Choose the reference of the encoded axis.</source>
        <translation>Elija la referencia del eje codificado.</translation>
    </message>
    <message>
        <source>Encoded Axis Ref.</source>
        <translation>Ref. eje cod.</translation>
    </message>
    <message>
        <source>Encoded Axis Reference</source>
        <translation>Referencia del eje codificado</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedFileSize</name>
    <message>
        <source>Data File Size</source>
        <translation>Tamaño del archivo de datos</translation>
    </message>
    <message>
        <source>The resulting file size.</source>
        <translation>El tamaño del archivo resultante.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedScrollingMode</name>
    <message>
        <source>View Scrolling Mode</source>
        <translation>Modo de desplazamiento de la vista</translation>
    </message>
    <message>
        <source>Choose the scrolling mode of the view.</source>
        <translation>Elija el modo de desplazamiento de la vista.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncoderCalibDistance</name>
    <message>
        <source>Calib Distance</source>
        <translation>Distancia cal.</translation>
    </message>
    <message>
        <source>How long the calibration distance should be</source>
        <translation>La longitud deseada de la distancia de calibración</translation>
    </message>
</context>
<context>
    <name>Parameter::EncoderInfo</name>
    <message>
        <source>Encoder Info</source>
        <translation>Info codificador</translation>
    </message>
    <message>
        <source>Insert the encoder configuration details into the report.</source>
        <translation>Inserta los detalles de la configuración de los codificadores en el informe.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodingSpeedBFMax</name>
    <message>
        <source>Max BF Encod Speed</source>
        <translation>Vel. cod. máx. FH</translation>
    </message>
    <message>
        <source>Max Beamformer Encoding Speed</source>
        <translation>Velocidad de codificación máx. del formador de haces</translation>
    </message>
    <message>
        <source>Maximum encoding speed (estimated) based on hardware limitation, 25% of duty cycle on beam former.</source>
        <translation>Velocidad de codificación máxima (estimada) según el límite del hardware: 25 % de ciclo de trabajo en el formador de haces.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodingSpeedPhysicMax</name>
    <message>
        <source>Evaluation of the maximal encoding speed based on physics, when working at 100% duty cycle.</source>
        <translation>Estimación física de la velocidad de codificación máxima con un ciclo de trabajo del 100 %.</translation>
    </message>
    <message>
        <source>Max Phys. Enc. Speed</source>
        <translation>Vel. cod. fís. máx.</translation>
    </message>
    <message>
        <source>Max Physical Encoding Speed</source>
        <translation>Velocidad de codificación física máx.</translation>
    </message>
</context>
<context>
    <name>Parameter::Envelope</name>
    <message>
        <source>Envelope</source>
        <translation>Envolvente</translation>
    </message>
    <message>
        <source>Enable envelope mode.</source>
        <translation>Activa el modo envolvente.</translation>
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
        <translation>Elige la banda del filtro pasabanda que maximiza la relación señal/ruido del palpador usado.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirmwareVersion</name>
    <message>
        <source>Acquisition Firmware</source>
        <translation>Firmware de adquisición</translation>
    </message>
    <message>
        <source>The firmware version of the acquisition board.</source>
        <translation>La versión del firmware de la tarjeta de adquisición.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirstActiveElementRx</name>
    <message>
        <source>First Act Elmt RX</source>
        <translation>1.er elem. activo R</translation>
    </message>
    <message>
        <source>First Elmt RX</source>
        <translation>1.er elem. R</translation>
    </message>
    <message>
        <source>The First element used in Reception.</source>
        <translation>El primer elemento usado en recepción.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirstActiveElementTx</name>
    <message>
        <source>First Act Elmt TX</source>
        <translation>1.er elem. activo E</translation>
    </message>
    <message>
        <source>First Elmt TX</source>
        <translation>1.er elem. E</translation>
    </message>
    <message>
        <source>The First element used in Transmission.</source>
        <translation>El primer elemento usado en emisión.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirstElement</name>
    <message>
        <source>First Element Pin #</source>
        <translation>N.º de pin del primer elemento</translation>
    </message>
    <message>
        <source>First Elmt Pin #</source>
        <translation>N.º pin 1.er elem.</translation>
    </message>
    <message>
        <source>The pin on which the probe's first element is connected to on the probe connector.</source>
        <translation>El pin del conector al que se conecta el primer elemento del palpador.</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalDistance</name>
    <message>
        <source>Focal Dist</source>
        <translation>Dist. focal</translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation>Distancia focal</translation>
    </message>
    <message>
        <source>Focal distance, please refer to help for advice on setting focal distance for different inspections.</source>
        <translation>Distancia focal; consulte la ayuda para ajustarla según la inspección.</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalDistanceTx</name>
    <message>
        <source>The transmit focal distance cannot be found without a part thickness above 0.</source>
        <translation>La distancia focal de emisión no puede hallarse sin un espesor de pieza mayor que 0.</translation>
    </message>
    <message>
        <source>Focal Dist TX</source>
        <translation>Dist. focal E</translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation>Distancia focal</translation>
    </message>
    <message>
        <source>Focal distance, please refer to help for advice on setting focal distance for different inspections.</source>
        <translation>Distancia focal; consulte la ayuda para ajustarla según la inspección.</translation>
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
        <translation>Revise los ángulos, la focalización y la distancia focal en la página Barrido.</translation>
    </message>
    <message>
        <source>Correct the start and stop angles or the focalisation on the Scan page.</source>
        <translation>Corrija los ángulos inicial y final o la focalización en la página Barrido.</translation>
    </message>
    <message>
        <source>Correct the active elements on the Scan page.</source>
        <translation>Corrija los elementos activos en la página Barrido.</translation>
    </message>
    <message>
        <source>Lower the number of beams (the angles, the resolution or the elements) on the Scan page.</source>
        <translation>Reduzca el número de haces (ángulos, resolución o elementos) en la página Barrido.</translation>
    </message>
    <message>
        <source>Check the probe, its wedge and the part on the Probe, Wedge and Part pages.</source>
        <translation>Revise el palpador, su zapata y la pieza en las páginas Palpador, Zapata y Pieza.</translation>
    </message>
    <message>
        <source>the start angle (%1) is above the stop angle (%2). Set a start angle below the stop angle on the Scan page.</source>
        <translation>el ángulo inicial (%1) es mayor que el ángulo final (%2). Elija un ángulo inicial menor que el ángulo final en la página Barrido.</translation>
    </message>
    <message>
        <source>the angular resolution (%1) makes no steps from the start angle (%2) to the stop angle (%3). Correct it on the Scan page.</source>
        <translation>la resolución angular (%1) no da pasos del ángulo inicial (%2) al ángulo final (%3). Corríjala en la página Barrido.</translation>
    </message>
    <message>
        <source>The second wedge does not follow the first: choose %1 in "%2" on the Geometry page.</source>
        <translation>La segunda cuña no sigue a la primera: elija %1 en «%2» en la página Geometría.</translation>
    </message>
    <message>
        <source>The beams of the two wedges do not meet: widen "%1" on the Geometry page.</source>
        <translation>Los haces de las dos cuñas no se encuentran: aumente «%1» en la página Geometría.</translation>
    </message>
    <message>
        <source>no probe is selected for the scan. Choose one on the Scan page.</source>
        <translation>no hay ningún palpador elegido para el barrido. Elija uno en la página Barrido.</translation>
    </message>
    <message>
        <source>a value of the scan, of its probe or of its wedge cannot be used. Check them on the Scan, Probe and Wedge pages.</source>
        <translation>un valor del barrido, de su palpador o de su zapata no se puede usar. Revíselos en las páginas Barrido, Palpador y Zapata.</translation>
    </message>
    <message>
        <source>Focal Law calculation: %1</source>
        <translation>Cálculo de leyes focales: %1</translation>
    </message>
    <message>
        <source>the part has no velocity for the wave mode of the scan. Enter it on the Part page or change the wave mode on the Scan page.</source>
        <translation>la pieza no tiene velocidad para el modo de onda del barrido. Introdúzcala en la página Pieza o cambie el modo de onda en la página Barrido.</translation>
    </message>
    <message>
        <source>the active elements (%1 to %2) do not fit the probe. Correct the first and last active elements on the Scan page.</source>
        <translation>los elementos activos (%1 a %2) no caben en el palpador. Corrija el primer y el último elemento activo en la página Barrido.</translation>
    </message>
    <message>
        <source>the probe %1 has a value the calculation cannot use. Check it on the Probe page.</source>
        <translation>el palpador %1 tiene un valor que el cálculo no puede usar. Revíselo en la página Palpador.</translation>
    </message>
    <message>
        <source>the wedge of the probe %1 has a value the calculation cannot use. Check it on the Wedge page.</source>
        <translation>la zapata del palpador %1 tiene un valor que el cálculo no puede usar. Revísela en la página Zapata.</translation>
    </message>
    <message>
        <source>%1 (%2) is not valid. Correct it on the Scan page.</source>
        <translation>%1 (%2) no es válido. Corríjalo en la página Barrido.</translation>
    </message>
</context>
<context>
    <name>Parameter::Focalisation</name>
    <message>
        <source>Focalisation</source>
        <translation>Focalización</translation>
    </message>
    <message>
        <source>The measurement used to define the focalisation pattern.</source>
        <translation>La medida que define el modo de focalización.</translation>
    </message>
</context>
<context>
    <name>Parameter::FollowPeak</name>
    <message>
        <source>Gate Follow Peak</source>
        <translation>Seguimiento del pico por la puerta</translation>
    </message>
    <message>
        <source>When enabled, the gate will attempt to reposition itself over a peak signal by changing position.</source>
        <translation>Si está activado, la puerta intenta situarse sobre una señal de pico cambiando de posición.</translation>
    </message>
</context>
<context>
    <name>Parameter::FrameQty</name>
    <message>
        <source>The grid holds %1 frames, more than the %2 a file can number.</source>
        <translation>La rejilla contiene %1 tramas, más que las %2 que un archivo puede numerar.</translation>
    </message>
</context>
<context>
    <name>Parameter::FrameRange</name>
    <message>
        <source>Frame Range</source>
        <translation>Intervalo de tramas</translation>
    </message>
    <message>
        <source>Length of the zoomed area, in frame quantity.</source>
        <translation>Longitud de la zona ampliada, en tramas.</translation>
    </message>
</context>
<context>
    <name>Parameter::FrameStart</name>
    <message>
        <source>Frame Start</source>
        <translation>Trama inicial</translation>
    </message>
    <message>
        <source>First frame of the zoomed area.</source>
        <translation>Primera trama de la zona ampliada.</translation>
    </message>
</context>
<context>
    <name>Parameter::Frequency</name>
    <message>
        <source>Defines the center frequency of the probe connected to the device.</source>
        <translation>Frecuencia central del palpador conectado al equipo.</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
</context>
<context>
    <name>Parameter::GPIOConfigPreset</name>
    <message>
        <source>I/O Connector</source>
        <translation>Conector E/S</translation>
    </message>
    <message>
        <source>Select I/O connector behaviour.</source>
        <translation>Elija el comportamiento del conector E/S.</translation>
    </message>
</context>
<context>
    <name>Parameter::GPIOOutputSignal</name>
    <message>
        <source>Output %1</source>
        <translation>Salida %1</translation>
    </message>
    <message>
        <source>LED %1</source>
        <translation>LED %1</translation>
    </message>
    <message>
        <source>Signal or status used to trigger GPIO port output %1.</source>
        <translation>Señal o estado que activa la salida %1 del puerto GPIO.</translation>
    </message>
    <message>
        <source>Signal or status used to trigger LED %1.</source>
        <translation>Señal o estado que activa el LED %1.</translation>
    </message>
</context>
<context>
    <name>Parameter::Gain</name>
    <message>
        <source>%1 Gain</source>
        <translation>%1 Ganancia</translation>
    </message>
    <message>
        <source>Changes the level of amplification on each channel, for this scan.</source>
        <translation>Cambia el nivel de amplificación de cada canal en este barrido.</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganancia</translation>
    </message>
</context>
<context>
    <name>Parameter::GainInfo</name>
    <message>
        <source>Gain</source>
        <translation>Ganancia</translation>
    </message>
</context>
<context>
    <name>Parameter::GainRef</name>
    <message>
        <source>Ref Gain</source>
        <translation>Ganancia ref.</translation>
    </message>
    <message>
        <source>The reference level of amplification on each channel, for this scan.</source>
        <translation>El nivel de amplificación de referencia de cada canal en este barrido.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateAlarmState</name>
    <message>
        <source>Alarms</source>
        <translation>Alarmas</translation>
    </message>
    <message>
        <source>Type of alarm indicator.</source>
        <translation>Tipo de indicador de alarma.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateOneRange</name>
    <message>
        <source>Gate 1 Range</source>
        <translation>Rango puerta 1</translation>
    </message>
    <message>
        <source>Indicates the range of the first gate.</source>
        <translation>Indica el rango de la primera puerta.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateOneStart</name>
    <message>
        <source>Gate 1 Start</source>
        <translation>Inicio puerta 1</translation>
    </message>
    <message>
        <source>Indicates the start position of the first gate.</source>
        <translation>Indica la posición inicial de la primera puerta.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateTwoRange</name>
    <message>
        <source>Gate 2 Range</source>
        <translation>Rango puerta 2</translation>
    </message>
    <message>
        <source>Indicates the range of the second gate.</source>
        <translation>Indica el rango de la segunda puerta.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateTwoStart</name>
    <message>
        <source>Gate 2 Start</source>
        <translation>Inicio puerta 2</translation>
    </message>
    <message>
        <source>Indicates the start position of the second gate.</source>
        <translation>Indica la posición inicial de la segunda puerta.</translation>
    </message>
</context>
<context>
    <name>Parameter::GatesAmplitude</name>
    <message>
        <source>Amplitude level of the gate in the A-scan view.</source>
        <translation>Nivel de amplitud de la puerta en la vista A-Scan.</translation>
    </message>
    <message>
        <source>Gate Level</source>
        <translation>Nivel de puerta</translation>
    </message>
</context>
<context>
    <name>Parameter::Grids</name>
    <message>
        <source>Grids</source>
        <translation>Rejillas</translation>
    </message>
    <message>
        <source>Enable grids display.</source>
        <translation>Muestra las rejillas.</translation>
    </message>
</context>
<context>
    <name>Parameter::HazDisplay</name>
    <message>
        <source>HAZ</source>
        <translation>ZAT</translation>
    </message>
    <message>
        <source>Enable HAZ display.</source>
        <translation>Muestra la ZAC.</translation>
    </message>
</context>
<context>
    <name>Parameter::HeatAffectedZone</name>
    <message>
        <source>HAZ</source>
        <translation>ZAT</translation>
    </message>
    <message>
        <source>Heat Affected Zone</source>
        <translation>Zona afectada térmicamente</translation>
    </message>
    <message>
        <source>Heat Affected Zone of the inspected part.</source>
        <translation>Zona afectada térmicamente de la pieza inspeccionada.</translation>
    </message>
</context>
<context>
    <name>Parameter::Height</name>
    <message>
        <source>Front Height</source>
        <translation>Altura delantera</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>%1 Bevel Height</source>
        <translation>Altura del bisel %1</translation>
    </message>
    <message>
        <source>%1 Height</source>
        <translation>Altura %1</translation>
    </message>
    <message>
        <source>Bevel height calculated from root to part surface.</source>
        <translation>Altura del bisel desde la raíz hasta la superficie de la pieza.</translation>
    </message>
    <message>
        <source>Height of the wedge.</source>
        <translation>Altura de la zapata.</translation>
    </message>
</context>
<context>
    <name>Parameter::Hidden</name>
    <message>
        <source>Hide TCG</source>
        <translation>Ocultar TCG</translation>
    </message>
    <message>
        <source>Hide TCG Curves</source>
        <translation>Ocultar curvas TCG</translation>
    </message>
    <message>
        <source>Hide the TCG curves.</source>
        <translation>Oculta las curvas TCG.</translation>
    </message>
</context>
<context>
    <name>Parameter::HighPrf</name>
    <message>
        <source>High PRF may cause phantom echoes.</source>
        <translation>Una PRF alta puede causar ecos fantasma.</translation>
    </message>
</context>
<context>
    <name>Parameter::HighScanPower</name>
    <message>
        <source>High scan power</source>
        <translation>Potencia de barrido alta</translation>
    </message>
    <message>
        <source>Power Circuit load exceeded (Tip: calculated using the Voltage, PRF and Pulse Width parameters)</source>
        <translation>Carga del circuito de potencia superada (consejo: calculada con la tensión, la PRF y el ancho de pulso)</translation>
    </message>
    <message>
        <source>Scan Power Requirement is too high (Tip: calculated using the Voltage, PRF and Pulse Width parameters)</source>
        <translation>La potencia requerida por los barridos es demasiado alta (consejo: calculada con la tensión, la PRF y el ancho de pulso)</translation>
    </message>
</context>
<context>
    <name>Parameter::HighVoltage</name>
    <message>
        <source>High Voltage (&gt;200V)</source>
        <translation>Alta tensión (&gt;200 V)</translation>
    </message>
</context>
<context>
    <name>Parameter::HorizontalGrid</name>
    <message>
        <source>Horizontal Grid</source>
        <translation>Rejilla horizontal</translation>
    </message>
    <message>
        <source>Enable horizontal grid display.</source>
        <translation>Muestra la rejilla horizontal.</translation>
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
        <translation>Conserva solo las muestras tras la puerta IFT.</translation>
    </message>
</context>
<context>
    <name>Parameter::Id</name>
    <message>
        <source>Axis ID</source>
        <translation>Id. del eje</translation>
    </message>
    <message>
        <source>Index of the axis/encoder</source>
        <translation>Número del eje/codificador</translation>
    </message>
</context>
<context>
    <name>Parameter::IftActive</name>
    <message>
        <source>Enables part interface triggering for this scan.</source>
        <translation>Activa el disparo por interfaz de la pieza en este barrido.</translation>
    </message>
    <message>
        <source>IFT Active</source>
        <translation>IFT activo</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateRange</name>
    <message>
        <source>IFT Gate Range</source>
        <translation>Rango de puerta IFT</translation>
    </message>
    <message>
        <source>IFT Range</source>
        <translation>Rango IFT</translation>
    </message>
    <message>
        <source>Lapse of time to search for the part interface.</source>
        <translation>Intervalo de búsqueda de la interfaz de la pieza.</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateStart</name>
    <message>
        <source>IFT Gate Start</source>
        <translation>Inicio de puerta IFT</translation>
    </message>
    <message>
        <source>IFT Start</source>
        <translation>Inicio IFT</translation>
    </message>
    <message>
        <source>Time at which the part interface search should begin.</source>
        <translation>Instante en que empieza la búsqueda de la interfaz de la pieza.</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateThreshold</name>
    <message>
        <source>IFT Gate Threshold</source>
        <translation>Umbral de puerta IFT</translation>
    </message>
    <message>
        <source>IFT Threshold</source>
        <translation>Umbral IFT</translation>
    </message>
    <message>
        <source>Threshold, in %FSH, to consider for the interface trigger.</source>
        <translation>Umbral, en %APP, del disparo por interfaz.</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateType</name>
    <message>
        <source>IFT Gate Type</source>
        <translation>Tipo de puerta IFT</translation>
    </message>
</context>
<context>
    <name>Parameter::InCalibration</name>
    <message>
        <source>%1 in cal.</source>
        <translation>%1 en cal.</translation>
    </message>
    <message>
        <source>%1 in calibration</source>
        <translation>%1 en calibración</translation>
    </message>
</context>
<context>
    <name>Parameter::IndexEncoder</name>
    <message>
        <source>I.Axis</source>
        <translation>Eje I.</translation>
    </message>
</context>
<context>
    <name>Parameter::IndexFrame</name>
    <message>
        <source>Index Frame</source>
        <translation>Trama de índice</translation>
    </message>
</context>
<context>
    <name>Parameter::IndexOffset</name>
    <message>
        <source>W%1 Index Off.</source>
        <translation>Z%1 desp. índice</translation>
    </message>
    <message>
        <source>Wedge %1 Index Offset</source>
        <translation>Desplazamiento de índice de la zapata %1</translation>
    </message>
    <message>
        <source>Translate the probe in the x axis according to the origin (Center Line).</source>
        <translation>Desplaza el palpador en el eje x respecto al origen (línea central).</translation>
    </message>
</context>
<context>
    <name>Parameter::InspectionInfo</name>
    <message>
        <source>Insert the inspection details into the report.</source>
        <translation>Inserta los detalles de la inspección en el informe.</translation>
    </message>
    <message>
        <source>Inspection Info</source>
        <translation>Info inspección</translation>
    </message>
</context>
<context>
    <name>Parameter::Interpolate</name>
    <message>
        <source>Creates TCG curves for all focal laws based on existing TCG curves.</source>
        <translation>Crea curvas TCG para todas las leyes focales a partir de las curvas TCG existentes.</translation>
    </message>
    <message>
        <source>Multi-Beam</source>
        <translation>Multihaz</translation>
    </message>
    <message>
        <source>Multi-Beam Interpolation</source>
        <translation>Interpolación multihaz</translation>
    </message>
</context>
<context>
    <name>Parameter::Invert</name>
    <message>
        <source>%1 Invert Dir</source>
        <translation>Invertir dir. %1</translation>
    </message>
    <message>
        <source>The invert axis %1 parameter indicates if the encoder axis %1 direction should be reversed.</source>
        <translation>Indica si se invierte el sentido del codificador del eje %1.</translation>
    </message>
</context>
<context>
    <name>Parameter::IsBlinking</name>
    <message>
        <source>Blink</source>
        <translation>Parpadeo</translation>
    </message>
    <message>
        <source>When enabled, the cursor blinks.</source>
        <translation>Si está activado, el cursor parpadea.</translation>
    </message>
</context>
<context>
    <name>Parameter::IsDualPolarity</name>
    <message>
        <source>Dual Polarity</source>
        <translation>Doble polaridad</translation>
    </message>
    <message>
        <source>Dual Polarity Gate</source>
        <translation>Puerta de doble polaridad</translation>
    </message>
</context>
<context>
    <name>Parameter::IsInScanArea</name>
    <message>
        <source>Is In Scan Area</source>
        <translation>En la zona de barrido</translation>
    </message>
</context>
<context>
    <name>Parameter::ItemSelection</name>
    <message>
        <source>Probe</source>
        <translation>Palpador</translation>
    </message>
    <message>
        <source>Select a probe.</source>
        <translation>Elija un palpador.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Barrido</translation>
    </message>
    <message>
        <source>Select a scan.</source>
        <translation>Elija un barrido.</translation>
    </message>
</context>
<context>
    <name>Parameter::JobCustomerName</name>
    <message>
        <source>Describes the type of job, or the customer name. Printed in the report.</source>
        <translation>Tipo de trabajo o nombre del cliente. Se imprime en el informe.</translation>
    </message>
    <message>
        <source>Job/Customer</source>
        <translation>Trabajo/cliente</translation>
    </message>
</context>
<context>
    <name>Parameter::KeepMeasurementBar</name>
    <message>
        <source>During live acquisition or analysis mode, always shows the measurement bar. Otherwise, it is shown only when focusing the views.</source>
        <translation>Durante la adquisición o el análisis, muestra siempre la barra de medidas. Si no, solo aparece cuando una vista tiene el foco.</translation>
    </message>
    <message>
        <source>Keep Meas. Bar</source>
        <translation>Mantener barra med.</translation>
    </message>
</context>
<context>
    <name>Parameter::LWRemovalIndicators</name>
    <message>
        <source>LW Removal Indicator</source>
        <translation>Indicador elim. OL</translation>
    </message>
    <message>
        <source>Show the lateral wave removal indicators in the TOFD and A-SCAN view.</source>
        <translation>Muestra los indicadores de eliminación de la onda lateral en las vistas TOFD y A-Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::LWRemovalThreshold</name>
    <message>
        <source>LW Removal Factor</source>
        <translation>Factor elim. OL</translation>
    </message>
    <message>
        <source>Lateral Wave Removal Factor</source>
        <translation>Factor de eliminación de la onda lateral</translation>
    </message>
    <message>
        <source>The factor used to remove the lateral wave.</source>
        <translation>El factor usado para eliminar la onda lateral.</translation>
    </message>
</context>
<context>
    <name>Parameter::LWVelocity</name>
    <message>
        <source>Adjusts LW velocity of the wedge material. Typical perspex, plexiglas, and ultem : 2.2 to 2.8 mm/µs. Water is 1.48 mm/µs.</source>
        <translation>Ajusta la velocidad OL del material de la zapata. Valores típicos del perspex, plexiglás y ultem: 2.2 a 2.8 mm/µs. Agua: 1.48 mm/µs.</translation>
    </message>
    <message>
        <source>Wedge Velocity LW</source>
        <translation>Velocidad OL de la zapata</translation>
    </message>
</context>
<context>
    <name>Parameter::Language</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Language used by the user interface.</source>
        <translation>Idioma de la interfaz de usuario.</translation>
    </message>
</context>
<context>
    <name>Parameter::LastActiveElementId</name>
    <message>
        <source>Last Act Elmt %1</source>
        <translation>Últ. elem. activo %1</translation>
    </message>
    <message>
        <source>Last Elmt %1</source>
        <translation>Últ. elem. %1</translation>
    </message>
    <message>
        <source>RX</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Reception</source>
        <translation>recepción</translation>
    </message>
    <message>
        <source>TX</source>
        <translation>E</translation>
    </message>
    <message>
        <source>The Last element used in %1.</source>
        <translation>El último elemento usado en %1.</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>emisión</translation>
    </message>
</context>
<context>
    <name>Parameter::LastCalibration</name>
    <message>
        <source>Last Calib.</source>
        <translation>Últ. cal.</translation>
    </message>
    <message>
        <source>Last Calibration</source>
        <translation>Última calibración</translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWaveIFTPeakPolarity</name>
    <message>
        <source>LW Peak Polarity</source>
        <translation>Polaridad pico OL</translation>
    </message>
    <message>
        <source>Lateral Wave Peak Polarity</source>
        <translation>Polaridad del pico de la onda lateral</translation>
    </message>
    <message>
        <source>The peak polarity used for signal straightening.</source>
        <translation>La polaridad del pico usada para enderezar la señal.</translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWaveIFTTolerance</name>
    <message>
        <source>LW Trig. Tolerance</source>
        <translation>Tolerancia disp. OL</translation>
    </message>
    <message>
        <source>Lateral Wave Trigger Tolerance</source>
        <translation>Tolerancia del disparo en la onda lateral</translation>
    </message>
    <message>
        <source>The tolerance of the trigger used for signal straightening.</source>
        <translation>La tolerancia del disparo usado para enderezar la señal.</translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWavePosition</name>
    <message>
        <source>Measured position of the lateral wave.</source>
        <translation>Posición medida de la onda lateral.</translation>
    </message>
    <message>
        <source>Ruler LW Pos.</source>
        <translation>Pos. OL regla</translation>
    </message>
    <message>
        <source>Ruler Lateral Wave Position</source>
        <translation>Posición de la onda lateral en la regla</translation>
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
        <translation>Regla izquierda</translation>
    </message>
    <message>
        <source>Enable left ruler display.</source>
        <translation>Muestra la regla izquierda.</translation>
    </message>
</context>
<context>
    <name>Parameter::LegendDisplay</name>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Enable legend display.</source>
        <translation>Muestra la leyenda.</translation>
    </message>
</context>
<context>
    <name>Parameter::Length</name>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Length of the wedge side. In most cases, this is the longest dimension.</source>
        <translation>Longitud del lateral de la zapata; normalmente su mayor dimensión.</translation>
    </message>
</context>
<context>
    <name>Parameter::LengthPerTick</name>
    <message>
        <source>%1 Encoder tick width</source>
        <translation>Ancho de pulso del codificador %1</translation>
    </message>
    <message>
        <source>%1 tick width</source>
        <translation>Ancho de pulso %1</translation>
    </message>
    <message>
        <source>How large each tick increments the axis position</source>
        <translation>Cuánto avanza la posición del eje con cada pulso</translation>
    </message>
</context>
<context>
    <name>Parameter::LoadFailed</name>
    <message>
        <source>File loading failed</source>
        <translation>Error al cargar el archivo</translation>
    </message>
</context>
<context>
    <name>Parameter::Location</name>
    <message>
        <source>Bevel Location</source>
        <translation>Ubicación del bisel</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Location of the bevel.</source>
        <translation>Ubicación del bisel.</translation>
    </message>
</context>
<context>
    <name>Parameter::LocationRef</name>
    <message>
        <source>Describes the specific location on the part. Printed in the report.</source>
        <translation>Ubicación concreta en la pieza. Se imprime en el informe.</translation>
    </message>
    <message>
        <source>Location Ref</source>
        <translation>Ref. ubicación</translation>
    </message>
    <message>
        <source>Location Reference</source>
        <translation>Referencia de la ubicación</translation>
    </message>
</context>
<context>
    <name>Parameter::LockSetup</name>
    <message>
        <source>If set, locks the entire inspection configuration, except for measurement tools.</source>
        <translation>Si está activo, bloquea toda la configuración de la inspección salvo las herramientas de medida.</translation>
    </message>
    <message>
        <source>Lock Setup</source>
        <translation>Bloquear config.</translation>
    </message>
</context>
<context>
    <name>Parameter::Locked</name>
    <message>
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>When enabled, the cursor cannot be moved.</source>
        <translation>Si está activado, el cursor no se puede mover.</translation>
    </message>
</context>
<context>
    <name>Parameter::LongName</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>The unique identifier used for this cursor.</source>
        <translation>El identificador único de este cursor.</translation>
    </message>
</context>
<context>
    <name>Parameter::LongWaveVelocity</name>
    <message>
        <source>Longitudinal wave velocity (mm/µs or in/µs).</source>
        <translation>Velocidad de la onda longitudinal (mm/µs o pulg/µs).</translation>
    </message>
    <message>
        <source>Velocity LW</source>
        <translation>Velocidad OL</translation>
    </message>
</context>
<context>
    <name>Parameter::LowDiskSpace</name>
    <message>
        <source>Low Disk Space</source>
        <translation>Poco espacio en disco</translation>
    </message>
    <message>
        <source>Low Space</source>
        <translation>Poco espacio</translation>
    </message>
    <message>
        <source>Whether or not the storage device is running low on disk space.</source>
        <translation>Indica si el dispositivo de almacenamiento se está quedando sin espacio en disco.</translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalActive</name>
    <message>
        <source>Activate LW Removal</source>
        <translation>Activar elim. OL</translation>
    </message>
    <message>
        <source>Activate Lateral Wave Removal</source>
        <translation>Activar eliminación de la onda lateral</translation>
    </message>
    <message>
        <source>Activate the LW removal feature. The result is shown in the TOFD view.</source>
        <translation>Activa la eliminación de la onda lateral. El resultado se muestra en la vista TOFD.</translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalZoneRange</name>
    <message>
        <source>LW Zone Range</source>
        <translation>Rango zona OL</translation>
    </message>
    <message>
        <source>Lateral Wave Zone Range</source>
        <translation>Rango de la zona de onda lateral</translation>
    </message>
    <message>
        <source>The range of the zone where LW removal is applied.</source>
        <translation>El rango de la zona donde se elimina la onda lateral.</translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalZoneStart</name>
    <message>
        <source>LW Zone Start</source>
        <translation>Inicio zona OL</translation>
    </message>
    <message>
        <source>Lateral Wave Zone Start</source>
        <translation>Inicio de la zona de onda lateral</translation>
    </message>
    <message>
        <source>The start position of the zone where LW removal is applied.</source>
        <translation>La posición inicial de la zona donde se elimina la onda lateral.</translation>
    </message>
</context>
<context>
    <name>Parameter::Manufacturer</name>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Probe manufacturing company. Printed in the report.</source>
        <translation>Fabricante del palpador. Se imprime en el informe.</translation>
    </message>
    <message>
        <source>Wedge manufacturing company. Printed in the report.</source>
        <translation>Fabricante de la zapata. Se imprime en el informe.</translation>
    </message>
</context>
<context>
    <name>Parameter::MasterProbeName</name>
    <message>
        <source>W%1 Follows</source>
        <translation>Z%1 sigue</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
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
        <translation>Material inspeccionado.</translation>
    </message>
</context>
<context>
    <name>Parameter::MaxFrameRate</name>
    <message>
        <source>Target Frame Rate</source>
        <translation>Cadencia objetivo</translation>
    </message>
    <message>
        <source>Max Frame Rate</source>
        <translation>Cadencia máx.</translation>
    </message>
    <message>
        <source>Maximum Frame Rate</source>
        <translation>Cadencia máxima</translation>
    </message>
    <message>
        <source>Frame rate limit, in images per second. (Does not apply when encoded)</source>
        <translation>Límite de cadencia en imágenes por segundo. (No se aplica en modo codificado)</translation>
    </message>
</context>
<context>
    <name>Parameter::MaxVoltageAlgo</name>
    <message>
        <source>Invalid value string</source>
        <translation>Texto de valor no válido</translation>
    </message>
    <message>
        <source>Incorrect number of argument for power function, found %1, need 2</source>
        <translation>Número de argumentos incorrecto para la función potencia: se hallaron %1, se necesitan 2</translation>
    </message>
</context>
<context>
    <name>Parameter::MaximumDepthPosition</name>
    <message>
        <source>Max Depth Pos</source>
        <translation>Pos. prof. máx.</translation>
    </message>
    <message>
        <source>Maximum Depth Position</source>
        <translation>Posición de profundidad máxima</translation>
    </message>
</context>
<context>
    <name>Parameter::MaximumRelativeDepthPosition</name>
    <message>
        <source>Max Rel Depth Pos</source>
        <translation>Pos. prof. rel. máx.</translation>
    </message>
    <message>
        <source>Maximum Relative Depth Position</source>
        <translation>Posición de profundidad relativa máxima</translation>
    </message>
</context>
<context>
    <name>Parameter::MeasureItemSelection</name>
    <message>
        <source>Measurement Selection</source>
        <translation>Selección de medida</translation>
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
        <translation>Recorrido inicio de puerta</translation>
    </message>
    <message>
        <source>Gate Stop Path</source>
        <translation>Recorrido fin de puerta</translation>
    </message>
</context>
<context>
    <name>Parameter::MinimumDepthPosition</name>
    <message>
        <source>Min Depth Pos</source>
        <translation>Pos. prof. mín.</translation>
    </message>
    <message>
        <source>Minimum Depth Position</source>
        <translation>Posición de profundidad mínima</translation>
    </message>
</context>
<context>
    <name>Parameter::MinimumRelativeDepthPosition</name>
    <message>
        <source>Min Rel Depth Pos</source>
        <translation>Pos. prof. rel. mín.</translation>
    </message>
    <message>
        <source>Minimum Relative Depth Position</source>
        <translation>Posición de profundidad relativa mínima</translation>
    </message>
</context>
<context>
    <name>Parameter::Model</name>
    <message>
        <source>Model #</source>
        <translation>N.º de modelo</translation>
    </message>
    <message>
        <source>Model number or brand of the probe. Printed in the report.</source>
        <translation>Número de modelo o marca del palpador. Se imprime en el informe.</translation>
    </message>
    <message>
        <source>Model number or brand of the wedge. Printed in the report.</source>
        <translation>Número de modelo o marca de la zapata. Se imprime en el informe.</translation>
    </message>
</context>
<context>
    <name>Parameter::Name</name>
    <message>
        <source>Enc. Name</source>
        <translation>Nombre cod.</translation>
    </message>
    <message>
        <source>Encoder Name</source>
        <translation>Nombre del codificador</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>The name of the encoders setup. For identification purposes only.</source>
        <translation>El nombre de la configuración de codificadores, solo para identificarla.</translation>
    </message>
</context>
<context>
    <name>Parameter::NameGeneration</name>
    <message>
        <source>Identifier appended to file name when saving new data files.</source>
        <translation>Identificador añadido al nombre de los archivos de datos nuevos al guardarlos.</translation>
    </message>
    <message>
        <source>Name Generation</source>
        <translation>Generación del nombre</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElements</name>
    <message>
        <source>Nb Elmts</source>
        <translation>N.º elem.</translation>
    </message>
    <message>
        <source>Number of Elements</source>
        <translation>Número de elementos</translation>
    </message>
    <message>
        <source>The number of elements in the probe.</source>
        <translation>El número de elementos del palpador.</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsDim1</name>
    <message>
        <source>Nb Elmt Dim 1</source>
        <translation>N.º elem. dim 1</translation>
    </message>
    <message>
        <source>Number of Elements Dimension 1</source>
        <translation>Número de elementos dimensión 1</translation>
    </message>
    <message>
        <source>The number of elements in the first dimension of the probe.</source>
        <translation>El número de elementos en la primera dimensión del palpador.</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsDim2</name>
    <message>
        <source>Nb Elmt Dim 2</source>
        <translation>N.º elem. dim 2</translation>
    </message>
    <message>
        <source>Number of Elements Dimension 2</source>
        <translation>Número de elementos dimensión 2</translation>
    </message>
    <message>
        <source>The number of elements in the second dimension of the probe.</source>
        <translation>El número de elementos en la segunda dimensión del palpador.</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsUsed</name>
    <message>
        <source>Same channel is used as TX and RX but with two different muxes.</source>
        <translation>El mismo canal se usa en emisión y recepción, pero con dos multiplexores distintos.</translation>
    </message>
    <message>
        <source>Number of elements used cannot be higher than %1 when sectorial scan is used.</source>
        <translation>Con un barrido sectorial no pueden usarse más de %1 elementos.</translation>
    </message>
</context>
<context>
    <name>Parameter::NearField</name>
    <message>
        <source>Near Field</source>
        <translation>Campo cercano</translation>
    </message>
    <message>
        <source>Enable near field display.</source>
        <translation>Muestra el campo cercano.</translation>
    </message>
</context>
<context>
    <name>Parameter::NonDefaultAcqFreq</name>
    <message>
        <source>Non-default Acquisition Frequency</source>
        <translation>Frecuencia de adquisición no estándar</translation>
    </message>
</context>
<context>
    <name>Parameter::OffsetCenter</name>
    <message>
        <source>%1 Bevel Height Offset</source>
        <translation>Desplazamiento de altura del bisel %1</translation>
    </message>
    <message>
        <source>%1 Height Offset</source>
        <translation>Desplazamiento de altura %1</translation>
    </message>
    <message>
        <source>Bevel height offset.</source>
        <translation>Desplazamiento de altura del bisel.</translation>
    </message>
</context>
<context>
    <name>Parameter::OffsetCenterX</name>
    <message>
        <source>%1 Bevel X Offset</source>
        <translation>Desplazamiento X del bisel %1</translation>
    </message>
    <message>
        <source>%1 X Offset</source>
        <translation>Desplazamiento X %1</translation>
    </message>
    <message>
        <source>Bevel X offset.</source>
        <translation>Desplazamiento X del bisel.</translation>
    </message>
</context>
<context>
    <name>Parameter::OperatorName</name>
    <message>
        <source>Name of the operator/inspector. Printed in the report.</source>
        <translation>Nombre del operador/inspector. Se imprime en el informe.</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
</context>
<context>
    <name>Parameter::OperatorQualification</name>
    <message>
        <source>Qualification</source>
        <translation>Cualificación</translation>
    </message>
    <message>
        <source>Qualification(s) of the operator/inspector. Printed in the report.</source>
        <translation>Cualificación(es) del operador/inspector. Se imprimen en el informe.</translation>
    </message>
</context>
<context>
    <name>Parameter::Orientation</name>
    <message>
        <source>View Orientation</source>
        <translation>Orientación de la vista</translation>
    </message>
    <message>
        <source>Choose the orientation of the view.</source>
        <translation>Elija la orientación de la vista.</translation>
    </message>
</context>
<context>
    <name>Parameter::OverlayNbSkips</name>
    <message>
        <source>Half Skip</source>
        <translation>Medio salto</translation>
    </message>
    <message>
        <source>Half Skip Overlays</source>
        <translation>Superposiciones de medio salto</translation>
    </message>
    <message>
        <source>Number of parts (half-skips) to display in 3D view.</source>
        <translation>Número de partes (medios saltos) mostradas en la vista 3D.</translation>
    </message>
    <message>
        <source>Number of parts (half-skips) to display in 2D view.</source>
        <translation>Número de medios saltos que se muestran en la vista 2D.</translation>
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
        <translation>Este equipo no admite PA y UT simultáneos.</translation>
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
        <translation>Separación entre centros de palpadores</translation>
    </message>
    <message>
        <source>Enable Probe Center Spacing display (TOFD only).</source>
        <translation>Muestra la separación entre palpadores (solo TOFD).</translation>
    </message>
</context>
<context>
    <name>Parameter::PRF</name>
    <message>
        <source>Controls the maximum A-Scan pulser repetition frequency. The actual PRF may be reduced by range and delay settings. See manual.</source>
        <translation>Fija la frecuencia de repetición máxima del pulsador. La PRF real puede reducirse por los ajustes de rango y retardo. Vea el manual.</translation>
    </message>
    <message>
        <source>Max PRF</source>
        <translation>PRF máx.</translation>
    </message>
    <message>
        <source>Max Pulse Repetition Freq</source>
        <translation>Frec. de repetición máx.</translation>
    </message>
</context>
<context>
    <name>Parameter::Palette</name>
    <message>
        <source>View Palette</source>
        <translation>Paleta de la vista</translation>
    </message>
    <message>
        <source>Selects the color palette used to show the amplitude or depth in views.</source>
        <translation>Elige la paleta de colores de la amplitud o la profundidad en las vistas.</translation>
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
        <translation>Pieza</translation>
    </message>
    <message>
        <source>Enable part display.</source>
        <translation>Muestra la pieza.</translation>
    </message>
</context>
<context>
    <name>Parameter::PartGeometry</name>
    <message>
        <source>Part Geometry</source>
        <translation>Geometría de la pieza</translation>
    </message>
    <message>
        <source>Shape of the part to inspect.</source>
        <translation>Forma de la pieza que se inspecciona.</translation>
    </message>
</context>
<context>
    <name>Parameter::PartOverlay</name>
    <message>
        <source>Part Overlay</source>
        <translation>Superposición de la pieza</translation>
    </message>
    <message>
        <source>Enable part overlay display.</source>
        <translation>Muestra la superposición de la pieza.</translation>
    </message>
</context>
<context>
    <name>Parameter::PartSerialNumber</name>
    <message>
        <source>Serial #</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Serial number of the part currently being inspected. Printed in the report.</source>
        <translation>Número de serie de la pieza inspeccionada. Se imprime en el informe.</translation>
    </message>
</context>
<context>
    <name>Parameter::PitchCatch</name>
    <message>
        <source>Are the probes used in pitch-and-catch?</source>
        <translation>¿Se usan los palpadores en emisión-recepción separadas?</translation>
    </message>
    <message>
        <source>Pitch and Catch</source>
        <translation>Emisión-recepción separadas</translation>
    </message>
    <message>
        <source>Pitch-Catch</source>
        <translation>E-R separadas</translation>
    </message>
</context>
<context>
    <name>Parameter::PowerSaving</name>
    <message>
        <source>Power Saving</source>
        <translation>Ahorro de energía</translation>
    </message>
    <message>
        <source>Power saving options.</source>
        <translation>Opciones de ahorro de energía.</translation>
    </message>
</context>
<context>
    <name>Parameter::PowerSupply</name>
    <message>
        <source>Total Power</source>
        <translation>Potencia total</translation>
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
        <translation>Un palpador de arreglo de fases usa como máximo 128 elementos.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeBackDistance</name>
    <message>
        <source>Probe Back Dist</source>
        <translation>Dist. trasera palp.</translation>
    </message>
    <message>
        <source>Probe Back Distance</source>
        <translation>Distancia trasera del palpador</translation>
    </message>
    <message>
        <source>Probe offset on wedge, referenced from the back of the wedge.</source>
        <translation>Posición del palpador en la zapata, medida desde la parte trasera de la zapata.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenter3d</name>
    <message>
        <source>Probe Center (3D)</source>
        <translation>Centro del palpador (3D)</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenterFromBack</name>
    <message>
        <source>Probe Center</source>
        <translation>Centro del palpador</translation>
    </message>
    <message>
        <source>Probe Center From Wedge Back</source>
        <translation>Centro del palpador desde la parte trasera de la zapata</translation>
    </message>
    <message>
        <source>Probe offset on wedge, referenced from the probe elements center to the back of the wedge.</source>
        <translation>Posición del palpador en la zapata, del centro de los elementos a la parte trasera de la zapata.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenterSpacing</name>
    <message>
        <source>W%1 Spacing/PCS</source>
        <translation>Z%1 separación/PCS</translation>
    </message>
    <message>
        <source>W%1 Probe Center Spacing</source>
        <translation>Z%1 separación entre centros (PCS)</translation>
    </message>
    <message>
        <source>Distance between interface center of each associated probe.</source>
        <translation>Distancia entre los centros de interfaz de los palpadores asociados.</translation>
    </message>
    <message>
        <source>Distance between interface center of each probe used in this scan.</source>
        <translation>Distancia entre los centros de interfaz de los palpadores de este barrido.</translation>
    </message>
    <message>
        <source>PCS</source>
        <translation>PCS</translation>
    </message>
    <message>
        <source>Probe Center Spacing</source>
        <translation>Separación entre centros de palpadores</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeInfo</name>
    <message>
        <source>Insert the probe configuration details into the report.</source>
        <translation>Inserta los detalles de la configuración de los palpadores en el informe.</translation>
    </message>
    <message>
        <source>Probe Info</source>
        <translation>Info palpador</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeInset</name>
    <message>
        <source>Depth of the probe insertion in the wedge.</source>
        <translation>Profundidad de inserción del palpador en la zapata.</translation>
    </message>
    <message>
        <source>Probe Inset</source>
        <translation>Inserción del palpador</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeNameRx</name>
    <message>
        <source>Probe RX</source>
        <translation>Palpador R</translation>
    </message>
    <message>
        <source>The receive probe used for this scan.</source>
        <translation>El palpador receptor de este barrido.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeNameTx</name>
    <message>
        <source>Probe TX</source>
        <translation>Palpador E</translation>
    </message>
    <message>
        <source>Probe TX/RX</source>
        <translation>Palpador E/R</translation>
    </message>
    <message>
        <source>The transmit probe used for this scan.</source>
        <translation>El palpador emisor de este barrido.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeQty</name>
    <message>
        <source>Choose the number of probes you are using. For a pulse-echo setup, choose 1. For a pitch-&amp;-catch or tandem setup, choose 2.</source>
        <translation>Elija el número de palpadores: 1 en pulso-eco, 2 en emisión-recepción separadas o tándem.</translation>
    </message>
    <message>
        <source>Probe Qty</source>
        <translation>N.º palpadores</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeSideDistance</name>
    <message>
        <source>Probe Side Dist</source>
        <translation>Dist. lateral palp.</translation>
    </message>
    <message>
        <source>Probe Side Distance</source>
        <translation>Distancia lateral del palpador</translation>
    </message>
    <message>
        <source>Probe offset on wedge,referenced from the side of the wedge.</source>
        <translation>Posición del palpador en la zapata, medida desde el lateral de la zapata.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbesPinOverlap</name>
    <message>
        <source>Probes Pin Overlap</source>
        <translation>Solapamiento de pines de los palpadores</translation>
    </message>
</context>
<context>
    <name>Parameter::ProcedureRef</name>
    <message>
        <source>Custom Procedure Reference identifier. Printed in the report.</source>
        <translation>Identificador del procedimiento aplicado. Se imprime en el informe.</translation>
    </message>
    <message>
        <source>Procedure Ref</source>
        <translation>Ref. procedimiento</translation>
    </message>
    <message>
        <source>Procedure Reference</source>
        <translation>Referencia del procedimiento</translation>
    </message>
</context>
<context>
    <name>Parameter::PulseType</name>
    <message>
        <source>Pulse Type</source>
        <translation>Tipo de pulso</translation>
    </message>
    <message>
        <source>Type of waveform used to excite the transducer.</source>
        <translation>Forma de onda usada para excitar el transductor.</translation>
    </message>
</context>
<context>
    <name>Parameter::PulseWidth</name>
    <message>
        <source>Adjusts the width of the square wave pulser for all channels. Adjust to match the half cycle wavelength for the probe being used.</source>
        <translation>Ajusta el ancho del pulso cuadrado de todos los canales; ajústelo al semiperíodo del palpador usado.</translation>
    </message>
    <message>
        <source>Pulse Width</source>
        <translation>Ancho de pulso</translation>
    </message>
</context>
<context>
    <name>Parameter::Radius</name>
    <message>
        <source>%1 Bevel Radius</source>
        <translation>Radio del bisel %1</translation>
    </message>
    <message>
        <source>%1 Radius</source>
        <translation>Radio %1</translation>
    </message>
    <message>
        <source>Part Radius</source>
        <translation>Radio de la pieza</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Radius of the bevel curve.</source>
        <translation>Radio de la curva del bisel.</translation>
    </message>
    <message>
        <source>Radius of the pipe.</source>
        <translation>Radio del tubo.</translation>
    </message>
    <message>
        <source>The radius of curvature of the wedge.</source>
        <translation>El radio de curvatura de la zapata.</translation>
    </message>
</context>
<context>
    <name>Parameter::RangePath</name>
    <message>
        <source>Length of the scan, for all beams.</source>
        <translation>Longitud del barrido, para todos los haces.</translation>
    </message>
    <message>
        <source>Range Path</source>
        <translation>Rango de recorrido</translation>
    </message>
</context>
<context>
    <name>Parameter::RangeTime</name>
    <message>
        <source>Range Time</source>
        <translation>Rango de tiempo</translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDevice</name>
    <message>
        <source>Rec. Device</source>
        <translation>Disp. grab.</translation>
    </message>
    <message>
        <source>Recording Device</source>
        <translation>Dispositivo de grabación</translation>
    </message>
    <message>
        <source>Select the device to use for recording.</source>
        <translation>Elija el dispositivo de grabación.</translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDeviceReady</name>
    <message>
        <source>Is the currently selected device ready for recording?</source>
        <translation>¿Está listo para grabar el dispositivo elegido?</translation>
    </message>
    <message>
        <source>Rec. Dev. Ready</source>
        <translation>Disp. listo</translation>
    </message>
    <message>
        <source>Recording Device Ready</source>
        <translation>Dispositivo de grabación listo</translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDuration</name>
    <message>
        <source>Recording duration</source>
        <translation>Duración de la grabación</translation>
    </message>
    <message>
        <source>Set the time of recording in seconds. The timer ends then the recording stops.</source>
        <translation>Duración de la grabación en segundos. Al terminar el temporizador, la grabación se detiene.</translation>
    </message>
</context>
<context>
    <name>Parameter::RefAmplitude</name>
    <message>
        <source>The desired reference amplitude.</source>
        <translation>La amplitud de referencia deseada.</translation>
    </message>
    <message>
        <source>(Used as reference for AWS, TCG and sensitivity)</source>
        <translation>(Sirve de referencia para AWS, TCG y sensibilidad)</translation>
    </message>
    <message>
        <source>Ref Amplitude</source>
        <translation>Ampl. de ref.</translation>
    </message>
    <message>
        <source>Reference Amplitude</source>
        <translation>Amplitud de referencia</translation>
    </message>
    <message>
        <source>The peak amplitude is saturated.</source>
        <translation>La amplitud del pico está saturada.</translation>
    </message>
</context>
<context>
    <name>Parameter::RefDb</name>
    <message>
        <source>No echo to compare with the reference.</source>
        <translation>No hay eco que comparar con la referencia.</translation>
    </message>
    <message>
        <source>Reference dB</source>
        <translation>dB de referencia</translation>
    </message>
</context>
<context>
    <name>Parameter::RefTolerance</name>
    <message>
        <source>Acceptable margin of error for the TCG reference amplitude.</source>
        <translation>Margen de error admisible de la amplitud de referencia TCG.</translation>
    </message>
    <message>
        <source>Amp Tolerance</source>
        <translation>Tolerancia ampl.</translation>
    </message>
    <message>
        <source>TCG Amplitude Tolerance</source>
        <translation>Tolerancia de amplitud TCG</translation>
    </message>
</context>
<context>
    <name>Parameter::ReferenceAScan</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Reference A-Scan</source>
        <translation>A-Scan de referencia</translation>
    </message>
    <message>
        <source>Selects the Reference A-Scan to display in the view background.</source>
        <translation>Elige el A-Scan de referencia que se muestra al fondo de la vista.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorFirstDepth</name>
    <message>
        <source>Depth of the first reflector (Side-Drilled Hole or Thickness).</source>
        <translation>Profundidad del primer reflector (taladro lateral o espesor).</translation>
    </message>
    <message>
        <source>First Depth</source>
        <translation>Primera profundidad</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorInterval</name>
    <message>
        <source>Depth Interval</source>
        <translation>Intervalo de profundidad</translation>
    </message>
    <message>
        <source>Distance between each reflector, in depth. Used to increment automatically the depth, for convenience.</source>
        <translation>Distancia en profundidad entre reflectores, para incrementar la profundidad automáticamente.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorOne</name>
    <message>
        <source>Position of the first reflector. First reference Radius (Path), SDH (Depth) or Thickness (Depth).</source>
        <translation>Posición del primer reflector: primer radio de referencia (recorrido), taladro lateral (profundidad) o espesor (profundidad).</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorTwo</name>
    <message>
        <source>Position of the second reflector. Second reference Radius (Path), SDH (Depth) or Thickness (Depth).</source>
        <translation>Posición del segundo reflector: segundo radio de referencia (recorrido), taladro lateral (profundidad) o espesor (profundidad).</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorZoneThickness</name>
    <message>
        <source>Box Height</source>
        <translation>Altura de la caja</translation>
    </message>
    <message>
        <source>Thickness of the zone of interest around the reflector. Any data outside this zone will not be considered.</source>
        <translation>Espesor de la zona de interés alrededor del reflector. Los datos fuera de ella no se tienen en cuenta.</translation>
    </message>
</context>
<context>
    <name>Parameter::RefractedAngle</name>
    <message>
        <source>Refracted Angle</source>
        <translation>Ángulo refractado</translation>
    </message>
    <message>
        <source>Defines the refracted angle of the beam in part (using part velocity).</source>
        <translation>Ángulo refractado del haz en la pieza (con la velocidad de la pieza).</translation>
    </message>
</context>
<context>
    <name>Parameter::RejectMode</name>
    <message>
        <source>Activates signal flattening when the signal is below the threshold.</source>
        <translation>Aplana la señal cuando está por debajo del umbral.</translation>
    </message>
    <message>
        <source>Rejection</source>
        <translation>Rechazo</translation>
    </message>
</context>
<context>
    <name>Parameter::RejectThreshold</name>
    <message>
        <source>Reject Threshold</source>
        <translation>Umbral de rechazo</translation>
    </message>
    <message>
        <source>Rejection Threshold</source>
        <translation>Umbral de rechazo</translation>
    </message>
    <message>
        <source>Signal threshold below which samples are rejected.</source>
        <translation>Umbral de señal por debajo del cual se rechazan las muestras.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReportLogoFile</name>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Logo File Path</source>
        <translation>Ruta del archivo de logotipo</translation>
    </message>
    <message>
        <source>Logo file path to include in report.</source>
        <translation>Ruta del archivo de logotipo que se incluye en el informe.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReportType</name>
    <message>
        <source>Either Short or Long (detailed).</source>
        <translation>Corto o largo (detallado).</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Tipo de informe</translation>
    </message>
</context>
<context>
    <name>Parameter::ResetPositionTo</name>
    <message>
        <source>%1 Reset Pos</source>
        <translation>Pos. reinicio %1</translation>
    </message>
    <message>
        <source>%1 Reset Position</source>
        <translation>Posición de reinicio %1</translation>
    </message>
    <message>
        <source>The position of the encoder on reset, on axis %1 (refering to part datum).</source>
        <translation>La posición del codificador al reiniciar, en el eje %1 (respecto al origen de la pieza).</translation>
    </message>
</context>
<context>
    <name>Parameter::Resolution</name>
    <message>
        <source>%1 Enc Resol.</source>
        <translation>Resol. cod. %1</translation>
    </message>
    <message>
        <source>%1 Encoder Resolution</source>
        <translation>Resolución del codificador %1</translation>
    </message>
    <message>
        <source>The encoder's resolution (ticks/mm) or (ticks/inch)</source>
        <translation>La resolución del codificador (pulsos/mm) o (pulsos/pulg)</translation>
    </message>
</context>
<context>
    <name>Parameter::RightRuler</name>
    <message>
        <source>Right Ruler</source>
        <translation>Regla derecha</translation>
    </message>
    <message>
        <source>Enable right ruler display.</source>
        <translation>Muestra la regla derecha.</translation>
    </message>
</context>
<context>
    <name>Parameter::RoofAngle</name>
    <message>
        <source>Defines actual machined angle of the roof angle.</source>
        <translation>Ángulo de techo realmente mecanizado.</translation>
    </message>
    <message>
        <source>Roof Angle</source>
        <translation>Ángulo de techo</translation>
    </message>
</context>
<context>
    <name>Parameter::RootFaceLeft</name>
    <message>
        <source>Face Left</source>
        <translation>Talón izquierdo</translation>
    </message>
    <message>
        <source>Length of root face left.</source>
        <translation>Altura del talón izquierdo.</translation>
    </message>
    <message>
        <source>Root Face Left</source>
        <translation>Talón izquierdo</translation>
    </message>
</context>
<context>
    <name>Parameter::RootFaceRight</name>
    <message>
        <source>Face Right</source>
        <translation>Talón derecho</translation>
    </message>
    <message>
        <source>Length of root face right.</source>
        <translation>Altura del talón derecho.</translation>
    </message>
    <message>
        <source>Root Face Right</source>
        <translation>Talón derecho</translation>
    </message>
</context>
<context>
    <name>Parameter::RootGap</name>
    <message>
        <source>Root Gap</source>
        <translation>Separación de raíz</translation>
    </message>
    <message>
        <source>Root gap distance.</source>
        <translation>Separación de raíz.</translation>
    </message>
</context>
<context>
    <name>Parameter::RotationX</name>
    <message>
        <source>X Rotation</source>
        <translation>Rotación X</translation>
    </message>
    <message>
        <source>Rotate the probe around the x axis relative to the origin.</source>
        <translation>Gira el palpador alrededor del eje x respecto al origen.</translation>
    </message>
</context>
<context>
    <name>Parameter::RotationY</name>
    <message>
        <source>Y Rotation</source>
        <translation>Rotación Y</translation>
    </message>
    <message>
        <source>Rotate the probe around the y axis relative to the origin.</source>
        <translation>Gira el palpador alrededor del eje y respecto al origen.</translation>
    </message>
</context>
<context>
    <name>Parameter::RotationZ</name>
    <message>
        <source>W%1 Rotation</source>
        <translation>Z%1 rotación</translation>
    </message>
    <message>
        <source>Wedge %1 Rotation</source>
        <translation>Rotación de la zapata %1</translation>
    </message>
    <message>
        <source>Rotate the probe around the z axis relative to the origin.</source>
        <translation>Gira el palpador alrededor del eje z respecto al origen.</translation>
    </message>
</context>
<context>
    <name>Parameter::Rulers</name>
    <message>
        <source>Rulers</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Enable rulers display.</source>
        <translation>Muestra las reglas.</translation>
    </message>
</context>
<context>
    <name>Parameter::Sample</name>
    <message>
        <source>Sample #</source>
        <translation>N.º de muestra</translation>
    </message>
</context>
<context>
    <name>Parameter::SamplesPerMm</name>
    <message>
        <source>Path Res.</source>
        <translation>Res. recorrido</translation>
    </message>
    <message>
        <source>Path Resolution</source>
        <translation>Resolución del recorrido</translation>
    </message>
    <message>
        <source>The scanning resolution, either in samples/mm or samples/inch.</source>
        <translation>La resolución de muestreo, en muestras/mm o muestras/pulg.</translation>
    </message>
</context>
<context>
    <name>Parameter::Scan</name>
    <message>
        <source>No probe selected or no appropriate probe available.</source>
        <translation>No hay palpador seleccionado ni palpador adecuado disponible.</translation>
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
        <translation>Eje de barrido</translation>
    </message>
    <message>
        <source>Enable scan axis display.</source>
        <translation>Muestra el eje de barrido.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanDutyCycle</name>
    <message>
        <source>Over duty-cycle, lower PRF and/or shorten acquisition range</source>
        <translation>Ciclo de trabajo superado: baje la PRF y/o acorte el rango de adquisición</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanEncoder</name>
    <message>
        <source>S.Axis</source>
        <translation>Eje B.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanFrame</name>
    <message>
        <source>Scan Frame</source>
        <translation>Trama de barrido</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanInfo</name>
    <message>
        <source>Insert the scan configuration details into the report.</source>
        <translation>Inserta los detalles de la configuración de los barridos en el informe.</translation>
    </message>
    <message>
        <source>Scan Info</source>
        <translation>Info barrido</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanMono</name>
    <message>
        <source>"%1" : Incompatible Probe Selected. Mono-Element scans require mono-element probes.</source>
        <translation>«%1»: palpador incompatible. Los barridos monoelemento requieren palpadores monoelemento.</translation>
    </message>
    <message>
        <source>No probe selected or no appropriate probe available.</source>
        <translation>No hay palpador seleccionado ni palpador adecuado disponible.</translation>
    </message>
    <message>
        <source>Cannot perform 2 mono-element scan on the same mono-channel</source>
        <translation>No pueden hacerse 2 barridos monoelemento en el mismo canal monoelemento</translation>
    </message>
    <message>
        <source>TX probe must either be connected to "%1" or "%2".</source>
        <translation>El palpador emisor debe conectarse a «%1» o a «%2».</translation>
    </message>
    <message>
        <source>TX probe is connected to "%1", RX probe must be connected to "%2".</source>
        <translation>El palpador emisor está conectado a «%1»; el receptor debe conectarse a «%2».</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanMonoTOFD</name>
    <message>
        <source>TOFD probes must be on wedges.</source>
        <translation>Los palpadores TOFD deben ir sobre zapatas.</translation>
    </message>
    <message>
        <source>TOFD scans require two probes and at least one is missing.</source>
        <translation>Los barridos TOFD requieren dos palpadores y falta al menos uno.</translation>
    </message>
    <message>
        <source>Dual Crystal probes are not compatible with TOFD scans.</source>
        <translation>Los palpadores de doble cristal no son compatibles con los barridos TOFD.</translation>
    </message>
    <message>
        <source>TOFD scans require identical Refracted Angles for both wedges.</source>
        <translation>Los barridos TOFD requieren ángulos refractados idénticos en ambas zapatas.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanOffset</name>
    <message>
        <source>W%1 Scan Off.</source>
        <translation>Z%1 desp. barrido</translation>
    </message>
    <message>
        <source>Wedge %1 Scan Offset</source>
        <translation>Desplazamiento de barrido de la zapata %1</translation>
    </message>
    <message>
        <source>Translate the probe in the y axis according to the origin.</source>
        <translation>Desplaza el palpador en el eje y respecto al origen.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanPA</name>
    <message>
        <source>Incompatible Probe Selected. Phased-array scans require phased-array probes.</source>
        <translation>Palpador incompatible. Los barridos de arreglo de fases requieren palpadores de arreglo de fases.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanPower</name>
    <message>
        <source>Scan Power Requirement</source>
        <translation>Potencia requerida por los barridos</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanQty</name>
    <message>
        <source>Scan Qty</source>
        <translation>N.º barridos</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanSampleIndex</name>
    <message>
        <source>Absolute Sample #</source>
        <translation>N.º de muestra absoluto</translation>
    </message>
</context>
<context>
    <name>Parameter::Screen</name>
    <message>
        <source>Screen Brightness</source>
        <translation>Brillo de la pantalla</translation>
    </message>
    <message>
        <source>Adjusts the brightness of the screen.</source>
        <translation>Ajusta el brillo de la pantalla.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScrollBar</name>
    <message>
        <source>ScrollBar</source>
        <translation>Barra de desplazamiento</translation>
    </message>
    <message>
        <source>Scroll Bar.</source>
        <translation>Barra de desplazamiento.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScrollingMode</name>
    <message>
        <source>View Scrolling Mode</source>
        <translation>Modo de desplazamiento de la vista</translation>
    </message>
    <message>
        <source>Choose the scrolling mode of the view.</source>
        <translation>Elija el modo de desplazamiento de la vista.</translation>
    </message>
</context>
<context>
    <name>Parameter::Select</name>
    <message>
        <source>Measurement %1</source>
        <translation>Medida %1</translation>
    </message>
    <message>
        <source>Measurement %1 select</source>
        <translation>Selección de la medida %1</translation>
    </message>
    <message>
        <source>Select which measurement you want at position %1 in the measurement bar.</source>
        <translation>Elija la medida que desea en la posición %1 de la barra de medidas.</translation>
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
        <translation>Tolerancia de amplitud</translation>
    </message>
    <message>
        <source>The acceptable tolerance around the desired reference amplitude.</source>
        <translation>La tolerancia admisible alrededor de la amplitud de referencia deseada.</translation>
    </message>
</context>
<context>
    <name>Parameter::SensitivityCalStatus</name>
    <message>
        <source>Calibration status of the Angular Corrected Gain.</source>
        <translation>Estado de la calibración de la ganancia corregida en ángulo (ACG).</translation>
    </message>
    <message>
        <source>Sensitivity Cal Status</source>
        <translation>Estado cal. sensibilidad</translation>
    </message>
</context>
<context>
    <name>Parameter::SensitivityReferenceType</name>
    <message>
        <source>Ref Type</source>
        <translation>Tipo ref.</translation>
    </message>
    <message>
        <source>Reference Type</source>
        <translation>Tipo de referencia</translation>
    </message>
    <message>
        <source>Sensitivity reference type.</source>
        <translation>Tipo de la referencia de sensibilidad.</translation>
    </message>
</context>
<context>
    <name>Parameter::Serial</name>
    <message>
        <source>Serial #</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Serial number of the probe. Printed in the report.</source>
        <translation>Número de serie del palpador. Se imprime en el informe.</translation>
    </message>
    <message>
        <source>Serial number of the wedge. Printed in the report.</source>
        <translation>Número de serie de la zapata. Se imprime en el informe.</translation>
    </message>
</context>
<context>
    <name>Parameter::Setup</name>
    <message>
        <source>Encoding Setup</source>
        <translation>Configuración de codificación</translation>
    </message>
    <message>
        <source>The encoding setup used.</source>
        <translation>La configuración de codificación usada.</translation>
    </message>
</context>
<context>
    <name>Parameter::ShearWaveVelocity</name>
    <message>
        <source>Shear or transverse wave velocity (mm/µs or in/µs).</source>
        <translation>Velocidad de la onda transversal (mm/µs o pulg/µs).</translation>
    </message>
    <message>
        <source>Velocity SW</source>
        <translation>Velocidad OT</translation>
    </message>
</context>
<context>
    <name>Parameter::ShortMenu</name>
    <message>
        <source>If set, shows most frequently used menu parameters.</source>
        <translation>Si está activo, muestra solo los parámetros de menú más usados.</translation>
    </message>
    <message>
        <source>Short Menu</source>
        <translation>Menú corto</translation>
    </message>
</context>
<context>
    <name>Parameter::ShortName</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>The unique identifier used for this cursor.</source>
        <translation>El identificador único de este cursor.</translation>
    </message>
</context>
<context>
    <name>Parameter::ShowBScan</name>
    <message>
        <source>Show B-Scan</source>
        <translation>Mostrar el B-Scan</translation>
    </message>
    <message>
        <source>Show B-Scan data</source>
        <translation>Mostrar los datos del B-Scan</translation>
    </message>
    <message>
        <source>Display or not the data of the B-Scan.</source>
        <translation>Muestra o no los datos del B-Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::ShowStraighteningIndicators</name>
    <message>
        <source>Show the straightening indicators in the TOFD and A-Scan view.</source>
        <translation>Muestra los indicadores de enderezado en las vistas TOFD y A-Scan.</translation>
    </message>
    <message>
        <source>Straight. Indicators</source>
        <translation>Indicadores enderez.</translation>
    </message>
    <message>
        <source>Straightening Indicators</source>
        <translation>Indicadores de enderezado</translation>
    </message>
</context>
<context>
    <name>Parameter::SignalRectification</name>
    <message>
        <source>Selects the way A-scan signals are rectified.</source>
        <translation>Elige cómo se rectifican los A-Scan.</translation>
    </message>
    <message>
        <source>Signal Rectification</source>
        <translation>Rectificación de la señal</translation>
    </message>
</context>
<context>
    <name>Parameter::Site</name>
    <message>
        <source>Describes the site/location of the job. Printed in the report.</source>
        <translation>Lugar del trabajo. Se imprime en el informe.</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Lugar</translation>
    </message>
</context>
<context>
    <name>Parameter::SkewAngle</name>
    <message>
        <source>Angle at which the S-scan plane is skewed (from top view). Probably less than 60 degrees.</source>
        <translation>Ángulo de sesgo del plano del S-Scan (en vista superior), normalmente menos de 60 grados.</translation>
    </message>
    <message>
        <source>Skew Angle</source>
        <translation>Ángulo de sesgo</translation>
    </message>
</context>
<context>
    <name>Parameter::SlavePositionMode</name>
    <message>
        <source>Placement of the probe being followed.</source>
        <translation>Colocación del palpador seguido.</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Posicionamiento</translation>
    </message>
    <message>
        <source>Positioning Mode</source>
        <translation>Modo de posicionamiento</translation>
    </message>
</context>
<context>
    <name>Parameter::Smoothing</name>
    <message>
        <source>Selects signal smoothing intensity (Rectified signal only).</source>
        <translation>Elige la intensidad del suavizado (solo señal rectificada).</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Suavizado</translation>
    </message>
</context>
<context>
    <name>Parameter::SoftwareGain</name>
    <message>
        <source>Software Gain</source>
        <translation>Ganancia de software</translation>
    </message>
    <message>
        <source>Additional gain added by the software (Analysis only).</source>
        <translation>Ganancia adicional aplicada por el software (solo análisis).</translation>
    </message>
    <message>
        <source>Soft. Gain</source>
        <translation>Ganancia SW</translation>
    </message>
</context>
<context>
    <name>Parameter::Start</name>
    <message>
        <source>%1 Start Pos</source>
        <translation>Pos. inicial %1</translation>
    </message>
    <message>
        <source>%1 Start Position</source>
        <translation>Posición inicial %1</translation>
    </message>
    <message>
        <source>The first acquisition location on axis %1 (refering to part datum).</source>
        <translation>La primera posición de adquisición en el eje %1 (respecto al origen de la pieza).</translation>
    </message>
</context>
<context>
    <name>Parameter::StartAngle</name>
    <message>
        <source>Angle of the first beam.</source>
        <translation>Ángulo del primer haz.</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>Ángulo inicial</translation>
    </message>
</context>
<context>
    <name>Parameter::StartPath</name>
    <message>
        <source>Distance at which your scan starts recording samples, for all beams.</source>
        <translation>Recorrido a partir del cual el barrido registra muestras, para todos los haces.</translation>
    </message>
    <message>
        <source>Start Path</source>
        <translation>Recorrido inicial</translation>
    </message>
</context>
<context>
    <name>Parameter::StartTime</name>
    <message>
        <source>Start Time</source>
        <translation>Tiempo inicial</translation>
    </message>
</context>
<context>
    <name>Parameter::Step</name>
    <message>
        <source>%1 Step</source>
        <translation>Paso %1</translation>
    </message>
    <message>
        <source>The distance between each acquired scan (grid).</source>
        <translation>La distancia entre adquisiciones (rejilla).</translation>
    </message>
</context>
<context>
    <name>Parameter::Stop</name>
    <message>
        <source>%1 Stop Pos</source>
        <translation>Pos. final %1</translation>
    </message>
    <message>
        <source>The first acquisition location on axis %1 (refering to part datum).</source>
        <translation>La primera posición de adquisición en el eje %1 (respecto al origen de la pieza).</translation>
    </message>
</context>
<context>
    <name>Parameter::StopAngleUser</name>
    <message>
        <source>Angle of the last beam.</source>
        <translation>Ángulo del último haz.</translation>
    </message>
    <message>
        <source>Stop Angle</source>
        <translation>Ángulo final</translation>
    </message>
</context>
<context>
    <name>Parameter::StopPath</name>
    <message>
        <source>Distance at which your scan stops recording samples, for all beams.</source>
        <translation>Recorrido en el que el barrido deja de registrar muestras, para todos los haces.</translation>
    </message>
    <message>
        <source>Stop Path</source>
        <translation>Recorrido final</translation>
    </message>
</context>
<context>
    <name>Parameter::StopTime</name>
    <message>
        <source>Stop Time</source>
        <translation>Tiempo final</translation>
    </message>
</context>
<context>
    <name>Parameter::StreamDirection</name>
    <message>
        <source>Flow direction in the pipe.</source>
        <translation>Sentido del flujo en el tubo.</translation>
    </message>
    <message>
        <source>Stream Direction</source>
        <translation>Sentido del flujo</translation>
    </message>
    <message>
        <source>Enable Stream Direction display.</source>
        <translation>Muestra el sentido del flujo.</translation>
    </message>
</context>
<context>
    <name>Parameter::SubSampling</name>
    <message>
        <source>A ratio determining how much data to discard in order to reduce the resulting file size.</source>
        <translation>Relación que fija qué parte de los datos se descarta para reducir el archivo.</translation>
    </message>
    <message>
        <source>Chosen Sub-Samp.</source>
        <translation>Submuestreo elegido</translation>
    </message>
    <message>
        <source>Chosen Sub-Sampling</source>
        <translation>Submuestreo elegido</translation>
    </message>
    <message>
        <source>Sub-Sampling</source>
        <translation>Submuestreo</translation>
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
        <translation>Relación que fija qué parte de los datos se descarta para reducir el archivo.</translation>
    </message>
    <message>
        <source>Sub-Sampling</source>
        <translation>Submuestreo</translation>
    </message>
</context>
<context>
    <name>Parameter::TCGShow</name>
    <message>
        <source>Show TCG</source>
        <translation>Mostrar la TCG</translation>
    </message>
    <message>
        <source>Display TCG Curve</source>
        <translation>Mostrar la curva TCG</translation>
    </message>
    <message>
        <source>Shows or hides the TCG Curve in the A-Scan.</source>
        <translation>Muestra u oculta la curva TCG en el A-Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::TandemAutoFindAngle</name>
    <message>
        <source>Auto Find Angle</source>
        <translation>Buscar ángulo automáticamente</translation>
    </message>
    <message>
        <source>Auto Find Angle mode</source>
        <translation>Modo de búsqueda automática del ángulo</translation>
    </message>
    <message>
        <source>Use to find the optimized angle in tandem mode</source>
        <translation>Sirve para hallar el ángulo óptimo en modo tándem</translation>
    </message>
</context>
<context>
    <name>Parameter::TandemModeToggle</name>
    <message>
        <source>Tandem</source>
        <translation>Tándem</translation>
    </message>
    <message>
        <source>Tandem mode</source>
        <translation>Modo tándem</translation>
    </message>
    <message>
        <source>Use to make tandem scan</source>
        <translation>Sirve para hacer un barrido en tándem</translation>
    </message>
</context>
<context>
    <name>Parameter::TheoreticalTimeBackwall</name>
    <message>
        <source>Theo. Time BW</source>
        <translation>Tiempo teór. fondo</translation>
    </message>
    <message>
        <source>Theoretical Time Backwall</source>
        <translation>Tiempo teórico de la pared de fondo</translation>
    </message>
    <message>
        <source>Time distance that represents the position of the backwall (theoretical).</source>
        <translation>Tiempo que representa la posición de la pared de fondo (teórico).</translation>
    </message>
</context>
<context>
    <name>Parameter::TheoreticalTimeLateralWave</name>
    <message>
        <source>Theo. Time LW</source>
        <translation>Tiempo teór. OL</translation>
    </message>
    <message>
        <source>Theoretical Time Lateral Wave</source>
        <translation>Tiempo teórico de la onda lateral</translation>
    </message>
    <message>
        <source>Time distance that represents the position of the lateral wave (theoretical).</source>
        <translation>Tiempo que representa la posición de la onda lateral (teórico).</translation>
    </message>
</context>
<context>
    <name>Parameter::Thickness</name>
    <message>
        <source>Thickness</source>
        <translation>Espesor</translation>
    </message>
    <message>
        <source>Thickness of the inspected part.</source>
        <translation>Espesor de la pieza inspeccionada.</translation>
    </message>
</context>
<context>
    <name>Parameter::ThresholdPalette</name>
    <message>
        <source>Threshold %1</source>
        <translation>Umbral %1</translation>
    </message>
</context>
<context>
    <name>Parameter::TiltAngle</name>
    <message>
        <source>Angle at which the S-scan plane is tilted.</source>
        <translation>Ángulo de inclinación del plano del S-Scan.</translation>
    </message>
    <message>
        <source>Tilt Angle</source>
        <translation>Ángulo de inclinación</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInAcquisition</name>
    <message>
        <source>Max Distance/Time in the Wedge, depends on exit point, focal lense delay.</source>
        <translation>Distancia/tiempo máx. en la zapata; depende del punto de salida y del retardo de focalización.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Acquistion</source>
        <translation>Tiempo de vuelo 1 haz adquisición</translation>
    </message>
    <message>
        <source>Time of Flight One Beam In Acquistion</source>
        <translation>Tiempo de vuelo de un haz en adquisición</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInMaterial</name>
    <message>
        <source>Distance/Time in material, stopPath x 2.</source>
        <translation>Distancia/tiempo en el material: recorrido final x 2.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Material</source>
        <translation>Tiempo de vuelo 1 haz material</translation>
    </message>
    <message>
        <source>Time of Flight One Beam In Material</source>
        <translation>Tiempo de vuelo de un haz en el material</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInWedgeMax</name>
    <message>
        <source>Max Distance/Time in the Wedge, depends on exit point, focal lense delay.</source>
        <translation>Distancia/tiempo máx. en la zapata; depende del punto de salida y del retardo de focalización.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Wedge Max</source>
        <translation>Tiempo de vuelo 1 haz zapata máx.</translation>
    </message>
    <message>
        <source>Time of Flight One Beam Max</source>
        <translation>Tiempo de vuelo máx. de un haz</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamMax</name>
    <message>
        <source>Max Distance/Time from initial pulse to last echo. (Time in wedge max + Time in material) x 2.</source>
        <translation>Distancia/tiempo máx. del pulso inicial al último eco: (tiempo máx. en la zapata + tiempo en el material) x 2.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Max</source>
        <translation>Tiempo de vuelo 1 haz máx.</translation>
    </message>
    <message>
        <source>Time of Flight One Beam Max</source>
        <translation>Tiempo de vuelo máx. de un haz</translation>
    </message>
</context>
<context>
    <name>Parameter::TimedRecording</name>
    <message>
        <source>Enables recording time-based timer.</source>
        <translation>Activa el temporizador de grabación.</translation>
    </message>
    <message>
        <source>Timed recording</source>
        <translation>Grabación temporizada</translation>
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
        <translation>Atenuación de una curva DAC intermedia, en dB o porcentaje de la curva DAC principal.</translation>
    </message>
    <message>
        <source>Attenuation for an intermediate DGS curve, in dB or percentage relative to the main DGS curve.</source>
        <translation>Atenuación de una curva DGS intermedia, en dB o porcentaje de la curva DGS principal.</translation>
    </message>
</context>
<context>
    <name>Parameter::TopBevelWidth</name>
    <message>
        <source>Length of top bevel from one side to the other, including the gap.</source>
        <translation>Ancho del bisel superior de un lado a otro, incluida la separación.</translation>
    </message>
    <message>
        <source>Top Bevel Width</source>
        <translation>Ancho del bisel superior</translation>
    </message>
</context>
<context>
    <name>Parameter::TopRuler</name>
    <message>
        <source>Top Ruler</source>
        <translation>Regla superior</translation>
    </message>
    <message>
        <source>Enable top ruler display.</source>
        <translation>Muestra la regla superior.</translation>
    </message>
</context>
<context>
    <name>Parameter::TransferLoss</name>
    <message>
        <source>Transfer Loss</source>
        <translation>Pérdida de transferencia</translation>
    </message>
    <message>
        <source>Transfer Loss - Gain compensation due to surface contact.</source>
        <translation>Pérdida de transferencia: compensación de ganancia por el contacto superficial.</translation>
    </message>
</context>
<context>
    <name>Parameter::Translate</name>
    <message>
        <source>Translate</source>
        <translation>Traslación</translation>
    </message>
    <message>
        <source>Translation of the reference plane for S-scan deflection. Very important for pitch-&amp;-catch skewed scans.</source>
        <translation>Traslación del plano de referencia de la deflexión del S-Scan; muy importante en barridos sesgados de emisión-recepción separadas.</translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateX</name>
    <message>
        <source>Translate X</source>
        <translation>Traslación X</translation>
    </message>
    <message>
        <source>Translate the probe in the x axis according to the origin (Center Line).</source>
        <translation>Desplaza el palpador en el eje x respecto al origen (línea central).</translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateY</name>
    <message>
        <source>Translate Y</source>
        <translation>Traslación Y</translation>
    </message>
    <message>
        <source>Translate the probe in the y axis according to the origin.</source>
        <translation>Desplaza el palpador en el eje y respecto al origen.</translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateZ</name>
    <message>
        <source>Translate Z</source>
        <translation>Traslación Z</translation>
    </message>
    <message>
        <source>Translate the probe in the z axis according to the origin.</source>
        <translation>Desplaza el palpador en el eje z respecto al origen.</translation>
    </message>
</context>
<context>
    <name>Parameter::TravelMode</name>
    <message>
        <source>Choose the way time-base is interpreted.  Half is for pulse-echo. Full is for pitch-&amp;-catch or tandem.</source>
        <translation>Elija cómo se interpreta la base de tiempo.  Medio para pulso-eco, completo para emisión-recepción separadas o tándem.</translation>
    </message>
    <message>
        <source>Travel Mode</source>
        <translation>Modo de trayecto</translation>
    </message>
</context>
<context>
    <name>Parameter::Trigger</name>
    <message>
        <source>"At PRF" only works using a single non-averaged rectified UT scan</source>
        <translation>«A la PRF» solo funciona con un único barrido UT rectificado sin promediado</translation>
    </message>
    <message>
        <source>"At PRF" is restricted to single axis encoding (Scan Axis Only).</source>
        <translation>«A la PRF» se limita a la codificación en un solo eje (solo eje de barrido).</translation>
    </message>
    <message>
        <source>Trigger at</source>
        <translation>Disparar en</translation>
    </message>
    <message>
        <source>Trigger scan continuously or according to the encoder position.</source>
        <translation>Dispara el barrido de forma continua o según la posición del codificador.</translation>
    </message>
</context>
<context>
    <name>Parameter::TrueDepthValue</name>
    <message>
        <source>(Corrected for part thickness)</source>
        <translation>(Corregido por el espesor de la pieza)</translation>
    </message>
</context>
<context>
    <name>Parameter::Type</name>
    <message>
        <source>Hardware encoders must be of same kind.</source>
        <translation>Los codificadores de hardware deben ser del mismo tipo.</translation>
    </message>
    <message>
        <source>%1 Enc Type</source>
        <translation>Tipo cod. %1</translation>
    </message>
    <message>
        <source>%1 Encoder Type</source>
        <translation>Tipo de codificador %1</translation>
    </message>
    <message>
        <source>Defines the kind of probe used.</source>
        <translation>El tipo de palpador usado.</translation>
    </message>
    <message>
        <source>Defines which specific type of scan this is.</source>
        <translation>El tipo concreto de este barrido.</translation>
    </message>
    <message>
        <source>Probe Type</source>
        <translation>Tipo de palpador</translation>
    </message>
    <message>
        <source>Scan Type</source>
        <translation>Tipo de barrido</translation>
    </message>
    <message>
        <source>Shape of the weld.</source>
        <translation>Forma de la soldadura.</translation>
    </message>
    <message>
        <source>The shape of the wedge (if any).</source>
        <translation>La forma de la zapata (si la hay).</translation>
    </message>
    <message>
        <source>The type of encoder for axis %1</source>
        <translation>El tipo de codificador del eje %1</translation>
    </message>
    <message>
        <source>Wedge Type</source>
        <translation>Tipo de zapata</translation>
    </message>
    <message>
        <source>Weld</source>
        <translation>Soldadura</translation>
    </message>
    <message>
        <source>Weld Type</source>
        <translation>Tipo de soldadura</translation>
    </message>
    <message>
        <source>View Type</source>
        <translation>Tipo de vista</translation>
    </message>
</context>
<context>
    <name>Parameter::UIPalette</name>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Colors used in the user interface.</source>
        <translation>Colores de la interfaz de usuario.</translation>
    </message>
</context>
<context>
    <name>Parameter::UnitSystem</name>
    <message>
        <source>Measurement system used by the device.</source>
        <translation>Sistema de medida del equipo.</translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Sistema de unidades</translation>
    </message>
</context>
<context>
    <name>Parameter::UserScanType</name>
    <message>
        <source>Phased Array scans are not supported on curved surfaces.</source>
        <translation>Los barridos de arreglo de fases no se admiten en superficies curvas.</translation>
    </message>
    <message>
        <source>Quantity of PA scans is over the limit of %1.</source>
        <translation>El número de barridos PA supera el límite de %1.</translation>
    </message>
    <message>
        <source>Quantity of Mono-Element(incl. TOFD) scans is over the limit of %1.</source>
        <translation>El número de barridos monoelemento (incl. TOFD) supera el límite de %1.</translation>
    </message>
    <message>
        <source>Quantity of scans is over the limit of %1.</source>
        <translation>El número de barridos supera el límite de %1.</translation>
    </message>
    <message>
        <source>Defines the specific type of scan.</source>
        <translation>El tipo concreto del barrido.</translation>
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
        <translation>No se puede iniciar el análisis: </translation>
    </message>
    <message>
        <source>Cannot start acquisition: </source>
        <translation>No se puede iniciar la adquisición: </translation>
    </message>
    <message>
        <source>User Requested State</source>
        <translation>Estado pedido por el usuario</translation>
    </message>
    <message>
        <source>state</source>
        <translation>estado</translation>
    </message>
</context>
<context>
    <name>Parameter::Velocity</name>
    <message>
        <source>The current material velocity used by this scan.</source>
        <translation>La velocidad del material usada por este barrido.</translation>
    </message>
</context>
<context>
    <name>Parameter::VerticalGrid</name>
    <message>
        <source>Vertical Grid</source>
        <translation>Rejilla vertical</translation>
    </message>
    <message>
        <source>Enable vertical grid display.</source>
        <translation>Muestra la rejilla vertical.</translation>
    </message>
</context>
<context>
    <name>Parameter::View2dType</name>
    <message>
        <source>View Type</source>
        <translation>Tipo de vista</translation>
    </message>
</context>
<context>
    <name>Parameter::View3DInfo</name>
    <message>
        <source>3D Views Info</source>
        <translation>Info vistas 3D</translation>
    </message>
    <message>
        <source>Insert 3D view images in report.</source>
        <translation>Inserta imágenes de las vistas 3D en el informe.</translation>
    </message>
</context>
<context>
    <name>Parameter::ViewOrientation</name>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Point of view for the 3D display.</source>
        <translation>Punto de vista de la visualización 3D.</translation>
    </message>
</context>
<context>
    <name>Parameter::ViewTag</name>
    <message>
        <source>Show Measures</source>
        <translation>Mostrar las medidas</translation>
    </message>
    <message>
        <source>Show Measures in View</source>
        <translation>Mostrar las medidas en la vista</translation>
    </message>
    <message>
        <source>Enable the display of cursor measurement overlays in the view area.</source>
        <translation>Muestra las medidas de los cursores en la vista.</translation>
    </message>
</context>
<context>
    <name>Parameter::VirtualChannelQty</name>
    <message>
        <source>Virt. Chan. Qty</source>
        <translation>N.º can. virt.</translation>
    </message>
    <message>
        <source>Virtual Channel Quantity</source>
        <translation>Número de canales virtuales</translation>
    </message>
</context>
<context>
    <name>Parameter::WarningInfo</name>
    <message>
        <source>Insert the warnings details into the report.</source>
        <translation>Inserta los detalles de las advertencias en el informe.</translation>
    </message>
    <message>
        <source>Warnings Info</source>
        <translation>Info advertencias</translation>
    </message>
</context>
<context>
    <name>Parameter::WaveMode</name>
    <message>
        <source>Tells the system which material wave mode to use : Longitudinal (LW) or Shear (SW). Snell's law used accordingly.</source>
        <translation>Indica el modo de onda en el material: longitudinal (OL) o transversal (OT). La ley de Snell se aplica en consecuencia.</translation>
    </message>
    <message>
        <source>Tells the system which material wave mode to use: Longitudinal (LW) or Shear (SW). For mono-element, set before setting Refracted Angle below.</source>
        <translation>Indica el modo de onda en el material: longitudinal (OL) o transversal (OT). En monoelemento, ajústelo antes del ángulo refractado.</translation>
    </message>
    <message>
        <source>Wave Mode</source>
        <translation>Modo de onda</translation>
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
        <translation>Estado de la calibración del retardo de la zapata.</translation>
    </message>
    <message>
        <source>Wedge Delay Cal Status</source>
        <translation>Estado cal. retardo zapata</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayReference</name>
    <message>
        <source>Depth or Path of the reference used to calibrate the Wedge Delay.</source>
        <translation>Profundidad o recorrido de la referencia usada para calibrar el retardo de la zapata.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayReferenceType</name>
    <message>
        <source>Ref Type</source>
        <translation>Tipo ref.</translation>
    </message>
    <message>
        <source>Reference Type</source>
        <translation>Tipo de referencia</translation>
    </message>
    <message>
        <source>Wedge delay reference type.</source>
        <translation>Tipo de la referencia del retardo de la zapata.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayTolerance</name>
    <message>
        <source>Sets the tolerance of the error in wedge delay, used in the delay correction wizard.</source>
        <translation>Fija la tolerancia de error del retardo de la zapata, usada por el asistente de corrección del retardo.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDisplay</name>
    <message>
        <source>Wedge</source>
        <translation>Zapata</translation>
    </message>
    <message>
        <source>Enable wedge display.</source>
        <translation>Muestra la zapata.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeInfo</name>
    <message>
        <source>Insert the wedge configuration details into the report.</source>
        <translation>Inserta los detalles de la configuración de las zapatas en el informe.</translation>
    </message>
    <message>
        <source>Wedge Info</source>
        <translation>Info zapata</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgePosition</name>
    <message>
        <source>The wedge sits on a surface without radius (the part is as thick as its radius).</source>
        <translation>La zapata se apoya en una superficie sin radio (la pieza es tan gruesa como su radio).</translation>
    </message>
</context>
<context>
    <name>Parameter::Width</name>
    <message>
        <source>%1 Bevel Width</source>
        <translation>Ancho del bisel %1</translation>
    </message>
    <message>
        <source>%1 Width</source>
        <translation>Ancho %1</translation>
    </message>
    <message>
        <source>Length from root gap center to the weld side.</source>
        <translation>Distancia del centro de la separación de raíz al borde de la soldadura.</translation>
    </message>
    <message>
        <source>Length of the wedge front. In most cases, this is the shortest dimension.</source>
        <translation>Longitud del frente de la zapata; normalmente su menor dimensión.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
</context>
<context>
    <name>Parameter::WindowDisplay</name>
    <message>
        <source>Scan Area</source>
        <translation>Zona de barrido</translation>
    </message>
    <message>
        <source>Enable scan area display.</source>
        <translation>Muestra la zona de barrido.</translation>
    </message>
</context>
<context>
    <name>Parameter::WireDisplay</name>
    <message>
        <source>Wire Frame Display</source>
        <translation>Visualización en alambre</translation>
    </message>
    <message>
        <source>Enable wire frame display. Shows only the contour of the wedge.</source>
        <translation>Muestra en alambre: solo el contorno de la zapata.</translation>
    </message>
</context>
<context>
    <name>Parameter::WizardType</name>
    <message>
        <source>Calibration Mode</source>
        <translation>Modo de calibración</translation>
    </message>
    <message>
        <source>Select the TCG calibration mode.</source>
        <translation>Elija el modo de calibración TCG.</translation>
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
        <translation>Desplazamiento X</translation>
    </message>
    <message>
        <source>The distance between the exit point and the wedge front.</source>
        <translation>La distancia entre el punto de salida y el frente de la zapata.</translation>
    </message>
</context>
<context>
    <name>Parameter::ZoomSmallestAxisSize</name>
    <message>
        <source>Zoom Axis</source>
        <translation>Eje del zoom</translation>
    </message>
    <message>
        <source>Zoom Smallest Axis factor.</source>
        <translation>Factor de zoom del eje menor.</translation>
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
        <translation>Factor de zoom.</translation>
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
        <translation>Factor de zoom.</translation>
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
        <translation>rpm</translation>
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
        <translation>dB/pulg</translation>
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
        <translation>img/s</translation>
    </message>
    <message>
        <source>frm</source>
        <translation>trm</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>pie</translation>
    </message>
    <message>
        <source>g/mm³</source>
        <translation>g/mm³</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>in</source>
        <translation>pulg</translation>
    </message>
    <message>
        <source>in/s</source>
        <translation>pulg/s</translation>
    </message>
    <message>
        <source>in/µs</source>
        <translation>pulg/µs</translation>
    </message>
    <message>
        <source>in²</source>
        <translation>pulg²</translation>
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
        <translation>mue/pulg</translation>
    </message>
    <message>
        <source>spl/mm</source>
        <translation>mue/mm</translation>
    </message>
    <message>
        <source>ticks/in</source>
        <translation>pulsos/pulg</translation>
    </message>
    <message>
        <source>ticks/mm</source>
        <translation>pulsos/mm</translation>
    </message>
    <message>
        <source>ticks/°</source>
        <translation>pulsos/°</translation>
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
