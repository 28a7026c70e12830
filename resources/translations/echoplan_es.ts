<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AngularCalibration</name>
    <message>
        <source>the configuration refused it.</source>
        <translation>la configuración la ha rechazado.</translation>
    </message>
    <message>
        <source>Run the wedge delay or the sensitivity calibration in its calibration curve view.</source>
        <translation>Realice la calibración del retardo de zapata o de sensibilidad en su vista de curva de calibración.</translation>
    </message>
    <message>
        <source>The wedge delay and sensitivity calibrations need a sectorial or linear scan.</source>
        <translation>Las calibraciones del retardo de zapata y de sensibilidad necesitan un barrido sectorial o lineal.</translation>
    </message>
    <message>
        <source>The view holds no measurement of the scan's %1 focal laws yet: move the probe over the reference reflector.</source>
        <translation>La vista aún no contiene ninguna medida de las %1 leyes focales del barrido: mueva el palpador sobre el reflector de referencia.</translation>
    </message>
    <message>
        <source>Focal law %1 has no echo in the calibration zone: move the probe over the reference reflector, or adjust the zone.</source>
        <translation>La ley focal %1 no tiene eco en la zona de calibración: mueva el palpador sobre el reflector de referencia o ajuste la zona.</translation>
    </message>
    <message>
        <source>The wedge delay reference is not reached by every focal law of the scan.</source>
        <translation>La referencia del retardo de zapata no la alcanzan todas las leyes focales del barrido.</translation>
    </message>
    <message>
        <source>The wedge delay calibration is accepted; the measured echoes lay up to %1 mm from the reference.</source>
        <translation>La calibración del retardo de zapata está aceptada; los ecos medidos quedaban a hasta %1 mm de la referencia.</translation>
    </message>
    <message>
        <source>Unable to accept the calibration: %1</source>
        <translation>No se puede aceptar la calibración: %1</translation>
    </message>
    <message>
        <source>The sensitivity correction cannot be computed.</source>
        <translation>La corrección de sensibilidad no se puede calcular.</translation>
    </message>
    <message>
        <source>The sensitivity calibration is accepted; the measured amplitudes lay up to %1 % from the reference.</source>
        <translation>La calibración de sensibilidad está aceptada; las amplitudes medidas se desviaban hasta un %1 % de la referencia.</translation>
    </message>
    <message>
        <source>Clear the wedge delay or the sensitivity calibration in its calibration curve view.</source>
        <translation>Borre la calibración del retardo de zapata o de sensibilidad en su vista de curva de calibración.</translation>
    </message>
    <message>
        <source>The wedge delay calibration is cleared.</source>
        <translation>La calibración del retardo de zapata está borrada.</translation>
    </message>
    <message>
        <source>The sensitivity calibration is cleared.</source>
        <translation>La calibración de sensibilidad está borrada.</translation>
    </message>
    <message>
        <source>Unable to clear the calibration: %1</source>
        <translation>No se puede borrar la calibración: %1</translation>
    </message>
</context>
<context>
    <name>AnnotationModel</name>
    <message>
        <source>Lock</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>AnnotationPreferenceDialog</name>
    <message>
        <source>Annotations Columns</source>
        <translation>Columnas de las anotaciones</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>AnnotationPrefsModel</name>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definición</translation>
    </message>
</context>
<context>
    <name>AnnotationPropertyDialog</name>
    <message>
        <source>Bonding</source>
        <translation>Adherencia</translation>
    </message>
    <message>
        <source>Amplitude defect zone</source>
        <translation>Zona de defecto por amplitud</translation>
    </message>
    <message>
        <source>Amplitude detection mode</source>
        <translation>Modo de detección por amplitud</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>%FSH</source>
        <translation>%APP</translation>
    </message>
    <message>
        <source>Thickness defect zone</source>
        <translation>Zona de defecto por espesor</translation>
    </message>
    <message>
        <source>Defect Zone</source>
        <translation>Zona de defecto</translation>
    </message>
</context>
<context>
    <name>AnnotationTableView</name>
    <message>
        <source>No Annotations</source>
        <translation>Sin anotaciones</translation>
    </message>
</context>
<context>
    <name>AnnotationWidget</name>
    <message>
        <source>Annotations</source>
        <translation>Anotaciones</translation>
    </message>
</context>
<context>
    <name>BaseTreeView</name>
    <message>
        <source>No items</source>
        <translation>Sin elementos</translation>
    </message>
</context>
<context>
    <name>BeamformerEncoderMaxSpeed</name>
    <message>
        <source>Encoder precision cannot be guaranteed over %1.</source>
        <translation>La precisión del codificador no se garantiza por encima de %1.</translation>
    </message>
</context>
<context>
    <name>Box::6DbDropDepth</name>
    <message>
        <source>6db Drop Depth</source>
        <translation>Profundidad a -6 dB</translation>
    </message>
    <message>
        <source>The 6db Drop depth axis position in the box</source>
        <translation>La posición a -6 dB en el eje de profundidad dentro de la caja</translation>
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
        <translation>La posición a -6 dB en el eje de índice dentro de la caja</translation>
    </message>
</context>
<context>
    <name>Box::6DbDropScan</name>
    <message>
        <source>6db Drop Scan</source>
        <translation>Barrido a -6 dB</translation>
    </message>
    <message>
        <source>The 6db Drop scan axis position in the box</source>
        <translation>La posición a -6 dB en el eje de barrido dentro de la caja</translation>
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
        <translation>El área a -6 dB dentro de la caja</translation>
    </message>
</context>
<context>
    <name>Box::Area</name>
    <message>
        <source>Box Area</source>
        <translation>Área de la caja</translation>
    </message>
    <message>
        <source>The area of the box.</source>
        <translation>El área de la caja.</translation>
    </message>
</context>
<context>
    <name>Box::BondingRation</name>
    <message>
        <source>Bonding Ratio</source>
        <translation>Tasa de adherencia</translation>
    </message>
    <message>
        <source>The bonding ratio in the box</source>
        <translation>La tasa de adherencia dentro de la caja</translation>
    </message>
</context>
<context>
    <name>Box::CenterPos</name>
    <message>
        <source>Box Center Pos</source>
        <translation>Pos. centro caja</translation>
    </message>
    <message>
        <source>The center point of the box</source>
        <translation>El punto central de la caja</translation>
    </message>
</context>
<context>
    <name>Box::Height</name>
    <message>
        <source>Box Height</source>
        <translation>Altura de la caja</translation>
    </message>
    <message>
        <source>The height of the box.</source>
        <translation>La altura de la caja.</translation>
    </message>
</context>
<context>
    <name>Box::MaxRefDbValue</name>
    <message>
        <source>Max reference dB value</source>
        <translation>Valor máx. en dB de referencia</translation>
    </message>
    <message>
        <source>The max value point in reference dB in the box</source>
        <translation>El punto de valor máx. en dB de referencia dentro de la caja</translation>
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
        <translation>El punto de valor máx. dentro de la caja</translation>
    </message>
</context>
<context>
    <name>Box::MeanValue</name>
    <message>
        <source>Mean Value</source>
        <translation>Valor medio</translation>
    </message>
    <message>
        <source>The mean value in the box</source>
        <translation>El valor medio dentro de la caja</translation>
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
        <translation>El punto de valor mín. dentro de la caja</translation>
    </message>
</context>
<context>
    <name>Box::StandardDeviation</name>
    <message>
        <source>Standard Deviation</source>
        <translation>Desviación típica</translation>
    </message>
    <message>
        <source>The standard deviation in the box</source>
        <translation>La desviación típica dentro de la caja</translation>
    </message>
</context>
<context>
    <name>Box::Width</name>
    <message>
        <source>Box Width</source>
        <translation>Ancho de la caja</translation>
    </message>
    <message>
        <source>The width of the box.</source>
        <translation>El ancho de la caja.</translation>
    </message>
</context>
<context>
    <name>ColorPalette</name>
    <message>
        <source>3-level Threshold</source>
        <translation>Umbral de 3 niveles</translation>
    </message>
    <message>
        <source>3-level Threshold Inverted</source>
        <translation>Umbral de 3 niveles invertido</translation>
    </message>
    <message>
        <source>ABF Amplitude</source>
        <translation>Amplitud ABF</translation>
    </message>
    <message>
        <source>ABF Amplitude Inverted</source>
        <translation>Amplitud ABF invertida</translation>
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
        <translation>Ley cúbica</translation>
    </message>
    <message>
        <source>Cubic Law Inverted</source>
        <translation>Ley cúbica invertida</translation>
    </message>
    <message>
        <source>Fire Ice</source>
        <translation>Fuego y hielo</translation>
    </message>
    <message>
        <source>Fire Ice Inverted</source>
        <translation>Fuego y hielo invertido</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>Grayscale Inverted</source>
        <translation>Escala de grises invertida</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Arcoíris</translation>
    </message>
    <message>
        <source>Rainbow Inverted</source>
        <translation>Arcoíris invertido</translation>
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
        <translation>«%1» no es un producto admitido.  NO USE ESTE ARCHIVO UTCFG/UTDATA, PODRÍA DAÑAR LOS DATOS.  Quizá deba actualizar su software %2.  Contacte con el soporte para más ayuda sobre este mensaje.</translation>
    </message>
    <message>
        <source>The description of product "%1" (%2) is damaged.</source>
        <translation>La descripción del producto «%1» (%2) está dañada.</translation>
    </message>
</context>
<context>
    <name>ConfigTreeItem</name>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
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
        <translation>Pieza</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometría</translation>
    </message>
    <message>
        <source>Acquisition Layout</source>
        <translation>Diseño de adquisición</translation>
    </message>
    <message>
        <source>Layout (MultiScan)</source>
        <translation>Diseño (multibarrido)</translation>
    </message>
    <message>
        <source>User Layouts</source>
        <translation>Diseños del usuario</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source>Standard Layouts</source>
        <translation>Diseños estándar</translation>
    </message>
</context>
<context>
    <name>Cursor</name>
    <message>
        <source>Scan used by this Position was not found</source>
        <translation>No se encontró el barrido de esta posición</translation>
    </message>
</context>
<context>
    <name>Cursor::AbsoluteLength</name>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>The distance between the 2 points.</source>
        <translation>La distancia entre los 2 puntos.</translation>
    </message>
</context>
<context>
    <name>Cursor::CursorWidth</name>
    <message>
        <source>Gate Width</source>
        <translation>Ancho de puerta</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>The distance between the 2 points.</source>
        <translation>La distancia entre los 2 puntos.</translation>
    </message>
    <message>
        <source>The width of the gate cursor</source>
        <translation>El ancho del cursor de puerta</translation>
    </message>
</context>
<context>
    <name>Cursor::GateAlarm</name>
    <message>
        <source>Gate Alarm</source>
        <translation>Alarma de puerta</translation>
    </message>
    <message>
        <source>Activates the alarm when the signal is above or under the gate threshold.</source>
        <translation>Activa la alarma cuando la señal está por encima o por debajo del umbral de la puerta.</translation>
    </message>
</context>
<context>
    <name>Cursor::TriggeredBy</name>
    <message>
        <source>Triggered by</source>
        <translation>Disparada por</translation>
    </message>
    <message>
        <source>Reference point used for measures.</source>
        <translation>Punto de referencia de las medidas.</translation>
    </message>
</context>
<context>
    <name>CursorList</name>
    <message>
        <source>LayoutID %1 not found in CursorList</source>
        <translation>LayoutID %1 no encontrado en la lista de cursores</translation>
    </message>
</context>
<context>
    <name>CursorPos</name>
    <message>
        <source>No exit points found</source>
        <translation>No se encontraron puntos de salida</translation>
    </message>
    <message>
        <source>Focal law %1 is outside the %2 exit points</source>
        <translation>La ley focal %1 está fuera de los %2 puntos de salida</translation>
    </message>
    <message>
        <source>The part has no true geometry</source>
        <translation>La pieza no tiene geometría real</translation>
    </message>
    <message>
        <source>Not enough exit points</source>
        <translation>No hay suficientes puntos de salida</translation>
    </message>
    <message>
        <source>Not a sectorial scan, impossible to set a different angle than what the scan requires.</source>
        <translation>No es un barrido sectorial: no se puede fijar otro ángulo que el que requiere el barrido.</translation>
    </message>
</context>
<context>
    <name>CursorReading</name>
    <message>
        <source>Mat Loss</source>
        <translation>Pérdida mat.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Fin</translation>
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
        <translation>El diámetro efectivo del palpador (PED) es demasiado pequeño (&lt; 0.01)</translation>
    </message>
    <message>
        <source>Reference reflector is out of range.</source>
        <translation>El reflector de referencia está fuera de rango.</translation>
    </message>
    <message>
        <source>Probe Effective Diameter (PED) is too small (&lt; 0.01).</source>
        <translation>El diámetro efectivo del palpador (PED) es demasiado pequeño (&lt; 0.01).</translation>
    </message>
    <message>
        <source>Near Field (NFL) is too small (&lt; 0.01).</source>
        <translation>El campo cercano (NFL) es demasiado pequeño (&lt; 0.01).</translation>
    </message>
    <message>
        <source>Reference echo is out of range (0.7 - 100 Nearfields).</source>
        <translation>El eco de referencia está fuera de rango (0.7 a 100 campos cercanos).</translation>
    </message>
    <message>
        <source>Reference echo is outside the range of the DGS Curve: its path %1 is short of %2, 0.7 times the near-field length. Change "DGS Near Field Length" on the Scan page.</source>
        <translation>El eco de referencia está fuera del rango de la curva DGS: su recorrido %1 es menor que %2, 0.7 veces la longitud del campo cercano. Cambie «DGS Longitud del campo cercano» en la página Escaneo.</translation>
    </message>
    <message>
        <source>Reference echo is outside the range of the DGS Curve: its path %1 is past %2, 100 times the near-field length. Change "DGS Near Field Length" on the Scan page.</source>
        <translation>El eco de referencia está fuera del rango de la curva DGS: su recorrido %1 supera %2, 100 veces la longitud del campo cercano. Cambie «DGS Longitud del campo cercano» en la página Escaneo.</translation>
    </message>
    <message>
        <source>Unable to calculate DSR from reference; check the calibration, reference type and size.</source>
        <translation>No se puede calcular el DSR a partir de la referencia; compruebe la calibración, el tipo y el tamaño de la referencia.</translation>
    </message>
    <message>
        <source>The DGS reference echo accepted.</source>
        <translation>Eco de referencia DGS aceptado.</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>The hardware profile %1 is damaged (%2); the built-in profile is used.</source>
        <translation>El perfil de hardware %1 está dañado (%2); se usa el perfil integrado.</translation>
    </message>
