<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AngularCalibration</name>
    <message>
        <source>the configuration refused it.</source>
        <translation>a configuração recusou-a.</translation>
    </message>
    <message>
        <source>Run the wedge delay or the sensitivity calibration in its calibration curve view.</source>
        <translation>Execute a calibração do atraso da sapata ou de sensibilidade na sua vista de curva de calibração.</translation>
    </message>
    <message>
        <source>The wedge delay and sensitivity calibrations need a sectorial or linear scan.</source>
        <translation>As calibrações do atraso da sapata e de sensibilidade precisam de uma varredura setorial ou linear.</translation>
    </message>
    <message>
        <source>The view holds no measurement of the scan's %1 focal laws yet: move the probe over the reference reflector.</source>
        <translation>A vista ainda não contém medição das %1 leis focais da varredura: mova o cabeçote sobre o refletor de referência.</translation>
    </message>
    <message>
        <source>Focal law %1 has no echo in the calibration zone: move the probe over the reference reflector, or adjust the zone.</source>
        <translation>A lei focal %1 não tem eco na zona de calibração: mova o cabeçote sobre o refletor de referência ou ajuste a zona.</translation>
    </message>
    <message>
        <source>The wedge delay reference is not reached by every focal law of the scan.</source>
        <translation>A referência do atraso da sapata não é alcançada por todas as leis focais da varredura.</translation>
    </message>
    <message>
        <source>The wedge delay calibration is accepted; the measured echoes lay up to %1 mm from the reference.</source>
        <translation>A calibração do atraso da sapata foi aceita; os ecos medidos ficaram a até %1 mm da referência.</translation>
    </message>
    <message>
        <source>Unable to accept the calibration: %1</source>
        <translation>Não é possível aceitar a calibração: %1</translation>
    </message>
    <message>
        <source>The sensitivity correction cannot be computed.</source>
        <translation>A correção de sensibilidade não pode ser calculada.</translation>
    </message>
    <message>
        <source>The sensitivity calibration is accepted; the measured amplitudes lay up to %1 % from the reference.</source>
        <translation>A calibração de sensibilidade foi aceita; as amplitudes medidas desviaram até %1 % da referência.</translation>
    </message>
    <message>
        <source>Clear the wedge delay or the sensitivity calibration in its calibration curve view.</source>
        <translation>Limpe a calibração do atraso da sapata ou de sensibilidade na sua vista de curva de calibração.</translation>
    </message>
    <message>
        <source>The wedge delay calibration is cleared.</source>
        <translation>A calibração do atraso da sapata foi limpa.</translation>
    </message>
    <message>
        <source>The sensitivity calibration is cleared.</source>
        <translation>A calibração de sensibilidade foi limpa.</translation>
    </message>
    <message>
        <source>Unable to clear the calibration: %1</source>
        <translation>Não é possível limpar a calibração: %1</translation>
    </message>
</context>
<context>
    <name>AnnotationModel</name>
    <message>
        <source>Lock</source>
        <translation>Bloqueio</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>AnnotationPreferenceDialog</name>
    <message>
        <source>Annotations Columns</source>
        <translation>Colunas das anotações</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>AnnotationPrefsModel</name>
    <message>
        <source>Column</source>
        <translation>Coluna</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definição</translation>
    </message>
</context>
<context>
    <name>AnnotationPropertyDialog</name>
    <message>
        <source>Bonding</source>
        <translation>Aderência</translation>
    </message>
    <message>
        <source>Amplitude defect zone</source>
        <translation>Zona de defeito por amplitude</translation>
    </message>
    <message>
        <source>Amplitude detection mode</source>
        <translation>Modo de detecção por amplitude</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>%FSH</source>
        <translation>%ATT</translation>
    </message>
    <message>
        <source>Thickness defect zone</source>
        <translation>Zona de defeito por espessura</translation>
    </message>
    <message>
        <source>Defect Zone</source>
        <translation>Zona de defeito</translation>
    </message>
</context>
<context>
    <name>AnnotationTableView</name>
    <message>
        <source>No Annotations</source>
        <translation>Sem anotações</translation>
    </message>
</context>
<context>
    <name>AnnotationWidget</name>
    <message>
        <source>Annotations</source>
        <translation>Anotações</translation>
    </message>
</context>
<context>
    <name>BaseTreeView</name>
    <message>
        <source>No items</source>
        <translation>Sem itens</translation>
    </message>
</context>
<context>
    <name>BeamformerEncoderMaxSpeed</name>
    <message>
        <source>Encoder precision cannot be guaranteed over %1.</source>
        <translation>A precisão do encoder não é garantida acima de %1.</translation>
    </message>
</context>
<context>
    <name>Box::6DbDropDepth</name>
    <message>
        <source>6db Drop Depth</source>
        <translation>Profundidade a -6 dB</translation>
    </message>
    <message>
        <source>The 6db Drop depth axis position in the box</source>
        <translation>A posição a -6 dB no eixo de profundidade dentro da caixa</translation>
    </message>
</context>
<context>
    <name>Box::6DbDropIndex</name>
    <message>
        <source>6db Drop Index</source>
        <translation>Índice a -6 dB</translation>
    </message>
    <message>
        <source>The 6db Drop index axis position in the box</source>
        <translation>A posição a -6 dB no eixo de índice dentro da caixa</translation>
    </message>
</context>
<context>
    <name>Box::6DbDropScan</name>
    <message>
        <source>6db Drop Scan</source>
        <translation>Varredura a -6 dB</translation>
    </message>
    <message>
        <source>The 6db Drop scan axis position in the box</source>
        <translation>A posição a -6 dB no eixo de varredura dentro da caixa</translation>
    </message>
</context>
<context>
    <name>Box::6dbDropArea</name>
    <message>
        <source>6db Drop Area</source>
        <translation>Área a -6 dB</translation>
    </message>
    <message>
        <source>The 6db Drop Area in the box</source>
        <translation>A área a -6 dB dentro da caixa</translation>
    </message>
</context>
<context>
    <name>Box::Area</name>
    <message>
        <source>Box Area</source>
        <translation>Área da caixa</translation>
    </message>
    <message>
        <source>The area of the box.</source>
        <translation>A área da caixa.</translation>
    </message>
</context>
<context>
    <name>Box::BondingRation</name>
    <message>
        <source>Bonding Ratio</source>
        <translation>Taxa de aderência</translation>
    </message>
    <message>
        <source>The bonding ratio in the box</source>
        <translation>A taxa de aderência dentro da caixa</translation>
    </message>
</context>
<context>
    <name>Box::CenterPos</name>
    <message>
        <source>Box Center Pos</source>
        <translation>Pos. centro caixa</translation>
    </message>
    <message>
        <source>The center point of the box</source>
        <translation>O ponto central da caixa</translation>
    </message>
</context>
<context>
    <name>Box::Height</name>
    <message>
        <source>Box Height</source>
        <translation>Altura da caixa</translation>
    </message>
    <message>
        <source>The height of the box.</source>
        <translation>A altura da caixa.</translation>
    </message>
</context>
<context>
    <name>Box::MaxRefDbValue</name>
    <message>
        <source>Max reference dB value</source>
        <translation>Valor máx. em dB de referência</translation>
    </message>
    <message>
        <source>The max value point in reference dB in the box</source>
        <translation>O ponto de valor máx. em dB de referência dentro da caixa</translation>
    </message>
</context>
<context>
    <name>Box::MaxValue</name>
    <message>
        <source>Max Value</source>
        <translation>Valor máx.</translation>
    </message>
    <message>
        <source>The max value point in the box</source>
        <translation>O ponto de valor máx. dentro da caixa</translation>
    </message>
</context>
<context>
    <name>Box::MeanValue</name>
    <message>
        <source>Mean Value</source>
        <translation>Valor médio</translation>
    </message>
    <message>
        <source>The mean value in the box</source>
        <translation>O valor médio dentro da caixa</translation>
    </message>
</context>
<context>
    <name>Box::MinValue</name>
    <message>
        <source>Min Value</source>
        <translation>Valor mín.</translation>
    </message>
    <message>
        <source>The min value point in the box</source>
        <translation>O ponto de valor mín. dentro da caixa</translation>
    </message>
</context>
<context>
    <name>Box::StandardDeviation</name>
    <message>
        <source>Standard Deviation</source>
        <translation>Desvio padrão</translation>
    </message>
    <message>
        <source>The standard deviation in the box</source>
        <translation>O desvio padrão dentro da caixa</translation>
    </message>
</context>
<context>
    <name>Box::Width</name>
    <message>
        <source>Box Width</source>
        <translation>Largura da caixa</translation>
    </message>
    <message>
        <source>The width of the box.</source>
        <translation>A largura da caixa.</translation>
    </message>
</context>
<context>
    <name>ColorPalette</name>
    <message>
        <source>3-level Threshold</source>
        <translation>Limiar de 3 níveis</translation>
    </message>
    <message>
        <source>3-level Threshold Inverted</source>
        <translation>Limiar de 3 níveis invertido</translation>
    </message>
    <message>
        <source>ABF Amplitude</source>
        <translation>Amplitude ABF</translation>
    </message>
    <message>
        <source>ABF Amplitude Inverted</source>
        <translation>Amplitude ABF invertida</translation>
    </message>
    <message>
        <source>Aeronautic</source>
        <translation>Aeronáutica</translation>
    </message>
    <message>
        <source>Aeronautic Inverted</source>
        <translation>Aeronáutica invertida</translation>
    </message>
    <message>
        <source>Cubic Law</source>
        <translation>Lei cúbica</translation>
    </message>
    <message>
        <source>Cubic Law Inverted</source>
        <translation>Lei cúbica invertida</translation>
    </message>
    <message>
        <source>Fire Ice</source>
        <translation>Fogo e gelo</translation>
    </message>
    <message>
        <source>Fire Ice Inverted</source>
        <translation>Fogo e gelo invertido</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Escala de cinza</translation>
    </message>
    <message>
        <source>Grayscale Inverted</source>
        <translation>Escala de cinza invertida</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Arco-íris</translation>
    </message>
    <message>
        <source>Rainbow Inverted</source>
        <translation>Arco-íris invertido</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>Spectrum Inverted</source>
        <translation>Espectro invertido</translation>
    </message>
    <message>
        <source>TOFD</source>
        <translation>TOFD</translation>
    </message>
    <message>
        <source>TOFD Inverted</source>
        <translation>TOFD invertida</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>Térmica</translation>
    </message>
    <message>
        <source>Thermal Inverted</source>
        <translation>Térmica invertida</translation>
    </message>
</context>
<context>
    <name>Config::ProductMap</name>
    <message>
        <source>"%1" is not a supported product.  DO NOT USE THIS UTCFG/UTDATA FILE AS THIS MAY LEAD TO DATA CORRUPTION.  You may need to update your %2 software.  Please contact support for additional help regarding this message.</source>
        <translation>"%1" não é um produto suportado.  NÃO USE ESTE ARQUIVO UTCFG/UTDATA, POIS ISSO PODE CORROMPER OS DADOS.  Talvez seja preciso atualizar o software %2.  Contate o suporte para mais ajuda sobre esta mensagem.</translation>
    </message>
    <message>
        <source>The description of product "%1" (%2) is damaged.</source>
        <translation>A descrição do produto "%1" (%2) está danificada.</translation>
    </message>
</context>
<context>
    <name>ConfigTreeItem</name>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medida</translation>
    </message>
    <message>
        <source>3D Views</source>
        <translation>Vistas 3D</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Conjunto</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Peça</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Planta</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Acquisition Layout</source>
        <translation>Layout de aquisição</translation>
    </message>
    <message>
        <source>Layout (MultiScan)</source>
        <translation>Layout (multivarredura)</translation>
    </message>
    <message>
        <source>User Layouts</source>
        <translation>Layouts do usuário</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Sem nome</translation>
    </message>
    <message>
        <source>Standard Layouts</source>
        <translation>Layouts padrão</translation>
    </message>
</context>
<context>
    <name>Cursor</name>
    <message>
        <source>Scan used by this Position was not found</source>
        <translation>A varredura desta posição não foi encontrada</translation>
    </message>
</context>
<context>
    <name>Cursor::AbsoluteLength</name>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>The distance between the 2 points.</source>
        <translation>A distância entre os 2 pontos.</translation>
    </message>
</context>
<context>
    <name>Cursor::CursorWidth</name>
    <message>
        <source>Gate Width</source>
        <translation>Largura do gate</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>The distance between the 2 points.</source>
        <translation>A distância entre os 2 pontos.</translation>
    </message>
    <message>
        <source>The width of the gate cursor</source>
        <translation>A largura do cursor do gate</translation>
    </message>
</context>
<context>
    <name>Cursor::GateAlarm</name>
    <message>
        <source>Gate Alarm</source>
        <translation>Alarme do gate</translation>
    </message>
    <message>
        <source>Activates the alarm when the signal is above or under the gate threshold.</source>
        <translation>Ativa o alarme quando o sinal fica acima ou abaixo do limiar do gate.</translation>
    </message>
</context>
<context>
    <name>Cursor::TriggeredBy</name>
    <message>
        <source>Triggered by</source>
        <translation>Acionado por</translation>
    </message>
    <message>
        <source>Reference point used for measures.</source>
        <translation>Ponto de referência das medidas.</translation>
    </message>
</context>
<context>
    <name>CursorList</name>
    <message>
        <source>LayoutID %1 not found in CursorList</source>
        <translation>LayoutID %1 não encontrado na lista de cursores</translation>
    </message>
</context>
<context>
    <name>CursorPos</name>
    <message>
        <source>No exit points found</source>
        <translation>Nenhum ponto de saída encontrado</translation>
    </message>
    <message>
        <source>Focal law %1 is outside the %2 exit points</source>
        <translation>A lei focal %1 está fora dos %2 pontos de saída</translation>
    </message>
    <message>
        <source>The part has no true geometry</source>
        <translation>A peça não tem geometria real</translation>
    </message>
    <message>
        <source>Not enough exit points</source>
        <translation>Pontos de saída insuficientes</translation>
    </message>
    <message>
        <source>Not a sectorial scan, impossible to set a different angle than what the scan requires.</source>
        <translation>Não é varredura setorial: impossível definir outro ângulo que o exigido pela varredura.</translation>
    </message>
</context>
<context>
    <name>CursorReading</name>
    <message>
        <source>Mat Loss</source>
        <translation>Perda mat.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Limiar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Dist</source>
        <translation>Dist.</translation>
    </message>
</context>
<context>
    <name>DGSCurve</name>
    <message>
        <source>Probe Effective Diameter (PED) is too small (&lt; 0.01)</source>
        <translation>O diâmetro efetivo do cabeçote (PED) é pequeno demais (&lt; 0.01)</translation>
    </message>
    <message>
        <source>Reference reflector is out of range.</source>
        <translation>O refletor de referência está fora da faixa.</translation>
    </message>
    <message>
        <source>Probe Effective Diameter (PED) is too small (&lt; 0.01).</source>
        <translation>O diâmetro efetivo do cabeçote (PED) é pequeno demais (&lt; 0.01).</translation>
    </message>
    <message>
        <source>Near Field (NFL) is too small (&lt; 0.01).</source>
        <translation>O campo próximo (NFL) é pequeno demais (&lt; 0.01).</translation>
    </message>
    <message>
        <source>Reference echo is out of range (0.7 - 100 Nearfields).</source>
        <translation>O eco de referência está fora da faixa (0.7 a 100 campos próximos).</translation>
    </message>
    <message>
        <source>Reference echo is outside the range of the DGS Curve: its path %1 is short of %2, 0.7 times the near-field length. Change "DGS Near Field Length" on the Scan page.</source>
        <translation>O eco de referência está fora da faixa da curva DGS: seu percurso %1 é menor que %2, 0.7 vezes o comprimento do campo próximo. Altere "DGS Comprimento do campo próximo" na página Varredura.</translation>
    </message>
    <message>
        <source>Reference echo is outside the range of the DGS Curve: its path %1 is past %2, 100 times the near-field length. Change "DGS Near Field Length" on the Scan page.</source>
        <translation>O eco de referência está fora da faixa da curva DGS: seu percurso %1 está além de %2, 100 vezes o comprimento do campo próximo. Altere "DGS Comprimento do campo próximo" na página Varredura.</translation>
    </message>
    <message>
        <source>Unable to calculate DSR from reference; check the calibration, reference type and size.</source>
        <translation>Não é possível calcular o DSR a partir da referência; verifique a calibração, o tipo e o tamanho da referência.</translation>
    </message>
    <message>
        <source>The DGS reference echo accepted.</source>
        <translation>Eco de referência DGS aceito.</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>The hardware profile %1 is damaged (%2); the built-in profile is used.</source>
        <translation>O perfil de hardware %1 está danificado (%2); usa-se o perfil interno.</translation>
    </message>
