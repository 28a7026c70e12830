<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AngularCalibration</name>
    <message>
        <source>the configuration refused it.</source>
        <translation>la configurazione l'ha rifiutata.</translation>
    </message>
    <message>
        <source>Run the wedge delay or the sensitivity calibration in its calibration curve view.</source>
        <translation>Eseguire la calibrazione del ritardo dello zoccolo o della sensibilità nella sua vista della curva di calibrazione.</translation>
    </message>
    <message>
        <source>The wedge delay and sensitivity calibrations need a sectorial or linear scan.</source>
        <translation>Le calibrazioni del ritardo dello zoccolo e della sensibilità richiedono una scansione settoriale o lineare.</translation>
    </message>
    <message>
        <source>The view holds no measurement of the scan's %1 focal laws yet: move the probe over the reference reflector.</source>
        <translation>La vista non contiene ancora alcuna misura delle %1 leggi focali della scansione: muovere la sonda sul riflettore di riferimento.</translation>
    </message>
    <message>
        <source>Focal law %1 has no echo in the calibration zone: move the probe over the reference reflector, or adjust the zone.</source>
        <translation>La legge focale %1 non ha alcun eco nella zona di calibrazione: muovere la sonda sul riflettore di riferimento o regolare la zona.</translation>
    </message>
    <message>
        <source>The wedge delay reference is not reached by every focal law of the scan.</source>
        <translation>Il riferimento del ritardo dello zoccolo non è raggiunto da tutte le leggi focali della scansione.</translation>
    </message>
    <message>
        <source>The wedge delay calibration is accepted; the measured echoes lay up to %1 mm from the reference.</source>
        <translation>La calibrazione del ritardo dello zoccolo è accettata; gli echi misurati distavano al massimo %1 mm dal riferimento.</translation>
    </message>
    <message>
        <source>Unable to accept the calibration: %1</source>
        <translation>Impossibile accettare la calibrazione: %1</translation>
    </message>
    <message>
        <source>The sensitivity correction cannot be computed.</source>
        <translation>La correzione di sensibilità non può essere calcolata.</translation>
    </message>
    <message>
        <source>The sensitivity calibration is accepted; the measured amplitudes lay up to %1 % from the reference.</source>
        <translation>La calibrazione della sensibilità è accettata; le ampiezze misurate si scostavano al massimo del %1 % dal riferimento.</translation>
    </message>
    <message>
        <source>Clear the wedge delay or the sensitivity calibration in its calibration curve view.</source>
        <translation>Cancellare la calibrazione del ritardo dello zoccolo o della sensibilità nella sua vista della curva di calibrazione.</translation>
    </message>
    <message>
        <source>The wedge delay calibration is cleared.</source>
        <translation>La calibrazione del ritardo dello zoccolo è cancellata.</translation>
    </message>
    <message>
        <source>The sensitivity calibration is cleared.</source>
        <translation>La calibrazione della sensibilità è cancellata.</translation>
    </message>
    <message>
        <source>Unable to clear the calibration: %1</source>
        <translation>Impossibile cancellare la calibrazione: %1</translation>
    </message>
</context>
<context>
    <name>AnnotationModel</name>
    <message>
        <source>Lock</source>
        <translation>Blocco</translation>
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
        <translation>Colonne delle annotazioni</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>AnnotationPrefsModel</name>
    <message>
        <source>Column</source>
        <translation>Colonna</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definizione</translation>
    </message>
</context>
<context>
    <name>AnnotationPropertyDialog</name>
    <message>
        <source>Bonding</source>
        <translation>Adesione</translation>
    </message>
    <message>
        <source>Amplitude defect zone</source>
        <translation>Zona difetto in ampiezza</translation>
    </message>
    <message>
        <source>Amplitude detection mode</source>
        <translation>Modo di rilevamento in ampiezza</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>%FSH</source>
        <translation>%FSH</translation>
    </message>
    <message>
        <source>Thickness defect zone</source>
        <translation>Zona difetto in spessore</translation>
    </message>
    <message>
        <source>Defect Zone</source>
        <translation>Zona difetto</translation>
    </message>
</context>
<context>
    <name>AnnotationTableView</name>
    <message>
        <source>No Annotations</source>
        <translation>Nessuna annotazione</translation>
    </message>
</context>
<context>
    <name>AnnotationWidget</name>
    <message>
        <source>Annotations</source>
        <translation>Annotazioni</translation>
    </message>
</context>
<context>
    <name>BaseTreeView</name>
    <message>
        <source>No items</source>
        <translation>Nessun elemento</translation>
    </message>
</context>
<context>
    <name>BeamformerEncoderMaxSpeed</name>
    <message>
        <source>Encoder precision cannot be guaranteed over %1.</source>
        <translation>La precisione dell'encoder non è garantita oltre %1.</translation>
    </message>
</context>
<context>
    <name>Box::6DbDropDepth</name>
    <message>
        <source>6db Drop Depth</source>
        <translation>Profondità a -6 dB</translation>
    </message>
    <message>
        <source>The 6db Drop depth axis position in the box</source>
        <translation>La posizione a -6 dB sull'asse di profondità nel riquadro</translation>
    </message>
</context>
<context>
    <name>Box::6DbDropIndex</name>
    <message>
        <source>6db Drop Index</source>
        <translation>Indice a -6 dB</translation>
    </message>
    <message>
        <source>The 6db Drop index axis position in the box</source>
        <translation>La posizione a -6 dB sull'asse indice nel riquadro</translation>
    </message>
</context>
<context>
    <name>Box::6DbDropScan</name>
    <message>
        <source>6db Drop Scan</source>
        <translation>Scansione a -6 dB</translation>
    </message>
    <message>
        <source>The 6db Drop scan axis position in the box</source>
        <translation>La posizione a -6 dB sull'asse di scansione nel riquadro</translation>
    </message>
</context>
<context>
    <name>Box::6dbDropArea</name>
    <message>
        <source>6db Drop Area</source>
        <translation>Area a -6 dB</translation>
    </message>
    <message>
        <source>The 6db Drop Area in the box</source>
        <translation>L'area a -6 dB nel riquadro</translation>
    </message>
</context>
<context>
    <name>Box::Area</name>
    <message>
        <source>Box Area</source>
        <translation>Area del riquadro</translation>
    </message>
    <message>
        <source>The area of the box.</source>
        <translation>L'area del riquadro.</translation>
    </message>
</context>
<context>
    <name>Box::BondingRation</name>
    <message>
        <source>Bonding Ratio</source>
        <translation>Rapporto di adesione</translation>
    </message>
    <message>
        <source>The bonding ratio in the box</source>
        <translation>Il rapporto di adesione nel riquadro</translation>
    </message>
</context>
<context>
    <name>Box::CenterPos</name>
    <message>
        <source>Box Center Pos</source>
        <translation>Pos. centro riquadro</translation>
    </message>
    <message>
        <source>The center point of the box</source>
        <translation>Il punto centrale del riquadro</translation>
    </message>
</context>
<context>
    <name>Box::Height</name>
    <message>
        <source>Box Height</source>
        <translation>Altezza del riquadro</translation>
    </message>
    <message>
        <source>The height of the box.</source>
        <translation>L'altezza del riquadro.</translation>
    </message>
</context>
<context>
    <name>Box::MaxRefDbValue</name>
    <message>
        <source>Max reference dB value</source>
        <translation>Valore max in dB di riferimento</translation>
    </message>
    <message>
        <source>The max value point in reference dB in the box</source>
        <translation>Il punto di valore max in dB di riferimento nel riquadro</translation>
    </message>
</context>
<context>
    <name>Box::MaxValue</name>
    <message>
        <source>Max Value</source>
        <translation>Valore max</translation>
    </message>
    <message>
        <source>The max value point in the box</source>
        <translation>Il punto di valore max nel riquadro</translation>
    </message>
</context>
<context>
    <name>Box::MeanValue</name>
    <message>
        <source>Mean Value</source>
        <translation>Valore medio</translation>
    </message>
    <message>
        <source>The mean value in the box</source>
        <translation>Il valore medio nel riquadro</translation>
    </message>
</context>
<context>
    <name>Box::MinValue</name>
    <message>
        <source>Min Value</source>
        <translation>Valore min</translation>
    </message>
    <message>
        <source>The min value point in the box</source>
        <translation>Il punto di valore min nel riquadro</translation>
    </message>
</context>
<context>
    <name>Box::StandardDeviation</name>
    <message>
        <source>Standard Deviation</source>
        <translation>Deviazione standard</translation>
    </message>
    <message>
        <source>The standard deviation in the box</source>
        <translation>La deviazione standard nel riquadro</translation>
    </message>
</context>
<context>
    <name>Box::Width</name>
    <message>
        <source>Box Width</source>
        <translation>Larghezza del riquadro</translation>
    </message>
    <message>
        <source>The width of the box.</source>
        <translation>La larghezza del riquadro.</translation>
    </message>
</context>
<context>
    <name>ColorPalette</name>
    <message>
        <source>3-level Threshold</source>
        <translation>Soglia a 3 livelli</translation>
    </message>
    <message>
        <source>3-level Threshold Inverted</source>
        <translation>Soglia a 3 livelli invertita</translation>
    </message>
    <message>
        <source>ABF Amplitude</source>
        <translation>Ampiezza ABF</translation>
    </message>
    <message>
        <source>ABF Amplitude Inverted</source>
        <translation>Ampiezza ABF invertita</translation>
    </message>
    <message>
        <source>Aeronautic</source>
        <translation>Aeronautica</translation>
    </message>
    <message>
        <source>Aeronautic Inverted</source>
        <translation>Aeronautica invertita</translation>
    </message>
    <message>
        <source>Cubic Law</source>
        <translation>Legge cubica</translation>
    </message>
    <message>
        <source>Cubic Law Inverted</source>
        <translation>Legge cubica invertita</translation>
    </message>
    <message>
        <source>Fire Ice</source>
        <translation>Fuoco-ghiaccio</translation>
    </message>
    <message>
        <source>Fire Ice Inverted</source>
        <translation>Fuoco-ghiaccio invertito</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Scala di grigi</translation>
    </message>
    <message>
        <source>Grayscale Inverted</source>
        <translation>Scala di grigi invertita</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Arcobaleno</translation>
    </message>
    <message>
        <source>Rainbow Inverted</source>
        <translation>Arcobaleno invertito</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spettro</translation>
    </message>
    <message>
        <source>Spectrum Inverted</source>
        <translation>Spettro invertito</translation>
    </message>
    <message>
        <source>TOFD</source>
        <translation>TOFD</translation>
    </message>
    <message>
        <source>TOFD Inverted</source>
        <translation>TOFD invertita</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>Termica</translation>
    </message>
    <message>
        <source>Thermal Inverted</source>
        <translation>Termica invertita</translation>
    </message>
</context>
<context>
    <name>Config::ProductMap</name>
    <message>
        <source>"%1" is not a supported product.  DO NOT USE THIS UTCFG/UTDATA FILE AS THIS MAY LEAD TO DATA CORRUPTION.  You may need to update your %2 software.  Please contact support for additional help regarding this message.</source>
        <translation>«%1» non è un prodotto supportato.  NON USARE QUESTO FILE UTCFG/UTDATA: POTREBBE DANNEGGIARE I DATI.  Potrebbe essere necessario aggiornare il software %2.  Contattare l'assistenza per altro aiuto su questo messaggio.</translation>
    </message>
    <message>
        <source>The description of product "%1" (%2) is damaged.</source>
        <translation>La descrizione del prodotto «%1» (%2) è danneggiata.</translation>
    </message>
</context>
<context>
    <name>ConfigTreeItem</name>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>3D Views</source>
        <translation>Viste 3D</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Complessivo</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Pezzo</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Pianta</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Acquisition Layout</source>
        <translation>Layout di acquisizione</translation>
    </message>
    <message>
        <source>Layout (MultiScan)</source>
        <translation>Layout (multiscansione)</translation>
    </message>
    <message>
        <source>User Layouts</source>
        <translation>Layout dell'utente</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Senza nome</translation>
    </message>
    <message>
        <source>Standard Layouts</source>
        <translation>Layout standard</translation>
    </message>
</context>
<context>
    <name>Cursor</name>
    <message>
        <source>Scan used by this Position was not found</source>
        <translation>La scansione di questa posizione non è stata trovata</translation>
    </message>
</context>
<context>
    <name>Cursor::AbsoluteLength</name>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>The distance between the 2 points.</source>
        <translation>La distanza tra i 2 punti.</translation>
    </message>
</context>
<context>
    <name>Cursor::CursorWidth</name>
    <message>
        <source>Gate Width</source>
        <translation>Larghezza gate</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>The distance between the 2 points.</source>
        <translation>La distanza tra i 2 punti.</translation>
    </message>
    <message>
        <source>The width of the gate cursor</source>
        <translation>La larghezza del cursore del gate</translation>
    </message>
</context>
<context>
    <name>Cursor::GateAlarm</name>
    <message>
        <source>Gate Alarm</source>
        <translation>Allarme gate</translation>
    </message>
    <message>
        <source>Activates the alarm when the signal is above or under the gate threshold.</source>
        <translation>Attiva l'allarme quando il segnale è sopra o sotto la soglia del gate.</translation>
    </message>
</context>
<context>
    <name>Cursor::TriggeredBy</name>
    <message>
        <source>Triggered by</source>
        <translation>Attivato da</translation>
    </message>
    <message>
        <source>Reference point used for measures.</source>
        <translation>Punto di riferimento delle misure.</translation>
    </message>
</context>
<context>
    <name>CursorList</name>
    <message>
        <source>LayoutID %1 not found in CursorList</source>
        <translation>LayoutID %1 non trovato nell'elenco dei cursori</translation>
    </message>
</context>
<context>
    <name>CursorPos</name>
    <message>
        <source>No exit points found</source>
        <translation>Nessun punto di uscita trovato</translation>
    </message>
    <message>
        <source>Focal law %1 is outside the %2 exit points</source>
        <translation>La legge focale %1 è fuori dai %2 punti di uscita</translation>
    </message>
    <message>
        <source>The part has no true geometry</source>
        <translation>Il pezzo non ha una geometria reale</translation>
    </message>
    <message>
        <source>Not enough exit points</source>
        <translation>Punti di uscita insufficienti</translation>
    </message>
    <message>
        <source>Not a sectorial scan, impossible to set a different angle than what the scan requires.</source>
        <translation>Non è una scansione settoriale: impossibile impostare un angolo diverso da quello richiesto.</translation>
    </message>
</context>
<context>
    <name>CursorReading</name>
    <message>
        <source>Mat Loss</source>
        <translation>Perdita mat.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Fine</translation>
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
        <translation>Il diametro efficace della sonda (PED) è troppo piccolo (&lt; 0.01)</translation>
    </message>
    <message>
        <source>Reference reflector is out of range.</source>
        <translation>Il riflettore di riferimento è fuori intervallo.</translation>
    </message>
    <message>
        <source>Probe Effective Diameter (PED) is too small (&lt; 0.01).</source>
        <translation>Il diametro efficace della sonda (PED) è troppo piccolo (&lt; 0.01).</translation>
    </message>
    <message>
        <source>Near Field (NFL) is too small (&lt; 0.01).</source>
        <translation>Il campo vicino (NFL) è troppo piccolo (&lt; 0.01).</translation>
    </message>
    <message>
        <source>Reference echo is out of range (0.7 - 100 Nearfields).</source>
        <translation>L'eco di riferimento è fuori intervallo (da 0.7 a 100 campi vicini).</translation>
    </message>
    <message>
        <source>Reference echo is outside the range of the DGS Curve: its path %1 is short of %2, 0.7 times the near-field length. Change "DGS Near Field Length" on the Scan page.</source>
        <translation>L'eco di riferimento è fuori dall'intervallo della curva DGS: il suo percorso %1 è inferiore a %2, 0.7 volte la lunghezza del campo vicino. Modificare «DGS Lunghezza del campo vicino» nella pagina Scansione.</translation>
    </message>
    <message>
        <source>Reference echo is outside the range of the DGS Curve: its path %1 is past %2, 100 times the near-field length. Change "DGS Near Field Length" on the Scan page.</source>
        <translation>L'eco di riferimento è fuori dall'intervallo della curva DGS: il suo percorso %1 è oltre %2, 100 volte la lunghezza del campo vicino. Modificare «DGS Lunghezza del campo vicino» nella pagina Scansione.</translation>
    </message>
    <message>
        <source>Unable to calculate DSR from reference; check the calibration, reference type and size.</source>
        <translation>Impossibile calcolare il DSR dal riferimento; verificare calibrazione, tipo e dimensione del riferimento.</translation>
    </message>
    <message>
        <source>The DGS reference echo accepted.</source>
        <translation>Eco di riferimento DGS accettato.</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>The hardware profile %1 is damaged (%2); the built-in profile is used.</source>
        <translation>Il profilo hardware %1 è danneggiato (%2); viene usato il profilo integrato.</translation>
    </message>