</context>
<context>
    <name>EchoplanMainWindow</name>
    <message>
        <source>New File</source>
        <translation>Archivo nuevo</translation>
    </message>
    <message>
        <source>The emulated device did not find its data file %1 in any of these places:
%2</source>
        <translation>El dispositivo emulado no encontró su archivo de datos %1 en ninguna de estas ubicaciones:
%2</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Adquisición</translation>
    </message>
    <message>
        <source>Defect zone</source>
        <translation>Zona de defecto</translation>
    </message>
    <message>
        <source>A recorded file is replayed as it was recorded: its acquisition state cannot change while it is open.</source>
        <translation>Un archivo grabado se reproduce tal como se grabó: su estado de adquisición no puede cambiar mientras esté abierto.</translation>
    </message>
    <message>
        <source>A configuration opened from a file keeps the acquisition state it was opened in while it is open.</source>
        <translation>Una configuración abierta desde un archivo conserva el estado de adquisición con el que se abrió mientras esté abierta.</translation>
    </message>
    <message>
        <source>The configuration refused the state %1.</source>
        <translation>La configuración rechazó el estado %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Data files (*.utdata)</source>
        <translation>Archivos de datos (*.utdata)</translation>
    </message>
    <message>
        <source>Configuration files (*.utcfg)</source>
        <translation>Archivos de configuración (*.utcfg)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.

Save it under a name of your choice?</source>
        <translation>El archivo %1 no se puede escribir: %2.

¿Guardarlo con un nombre de su elección?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>The file %1 was deleted or renamed after it was opened.

Save it under a name of your choice?</source>
        <translation>El archivo %1 se eliminó o se renombró después de abrirlo.

¿Guardarlo con un nombre de su elección?</translation>
    </message>
    <message>
        <source>The set-up was saved to %1.

The recording is not saved yet: save it as a data file (*.utdata) to keep it.</source>
        <translation>La configuración se guardó en %1.

La grabación aún no está guardada: guárdela como archivo de datos (*.utdata) para conservarla.</translation>
    </message>
    <message>
        <source>Recording not saved</source>
        <translation>Grabación no guardada</translation>
    </message>
    <message>
        <source>The recording was saved to %1 with the set-up it was recorded with. Changed after it stopped, and not part of it: %2.</source>
        <translation>La grabación se guardó en %1 con la configuración con la que se grabó. Cambiado después de detenerse, y no forma parte de ella: %2.</translation>
    </message>
    <message>
        <source>Recording saved</source>
        <translation>Grabación guardada</translation>
    </message>
    <message>
        <source>Save cancelled</source>
        <translation>Guardado cancelado</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>References A-Scan files imported limit (%1) is already reached.</source>
        <translation>Ya se alcanzó el límite de archivos A-Scan de referencia importados (%1).</translation>
    </message>
    <message>
        <source>Import Reference A-Scan CSV File</source>
        <translation>Importar archivo CSV de A-Scan de referencia</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Reference A-Scan file imported successfully, see A-Scan view properties panel.</source>
        <translation>Archivo de A-Scan de referencia importado; vea el panel de propiedades de la vista A-Scan.</translation>
    </message>
    <message>
        <source>Reference A-Scan file imported, see A-Scan view properties panel. Rows taken: %1; rows dropped: %2 (lines %3).</source>
        <translation>Archivo de A-Scan de referencia importado, vea el panel de propiedades de la vista A-Scan. Filas tomadas: %1; filas descartadas: %2 (líneas %3).</translation>
    </message>
    <message>
        <source>File %1 has no usable data row: nothing was imported.</source>
        <translation>El archivo %1 no tiene ninguna fila de datos utilizable: no se importó nada.</translation>
    </message>
    <message>
        <source>Rows dropped: %1 (lines %2).</source>
        <translation>Filas descartadas: %1 (líneas %2).</translation>
    </message>
    <message>
        <source>File %1 cannot be opened. Only Orvane CSV Ref. A-Scan files can be imported.</source>
        <translation>No se puede abrir el archivo %1. Solo pueden importarse archivos CSV de A-Scan de ref. de Orvane.</translation>
    </message>
    <message>
        <source>Orvane files (*.utcfg *.utdata)</source>
        <translation>Archivos Orvane (*.utcfg *.utdata)</translation>
    </message>
    <message>
        <source>Config files (*.utcfg)</source>
        <translation>Archivos de configuración (*.utcfg)</translation>
    </message>
    <message>
        <source>Session files (*.utsession)</source>
        <translation>Archivos de sesión (*.utsession)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>File %1 not found.</source>
        <translation>Archivo %1 no encontrado.</translation>
    </message>
    <message>
        <source>File %1 or a file with the same name is already opened.</source>
        <translation>El archivo %1 u otro con el mismo nombre ya está abierto.</translation>
    </message>
    <message>
        <source>File Version: %1</source>
        <translation>Versión del archivo: %1</translation>
    </message>
    <message>
        <source>Cannot load %1 because it was made by a future version of the software</source>
        <translation>No se puede cargar %1: se creó con una versión más reciente del software</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Error al cargar el archivo</translation>
    </message>
    <message>
        <source>This file was created using an earlier version of the software.
If you proceed, review your parameters carefully.</source>
        <translation>Este archivo se creó con una versión anterior del software.
Si continúa, revise cuidadosamente sus parámetros.</translation>
    </message>
    <message>
        <source>Error loading file, the configuration is invalid or corrupt.
Reason: %1</source>
        <translation>Error al cargar el archivo: la configuración no es válida o está dañada.
Motivo: %1</translation>
    </message>
    <message>
        <source>The file %1 opens for reading only: %2. Changes can be saved under another name with Save As.</source>
        <translation>El archivo %1 se abre solo para lectura: %2. Los cambios se pueden guardar con otro nombre mediante «Guardar como».</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>The file %1 is cut short at %2 bytes, inside its index: its %3 frames, all whole, are shown, and it opens for reading only.</source>
        <translation>El archivo %1 se corta en %2 bytes, dentro de su índice: se muestran sus %3 tramas, todas completas, y se abre solo para lectura.</translation>
    </message>
    <message>
        <source>The file %1 is open for writing in another program. What is saved there or here replaces what the other saved.</source>
        <translation>El archivo %1 está abierto para escritura en otro programa. Lo que se guarde allí o aquí reemplaza lo que el otro guardó.</translation>
    </message>
    <message>
        <source>Error loading file: %1</source>
        <translation>Error al cargar el archivo: %1</translation>
    </message>
    <message>
        <source>the file %1 left the file list</source>
        <translation>el archivo %1 salió de la lista de archivos</translation>
    </message>
    <message>
        <source>This file contains acquisition data, but its configuration is invalid. Data analysis features will not be available. 

Reason: %1</source>
        <translation>Este archivo contiene datos de adquisición, pero su configuración no es válida. Las funciones de análisis no estarán disponibles. 

Motivo: %1</translation>
    </message>
    <message>
        <source>The recording was saved, but it cannot be replayed.
Reason: %1</source>
        <translation>La grabación se guardó, pero no se puede reproducir.
Motivo: %1</translation>
    </message>
    <message>
        <source>Unable to create file:
%1</source>
        <translation>No se puede crear el archivo:
%1</translation>
    </message>
    <message>
        <source>Error creating config file</source>
        <translation>Error al crear el archivo de configuración</translation>
    </message>
    <message>
        <source>Select target product</source>
        <translation>Elegir el producto de destino</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Barras de herramientas</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Diseño</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Rulers</source>
        <translation>&amp;Reglas</translation>
    </message>
    <message>
        <source>&amp;Grids</source>
        <translation>Re&amp;jillas</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Informe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>the session file %1 does not exist: it was moved, renamed or deleted.</source>
        <translation>el archivo de sesión %1 no existe: se movió, se renombró o se eliminó.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a session file.</source>
        <translation>%1 es una carpeta, no un archivo de sesión.</translation>
    </message>
    <message>
        <source>the session file %1 cannot be read: %2.</source>
        <translation>no se puede leer el archivo de sesión %1: %2.</translation>
    </message>
    <message>
        <source>Cannot save empty session.</source>
        <translation>No se puede guardar una sesión vacía.</translation>
    </message>
    <message>
        <source>Error saving session</source>
        <translation>Error al guardar la sesión</translation>
    </message>
    <message>
        <source>Cannot save session containing unsaved new files.</source>
        <translation>No se puede guardar una sesión con archivos nuevos sin guardar.</translation>
    </message>
    <message>
        <source>Save session as...</source>
        <translation>Guardar sesión como...</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>the window has no sheets</source>
        <translation>la ventana no tiene hojas</translation>
    </message>
    <message>
        <source>Error saving session: %1</source>
        <translation>Error al guardar la sesión: %1</translation>
    </message>
    <message>
        <source>Load session...</source>
        <translation>Cargar sesión...</translation>
    </message>
    <message>
        <source>Error loading session: %1</source>
        <translation>Error al cargar la sesión: %1</translation>
    </message>
    <message>
        <source>Error loading session</source>
        <translation>Error al cargar la sesión</translation>
    </message>
    <message>
        <source>Error loading session: %1 is not a session file, or it was cut short.</source>
        <translation>Error al cargar la sesión: %1 no es un archivo de sesión o está truncado.</translation>
    </message>
    <message>
        <source>This operation will close all existing files and sheets.  Do you want to continue?</source>
        <translation>Esta operación cerrará todos los archivos y hojas abiertos.  ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Close Files?</source>
        <translation>¿Cerrar los archivos?</translation>
    </message>
    <message>
        <source>The following file could not be found, would you like to search at another location?

%1</source>
        <translation>No se encontró el archivo siguiente; ¿desea buscarlo en otra ubicación?

%1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Part &amp;Overlay</source>
        <translation>&amp;Superposición de la pieza</translation>
    </message>
    <message>
        <source>Aspect-Ratio Mode</source>
        <translation>Modo de proporción</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Accept Calibration</source>
        <translation>&amp;Aceptar calibración</translation>
    </message>
    <message>
        <source>&amp;Angular</source>
        <translation>&amp;Angular</translation>
    </message>
    <message>
        <source>&amp;Axes</source>
        <translation>E&amp;jes</translation>
    </message>
    <message>
        <source>&amp;Bottom Ruler</source>
        <translation>Regla &amp;inferior</translation>
    </message>
    <message>
        <source>&amp;Cartesian</source>
        <translation>&amp;Cartesiano</translation>
    </message>
    <message>
        <source>&amp;Circular Ruler</source>
        <translation>Regla &amp;circular</translation>
    </message>
    <message>
        <source>&amp;Clear Calibration</source>
        <translation>&amp;Borrar calibración</translation>
    </message>
    <message>
        <source>&amp;Close File</source>
        <translation>&amp;Cerrar archivo</translation>
    </message>
    <message>
        <source>&amp;Create Report...</source>
        <translation>&amp;Crear informe...</translation>
    </message>
    <message>
        <source>&amp;DAC Curve</source>
        <translation>Curva &amp;DAC</translation>
    </message>
    <message>
        <source>&amp;Delete Annotation</source>
        <translation>&amp;Eliminar anotación</translation>
    </message>
    <message>
        <source>&amp;Delete Cursor</source>
        <translation>&amp;Eliminar cursor</translation>
    </message>
    <message>
        <source>&amp;Delete this sheet</source>
        <translation>&amp;Eliminar esta hoja</translation>
    </message>
    <message>
        <source>&amp;Dimensions</source>
        <translation>&amp;Dimensiones</translation>
    </message>
    <message>
        <source>&amp;Dots Grid</source>
        <translation>Rejilla de &amp;puntos</translation>
    </message>
    <message>
        <source>&amp;Elements</source>
        <translation>&amp;Elementos</translation>
    </message>
    <message>
        <source>&amp;Export Annotation table to CSV...</source>
        <translation>&amp;Exportar la tabla de anotaciones a CSV...</translation>
    </message>
    <message>
        <source>&amp;Export Image...</source>
        <translation>&amp;Exportar imagen...</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Exportar a CSV...</translation>
    </message>
    <message>
        <source>&amp;Freehand</source>
        <translation>A &amp;mano alzada</translation>
    </message>
    <message>
        <source>&amp;Gate</source>
        <translation>&amp;Puerta</translation>
    </message>
    <message>
        <source>&amp;Horizontal Grid</source>
        <translation>Rejilla &amp;horizontal</translation>
    </message>
    <message>
        <source>&amp;Hyperbolic</source>
        <translation>&amp;Hiperbólico</translation>
    </message>
    <message>
        <source>&amp;Import Reference A-Scan...</source>
        <translation>&amp;Importar A-Scan de referencia...</translation>
    </message>
    <message>
        <source>&amp;Keep Aspect Ratio</source>
        <translation>&amp;Mantener proporción</translation>
    </message>
    <message>
        <source>&amp;Left Ruler</source>
        <translation>Regla i&amp;zquierda</translation>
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
        <translation>&amp;Nuevo archivo</translation>
    </message>
    <message>
        <source>&amp;Open File ...</source>
        <translation>&amp;Abrir archivo...</translation>
    </message>
    <message>
        <source>&amp;Overlay</source>
        <translation>&amp;Superposición</translation>
    </message>
    <message>
        <source>&amp;Palettes...</source>
        <translation>&amp;Paletas...</translation>
    </message>
    <message>
        <source>&amp;Part</source>
        <translation>&amp;Pieza</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferencias...</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Propiedades</translation>
    </message>
    <message>
        <source>&amp;Recents Files</source>
        <translation>Archivos &amp;recientes</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Grabar</translation>
    </message>
    <message>
        <source>&amp;Rename this sheet</source>
        <translation>&amp;Renombrar esta hoja</translation>
    </message>
    <message>
        <source>&amp;Right Ruler</source>
        <translation>Regla &amp;derecha</translation>
    </message>
    <message>
        <source>&amp;Save Envelope To Ref. A-Scan</source>
        <translation>&amp;Guardar la envolvente como A-Scan de ref.</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>&amp;Guardar archivo</translation>
    </message>
    <message>
        <source>&amp;Save Reference A-Scan...</source>
        <translation>&amp;Guardar A-Scan de referencia...</translation>
    </message>
    <message>
        <source>&amp;Scan Axis</source>
        <translation>Eje de &amp;barrido</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;TCG Curve</source>
        <translation>Curva &amp;TCG</translation>
    </message>
    <message>
        <source>&amp;Top Ruler</source>
        <translation>Regla &amp;superior</translation>
    </message>
    <message>
        <source>&amp;Unlink</source>
        <translation>&amp;Desvincular</translation>
    </message>
    <message>
        <source>&amp;Velocity Calibration</source>
        <translation>Calibración de &amp;velocidad</translation>
    </message>
    <message>
        <source>&amp;Vertical Grid</source>
        <translation>Rejilla &amp;vertical</translation>
    </message>
    <message>
        <source>&amp;Wedge</source>
        <translation>&amp;Zapata</translation>
    </message>
    <message>
        <source>&amp;Wire Mode</source>
        <translation>Modo &amp;alámbrico</translation>
    </message>
    <message>
        <source>3D &amp;Options</source>
        <translation>&amp;Opciones 3D</translation>
    </message>
    <message>
        <source>A&amp;ngular Box</source>
        <translation>Caja a&amp;ngular</translation>
    </message>
    <message>
        <source>Add &amp;Annotation</source>
        <translation>Añadir &amp;anotación</translation>
    </message>
    <message>
        <source>Add &amp;Cursor</source>
        <translation>Añadir &amp;cursor</translation>
    </message>
    <message>
        <source>Add &amp;Horizontal Splitter</source>
        <translation>Añadir divisor &amp;horizontal</translation>
    </message>
    <message>
        <source>Add &amp;Vertical Splitter</source>
        <translation>Añadir divisor &amp;vertical</translation>
    </message>
    <message>
        <source>Add Curve &amp;Point</source>
        <translation>Añadir &amp;punto de curva</translation>
    </message>
    <message>
        <source>Add a &amp;new sheet</source>
        <translation>Añadir una hoja &amp;nueva</translation>
    </message>
    <message>
        <source>Annotations Columns...</source>
        <translation>Columnas de las anotaciones...</translation>
    </message>
    <message>
        <source>Cle&amp;ar this sheet</source>
        <translation>&amp;Vaciar esta hoja</translation>
    </message>
    <message>
        <source>Clear &amp;history</source>
        <translation>Borrar &amp;historial</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>D&amp;GS Curve</source>
        <translation>Curva D&amp;GS</translation>
    </message>
    <message>
        <source>Defect Zone...</source>
        <translation>Zona de defecto...</translation>
    </message>
    <message>
        <source>Delete &amp;Area</source>
        <translation>Eliminar &amp;zona</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Eliminar...</translation>
    </message>
    <message>
        <source>Depth/Amplitude</source>
        <translation>Profundidad/amplitud</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Modo de visualización</translation>
    </message>
    <message>
        <source>Dupli&amp;cate this sheet</source>
        <translation>Dupli&amp;car esta hoja</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>E&amp;xit Point</source>
        <translation>Punto de &amp;salida</translation>
    </message>
    <message>
        <source>Extraction &amp;Box</source>
        <translation>&amp;Caja de extracción</translation>
    </message>
    <message>
        <source>Frame &amp;Extractor</source>
        <translation>&amp;Extractor de trama</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>P&amp;ausa</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Palette position</source>
        <translation>Posición de la paleta</translation>
    </message>
    <message>
        <source>Recent Sessions</source>
        <translation>Sesiones recientes</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renombrar...</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Save Session...</source>
        <translation>Guardar sesión...</translation>
    </message>
    <message>
        <source>Save sheet...</source>
        <translation>Guardar hoja...</translation>
    </message>
    <message>
        <source>Select Target &amp;Product...</source>
        <translation>Elegir &amp;producto de destino...</translation>
    </message>
    <message>
        <source>Skips</source>
        <translation>Saltos</translation>
    </message>
    <message>
        <source>Toggle Background</source>
        <translation>Cambiar fondo</translation>
    </message>
    <message>
        <source>Toggle Units (mm/in)</source>
        <translation>Cambiar unidades (mm/pulg)</translation>
    </message>
    <message>
        <source>Triggered By</source>
        <translation>Disparada por</translation>
    </message>
    <message>
        <source>W&amp;indow</source>
        <translation>V&amp;entana</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
