<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AngularCalibration</name>
    <message>
        <source>the configuration refused it.</source>
        <translation>die Konfiguration hat sie abgelehnt.</translation>
    </message>
    <message>
        <source>Run the wedge delay or the sensitivity calibration in its calibration curve view.</source>
        <translation>Führen Sie die Keilvorlauf- oder Empfindlichkeitsjustierung in ihrer Justierkurvenansicht durch.</translation>
    </message>
    <message>
        <source>The wedge delay and sensitivity calibrations need a sectorial or linear scan.</source>
        <translation>Die Keilvorlauf- und Empfindlichkeitsjustierung benötigen einen Sektor- oder Linearscan.</translation>
    </message>
    <message>
        <source>The view holds no measurement of the scan's %1 focal laws yet: move the probe over the reference reflector.</source>
        <translation>Die Ansicht enthält noch keine Messung der %1 Fokusgesetze des Scans: Führen Sie den Prüfkopf über den Referenzreflektor.</translation>
    </message>
    <message>
        <source>Focal law %1 has no echo in the calibration zone: move the probe over the reference reflector, or adjust the zone.</source>
        <translation>Fokusgesetz %1 hat kein Echo in der Justierzone: Führen Sie den Prüfkopf über den Referenzreflektor oder passen Sie die Zone an.</translation>
    </message>
    <message>
        <source>The wedge delay reference is not reached by every focal law of the scan.</source>
        <translation>Die Keilvorlaufreferenz wird nicht von jedem Fokusgesetz des Scans erreicht.</translation>
    </message>
    <message>
        <source>The wedge delay calibration is accepted; the measured echoes lay up to %1 mm from the reference.</source>
        <translation>Die Keilvorlaufjustierung ist übernommen; die gemessenen Echos lagen bis zu %1 mm von der Referenz entfernt.</translation>
    </message>
    <message>
        <source>Unable to accept the calibration: %1</source>
        <translation>Die Kalibrierung kann nicht übernommen werden: %1</translation>
    </message>
    <message>
        <source>The sensitivity correction cannot be computed.</source>
        <translation>Die Empfindlichkeitskorrektur kann nicht berechnet werden.</translation>
    </message>
    <message>
        <source>The sensitivity calibration is accepted; the measured amplitudes lay up to %1 % from the reference.</source>
        <translation>Die Empfindlichkeitsjustierung ist übernommen; die gemessenen Amplituden wichen bis zu %1 % von der Referenz ab.</translation>
    </message>
    <message>
        <source>Clear the wedge delay or the sensitivity calibration in its calibration curve view.</source>
        <translation>Löschen Sie die Keilvorlauf- oder Empfindlichkeitsjustierung in ihrer Justierkurvenansicht.</translation>
    </message>
    <message>
        <source>The wedge delay calibration is cleared.</source>
        <translation>Die Keilvorlaufjustierung ist gelöscht.</translation>
    </message>
    <message>
        <source>The sensitivity calibration is cleared.</source>
        <translation>Die Empfindlichkeitsjustierung ist gelöscht.</translation>
    </message>
    <message>
        <source>Unable to clear the calibration: %1</source>
        <translation>Die Kalibrierung kann nicht gelöscht werden: %1</translation>
    </message>
</context>
<context>
    <name>AnnotationModel</name>
    <message>
        <source>Lock</source>
        <translation>Sperre</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>AnnotationPreferenceDialog</name>
    <message>
        <source>Annotations Columns</source>
        <translation>Spalten der Anmerkungen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>AnnotationPrefsModel</name>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definition</translation>
    </message>
</context>
<context>
    <name>AnnotationPropertyDialog</name>
    <message>
        <source>Bonding</source>
        <translation>Anbindung</translation>
    </message>
    <message>
        <source>Amplitude defect zone</source>
        <translation>Fehlerzone nach Amplitude</translation>
    </message>
    <message>
        <source>Amplitude detection mode</source>
        <translation>Amplituden-Erkennungsmodus</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>%FSH</source>
        <translation>%BSH</translation>
    </message>
    <message>
        <source>Thickness defect zone</source>
        <translation>Fehlerzone nach Dicke</translation>
    </message>
    <message>
        <source>Defect Zone</source>
        <translation>Fehlerzone</translation>
    </message>
</context>
<context>
    <name>AnnotationTableView</name>
    <message>
        <source>No Annotations</source>
        <translation>Keine Anmerkungen</translation>
    </message>
</context>
<context>
    <name>AnnotationWidget</name>
    <message>
        <source>Annotations</source>
        <translation>Anmerkungen</translation>
    </message>
</context>
<context>
    <name>BaseTreeView</name>
    <message>
        <source>No items</source>
        <translation>Keine Einträge</translation>
    </message>
</context>
<context>
    <name>BeamformerEncoderMaxSpeed</name>
    <message>
        <source>Encoder precision cannot be guaranteed over %1.</source>
        <translation>Die Genauigkeit des Weggebers ist über %1 nicht gewährleistet.</translation>
    </message>
</context>
<context>
    <name>Box::6DbDropDepth</name>
    <message>
        <source>6db Drop Depth</source>
        <translation>Tiefe bei -6 dB</translation>
    </message>
    <message>
        <source>The 6db Drop depth axis position in the box</source>
        <translation>Die Position bei -6 dB auf der Tiefenachse in der Box</translation>
    </message>
</context>
<context>
    <name>Box::6DbDropIndex</name>
    <message>
        <source>6db Drop Index</source>
        <translation>Index bei -6 dB</translation>
    </message>
    <message>
        <source>The 6db Drop index axis position in the box</source>
        <translation>Die Position bei -6 dB auf der Indexachse in der Box</translation>
    </message>
</context>
<context>
    <name>Box::6DbDropScan</name>
    <message>
        <source>6db Drop Scan</source>
        <translation>Scan bei -6 dB</translation>
    </message>
    <message>
        <source>The 6db Drop scan axis position in the box</source>
        <translation>Die Position bei -6 dB auf der Scanachse in der Box</translation>
    </message>
</context>
<context>
    <name>Box::6dbDropArea</name>
    <message>
        <source>6db Drop Area</source>
        <translation>Fläche bei -6 dB</translation>
    </message>
    <message>
        <source>The 6db Drop Area in the box</source>
        <translation>Die Fläche bei -6 dB in der Box</translation>
    </message>
</context>
<context>
    <name>Box::Area</name>
    <message>
        <source>Box Area</source>
        <translation>Boxfläche</translation>
    </message>
    <message>
        <source>The area of the box.</source>
        <translation>Die Fläche der Box.</translation>
    </message>
</context>
<context>
    <name>Box::BondingRation</name>
    <message>
        <source>Bonding Ratio</source>
        <translation>Anbindungsgrad</translation>
    </message>
    <message>
        <source>The bonding ratio in the box</source>
        <translation>Der Anbindungsgrad in der Box</translation>
    </message>
</context>
<context>
    <name>Box::CenterPos</name>
    <message>
        <source>Box Center Pos</source>
        <translation>Boxmitte Pos.</translation>
    </message>
    <message>
        <source>The center point of the box</source>
        <translation>Der Mittelpunkt der Box</translation>
    </message>
</context>
<context>
    <name>Box::Height</name>
    <message>
        <source>Box Height</source>
        <translation>Boxhöhe</translation>
    </message>
    <message>
        <source>The height of the box.</source>
        <translation>Die Höhe der Box.</translation>
    </message>
</context>
<context>
    <name>Box::MaxRefDbValue</name>
    <message>
        <source>Max reference dB value</source>
        <translation>Max. Referenz-dB-Wert</translation>
    </message>
    <message>
        <source>The max value point in reference dB in the box</source>
        <translation>Der Punkt des Höchstwerts in Referenz-dB in der Box</translation>
    </message>
</context>
<context>
    <name>Box::MaxValue</name>
    <message>
        <source>Max Value</source>
        <translation>Höchstwert</translation>
    </message>
    <message>
        <source>The max value point in the box</source>
        <translation>Der Punkt des Höchstwerts in der Box</translation>
    </message>
</context>
<context>
    <name>Box::MeanValue</name>
    <message>
        <source>Mean Value</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>The mean value in the box</source>
        <translation>Der Mittelwert in der Box</translation>
    </message>
</context>
<context>
    <name>Box::MinValue</name>
    <message>
        <source>Min Value</source>
        <translation>Tiefstwert</translation>
    </message>
    <message>
        <source>The min value point in the box</source>
        <translation>Der Punkt des Tiefstwerts in der Box</translation>
    </message>
</context>
<context>
    <name>Box::StandardDeviation</name>
    <message>
        <source>Standard Deviation</source>
        <translation>Standardabweichung</translation>
    </message>
    <message>
        <source>The standard deviation in the box</source>
        <translation>Die Standardabweichung in der Box</translation>
    </message>
</context>
<context>
    <name>Box::Width</name>
    <message>
        <source>Box Width</source>
        <translation>Boxbreite</translation>
    </message>
    <message>
        <source>The width of the box.</source>
        <translation>Die Breite der Box.</translation>
    </message>
</context>
<context>
    <name>ColorPalette</name>
    <message>
        <source>3-level Threshold</source>
        <translation>3-Stufen-Schwelle</translation>
    </message>
    <message>
        <source>3-level Threshold Inverted</source>
        <translation>3-Stufen-Schwelle invertiert</translation>
    </message>
    <message>
        <source>ABF Amplitude</source>
        <translation>ABF-Amplitude</translation>
    </message>
    <message>
        <source>ABF Amplitude Inverted</source>
        <translation>ABF-Amplitude invertiert</translation>
    </message>
    <message>
        <source>Aeronautic</source>
        <translation>Luftfahrt</translation>
    </message>
    <message>
        <source>Aeronautic Inverted</source>
        <translation>Luftfahrt invertiert</translation>
    </message>
    <message>
        <source>Cubic Law</source>
        <translation>Kubisches Gesetz</translation>
    </message>
    <message>
        <source>Cubic Law Inverted</source>
        <translation>Kubisches Gesetz invertiert</translation>
    </message>
    <message>
        <source>Fire Ice</source>
        <translation>Feuer-Eis</translation>
    </message>
    <message>
        <source>Fire Ice Inverted</source>
        <translation>Feuer-Eis invertiert</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Grayscale Inverted</source>
        <translation>Graustufen invertiert</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Regenbogen</translation>
    </message>
    <message>
        <source>Rainbow Inverted</source>
        <translation>Regenbogen invertiert</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Spectrum Inverted</source>
        <translation>Spektrum invertiert</translation>
    </message>
    <message>
        <source>TOFD</source>
        <translation>TOFD</translation>
    </message>
    <message>
        <source>TOFD Inverted</source>
        <translation>TOFD invertiert</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>Thermisch</translation>
    </message>
    <message>
        <source>Thermal Inverted</source>
        <translation>Thermisch invertiert</translation>
    </message>
</context>
<context>
    <name>Config::ProductMap</name>
    <message>
        <source>"%1" is not a supported product.  DO NOT USE THIS UTCFG/UTDATA FILE AS THIS MAY LEAD TO DATA CORRUPTION.  You may need to update your %2 software.  Please contact support for additional help regarding this message.</source>
        <translation>„%1“ ist kein unterstütztes Produkt.  VERWENDEN SIE DIESE UTCFG/UTDATA-DATEI NICHT, DA DIES DATEN BESCHÄDIGEN KANN.  Eventuell muss Ihre %2-Software aktualisiert werden.  Wenden Sie sich für weitere Hilfe zu dieser Meldung an den Support.</translation>
    </message>
    <message>
        <source>The description of product "%1" (%2) is damaged.</source>
        <translation>Die Beschreibung des Produkts „%1“ (%2) ist beschädigt.</translation>
    </message>
</context>
<context>
    <name>ConfigTreeItem</name>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>3D Views</source>
        <translation>3D-Ansichten</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Bauteil</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Acquisition Layout</source>
        <translation>Erfassungslayout</translation>
    </message>
    <message>
        <source>Layout (MultiScan)</source>
        <translation>Layout (Multiscan)</translation>
    </message>
    <message>
        <source>User Layouts</source>
        <translation>Benutzerlayouts</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Ohne Namen</translation>
    </message>
    <message>
        <source>Standard Layouts</source>
        <translation>Standardlayouts</translation>
    </message>
</context>
<context>
    <name>Cursor</name>
    <message>
        <source>Scan used by this Position was not found</source>
        <translation>Der Scan dieser Position wurde nicht gefunden</translation>
    </message>
</context>
<context>
    <name>Cursor::AbsoluteLength</name>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>The distance between the 2 points.</source>
        <translation>Der Abstand zwischen den 2 Punkten.</translation>
    </message>
</context>
<context>
    <name>Cursor::CursorWidth</name>
    <message>
        <source>Gate Width</source>
        <translation>Blendenbreite</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>The distance between the 2 points.</source>
        <translation>Der Abstand zwischen den 2 Punkten.</translation>
    </message>
    <message>
        <source>The width of the gate cursor</source>
        <translation>Die Breite des Blendencursors</translation>
    </message>
</context>
<context>
    <name>Cursor::GateAlarm</name>
    <message>
        <source>Gate Alarm</source>
        <translation>Blendenalarm</translation>
    </message>
    <message>
        <source>Activates the alarm when the signal is above or under the gate threshold.</source>
        <translation>Löst den Alarm aus, wenn das Signal über oder unter der Blendenschwelle liegt.</translation>
    </message>
</context>
<context>
    <name>Cursor::TriggeredBy</name>
    <message>
        <source>Triggered by</source>
        <translation>Ausgelöst durch</translation>
    </message>
    <message>
        <source>Reference point used for measures.</source>
        <translation>Bezugspunkt der Messungen.</translation>
    </message>
</context>
<context>
    <name>CursorList</name>
    <message>
        <source>LayoutID %1 not found in CursorList</source>
        <translation>LayoutID %1 nicht in der Cursorliste gefunden</translation>
    </message>
</context>
<context>
    <name>CursorPos</name>
    <message>
        <source>No exit points found</source>
        <translation>Keine Austrittspunkte gefunden</translation>
    </message>
    <message>
        <source>Focal law %1 is outside the %2 exit points</source>
        <translation>Fokusgesetz %1 liegt außerhalb der %2 Austrittspunkte</translation>
    </message>
    <message>
        <source>The part has no true geometry</source>
        <translation>Das Bauteil hat keine wahre Geometrie</translation>
    </message>
    <message>
        <source>Not enough exit points</source>
        <translation>Nicht genug Austrittspunkte</translation>
    </message>
    <message>
        <source>Not a sectorial scan, impossible to set a different angle than what the scan requires.</source>
        <translation>Kein Sektorscan: ein anderer Winkel als der des Scans ist nicht möglich.</translation>
    </message>
</context>
<context>
    <name>CursorReading</name>
    <message>
        <source>Mat Loss</source>
        <translation>Mat.-Verlust</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Dist</source>
        <translation>Abst.</translation>
    </message>
</context>
<context>
    <name>DGSCurve</name>
    <message>
        <source>Probe Effective Diameter (PED) is too small (&lt; 0.01)</source>
        <translation>Der wirksame Schwingerdurchmesser (PED) ist zu klein (&lt; 0.01)</translation>
    </message>
    <message>
        <source>Reference reflector is out of range.</source>
        <translation>Der Referenzreflektor liegt außerhalb des Bereichs.</translation>
    </message>
    <message>
        <source>Probe Effective Diameter (PED) is too small (&lt; 0.01).</source>
        <translation>Der wirksame Schwingerdurchmesser (PED) ist zu klein (&lt; 0.01).</translation>
    </message>
    <message>
        <source>Near Field (NFL) is too small (&lt; 0.01).</source>
        <translation>Die Nahfeldlänge (NFL) ist zu klein (&lt; 0.01).</translation>
    </message>
    <message>
        <source>Reference echo is out of range (0.7 - 100 Nearfields).</source>
        <translation>Das Referenzecho liegt außerhalb des Bereichs (0.7 bis 100 Nahfeldlängen).</translation>
    </message>
    <message>
        <source>Reference echo is outside the range of the DGS Curve: its path %1 is short of %2, 0.7 times the near-field length. Change "DGS Near Field Length" on the Scan page.</source>
        <translation>Das Referenzecho liegt außerhalb des Bereichs der AVG-Kurve: sein Schallweg %1 ist kürzer als %2, 0.7 Nahfeldlängen. Ändern Sie „AVG Nahfeldlänge“ auf der Scan-Seite.</translation>
    </message>
    <message>
        <source>Reference echo is outside the range of the DGS Curve: its path %1 is past %2, 100 times the near-field length. Change "DGS Near Field Length" on the Scan page.</source>
        <translation>Das Referenzecho liegt außerhalb des Bereichs der AVG-Kurve: sein Schallweg %1 liegt jenseits von %2, 100 Nahfeldlängen. Ändern Sie „AVG Nahfeldlänge“ auf der Scan-Seite.</translation>
    </message>
    <message>
        <source>Unable to calculate DSR from reference; check the calibration, reference type and size.</source>
        <translation>DSR kann aus der Referenz nicht berechnet werden; prüfen Sie Justierung, Referenzart und -größe.</translation>
    </message>
    <message>
        <source>The DGS reference echo accepted.</source>
        <translation>Das AVG-Referenzecho wurde übernommen.</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>The hardware profile %1 is damaged (%2); the built-in profile is used.</source>
        <translation>Das Hardwareprofil %1 ist beschädigt (%2); das eingebaute Profil wird verwendet.</translation>
    </message>