</context>
<context>
    <name>EchoplanMainWindow</name>
    <message>
        <source>New File</source>
        <translation>Novo arquivo</translation>
    </message>
    <message>
        <source>The emulated device did not find its data file %1 in any of these places:
%2</source>
        <translation>O dispositivo emulado não encontrou o seu arquivo de dados %1 em nenhum destes locais:
%2</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Aquisição</translation>
    </message>
    <message>
        <source>Defect zone</source>
        <translation>Zona de defeito</translation>
    </message>
    <message>
        <source>A recorded file is replayed as it was recorded: its acquisition state cannot change while it is open.</source>
        <translation>Um arquivo gravado é reproduzido tal como foi gravado: o seu estado de aquisição não pode mudar enquanto estiver aberto.</translation>
    </message>
    <message>
        <source>A configuration opened from a file keeps the acquisition state it was opened in while it is open.</source>
        <translation>Uma configuração aberta a partir de um arquivo mantém o estado de aquisição em que foi aberta enquanto estiver aberta.</translation>
    </message>
    <message>
        <source>The configuration refused the state %1.</source>
        <translation>A configuração recusou o estado %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Data files (*.utdata)</source>
        <translation>Arquivos de dados (*.utdata)</translation>
    </message>
    <message>
        <source>Configuration files (*.utcfg)</source>
        <translation>Arquivos de configuração (*.utcfg)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.

Save it under a name of your choice?</source>
        <translation>O arquivo %1 não pode ser gravado: %2.

Salvá-lo com um nome de sua escolha?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>The file %1 was deleted or renamed after it was opened.

Save it under a name of your choice?</source>
        <translation>O arquivo %1 foi excluído ou renomeado depois de aberto.

Salvá-lo com um nome de sua escolha?</translation>
    </message>
    <message>
        <source>The set-up was saved to %1.

The recording is not saved yet: save it as a data file (*.utdata) to keep it.</source>
        <translation>A configuração foi salva em %1.

A gravação ainda não foi salva: salve-a como arquivo de dados (*.utdata) para mantê-la.</translation>
    </message>
    <message>
        <source>Recording not saved</source>
        <translation>Gravação não salva</translation>
    </message>
    <message>
        <source>The recording was saved to %1 with the set-up it was recorded with. Changed after it stopped, and not part of it: %2.</source>
        <translation>A gravação foi salva em %1 com a configuração com que foi gravada. Alterado depois da parada, e não faz parte dela: %2.</translation>
    </message>
    <message>
        <source>Recording saved</source>
        <translation>Gravação salva</translation>
    </message>
    <message>
        <source>Save cancelled</source>
        <translation>Salvamento cancelado</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 e mais %2</translation>
    </message>
    <message>
        <source>References A-Scan files imported limit (%1) is already reached.</source>
        <translation>O limite de arquivos A-Scan de referência importados (%1) já foi atingido.</translation>
    </message>
    <message>
        <source>Import Reference A-Scan CSV File</source>
        <translation>Importar arquivo CSV de A-Scan de referência</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Reference A-Scan file imported successfully, see A-Scan view properties panel.</source>
        <translation>Arquivo de A-Scan de referência importado; veja o painel de propriedades da vista A-Scan.</translation>
    </message>
    <message>
        <source>Reference A-Scan file imported, see A-Scan view properties panel. Rows taken: %1; rows dropped: %2 (lines %3).</source>
        <translation>Ficheiro A-Scan de referência importado, veja o painel de propriedades da vista A-Scan. Linhas aceites: %1; linhas rejeitadas: %2 (linhas %3).</translation>
    </message>
    <message>
        <source>File %1 has no usable data row: nothing was imported.</source>
        <translation>O ficheiro %1 não tem nenhuma linha de dados utilizável: nada foi importado.</translation>
    </message>
    <message>
        <source>Rows dropped: %1 (lines %2).</source>
        <translation>Linhas rejeitadas: %1 (linhas %2).</translation>
    </message>
    <message>
        <source>File %1 cannot be opened. Only Orvane CSV Ref. A-Scan files can be imported.</source>
        <translation>O arquivo %1 não pode ser aberto. Só arquivos CSV de A-Scan de ref. Orvane podem ser importados.</translation>
    </message>
    <message>
        <source>Orvane files (*.utcfg *.utdata)</source>
        <translation>Arquivos Orvane (*.utcfg *.utdata)</translation>
    </message>
    <message>
        <source>Config files (*.utcfg)</source>
        <translation>Arquivos de configuração (*.utcfg)</translation>
    </message>
    <message>
        <source>Session files (*.utsession)</source>
        <translation>Arquivos de sessão (*.utsession)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>File %1 not found.</source>
        <translation>Arquivo %1 não encontrado.</translation>
    </message>
    <message>
        <source>File %1 or a file with the same name is already opened.</source>
        <translation>O arquivo %1 ou um arquivo de mesmo nome já está aberto.</translation>
    </message>
    <message>
        <source>File Version: %1</source>
        <translation>Versão do arquivo: %1</translation>
    </message>
    <message>
        <source>Cannot load %1 because it was made by a future version of the software</source>
        <translation>Não é possível carregar %1: foi criado por uma versão mais nova do software</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Erro ao carregar o arquivo</translation>
    </message>
    <message>
        <source>This file was created using an earlier version of the software.
If you proceed, review your parameters carefully.</source>
        <translation>Este arquivo foi criado com uma versão anterior do software.
Se continuar, revise os parâmetros com cuidado.</translation>
    </message>
    <message>
        <source>Error loading file, the configuration is invalid or corrupt.
Reason: %1</source>
        <translation>Erro ao carregar o arquivo: a configuração é inválida ou está corrompida.
Motivo: %1</translation>
    </message>
    <message>
        <source>The file %1 opens for reading only: %2. Changes can be saved under another name with Save As.</source>
        <translation>O arquivo %1 abre somente para leitura: %2. As alterações podem ser salvas com outro nome usando "Salvar como".</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>The file %1 is cut short at %2 bytes, inside its index: its %3 frames, all whole, are shown, and it opens for reading only.</source>
        <translation>O ficheiro %1 termina em %2 bytes, dentro do seu índice: os seus %3 quadros, todos completos, são mostrados, e abre apenas para leitura.</translation>
    </message>
    <message>
        <source>The file %1 is open for writing in another program. What is saved there or here replaces what the other saved.</source>
        <translation>O arquivo %1 está aberto para gravação em outro programa. O que for salvo lá ou aqui substitui o que o outro salvou.</translation>
    </message>
    <message>
        <source>Error loading file: %1</source>
        <translation>Erro ao carregar o arquivo: %1</translation>
    </message>
    <message>
        <source>the file %1 left the file list</source>
        <translation>o arquivo %1 saiu da lista de arquivos</translation>
    </message>
    <message>
        <source>This file contains acquisition data, but its configuration is invalid. Data analysis features will not be available. 

Reason: %1</source>
        <translation>Este arquivo contém dados de aquisição, mas sua configuração é inválida. As funções de análise não estarão disponíveis. 

Motivo: %1</translation>
    </message>
    <message>
        <source>The recording was saved, but it cannot be replayed.
Reason: %1</source>
        <translation>A gravação foi salva, mas não pode ser reproduzida.
Motivo: %1</translation>
    </message>
    <message>
        <source>Unable to create file:
%1</source>
        <translation>Não é possível criar o arquivo:
%1</translation>
    </message>
    <message>
        <source>Error creating config file</source>
        <translation>Erro ao criar o arquivo de configuração</translation>
    </message>
    <message>
        <source>Select target product</source>
        <translation>Escolher o produto de destino</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Barras de ferramentas</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Layout</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Rulers</source>
        <translation>&amp;Réguas</translation>
    </message>
    <message>
        <source>&amp;Grids</source>
        <translation>&amp;Grades</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>Re&amp;latório</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>the session file %1 does not exist: it was moved, renamed or deleted.</source>
        <translation>o arquivo de sessão %1 não existe: foi movido, renomeado ou excluído.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a session file.</source>
        <translation>%1 é uma pasta, não um arquivo de sessão.</translation>
    </message>
    <message>
        <source>the session file %1 cannot be read: %2.</source>
        <translation>não é possível ler o arquivo de sessão %1: %2.</translation>
    </message>
    <message>
        <source>Cannot save empty session.</source>
        <translation>Não é possível salvar uma sessão vazia.</translation>
    </message>
    <message>
        <source>Error saving session</source>
        <translation>Erro ao salvar a sessão</translation>
    </message>
    <message>
        <source>Cannot save session containing unsaved new files.</source>
        <translation>Não é possível salvar uma sessão com arquivos novos não salvos.</translation>
    </message>
    <message>
        <source>Save session as...</source>
        <translation>Salvar sessão como...</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>the window has no sheets</source>
        <translation>a janela não tem folhas</translation>
    </message>
    <message>
        <source>Error saving session: %1</source>
        <translation>Erro ao salvar a sessão: %1</translation>
    </message>
    <message>
        <source>Load session...</source>
        <translation>Carregar sessão...</translation>
    </message>
    <message>
        <source>Error loading session: %1</source>
        <translation>Erro ao carregar a sessão: %1</translation>
    </message>
    <message>
        <source>Error loading session</source>
        <translation>Erro ao carregar a sessão</translation>
    </message>
    <message>
        <source>Error loading session: %1 is not a session file, or it was cut short.</source>
        <translation>Erro ao carregar a sessão: %1 não é um arquivo de sessão, ou está truncado.</translation>
    </message>
    <message>
        <source>This operation will close all existing files and sheets.  Do you want to continue?</source>
        <translation>Esta operação fechará todos os arquivos e folhas abertos.  Deseja continuar?</translation>
    </message>
    <message>
        <source>Close Files?</source>
        <translation>Fechar os arquivos?</translation>
    </message>
    <message>
        <source>The following file could not be found, would you like to search at another location?

%1</source>
        <translation>O arquivo a seguir não foi encontrado; deseja procurá-lo em outro local?

%1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Part &amp;Overlay</source>
        <translation>&amp;Sobreposição da peça</translation>
    </message>
    <message>
        <source>Aspect-Ratio Mode</source>
        <translation>Modo de proporção</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;Accept Calibration</source>
        <translation>&amp;Aceitar calibração</translation>
    </message>
    <message>
        <source>&amp;Angular</source>
        <translation>&amp;Angular</translation>
    </message>
    <message>
        <source>&amp;Axes</source>
        <translation>&amp;Eixos</translation>
    </message>
    <message>
        <source>&amp;Bottom Ruler</source>
        <translation>Régua &amp;inferior</translation>
    </message>
    <message>
        <source>&amp;Cartesian</source>
        <translation>&amp;Cartesiano</translation>
    </message>
    <message>
        <source>&amp;Circular Ruler</source>
        <translation>Régua &amp;circular</translation>
    </message>
    <message>
        <source>&amp;Clear Calibration</source>
        <translation>&amp;Limpar calibração</translation>
    </message>
    <message>
        <source>&amp;Close File</source>
        <translation>&amp;Fechar arquivo</translation>
    </message>
    <message>
        <source>&amp;Create Report...</source>
        <translation>&amp;Criar relatório...</translation>
    </message>
    <message>
        <source>&amp;DAC Curve</source>
        <translation>Curva &amp;DAC</translation>
    </message>
    <message>
        <source>&amp;Delete Annotation</source>
        <translation>&amp;Excluir anotação</translation>
    </message>
    <message>
        <source>&amp;Delete Cursor</source>
        <translation>&amp;Excluir cursor</translation>
    </message>
    <message>
        <source>&amp;Delete this sheet</source>
        <translation>&amp;Excluir esta folha</translation>
    </message>
    <message>
        <source>&amp;Dimensions</source>
        <translation>&amp;Dimensões</translation>
    </message>
    <message>
        <source>&amp;Dots Grid</source>
        <translation>Grade de &amp;pontos</translation>
    </message>
    <message>
        <source>&amp;Elements</source>
        <translation>&amp;Elementos</translation>
    </message>
    <message>
        <source>&amp;Export Annotation table to CSV...</source>
        <translation>&amp;Exportar a tabela de anotações para CSV...</translation>
    </message>
    <message>
        <source>&amp;Export Image...</source>
        <translation>&amp;Exportar imagem...</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Exportar para CSV...</translation>
    </message>
    <message>
        <source>&amp;Freehand</source>
        <translation>À &amp;mão livre</translation>
    </message>
    <message>
        <source>&amp;Gate</source>
        <translation>&amp;Gate</translation>
    </message>
    <message>
        <source>&amp;Horizontal Grid</source>
        <translation>Grade &amp;horizontal</translation>
    </message>
    <message>
        <source>&amp;Hyperbolic</source>
        <translation>&amp;Hiperbólico</translation>
    </message>
    <message>
        <source>&amp;Import Reference A-Scan...</source>
        <translation>&amp;Importar A-Scan de referência...</translation>
    </message>
    <message>
        <source>&amp;Keep Aspect Ratio</source>
        <translation>&amp;Manter proporção</translation>
    </message>
    <message>
        <source>&amp;Left Ruler</source>
        <translation>Régua &amp;esquerda</translation>
    </message>
    <message>
        <source>&amp;Link to...</source>
        <translation>&amp;Vincular a...</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Bloquear</translation>
    </message>
    <message>
        <source>&amp;Measure</source>
        <translation>&amp;Medir</translation>
    </message>
    <message>
        <source>&amp;New File</source>
        <translation>&amp;Novo arquivo</translation>
    </message>
    <message>
        <source>&amp;Open File ...</source>
        <translation>&amp;Abrir arquivo...</translation>
    </message>
    <message>
        <source>&amp;Overlay</source>
        <translation>&amp;Sobreposição</translation>
    </message>
    <message>
        <source>&amp;Palettes...</source>
        <translation>&amp;Paletas...</translation>
    </message>
    <message>
        <source>&amp;Part</source>
        <translation>&amp;Peça</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproduzir</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferências...</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Propriedades</translation>
    </message>
    <message>
        <source>&amp;Recents Files</source>
        <translation>Arquivos &amp;recentes</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Gravar</translation>
    </message>
    <message>
        <source>&amp;Rename this sheet</source>
        <translation>&amp;Renomear esta folha</translation>
    </message>
    <message>
        <source>&amp;Right Ruler</source>
        <translation>Régua &amp;direita</translation>
    </message>
    <message>
        <source>&amp;Save Envelope To Ref. A-Scan</source>
        <translation>&amp;Salvar a envoltória como A-Scan de ref.</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>&amp;Salvar arquivo</translation>
    </message>
    <message>
        <source>&amp;Save Reference A-Scan...</source>
        <translation>&amp;Salvar A-Scan de referência...</translation>
    </message>
    <message>
        <source>&amp;Scan Axis</source>
        <translation>Eixo de &amp;varredura</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>&amp;TCG Curve</source>
        <translation>Curva &amp;TCG</translation>
    </message>
    <message>
        <source>&amp;Top Ruler</source>
        <translation>Régua &amp;superior</translation>
    </message>
    <message>
        <source>&amp;Unlink</source>
        <translation>&amp;Desvincular</translation>
    </message>
    <message>
        <source>&amp;Velocity Calibration</source>
        <translation>Calibração de &amp;velocidade</translation>
    </message>
    <message>
        <source>&amp;Vertical Grid</source>
        <translation>Grade &amp;vertical</translation>
    </message>
    <message>
        <source>&amp;Wedge</source>
        <translation>&amp;Sapata</translation>
    </message>
    <message>
        <source>&amp;Wire Mode</source>
        <translation>Modo &amp;aramado</translation>
    </message>
    <message>
        <source>3D &amp;Options</source>
        <translation>&amp;Opções 3D</translation>
    </message>
    <message>
        <source>A&amp;ngular Box</source>
        <translation>Caixa a&amp;ngular</translation>
    </message>
    <message>
        <source>Add &amp;Annotation</source>
        <translation>Adicionar &amp;anotação</translation>
    </message>
    <message>
        <source>Add &amp;Cursor</source>
        <translation>Adicionar &amp;cursor</translation>
    </message>
    <message>
        <source>Add &amp;Horizontal Splitter</source>
        <translation>Adicionar divisor &amp;horizontal</translation>
    </message>
    <message>
        <source>Add &amp;Vertical Splitter</source>
        <translation>Adicionar divisor &amp;vertical</translation>
    </message>
    <message>
        <source>Add Curve &amp;Point</source>
        <translation>Adicionar &amp;ponto de curva</translation>
    </message>
    <message>
        <source>Add a &amp;new sheet</source>
        <translation>Adicionar &amp;nova folha</translation>
    </message>
    <message>
        <source>Annotations Columns...</source>
        <translation>Colunas das anotações...</translation>
    </message>
    <message>
        <source>Cle&amp;ar this sheet</source>
        <translation>&amp;Limpar esta folha</translation>
    </message>
    <message>
        <source>Clear &amp;history</source>
        <translation>Limpar &amp;histórico</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>D&amp;GS Curve</source>
        <translation>Curva D&amp;GS</translation>
    </message>
    <message>
        <source>Defect Zone...</source>
        <translation>Zona de defeito...</translation>
    </message>
    <message>
        <source>Delete &amp;Area</source>
        <translation>Excluir &amp;área</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Excluir...</translation>
    </message>
    <message>
        <source>Depth/Amplitude</source>
        <translation>Profundidade/amplitude</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Modo de exibição</translation>
    </message>
    <message>
        <source>Dupli&amp;cate this sheet</source>
        <translation>Dupli&amp;car esta folha</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>E&amp;xit Point</source>
        <translation>Ponto de &amp;saída</translation>
    </message>
    <message>
        <source>Extraction &amp;Box</source>
        <translation>&amp;Caixa de extração</translation>
    </message>
    <message>
        <source>Frame &amp;Extractor</source>
        <translation>&amp;Extrator de quadro</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>P&amp;ausar</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Palette position</source>
        <translation>Posição da paleta</translation>
    </message>
    <message>
        <source>Recent Sessions</source>
        <translation>Sessões recentes</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renomear...</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>Save Session...</source>
        <translation>Salvar sessão...</translation>
    </message>
    <message>
        <source>Save sheet...</source>
        <translation>Salvar folha...</translation>
    </message>
    <message>
        <source>Select Target &amp;Product...</source>
        <translation>Escolher &amp;produto de destino...</translation>
    </message>
    <message>
        <source>Skips</source>
        <translation>Saltos</translation>
    </message>
    <message>
        <source>Toggle Background</source>
        <translation>Alternar fundo</translation>
    </message>
    <message>
        <source>Toggle Units (mm/in)</source>
        <translation>Alternar unidades (mm/pol)</translation>
    </message>
    <message>
        <source>Triggered By</source>
        <translation>Acionado por</translation>
    </message>
    <message>
        <source>W&amp;indow</source>
        <translation>&amp;Janela</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reduzir</translation>
    </message>