</context>
<context>
    <name>EpAboutDialog</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
</context>
<context>
    <name>EpChildSheet</name>
    <message>
        <source>Unable to load layout: The file %1 no longer exists.</source>
        <translation>No se puede cargar el diseño: el archivo %1 ya no existe.</translation>
    </message>
    <message>
        <source>Unable to load layout</source>
        <translation>No se puede cargar el diseño</translation>
    </message>
</context>
<context>
    <name>File Handling Error</name>
    <message>
        <source>Version mismatch for %1 (loading: v%2, current: v%3)</source>
        <translation>Versiones distintas para %1 (cargada: v%2, actual: v%3)</translation>
    </message>
    <message>
        <source>the file is cut short at %1 of at least %2 bytes; the index of its frames, at its end, is lost, so no frame can be shown</source>
        <translation>el archivo se corta en %1 de al menos %2 bytes; el índice de sus tramas, al final, se ha perdido, por lo que no se puede mostrar ninguna trama</translation>
    </message>
    <message>
        <source>Storage file "%1" Error: %2</source>
        <translation>Archivo de almacenamiento «%1», error: %2</translation>
    </message>
    <message>
        <source>Trying to set file path (%1) on an already open file (%2)</source>
        <translation>Intento de fijar la ruta (%1) de un archivo ya abierto (%2)</translation>
    </message>
    <message>
        <source>Trying to open an already open file (%2)</source>
        <translation>Intento de abrir un archivo ya abierto (%2)</translation>
    </message>
    <message>
        <source>Failed to open storage (no-create mode)</source>
        <translation>No se pudo abrir el almacenamiento (sin crear)</translation>
    </message>
    <message>
        <source>Failed to open storage (%1)</source>
        <translation>No se pudo abrir el almacenamiento (%1)</translation>
    </message>
    <message>
        <source>file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>Invalid or corrupt file</source>
        <translation>Archivo no válido o dañado</translation>
    </message>
    <message>
        <source>Could not read file: %1</source>
        <translation>No se pudo leer el archivo: %1</translation>
    </message>
    <message>
        <source>not an Echoplan file</source>
        <translation>no es un archivo de Echoplan</translation>
    </message>
    <message>
        <source>the header of an old-format file gives version %1; old-format files have version 1 or 2</source>
        <translation>la cabecera de un archivo de formato antiguo indica la versión %1; los archivos de formato antiguo tienen la versión 1 o 2</translation>
    </message>
    <message>
        <source>File version is from a future release of software</source>
        <translation>La versión del archivo es de una versión futura del programa</translation>
    </message>
    <message>
        <source>unsupported compression format: %1</source>
        <translation>formato de compresión no admitido: %1</translation>
    </message>
    <message>
        <source>the file is cut short at %1 bytes, inside its index, before the size of its frames: no frame can be shown</source>
        <translation>el archivo se corta en %1 bytes, dentro de su índice, antes del tamaño de sus tramas: no se puede mostrar ninguna trama</translation>
    </message>
    <message>
        <source>Could not write file: %1</source>
        <translation>No se pudo escribir el archivo: %1</translation>
    </message>
    <message>
        <source>the value "%1" cannot be stored</source>
        <translation>el valor «%1» no se puede guardar</translation>
    </message>
    <message>
        <source>storage is not open</source>
        <translation>el almacenamiento no está abierto</translation>
    </message>
    <message>
        <source>the file was cut short at %1 bytes while it was open: the frames past that are gone</source>
        <translation>el archivo se cortó en %1 bytes mientras estaba abierto: las tramas posteriores se han perdido</translation>
    </message>
    <message>
        <source>Cannot read frame %1, storage is closed</source>
        <translation>No se puede leer la trama %1, el almacenamiento está cerrado</translation>
    </message>
    <message>
        <source>Cannot write frame %1, storage is closed</source>
        <translation>No se puede escribir la trama %1, el almacenamiento está cerrado</translation>
    </message>
    <message>
        <source>Cannot write frame %1, storage is read-only</source>
        <translation>No se puede escribir la trama %1, el almacenamiento es de solo lectura</translation>
    </message>
    <message>
        <source>Could not write frame: %1</source>
        <translation>No se pudo escribir la trama: %1</translation>
    </message>
    <message>
        <source>the frame is empty</source>
        <translation>la trama está vacía</translation>
    </message>
    <message>
        <source>the frame has %1 bytes, more than a container holds</source>
        <translation>el fotograma tiene %1 bytes, más de lo que cabe en un contenedor</translation>
    </message>
    <message>
        <source>the frame has %1 bytes, the container's frames have %2</source>
        <translation>la trama tiene %1 bytes, las del contenedor %2</translation>
    </message>
    <message>
        <source>the frame's stored position lies outside the frame area</source>
        <translation>la posición guardada de la trama está fuera de la zona de tramas</translation>
    </message>
    <message>
        <source>Cannot read value (key:%1), storage is closed</source>
        <translation>No se puede leer el valor (clave: %1), el almacenamiento está cerrado</translation>
    </message>
    <message>
        <source>Cannot write value (key:%1), storage is closed</source>
        <translation>No se puede escribir el valor (clave: %1), el almacenamiento está cerrado</translation>
    </message>
    <message>
        <source>Cannot write value (key:%1), storage is read-only</source>
        <translation>No se puede escribir el valor (clave: %1), el almacenamiento es de solo lectura</translation>
    </message>
    <message>
        <source>Cannot begin a journal, storage is not open for writing</source>
        <translation>No se puede iniciar un diario, el almacenamiento no está abierto para escritura</translation>
    </message>
    <message>
        <source>Cannot begin a journal on a container that holds frames</source>
        <translation>No se puede iniciar un diario en un contenedor que tiene tramas</translation>
    </message>
    <message>
        <source>The file is too large to be read (%1 bytes)</source>
        <translation>El archivo es demasiado grande para leerlo (%1 bytes)</translation>
    </message>
    <message>
        <source>The file was cut short while it was read, at %1 of %2 bytes</source>
        <translation>El archivo se acortó mientras se leía, en %1 de %2 bytes</translation>
    </message>
    <message>
        <source>Not enough memory to read the file</source>
        <translation>Memoria insuficiente para leer el archivo</translation>
    </message>
    <message>
        <source>The recording was interrupted before its first frames reached the disk</source>
        <translation>La grabación se interrumpió antes de que sus primeras tramas llegaran al disco</translation>
    </message>
    <message>
        <source>No frame of the recording could be recovered</source>
        <translation>No se pudo recuperar ninguna trama de la grabación</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>no queda espacio en el disco</translation>
    </message>
    <message>
        <source>no permission to write there</source>
        <translation>sin permiso de escritura en esa ubicación</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la carpeta no existe</translation>
    </message>
</context>
<context>
    <name>HelpDisplayDock</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>This item has no help page.</source>
        <translation>Este elemento no tiene página de ayuda.</translation>
    </message>
</context>
<context>
    <name>HelpPageCatalogue</name>
    <message>
        <source>Choices: %1</source>
        <translation>Opciones: %1</translation>
    </message>
    <message>
        <source>Limits: %1 to %2</source>
        <translation>Límites: %1 a %2</translation>
    </message>
    <message>
        <source>Limits: at least %1</source>
        <translation>Límites: al menos %1</translation>
    </message>
    <message>
        <source>Limits: at most %1</source>
        <translation>Límites: como máximo %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Unit: %1</source>
        <translation>Unidad: %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
</context>
<context>
    <name>HighPrf</name>
    <message>
        <source>PRF above %1 Hz may cause phantom echoes.</source>
        <translation>Una PRF superior a %1 Hz puede causar ecos fantasma.</translation>
    </message>
</context>
<context>
    <name>HighScanPower</name>
    <message>
        <source>Power consumption above usual, expect shorter battery autonomy. Tip: Try lowering scan PRFs, max frame rate, or shortening inspection distances (start + range paths).</source>
        <translation>Consumo superior al habitual: la autonomía de la batería será menor. Consejo: baje las PRF de los barridos o la cadencia máxima, o acorte las distancias de inspección (recorrido inicial + rango).</translation>
    </message>
</context>
<context>
    <name>HighVoltage</name>
    <message>
        <source>Constantly using voltage &gt; 200V may cause premature probe wear, especially for high freq. probes.</source>
        <translation>Usar de forma continua una tensión &gt; 200 V puede desgastar prematuramente los palpadores, sobre todo los de alta frecuencia.</translation>
    </message>
</context>
<context>
    <name>Inspection</name>
    <message>
        <source>%1: the acquisition time of this scan is undefined</source>
        <translation>%1: el tiempo de adquisición de este barrido no está definido</translation>
    </message>
    <message>
        <source>The scan axis step is not a finite length</source>
        <translation>El paso del eje de barrido no es una longitud finita</translation>
    </message>
</context>
<context>
    <name>Inspection::RecordingDeviceReady</name>
    <message>
        <source>The recording folder %1 is read-only.</source>
        <translation>La carpeta de grabación %1 es de solo lectura.</translation>
    </message>
    <message>
        <source>The recording device doesn't have enough free space to continue.</source>
        <translation>El dispositivo de grabación no tiene espacio libre suficiente para continuar.</translation>
    </message>
</context>
<context>
    <name>Inspection::ScanQty</name>
    <message>
        <source>Choose the number of simultaneous scans desired. The maximum number of scans is %1.</source>
        <translation>Elija el número de barridos simultáneos. El máximo es %1.</translation>
    </message>
</context>
<context>
    <name>Inspection::VoltageMono</name>
    <message>
        <source>Adjusts the voltage of square-wave pulsing for mono element scans.</source>
        <translation>Ajusta la tensión del pulso cuadrado de los barridos monoelemento.</translation>
    </message>
    <message>
        <source>Voltage Mono</source>
        <translation>Tensión mono</translation>
    </message>
</context>
<context>
    <name>Inspection::VoltagePA</name>
    <message>
        <source>Adjusts the voltage of square-wave pulsing for phased-array scans.</source>
        <translation>Ajusta la tensión del pulso cuadrado de los barridos de arreglo de fases.</translation>
    </message>
    <message>
        <source>Voltage Phased Ar.</source>
        <translation>Tensión AF</translation>
    </message>
    <message>
        <source>Voltage Phased Array</source>
        <translation>Tensión de arreglo de fases</translation>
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
        <translation>Unidades: pulg</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>Vista 3D</translation>
    </message>
    <message>
        <source>Part Datum</source>
        <translation>Origen de la pieza</translation>
    </message>
    <message>
        <source>Wedge Ref</source>
        <translation>Ref. zapata</translation>
    </message>
    <message>
        <source>Grp Ref</source>
        <translation>Ref. grupo</translation>
    </message>
    <message>
        <source>WEDGE View</source>
        <translation>Vista ZAPATA</translation>
    </message>
    <message>
        <source>PROBE View</source>
        <translation>Vista PALPADOR</translation>
    </message>
    <message>
        <source>PART View</source>
        <translation>Vista PIEZA</translation>
    </message>
    <message>
        <source>PLAN View</source>
        <translation>Vista PLANTA</translation>
    </message>
    <message>
        <source>R: Radius</source>
        <translation>R: radio</translation>
    </message>