</context>
<context>
    <name>EchoplanMainWindow</name>
    <message>
        <source>New File</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <source>The emulated device did not find its data file %1 in any of these places:
%2</source>
        <translation>Das emulierte Gerät fand seine Datendatei %1 an keinem dieser Orte:
%2</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Erfassung</translation>
    </message>
    <message>
        <source>Defect zone</source>
        <translation>Fehlerzone</translation>
    </message>
    <message>
        <source>A recorded file is replayed as it was recorded: its acquisition state cannot change while it is open.</source>
        <translation>Eine aufgezeichnete Datei wird so wiedergegeben, wie sie aufgezeichnet wurde: Ihr Erfassungszustand kann sich nicht ändern, solange sie geöffnet ist.</translation>
    </message>
    <message>
        <source>A configuration opened from a file keeps the acquisition state it was opened in while it is open.</source>
        <translation>Eine aus einer Datei geöffnete Konfiguration behält den Erfassungszustand, in dem sie geöffnet wurde, solange sie geöffnet ist.</translation>
    </message>
    <message>
        <source>The configuration refused the state %1.</source>
        <translation>Die Konfiguration hat den Zustand %1 abgelehnt.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Data files (*.utdata)</source>
        <translation>Datendateien (*.utdata)</translation>
    </message>
    <message>
        <source>Configuration files (*.utcfg)</source>
        <translation>Konfigurationsdateien (*.utcfg)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.

Save it under a name of your choice?</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2.

Unter einem Namen Ihrer Wahl speichern?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>The file %1 was deleted or renamed after it was opened.

Save it under a name of your choice?</source>
        <translation>Die Datei %1 wurde nach dem Öffnen gelöscht oder umbenannt.

Unter einem Namen Ihrer Wahl speichern?</translation>
    </message>
    <message>
        <source>The set-up was saved to %1.

The recording is not saved yet: save it as a data file (*.utdata) to keep it.</source>
        <translation>Die Einstellungen wurden in %1 gespeichert.

Die Aufzeichnung ist noch nicht gespeichert: Speichern Sie sie als Datendatei (*.utdata), um sie zu behalten.</translation>
    </message>
    <message>
        <source>Recording not saved</source>
        <translation>Aufzeichnung nicht gespeichert</translation>
    </message>
    <message>
        <source>The recording was saved to %1 with the set-up it was recorded with. Changed after it stopped, and not part of it: %2.</source>
        <translation>Die Aufzeichnung wurde mit den Einstellungen, mit denen sie aufgezeichnet wurde, in %1 gespeichert. Nach dem Stopp geändert und nicht Teil davon: %2.</translation>
    </message>
    <message>
        <source>Recording saved</source>
        <translation>Aufzeichnung gespeichert</translation>
    </message>
    <message>
        <source>Save cancelled</source>
        <translation>Speichern abgebrochen</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>References A-Scan files imported limit (%1) is already reached.</source>
        <translation>Die Höchstzahl importierter Referenz-A-Scan-Dateien (%1) ist bereits erreicht.</translation>
    </message>
    <message>
        <source>Import Reference A-Scan CSV File</source>
        <translation>Referenz-A-Scan-CSV-Datei importieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Reference A-Scan file imported successfully, see A-Scan view properties panel.</source>
        <translation>Referenz-A-Scan-Datei importiert, siehe Eigenschaften der A-Scan-Ansicht.</translation>
    </message>
    <message>
        <source>Reference A-Scan file imported, see A-Scan view properties panel. Rows taken: %1; rows dropped: %2 (lines %3).</source>
        <translation>Referenz-A-Bild-Datei importiert, siehe Eigenschaften der A-Bild-Ansicht. Übernommene Zeilen: %1; verworfene Zeilen: %2 (Zeilen %3).</translation>
    </message>
    <message>
        <source>File %1 has no usable data row: nothing was imported.</source>
        <translation>Datei %1 hat keine verwendbare Datenzeile: nichts wurde importiert.</translation>
    </message>
    <message>
        <source>Rows dropped: %1 (lines %2).</source>
        <translation>Verworfene Zeilen: %1 (Zeilen %2).</translation>
    </message>
    <message>
        <source>File %1 cannot be opened. Only Orvane CSV Ref. A-Scan files can be imported.</source>
        <translation>Die Datei %1 kann nicht geöffnet werden. Nur Orvane-CSV-Referenz-A-Scan-Dateien können importiert werden.</translation>
    </message>
    <message>
        <source>Orvane files (*.utcfg *.utdata)</source>
        <translation>Orvane-Dateien (*.utcfg *.utdata)</translation>
    </message>
    <message>
        <source>Config files (*.utcfg)</source>
        <translation>Konfigurationsdateien (*.utcfg)</translation>
    </message>
    <message>
        <source>Session files (*.utsession)</source>
        <translation>Sitzungsdateien (*.utsession)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>File %1 not found.</source>
        <translation>Datei %1 nicht gefunden.</translation>
    </message>
    <message>
        <source>File %1 or a file with the same name is already opened.</source>
        <translation>Die Datei %1 oder eine gleichnamige Datei ist bereits geöffnet.</translation>
    </message>
    <message>
        <source>File Version: %1</source>
        <translation>Dateiversion: %1</translation>
    </message>
    <message>
        <source>Cannot load %1 because it was made by a future version of the software</source>
        <translation>%1 kann nicht geladen werden, da es mit einer neueren Softwareversion erstellt wurde</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Fehler beim Laden der Datei</translation>
    </message>
    <message>
        <source>This file was created using an earlier version of the software.
If you proceed, review your parameters carefully.</source>
        <translation>Diese Datei wurde mit einer früheren Softwareversion erstellt.
Wenn Sie fortfahren, prüfen Sie Ihre Parameter sorgfältig.</translation>
    </message>
    <message>
        <source>Error loading file, the configuration is invalid or corrupt.
Reason: %1</source>
        <translation>Fehler beim Laden der Datei: Die Konfiguration ist ungültig oder beschädigt.
Grund: %1</translation>
    </message>
    <message>
        <source>The file %1 opens for reading only: %2. Changes can be saved under another name with Save As.</source>
        <translation>Die Datei %1 wird nur zum Lesen geöffnet: %2. Änderungen können mit „Speichern unter“ unter einem anderen Namen gespeichert werden.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>The file %1 is cut short at %2 bytes, inside its index: its %3 frames, all whole, are shown, and it opens for reading only.</source>
        <translation>Die Datei %1 bricht bei %2 Bytes ab, innerhalb ihres Index: ihre %3 Bilder, alle vollständig, werden gezeigt, und sie wird nur zum Lesen geöffnet.</translation>
    </message>
    <message>
        <source>The file %1 is open for writing in another program. What is saved there or here replaces what the other saved.</source>
        <translation>Die Datei %1 ist in einem anderen Programm zum Schreiben geöffnet. Was dort oder hier gespeichert wird, ersetzt, was das andere gespeichert hat.</translation>
    </message>
    <message>
        <source>Error loading file: %1</source>
        <translation>Fehler beim Laden der Datei: %1</translation>
    </message>
    <message>
        <source>the file %1 left the file list</source>
        <translation>die Datei %1 hat die Dateiliste verlassen</translation>
    </message>
    <message>
        <source>This file contains acquisition data, but its configuration is invalid. Data analysis features will not be available. 

Reason: %1</source>
        <translation>Diese Datei enthält Erfassungsdaten, aber ihre Konfiguration ist ungültig. Die Auswertefunktionen sind nicht verfügbar. 

Grund: %1</translation>
    </message>
    <message>
        <source>The recording was saved, but it cannot be replayed.
Reason: %1</source>
        <translation>Die Aufzeichnung wurde gespeichert, kann aber nicht wiedergegeben werden.
Grund: %1</translation>
    </message>
    <message>
        <source>Unable to create file:
%1</source>
        <translation>Datei kann nicht erstellt werden:
%1</translation>
    </message>
    <message>
        <source>Error creating config file</source>
        <translation>Fehler beim Erstellen der Konfigurationsdatei</translation>
    </message>
    <message>
        <source>Select target product</source>
        <translation>Zielprodukt wählen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Werkzeugleisten</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Layout</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Rulers</source>
        <translation>&amp;Lineale</translation>
    </message>
    <message>
        <source>&amp;Grids</source>
        <translation>&amp;Raster</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>Be&amp;richt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>the session file %1 does not exist: it was moved, renamed or deleted.</source>
        <translation>die Sitzungsdatei %1 existiert nicht: Sie wurde verschoben, umbenannt oder gelöscht.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a session file.</source>
        <translation>%1 ist ein Ordner, keine Sitzungsdatei.</translation>
    </message>
    <message>
        <source>the session file %1 cannot be read: %2.</source>
        <translation>die Sitzungsdatei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot save empty session.</source>
        <translation>Eine leere Sitzung kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Error saving session</source>
        <translation>Fehler beim Speichern der Sitzung</translation>
    </message>
    <message>
        <source>Cannot save session containing unsaved new files.</source>
        <translation>Eine Sitzung mit ungespeicherten neuen Dateien kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Save session as...</source>
        <translation>Sitzung speichern unter...</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie es ersetzen?</translation>
    </message>
    <message>
        <source>the window has no sheets</source>
        <translation>das Fenster hat keine Blätter</translation>
    </message>
    <message>
        <source>Error saving session: %1</source>
        <translation>Fehler beim Speichern der Sitzung: %1</translation>
    </message>
    <message>
        <source>Load session...</source>
        <translation>Sitzung laden...</translation>
    </message>
    <message>
        <source>Error loading session: %1</source>
        <translation>Fehler beim Laden der Sitzung: %1</translation>
    </message>
    <message>
        <source>Error loading session</source>
        <translation>Fehler beim Laden der Sitzung</translation>
    </message>
    <message>
        <source>Error loading session: %1 is not a session file, or it was cut short.</source>
        <translation>Fehler beim Laden der Sitzung: %1 ist keine Sitzungsdatei oder wurde abgeschnitten.</translation>
    </message>
    <message>
        <source>This operation will close all existing files and sheets.  Do you want to continue?</source>
        <translation>Dieser Vorgang schließt alle geöffneten Dateien und Blätter.  Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Close Files?</source>
        <translation>Dateien schließen?</translation>
    </message>
    <message>
        <source>The following file could not be found, would you like to search at another location?

%1</source>
        <translation>Die folgende Datei wurde nicht gefunden. Möchten Sie an einem anderen Ort suchen?

%1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Part &amp;Overlay</source>
        <translation>Bauteil-&amp;Überlagerung</translation>
    </message>
    <message>
        <source>Aspect-Ratio Mode</source>
        <translation>Seitenverhältnis-Modus</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Accept Calibration</source>
        <translation>Justierung &amp;übernehmen</translation>
    </message>
    <message>
        <source>&amp;Angular</source>
        <translation>&amp;Winkel</translation>
    </message>
    <message>
        <source>&amp;Axes</source>
        <translation>&amp;Achsen</translation>
    </message>
    <message>
        <source>&amp;Bottom Ruler</source>
        <translation>&amp;Unteres Lineal</translation>
    </message>
    <message>
        <source>&amp;Cartesian</source>
        <translation>&amp;Kartesisch</translation>
    </message>
    <message>
        <source>&amp;Circular Ruler</source>
        <translation>&amp;Kreislineal</translation>
    </message>
    <message>
        <source>&amp;Clear Calibration</source>
        <translation>Justierung &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Close File</source>
        <translation>Datei &amp;schließen</translation>
    </message>
    <message>
        <source>&amp;Create Report...</source>
        <translation>Bericht &amp;erstellen...</translation>
    </message>
    <message>
        <source>&amp;DAC Curve</source>
        <translation>&amp;DAC-Kurve</translation>
    </message>
    <message>
        <source>&amp;Delete Annotation</source>
        <translation>Anmerkung &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Delete Cursor</source>
        <translation>Cursor &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Delete this sheet</source>
        <translation>Dieses Blatt &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Dimensions</source>
        <translation>&amp;Abmessungen</translation>
    </message>
    <message>
        <source>&amp;Dots Grid</source>
        <translation>&amp;Punktraster</translation>
    </message>
    <message>
        <source>&amp;Elements</source>
        <translation>&amp;Elemente</translation>
    </message>
    <message>
        <source>&amp;Export Annotation table to CSV...</source>
        <translation>Anmerkungstabelle als CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Export Image...</source>
        <translation>Bild &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>Als CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Freehand</source>
        <translation>&amp;Freihand</translation>
    </message>
    <message>
        <source>&amp;Gate</source>
        <translation>&amp;Blende</translation>
    </message>
    <message>
        <source>&amp;Horizontal Grid</source>
        <translation>&amp;Horizontales Raster</translation>
    </message>
    <message>
        <source>&amp;Hyperbolic</source>
        <translation>&amp;Hyperbolisch</translation>
    </message>
    <message>
        <source>&amp;Import Reference A-Scan...</source>
        <translation>Referenz-A-Scan &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Keep Aspect Ratio</source>
        <translation>Seitenverhältnis &amp;beibehalten</translation>
    </message>
    <message>
        <source>&amp;Left Ruler</source>
        <translation>&amp;Linkes Lineal</translation>
    </message>
    <message>
        <source>&amp;Link to...</source>
        <translation>&amp;Verknüpfen mit...</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Sperren</translation>
    </message>
    <message>
        <source>&amp;Measure</source>
        <translation>&amp;Messen</translation>
    </message>
    <message>
        <source>&amp;New File</source>
        <translation>&amp;Neue Datei</translation>
    </message>
    <message>
        <source>&amp;Open File ...</source>
        <translation>Datei ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Overlay</source>
        <translation>Ü&amp;berlagerung</translation>
    </message>
    <message>
        <source>&amp;Palettes...</source>
        <translation>&amp;Paletten...</translation>
    </message>
    <message>
        <source>&amp;Part</source>
        <translation>&amp;Bauteil</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Wiedergabe</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
    <message>
        <source>&amp;Recents Files</source>
        <translation>&amp;Zuletzt geöffnete Dateien</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Aufnehmen</translation>
    </message>
    <message>
        <source>&amp;Rename this sheet</source>
        <translation>Dieses Blatt &amp;umbenennen</translation>
    </message>
    <message>
        <source>&amp;Right Ruler</source>
        <translation>&amp;Rechtes Lineal</translation>
    </message>
    <message>
        <source>&amp;Save Envelope To Ref. A-Scan</source>
        <translation>Hüllkurve als Ref.-A-Scan &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>Datei &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Save Reference A-Scan...</source>
        <translation>Referenz-A-Scan &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Scan Axis</source>
        <translation>&amp;Scanachse</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>&amp;TCG Curve</source>
        <translation>&amp;TCG-Kurve</translation>
    </message>
    <message>
        <source>&amp;Top Ruler</source>
        <translation>&amp;Oberes Lineal</translation>
    </message>
    <message>
        <source>&amp;Unlink</source>
        <translation>&amp;Trennen</translation>
    </message>
    <message>
        <source>&amp;Velocity Calibration</source>
        <translation>Schall&amp;geschwindigkeitsjustierung</translation>
    </message>
    <message>
        <source>&amp;Vertical Grid</source>
        <translation>&amp;Vertikales Raster</translation>
    </message>
    <message>
        <source>&amp;Wedge</source>
        <translation>&amp;Vorlaufkeil</translation>
    </message>
    <message>
        <source>&amp;Wire Mode</source>
        <translation>&amp;Drahtmodell</translation>
    </message>
    <message>
        <source>3D &amp;Options</source>
        <translation>3D-&amp;Optionen</translation>
    </message>
    <message>
        <source>A&amp;ngular Box</source>
        <translation>&amp;Winkelbox</translation>
    </message>
    <message>
        <source>Add &amp;Annotation</source>
        <translation>&amp;Anmerkung hinzufügen</translation>
    </message>
    <message>
        <source>Add &amp;Cursor</source>
        <translation>&amp;Cursor hinzufügen</translation>
    </message>
    <message>
        <source>Add &amp;Horizontal Splitter</source>
        <translation>&amp;Horizontalen Teiler hinzufügen</translation>
    </message>
    <message>
        <source>Add &amp;Vertical Splitter</source>
        <translation>&amp;Vertikalen Teiler hinzufügen</translation>
    </message>
    <message>
        <source>Add Curve &amp;Point</source>
        <translation>Kurven&amp;punkt hinzufügen</translation>
    </message>
    <message>
        <source>Add a &amp;new sheet</source>
        <translation>&amp;Neues Blatt hinzufügen</translation>
    </message>
    <message>
        <source>Annotations Columns...</source>
        <translation>Spalten der Anmerkungen...</translation>
    </message>
    <message>
        <source>Cle&amp;ar this sheet</source>
        <translation>Dieses Blatt l&amp;eeren</translation>
    </message>
    <message>
        <source>Clear &amp;history</source>
        <translation>&amp;Verlauf löschen</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>D&amp;GS Curve</source>
        <translation>A&amp;VG-Kurve</translation>
    </message>
    <message>
        <source>Defect Zone...</source>
        <translation>Fehlerzone...</translation>
    </message>
    <message>
        <source>Delete &amp;Area</source>
        <translation>&amp;Bereich löschen</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Löschen...</translation>
    </message>
    <message>
        <source>Depth/Amplitude</source>
        <translation>Tiefe/Amplitude</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Anzeigemodus</translation>
    </message>
    <message>
        <source>Dupli&amp;cate this sheet</source>
        <translation>Dieses Blatt &amp;duplizieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>E&amp;xit Point</source>
        <translation>&amp;Austrittspunkt</translation>
    </message>
    <message>
        <source>Extraction &amp;Box</source>
        <translation>Extraktions&amp;box</translation>
    </message>
    <message>
        <source>Frame &amp;Extractor</source>
        <translation>Frame-&amp;Extraktor</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>P&amp;ause</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Palette position</source>
        <translation>Lage der Palette</translation>
    </message>
    <message>
        <source>Recent Sessions</source>
        <translation>Zuletzt geöffnete Sitzungen</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Umbenennen...</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save Session...</source>
        <translation>Sitzung speichern...</translation>
    </message>
    <message>
        <source>Save sheet...</source>
        <translation>Blatt speichern...</translation>
    </message>
    <message>
        <source>Select Target &amp;Product...</source>
        <translation>Ziel&amp;produkt wählen...</translation>
    </message>
    <message>
        <source>Skips</source>
        <translation>Sprünge</translation>
    </message>
    <message>
        <source>Toggle Background</source>
        <translation>Hintergrund wechseln</translation>
    </message>
    <message>
        <source>Toggle Units (mm/in)</source>
        <translation>Einheiten wechseln (mm/in)</translation>
    </message>
    <message>
        <source>Triggered By</source>
        <translation>Ausgelöst durch</translation>
    </message>
    <message>
        <source>W&amp;indow</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