</context>
<context>
    <name>EpAboutDialog</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
</context>
<context>
    <name>EpChildSheet</name>
    <message>
        <source>Unable to load layout: The file %1 no longer exists.</source>
        <translation>Não é possível carregar o layout: o arquivo %1 não existe mais.</translation>
    </message>
    <message>
        <source>Unable to load layout</source>
        <translation>Não é possível carregar o layout</translation>
    </message>
</context>
<context>
    <name>File Handling Error</name>
    <message>
        <source>Version mismatch for %1 (loading: v%2, current: v%3)</source>
        <translation>Versões diferentes para %1 (carregada: v%2, atual: v%3)</translation>
    </message>
    <message>
        <source>the file is cut short at %1 of at least %2 bytes; the index of its frames, at its end, is lost, so no frame can be shown</source>
        <translation>o ficheiro termina em %1 de pelo menos %2 bytes; o índice dos seus quadros, no fim, perdeu-se, pelo que nenhum quadro pode ser mostrado</translation>
    </message>
    <message>
        <source>Storage file "%1" Error: %2</source>
        <translation>Arquivo de armazenamento "%1", erro: %2</translation>
    </message>
    <message>
        <source>Trying to set file path (%1) on an already open file (%2)</source>
        <translation>Tentativa de definir o caminho (%1) de um arquivo já aberto (%2)</translation>
    </message>
    <message>
        <source>Trying to open an already open file (%2)</source>
        <translation>Tentativa de abrir um arquivo já aberto (%2)</translation>
    </message>
    <message>
        <source>Failed to open storage (no-create mode)</source>
        <translation>Falha ao abrir o armazenamento (sem criação)</translation>
    </message>
    <message>
        <source>Failed to open storage (%1)</source>
        <translation>Falha ao abrir o armazenamento (%1)</translation>
    </message>
    <message>
        <source>file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>Invalid or corrupt file</source>
        <translation>Arquivo inválido ou corrompido</translation>
    </message>
    <message>
        <source>Could not read file: %1</source>
        <translation>Não foi possível ler o arquivo: %1</translation>
    </message>
    <message>
        <source>not an Echoplan file</source>
        <translation>não é um ficheiro Echoplan</translation>
    </message>
    <message>
        <source>the header of an old-format file gives version %1; old-format files have version 1 or 2</source>
        <translation>o cabeçalho de um ficheiro de formato antigo indica a versão %1; os ficheiros de formato antigo têm a versão 1 ou 2</translation>
    </message>
    <message>
        <source>File version is from a future release of software</source>
        <translation>A versão do arquivo é de uma versão futura do programa</translation>
    </message>
    <message>
        <source>unsupported compression format: %1</source>
        <translation>formato de compressão não suportado: %1</translation>
    </message>
    <message>
        <source>the file is cut short at %1 bytes, inside its index, before the size of its frames: no frame can be shown</source>
        <translation>o ficheiro termina em %1 bytes, dentro do seu índice, antes do tamanho dos seus quadros: nenhum quadro pode ser mostrado</translation>
    </message>
    <message>
        <source>Could not write file: %1</source>
        <translation>Não foi possível gravar o arquivo: %1</translation>
    </message>
    <message>
        <source>the value "%1" cannot be stored</source>
        <translation>o valor "%1" não pode ser gravado</translation>
    </message>
    <message>
        <source>storage is not open</source>
        <translation>o armazenamento não está aberto</translation>
    </message>
    <message>
        <source>the file was cut short at %1 bytes while it was open: the frames past that are gone</source>
        <translation>o ficheiro foi cortado em %1 bytes enquanto estava aberto: os quadros seguintes perderam-se</translation>
    </message>
    <message>
        <source>Cannot read frame %1, storage is closed</source>
        <translation>Não é possível ler o quadro %1, o armazenamento está fechado</translation>
    </message>
    <message>
        <source>Cannot write frame %1, storage is closed</source>
        <translation>Não é possível gravar o quadro %1, o armazenamento está fechado</translation>
    </message>
    <message>
        <source>Cannot write frame %1, storage is read-only</source>
        <translation>Não é possível gravar o quadro %1, o armazenamento é somente leitura</translation>
    </message>
    <message>
        <source>Could not write frame: %1</source>
        <translation>Não foi possível gravar o quadro: %1</translation>
    </message>
    <message>
        <source>the frame is empty</source>
        <translation>o quadro está vazio</translation>
    </message>
    <message>
        <source>the frame has %1 bytes, more than a container holds</source>
        <translation>o quadro tem %1 bytes, mais do que um contêiner comporta</translation>
    </message>
    <message>
        <source>the frame has %1 bytes, the container's frames have %2</source>
        <translation>o quadro tem %1 bytes, os do contêiner têm %2</translation>
    </message>
    <message>
        <source>the frame's stored position lies outside the frame area</source>
        <translation>a posição gravada do quadro está fora da área dos quadros</translation>
    </message>
    <message>
        <source>Cannot read value (key:%1), storage is closed</source>
        <translation>Não é possível ler o valor (chave: %1), o armazenamento está fechado</translation>
    </message>
    <message>
        <source>Cannot write value (key:%1), storage is closed</source>
        <translation>Não é possível gravar o valor (chave: %1), o armazenamento está fechado</translation>
    </message>
    <message>
        <source>Cannot write value (key:%1), storage is read-only</source>
        <translation>Não é possível gravar o valor (chave: %1), o armazenamento é somente leitura</translation>
    </message>
    <message>
        <source>Cannot begin a journal, storage is not open for writing</source>
        <translation>Não é possível iniciar um diário, o armazenamento não está aberto para escrita</translation>
    </message>
    <message>
        <source>Cannot begin a journal on a container that holds frames</source>
        <translation>Não é possível iniciar um diário num contêiner que contém quadros</translation>
    </message>
    <message>
        <source>The file is too large to be read (%1 bytes)</source>
        <translation>O arquivo é grande demais para ser lido (%1 bytes)</translation>
    </message>
    <message>
        <source>The file was cut short while it was read, at %1 of %2 bytes</source>
        <translation>O ficheiro foi encurtado durante a leitura, em %1 de %2 bytes</translation>
    </message>
    <message>
        <source>Not enough memory to read the file</source>
        <translation>Memória insuficiente para ler o arquivo</translation>
    </message>
    <message>
        <source>The recording was interrupted before its first frames reached the disk</source>
        <translation>A gravação foi interrompida antes que seus primeiros quadros chegassem ao disco</translation>
    </message>
    <message>
        <source>No frame of the recording could be recovered</source>
        <translation>Nenhum quadro da gravação pôde ser recuperado</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>não há espaço livre no disco</translation>
    </message>
    <message>
        <source>no permission to write there</source>
        <translation>sem permissão de gravação nesse local</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>o disco é somente leitura</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>o nome é longo demais</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>a pasta não existe</translation>
    </message>
</context>
<context>
    <name>HelpDisplayDock</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>This item has no help page.</source>
        <translation>Este item não tem página de ajuda.</translation>
    </message>
</context>
<context>
    <name>HelpPageCatalogue</name>
    <message>
        <source>Choices: %1</source>
        <translation>Opções: %1</translation>
    </message>
    <message>
        <source>Limits: %1 to %2</source>
        <translation>Limites: %1 a %2</translation>
    </message>
    <message>
        <source>Limits: at least %1</source>
        <translation>Limites: no mínimo %1</translation>
    </message>
    <message>
        <source>Limits: at most %1</source>
        <translation>Limites: no máximo %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Unit: %1</source>
        <translation>Unidade: %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
</context>
<context>
    <name>HighPrf</name>
    <message>
        <source>PRF above %1 Hz may cause phantom echoes.</source>
        <translation>PRF acima de %1 Hz pode causar ecos fantasmas.</translation>
    </message>
</context>
<context>
    <name>HighScanPower</name>
    <message>
        <source>Power consumption above usual, expect shorter battery autonomy. Tip: Try lowering scan PRFs, max frame rate, or shortening inspection distances (start + range paths).</source>
        <translation>Consumo acima do normal: a autonomia da bateria será menor. Dica: reduza as PRF das varreduras ou a taxa de quadros máxima, ou encurte as distâncias de inspeção (percurso inicial + faixa).</translation>
    </message>
</context>
<context>
    <name>HighVoltage</name>
    <message>
        <source>Constantly using voltage &gt; 200V may cause premature probe wear, especially for high freq. probes.</source>
        <translation>O uso contínuo de tensão &gt; 200 V pode desgastar cedo os cabeçotes, sobretudo os de alta frequência.</translation>
    </message>
</context>
<context>
    <name>Inspection</name>
    <message>
        <source>%1: the acquisition time of this scan is undefined</source>
        <translation>%1: o tempo de aquisição desta varredura não está definido</translation>
    </message>
    <message>
        <source>The scan axis step is not a finite length</source>
        <translation>O passo do eixo de varredura não é um comprimento finito</translation>
    </message>
</context>
<context>
    <name>Inspection::RecordingDeviceReady</name>
    <message>
        <source>The recording folder %1 is read-only.</source>
        <translation>A pasta de gravação %1 é somente leitura.</translation>
    </message>
    <message>
        <source>The recording device doesn't have enough free space to continue.</source>
        <translation>O dispositivo de gravação não tem espaço livre suficiente para continuar.</translation>
    </message>
</context>
<context>
    <name>Inspection::ScanQty</name>
    <message>
        <source>Choose the number of simultaneous scans desired. The maximum number of scans is %1.</source>
        <translation>Escolha o número de varreduras simultâneas. O máximo é %1.</translation>
    </message>
</context>
<context>
    <name>Inspection::VoltageMono</name>
    <message>
        <source>Adjusts the voltage of square-wave pulsing for mono element scans.</source>
        <translation>Ajusta a tensão do pulso quadrado das varreduras monoelemento.</translation>
    </message>
    <message>
        <source>Voltage Mono</source>
        <translation>Tensão mono</translation>
    </message>
</context>
<context>
    <name>Inspection::VoltagePA</name>
    <message>
        <source>Adjusts the voltage of square-wave pulsing for phased-array scans.</source>
        <translation>Ajusta a tensão do pulso quadrado das varreduras de arranjo de fases.</translation>
    </message>
    <message>
        <source>Voltage Phased Ar.</source>
        <translation>Tensão AF</translation>
    </message>
    <message>
        <source>Voltage Phased Array</source>
        <translation>Tensão de arranjo de fases</translation>
    </message>
</context>
<context>
    <name>InspectionBox</name>
    <message>
        <source>Units:mm</source>
        <translation>Unidades: mm</translation>
    </message>
    <message>
        <source>Units:in</source>
        <translation>Unidades: pol</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>Vista 3D</translation>
    </message>
    <message>
        <source>Part Datum</source>
        <translation>Origem da peça</translation>
    </message>
    <message>
        <source>Wedge Ref</source>
        <translation>Ref. sapata</translation>
    </message>
    <message>
        <source>Grp Ref</source>
        <translation>Ref. grupo</translation>
    </message>
    <message>
        <source>WEDGE View</source>
        <translation>Vista SAPATA</translation>
    </message>
    <message>
        <source>PROBE View</source>
        <translation>Vista CABEÇOTE</translation>
    </message>
    <message>
        <source>PART View</source>
        <translation>Vista PEÇA</translation>
    </message>
    <message>
        <source>PLAN View</source>
        <translation>Vista PLANTA</translation>
    </message>
    <message>
        <source>R: Radius</source>
        <translation>R: raio</translation>
    </message>
</context>
<context>
    <name>InterfaceTriggering</name>
    <message>
        <source>Recommend against using Interface Triggering with Beam Steering, low Focal Distance or Angular wedges.</source>
        <translation>Não se recomenda o disparo por interface com deflexão do feixe, distância focal curta ou sapatas angulares.</translation>
    </message>
    <message>
        <source>Beam steering is not recommended while using Interface triggering.</source>
        <translation>A deflexão do feixe não é recomendada com disparo por interface.</translation>
    </message>
    <message>
        <source>Focus may not be precise while using Interface triggering, we recommend a high focus distance.</source>
        <translation>Com disparo por interface o foco pode ser impreciso; recomenda-se uma distância focal grande.</translation>
    </message>
    <message>
        <source>Using an angular wedge is not recommended when Interface triggering is enabled.</source>
        <translation>Não se recomenda sapata angular com o disparo por interface ativo.</translation>
    </message>