</context>
<context>
    <name>InterfaceTriggering</name>
    <message>
        <source>Recommend against using Interface Triggering with Beam Steering, low Focal Distance or Angular wedges.</source>
        <translation>Se desaconseja el disparo por interfaz con deflexión del haz, distancia focal corta o zapatas angulares.</translation>
    </message>
    <message>
        <source>Beam steering is not recommended while using Interface triggering.</source>
        <translation>No se recomienda la deflexión del haz con el disparo por interfaz.</translation>
    </message>
    <message>
        <source>Focus may not be precise while using Interface triggering, we recommend a high focus distance.</source>
        <translation>Con el disparo por interfaz el enfoque puede ser impreciso; se recomienda una distancia focal grande.</translation>
    </message>
    <message>
        <source>Using an angular wedge is not recommended when Interface triggering is enabled.</source>
        <translation>No se recomienda una zapata angular con el disparo por interfaz activo.</translation>
    </message>
</context>
<context>
    <name>LScan::Angle</name>
    <message>
        <source>L-Scan angle</source>
        <translation>Ángulo del L-Scan</translation>
    </message>
    <message>
        <source> (When only 1 element is used, no beam stearing is possible.)</source>
        <translation> (Con un solo elemento no es posible la deflexión del haz.)</translation>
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
        <translation> Vista de datos 2D </translation>
    </message>
    <message>
        <source>Unable to add the curve</source>
        <translation>No se puede añadir la curva</translation>
    </message>
    <message>
        <source>Unable to add a curve point</source>
        <translation>No se puede añadir un punto de curva</translation>
    </message>
    <message>
        <source>Add Curve Point</source>
        <translation>Añadir punto de curva</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors.</source>
        <translation>Ha alcanzado el número máximo de cursores.</translation>
    </message>
    <message>
        <source>Unable to add cursor</source>
        <translation>No se puede añadir el cursor</translation>
    </message>
    <message>
        <source>The velocity is now %1 m/s.</source>
        <translation>La velocidad es ahora de %1 m/s.</translation>
    </message>
    <message>
        <source>Velocity Calibration</source>
        <translation>Calibración de velocidad</translation>
    </message>
    <message>
        <source>Wedge Delay Calibration</source>
        <translation>Calibración del retardo de zapata</translation>
    </message>
    <message>
        <source>Sensitivity Calibration</source>
        <translation>Calibración de sensibilidad</translation>
    </message>
    <message>
        <source>Calibrate the velocity on an A-scan of this scan: place its two gates on the echoes of the two reference reflectors given on the Scan page (Velocity Calibration), then click its Vel indicator or choose Velocity Calibration in its Add Cursor menu.</source>
        <translation>Calibre la velocidad en un A-Scan de este barrido: coloque sus dos puertas sobre los ecos de los dos reflectores de referencia indicados en la página Barrido (Calibración de velocidad) y luego pulse su indicador Vel o elija Calibración de velocidad en su menú Añadir cursor.</translation>
    </message>
    <message>
        <source>Sizing curves are built on an A-scan of this scan: add the curve there (Add Cursor).</source>
        <translation>Las curvas de dimensionamiento se crean en un A-Scan de este barrido: añada allí la curva (Añadir cursor).</translation>
    </message>
    <message>
        <source>Sizing Curves</source>
        <translation>Curvas de dimensionamiento</translation>
    </message>
    <message>
        <source>The wedge delay calibration is measured in the Wedge Delay Curve view of the "Calibration" layout: set its reference and zone on the Scan page (Wedge Delay Calibration), move the probe over the reference reflector, then choose Accept Calibration in that view's Add Cursor menu.</source>
        <translation>La calibración del retardo de la zapata se mide en la vista Curva de retardo de zapata del diseño «Calibración»: fije su referencia y zona en la página Barrido (Calibración del retardo de zapata), mueva el palpador sobre el reflector de referencia y luego elija Aceptar calibración en el menú Añadir cursor de esa vista.</translation>
    </message>
    <message>
        <source>The sensitivity calibration is measured in the Sensitivity Curve view of the "Calibration" layout: set its reference and zone on the Scan page (Sensitivity Calibration), move the probe over the reference reflector, then choose Accept Calibration in that view's Add Cursor menu.</source>
        <translation>La calibración de sensibilidad se mide en la vista Curva de sensibilidad del diseño «Calibración»: fije su referencia y zona en la página Barrido (Calibración de sensibilidad), mueva el palpador sobre el reflector de referencia y luego elija Aceptar calibración en el menú Añadir cursor de esa vista.</translation>
    </message>
    <message>
        <source>1 view is extracted from this view. The extracted view will be closed at the same time. Do you want to continue?</source>
        <translation>1 vista está extraída de esta vista. La vista extraída se cerrará al mismo tiempo. ¿Desea continuar?</translation>
    </message>
    <message numerus="yes">
        <source>%n views are extracted from this view. The extracted views will be closed at the same time. Do you want to continue?</source>
        <comment>To translator: write every plural form your language has.</comment>
        <translation><numerusform>%n vista está extraída de esta vista. Las vistas extraídas se cerrarán al mismo tiempo. ¿Desea continuar?</numerusform><numerusform>%n vistas están extraídas de esta vista. Las vistas extraídas se cerrarán al mismo tiempo. ¿Desea continuar?</numerusform></translation>
    </message>
    <message>
        <source>Closing view</source>
        <translation>Cierre de la vista</translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors. Extract the view from an existing cursor or delete an unused cursor.</source>
        <translation>Ha alcanzado el número máximo de cursores. Extraiga la vista de un cursor existente o elimine uno sin uso.</translation>
    </message>
    <message>
        <source>Can't create cursor for extraction, too many cursors!</source>
        <translation>No se puede crear un cursor para la extracción: ¡demasiados cursores!</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>No se pudo escribir %1</translation>
    </message>
    <message>
        <source>Save to CSV file</source>
        <translation>Guardar en archivo CSV</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Envolvente</translation>
    </message>
    <message>
        <source>Envelope Minimum</source>
        <translation>Mínimo de la envolvente</translation>
    </message>
    <message>
        <source>The envelope holds no data yet.</source>
        <translation>La envolvente aún no tiene datos.</translation>
    </message>
    <message>
        <source>Extract From -- new cursor</source>
        <translation>Extraer de -- cursor nuevo</translation>
    </message>
    <message>
        <source>Extract From -- current cursor</source>
        <translation>Extraer de -- cursor actual</translation>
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
        <translation>Vista superior fusionada</translation>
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
        <translation>B-Scan de espesor</translation>
    </message>
    <message>
        <source>Merged C-Scan</source>
        <translation>C-Scan fusionado</translation>
    </message>
    <message>
        <source>&amp;Quick Properties</source>
        <translation>Propiedades &amp;rápidas</translation>
    </message>
</context>
<context>
    <name>LayoutFrame</name>
    <message>
        <source>No view</source>
        <translation>Sin vista</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Archivo nuevo</translation>
    </message>
</context>
<context>
    <name>LayoutItemDefault</name>
    <message>
        <source>Drag-and-drop view here ...</source>
        <translation>Arrastre una vista aquí...</translation>
    </message>
</context>
<context>
    <name>LayoutItemMeasurement</name>
    <message>
        <source>Add Measurement</source>
        <translation>Añadir medida</translation>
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
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Inspección</translation>
    </message>
    <message>
        <source>Weld</source>
        <translation>Soldadura</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Codificador</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Palpador</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Barrido</translation>
    </message>
    <message>
        <source>Probe / Wedge %1</source>
        <translation>Palpador / zapata %1</translation>
    </message>
    <message>
        <source>Scan %1</source>
        <translation>Barrido %1</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Palpador %1</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Archivo nuevo</translation>
    </message>
    <message>
        <source>%1 per frame</source>
        <translation>%1 por trama</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Pieza</translation>
    </message>
    <message>
        <source>Velocity ( %1: %2, %3: %4 )</source>
        <translation>Velocidad ( %1: %2, %3: %4 )</translation>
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
        <translation>Codificado %1D ( tamaño de archivo previsto: %2 )</translation>
    </message>
    <message>
        <source>Probe / Wedge</source>
        <translation>Palpador / zapata</translation>
    </message>
    <message>
        <source>Probe %1 ( 1D, %2 Elements, %3 )</source>
        <translation>Palpador %1 ( 1D, %2 elementos, %3 )</translation>
    </message>
    <message>
        <source>Probe %1 ( 2D, %2x%3 Elements, %4 )</source>
        <translation>Palpador %1 ( 2D, %2x%3 elementos, %4 )</translation>
    </message>
    <message>
        <source>Probe %1 ( %2, %3 )</source>
        <translation>Palpador %1 ( %2, %3 )</translation>
    </message>
    <message>
        <source>Model ( %1 )</source>
        <translation>Modelo ( %1 )</translation>
    </message>
    <message>
        <source>Error : %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Wedge %1 ( Flat, %2 )</source>
        <translation>Zapata %1 ( plana, %2 )</translation>
    </message>
    <message>
        <source>Wedge %1 ( Angular, %2, %3 %4, %5 %6 )</source>
        <translation>Zapata %1 ( angular, %2, %3 %4, %5 %6 )</translation>
    </message>
    <message>
        <source>Wedge %1 ( Angular, %2, %3 %4 )</source>
        <translation>Zapata %1 ( angular, %2, %3 %4 )</translation>
    </message>
    <message>
        <source>No Wedge</source>
        <translation>Sin zapata</translation>
    </message>
    <message>
        <source>Path ( Start %1, Range %2, %3 )</source>
        <translation>Recorrido ( inicio %1, rango %2, %3 )</translation>
    </message>
    <message>
        <source>Scan %1 ( %3, %2 %4 )</source>
        <translation>Barrido %1 ( %3, %2 %4 )</translation>
    </message>
    <message>
        <source>Angle ( Start %1, Stop %2, Resolution %3 )</source>
        <translation>Ángulo ( inicio %1, fin %2, resolución %3 )</translation>
    </message>
    <message>
        <source>Elements Used ( TX %1-%2, RX %3-%4 )</source>
        <translation>Elementos usados ( E %1-%2, R %3-%4 )</translation>
    </message>
    <message>
        <source>Scan %1 ( %2, %3 )</source>
        <translation>Barrido %1 ( %2, %3 )</translation>
    </message>
    <message>
        <source>Angle ( Angle %1, %2 )</source>
        <translation>Ángulo ( ángulo %1, %2 )</translation>
    </message>
    <message>
        <source>Double Resolution</source>
        <translation>Doble resolución</translation>
    </message>
    <message>
        <source>Standard Resolution</source>
        <translation>Resolución estándar</translation>
    </message>
    <message>
        <source>Element Used ( TX %1-%2, RX %3-%4 )</source>
        <translation>Elementos usados ( E %1-%2, R %3-%4 )</translation>
    </message>
    <message>
        <source>Scan %1 ( %2 )</source>
        <translation>Barrido %1 ( %2 )</translation>
    </message>
</context>
<context>
    <name>Leaf</name>
    <message>
        <source>available choices don't include "%1"</source>
        <translation>las opciones disponibles no incluyen «%1»</translation>
    </message>
    <message>
        <source>"%1" is not a valid selection</source>
        <translation>«%1» no es una opción válida</translation>
    </message>
    <message>
        <source>item "%1" not found on %2</source>
        <translation>elemento «%1» no encontrado en %2</translation>
    </message>
    <message>
        <source>%1: "%2" is an invalid value</source>
        <translation>%1: «%2» es un valor no válido</translation>
    </message>
    <message>
        <source>%1: "%2" is out of range (min:"%3", max:"%4")</source>
        <translation>%1: «%2» está fuera de rango (mín.: «%3», máx.: «%4»)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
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
        <translation>Hoja %1</translation>
    </message>
    <message>
        <source>Rename sheet</source>
        <translation>Renombrar hoja</translation>
    </message>
    <message>
        <source>Enter the new name:</source>
        <translation>Escriba el nombre nuevo:</translation>
    </message>
    <message>
        <source>Do you really want to clear sheet "%1" ?</source>
        <translation>¿Seguro que desea vaciar la hoja «%1»?</translation>
    </message>
    <message>
        <source>Do you really want to delete sheet "%1" ?</source>
        <translation>¿Seguro que desea eliminar la hoja «%1»?</translation>
    </message>
    <message>
        <source>Error copying sheet: %1</source>
        <translation>Error al copiar la hoja: %1</translation>
    </message>
    <message>
        <source>Error copying sheet</source>
        <translation>Error al copiar la hoja</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operación no permitida</translation>
    </message>
    <message>
        <source>Cannot save empty layout.</source>
        <translation>No se puede guardar un diseño vacío.</translation>
    </message>
    <message>
        <source>This layout could not be saved because it contains views extracted from multiple files.  To save your current session, use "File-&gt;Save Session" instead.</source>
        <translation>No se pudo guardar este diseño porque contiene vistas extraídas de varios archivos.  Para guardar la sesión actual, use «Archivo-&gt;Guardar sesión».</translation>
    </message>
    <message>
        <source>Cannot save config layout.</source>
        <translation>No se puede guardar el diseño de configuración.</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Operación no admitida</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Guardar diseño</translation>
    </message>
    <message>
        <source>Error while saving layout:
</source>
        <translation>Error al guardar el diseño:
</translation>
    </message>
    <message>
        <source>Could not create directory %1.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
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
        <translation>Datos del informe</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Ajustes del informe</translation>
    </message>
    <message>
        <source>Hardware Settings</source>
        <translation>Ajustes del equipo</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menús</translation>
    </message>
    <message>
        <source>GPIO/Trundler</source>
        <translation>GPIO/Carro</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Anotaciones</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Scan Axis</source>
        <translation>Eje de barrido</translation>
    </message>
    <message>
        <source>Index Axis</source>
        <translation>Eje de índice</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Identifiers</source>
        <translation>Identificadores</translation>
    </message>
    <message>
        <source>Weld Geometry</source>
        <translation>Geometría de la soldadura</translation>
    </message>
    <message>
        <source>Calibration Block</source>
        <translation>Bloque de calibración</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Adv. Settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Acquisition Area</source>
        <translation>Zona de adquisición</translation>
    </message>
    <message>
        <source>Focusing</source>
        <translation>Focalización</translation>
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
        <translation>Conexión del palpador</translation>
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
        <translation>Enderezado</translation>
    </message>
    <message>
        <source>LW Removal</source>
        <translation>Eliminación OL</translation>
    </message>
    <message>
        <source>DGS Options</source>
        <translation>Opciones DGS</translation>
    </message>
    <message>
        <source>DAC Options</source>
        <translation>Opciones DAC</translation>
    </message>
    <message>
        <source>Sizing Curves</source>
        <translation>Curvas de dimensionamiento</translation>
    </message>
    <message>
        <source>Velocity Calibration</source>
        <translation>Calibración de velocidad</translation>
    </message>
    <message>
        <source>Wedge Delay Calibration</source>
        <translation>Calibración del retardo de zapata</translation>
    </message>
    <message>
        <source>Sensitivity Calibration</source>
        <translation>Calibración de sensibilidad</translation>
    </message>
    <message>
        <source>Encoding Area</source>
        <translation>Zona de codificación</translation>
    </message>
    <message>
        <source>Probe/Wedge %1</source>
        <translation>Palpador/zapata %1</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Medidas</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Data Extraction</source>
        <translation>Extracción de datos</translation>
    </message>
    <message>
        <source>Overlays</source>
        <translation>Superposiciones</translation>
    </message>
    <message>
        <source>Rulers &amp; Grids</source>
        <translation>Reglas y rejillas</translation>
    </message>
    <message>
        <source>Palette Properties</source>
        <translation>Propiedades de la paleta</translation>
    </message>
    <message>
        <source>Scroll &amp; Zoom</source>
        <translation>Desplazamiento y zoom</translation>
    </message>
    <message>
        <source>Graph Options</source>
        <translation>Opciones del gráfico</translation>
    </message>
    <message>
        <source>Beams</source>
        <translation>Haces</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Medidas</translation>
    </message>
    <message>
        <source>Reference A-Scan</source>
        <translation>A-Scan de referencia</translation>
    </message>
</context>
<context>
    <name>ModelSortFilter</name>
    <message>
        <source>Category: %1</source>
        <translation>Categoría: %1</translation>
    </message>
</context>
<context>
    <name>NonDefaultAcqFreq</name>
    <message>
        <source>%1 is the recommended acquisition frequency for this probe.</source>
        <translation>%1 es la frecuencia de adquisición recomendada para este palpador.</translation>
    </message>
</context>
<context>
    <name>PaletteColor</name>
    <message>
        <source>Enter the position</source>
        <translation>Escriba la posición</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posición:</translation>
    </message>
</context>
<context>
    <name>PaletteRuler</name>
    <message>
        <source>&amp;Shrink</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Expand</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>Re&amp;stablecer</translation>
    </message>
    <message>
        <source>&amp;Palette Editor</source>
        <translation>Editor de &amp;paletas</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Propiedades</translation>
    </message>
</context>
<context>
    <name>PalettesDialogPrivate</name>
    <message>
        <source>&amp;New Palette</source>
        <translation>&amp;Nueva paleta</translation>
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
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>New Palette</source>
        <translation>Nueva paleta</translation>
    </message>
    <message>
        <source>Can't save palette, error: %1</source>
        <translation>No se puede guardar la paleta, error: %1</translation>
    </message>
    <message>
        <source>Palette '%1' saved as '%2'.</source>
        <translation>Paleta «%1» guardada como «%2».</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Palette renamed to '%1'.</source>
        <translation>Paleta renombrada como «%1».</translation>
    </message>
    <message>
        <source>Save As New Palette</source>
        <translation>Guardar como nueva paleta</translation>
    </message>
    <message>
        <source>Palette name:</source>
        <translation>Nombre de la paleta:</translation>
    </message>
    <message>
        <source>Palette Editor</source>
        <translation>Editor de paletas</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Palette Name:</source>
        <translation>Nombre de la paleta:</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renombrar...</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>No IFT</source>
        <translation>Sin IFT</translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation>Filtrado</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The palette has been modified.</source>
        <translation>La paleta ha sido modificada.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>&amp;Discard Changes</source>
        <translation>&amp;Descartar los cambios</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Open Palette File</source>
        <translation>Abrir un archivo de paleta</translation>
    </message>
    <message>
        <source>Xml Files (*.xml)</source>
        <translation>Archivos XML (*.xml)</translation>
    </message>
    <message>
        <source>Empty palette: Palette must have at least 2 color elements.</source>
        <translation>Paleta vacía: una paleta debe tener al menos 2 colores.</translation>
    </message>
    <message>
        <source>Palette file '%1' loaded.</source>
        <translation>Archivo de paleta «%1» cargado.</translation>
    </message>
    <message>
        <source>Palette file '%1' could not be imported.</source>
        <translation>No se pudo importar el archivo de paleta «%1».</translation>
    </message>
    <message>
        <source>Rename Palette</source>
        <translation>Renombrar la paleta</translation>
    </message>
    <message>
        <source>Save Palette As</source>
        <translation>Guardar la paleta como</translation>
    </message>
    <message>
        <source>Xml files (*.xml)</source>
        <translation>Archivos XML (*.xml)</translation>
    </message>
</context>
<context>
    <name>ParamDoc</name>
    <message>
        <source>Load XML file.</source>
        <translation>Cargar el archivo XML.</translation>
    </message>
    <message>
        <source>No Parameter file specified.</source>
        <translation>No se indicó ningún archivo de parámetros.</translation>
    </message>
    <message>
        <source>Parameter file %1 doesn't exist.</source>
        <translation>El archivo de parámetros %1 no existe.</translation>
    </message>
    <message>
        <source>Entry %1 not a file.</source>
        <translation>La entrada %1 no es un archivo.</translation>
    </message>
    <message>
        <source>Parameter file %1 is not readable.</source>
        <translation>El archivo de parámetros %1 no se puede leer.</translation>
    </message>
    <message>
        <source>Parameter file %1 could not be opened.</source>
        <translation>No se pudo abrir el archivo de parámetros %1.</translation>
    </message>
    <message>
        <source>Parameter file %1 XML parsing error: %2 at %3:%4.</source>
        <translation>Archivo de parámetros %1: error de lectura XML: %2 en %3:%4.</translation>
    </message>
    <message>
        <source>Cannot save the parameter document: "%1" is not a valid XML element name (%2).</source>
        <translation>No se puede guardar el documento de parámetros: «%1» no es un nombre de elemento XML válido (%2).</translation>
    </message>
    <message>
        <source>Save %1 to XML file.</source>
        <translation>Guardar %1 en un archivo XML.</translation>
    </message>
</context>
<context>
    <name>ParamItemDelegate</name>
    <message>
        <source>%1: %2 is out of range (min: %3, max: %4), limited to %5</source>
        <translation>%1: %2 está fuera de rango (mín.: %3, máx.: %4), limitado a %5</translation>
    </message>
</context>
<context>
    <name>ParamListView</name>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to replace it?</source>
        <translation>El archivo %1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>Paremeter::BeamIntersectionDepth</name>
    <message>
        <source>Beam Inter</source>
        <translation>Inters. haces</translation>
    </message>
    <message>
        <source>Beam Intersection</source>
        <translation>Intersección de haces</translation>
    </message>
    <message>
        <source>Beam intersection depth.</source>
        <translation>Profundidad de intersección de los haces.</translation>
    </message>
</context>
<context>
    <name>Paremeter::BeamIntersectionDepthPct</name>
    <message>
        <source>Beam Inter Pct</source>
        <translation>Inters. haces %</translation>
    </message>
    <message>
        <source>Beam Intersection Percentage</source>
        <translation>Porcentaje de intersección de haces</translation>
    </message>
    <message>
        <source>Beam intersection depth percentage.</source>
        <translation>Profundidad de intersección de los haces en porcentaje.</translation>
    </message>
</context>
<context>
    <name>PreferenceDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>You need to restart the application to see these changes.</source>
        <translation>Debe reiniciar la aplicación para ver estos cambios.</translation>
    </message>
</context>
<context>
    <name>ProbeParamListView</name>
    <message>
        <source>Load file</source>
        <translation>Cargar archivo</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Guardar archivo</translation>
    </message>
</context>
<context>
    <name>ProbesPinOverlap</name>
    <message>
        <source>Some PA probes are mapped to the same pins, adjust Probe First Element Pin #.</source>
        <translation>Algunos palpadores PA usan los mismos pines; ajuste el n.º de pin del primer elemento.</translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>This product does not support Mono Element setups.</source>
        <translation>Este producto no admite configuraciones monoelemento.</translation>
    </message>
    <message>
        <source>This product does not support Phased Array setups.</source>
        <translation>Este producto no admite configuraciones de arreglo de fases.</translation>
    </message>
    <message>
        <source>Quantity of PA probes is over the limit of %1.</source>
        <translation>El número de palpadores PA supera el límite de %1.</translation>
    </message>
    <message>
        <source>Quantity of Mono-Element (incl. TOFD) probes is over the limit of %1.</source>
        <translation>El número de palpadores monoelemento (incl. TOFD) supera el límite de %1.</translation>
    </message>
    <message>
        <source>Quantity of probes is over the limit of %1.</source>
        <translation>El número de palpadores supera el límite de %1.</translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>View Properties</source>
        <translation>Propiedades de la vista</translation>
    </message>
    <message>
        <source>Cursor Properties</source>
        <translation>Propiedades del cursor</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Parse error at line %1, 
 column %2:
%3</source>
        <translation>Error de análisis en la línea %1, 
 columna %2:
%3</translation>
    </message>
    <message>
        <source>Error writing to file %1:
%2</source>
        <translation>Error al escribir el archivo %1:
%2</translation>
    </message>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>elementos anidados a más de %1 niveles</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2</source>
        <translation>No se puede abrir el archivo %1:
%2</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 File</source>
        <translation>Archivo %1</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sí a &amp;todo</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a todo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrumpir</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reinicializar</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar los valores predeterminados</translation>
    </message>
</context>
<context>
    <name>RecordingDevice</name>
    <message>
        <source>Recording device is running low on disk space (%1 Mbytes available). Consider using another device.</source>
        <translation>Al dispositivo de grabación le queda poco espacio (%1 MB disponibles). Considere usar otro.</translation>
    </message>
</context>
<context>
    <name>RecordingRecovery</name>
    <message>
        <source>Unrecovered recordings</source>
        <translation>Grabaciones no recuperadas</translation>
    </message>
    <message>
        <source>A recording was interrupted before it was saved:
%1

Recover it? It opens as a new data file with every frame up to its last checkpoint. If not, it is kept in "%2".</source>
        <translation>Una grabación se interrumpió antes de guardarse:
%1

¿Recuperarla? Se abre como un archivo de datos nuevo con todas las tramas hasta su último punto de control. Si no, se conserva en «%2».</translation>
    </message>
    <message>
        <source>Recover recording</source>
        <translation>Recuperar grabación</translation>
    </message>
    <message>
        <source>Recovering %1...</source>
        <translation>Recuperando %1...</translation>
    </message>
    <message>
        <source>The recording %1 could not be recovered and stays where it is: %2</source>
        <translation>No se pudo recuperar la grabación %1 y queda donde está: %2</translation>
    </message>
    <message>
        <source>The recording %1 could not be recovered. It is kept as %2.</source>
        <translation>No se pudo recuperar la grabación %1. Se conserva como %2.</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>Create Report</source>
        <translation>Crear informe</translation>
    </message>
    <message>
        <source>Report logo:</source>
        <translation>Logotipo del informe:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Image files (*.png *.bmp *.jpg)</source>
        <translation>Archivos de imagen (*.png *.bmp *.jpg)</translation>
    </message>
    <message>
        <source>Could not import file %1: %2</source>
        <translation>No se pudo importar el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>ReportMsg</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>BPL</source>
        <translation>BPL</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidad</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>DS</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Haz</translation>
    </message>
    <message>
        <source>Scan Frame</source>
        <translation>Trama de barrido</translation>
    </message>
    <message>
        <source>Index Frame</source>
        <translation>Trama de índice</translation>
    </message>
    <message>
        <source>Scan Axis</source>
        <translation>Eje de barrido</translation>
    </message>
    <message>
        <source>Index Axis</source>
        <translation>Eje de índice</translation>
    </message>
    <message>
        <source>Cross (SD/Depth)</source>
        <translation>Cruz (DS/profundidad)</translation>
    </message>
    <message>
        <source>Cross (SD/ScanDist)</source>
        <translation>Cruz (DS/dist. barrido)</translation>
    </message>
    <message>
        <source>Cross (Depth/ScanDist)</source>
        <translation>Cruz (profundidad/dist. barrido)</translation>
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
        <translation>[Arriba, izquierda]</translation>
    </message>
    <message>
        <source>[Bot, Right]</source>
        <translation>[Abajo, derecha]</translation>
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
        <translation>Vers. archivo</translation>
    </message>
    <message>
        <source>Data File Vers.</source>
        <translation>Vers. archivo de datos</translation>
    </message>
    <message>
        <source>Inspection Date</source>
        <translation>Fecha de inspección</translation>
    </message>
    <message>
        <source>Legend :</source>
        <translation>Leyenda:</translation>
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
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Path Length</source>
        <translation>Longitud del recorrido</translation>
    </message>
    <message>
        <source>Surface Dist.</source>
        <translation>Dist. en superficie</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Scan </source>
        <translation>Barrido </translation>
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
        <translation>, n.º de serie del equipo: %1</translation>
    </message>
    <message>
        <source>Inspection Report</source>
        <translation>Informe de inspección</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>(End)</source>
        <translation>(Fin)</translation>
    </message>
    <message>
        <source>Scan %1</source>
        <translation>Barrido %1</translation>
    </message>
    <message>
        <source>Signal Processing*</source>
        <translation>Procesamiento de señal*</translation>
    </message>
    <message>
        <source>Gain, Ref</source>
        <translation>Ganancia, ref.</translation>
    </message>
    <message>
        <source>Start/Stop Path</source>
        <translation>Recorrido inicial/final</translation>
    </message>
    <message>
        <source>Focal [Type, Dist]</source>
        <translation>Foco [tipo, dist.]</translation>
    </message>
    <message>
        <source>Start/Stop Angle</source>
        <translation>Ángulo inicial/final</translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation>Distancia focal</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Inspección</translation>
    </message>
    <message>
        <source>Info %1</source>
        <translation>Info %1</translation>
    </message>
    <message>
        <source>Encoder Info</source>
        <translation>Info codificador</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Pieza</translation>
    </message>
    <message>
        <source>Warning Messages</source>
        <translation>Mensajes de aviso</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Palpador %1</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Encoder parameters</source>
        <translation>Parámetros del codificador</translation>
    </message>
    <message>
        <source>DGS Parameters</source>
        <translation>Parámetros DGS</translation>
    </message>
    <message>
        <source>Weld %1</source>
        <translation>Soldadura %1</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometría</translation>
    </message>