</context>
<context>
    <name>EpAboutDialog</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>EpChildSheet</name>
    <message>
        <source>Unable to load layout: The file %1 no longer exists.</source>
        <translation>Layout kann nicht geladen werden: Die Datei %1 existiert nicht mehr.</translation>
    </message>
    <message>
        <source>Unable to load layout</source>
        <translation>Layout kann nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>File Handling Error</name>
    <message>
        <source>Version mismatch for %1 (loading: v%2, current: v%3)</source>
        <translation>Versionskonflikt bei %1 (geladen: v%2, aktuell: v%3)</translation>
    </message>
    <message>
        <source>the file is cut short at %1 of at least %2 bytes; the index of its frames, at its end, is lost, so no frame can be shown</source>
        <translation>die Datei bricht bei %1 von mindestens %2 Bytes ab; der Index ihrer Bilder, an ihrem Ende, ist verloren, daher kann kein Bild gezeigt werden</translation>
    </message>
    <message>
        <source>Storage file "%1" Error: %2</source>
        <translation>Speicherdatei „%1“, Fehler: %2</translation>
    </message>
    <message>
        <source>Trying to set file path (%1) on an already open file (%2)</source>
        <translation>Versuch, den Pfad (%1) einer bereits geöffneten Datei zu setzen (%2)</translation>
    </message>
    <message>
        <source>Trying to open an already open file (%2)</source>
        <translation>Versuch, eine bereits geöffnete Datei zu öffnen (%2)</translation>
    </message>
    <message>
        <source>Failed to open storage (no-create mode)</source>
        <translation>Speicher konnte nicht geöffnet werden (ohne Anlegen)</translation>
    </message>
    <message>
        <source>Failed to open storage (%1)</source>
        <translation>Speicher konnte nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <source>file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>Invalid or corrupt file</source>
        <translation>Ungültige oder beschädigte Datei</translation>
    </message>
    <message>
        <source>Could not read file: %1</source>
        <translation>Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>not an Echoplan file</source>
        <translation>keine Echoplan-Datei</translation>
    </message>
    <message>
        <source>the header of an old-format file gives version %1; old-format files have version 1 or 2</source>
        <translation>der Kopf einer Datei im alten Format nennt Version %1; Dateien im alten Format haben Version 1 oder 2</translation>
    </message>
    <message>
        <source>File version is from a future release of software</source>
        <translation>Die Dateiversion stammt aus einer neueren Programmversion</translation>
    </message>
    <message>
        <source>unsupported compression format: %1</source>
        <translation>nicht unterstütztes Kompressionsformat: %1</translation>
    </message>
    <message>
        <source>the file is cut short at %1 bytes, inside its index, before the size of its frames: no frame can be shown</source>
        <translation>die Datei bricht bei %1 Bytes ab, innerhalb ihres Index, vor der Größe ihrer Bilder: kein Bild kann gezeigt werden</translation>
    </message>
    <message>
        <source>Could not write file: %1</source>
        <translation>Datei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the value "%1" cannot be stored</source>
        <translation>der Wert „%1“ kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>storage is not open</source>
        <translation>der Speicher ist nicht geöffnet</translation>
    </message>
    <message>
        <source>the file was cut short at %1 bytes while it was open: the frames past that are gone</source>
        <translation>die Datei wurde bei %1 Bytes gekürzt, während sie geöffnet war: die Bilder danach sind verloren</translation>
    </message>
    <message>
        <source>Cannot read frame %1, storage is closed</source>
        <translation>Frame %1 kann nicht gelesen werden, der Speicher ist geschlossen</translation>
    </message>
    <message>
        <source>Cannot write frame %1, storage is closed</source>
        <translation>Frame %1 kann nicht geschrieben werden, der Speicher ist geschlossen</translation>
    </message>
    <message>
        <source>Cannot write frame %1, storage is read-only</source>
        <translation>Frame %1 kann nicht geschrieben werden, der Speicher ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Could not write frame: %1</source>
        <translation>Frame konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the frame is empty</source>
        <translation>der Frame ist leer</translation>
    </message>
    <message>
        <source>the frame has %1 bytes, more than a container holds</source>
        <translation>das Bild hat %1 Bytes, mehr als ein Container fasst</translation>
    </message>
    <message>
        <source>the frame has %1 bytes, the container's frames have %2</source>
        <translation>der Frame hat %1 Bytes, die Frames des Containers %2</translation>
    </message>
    <message>
        <source>the frame's stored position lies outside the frame area</source>
        <translation>die gespeicherte Position des Frames liegt außerhalb des Frame-Bereichs</translation>
    </message>
    <message>
        <source>Cannot read value (key:%1), storage is closed</source>
        <translation>Wert (Schlüssel: %1) kann nicht gelesen werden, der Speicher ist geschlossen</translation>
    </message>
    <message>
        <source>Cannot write value (key:%1), storage is closed</source>
        <translation>Wert (Schlüssel: %1) kann nicht geschrieben werden, der Speicher ist geschlossen</translation>
    </message>
    <message>
        <source>Cannot write value (key:%1), storage is read-only</source>
        <translation>Wert (Schlüssel: %1) kann nicht geschrieben werden, der Speicher ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Cannot begin a journal, storage is not open for writing</source>
        <translation>Ein Journal kann nicht begonnen werden, der Speicher ist nicht zum Schreiben geöffnet</translation>
    </message>
    <message>
        <source>Cannot begin a journal on a container that holds frames</source>
        <translation>Ein Journal kann nicht in einem Container mit Frames begonnen werden</translation>
    </message>
    <message>
        <source>The file is too large to be read (%1 bytes)</source>
        <translation>Die Datei ist zu groß, um gelesen zu werden (%1 Bytes)</translation>
    </message>
    <message>
        <source>The file was cut short while it was read, at %1 of %2 bytes</source>
        <translation>Die Datei wurde beim Lesen gekürzt, bei %1 von %2 Bytes</translation>
    </message>
    <message>
        <source>Not enough memory to read the file</source>
        <translation>Nicht genug Arbeitsspeicher, um die Datei zu lesen</translation>
    </message>
    <message>
        <source>The recording was interrupted before its first frames reached the disk</source>
        <translation>Die Aufzeichnung wurde unterbrochen, bevor ihre ersten Frames die Festplatte erreichten</translation>
    </message>
    <message>
        <source>No frame of the recording could be recovered</source>
        <translation>Kein Frame der Aufzeichnung konnte wiederhergestellt werden</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>kein Speicherplatz mehr auf dem Datenträger</translation>
    </message>
    <message>
        <source>no permission to write there</source>
        <translation>keine Schreibberechtigung für diesen Ort</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
</context>
<context>
    <name>HelpDisplayDock</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>This item has no help page.</source>
        <translation>Dieses Element hat keine Hilfeseite.</translation>
    </message>
</context>
<context>
    <name>HelpPageCatalogue</name>
    <message>
        <source>Choices: %1</source>
        <translation>Auswahl: %1</translation>
    </message>
    <message>
        <source>Limits: %1 to %2</source>
        <translation>Grenzen: %1 bis %2</translation>
    </message>
    <message>
        <source>Limits: at least %1</source>
        <translation>Grenzen: mindestens %1</translation>
    </message>
    <message>
        <source>Limits: at most %1</source>
        <translation>Grenzen: höchstens %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Unit: %1</source>
        <translation>Einheit: %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
</context>
<context>
    <name>HighPrf</name>
    <message>
        <source>PRF above %1 Hz may cause phantom echoes.</source>
        <translation>Eine PRF über %1 Hz kann Phantomechos verursachen.</translation>
    </message>
</context>
<context>
    <name>HighScanPower</name>
    <message>
        <source>Power consumption above usual, expect shorter battery autonomy. Tip: Try lowering scan PRFs, max frame rate, or shortening inspection distances (start + range paths).</source>
        <translation>Leistungsaufnahme über dem Üblichen, die Akkulaufzeit wird kürzer. Tipp: PRF der Scans oder maximale Bildrate senken oder Prüfstrecken verkürzen (Start- + Bereichsweg).</translation>
    </message>
</context>
<context>
    <name>HighVoltage</name>
    <message>
        <source>Constantly using voltage &gt; 200V may cause premature probe wear, especially for high freq. probes.</source>
        <translation>Dauerbetrieb mit Spannungen &gt; 200 V kann Prüfköpfe vorzeitig verschleißen, besonders hochfrequente.</translation>
    </message>
</context>
<context>
    <name>Inspection</name>
    <message>
        <source>%1: the acquisition time of this scan is undefined</source>
        <translation>%1: Die Erfassungszeit dieses Scans ist nicht definiert</translation>
    </message>
    <message>
        <source>The scan axis step is not a finite length</source>
        <translation>Die Schrittweite der Scanachse ist keine endliche Länge</translation>
    </message>
</context>
<context>
    <name>Inspection::RecordingDeviceReady</name>
    <message>
        <source>The recording folder %1 is read-only.</source>
        <translation>Der Aufzeichnungsordner %1 ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The recording device doesn't have enough free space to continue.</source>
        <translation>Der Aufnahmedatenträger hat nicht genug freien Speicher, um fortzufahren.</translation>
    </message>
</context>
<context>
    <name>Inspection::ScanQty</name>
    <message>
        <source>Choose the number of simultaneous scans desired. The maximum number of scans is %1.</source>
        <translation>Wählen Sie die Anzahl gleichzeitiger Scans. Höchstens %1 Scans sind möglich.</translation>
    </message>
</context>
<context>
    <name>Inspection::VoltageMono</name>
    <message>
        <source>Adjusts the voltage of square-wave pulsing for mono element scans.</source>
        <translation>Stellt die Spannung des Rechteckpulses für Einzelschwinger-Scans ein.</translation>
    </message>
    <message>
        <source>Voltage Mono</source>
        <translation>Spannung Einzel</translation>
    </message>
</context>
<context>
    <name>Inspection::VoltagePA</name>
    <message>
        <source>Adjusts the voltage of square-wave pulsing for phased-array scans.</source>
        <translation>Stellt die Spannung des Rechteckpulses für Gruppenstrahler-Scans ein.</translation>
    </message>
    <message>
        <source>Voltage Phased Ar.</source>
        <translation>Spannung GS</translation>
    </message>
    <message>
        <source>Voltage Phased Array</source>
        <translation>Spannung Gruppenstrahler</translation>
    </message>
</context>
<context>
    <name>InspectionBox</name>
    <message>
        <source>Units:mm</source>
        <translation>Einheiten: mm</translation>
    </message>
    <message>
        <source>Units:in</source>
        <translation>Einheiten: in</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>3D-Ansicht</translation>
    </message>
    <message>
        <source>Part Datum</source>
        <translation>Bauteilbezug</translation>
    </message>
    <message>
        <source>Wedge Ref</source>
        <translation>Keilbezug</translation>
    </message>
    <message>
        <source>Grp Ref</source>
        <translation>Gruppenbezug</translation>
    </message>
    <message>
        <source>WEDGE View</source>
        <translation>Ansicht VORLAUFKEIL</translation>
    </message>
    <message>
        <source>PROBE View</source>
        <translation>Ansicht PRÜFKOPF</translation>
    </message>
    <message>
        <source>PART View</source>
        <translation>Ansicht BAUTEIL</translation>
    </message>
    <message>
        <source>PLAN View</source>
        <translation>Ansicht PLAN</translation>
    </message>
    <message>
        <source>R: Radius</source>
        <translation>R: Radius</translation>
    </message>
</context>
<context>
    <name>InterfaceTriggering</name>
    <message>
        <source>Recommend against using Interface Triggering with Beam Steering, low Focal Distance or Angular wedges.</source>
        <translation>Von Grenzflächentriggerung mit Strahlschwenkung, kleinem Fokusabstand oder Winkelkeilen wird abgeraten.</translation>
    </message>
    <message>
        <source>Beam steering is not recommended while using Interface triggering.</source>
        <translation>Strahlschwenkung wird bei Grenzflächentriggerung nicht empfohlen.</translation>
    </message>
    <message>
        <source>Focus may not be precise while using Interface triggering, we recommend a high focus distance.</source>
        <translation>Bei Grenzflächentriggerung kann die Fokussierung ungenau sein; ein großer Fokusabstand wird empfohlen.</translation>
    </message>
    <message>
        <source>Using an angular wedge is not recommended when Interface triggering is enabled.</source>
        <translation>Ein Winkelkeil wird bei aktiver Grenzflächentriggerung nicht empfohlen.</translation>
    </message>
</context>
<context>
    <name>LScan::Angle</name>
    <message>
        <source>L-Scan angle</source>
        <translation>L-Scan-Winkel</translation>
    </message>
    <message>
        <source> (When only 1 element is used, no beam stearing is possible.)</source>
        <translation> (Mit nur 1 Element ist keine Strahlschwenkung möglich.)</translation>
    </message>