</context>
<context>
    <name>EchoplanMainWindow</name>
    <message>
        <source>New File</source>
        <translation>Nuovo file</translation>
    </message>
    <message>
        <source>The emulated device did not find its data file %1 in any of these places:
%2</source>
        <translation>Il dispositivo emulato non ha trovato il suo file di dati %1 in nessuna di queste posizioni:
%2</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Acquisizione</translation>
    </message>
    <message>
        <source>Defect zone</source>
        <translation>Zona difetto</translation>
    </message>
    <message>
        <source>A recorded file is replayed as it was recorded: its acquisition state cannot change while it is open.</source>
        <translation>Un file registrato viene riprodotto così come è stato registrato: il suo stato di acquisizione non può cambiare finché è aperto.</translation>
    </message>
    <message>
        <source>A configuration opened from a file keeps the acquisition state it was opened in while it is open.</source>
        <translation>Una configurazione aperta da un file mantiene lo stato di acquisizione in cui è stata aperta finché è aperta.</translation>
    </message>
    <message>
        <source>The configuration refused the state %1.</source>
        <translation>La configurazione ha rifiutato lo stato %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Data files (*.utdata)</source>
        <translation>File di dati (*.utdata)</translation>
    </message>
    <message>
        <source>Configuration files (*.utcfg)</source>
        <translation>File di configurazione (*.utcfg)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.

Save it under a name of your choice?</source>
        <translation>Il file %1 non può essere scritto: %2.

Salvarlo con un nome a scelta?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>The file %1 was deleted or renamed after it was opened.

Save it under a name of your choice?</source>
        <translation>Il file %1 è stato eliminato o rinominato dopo l'apertura.

Salvarlo con un nome a scelta?</translation>
    </message>
    <message>
        <source>The set-up was saved to %1.

The recording is not saved yet: save it as a data file (*.utdata) to keep it.</source>
        <translation>La configurazione è stata salvata in %1.

La registrazione non è ancora salvata: salvarla come file di dati (*.utdata) per conservarla.</translation>
    </message>
    <message>
        <source>Recording not saved</source>
        <translation>Registrazione non salvata</translation>
    </message>
    <message>
        <source>The recording was saved to %1 with the set-up it was recorded with. Changed after it stopped, and not part of it: %2.</source>
        <translation>La registrazione è stata salvata in %1 con la configurazione con cui è stata registrata. Modificato dopo l'arresto, e non ne fa parte: %2.</translation>
    </message>
    <message>
        <source>Recording saved</source>
        <translation>Registrazione salvata</translation>
    </message>
    <message>
        <source>Save cancelled</source>
        <translation>Salvataggio annullato</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 e altri %2</translation>
    </message>
    <message>
        <source>References A-Scan files imported limit (%1) is already reached.</source>
        <translation>Il limite di file A-Scan di riferimento importati (%1) è già raggiunto.</translation>
    </message>
    <message>
        <source>Import Reference A-Scan CSV File</source>
        <translation>Importa file CSV di A-Scan di riferimento</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Reference A-Scan file imported successfully, see A-Scan view properties panel.</source>
        <translation>File A-Scan di riferimento importato; vedere il pannello delle proprietà della vista A-Scan.</translation>
    </message>
    <message>
        <source>Reference A-Scan file imported, see A-Scan view properties panel. Rows taken: %1; rows dropped: %2 (lines %3).</source>
        <translation>File A-Scan di riferimento importato, vedere il pannello delle proprietà della vista A-Scan. Righe prese: %1; righe scartate: %2 (righe %3).</translation>
    </message>
    <message>
        <source>File %1 has no usable data row: nothing was imported.</source>
        <translation>Il file %1 non ha alcuna riga di dati utilizzabile: non è stato importato nulla.</translation>
    </message>
    <message>
        <source>Rows dropped: %1 (lines %2).</source>
        <translation>Righe scartate: %1 (righe %2).</translation>
    </message>
    <message>
        <source>File %1 cannot be opened. Only Orvane CSV Ref. A-Scan files can be imported.</source>
        <translation>Impossibile aprire il file %1. Si possono importare solo file CSV di A-Scan di rif. Orvane.</translation>
    </message>
    <message>
        <source>Orvane files (*.utcfg *.utdata)</source>
        <translation>File Orvane (*.utcfg *.utdata)</translation>
    </message>
    <message>
        <source>Config files (*.utcfg)</source>
        <translation>File di configurazione (*.utcfg)</translation>
    </message>
    <message>
        <source>Session files (*.utsession)</source>
        <translation>File di sessione (*.utsession)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>File %1 not found.</source>
        <translation>File %1 non trovato.</translation>
    </message>
    <message>
        <source>File %1 or a file with the same name is already opened.</source>
        <translation>Il file %1 o un file con lo stesso nome è già aperto.</translation>
    </message>
    <message>
        <source>File Version: %1</source>
        <translation>Versione del file: %1</translation>
    </message>
    <message>
        <source>Cannot load %1 because it was made by a future version of the software</source>
        <translation>Impossibile caricare %1: è stato creato da una versione più recente del software</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Errore durante il caricamento del file</translation>
    </message>
    <message>
        <source>This file was created using an earlier version of the software.
If you proceed, review your parameters carefully.</source>
        <translation>Questo file è stato creato con una versione precedente del software.
Se si procede, verificare con cura i parametri.</translation>
    </message>
    <message>
        <source>Error loading file, the configuration is invalid or corrupt.
Reason: %1</source>
        <translation>Errore durante il caricamento del file: la configurazione non è valida o è danneggiata.
Motivo: %1</translation>
    </message>
    <message>
        <source>The file %1 opens for reading only: %2. Changes can be saved under another name with Save As.</source>
        <translation>Il file %1 si apre in sola lettura: %2. Le modifiche possono essere salvate con un altro nome tramite «Salva con nome».</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>The file %1 is cut short at %2 bytes, inside its index: its %3 frames, all whole, are shown, and it opens for reading only.</source>
        <translation>Il file %1 si interrompe a %2 byte, nel suo indice: i suoi %3 frame, tutti interi, sono mostrati, e si apre in sola lettura.</translation>
    </message>
    <message>
        <source>The file %1 is open for writing in another program. What is saved there or here replaces what the other saved.</source>
        <translation>Il file %1 è aperto in scrittura in un altro programma. Ciò che viene salvato lì o qui sostituisce ciò che l'altro ha salvato.</translation>
    </message>
    <message>
        <source>Error loading file: %1</source>
        <translation>Errore durante il caricamento del file: %1</translation>
    </message>
    <message>
        <source>the file %1 left the file list</source>
        <translation>il file %1 è uscito dall'elenco dei file</translation>
    </message>
    <message>
        <source>This file contains acquisition data, but its configuration is invalid. Data analysis features will not be available. 

Reason: %1</source>
        <translation>Questo file contiene dati di acquisizione, ma la sua configurazione non è valida. Le funzioni di analisi non saranno disponibili. 

Motivo: %1</translation>
    </message>
    <message>
        <source>The recording was saved, but it cannot be replayed.
Reason: %1</source>
        <translation>La registrazione è stata salvata, ma non può essere riprodotta.
Motivo: %1</translation>
    </message>
    <message>
        <source>Unable to create file:
%1</source>
        <translation>Impossibile creare il file:
%1</translation>
    </message>
    <message>
        <source>Error creating config file</source>
        <translation>Errore durante la creazione del file di configurazione</translation>
    </message>
    <message>
        <source>Select target product</source>
        <translation>Scegliere il prodotto di destinazione</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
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
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Barre degli strumenti</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Layout</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Rulers</source>
        <translation>&amp;Righelli</translation>
    </message>
    <message>
        <source>&amp;Grids</source>
        <translation>&amp;Griglie</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Rapporto</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>the session file %1 does not exist: it was moved, renamed or deleted.</source>
        <translation>il file di sessione %1 non esiste: è stato spostato, rinominato o eliminato.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a session file.</source>
        <translation>%1 è una cartella, non un file di sessione.</translation>
    </message>
    <message>
        <source>the session file %1 cannot be read: %2.</source>
        <translation>impossibile leggere il file di sessione %1: %2.</translation>
    </message>
    <message>
        <source>Cannot save empty session.</source>
        <translation>Impossibile salvare una sessione vuota.</translation>
    </message>
    <message>
        <source>Error saving session</source>
        <translation>Errore durante il salvataggio della sessione</translation>
    </message>
    <message>
        <source>Cannot save session containing unsaved new files.</source>
        <translation>Impossibile salvare una sessione con nuovi file non salvati.</translation>
    </message>
    <message>
        <source>Save session as...</source>
        <translation>Salva sessione con nome...</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
    <message>
        <source>the window has no sheets</source>
        <translation>la finestra non ha fogli</translation>
    </message>
    <message>
        <source>Error saving session: %1</source>
        <translation>Errore durante il salvataggio della sessione: %1</translation>
    </message>
    <message>
        <source>Load session...</source>
        <translation>Carica sessione...</translation>
    </message>
    <message>
        <source>Error loading session: %1</source>
        <translation>Errore durante il caricamento della sessione: %1</translation>
    </message>
    <message>
        <source>Error loading session</source>
        <translation>Errore durante il caricamento della sessione</translation>
    </message>
    <message>
        <source>Error loading session: %1 is not a session file, or it was cut short.</source>
        <translation>Errore durante il caricamento della sessione: %1 non è un file di sessione, oppure è troncato.</translation>
    </message>
    <message>
        <source>This operation will close all existing files and sheets.  Do you want to continue?</source>
        <translation>Questa operazione chiuderà tutti i file e i fogli aperti.  Continuare?</translation>
    </message>
    <message>
        <source>Close Files?</source>
        <translation>Chiudere i file?</translation>
    </message>
    <message>
        <source>The following file could not be found, would you like to search at another location?

%1</source>
        <translation>Il file seguente non è stato trovato; cercarlo in un altro percorso?

%1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Part &amp;Overlay</source>
        <translation>&amp;Sovrapposizione del pezzo</translation>
    </message>
    <message>
        <source>Aspect-Ratio Mode</source>
        <translation>Modo proporzioni</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Accept Calibration</source>
        <translation>&amp;Accetta calibrazione</translation>
    </message>
    <message>
        <source>&amp;Angular</source>
        <translation>&amp;Angolare</translation>
    </message>
    <message>
        <source>&amp;Axes</source>
        <translation>&amp;Assi</translation>
    </message>
    <message>
        <source>&amp;Bottom Ruler</source>
        <translation>Righello in &amp;basso</translation>
    </message>
    <message>
        <source>&amp;Cartesian</source>
        <translation>&amp;Cartesiano</translation>
    </message>
    <message>
        <source>&amp;Circular Ruler</source>
        <translation>Righello &amp;circolare</translation>
    </message>
    <message>
        <source>&amp;Clear Calibration</source>
        <translation>&amp;Cancella calibrazione</translation>
    </message>
    <message>
        <source>&amp;Close File</source>
        <translation>&amp;Chiudi file</translation>
    </message>
    <message>
        <source>&amp;Create Report...</source>
        <translation>&amp;Crea rapporto...</translation>
    </message>
    <message>
        <source>&amp;DAC Curve</source>
        <translation>Curva &amp;DAC</translation>
    </message>
    <message>
        <source>&amp;Delete Annotation</source>
        <translation>&amp;Elimina annotazione</translation>
    </message>
    <message>
        <source>&amp;Delete Cursor</source>
        <translation>&amp;Elimina cursore</translation>
    </message>
    <message>
        <source>&amp;Delete this sheet</source>
        <translation>&amp;Elimina questo foglio</translation>
    </message>
    <message>
        <source>&amp;Dimensions</source>
        <translation>&amp;Dimensioni</translation>
    </message>
    <message>
        <source>&amp;Dots Grid</source>
        <translation>Griglia a &amp;punti</translation>
    </message>
    <message>
        <source>&amp;Elements</source>
        <translation>&amp;Elementi</translation>
    </message>
    <message>
        <source>&amp;Export Annotation table to CSV...</source>
        <translation>&amp;Esporta la tabella delle annotazioni in CSV...</translation>
    </message>
    <message>
        <source>&amp;Export Image...</source>
        <translation>&amp;Esporta immagine...</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Esporta in CSV...</translation>
    </message>
    <message>
        <source>&amp;Freehand</source>
        <translation>A mano &amp;libera</translation>
    </message>
    <message>
        <source>&amp;Gate</source>
        <translation>&amp;Gate</translation>
    </message>
    <message>
        <source>&amp;Horizontal Grid</source>
        <translation>Griglia &amp;orizzontale</translation>
    </message>
    <message>
        <source>&amp;Hyperbolic</source>
        <translation>&amp;Iperbolico</translation>
    </message>
    <message>
        <source>&amp;Import Reference A-Scan...</source>
        <translation>&amp;Importa A-Scan di riferimento...</translation>
    </message>
    <message>
        <source>&amp;Keep Aspect Ratio</source>
        <translation>&amp;Mantieni proporzioni</translation>
    </message>
    <message>
        <source>&amp;Left Ruler</source>
        <translation>Righello a &amp;sinistra</translation>
    </message>
    <message>
        <source>&amp;Link to...</source>
        <translation>&amp;Collega a...</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Blocca</translation>
    </message>
    <message>
        <source>&amp;Measure</source>
        <translation>&amp;Misura</translation>
    </message>
    <message>
        <source>&amp;New File</source>
        <translation>&amp;Nuovo file</translation>
    </message>
    <message>
        <source>&amp;Open File ...</source>
        <translation>&amp;Apri file...</translation>
    </message>
    <message>
        <source>&amp;Overlay</source>
        <translation>&amp;Sovrapposizione</translation>
    </message>
    <message>
        <source>&amp;Palettes...</source>
        <translation>&amp;Tavolozze...</translation>
    </message>
    <message>
        <source>&amp;Part</source>
        <translation>&amp;Pezzo</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Riproduci</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferenze...</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Proprietà</translation>
    </message>
    <message>
        <source>&amp;Recents Files</source>
        <translation>File &amp;recenti</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Registra</translation>
    </message>
    <message>
        <source>&amp;Rename this sheet</source>
        <translation>&amp;Rinomina questo foglio</translation>
    </message>
    <message>
        <source>&amp;Right Ruler</source>
        <translation>Righello a &amp;destra</translation>
    </message>
    <message>
        <source>&amp;Save Envelope To Ref. A-Scan</source>
        <translation>&amp;Salva l'inviluppo come A-Scan di rif.</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>&amp;Salva file</translation>
    </message>
    <message>
        <source>&amp;Save Reference A-Scan...</source>
        <translation>&amp;Salva A-Scan di riferimento...</translation>
    </message>
    <message>
        <source>&amp;Scan Axis</source>
        <translation>Asse di &amp;scansione</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arresta</translation>
    </message>
    <message>
        <source>&amp;TCG Curve</source>
        <translation>Curva &amp;TCG</translation>
    </message>
    <message>
        <source>&amp;Top Ruler</source>
        <translation>Righello in &amp;alto</translation>
    </message>
    <message>
        <source>&amp;Unlink</source>
        <translation>&amp;Scollega</translation>
    </message>
    <message>
        <source>&amp;Velocity Calibration</source>
        <translation>Calibrazione della &amp;velocità</translation>
    </message>
    <message>
        <source>&amp;Vertical Grid</source>
        <translation>Griglia &amp;verticale</translation>
    </message>
    <message>
        <source>&amp;Wedge</source>
        <translation>&amp;Zoccolo</translation>
    </message>
    <message>
        <source>&amp;Wire Mode</source>
        <translation>Modo &amp;filo di ferro</translation>
    </message>
    <message>
        <source>3D &amp;Options</source>
        <translation>&amp;Opzioni 3D</translation>
    </message>
    <message>
        <source>A&amp;ngular Box</source>
        <translation>Riquadro a&amp;ngolare</translation>
    </message>
    <message>
        <source>Add &amp;Annotation</source>
        <translation>Aggiungi &amp;annotazione</translation>
    </message>
    <message>
        <source>Add &amp;Cursor</source>
        <translation>Aggiungi &amp;cursore</translation>
    </message>
    <message>
        <source>Add &amp;Horizontal Splitter</source>
        <translation>Aggiungi divisore &amp;orizzontale</translation>
    </message>
    <message>
        <source>Add &amp;Vertical Splitter</source>
        <translation>Aggiungi divisore &amp;verticale</translation>
    </message>
    <message>
        <source>Add Curve &amp;Point</source>
        <translation>Aggiungi &amp;punto di curva</translation>
    </message>
    <message>
        <source>Add a &amp;new sheet</source>
        <translation>Aggiungi un &amp;nuovo foglio</translation>
    </message>
    <message>
        <source>Annotations Columns...</source>
        <translation>Colonne delle annotazioni...</translation>
    </message>
    <message>
        <source>Cle&amp;ar this sheet</source>
        <translation>S&amp;vuota questo foglio</translation>
    </message>
    <message>
        <source>Clear &amp;history</source>
        <translation>Cancella &amp;cronologia</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>D&amp;GS Curve</source>
        <translation>Curva D&amp;GS</translation>
    </message>
    <message>
        <source>Defect Zone...</source>
        <translation>Zona difetto...</translation>
    </message>
    <message>
        <source>Delete &amp;Area</source>
        <translation>Elimina &amp;area</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Elimina...</translation>
    </message>
    <message>
        <source>Depth/Amplitude</source>
        <translation>Profondità/ampiezza</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Modo di visualizzazione</translation>
    </message>
    <message>
        <source>Dupli&amp;cate this sheet</source>
        <translation>Dupli&amp;ca questo foglio</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>E&amp;xit Point</source>
        <translation>Punto di &amp;uscita</translation>
    </message>
    <message>
        <source>Extraction &amp;Box</source>
        <translation>&amp;Riquadro di estrazione</translation>
    </message>
    <message>
        <source>Frame &amp;Extractor</source>
        <translation>&amp;Estrattore di frame</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>P&amp;ausa</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Tavolozza</translation>
    </message>
    <message>
        <source>Palette position</source>
        <translation>Posizione della tavolozza</translation>
    </message>
    <message>
        <source>Recent Sessions</source>
        <translation>Sessioni recenti</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Rinomina...</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message>
        <source>Save Session...</source>
        <translation>Salva sessione...</translation>
    </message>
    <message>
        <source>Save sheet...</source>
        <translation>Salva foglio...</translation>
    </message>
    <message>
        <source>Select Target &amp;Product...</source>
        <translation>Scegli &amp;prodotto di destinazione...</translation>
    </message>
    <message>
        <source>Skips</source>
        <translation>Salti</translation>
    </message>
    <message>
        <source>Toggle Background</source>
        <translation>Cambia sfondo</translation>
    </message>
    <message>
        <source>Toggle Units (mm/in)</source>
        <translation>Cambia unità (mm/in)</translation>
    </message>
    <message>
        <source>Triggered By</source>
        <translation>Attivato da</translation>
    </message>
    <message>
        <source>W&amp;indow</source>
        <translation>&amp;Finestra</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Riduci</translation>
    </message>
