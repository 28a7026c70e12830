<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>List_Member</name>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Reference %1</source>
        <translation>Referência %1</translation>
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
        <translation>Nenhum</translation>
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
        <translation>10 passos</translation>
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
        <translation>Cabeçote 1D com elemento 2D.</translation>
    </message>
    <message>
        <source>1D rotation angle not supported.</source>
        <translation>Ângulo de rotação 1D não suportado.</translation>
    </message>
    <message>
        <source>1D skew angle not supported.</source>
        <translation>Ângulo de skew 1D não suportado.</translation>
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
        <translation>Varredura linear 2D não suportada.</translation>
    </message>
    <message>
        <source>30 FBH Resolution Block</source>
        <translation>Bloco de resolução 30 FBH</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>Vista 3D</translation>
    </message>
    <message>
        <source>4-Step</source>
        <translation>4 passos</translation>
    </message>
    <message>
        <source>5-Step</source>
        <translation>5 passos</translation>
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
        <translation>ACCP nível II</translation>
    </message>
    <message>
        <source>ACCP Level III</source>
        <translation>ACCP nível III</translation>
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
        <translation>ASNT END nível III</translation>
    </message>
    <message>
        <source>ASTM E317, Hori &amp; Verti. Lin.</source>
        <translation>ASTM E317, lin. horiz. e vert.</translation>
    </message>
    <message>
        <source>ASTM E317, Resolution</source>
        <translation>ASTM E317, resolução</translation>
    </message>
    <message>
        <source>AWS</source>
        <translation>AWS</translation>
    </message>
    <message>
        <source>AWS Resolution</source>
        <translation>Resolução AWS</translation>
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
        <translation>Aceito</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Ar</translation>
    </message>
    <message>
        <source>Alarm 1 Inverted</source>
        <translation>Alarme 1 invertido</translation>
    </message>
    <message>
        <source>Alarm 1 On</source>
        <translation>Alarme 1 ativo</translation>
    </message>
    <message>
        <source>Alarm 2 Inverted</source>
        <translation>Alarme 2 invertido</translation>
    </message>
    <message>
        <source>Alarm 2 On</source>
        <translation>Alarme 2 ativo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>All Probe</source>
        <translation>Todo o cabeçote</translation>
    </message>
    <message>
        <source>All elements are de-activated.</source>
        <translation>Todos os elementos estão desativados.</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Alphabetical</source>
        <translation>Alfabética</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Alumínio</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Amplitude Mode</source>
        <translation>Modo amplitude</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análise</translation>
    </message>
    <message>
        <source>Angles not in same quadrant.</source>
        <translation>Ângulos em quadrantes diferentes.</translation>
    </message>
    <message>
        <source>Angular</source>
        <translation>Angular</translation>
    </message>
    <message>
        <source>Angular Box</source>
        <translation>Caixa angular</translation>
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
        <translation>Auto: médio (2.1-9.1 MHz)</translation>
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
        <translation>Média</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Axial</translation>
    </message>
    <message>
        <source>Axial Concave</source>
        <translation>Axial côncavo</translation>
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
        <translation>B-Scan corrigido</translation>
    </message>
    <message>
        <source>Back Wall</source>
        <translation>Parede de fundo</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Beam View</source>
        <translation>Vista do feixe</translation>
    </message>
    <message>
        <source>Beam exit point outside wedge.</source>
        <translation>Ponto de saída do feixe fora da sapata.</translation>
    </message>
    <message>
        <source>Beam reflected back into wedge.</source>
        <translation>Feixe refletido de volta à sapata.</translation>
    </message>
    <message>
        <source>Berylium</source>
        <translation>Berílio</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Inferior esquerdo</translation>
    </message>
    <message>
        <source>Bottom Left Column</source>
        <translation>Coluna inferior esquerda</translation>
    </message>
    <message>
        <source>Bottom Left Row</source>
        <translation>Linha inferior esquerda</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Inferior direito</translation>
    </message>
    <message>
        <source>Bottom Right Column</source>
        <translation>Coluna inferior direita</translation>
    </message>
    <message>
        <source>Bottom Right Row</source>
        <translation>Linha inferior direita</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Inferior-esquerdo</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Inferior-direito</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Caixa</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Latão</translation>
    </message>
    <message>
        <source>Broad (0.2-20.0 MHz)</source>
        <translation>Larga (0.2-20.0 MHz)</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronze</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrom</translation>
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
        <translation>Arquivo CSV</translation>
    </message>
    <message>
        <source>CSWIP</source>
        <translation>CSWIP</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>Cádmio</translation>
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
        <translation>Extrator cartesiano</translation>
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
        <translation>Carregando</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinês</translation>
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
        <translation>Circunferencial côncavo</translation>
    </message>
    <message>
        <source>Circumference Convex</source>
        <translation>Circunferencial convexo</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Constant Depth</source>
        <translation>Profundidade constante</translation>
    </message>
    <message>
        <source>Constant Offset</source>
        <translation>Deslocamento constante</translation>
    </message>
    <message>
        <source>Constant Path</source>
        <translation>Percurso constante</translation>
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
        <translation>Limites convexos atingidos.</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Cobre</translation>
    </message>
    <message>
        <source>Copy To</source>
        <translation>Copiar para</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corrigido</translation>
    </message>
    <message>
        <source>Corrected Box</source>
        <translation>Caixa corrigida</translation>
    </message>
    <message>
        <source>Corrected Cumul Frame</source>
        <translation>Quadro acumulado corrigido</translation>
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
        <translation>Quadro acumulado</translation>
    </message>
    <message>
        <source>Cumul Sample</source>
        <translation>Amostra acumulada</translation>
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
        <translation>V/chanfro personalizado</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizado...</translation>
    </message>
    <message>
        <source>Cut angle sides equal.</source>
        <translation>Lados do ângulo de corte iguais.</translation>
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
        <translation>Dados</translation>
    </message>
    <message>
        <source>Date Stamped</source>
        <translation>Com data</translation>
    </message>
    <message>
        <source>Date modified</source>
        <translation>Data de modificação</translation>
    </message>
    <message>
        <source>Dependency Forwarder</source>
        <translation>Encaminhador de dependências</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidade</translation>
    </message>
    <message>
        <source>Depth Mode</source>
        <translation>Modo profundidade</translation>
    </message>
    <message>
        <source>Depth SDH</source>
        <translation>Profundidade FFL</translation>
    </message>
    <message>
        <source>Differential</source>
        <translation>Diferencial</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Descarregando</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Double U</source>
        <translation>U duplo</translation>
    </message>
    <message>
        <source>Double V</source>
        <translation>V duplo</translation>
    </message>
    <message>
        <source>Down Stream</source>
        <translation>A jusante</translation>
    </message>
    <message>
        <source>Downstream</source>
        <translation>A jusante</translation>
    </message>
    <message>
        <source>Dual Crystal</source>
        <translation>Duplo cristal</translation>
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
        <translation>Leste</translation>
    </message>
    <message>
        <source>Element outside wedge.</source>
        <translation>Elemento fora da sapata.</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vazio</translation>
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
        <translation>Com posição do encoder</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Frontal</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>F-F</source>
        <translation>F-F</translation>
    </message>
    <message>
        <source>Facing</source>
        <translation>Frente a frente</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Tipo de arquivo</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>Caminho do arquivo</translation>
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
        <translation>Furo de fundo plano</translation>
    </message>
    <message>
        <source>Focal Law</source>
        <translation>Lei focal</translation>
    </message>
    <message>
        <source>Focus behind wedge offset.</source>
        <translation>Foco atrás do deslocamento da sapata.</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Primeiro plano</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Quadro</translation>
    </message>
    <message>
        <source>Frame Extractor</source>
        <translation>Extrator de quadro</translation>
    </message>
    <message>
        <source>Frame Object</source>
        <translation>Objeto quadro</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>À mão livre</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Full Path</source>
        <translation>Percurso completo</translation>
    </message>
    <message>
        <source>Full Time</source>
        <translation>Tempo completo</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Carregada</translation>
    </message>
    <message>
        <source>Function received invalid arguments.</source>
        <translation>A função recebeu argumentos inválidos.</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>Gate Alarm 1</source>
        <translation>Alarme do gate 1</translation>
    </message>
    <message>
        <source>Gate Alarm 2</source>
        <translation>Alarme do gate 2</translation>
    </message>
    <message>
        <source>Geometry View</source>
        <translation>Vista da geometria</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>Glass (plate)</source>
        <translation>Vidro (placa)</translation>
    </message>
    <message>
        <source>Glycerine</source>
        <translation>Glicerina</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Ouro</translation>
    </message>
    <message>
        <source>Graphite/Epoxy</source>
        <translation>Grafite/epóxi</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Grid Position</source>
        <translation>Posição da grade</translation>
    </message>
    <message>
        <source>Half Path</source>
        <translation>Meio percurso</translation>
    </message>
    <message>
        <source>Half Time</source>
        <translation>Meio tempo</translation>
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
        <translation>Alta (4.25-19.0 MHz)</translation>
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
        <translation>Horizontal esquerda</translation>
    </message>
    <message>
        <source>Horizontal Right</source>
        <translation>Horizontal direita</translation>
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
        <translation>Perfil de feixe IOW</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>Arquivos de imagem</translation>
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
        <translation>Encoder de índice</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Inside Pipe</source>
        <translation>Interior do tubo</translation>
    </message>
    <message>
        <source>Inspection3D</source>
        <translation>Inspeção 3D</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Invalid focalisation for scan.</source>
        <translation>Focalização inválida para a varredura.</translation>
    </message>
    <message>
        <source>Invalid scan type.</source>
        <translation>Tipo de varredura inválido.</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Ferro</translation>
    </message>
    <message>
        <source>Iron, cast</source>
        <translation>Ferro fundido</translation>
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
        <translation>Manter máx.</translation>
    </message>
    <message>
        <source>L-scan</source>
        <translation>L-Scan</translation>
    </message>
    <message>
        <source>LW Velocity</source>
        <translation>Velocidade OL</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Chumbo</translation>
    </message>
    <message>
        <source>Leading Flank</source>
        <translation>Flanco dianteiro</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>Folha</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Level I</source>
        <translation>Nível I</translation>
    </message>
    <message>
        <source>Level II</source>
        <translation>Nível II</translation>
    </message>
    <message>
        <source>Level III</source>
        <translation>Nível III</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Azul-claro</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Linear Fast</source>
        <translation>Linear rápido</translation>
    </message>
    <message>
        <source>Linear Medium</source>
        <translation>Linear médio</translation>
    </message>
    <message>
        <source>Linear P&amp;C</source>
        <translation>Linear E-R</translation>
    </message>
    <message>
        <source>Linear PE</source>
        <translation>Linear PE</translation>
    </message>
    <message>
        <source>Linear Slow</source>
        <translation>Linear lento</translation>
    </message>
    <message>
        <source>Linear element mismatch.</source>
        <translation>Elementos lineares incoerentes.</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Longo</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Low (0.24-7.3 MHz)</source>
        <translation>Baixa (0.24-7.3 MHz)</translation>
    </message>
    <message>
        <source>MM-DD-YY</source>
        <translation>MM-DD-AA</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnésio</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Mestre</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Merged C-Scan</source>
        <translation>C-Scan mesclado</translation>
    </message>
    <message>
        <source>Merged C-Scan Encoded</source>
        <translation>C-Scan mesclado codificado</translation>
    </message>
    <message>
        <source>Merged End</source>
        <translation>Vista frontal mesclada</translation>
    </message>
    <message>
        <source>Merged End Encoded</source>
        <translation>Vista frontal mesclada codificada</translation>
    </message>
    <message>
        <source>Merged Side</source>
        <translation>Vista lateral mesclada</translation>
    </message>
    <message>
        <source>Merged Top</source>
        <translation>Vista superior mesclada</translation>
    </message>
    <message>
        <source>Merged Top Encoded</source>
        <translation>Vista superior mesclada codificada</translation>
    </message>
    <message>
        <source>Metal Path</source>
        <translation>Percurso no metal</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>Mid (2.1-9.1 MHz)</source>
        <translation>Média (2.1-9.1 MHz)</translation>
    </message>
    <message>
        <source>Mini IIW-2</source>
        <translation>Mini IIW-2</translation>
    </message>
    <message>
        <source>Mini Resolution</source>
        <translation>Mini resolução</translation>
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
        <translation>Ponto focal e ponto de saída do feixe incoerentes.</translation>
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
        <translation>Mono quadrado</translation>
    </message>
    <message>
        <source>Mono, Full Rectified</source>
        <translation>Mono, retificado completo</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Mover para</translation>
    </message>
    <message>
        <source>Navships Test</source>
        <translation>Ensaio Navships</translation>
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
        <translation>Sem TOFD</translation>
    </message>
    <message>
        <source>No TOFD, Full Rectified</source>
        <translation>Sem TOFD, retificado completo</translation>
    </message>
    <message>
        <source>No Type</source>
        <translation>Sem tipo</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Sem dados</translation>
    </message>
    <message>
        <source>No interface</source>
        <translation>Sem interface</translation>
    </message>
    <message>
        <source>No probes for scan.</source>
        <translation>Nenhum cabeçote para a varredura.</translation>
    </message>
    <message>
        <source>No solution found.</source>
        <translation>Nenhuma solução encontrada.</translation>
    </message>
    <message>
        <source>Non-corrected S-scan</source>
        <translation>S-Scan não corrigido</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outro</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Outside Pipe</source>
        <translation>Exterior do tubo</translation>
    </message>
    <message>
        <source>Overall View</source>
        <translation>Vista geral</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>P1 - Mono Circular Ch. A TX/RX</source>
        <translation>C1 - Mono circular can. A E/R</translation>
    </message>
    <message>
        <source>P1 - Mono Square Ch. A TX/RX</source>
        <translation>C1 - Mono quadrado can. A E/R</translation>
    </message>
    <message>
        <source>P1 - Phased-Array 1D</source>
        <translation>C1 - Arranjo de fases 1D</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>PA Probe</source>
        <translation>Cabeçote PA</translation>
    </message>
    <message>
        <source>PA, Full Rectified</source>
        <translation>PA, retificado completo</translation>
    </message>
    <message>
        <source>PA, Full Rectified with Wedge</source>
        <translation>PA, retificado completo com sapata</translation>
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
        <translation>Grupo de parâmetros</translation>
    </message>
    <message>
        <source>Param List</source>
        <translation>Lista de parâmetros</translation>
    </message>
    <message>
        <source>Part Reference</source>
        <translation>Referência da peça</translation>
    </message>
    <message>
        <source>Part View</source>
        <translation>Vista da peça</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Parcial</translation>
    </message>
    <message>
        <source>Path Mode</source>
        <translation>Modo percurso</translation>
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
        <translation>Retenção de pico</translation>
    </message>
    <message>
        <source>Pending Charge</source>
        <translation>Carga pendente</translation>
    </message>
    <message>
        <source>Pending Discharge</source>
        <translation>Descarga pendente</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Phased Array</source>
        <translation>Arranjo de fases</translation>
    </message>
    <message>
        <source>Phased-Array</source>
        <translation>Arranjo de fases</translation>
    </message>
    <message>
        <source>Phased-Array 1D</source>
        <translation>Arranjo de fases 1D</translation>
    </message>
    <message>
        <source>Phased-Array 2D</source>
        <translation>Arranjo de fases 2D</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Plan View</source>
        <translation>Vista em planta</translation>
    </message>
    <message>
        <source>Planar</source>
        <translation>Plana</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Chapa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positivo</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Cabeçote</translation>
    </message>
    <message>
        <source>Probe View</source>
        <translation>Vista do cabeçote</translation>
    </message>
    <message>
        <source>Probe spacing must be smaller than the diameter.</source>
        <translation>O espaçamento dos cabeçotes deve ser menor que o diâmetro.</translation>
    </message>
    <message>
        <source>Probe1d</source>
        <translation>Cabeçote 1D</translation>
    </message>
    <message>
        <source>Probe2d</source>
        <translation>Cabeçote 2D</translation>
    </message>
    <message>
        <source>ProbeMono</source>
        <translation>Cabeçote mono</translation>
    </message>
    <message>
        <source>ProbeMonoCircular</source>
        <translation>Cabeçote mono circular</translation>
    </message>
    <message>
        <source>Pulse Trig</source>
        <translation>Disparo por pulso</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Quadrature</source>
        <translation>Quadratura</translation>
    </message>
    <message>
        <source>RX Delay Histogram</source>
        <translation>Histograma de atrasos R</translation>
    </message>
    <message>
        <source>RX side</source>
        <translation>Lado R</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raio</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Record State</source>
        <translation>Estado de gravação</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Retangular</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>Estado de rejeição</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Remoto</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>RunTime-Input</source>
        <translation>Entrada de execução</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Execução</translation>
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
        <translation>V1 - Setorial PE Gain</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>SC</translation>
    </message>
    <message>
        <source>SW Velocity</source>
        <translation>Velocidade OT</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Varredura</translation>
    </message>
    <message>
        <source>Scan &amp; Index Axes</source>
        <translation>Eixos de varredura e índice</translation>
    </message>
    <message>
        <source>Scan Axis Only</source>
        <translation>Só eixo de varredura</translation>
    </message>
    <message>
        <source>Scan Encoder</source>
        <translation>Encoder de varredura</translation>
    </message>
    <message>
        <source>Scan Trig</source>
        <translation>Disparo por varredura</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Rolagem</translation>
    </message>
    <message>
        <source>Scrolling B-scan</source>
        <translation>B-Scan rolante</translation>
    </message>
    <message>
        <source>Scrolling C-scan</source>
        <translation>C-Scan rolante</translation>
    </message>
    <message>
        <source>Scrolling D-scan</source>
        <translation>D-Scan rolante</translation>
    </message>
    <message>
        <source>Scrolling End</source>
        <translation>Vista frontal rolante</translation>
    </message>
    <message>
        <source>Scrolling TOFD</source>
        <translation>TOFD rolante</translation>
    </message>
    <message>
        <source>Scrolling Thickness B-Scan</source>
        <translation>B-Scan de espessura rolante</translation>
    </message>
    <message>
        <source>Scrolling Top</source>
        <translation>Vista superior rolante</translation>
    </message>
    <message>
        <source>Sectorial</source>
        <translation>Setorial</translation>
    </message>
    <message>
        <source>Sectorial P&amp;C</source>
        <translation>Setorial E-R</translation>
    </message>
    <message>
        <source>Sectorial PE</source>
        <translation>Setorial PE</translation>
    </message>
    <message>
        <source>Sensitivity Curve</source>
        <translation>Curva de sensibilidade</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Curto</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Lateral</translation>
    </message>
    <message>
        <source>Side Drilled Hole</source>
        <translation>Furo de fundo lateral</translation>
    </message>
    <message>
        <source>Sider</source>
        <translation>Lateral</translation>
    </message>
    <message>
        <source>Siders</source>
        <translation>Laterais</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Prata</translation>
    </message>
    <message>
        <source>Single U</source>
        <translation>U simples</translation>
    </message>
    <message>
        <source>Single V</source>
        <translation>V simples</translation>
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
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sul</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Extensão</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Spherical Shaped Hole</source>
        <translation>Furo esférico</translation>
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
        <translation>Onda quadrada</translation>
    </message>
    <message>
        <source>Stacking</source>
        <translation>Empilhamento</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Aço</translation>
    </message>
    <message>
        <source>Steel, 1020</source>
        <translation>Aço, 1020</translation>
    </message>
    <message>
        <source>Steel, 1095</source>
        <translation>Aço, 1095</translation>
    </message>
    <message>
        <source>Steel, 302</source>
        <translation>Aço, 302</translation>
    </message>
    <message>
        <source>Steel, 347</source>
        <translation>Aço, 347</translation>
    </message>
    <message>
        <source>Steel, 410</source>
        <translation>Aço, 410</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Suppressive</source>
        <translation>Supressivo</translation>
    </message>
    <message>
        <source>TCG</source>
        <translation>TCG</translation>
    </message>
    <message>
        <source>TCG Calibration Curve</source>
        <translation>Curva de calibração TCG</translation>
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
        <translation>Cabeçotes TOFD devem estar em sapatas.</translation>
    </message>
    <message>
        <source>TX Delay Histogram</source>
        <translation>Histograma de atrasos E</translation>
    </message>
    <message>
        <source>TX side</source>
        <translation>Lado E</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espessura</translation>
    </message>
    <message>
        <source>Thickness B-Scan</source>
        <translation>B-Scan de espessura</translation>
    </message>
    <message>
        <source>Time Based</source>
        <translation>Por tempo</translation>
    </message>
    <message>
        <source>Tipsy Step</source>
        <translation>Passo inclinado</translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation>Titânio</translation>
    </message>
    <message>
        <source>Too few activated elements for linear scan.</source>
        <translation>Poucos elementos ativos para varredura linear.</translation>
    </message>
    <message>
        <source>Too many activated elements for linear scan.</source>
        <translation>Elementos ativos demais para varredura linear.</translation>
    </message>
    <message>
        <source>Too many elements.</source>
        <translation>Elementos demais.</translation>
    </message>
    <message>
        <source>Too many focal laws.</source>
        <translation>Leis focais demais.</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Superior esquerdo</translation>
    </message>
    <message>
        <source>Top Left Row</source>
        <translation>Linha superior esquerda</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Superior direito</translation>
    </message>
    <message>
        <source>Top Right Column</source>
        <translation>Coluna superior direita</translation>
    </message>
    <message>
        <source>Top Right Row</source>
        <translation>Linha superior direita</translation>
    </message>
    <message>
        <source>Top left Column</source>
        <translation>Coluna superior esquerda</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>Superior-esquerdo</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Superior-direito</translation>
    </message>
    <message>
        <source>Trundler 2</source>
        <translation>Carrinho 2</translation>
    </message>
    <message>
        <source>Two wedges are incompatible.</source>
        <translation>As duas sapatas são incompatíveis.</translation>
    </message>
    <message>
        <source>Type MAB Mini Angle Beam</source>
        <translation>Tipo MAB mini feixe angular</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>UT</source>
        <translation>UT</translation>
    </message>
    <message>
        <source>UT Probe</source>
        <translation>Cabeçote UT</translation>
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
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Up Stream</source>
        <translation>A montante</translation>
    </message>
    <message>
        <source>Upstream</source>
        <translation>A montante</translation>
    </message>
    <message>
        <source>V1/5 (A2) Calibration</source>
        <translation>Calibração V1/5 (A2)</translation>
    </message>
    <message>
        <source>V2 (A4) Calibration</source>
        <translation>Calibração V2 (A4)</translation>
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
        <translation>Vertical inferior</translation>
    </message>
    <message>
        <source>Vertical Top</source>
        <translation>Vertical superior</translation>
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
        <translation>Sapata</translation>
    </message>
    <message>
        <source>Wedge Delay Curve</source>
        <translation>Curva de atraso da sapata</translation>
    </message>
    <message>
        <source>Wedge Reference</source>
        <translation>Referência da sapata</translation>
    </message>
    <message>
        <source>Wedge View</source>
        <translation>Vista da sapata</translation>
    </message>
    <message>
        <source>Wedge length must be smaller than the diameter.</source>
        <translation>O comprimento da sapata deve ser menor que o diâmetro.</translation>
    </message>
    <message>
        <source>Wedge width must be smaller than the diameter.</source>
        <translation>A largura da sapata deve ser menor que o diâmetro.</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Oeste</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Roda</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Largo</translation>
    </message>
    <message>
        <source>Wider</source>
        <translation>Mais largo</translation>
    </message>
    <message>
        <source>Widest</source>
        <translation>O mais largo</translation>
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
        <translation>Amarelo</translation>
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
        <translation>Zircônio</translation>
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
        <translation>depuração</translation>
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
        <translation>estendido</translation>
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
        <translation>substituição</translation>
    </message>
    <message>
        <source>u</source>
        <translation>u</translation>
    </message>
    <message>
        <source>un-typed Param</source>
        <translation>parâmetro sem tipo</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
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
        <translation>Estado da calibração ADDT (API 5UE).</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTDepthCalculated</name>
    <message>
        <source>Calculated Depth</source>
        <translation>Profundidade calculada</translation>
    </message>
    <message>
        <source>Depth calculated using API 5UE ADDT method.</source>
        <translation>Profundidade calculada pelo método ADDT da API 5UE.</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTDepthReferencel</name>
    <message>
        <source>Depth Reference (Dr)</source>
        <translation>Profundidade de referência (Dr)</translation>
    </message>
    <message>
        <source>Depth of Reference (Dr)</source>
        <translation>Profundidade da referência (Dr)</translation>
    </message>
    <message>
        <source>Depth of reference indicator</source>
        <translation>Profundidade da indicação de referência</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTKFactor</name>
    <message>
        <source>A derived factor for calculating depth in API 5UE ADDT methdo.</source>
        <translation>Fator derivado para o cálculo da profundidade pelo método ADDT da API 5UE.</translation>
    </message>
    <message>
        <source>K Factor</source>
        <translation>Fator K</translation>
    </message>