</context>
<context>
    <name>SScan::CalibrationZoneAngleRange</name>
    <message>
        <source>Zone Angle Range</source>
        <translation>Rango angular de la zona</translation>
    </message>
    <message>
        <source>Calibration zone angle range.</source>
        <translation>Rango angular de la zona de calibración.</translation>
    </message>
</context>
<context>
    <name>SScan::CalibrationZoneAngleStart</name>
    <message>
        <source>Zone Angle Start</source>
        <translation>Ángulo inicial de la zona</translation>
    </message>
    <message>
        <source>Calibration zone starting angle.</source>
        <translation>Ángulo inicial de la zona de calibración.</translation>
    </message>
</context>
<context>
    <name>Sampling</name>
    <message>
        <source>Suggesting sampling resolution between %1 and %2.</source>
        <translation>Resolución de muestreo sugerida entre %1 y %2.</translation>
    </message>
    <message>
        <source>%1 samples/%3 may create large data files (sugg. under %2).</source>
        <translation>%1 muestras/%3 pueden crear archivos grandes (sug. menos de %2).</translation>
    </message>
    <message>
        <source>%1 samples/%3 is a low sampling resolution (sugg. above %2).</source>
        <translation>%1 muestras/%3 es una resolución de muestreo baja (sug. más de %2).</translation>
    </message>
</context>
<context>
    <name>SaveFilesDialog</name>
    <message>
        <source>Save Changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>The following files have unsaved changes.  Select files to save:</source>
        <translation>Los archivos siguientes tienen cambios sin guardar.  Elija los archivos que desea guardar:</translation>
    </message>
    <message>
        <source>Do not Save</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>&lt;New File&gt;</source>
        <translation>&lt;Archivo nuevo&gt;</translation>
    </message>
    <message>
        <source>recovered, not yet saved</source>
        <translation>recuperado, aún sin guardar</translation>
    </message>
    <message>
        <source>The following files are not saved yet or have unsaved changes.  Select files to save:</source>
        <translation>Los archivos siguientes aún no se han guardado o tienen cambios sin guardar.  Elija los archivos que desea guardar:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Save Selected</source>
        <translation>Guardar selección</translation>
    </message>
</context>
<context>
    <name>SaveLayoutDialog</name>
    <message>
        <source>Layout Properties</source>
        <translation>Propiedades del diseño</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>SaveSessionDialog</name>
    <message>
        <source>Save Session...</source>
        <translation>Guardar sesión...</translation>
    </message>
    <message>
        <source>Do not Save</source>
        <translation>No guardar</translation>
    </message>
</context>
<context>
    <name>Scan::WaveMode</name>
    <message>
        <source>Using selected wave mode, given the current wedge (%1) and the part velocities, the refracted beam doesn't penetrate material.</source>
        <translation>Con el modo de onda elegido, la zapata actual (%1) y las velocidades de la pieza, el haz refractado no penetra el material.</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneBeamRange</name>
    <message>
        <source>Zone Beam Range</source>
        <translation>Rango de haces de la zona</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneBeamStart</name>
    <message>
        <source>Zone Beam Start</source>
        <translation>Haz inicial de la zona</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneUserRange</name>
    <message>
        <source>Box Range Depth</source>
        <translation>Rango prof. caja</translation>
    </message>
    <message>
        <source>Box Range Path</source>
        <translation>Rango recorrido caja</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneUserStart</name>
    <message>
        <source>Box Start Depth</source>
        <translation>Prof. inicial caja</translation>
    </message>
    <message>
        <source>Box Start Path</source>
        <translation>Recorrido inicial caja</translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayCorrection</name>
    <message>
        <source>%1 of %2: FL %3 doesn't intersect</source>
        <translation>%1 de %2: la LF %3 no corta</translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayReference</name>
    <message>
        <source>Reference Path</source>
        <translation>Recorrido de referencia</translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayTolerance</name>
    <message>
        <source>Tolerance Path</source>
        <translation>Tolerancia de recorrido</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Unable to load layout</source>
        <translation>No se puede cargar el diseño</translation>
    </message>
    <message>
        <source>The layout has no sheet %1.</source>
        <translation>El diseño no tiene hoja %1.</translation>
    </message>
    <message>
        <source>Unable to load layout: Would create too many views.</source>
        <translation>No se puede cargar el diseño: crearía demasiadas vistas.</translation>
    </message>
    <message>
        <source>Unable to load layout: It was made for other scans than those of this file.</source>
        <translation>No se puede cargar el diseño: se creó para otros barridos que los de este archivo.</translation>
    </message>
    <message>
        <source>Configuration details</source>
        <translation>Detalles de la configuración</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Data Options</source>
        <translation>Opciones de datos</translation>
    </message>
    <message>
        <source>Can generate large files</source>
        <translation>Puede generar archivos grandes</translation>
    </message>
    <message>
        <source>Data Format:</source>
        <translation>Formato de datos:</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>Raw Data</source>
        <translation>Datos brutos</translation>
    </message>
    <message>
        <source>Scan(s):</source>
        <translation>Barrido(s):</translation>
    </message>
    <message>
        <source>All scan(s)</source>
        <translation>Todos los barridos</translation>
    </message>
    <message>
        <source>Frame from:</source>
        <translation>Tramas desde:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>hasta:</translation>
    </message>
    <message>
        <source>FL from:</source>
        <translation>LF desde:</translation>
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
        <translation>Exportar CSV a...</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>No se pudo escribir %1</translation>
    </message>
    <message>
        <source>Error creating report file.</source>
        <translation>Error al crear el archivo de informe.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Save report as...</source>
        <translation>Guardar informe como...</translation>
    </message>
    <message>
        <source>Report files (*.pdf)</source>
        <translation>Archivos de informe (*.pdf)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>In Progress... Please wait...</source>
        <translation>En curso... Espere...</translation>
    </message>
</context>
<context>
    <name>SheetTabsPlaceholder</name>
    <message>
        <source>Sheet %1</source>
        <translation>Hoja %1</translation>
    </message>
</context>
<context>
    <name>SizingCurveCommands</name>
    <message>
        <source>No sizing curve of this kind.</source>
        <translation>No hay curva de dimensionamiento de este tipo.</translation>
    </message>
    <message>
        <source>This sizing curve needs a fully rectified signal: set the scan's rectification to Full.</source>
        <translation>Esta curva de dimensionamiento necesita una señal rectificada de onda completa: ajuste la rectificación del barrido a Completa.</translation>
    </message>
    <message>
        <source>The scan refused this sizing curve.</source>
        <translation>El barrido rechazó esta curva de dimensionamiento.</translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors.</source>
        <translation>Ha alcanzado el número máximo de cursores.</translation>
    </message>
    <message>
        <source>Add a DAC, DGS or TCG curve to the A-scan first (Add Cursor).</source>
        <translation>Añada primero una curva DAC, DGS o TCG al A-Scan (Añadir cursor).</translation>
    </message>
    <message>
        <source>The echo in the reference gate already had a point on the curve: that point was measured again. Move the reference gate to the next echo to add a point.</source>
        <translation>El eco de la puerta de referencia ya tenía un punto en la curva: ese punto se midió de nuevo. Mueva la puerta de referencia al eco siguiente para añadir un punto.</translation>
    </message>
</context>
<context>
    <name>UtDataFileReader</name>
    <message>
        <source>A frame of the file cannot be read.
%1</source>
        <translation>No se puede leer una trama del archivo.
%1</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>Error de lectura</translation>
    </message>
</context>
<context>
    <name>VelocityCalibration</name>
    <message>
        <source>%1 moved with the velocity from start %2, width %3 to start %4, width %5.</source>
        <translation>%1 se desplazó con la velocidad de inicio %2, ancho %3 a inicio %4, ancho %5.</translation>
    </message>
    <message>
        <source>Its end passed the end of the range (%1) and was cut at %2.</source>
        <translation>Su final superaba el final del rango (%1) y se cortó en %2.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: no view.</source>
        <translation>No se puede calibrar la velocidad: no hay vista.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the A-scan needs two gates, one on the echo of each reference reflector.</source>
        <translation>No se puede calibrar la velocidad: el A-Scan necesita dos puertas, una sobre el eco de cada reflector de referencia.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: no echo was detected in gate %1.</source>
        <translation>No se puede calibrar la velocidad: no se detectó eco en la puerta %1.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the echoes give %1 mm/µs, which no material has. Check the gates and the reference reflectors.</source>
        <translation>No se puede calibrar la velocidad: los ecos dan %1 mm/µs, que ningún material tiene. Revise las puertas y los reflectores de referencia.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: %1</source>
        <translation>No se puede calibrar la velocidad: %1</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the configuration refused %1 mm/µs.</source>
        <translation>No se puede calibrar la velocidad: la configuración rechazó %1 mm/µs.</translation>
    </message>
    <message>
        <source>The gates could not be checked against the end of the range: %1</source>
        <translation>No se pudieron comprobar las puertas frente al final del rango: %1</translation>
    </message>
</context>
<context>
    <name>View2dData::MasterCursor</name>
    <message>
        <source>Data Gate</source>
        <translation>Puerta de datos</translation>
    </message>
    <message>
        <source>Gate used for data extraction.</source>
        <translation>Puerta usada para la extracción de datos.</translation>
    </message>
</context>
<context>
    <name>View2dData::ReferenceCursor</name>
    <message>
        <source>Reference Gate</source>
        <translation>Puerta de referencia</translation>
    </message>
    <message>
        <source>Gate to use for reference extraction.</source>
        <translation>Puerta que se usa para extraer la referencia.</translation>
    </message>
</context>
<context>
    <name>ViewsAndExtractionsTreeView</name>
    <message>
        <source>Rename Layout</source>
        <translation>Renombrar diseño</translation>
    </message>
    <message>
        <source>Error while saving layout:
</source>
        <translation>Error al guardar el diseño:
</translation>
    </message>
    <message>
        <source>Do you really want to delete layout "%1" ?</source>
        <translation>¿Seguro que desea eliminar el diseño «%1»?</translation>
    </message>
    <message>
        <source>Could not delete file %1</source>
        <translation>No se pudo eliminar el archivo %1</translation>
    </message>
</context>
<context>
    <name>WedgeParamListView</name>
    <message>
        <source>Load file</source>
        <translation>Cargar archivo</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Guardar archivo</translation>
    </message>
</context>
<context>
    <name>WedgePosition::MasterProbeName</name>
    <message>
        <source>The probe to follow.</source>
        <translation>El palpador que se sigue.</translation>
    </message>
</context>
<context>
    <name>YCurveCursorSizing</name>
    <message>
        <source>The echo against the curve at the reference gain, compensated for the gain above it. With reference correction off the curve is drawn at the reference gain.</source>
        <translation>El eco frente a la curva a la ganancia de referencia, compensado por la ganancia por encima de ella. Sin corrección de referencia la curva se dibuja a la ganancia de referencia.</translation>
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
        <translation>No se puede añadir el punto TCG, no se encontró ninguna puerta de referencia.</translation>
    </message>
    <message>
        <source>Unable to add TCG point, no peak was detected in the reference gate %1.</source>
        <translation>No se puede añadir el punto TCG, no se detectó ningún pico en la puerta de referencia %1.</translation>
    </message>
    <message>
        <source>Unable to add TCG point, the previous point is still being acquired.</source>
        <translation>No se puede añadir el punto TCG, el punto anterior aún se está adquiriendo.</translation>
    </message>
    <message>
        <source>Unable to add TCG point, the scan keeps no TCG curve for this beam.</source>
        <translation>No se puede añadir el punto TCG, el escaneo no tiene curva TCG para este haz.</translation>
    </message>