</context>
<context>
    <name>EpAboutDialog</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
</context>
<context>
    <name>EpChildSheet</name>
    <message>
        <source>Unable to load layout: The file %1 no longer exists.</source>
        <translation>Impossibile caricare il layout: il file %1 non esiste più.</translation>
    </message>
    <message>
        <source>Unable to load layout</source>
        <translation>Impossibile caricare il layout</translation>
    </message>
</context>
<context>
    <name>File Handling Error</name>
    <message>
        <source>Version mismatch for %1 (loading: v%2, current: v%3)</source>
        <translation>Versioni diverse per %1 (caricata: v%2, attuale: v%3)</translation>
    </message>
    <message>
        <source>the file is cut short at %1 of at least %2 bytes; the index of its frames, at its end, is lost, so no frame can be shown</source>
        <translation>il file si interrompe a %1 di almeno %2 byte; l'indice dei suoi frame, alla fine, è perso, quindi nessun frame può essere mostrato</translation>
    </message>
    <message>
        <source>Storage file "%1" Error: %2</source>
        <translation>File di archivio «%1», errore: %2</translation>
    </message>
    <message>
        <source>Trying to set file path (%1) on an already open file (%2)</source>
        <translation>Tentativo di impostare il percorso (%1) di un file già aperto (%2)</translation>
    </message>
    <message>
        <source>Trying to open an already open file (%2)</source>
        <translation>Tentativo di aprire un file già aperto (%2)</translation>
    </message>
    <message>
        <source>Failed to open storage (no-create mode)</source>
        <translation>Apertura dell'archivio non riuscita (senza creazione)</translation>
    </message>
    <message>
        <source>Failed to open storage (%1)</source>
        <translation>Apertura dell'archivio non riuscita (%1)</translation>
    </message>
    <message>
        <source>file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>Invalid or corrupt file</source>
        <translation>File non valido o danneggiato</translation>
    </message>
    <message>
        <source>Could not read file: %1</source>
        <translation>Impossibile leggere il file: %1</translation>
    </message>
    <message>
        <source>not an Echoplan file</source>
        <translation>non è un file Echoplan</translation>
    </message>
    <message>
        <source>the header of an old-format file gives version %1; old-format files have version 1 or 2</source>
        <translation>l'intestazione di un file in formato vecchio indica la versione %1; i file in formato vecchio hanno la versione 1 o 2</translation>
    </message>
    <message>
        <source>File version is from a future release of software</source>
        <translation>La versione del file è di una versione futura del programma</translation>
    </message>
    <message>
        <source>unsupported compression format: %1</source>
        <translation>formato di compressione non supportato: %1</translation>
    </message>
    <message>
        <source>the file is cut short at %1 bytes, inside its index, before the size of its frames: no frame can be shown</source>
        <translation>il file si interrompe a %1 byte, nel suo indice, prima della dimensione dei suoi frame: nessun frame può essere mostrato</translation>
    </message>
    <message>
        <source>Could not write file: %1</source>
        <translation>Impossibile scrivere il file: %1</translation>
    </message>
    <message>
        <source>the value "%1" cannot be stored</source>
        <translation>il valore «%1» non può essere salvato</translation>
    </message>
    <message>
        <source>storage is not open</source>
        <translation>l'archivio non è aperto</translation>
    </message>
    <message>
        <source>the file was cut short at %1 bytes while it was open: the frames past that are gone</source>
        <translation>il file è stato troncato a %1 byte mentre era aperto: i frame successivi sono persi</translation>
    </message>
    <message>
        <source>Cannot read frame %1, storage is closed</source>
        <translation>Impossibile leggere il frame %1, l'archivio è chiuso</translation>
    </message>
    <message>
        <source>Cannot write frame %1, storage is closed</source>
        <translation>Impossibile scrivere il frame %1, l'archivio è chiuso</translation>
    </message>
    <message>
        <source>Cannot write frame %1, storage is read-only</source>
        <translation>Impossibile scrivere il frame %1, l'archivio è di sola lettura</translation>
    </message>
    <message>
        <source>Could not write frame: %1</source>
        <translation>Impossibile scrivere il frame: %1</translation>
    </message>
    <message>
        <source>the frame is empty</source>
        <translation>il frame è vuoto</translation>
    </message>
    <message>
        <source>the frame has %1 bytes, more than a container holds</source>
        <translation>il fotogramma ha %1 byte, più di quanti un contenitore ne contenga</translation>
    </message>
    <message>
        <source>the frame has %1 bytes, the container's frames have %2</source>
        <translation>il frame ha %1 byte, quelli del contenitore %2</translation>
    </message>
    <message>
        <source>the frame's stored position lies outside the frame area</source>
        <translation>la posizione salvata del frame è fuori dall'area dei frame</translation>
    </message>
    <message>
        <source>Cannot read value (key:%1), storage is closed</source>
        <translation>Impossibile leggere il valore (chiave: %1), l'archivio è chiuso</translation>
    </message>
    <message>
        <source>Cannot write value (key:%1), storage is closed</source>
        <translation>Impossibile scrivere il valore (chiave: %1), l'archivio è chiuso</translation>
    </message>
    <message>
        <source>Cannot write value (key:%1), storage is read-only</source>
        <translation>Impossibile scrivere il valore (chiave: %1), l'archivio è di sola lettura</translation>
    </message>
    <message>
        <source>Cannot begin a journal, storage is not open for writing</source>
        <translation>Impossibile iniziare un giornale, l'archivio non è aperto in scrittura</translation>
    </message>
    <message>
        <source>Cannot begin a journal on a container that holds frames</source>
        <translation>Impossibile iniziare un giornale su un contenitore che contiene frame</translation>
    </message>
    <message>
        <source>The file is too large to be read (%1 bytes)</source>
        <translation>Il file è troppo grande per essere letto (%1 byte)</translation>
    </message>
    <message>
        <source>The file was cut short while it was read, at %1 of %2 bytes</source>
        <translation>Il file è stato accorciato durante la lettura, a %1 di %2 byte</translation>
    </message>
    <message>
        <source>Not enough memory to read the file</source>
        <translation>Memoria insufficiente per leggere il file</translation>
    </message>
    <message>
        <source>The recording was interrupted before its first frames reached the disk</source>
        <translation>La registrazione è stata interrotta prima che i primi frame raggiungessero il disco</translation>
    </message>
    <message>
        <source>No frame of the recording could be recovered</source>
        <translation>Nessun frame della registrazione è stato recuperato</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>spazio esaurito sul disco</translation>
    </message>
    <message>
        <source>no permission to write there</source>
        <translation>nessun permesso di scrittura in quella posizione</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>il disco è di sola lettura</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>il nome è troppo lungo</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la cartella non esiste</translation>
    </message>
</context>
<context>
    <name>HelpDisplayDock</name>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>This item has no help page.</source>
        <translation>Questo elemento non ha una pagina di guida.</translation>
    </message>
</context>
<context>
    <name>HelpPageCatalogue</name>
    <message>
        <source>Choices: %1</source>
        <translation>Scelte: %1</translation>
    </message>
    <message>
        <source>Limits: %1 to %2</source>
        <translation>Limiti: da %1 a %2</translation>
    </message>
    <message>
        <source>Limits: at least %1</source>
        <translation>Limiti: almeno %1</translation>
    </message>
    <message>
        <source>Limits: at most %1</source>
        <translation>Limiti: al massimo %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Unit: %1</source>
        <translation>Unità: %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Indice</translation>
    </message>
</context>
<context>
    <name>HighPrf</name>
    <message>
        <source>PRF above %1 Hz may cause phantom echoes.</source>
        <translation>Una PRF superiore a %1 Hz può causare echi fantasma.</translation>
    </message>
</context>
<context>
    <name>HighScanPower</name>
    <message>
        <source>Power consumption above usual, expect shorter battery autonomy. Tip: Try lowering scan PRFs, max frame rate, or shortening inspection distances (start + range paths).</source>
        <translation>Consumo superiore al normale: l'autonomia della batteria sarà minore. Suggerimento: ridurre le PRF delle scansioni o la frequenza fotogrammi massima, o accorciare le distanze di ispezione (percorso iniziale + intervallo).</translation>
    </message>
</context>
<context>
    <name>HighVoltage</name>
    <message>
        <source>Constantly using voltage &gt; 200V may cause premature probe wear, especially for high freq. probes.</source>
        <translation>L'uso continuo di tensioni &gt; 200 V può usurare precocemente le sonde, soprattutto ad alta frequenza.</translation>
    </message>
</context>
<context>
    <name>Inspection</name>
    <message>
        <source>%1: the acquisition time of this scan is undefined</source>
        <translation>%1: il tempo di acquisizione di questa scansione non è definito</translation>
    </message>
    <message>
        <source>The scan axis step is not a finite length</source>
        <translation>Il passo dell'asse di scansione non è una lunghezza finita</translation>
    </message>
</context>
<context>
    <name>Inspection::RecordingDeviceReady</name>
    <message>
        <source>The recording folder %1 is read-only.</source>
        <translation>La cartella di registrazione %1 è di sola lettura.</translation>
    </message>
    <message>
        <source>The recording device doesn't have enough free space to continue.</source>
        <translation>Il dispositivo di registrazione non ha spazio libero sufficiente per continuare.</translation>
    </message>
</context>
<context>
    <name>Inspection::ScanQty</name>
    <message>
        <source>Choose the number of simultaneous scans desired. The maximum number of scans is %1.</source>
        <translation>Scegliere il numero di scansioni simultanee. Il massimo è %1.</translation>
    </message>
</context>
<context>
    <name>Inspection::VoltageMono</name>
    <message>
        <source>Adjusts the voltage of square-wave pulsing for mono element scans.</source>
        <translation>Regola la tensione dell'impulso quadro delle scansioni monoelemento.</translation>
    </message>
    <message>
        <source>Voltage Mono</source>
        <translation>Tensione mono</translation>
    </message>
</context>
<context>
    <name>Inspection::VoltagePA</name>
    <message>
        <source>Adjusts the voltage of square-wave pulsing for phased-array scans.</source>
        <translation>Regola la tensione dell'impulso quadro delle scansioni a schiera fasata.</translation>
    </message>
    <message>
        <source>Voltage Phased Ar.</source>
        <translation>Tensione SF</translation>
    </message>
    <message>
        <source>Voltage Phased Array</source>
        <translation>Tensione a schiera fasata</translation>
    </message>
</context>
<context>
    <name>InspectionBox</name>
    <message>
        <source>Units:mm</source>
        <translation>Unità: mm</translation>
    </message>
    <message>
        <source>Units:in</source>
        <translation>Unità: in</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>Vista 3D</translation>
    </message>
    <message>
        <source>Part Datum</source>
        <translation>Origine pezzo</translation>
    </message>
    <message>
        <source>Wedge Ref</source>
        <translation>Rif. zoccolo</translation>
    </message>
    <message>
        <source>Grp Ref</source>
        <translation>Rif. gruppo</translation>
    </message>
    <message>
        <source>WEDGE View</source>
        <translation>Vista ZOCCOLO</translation>
    </message>
    <message>
        <source>PROBE View</source>
        <translation>Vista SONDA</translation>
    </message>
    <message>
        <source>PART View</source>
        <translation>Vista PEZZO</translation>
    </message>
    <message>
        <source>PLAN View</source>
        <translation>Vista PIANTA</translation>
    </message>
    <message>
        <source>R: Radius</source>
        <translation>R: raggio</translation>
    </message>