</context>
<context>
    <name>Parameter::AScanDisplayRange</name>
    <message>
        <source>Ampl. Range</source>
        <translation>Faixa ampl.</translation>
    </message>
    <message>
        <source>Amplitude Display Range</source>
        <translation>Faixa de exibição da amplitude</translation>
    </message>
    <message>
        <source>Maximum Amplitude value displayed.</source>
        <translation>Valor máximo de amplitude exibido.</translation>
    </message>
</context>
<context>
    <name>Parameter::AcquisitionFreqSelect</name>
    <message>
        <source>Acq. Freq.</source>
        <translation>Freq. aq.</translation>
    </message>
    <message>
        <source>Acquisition Frequency</source>
        <translation>Frequência de aquisição</translation>
    </message>
    <message>
        <source>Changes the precision of beamforming and sample rate of A-scan data. This will affect the accuracy of sizing and depth indications.</source>
        <translation>Altera a precisão da formação de feixe e a taxa de amostragem dos A-Scan, afetando a precisão do dimensionamento e das profundidades.</translation>
    </message>
</context>
<context>
    <name>Parameter::ActivateStraightening</name>
    <message>
        <source>Activate Straightening</source>
        <translation>Ativar endireitamento</translation>
    </message>
    <message>
        <source>Activate the straightening feature. The straightened data is shown in the TOFD view.</source>
        <translation>Ativa o endireitamento. Os dados endireitados aparecem na vista TOFD.</translation>
    </message>
</context>
<context>
    <name>Parameter::ActivatedElements</name>
    <message>
        <source>Nb Active Elmt</source>
        <translation>N.º elem. ativos</translation>
    </message>
    <message>
        <source>Number of active elements used to create each beam in L-scan. Active elements sweep along array.</source>
        <translation>Número de elementos ativos de cada feixe do L-Scan. Os elementos ativos percorrem o arranjo.</translation>
    </message>
</context>
<context>
    <name>Parameter::Active</name>
    <message>
        <source>Enable Time-Corrected Gain.</source>
        <translation>Ativa o ganho corrigido no tempo (TCG).</translation>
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
        <translation>Seguimento adaptativo do pico pelo gate</translation>
    </message>
    <message>
        <source>When enabled, the gate will attempt to reposition itself over a peak signal.</source>
        <translation>Quando ativado, o gate tenta se reposicionar sobre um sinal de pico.</translation>
    </message>
</context>
<context>
    <name>Parameter::Amplitude</name>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
</context>
<context>
    <name>Parameter::AnalysisReplayFrameRate</name>
    <message>
        <source>Frame rate used when replaying a UTDATA file.</source>
        <translation>Taxa de quadros ao reproduzir um arquivo UTDATA.</translation>
    </message>
    <message>
        <source>Replay Frame Rate</source>
        <translation>Taxa de reprodução</translation>
    </message>
</context>
<context>
    <name>Parameter::Angle</name>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>%1 Angle</source>
        <translation>Ângulo %1</translation>
    </message>
    <message>
        <source>%1 Bevel Angle</source>
        <translation>Ângulo do chanfro %1</translation>
    </message>
    <message>
        <source>Bevel angle calculated from root gap side.</source>
        <translation>Ângulo do chanfro medido a partir do lado da abertura de raiz.</translation>
    </message>
</context>
<context>
    <name>Parameter::AngularResolution</name>
    <message>
        <source>Angular resolution. Defines the step between each angle.</source>
        <translation>Resolução angular: o passo entre ângulos.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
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
        <translation>Trata todas as amplitudes como absolutas (positivas).</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationDbInverted</name>
    <message>
        <source>Invert dB defect detection logic.</source>
        <translation>Inverte a lógica de detecção de defeitos em dB.</translation>
    </message>
    <message>
        <source>Invert logic</source>
        <translation>Inverter lógica</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationDefectDetectMode</name>
    <message>
        <source>Defect Detect Mode</source>
        <translation>Modo detec. defeito</translation>
    </message>
    <message>
        <source>Defect Detection Mode</source>
        <translation>Modo de detecção de defeitos</translation>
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
        <translation>Escolha a amplitude %1 da anotação.</translation>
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
        <translation>Profundidade %1</translation>
    </message>
    <message>
        <source>Choose the annotation's %1 depth.</source>
        <translation>Escolha a profundidade %1 da anotação.</translation>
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
        <translation>Escolha a atenuação em dB.</translation>
    </message>
    <message>
        <source>dB attenuation</source>
        <translation>Atenuação em dB</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationsInfo</name>
    <message>
        <source>Annotations Info</source>
        <translation>Info anotações</translation>
    </message>
    <message>
        <source>Insert the position of annotations into the report.</source>
        <translation>Insere a posição das anotações no relatório.</translation>
    </message>
</context>
<context>
    <name>Parameter::AspectRatioModeToggle</name>
    <message>
        <source>Fixed aspect ratio</source>
        <translation>Proporção fixa</translation>
    </message>
    <message>
        <source>Toggle between fixed aspect ratio and scaled aspect ratio.</source>
        <translation>Alterna entre proporção fixa e proporção em escala.</translation>
    </message>
</context>
<context>
    <name>Parameter::AutoHideMenus</name>
    <message>
        <source>Auto-Hide Menus</source>
        <translation>Ocultar menus</translation>
    </message>
    <message>
        <source>Hide the menu panel when ultrasonic views are shown.</source>
        <translation>Oculta o painel de menus quando há vistas ultrassônicas.</translation>
    </message>
</context>
<context>
    <name>Parameter::Averaging</name>
    <message>
        <source>Averaging</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Number of A-Scan waveforms used for averaging.</source>
        <translation>Número de A-Scan usados na média.</translation>
    </message>
    <message>
        <source>Signal Averaging</source>
        <translation>Média do sinal</translation>
    </message>
</context>
<context>
    <name>Parameter::Axis</name>
    <message>
        <source>Axis</source>
        <translation>Eixo</translation>
    </message>
    <message>
        <source>The axis represented by this ruler.</source>
        <translation>O eixo representado por esta régua.</translation>
    </message>
</context>
<context>
    <name>Parameter::AxisDisplay</name>
    <message>
        <source>XYZ Axis</source>
        <translation>Eixos XYZ</translation>
    </message>
    <message>
        <source>Enable axis display.</source>
        <translation>Mostra os eixos.</translation>
    </message>
</context>
<context>
    <name>Parameter::AxisName</name>
    <message>
        <source>%1 Axis Name</source>
        <translation>Nome do eixo %1</translation>
    </message>
    <message>
        <source>The name of the %1 axis. For identification purposes only.</source>
        <translation>O nome do eixo %1, só para identificação.</translation>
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
        <translation>Altura traseira</translation>
    </message>
    <message>
        <source>Height of the Side-Left corner of the wedge.</source>
        <translation>Altura do canto lateral esquerdo da sapata.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamDisplay</name>
    <message>
        <source>Beams</source>
        <translation>Feixes</translation>
    </message>
    <message>
        <source>Enable beam(s) display.</source>
        <translation>Mostra os feixes.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamDivergence</name>
    <message>
        <source>Beam Divergence</source>
        <translation>Divergência do feixe</translation>
    </message>
    <message>
        <source>Beam divergence coefficient used by the TOFD beam representation.</source>
        <translation>Coeficiente de divergência do feixe usado na representação do feixe TOFD.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamExtractor</name>
    <message>
        <source>Beam</source>
        <translation>Feixe</translation>
    </message>
    <message>
        <source>Number of the reference beam that will be used to calibrate the velocity.</source>
        <translation>Número do feixe de referência usado para calibrar a velocidade.</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Angle of the reference beam that will be used to calibrate the velocity.</source>
        <translation>Ângulo do feixe de referência usado para calibrar a velocidade.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamId</name>
    <message>
        <source>Focal Law</source>
        <translation>Lei focal</translation>
    </message>
    <message>
        <source>Beam to show in 3D view representation.</source>
        <translation>Feixe a mostrar na vista 3D.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamQty</name>
    <message>
        <source>the active elements %1 to %2, %3 to a beam, make %4 beams, more than the %5 the device takes. Use fewer active elements or more to a beam on the Scan page.</source>
        <translation>os elementos ativos %1 a %2, %3 por feixe, dão %4 feixes, mais que os %5 que o equipamento aceita. Use menos elementos ativos ou mais por feixe na página Varredura.</translation>
    </message>
    <message>
        <source>the scan makes %1 beams, more than the %2 the device takes. Lower the number of beams on the Scan page.</source>
        <translation>a varredura dá %1 feixes, mais que os %2 que o equipamento aceita. Reduza o número de feixes na página Varredura.</translation>
    </message>
    <message>
        <source>the angles from %1 to %2 at a resolution of %3 make %4 beams, more than the %5 the device takes. Raise the angular resolution or narrow the angles on the Scan page.</source>
        <translation>os ângulos de %1 a %2 com resolução de %3 dão %4 feixes, mais que os %5 que o equipamento aceita. Aumente a resolução angular ou estreite os ângulos na página Varredura.</translation>
    </message>
    <message>
        <source>Beam Qty.</source>
        <translation>Qtd. feixes</translation>
    </message>
    <message>
        <source>Number of Beams</source>
        <translation>Número de feixes</translation>
    </message>
    <message>
        <source>Number of ultrasound beams making for your scan. Same as number of focal laws. Try to keep between 100 and 300 per scan.</source>
        <translation>Número de feixes ultrassônicos da varredura, igual ao de leis focais. Procure manter entre 100 e 300 por varredura.</translation>
    </message>
</context>
<context>
    <name>Parameter::Bit</name>
    <message>
        <source>Ele. %1 Active</source>
        <translation>Elem. %1 ativo</translation>
    </message>
    <message>
        <source>Element %1 Active</source>
        <translation>Elemento %1 ativo</translation>
    </message>
</context>
<context>
    <name>Parameter::BondingRatioReference</name>
    <message>
        <source>Bonding Ratio Ref.</source>
        <translation>Ref. taxa de aderência</translation>
    </message>
    <message>
        <source>Bonding Ratio Reference</source>
        <translation>Referência da taxa de aderência</translation>
    </message>
    <message>
        <source>Choose the reference of the bonding ratio.</source>
        <translation>Escolha a referência da taxa de aderência.</translation>
    </message>
</context>
<context>
    <name>Parameter::BottomBevelWidth</name>
    <message>
        <source>Bottom Bevel Width</source>
        <translation>Largura do chanfro inferior</translation>
    </message>
    <message>
        <source>Length of bottom bevel from one side to the other, including the gap.</source>
        <translation>Largura do chanfro inferior de um lado ao outro, incluindo a abertura.</translation>
    </message>
</context>
<context>
    <name>Parameter::BottomRuler</name>
    <message>
        <source>Bottom Ruler</source>
        <translation>Régua inferior</translation>
    </message>
    <message>
        <source>Enable bottom ruler display.</source>
        <translation>Mostra a régua inferior.</translation>
    </message>
</context>
<context>
    <name>Parameter::BounceNbSkips</name>
    <message>
        <source>Maximum Number of Beam Reflexion in the part displayed in 3D view.</source>
        <translation>Número máximo de reflexões do feixe na peça exibidas na vista 3D.</translation>
    </message>
    <message>
        <source>Maximum Number of Bounce</source>
        <translation>Número máximo de reflexões</translation>
    </message>
    <message>
        <source>Nb Bounce Max</source>
        <translation>Máx. reflexões</translation>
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
        <translation>Mostra só arquivos do tipo indicado.</translation>
    </message>
</context>
<context>
    <name>Parameter::BrowserOrder</name>
    <message>
        <source>File sorting order</source>
        <translation>Ordem dos arquivos</translation>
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
        <translation>Número de amostras</translation>
    </message>
    <message>
        <source>Number of samples per A-scan. Try to keep this as low as possible by using sub-sampling.</source>
        <translation>Amostras por A-Scan. Mantenha o menor possível usando subamostragem.</translation>
    </message>
    <message>
        <source>Sample Qty.</source>
        <translation>Qtd. amostras</translation>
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
        <translation>N.º série bloco cal.</translation>
    </message>
    <message>
        <source>Calibration Block Serial #</source>
        <translation>N.º de série do bloco de calibração</translation>
    </message>
    <message>
        <source>Serial number of the calibration block. Printed in the report.</source>
        <translation>Número de série do bloco de calibração. Impresso no relatório.</translation>
    </message>
</context>
<context>
    <name>Parameter::CalBlockType</name>
    <message>
        <source>Cal. Block Type</source>
        <translation>Tipo bloco cal.</translation>
    </message>
    <message>
        <source>Calibration Block Type</source>
        <translation>Tipo de bloco de calibração</translation>
    </message>
    <message>
        <source>Type of calibration block being used. Printed in the report.</source>
        <translation>Tipo do bloco de calibração usado. Impresso no relatório.</translation>
    </message>
</context>
<context>
    <name>Parameter::CalGain</name>
    <message>
        <source>Gain used when calibrating the TCG curves.</source>
        <translation>Ganho usado na calibração das curvas TCG.</translation>
    </message>
    <message>
        <source>TCG Cal Gain</source>
        <translation>Ganho cal. TCG</translation>
    </message>
    <message>
        <source>TCG Calib Gain</source>
        <translation>Ganho cal. TCG</translation>
    </message>
</context>
<context>
    <name>Parameter::CalStatus</name>
    <message>
        <source>Calibration status of the TCG curves.</source>
        <translation>Estado da calibração das curvas TCG.</translation>
    </message>
    <message>
        <source>Indicates whether the velocity calibration is valid.</source>
        <translation>Indica se a calibração de velocidade é válida.</translation>
    </message>
    <message>
        <source>TCG Cal Status</source>
        <translation>Estado cal. TCG</translation>
    </message>
    <message>
        <source>Velocity Cal Status</source>
        <translation>Estado cal. velocidade</translation>
    </message>
    <message>
        <source>Velocity Calibration Status</source>
        <translation>Estado da calibração de velocidade</translation>
    </message>