</context>
<context>
    <name>LayoutContainerView3D</name>
    <message>
        <source> View 3D </source>
        <translation> 3D-Ansicht </translation>
    </message>
</context>
<context>
    <name>LayoutContainerViewData2D</name>
    <message>
        <source> View Data 2D </source>
        <translation> 2D-Datenansicht </translation>
    </message>
    <message>
        <source>Unable to add the curve</source>
        <translation>Die Kurve kann nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Unable to add a curve point</source>
        <translation>Ein Kurvenpunkt kann nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Add Curve Point</source>
        <translation>Kurvenpunkt hinzufügen</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Justierung</translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors.</source>
        <translation>Die Höchstzahl an Cursorn ist erreicht.</translation>
    </message>
    <message>
        <source>Unable to add cursor</source>
        <translation>Cursor kann nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>The velocity is now %1 m/s.</source>
        <translation>Die Schallgeschwindigkeit beträgt jetzt %1 m/s.</translation>
    </message>
    <message>
        <source>Velocity Calibration</source>
        <translation>Schallgeschwindigkeits-Justierung</translation>
    </message>
    <message>
        <source>Wedge Delay Calibration</source>
        <translation>Keilvorlaufjustierung</translation>
    </message>
    <message>
        <source>Sensitivity Calibration</source>
        <translation>Empfindlichkeits-Justierung</translation>
    </message>
    <message>
        <source>Calibrate the velocity on an A-scan of this scan: place its two gates on the echoes of the two reference reflectors given on the Scan page (Velocity Calibration), then click its Vel indicator or choose Velocity Calibration in its Add Cursor menu.</source>
        <translation>Justieren Sie die Schallgeschwindigkeit an einem A-Scan dieses Scans: Setzen Sie seine zwei Blenden auf die Echos der zwei auf der Scan-Seite (Schallgeschwindigkeitsjustierung) angegebenen Referenzreflektoren und klicken Sie dann auf seine Anzeige „Vel“ oder wählen Sie Schallgeschwindigkeitsjustierung in seinem Menü Cursor hinzufügen.</translation>
    </message>
    <message>
        <source>Sizing curves are built on an A-scan of this scan: add the curve there (Add Cursor).</source>
        <translation>Bewertungskurven werden an einem A-Scan dieses Scans erstellt: Fügen Sie die Kurve dort hinzu (Cursor hinzufügen).</translation>
    </message>
    <message>
        <source>Sizing Curves</source>
        <translation>Bewertungskurven</translation>
    </message>
    <message>
        <source>The wedge delay calibration is measured in the Wedge Delay Curve view of the "Calibration" layout: set its reference and zone on the Scan page (Wedge Delay Calibration), move the probe over the reference reflector, then choose Accept Calibration in that view's Add Cursor menu.</source>
        <translation>Die Keilvorlaufzeit wird in der Ansicht Keilvorlaufkurve des Layouts „Justierung“ gemessen: Legen Sie Referenz und Zone auf der Scan-Seite fest (Keilvorlaufjustierung), führen Sie den Prüfkopf über den Referenzreflektor und wählen Sie dann Justierung übernehmen im Menü Cursor hinzufügen dieser Ansicht.</translation>
    </message>
    <message>
        <source>The sensitivity calibration is measured in the Sensitivity Curve view of the "Calibration" layout: set its reference and zone on the Scan page (Sensitivity Calibration), move the probe over the reference reflector, then choose Accept Calibration in that view's Add Cursor menu.</source>
        <translation>Die Empfindlichkeit wird in der Ansicht Empfindlichkeitskurve des Layouts „Justierung“ gemessen: Legen Sie Referenz und Zone auf der Scan-Seite fest (Empfindlichkeitsjustierung), führen Sie den Prüfkopf über den Referenzreflektor und wählen Sie dann Justierung übernehmen im Menü Cursor hinzufügen dieser Ansicht.</translation>
    </message>
    <message>
        <source>1 view is extracted from this view. The extracted view will be closed at the same time. Do you want to continue?</source>
        <translation>1 Ansicht ist aus dieser Ansicht extrahiert. Die extrahierte Ansicht wird gleichzeitig geschlossen. Möchten Sie fortfahren?</translation>
    </message>
    <message numerus="yes">
        <source>%n views are extracted from this view. The extracted views will be closed at the same time. Do you want to continue?</source>
        <comment>To translator: write every plural form your language has.</comment>
        <translation><numerusform>%n Ansicht ist aus dieser Ansicht extrahiert. Die extrahierten Ansichten werden gleichzeitig geschlossen. Möchten Sie fortfahren?</numerusform><numerusform>%n Ansichten sind aus dieser Ansicht extrahiert. Die extrahierten Ansichten werden gleichzeitig geschlossen. Möchten Sie fortfahren?</numerusform></translation>
    </message>
    <message>
        <source>Closing view</source>
        <translation>Ansicht schließen</translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors. Extract the view from an existing cursor or delete an unused cursor.</source>
        <translation>Die Höchstzahl an Cursorn ist erreicht. Extrahieren Sie die Ansicht aus einem vorhandenen Cursor oder löschen Sie einen unbenutzten.</translation>
    </message>
    <message>
        <source>Can't create cursor for extraction, too many cursors!</source>
        <translation>Kein Cursor für die Extraktion möglich: zu viele Cursor!</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Save to CSV file</source>
        <translation>In CSV-Datei speichern</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Hüllkurve</translation>
    </message>
    <message>
        <source>Envelope Minimum</source>
        <translation>Hüllkurvenminimum</translation>
    </message>
    <message>
        <source>The envelope holds no data yet.</source>
        <translation>Die Hüllkurve enthält noch keine Daten.</translation>
    </message>
    <message>
        <source>Extract From -- new cursor</source>
        <translation>Extrahieren aus -- neuer Cursor</translation>
    </message>
    <message>
        <source>Extract From -- current cursor</source>
        <translation>Extrahieren aus -- aktueller Cursor</translation>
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
        <translation>Draufsicht</translation>
    </message>
    <message>
        <source>Merged Top View</source>
        <translation>Zusammengeführte Draufsicht</translation>
    </message>
    <message>
        <source>End View</source>
        <translation>Stirnansicht</translation>
    </message>
    <message>
        <source>C-Scan</source>
        <translation>C-Scan</translation>
    </message>
    <message>
        <source>Thickness B-Scan</source>
        <translation>Dicken-B-Scan</translation>
    </message>
    <message>
        <source>Merged C-Scan</source>
        <translation>Zusammengeführter C-Scan</translation>
    </message>
    <message>
        <source>&amp;Quick Properties</source>
        <translation>&amp;Schnelleigenschaften</translation>
    </message>
</context>
<context>
    <name>LayoutFrame</name>
    <message>
        <source>No view</source>
        <translation>Keine Ansicht</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Neue Datei</translation>
    </message>
</context>
<context>
    <name>LayoutItemDefault</name>
    <message>
        <source>Drag-and-drop view here ...</source>
        <translation>Ansicht hierher ziehen...</translation>
    </message>
</context>
<context>
    <name>LayoutItemMeasurement</name>
    <message>
        <source>Add Measurement</source>
        <translation>Messwert hinzufügen</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messwerte</translation>
    </message>
</context>
<context>
    <name>LayoutItemSummary</name>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Weld</source>
        <translation>Schweißnaht</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Weggeber</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Prüfkopf</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Probe / Wedge %1</source>
        <translation>Prüfkopf / Vorlaufkeil %1</translation>
    </message>
    <message>
        <source>Scan %1</source>
        <translation>Scan %1</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Prüfkopf %1</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <source>%1 per frame</source>
        <translation>%1 pro Frame</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Bauteil</translation>
    </message>
    <message>
        <source>Velocity ( %1: %2, %3: %4 )</source>
        <translation>Schallgeschwindigkeit ( %1: %2, %3: %4 )</translation>
    </message>
    <message>
        <source>LW</source>
        <translation>LW</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>TW</translation>
    </message>
    <message>
        <source>%1D Encoded</source>
        <translation>%1D weggebergesteuert</translation>
    </message>
    <message>
        <source>%1D Encoded ( Expected File Size : %2 )</source>
        <translation>%1D weggebergesteuert ( erwartete Dateigröße: %2 )</translation>
    </message>
    <message>
        <source>Probe / Wedge</source>
        <translation>Prüfkopf / Vorlaufkeil</translation>
    </message>
    <message>
        <source>Probe %1 ( 1D, %2 Elements, %3 )</source>
        <translation>Prüfkopf %1 ( 1D, %2 Elemente, %3 )</translation>
    </message>
    <message>
        <source>Probe %1 ( 2D, %2x%3 Elements, %4 )</source>
        <translation>Prüfkopf %1 ( 2D, %2x%3 Elemente, %4 )</translation>
    </message>
    <message>
        <source>Probe %1 ( %2, %3 )</source>
        <translation>Prüfkopf %1 ( %2, %3 )</translation>
    </message>
    <message>
        <source>Model ( %1 )</source>
        <translation>Modell ( %1 )</translation>
    </message>
    <message>
        <source>Error : %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Wedge %1 ( Flat, %2 )</source>
        <translation>Vorlaufkeil %1 ( eben, %2 )</translation>
    </message>
    <message>
        <source>Wedge %1 ( Angular, %2, %3 %4, %5 %6 )</source>
        <translation>Vorlaufkeil %1 ( Winkel, %2, %3 %4, %5 %6 )</translation>
    </message>
    <message>
        <source>Wedge %1 ( Angular, %2, %3 %4 )</source>
        <translation>Vorlaufkeil %1 ( Winkel, %2, %3 %4 )</translation>
    </message>
    <message>
        <source>No Wedge</source>
        <translation>Kein Vorlaufkeil</translation>
    </message>
    <message>
        <source>Path ( Start %1, Range %2, %3 )</source>
        <translation>Schallweg ( Start %1, Bereich %2, %3 )</translation>
    </message>
    <message>
        <source>Scan %1 ( %3, %2 %4 )</source>
        <translation>Scan %1 ( %3, %2 %4 )</translation>
    </message>
    <message>
        <source>Angle ( Start %1, Stop %2, Resolution %3 )</source>
        <translation>Winkel ( Start %1, Ende %2, Auflösung %3 )</translation>
    </message>
    <message>
        <source>Elements Used ( TX %1-%2, RX %3-%4 )</source>
        <translation>Verwendete Elemente ( S %1-%2, E %3-%4 )</translation>
    </message>
    <message>
        <source>Scan %1 ( %2, %3 )</source>
        <translation>Scan %1 ( %2, %3 )</translation>
    </message>
    <message>
        <source>Angle ( Angle %1, %2 )</source>
        <translation>Winkel ( Winkel %1, %2 )</translation>
    </message>
    <message>
        <source>Double Resolution</source>
        <translation>Doppelte Auflösung</translation>
    </message>
    <message>
        <source>Standard Resolution</source>
        <translation>Standardauflösung</translation>
    </message>
    <message>
        <source>Element Used ( TX %1-%2, RX %3-%4 )</source>
        <translation>Verwendete Elemente ( S %1-%2, E %3-%4 )</translation>
    </message>
    <message>
        <source>Scan %1 ( %2 )</source>
        <translation>Scan %1 ( %2 )</translation>
    </message>
</context>
<context>
    <name>Leaf</name>
    <message>
        <source>available choices don't include "%1"</source>
        <translation>die verfügbare Auswahl enthält „%1“ nicht</translation>
    </message>
    <message>
        <source>"%1" is not a valid selection</source>
        <translation>„%1“ ist keine gültige Auswahl</translation>
    </message>
    <message>
        <source>item "%1" not found on %2</source>
        <translation>Eintrag „%1“ nicht gefunden in %2</translation>
    </message>
    <message>
        <source>%1: "%2" is an invalid value</source>
        <translation>%1: „%2“ ist ein ungültiger Wert</translation>
    </message>
    <message>
        <source>%1: "%2" is out of range (min:"%3", max:"%4")</source>
        <translation>%1: „%2“ liegt außerhalb des Bereichs (min.: „%3“, max.: „%4“)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>LongWork</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MainTabWidget</name>
    <message>
        <source>Sheet %1</source>
        <translation>Blatt %1</translation>
    </message>
    <message>
        <source>Rename sheet</source>
        <translation>Blatt umbenennen</translation>
    </message>
    <message>
        <source>Enter the new name:</source>
        <translation>Neuen Namen eingeben:</translation>
    </message>
    <message>
        <source>Do you really want to clear sheet "%1" ?</source>
        <translation>Möchten Sie das Blatt „%1“ wirklich leeren?</translation>
    </message>
    <message>
        <source>Do you really want to delete sheet "%1" ?</source>
        <translation>Möchten Sie das Blatt „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Error copying sheet: %1</source>
        <translation>Fehler beim Kopieren des Blatts: %1</translation>
    </message>
    <message>
        <source>Error copying sheet</source>
        <translation>Fehler beim Kopieren des Blatts</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Vorgang nicht erlaubt</translation>
    </message>
    <message>
        <source>Cannot save empty layout.</source>
        <translation>Ein leeres Layout kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>This layout could not be saved because it contains views extracted from multiple files.  To save your current session, use "File-&gt;Save Session" instead.</source>
        <translation>Dieses Layout konnte nicht gespeichert werden, da es aus mehreren Dateien extrahierte Ansichten enthält.  Um die aktuelle Sitzung zu speichern, verwenden Sie stattdessen „Datei-&gt;Sitzung speichern“.</translation>
    </message>
    <message>
        <source>Cannot save config layout.</source>
        <translation>Das Konfigurationslayout kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Vorgang nicht unterstützt</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Layout speichern</translation>
    </message>
    <message>
        <source>Error while saving layout:
</source>
        <translation>Fehler beim Speichern des Layouts:
</translation>
    </message>
    <message>
        <source>Could not create directory %1.</source>
        <translation>Der Ordner %1 konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>Menu_Category</name>
    <message>
        <source>Report Info</source>
        <translation>Berichtsangaben</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Berichtseinstellungen</translation>
    </message>
    <message>
        <source>Hardware Settings</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menüs</translation>
    </message>
    <message>
        <source>GPIO/Trundler</source>
        <translation>GPIO/Fahrwagen</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Scan Axis</source>
        <translation>Scanachse</translation>
    </message>
    <message>
        <source>Index Axis</source>
        <translation>Indexachse</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Identifiers</source>
        <translation>Kennungen</translation>
    </message>
    <message>
        <source>Weld Geometry</source>
        <translation>Nahtgeometrie</translation>
    </message>
    <message>
        <source>Calibration Block</source>
        <translation>Justierkörper</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Adv. Settings</source>
        <translation>Erw. Einstellungen</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Acquisition Area</source>
        <translation>Erfassungsbereich</translation>
    </message>
    <message>
        <source>Focusing</source>
        <translation>Fokussierung</translation>
    </message>
    <message>
        <source>TX</source>
        <translation>S</translation>
    </message>
    <message>
        <source>RX</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Probe Connect</source>
        <translation>Prüfkopfanschluss</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>TOFD</source>
        <translation>TOFD</translation>
    </message>
    <message>
        <source>Straightening</source>
        <translation>Begradigung</translation>
    </message>
    <message>
        <source>LW Removal</source>
        <translation>LW-Entfernung</translation>
    </message>
    <message>
        <source>DGS Options</source>
        <translation>AVG-Optionen</translation>
    </message>
    <message>
        <source>DAC Options</source>
        <translation>DAC-Optionen</translation>
    </message>
    <message>
        <source>Sizing Curves</source>
        <translation>Bewertungskurven</translation>
    </message>
    <message>
        <source>Velocity Calibration</source>
        <translation>Schallgeschwindigkeits-Justierung</translation>
    </message>
    <message>
        <source>Wedge Delay Calibration</source>
        <translation>Keilvorlaufjustierung</translation>
    </message>
    <message>
        <source>Sensitivity Calibration</source>
        <translation>Empfindlichkeits-Justierung</translation>
    </message>
    <message>
        <source>Encoding Area</source>
        <translation>Weggeberbereich</translation>
    </message>
    <message>
        <source>Probe/Wedge %1</source>
        <translation>Prüfkopf/Vorlaufkeil %1</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Data Extraction</source>
        <translation>Datenextraktion</translation>
    </message>
    <message>
        <source>Overlays</source>
        <translation>Überlagerungen</translation>
    </message>
    <message>
        <source>Rulers &amp; Grids</source>
        <translation>Lineale und Raster</translation>
    </message>
    <message>
        <source>Palette Properties</source>
        <translation>Paletteneigenschaften</translation>
    </message>
    <message>
        <source>Scroll &amp; Zoom</source>
        <translation>Bildlauf und Zoom</translation>
    </message>
    <message>
        <source>Graph Options</source>
        <translation>Diagrammoptionen</translation>
    </message>
    <message>
        <source>Beams</source>
        <translation>Schallbündel</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Reference A-Scan</source>
        <translation>Referenz-A-Scan</translation>
    </message>