</context>
<context>
    <name>LScan::Angle</name>
    <message>
        <source>L-Scan angle</source>
        <translation>Ângulo do L-Scan</translation>
    </message>
    <message>
        <source> (When only 1 element is used, no beam stearing is possible.)</source>
        <translation> (Com um só elemento não há deflexão do feixe.)</translation>
    </message>
</context>
<context>
    <name>LayoutContainerView3D</name>
    <message>
        <source> View 3D </source>
        <translation> Vista 3D </translation>
    </message>
</context>
<context>
    <name>LayoutContainerViewData2D</name>
    <message>
        <source> View Data 2D </source>
        <translation> Vista de dados 2D </translation>
    </message>
    <message>
        <source>Unable to add the curve</source>
        <translation>Não é possível adicionar a curva</translation>
    </message>
    <message>
        <source>Unable to add a curve point</source>
        <translation>Não é possível adicionar um ponto de curva</translation>
    </message>
    <message>
        <source>Add Curve Point</source>
        <translation>Adicionar ponto da curva</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors.</source>
        <translation>Você atingiu o número máximo de cursores.</translation>
    </message>
    <message>
        <source>Unable to add cursor</source>
        <translation>Não é possível adicionar o cursor</translation>
    </message>
    <message>
        <source>The velocity is now %1 m/s.</source>
        <translation>A velocidade agora é %1 m/s.</translation>
    </message>
    <message>
        <source>Velocity Calibration</source>
        <translation>Calibração de velocidade</translation>
    </message>
    <message>
        <source>Wedge Delay Calibration</source>
        <translation>Calibração do atraso da sapata</translation>
    </message>
    <message>
        <source>Sensitivity Calibration</source>
        <translation>Calibração de sensibilidade</translation>
    </message>
    <message>
        <source>Calibrate the velocity on an A-scan of this scan: place its two gates on the echoes of the two reference reflectors given on the Scan page (Velocity Calibration), then click its Vel indicator or choose Velocity Calibration in its Add Cursor menu.</source>
        <translation>Calibre a velocidade num A-Scan desta varredura: posicione seus dois gates sobre os ecos dos dois refletores de referência indicados na página Varredura (Calibração de velocidade) e clique no seu indicador Vel ou escolha Calibração de velocidade no seu menu Adicionar cursor.</translation>
    </message>
    <message>
        <source>Sizing curves are built on an A-scan of this scan: add the curve there (Add Cursor).</source>
        <translation>As curvas de dimensionamento são criadas num A-Scan desta varredura: adicione a curva lá (Adicionar cursor).</translation>
    </message>
    <message>
        <source>Sizing Curves</source>
        <translation>Curvas de dimensionamento</translation>
    </message>
    <message>
        <source>The wedge delay calibration is measured in the Wedge Delay Curve view of the "Calibration" layout: set its reference and zone on the Scan page (Wedge Delay Calibration), move the probe over the reference reflector, then choose Accept Calibration in that view's Add Cursor menu.</source>
        <translation>A calibração do atraso da sapata é medida na vista Curva de atraso da sapata do layout "Calibração": defina referência e zona na página Varredura (Calibração do atraso da sapata), mova o cabeçote sobre o refletor de referência e escolha Aceitar calibração no menu Adicionar cursor dessa vista.</translation>
    </message>
    <message>
        <source>The sensitivity calibration is measured in the Sensitivity Curve view of the "Calibration" layout: set its reference and zone on the Scan page (Sensitivity Calibration), move the probe over the reference reflector, then choose Accept Calibration in that view's Add Cursor menu.</source>
        <translation>A calibração de sensibilidade é medida na vista Curva de sensibilidade do layout "Calibração": defina referência e zona na página Varredura (Calibração de sensibilidade), mova o cabeçote sobre o refletor de referência e escolha Aceitar calibração no menu Adicionar cursor dessa vista.</translation>
    </message>
    <message>
        <source>1 view is extracted from this view. The extracted view will be closed at the same time. Do you want to continue?</source>
        <translation>1 vista é extraída desta vista. A vista extraída será fechada ao mesmo tempo. Deseja continuar?</translation>
    </message>
    <message numerus="yes">
        <source>%n views are extracted from this view. The extracted views will be closed at the same time. Do you want to continue?</source>
        <comment>To translator: write every plural form your language has.</comment>
        <translation><numerusform>%n vista é extraída desta vista. As vistas extraídas serão fechadas ao mesmo tempo. Deseja continuar?</numerusform><numerusform>%n vistas são extraídas desta vista. As vistas extraídas serão fechadas ao mesmo tempo. Deseja continuar?</numerusform></translation>
    </message>
    <message>
        <source>Closing view</source>
        <translation>Fechamento da vista</translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors. Extract the view from an existing cursor or delete an unused cursor.</source>
        <translation>Você atingiu o número máximo de cursores. Extraia a vista de um cursor existente ou exclua um cursor sem uso.</translation>
    </message>
    <message>
        <source>Can't create cursor for extraction, too many cursors!</source>
        <translation>Não é possível criar um cursor para a extração: cursores demais!</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Exportar imagem</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Não foi possível gravar %1</translation>
    </message>
    <message>
        <source>Save to CSV file</source>
        <translation>Salvar em arquivo CSV</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Envoltória</translation>
    </message>
    <message>
        <source>Envelope Minimum</source>
        <translation>Mínimo da envoltória</translation>
    </message>
    <message>
        <source>The envelope holds no data yet.</source>
        <translation>A envoltória ainda não tem dados.</translation>
    </message>
    <message>
        <source>Extract From -- new cursor</source>
        <translation>Extrair de -- novo cursor</translation>
    </message>
    <message>
        <source>Extract From -- current cursor</source>
        <translation>Extrair de -- cursor atual</translation>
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
        <translation>Vista superior</translation>
    </message>
    <message>
        <source>Merged Top View</source>
        <translation>Vista superior mesclada</translation>
    </message>
    <message>
        <source>End View</source>
        <translation>Vista frontal</translation>
    </message>
    <message>
        <source>C-Scan</source>
        <translation>C-Scan</translation>
    </message>
    <message>
        <source>Thickness B-Scan</source>
        <translation>B-Scan de espessura</translation>
    </message>
    <message>
        <source>Merged C-Scan</source>
        <translation>C-Scan mesclado</translation>
    </message>
    <message>
        <source>&amp;Quick Properties</source>
        <translation>Propriedades &amp;rápidas</translation>
    </message>
</context>
<context>
    <name>LayoutFrame</name>
    <message>
        <source>No view</source>
        <translation>Sem vista</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Novo arquivo</translation>
    </message>
</context>
<context>
    <name>LayoutItemDefault</name>
    <message>
        <source>Drag-and-drop view here ...</source>
        <translation>Arraste uma vista para cá...</translation>
    </message>
</context>
<context>
    <name>LayoutItemMeasurement</name>
    <message>
        <source>Add Measurement</source>
        <translation>Adicionar medida</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Medidas</translation>
    </message>
</context>
<context>
    <name>LayoutItemSummary</name>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Inspeção</translation>
    </message>
    <message>
        <source>Weld</source>
        <translation>Solda</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Cabeçote</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Varredura</translation>
    </message>
    <message>
        <source>Probe / Wedge %1</source>
        <translation>Cabeçote / sapata %1</translation>
    </message>
    <message>
        <source>Scan %1</source>
        <translation>Varredura %1</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Cabeçote %1</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Novo arquivo</translation>
    </message>
    <message>
        <source>%1 per frame</source>
        <translation>%1 por quadro</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Peça</translation>
    </message>
    <message>
        <source>Velocity ( %1: %2, %3: %4 )</source>
        <translation>Velocidade ( %1: %2, %3: %4 )</translation>
    </message>
    <message>
        <source>LW</source>
        <translation>OL</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>OT</translation>
    </message>
    <message>
        <source>%1D Encoded</source>
        <translation>Codificado %1D</translation>
    </message>
    <message>
        <source>%1D Encoded ( Expected File Size : %2 )</source>
        <translation>Codificado %1D ( tamanho de arquivo previsto: %2 )</translation>
    </message>
    <message>
        <source>Probe / Wedge</source>
        <translation>Cabeçote / sapata</translation>
    </message>
    <message>
        <source>Probe %1 ( 1D, %2 Elements, %3 )</source>
        <translation>Cabeçote %1 ( 1D, %2 elementos, %3 )</translation>
    </message>
    <message>
        <source>Probe %1 ( 2D, %2x%3 Elements, %4 )</source>
        <translation>Cabeçote %1 ( 2D, %2x%3 elementos, %4 )</translation>
    </message>
    <message>
        <source>Probe %1 ( %2, %3 )</source>
        <translation>Cabeçote %1 ( %2, %3 )</translation>
    </message>
    <message>
        <source>Model ( %1 )</source>
        <translation>Modelo ( %1 )</translation>
    </message>
    <message>
        <source>Error : %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message>
        <source>Wedge %1 ( Flat, %2 )</source>
        <translation>Sapata %1 ( plana, %2 )</translation>
    </message>
    <message>
        <source>Wedge %1 ( Angular, %2, %3 %4, %5 %6 )</source>
        <translation>Sapata %1 ( angular, %2, %3 %4, %5 %6 )</translation>
    </message>
    <message>
        <source>Wedge %1 ( Angular, %2, %3 %4 )</source>
        <translation>Sapata %1 ( angular, %2, %3 %4 )</translation>
    </message>
    <message>
        <source>No Wedge</source>
        <translation>Sem sapata</translation>
    </message>
    <message>
        <source>Path ( Start %1, Range %2, %3 )</source>
        <translation>Percurso ( início %1, faixa %2, %3 )</translation>
    </message>
    <message>
        <source>Scan %1 ( %3, %2 %4 )</source>
        <translation>Varredura %1 ( %3, %2 %4 )</translation>
    </message>
    <message>
        <source>Angle ( Start %1, Stop %2, Resolution %3 )</source>
        <translation>Ângulo ( início %1, fim %2, resolução %3 )</translation>
    </message>
    <message>
        <source>Elements Used ( TX %1-%2, RX %3-%4 )</source>
        <translation>Elementos usados ( E %1-%2, R %3-%4 )</translation>
    </message>
    <message>
        <source>Scan %1 ( %2, %3 )</source>
        <translation>Varredura %1 ( %2, %3 )</translation>
    </message>
    <message>
        <source>Angle ( Angle %1, %2 )</source>
        <translation>Ângulo ( ângulo %1, %2 )</translation>
    </message>
    <message>
        <source>Double Resolution</source>
        <translation>Resolução dupla</translation>
    </message>
    <message>
        <source>Standard Resolution</source>
        <translation>Resolução padrão</translation>
    </message>
    <message>
        <source>Element Used ( TX %1-%2, RX %3-%4 )</source>
        <translation>Elementos usados ( E %1-%2, R %3-%4 )</translation>
    </message>
    <message>
        <source>Scan %1 ( %2 )</source>
        <translation>Varredura %1 ( %2 )</translation>
    </message>
</context>
<context>
    <name>Leaf</name>
    <message>
        <source>available choices don't include "%1"</source>
        <translation>as opções disponíveis não incluem "%1"</translation>
    </message>
    <message>
        <source>"%1" is not a valid selection</source>
        <translation>"%1" não é uma opção válida</translation>
    </message>
    <message>
        <source>item "%1" not found on %2</source>
        <translation>item "%1" não encontrado em %2</translation>
    </message>
    <message>
        <source>%1: "%2" is an invalid value</source>
        <translation>%1: "%2" é um valor inválido</translation>
    </message>
    <message>
        <source>%1: "%2" is out of range (min:"%3", max:"%4")</source>
        <translation>%1: "%2" está fora da faixa (mín.: "%3", máx.: "%4")</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
</context>
<context>
    <name>LongWork</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MainTabWidget</name>
    <message>
        <source>Sheet %1</source>
        <translation>Folha %1</translation>
    </message>
    <message>
        <source>Rename sheet</source>
        <translation>Renomear folha</translation>
    </message>
    <message>
        <source>Enter the new name:</source>
        <translation>Digite o novo nome:</translation>
    </message>
    <message>
        <source>Do you really want to clear sheet "%1" ?</source>
        <translation>Deseja mesmo limpar a folha "%1"?</translation>
    </message>
    <message>
        <source>Do you really want to delete sheet "%1" ?</source>
        <translation>Deseja mesmo excluir a folha "%1"?</translation>
    </message>
    <message>
        <source>Error copying sheet: %1</source>
        <translation>Erro ao copiar a folha: %1</translation>
    </message>
    <message>
        <source>Error copying sheet</source>
        <translation>Erro ao copiar a folha</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operação não permitida</translation>
    </message>
    <message>
        <source>Cannot save empty layout.</source>
        <translation>Não é possível salvar um layout vazio.</translation>
    </message>
    <message>
        <source>This layout could not be saved because it contains views extracted from multiple files.  To save your current session, use "File-&gt;Save Session" instead.</source>
        <translation>Este layout não pôde ser salvo porque contém vistas extraídas de vários arquivos.  Para salvar a sessão atual, use "Arquivo-&gt;Salvar sessão".</translation>
    </message>
    <message>
        <source>Cannot save config layout.</source>
        <translation>Não é possível salvar o layout de configuração.</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Operação não suportada</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Salvar layout</translation>
    </message>
    <message>
        <source>Error while saving layout:
</source>
        <translation>Erro ao salvar o layout:
</translation>
    </message>
    <message>
        <source>Could not create directory %1.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>Menu_Category</name>
    <message>
        <source>Report Info</source>
        <translation>Informações do relatório</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Ajustes do relatório</translation>
    </message>
    <message>
        <source>Hardware Settings</source>
        <translation>Ajustes do equipamento</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menus</translation>
    </message>
    <message>
        <source>GPIO/Trundler</source>
        <translation>GPIO/Carrinho</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Anotações</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Exibição</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Scan Axis</source>
        <translation>Eixo de varredura</translation>
    </message>
    <message>
        <source>Index Axis</source>
        <translation>Eixo de índice</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Identifiers</source>
        <translation>Identificadores</translation>
    </message>
    <message>
        <source>Weld Geometry</source>
        <translation>Geometria da solda</translation>
    </message>
    <message>
        <source>Calibration Block</source>
        <translation>Bloco de calibração</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Adv. Settings</source>
        <translation>Ajustes avançados</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganho</translation>
    </message>
    <message>
        <source>Acquisition Area</source>
        <translation>Área de aquisição</translation>
    </message>
    <message>
        <source>Focusing</source>
        <translation>Focalização</translation>
    </message>
    <message>
        <source>TX</source>
        <translation>E</translation>
    </message>
    <message>
        <source>RX</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Probe Connect</source>
        <translation>Conexão do cabeçote</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>TOFD</source>
        <translation>TOFD</translation>
    </message>
    <message>
        <source>Straightening</source>
        <translation>Endireitamento</translation>
    </message>
    <message>
        <source>LW Removal</source>
        <translation>Remoção OL</translation>
    </message>
    <message>
        <source>DGS Options</source>
        <translation>Opções DGS</translation>
    </message>
    <message>
        <source>DAC Options</source>
        <translation>Opções DAC</translation>
    </message>
    <message>
        <source>Sizing Curves</source>
        <translation>Curvas de dimensionamento</translation>
    </message>
    <message>
        <source>Velocity Calibration</source>
        <translation>Calibração de velocidade</translation>
    </message>
    <message>
        <source>Wedge Delay Calibration</source>
        <translation>Calibração do atraso da sapata</translation>
    </message>
    <message>
        <source>Sensitivity Calibration</source>
        <translation>Calibração de sensibilidade</translation>
    </message>
    <message>
        <source>Encoding Area</source>
        <translation>Área de codificação</translation>
    </message>
    <message>
        <source>Probe/Wedge %1</source>
        <translation>Cabeçote/sapata %1</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Medidas</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Data Extraction</source>
        <translation>Extração de dados</translation>
    </message>
    <message>
        <source>Overlays</source>
        <translation>Sobreposições</translation>
    </message>
    <message>
        <source>Rulers &amp; Grids</source>
        <translation>Réguas e grades</translation>
    </message>
    <message>
        <source>Palette Properties</source>
        <translation>Propriedades da paleta</translation>
    </message>
    <message>
        <source>Scroll &amp; Zoom</source>
        <translation>Rolagem e zoom</translation>
    </message>
    <message>
        <source>Graph Options</source>
        <translation>Opções do gráfico</translation>
    </message>
    <message>
        <source>Beams</source>
        <translation>Feixes</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Medidas</translation>
    </message>
    <message>
        <source>Reference A-Scan</source>
        <translation>A-Scan de referência</translation>
    </message>