</context>
<context>
    <name>Parameter::CalibrationType</name>
    <message>
        <source>Velocity calibration with thickness reflectors cannot be used with an angular wedge.</source>
        <translation>A calibração de velocidade com refletores de espessura não pode ser usada com sapata angular.</translation>
    </message>
    <message>
        <source>Velocity calibration with radius reflectors cannot be used without an angular wedge.</source>
        <translation>A calibração de velocidade com refletores de raio não pode ser usada sem sapata angular.</translation>
    </message>
    <message>
        <source>Calibration Type</source>
        <translation>Tipo de calibração</translation>
    </message>
    <message>
        <source>Select the kind of reflectors used for the TCG calibration.</source>
        <translation>Escolha o tipo de refletores da calibração TCG.</translation>
    </message>
    <message>
        <source>Select the kind of reflectors used for the velocity calibration.</source>
        <translation>Escolha o tipo de refletores da calibração de velocidade.</translation>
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
        <translation>Régua circular</translation>
    </message>
    <message>
        <source>Enable circular ruler display. N.B.: In L-scan, this cursor selects a specific beam.</source>
        <translation>Mostra a régua circular. Obs.: no L-Scan, este cursor escolhe um feixe.</translation>
    </message>
</context>
<context>
    <name>Parameter::ClipperPowerDissipation</name>
    <message>
        <source>Power Circuit load</source>
        <translation>Carga do circuito de potência</translation>
    </message>
</context>
<context>
    <name>Parameter::Color</name>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>The color of the cursor.</source>
        <translation>A cor do cursor.</translation>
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
        <translation>Identificador do componente inspecionado. Impresso no relatório.</translation>
    </message>
</context>
<context>
    <name>Parameter::Connector</name>
    <message>
        <source>Only one probe is allowed per mono-element connector.</source>
        <translation>Só é permitido um cabeçote por conector monoelemento.</translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation>Conectado a</translation>
    </message>
    <message>
        <source>Probe connector ID, as written on the side of the device.</source>
        <translation>Identificador do conector do cabeçote, como escrito na lateral do equipamento.</translation>
    </message>
</context>
<context>
    <name>Parameter::ConstantGainSlope</name>
    <message>
        <source>Gain Increase</source>
        <translation>Aumento de ganho</translation>
    </message>
    <message>
        <source>Slope of the Time Corrected Gain (TCG) curve.</source>
        <translation>Inclinação da curva de ganho corrigido no tempo (TCG).</translation>
    </message>
</context>
<context>
    <name>Parameter::ContactSurface</name>
    <message>
        <source>Contact Surface</source>
        <translation>Superfície de contato</translation>
    </message>
    <message>
        <source>Planar, axial or circumferential wedge interface. Parallel weld on pipe = axial. Seam weld = circumferential.</source>
        <translation>Interface da sapata plana, axial ou circunferencial. Solda longitudinal em tubo = axial. Solda circunferencial = circunferencial.</translation>
    </message>
</context>
<context>
    <name>Parameter::Contouring</name>
    <message>
        <source>Activates signal contouring (Rectified signal only).</source>
        <translation>Ativa o contorno do sinal (só sinal retificado).</translation>
    </message>
    <message>
        <source>Cont. Decay Rate</source>
        <translation>Decaim. contorno</translation>
    </message>
    <message>
        <source>Contouring</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Contouring amplitude decay rate (higher means steeper).</source>
        <translation>Taxa de decaimento da amplitude do contorno (maior é mais íngreme).</translation>
    </message>
    <message>
        <source>Contouring decay rate</source>
        <translation>Taxa de decaimento do contorno</translation>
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
        <translation>Marca e tipo do acoplante desta inspeção. Impressos no relatório.</translation>
    </message>
</context>
<context>
    <name>Parameter::CsvExportMode</name>
    <message>
        <source>CSV Export Mode</source>
        <translation>Modo de exportação CSV</translation>
    </message>
    <message>
        <source>Generate a CSV file of the Config or the Data.</source>
        <translation>Gera um arquivo CSV da configuração ou dos dados.</translation>
    </message>
</context>
<context>
    <name>Parameter::CursorPos</name>
    <message>
        <source>%1 coordinate of the %2 cursor.</source>
        <translation>Coordenada %1 do cursor %2.</translation>
    </message>
    <message>
        <source>Outside the part</source>
        <translation>Fora da peça</translation>
    </message>
    <message>
        <source>The cursor position %1, in Cursor %2, is at an invalid position.</source>
        <translation>A posição de cursor %1, no cursor %2, está em posição inválida.</translation>
    </message>
    <message>
        <source>The cursor position %1, which is not yet attached to any Cursor, is at an invalid position.</source>
        <translation>A posição de cursor %1, ainda sem cursor associado, está em posição inválida.</translation>
    </message>
    <message>
        <source>Surface Dist</source>
        <translation>Dist. superfície</translation>
    </message>
    <message>
        <source>Y Location</source>
        <translation>Posição Y</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidade</translation>
    </message>
    <message>
        <source>Start Depth</source>
        <translation>Profundidade inicial</translation>
    </message>
    <message>
        <source>Stop Depth</source>
        <translation>Profundidade final</translation>
    </message>
    <message>
        <source>Start Surface Dist</source>
        <translation>Dist. superfície inicial</translation>
    </message>
    <message>
        <source>Stop Surface Dist</source>
        <translation>Dist. superfície final</translation>
    </message>
    <message>
        <source>True Depth</source>
        <translation>Profundidade real</translation>
    </message>
    <message>
        <source>True Start Depth</source>
        <translation>Profundidade real inicial</translation>
    </message>
    <message>
        <source>True Stop Depth</source>
        <translation>Profundidade real final</translation>
    </message>
    <message>
        <source>Focal Law</source>
        <translation>Lei focal</translation>
    </message>
    <message>
        <source>Start Focal Law</source>
        <translation>Lei focal inicial</translation>
    </message>
    <message>
        <source>Stop Focal Law</source>
        <translation>Lei focal final</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Enc. Index Axis</source>
        <translation>Enc. eixo de índice</translation>
    </message>
    <message>
        <source>Enc. Scan Axis</source>
        <translation>Enc. eixo de varredura</translation>
    </message>
    <message>
        <source>Gate Start</source>
        <translation>Início do gate</translation>
    </message>
    <message>
        <source>Gate Stop</source>
        <translation>Fim do gate</translation>
    </message>
    <message>
        <source>Sound Path</source>
        <translation>Percurso sônico</translation>
    </message>
    <message>
        <source>Start Path</source>
        <translation>Percurso inicial</translation>
    </message>
    <message>
        <source>Stop Path</source>
        <translation>Percurso final</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>Ângulo inicial</translation>
    </message>
    <message>
        <source>Stop Angle</source>
        <translation>Ângulo final</translation>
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
        <translation>O tipo de cursor.</translation>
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
        <translation>Insere a posição dos cursores no relatório.</translation>
    </message>
</context>
<context>
    <name>Parameter::CustomizeWedge</name>
    <message>
        <source>Allow specification of the entire wedge geometry (only useful for 3d representation).</source>
        <translation>Permite especificar toda a geometria da sapata (útil só para a representação 3D).</translation>
    </message>
    <message>
        <source>Customize Wedge?</source>
        <translation>Personalizar sapata?</translation>
    </message>
</context>
<context>
    <name>Parameter::CutAngle</name>
    <message>
        <source>Cut Angle</source>
        <translation>Ângulo de corte</translation>
    </message>
    <message>
        <source>Defines actual machined angle of the wedge, excluding roof angle.</source>
        <translation>Ângulo realmente usinado da sapata, sem o ângulo de teto.</translation>
    </message>
</context>
<context>
    <name>Parameter::CutAngleOutput</name>
    <message>
        <source>By using this wedge, ultrasounds would not penetrate the current part (Angles, velocities or wave mode incompatible with Snell law).</source>
        <translation>Com esta sapata o ultrassom não penetraria a peça atual (ângulos, velocidades ou modo de onda incompatíveis com a lei de Snell).</translation>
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
        <translation>Ativa a correção distância-amplitude (DAC).</translation>
    </message>
</context>
<context>
    <name>Parameter::DACAlarmActive</name>
    <message>
        <source>DAC Alarm Active</source>
        <translation>Alarme DAC ativo</translation>
    </message>
    <message>
        <source>Enable alarms when a peak crosses the DAC curve.</source>
        <translation>Ativa alarmes quando um pico cruza a curva DAC.</translation>
    </message>
</context>
<context>
    <name>Parameter::DACCalStatus</name>
    <message>
        <source>Calibration status of the DAC curves.</source>
        <translation>Estado da calibração das curvas DAC.</translation>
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
        <translation>Insere os detalhes da DAC (curva distância-amplitude) no relatório (se houver).</translation>
    </message>
</context>
<context>
    <name>Parameter::DACInterpolate</name>
    <message>
        <source>Create DAC curves for all focal laws based on existing DAC curves.</source>
        <translation>Cria curvas DAC para todas as leis focais a partir das curvas DAC existentes.</translation>
    </message>
    <message>
        <source>DAC Inter.</source>
        <translation>Interp. DAC</translation>
    </message>
    <message>
        <source>DAC Interpolation</source>
        <translation>Interpolação DAC</translation>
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
        <translation>Liga os pontos com retas em vez de curvas.</translation>
    </message>
</context>
<context>
    <name>Parameter::DACNbrSubdac</name>
    <message>
        <source>Nb Sub-levels</source>
        <translation>Qtd. subníveis</translation>
    </message>
    <message>
        <source>The number of intermediate DAC curves to show in addition to the main DAC curve.</source>
        <translation>O número de curvas DAC intermediárias exibidas além da principal.</translation>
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
        <translation>TCG (ganho corrigido no tempo), DAC (correção distância-amplitude) ou DGS (distância-ganho-tamanho).</translation>
    </message>
</context>
<context>
    <name>Parameter::DACRefCorrect</name>
    <message>
        <source>Enables correction of the curve shape when Gain is increased.</source>
        <translation>Ativa a correção da forma da curva quando o ganho aumenta.</translation>
    </message>
    <message>
        <source>Ref Correct</source>
        <translation>Corr. ref.</translation>
    </message>
    <message>
        <source>Reference Correction</source>
        <translation>Correção de referência</translation>
    </message>
</context>
<context>
    <name>Parameter::DACRefGain</name>
    <message>
        <source>DAC Ref Gain</source>
        <translation>Ganho ref. DAC</translation>
    </message>
</context>
<context>
    <name>Parameter::DACSplit</name>
    <message>
        <source>Boost the gain when the curve gets below 20%.</source>
        <translation>Aumenta o ganho quando a curva fica abaixo de 20%.</translation>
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
        <translation>Unidades dos subníveis</translation>
    </message>
    <message>
        <source>The unit system used to qualify the height of intermediate DAC curves.</source>
        <translation>O sistema de unidades da altura das curvas DAC intermediárias.</translation>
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
        <translation>Ativa o método DGS (distância-ganho-tamanho).</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSAlarmActive</name>
    <message>
        <source>DGS Alarm Active</source>
        <translation>Alarme DGS ativo</translation>
    </message>
    <message>
        <source>Enable alarms when a peak crosses the DGS curve.</source>
        <translation>Ativa alarmes quando um pico cruza a curva DGS.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSCalStatus</name>
    <message>
        <source>Calibration status of the DGS curves.</source>
        <translation>Estado da calibração das curvas DGS.</translation>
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
        <translation>Delta Vk: correção de amplitude para superfície curva.</translation>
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
        <translation>Insere os detalhes da DGS no relatório (se houver).</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSInterpolate</name>
    <message>
        <source>Create DGS curves for all focal laws based on existing DGS curves.</source>
        <translation>Cria curvas DGS para todas as leis focais a partir das curvas DGS existentes.</translation>
    </message>
    <message>
        <source>DGS Inter.</source>
        <translation>Interp. DGS</translation>
    </message>
    <message>
        <source>DGS Interpolation</source>
        <translation>Interpolação DGS</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSMatAtt</name>
    <message>
        <source>Mat. Attenuation</source>
        <translation>Atenuação mat.</translation>
    </message>
    <message>
        <source>Material Attenuation</source>
        <translation>Atenuação do material</translation>
    </message>
    <message>
        <source>Material Attenuation.</source>
        <translation>Atenuação do material.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSNbrSubDGS</name>
    <message>
        <source>Nb Sub-levels</source>
        <translation>Qtd. subníveis</translation>
    </message>
    <message>
        <source>The number of intermediate DGS curves to show in addition to the main DGS curve.</source>
        <translation>O número de curvas DGS intermediárias exibidas além da principal.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSNfl</name>
    <message>
        <source>Near Field Len.</source>
        <translation>Compr. campo próximo</translation>
    </message>
    <message>
        <source>Near Field Length</source>
        <translation>Comprimento do campo próximo</translation>
    </message>
    <message>
        <source>The Probe Near Field Length.</source>
        <translation>O comprimento do campo próximo do cabeçote.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSPed</name>
    <message>
        <source>Probe Eff. Dia.</source>
        <translation>Diâm. ef. cab.</translation>
    </message>
    <message>
        <source>Probe Effective Diameter</source>
        <translation>Diâmetro efetivo do cabeçote</translation>
    </message>
    <message>
        <source>The Probe Effective Diameter.</source>
        <translation>O diâmetro efetivo do cabeçote.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSProbeSensitivity</name>
    <message>
        <source>Probe Sensitivity</source>
        <translation>Sensibilidade do cabeçote</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefCorrect</name>
    <message>
        <source>Enables correction of the curve shape when Gain is increased.</source>
        <translation>Ativa a correção da forma da curva quando o ganho aumenta.</translation>
    </message>
    <message>
        <source>Ref Correct</source>
        <translation>Corr. ref.</translation>
    </message>
    <message>
        <source>Reference Correction</source>
        <translation>Correção de referência</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefGain</name>
    <message>
        <source>DGS Ref Gain</source>
        <translation>Ganho ref. DGS</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefSize</name>
    <message>
        <source>Ref Size</source>
        <translation>Tam. ref.</translation>
    </message>
    <message>
        <source>Reference Reflector Size</source>
        <translation>Tamanho do refletor de referência</translation>
    </message>
    <message>
        <source>Reference Reflector Size.</source>
        <translation>Tamanho do refletor de referência.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefType</name>
    <message>
        <source>DGS Reference Reflector Type.</source>
        <translation>Tipo do refletor de referência DGS.</translation>
    </message>
    <message>
        <source>Ref Type</source>
        <translation>Tipo ref.</translation>
    </message>
    <message>
        <source>Test Reference Type</source>
        <translation>Tipo de referência de ensaio</translation>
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
        <translation>Tamanho do refletor equivalente</translation>
    </message>
    <message>
        <source>Registration Level - Equivalent Reflector Size.</source>
        <translation>Nível de registro: tamanho do refletor equivalente.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSShow</name>
    <message>
        <source>Show DGS</source>
        <translation>Mostrar DGS</translation>
    </message>
    <message>
        <source>Display DGS Curve</source>
        <translation>Mostrar a curva DGS</translation>
    </message>
    <message>
        <source>Shows or hides the DGS Curve in the A-Scan.</source>
        <translation>Mostra ou oculta a curva DGS no A-Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSSplit</name>
    <message>
        <source>Boost the gain when the curve gets below 20%.</source>
        <translation>Aumenta o ganho quando a curva fica abaixo de 20%.</translation>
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
        <translation>Atenuação BE</translation>
    </message>
    <message>
        <source>Test Block Attenuation.</source>
        <translation>Atenuação do bloco de ensaio.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSTbVel</name>
    <message>
        <source>TB Velocity</source>
        <translation>Velocidade BE</translation>
    </message>
    <message>
        <source>Test Block Velocity</source>
        <translation>Velocidade do bloco de ensaio</translation>
    </message>
    <message>
        <source>Test Block Velocity.</source>
        <translation>Velocidade do bloco de ensaio.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSUnits</name>
    <message>
        <source>Sublevel Units</source>
        <translation>Unidades dos subníveis</translation>
    </message>
    <message>
        <source>The unit system used to qualify the height of intermediate DGS curves.</source>
        <translation>O sistema de unidades da altura das curvas DGS intermediárias.</translation>
    </message>
</context>
<context>
    <name>Parameter::DacShow</name>
    <message>
        <source>Show DAC</source>
        <translation>Mostrar DAC</translation>
    </message>
    <message>
        <source>Display DAC Curve</source>
        <translation>Mostrar a curva DAC</translation>
    </message>
    <message>
        <source>Shows or hides the DAC Curve in the A-Scan view.</source>
        <translation>Mostra ou oculta a curva DAC na vista A-Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::DataRes</name>
    <message>
        <source>8 bit (256) or 16 bit (65536).</source>
        <translation>8 bits (256) ou 16 bits (65536).</translation>
    </message>
    <message>
        <source>Data Res</source>
        <translation>Res. dados</translation>
    </message>
    <message>
        <source>Data Resolution</source>
        <translation>Resolução dos dados</translation>
    </message>
</context>
<context>
    <name>Parameter::DateFormat</name>
    <message>
        <source>Date Format</source>
        <translation>Formato de data</translation>
    </message>
    <message>
        <source>Date format used in the Unit Status Indicator and in the reports.</source>
        <translation>Formato de data do indicador de estado do equipamento e dos relatórios.</translation>
    </message>
</context>
<context>
    <name>Parameter::DateOfRecording</name>
    <message>
        <source>Date of Recording</source>
        <translation>Data de gravação</translation>
    </message>
    <message>
        <source>Date and time of data acquisition.</source>
        <translation>Data e hora da aquisição dos dados.</translation>
    </message>
</context>
<context>
    <name>Parameter::DefaultDepthPalette</name>
    <message>
        <source>Default Depth Palette</source>
        <translation>Paleta de profundidade padrão</translation>
    </message>
    <message>
        <source>The default palette used when initializing new depth views.</source>
        <translation>A paleta padrão das novas vistas de profundidade.</translation>
    </message>
</context>
<context>
    <name>Parameter::DefaultPalette</name>
    <message>
        <source>Default Amp. Palette</source>
        <translation>Paleta ampl. padrão</translation>
    </message>
    <message>
        <source>Default Amplitude Palette</source>
        <translation>Paleta de amplitude padrão</translation>
    </message>
    <message>
        <source>The default palette used when initializing new amplitude views.</source>
        <translation>A paleta padrão das novas vistas de amplitude.</translation>
    </message>
</context>
<context>
    <name>Parameter::Delay</name>
    <message>
        <source>Delay</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <source>Enable delay display.</source>
        <translation>Mostra o atraso.</translation>
    </message>