</context>
<context>
    <name>ModelSortFilter</name>
    <message>
        <source>Category: %1</source>
        <translation>Kategorie: %1</translation>
    </message>
</context>
<context>
    <name>NonDefaultAcqFreq</name>
    <message>
        <source>%1 is the recommended acquisition frequency for this probe.</source>
        <translation>%1 ist die empfohlene Erfassungsfrequenz für diesen Prüfkopf.</translation>
    </message>
</context>
<context>
    <name>PaletteColor</name>
    <message>
        <source>Enter the position</source>
        <translation>Position eingeben</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
</context>
<context>
    <name>PaletteRuler</name>
    <message>
        <source>&amp;Shrink</source>
        <translation>&amp;Verkleinern</translation>
    </message>
    <message>
        <source>&amp;Expand</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Palette Editor</source>
        <translation>&amp;Paletteneditor</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
</context>
<context>
    <name>PalettesDialogPrivate</name>
    <message>
        <source>&amp;New Palette</source>
        <translation>&amp;Neue Palette</translation>
    </message>
    <message>
        <source>&amp;Import Palette</source>
        <translation>Palette &amp;importieren</translation>
    </message>
    <message>
        <source>&amp;Export Palette</source>
        <translation>Palette &amp;exportieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>New Palette</source>
        <translation>Neue Palette</translation>
    </message>
    <message>
        <source>Can't save palette, error: %1</source>
        <translation>Palette kann nicht gespeichert werden, Fehler: %1</translation>
    </message>
    <message>
        <source>Palette '%1' saved as '%2'.</source>
        <translation>Palette „%1“ als „%2“ gespeichert.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Palette renamed to '%1'.</source>
        <translation>Palette in „%1“ umbenannt.</translation>
    </message>
    <message>
        <source>Save As New Palette</source>
        <translation>Als neue Palette speichern</translation>
    </message>
    <message>
        <source>Palette name:</source>
        <translation>Palettenname:</translation>
    </message>
    <message>
        <source>Palette Editor</source>
        <translation>Paletteneditor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Palette Name:</source>
        <translation>Palettenname:</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Umbenennen...</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Maßstab:</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Keine Daten</translation>
    </message>
    <message>
        <source>No IFT</source>
        <translation>Ohne IFT</translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation>Gefiltert</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The palette has been modified.</source>
        <translation>Die Palette wurde geändert.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Möchten Sie Ihre Änderungen speichern?</translation>
    </message>
    <message>
        <source>&amp;Discard Changes</source>
        <translation>Änderungen &amp;verwerfen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Open Palette File</source>
        <translation>Palettendatei öffnen</translation>
    </message>
    <message>
        <source>Xml Files (*.xml)</source>
        <translation>XML-Dateien (*.xml)</translation>
    </message>
    <message>
        <source>Empty palette: Palette must have at least 2 color elements.</source>
        <translation>Leere Palette: Eine Palette braucht mindestens 2 Farben.</translation>
    </message>
    <message>
        <source>Palette file '%1' loaded.</source>
        <translation>Palettendatei „%1“ geladen.</translation>
    </message>
    <message>
        <source>Palette file '%1' could not be imported.</source>
        <translation>Die Palettendatei „%1“ konnte nicht importiert werden.</translation>
    </message>
    <message>
        <source>Rename Palette</source>
        <translation>Palette umbenennen</translation>
    </message>
    <message>
        <source>Save Palette As</source>
        <translation>Palette speichern unter</translation>
    </message>
    <message>
        <source>Xml files (*.xml)</source>
        <translation>XML-Dateien (*.xml)</translation>
    </message>
</context>
<context>
    <name>ParamDoc</name>
    <message>
        <source>Load XML file.</source>
        <translation>XML-Datei laden.</translation>
    </message>
    <message>
        <source>No Parameter file specified.</source>
        <translation>Keine Parameterdatei angegeben.</translation>
    </message>
    <message>
        <source>Parameter file %1 doesn't exist.</source>
        <translation>Die Parameterdatei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Entry %1 not a file.</source>
        <translation>Eintrag %1 ist keine Datei.</translation>
    </message>
    <message>
        <source>Parameter file %1 is not readable.</source>
        <translation>Die Parameterdatei %1 ist nicht lesbar.</translation>
    </message>
    <message>
        <source>Parameter file %1 could not be opened.</source>
        <translation>Die Parameterdatei %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Parameter file %1 XML parsing error: %2 at %3:%4.</source>
        <translation>Parameterdatei %1: XML-Lesefehler: %2 bei %3:%4.</translation>
    </message>
    <message>
        <source>Cannot save the parameter document: "%1" is not a valid XML element name (%2).</source>
        <translation>Das Parameterdokument kann nicht gespeichert werden: „%1“ ist kein gültiger XML-Elementname (%2).</translation>
    </message>
    <message>
        <source>Save %1 to XML file.</source>
        <translation>%1 in XML-Datei speichern.</translation>
    </message>
</context>
<context>
    <name>ParamItemDelegate</name>
    <message>
        <source>%1: %2 is out of range (min: %3, max: %4), limited to %5</source>
        <translation>%1: %2 liegt außerhalb des Bereichs (min.: %3, max.: %4), begrenzt auf %5</translation>
    </message>
</context>
<context>
    <name>ParamListView</name>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to replace it?</source>
        <translation>Die Datei %1 existiert bereits.
Möchten Sie sie ersetzen?</translation>
    </message>
</context>
<context>
    <name>Paremeter::BeamIntersectionDepth</name>
    <message>
        <source>Beam Inter</source>
        <translation>Strahlschn.</translation>
    </message>
    <message>
        <source>Beam Intersection</source>
        <translation>Strahlschnittpunkt</translation>
    </message>
    <message>
        <source>Beam intersection depth.</source>
        <translation>Tiefe des Strahlschnittpunkts.</translation>
    </message>
</context>
<context>
    <name>Paremeter::BeamIntersectionDepthPct</name>
    <message>
        <source>Beam Inter Pct</source>
        <translation>Strahlschn. %</translation>
    </message>
    <message>
        <source>Beam Intersection Percentage</source>
        <translation>Strahlschnittpunkt in Prozent</translation>
    </message>
    <message>
        <source>Beam intersection depth percentage.</source>
        <translation>Tiefe des Strahlschnittpunkts in Prozent.</translation>
    </message>
</context>
<context>
    <name>PreferenceDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>You need to restart the application to see these changes.</source>
        <translation>Starten Sie die Anwendung neu, um diese Änderungen zu sehen.</translation>
    </message>
</context>
<context>
    <name>ProbeParamListView</name>
    <message>
        <source>Load file</source>
        <translation>Datei laden</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Datei speichern</translation>
    </message>
</context>
<context>
    <name>ProbesPinOverlap</name>
    <message>
        <source>Some PA probes are mapped to the same pins, adjust Probe First Element Pin #.</source>
        <translation>Einige PA-Prüfköpfe liegen auf denselben Pins; passen Sie die Pin-Nr. des ersten Elements an.</translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>This product does not support Mono Element setups.</source>
        <translation>Dieses Produkt unterstützt keine Einzelschwinger-Konfigurationen.</translation>
    </message>
    <message>
        <source>This product does not support Phased Array setups.</source>
        <translation>Dieses Produkt unterstützt keine Gruppenstrahler-Konfigurationen.</translation>
    </message>
    <message>
        <source>Quantity of PA probes is over the limit of %1.</source>
        <translation>Die Anzahl der PA-Prüfköpfe übersteigt die Grenze von %1.</translation>
    </message>
    <message>
        <source>Quantity of Mono-Element (incl. TOFD) probes is over the limit of %1.</source>
        <translation>Die Anzahl der Einzelschwinger-Prüfköpfe (einschl. TOFD) übersteigt die Grenze von %1.</translation>
    </message>
    <message>
        <source>Quantity of probes is over the limit of %1.</source>
        <translation>Die Anzahl der Prüfköpfe übersteigt die Grenze von %1.</translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>View Properties</source>
        <translation>Ansichtseigenschaften</translation>
    </message>
    <message>
        <source>Cursor Properties</source>
        <translation>Cursoreigenschaften</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Parse error at line %1, 
 column %2:
%3</source>
        <translation>Syntaxfehler in Zeile %1, 
 Spalte %2:
%3</translation>
    </message>
    <message>
        <source>Error writing to file %1:
%2</source>
        <translation>Fehler beim Schreiben der Datei %1:
%2</translation>
    </message>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>Elemente tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2</source>
        <translation>Datei %1 kann nicht geöffnet werden:
%2</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 File</source>
        <translation>%1-Datei</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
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
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alles speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja, &amp;alle</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ein, keine</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Voreinstellungen</translation>
    </message>
</context>
<context>
    <name>RecordingDevice</name>
    <message>
        <source>Recording device is running low on disk space (%1 Mbytes available). Consider using another device.</source>
        <translation>Der Aufnahmedatenträger hat wenig Speicher (%1 MB verfügbar). Verwenden Sie eventuell einen anderen.</translation>
    </message>
</context>
<context>
    <name>RecordingRecovery</name>
    <message>
        <source>Unrecovered recordings</source>
        <translation>Nicht wiederhergestellte Aufzeichnungen</translation>
    </message>
    <message>
        <source>A recording was interrupted before it was saved:
%1

Recover it? It opens as a new data file with every frame up to its last checkpoint. If not, it is kept in "%2".</source>
        <translation>Eine Aufnahme wurde vor dem Speichern unterbrochen:
%1

Wiederherstellen? Sie öffnet sich als neue Datendatei mit allen Frames bis zum letzten Sicherungspunkt. Andernfalls wird sie in „%2“ aufbewahrt.</translation>
    </message>
    <message>
        <source>Recover recording</source>
        <translation>Aufnahme wiederherstellen</translation>
    </message>
    <message>
        <source>Recovering %1...</source>
        <translation>%1 wird wiederhergestellt...</translation>
    </message>
    <message>
        <source>The recording %1 could not be recovered and stays where it is: %2</source>
        <translation>Die Aufzeichnung %1 konnte nicht wiederhergestellt werden und bleibt, wo sie ist: %2</translation>
    </message>
    <message>
        <source>The recording %1 could not be recovered. It is kept as %2.</source>
        <translation>Die Aufzeichnung %1 konnte nicht wiederhergestellt werden. Sie wird als %2 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>Create Report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>Report logo:</source>
        <translation>Berichtslogo:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Image files (*.png *.bmp *.jpg)</source>
        <translation>Bilddateien (*.png *.bmp *.jpg)</translation>
    </message>
    <message>
        <source>Could not import file %1: %2</source>
        <translation>Die Datei %1 konnte nicht importiert werden: %2</translation>
    </message>
</context>
<context>
    <name>ReportMsg</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>BPL</source>
        <translation>BPL</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>OA</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Strahl</translation>
    </message>
    <message>
        <source>Scan Frame</source>
        <translation>Scan-Frame</translation>
    </message>
    <message>
        <source>Index Frame</source>
        <translation>Index-Frame</translation>
    </message>
    <message>
        <source>Scan Axis</source>
        <translation>Scanachse</translation>
    </message>
    <message>
        <source>Index Axis</source>
        <translation>Indexachse</translation>
    </message>
    <message>
        <source>Cross (SD/Depth)</source>
        <translation>Kreuz (OA/Tiefe)</translation>
    </message>
    <message>
        <source>Cross (SD/ScanDist)</source>
        <translation>Kreuz (OA/Scanweg)</translation>
    </message>
    <message>
        <source>Cross (Depth/ScanDist)</source>
        <translation>Kreuz (Tiefe/Scanweg)</translation>
    </message>
    <message>
        <source>ERS</source>
        <translation>ERG</translation>
    </message>
    <message>
        <source>Ref Ampl</source>
        <translation>Ref.-Ampl.</translation>
    </message>
    <message>
        <source>Ref dB</source>
        <translation>Ref.-dB</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Spitze</translation>
    </message>
    <message>
        <source>[Top, Left]</source>
        <translation>[Oben, links]</translation>
    </message>
    <message>
        <source>[Bot, Right]</source>
        <translation>[Unten, rechts]</translation>
    </message>
    <message>
        <source>(Peak)</source>
        <translation>(Spitze)</translation>
    </message>
    <message>
        <source>(Flank)</source>
        <translation>(Flanke)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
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
        <translation>Dateivers.</translation>
    </message>
    <message>
        <source>Data File Vers.</source>
        <translation>Datendateivers.</translation>
    </message>
    <message>
        <source>Inspection Date</source>
        <translation>Prüfdatum</translation>
    </message>
    <message>
        <source>Legend :</source>
        <translation>Legende:</translation>
    </message>
    <message>
        <source>Abbrev.</source>
        <translation>Abk.</translation>
    </message>
    <message>
        <source>D</source>
        <translation>T</translation>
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
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Path Length</source>
        <translation>Schallweglänge</translation>
    </message>
    <message>
        <source>Surface Dist.</source>
        <translation>Oberfl.-Abst.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Scan </source>
        <translation>Scan </translation>
    </message>
    <message>
        <source> Cursor</source>
        <translation> Cursor</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Peak </source>
        <translation>Spitze </translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kreuz</translation>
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
        <translation>, Geräteseriennr.: %1</translation>
    </message>
    <message>
        <source>Inspection Report</source>
        <translation>Prüfbericht</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>(End)</source>
        <translation>(Ende)</translation>
    </message>
    <message>
        <source>Scan %1</source>
        <translation>Scan %1</translation>
    </message>
    <message>
        <source>Signal Processing*</source>
        <translation>Signalverarbeitung*</translation>
    </message>
    <message>
        <source>Gain, Ref</source>
        <translation>Verstärkung, Ref.</translation>
    </message>
    <message>
        <source>Start/Stop Path</source>
        <translation>Start-/Endweg</translation>
    </message>
    <message>
        <source>Focal [Type, Dist]</source>
        <translation>Fokus [Art, Abst.]</translation>
    </message>
    <message>
        <source>Start/Stop Angle</source>
        <translation>Start-/Endwinkel</translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation>Fokusabstand</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Info %1</source>
        <translation>Info %1</translation>
    </message>
    <message>
        <source>Encoder Info</source>
        <translation>Weggeber-Info</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Bauteil</translation>
    </message>
    <message>
        <source>Warning Messages</source>
        <translation>Warnmeldungen</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Prüfkopf %1</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Encoder parameters</source>
        <translation>Weggeberparameter</translation>
    </message>
    <message>
        <source>DGS Parameters</source>
        <translation>AVG-Parameter</translation>
    </message>
    <message>
        <source>Weld %1</source>
        <translation>Schweißnaht %1</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometrie</translation>
    </message>
</context>
<context>
    <name>SScan::CalibrationZoneAngleRange</name>
    <message>
        <source>Zone Angle Range</source>
        <translation>Winkelbereich der Zone</translation>
    </message>
    <message>
        <source>Calibration zone angle range.</source>
        <translation>Winkelbereich der Justierzone.</translation>
    </message>
</context>
<context>
    <name>SScan::CalibrationZoneAngleStart</name>
    <message>
        <source>Zone Angle Start</source>
        <translation>Startwinkel der Zone</translation>
    </message>
    <message>
        <source>Calibration zone starting angle.</source>
        <translation>Startwinkel der Justierzone.</translation>
    </message>
</context>
<context>
    <name>Sampling</name>
    <message>
        <source>Suggesting sampling resolution between %1 and %2.</source>
        <translation>Empfohlene Abtastauflösung zwischen %1 und %2.</translation>
    </message>
    <message>
        <source>%1 samples/%3 may create large data files (sugg. under %2).</source>
        <translation>%1 Abtastwerte/%3 können große Datendateien erzeugen (Empf. unter %2).</translation>
    </message>
    <message>
        <source>%1 samples/%3 is a low sampling resolution (sugg. above %2).</source>
        <translation>%1 Abtastwerte/%3 ist eine geringe Abtastauflösung (Empf. über %2).</translation>
    </message>