</context>
<context>
    <name>ModelSortFilter</name>
    <message>
        <source>Category: %1</source>
        <translation>Categoria: %1</translation>
    </message>
</context>
<context>
    <name>NonDefaultAcqFreq</name>
    <message>
        <source>%1 is the recommended acquisition frequency for this probe.</source>
        <translation>%1 é a frequência de aquisição recomendada para este cabeçote.</translation>
    </message>
</context>
<context>
    <name>PaletteColor</name>
    <message>
        <source>Enter the position</source>
        <translation>Digite a posição</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posição:</translation>
    </message>
</context>
<context>
    <name>PaletteRuler</name>
    <message>
        <source>&amp;Shrink</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>&amp;Expand</source>
        <translation>&amp;Expandir</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>Rede&amp;finir</translation>
    </message>
    <message>
        <source>&amp;Palette Editor</source>
        <translation>Editor de &amp;paletas</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Propriedades</translation>
    </message>
</context>
<context>
    <name>PalettesDialogPrivate</name>
    <message>
        <source>&amp;New Palette</source>
        <translation>&amp;Nova paleta</translation>
    </message>
    <message>
        <source>&amp;Import Palette</source>
        <translation>&amp;Importar paleta</translation>
    </message>
    <message>
        <source>&amp;Export Palette</source>
        <translation>&amp;Exportar paleta</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>New Palette</source>
        <translation>Nova paleta</translation>
    </message>
    <message>
        <source>Can't save palette, error: %1</source>
        <translation>Não foi possível salvar a paleta, erro: %1</translation>
    </message>
    <message>
        <source>Palette '%1' saved as '%2'.</source>
        <translation>Paleta "%1" salva como "%2".</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Palette renamed to '%1'.</source>
        <translation>Paleta renomeada para "%1".</translation>
    </message>
    <message>
        <source>Save As New Palette</source>
        <translation>Salvar como nova paleta</translation>
    </message>
    <message>
        <source>Palette name:</source>
        <translation>Nome da paleta:</translation>
    </message>
    <message>
        <source>Palette Editor</source>
        <translation>Editor de paletas</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Palette Name:</source>
        <translation>Nome da paleta:</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renomear...</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Sem dados</translation>
    </message>
    <message>
        <source>No IFT</source>
        <translation>Sem IFT</translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation>Filtrado</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The palette has been modified.</source>
        <translation>A paleta foi alterada.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Deseja salvar suas alterações?</translation>
    </message>
    <message>
        <source>&amp;Discard Changes</source>
        <translation>&amp;Descartar alterações</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Open Palette File</source>
        <translation>Abrir arquivo de paleta</translation>
    </message>
    <message>
        <source>Xml Files (*.xml)</source>
        <translation>Arquivos XML (*.xml)</translation>
    </message>
    <message>
        <source>Empty palette: Palette must have at least 2 color elements.</source>
        <translation>Paleta vazia: uma paleta precisa de pelo menos 2 cores.</translation>
    </message>
    <message>
        <source>Palette file '%1' loaded.</source>
        <translation>Arquivo de paleta "%1" carregado.</translation>
    </message>
    <message>
        <source>Palette file '%1' could not be imported.</source>
        <translation>O arquivo de paleta "%1" não pôde ser importado.</translation>
    </message>
    <message>
        <source>Rename Palette</source>
        <translation>Renomear paleta</translation>
    </message>
    <message>
        <source>Save Palette As</source>
        <translation>Salvar paleta como</translation>
    </message>
    <message>
        <source>Xml files (*.xml)</source>
        <translation>Arquivos XML (*.xml)</translation>
    </message>
</context>
<context>
    <name>ParamDoc</name>
    <message>
        <source>Load XML file.</source>
        <translation>Carregar arquivo XML.</translation>
    </message>
    <message>
        <source>No Parameter file specified.</source>
        <translation>Nenhum arquivo de parâmetros indicado.</translation>
    </message>
    <message>
        <source>Parameter file %1 doesn't exist.</source>
        <translation>O arquivo de parâmetros %1 não existe.</translation>
    </message>
    <message>
        <source>Entry %1 not a file.</source>
        <translation>A entrada %1 não é um arquivo.</translation>
    </message>
    <message>
        <source>Parameter file %1 is not readable.</source>
        <translation>O arquivo de parâmetros %1 não pode ser lido.</translation>
    </message>
    <message>
        <source>Parameter file %1 could not be opened.</source>
        <translation>O arquivo de parâmetros %1 não pôde ser aberto.</translation>
    </message>
    <message>
        <source>Parameter file %1 XML parsing error: %2 at %3:%4.</source>
        <translation>Arquivo de parâmetros %1: erro de leitura XML: %2 em %3:%4.</translation>
    </message>
    <message>
        <source>Cannot save the parameter document: "%1" is not a valid XML element name (%2).</source>
        <translation>Não é possível salvar o documento de parâmetros: "%1" não é um nome de elemento XML válido (%2).</translation>
    </message>
    <message>
        <source>Save %1 to XML file.</source>
        <translation>Salvar %1 em arquivo XML.</translation>
    </message>
</context>
<context>
    <name>ParamItemDelegate</name>
    <message>
        <source>%1: %2 is out of range (min: %3, max: %4), limited to %5</source>
        <translation>%1: %2 está fora da faixa (mín.: %3, máx.: %4), limitado a %5</translation>
    </message>
</context>
<context>
    <name>ParamListView</name>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to replace it?</source>
        <translation>O arquivo %1 já existe.
Deseja substituí-lo?</translation>
    </message>
</context>
<context>
    <name>Paremeter::BeamIntersectionDepth</name>
    <message>
        <source>Beam Inter</source>
        <translation>Interseç. feixes</translation>
    </message>
    <message>
        <source>Beam Intersection</source>
        <translation>Interseção dos feixes</translation>
    </message>
    <message>
        <source>Beam intersection depth.</source>
        <translation>Profundidade de interseção dos feixes.</translation>
    </message>
</context>
<context>
    <name>Paremeter::BeamIntersectionDepthPct</name>
    <message>
        <source>Beam Inter Pct</source>
        <translation>Interseç. feixes %</translation>
    </message>
    <message>
        <source>Beam Intersection Percentage</source>
        <translation>Porcentagem de interseção dos feixes</translation>
    </message>
    <message>
        <source>Beam intersection depth percentage.</source>
        <translation>Profundidade de interseção dos feixes em porcentagem.</translation>
    </message>
</context>
<context>
    <name>PreferenceDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>You need to restart the application to see these changes.</source>
        <translation>Reinicie o aplicativo para ver estas alterações.</translation>
    </message>
</context>
<context>
    <name>ProbeParamListView</name>
    <message>
        <source>Load file</source>
        <translation>Carregar arquivo</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Salvar arquivo</translation>
    </message>
</context>
<context>
    <name>ProbesPinOverlap</name>
    <message>
        <source>Some PA probes are mapped to the same pins, adjust Probe First Element Pin #.</source>
        <translation>Alguns cabeçotes PA usam os mesmos pinos; ajuste o n.º do pino do primeiro elemento.</translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>This product does not support Mono Element setups.</source>
        <translation>Este produto não suporta configurações monoelemento.</translation>
    </message>
    <message>
        <source>This product does not support Phased Array setups.</source>
        <translation>Este produto não suporta configurações de arranjo de fases.</translation>
    </message>
    <message>
        <source>Quantity of PA probes is over the limit of %1.</source>
        <translation>A quantidade de cabeçotes PA excede o limite de %1.</translation>
    </message>
    <message>
        <source>Quantity of Mono-Element (incl. TOFD) probes is over the limit of %1.</source>
        <translation>A quantidade de cabeçotes monoelemento (incl. TOFD) excede o limite de %1.</translation>
    </message>
    <message>
        <source>Quantity of probes is over the limit of %1.</source>
        <translation>A quantidade de cabeçotes excede o limite de %1.</translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>View Properties</source>
        <translation>Propriedades da vista</translation>
    </message>
    <message>
        <source>Cursor Properties</source>
        <translation>Propriedades do cursor</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Parse error at line %1, 
 column %2:
%3</source>
        <translation>Erro de análise na linha %1, 
 coluna %2:
%3</translation>
    </message>
    <message>
        <source>Error writing to file %1:
%2</source>
        <translation>Erro ao gravar o arquivo %1:
%2</translation>
    </message>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>elementos aninhados em mais de %1 níveis</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2</source>
        <translation>Não é possível abrir o arquivo %1:
%2</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 File</source>
        <translation>Arquivo %1</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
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
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salvar tudo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sim par&amp;a tudo</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Nã&amp;o para tudo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
</context>
<context>
    <name>RecordingDevice</name>
    <message>
        <source>Recording device is running low on disk space (%1 Mbytes available). Consider using another device.</source>
        <translation>O dispositivo de gravação está com pouco espaço (%1 MB disponíveis). Considere usar outro.</translation>
    </message>
</context>
<context>
    <name>RecordingRecovery</name>
    <message>
        <source>Unrecovered recordings</source>
        <translation>Gravações não recuperadas</translation>
    </message>
    <message>
        <source>A recording was interrupted before it was saved:
%1

Recover it? It opens as a new data file with every frame up to its last checkpoint. If not, it is kept in "%2".</source>
        <translation>Uma gravação foi interrompida antes de ser salva:
%1

Recuperá-la? Ela abre como um novo arquivo de dados com todos os quadros até o último ponto de controle. Se não, fica guardada em "%2".</translation>
    </message>
    <message>
        <source>Recover recording</source>
        <translation>Recuperar gravação</translation>
    </message>
    <message>
        <source>Recovering %1...</source>
        <translation>Recuperando %1...</translation>
    </message>
    <message>
        <source>The recording %1 could not be recovered and stays where it is: %2</source>
        <translation>Não foi possível recuperar a gravação %1, que fica onde está: %2</translation>
    </message>
    <message>
        <source>The recording %1 could not be recovered. It is kept as %2.</source>
        <translation>A gravação %1 não pôde ser recuperada. Ela é mantida como %2.</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>Create Report</source>
        <translation>Criar relatório</translation>
    </message>
    <message>
        <source>Report logo:</source>
        <translation>Logotipo do relatório:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Image files (*.png *.bmp *.jpg)</source>
        <translation>Arquivos de imagem (*.png *.bmp *.jpg)</translation>
    </message>
    <message>
        <source>Could not import file %1: %2</source>
        <translation>Não foi possível importar o arquivo %1: %2</translation>
    </message>
</context>
<context>
    <name>ReportMsg</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>BPL</source>
        <translation>BPL</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidade</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>DS</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Feixe</translation>
    </message>
    <message>
        <source>Scan Frame</source>
        <translation>Quadro de varredura</translation>
    </message>
    <message>
        <source>Index Frame</source>
        <translation>Quadro de índice</translation>
    </message>
    <message>
        <source>Scan Axis</source>
        <translation>Eixo de varredura</translation>
    </message>
    <message>
        <source>Index Axis</source>
        <translation>Eixo de índice</translation>
    </message>
    <message>
        <source>Cross (SD/Depth)</source>
        <translation>Cruz (DS/profundidade)</translation>
    </message>
    <message>
        <source>Cross (SD/ScanDist)</source>
        <translation>Cruz (DS/dist. varredura)</translation>
    </message>
    <message>
        <source>Cross (Depth/ScanDist)</source>
        <translation>Cruz (profundidade/dist. varredura)</translation>
    </message>
    <message>
        <source>ERS</source>
        <translation>ERS</translation>
    </message>
    <message>
        <source>Ref Ampl</source>
        <translation>Ampl. ref.</translation>
    </message>
    <message>
        <source>Ref dB</source>
        <translation>dB ref.</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Pico</translation>
    </message>
    <message>
        <source>[Top, Left]</source>
        <translation>[Topo, esquerda]</translation>
    </message>
    <message>
        <source>[Bot, Right]</source>
        <translation>[Base, direita]</translation>
    </message>
    <message>
        <source>(Peak)</source>
        <translation>(Pico)</translation>
    </message>
    <message>
        <source>(Flank)</source>
        <translation>(Flanco)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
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
        <translation>Vers. arquivo</translation>
    </message>
    <message>
        <source>Data File Vers.</source>
        <translation>Vers. arquivo de dados</translation>
    </message>
    <message>
        <source>Inspection Date</source>
        <translation>Data da inspeção</translation>
    </message>
    <message>
        <source>Legend :</source>
        <translation>Legenda:</translation>
    </message>
    <message>
        <source>Abbrev.</source>
        <translation>Abrev.</translation>
    </message>
    <message>
        <source>D</source>
        <translation>P</translation>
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
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Path Length</source>
        <translation>Comprimento do percurso</translation>
    </message>
    <message>
        <source>Surface Dist.</source>
        <translation>Dist. na superfície</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Scan </source>
        <translation>Varredura </translation>
    </message>
    <message>
        <source> Cursor</source>
        <translation> Cursor</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Peak </source>
        <translation>Pico </translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cruz</translation>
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
        <translation>, n.º de série do equipamento: %1</translation>
    </message>
    <message>
        <source>Inspection Report</source>
        <translation>Relatório de inspeção</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>(End)</source>
        <translation>(Fim)</translation>
    </message>
    <message>
        <source>Scan %1</source>
        <translation>Varredura %1</translation>
    </message>
    <message>
        <source>Signal Processing*</source>
        <translation>Processamento de sinal*</translation>
    </message>
    <message>
        <source>Gain, Ref</source>
        <translation>Ganho, ref.</translation>
    </message>
    <message>
        <source>Start/Stop Path</source>
        <translation>Percurso inicial/final</translation>
    </message>
    <message>
        <source>Focal [Type, Dist]</source>
        <translation>Foco [tipo, dist.]</translation>
    </message>
    <message>
        <source>Start/Stop Angle</source>
        <translation>Ângulo inicial/final</translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation>Distância focal</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Inspeção</translation>
    </message>
    <message>
        <source>Info %1</source>
        <translation>Info %1</translation>
    </message>
    <message>
        <source>Encoder Info</source>
        <translation>Info encoder</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Peça</translation>
    </message>
    <message>
        <source>Warning Messages</source>
        <translation>Mensagens de aviso</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Cabeçote %1</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Encoder parameters</source>
        <translation>Parâmetros do encoder</translation>
    </message>
    <message>
        <source>DGS Parameters</source>
        <translation>Parâmetros DGS</translation>
    </message>
    <message>
        <source>Weld %1</source>
        <translation>Solda %1</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
</context>
<context>
    <name>SScan::CalibrationZoneAngleRange</name>
    <message>
        <source>Zone Angle Range</source>
        <translation>Faixa angular da zona</translation>
    </message>
    <message>
        <source>Calibration zone angle range.</source>
        <translation>Faixa angular da zona de calibração.</translation>
    </message>