</context>
<context>
    <name>InterfaceTriggering</name>
    <message>
        <source>Recommend against using Interface Triggering with Beam Steering, low Focal Distance or Angular wedges.</source>
        <translation>Si sconsiglia il trigger sull'interfaccia con deflessione del fascio, distanza focale ridotta o zoccoli angolati.</translation>
    </message>
    <message>
        <source>Beam steering is not recommended while using Interface triggering.</source>
        <translation>La deflessione del fascio è sconsigliata con il trigger sull'interfaccia.</translation>
    </message>
    <message>
        <source>Focus may not be precise while using Interface triggering, we recommend a high focus distance.</source>
        <translation>Con il trigger sull'interfaccia la focalizzazione può essere imprecisa; si consiglia una distanza focale elevata.</translation>
    </message>
    <message>
        <source>Using an angular wedge is not recommended when Interface triggering is enabled.</source>
        <translation>Uno zoccolo angolato è sconsigliato con il trigger sull'interfaccia attivo.</translation>
    </message>
</context>
<context>
    <name>LScan::Angle</name>
    <message>
        <source>L-Scan angle</source>
        <translation>Angolo L-Scan</translation>
    </message>
    <message>
        <source> (When only 1 element is used, no beam stearing is possible.)</source>
        <translation> (Con un solo elemento non è possibile deflettere il fascio.)</translation>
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
        <translation> Vista dati 2D </translation>
    </message>
    <message>
        <source>Unable to add the curve</source>
        <translation>Impossibile aggiungere la curva</translation>
    </message>
    <message>
        <source>Unable to add a curve point</source>
        <translation>Impossibile aggiungere un punto di curva</translation>
    </message>
    <message>
        <source>Add Curve Point</source>
        <translation>Aggiungi punto curva</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors.</source>
        <translation>È stato raggiunto il numero massimo di cursori.</translation>
    </message>
    <message>
        <source>Unable to add cursor</source>
        <translation>Impossibile aggiungere il cursore</translation>
    </message>
    <message>
        <source>The velocity is now %1 m/s.</source>
        <translation>La velocità è ora di %1 m/s.</translation>
    </message>
    <message>
        <source>Velocity Calibration</source>
        <translation>Calibrazione della velocità</translation>
    </message>
    <message>
        <source>Wedge Delay Calibration</source>
        <translation>Calibrazione ritardo zoccolo</translation>
    </message>
    <message>
        <source>Sensitivity Calibration</source>
        <translation>Calibrazione della sensibilità</translation>
    </message>
    <message>
        <source>Calibrate the velocity on an A-scan of this scan: place its two gates on the echoes of the two reference reflectors given on the Scan page (Velocity Calibration), then click its Vel indicator or choose Velocity Calibration in its Add Cursor menu.</source>
        <translation>Calibrare la velocità su un A-Scan di questa scansione: porre i suoi due gate sugli echi dei due riflettori di riferimento indicati nella pagina Scansione (Calibrazione della velocità), poi fare clic sul suo indicatore Vel o scegliere Calibrazione della velocità nel suo menu Aggiungi cursore.</translation>
    </message>
    <message>
        <source>Sizing curves are built on an A-scan of this scan: add the curve there (Add Cursor).</source>
        <translation>Le curve di dimensionamento si creano su un A-Scan di questa scansione: aggiungere lì la curva (Aggiungi cursore).</translation>
    </message>
    <message>
        <source>Sizing Curves</source>
        <translation>Curve di dimensionamento</translation>
    </message>
    <message>
        <source>The wedge delay calibration is measured in the Wedge Delay Curve view of the "Calibration" layout: set its reference and zone on the Scan page (Wedge Delay Calibration), move the probe over the reference reflector, then choose Accept Calibration in that view's Add Cursor menu.</source>
        <translation>La calibrazione del ritardo dello zoccolo si misura nella vista Curva ritardo zoccolo del layout «Calibrazione»: impostarne riferimento e zona nella pagina Scansione (Calibrazione ritardo zoccolo), muovere la sonda sul riflettore di riferimento, poi scegliere Accetta calibrazione nel menu Aggiungi cursore di quella vista.</translation>
    </message>
    <message>
        <source>The sensitivity calibration is measured in the Sensitivity Curve view of the "Calibration" layout: set its reference and zone on the Scan page (Sensitivity Calibration), move the probe over the reference reflector, then choose Accept Calibration in that view's Add Cursor menu.</source>
        <translation>La calibrazione della sensibilità si misura nella vista Curva di sensibilità del layout «Calibrazione»: impostarne riferimento e zona nella pagina Scansione (Calibrazione della sensibilità), muovere la sonda sul riflettore di riferimento, poi scegliere Accetta calibrazione nel menu Aggiungi cursore di quella vista.</translation>
    </message>
    <message>
        <source>1 view is extracted from this view. The extracted view will be closed at the same time. Do you want to continue?</source>
        <translation>1 vista è estratta da questa vista. La vista estratta sarà chiusa contemporaneamente. Continuare?</translation>
    </message>
    <message numerus="yes">
        <source>%n views are extracted from this view. The extracted views will be closed at the same time. Do you want to continue?</source>
        <comment>To translator: write every plural form your language has.</comment>
        <translation><numerusform>%n vista è estratta da questa vista. Le viste estratte saranno chiuse contemporaneamente. Continuare?</numerusform><numerusform>%n viste sono estratte da questa vista. Le viste estratte saranno chiuse contemporaneamente. Continuare?</numerusform></translation>
    </message>
    <message>
        <source>Closing view</source>
        <translation>Chiusura della vista</translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors. Extract the view from an existing cursor or delete an unused cursor.</source>
        <translation>È stato raggiunto il numero massimo di cursori. Estrarre la vista da un cursore esistente o eliminare un cursore inutilizzato.</translation>
    </message>
    <message>
        <source>Can't create cursor for extraction, too many cursors!</source>
        <translation>Impossibile creare un cursore per l'estrazione: troppi cursori!</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Esporta immagine</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>Save to CSV file</source>
        <translation>Salva in file CSV</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Inviluppo</translation>
    </message>
    <message>
        <source>Envelope Minimum</source>
        <translation>Minimo dell'inviluppo</translation>
    </message>
    <message>
        <source>The envelope holds no data yet.</source>
        <translation>L'inviluppo non contiene ancora dati.</translation>
    </message>
    <message>
        <source>Extract From -- new cursor</source>
        <translation>Estrai da -- nuovo cursore</translation>
    </message>
    <message>
        <source>Extract From -- current cursor</source>
        <translation>Estrai da -- cursore attuale</translation>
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
        <translation>Vista dall'alto</translation>
    </message>
    <message>
        <source>Merged Top View</source>
        <translation>Vista dall'alto unita</translation>
    </message>
    <message>
        <source>End View</source>
        <translation>Vista frontale</translation>
    </message>
    <message>
        <source>C-Scan</source>
        <translation>C-Scan</translation>
    </message>
    <message>
        <source>Thickness B-Scan</source>
        <translation>B-Scan di spessore</translation>
    </message>
    <message>
        <source>Merged C-Scan</source>
        <translation>C-Scan unito</translation>
    </message>
    <message>
        <source>&amp;Quick Properties</source>
        <translation>Proprietà &amp;rapide</translation>
    </message>
</context>
<context>
    <name>LayoutFrame</name>
    <message>
        <source>No view</source>
        <translation>Nessuna vista</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nuovo file</translation>
    </message>
</context>
<context>
    <name>LayoutItemDefault</name>
    <message>
        <source>Drag-and-drop view here ...</source>
        <translation>Trascinare una vista qui...</translation>
    </message>
</context>
<context>
    <name>LayoutItemMeasurement</name>
    <message>
        <source>Add Measurement</source>
        <translation>Aggiungi misura</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Misure</translation>
    </message>
</context>
<context>
    <name>LayoutItemSummary</name>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Ispezione</translation>
    </message>
    <message>
        <source>Weld</source>
        <translation>Saldatura</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Sonda</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scansione</translation>
    </message>
    <message>
        <source>Probe / Wedge %1</source>
        <translation>Sonda / zoccolo %1</translation>
    </message>
    <message>
        <source>Scan %1</source>
        <translation>Scansione %1</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Sonda %1</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome del file</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nuovo file</translation>
    </message>
    <message>
        <source>%1 per frame</source>
        <translation>%1 per frame</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Pezzo</translation>
    </message>
    <message>
        <source>Velocity ( %1: %2, %3: %4 )</source>
        <translation>Velocità ( %1: %2, %3: %4 )</translation>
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
        <translation>Codificato %1D</translation>
    </message>
    <message>
        <source>%1D Encoded ( Expected File Size : %2 )</source>
        <translation>Codificato %1D ( dimensione file prevista: %2 )</translation>
    </message>
    <message>
        <source>Probe / Wedge</source>
        <translation>Sonda / zoccolo</translation>
    </message>
    <message>
        <source>Probe %1 ( 1D, %2 Elements, %3 )</source>
        <translation>Sonda %1 ( 1D, %2 elementi, %3 )</translation>
    </message>
    <message>
        <source>Probe %1 ( 2D, %2x%3 Elements, %4 )</source>
        <translation>Sonda %1 ( 2D, %2x%3 elementi, %4 )</translation>
    </message>
    <message>
        <source>Probe %1 ( %2, %3 )</source>
        <translation>Sonda %1 ( %2, %3 )</translation>
    </message>
    <message>
        <source>Model ( %1 )</source>
        <translation>Modello ( %1 )</translation>
    </message>
    <message>
        <source>Error : %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Wedge %1 ( Flat, %2 )</source>
        <translation>Zoccolo %1 ( piatto, %2 )</translation>
    </message>
    <message>
        <source>Wedge %1 ( Angular, %2, %3 %4, %5 %6 )</source>
        <translation>Zoccolo %1 ( angolato, %2, %3 %4, %5 %6 )</translation>
    </message>
    <message>
        <source>Wedge %1 ( Angular, %2, %3 %4 )</source>
        <translation>Zoccolo %1 ( angolato, %2, %3 %4 )</translation>
    </message>
    <message>
        <source>No Wedge</source>
        <translation>Senza zoccolo</translation>
    </message>
    <message>
        <source>Path ( Start %1, Range %2, %3 )</source>
        <translation>Percorso ( inizio %1, intervallo %2, %3 )</translation>
    </message>
    <message>
        <source>Scan %1 ( %3, %2 %4 )</source>
        <translation>Scansione %1 ( %3, %2 %4 )</translation>
    </message>
    <message>
        <source>Angle ( Start %1, Stop %2, Resolution %3 )</source>
        <translation>Angolo ( inizio %1, fine %2, risoluzione %3 )</translation>
    </message>
    <message>
        <source>Elements Used ( TX %1-%2, RX %3-%4 )</source>
        <translation>Elementi usati ( TX %1-%2, RX %3-%4 )</translation>
    </message>
    <message>
        <source>Scan %1 ( %2, %3 )</source>
        <translation>Scansione %1 ( %2, %3 )</translation>
    </message>
    <message>
        <source>Angle ( Angle %1, %2 )</source>
        <translation>Angolo ( angolo %1, %2 )</translation>
    </message>
    <message>
        <source>Double Resolution</source>
        <translation>Doppia risoluzione</translation>
    </message>
    <message>
        <source>Standard Resolution</source>
        <translation>Risoluzione standard</translation>
    </message>
    <message>
        <source>Element Used ( TX %1-%2, RX %3-%4 )</source>
        <translation>Elementi usati ( TX %1-%2, RX %3-%4 )</translation>
    </message>
    <message>
        <source>Scan %1 ( %2 )</source>
        <translation>Scansione %1 ( %2 )</translation>
    </message>
</context>
<context>
    <name>Leaf</name>
    <message>
        <source>available choices don't include "%1"</source>
        <translation>le scelte disponibili non includono «%1»</translation>
    </message>
    <message>
        <source>"%1" is not a valid selection</source>
        <translation>«%1» non è una scelta valida</translation>
    </message>
    <message>
        <source>item "%1" not found on %2</source>
        <translation>elemento «%1» non trovato in %2</translation>
    </message>
    <message>
        <source>%1: "%2" is an invalid value</source>
        <translation>%1: «%2» è un valore non valido</translation>
    </message>
    <message>
        <source>%1: "%2" is out of range (min:"%3", max:"%4")</source>
        <translation>%1: «%2» è fuori intervallo (min: «%3», max: «%4»)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
</context>
<context>
    <name>LongWork</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>MainTabWidget</name>
    <message>
        <source>Sheet %1</source>
        <translation>Foglio %1</translation>
    </message>
    <message>
        <source>Rename sheet</source>
        <translation>Rinomina foglio</translation>
    </message>
    <message>
        <source>Enter the new name:</source>
        <translation>Inserire il nuovo nome:</translation>
    </message>
    <message>
        <source>Do you really want to clear sheet "%1" ?</source>
        <translation>Svuotare davvero il foglio «%1»?</translation>
    </message>
    <message>
        <source>Do you really want to delete sheet "%1" ?</source>
        <translation>Eliminare davvero il foglio «%1»?</translation>
    </message>
    <message>
        <source>Error copying sheet: %1</source>
        <translation>Errore durante la copia del foglio: %1</translation>
    </message>
    <message>
        <source>Error copying sheet</source>
        <translation>Errore durante la copia del foglio</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operazione non consentita</translation>
    </message>
    <message>
        <source>Cannot save empty layout.</source>
        <translation>Impossibile salvare un layout vuoto.</translation>
    </message>
    <message>
        <source>This layout could not be saved because it contains views extracted from multiple files.  To save your current session, use "File-&gt;Save Session" instead.</source>
        <translation>Impossibile salvare questo layout perché contiene viste estratte da più file.  Per salvare la sessione attuale usare invece «File-&gt;Salva sessione».</translation>
    </message>
    <message>
        <source>Cannot save config layout.</source>
        <translation>Impossibile salvare il layout di configurazione.</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Operazione non supportata</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Salva layout</translation>
    </message>
    <message>
        <source>Error while saving layout:
</source>
        <translation>Errore durante il salvataggio del layout:
</translation>
    </message>
    <message>
        <source>Could not create directory %1.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>Menu_Category</name>
    <message>
        <source>Report Info</source>
        <translation>Informazioni del rapporto</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Impostazioni del rapporto</translation>
    </message>
    <message>
        <source>Hardware Settings</source>
        <translation>Impostazioni hardware</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>GPIO/Trundler</source>
        <translation>GPIO/Carrello</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Annotazioni</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Scan Axis</source>
        <translation>Asse di scansione</translation>
    </message>
    <message>
        <source>Index Axis</source>
        <translation>Asse indice</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Identifiers</source>
        <translation>Identificativi</translation>
    </message>
    <message>
        <source>Weld Geometry</source>
        <translation>Geometria della saldatura</translation>
    </message>
    <message>
        <source>Calibration Block</source>
        <translation>Blocco di calibrazione</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Adv. Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Guadagno</translation>
    </message>
    <message>
        <source>Acquisition Area</source>
        <translation>Area di acquisizione</translation>
    </message>
    <message>
        <source>Focusing</source>
        <translation>Focalizzazione</translation>
    </message>
    <message>
        <source>TX</source>
        <translation>TX</translation>
    </message>
    <message>
        <source>RX</source>
        <translation>RX</translation>
    </message>
    <message>
        <source>Probe Connect</source>
        <translation>Collegamento sonda</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elementi</translation>
    </message>
    <message>
        <source>TOFD</source>
        <translation>TOFD</translation>
    </message>
    <message>
        <source>Straightening</source>
        <translation>Raddrizzamento</translation>
    </message>
    <message>
        <source>LW Removal</source>
        <translation>Rimozione OL</translation>
    </message>
    <message>
        <source>DGS Options</source>
        <translation>Opzioni DGS</translation>
    </message>
    <message>
        <source>DAC Options</source>
        <translation>Opzioni DAC</translation>
    </message>
    <message>
        <source>Sizing Curves</source>
        <translation>Curve di dimensionamento</translation>
    </message>
    <message>
        <source>Velocity Calibration</source>
        <translation>Calibrazione della velocità</translation>
    </message>
    <message>
        <source>Wedge Delay Calibration</source>
        <translation>Calibrazione ritardo zoccolo</translation>
    </message>
    <message>
        <source>Sensitivity Calibration</source>
        <translation>Calibrazione della sensibilità</translation>
    </message>
    <message>
        <source>Encoding Area</source>
        <translation>Area di codifica</translation>
    </message>
    <message>
        <source>Probe/Wedge %1</source>
        <translation>Sonda/zoccolo %1</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Data Extraction</source>
        <translation>Estrazione dei dati</translation>
    </message>
    <message>
        <source>Overlays</source>
        <translation>Sovrapposizioni</translation>
    </message>
    <message>
        <source>Rulers &amp; Grids</source>
        <translation>Righelli e griglie</translation>
    </message>
    <message>
        <source>Palette Properties</source>
        <translation>Proprietà della palette</translation>
    </message>
    <message>
        <source>Scroll &amp; Zoom</source>
        <translation>Scorrimento e zoom</translation>
    </message>
    <message>
        <source>Graph Options</source>
        <translation>Opzioni del grafico</translation>
    </message>
    <message>
        <source>Beams</source>
        <translation>Fasci</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>Reference A-Scan</source>
        <translation>A-Scan di riferimento</translation>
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
        <translation>%1 è la frequenza di acquisizione consigliata per questa sonda.</translation>
    </message>
</context>
<context>
    <name>PaletteColor</name>
    <message>
        <source>Enter the position</source>
        <translation>Inserire la posizione</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posizione:</translation>
    </message>
</context>
<context>
    <name>PaletteRuler</name>
    <message>
        <source>&amp;Shrink</source>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <source>&amp;Expand</source>
        <translation>&amp;Espandi</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>Reimpo&amp;sta</translation>
    </message>
    <message>
        <source>&amp;Palette Editor</source>
        <translation>Editor delle &amp;tavolozze</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Proprietà</translation>
    </message>
</context>
<context>
    <name>PalettesDialogPrivate</name>
    <message>
        <source>&amp;New Palette</source>
        <translation>&amp;Nuova tavolozza</translation>
    </message>
    <message>
        <source>&amp;Import Palette</source>
        <translation>&amp;Importa tavolozza</translation>
    </message>
    <message>
        <source>&amp;Export Palette</source>
        <translation>&amp;Esporta tavolozza</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>New Palette</source>
        <translation>Nuova palette</translation>
    </message>
    <message>
        <source>Can't save palette, error: %1</source>
        <translation>Impossibile salvare la palette, errore: %1</translation>
    </message>
    <message>
        <source>Palette '%1' saved as '%2'.</source>
        <translation>Palette «%1» salvata come «%2».</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Palette renamed to '%1'.</source>
        <translation>Palette rinominata in «%1».</translation>
    </message>
    <message>
        <source>Save As New Palette</source>
        <translation>Salva come nuova palette</translation>
    </message>
    <message>
        <source>Palette name:</source>
        <translation>Nome della palette:</translation>
    </message>
    <message>
        <source>Palette Editor</source>
        <translation>Editor delle palette</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Palette Name:</source>
        <translation>Nome della palette:</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Rinomina...</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Scala:</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Nessun dato</translation>
    </message>
    <message>
        <source>No IFT</source>
        <translation>Senza IFT</translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation>Filtrato</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The palette has been modified.</source>
        <translation>La palette è stata modificata.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <source>&amp;Discard Changes</source>
        <translation>&amp;Scarta le modifiche</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Open Palette File</source>
        <translation>Apri un file di palette</translation>
    </message>
    <message>
        <source>Xml Files (*.xml)</source>
        <translation>File XML (*.xml)</translation>
    </message>
    <message>
        <source>Empty palette: Palette must have at least 2 color elements.</source>
        <translation>Palette vuota: una palette deve avere almeno 2 colori.</translation>
    </message>
    <message>
        <source>Palette file '%1' loaded.</source>
        <translation>File di palette «%1» caricato.</translation>
    </message>
    <message>
        <source>Palette file '%1' could not be imported.</source>
        <translation>Impossibile importare il file di palette «%1».</translation>
    </message>
    <message>
        <source>Rename Palette</source>
        <translation>Rinomina la palette</translation>
    </message>
    <message>
        <source>Save Palette As</source>
        <translation>Salva la palette con nome</translation>
    </message>
    <message>
        <source>Xml files (*.xml)</source>
        <translation>File XML (*.xml)</translation>
    </message>
</context>
<context>
    <name>ParamDoc</name>
    <message>
        <source>Load XML file.</source>
        <translation>Carica il file XML.</translation>
    </message>
    <message>
        <source>No Parameter file specified.</source>
        <translation>Nessun file di parametri indicato.</translation>
    </message>
    <message>
        <source>Parameter file %1 doesn't exist.</source>
        <translation>Il file di parametri %1 non esiste.</translation>
    </message>
    <message>
        <source>Entry %1 not a file.</source>
        <translation>La voce %1 non è un file.</translation>
    </message>
    <message>
        <source>Parameter file %1 is not readable.</source>
        <translation>Il file di parametri %1 non è leggibile.</translation>
    </message>
    <message>
        <source>Parameter file %1 could not be opened.</source>
        <translation>Impossibile aprire il file di parametri %1.</translation>
    </message>
    <message>
        <source>Parameter file %1 XML parsing error: %2 at %3:%4.</source>
        <translation>File di parametri %1: errore di lettura XML: %2 in %3:%4.</translation>
    </message>
    <message>
        <source>Cannot save the parameter document: "%1" is not a valid XML element name (%2).</source>
        <translation>Impossibile salvare il documento dei parametri: «%1» non è un nome di elemento XML valido (%2).</translation>
    </message>
    <message>
        <source>Save %1 to XML file.</source>
        <translation>Salva %1 in un file XML.</translation>
    </message>
</context>
<context>
    <name>ParamItemDelegate</name>
    <message>
        <source>%1: %2 is out of range (min: %3, max: %4), limited to %5</source>
        <translation>%1: %2 è fuori intervallo (min: %3, max: %4), limitato a %5</translation>
    </message>
</context>
<context>
    <name>ParamListView</name>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to replace it?</source>
        <translation>Il file %1 esiste già.
Sostituirlo?</translation>
    </message>
</context>
<context>
    <name>Paremeter::BeamIntersectionDepth</name>
    <message>
        <source>Beam Inter</source>
        <translation>Inters. fasci</translation>
    </message>
    <message>
        <source>Beam Intersection</source>
        <translation>Intersezione dei fasci</translation>
    </message>
    <message>
        <source>Beam intersection depth.</source>
        <translation>Profondità d'intersezione dei fasci.</translation>
    </message>
</context>
<context>
    <name>Paremeter::BeamIntersectionDepthPct</name>
    <message>
        <source>Beam Inter Pct</source>
        <translation>Inters. fasci %</translation>
    </message>
    <message>
        <source>Beam Intersection Percentage</source>
        <translation>Percentuale d'intersezione dei fasci</translation>
    </message>
    <message>
        <source>Beam intersection depth percentage.</source>
        <translation>Profondità d'intersezione dei fasci in percentuale.</translation>
    </message>
</context>
<context>
    <name>PreferenceDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>You need to restart the application to see these changes.</source>
        <translation>Riavviare l'applicazione per vedere queste modifiche.</translation>
    </message>
</context>
<context>
    <name>ProbeParamListView</name>
    <message>
        <source>Load file</source>
        <translation>Carica file</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Salva file</translation>
    </message>
</context>
<context>
    <name>ProbesPinOverlap</name>
    <message>
        <source>Some PA probes are mapped to the same pins, adjust Probe First Element Pin #.</source>
        <translation>Alcune sonde PA usano gli stessi pin; regolare il n. di pin del primo elemento.</translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>This product does not support Mono Element setups.</source>
        <translation>Questo prodotto non supporta configurazioni monoelemento.</translation>
    </message>
    <message>
        <source>This product does not support Phased Array setups.</source>
        <translation>Questo prodotto non supporta configurazioni a schiera fasata.</translation>
    </message>
    <message>
        <source>Quantity of PA probes is over the limit of %1.</source>
        <translation>Il numero di sonde PA supera il limite di %1.</translation>
    </message>
    <message>
        <source>Quantity of Mono-Element (incl. TOFD) probes is over the limit of %1.</source>
        <translation>Il numero di sonde monoelemento (TOFD incluse) supera il limite di %1.</translation>
    </message>
    <message>
        <source>Quantity of probes is over the limit of %1.</source>
        <translation>Il numero di sonde supera il limite di %1.</translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>View Properties</source>
        <translation>Proprietà della vista</translation>
    </message>
    <message>
        <source>Cursor Properties</source>
        <translation>Proprietà del cursore</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Parse error at line %1, 
 column %2:
%3</source>
        <translation>Errore di analisi alla riga %1, 
 colonna %2:
%3</translation>
    </message>
    <message>
        <source>Error writing to file %1:
%2</source>
        <translation>Errore durante la scrittura del file %1:
%2</translation>
    </message>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>elementi annidati oltre %1 livelli</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2</source>
        <translation>Impossibile aprire il file %1:
%2</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 File</source>
        <translation>File %1</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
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
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salva tutti</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sì &amp;a tutti</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a tutti</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Ripristina valori predefiniti</translation>
    </message>
</context>
<context>
    <name>RecordingDevice</name>
    <message>
        <source>Recording device is running low on disk space (%1 Mbytes available). Consider using another device.</source>
        <translation>Il dispositivo di registrazione ha poco spazio (%1 MB disponibili). Valutare l'uso di un altro dispositivo.</translation>
    </message>
</context>
<context>
    <name>RecordingRecovery</name>
    <message>
        <source>Unrecovered recordings</source>
        <translation>Registrazioni non recuperate</translation>
    </message>
    <message>
        <source>A recording was interrupted before it was saved:
%1

Recover it? It opens as a new data file with every frame up to its last checkpoint. If not, it is kept in "%2".</source>
        <translation>Una registrazione è stata interrotta prima del salvataggio:
%1

Recuperarla? Si apre come nuovo file di dati con tutti i frame fino all'ultimo punto di controllo. Altrimenti resta in «%2».</translation>
    </message>
    <message>
        <source>Recover recording</source>
        <translation>Recupera registrazione</translation>
    </message>
    <message>
        <source>Recovering %1...</source>
        <translation>Recupero di %1...</translation>
    </message>
    <message>
        <source>The recording %1 could not be recovered and stays where it is: %2</source>
        <translation>Non è stato possibile recuperare la registrazione %1, che resta dove si trova: %2</translation>
    </message>
    <message>
        <source>The recording %1 could not be recovered. It is kept as %2.</source>
        <translation>Non è stato possibile recuperare la registrazione %1. È conservata come %2.</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>Create Report</source>
        <translation>Crea rapporto</translation>
    </message>
    <message>
        <source>Report logo:</source>
        <translation>Logo del rapporto:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Image files (*.png *.bmp *.jpg)</source>
        <translation>File immagine (*.png *.bmp *.jpg)</translation>
    </message>
    <message>
        <source>Could not import file %1: %2</source>
        <translation>Impossibile importare il file %1: %2</translation>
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
        <translation>Profondità</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>DS</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Ampiezza</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Fascio</translation>
    </message>
    <message>
        <source>Scan Frame</source>
        <translation>Frame di scansione</translation>
    </message>
    <message>
        <source>Index Frame</source>
        <translation>Frame indice</translation>
    </message>
    <message>
        <source>Scan Axis</source>
        <translation>Asse di scansione</translation>
    </message>
    <message>
        <source>Index Axis</source>
        <translation>Asse indice</translation>
    </message>
    <message>
        <source>Cross (SD/Depth)</source>
        <translation>Croce (DS/profondità)</translation>
    </message>
    <message>
        <source>Cross (SD/ScanDist)</source>
        <translation>Croce (DS/dist. scansione)</translation>
    </message>
    <message>
        <source>Cross (Depth/ScanDist)</source>
        <translation>Croce (profondità/dist. scansione)</translation>
    </message>
    <message>
        <source>ERS</source>
        <translation>ERS</translation>
    </message>
    <message>
        <source>Ref Ampl</source>
        <translation>Ampl. rif.</translation>
    </message>
    <message>
        <source>Ref dB</source>
        <translation>dB rif.</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Picco</translation>
    </message>
    <message>
        <source>[Top, Left]</source>
        <translation>[Alto, sinistra]</translation>
    </message>
    <message>
        <source>[Bot, Right]</source>
        <translation>[Basso, destra]</translation>
    </message>
    <message>
        <source>(Peak)</source>
        <translation>(Picco)</translation>
    </message>
    <message>
        <source>(Flank)</source>
        <translation>(Fianco)</translation>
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
        <translation>Vers. file</translation>
    </message>
    <message>
        <source>Data File Vers.</source>
        <translation>Vers. file dati</translation>
    </message>
    <message>
        <source>Inspection Date</source>
        <translation>Data dell'ispezione</translation>
    </message>
    <message>
        <source>Legend :</source>
        <translation>Legenda:</translation>
    </message>
    <message>
        <source>Abbrev.</source>
        <translation>Abbrev.</translation>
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
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Path Length</source>
        <translation>Lunghezza del percorso</translation>
    </message>
    <message>
        <source>Surface Dist.</source>
        <translation>Dist. superficie</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Scan </source>
        <translation>Scansione </translation>
    </message>
    <message>
        <source> Cursor</source>
        <translation> Cursore</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Peak </source>
        <translation>Picco </translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Croce</translation>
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
        <translation>, n. di serie dello strumento: %1</translation>
    </message>
    <message>
        <source>Inspection Report</source>
        <translation>Rapporto di ispezione</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>(End)</source>
        <translation>(Fine)</translation>
    </message>
    <message>
        <source>Scan %1</source>
        <translation>Scansione %1</translation>
    </message>
    <message>
        <source>Signal Processing*</source>
        <translation>Elaborazione del segnale*</translation>
    </message>
    <message>
        <source>Gain, Ref</source>
        <translation>Guadagno, rif.</translation>
    </message>
    <message>
        <source>Start/Stop Path</source>
        <translation>Percorso iniziale/finale</translation>
    </message>
    <message>
        <source>Focal [Type, Dist]</source>
        <translation>Fuoco [tipo, dist.]</translation>
    </message>
    <message>
        <source>Start/Stop Angle</source>
        <translation>Angolo iniziale/finale</translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation>Distanza focale</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Ispezione</translation>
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
        <translation>Pezzo</translation>
    </message>
    <message>
        <source>Warning Messages</source>
        <translation>Messaggi di avviso</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Sonda %1</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Encoder parameters</source>
        <translation>Parametri dell'encoder</translation>
    </message>
    <message>
        <source>DGS Parameters</source>
        <translation>Parametri DGS</translation>
    </message>
    <message>
        <source>Weld %1</source>
        <translation>Saldatura %1</translation>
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
        <translation>Intervallo angolare della zona</translation>
    </message>
    <message>
        <source>Calibration zone angle range.</source>
        <translation>Intervallo angolare della zona di calibrazione.</translation>
    </message>