</context>
<context>
    <name>SaveFilesDialog</name>
    <message>
        <source>Save Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>The following files have unsaved changes.  Select files to save:</source>
        <translation>Die folgenden Dateien haben ungespeicherte Änderungen.  Wählen Sie die zu speichernden Dateien:</translation>
    </message>
    <message>
        <source>Do not Save</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>&lt;New File&gt;</source>
        <translation>&lt;Neue Datei&gt;</translation>
    </message>
    <message>
        <source>recovered, not yet saved</source>
        <translation>wiederhergestellt, noch nicht gespeichert</translation>
    </message>
    <message>
        <source>The following files are not saved yet or have unsaved changes.  Select files to save:</source>
        <translation>Die folgenden Dateien sind noch nicht gespeichert oder haben ungespeicherte Änderungen.  Wählen Sie die zu speichernden Dateien:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Save Selected</source>
        <translation>Auswahl speichern</translation>
    </message>
</context>
<context>
    <name>SaveLayoutDialog</name>
    <message>
        <source>Layout Properties</source>
        <translation>Layouteigenschaften</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>SaveSessionDialog</name>
    <message>
        <source>Save Session...</source>
        <translation>Sitzung speichern...</translation>
    </message>
    <message>
        <source>Do not Save</source>
        <translation>Nicht speichern</translation>
    </message>
</context>
<context>
    <name>Scan::WaveMode</name>
    <message>
        <source>Using selected wave mode, given the current wedge (%1) and the part velocities, the refracted beam doesn't penetrate material.</source>
        <translation>Mit der gewählten Wellenart, dem aktuellen Vorlaufkeil (%1) und den Schallgeschwindigkeiten des Bauteils dringt der gebrochene Strahl nicht in das Material ein.</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneBeamRange</name>
    <message>
        <source>Zone Beam Range</source>
        <translation>Strahlbereich der Zone</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneBeamStart</name>
    <message>
        <source>Zone Beam Start</source>
        <translation>Startstrahl der Zone</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneUserRange</name>
    <message>
        <source>Box Range Depth</source>
        <translation>Box Tiefenbereich</translation>
    </message>
    <message>
        <source>Box Range Path</source>
        <translation>Box Schallwegbereich</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneUserStart</name>
    <message>
        <source>Box Start Depth</source>
        <translation>Box Starttiefe</translation>
    </message>
    <message>
        <source>Box Start Path</source>
        <translation>Box Startweg</translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayCorrection</name>
    <message>
        <source>%1 of %2: FL %3 doesn't intersect</source>
        <translation>%1 von %2: FG %3 schneidet nicht</translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayReference</name>
    <message>
        <source>Reference Path</source>
        <translation>Referenzschallweg</translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayTolerance</name>
    <message>
        <source>Tolerance Path</source>
        <translation>Schallwegtoleranz</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Unable to load layout</source>
        <translation>Layout kann nicht geladen werden</translation>
    </message>
    <message>
        <source>The layout has no sheet %1.</source>
        <translation>Das Layout hat kein Blatt %1.</translation>
    </message>
    <message>
        <source>Unable to load layout: Would create too many views.</source>
        <translation>Layout kann nicht geladen werden: Es würde zu viele Ansichten erzeugen.</translation>
    </message>
    <message>
        <source>Unable to load layout: It was made for other scans than those of this file.</source>
        <translation>Layout kann nicht geladen werden: Es wurde für andere Scans als die dieser Datei erstellt.</translation>
    </message>
    <message>
        <source>Configuration details</source>
        <translation>Konfigurationsdetails</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Data Options</source>
        <translation>Datenoptionen</translation>
    </message>
    <message>
        <source>Can generate large files</source>
        <translation>Kann große Dateien erzeugen</translation>
    </message>
    <message>
        <source>Data Format:</source>
        <translation>Datenformat:</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Raw Data</source>
        <translation>Rohdaten</translation>
    </message>
    <message>
        <source>Scan(s):</source>
        <translation>Scan(s):</translation>
    </message>
    <message>
        <source>All scan(s)</source>
        <translation>Alle Scans</translation>
    </message>
    <message>
        <source>Frame from:</source>
        <translation>Frames von:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>bis:</translation>
    </message>
    <message>
        <source>FL from:</source>
        <translation>FG von:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export CSV to...</source>
        <translation>CSV exportieren nach...</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Error creating report file.</source>
        <translation>Fehler beim Erstellen der Berichtsdatei.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Save report as...</source>
        <translation>Bericht speichern unter...</translation>
    </message>
    <message>
        <source>Report files (*.pdf)</source>
        <translation>Berichtsdateien (*.pdf)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie es ersetzen?</translation>
    </message>
    <message>
        <source>In Progress... Please wait...</source>
        <translation>In Arbeit... Bitte warten...</translation>
    </message>
</context>
<context>
    <name>SheetTabsPlaceholder</name>
    <message>
        <source>Sheet %1</source>
        <translation>Blatt %1</translation>
    </message>
</context>
<context>
    <name>SizingCurveCommands</name>
    <message>
        <source>No sizing curve of this kind.</source>
        <translation>Keine Bewertungskurve dieser Art.</translation>
    </message>
    <message>
        <source>This sizing curve needs a fully rectified signal: set the scan's rectification to Full.</source>
        <translation>Diese Bewertungskurve erfordert ein vollweggleichgerichtetes Signal: Stellen Sie die Gleichrichtung des Scans auf Voll.</translation>
    </message>
    <message>
        <source>The scan refused this sizing curve.</source>
        <translation>Der Scan hat diese Bewertungskurve abgelehnt.</translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors.</source>
        <translation>Die Höchstzahl an Cursorn ist erreicht.</translation>
    </message>
    <message>
        <source>Add a DAC, DGS or TCG curve to the A-scan first (Add Cursor).</source>
        <translation>Fügen Sie dem A-Scan zuerst eine DAC-, AVG- oder TCG-Kurve hinzu (Cursor hinzufügen).</translation>
    </message>
    <message>
        <source>The echo in the reference gate already had a point on the curve: that point was measured again. Move the reference gate to the next echo to add a point.</source>
        <translation>Das Echo in der Referenzblende hatte bereits einen Punkt auf der Kurve: Dieser Punkt wurde neu gemessen. Verschieben Sie die Referenzblende auf das nächste Echo, um einen Punkt hinzuzufügen.</translation>
    </message>
</context>
<context>
    <name>UtDataFileReader</name>
    <message>
        <source>A frame of the file cannot be read.
%1</source>
        <translation>Ein Bild der Datei kann nicht gelesen werden.
%1</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>Lesefehler</translation>
    </message>
</context>
<context>
    <name>VelocityCalibration</name>
    <message>
        <source>%1 moved with the velocity from start %2, width %3 to start %4, width %5.</source>
        <translation>%1 wurde mit der Schallgeschwindigkeit von Start %2, Breite %3 auf Start %4, Breite %5 verschoben.</translation>
    </message>
    <message>
        <source>Its end passed the end of the range (%1) and was cut at %2.</source>
        <translation>Sein Ende lag hinter dem Ende des Bereichs (%1) und wurde bei %2 abgeschnitten.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: no view.</source>
        <translation>Schallgeschwindigkeit kann nicht justiert werden: keine Ansicht.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the A-scan needs two gates, one on the echo of each reference reflector.</source>
        <translation>Schallgeschwindigkeit kann nicht justiert werden: Der A-Scan braucht zwei Blenden, eine auf dem Echo jedes Referenzreflektors.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: no echo was detected in gate %1.</source>
        <translation>Schallgeschwindigkeit kann nicht justiert werden: kein Echo in Blende %1 erkannt.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the echoes give %1 mm/µs, which no material has. Check the gates and the reference reflectors.</source>
        <translation>Schallgeschwindigkeit kann nicht justiert werden: Die Echos ergeben %1 mm/µs, was kein Werkstoff hat. Prüfen Sie die Blenden und die Referenzreflektoren.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: %1</source>
        <translation>Schallgeschwindigkeit kann nicht justiert werden: %1</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the configuration refused %1 mm/µs.</source>
        <translation>Schallgeschwindigkeit kann nicht justiert werden: Die Konfiguration hat %1 mm/µs abgelehnt.</translation>
    </message>
    <message>
        <source>The gates could not be checked against the end of the range: %1</source>
        <translation>Die Blenden konnten nicht gegen das Ende des Bereichs geprüft werden: %1</translation>
    </message>
</context>
<context>
    <name>View2dData::MasterCursor</name>
    <message>
        <source>Data Gate</source>
        <translation>Datenblende</translation>
    </message>
    <message>
        <source>Gate used for data extraction.</source>
        <translation>Blende für die Datenextraktion.</translation>
    </message>
</context>
<context>
    <name>View2dData::ReferenceCursor</name>
    <message>
        <source>Reference Gate</source>
        <translation>Referenzblende</translation>
    </message>
    <message>
        <source>Gate to use for reference extraction.</source>
        <translation>Blende für die Referenzextraktion.</translation>
    </message>
</context>
<context>
    <name>ViewsAndExtractionsTreeView</name>
    <message>
        <source>Rename Layout</source>
        <translation>Layout umbenennen</translation>
    </message>
    <message>
        <source>Error while saving layout:
</source>
        <translation>Fehler beim Speichern des Layouts:
</translation>
    </message>
    <message>
        <source>Do you really want to delete layout "%1" ?</source>
        <translation>Möchten Sie das Layout „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Could not delete file %1</source>
        <translation>Die Datei %1 konnte nicht gelöscht werden</translation>
    </message>
</context>
<context>
    <name>WedgeParamListView</name>
    <message>
        <source>Load file</source>
        <translation>Datei laden</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Datei speichern</translation>
    </message>
</context>
<context>
    <name>WedgePosition::MasterProbeName</name>
    <message>
        <source>The probe to follow.</source>
        <translation>Der zu folgende Prüfkopf.</translation>
    </message>
</context>
<context>
    <name>YCurveCursorSizing</name>
    <message>
        <source>The echo against the curve at the reference gain, compensated for the gain above it. With reference correction off the curve is drawn at the reference gain.</source>
        <translation>Das Echo gegen die Kurve bei der Referenzverstärkung, um die Verstärkung darüber korrigiert. Ohne Referenzkorrektur wird die Kurve bei der Referenzverstärkung gezeichnet.</translation>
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
        <translation>TCG-Punkt kann nicht hinzugefügt werden, keine Referenzblende gefunden.</translation>
    </message>
    <message>
        <source>Unable to add TCG point, no peak was detected in the reference gate %1.</source>
        <translation>TCG-Punkt kann nicht hinzugefügt werden, in der Referenzblende %1 wurde keine Spitze erkannt.</translation>
    </message>
    <message>
        <source>Unable to add TCG point, the previous point is still being acquired.</source>
        <translation>TCG-Punkt kann nicht hinzugefügt werden, der vorige Punkt wird noch erfasst.</translation>
    </message>
    <message>
        <source>Unable to add TCG point, the scan keeps no TCG curve for this beam.</source>
        <translation>TCG-Punkt kann nicht hinzugefügt werden, der Scan hat keine TCG-Kurve für diesen Schallstrahl.</translation>
    </message>
</context>
<context>
    <name>YInstrumentToolbar</name>
    <message>
        <source>New File</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>YInstrumentToolbarWidget</name>
    <message>
        <source>Views</source>
        <translation>Ansichten</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Bauteil</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Prüfkopf</translation>
    </message>
    <message>
        <source>Wedge</source>
        <translation>Vorlaufkeil</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Weggeber</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messwerte</translation>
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
        <translation>S/A/Draufsicht</translation>
    </message>
    <message>
        <source>A/TOFD</source>
        <translation>A/TOFD</translation>
    </message>
    <message>
        <source>3D/Summary</source>
        <translation>3D/Übersicht</translation>
    </message>
    <message>
        <source>S/A/D</source>
        <translation>S/A/D</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>A/C</source>
        <translation>A/C</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Justierung</translation>
    </message>
    <message>
        <source>S/Merged</source>
        <translation>S/Zusammengeführt</translation>
    </message>
    <message>
        <source>S/Merged Top</source>
        <translation>S/Zusammengeführte Draufsicht</translation>
    </message>
    <message>
        <source>A sectorial view and an A-scan for each phased-array scan, an A-scan for each conventional scan and a TOFD view for each TOFD scan.</source>
        <translation>Eine Sektoransicht und ein A-Bild für jeden Gruppenstrahler-Scan, ein A-Bild für jeden konventionellen Scan und eine TOFD-Ansicht für jeden TOFD-Scan.</translation>
    </message>
    <message>
        <source>Sectorial, A-scan and B-scan views of each phased-array scan following its angular cursor; A-scan and B-scan of each conventional scan; TOFD view and A-scan of each TOFD scan.</source>
        <translation>Sektor-, A-Bild- und B-Bild-Ansicht jedes Gruppenstrahler-Scans, die seinem Winkelcursor folgen; A-Bild und B-Bild jedes konventionellen Scans; TOFD-Ansicht und A-Bild jedes TOFD-Scans.</translation>
    </message>
    <message>
        <source>Sectorial, A-scan, B-scan and C-scan views of each phased-array scan, linked by its angular cursor and its A-scan gate; A-scan and C-scan of each conventional scan; TOFD view of each TOFD scan.</source>
        <translation>Sektor-, A-Bild-, B-Bild- und C-Bild-Ansicht jedes Gruppenstrahler-Scans, verbunden durch seinen Winkelcursor und die Blende seines A-Bilds; A-Bild und C-Bild jedes konventionellen Scans; TOFD-Ansicht jedes TOFD-Scans.</translation>
    </message>
    <message>
        <source>Sectorial view, A-scan and top view of each phased-array scan, the top view over the whole area its beams cover; A-scan of each conventional scan; TOFD view of each TOFD scan.</source>
        <translation>Sektoransicht, A-Bild und Draufsicht jedes Gruppenstrahler-Scans, die Draufsicht über die ganze Fläche, die seine Schallbündel abdecken; A-Bild jedes konventionellen Scans; TOFD-Ansicht jedes TOFD-Scans.</translation>
    </message>
    <message>
        <source>A TOFD view and its A-scan for each TOFD scan, beside the sectorial views and A-scans of the other scans.</source>
        <translation>Eine TOFD-Ansicht und ihr A-Bild für jeden TOFD-Scan, neben den Sektoransichten und A-Bildern der anderen Scans.</translation>
    </message>
    <message>
        <source>The main view of each scan beside the 3D overall view, the summary page and the measurement table.</source>
        <translation>Die Hauptansicht jedes Scans neben der 3D-Gesamtansicht, der Übersichtsseite und der Messtabelle.</translation>
    </message>
    <message>
        <source>Sectorial or A-scan view with the D-scan of the scan, for two-axis encoded inspections.</source>
        <translation>Sektor- oder A-Bild-Ansicht mit dem D-Bild des Scans, für zweiachsig encodierte Prüfungen.</translation>
    </message>
    <message>
        <source>The thickness B-scan of the scan below its main view and its gated A-scan, with the minimum, maximum, mean and current thickness, for inspections with a 0 degree beam.</source>
        <translation>Das Dicken-B-Bild des Scans unter seiner Hauptansicht und seinem A-Bild mit Blende, mit minimaler, maximaler, mittlerer und aktueller Dicke, für Prüfungen mit einem 0-Grad-Schallbündel.</translation>
    </message>
    <message>
        <source>A-scan and C-scan of each conventional scan, with no sectorial view.</source>
        <translation>A-Bild und C-Bild jedes konventionellen Scans, ohne Sektoransicht.</translation>
    </message>
    <message>
        <source>The calibration of a single scan: its A-scan with two gates for the echoes of the reference reflectors; for a phased-array scan also its sectorial view and the wedge delay and sensitivity curves of all its beams.</source>
        <translation>Die Kalibrierung eines einzelnen Scans: sein A-Bild mit zwei Blenden für die Echos der Referenzreflektoren; bei einem Gruppenstrahler-Scan auch seine Sektoransicht und die Vorlaufkeil-Laufzeit- und Empfindlichkeitskurven aller seiner Schallbündel.</translation>
    </message>
    <message>
        <source>The sectorial view of each phased-array scan, the A-scan of the first with the gate of the merged C-scan, and the merged C-scan and merged top view, which place every index position of a two-axis raster, of one scan or joined from several.</source>
        <translation>Die Sektoransicht jedes Gruppenstrahler-Scans, das A-Bild des ersten mit der Blende des zusammengeführten C-Bilds sowie das zusammengeführte C-Bild und die zusammengeführte Draufsicht, die jede Indexposition eines zweiachsigen Rasters platzieren, aus einem Scan oder aus mehreren zusammengefügt.</translation>
    </message>
    <message>
        <source>The sectorial view and A-scan of each phased-array scan beside the merged top view of the first, which places every index position of a two-axis raster over the whole area its beams cover: the merged picture of a sectorial scan, which has no C-scan.</source>
        <translation>Die Sektoransicht und das A-Bild jedes Gruppenstrahler-Scans neben der zusammengeführten Draufsicht des ersten, die jede Indexposition eines zweiachsigen Rasters über die ganze Fläche platziert, die seine Schallbündel abdecken: das zusammengeführte Bild eines Sektorscans, der kein C-Bild hat.</translation>
    </message>
    <message>
        <source>%1 PA</source>
        <translation>%1 GS</translation>
    </message>
    <message>
        <source>%1 Conv</source>
        <translation>%1 Konv.</translation>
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
        <translation>Konf.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Meas</source>
        <translation>Mess.</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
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
        <translation>Daten werden verarbeitet...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>There is no data to export.</source>
        <translation>Es gibt keine Daten zu exportieren.</translation>
    </message>