</context>
<context>
    <name>SScan::CalibrationZoneAngleStart</name>
    <message>
        <source>Zone Angle Start</source>
        <translation>Ângulo inicial da zona</translation>
    </message>
    <message>
        <source>Calibration zone starting angle.</source>
        <translation>Ângulo inicial da zona de calibração.</translation>
    </message>
</context>
<context>
    <name>Sampling</name>
    <message>
        <source>Suggesting sampling resolution between %1 and %2.</source>
        <translation>Resolução de amostragem sugerida entre %1 e %2.</translation>
    </message>
    <message>
        <source>%1 samples/%3 may create large data files (sugg. under %2).</source>
        <translation>%1 amostras/%3 podem gerar arquivos grandes (sug. abaixo de %2).</translation>
    </message>
    <message>
        <source>%1 samples/%3 is a low sampling resolution (sugg. above %2).</source>
        <translation>%1 amostras/%3 é uma resolução de amostragem baixa (sug. acima de %2).</translation>
    </message>
</context>
<context>
    <name>SaveFilesDialog</name>
    <message>
        <source>Save Changes</source>
        <translation>Salvar alterações</translation>
    </message>
    <message>
        <source>The following files have unsaved changes.  Select files to save:</source>
        <translation>Os arquivos a seguir têm alterações não salvas.  Escolha os arquivos a salvar:</translation>
    </message>
    <message>
        <source>Do not Save</source>
        <translation>Não salvar</translation>
    </message>
    <message>
        <source>&lt;New File&gt;</source>
        <translation>&lt;Novo arquivo&gt;</translation>
    </message>
    <message>
        <source>recovered, not yet saved</source>
        <translation>recuperado, ainda não salvo</translation>
    </message>
    <message>
        <source>The following files are not saved yet or have unsaved changes.  Select files to save:</source>
        <translation>Os arquivos a seguir ainda não foram salvos ou têm alterações não salvas.  Escolha os arquivos a salvar:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salvar tudo</translation>
    </message>
    <message>
        <source>Save Selected</source>
        <translation>Salvar seleção</translation>
    </message>
</context>
<context>
    <name>SaveLayoutDialog</name>
    <message>
        <source>Layout Properties</source>
        <translation>Propriedades do layout</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
</context>
<context>
    <name>SaveSessionDialog</name>
    <message>
        <source>Save Session...</source>
        <translation>Salvar sessão...</translation>
    </message>
    <message>
        <source>Do not Save</source>
        <translation>Não salvar</translation>
    </message>
</context>
<context>
    <name>Scan::WaveMode</name>
    <message>
        <source>Using selected wave mode, given the current wedge (%1) and the part velocities, the refracted beam doesn't penetrate material.</source>
        <translation>Com o modo de onda escolhido, a sapata atual (%1) e as velocidades da peça, o feixe refratado não penetra o material.</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneBeamRange</name>
    <message>
        <source>Zone Beam Range</source>
        <translation>Faixa de feixes da zona</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneBeamStart</name>
    <message>
        <source>Zone Beam Start</source>
        <translation>Feixe inicial da zona</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneUserRange</name>
    <message>
        <source>Box Range Depth</source>
        <translation>Faixa prof. caixa</translation>
    </message>
    <message>
        <source>Box Range Path</source>
        <translation>Faixa percurso caixa</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneUserStart</name>
    <message>
        <source>Box Start Depth</source>
        <translation>Prof. inicial caixa</translation>
    </message>
    <message>
        <source>Box Start Path</source>
        <translation>Percurso inicial caixa</translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayCorrection</name>
    <message>
        <source>%1 of %2: FL %3 doesn't intersect</source>
        <translation>%1 de %2: a LF %3 não intercepta</translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayReference</name>
    <message>
        <source>Reference Path</source>
        <translation>Percurso de referência</translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayTolerance</name>
    <message>
        <source>Tolerance Path</source>
        <translation>Tolerância de percurso</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Unable to load layout</source>
        <translation>Não é possível carregar o layout</translation>
    </message>
    <message>
        <source>The layout has no sheet %1.</source>
        <translation>O layout não tem a folha %1.</translation>
    </message>
    <message>
        <source>Unable to load layout: Would create too many views.</source>
        <translation>Não é possível carregar o layout: criaria vistas demais.</translation>
    </message>
    <message>
        <source>Unable to load layout: It was made for other scans than those of this file.</source>
        <translation>Não é possível carregar o layout: foi criado para outras varreduras que não as deste arquivo.</translation>
    </message>
    <message>
        <source>Configuration details</source>
        <translation>Detalhes da configuração</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Data Options</source>
        <translation>Opções de dados</translation>
    </message>
    <message>
        <source>Can generate large files</source>
        <translation>Pode gerar arquivos grandes</translation>
    </message>
    <message>
        <source>Data Format:</source>
        <translation>Formato dos dados:</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Raw Data</source>
        <translation>Dados brutos</translation>
    </message>
    <message>
        <source>Scan(s):</source>
        <translation>Varredura(s):</translation>
    </message>
    <message>
        <source>All scan(s)</source>
        <translation>Todas as varreduras</translation>
    </message>
    <message>
        <source>Frame from:</source>
        <translation>Quadros de:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>até:</translation>
    </message>
    <message>
        <source>FL from:</source>
        <translation>LF de:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export CSV to...</source>
        <translation>Exportar CSV para...</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Não foi possível gravar %1</translation>
    </message>
    <message>
        <source>Error creating report file.</source>
        <translation>Erro ao criar o arquivo de relatório.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Save report as...</source>
        <translation>Salvar relatório como...</translation>
    </message>
    <message>
        <source>Report files (*.pdf)</source>
        <translation>Arquivos de relatório (*.pdf)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>In Progress... Please wait...</source>
        <translation>Em andamento... Aguarde...</translation>
    </message>
</context>
<context>
    <name>SheetTabsPlaceholder</name>
    <message>
        <source>Sheet %1</source>
        <translation>Folha %1</translation>
    </message>
</context>
<context>
    <name>SizingCurveCommands</name>
    <message>
        <source>No sizing curve of this kind.</source>
        <translation>Nenhuma curva de dimensionamento deste tipo.</translation>
    </message>
    <message>
        <source>This sizing curve needs a fully rectified signal: set the scan's rectification to Full.</source>
        <translation>Esta curva de dimensionamento exige sinal retificado de onda completa: ajuste a retificação da varredura para Completa.</translation>
    </message>
    <message>
        <source>The scan refused this sizing curve.</source>
        <translation>A varredura recusou esta curva de dimensionamento.</translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors.</source>
        <translation>Você atingiu o número máximo de cursores.</translation>
    </message>
    <message>
        <source>Add a DAC, DGS or TCG curve to the A-scan first (Add Cursor).</source>
        <translation>Adicione primeiro uma curva DAC, DGS ou TCG ao A-Scan (Adicionar cursor).</translation>
    </message>
    <message>
        <source>The echo in the reference gate already had a point on the curve: that point was measured again. Move the reference gate to the next echo to add a point.</source>
        <translation>O eco no gate de referência já tinha um ponto na curva: esse ponto foi medido novamente. Mova o gate de referência para o próximo eco para adicionar um ponto.</translation>
    </message>
</context>
<context>
    <name>UtDataFileReader</name>
    <message>
        <source>A frame of the file cannot be read.
%1</source>
        <translation>Não é possível ler um quadro do ficheiro.
%1</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>Erro de leitura</translation>
    </message>
</context>
<context>
    <name>VelocityCalibration</name>
    <message>
        <source>%1 moved with the velocity from start %2, width %3 to start %4, width %5.</source>
        <translation>%1 deslocou-se com a velocidade de início %2, largura %3 para início %4, largura %5.</translation>
    </message>
    <message>
        <source>Its end passed the end of the range (%1) and was cut at %2.</source>
        <translation>O seu fim passava do fim da faixa (%1) e foi cortado em %2.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: no view.</source>
        <translation>Não é possível calibrar a velocidade: nenhuma vista.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the A-scan needs two gates, one on the echo of each reference reflector.</source>
        <translation>Não é possível calibrar a velocidade: o A-Scan precisa de dois gates, um sobre o eco de cada refletor de referência.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: no echo was detected in gate %1.</source>
        <translation>Não é possível calibrar a velocidade: nenhum eco detectado no gate %1.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the echoes give %1 mm/µs, which no material has. Check the gates and the reference reflectors.</source>
        <translation>Não é possível calibrar a velocidade: os ecos dão %1 mm/µs, valor que nenhum material tem. Verifique os gates e os refletores de referência.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: %1</source>
        <translation>Não é possível calibrar a velocidade: %1</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the configuration refused %1 mm/µs.</source>
        <translation>Não é possível calibrar a velocidade: a configuração recusou %1 mm/µs.</translation>
    </message>
    <message>
        <source>The gates could not be checked against the end of the range: %1</source>
        <translation>Não foi possível verificar as portas em relação ao fim da faixa: %1</translation>
    </message>
</context>
<context>
    <name>View2dData::MasterCursor</name>
    <message>
        <source>Data Gate</source>
        <translation>Gate de dados</translation>
    </message>
    <message>
        <source>Gate used for data extraction.</source>
        <translation>Gate usado para a extração de dados.</translation>
    </message>
</context>
<context>
    <name>View2dData::ReferenceCursor</name>
    <message>
        <source>Reference Gate</source>
        <translation>Gate de referência</translation>
    </message>
    <message>
        <source>Gate to use for reference extraction.</source>
        <translation>Gate a usar na extração da referência.</translation>
    </message>
</context>
<context>
    <name>ViewsAndExtractionsTreeView</name>
    <message>
        <source>Rename Layout</source>
        <translation>Renomear layout</translation>
    </message>
    <message>
        <source>Error while saving layout:
</source>
        <translation>Erro ao salvar o layout:
</translation>
    </message>
    <message>
        <source>Do you really want to delete layout "%1" ?</source>
        <translation>Deseja mesmo excluir o layout "%1"?</translation>
    </message>
    <message>
        <source>Could not delete file %1</source>
        <translation>Não foi possível excluir o arquivo %1</translation>
    </message>
</context>
<context>
    <name>WedgeParamListView</name>
    <message>
        <source>Load file</source>
        <translation>Carregar arquivo</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Salvar arquivo</translation>
    </message>
</context>
<context>
    <name>WedgePosition::MasterProbeName</name>
    <message>
        <source>The probe to follow.</source>
        <translation>O cabeçote a seguir.</translation>
    </message>
</context>
<context>
    <name>YCurveCursorSizing</name>
    <message>
        <source>The echo against the curve at the reference gain, compensated for the gain above it. With reference correction off the curve is drawn at the reference gain.</source>
        <translation>O eco em relação à curva no ganho de referência, compensado pelo ganho acima dele. Sem correção de referência a curva é desenhada no ganho de referência.</translation>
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
        <translation>Não é possível adicionar o ponto TCG, nenhum gate de referência encontrado.</translation>
    </message>
    <message>
        <source>Unable to add TCG point, no peak was detected in the reference gate %1.</source>
        <translation>Não é possível adicionar o ponto TCG, nenhum pico foi detectado no gate de referência %1.</translation>
    </message>
    <message>
        <source>Unable to add TCG point, the previous point is still being acquired.</source>
        <translation>Não é possível adicionar o ponto TCG, o ponto anterior ainda está sendo adquirido.</translation>
    </message>
    <message>
        <source>Unable to add TCG point, the scan keeps no TCG curve for this beam.</source>
        <translation>Não é possível adicionar o ponto TCG, a varredura não tem curva TCG para este feixe.</translation>
    </message>
</context>
<context>
    <name>YInstrumentToolbar</name>
    <message>
        <source>New File</source>
        <translation>Novo arquivo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
</context>
<context>
    <name>YInstrumentToolbarWidget</name>
    <message>
        <source>Views</source>
        <translation>Vistas</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Inspeção</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Peça</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Cabeçote</translation>
    </message>
    <message>
        <source>Wedge</source>
        <translation>Sapata</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Varredura</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Medidas</translation>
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
        <translation>S/A/Superior</translation>
    </message>
    <message>
        <source>A/TOFD</source>
        <translation>A/TOFD</translation>
    </message>
    <message>
        <source>3D/Summary</source>
        <translation>3D/Resumo</translation>
    </message>
    <message>
        <source>S/A/D</source>
        <translation>S/A/D</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espessura</translation>
    </message>
    <message>
        <source>A/C</source>
        <translation>A/C</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>S/Merged</source>
        <translation>S/Mesclado</translation>
    </message>
    <message>
        <source>S/Merged Top</source>
        <translation>S/Vista superior mesclada</translation>
    </message>
    <message>
        <source>A sectorial view and an A-scan for each phased-array scan, an A-scan for each conventional scan and a TOFD view for each TOFD scan.</source>
        <translation>Uma vista setorial e um A-scan para cada varredura de arranjo de fases, um A-scan para cada varredura convencional e uma vista TOFD para cada varredura TOFD.</translation>
    </message>
    <message>
        <source>Sectorial, A-scan and B-scan views of each phased-array scan following its angular cursor; A-scan and B-scan of each conventional scan; TOFD view and A-scan of each TOFD scan.</source>
        <translation>Vistas setorial, A-scan e B-scan de cada varredura de arranjo de fases que seguem o seu cursor angular; A-scan e B-scan de cada varredura convencional; vista TOFD e A-scan de cada varredura TOFD.</translation>
    </message>
    <message>
        <source>Sectorial, A-scan, B-scan and C-scan views of each phased-array scan, linked by its angular cursor and its A-scan gate; A-scan and C-scan of each conventional scan; TOFD view of each TOFD scan.</source>
        <translation>Vistas setorial, A-scan, B-scan e C-scan de cada varredura de arranjo de fases, ligadas pelo seu cursor angular e pela porta do seu A-scan; A-scan e C-scan de cada varredura convencional; vista TOFD de cada varredura TOFD.</translation>
    </message>
    <message>
        <source>Sectorial view, A-scan and top view of each phased-array scan, the top view over the whole area its beams cover; A-scan of each conventional scan; TOFD view of each TOFD scan.</source>
        <translation>Vista setorial, A-scan e vista superior de cada varredura de arranjo de fases, a vista superior sobre toda a área que os seus feixes cobrem; A-scan de cada varredura convencional; vista TOFD de cada varredura TOFD.</translation>
    </message>
    <message>
        <source>A TOFD view and its A-scan for each TOFD scan, beside the sectorial views and A-scans of the other scans.</source>
        <translation>Uma vista TOFD e o seu A-scan para cada varredura TOFD, ao lado das vistas setoriais e dos A-scans das outras varreduras.</translation>
    </message>
    <message>
        <source>The main view of each scan beside the 3D overall view, the summary page and the measurement table.</source>
        <translation>A vista principal de cada varredura ao lado da vista geral 3D, da página de resumo e da tabela de medições.</translation>
    </message>
    <message>
        <source>Sectorial or A-scan view with the D-scan of the scan, for two-axis encoded inspections.</source>
        <translation>Vista setorial ou A-scan com o D-scan da varredura, para inspeções codificadas em dois eixos.</translation>
    </message>
    <message>
        <source>The thickness B-scan of the scan below its main view and its gated A-scan, with the minimum, maximum, mean and current thickness, for inspections with a 0 degree beam.</source>
        <translation>O B-scan de espessura da varredura abaixo da sua vista principal e do seu A-scan com porta, com a espessura mínima, máxima, média e atual, para inspeções com um feixe de 0 grau.</translation>
    </message>
    <message>
        <source>A-scan and C-scan of each conventional scan, with no sectorial view.</source>
        <translation>A-scan e C-scan de cada varredura convencional, sem vista setorial.</translation>
    </message>
    <message>
        <source>The calibration of a single scan: its A-scan with two gates for the echoes of the reference reflectors; for a phased-array scan also its sectorial view and the wedge delay and sensitivity curves of all its beams.</source>
        <translation>A calibração de uma única varredura: o seu A-scan com duas portas para os ecos dos refletores de referência; para uma varredura de arranjo de fases também a sua vista setorial e as curvas de atraso da sapata e de sensibilidade de todos os seus feixes.</translation>
    </message>
    <message>
        <source>The sectorial view of each phased-array scan, the A-scan of the first with the gate of the merged C-scan, and the merged C-scan and merged top view, which place every index position of a two-axis raster, of one scan or joined from several.</source>
        <translation>A vista setorial de cada varredura de arranjo de fases, o A-scan da primeira com a porta do C-scan combinado, e o C-scan combinado e a vista superior combinada, que situam cada posição de índice de um varrimento em dois eixos, de uma varredura ou unida a partir de várias.</translation>
    </message>
    <message>
        <source>The sectorial view and A-scan of each phased-array scan beside the merged top view of the first, which places every index position of a two-axis raster over the whole area its beams cover: the merged picture of a sectorial scan, which has no C-scan.</source>
        <translation>A vista setorial e o A-scan de cada varredura de arranjo de fases ao lado da vista superior combinada da primeira, que situa cada posição de índice de um varrimento em dois eixos sobre toda a área que os seus feixes cobrem: a imagem combinada de uma varredura setorial, que não tem C-scan.</translation>
    </message>
    <message>
        <source>%1 PA</source>
        <translation>%1 AF</translation>
    </message>
    <message>
        <source>%1 Conv</source>
        <translation>%1 Conv.</translation>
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
        <translation>Conf.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Meas</source>
        <translation>Med.</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Planta</translation>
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
        <translation>Processando dados...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>There is no data to export.</source>
        <translation>Não há dados a exportar.</translation>
    </message>