</context>
<context>
    <name>Parameter::DelayOffset</name>
    <message>
        <source>Delay for fine tuning the starting position of the acquisition.</source>
        <translation>Atraso para ajuste fino da posição inicial da aquisição.</translation>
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
        <translation>Modo profundidade/amplitude</translation>
    </message>
    <message>
        <source>Toggles the extraction mode for the view.</source>
        <translation>Liga ou desliga o modo de extração da vista.</translation>
    </message>
    <message>
        <source>Palette Pos.</source>
        <translation>Pos. paleta</translation>
    </message>
    <message>
        <source>Palette Position</source>
        <translation>Posição da paleta</translation>
    </message>
    <message>
        <source>Determine where the color palette will be displayed in view.</source>
        <translation>Define onde a paleta de cores é mostrada na vista.</translation>
    </message>
</context>
<context>
    <name>Parameter::DepthPath</name>
    <message>
        <source>Depth/Path Mode</source>
        <translation>Modo profundidade/percurso</translation>
    </message>
    <message>
        <source>Toggles the display of depth or path based measures.</source>
        <translation>Alterna entre medidas por profundidade e por percurso.</translation>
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
        <translation>Mostra as cotas.</translation>
    </message>
</context>
<context>
    <name>Parameter::Direction</name>
    <message>
        <source>Direction</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>Direction of the weld.</source>
        <translation>Direção da solda.</translation>
    </message>
    <message>
        <source>Weld Direction</source>
        <translation>Direção da solda</translation>
    </message>
</context>
<context>
    <name>Parameter::Display</name>
    <message>
        <source>Display ruler</source>
        <translation>Mostrar régua</translation>
    </message>
    <message>
        <source>Whether or not we should show this ruler.</source>
        <translation>Indica se esta régua é mostrada.</translation>
    </message>
</context>
<context>
    <name>Parameter::DisplayMode</name>
    <message>
        <source>Display Mode</source>
        <translation>Modo de exibição</translation>
    </message>
    <message>
        <source>Sets a specific viewing mode for the 3D display.</source>
        <translation>Define o modo de exibição 3D.</translation>
    </message>
</context>
<context>
    <name>Parameter::Distance</name>
    <message>
        <source>%1 Distance</source>
        <translation>Distância %1</translation>
    </message>
    <message>
        <source>The acquisition distance on axis %1, refering to (Axis %1 Start)</source>
        <translation>A distância de aquisição no eixo %1, a partir de (início do eixo %1)</translation>
    </message>
</context>
<context>
    <name>Parameter::DotsGrid</name>
    <message>
        <source>Dots Grid</source>
        <translation>Grade de pontos</translation>
    </message>
    <message>
        <source>Enable Dots grid display.</source>
        <translation>Mostra a grade de pontos.</translation>
    </message>
</context>
<context>
    <name>Parameter::DoubleResolution</name>
    <message>
        <source>Double Resolution cannot be active if only one element is used.</source>
        <translation>A resolução dupla não pode estar ativa com um só elemento.</translation>
    </message>
    <message>
        <source>Double Res</source>
        <translation>Res. dupla</translation>
    </message>
    <message>
        <source>Double Resolution</source>
        <translation>Resolução dupla</translation>
    </message>
    <message>
        <source>Option to double the effective resolution of the array by applying alternate odd and even aperture sizes.</source>
        <translation>Opção que dobra a resolução efetiva do arranjo alternando aberturas pares e ímpares.</translation>
    </message>
</context>
<context>
    <name>Parameter::ERS</name>
    <message>
        <source>No equivalent reflector size was found.</source>
        <translation>Nenhum tamanho de refletor equivalente encontrado.</translation>
    </message>
    <message>
        <source>DGS is not active.</source>
        <translation>A DGS não está ativa.</translation>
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
        <translation>%1: a máscara de elementos "%2" contém um caractere diferente de 0 ou 1</translation>
    </message>
    <message>
        <source>All elements of the probe are disabled</source>
        <translation>Todos os elementos do cabeçote estão desativados</translation>
    </message>
    <message>
        <source>Ele. Act. Mask</source>
        <translation>Máscara elem. at.</translation>
    </message>
    <message>
        <source>Element Activation Mask</source>
        <translation>Máscara de ativação dos elementos</translation>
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
        <translation>Mostra os elementos.</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementLayout</name>
    <message>
        <source>Element Layout</source>
        <translation>Disposição dos elementos</translation>
    </message>
    <message>
        <source>The element position inside the probe.</source>
        <translation>A posição do elemento no cabeçote.</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementOffsetDim1</name>
    <message>
        <source>Distance between element 1 and the side of the probe, along dimension 1.</source>
        <translation>Distância entre o elemento 1 e a borda do cabeçote na dimensão 1.</translation>
    </message>
    <message>
        <source>Element Offset Dimension 1</source>
        <translation>Deslocamento dos elementos dimensão 1</translation>
    </message>
    <message>
        <source>Elmt Offset Dim 1</source>
        <translation>Desl. elem. dim 1</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementOffsetDim2</name>
    <message>
        <source>Distance between element 1 and the side of the probe, along dimension 2.</source>
        <translation>Distância entre o elemento 1 e a borda do cabeçote na dimensão 2.</translation>
    </message>
    <message>
        <source>Element Offset Dimension 2</source>
        <translation>Deslocamento dos elementos dimensão 2</translation>
    </message>
    <message>
        <source>Elmt Offset Dim 2</source>
        <translation>Desl. elem. dim 2</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementPitchDim1</name>
    <message>
        <source>Center-to-center distance between elements along dimension 1 (a.k.a. kerf).</source>
        <translation>Distância entre centros dos elementos na dimensão 1 (pitch).</translation>
    </message>
    <message>
        <source>Element Pitch Dimension 1</source>
        <translation>Passo dos elementos dimensão 1</translation>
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
        <translation>Distância entre centros dos elementos na dimensão 2 (pitch).</translation>
    </message>
    <message>
        <source>Element Pitch Dimension 2</source>
        <translation>Passo dos elementos dimensão 2</translation>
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
        <translation>Diâm. elem.</translation>
    </message>
    <message>
        <source>Elmt Size Dim 1</source>
        <translation>Tam. elem. dim 1</translation>
    </message>
    <message>
        <source>Element Diameter</source>
        <translation>Diâmetro do elemento</translation>
    </message>
    <message>
        <source>Element Size Dimension 1</source>
        <translation>Tamanho do elemento dimensão 1</translation>
    </message>
    <message>
        <source>References the size of the elements along the dimension 1.</source>
        <translation>Tamanho dos elementos na dimensão 1.</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementSizeDim2</name>
    <message>
        <source>Element Size Dimension 2</source>
        <translation>Tamanho do elemento dimensão 2</translation>
    </message>
    <message>
        <source>Elmt Size Dim 2</source>
        <translation>Tam. elem. dim 2</translation>
    </message>
    <message>
        <source>References the size of the elements along the dimension 2.</source>
        <translation>Tamanho dos elementos na dimensão 2.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaCLOffset</name>
    <message>
        <source>Enc. Area CL Offset</source>
        <translation>Desl. LC área enc.</translation>
    </message>
    <message>
        <source>Encoder Area CL Offset</source>
        <translation>Deslocamento LC da área do encoder</translation>
    </message>
    <message>
        <source>Encoder Area Center Line Offset</source>
        <translation>Deslocamento da área do encoder em relação à linha central</translation>
    </message>
    <message>
        <source>The offset of the encoding area origin away from the center line.</source>
        <translation>O deslocamento da origem da área codificada em relação à linha central.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaCLPos</name>
    <message>
        <source>Enc. Area CL Pos</source>
        <translation>Pos. LC área enc.</translation>
    </message>
    <message>
        <source>Encoder Area CL Pos</source>
        <translation>Posição LC da área do encoder</translation>
    </message>
    <message>
        <source>Encoder Area Center Line Position</source>
        <translation>Posição da área do encoder na linha central</translation>
    </message>
    <message>
        <source>The offset of the encoding area origin on the center line axis, from the part datum.</source>
        <translation>O deslocamento da origem da área codificada no eixo da linha central, a partir da origem da peça.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaRotation</name>
    <message>
        <source>Enc. Area Rotation</source>
        <translation>Rot. área enc.</translation>
    </message>
    <message>
        <source>Encoder Area Rotation</source>
        <translation>Rotação da área do encoder</translation>
    </message>
    <message>
        <source>The angle of the encoding area scan axis relative to the center line axis.</source>
        <translation>O ângulo do eixo de varredura da área codificada em relação ao eixo da linha central.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedAxisReference</name>
    <message>
        <source>Choose the reference of the encoded axis.</source>
        <translation>Escolha a referência do eixo codificado.</translation>
    </message>
    <message>
        <source>Encoded Axis Ref.</source>
        <translation>Ref. eixo cod.</translation>
    </message>
    <message>
        <source>Encoded Axis Reference</source>
        <translation>Referência do eixo codificado</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedFileSize</name>
    <message>
        <source>Data File Size</source>
        <translation>Tamanho do arquivo de dados</translation>
    </message>
    <message>
        <source>The resulting file size.</source>
        <translation>O tamanho do arquivo resultante.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedScrollingMode</name>
    <message>
        <source>View Scrolling Mode</source>
        <translation>Modo de rolagem da vista</translation>
    </message>
    <message>
        <source>Choose the scrolling mode of the view.</source>
        <translation>Escolha o modo de rolagem da vista.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncoderCalibDistance</name>
    <message>
        <source>Calib Distance</source>
        <translation>Distância cal.</translation>
    </message>
    <message>
        <source>How long the calibration distance should be</source>
        <translation>O comprimento desejado da distância de calibração</translation>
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
        <translation>Insere os detalhes da configuração dos encoders no relatório.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodingSpeedBFMax</name>
    <message>
        <source>Max BF Encod Speed</source>
        <translation>Vel. cod. máx. FF</translation>
    </message>
    <message>
        <source>Max Beamformer Encoding Speed</source>
        <translation>Velocidade de codificação máx. do formador de feixes</translation>
    </message>
    <message>
        <source>Maximum encoding speed (estimated) based on hardware limitation, 25% of duty cycle on beam former.</source>
        <translation>Velocidade de codificação máxima (estimada) pelo limite do hardware: 25% de ciclo de trabalho no formador de feixes.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodingSpeedPhysicMax</name>
    <message>
        <source>Evaluation of the maximal encoding speed based on physics, when working at 100% duty cycle.</source>
        <translation>Estimativa física da velocidade de codificação máxima com ciclo de trabalho de 100%.</translation>
    </message>
    <message>
        <source>Max Phys. Enc. Speed</source>
        <translation>Vel. cod. fís. máx.</translation>
    </message>
    <message>
        <source>Max Physical Encoding Speed</source>
        <translation>Velocidade de codificação física máx.</translation>
    </message>
</context>
<context>
    <name>Parameter::Envelope</name>
    <message>
        <source>Envelope</source>
        <translation>Envoltória</translation>
    </message>
    <message>
        <source>Enable envelope mode.</source>
        <translation>Ativa o modo envoltória.</translation>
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
        <translation>Escolhe a faixa do filtro passa-banda que maximiza a relação sinal/ruído do cabeçote usado.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirmwareVersion</name>
    <message>
        <source>Acquisition Firmware</source>
        <translation>Firmware de aquisição</translation>
    </message>
    <message>
        <source>The firmware version of the acquisition board.</source>
        <translation>A versão do firmware da placa de aquisição.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirstActiveElementRx</name>
    <message>
        <source>First Act Elmt RX</source>
        <translation>1.º elem. ativo R</translation>
    </message>
    <message>
        <source>First Elmt RX</source>
        <translation>1.º elem. R</translation>
    </message>
    <message>
        <source>The First element used in Reception.</source>
        <translation>O primeiro elemento usado na recepção.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirstActiveElementTx</name>
    <message>
        <source>First Act Elmt TX</source>
        <translation>1.º elem. ativo E</translation>
    </message>
    <message>
        <source>First Elmt TX</source>
        <translation>1.º elem. E</translation>
    </message>
    <message>
        <source>The First element used in Transmission.</source>
        <translation>O primeiro elemento usado na emissão.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirstElement</name>
    <message>
        <source>First Element Pin #</source>
        <translation>N.º do pino do primeiro elemento</translation>
    </message>
    <message>
        <source>First Elmt Pin #</source>
        <translation>N.º pino 1.º elem.</translation>
    </message>
    <message>
        <source>The pin on which the probe's first element is connected to on the probe connector.</source>
        <translation>O pino do conector ao qual está ligado o primeiro elemento do cabeçote.</translation>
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
        <translation>Distância focal</translation>
    </message>
    <message>
        <source>Focal distance, please refer to help for advice on setting focal distance for different inspections.</source>
        <translation>Distância focal; consulte a ajuda para ajustá-la conforme a inspeção.</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalDistanceTx</name>
    <message>
        <source>The transmit focal distance cannot be found without a part thickness above 0.</source>
        <translation>A distância focal de emissão não pode ser obtida sem espessura de peça maior que 0.</translation>
    </message>
    <message>
        <source>Focal Dist TX</source>
        <translation>Dist. focal E</translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation>Distância focal</translation>
    </message>
    <message>
        <source>Focal distance, please refer to help for advice on setting focal distance for different inspections.</source>
        <translation>Distância focal; consulte a ajuda para ajustá-la conforme a inspeção.</translation>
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
        <translation>Verifique os ângulos, a focalização e a distância focal na página Varredura.</translation>
    </message>
    <message>
        <source>Correct the start and stop angles or the focalisation on the Scan page.</source>
        <translation>Corrija os ângulos inicial e final ou a focalização na página Varredura.</translation>
    </message>
    <message>
        <source>Correct the active elements on the Scan page.</source>
        <translation>Corrija os elementos ativos na página Varredura.</translation>
    </message>
    <message>
        <source>Lower the number of beams (the angles, the resolution or the elements) on the Scan page.</source>
        <translation>Reduza o número de feixes (ângulos, resolução ou elementos) na página Varredura.</translation>
    </message>
    <message>
        <source>Check the probe, its wedge and the part on the Probe, Wedge and Part pages.</source>
        <translation>Verifique o cabeçote, sua sapata e a peça nas páginas Cabeçote, Sapata e Peça.</translation>
    </message>
    <message>
        <source>the start angle (%1) is above the stop angle (%2). Set a start angle below the stop angle on the Scan page.</source>
        <translation>o ângulo inicial (%1) é maior que o ângulo final (%2). Defina um ângulo inicial menor que o ângulo final na página Varredura.</translation>
    </message>
    <message>
        <source>the angular resolution (%1) makes no steps from the start angle (%2) to the stop angle (%3). Correct it on the Scan page.</source>
        <translation>a resolução angular (%1) não dá passos do ângulo inicial (%2) ao ângulo final (%3). Corrija-a na página Varredura.</translation>
    </message>
    <message>
        <source>The second wedge does not follow the first: choose %1 in "%2" on the Geometry page.</source>
        <translation>A segunda sapata não segue a primeira: escolha %1 em "%2" na página Geometria.</translation>
    </message>
    <message>
        <source>The beams of the two wedges do not meet: widen "%1" on the Geometry page.</source>
        <translation>Os feixes das duas sapatas não se encontram: aumente "%1" na página Geometria.</translation>
    </message>
    <message>
        <source>no probe is selected for the scan. Choose one on the Scan page.</source>
        <translation>nenhum cabeçote está escolhido para a varredura. Escolha um na página Varredura.</translation>
    </message>
    <message>
        <source>a value of the scan, of its probe or of its wedge cannot be used. Check them on the Scan, Probe and Wedge pages.</source>
        <translation>um valor da varredura, do seu cabeçote ou da sua sapata não pode ser usado. Verifique-os nas páginas Varredura, Cabeçote e Sapata.</translation>
    </message>
    <message>
        <source>Focal Law calculation: %1</source>
        <translation>Cálculo das leis focais: %1</translation>
    </message>
    <message>
        <source>the part has no velocity for the wave mode of the scan. Enter it on the Part page or change the wave mode on the Scan page.</source>
        <translation>a peça não tem velocidade para o modo de onda da varredura. Informe-a na página Peça ou mude o modo de onda na página Varredura.</translation>
    </message>
    <message>
        <source>the active elements (%1 to %2) do not fit the probe. Correct the first and last active elements on the Scan page.</source>
        <translation>os elementos ativos (%1 a %2) não cabem no cabeçote. Corrija o primeiro e o último elemento ativo na página Varredura.</translation>
    </message>
    <message>
        <source>the probe %1 has a value the calculation cannot use. Check it on the Probe page.</source>
        <translation>o cabeçote %1 tem um valor que o cálculo não pode usar. Verifique-o na página Cabeçote.</translation>
    </message>
    <message>
        <source>the wedge of the probe %1 has a value the calculation cannot use. Check it on the Wedge page.</source>
        <translation>a sapata do cabeçote %1 tem um valor que o cálculo não pode usar. Verifique-a na página Sapata.</translation>
    </message>
    <message>
        <source>%1 (%2) is not valid. Correct it on the Scan page.</source>
        <translation>%1 (%2) não é válido. Corrija-o na página Varredura.</translation>
    </message>
</context>
<context>
    <name>Parameter::Focalisation</name>
    <message>
        <source>Focalisation</source>
        <translation>Focalização</translation>
    </message>
    <message>
        <source>The measurement used to define the focalisation pattern.</source>
        <translation>A medida que define o modo de focalização.</translation>
    </message>
</context>
<context>
    <name>Parameter::FollowPeak</name>
    <message>
        <source>Gate Follow Peak</source>
        <translation>Seguimento do pico pelo gate</translation>
    </message>
    <message>
        <source>When enabled, the gate will attempt to reposition itself over a peak signal by changing position.</source>
        <translation>Quando ativado, o gate tenta se reposicionar sobre um sinal de pico mudando de posição.</translation>
    </message>
</context>
<context>
    <name>Parameter::FrameQty</name>
    <message>
        <source>The grid holds %1 frames, more than the %2 a file can number.</source>
        <translation>A grade contém %1 quadros, mais que os %2 que um arquivo pode numerar.</translation>
    </message>
</context>
<context>
    <name>Parameter::FrameRange</name>
    <message>
        <source>Frame Range</source>
        <translation>Intervalo de quadros</translation>
    </message>
    <message>
        <source>Length of the zoomed area, in frame quantity.</source>
        <translation>Comprimento da área ampliada, em quadros.</translation>
    </message>
</context>
<context>
    <name>Parameter::FrameStart</name>
    <message>
        <source>Frame Start</source>
        <translation>Quadro inicial</translation>
    </message>
    <message>
        <source>First frame of the zoomed area.</source>
        <translation>Primeiro quadro da área ampliada.</translation>
    </message>
</context>
<context>
    <name>Parameter::Frequency</name>
    <message>
        <source>Defines the center frequency of the probe connected to the device.</source>
        <translation>Frequência central do cabeçote conectado ao equipamento.</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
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
        <translation>Escolha o comportamento do conector E/S.</translation>
    </message>
</context>
<context>
    <name>Parameter::GPIOOutputSignal</name>
    <message>
        <source>Output %1</source>
        <translation>Saída %1</translation>
    </message>
    <message>
        <source>LED %1</source>
        <translation>LED %1</translation>
    </message>
    <message>
        <source>Signal or status used to trigger GPIO port output %1.</source>
        <translation>Sinal ou estado que aciona a saída %1 da porta GPIO.</translation>
    </message>
    <message>
        <source>Signal or status used to trigger LED %1.</source>
        <translation>Sinal ou estado que aciona o LED %1.</translation>
    </message>