</context>
<context>
    <name>YInstrumentToolbar</name>
    <message>
        <source>New File</source>
        <translation>Archivo nuevo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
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
        <translation>Inspección</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Pieza</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Palpador</translation>
    </message>
    <message>
        <source>Wedge</source>
        <translation>Zapata</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Barrido</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometría</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Codificador</translation>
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
        <translation>3D/Resumen</translation>
    </message>
    <message>
        <source>S/A/D</source>
        <translation>S/A/D</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espesor</translation>
    </message>
    <message>
        <source>A/C</source>
        <translation>A/C</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>S/Merged</source>
        <translation>S/Fusionado</translation>
    </message>
    <message>
        <source>S/Merged Top</source>
        <translation>S/Vista superior fusionada</translation>
    </message>
    <message>
        <source>A sectorial view and an A-scan for each phased-array scan, an A-scan for each conventional scan and a TOFD view for each TOFD scan.</source>
        <translation>Una vista sectorial y un A-scan para cada escaneo de arreglo de fases, un A-scan para cada escaneo convencional y una vista TOFD para cada escaneo TOFD.</translation>
    </message>
    <message>
        <source>Sectorial, A-scan and B-scan views of each phased-array scan following its angular cursor; A-scan and B-scan of each conventional scan; TOFD view and A-scan of each TOFD scan.</source>
        <translation>Vistas sectorial, A-scan y B-scan de cada escaneo de arreglo de fases que siguen su cursor angular; A-scan y B-scan de cada escaneo convencional; vista TOFD y A-scan de cada escaneo TOFD.</translation>
    </message>
    <message>
        <source>Sectorial, A-scan, B-scan and C-scan views of each phased-array scan, linked by its angular cursor and its A-scan gate; A-scan and C-scan of each conventional scan; TOFD view of each TOFD scan.</source>
        <translation>Vistas sectorial, A-scan, B-scan y C-scan de cada escaneo de arreglo de fases, enlazadas por su cursor angular y la puerta de su A-scan; A-scan y C-scan de cada escaneo convencional; vista TOFD de cada escaneo TOFD.</translation>
    </message>
    <message>
        <source>Sectorial view, A-scan and top view of each phased-array scan, the top view over the whole area its beams cover; A-scan of each conventional scan; TOFD view of each TOFD scan.</source>
        <translation>Vista sectorial, A-scan y vista superior de cada escaneo de arreglo de fases, la vista superior sobre toda el área que cubren sus haces; A-scan de cada escaneo convencional; vista TOFD de cada escaneo TOFD.</translation>
    </message>
    <message>
        <source>A TOFD view and its A-scan for each TOFD scan, beside the sectorial views and A-scans of the other scans.</source>
        <translation>Una vista TOFD y su A-scan para cada escaneo TOFD, junto a las vistas sectoriales y los A-scans de los demás escaneos.</translation>
    </message>
    <message>
        <source>The main view of each scan beside the 3D overall view, the summary page and the measurement table.</source>
        <translation>La vista principal de cada escaneo junto a la vista general 3D, la página de resumen y la tabla de mediciones.</translation>
    </message>
    <message>
        <source>Sectorial or A-scan view with the D-scan of the scan, for two-axis encoded inspections.</source>
        <translation>Vista sectorial o A-scan con el D-scan del escaneo, para inspecciones codificadas en dos ejes.</translation>
    </message>
    <message>
        <source>The thickness B-scan of the scan below its main view and its gated A-scan, with the minimum, maximum, mean and current thickness, for inspections with a 0 degree beam.</source>
        <translation>El B-scan de espesor del escaneo bajo su vista principal y su A-scan con puerta, con el espesor mínimo, máximo, medio y actual, para inspecciones con un haz de 0 grados.</translation>
    </message>
    <message>
        <source>A-scan and C-scan of each conventional scan, with no sectorial view.</source>
        <translation>A-scan y C-scan de cada escaneo convencional, sin vista sectorial.</translation>
    </message>
    <message>
        <source>The calibration of a single scan: its A-scan with two gates for the echoes of the reference reflectors; for a phased-array scan also its sectorial view and the wedge delay and sensitivity curves of all its beams.</source>
        <translation>La calibración de un solo escaneo: su A-scan con dos puertas para los ecos de los reflectores de referencia; para un escaneo de arreglo de fases también su vista sectorial y las curvas de retardo de zapata y de sensibilidad de todos sus haces.</translation>
    </message>
    <message>
        <source>The sectorial view of each phased-array scan, the A-scan of the first with the gate of the merged C-scan, and the merged C-scan and merged top view, which place every index position of a two-axis raster, of one scan or joined from several.</source>
        <translation>La vista sectorial de cada escaneo de arreglo de fases, el A-scan del primero con la puerta del C-scan fusionado, y el C-scan fusionado y la vista superior fusionada, que sitúan cada posición de índice de un barrido en dos ejes, de un escaneo o unida a partir de varios.</translation>
    </message>
    <message>
        <source>The sectorial view and A-scan of each phased-array scan beside the merged top view of the first, which places every index position of a two-axis raster over the whole area its beams cover: the merged picture of a sectorial scan, which has no C-scan.</source>
        <translation>La vista sectorial y el A-scan de cada escaneo de arreglo de fases junto a la vista superior fusionada del primero, que sitúa cada posición de índice de un barrido en dos ejes sobre toda el área que cubren sus haces: la imagen fusionada de un escaneo sectorial, que no tiene C-scan.</translation>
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
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Meas</source>
        <translation>Med.</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plano</translation>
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
        <translation>Procesando datos...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>There is no data to export.</source>
        <translation>No hay datos que exportar.</translation>
    </message>
</context>
<context>
    <name>YModuleManager</name>
    <message>
        <source>The values of the file are not valid.</source>
        <translation>Los valores del archivo no son válidos.</translation>
    </message>
</context>
<context>
    <name>YParam</name>
    <message>
        <source>%1::%2(BAD)</source>
        <translation>%1::%2(NO VÁLIDO)</translation>
    </message>
</context>
<context>
    <name>YProbeContent</name>
    <message>
        <source>Reached maximum probe quantity.</source>
        <translation>Se alcanzó el número máximo de palpadores.</translation>
    </message>
    <message>
        <source>New %1 Probe</source>
        <translation>Nuevo palpador %1</translation>
    </message>
    <message>
        <source>Create new probe</source>
        <translation>Crear palpador</translation>
    </message>
    <message>
        <source>Cannot delete the only probe left.</source>
        <translation>No se puede eliminar el único palpador restante.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Probe "%1"?</source>
        <translation>¿Seguro que desea eliminar el palpador «%1»?</translation>
    </message>
</context>
<context>
    <name>YReportMaker</name>
    <message>
        <source>Cannot write the report file %1.</source>
        <translation>No se puede escribir el archivo de informe %1.</translation>
    </message>
    <message>
        <source>Cannot write the report file %1: %2</source>
        <translation>No se puede escribir el archivo de informe %1: %2</translation>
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
        <translation>%1 B-Scan de espesor</translation>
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
        <translation>%1 C-Scan fusionado</translation>
    </message>
    <message>
        <source>%1 Merged Top View</source>
        <translation>%1 vista superior fusionada</translation>
    </message>
    <message>
        <source>%1 Sensitivity Curve</source>
        <translation>%1 Curva de sensibilidad</translation>
    </message>
    <message>
        <source>%1 TCG Calibration Curve</source>
        <translation>%1 Curva de calibración TCG</translation>
    </message>
    <message>
        <source>%1 Wedge Delay Curve</source>
        <translation>%1 Curva de retardo de zapata</translation>
    </message>
    <message>
        <source>Wedge %1</source>
        <translation>Zapata %1</translation>
    </message>
    <message>
        <source>Probe %1 [Freq, Model]</source>
        <translation>Palpador %1 [frec., modelo]</translation>
    </message>
    <message>
        <source>Wedge %1 [Velo, Model]</source>
        <translation>Zapata %1 [veloc., modelo]</translation>
    </message>
    <message>
        <source>Velocity [LW/SW]</source>
        <translation>Velocidad [OL/OT]</translation>
    </message>
</context>
<context>
    <name>YScanContent</name>
    <message>
        <source>Reached maximum scan quantity.</source>
        <translation>Se alcanzó el número máximo de barridos.</translation>
    </message>
    <message>
        <source>New %1 Scan</source>
        <translation>Nuevo barrido %1</translation>
    </message>
    <message>
        <source>Create new scan</source>
        <translation>Crear barrido</translation>
    </message>
    <message>
        <source>Cannot delete the only scan left.</source>
        <translation>No se puede eliminar el único barrido restante.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Scan "%1"?</source>
        <translation>¿Seguro que desea eliminar el barrido «%1»?</translation>
    </message>
</context>
<context>
    <name>YSinglePositionDisplay</name>
    <message>
        <source>Outside the part</source>
        <translation>Fuera de la pieza</translation>
    </message>
</context>
<context>
    <name>YView</name>
    <message>
        <source>No exit points found, can't extract box.</source>
        <translation>No hay puntos de salida: no se puede extraer la caja.</translation>
    </message>
    <message>
        <source>Exit points not in sync with beamQty, can't extract box.</source>
        <translation>Los puntos de salida no coinciden con el número de haces: no se puede extraer la caja.</translation>
    </message>
    <message>
        <source>Cannot unlink extractors.</source>
        <translation>No se pueden desvincular los extractores.</translation>
    </message>
</context>
<context>
    <name>YViewCursor</name>
    <message>
        <source>Annotation %1</source>
        <translation>Anotación %1</translation>
    </message>
</context>
<context>
    <name>YViewCursorManager</name>
    <message>
        <source>This cursor can't be deleted since a view is extracted from its position.</source>
        <translation>Este cursor no puede eliminarse porque hay una vista extraída de su posición.</translation>
    </message>
    <message>
        <source>Error deleting cursor.</source>
        <translation>Error al eliminar el cursor.</translation>
    </message>
</context>
<context>
    <name>YViewFrame</name>
    <message>
        <source>Too small to show the view</source>
        <translation>Demasiado pequeño para mostrar la vista</translation>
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
        <translation>Vista B-Scan de espesor</translation>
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
        <translation>Vista no corregida</translation>
    </message>
    <message>
        <source>TOFD View</source>
        <translation>Vista TOFD</translation>
    </message>
    <message>
        <source>Merged C-Scan View</source>
        <translation>Vista C-Scan fusionada</translation>
    </message>
    <message>
        <source>Merged Top View</source>
        <translation>Vista superior fusionada</translation>
    </message>
    <message>
        <source>Sensitivity Curve View</source>
        <translation>Vista de la curva de sensibilidad</translation>
    </message>
    <message>
        <source>TCG Calibration Curve View</source>
        <translation>Vista de la curva de calibración TCG</translation>
    </message>
    <message>
        <source>Wedge Delay Curve View</source>
        <translation>Vista de la curva de retardo de la zapata</translation>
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
        <translation>RZap</translation>
    </message>
    <message>
        <source>Sen</source>
        <comment>Sensitivity Calibration Indicator</comment>
        <translation>Sens</translation>
    </message>
    <message>
        <source>While the file plays or records, this reading is the strongest echo in the gate over the last quarter-second, and the trace shows every frame. Stopped, paused or on recorded data, it is the echo on show.</source>
        <translation>Mientras el archivo se reproduce o graba, esta lectura es el eco más fuerte en la puerta durante el último cuarto de segundo, y la traza muestra cada cuadro. Detenido, en pausa o con datos grabados, es el eco mostrado.</translation>
    </message>
    <message>
        <source>While the file plays or records, this reading is the gate's latest flank over the last quarter-second, and the trace shows every frame. Stopped, paused or on recorded data, it is the flank on show.</source>
        <translation>Mientras el archivo se reproduce o graba, esta lectura es el flanco más reciente de la puerta durante el último cuarto de segundo, y la traza muestra cada cuadro. Detenido, en pausa o con datos grabados, es el flanco mostrado.</translation>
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
        <translation> Prom</translation>
    </message>
    <message>
        <source> Cur</source>
        <translation> Act</translation>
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
        <translation>Error de la paleta de colores XML: %1</translation>
    </message>
</context>
<context>
    <name>zel::config::CSVDoc</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Save to CSV file</source>
        <translation>Guardar en archivo CSV</translation>
    </message>
    <message>
        <source>Open CSV file</source>
        <translation>Abrir archivo CSV</translation>
    </message>
</context>
<context>
    <name>zel::config::ConfigCSVDoc</name>
    <message>
        <source>Generating CSV Config File...</source>
        <translation>Generando el archivo CSV de configuración...</translation>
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
        <translation>Tipo de datos</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidad</translation>
    </message>
    <message>
        <source>Generating CSV Depth File...</source>
        <translation>Generando el archivo CSV de profundidad...</translation>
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
        <translation>Nombre del archivo de configuración</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>archivo %1</translation>
    </message>
    <message>
        <source>%1 file data frames</source>
        <translation>tramas de datos del archivo %1</translation>
    </message>
    <message>
        <source>Could not copy recording to %1: %2</source>
        <translation>No se pudo copiar la grabación en %1: %2</translation>
    </message>
    <message>
        <source>Could not copy recording to %1. Disk might be write-protected or full.</source>
        <translation>No se pudo copiar la grabación en %1. Es posible que el disco esté protegido contra escritura o lleno.</translation>
    </message>
    <message>
        <source>Could not overwrite file %1: %2</source>
        <translation>No se pudo sobrescribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Could not save file %1: %2</source>
        <translation>No se pudo guardar el archivo %1: %2</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>Guardando %1...</translation>
    </message>
    <message>
        <source>Saving %1 was cancelled; the file is as it was.</source>
        <translation>Se canceló el guardado de %1; el archivo está como estaba.</translation>
    </message>
    <message>
        <source>Could not save file: file has no name</source>
        <translation>No se pudo guardar el archivo: el archivo no tiene nombre</translation>
    </message>
    <message>
        <source>The file %1 was deleted or renamed after it was opened; nothing was saved. Save it with Save As.</source>
        <translation>El archivo %1 se eliminó o se cambió de nombre después de abrirlo; no se guardó nada. Guárdelo mediante «Guardar como».</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2. Nothing was saved; save it under another name with Save As.</source>
        <translation>El archivo %1 no se puede escribir: %2. No se guardó nada; guárdelo con otro nombre mediante «Guardar como».</translation>
    </message>
    <message>
        <source>it is open for reading only</source>
        <translation>está abierto solo para lectura</translation>
    </message>
    <message>
        <source>An unexpected software error occured. Logs about the error were recorded. Request support if the problem persists. (%1 from %2)</source>
        <translation>Se produjo un error de software inesperado. Se registró en el registro. Solicite soporte si el problema persiste. (%1 de %2)</translation>
    </message>
    <message>
        <source>No session found</source>
        <translation>No se encontró ninguna sesión</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
</context>
<context>
    <name>zel::config::ThicknessCSVDoc</name>
    <message>
        <source>Data Type</source>
        <translation>Tipo de datos</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espesor</translation>
    </message>
    <message>
        <source>Generating CSV Depth File...</source>
        <translation>Generando el archivo CSV de profundidad...</translation>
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
        <translation>Tipo de datos</translation>
    </message>
    <message>
        <source>ViewData</source>
        <translation>Datos de vista</translation>
    </message>
    <message>
        <source>Generating CSV File...</source>
        <translation>Generando el archivo CSV...</translation>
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
        <translation>no hay lector de barridos TOFD instalado: no se puede leer el barrido «%1» de «%2»</translation>
    </message>
    <message>
        <source>%1 is not a TOFD scan, it has no TOFD depth axis</source>
        <translation>%1 no es un barrido TOFD: no tiene eje de profundidad TOFD</translation>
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
        <translation>Posición de este parámetro en la lista.</translation>
    </message>
    <message>
        <source>%1 Qty</source>
        <translation>N.º %1</translation>
    </message>
    <message>
        <source>Sets the quantity of %1</source>
        <translation>Fija la cantidad de %1</translation>
    </message>