</context>
<context>
    <name>YModuleManager</name>
    <message>
        <source>The values of the file are not valid.</source>
        <translation>Os valores do arquivo não são válidos.</translation>
    </message>
</context>
<context>
    <name>YParam</name>
    <message>
        <source>%1::%2(BAD)</source>
        <translation>%1::%2(INVÁLIDO)</translation>
    </message>
</context>
<context>
    <name>YProbeContent</name>
    <message>
        <source>Reached maximum probe quantity.</source>
        <translation>Quantidade máxima de cabeçotes atingida.</translation>
    </message>
    <message>
        <source>New %1 Probe</source>
        <translation>Novo cabeçote %1</translation>
    </message>
    <message>
        <source>Create new probe</source>
        <translation>Criar cabeçote</translation>
    </message>
    <message>
        <source>Cannot delete the only probe left.</source>
        <translation>Não é possível excluir o único cabeçote restante.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Probe "%1"?</source>
        <translation>Deseja mesmo excluir o cabeçote "%1"?</translation>
    </message>
</context>
<context>
    <name>YReportMaker</name>
    <message>
        <source>Cannot write the report file %1.</source>
        <translation>Não é possível gravar o arquivo de relatório %1.</translation>
    </message>
    <message>
        <source>Cannot write the report file %1: %2</source>
        <translation>Não é possível gravar o arquivo de relatório %1: %2</translation>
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
        <translation>%1 B-Scan de espessura</translation>
    </message>
    <message>
        <source>%1 C-Scan</source>
        <translation>%1 C-Scan</translation>
    </message>
    <message>
        <source>%1 Top View</source>
        <translation>%1 vista superior</translation>
    </message>
    <message>
        <source>%1 End View</source>
        <translation>%1 vista frontal</translation>
    </message>
    <message>
        <source>%1 TOFD</source>
        <translation>%1 TOFD</translation>
    </message>
    <message>
        <source>%1 Merged C-Scan</source>
        <translation>%1 C-Scan mesclado</translation>
    </message>
    <message>
        <source>%1 Merged Top View</source>
        <translation>%1 vista superior mesclada</translation>
    </message>
    <message>
        <source>%1 Sensitivity Curve</source>
        <translation>%1 Curva de sensibilidade</translation>
    </message>
    <message>
        <source>%1 TCG Calibration Curve</source>
        <translation>%1 Curva de calibração TCG</translation>
    </message>
    <message>
        <source>%1 Wedge Delay Curve</source>
        <translation>%1 Curva de atraso da sapata</translation>
    </message>
    <message>
        <source>Wedge %1</source>
        <translation>Sapata %1</translation>
    </message>
    <message>
        <source>Probe %1 [Freq, Model]</source>
        <translation>Cabeçote %1 [freq., modelo]</translation>
    </message>
    <message>
        <source>Wedge %1 [Velo, Model]</source>
        <translation>Sapata %1 [veloc., modelo]</translation>
    </message>
    <message>
        <source>Velocity [LW/SW]</source>
        <translation>Velocidade [OL/OT]</translation>
    </message>
</context>
<context>
    <name>YScanContent</name>
    <message>
        <source>Reached maximum scan quantity.</source>
        <translation>Quantidade máxima de varreduras atingida.</translation>
    </message>
    <message>
        <source>New %1 Scan</source>
        <translation>Nova varredura %1</translation>
    </message>
    <message>
        <source>Create new scan</source>
        <translation>Criar varredura</translation>
    </message>
    <message>
        <source>Cannot delete the only scan left.</source>
        <translation>Não é possível excluir a única varredura restante.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Scan "%1"?</source>
        <translation>Deseja mesmo excluir a varredura "%1"?</translation>
    </message>
</context>
<context>
    <name>YSinglePositionDisplay</name>
    <message>
        <source>Outside the part</source>
        <translation>Fora da peça</translation>
    </message>
</context>
<context>
    <name>YView</name>
    <message>
        <source>No exit points found, can't extract box.</source>
        <translation>Nenhum ponto de saída: não é possível extrair a caixa.</translation>
    </message>
    <message>
        <source>Exit points not in sync with beamQty, can't extract box.</source>
        <translation>Pontos de saída incompatíveis com o número de feixes: não é possível extrair a caixa.</translation>
    </message>
    <message>
        <source>Cannot unlink extractors.</source>
        <translation>Não é possível desvincular os extratores.</translation>
    </message>
</context>
<context>
    <name>YViewCursor</name>
    <message>
        <source>Annotation %1</source>
        <translation>Anotação %1</translation>
    </message>
</context>
<context>
    <name>YViewCursorManager</name>
    <message>
        <source>This cursor can't be deleted since a view is extracted from its position.</source>
        <translation>Este cursor não pode ser excluído porque há uma vista extraída da sua posição.</translation>
    </message>
    <message>
        <source>Error deleting cursor.</source>
        <translation>Erro ao excluir o cursor.</translation>
    </message>
</context>
<context>
    <name>YViewFrame</name>
    <message>
        <source>Too small to show the view</source>
        <translation>Pequeno demais para mostrar a vista</translation>
    </message>
    <message>
        <source>S-Scan View</source>
        <translation>Vista S-Scan</translation>
    </message>
    <message>
        <source>A-Scan View</source>
        <translation>Vista A-Scan</translation>
    </message>
    <message>
        <source>Thickness B-Scan View</source>
        <translation>Vista B-Scan de espessura</translation>
    </message>
    <message>
        <source>C-Scan View</source>
        <translation>Vista C-Scan</translation>
    </message>
    <message>
        <source>D-Scan View</source>
        <translation>Vista D-Scan</translation>
    </message>
    <message>
        <source>L-Scan View</source>
        <translation>Vista L-Scan</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Vista superior</translation>
    </message>
    <message>
        <source>End View</source>
        <translation>Vista frontal</translation>
    </message>
    <message>
        <source>Non-Corrected View</source>
        <translation>Vista não corrigida</translation>
    </message>
    <message>
        <source>TOFD View</source>
        <translation>Vista TOFD</translation>
    </message>
    <message>
        <source>Merged C-Scan View</source>
        <translation>Vista C-Scan mesclada</translation>
    </message>
    <message>
        <source>Merged Top View</source>
        <translation>Vista superior mesclada</translation>
    </message>
    <message>
        <source>Sensitivity Curve View</source>
        <translation>Vista da curva de sensibilidade</translation>
    </message>
    <message>
        <source>TCG Calibration Curve View</source>
        <translation>Vista da curva de calibração TCG</translation>
    </message>
    <message>
        <source>Wedge Delay Curve View</source>
        <translation>Vista da curva de atraso da sapata</translation>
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
        <translation>N.º LF</translation>
    </message>
    <message>
        <source>Vel</source>
        <comment>Velocity Calibration Indicator</comment>
        <translation>Vel</translation>
    </message>
    <message>
        <source>WDly</source>
        <comment>Wedge Delay Calibration Indicator</comment>
        <translation>ASap</translation>
    </message>
    <message>
        <source>Sen</source>
        <comment>Sensitivity Calibration Indicator</comment>
        <translation>Sens</translation>
    </message>
    <message>
        <source>While the file plays or records, this reading is the strongest echo in the gate over the last quarter-second, and the trace shows every frame. Stopped, paused or on recorded data, it is the echo on show.</source>
        <translation>Enquanto o arquivo é reproduzido ou gravado, esta leitura é o eco mais forte no gate no último quarto de segundo, e o traço mostra cada quadro. Parado, em pausa ou em dados gravados, é o eco exibido.</translation>
    </message>
    <message>
        <source>While the file plays or records, this reading is the gate's latest flank over the last quarter-second, and the trace shows every frame. Stopped, paused or on recorded data, it is the flank on show.</source>
        <translation>Enquanto o arquivo é reproduzido ou gravado, esta leitura é o flanco mais recente do gate no último quarto de segundo, e o traço mostra cada quadro. Parado, em pausa ou em dados gravados, é o flanco exibido.</translation>
    </message>
    <message>
        <source> Min</source>
        <translation> Mín</translation>
    </message>
    <message>
        <source> Max</source>
        <translation> Máx</translation>
    </message>
    <message>
        <source> Avg</source>
        <translation> Méd</translation>
    </message>
    <message>
        <source> Cur</source>
        <translation> Atu</translation>
    </message>
    <message>
        <source> ML</source>
        <translation> PM</translation>
    </message>
</context>
<context>
    <name>YXmlColorPalette</name>
    <message>
        <source>YXmlColorPalette error: %1</source>
        <translation>Erro da paleta de cores XML: %1</translation>
    </message>
</context>
<context>
    <name>zel::config::CSVDoc</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Save to CSV file</source>
        <translation>Salvar em arquivo CSV</translation>
    </message>
    <message>
        <source>Open CSV file</source>
        <translation>Abrir arquivo CSV</translation>
    </message>
</context>
<context>
    <name>zel::config::ConfigCSVDoc</name>
    <message>
        <source>Generating CSV Config File...</source>
        <translation>Gerando o arquivo CSV de configuração...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>zel::config::DepthCScanCSVDoc</name>
    <message>
        <source>Data Type</source>
        <translation>Tipo de dados</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidade</translation>
    </message>
    <message>
        <source>Generating CSV Depth File...</source>
        <translation>Gerando o arquivo CSV de profundidade...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>zel::config::File</name>
    <message>
        <source>Config File Name</source>
        <translation>Nome do arquivo de configuração</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>arquivo %1</translation>
    </message>
    <message>
        <source>%1 file data frames</source>
        <translation>quadros de dados do arquivo %1</translation>
    </message>
    <message>
        <source>Could not copy recording to %1: %2</source>
        <translation>Não foi possível copiar a gravação para %1: %2</translation>
    </message>
    <message>
        <source>Could not copy recording to %1. Disk might be write-protected or full.</source>
        <translation>Não foi possível copiar a gravação para %1. O disco pode estar protegido contra gravação ou cheio.</translation>
    </message>
    <message>
        <source>Could not overwrite file %1: %2</source>
        <translation>Não foi possível sobrescrever o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Could not save file %1: %2</source>
        <translation>Não foi possível salvar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>Salvando %1...</translation>
    </message>
    <message>
        <source>Saving %1 was cancelled; the file is as it was.</source>
        <translation>O salvamento de %1 foi cancelado; o arquivo está como estava.</translation>
    </message>
    <message>
        <source>Could not save file: file has no name</source>
        <translation>Não foi possível salvar o arquivo: o arquivo não tem nome</translation>
    </message>
    <message>
        <source>The file %1 was deleted or renamed after it was opened; nothing was saved. Save it with Save As.</source>
        <translation>O arquivo %1 foi excluído ou renomeado depois de aberto; nada foi salvo. Salve-o usando "Salvar como".</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2. Nothing was saved; save it under another name with Save As.</source>
        <translation>O arquivo %1 não pode ser gravado: %2. Nada foi salvo; salve-o com outro nome usando "Salvar como".</translation>
    </message>
    <message>
        <source>it is open for reading only</source>
        <translation>está aberto somente para leitura</translation>
    </message>
    <message>
        <source>An unexpected software error occured. Logs about the error were recorded. Request support if the problem persists. (%1 from %2)</source>
        <translation>Ocorreu um erro de software inesperado, registrado no log. Solicite suporte se o problema persistir. (%1 de %2)</translation>
    </message>
    <message>
        <source>No session found</source>
        <translation>Nenhuma sessão encontrada</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
</context>
<context>
    <name>zel::config::ThicknessCSVDoc</name>
    <message>
        <source>Data Type</source>
        <translation>Tipo de dados</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espessura</translation>
    </message>
    <message>
        <source>Generating CSV Depth File...</source>
        <translation>Gerando o arquivo CSV de profundidade...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>zel::config::ViewDataCSVDoc</name>
    <message>
        <source>Data Type</source>
        <translation>Tipo de dados</translation>
    </message>
    <message>
        <source>ViewData</source>
        <translation>Dados da vista</translation>
    </message>
    <message>
        <source>Generating CSV File...</source>
        <translation>Gerando o arquivo CSV...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>zel::interpolation::InterpolantTOFD</name>
    <message>
        <source>no TOFD scan reader is installed, cannot read scan "%1" of "%2"</source>
        <translation>nenhum leitor de varreduras TOFD instalado: não é possível ler a varredura "%1" de "%2"</translation>
    </message>
    <message>
        <source>%1 is not a TOFD scan, it has no TOFD depth axis</source>
        <translation>%1 não é varredura TOFD: não tem eixo de profundidade TOFD</translation>
    </message>
</context>
<context>
    <name>zel::param::Leaf</name>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Index of this parameter in the list.</source>
        <translation>Posição deste parâmetro na lista.</translation>
    </message>
    <message>
        <source>%1 Qty</source>
        <translation>Qtd. %1</translation>
    </message>
    <message>
        <source>Sets the quantity of %1</source>
        <translation>Define a quantidade de %1</translation>
    </message>
</context>
<context>
    <name>zel::param::OutputBase</name>
    <message>
        <source>%1 tried to recalculate but failed, most likely one of the inputs is invalid</source>
        <translation>%1 não conseguiu recalcular; provavelmente uma das entradas é inválida</translation>
    </message>