</context>
<context>
    <name>SScan::CalibrationZoneAngleStart</name>
    <message>
        <source>Zone Angle Start</source>
        <translation>Angolo iniziale della zona</translation>
    </message>
    <message>
        <source>Calibration zone starting angle.</source>
        <translation>Angolo iniziale della zona di calibrazione.</translation>
    </message>
</context>
<context>
    <name>Sampling</name>
    <message>
        <source>Suggesting sampling resolution between %1 and %2.</source>
        <translation>Risoluzione di campionamento suggerita tra %1 e %2.</translation>
    </message>
    <message>
        <source>%1 samples/%3 may create large data files (sugg. under %2).</source>
        <translation>%1 campioni/%3 possono creare file di dati grandi (sugg. sotto %2).</translation>
    </message>
    <message>
        <source>%1 samples/%3 is a low sampling resolution (sugg. above %2).</source>
        <translation>%1 campioni/%3 è una risoluzione di campionamento bassa (sugg. sopra %2).</translation>
    </message>
</context>
<context>
    <name>SaveFilesDialog</name>
    <message>
        <source>Save Changes</source>
        <translation>Salva modifiche</translation>
    </message>
    <message>
        <source>The following files have unsaved changes.  Select files to save:</source>
        <translation>I file seguenti hanno modifiche non salvate.  Scegliere i file da salvare:</translation>
    </message>
    <message>
        <source>Do not Save</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>&lt;New File&gt;</source>
        <translation>&lt;Nuovo file&gt;</translation>
    </message>
    <message>
        <source>recovered, not yet saved</source>
        <translation>recuperato, non ancora salvato</translation>
    </message>
    <message>
        <source>The following files are not saved yet or have unsaved changes.  Select files to save:</source>
        <translation>I file seguenti non sono ancora stati salvati o hanno modifiche non salvate.  Scegliere i file da salvare:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salva tutto</translation>
    </message>
    <message>
        <source>Save Selected</source>
        <translation>Salva selezione</translation>
    </message>
</context>
<context>
    <name>SaveLayoutDialog</name>
    <message>
        <source>Layout Properties</source>
        <translation>Proprietà del layout</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
</context>
<context>
    <name>SaveSessionDialog</name>
    <message>
        <source>Save Session...</source>
        <translation>Salva sessione...</translation>
    </message>
    <message>
        <source>Do not Save</source>
        <translation>Non salvare</translation>
    </message>
</context>
<context>
    <name>Scan::WaveMode</name>
    <message>
        <source>Using selected wave mode, given the current wedge (%1) and the part velocities, the refracted beam doesn't penetrate material.</source>
        <translation>Con il modo d'onda scelto, lo zoccolo attuale (%1) e le velocità del pezzo, il fascio rifratto non penetra il materiale.</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneBeamRange</name>
    <message>
        <source>Zone Beam Range</source>
        <translation>Intervallo fasci della zona</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneBeamStart</name>
    <message>
        <source>Zone Beam Start</source>
        <translation>Fascio iniziale della zona</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneUserRange</name>
    <message>
        <source>Box Range Depth</source>
        <translation>Interv. prof. riquadro</translation>
    </message>
    <message>
        <source>Box Range Path</source>
        <translation>Interv. percorso riquadro</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneUserStart</name>
    <message>
        <source>Box Start Depth</source>
        <translation>Prof. iniz. riquadro</translation>
    </message>
    <message>
        <source>Box Start Path</source>
        <translation>Percorso iniz. riquadro</translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayCorrection</name>
    <message>
        <source>%1 of %2: FL %3 doesn't intersect</source>
        <translation>%1 di %2: la LF %3 non interseca</translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayReference</name>
    <message>
        <source>Reference Path</source>
        <translation>Percorso di riferimento</translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayTolerance</name>
    <message>
        <source>Tolerance Path</source>
        <translation>Tolleranza di percorso</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Unable to load layout</source>
        <translation>Impossibile caricare il layout</translation>
    </message>
    <message>
        <source>The layout has no sheet %1.</source>
        <translation>Il layout non ha il foglio %1.</translation>
    </message>
    <message>
        <source>Unable to load layout: Would create too many views.</source>
        <translation>Impossibile caricare il layout: creerebbe troppe viste.</translation>
    </message>
    <message>
        <source>Unable to load layout: It was made for other scans than those of this file.</source>
        <translation>Impossibile caricare il layout: è stato creato per scansioni diverse da quelle di questo file.</translation>
    </message>
    <message>
        <source>Configuration details</source>
        <translation>Dettagli della configurazione</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Data Options</source>
        <translation>Opzioni dei dati</translation>
    </message>
    <message>
        <source>Can generate large files</source>
        <translation>Può generare file grandi</translation>
    </message>
    <message>
        <source>Data Format:</source>
        <translation>Formato dei dati:</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Ampiezza</translation>
    </message>
    <message>
        <source>Raw Data</source>
        <translation>Dati grezzi</translation>
    </message>
    <message>
        <source>Scan(s):</source>
        <translation>Scansione/i:</translation>
    </message>
    <message>
        <source>All scan(s)</source>
        <translation>Tutte le scansioni</translation>
    </message>
    <message>
        <source>Frame from:</source>
        <translation>Frame da:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>a:</translation>
    </message>
    <message>
        <source>FL from:</source>
        <translation>LF da:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Export CSV to...</source>
        <translation>Esporta CSV in...</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>Error creating report file.</source>
        <translation>Errore durante la creazione del file di rapporto.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>Save report as...</source>
        <translation>Salva rapporto con nome...</translation>
    </message>
    <message>
        <source>Report files (*.pdf)</source>
        <translation>File di rapporto (*.pdf)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
    <message>
        <source>In Progress... Please wait...</source>
        <translation>In corso... Attendere...</translation>
    </message>
</context>
<context>
    <name>SheetTabsPlaceholder</name>
    <message>
        <source>Sheet %1</source>
        <translation>Foglio %1</translation>
    </message>
</context>
<context>
    <name>SizingCurveCommands</name>
    <message>
        <source>No sizing curve of this kind.</source>
        <translation>Nessuna curva di dimensionamento di questo tipo.</translation>
    </message>
    <message>
        <source>This sizing curve needs a fully rectified signal: set the scan's rectification to Full.</source>
        <translation>Questa curva di dimensionamento richiede un segnale raddrizzato a onda intera: impostare il raddrizzamento della scansione su Intero.</translation>
    </message>
    <message>
        <source>The scan refused this sizing curve.</source>
        <translation>La scansione ha rifiutato questa curva di dimensionamento.</translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors.</source>
        <translation>È stato raggiunto il numero massimo di cursori.</translation>
    </message>
    <message>
        <source>Add a DAC, DGS or TCG curve to the A-scan first (Add Cursor).</source>
        <translation>Aggiungere prima una curva DAC, DGS o TCG all'A-Scan (Aggiungi cursore).</translation>
    </message>
    <message>
        <source>The echo in the reference gate already had a point on the curve: that point was measured again. Move the reference gate to the next echo to add a point.</source>
        <translation>L'eco nel gate di riferimento aveva già un punto sulla curva: quel punto è stato misurato di nuovo. Spostare il gate di riferimento sull'eco successiva per aggiungere un punto.</translation>
    </message>
</context>
<context>
    <name>UtDataFileReader</name>
    <message>
        <source>A frame of the file cannot be read.
%1</source>
        <translation>Un frame del file non può essere letto.
%1</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>Errore di lettura</translation>
    </message>
</context>
<context>
    <name>VelocityCalibration</name>
    <message>
        <source>%1 moved with the velocity from start %2, width %3 to start %4, width %5.</source>
        <translation>%1 si è spostato con la velocità da inizio %2, larghezza %3 a inizio %4, larghezza %5.</translation>
    </message>
    <message>
        <source>Its end passed the end of the range (%1) and was cut at %2.</source>
        <translation>La sua fine superava la fine dell'intervallo (%1) ed è stata tagliata a %2.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: no view.</source>
        <translation>Impossibile calibrare la velocità: nessuna vista.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the A-scan needs two gates, one on the echo of each reference reflector.</source>
        <translation>Impossibile calibrare la velocità: l'A-Scan richiede due gate, uno sull'eco di ciascun riflettore di riferimento.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: no echo was detected in gate %1.</source>
        <translation>Impossibile calibrare la velocità: nessun eco rilevato nel gate %1.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the echoes give %1 mm/µs, which no material has. Check the gates and the reference reflectors.</source>
        <translation>Impossibile calibrare la velocità: gli echi danno %1 mm/µs, valore di nessun materiale. Verificare i gate e i riflettori di riferimento.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: %1</source>
        <translation>Impossibile calibrare la velocità: %1</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the configuration refused %1 mm/µs.</source>
        <translation>Impossibile calibrare la velocità: la configurazione ha rifiutato %1 mm/µs.</translation>
    </message>
    <message>
        <source>The gates could not be checked against the end of the range: %1</source>
        <translation>Non è stato possibile verificare i gate rispetto alla fine dell'intervallo: %1</translation>
    </message>
</context>
<context>
    <name>View2dData::MasterCursor</name>
    <message>
        <source>Data Gate</source>
        <translation>Gate dei dati</translation>
    </message>
    <message>
        <source>Gate used for data extraction.</source>
        <translation>Gate usato per l'estrazione dei dati.</translation>
    </message>
</context>
<context>
    <name>View2dData::ReferenceCursor</name>
    <message>
        <source>Reference Gate</source>
        <translation>Gate di riferimento</translation>
    </message>
    <message>
        <source>Gate to use for reference extraction.</source>
        <translation>Gate da usare per l'estrazione del riferimento.</translation>
    </message>
</context>
<context>
    <name>ViewsAndExtractionsTreeView</name>
    <message>
        <source>Rename Layout</source>
        <translation>Rinomina layout</translation>
    </message>
    <message>
        <source>Error while saving layout:
</source>
        <translation>Errore durante il salvataggio del layout:
</translation>
    </message>
    <message>
        <source>Do you really want to delete layout "%1" ?</source>
        <translation>Eliminare davvero il layout «%1»?</translation>
    </message>
    <message>
        <source>Could not delete file %1</source>
        <translation>Impossibile eliminare il file %1</translation>
    </message>
</context>
<context>
    <name>WedgeParamListView</name>
    <message>
        <source>Load file</source>
        <translation>Carica file</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Salva file</translation>
    </message>
</context>
<context>
    <name>WedgePosition::MasterProbeName</name>
    <message>
        <source>The probe to follow.</source>
        <translation>La sonda da seguire.</translation>
    </message>
</context>
<context>
    <name>YCurveCursorSizing</name>
    <message>
        <source>The echo against the curve at the reference gain, compensated for the gain above it. With reference correction off the curve is drawn at the reference gain.</source>
        <translation>L'eco rispetto alla curva al guadagno di riferimento, compensato per il guadagno al di sopra di esso. Senza correzione di riferimento la curva è disegnata al guadagno di riferimento.</translation>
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
        <translation>Impossibile aggiungere il punto TCG, nessun gate di riferimento trovato.</translation>
    </message>
    <message>
        <source>Unable to add TCG point, no peak was detected in the reference gate %1.</source>
        <translation>Impossibile aggiungere il punto TCG, nessun picco rilevato nel gate di riferimento %1.</translation>
    </message>
    <message>
        <source>Unable to add TCG point, the previous point is still being acquired.</source>
        <translation>Impossibile aggiungere il punto TCG, il punto precedente è ancora in acquisizione.</translation>
    </message>
    <message>
        <source>Unable to add TCG point, the scan keeps no TCG curve for this beam.</source>
        <translation>Impossibile aggiungere il punto TCG, la scansione non ha una curva TCG per questo fascio.</translation>
    </message>
</context>
<context>
    <name>YInstrumentToolbar</name>
    <message>
        <source>New File</source>
        <translation>Nuovo file</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>YInstrumentToolbarWidget</name>
    <message>
        <source>Views</source>
        <translation>Viste</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Ispezione</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Pezzo</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Sonda</translation>
    </message>
    <message>
        <source>Wedge</source>
        <translation>Zoccolo</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scansione</translation>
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
        <translation>Misure</translation>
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
        <translation>S/A/Alto</translation>
    </message>
    <message>
        <source>A/TOFD</source>
        <translation>A/TOFD</translation>
    </message>
    <message>
        <source>3D/Summary</source>
        <translation>3D/Riepilogo</translation>
    </message>
    <message>
        <source>S/A/D</source>
        <translation>S/A/D</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>A/C</source>
        <translation>A/C</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>S/Merged</source>
        <translation>S/Unito</translation>
    </message>
    <message>
        <source>S/Merged Top</source>
        <translation>S/Vista dall'alto unita</translation>
    </message>
    <message>
        <source>A sectorial view and an A-scan for each phased-array scan, an A-scan for each conventional scan and a TOFD view for each TOFD scan.</source>
        <translation>Una vista settoriale e un A-scan per ogni scansione a schiera fasata, un A-scan per ogni scansione convenzionale e una vista TOFD per ogni scansione TOFD.</translation>
    </message>
    <message>
        <source>Sectorial, A-scan and B-scan views of each phased-array scan following its angular cursor; A-scan and B-scan of each conventional scan; TOFD view and A-scan of each TOFD scan.</source>
        <translation>Viste settoriale, A-scan e B-scan di ogni scansione a schiera fasata che seguono il suo cursore angolare; A-scan e B-scan di ogni scansione convenzionale; vista TOFD e A-scan di ogni scansione TOFD.</translation>
    </message>
    <message>
        <source>Sectorial, A-scan, B-scan and C-scan views of each phased-array scan, linked by its angular cursor and its A-scan gate; A-scan and C-scan of each conventional scan; TOFD view of each TOFD scan.</source>
        <translation>Viste settoriale, A-scan, B-scan e C-scan di ogni scansione a schiera fasata, collegate dal suo cursore angolare e dal gate del suo A-scan; A-scan e C-scan di ogni scansione convenzionale; vista TOFD di ogni scansione TOFD.</translation>
    </message>
    <message>
        <source>Sectorial view, A-scan and top view of each phased-array scan, the top view over the whole area its beams cover; A-scan of each conventional scan; TOFD view of each TOFD scan.</source>
        <translation>Vista settoriale, A-scan e vista dall'alto di ogni scansione a schiera fasata, la vista dall'alto sull'intera area coperta dai suoi fasci; A-scan di ogni scansione convenzionale; vista TOFD di ogni scansione TOFD.</translation>
    </message>
    <message>
        <source>A TOFD view and its A-scan for each TOFD scan, beside the sectorial views and A-scans of the other scans.</source>
        <translation>Una vista TOFD e il suo A-scan per ogni scansione TOFD, accanto alle viste settoriali e agli A-scan delle altre scansioni.</translation>
    </message>
    <message>
        <source>The main view of each scan beside the 3D overall view, the summary page and the measurement table.</source>
        <translation>La vista principale di ogni scansione accanto alla vista d'insieme 3D, alla pagina di riepilogo e alla tabella delle misure.</translation>
    </message>
    <message>
        <source>Sectorial or A-scan view with the D-scan of the scan, for two-axis encoded inspections.</source>
        <translation>Vista settoriale o A-scan con il D-scan della scansione, per ispezioni codificate su due assi.</translation>
    </message>
    <message>
        <source>The thickness B-scan of the scan below its main view and its gated A-scan, with the minimum, maximum, mean and current thickness, for inspections with a 0 degree beam.</source>
        <translation>Il B-scan di spessore della scansione sotto la sua vista principale e il suo A-scan con gate, con lo spessore minimo, massimo, medio e attuale, per ispezioni con un fascio a 0 gradi.</translation>
    </message>
    <message>
        <source>A-scan and C-scan of each conventional scan, with no sectorial view.</source>
        <translation>A-scan e C-scan di ogni scansione convenzionale, senza vista settoriale.</translation>
    </message>
    <message>
        <source>The calibration of a single scan: its A-scan with two gates for the echoes of the reference reflectors; for a phased-array scan also its sectorial view and the wedge delay and sensitivity curves of all its beams.</source>
        <translation>La calibrazione di una singola scansione: il suo A-scan con due gate per gli echi dei riflettori di riferimento; per una scansione a schiera fasata anche la sua vista settoriale e le curve di ritardo del cuneo e di sensibilità di tutti i suoi fasci.</translation>
    </message>
    <message>
        <source>The sectorial view of each phased-array scan, the A-scan of the first with the gate of the merged C-scan, and the merged C-scan and merged top view, which place every index position of a two-axis raster, of one scan or joined from several.</source>
        <translation>La vista settoriale di ogni scansione a schiera fasata, l'A-scan della prima con il gate del C-scan unito, e il C-scan unito e la vista dall'alto unita, che collocano ogni posizione di indice di una scansione a due assi, di una scansione o unita da più scansioni.</translation>
    </message>
    <message>
        <source>The sectorial view and A-scan of each phased-array scan beside the merged top view of the first, which places every index position of a two-axis raster over the whole area its beams cover: the merged picture of a sectorial scan, which has no C-scan.</source>
        <translation>La vista settoriale e l'A-scan di ogni scansione a schiera fasata accanto alla vista dall'alto unita della prima, che colloca ogni posizione di indice di una scansione a due assi sull'intera area coperta dai suoi fasci: l'immagine unita di una scansione settoriale, che non ha C-scan.</translation>
    </message>
    <message>
        <source>%1 PA</source>
        <translation>%1 SF</translation>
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
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Meas</source>
        <translation>Mis.</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Pianta</translation>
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
        <translation>Elaborazione dei dati...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>There is no data to export.</source>
        <translation>Non ci sono dati da esportare.</translation>
    </message>