</context>
<context>
    <name>zel::param::OutputBase</name>
    <message>
        <source>%1 tried to recalculate but failed, most likely one of the inputs is invalid</source>
        <translation>%1 no pudo recalcularse; probablemente una de las entradas no es válida</translation>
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
        <translation>400 ohmios</translation>
    </message>
    <message>
        <source>50 ohms</source>
        <translation>50 ohmios</translation>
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
        <translation>Área ocupada por las muestras del defecto</translation>
    </message>
    <message>
        <source>Area occupied by the annotation</source>
        <translation>Área ocupada por la anotación</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Bonding</source>
        <translation>Adherencia</translation>
    </message>
    <message>
        <source>Broad (0.2-20.0 MHz)</source>
        <translation>Ancho (0.2-20.0 MHz)</translation>
    </message>
    <message>
        <source>Center Depth</source>
        <translation>Profundidad del centro</translation>
    </message>
    <message>
        <source>Center Index</source>
        <translation>Índice del centro</translation>
    </message>
    <message>
        <source>Center Scan</source>
        <translation>Barrido del centro</translation>
    </message>
    <message>
        <source>Center True Depth</source>
        <translation>Profundidad real del centro</translation>
    </message>
    <message>
        <source>Center of the annotation in Depth axis, considering the number of half skips</source>
        <translation>Centro de la anotación en el eje de profundidad, teniendo en cuenta los medios saltos</translation>
    </message>
    <message>
        <source>Center of the annotation in Depth axis, without taking into account the multiple half skips</source>
        <translation>Centro de la anotación en el eje de profundidad, sin tener en cuenta los medios saltos</translation>
    </message>
    <message>
        <source>Center of the annotation in Index axis</source>
        <translation>Centro de la anotación en el eje de índice</translation>
    </message>
    <message>
        <source>Center of the annotation in Scan axis</source>
        <translation>Centro de la anotación en el eje de barrido</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Comment2</source>
        <translation>Comentario 2</translation>
    </message>
    <message>
        <source>Comment3</source>
        <translation>Comentario 3</translation>
    </message>
    <message>
        <source>Comment4</source>
        <translation>Comentario 4</translation>
    </message>
    <message>
        <source>Cursor Measurements</source>
        <translation>Medidas del cursor</translation>
    </message>
    <message>
        <source>Cursor Position</source>
        <translation>Posición del cursor</translation>
    </message>
    <message>
        <source>Defect Measurements</source>
        <translation>Medidas del defecto</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidad</translation>
    </message>
    <message>
        <source>Depth 1</source>
        <translation>Profundidad 1</translation>
    </message>
    <message>
        <source>Depth 2</source>
        <translation>Profundidad 2</translation>
    </message>
    <message>
        <source>Depth of the maximum amplitude in annotation area with regard to the part surface considering the number of half skips</source>
        <translation>Profundidad de la amplitud máxima en la zona de la anotación respecto a la superficie de la pieza, teniendo en cuenta los medios saltos</translation>
    </message>
    <message>
        <source>Depth of the maximum amplitude in annotation area with regard to the part surface. The depth does not take into account the multiple half skips.</source>
        <translation>Profundidad de la amplitud máxima en la zona de la anotación respecto a la superficie de la pieza, sin tener en cuenta los medios saltos.</translation>
    </message>
    <message>
        <source>Digital Filter</source>
        <translation>Filtro digital</translation>
    </message>
    <message>
        <source>End position of the defect zone in Depth axis</source>
        <translation>Posición final de la zona de defecto en el eje de profundidad</translation>
    </message>
    <message>
        <source>End position of the defect zone in Index axis</source>
        <translation>Posición final de la zona de defecto en el eje de índice</translation>
    </message>
    <message>
        <source>End position of the defect zone in Scan axis</source>
        <translation>Posición final de la zona de defecto en el eje de barrido</translation>
    </message>
    <message>
        <source>High (4.25-19.0 MHz)</source>
        <translation>Alto (4.25-19.0 MHz)</translation>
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
        <translation>Longitud de la anotación en el eje de profundidad</translation>
    </message>
    <message>
        <source>Length of the annotation in Index axis</source>
        <translation>Longitud de la anotación en el eje de índice</translation>
    </message>
    <message>
        <source>Length of the annotation in Scan axis</source>
        <translation>Longitud de la anotación en el eje de barrido</translation>
    </message>
    <message>
        <source>Length of the defect zone in Depth axis</source>
        <translation>Longitud de la zona de defecto en el eje de profundidad</translation>
    </message>
    <message>
        <source>Length of the defect zone in Index axis</source>
        <translation>Longitud de la zona de defecto en el eje de índice</translation>
    </message>
    <message>
        <source>Length of the defect zone in Scan axis</source>
        <translation>Longitud de la zona de defecto en el eje de barrido</translation>
    </message>
    <message>
        <source>Low (0.24-7.3 MHz)</source>
        <translation>Bajo (0.24-7.3 MHz)</translation>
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
        <translation>Amplitud máxima en la zona de la anotación</translation>
    </message>
    <message>
        <source>Maximum amplitude in reference dB in annotation area</source>
        <translation>Amplitud máxima en dB de referencia en la zona de la anotación</translation>
    </message>
    <message>
        <source>Maximum depth in annotation area</source>
        <translation>Profundidad máxima en la zona de la anotación</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Mean amplitude in annotation area</source>
        <translation>Amplitud media en la zona de la anotación</translation>
    </message>
    <message>
        <source>Mid (2.1-9.1 MHz)</source>
        <translation>Medio (2.1-9.1 MHz)</translation>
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
        <translation>Amplitud mínima en la zona de la anotación</translation>
    </message>
    <message>
        <source>Minimum depth in annotation area</source>
        <translation>Profundidad mínima en la zona de la anotación</translation>
    </message>
    <message>
        <source>Name of the view where the annotation was marked</source>
        <translation>Nombre de la vista donde se marcó la anotación</translation>
    </message>
    <message>
        <source>Percentage of data under the bonding ratio reference specified in Measurements</source>
        <translation>Porcentaje de datos bajo la referencia de tasa de adherencia indicada en Medidas</translation>
    </message>
    <message>
        <source>Pulse Damping Filter</source>
        <translation>Filtro de amortiguación</translation>
    </message>
    <message>
        <source>Scan 1</source>
        <translation>Barrido 1</translation>
    </message>
    <message>
        <source>Scan 2</source>
        <translation>Barrido 2</translation>
    </message>
    <message>
        <source>Standard Dev</source>
        <translation>Desv. típica</translation>
    </message>
    <message>
        <source>Standard deviation statistic of amplitudes in annotation area</source>
        <translation>Desviación típica de las amplitudes en la zona de la anotación</translation>
    </message>
    <message>
        <source>Start position of the defect zone in Depth axis</source>
        <translation>Posición inicial de la zona de defecto en el eje de profundidad</translation>
    </message>
    <message>
        <source>Start position of the defect zone in Index axis</source>
        <translation>Posición inicial de la zona de defecto en el eje de índice</translation>
    </message>
    <message>
        <source>Start position of the defect zone in Scan axis</source>
        <translation>Posición inicial de la zona de defecto en el eje de barrido</translation>
    </message>
    <message>
        <source>True Depth</source>
        <translation>Profundidad real</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Type of annotation</source>
        <translation>Tipo de anotación</translation>
    </message>
    <message>
        <source>User comment</source>
        <translation>Comentario del usuario</translation>
    </message>
    <message>
        <source>User comment 2</source>
        <translation>Comentario del usuario 2</translation>
    </message>
    <message>
        <source>User comment 3</source>
        <translation>Comentario del usuario 3</translation>
    </message>
    <message>
        <source>User comment 4</source>
        <translation>Comentario del usuario 4</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Δ Depth</source>
        <translation>Δ Profundidad</translation>
    </message>
    <message>
        <source>Δ Index</source>
        <translation>Δ Índice</translation>
    </message>
    <message>
        <source>Δ Scan</source>
        <translation>Δ Barrido</translation>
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
        <translation>Número de elementos de la lista (%1) fuera de rango (mín.: %2, máx.: %3).</translation>
    </message>
</context>
<context>
    <name>zel::param::Prefs</name>
    <message>
        <source>The stored preferences are not valid.</source>
        <translation>Las preferencias guardadas no son válidas.</translation>
    </message>
    <message>
        <source>The preferences have been corrupted.
Default values were restored.</source>
        <translation>Las preferencias estaban dañadas.
Se restablecieron los valores predeterminados.</translation>
    </message>
    <message>
        <source>Error loading the system preferences file</source>
        <translation>Error al cargar el archivo de preferencias del sistema</translation>
    </message>
    <message>
        <source>The preferences could not be written to "%1".</source>
        <translation>No se pudieron escribir las preferencias en «%1».</translation>
    </message>
    <message>
        <source>Error saving the system preferences file</source>
        <translation>Error al guardar el archivo de preferencias del sistema</translation>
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
        <translation>Bajo</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Amplitude of the %1 color of the palette.</source>
        <translation>Amplitud del color %1 de la paleta.</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>más bajo</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>más alto</translation>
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
        <translation>Bajo</translation>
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
        <translation>Zona de defecto Δ Barrido</translation>
    </message>
    <message>
        <source>Defect Zone Δ Index</source>
        <translation>Zona de defecto Δ Índice</translation>
    </message>
    <message>
        <source>Defect Zone Δ Depth</source>
        <translation>Zona de defecto Δ Profundidad</translation>
    </message>
    <message>
        <source>Defect Zone Area</source>
        <translation>Zona de defecto Área</translation>
    </message>
</context>
<context>
    <name>zel::session::AnnotationTableCSVDoc</name>
    <message>
        <source>Generating CSV Annotation File...</source>
        <translation>Generando el archivo CSV de anotaciones...</translation>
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
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>zel::session::DataCSVDoc</name>
    <message>
        <source>Generating CSV Data File...</source>
        <translation>Generando el archivo CSV de datos...</translation>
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
        <translation>Cargando el archivo CSV de datos...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>File version too old to be imported correctly</source>
        <translation>Versión de archivo demasiado antigua para importarse correctamente</translation>
    </message>
    <message>
        <source>File not in a know data format, can't be imported correctly</source>
        <translation>Archivo en un formato de datos desconocido: no puede importarse correctamente</translation>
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
        <translation>Bajo</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Depth of the %1 color of the palette.</source>
        <translation>Profundidad del color %1 de la paleta.</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>más bajo</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>más alto</translation>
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
        <translation>Bajo</translation>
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
        <translation>¿Desea aplicar esta paleta a todas las vistas %1?</translation>
    </message>
    <message>
        <source>Yes, and set as Default</source>
        <translation>Sí, y como predeterminada</translation>
    </message>
    <message>
        <source>Would you like to apply this palette to all %1 views in the future?</source>
        <translation>¿Desea aplicar esta paleta a todas las vistas %1 en adelante?</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Establecer como predeterminada</translation>
    </message>
</context>
<context>
    <name>zel::session::Recorder</name>
    <message>
        <source>The recording could not start: %1</source>
        <translation>No se pudo iniciar la grabación: %1</translation>
    </message>
    <message>
        <source>Recording stopped because of a file error</source>
        <translation>Grabación detenida por un error de archivo</translation>
    </message>
    <message>
        <source>The recording could not be completed.</source>
        <translation>No se pudo completar la grabación.</translation>
    </message>
</context>
<context>
    <name>zel::session::Session</name>
    <message>
        <source>cannot change crucial settings while session is active</source>
        <translation>no se pueden cambiar ajustes esenciales con la sesión activa</translation>
    </message>
    <message>
        <source>%1 frames were not delivered (%2 passed by the device's buffer, %3 missing in the frame counters).</source>
        <translation>No se entregaron %1 tramas (%2 perdidas en el búfer del equipo, %3 ausentes en los contadores de tramas).</translation>
    </message>
    <message>
        <source>Frames were lost during the acquisition.</source>
        <translation>Se perdieron tramas durante la adquisición.</translation>
    </message>
    <message>
        <source>An error occured while configuring the acquisition hardware.
Contact support for help.</source>
        <translation>Se produjo un error al configurar el hardware de adquisición.
Contacte con el soporte.</translation>
    </message>
    <message>
        <source>There doesn't seem to be any acquisition devices.</source>
        <translation>No parece haber ningún equipo de adquisición.</translation>
    </message>
    <message>
        <source>Could not obtain the acquisition device: </source>
        <translation>No se pudo obtener el equipo de adquisición: </translation>
    </message>
    <message>
        <source>The maximum frame rate must be above 0.</source>
        <translation>La cadencia máxima debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>Recording stopped because of very low disk space.</source>
        <translation>Grabación detenida por muy poco espacio en disco.</translation>
    </message>
    <message>
        <source>Critically Low Disk Space</source>
        <translation>Espacio en disco críticamente bajo</translation>
    </message>
    <message>
        <source>Scan %1 is phased-array but not a phased-array scan object.</source>
        <translation>El barrido %1 es de arreglo de fases pero no es un objeto de barrido de arreglo de fases.</translation>
    </message>
    <message>
        <source>Scan %1 is sectorial but not a sectorial scan object.</source>
        <translation>El barrido %1 es sectorial pero no es un objeto de barrido sectorial.</translation>
    </message>
    <message>
        <source>Scan %1 is linear but not a linear scan object.</source>
        <translation>El barrido %1 es lineal pero no es un objeto de barrido lineal.</translation>
    </message>
</context>
<context>
    <name>zel::session::devicesetup</name>
    <message>
        <source>The %1 delay of focal law %2 (%3 units) does not fit the device's 12 bits.</source>
        <translation>El retardo %1 de la ley focal %2 (%3 unidades) no cabe en los 12 bits del equipo.</translation>
    </message>
    <message>
        <source>Element %1 of focal law %2 lies beyond the device's %3 channels and 8 multiplexer positions.</source>
        <translation>El elemento %1 de la ley focal %2 supera los %3 canales y 8 posiciones de multiplexor del equipo.</translation>
    </message>
    <message>
        <source>The scan list is empty: no pulse repetition period.</source>
        <translation>La lista de barridos está vacía: no hay período de repetición.</translation>
    </message>
    <message>
        <source>The maximum frame rate must be above 0.</source>
        <translation>La cadencia máxima debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>The pulse repetition period must be above 0.</source>
        <translation>El período de repetición de pulsos debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>Scan %1 has no focal law.</source>
        <translation>El barrido %1 no tiene ley focal.</translation>
    </message>
    <message>
        <source>Scan %1 has an invalid sampling.</source>
        <translation>El barrido %1 tiene un muestreo no válido.</translation>
    </message>
    <message>
        <source>The device has no phased-array channel.</source>
        <translation>El equipo no tiene canal de arreglo de fases.</translation>
    </message>
    <message>
        <source>The velocity of scan %1 must be above 0.</source>
        <translation>La velocidad del barrido %1 debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>The %1 of scan %2 cannot be given to the device.</source>
        <translation>El valor %1 del barrido %2 no puede transmitirse al equipo.</translation>
    </message>
    <message>
        <source>The pulse repetition frequency of scan %1 must be above 0.</source>
        <translation>La frecuencia de repetición de pulsos del barrido %1 debe ser mayor que 0.</translation>
    </message>
</context>
</TS>