</context>
<context>
    <name>zel::param::Param</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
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
        <translation>Filtro analógico</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Area occupied by samples of the defect</source>
        <translation>Área ocupada pelas amostras do defeito</translation>
    </message>
    <message>
        <source>Area occupied by the annotation</source>
        <translation>Área ocupada pela anotação</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Bonding</source>
        <translation>Aderência</translation>
    </message>
    <message>
        <source>Broad (0.2-20.0 MHz)</source>
        <translation>Larga (0.2-20.0 MHz)</translation>
    </message>
    <message>
        <source>Center Depth</source>
        <translation>Profundidade do centro</translation>
    </message>
    <message>
        <source>Center Index</source>
        <translation>Índice do centro</translation>
    </message>
    <message>
        <source>Center Scan</source>
        <translation>Varredura do centro</translation>
    </message>
    <message>
        <source>Center True Depth</source>
        <translation>Profundidade real do centro</translation>
    </message>
    <message>
        <source>Center of the annotation in Depth axis, considering the number of half skips</source>
        <translation>Centro da anotação no eixo de profundidade, considerando os meios saltos</translation>
    </message>
    <message>
        <source>Center of the annotation in Depth axis, without taking into account the multiple half skips</source>
        <translation>Centro da anotação no eixo de profundidade, sem considerar os meios saltos</translation>
    </message>
    <message>
        <source>Center of the annotation in Index axis</source>
        <translation>Centro da anotação no eixo de índice</translation>
    </message>
    <message>
        <source>Center of the annotation in Scan axis</source>
        <translation>Centro da anotação no eixo de varredura</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Comment2</source>
        <translation>Comentário 2</translation>
    </message>
    <message>
        <source>Comment3</source>
        <translation>Comentário 3</translation>
    </message>
    <message>
        <source>Comment4</source>
        <translation>Comentário 4</translation>
    </message>
    <message>
        <source>Cursor Measurements</source>
        <translation>Medidas do cursor</translation>
    </message>
    <message>
        <source>Cursor Position</source>
        <translation>Posição do cursor</translation>
    </message>
    <message>
        <source>Defect Measurements</source>
        <translation>Medidas do defeito</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidade</translation>
    </message>
    <message>
        <source>Depth 1</source>
        <translation>Profundidade 1</translation>
    </message>
    <message>
        <source>Depth 2</source>
        <translation>Profundidade 2</translation>
    </message>
    <message>
        <source>Depth of the maximum amplitude in annotation area with regard to the part surface considering the number of half skips</source>
        <translation>Profundidade da amplitude máxima na área da anotação em relação à superfície da peça, considerando os meios saltos</translation>
    </message>
    <message>
        <source>Depth of the maximum amplitude in annotation area with regard to the part surface. The depth does not take into account the multiple half skips.</source>
        <translation>Profundidade da amplitude máxima na área da anotação em relação à superfície da peça, sem considerar os meios saltos.</translation>
    </message>
    <message>
        <source>Digital Filter</source>
        <translation>Filtro digital</translation>
    </message>
    <message>
        <source>End position of the defect zone in Depth axis</source>
        <translation>Posição final da zona de defeito no eixo de profundidade</translation>
    </message>
    <message>
        <source>End position of the defect zone in Index axis</source>
        <translation>Posição final da zona de defeito no eixo de índice</translation>
    </message>
    <message>
        <source>End position of the defect zone in Scan axis</source>
        <translation>Posição final da zona de defeito no eixo de varredura</translation>
    </message>
    <message>
        <source>High (4.25-19.0 MHz)</source>
        <translation>Alta (4.25-19.0 MHz)</translation>
    </message>
    <message>
        <source>Index 1</source>
        <translation>Índice 1</translation>
    </message>
    <message>
        <source>Index 2</source>
        <translation>Índice 2</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Length of the annotation in Depth axis</source>
        <translation>Comprimento da anotação no eixo de profundidade</translation>
    </message>
    <message>
        <source>Length of the annotation in Index axis</source>
        <translation>Comprimento da anotação no eixo de índice</translation>
    </message>
    <message>
        <source>Length of the annotation in Scan axis</source>
        <translation>Comprimento da anotação no eixo de varredura</translation>
    </message>
    <message>
        <source>Length of the defect zone in Depth axis</source>
        <translation>Comprimento da zona de defeito no eixo de profundidade</translation>
    </message>
    <message>
        <source>Length of the defect zone in Index axis</source>
        <translation>Comprimento da zona de defeito no eixo de índice</translation>
    </message>
    <message>
        <source>Length of the defect zone in Scan axis</source>
        <translation>Comprimento da zona de defeito no eixo de varredura</translation>
    </message>
    <message>
        <source>Low (0.24-7.3 MHz)</source>
        <translation>Baixa (0.24-7.3 MHz)</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Max D</source>
        <translation>P máx.</translation>
    </message>
    <message>
        <source>Max dB REF</source>
        <translation>dB REF máx.</translation>
    </message>
    <message>
        <source>Maximum amplitude in annotation area</source>
        <translation>Amplitude máxima na área da anotação</translation>
    </message>
    <message>
        <source>Maximum amplitude in reference dB in annotation area</source>
        <translation>Amplitude máxima em dB de referência na área da anotação</translation>
    </message>
    <message>
        <source>Maximum depth in annotation area</source>
        <translation>Profundidade máxima na área da anotação</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Mean amplitude in annotation area</source>
        <translation>Amplitude média na área da anotação</translation>
    </message>
    <message>
        <source>Mid (2.1-9.1 MHz)</source>
        <translation>Média (2.1-9.1 MHz)</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Min D</source>
        <translation>P mín.</translation>
    </message>
    <message>
        <source>Minimum amplitude in annotation area</source>
        <translation>Amplitude mínima na área da anotação</translation>
    </message>
    <message>
        <source>Minimum depth in annotation area</source>
        <translation>Profundidade mínima na área da anotação</translation>
    </message>
    <message>
        <source>Name of the view where the annotation was marked</source>
        <translation>Nome da vista em que a anotação foi marcada</translation>
    </message>
    <message>
        <source>Percentage of data under the bonding ratio reference specified in Measurements</source>
        <translation>Porcentagem dos dados abaixo da referência de taxa de aderência indicada em Medidas</translation>
    </message>
    <message>
        <source>Pulse Damping Filter</source>
        <translation>Filtro de amortecimento</translation>
    </message>
    <message>
        <source>Scan 1</source>
        <translation>Varredura 1</translation>
    </message>
    <message>
        <source>Scan 2</source>
        <translation>Varredura 2</translation>
    </message>
    <message>
        <source>Standard Dev</source>
        <translation>Desvio padrão</translation>
    </message>
    <message>
        <source>Standard deviation statistic of amplitudes in annotation area</source>
        <translation>Desvio padrão das amplitudes na área da anotação</translation>
    </message>
    <message>
        <source>Start position of the defect zone in Depth axis</source>
        <translation>Posição inicial da zona de defeito no eixo de profundidade</translation>
    </message>
    <message>
        <source>Start position of the defect zone in Index axis</source>
        <translation>Posição inicial da zona de defeito no eixo de índice</translation>
    </message>
    <message>
        <source>Start position of the defect zone in Scan axis</source>
        <translation>Posição inicial da zona de defeito no eixo de varredura</translation>
    </message>
    <message>
        <source>True Depth</source>
        <translation>Profundidade real</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Type of annotation</source>
        <translation>Tipo de anotação</translation>
    </message>
    <message>
        <source>User comment</source>
        <translation>Comentário do usuário</translation>
    </message>
    <message>
        <source>User comment 2</source>
        <translation>Comentário do usuário 2</translation>
    </message>
    <message>
        <source>User comment 3</source>
        <translation>Comentário do usuário 3</translation>
    </message>
    <message>
        <source>User comment 4</source>
        <translation>Comentário do usuário 4</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Δ Depth</source>
        <translation>Δ Profundidade</translation>
    </message>
    <message>
        <source>Δ Index</source>
        <translation>Δ Índice</translation>
    </message>
    <message>
        <source>Δ Scan</source>
        <translation>Δ Varredura</translation>
    </message>
</context>
<context>
    <name>zel::param::ParamList</name>
    <message>
        <source>List of %1s</source>
        <translation>Lista de %1</translation>
    </message>
    <message>
        <source>Item quantity in list (%1) out of range (min:%2 max:%3).</source>
        <translation>Quantidade de itens da lista (%1) fora da faixa (mín.: %2, máx.: %3).</translation>
    </message>
</context>
<context>
    <name>zel::param::Prefs</name>
    <message>
        <source>The stored preferences are not valid.</source>
        <translation>As preferências salvas não são válidas.</translation>
    </message>
    <message>
        <source>The preferences have been corrupted.
Default values were restored.</source>
        <translation>As preferências estavam corrompidas.
Os valores padrão foram restaurados.</translation>
    </message>
    <message>
        <source>Error loading the system preferences file</source>
        <translation>Erro ao carregar o arquivo de preferências do sistema</translation>
    </message>
    <message>
        <source>The preferences could not be written to "%1".</source>
        <translation>Não foi possível gravar as preferências em "%1".</translation>
    </message>
    <message>
        <source>Error saving the system preferences file</source>
        <translation>Erro ao salvar o arquivo de preferências do sistema</translation>
    </message>
</context>
<context>
    <name>zel::session::AmplitudeThreshold</name>
    <message>
        <source>Palette Ampl. %1</source>
        <translation>Paleta ampl. %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Amplitude of the %1 color of the palette.</source>
        <translation>Amplitude da cor %1 da paleta.</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>mais baixa</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>mais alta</translation>
    </message>
</context>
<context>
    <name>zel::session::AmplitudeThresholdMeasurement</name>
    <message>
        <source>Palette Ampl. %1</source>
        <translation>Paleta ampl. %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
</context>
<context>
    <name>zel::session::AnnotationMeasurementColumn</name>
    <message>
        <source>Defect Zone Δ Scan</source>
        <translation>Zona de defeito Δ Varredura</translation>
    </message>
    <message>
        <source>Defect Zone Δ Index</source>
        <translation>Zona de defeito Δ Índice</translation>
    </message>
    <message>
        <source>Defect Zone Δ Depth</source>
        <translation>Zona de defeito Δ Profundidade</translation>
    </message>
    <message>
        <source>Defect Zone Area</source>
        <translation>Zona de defeito Área</translation>
    </message>
</context>
<context>
    <name>zel::session::AnnotationTableCSVDoc</name>
    <message>
        <source>Generating CSV Annotation File...</source>
        <translation>Gerando o arquivo CSV de anotações...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>zel::session::DataCSVDoc</name>
    <message>
        <source>Generating CSV Data File...</source>
        <translation>Gerando o arquivo CSV de dados...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Loading CSV Data File...</source>
        <translation>Carregando o arquivo CSV de dados...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>File version too old to be imported correctly</source>
        <translation>Versão de arquivo antiga demais para importar corretamente</translation>
    </message>
    <message>
        <source>File not in a know data format, can't be imported correctly</source>
        <translation>Arquivo em formato de dados desconhecido: não pode ser importado corretamente</translation>
    </message>
</context>
<context>
    <name>zel::session::DepthThreshold</name>
    <message>
        <source>Palette Depth %1</source>
        <translation>Paleta prof. %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Depth of the %1 color of the palette.</source>
        <translation>Profundidade da cor %1 da paleta.</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>mais baixa</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>mais alta</translation>
    </message>
</context>
<context>
    <name>zel::session::DepthThresholdMeasurement</name>
    <message>
        <source>Palette Depth %1</source>
        <translation>Paleta prof. %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
</context>
<context>
    <name>zel::session::PaletteMonitor</name>
    <message>
        <source>Apply palette</source>
        <translation>Aplicar paleta</translation>
    </message>
    <message>
        <source>Would you like to apply this palette to all %1 views?</source>
        <translation>Deseja aplicar esta paleta a todas as vistas %1?</translation>
    </message>
    <message>
        <source>Yes, and set as Default</source>
        <translation>Sim, e como padrão</translation>
    </message>
    <message>
        <source>Would you like to apply this palette to all %1 views in the future?</source>
        <translation>Deseja aplicar esta paleta a todas as futuras vistas %1?</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Definir como padrão</translation>
    </message>
</context>
<context>
    <name>zel::session::Recorder</name>
    <message>
        <source>The recording could not start: %1</source>
        <translation>Não foi possível iniciar a gravação: %1</translation>
    </message>
    <message>
        <source>Recording stopped because of a file error</source>
        <translation>Gravação interrompida por erro de arquivo</translation>
    </message>
    <message>
        <source>The recording could not be completed.</source>
        <translation>A gravação não pôde ser concluída.</translation>
    </message>
</context>
<context>
    <name>zel::session::Session</name>
    <message>
        <source>cannot change crucial settings while session is active</source>
        <translation>não é possível alterar ajustes essenciais com a sessão ativa</translation>
    </message>
    <message>
        <source>%1 frames were not delivered (%2 passed by the device's buffer, %3 missing in the frame counters).</source>
        <translation>%1 quadros não foram entregues (%2 perdidos no buffer do equipamento, %3 ausentes nos contadores de quadros).</translation>
    </message>
    <message>
        <source>Frames were lost during the acquisition.</source>
        <translation>Quadros foram perdidos durante a aquisição.</translation>
    </message>
    <message>
        <source>An error occured while configuring the acquisition hardware.
Contact support for help.</source>
        <translation>Ocorreu um erro ao configurar o hardware de aquisição.
Contate o suporte.</translation>
    </message>
    <message>
        <source>There doesn't seem to be any acquisition devices.</source>
        <translation>Parece não haver nenhum equipamento de aquisição.</translation>
    </message>
    <message>
        <source>Could not obtain the acquisition device: </source>
        <translation>Não foi possível obter o equipamento de aquisição: </translation>
    </message>
    <message>
        <source>The maximum frame rate must be above 0.</source>
        <translation>A taxa de quadros máxima deve ser maior que 0.</translation>
    </message>
    <message>
        <source>Recording stopped because of very low disk space.</source>
        <translation>Gravação interrompida por espaço em disco muito baixo.</translation>
    </message>
    <message>
        <source>Critically Low Disk Space</source>
        <translation>Espaço em disco criticamente baixo</translation>
    </message>
    <message>
        <source>Scan %1 is phased-array but not a phased-array scan object.</source>
        <translation>A varredura %1 é de arranjo de fases mas não é um objeto de varredura de arranjo de fases.</translation>
    </message>
    <message>
        <source>Scan %1 is sectorial but not a sectorial scan object.</source>
        <translation>A varredura %1 é setorial mas não é um objeto de varredura setorial.</translation>
    </message>
    <message>
        <source>Scan %1 is linear but not a linear scan object.</source>
        <translation>A varredura %1 é linear mas não é um objeto de varredura linear.</translation>
    </message>
</context>
<context>
    <name>zel::session::devicesetup</name>
    <message>
        <source>The %1 delay of focal law %2 (%3 units) does not fit the device's 12 bits.</source>
        <translation>O atraso %1 da lei focal %2 (%3 unidades) não cabe nos 12 bits do equipamento.</translation>
    </message>
    <message>
        <source>Element %1 of focal law %2 lies beyond the device's %3 channels and 8 multiplexer positions.</source>
        <translation>O elemento %1 da lei focal %2 está além dos %3 canais e 8 posições de multiplexador do equipamento.</translation>
    </message>
    <message>
        <source>The scan list is empty: no pulse repetition period.</source>
        <translation>A lista de varreduras está vazia: nenhum período de repetição.</translation>
    </message>
    <message>
        <source>The maximum frame rate must be above 0.</source>
        <translation>A taxa de quadros máxima deve ser maior que 0.</translation>
    </message>
    <message>
        <source>The pulse repetition period must be above 0.</source>
        <translation>O período de repetição de pulsos deve ser maior que 0.</translation>
    </message>
    <message>
        <source>Scan %1 has no focal law.</source>
        <translation>A varredura %1 não tem lei focal.</translation>
    </message>
    <message>
        <source>Scan %1 has an invalid sampling.</source>
        <translation>A varredura %1 tem amostragem inválida.</translation>
    </message>
    <message>
        <source>The device has no phased-array channel.</source>
        <translation>O equipamento não tem canal de arranjo de fases.</translation>
    </message>
    <message>
        <source>The velocity of scan %1 must be above 0.</source>
        <translation>A velocidade da varredura %1 deve ser maior que 0.</translation>
    </message>
    <message>
        <source>The %1 of scan %2 cannot be given to the device.</source>
        <translation>O valor %1 da varredura %2 não pode ser passado ao equipamento.</translation>
    </message>
    <message>
        <source>The pulse repetition frequency of scan %1 must be above 0.</source>
        <translation>A frequência de repetição de pulsos da varredura %1 deve ser maior que 0.</translation>
    </message>
</context>
</TS>