</context>
<context>
    <name>YModuleManager</name>
    <message>
        <source>The values of the file are not valid.</source>
        <translation>I valori del file non sono validi.</translation>
    </message>
</context>
<context>
    <name>YParam</name>
    <message>
        <source>%1::%2(BAD)</source>
        <translation>%1::%2(NON VALIDO)</translation>
    </message>
</context>
<context>
    <name>YProbeContent</name>
    <message>
        <source>Reached maximum probe quantity.</source>
        <translation>Raggiunto il numero massimo di sonde.</translation>
    </message>
    <message>
        <source>New %1 Probe</source>
        <translation>Nuova sonda %1</translation>
    </message>
    <message>
        <source>Create new probe</source>
        <translation>Crea sonda</translation>
    </message>
    <message>
        <source>Cannot delete the only probe left.</source>
        <translation>Impossibile eliminare l'unica sonda rimasta.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Probe "%1"?</source>
        <translation>Eliminare davvero la sonda «%1»?</translation>
    </message>
</context>
<context>
    <name>YReportMaker</name>
    <message>
        <source>Cannot write the report file %1.</source>
        <translation>Impossibile scrivere il file di rapporto %1.</translation>
    </message>
    <message>
        <source>Cannot write the report file %1: %2</source>
        <translation>Impossibile scrivere il file di rapporto %1: %2</translation>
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
        <translation>%1 B-Scan di spessore</translation>
    </message>
    <message>
        <source>%1 C-Scan</source>
        <translation>%1 C-Scan</translation>
    </message>
    <message>
        <source>%1 Top View</source>
        <translation>%1 vista dall'alto</translation>
    </message>
    <message>
        <source>%1 End View</source>
        <translation>%1 vista frontale</translation>
    </message>
    <message>
        <source>%1 TOFD</source>
        <translation>%1 TOFD</translation>
    </message>
    <message>
        <source>%1 Merged C-Scan</source>
        <translation>%1 C-Scan unito</translation>
    </message>
    <message>
        <source>%1 Merged Top View</source>
        <translation>%1 vista dall'alto unita</translation>
    </message>
    <message>
        <source>%1 Sensitivity Curve</source>
        <translation>%1 Curva di sensibilità</translation>
    </message>
    <message>
        <source>%1 TCG Calibration Curve</source>
        <translation>%1 Curva di calibrazione TCG</translation>
    </message>
    <message>
        <source>%1 Wedge Delay Curve</source>
        <translation>%1 Curva ritardo zoccolo</translation>
    </message>
    <message>
        <source>Wedge %1</source>
        <translation>Zoccolo %1</translation>
    </message>
    <message>
        <source>Probe %1 [Freq, Model]</source>
        <translation>Sonda %1 [freq., modello]</translation>
    </message>
    <message>
        <source>Wedge %1 [Velo, Model]</source>
        <translation>Zoccolo %1 [velocità, modello]</translation>
    </message>
    <message>
        <source>Velocity [LW/SW]</source>
        <translation>Velocità [OL/OT]</translation>
    </message>
</context>
<context>
    <name>YScanContent</name>
    <message>
        <source>Reached maximum scan quantity.</source>
        <translation>Raggiunto il numero massimo di scansioni.</translation>
    </message>
    <message>
        <source>New %1 Scan</source>
        <translation>Nuova scansione %1</translation>
    </message>
    <message>
        <source>Create new scan</source>
        <translation>Crea scansione</translation>
    </message>
    <message>
        <source>Cannot delete the only scan left.</source>
        <translation>Impossibile eliminare l'unica scansione rimasta.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Scan "%1"?</source>
        <translation>Eliminare davvero la scansione «%1»?</translation>
    </message>
</context>
<context>
    <name>YSinglePositionDisplay</name>
    <message>
        <source>Outside the part</source>
        <translation>Fuori dal pezzo</translation>
    </message>
</context>
<context>
    <name>YView</name>
    <message>
        <source>No exit points found, can't extract box.</source>
        <translation>Nessun punto di uscita: impossibile estrarre il riquadro.</translation>
    </message>
    <message>
        <source>Exit points not in sync with beamQty, can't extract box.</source>
        <translation>Punti di uscita non allineati al numero di fasci: impossibile estrarre il riquadro.</translation>
    </message>
    <message>
        <source>Cannot unlink extractors.</source>
        <translation>Impossibile scollegare gli estrattori.</translation>
    </message>
</context>
<context>
    <name>YViewCursor</name>
    <message>
        <source>Annotation %1</source>
        <translation>Annotazione %1</translation>
    </message>
</context>
<context>
    <name>YViewCursorManager</name>
    <message>
        <source>This cursor can't be deleted since a view is extracted from its position.</source>
        <translation>Impossibile eliminare questo cursore: una vista è estratta dalla sua posizione.</translation>
    </message>
    <message>
        <source>Error deleting cursor.</source>
        <translation>Errore durante l'eliminazione del cursore.</translation>
    </message>
</context>
<context>
    <name>YViewFrame</name>
    <message>
        <source>Too small to show the view</source>
        <translation>Troppo piccolo per mostrare la vista</translation>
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
        <translation>Vista B-Scan di spessore</translation>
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
        <translation>Vista dall'alto</translation>
    </message>
    <message>
        <source>End View</source>
        <translation>Vista frontale</translation>
    </message>
    <message>
        <source>Non-Corrected View</source>
        <translation>Vista non corretta</translation>
    </message>
    <message>
        <source>TOFD View</source>
        <translation>Vista TOFD</translation>
    </message>
    <message>
        <source>Merged C-Scan View</source>
        <translation>Vista C-Scan unita</translation>
    </message>
    <message>
        <source>Merged Top View</source>
        <translation>Vista dall'alto unita</translation>
    </message>
    <message>
        <source>Sensitivity Curve View</source>
        <translation>Vista della curva di sensibilità</translation>
    </message>
    <message>
        <source>TCG Calibration Curve View</source>
        <translation>Vista della curva di calibrazione TCG</translation>
    </message>
    <message>
        <source>Wedge Delay Curve View</source>
        <translation>Vista della curva di ritardo dello zoccolo</translation>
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
        <translation>N. LF</translation>
    </message>
    <message>
        <source>Vel</source>
        <comment>Velocity Calibration Indicator</comment>
        <translation>Vel</translation>
    </message>
    <message>
        <source>WDly</source>
        <comment>Wedge Delay Calibration Indicator</comment>
        <translation>RZoc</translation>
    </message>
    <message>
        <source>Sen</source>
        <comment>Sensitivity Calibration Indicator</comment>
        <translation>Sens</translation>
    </message>
    <message>
        <source>While the file plays or records, this reading is the strongest echo in the gate over the last quarter-second, and the trace shows every frame. Stopped, paused or on recorded data, it is the echo on show.</source>
        <translation>Durante la riproduzione o la registrazione del file, questa lettura è l'eco più forte nel gate nell'ultimo quarto di secondo, e la traccia mostra ogni fotogramma. Fermo, in pausa o su dati registrati, è l'eco visualizzato.</translation>
    </message>
    <message>
        <source>While the file plays or records, this reading is the gate's latest flank over the last quarter-second, and the trace shows every frame. Stopped, paused or on recorded data, it is the flank on show.</source>
        <translation>Durante la riproduzione o la registrazione del file, questa lettura è l'ultimo fianco del gate nell'ultimo quarto di secondo, e la traccia mostra ogni fotogramma. Fermo, in pausa o su dati registrati, è il fianco visualizzato.</translation>
    </message>
    <message>
        <source> Min</source>
        <translation> Min</translation>
    </message>
    <message>
        <source> Max</source>
        <translation> Max</translation>
    </message>
    <message>
        <source> Avg</source>
        <translation> Media</translation>
    </message>
    <message>
        <source> Cur</source>
        <translation> Att</translation>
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
        <translation>Errore della tavolozza colori XML: %1</translation>
    </message>
</context>
<context>
    <name>zel::config::CSVDoc</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>Save to CSV file</source>
        <translation>Salva in file CSV</translation>
    </message>
    <message>
        <source>Open CSV file</source>
        <translation>Apri file CSV</translation>
    </message>
</context>
<context>
    <name>zel::config::ConfigCSVDoc</name>
    <message>
        <source>Generating CSV Config File...</source>
        <translation>Creazione del file CSV di configurazione...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>zel::config::DepthCScanCSVDoc</name>
    <message>
        <source>Data Type</source>
        <translation>Tipo di dati</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondità</translation>
    </message>
    <message>
        <source>Generating CSV Depth File...</source>
        <translation>Creazione del file CSV di profondità...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>zel::config::File</name>
    <message>
        <source>Config File Name</source>
        <translation>Nome del file di configurazione</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>file %1</translation>
    </message>
    <message>
        <source>%1 file data frames</source>
        <translation>frame di dati del file %1</translation>
    </message>
    <message>
        <source>Could not copy recording to %1: %2</source>
        <translation>Impossibile copiare la registrazione in %1: %2</translation>
    </message>
    <message>
        <source>Could not copy recording to %1. Disk might be write-protected or full.</source>
        <translation>Impossibile copiare la registrazione in %1. Il disco potrebbe essere protetto da scrittura o pieno.</translation>
    </message>
    <message>
        <source>Could not overwrite file %1: %2</source>
        <translation>Impossibile sovrascrivere il file %1: %2</translation>
    </message>
    <message>
        <source>Could not save file %1: %2</source>
        <translation>Impossibile salvare il file %1: %2</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>Salvataggio di %1...</translation>
    </message>
    <message>
        <source>Saving %1 was cancelled; the file is as it was.</source>
        <translation>Il salvataggio di %1 è stato annullato; il file è invariato.</translation>
    </message>
    <message>
        <source>Could not save file: file has no name</source>
        <translation>Impossibile salvare il file: il file non ha nome</translation>
    </message>
    <message>
        <source>The file %1 was deleted or renamed after it was opened; nothing was saved. Save it with Save As.</source>
        <translation>Il file %1 è stato eliminato o rinominato dopo l'apertura; non è stato salvato nulla. Salvarlo tramite «Salva con nome».</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2. Nothing was saved; save it under another name with Save As.</source>
        <translation>Il file %1 non può essere scritto: %2. Non è stato salvato nulla; salvarlo con un altro nome tramite «Salva con nome».</translation>
    </message>
    <message>
        <source>it is open for reading only</source>
        <translation>è aperto in sola lettura</translation>
    </message>
    <message>
        <source>An unexpected software error occured. Logs about the error were recorded. Request support if the problem persists. (%1 from %2)</source>
        <translation>Si è verificato un errore software imprevisto, registrato nel log. Richiedere assistenza se il problema persiste. (%1 da %2)</translation>
    </message>
    <message>
        <source>No session found</source>
        <translation>Nessuna sessione trovata</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
</context>
<context>
    <name>zel::config::ThicknessCSVDoc</name>
    <message>
        <source>Data Type</source>
        <translation>Tipo di dati</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Generating CSV Depth File...</source>
        <translation>Creazione del file CSV di profondità...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>zel::config::ViewDataCSVDoc</name>
    <message>
        <source>Data Type</source>
        <translation>Tipo di dati</translation>
    </message>
    <message>
        <source>ViewData</source>
        <translation>Dati della vista</translation>
    </message>
    <message>
        <source>Generating CSV File...</source>
        <translation>Creazione del file CSV...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>zel::interpolation::InterpolantTOFD</name>
    <message>
        <source>no TOFD scan reader is installed, cannot read scan "%1" of "%2"</source>
        <translation>nessun lettore di scansioni TOFD installato: impossibile leggere la scansione «%1» di «%2»</translation>
    </message>
    <message>
        <source>%1 is not a TOFD scan, it has no TOFD depth axis</source>
        <translation>%1 non è una scansione TOFD: non ha asse di profondità TOFD</translation>
    </message>
</context>
<context>
    <name>zel::param::Leaf</name>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Index of this parameter in the list.</source>
        <translation>Posizione di questo parametro nell'elenco.</translation>
    </message>
    <message>
        <source>%1 Qty</source>
        <translation>N. %1</translation>
    </message>
    <message>
        <source>Sets the quantity of %1</source>
        <translation>Imposta il numero di %1</translation>
    </message>
</context>
<context>
    <name>zel::param::OutputBase</name>
    <message>
        <source>%1 tried to recalculate but failed, most likely one of the inputs is invalid</source>
        <translation>%1 non è riuscito a ricalcolare; probabilmente un ingresso non è valido</translation>
    </message>