</context>
<context>
    <name>YModuleManager</name>
    <message>
        <source>The values of the file are not valid.</source>
        <translation>Die Werte der Datei sind ungültig.</translation>
    </message>
</context>
<context>
    <name>YParam</name>
    <message>
        <source>%1::%2(BAD)</source>
        <translation>%1::%2(UNGÜLTIG)</translation>
    </message>
</context>
<context>
    <name>YProbeContent</name>
    <message>
        <source>Reached maximum probe quantity.</source>
        <translation>Höchstzahl an Prüfköpfen erreicht.</translation>
    </message>
    <message>
        <source>New %1 Probe</source>
        <translation>Neuer %1-Prüfkopf</translation>
    </message>
    <message>
        <source>Create new probe</source>
        <translation>Neuen Prüfkopf anlegen</translation>
    </message>
    <message>
        <source>Cannot delete the only probe left.</source>
        <translation>Der einzige verbleibende Prüfkopf kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Probe "%1"?</source>
        <translation>Möchten Sie den Prüfkopf „%1“ wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>YReportMaker</name>
    <message>
        <source>Cannot write the report file %1.</source>
        <translation>Die Berichtsdatei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Cannot write the report file %1: %2</source>
        <translation>Die Berichtsdatei %1 kann nicht geschrieben werden: %2</translation>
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
        <translation>%1 Dicken-B-Scan</translation>
    </message>
    <message>
        <source>%1 C-Scan</source>
        <translation>%1 C-Scan</translation>
    </message>
    <message>
        <source>%1 Top View</source>
        <translation>%1 Draufsicht</translation>
    </message>
    <message>
        <source>%1 End View</source>
        <translation>%1 Stirnansicht</translation>
    </message>
    <message>
        <source>%1 TOFD</source>
        <translation>%1 TOFD</translation>
    </message>
    <message>
        <source>%1 Merged C-Scan</source>
        <translation>%1 zusammengeführter C-Scan</translation>
    </message>
    <message>
        <source>%1 Merged Top View</source>
        <translation>%1 zusammengeführte Draufsicht</translation>
    </message>
    <message>
        <source>%1 Sensitivity Curve</source>
        <translation>%1 Empfindlichkeitskurve</translation>
    </message>
    <message>
        <source>%1 TCG Calibration Curve</source>
        <translation>%1 TCG-Justierkurve</translation>
    </message>
    <message>
        <source>%1 Wedge Delay Curve</source>
        <translation>%1 Keilvorlaufkurve</translation>
    </message>
    <message>
        <source>Wedge %1</source>
        <translation>Vorlaufkeil %1</translation>
    </message>
    <message>
        <source>Probe %1 [Freq, Model]</source>
        <translation>Prüfkopf %1 [Freq., Modell]</translation>
    </message>
    <message>
        <source>Wedge %1 [Velo, Model]</source>
        <translation>Vorlaufkeil %1 [Geschw., Modell]</translation>
    </message>
    <message>
        <source>Velocity [LW/SW]</source>
        <translation>Schallgeschwindigkeit [LW/TW]</translation>
    </message>
</context>
<context>
    <name>YScanContent</name>
    <message>
        <source>Reached maximum scan quantity.</source>
        <translation>Höchstzahl an Scans erreicht.</translation>
    </message>
    <message>
        <source>New %1 Scan</source>
        <translation>Neuer %1-Scan</translation>
    </message>
    <message>
        <source>Create new scan</source>
        <translation>Neuen Scan anlegen</translation>
    </message>
    <message>
        <source>Cannot delete the only scan left.</source>
        <translation>Der einzige verbleibende Scan kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Scan "%1"?</source>
        <translation>Möchten Sie den Scan „%1“ wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>YSinglePositionDisplay</name>
    <message>
        <source>Outside the part</source>
        <translation>Außerhalb des Bauteils</translation>
    </message>
</context>
<context>
    <name>YView</name>
    <message>
        <source>No exit points found, can't extract box.</source>
        <translation>Keine Austrittspunkte gefunden: Box kann nicht extrahiert werden.</translation>
    </message>
    <message>
        <source>Exit points not in sync with beamQty, can't extract box.</source>
        <translation>Austrittspunkte passen nicht zur Strahlanzahl: Box kann nicht extrahiert werden.</translation>
    </message>
    <message>
        <source>Cannot unlink extractors.</source>
        <translation>Extraktoren können nicht getrennt werden.</translation>
    </message>
</context>
<context>
    <name>YViewCursor</name>
    <message>
        <source>Annotation %1</source>
        <translation>Anmerkung %1</translation>
    </message>
</context>
<context>
    <name>YViewCursorManager</name>
    <message>
        <source>This cursor can't be deleted since a view is extracted from its position.</source>
        <translation>Dieser Cursor kann nicht gelöscht werden, da eine Ansicht aus seiner Position extrahiert ist.</translation>
    </message>
    <message>
        <source>Error deleting cursor.</source>
        <translation>Fehler beim Löschen des Cursors.</translation>
    </message>
</context>
<context>
    <name>YViewFrame</name>
    <message>
        <source>Too small to show the view</source>
        <translation>Zu klein, um die Ansicht zu zeigen</translation>
    </message>
    <message>
        <source>S-Scan View</source>
        <translation>S-Scan-Ansicht</translation>
    </message>
    <message>
        <source>A-Scan View</source>
        <translation>A-Scan-Ansicht</translation>
    </message>
    <message>
        <source>Thickness B-Scan View</source>
        <translation>Dicken-B-Scan-Ansicht</translation>
    </message>
    <message>
        <source>C-Scan View</source>
        <translation>C-Scan-Ansicht</translation>
    </message>
    <message>
        <source>D-Scan View</source>
        <translation>D-Scan-Ansicht</translation>
    </message>
    <message>
        <source>L-Scan View</source>
        <translation>L-Scan-Ansicht</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Draufsicht</translation>
    </message>
    <message>
        <source>End View</source>
        <translation>Stirnansicht</translation>
    </message>
    <message>
        <source>Non-Corrected View</source>
        <translation>Unkorrigierte Ansicht</translation>
    </message>
    <message>
        <source>TOFD View</source>
        <translation>TOFD-Ansicht</translation>
    </message>
    <message>
        <source>Merged C-Scan View</source>
        <translation>Zusammengeführte C-Scan-Ansicht</translation>
    </message>
    <message>
        <source>Merged Top View</source>
        <translation>Zusammengeführte Draufsicht</translation>
    </message>
    <message>
        <source>Sensitivity Curve View</source>
        <translation>Ansicht Empfindlichkeitskurve</translation>
    </message>
    <message>
        <source>TCG Calibration Curve View</source>
        <translation>Ansicht TCG-Justierkurve</translation>
    </message>
    <message>
        <source>Wedge Delay Curve View</source>
        <translation>Ansicht Vorlaufkeil-Laufzeitkurve</translation>
    </message>
    <message>
        <source>DAC</source>
        <comment>DAC Calibration Indicator</comment>
        <translation>DAC</translation>
    </message>
    <message>
        <source>DGS</source>
        <comment>DGS Calibration Indicator</comment>
        <translation>AVG</translation>
    </message>
    <message>
        <source>TCG</source>
        <comment>TCG Calibration Indicator</comment>
        <translation>TCG</translation>
    </message>
    <message>
        <source># FL</source>
        <translation>FG-Nr.</translation>
    </message>
    <message>
        <source>Vel</source>
        <comment>Velocity Calibration Indicator</comment>
        <translation>Vel</translation>
    </message>
    <message>
        <source>WDly</source>
        <comment>Wedge Delay Calibration Indicator</comment>
        <translation>KVz</translation>
    </message>
    <message>
        <source>Sen</source>
        <comment>Sensitivity Calibration Indicator</comment>
        <translation>Empf</translation>
    </message>
    <message>
        <source>While the file plays or records, this reading is the strongest echo in the gate over the last quarter-second, and the trace shows every frame. Stopped, paused or on recorded data, it is the echo on show.</source>
        <translation>Während die Datei abgespielt oder aufgezeichnet wird, ist dieser Messwert das stärkste Echo in der Blende während der letzten Viertelsekunde, und die Kurve zeigt jedes Bild. Gestoppt, angehalten oder bei aufgezeichneten Daten ist es das angezeigte Echo.</translation>
    </message>
    <message>
        <source>While the file plays or records, this reading is the gate's latest flank over the last quarter-second, and the trace shows every frame. Stopped, paused or on recorded data, it is the flank on show.</source>
        <translation>Während die Datei abgespielt oder aufgezeichnet wird, ist dieser Messwert die letzte Flanke der Blende während der letzten Viertelsekunde, und die Kurve zeigt jedes Bild. Gestoppt, angehalten oder bei aufgezeichneten Daten ist es die angezeigte Flanke.</translation>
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
        <translation> Mittel</translation>
    </message>
    <message>
        <source> Cur</source>
        <translation> Akt</translation>
    </message>
    <message>
        <source> ML</source>
        <translation> ML</translation>
    </message>
</context>
<context>
    <name>YXmlColorPalette</name>
    <message>
        <source>YXmlColorPalette error: %1</source>
        <translation>Fehler der XML-Farbpalette: %1</translation>
    </message>
</context>
<context>
    <name>zel::config::CSVDoc</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>Save to CSV file</source>
        <translation>In CSV-Datei speichern</translation>
    </message>
    <message>
        <source>Open CSV file</source>
        <translation>CSV-Datei öffnen</translation>
    </message>
</context>
<context>
    <name>zel::config::ConfigCSVDoc</name>
    <message>
        <source>Generating CSV Config File...</source>
        <translation>CSV-Konfigurationsdatei wird erzeugt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>zel::config::DepthCScanCSVDoc</name>
    <message>
        <source>Data Type</source>
        <translation>Datentyp</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Generating CSV Depth File...</source>
        <translation>CSV-Tiefendatei wird erzeugt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>zel::config::File</name>
    <message>
        <source>Config File Name</source>
        <translation>Name der Konfigurationsdatei</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1-Datei</translation>
    </message>
    <message>
        <source>%1 file data frames</source>
        <translation>Datenframes der %1-Datei</translation>
    </message>
    <message>
        <source>Could not copy recording to %1: %2</source>
        <translation>Die Aufnahme konnte nicht nach %1 kopiert werden: %2</translation>
    </message>
    <message>
        <source>Could not copy recording to %1. Disk might be write-protected or full.</source>
        <translation>Die Aufnahme konnte nicht nach %1 kopiert werden. Der Datenträger ist möglicherweise schreibgeschützt oder voll.</translation>
    </message>
    <message>
        <source>Could not overwrite file %1: %2</source>
        <translation>Die Datei %1 konnte nicht überschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not save file %1: %2</source>
        <translation>Die Datei %1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>%1 wird gespeichert...</translation>
    </message>
    <message>
        <source>Saving %1 was cancelled; the file is as it was.</source>
        <translation>Das Speichern von %1 wurde abgebrochen; die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Could not save file: file has no name</source>
        <translation>Die Datei konnte nicht gespeichert werden: Die Datei hat keinen Namen</translation>
    </message>
    <message>
        <source>The file %1 was deleted or renamed after it was opened; nothing was saved. Save it with Save As.</source>
        <translation>Die Datei %1 wurde nach dem Öffnen gelöscht oder umbenannt; es wurde nichts gespeichert. Speichern Sie sie mit „Speichern unter“.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2. Nothing was saved; save it under another name with Save As.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2. Es wurde nichts gespeichert; speichern Sie sie mit „Speichern unter“ unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>it is open for reading only</source>
        <translation>sie ist nur zum Lesen geöffnet</translation>
    </message>
    <message>
        <source>An unexpected software error occured. Logs about the error were recorded. Request support if the problem persists. (%1 from %2)</source>
        <translation>Ein unerwarteter Softwarefehler ist aufgetreten. Er wurde protokolliert. Wenden Sie sich an den Support, falls das Problem bestehen bleibt. (%1 von %2)</translation>
    </message>
    <message>
        <source>No session found</source>
        <translation>Keine Sitzung gefunden</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
</context>
<context>
    <name>zel::config::ThicknessCSVDoc</name>
    <message>
        <source>Data Type</source>
        <translation>Datentyp</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Generating CSV Depth File...</source>
        <translation>CSV-Tiefendatei wird erzeugt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>zel::config::ViewDataCSVDoc</name>
    <message>
        <source>Data Type</source>
        <translation>Datentyp</translation>
    </message>
    <message>
        <source>ViewData</source>
        <translation>Ansichtsdaten</translation>
    </message>
    <message>
        <source>Generating CSV File...</source>
        <translation>CSV-Datei wird erzeugt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>zel::interpolation::InterpolantTOFD</name>
    <message>
        <source>no TOFD scan reader is installed, cannot read scan "%1" of "%2"</source>
        <translation>kein TOFD-Scanleser installiert: Scan „%1“ von „%2“ kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 is not a TOFD scan, it has no TOFD depth axis</source>
        <translation>%1 ist kein TOFD-Scan: keine TOFD-Tiefenachse</translation>
    </message>
</context>
<context>
    <name>zel::param::Leaf</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Index of this parameter in the list.</source>
        <translation>Position dieses Parameters in der Liste.</translation>
    </message>
    <message>
        <source>%1 Qty</source>
        <translation>Anz. %1</translation>
    </message>
    <message>
        <source>Sets the quantity of %1</source>
        <translation>Legt die Anzahl von %1 fest</translation>
    </message>
</context>
<context>
    <name>zel::param::OutputBase</name>
    <message>
        <source>%1 tried to recalculate but failed, most likely one of the inputs is invalid</source>
        <translation>%1 konnte nicht neu berechnet werden; vermutlich ist eine Eingabe ungültig</translation>
    </message>