</context>
<context>
    <name>Parameter::Gain</name>
    <message>
        <source>%1 Gain</source>
        <translation>%1 Ganho</translation>
    </message>
    <message>
        <source>Changes the level of amplification on each channel, for this scan.</source>
        <translation>Altera o nível de amplificação de cada canal nesta varredura.</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganho</translation>
    </message>
</context>
<context>
    <name>Parameter::GainInfo</name>
    <message>
        <source>Gain</source>
        <translation>Ganho</translation>
    </message>
</context>
<context>
    <name>Parameter::GainRef</name>
    <message>
        <source>Ref Gain</source>
        <translation>Ganho ref.</translation>
    </message>
    <message>
        <source>The reference level of amplification on each channel, for this scan.</source>
        <translation>O nível de amplificação de referência de cada canal nesta varredura.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateAlarmState</name>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>Type of alarm indicator.</source>
        <translation>Tipo de indicador de alarme.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateOneRange</name>
    <message>
        <source>Gate 1 Range</source>
        <translation>Faixa do gate 1</translation>
    </message>
    <message>
        <source>Indicates the range of the first gate.</source>
        <translation>Indica a faixa do primeiro gate.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateOneStart</name>
    <message>
        <source>Gate 1 Start</source>
        <translation>Início do gate 1</translation>
    </message>
    <message>
        <source>Indicates the start position of the first gate.</source>
        <translation>Indica a posição inicial do primeiro gate.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateTwoRange</name>
    <message>
        <source>Gate 2 Range</source>
        <translation>Faixa do gate 2</translation>
    </message>
    <message>
        <source>Indicates the range of the second gate.</source>
        <translation>Indica a faixa do segundo gate.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateTwoStart</name>
    <message>
        <source>Gate 2 Start</source>
        <translation>Início do gate 2</translation>
    </message>
    <message>
        <source>Indicates the start position of the second gate.</source>
        <translation>Indica a posição inicial do segundo gate.</translation>
    </message>
</context>
<context>
    <name>Parameter::GatesAmplitude</name>
    <message>
        <source>Amplitude level of the gate in the A-scan view.</source>
        <translation>Nível de amplitude do gate na vista A-Scan.</translation>
    </message>
    <message>
        <source>Gate Level</source>
        <translation>Nível do gate</translation>
    </message>
</context>
<context>
    <name>Parameter::Grids</name>
    <message>
        <source>Grids</source>
        <translation>Grades</translation>
    </message>
    <message>
        <source>Enable grids display.</source>
        <translation>Mostra as grades.</translation>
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
        <translation>Mostra a ZTA.</translation>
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
        <translation>Zona termicamente afetada</translation>
    </message>
    <message>
        <source>Heat Affected Zone of the inspected part.</source>
        <translation>Zona termicamente afetada da peça inspecionada.</translation>
    </message>
</context>
<context>
    <name>Parameter::Height</name>
    <message>
        <source>Front Height</source>
        <translation>Altura frontal</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>%1 Bevel Height</source>
        <translation>Altura do chanfro %1</translation>
    </message>
    <message>
        <source>%1 Height</source>
        <translation>Altura %1</translation>
    </message>
    <message>
        <source>Bevel height calculated from root to part surface.</source>
        <translation>Altura do chanfro da raiz à superfície da peça.</translation>
    </message>
    <message>
        <source>Height of the wedge.</source>
        <translation>Altura da sapata.</translation>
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
        <translation>Oculta as curvas TCG.</translation>
    </message>
</context>
<context>
    <name>Parameter::HighPrf</name>
    <message>
        <source>High PRF may cause phantom echoes.</source>
        <translation>PRF alta pode causar ecos fantasmas.</translation>
    </message>
</context>
<context>
    <name>Parameter::HighScanPower</name>
    <message>
        <source>High scan power</source>
        <translation>Potência de varredura alta</translation>
    </message>
    <message>
        <source>Power Circuit load exceeded (Tip: calculated using the Voltage, PRF and Pulse Width parameters)</source>
        <translation>Carga do circuito de potência excedida (dica: calculada a partir da tensão, da PRF e da largura de pulso)</translation>
    </message>
    <message>
        <source>Scan Power Requirement is too high (Tip: calculated using the Voltage, PRF and Pulse Width parameters)</source>
        <translation>A potência exigida pelas varreduras é alta demais (dica: calculada a partir da tensão, da PRF e da largura de pulso)</translation>
    </message>
</context>
<context>
    <name>Parameter::HighVoltage</name>
    <message>
        <source>High Voltage (&gt;200V)</source>
        <translation>Alta tensão (&gt;200 V)</translation>
    </message>
</context>
<context>
    <name>Parameter::HorizontalGrid</name>
    <message>
        <source>Horizontal Grid</source>
        <translation>Grade horizontal</translation>
    </message>
    <message>
        <source>Enable horizontal grid display.</source>
        <translation>Mostra a grade horizontal.</translation>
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
        <translation>Mantém só as amostras após o gate IFT.</translation>
    </message>
</context>
<context>
    <name>Parameter::Id</name>
    <message>
        <source>Axis ID</source>
        <translation>ID do eixo</translation>
    </message>
    <message>
        <source>Index of the axis/encoder</source>
        <translation>Número do eixo/encoder</translation>
    </message>
</context>
<context>
    <name>Parameter::IftActive</name>
    <message>
        <source>Enables part interface triggering for this scan.</source>
        <translation>Ativa o disparo pela interface da peça nesta varredura.</translation>
    </message>
    <message>
        <source>IFT Active</source>
        <translation>IFT ativo</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateRange</name>
    <message>
        <source>IFT Gate Range</source>
        <translation>Faixa do gate IFT</translation>
    </message>
    <message>
        <source>IFT Range</source>
        <translation>Faixa IFT</translation>
    </message>
    <message>
        <source>Lapse of time to search for the part interface.</source>
        <translation>Intervalo de busca da interface da peça.</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateStart</name>
    <message>
        <source>IFT Gate Start</source>
        <translation>Início do gate IFT</translation>
    </message>
    <message>
        <source>IFT Start</source>
        <translation>Início IFT</translation>
    </message>
    <message>
        <source>Time at which the part interface search should begin.</source>
        <translation>Instante em que começa a busca da interface da peça.</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateThreshold</name>
    <message>
        <source>IFT Gate Threshold</source>
        <translation>Limiar do gate IFT</translation>
    </message>
    <message>
        <source>IFT Threshold</source>
        <translation>Limiar IFT</translation>
    </message>
    <message>
        <source>Threshold, in %FSH, to consider for the interface trigger.</source>
        <translation>Limiar, em %ATT, do disparo por interface.</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateType</name>
    <message>
        <source>IFT Gate Type</source>
        <translation>Tipo do gate IFT</translation>
    </message>
</context>
<context>
    <name>Parameter::InCalibration</name>
    <message>
        <source>%1 in cal.</source>
        <translation>%1 em cal.</translation>
    </message>
    <message>
        <source>%1 in calibration</source>
        <translation>%1 em calibração</translation>
    </message>
</context>
<context>
    <name>Parameter::IndexEncoder</name>
    <message>
        <source>I.Axis</source>
        <translation>Eixo I</translation>
    </message>
</context>
<context>
    <name>Parameter::IndexFrame</name>
    <message>
        <source>Index Frame</source>
        <translation>Quadro de índice</translation>
    </message>
</context>
<context>
    <name>Parameter::IndexOffset</name>
    <message>
        <source>W%1 Index Off.</source>
        <translation>S%1 desl. índice</translation>
    </message>
    <message>
        <source>Wedge %1 Index Offset</source>
        <translation>Deslocamento de índice da sapata %1</translation>
    </message>
    <message>
        <source>Translate the probe in the x axis according to the origin (Center Line).</source>
        <translation>Desloca o cabeçote no eixo x em relação à origem (linha central).</translation>
    </message>
</context>
<context>
    <name>Parameter::InspectionInfo</name>
    <message>
        <source>Insert the inspection details into the report.</source>
        <translation>Insere os detalhes da inspeção no relatório.</translation>
    </message>
    <message>
        <source>Inspection Info</source>
        <translation>Info inspeção</translation>
    </message>
</context>
<context>
    <name>Parameter::Interpolate</name>
    <message>
        <source>Creates TCG curves for all focal laws based on existing TCG curves.</source>
        <translation>Cria curvas TCG para todas as leis focais a partir das curvas TCG existentes.</translation>
    </message>
    <message>
        <source>Multi-Beam</source>
        <translation>Multifeixe</translation>
    </message>
    <message>
        <source>Multi-Beam Interpolation</source>
        <translation>Interpolação multifeixe</translation>
    </message>
</context>
<context>
    <name>Parameter::Invert</name>
    <message>
        <source>%1 Invert Dir</source>
        <translation>Inverter dir. %1</translation>
    </message>
    <message>
        <source>The invert axis %1 parameter indicates if the encoder axis %1 direction should be reversed.</source>
        <translation>Indica se o sentido do encoder do eixo %1 deve ser invertido.</translation>
    </message>
</context>
<context>
    <name>Parameter::IsBlinking</name>
    <message>
        <source>Blink</source>
        <translation>Piscar</translation>
    </message>
    <message>
        <source>When enabled, the cursor blinks.</source>
        <translation>Quando ativado, o cursor pisca.</translation>
    </message>
</context>
<context>
    <name>Parameter::IsDualPolarity</name>
    <message>
        <source>Dual Polarity</source>
        <translation>Polaridade dupla</translation>
    </message>
    <message>
        <source>Dual Polarity Gate</source>
        <translation>Gate de polaridade dupla</translation>
    </message>
</context>
<context>
    <name>Parameter::IsInScanArea</name>
    <message>
        <source>Is In Scan Area</source>
        <translation>Na área de varredura</translation>
    </message>
</context>
<context>
    <name>Parameter::ItemSelection</name>
    <message>
        <source>Probe</source>
        <translation>Cabeçote</translation>
    </message>
    <message>
        <source>Select a probe.</source>
        <translation>Escolha um cabeçote.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Varredura</translation>
    </message>
    <message>
        <source>Select a scan.</source>
        <translation>Escolha uma varredura.</translation>
    </message>
</context>
<context>
    <name>Parameter::JobCustomerName</name>
    <message>
        <source>Describes the type of job, or the customer name. Printed in the report.</source>
        <translation>Tipo de trabalho ou nome do cliente. Impresso no relatório.</translation>
    </message>
    <message>
        <source>Job/Customer</source>
        <translation>Trabalho/cliente</translation>
    </message>
</context>
<context>
    <name>Parameter::KeepMeasurementBar</name>
    <message>
        <source>During live acquisition or analysis mode, always shows the measurement bar. Otherwise, it is shown only when focusing the views.</source>
        <translation>Na aquisição ou na análise, mostra sempre a barra de medidas. Caso contrário, ela só aparece quando uma vista tem o foco.</translation>
    </message>
    <message>
        <source>Keep Meas. Bar</source>
        <translation>Manter barra med.</translation>
    </message>
</context>
<context>
    <name>Parameter::LWRemovalIndicators</name>
    <message>
        <source>LW Removal Indicator</source>
        <translation>Indicador remoção OL</translation>
    </message>
    <message>
        <source>Show the lateral wave removal indicators in the TOFD and A-SCAN view.</source>
        <translation>Mostra os indicadores de remoção da onda lateral nas vistas TOFD e A-Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::LWRemovalThreshold</name>
    <message>
        <source>LW Removal Factor</source>
        <translation>Fator remoção OL</translation>
    </message>
    <message>
        <source>Lateral Wave Removal Factor</source>
        <translation>Fator de remoção da onda lateral</translation>
    </message>
    <message>
        <source>The factor used to remove the lateral wave.</source>
        <translation>O fator usado para remover a onda lateral.</translation>
    </message>
</context>
<context>
    <name>Parameter::LWVelocity</name>
    <message>
        <source>Adjusts LW velocity of the wedge material. Typical perspex, plexiglas, and ultem : 2.2 to 2.8 mm/µs. Water is 1.48 mm/µs.</source>
        <translation>Ajusta a velocidade OL do material da sapata. Valores típicos de perspex, plexiglas e ultem: 2.2 a 2.8 mm/µs. Água: 1.48 mm/µs.</translation>
    </message>
    <message>
        <source>Wedge Velocity LW</source>
        <translation>Velocidade OL da sapata</translation>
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
        <translation>Idioma da interface do usuário.</translation>
    </message>
</context>
<context>
    <name>Parameter::LastActiveElementId</name>
    <message>
        <source>Last Act Elmt %1</source>
        <translation>Últ. elem. ativo %1</translation>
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
        <translation>recepção</translation>
    </message>
    <message>
        <source>TX</source>
        <translation>E</translation>
    </message>
    <message>
        <source>The Last element used in %1.</source>
        <translation>O último elemento usado na %1.</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>emissão</translation>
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
        <translation>Última calibração</translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWaveIFTPeakPolarity</name>
    <message>
        <source>LW Peak Polarity</source>
        <translation>Polaridade pico OL</translation>
    </message>
    <message>
        <source>Lateral Wave Peak Polarity</source>
        <translation>Polaridade do pico da onda lateral</translation>
    </message>
    <message>
        <source>The peak polarity used for signal straightening.</source>
        <translation>A polaridade do pico usada para endireitar o sinal.</translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWaveIFTTolerance</name>
    <message>
        <source>LW Trig. Tolerance</source>
        <translation>Tolerância disp. OL</translation>
    </message>
    <message>
        <source>Lateral Wave Trigger Tolerance</source>
        <translation>Tolerância do disparo na onda lateral</translation>
    </message>
    <message>
        <source>The tolerance of the trigger used for signal straightening.</source>
        <translation>A tolerância do disparo usado para endireitar o sinal.</translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWavePosition</name>
    <message>
        <source>Measured position of the lateral wave.</source>
        <translation>Posição medida da onda lateral.</translation>
    </message>
    <message>
        <source>Ruler LW Pos.</source>
        <translation>Pos. OL régua</translation>
    </message>
    <message>
        <source>Ruler Lateral Wave Position</source>
        <translation>Posição da onda lateral na régua</translation>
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
        <translation>Régua esquerda</translation>
    </message>
    <message>
        <source>Enable left ruler display.</source>
        <translation>Mostra a régua esquerda.</translation>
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
        <translation>Mostra a legenda.</translation>
    </message>
</context>
<context>
    <name>Parameter::Length</name>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Length of the wedge side. In most cases, this is the longest dimension.</source>
        <translation>Comprimento da lateral da sapata; em geral a maior dimensão.</translation>
    </message>
</context>
<context>
    <name>Parameter::LengthPerTick</name>
    <message>
        <source>%1 Encoder tick width</source>
        <translation>Largura de pulso do encoder %1</translation>
    </message>
    <message>
        <source>%1 tick width</source>
        <translation>Largura de pulso %1</translation>
    </message>
    <message>
        <source>How large each tick increments the axis position</source>
        <translation>Quanto cada pulso avança a posição do eixo</translation>
    </message>
</context>
<context>
    <name>Parameter::LoadFailed</name>
    <message>
        <source>File loading failed</source>
        <translation>Falha ao carregar o arquivo</translation>
    </message>
</context>
<context>
    <name>Parameter::Location</name>
    <message>
        <source>Bevel Location</source>
        <translation>Local do chanfro</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Location of the bevel.</source>
        <translation>Local do chanfro.</translation>
    </message>
</context>
<context>
    <name>Parameter::LocationRef</name>
    <message>
        <source>Describes the specific location on the part. Printed in the report.</source>
        <translation>Local exato na peça. Impresso no relatório.</translation>
    </message>
    <message>
        <source>Location Ref</source>
        <translation>Ref. local</translation>
    </message>
    <message>
        <source>Location Reference</source>
        <translation>Referência do local</translation>
    </message>
</context>
<context>
    <name>Parameter::LockSetup</name>
    <message>
        <source>If set, locks the entire inspection configuration, except for measurement tools.</source>
        <translation>Se ativo, bloqueia toda a configuração da inspeção, exceto as ferramentas de medida.</translation>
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
        <translation>Quando ativado, o cursor não pode ser movido.</translation>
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
        <translation>O identificador único deste cursor.</translation>
    </message>
</context>
<context>
    <name>Parameter::LongWaveVelocity</name>
    <message>
        <source>Longitudinal wave velocity (mm/µs or in/µs).</source>
        <translation>Velocidade da onda longitudinal (mm/µs ou pol/µs).</translation>
    </message>
    <message>
        <source>Velocity LW</source>
        <translation>Velocidade OL</translation>
    </message>
</context>
<context>
    <name>Parameter::LowDiskSpace</name>
    <message>
        <source>Low Disk Space</source>
        <translation>Pouco espaço em disco</translation>
    </message>
    <message>
        <source>Low Space</source>
        <translation>Pouco espaço</translation>
    </message>
    <message>
        <source>Whether or not the storage device is running low on disk space.</source>
        <translation>Indica se o dispositivo de armazenamento está ficando sem espaço em disco.</translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalActive</name>
    <message>
        <source>Activate LW Removal</source>
        <translation>Ativar remoção OL</translation>
    </message>
    <message>
        <source>Activate Lateral Wave Removal</source>
        <translation>Ativar remoção da onda lateral</translation>
    </message>
    <message>
        <source>Activate the LW removal feature. The result is shown in the TOFD view.</source>
        <translation>Ativa a remoção da onda lateral. O resultado aparece na vista TOFD.</translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalZoneRange</name>
    <message>
        <source>LW Zone Range</source>
        <translation>Faixa zona OL</translation>
    </message>
    <message>
        <source>Lateral Wave Zone Range</source>
        <translation>Faixa da zona da onda lateral</translation>
    </message>
    <message>
        <source>The range of the zone where LW removal is applied.</source>
        <translation>A faixa da zona onde a onda lateral é removida.</translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalZoneStart</name>
    <message>
        <source>LW Zone Start</source>
        <translation>Início zona OL</translation>
    </message>
    <message>
        <source>Lateral Wave Zone Start</source>
        <translation>Início da zona da onda lateral</translation>
    </message>
    <message>
        <source>The start position of the zone where LW removal is applied.</source>
        <translation>A posição inicial da zona onde a onda lateral é removida.</translation>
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
        <translation>Fabricante do cabeçote. Impresso no relatório.</translation>
    </message>
    <message>
        <source>Wedge manufacturing company. Printed in the report.</source>
        <translation>Fabricante da sapata. Impresso no relatório.</translation>
    </message>
</context>
<context>
    <name>Parameter::MasterProbeName</name>
    <message>
        <source>W%1 Follows</source>
        <translation>S%1 segue</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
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
        <translation>Material inspecionado.</translation>
    </message>
</context>
<context>
    <name>Parameter::MaxFrameRate</name>
    <message>
        <source>Target Frame Rate</source>
        <translation>Taxa de quadros alvo</translation>
    </message>
    <message>
        <source>Max Frame Rate</source>
        <translation>Taxa de quadros máx.</translation>
    </message>
    <message>
        <source>Maximum Frame Rate</source>
        <translation>Taxa de quadros máxima</translation>
    </message>
    <message>
        <source>Frame rate limit, in images per second. (Does not apply when encoded)</source>
        <translation>Limite de taxa de quadros, em imagens por segundo. (Não vale no modo codificado)</translation>
    </message>