</context>
<context>
    <name>zel::param::Param</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>400 ohms</source>
        <translation>400 ohm</translation>
    </message>
    <message>
        <source>50 ohms</source>
        <translation>50 ohm</translation>
    </message>
    <message>
        <source>Analog Filter</source>
        <translation>Filtro analogico</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Area occupied by samples of the defect</source>
        <translation>Area occupata dai campioni del difetto</translation>
    </message>
    <message>
        <source>Area occupied by the annotation</source>
        <translation>Area occupata dall'annotazione</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Bonding</source>
        <translation>Adesione</translation>
    </message>
    <message>
        <source>Broad (0.2-20.0 MHz)</source>
        <translation>Ampio (0.2-20.0 MHz)</translation>
    </message>
    <message>
        <source>Center Depth</source>
        <translation>Profondità del centro</translation>
    </message>
    <message>
        <source>Center Index</source>
        <translation>Indice del centro</translation>
    </message>
    <message>
        <source>Center Scan</source>
        <translation>Scansione del centro</translation>
    </message>
    <message>
        <source>Center True Depth</source>
        <translation>Profondità reale del centro</translation>
    </message>
    <message>
        <source>Center of the annotation in Depth axis, considering the number of half skips</source>
        <translation>Centro dell'annotazione sull'asse di profondità, tenendo conto dei mezzi salti</translation>
    </message>
    <message>
        <source>Center of the annotation in Depth axis, without taking into account the multiple half skips</source>
        <translation>Centro dell'annotazione sull'asse di profondità, senza tenere conto dei mezzi salti</translation>
    </message>
    <message>
        <source>Center of the annotation in Index axis</source>
        <translation>Centro dell'annotazione sull'asse indice</translation>
    </message>
    <message>
        <source>Center of the annotation in Scan axis</source>
        <translation>Centro dell'annotazione sull'asse di scansione</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Comment2</source>
        <translation>Commento 2</translation>
    </message>
    <message>
        <source>Comment3</source>
        <translation>Commento 3</translation>
    </message>
    <message>
        <source>Comment4</source>
        <translation>Commento 4</translation>
    </message>
    <message>
        <source>Cursor Measurements</source>
        <translation>Misure del cursore</translation>
    </message>
    <message>
        <source>Cursor Position</source>
        <translation>Posizione del cursore</translation>
    </message>
    <message>
        <source>Defect Measurements</source>
        <translation>Misure del difetto</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondità</translation>
    </message>
    <message>
        <source>Depth 1</source>
        <translation>Profondità 1</translation>
    </message>
    <message>
        <source>Depth 2</source>
        <translation>Profondità 2</translation>
    </message>
    <message>
        <source>Depth of the maximum amplitude in annotation area with regard to the part surface considering the number of half skips</source>
        <translation>Profondità dell'ampiezza massima nell'area dell'annotazione rispetto alla superficie del pezzo, tenendo conto dei mezzi salti</translation>
    </message>
    <message>
        <source>Depth of the maximum amplitude in annotation area with regard to the part surface. The depth does not take into account the multiple half skips.</source>
        <translation>Profondità dell'ampiezza massima nell'area dell'annotazione rispetto alla superficie del pezzo, senza tenere conto dei mezzi salti.</translation>
    </message>
    <message>
        <source>Digital Filter</source>
        <translation>Filtro digitale</translation>
    </message>
    <message>
        <source>End position of the defect zone in Depth axis</source>
        <translation>Posizione finale della zona difetto sull'asse di profondità</translation>
    </message>
    <message>
        <source>End position of the defect zone in Index axis</source>
        <translation>Posizione finale della zona difetto sull'asse indice</translation>
    </message>
    <message>
        <source>End position of the defect zone in Scan axis</source>
        <translation>Posizione finale della zona difetto sull'asse di scansione</translation>
    </message>
    <message>
        <source>High (4.25-19.0 MHz)</source>
        <translation>Alto (4.25-19.0 MHz)</translation>
    </message>
    <message>
        <source>Index 1</source>
        <translation>Indice 1</translation>
    </message>
    <message>
        <source>Index 2</source>
        <translation>Indice 2</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Length of the annotation in Depth axis</source>
        <translation>Lunghezza dell'annotazione sull'asse di profondità</translation>
    </message>
    <message>
        <source>Length of the annotation in Index axis</source>
        <translation>Lunghezza dell'annotazione sull'asse indice</translation>
    </message>
    <message>
        <source>Length of the annotation in Scan axis</source>
        <translation>Lunghezza dell'annotazione sull'asse di scansione</translation>
    </message>
    <message>
        <source>Length of the defect zone in Depth axis</source>
        <translation>Lunghezza della zona difetto sull'asse di profondità</translation>
    </message>
    <message>
        <source>Length of the defect zone in Index axis</source>
        <translation>Lunghezza della zona difetto sull'asse indice</translation>
    </message>
    <message>
        <source>Length of the defect zone in Scan axis</source>
        <translation>Lunghezza della zona difetto sull'asse di scansione</translation>
    </message>
    <message>
        <source>Low (0.24-7.3 MHz)</source>
        <translation>Basso (0.24-7.3 MHz)</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Max D</source>
        <translation>P max</translation>
    </message>
    <message>
        <source>Max dB REF</source>
        <translation>dB RIF max</translation>
    </message>
    <message>
        <source>Maximum amplitude in annotation area</source>
        <translation>Ampiezza massima nell'area dell'annotazione</translation>
    </message>
    <message>
        <source>Maximum amplitude in reference dB in annotation area</source>
        <translation>Ampiezza massima in dB di riferimento nell'area dell'annotazione</translation>
    </message>
    <message>
        <source>Maximum depth in annotation area</source>
        <translation>Profondità massima nell'area dell'annotazione</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Mean amplitude in annotation area</source>
        <translation>Ampiezza media nell'area dell'annotazione</translation>
    </message>
    <message>
        <source>Mid (2.1-9.1 MHz)</source>
        <translation>Medio (2.1-9.1 MHz)</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Min D</source>
        <translation>P min</translation>
    </message>
    <message>
        <source>Minimum amplitude in annotation area</source>
        <translation>Ampiezza minima nell'area dell'annotazione</translation>
    </message>
    <message>
        <source>Minimum depth in annotation area</source>
        <translation>Profondità minima nell'area dell'annotazione</translation>
    </message>
    <message>
        <source>Name of the view where the annotation was marked</source>
        <translation>Nome della vista in cui è stata posta l'annotazione</translation>
    </message>
    <message>
        <source>Percentage of data under the bonding ratio reference specified in Measurements</source>
        <translation>Percentuale dei dati sotto il riferimento del rapporto di adesione indicato in Misure</translation>
    </message>
    <message>
        <source>Pulse Damping Filter</source>
        <translation>Filtro di smorzamento</translation>
    </message>
    <message>
        <source>Scan 1</source>
        <translation>Scansione 1</translation>
    </message>
    <message>
        <source>Scan 2</source>
        <translation>Scansione 2</translation>
    </message>
    <message>
        <source>Standard Dev</source>
        <translation>Dev. standard</translation>
    </message>
    <message>
        <source>Standard deviation statistic of amplitudes in annotation area</source>
        <translation>Deviazione standard delle ampiezze nell'area dell'annotazione</translation>
    </message>
    <message>
        <source>Start position of the defect zone in Depth axis</source>
        <translation>Posizione iniziale della zona difetto sull'asse di profondità</translation>
    </message>
    <message>
        <source>Start position of the defect zone in Index axis</source>
        <translation>Posizione iniziale della zona difetto sull'asse indice</translation>
    </message>
    <message>
        <source>Start position of the defect zone in Scan axis</source>
        <translation>Posizione iniziale della zona difetto sull'asse di scansione</translation>
    </message>
    <message>
        <source>True Depth</source>
        <translation>Profondità reale</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Type of annotation</source>
        <translation>Tipo di annotazione</translation>
    </message>
    <message>
        <source>User comment</source>
        <translation>Commento dell'utente</translation>
    </message>
    <message>
        <source>User comment 2</source>
        <translation>Commento dell'utente 2</translation>
    </message>
    <message>
        <source>User comment 3</source>
        <translation>Commento dell'utente 3</translation>
    </message>
    <message>
        <source>User comment 4</source>
        <translation>Commento dell'utente 4</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Δ Depth</source>
        <translation>Δ Profondità</translation>
    </message>
    <message>
        <source>Δ Index</source>
        <translation>Δ Indice</translation>
    </message>
    <message>
        <source>Δ Scan</source>
        <translation>Δ Scansione</translation>
    </message>
</context>
<context>
    <name>zel::param::ParamList</name>
    <message>
        <source>List of %1s</source>
        <translation>Elenco di %1</translation>
    </message>
    <message>
        <source>Item quantity in list (%1) out of range (min:%2 max:%3).</source>
        <translation>Numero di elementi nell'elenco (%1) fuori intervallo (min: %2, max: %3).</translation>
    </message>
</context>
<context>
    <name>zel::param::Prefs</name>
    <message>
        <source>The stored preferences are not valid.</source>
        <translation>Le preferenze salvate non sono valide.</translation>
    </message>
    <message>
        <source>The preferences have been corrupted.
Default values were restored.</source>
        <translation>Le preferenze erano danneggiate.
Sono stati ripristinati i valori predefiniti.</translation>
    </message>
    <message>
        <source>Error loading the system preferences file</source>
        <translation>Errore durante il caricamento del file delle preferenze di sistema</translation>
    </message>
    <message>
        <source>The preferences could not be written to "%1".</source>
        <translation>Impossibile scrivere le preferenze in «%1».</translation>
    </message>
    <message>
        <source>Error saving the system preferences file</source>
        <translation>Errore durante il salvataggio del file delle preferenze di sistema</translation>
    </message>
</context>
<context>
    <name>zel::session::AmplitudeThreshold</name>
    <message>
        <source>Palette Ampl. %1</source>
        <translation>Tavolozza ampl. %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Amplitude of the %1 color of the palette.</source>
        <translation>Ampiezza del colore %1 della tavolozza.</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>più basso</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>più alto</translation>
    </message>
</context>
<context>
    <name>zel::session::AmplitudeThresholdMeasurement</name>
    <message>
        <source>Palette Ampl. %1</source>
        <translation>Tavolozza ampl. %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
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
        <translation>Zona difetto Δ Scansione</translation>
    </message>
    <message>
        <source>Defect Zone Δ Index</source>
        <translation>Zona difetto Δ Indice</translation>
    </message>
    <message>
        <source>Defect Zone Δ Depth</source>
        <translation>Zona difetto Δ Profondità</translation>
    </message>
    <message>
        <source>Defect Zone Area</source>
        <translation>Zona difetto Area</translation>
    </message>
</context>
<context>
    <name>zel::session::AnnotationTableCSVDoc</name>
    <message>
        <source>Generating CSV Annotation File...</source>
        <translation>Creazione del file CSV delle annotazioni...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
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
        <translation>Creazione del file CSV dei dati...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Loading CSV Data File...</source>
        <translation>Caricamento del file CSV dei dati...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>File version too old to be imported correctly</source>
        <translation>Versione del file troppo vecchia per un'importazione corretta</translation>
    </message>
    <message>
        <source>File not in a know data format, can't be imported correctly</source>
        <translation>File in un formato di dati sconosciuto: impossibile importarlo correttamente</translation>
    </message>
</context>
<context>
    <name>zel::session::DepthThreshold</name>
    <message>
        <source>Palette Depth %1</source>
        <translation>Tavolozza prof. %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Depth of the %1 color of the palette.</source>
        <translation>Profondità del colore %1 della tavolozza.</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>più basso</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>più alto</translation>
    </message>
</context>
<context>
    <name>zel::session::DepthThresholdMeasurement</name>
    <message>
        <source>Palette Depth %1</source>
        <translation>Tavolozza prof. %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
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
        <translation>Applica tavolozza</translation>
    </message>
    <message>
        <source>Would you like to apply this palette to all %1 views?</source>
        <translation>Applicare questa tavolozza a tutte le viste %1?</translation>
    </message>
    <message>
        <source>Yes, and set as Default</source>
        <translation>Sì, e come predefinita</translation>
    </message>
    <message>
        <source>Would you like to apply this palette to all %1 views in the future?</source>
        <translation>Applicare questa tavolozza a tutte le future viste %1?</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Imposta come predefinita</translation>
    </message>
</context>
<context>
    <name>zel::session::Recorder</name>
    <message>
        <source>The recording could not start: %1</source>
        <translation>Impossibile avviare la registrazione: %1</translation>
    </message>
    <message>
        <source>Recording stopped because of a file error</source>
        <translation>Registrazione interrotta per un errore di file</translation>
    </message>
    <message>
        <source>The recording could not be completed.</source>
        <translation>Impossibile completare la registrazione.</translation>
    </message>
</context>
<context>
    <name>zel::session::Session</name>
    <message>
        <source>cannot change crucial settings while session is active</source>
        <translation>impossibile modificare impostazioni essenziali con la sessione attiva</translation>
    </message>
    <message>
        <source>%1 frames were not delivered (%2 passed by the device's buffer, %3 missing in the frame counters).</source>
        <translation>%1 frame non consegnati (%2 persi nel buffer dello strumento, %3 mancanti nei contatori di frame).</translation>
    </message>
    <message>
        <source>Frames were lost during the acquisition.</source>
        <translation>Alcuni frame sono andati persi durante l'acquisizione.</translation>
    </message>
    <message>
        <source>An error occured while configuring the acquisition hardware.
Contact support for help.</source>
        <translation>Errore durante la configurazione dell'hardware di acquisizione.
Contattare l'assistenza.</translation>
    </message>
    <message>
        <source>There doesn't seem to be any acquisition devices.</source>
        <translation>Non sembra esserci alcuno strumento di acquisizione.</translation>
    </message>
    <message>
        <source>Could not obtain the acquisition device: </source>
        <translation>Impossibile ottenere lo strumento di acquisizione: </translation>
    </message>
    <message>
        <source>The maximum frame rate must be above 0.</source>
        <translation>La frequenza fotogrammi massima deve essere maggiore di 0.</translation>
    </message>
    <message>
        <source>Recording stopped because of very low disk space.</source>
        <translation>Registrazione interrotta per spazio su disco molto scarso.</translation>
    </message>
    <message>
        <source>Critically Low Disk Space</source>
        <translation>Spazio su disco criticamente basso</translation>
    </message>
    <message>
        <source>Scan %1 is phased-array but not a phased-array scan object.</source>
        <translation>La scansione %1 è a schiera fasata ma non è un oggetto di scansione a schiera fasata.</translation>
    </message>
    <message>
        <source>Scan %1 is sectorial but not a sectorial scan object.</source>
        <translation>La scansione %1 è settoriale ma non è un oggetto di scansione settoriale.</translation>
    </message>
    <message>
        <source>Scan %1 is linear but not a linear scan object.</source>
        <translation>La scansione %1 è lineare ma non è un oggetto di scansione lineare.</translation>
    </message>
</context>
<context>
    <name>zel::session::devicesetup</name>
    <message>
        <source>The %1 delay of focal law %2 (%3 units) does not fit the device's 12 bits.</source>
        <translation>Il ritardo %1 della legge focale %2 (%3 unità) non rientra nei 12 bit dello strumento.</translation>
    </message>
    <message>
        <source>Element %1 of focal law %2 lies beyond the device's %3 channels and 8 multiplexer positions.</source>
        <translation>L'elemento %1 della legge focale %2 va oltre i %3 canali e le 8 posizioni di multiplexer dello strumento.</translation>
    </message>
    <message>
        <source>The scan list is empty: no pulse repetition period.</source>
        <translation>L'elenco delle scansioni è vuoto: nessun periodo di ripetizione.</translation>
    </message>
    <message>
        <source>The maximum frame rate must be above 0.</source>
        <translation>La frequenza fotogrammi massima deve essere maggiore di 0.</translation>
    </message>
    <message>
        <source>The pulse repetition period must be above 0.</source>
        <translation>Il periodo di ripetizione degli impulsi deve essere maggiore di 0.</translation>
    </message>
    <message>
        <source>Scan %1 has no focal law.</source>
        <translation>La scansione %1 non ha leggi focali.</translation>
    </message>
    <message>
        <source>Scan %1 has an invalid sampling.</source>
        <translation>La scansione %1 ha un campionamento non valido.</translation>
    </message>
    <message>
        <source>The device has no phased-array channel.</source>
        <translation>Lo strumento non ha canali a schiera fasata.</translation>
    </message>
    <message>
        <source>The velocity of scan %1 must be above 0.</source>
        <translation>La velocità della scansione %1 deve essere maggiore di 0.</translation>
    </message>
    <message>
        <source>The %1 of scan %2 cannot be given to the device.</source>
        <translation>Il valore %1 della scansione %2 non può essere trasmesso allo strumento.</translation>
    </message>
    <message>
        <source>The pulse repetition frequency of scan %1 must be above 0.</source>
        <translation>La frequenza di ripetizione degli impulsi della scansione %1 deve essere maggiore di 0.</translation>
    </message>
</context>
</TS>