</context>
<context>
    <name>zel::param::Param</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>400 ohms</source>
        <translation>400 Ohm</translation>
    </message>
    <message>
        <source>50 ohms</source>
        <translation>50 Ohm</translation>
    </message>
    <message>
        <source>Analog Filter</source>
        <translation>Analogfilter</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Area occupied by samples of the defect</source>
        <translation>Von den Abtastwerten des Fehlers belegte Fläche</translation>
    </message>
    <message>
        <source>Area occupied by the annotation</source>
        <translation>Von der Anmerkung belegte Fläche</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Bonding</source>
        <translation>Anbindung</translation>
    </message>
    <message>
        <source>Broad (0.2-20.0 MHz)</source>
        <translation>Breit (0.2-20.0 MHz)</translation>
    </message>
    <message>
        <source>Center Depth</source>
        <translation>Tiefe der Mitte</translation>
    </message>
    <message>
        <source>Center Index</source>
        <translation>Index der Mitte</translation>
    </message>
    <message>
        <source>Center Scan</source>
        <translation>Scan der Mitte</translation>
    </message>
    <message>
        <source>Center True Depth</source>
        <translation>Wahre Tiefe der Mitte</translation>
    </message>
    <message>
        <source>Center of the annotation in Depth axis, considering the number of half skips</source>
        <translation>Mitte der Anmerkung auf der Tiefenachse unter Berücksichtigung der Halbsprünge</translation>
    </message>
    <message>
        <source>Center of the annotation in Depth axis, without taking into account the multiple half skips</source>
        <translation>Mitte der Anmerkung auf der Tiefenachse ohne Berücksichtigung der Halbsprünge</translation>
    </message>
    <message>
        <source>Center of the annotation in Index axis</source>
        <translation>Mitte der Anmerkung auf der Indexachse</translation>
    </message>
    <message>
        <source>Center of the annotation in Scan axis</source>
        <translation>Mitte der Anmerkung auf der Scanachse</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Comment2</source>
        <translation>Kommentar 2</translation>
    </message>
    <message>
        <source>Comment3</source>
        <translation>Kommentar 3</translation>
    </message>
    <message>
        <source>Comment4</source>
        <translation>Kommentar 4</translation>
    </message>
    <message>
        <source>Cursor Measurements</source>
        <translation>Cursor-Messwerte</translation>
    </message>
    <message>
        <source>Cursor Position</source>
        <translation>Cursorposition</translation>
    </message>
    <message>
        <source>Defect Measurements</source>
        <translation>Fehler-Messwerte</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Depth 1</source>
        <translation>Tiefe 1</translation>
    </message>
    <message>
        <source>Depth 2</source>
        <translation>Tiefe 2</translation>
    </message>
    <message>
        <source>Depth of the maximum amplitude in annotation area with regard to the part surface considering the number of half skips</source>
        <translation>Tiefe der größten Amplitude im Anmerkungsbereich bezogen auf die Bauteiloberfläche unter Berücksichtigung der Halbsprünge</translation>
    </message>
    <message>
        <source>Depth of the maximum amplitude in annotation area with regard to the part surface. The depth does not take into account the multiple half skips.</source>
        <translation>Tiefe der größten Amplitude im Anmerkungsbereich bezogen auf die Bauteiloberfläche, ohne Berücksichtigung der Halbsprünge.</translation>
    </message>
    <message>
        <source>Digital Filter</source>
        <translation>Digitalfilter</translation>
    </message>
    <message>
        <source>End position of the defect zone in Depth axis</source>
        <translation>Endposition der Fehlerzone auf der Tiefenachse</translation>
    </message>
    <message>
        <source>End position of the defect zone in Index axis</source>
        <translation>Endposition der Fehlerzone auf der Indexachse</translation>
    </message>
    <message>
        <source>End position of the defect zone in Scan axis</source>
        <translation>Endposition der Fehlerzone auf der Scanachse</translation>
    </message>
    <message>
        <source>High (4.25-19.0 MHz)</source>
        <translation>Hoch (4.25-19.0 MHz)</translation>
    </message>
    <message>
        <source>Index 1</source>
        <translation>Index 1</translation>
    </message>
    <message>
        <source>Index 2</source>
        <translation>Index 2</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Length of the annotation in Depth axis</source>
        <translation>Länge der Anmerkung auf der Tiefenachse</translation>
    </message>
    <message>
        <source>Length of the annotation in Index axis</source>
        <translation>Länge der Anmerkung auf der Indexachse</translation>
    </message>
    <message>
        <source>Length of the annotation in Scan axis</source>
        <translation>Länge der Anmerkung auf der Scanachse</translation>
    </message>
    <message>
        <source>Length of the defect zone in Depth axis</source>
        <translation>Länge der Fehlerzone auf der Tiefenachse</translation>
    </message>
    <message>
        <source>Length of the defect zone in Index axis</source>
        <translation>Länge der Fehlerzone auf der Indexachse</translation>
    </message>
    <message>
        <source>Length of the defect zone in Scan axis</source>
        <translation>Länge der Fehlerzone auf der Scanachse</translation>
    </message>
    <message>
        <source>Low (0.24-7.3 MHz)</source>
        <translation>Niedrig (0.24-7.3 MHz)</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Max D</source>
        <translation>Max. T</translation>
    </message>
    <message>
        <source>Max dB REF</source>
        <translation>Max. dB REF</translation>
    </message>
    <message>
        <source>Maximum amplitude in annotation area</source>
        <translation>Größte Amplitude im Anmerkungsbereich</translation>
    </message>
    <message>
        <source>Maximum amplitude in reference dB in annotation area</source>
        <translation>Größte Amplitude in Referenz-dB im Anmerkungsbereich</translation>
    </message>
    <message>
        <source>Maximum depth in annotation area</source>
        <translation>Größte Tiefe im Anmerkungsbereich</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Mean amplitude in annotation area</source>
        <translation>Mittlere Amplitude im Anmerkungsbereich</translation>
    </message>
    <message>
        <source>Mid (2.1-9.1 MHz)</source>
        <translation>Mittel (2.1-9.1 MHz)</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Min D</source>
        <translation>Min. T</translation>
    </message>
    <message>
        <source>Minimum amplitude in annotation area</source>
        <translation>Kleinste Amplitude im Anmerkungsbereich</translation>
    </message>
    <message>
        <source>Minimum depth in annotation area</source>
        <translation>Kleinste Tiefe im Anmerkungsbereich</translation>
    </message>
    <message>
        <source>Name of the view where the annotation was marked</source>
        <translation>Name der Ansicht, in der die Anmerkung gesetzt wurde</translation>
    </message>
    <message>
        <source>Percentage of data under the bonding ratio reference specified in Measurements</source>
        <translation>Anteil der Daten unter der in Messwerte angegebenen Referenz des Anbindungsgrads</translation>
    </message>
    <message>
        <source>Pulse Damping Filter</source>
        <translation>Pulsdämpfungsfilter</translation>
    </message>
    <message>
        <source>Scan 1</source>
        <translation>Scan 1</translation>
    </message>
    <message>
        <source>Scan 2</source>
        <translation>Scan 2</translation>
    </message>
    <message>
        <source>Standard Dev</source>
        <translation>Standardabw.</translation>
    </message>
    <message>
        <source>Standard deviation statistic of amplitudes in annotation area</source>
        <translation>Standardabweichung der Amplituden im Anmerkungsbereich</translation>
    </message>
    <message>
        <source>Start position of the defect zone in Depth axis</source>
        <translation>Startposition der Fehlerzone auf der Tiefenachse</translation>
    </message>
    <message>
        <source>Start position of the defect zone in Index axis</source>
        <translation>Startposition der Fehlerzone auf der Indexachse</translation>
    </message>
    <message>
        <source>Start position of the defect zone in Scan axis</source>
        <translation>Startposition der Fehlerzone auf der Scanachse</translation>
    </message>
    <message>
        <source>True Depth</source>
        <translation>Wahre Tiefe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Type of annotation</source>
        <translation>Art der Anmerkung</translation>
    </message>
    <message>
        <source>User comment</source>
        <translation>Benutzerkommentar</translation>
    </message>
    <message>
        <source>User comment 2</source>
        <translation>Benutzerkommentar 2</translation>
    </message>
    <message>
        <source>User comment 3</source>
        <translation>Benutzerkommentar 3</translation>
    </message>
    <message>
        <source>User comment 4</source>
        <translation>Benutzerkommentar 4</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Δ Depth</source>
        <translation>Δ Tiefe</translation>
    </message>
    <message>
        <source>Δ Index</source>
        <translation>Δ Index</translation>
    </message>
    <message>
        <source>Δ Scan</source>
        <translation>Δ Scan</translation>
    </message>
</context>
<context>
    <name>zel::param::ParamList</name>
    <message>
        <source>List of %1s</source>
        <translation>Liste von %1</translation>
    </message>
    <message>
        <source>Item quantity in list (%1) out of range (min:%2 max:%3).</source>
        <translation>Anzahl der Listeneinträge (%1) außerhalb des Bereichs (min.: %2, max.: %3).</translation>
    </message>
</context>
<context>
    <name>zel::param::Prefs</name>
    <message>
        <source>The stored preferences are not valid.</source>
        <translation>Die gespeicherten Einstellungen sind ungültig.</translation>
    </message>
    <message>
        <source>The preferences have been corrupted.
Default values were restored.</source>
        <translation>Die Einstellungen waren beschädigt.
Die Standardwerte wurden wiederhergestellt.</translation>
    </message>
    <message>
        <source>Error loading the system preferences file</source>
        <translation>Fehler beim Laden der Systemeinstellungsdatei</translation>
    </message>
    <message>
        <source>The preferences could not be written to "%1".</source>
        <translation>Die Einstellungen konnten nicht nach „%1“ geschrieben werden.</translation>
    </message>
    <message>
        <source>Error saving the system preferences file</source>
        <translation>Fehler beim Speichern der Systemeinstellungsdatei</translation>
    </message>
</context>
<context>
    <name>zel::session::AmplitudeThreshold</name>
    <message>
        <source>Palette Ampl. %1</source>
        <translation>Palette Ampl. %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Amplitude of the %1 color of the palette.</source>
        <translation>Amplitude der %1 Farbe der Palette.</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>niedrigsten</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>höchsten</translation>
    </message>
</context>
<context>
    <name>zel::session::AmplitudeThresholdMeasurement</name>
    <message>
        <source>Palette Ampl. %1</source>
        <translation>Palette Ampl. %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
</context>
<context>
    <name>zel::session::AnnotationMeasurementColumn</name>
    <message>
        <source>Defect Zone Δ Scan</source>
        <translation>Fehlerzone Δ Scan</translation>
    </message>
    <message>
        <source>Defect Zone Δ Index</source>
        <translation>Fehlerzone Δ Index</translation>
    </message>
    <message>
        <source>Defect Zone Δ Depth</source>
        <translation>Fehlerzone Δ Tiefe</translation>
    </message>
    <message>
        <source>Defect Zone Area</source>
        <translation>Fehlerzone Fläche</translation>
    </message>
</context>
<context>
    <name>zel::session::AnnotationTableCSVDoc</name>
    <message>
        <source>Generating CSV Annotation File...</source>
        <translation>CSV-Anmerkungsdatei wird erzeugt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>zel::session::DataCSVDoc</name>
    <message>
        <source>Generating CSV Data File...</source>
        <translation>CSV-Datendatei wird erzeugt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Loading CSV Data File...</source>
        <translation>CSV-Datendatei wird geladen...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>File version too old to be imported correctly</source>
        <translation>Dateiversion zu alt für einen korrekten Import</translation>
    </message>
    <message>
        <source>File not in a know data format, can't be imported correctly</source>
        <translation>Datei in unbekanntem Datenformat: kein korrekter Import möglich</translation>
    </message>
</context>
<context>
    <name>zel::session::DepthThreshold</name>
    <message>
        <source>Palette Depth %1</source>
        <translation>Palette Tiefe %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Depth of the %1 color of the palette.</source>
        <translation>Tiefe der %1 Farbe der Palette.</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>niedrigsten</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>höchsten</translation>
    </message>
</context>
<context>
    <name>zel::session::DepthThresholdMeasurement</name>
    <message>
        <source>Palette Depth %1</source>
        <translation>Palette Tiefe %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
</context>
<context>
    <name>zel::session::PaletteMonitor</name>
    <message>
        <source>Apply palette</source>
        <translation>Palette anwenden</translation>
    </message>
    <message>
        <source>Would you like to apply this palette to all %1 views?</source>
        <translation>Möchten Sie diese Palette auf alle %1-Ansichten anwenden?</translation>
    </message>
    <message>
        <source>Yes, and set as Default</source>
        <translation>Ja, und als Standard</translation>
    </message>
    <message>
        <source>Would you like to apply this palette to all %1 views in the future?</source>
        <translation>Möchten Sie diese Palette künftig auf alle %1-Ansichten anwenden?</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Als Standard festlegen</translation>
    </message>
</context>
<context>
    <name>zel::session::Recorder</name>
    <message>
        <source>The recording could not start: %1</source>
        <translation>Die Aufnahme konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Recording stopped because of a file error</source>
        <translation>Aufnahme wegen eines Dateifehlers angehalten</translation>
    </message>
    <message>
        <source>The recording could not be completed.</source>
        <translation>Die Aufnahme konnte nicht abgeschlossen werden.</translation>
    </message>
</context>
<context>
    <name>zel::session::Session</name>
    <message>
        <source>cannot change crucial settings while session is active</source>
        <translation>wesentliche Einstellungen können bei aktiver Sitzung nicht geändert werden</translation>
    </message>
    <message>
        <source>%1 frames were not delivered (%2 passed by the device's buffer, %3 missing in the frame counters).</source>
        <translation>%1 Frames wurden nicht geliefert (%2 im Gerätepuffer übergangen, %3 fehlen in den Frame-Zählern).</translation>
    </message>
    <message>
        <source>Frames were lost during the acquisition.</source>
        <translation>Während der Erfassung gingen Frames verloren.</translation>
    </message>
    <message>
        <source>An error occured while configuring the acquisition hardware.
Contact support for help.</source>
        <translation>Beim Konfigurieren der Erfassungshardware ist ein Fehler aufgetreten.
Wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>There doesn't seem to be any acquisition devices.</source>
        <translation>Es scheint kein Erfassungsgerät vorhanden zu sein.</translation>
    </message>
    <message>
        <source>Could not obtain the acquisition device: </source>
        <translation>Erfassungsgerät nicht verfügbar: </translation>
    </message>
    <message>
        <source>The maximum frame rate must be above 0.</source>
        <translation>Die maximale Bildrate muss über 0 liegen.</translation>
    </message>
    <message>
        <source>Recording stopped because of very low disk space.</source>
        <translation>Aufnahme wegen sehr wenig Speicherplatz angehalten.</translation>
    </message>
    <message>
        <source>Critically Low Disk Space</source>
        <translation>Speicherplatz kritisch niedrig</translation>
    </message>
    <message>
        <source>Scan %1 is phased-array but not a phased-array scan object.</source>
        <translation>Scan %1 ist Gruppenstrahler, aber kein Gruppenstrahler-Scanobjekt.</translation>
    </message>
    <message>
        <source>Scan %1 is sectorial but not a sectorial scan object.</source>
        <translation>Scan %1 ist ein Sektorscan, aber kein Sektorscan-Objekt.</translation>
    </message>
    <message>
        <source>Scan %1 is linear but not a linear scan object.</source>
        <translation>Scan %1 ist linear, aber kein Linearscan-Objekt.</translation>
    </message>
</context>
<context>
    <name>zel::session::devicesetup</name>
    <message>
        <source>The %1 delay of focal law %2 (%3 units) does not fit the device's 12 bits.</source>
        <translation>Die %1-Verzögerung des Fokusgesetzes %2 (%3 Einheiten) passt nicht in die 12 Bit des Geräts.</translation>
    </message>
    <message>
        <source>Element %1 of focal law %2 lies beyond the device's %3 channels and 8 multiplexer positions.</source>
        <translation>Element %1 des Fokusgesetzes %2 liegt jenseits der %3 Kanäle und 8 Multiplexerstellungen des Geräts.</translation>
    </message>
    <message>
        <source>The scan list is empty: no pulse repetition period.</source>
        <translation>Die Scanliste ist leer: keine Pulsfolgeperiode.</translation>
    </message>
    <message>
        <source>The maximum frame rate must be above 0.</source>
        <translation>Die maximale Bildrate muss über 0 liegen.</translation>
    </message>
    <message>
        <source>The pulse repetition period must be above 0.</source>
        <translation>Die Pulsfolgeperiode muss über 0 liegen.</translation>
    </message>
    <message>
        <source>Scan %1 has no focal law.</source>
        <translation>Scan %1 hat kein Fokusgesetz.</translation>
    </message>
    <message>
        <source>Scan %1 has an invalid sampling.</source>
        <translation>Scan %1 hat eine ungültige Abtastung.</translation>
    </message>
    <message>
        <source>The device has no phased-array channel.</source>
        <translation>Das Gerät hat keinen Gruppenstrahler-Kanal.</translation>
    </message>
    <message>
        <source>The velocity of scan %1 must be above 0.</source>
        <translation>Die Schallgeschwindigkeit von Scan %1 muss über 0 liegen.</translation>
    </message>
    <message>
        <source>The %1 of scan %2 cannot be given to the device.</source>
        <translation>Der Wert %1 von Scan %2 kann nicht an das Gerät übergeben werden.</translation>
    </message>
    <message>
        <source>The pulse repetition frequency of scan %1 must be above 0.</source>
        <translation>Die Pulsfolgefrequenz von Scan %1 muss über 0 liegen.</translation>
    </message>
</context>
</TS>