</context>
<context>
    <name>Parameter::MaxVoltageAlgo</name>
    <message>
        <source>Invalid value string</source>
        <translation>Texto de valor inválido</translation>
    </message>
    <message>
        <source>Incorrect number of argument for power function, found %1, need 2</source>
        <translation>Número de argumentos incorreto para a função potência: %1 encontrados, 2 necessários</translation>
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
        <translation>Posição de profundidade máxima</translation>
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
        <translation>Posição de profundidade relativa máxima</translation>
    </message>
</context>
<context>
    <name>Parameter::MeasureItemSelection</name>
    <message>
        <source>Measurement Selection</source>
        <translation>Seleção da medida</translation>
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
        <translation>Percurso início do gate</translation>
    </message>
    <message>
        <source>Gate Stop Path</source>
        <translation>Percurso fim do gate</translation>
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
        <translation>Posição de profundidade mínima</translation>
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
        <translation>Posição de profundidade relativa mínima</translation>
    </message>
</context>
<context>
    <name>Parameter::Model</name>
    <message>
        <source>Model #</source>
        <translation>N.º do modelo</translation>
    </message>
    <message>
        <source>Model number or brand of the probe. Printed in the report.</source>
        <translation>Número do modelo ou marca do cabeçote. Impresso no relatório.</translation>
    </message>
    <message>
        <source>Model number or brand of the wedge. Printed in the report.</source>
        <translation>Número do modelo ou marca da sapata. Impresso no relatório.</translation>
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
        <translation>Nome do encoder</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>The name of the encoders setup. For identification purposes only.</source>
        <translation>O nome da configuração dos encoders, só para identificação.</translation>
    </message>
</context>
<context>
    <name>Parameter::NameGeneration</name>
    <message>
        <source>Identifier appended to file name when saving new data files.</source>
        <translation>Identificador acrescentado ao nome dos novos arquivos de dados ao salvar.</translation>
    </message>
    <message>
        <source>Name Generation</source>
        <translation>Geração do nome</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElements</name>
    <message>
        <source>Nb Elmts</source>
        <translation>Qtd. elem.</translation>
    </message>
    <message>
        <source>Number of Elements</source>
        <translation>Número de elementos</translation>
    </message>
    <message>
        <source>The number of elements in the probe.</source>
        <translation>O número de elementos do cabeçote.</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsDim1</name>
    <message>
        <source>Nb Elmt Dim 1</source>
        <translation>Qtd. elem. dim 1</translation>
    </message>
    <message>
        <source>Number of Elements Dimension 1</source>
        <translation>Número de elementos dimensão 1</translation>
    </message>
    <message>
        <source>The number of elements in the first dimension of the probe.</source>
        <translation>O número de elementos na primeira dimensão do cabeçote.</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsDim2</name>
    <message>
        <source>Nb Elmt Dim 2</source>
        <translation>Qtd. elem. dim 2</translation>
    </message>
    <message>
        <source>Number of Elements Dimension 2</source>
        <translation>Número de elementos dimensão 2</translation>
    </message>
    <message>
        <source>The number of elements in the second dimension of the probe.</source>
        <translation>O número de elementos na segunda dimensão do cabeçote.</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsUsed</name>
    <message>
        <source>Same channel is used as TX and RX but with two different muxes.</source>
        <translation>O mesmo canal é usado em emissão e recepção, mas com dois multiplexadores diferentes.</translation>
    </message>
    <message>
        <source>Number of elements used cannot be higher than %1 when sectorial scan is used.</source>
        <translation>Com varredura setorial não se podem usar mais de %1 elementos.</translation>
    </message>
</context>
<context>
    <name>Parameter::NearField</name>
    <message>
        <source>Near Field</source>
        <translation>Campo próximo</translation>
    </message>
    <message>
        <source>Enable near field display.</source>
        <translation>Mostra o campo próximo.</translation>
    </message>
</context>
<context>
    <name>Parameter::NonDefaultAcqFreq</name>
    <message>
        <source>Non-default Acquisition Frequency</source>
        <translation>Frequência de aquisição não padrão</translation>
    </message>
</context>
<context>
    <name>Parameter::OffsetCenter</name>
    <message>
        <source>%1 Bevel Height Offset</source>
        <translation>Deslocamento de altura do chanfro %1</translation>
    </message>
    <message>
        <source>%1 Height Offset</source>
        <translation>Deslocamento de altura %1</translation>
    </message>
    <message>
        <source>Bevel height offset.</source>
        <translation>Deslocamento de altura do chanfro.</translation>
    </message>
</context>
<context>
    <name>Parameter::OffsetCenterX</name>
    <message>
        <source>%1 Bevel X Offset</source>
        <translation>Deslocamento X do chanfro %1</translation>
    </message>
    <message>
        <source>%1 X Offset</source>
        <translation>Deslocamento X %1</translation>
    </message>
    <message>
        <source>Bevel X offset.</source>
        <translation>Deslocamento X do chanfro.</translation>
    </message>
</context>
<context>
    <name>Parameter::OperatorName</name>
    <message>
        <source>Name of the operator/inspector. Printed in the report.</source>
        <translation>Nome do operador/inspetor. Impresso no relatório.</translation>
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
        <translation>Qualificação</translation>
    </message>
    <message>
        <source>Qualification(s) of the operator/inspector. Printed in the report.</source>
        <translation>Qualificação(ões) do operador/inspetor. Impressa(s) no relatório.</translation>
    </message>
</context>
<context>
    <name>Parameter::Orientation</name>
    <message>
        <source>View Orientation</source>
        <translation>Orientação da vista</translation>
    </message>
    <message>
        <source>Choose the orientation of the view.</source>
        <translation>Escolha a orientação da vista.</translation>
    </message>
</context>
<context>
    <name>Parameter::OverlayNbSkips</name>
    <message>
        <source>Half Skip</source>
        <translation>Meio salto</translation>
    </message>
    <message>
        <source>Half Skip Overlays</source>
        <translation>Sobreposições de meio salto</translation>
    </message>
    <message>
        <source>Number of parts (half-skips) to display in 3D view.</source>
        <translation>Número de partes (meios saltos) exibidas na vista 3D.</translation>
    </message>
    <message>
        <source>Number of parts (half-skips) to display in 2D view.</source>
        <translation>Número de meios saltos a mostrar na vista 2D.</translation>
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
        <translation>Este equipamento não suporta PA e UT simultâneos.</translation>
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
        <translation>Espaçamento entre centros dos cabeçotes</translation>
    </message>
    <message>
        <source>Enable Probe Center Spacing display (TOFD only).</source>
        <translation>Mostra a distância entre cabeçotes (só TOFD).</translation>
    </message>
</context>
<context>
    <name>Parameter::PRF</name>
    <message>
        <source>Controls the maximum A-Scan pulser repetition frequency. The actual PRF may be reduced by range and delay settings. See manual.</source>
        <translation>Define a frequência de repetição máxima do pulsador. A PRF real pode diminuir pelos ajustes de faixa e atraso. Veja o manual.</translation>
    </message>
    <message>
        <source>Max PRF</source>
        <translation>PRF máx.</translation>
    </message>
    <message>
        <source>Max Pulse Repetition Freq</source>
        <translation>Freq. de repetição máx.</translation>
    </message>
</context>
<context>
    <name>Parameter::Palette</name>
    <message>
        <source>View Palette</source>
        <translation>Paleta da vista</translation>
    </message>
    <message>
        <source>Selects the color palette used to show the amplitude or depth in views.</source>
        <translation>Escolhe a paleta de cores da amplitude ou da profundidade nas vistas.</translation>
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
        <translation>Peça</translation>
    </message>
    <message>
        <source>Enable part display.</source>
        <translation>Mostra a peça.</translation>
    </message>
</context>
<context>
    <name>Parameter::PartGeometry</name>
    <message>
        <source>Part Geometry</source>
        <translation>Geometria da peça</translation>
    </message>
    <message>
        <source>Shape of the part to inspect.</source>
        <translation>Forma da peça a inspecionar.</translation>
    </message>
</context>
<context>
    <name>Parameter::PartOverlay</name>
    <message>
        <source>Part Overlay</source>
        <translation>Sobreposição da peça</translation>
    </message>
    <message>
        <source>Enable part overlay display.</source>
        <translation>Mostra a sobreposição da peça.</translation>
    </message>
</context>
<context>
    <name>Parameter::PartSerialNumber</name>
    <message>
        <source>Serial #</source>
        <translation>N.º de série</translation>
    </message>
    <message>
        <source>Serial number of the part currently being inspected. Printed in the report.</source>
        <translation>Número de série da peça inspecionada. Impresso no relatório.</translation>
    </message>
</context>
<context>
    <name>Parameter::PitchCatch</name>
    <message>
        <source>Are the probes used in pitch-and-catch?</source>
        <translation>Os cabeçotes são usados em emissão-recepção separadas?</translation>
    </message>
    <message>
        <source>Pitch and Catch</source>
        <translation>Emissão-recepção separadas</translation>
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
        <translation>Economia de energia</translation>
    </message>
    <message>
        <source>Power saving options.</source>
        <translation>Opções de economia de energia.</translation>
    </message>
</context>
<context>
    <name>Parameter::PowerSupply</name>
    <message>
        <source>Total Power</source>
        <translation>Potência total</translation>
    </message>
</context>
<context>
    <name>Parameter::Probe</name>
    <message>
        <source>P%1 - %2</source>
        <translation>C%1 - %2</translation>
    </message>
    <message>
        <source>P%1</source>
        <translation>C%1</translation>
    </message>
    <message>
        <source>A phased-array probe uses at most 128 elements.</source>
        <translation>Um cabeçote de arranjo de fases usa no máximo 128 elementos.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeBackDistance</name>
    <message>
        <source>Probe Back Dist</source>
        <translation>Dist. traseira cab.</translation>
    </message>
    <message>
        <source>Probe Back Distance</source>
        <translation>Distância traseira do cabeçote</translation>
    </message>
    <message>
        <source>Probe offset on wedge, referenced from the back of the wedge.</source>
        <translation>Posição do cabeçote na sapata, medida a partir da traseira da sapata.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenter3d</name>
    <message>
        <source>Probe Center (3D)</source>
        <translation>Centro do cabeçote (3D)</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenterFromBack</name>
    <message>
        <source>Probe Center</source>
        <translation>Centro do cabeçote</translation>
    </message>
    <message>
        <source>Probe Center From Wedge Back</source>
        <translation>Centro do cabeçote a partir da traseira da sapata</translation>
    </message>
    <message>
        <source>Probe offset on wedge, referenced from the probe elements center to the back of the wedge.</source>
        <translation>Posição do cabeçote na sapata, do centro dos elementos à traseira da sapata.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenterSpacing</name>
    <message>
        <source>W%1 Spacing/PCS</source>
        <translation>S%1 espaçamento/PCS</translation>
    </message>
    <message>
        <source>W%1 Probe Center Spacing</source>
        <translation>S%1 espaçamento entre centros (PCS)</translation>
    </message>
    <message>
        <source>Distance between interface center of each associated probe.</source>
        <translation>Distância entre os centros de interface dos cabeçotes associados.</translation>
    </message>
    <message>
        <source>Distance between interface center of each probe used in this scan.</source>
        <translation>Distância entre os centros de interface dos cabeçotes desta varredura.</translation>
    </message>
    <message>
        <source>PCS</source>
        <translation>PCS</translation>
    </message>
    <message>
        <source>Probe Center Spacing</source>
        <translation>Espaçamento entre centros dos cabeçotes</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeInfo</name>
    <message>
        <source>Insert the probe configuration details into the report.</source>
        <translation>Insere os detalhes da configuração dos cabeçotes no relatório.</translation>
    </message>
    <message>
        <source>Probe Info</source>
        <translation>Info cabeçote</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeInset</name>
    <message>
        <source>Depth of the probe insertion in the wedge.</source>
        <translation>Profundidade de inserção do cabeçote na sapata.</translation>
    </message>
    <message>
        <source>Probe Inset</source>
        <translation>Inserção do cabeçote</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeNameRx</name>
    <message>
        <source>Probe RX</source>
        <translation>Cabeçote R</translation>
    </message>
    <message>
        <source>The receive probe used for this scan.</source>
        <translation>O cabeçote receptor desta varredura.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeNameTx</name>
    <message>
        <source>Probe TX</source>
        <translation>Cabeçote E</translation>
    </message>
    <message>
        <source>Probe TX/RX</source>
        <translation>Cabeçote E/R</translation>
    </message>
    <message>
        <source>The transmit probe used for this scan.</source>
        <translation>O cabeçote emissor desta varredura.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeQty</name>
    <message>
        <source>Choose the number of probes you are using. For a pulse-echo setup, choose 1. For a pitch-&amp;-catch or tandem setup, choose 2.</source>
        <translation>Escolha o número de cabeçotes: 1 em pulso-eco, 2 em emissão-recepção separadas ou tandem.</translation>
    </message>
    <message>
        <source>Probe Qty</source>
        <translation>Qtd. cabeçotes</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeSideDistance</name>
    <message>
        <source>Probe Side Dist</source>
        <translation>Dist. lateral cab.</translation>
    </message>
    <message>
        <source>Probe Side Distance</source>
        <translation>Distância lateral do cabeçote</translation>
    </message>
    <message>
        <source>Probe offset on wedge,referenced from the side of the wedge.</source>
        <translation>Posição do cabeçote na sapata, medida a partir da lateral da sapata.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbesPinOverlap</name>
    <message>
        <source>Probes Pin Overlap</source>
        <translation>Sobreposição de pinos dos cabeçotes</translation>
    </message>
</context>
<context>
    <name>Parameter::ProcedureRef</name>
    <message>
        <source>Custom Procedure Reference identifier. Printed in the report.</source>
        <translation>Identificador do procedimento aplicado. Impresso no relatório.</translation>
    </message>
    <message>
        <source>Procedure Ref</source>
        <translation>Ref. procedimento</translation>
    </message>
    <message>
        <source>Procedure Reference</source>
        <translation>Referência do procedimento</translation>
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
        <translation>Forma de onda usada para excitar o transdutor.</translation>
    </message>
</context>
<context>
    <name>Parameter::PulseWidth</name>
    <message>
        <source>Adjusts the width of the square wave pulser for all channels. Adjust to match the half cycle wavelength for the probe being used.</source>
        <translation>Ajusta a largura do pulso quadrado de todos os canais; ajuste ao meio período do cabeçote usado.</translation>
    </message>
    <message>
        <source>Pulse Width</source>
        <translation>Largura de pulso</translation>
    </message>
</context>
<context>
    <name>Parameter::Radius</name>
    <message>
        <source>%1 Bevel Radius</source>
        <translation>Raio do chanfro %1</translation>
    </message>
    <message>
        <source>%1 Radius</source>
        <translation>Raio %1</translation>
    </message>
    <message>
        <source>Part Radius</source>
        <translation>Raio da peça</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raio</translation>
    </message>
    <message>
        <source>Radius of the bevel curve.</source>
        <translation>Raio da curva do chanfro.</translation>
    </message>
    <message>
        <source>Radius of the pipe.</source>
        <translation>Raio do tubo.</translation>
    </message>
    <message>
        <source>The radius of curvature of the wedge.</source>
        <translation>O raio de curvatura da sapata.</translation>
    </message>
</context>
<context>
    <name>Parameter::RangePath</name>
    <message>
        <source>Length of the scan, for all beams.</source>
        <translation>Comprimento da varredura, para todos os feixes.</translation>
    </message>
    <message>
        <source>Range Path</source>
        <translation>Faixa de percurso</translation>
    </message>
</context>
<context>
    <name>Parameter::RangeTime</name>
    <message>
        <source>Range Time</source>
        <translation>Faixa de tempo</translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDevice</name>
    <message>
        <source>Rec. Device</source>
        <translation>Disp. grav.</translation>
    </message>
    <message>
        <source>Recording Device</source>
        <translation>Dispositivo de gravação</translation>
    </message>
    <message>
        <source>Select the device to use for recording.</source>
        <translation>Escolha o dispositivo de gravação.</translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDeviceReady</name>
    <message>
        <source>Is the currently selected device ready for recording?</source>
        <translation>O dispositivo escolhido está pronto para gravar?</translation>
    </message>
    <message>
        <source>Rec. Dev. Ready</source>
        <translation>Disp. pronto</translation>
    </message>
    <message>
        <source>Recording Device Ready</source>
        <translation>Dispositivo de gravação pronto</translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDuration</name>
    <message>
        <source>Recording duration</source>
        <translation>Duração da gravação</translation>
    </message>
    <message>
        <source>Set the time of recording in seconds. The timer ends then the recording stops.</source>
        <translation>Duração da gravação em segundos. Ao fim do temporizador a gravação para.</translation>
    </message>
</context>
<context>
    <name>Parameter::RefAmplitude</name>
    <message>
        <source>The desired reference amplitude.</source>
        <translation>A amplitude de referência desejada.</translation>
    </message>
    <message>
        <source>(Used as reference for AWS, TCG and sensitivity)</source>
        <translation>(Usada como referência para AWS, TCG e sensibilidade)</translation>
    </message>
    <message>
        <source>Ref Amplitude</source>
        <translation>Ampl. de ref.</translation>
    </message>
    <message>
        <source>Reference Amplitude</source>
        <translation>Amplitude de referência</translation>
    </message>
    <message>
        <source>The peak amplitude is saturated.</source>
        <translation>A amplitude do pico está saturada.</translation>
    </message>
</context>
<context>
    <name>Parameter::RefDb</name>
    <message>
        <source>No echo to compare with the reference.</source>
        <translation>Nenhum eco para comparar com a referência.</translation>
    </message>
    <message>
        <source>Reference dB</source>
        <translation>dB de referência</translation>
    </message>
</context>
<context>
    <name>Parameter::RefTolerance</name>
    <message>
        <source>Acceptable margin of error for the TCG reference amplitude.</source>
        <translation>Margem de erro aceitável da amplitude de referência TCG.</translation>
    </message>
    <message>
        <source>Amp Tolerance</source>
        <translation>Tolerância ampl.</translation>
    </message>
    <message>
        <source>TCG Amplitude Tolerance</source>
        <translation>Tolerância de amplitude TCG</translation>
    </message>
</context>
<context>
    <name>Parameter::ReferenceAScan</name>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Reference A-Scan</source>
        <translation>A-Scan de referência</translation>
    </message>
    <message>
        <source>Selects the Reference A-Scan to display in the view background.</source>
        <translation>Escolhe o A-Scan de referência mostrado no fundo da vista.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorFirstDepth</name>
    <message>
        <source>Depth of the first reflector (Side-Drilled Hole or Thickness).</source>
        <translation>Profundidade do primeiro refletor (furo lateral ou espessura).</translation>
    </message>
    <message>
        <source>First Depth</source>
        <translation>Primeira profundidade</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorInterval</name>
    <message>
        <source>Depth Interval</source>
        <translation>Intervalo de profundidade</translation>
    </message>
    <message>
        <source>Distance between each reflector, in depth. Used to increment automatically the depth, for convenience.</source>
        <translation>Distância em profundidade entre refletores, para incrementar a profundidade automaticamente.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorOne</name>
    <message>
        <source>Position of the first reflector. First reference Radius (Path), SDH (Depth) or Thickness (Depth).</source>
        <translation>Posição do primeiro refletor: primeiro raio de referência (percurso), furo lateral (profundidade) ou espessura (profundidade).</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorTwo</name>
    <message>
        <source>Position of the second reflector. Second reference Radius (Path), SDH (Depth) or Thickness (Depth).</source>
        <translation>Posição do segundo refletor: segundo raio de referência (percurso), furo lateral (profundidade) ou espessura (profundidade).</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorZoneThickness</name>
    <message>
        <source>Box Height</source>
        <translation>Altura da caixa</translation>
    </message>
    <message>
        <source>Thickness of the zone of interest around the reflector. Any data outside this zone will not be considered.</source>
        <translation>Espessura da zona de interesse ao redor do refletor. Dados fora dela são ignorados.</translation>
    </message>
</context>
<context>
    <name>Parameter::RefractedAngle</name>
    <message>
        <source>Refracted Angle</source>
        <translation>Ângulo refratado</translation>
    </message>
    <message>
        <source>Defines the refracted angle of the beam in part (using part velocity).</source>
        <translation>Ângulo refratado do feixe na peça (com a velocidade da peça).</translation>
    </message>
</context>
<context>
    <name>Parameter::RejectMode</name>
    <message>
        <source>Activates signal flattening when the signal is below the threshold.</source>
        <translation>Achata o sinal quando está abaixo do limiar.</translation>
    </message>
    <message>
        <source>Rejection</source>
        <translation>Rejeição</translation>
    </message>
</context>
<context>
    <name>Parameter::RejectThreshold</name>
    <message>
        <source>Reject Threshold</source>
        <translation>Limiar de rejeição</translation>
    </message>
    <message>
        <source>Rejection Threshold</source>
        <translation>Limiar de rejeição</translation>
    </message>
    <message>
        <source>Signal threshold below which samples are rejected.</source>
        <translation>Limiar de sinal abaixo do qual as amostras são rejeitadas.</translation>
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
        <translation>Caminho do arquivo de logotipo</translation>
    </message>
    <message>
        <source>Logo file path to include in report.</source>
        <translation>Caminho do arquivo de logotipo a incluir no relatório.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReportType</name>
    <message>
        <source>Either Short or Long (detailed).</source>
        <translation>Curto ou longo (detalhado).</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Tipo de relatório</translation>
    </message>
</context>
<context>
    <name>Parameter::ResetPositionTo</name>
    <message>
        <source>%1 Reset Pos</source>
        <translation>Pos. reinício %1</translation>
    </message>
    <message>
        <source>%1 Reset Position</source>
        <translation>Posição de reinício %1</translation>
    </message>
    <message>
        <source>The position of the encoder on reset, on axis %1 (refering to part datum).</source>
        <translation>A posição do encoder ao reiniciar, no eixo %1 (em relação à origem da peça).</translation>
    </message>
</context>
<context>
    <name>Parameter::Resolution</name>
    <message>
        <source>%1 Enc Resol.</source>
        <translation>Resol. enc. %1</translation>
    </message>
    <message>
        <source>%1 Encoder Resolution</source>
        <translation>Resolução do encoder %1</translation>
    </message>
    <message>
        <source>The encoder's resolution (ticks/mm) or (ticks/inch)</source>
        <translation>A resolução do encoder (pulsos/mm) ou (pulsos/pol)</translation>
    </message>
</context>
<context>
    <name>Parameter::RightRuler</name>
    <message>
        <source>Right Ruler</source>
        <translation>Régua direita</translation>
    </message>
    <message>
        <source>Enable right ruler display.</source>
        <translation>Mostra a régua direita.</translation>
    </message>
</context>
<context>
    <name>Parameter::RoofAngle</name>
    <message>
        <source>Defines actual machined angle of the roof angle.</source>
        <translation>Ângulo de teto realmente usinado.</translation>
    </message>
    <message>
        <source>Roof Angle</source>
        <translation>Ângulo de teto</translation>
    </message>
</context>
<context>
    <name>Parameter::RootFaceLeft</name>
    <message>
        <source>Face Left</source>
        <translation>Nariz esquerdo</translation>
    </message>
    <message>
        <source>Length of root face left.</source>
        <translation>Altura do nariz esquerdo.</translation>
    </message>
    <message>
        <source>Root Face Left</source>
        <translation>Nariz esquerdo</translation>
    </message>
</context>
<context>
    <name>Parameter::RootFaceRight</name>
    <message>
        <source>Face Right</source>
        <translation>Nariz direito</translation>
    </message>
    <message>
        <source>Length of root face right.</source>
        <translation>Altura do nariz direito.</translation>
    </message>
    <message>
        <source>Root Face Right</source>
        <translation>Nariz direito</translation>
    </message>
</context>
<context>
    <name>Parameter::RootGap</name>
    <message>
        <source>Root Gap</source>
        <translation>Abertura de raiz</translation>
    </message>
    <message>
        <source>Root gap distance.</source>
        <translation>Abertura de raiz.</translation>
    </message>
</context>
<context>
    <name>Parameter::RotationX</name>
    <message>
        <source>X Rotation</source>
        <translation>Rotação X</translation>
    </message>
    <message>
        <source>Rotate the probe around the x axis relative to the origin.</source>
        <translation>Gira o cabeçote em torno do eixo x em relação à origem.</translation>
    </message>
</context>
<context>
    <name>Parameter::RotationY</name>
    <message>
        <source>Y Rotation</source>
        <translation>Rotação Y</translation>
    </message>
    <message>
        <source>Rotate the probe around the y axis relative to the origin.</source>
        <translation>Gira o cabeçote em torno do eixo y em relação à origem.</translation>
    </message>
</context>
<context>
    <name>Parameter::RotationZ</name>
    <message>
        <source>W%1 Rotation</source>
        <translation>S%1 rotação</translation>
    </message>
    <message>
        <source>Wedge %1 Rotation</source>
        <translation>Rotação da sapata %1</translation>
    </message>
    <message>
        <source>Rotate the probe around the z axis relative to the origin.</source>
        <translation>Gira o cabeçote em torno do eixo z em relação à origem.</translation>
    </message>
</context>
<context>
    <name>Parameter::Rulers</name>
    <message>
        <source>Rulers</source>
        <translation>Réguas</translation>
    </message>
    <message>
        <source>Enable rulers display.</source>
        <translation>Mostra as réguas.</translation>
    </message>
</context>
<context>
    <name>Parameter::Sample</name>
    <message>
        <source>Sample #</source>
        <translation>N.º da amostra</translation>
    </message>
</context>
<context>
    <name>Parameter::SamplesPerMm</name>
    <message>
        <source>Path Res.</source>
        <translation>Res. percurso</translation>
    </message>
    <message>
        <source>Path Resolution</source>
        <translation>Resolução do percurso</translation>
    </message>
    <message>
        <source>The scanning resolution, either in samples/mm or samples/inch.</source>
        <translation>A resolução de amostragem, em amostras/mm ou amostras/pol.</translation>
    </message>
</context>
<context>
    <name>Parameter::Scan</name>
    <message>
        <source>No probe selected or no appropriate probe available.</source>
        <translation>Nenhum cabeçote selecionado ou nenhum cabeçote adequado disponível.</translation>
    </message>
    <message>
        <source>S%1 - %2</source>
        <translation>V%1 - %2</translation>
    </message>
    <message>
        <source>S%1</source>
        <translation>V%1</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanAxisDisplay</name>
    <message>
        <source>Scan Axis</source>
        <translation>Eixo de varredura</translation>
    </message>
    <message>
        <source>Enable scan axis display.</source>
        <translation>Mostra o eixo de varredura.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanDutyCycle</name>
    <message>
        <source>Over duty-cycle, lower PRF and/or shorten acquisition range</source>
        <translation>Ciclo de trabalho excedido: reduza a PRF e/ou encurte a faixa de aquisição</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanEncoder</name>
    <message>
        <source>S.Axis</source>
        <translation>Eixo V</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanFrame</name>
    <message>
        <source>Scan Frame</source>
        <translation>Quadro de varredura</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanInfo</name>
    <message>
        <source>Insert the scan configuration details into the report.</source>
        <translation>Insere os detalhes da configuração das varreduras no relatório.</translation>
    </message>
    <message>
        <source>Scan Info</source>
        <translation>Info varredura</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanMono</name>
    <message>
        <source>"%1" : Incompatible Probe Selected. Mono-Element scans require mono-element probes.</source>
        <translation>"%1": cabeçote incompatível. Varreduras monoelemento exigem cabeçotes monoelemento.</translation>
    </message>
    <message>
        <source>No probe selected or no appropriate probe available.</source>
        <translation>Nenhum cabeçote selecionado ou nenhum cabeçote adequado disponível.</translation>
    </message>
    <message>
        <source>Cannot perform 2 mono-element scan on the same mono-channel</source>
        <translation>Não é possível fazer 2 varreduras monoelemento no mesmo canal monoelemento</translation>
    </message>
    <message>
        <source>TX probe must either be connected to "%1" or "%2".</source>
        <translation>O cabeçote emissor deve estar conectado a "%1" ou a "%2".</translation>
    </message>
    <message>
        <source>TX probe is connected to "%1", RX probe must be connected to "%2".</source>
        <translation>O cabeçote emissor está conectado a "%1"; o receptor deve estar conectado a "%2".</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanMonoTOFD</name>
    <message>
        <source>TOFD probes must be on wedges.</source>
        <translation>Cabeçotes TOFD devem estar em sapatas.</translation>
    </message>
    <message>
        <source>TOFD scans require two probes and at least one is missing.</source>
        <translation>Varreduras TOFD exigem dois cabeçotes e falta pelo menos um.</translation>
    </message>
    <message>
        <source>Dual Crystal probes are not compatible with TOFD scans.</source>
        <translation>Cabeçotes de duplo cristal não são compatíveis com varreduras TOFD.</translation>
    </message>
    <message>
        <source>TOFD scans require identical Refracted Angles for both wedges.</source>
        <translation>Varreduras TOFD exigem ângulos refratados idênticos nas duas sapatas.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanOffset</name>
    <message>
        <source>W%1 Scan Off.</source>
        <translation>S%1 desl. varredura</translation>
    </message>
    <message>
        <source>Wedge %1 Scan Offset</source>
        <translation>Deslocamento de varredura da sapata %1</translation>
    </message>
    <message>
        <source>Translate the probe in the y axis according to the origin.</source>
        <translation>Desloca o cabeçote no eixo y em relação à origem.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanPA</name>
    <message>
        <source>Incompatible Probe Selected. Phased-array scans require phased-array probes.</source>
        <translation>Cabeçote incompatível. Varreduras de arranjo de fases exigem cabeçotes de arranjo de fases.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanPower</name>
    <message>
        <source>Scan Power Requirement</source>
        <translation>Potência exigida pelas varreduras</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanQty</name>
    <message>
        <source>Scan Qty</source>
        <translation>Qtd. varreduras</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanSampleIndex</name>
    <message>
        <source>Absolute Sample #</source>
        <translation>N.º absoluto da amostra</translation>
    </message>
</context>
<context>
    <name>Parameter::Screen</name>
    <message>
        <source>Screen Brightness</source>
        <translation>Brilho da tela</translation>
    </message>
    <message>
        <source>Adjusts the brightness of the screen.</source>
        <translation>Ajusta o brilho da tela.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScrollBar</name>
    <message>
        <source>ScrollBar</source>
        <translation>Barra de rolagem</translation>
    </message>
    <message>
        <source>Scroll Bar.</source>
        <translation>Barra de rolagem.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScrollingMode</name>
    <message>
        <source>View Scrolling Mode</source>
        <translation>Modo de rolagem da vista</translation>
    </message>
    <message>
        <source>Choose the scrolling mode of the view.</source>
        <translation>Escolha o modo de rolagem da vista.</translation>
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
        <translation>Seleção da medida %1</translation>
    </message>
    <message>
        <source>Select which measurement you want at position %1 in the measurement bar.</source>
        <translation>Escolha a medida desejada na posição %1 da barra de medidas.</translation>
    </message>
</context>
<context>
    <name>Parameter::SensitivityAmplitudeTolerance</name>
    <message>
        <source>Amp Tolerance</source>
        <translation>Tolerância ampl.</translation>
    </message>
    <message>
        <source>Amplitude Tolerance</source>
        <translation>Tolerância de amplitude</translation>
    </message>
    <message>
        <source>The acceptable tolerance around the desired reference amplitude.</source>
        <translation>A tolerância aceitável em torno da amplitude de referência desejada.</translation>
    </message>
</context>
<context>
    <name>Parameter::SensitivityCalStatus</name>
    <message>
        <source>Calibration status of the Angular Corrected Gain.</source>
        <translation>Estado da calibração do ganho corrigido em ângulo (ACG).</translation>
    </message>
    <message>
        <source>Sensitivity Cal Status</source>
        <translation>Estado cal. sensibilidade</translation>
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
        <translation>Tipo de referência</translation>
    </message>
    <message>
        <source>Sensitivity reference type.</source>
        <translation>Tipo da referência de sensibilidade.</translation>
    </message>
</context>
<context>
    <name>Parameter::Serial</name>
    <message>
        <source>Serial #</source>
        <translation>N.º de série</translation>
    </message>
    <message>
        <source>Serial number of the probe. Printed in the report.</source>
        <translation>Número de série do cabeçote. Impresso no relatório.</translation>
    </message>
    <message>
        <source>Serial number of the wedge. Printed in the report.</source>
        <translation>Número de série da sapata. Impresso no relatório.</translation>
    </message>
</context>
<context>
    <name>Parameter::Setup</name>
    <message>
        <source>Encoding Setup</source>
        <translation>Configuração de codificação</translation>
    </message>
    <message>
        <source>The encoding setup used.</source>
        <translation>A configuração de codificação usada.</translation>
    </message>
</context>
<context>
    <name>Parameter::ShearWaveVelocity</name>
    <message>
        <source>Shear or transverse wave velocity (mm/µs or in/µs).</source>
        <translation>Velocidade da onda transversal (mm/µs ou pol/µs).</translation>
    </message>
    <message>
        <source>Velocity SW</source>
        <translation>Velocidade OT</translation>
    </message>
</context>
<context>
    <name>Parameter::ShortMenu</name>
    <message>
        <source>If set, shows most frequently used menu parameters.</source>
        <translation>Se ativo, mostra só os parâmetros de menu mais usados.</translation>
    </message>
    <message>
        <source>Short Menu</source>
        <translation>Menu curto</translation>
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
        <translation>O identificador único deste cursor.</translation>
    </message>
</context>
<context>
    <name>Parameter::ShowBScan</name>
    <message>
        <source>Show B-Scan</source>
        <translation>Mostrar B-Scan</translation>
    </message>
    <message>
        <source>Show B-Scan data</source>
        <translation>Mostrar dados do B-Scan</translation>
    </message>
    <message>
        <source>Display or not the data of the B-Scan.</source>
        <translation>Mostra ou não os dados do B-Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::ShowStraighteningIndicators</name>
    <message>
        <source>Show the straightening indicators in the TOFD and A-Scan view.</source>
        <translation>Mostra os indicadores de endireitamento nas vistas TOFD e A-Scan.</translation>
    </message>
    <message>
        <source>Straight. Indicators</source>
        <translation>Indicadores endir.</translation>
    </message>
    <message>
        <source>Straightening Indicators</source>
        <translation>Indicadores de endireitamento</translation>
    </message>
</context>
<context>
    <name>Parameter::SignalRectification</name>
    <message>
        <source>Selects the way A-scan signals are rectified.</source>
        <translation>Escolhe como os A-Scan são retificados.</translation>
    </message>
    <message>
        <source>Signal Rectification</source>
        <translation>Retificação do sinal</translation>
    </message>
</context>
<context>
    <name>Parameter::Site</name>
    <message>
        <source>Describes the site/location of the job. Printed in the report.</source>
        <translation>Local do trabalho. Impresso no relatório.</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Local</translation>
    </message>
</context>
<context>
    <name>Parameter::SkewAngle</name>
    <message>
        <source>Angle at which the S-scan plane is skewed (from top view). Probably less than 60 degrees.</source>
        <translation>Ângulo de skew do plano do S-Scan (na vista superior), em geral abaixo de 60 graus.</translation>
    </message>
    <message>
        <source>Skew Angle</source>
        <translation>Ângulo de skew</translation>
    </message>
</context>
<context>
    <name>Parameter::SlavePositionMode</name>
    <message>
        <source>Placement of the probe being followed.</source>
        <translation>Posicionamento do cabeçote seguido.</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Posicionamento</translation>
    </message>
    <message>
        <source>Positioning Mode</source>
        <translation>Modo de posicionamento</translation>
    </message>
</context>
<context>
    <name>Parameter::Smoothing</name>
    <message>
        <source>Selects signal smoothing intensity (Rectified signal only).</source>
        <translation>Escolhe a intensidade da suavização (só sinal retificado).</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Suavização</translation>
    </message>
</context>
<context>
    <name>Parameter::SoftwareGain</name>
    <message>
        <source>Software Gain</source>
        <translation>Ganho de software</translation>
    </message>
    <message>
        <source>Additional gain added by the software (Analysis only).</source>
        <translation>Ganho adicional aplicado pelo software (só análise).</translation>
    </message>
    <message>
        <source>Soft. Gain</source>
        <translation>Ganho SW</translation>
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
        <translation>Posição inicial %1</translation>
    </message>
    <message>
        <source>The first acquisition location on axis %1 (refering to part datum).</source>
        <translation>A primeira posição de aquisição no eixo %1 (em relação à origem da peça).</translation>
    </message>
</context>
<context>
    <name>Parameter::StartAngle</name>
    <message>
        <source>Angle of the first beam.</source>
        <translation>Ângulo do primeiro feixe.</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>Ângulo inicial</translation>
    </message>
</context>
<context>
    <name>Parameter::StartPath</name>
    <message>
        <source>Distance at which your scan starts recording samples, for all beams.</source>
        <translation>Percurso a partir do qual a varredura grava amostras, para todos os feixes.</translation>
    </message>
    <message>
        <source>Start Path</source>
        <translation>Percurso inicial</translation>
    </message>
</context>
<context>
    <name>Parameter::StartTime</name>
    <message>
        <source>Start Time</source>
        <translation>Tempo inicial</translation>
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
        <translation>A distância entre aquisições (grade).</translation>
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
        <translation>A primeira posição de aquisição no eixo %1 (em relação à origem da peça).</translation>
    </message>
</context>
<context>
    <name>Parameter::StopAngleUser</name>
    <message>
        <source>Angle of the last beam.</source>
        <translation>Ângulo do último feixe.</translation>
    </message>
    <message>
        <source>Stop Angle</source>
        <translation>Ângulo final</translation>
    </message>
</context>
<context>
    <name>Parameter::StopPath</name>
    <message>
        <source>Distance at which your scan stops recording samples, for all beams.</source>
        <translation>Percurso em que a varredura deixa de gravar amostras, para todos os feixes.</translation>
    </message>
    <message>
        <source>Stop Path</source>
        <translation>Percurso final</translation>
    </message>
</context>
<context>
    <name>Parameter::StopTime</name>
    <message>
        <source>Stop Time</source>
        <translation>Tempo final</translation>
    </message>
</context>
<context>
    <name>Parameter::StreamDirection</name>
    <message>
        <source>Flow direction in the pipe.</source>
        <translation>Sentido do fluxo no tubo.</translation>
    </message>
    <message>
        <source>Stream Direction</source>
        <translation>Sentido do fluxo</translation>
    </message>
    <message>
        <source>Enable Stream Direction display.</source>
        <translation>Mostra o sentido do fluxo.</translation>
    </message>
</context>
<context>
    <name>Parameter::SubSampling</name>
    <message>
        <source>A ratio determining how much data to discard in order to reduce the resulting file size.</source>
        <translation>Razão que define quanto dos dados descartar para reduzir o arquivo.</translation>
    </message>
    <message>
        <source>Chosen Sub-Samp.</source>
        <translation>Subamostr. escolhida</translation>
    </message>
    <message>
        <source>Chosen Sub-Sampling</source>
        <translation>Subamostragem escolhida</translation>
    </message>
    <message>
        <source>Sub-Sampling</source>
        <translation>Subamostragem</translation>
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
        <translation>Razão que define quanto dos dados descartar para reduzir o arquivo.</translation>
    </message>
    <message>
        <source>Sub-Sampling</source>
        <translation>Subamostragem</translation>
    </message>
</context>
<context>
    <name>Parameter::TCGShow</name>
    <message>
        <source>Show TCG</source>
        <translation>Mostrar TCG</translation>
    </message>
    <message>
        <source>Display TCG Curve</source>
        <translation>Mostrar a curva TCG</translation>
    </message>
    <message>
        <source>Shows or hides the TCG Curve in the A-Scan.</source>
        <translation>Mostra ou oculta a curva TCG no A-Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::TandemAutoFindAngle</name>
    <message>
        <source>Auto Find Angle</source>
        <translation>Busca automática do ângulo</translation>
    </message>
    <message>
        <source>Auto Find Angle mode</source>
        <translation>Modo de busca automática do ângulo</translation>
    </message>
    <message>
        <source>Use to find the optimized angle in tandem mode</source>
        <translation>Serve para achar o ângulo ótimo no modo tandem</translation>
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
        <translation>Serve para fazer varredura em tandem</translation>
    </message>
</context>
<context>
    <name>Parameter::TheoreticalTimeBackwall</name>
    <message>
        <source>Theo. Time BW</source>
        <translation>Tempo teór. fundo</translation>
    </message>
    <message>
        <source>Theoretical Time Backwall</source>
        <translation>Tempo teórico da parede de fundo</translation>
    </message>
    <message>
        <source>Time distance that represents the position of the backwall (theoretical).</source>
        <translation>Tempo que representa a posição da parede de fundo (teórico).</translation>
    </message>
</context>
<context>
    <name>Parameter::TheoreticalTimeLateralWave</name>
    <message>
        <source>Theo. Time LW</source>
        <translation>Tempo teór. OL</translation>
    </message>
    <message>
        <source>Theoretical Time Lateral Wave</source>
        <translation>Tempo teórico da onda lateral</translation>
    </message>
    <message>
        <source>Time distance that represents the position of the lateral wave (theoretical).</source>
        <translation>Tempo que representa a posição da onda lateral (teórico).</translation>
    </message>
</context>
<context>
    <name>Parameter::Thickness</name>
    <message>
        <source>Thickness</source>
        <translation>Espessura</translation>
    </message>
    <message>
        <source>Thickness of the inspected part.</source>
        <translation>Espessura da peça inspecionada.</translation>
    </message>
</context>
<context>
    <name>Parameter::ThresholdPalette</name>
    <message>
        <source>Threshold %1</source>
        <translation>Limiar %1</translation>
    </message>
</context>
<context>
    <name>Parameter::TiltAngle</name>
    <message>
        <source>Angle at which the S-scan plane is tilted.</source>
        <translation>Ângulo de inclinação do plano do S-Scan.</translation>
    </message>
    <message>
        <source>Tilt Angle</source>
        <translation>Ângulo de inclinação</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInAcquisition</name>
    <message>
        <source>Max Distance/Time in the Wedge, depends on exit point, focal lense delay.</source>
        <translation>Distância/tempo máx. na sapata; depende do ponto de saída e do atraso de focalização.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Acquistion</source>
        <translation>Tempo de voo 1 feixe aquisição</translation>
    </message>
    <message>
        <source>Time of Flight One Beam In Acquistion</source>
        <translation>Tempo de voo de um feixe na aquisição</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInMaterial</name>
    <message>
        <source>Distance/Time in material, stopPath x 2.</source>
        <translation>Distância/tempo no material: percurso final x 2.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Material</source>
        <translation>Tempo de voo 1 feixe material</translation>
    </message>
    <message>
        <source>Time of Flight One Beam In Material</source>
        <translation>Tempo de voo de um feixe no material</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInWedgeMax</name>
    <message>
        <source>Max Distance/Time in the Wedge, depends on exit point, focal lense delay.</source>
        <translation>Distância/tempo máx. na sapata; depende do ponto de saída e do atraso de focalização.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Wedge Max</source>
        <translation>Tempo de voo 1 feixe sapata máx.</translation>
    </message>
    <message>
        <source>Time of Flight One Beam Max</source>
        <translation>Tempo de voo máx. de um feixe</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamMax</name>
    <message>
        <source>Max Distance/Time from initial pulse to last echo. (Time in wedge max + Time in material) x 2.</source>
        <translation>Distância/tempo máx. do pulso inicial ao último eco: (tempo máx. na sapata + tempo no material) x 2.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Max</source>
        <translation>Tempo de voo 1 feixe máx.</translation>
    </message>
    <message>
        <source>Time of Flight One Beam Max</source>
        <translation>Tempo de voo máx. de um feixe</translation>
    </message>
</context>
<context>
    <name>Parameter::TimedRecording</name>
    <message>
        <source>Enables recording time-based timer.</source>
        <translation>Ativa o temporizador de gravação.</translation>
    </message>
    <message>
        <source>Timed recording</source>
        <translation>Gravação temporizada</translation>
    </message>
</context>
<context>
    <name>Parameter::Tol</name>
    <message>
        <source>Tolerance %1</source>
        <translation>Tolerância %1</translation>
    </message>
    <message>
        <source>Attenuation for an intermediate DAC curve, in dB or percentage relative to the main DAC curve.</source>
        <translation>Atenuação de uma curva DAC intermediária, em dB ou porcentagem da curva DAC principal.</translation>
    </message>
    <message>
        <source>Attenuation for an intermediate DGS curve, in dB or percentage relative to the main DGS curve.</source>
        <translation>Atenuação de uma curva DGS intermediária, em dB ou porcentagem da curva DGS principal.</translation>
    </message>
</context>
<context>
    <name>Parameter::TopBevelWidth</name>
    <message>
        <source>Length of top bevel from one side to the other, including the gap.</source>
        <translation>Largura do chanfro superior de um lado ao outro, incluindo a abertura.</translation>
    </message>
    <message>
        <source>Top Bevel Width</source>
        <translation>Largura do chanfro superior</translation>
    </message>
</context>
<context>
    <name>Parameter::TopRuler</name>
    <message>
        <source>Top Ruler</source>
        <translation>Régua superior</translation>
    </message>
    <message>
        <source>Enable top ruler display.</source>
        <translation>Mostra a régua superior.</translation>
    </message>
</context>
<context>
    <name>Parameter::TransferLoss</name>
    <message>
        <source>Transfer Loss</source>
        <translation>Perda de transferência</translation>
    </message>
    <message>
        <source>Transfer Loss - Gain compensation due to surface contact.</source>
        <translation>Perda de transferência: compensação de ganho devida ao contato com a superfície.</translation>
    </message>
</context>
<context>
    <name>Parameter::Translate</name>
    <message>
        <source>Translate</source>
        <translation>Translação</translation>
    </message>
    <message>
        <source>Translation of the reference plane for S-scan deflection. Very important for pitch-&amp;-catch skewed scans.</source>
        <translation>Translação do plano de referência da deflexão do S-Scan; muito importante em varreduras com skew em emissão-recepção separadas.</translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateX</name>
    <message>
        <source>Translate X</source>
        <translation>Translação X</translation>
    </message>
    <message>
        <source>Translate the probe in the x axis according to the origin (Center Line).</source>
        <translation>Desloca o cabeçote no eixo x em relação à origem (linha central).</translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateY</name>
    <message>
        <source>Translate Y</source>
        <translation>Translação Y</translation>
    </message>
    <message>
        <source>Translate the probe in the y axis according to the origin.</source>
        <translation>Desloca o cabeçote no eixo y em relação à origem.</translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateZ</name>
    <message>
        <source>Translate Z</source>
        <translation>Translação Z</translation>
    </message>
    <message>
        <source>Translate the probe in the z axis according to the origin.</source>
        <translation>Desloca o cabeçote no eixo z em relação à origem.</translation>
    </message>
</context>
<context>
    <name>Parameter::TravelMode</name>
    <message>
        <source>Choose the way time-base is interpreted.  Half is for pulse-echo. Full is for pitch-&amp;-catch or tandem.</source>
        <translation>Escolha como interpretar a base de tempo.  Meio para pulso-eco, completo para emissão-recepção separadas ou tandem.</translation>
    </message>
    <message>
        <source>Travel Mode</source>
        <translation>Modo de trajeto</translation>
    </message>
</context>
<context>
    <name>Parameter::Trigger</name>
    <message>
        <source>"At PRF" only works using a single non-averaged rectified UT scan</source>
        <translation>"Na PRF" só funciona com uma única varredura UT retificada sem média</translation>
    </message>
    <message>
        <source>"At PRF" is restricted to single axis encoding (Scan Axis Only).</source>
        <translation>"Na PRF" é limitado à codificação em um só eixo (só eixo de varredura).</translation>
    </message>
    <message>
        <source>Trigger at</source>
        <translation>Disparar em</translation>
    </message>
    <message>
        <source>Trigger scan continuously or according to the encoder position.</source>
        <translation>Dispara a varredura continuamente ou conforme a posição do encoder.</translation>
    </message>
</context>
<context>
    <name>Parameter::TrueDepthValue</name>
    <message>
        <source>(Corrected for part thickness)</source>
        <translation>(Corrigido pela espessura da peça)</translation>
    </message>
</context>
<context>
    <name>Parameter::Type</name>
    <message>
        <source>Hardware encoders must be of same kind.</source>
        <translation>Os encoders de hardware devem ser do mesmo tipo.</translation>
    </message>
    <message>
        <source>%1 Enc Type</source>
        <translation>Tipo enc. %1</translation>
    </message>
    <message>
        <source>%1 Encoder Type</source>
        <translation>Tipo do encoder %1</translation>
    </message>
    <message>
        <source>Defines the kind of probe used.</source>
        <translation>O tipo de cabeçote usado.</translation>
    </message>
    <message>
        <source>Defines which specific type of scan this is.</source>
        <translation>O tipo exato desta varredura.</translation>
    </message>
    <message>
        <source>Probe Type</source>
        <translation>Tipo de cabeçote</translation>
    </message>
    <message>
        <source>Scan Type</source>
        <translation>Tipo de varredura</translation>
    </message>
    <message>
        <source>Shape of the weld.</source>
        <translation>Forma da solda.</translation>
    </message>
    <message>
        <source>The shape of the wedge (if any).</source>
        <translation>A forma da sapata (se houver).</translation>
    </message>
    <message>
        <source>The type of encoder for axis %1</source>
        <translation>O tipo de encoder do eixo %1</translation>
    </message>
    <message>
        <source>Wedge Type</source>
        <translation>Tipo de sapata</translation>
    </message>
    <message>
        <source>Weld</source>
        <translation>Solda</translation>
    </message>
    <message>
        <source>Weld Type</source>
        <translation>Tipo de solda</translation>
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
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Colors used in the user interface.</source>
        <translation>Cores da interface do usuário.</translation>
    </message>
</context>
<context>
    <name>Parameter::UnitSystem</name>
    <message>
        <source>Measurement system used by the device.</source>
        <translation>Sistema de medida do equipamento.</translation>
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
        <translation>Varreduras de arranjo de fases não são suportadas em superfícies curvas.</translation>
    </message>
    <message>
        <source>Quantity of PA scans is over the limit of %1.</source>
        <translation>A quantidade de varreduras PA excede o limite de %1.</translation>
    </message>
    <message>
        <source>Quantity of Mono-Element(incl. TOFD) scans is over the limit of %1.</source>
        <translation>A quantidade de varreduras monoelemento (incl. TOFD) excede o limite de %1.</translation>
    </message>
    <message>
        <source>Quantity of scans is over the limit of %1.</source>
        <translation>A quantidade de varreduras excede o limite de %1.</translation>
    </message>
    <message>
        <source>Defines the specific type of scan.</source>
        <translation>O tipo exato da varredura.</translation>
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
        <translation>Não é possível iniciar a análise: </translation>
    </message>
    <message>
        <source>Cannot start acquisition: </source>
        <translation>Não é possível iniciar a aquisição: </translation>
    </message>
    <message>
        <source>User Requested State</source>
        <translation>Estado pedido pelo usuário</translation>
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
        <translation>A velocidade do material usada por esta varredura.</translation>
    </message>
</context>
<context>
    <name>Parameter::VerticalGrid</name>
    <message>
        <source>Vertical Grid</source>
        <translation>Grade vertical</translation>
    </message>
    <message>
        <source>Enable vertical grid display.</source>
        <translation>Mostra a grade vertical.</translation>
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
        <translation>Insere imagens das vistas 3D no relatório.</translation>
    </message>
</context>
<context>
    <name>Parameter::ViewOrientation</name>
    <message>
        <source>Orientation</source>
        <translation>Orientação</translation>
    </message>
    <message>
        <source>Point of view for the 3D display.</source>
        <translation>Ponto de vista da exibição 3D.</translation>
    </message>
</context>
<context>
    <name>Parameter::ViewTag</name>
    <message>
        <source>Show Measures</source>
        <translation>Mostrar medidas</translation>
    </message>
    <message>
        <source>Show Measures in View</source>
        <translation>Mostrar medidas na vista</translation>
    </message>
    <message>
        <source>Enable the display of cursor measurement overlays in the view area.</source>
        <translation>Mostra as medidas dos cursores na vista.</translation>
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
        <translation>Quantidade de canais virtuais</translation>
    </message>
</context>
<context>
    <name>Parameter::WarningInfo</name>
    <message>
        <source>Insert the warnings details into the report.</source>
        <translation>Insere os detalhes dos avisos no relatório.</translation>
    </message>
    <message>
        <source>Warnings Info</source>
        <translation>Info avisos</translation>
    </message>
</context>
<context>
    <name>Parameter::WaveMode</name>
    <message>
        <source>Tells the system which material wave mode to use : Longitudinal (LW) or Shear (SW). Snell's law used accordingly.</source>
        <translation>Indica o modo de onda no material: longitudinal (OL) ou transversal (OT). A lei de Snell é aplicada de acordo.</translation>
    </message>
    <message>
        <source>Tells the system which material wave mode to use: Longitudinal (LW) or Shear (SW). For mono-element, set before setting Refracted Angle below.</source>
        <translation>Indica o modo de onda no material: longitudinal (OL) ou transversal (OT). Em monoelemento, ajuste antes do ângulo refratado.</translation>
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
        <translation>S%1 - %2</translation>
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
        <translation>Estado da calibração do atraso da sapata.</translation>
    </message>
    <message>
        <source>Wedge Delay Cal Status</source>
        <translation>Estado cal. atraso sapata</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayReference</name>
    <message>
        <source>Depth or Path of the reference used to calibrate the Wedge Delay.</source>
        <translation>Profundidade ou percurso da referência usada para calibrar o atraso da sapata.</translation>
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
        <translation>Tipo de referência</translation>
    </message>
    <message>
        <source>Wedge delay reference type.</source>
        <translation>Tipo da referência do atraso da sapata.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayTolerance</name>
    <message>
        <source>Sets the tolerance of the error in wedge delay, used in the delay correction wizard.</source>
        <translation>Define a tolerância de erro do atraso da sapata, usada pelo assistente de correção.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDisplay</name>
    <message>
        <source>Wedge</source>
        <translation>Sapata</translation>
    </message>
    <message>
        <source>Enable wedge display.</source>
        <translation>Mostra a sapata.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeInfo</name>
    <message>
        <source>Insert the wedge configuration details into the report.</source>
        <translation>Insere os detalhes da configuração das sapatas no relatório.</translation>
    </message>
    <message>
        <source>Wedge Info</source>
        <translation>Info sapata</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgePosition</name>
    <message>
        <source>The wedge sits on a surface without radius (the part is as thick as its radius).</source>
        <translation>A sapata apoia-se numa superfície sem raio (a peça é tão espessa quanto seu raio).</translation>
    </message>
</context>
<context>
    <name>Parameter::Width</name>
    <message>
        <source>%1 Bevel Width</source>
        <translation>Largura do chanfro %1</translation>
    </message>
    <message>
        <source>%1 Width</source>
        <translation>Largura %1</translation>
    </message>
    <message>
        <source>Length from root gap center to the weld side.</source>
        <translation>Distância do centro da abertura de raiz à borda da solda.</translation>
    </message>
    <message>
        <source>Length of the wedge front. In most cases, this is the shortest dimension.</source>
        <translation>Comprimento da frente da sapata; em geral a menor dimensão.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
</context>
<context>
    <name>Parameter::WindowDisplay</name>
    <message>
        <source>Scan Area</source>
        <translation>Área de varredura</translation>
    </message>
    <message>
        <source>Enable scan area display.</source>
        <translation>Mostra a área de varredura.</translation>
    </message>
</context>
<context>
    <name>Parameter::WireDisplay</name>
    <message>
        <source>Wire Frame Display</source>
        <translation>Exibição em aramado</translation>
    </message>
    <message>
        <source>Enable wire frame display. Shows only the contour of the wedge.</source>
        <translation>Mostra em aramado: só o contorno da sapata.</translation>
    </message>
</context>
<context>
    <name>Parameter::WizardType</name>
    <message>
        <source>Calibration Mode</source>
        <translation>Modo de calibração</translation>
    </message>
    <message>
        <source>Select the TCG calibration mode.</source>
        <translation>Escolha o modo de calibração TCG.</translation>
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
        <translation>Deslocamento X</translation>
    </message>
    <message>
        <source>The distance between the exit point and the wedge front.</source>
        <translation>A distância entre o ponto de saída e a frente da sapata.</translation>
    </message>
</context>
<context>
    <name>Parameter::ZoomSmallestAxisSize</name>
    <message>
        <source>Zoom Axis</source>
        <translation>Eixo do zoom</translation>
    </message>
    <message>
        <source>Zoom Smallest Axis factor.</source>
        <translation>Fator de zoom do menor eixo.</translation>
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
        <translation>Fator de zoom.</translation>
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
        <translation>Fator de zoom.</translation>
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
        <translation>dB/pol</translation>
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
        <translation>qps</translation>
    </message>
    <message>
        <source>frm</source>
        <translation>qdr</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>pé</translation>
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
        <translation>pol</translation>
    </message>
    <message>
        <source>in/s</source>
        <translation>pol/s</translation>
    </message>
    <message>
        <source>in/µs</source>
        <translation>pol/µs</translation>
    </message>
    <message>
        <source>in²</source>
        <translation>pol²</translation>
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
        <translation>amo/pol</translation>
    </message>
    <message>
        <source>spl/mm</source>
        <translation>amo/mm</translation>
    </message>
    <message>
        <source>ticks/in</source>
        <translation>pulsos/pol</translation>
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
