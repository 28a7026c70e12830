<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>AngularCalibration</name>
    <message>
        <source>the configuration refused it.</source>
        <translation>a konfiguráció elutasította.</translation>
    </message>
    <message>
        <source>Run the wedge delay or the sensitivity calibration in its calibration curve view.</source>
        <translation>Az ékkésleltetés vagy az érzékenység kalibrálását a kalibrációs görbe nézetében végezze.</translation>
    </message>
    <message>
        <source>The wedge delay and sensitivity calibrations need a sectorial or linear scan.</source>
        <translation>Az ékkésleltetés és az érzékenység kalibrálásához szektoriális vagy lineáris letapogatás szükséges.</translation>
    </message>
    <message>
        <source>The view holds no measurement of the scan's %1 focal laws yet: move the probe over the reference reflector.</source>
        <translation>A nézet még nem tartalmaz mérést a letapogatás %1 fókusztörvényéről: vigye a vizsgálófejet a referenciareflektor fölé.</translation>
    </message>
    <message>
        <source>Focal law %1 has no echo in the calibration zone: move the probe over the reference reflector, or adjust the zone.</source>
        <translation>A(z) %1. fókusztörvénynek nincs visszhangja a kalibrációs zónában: vigye a vizsgálófejet a referenciareflektor fölé, vagy állítsa be a zónát.</translation>
    </message>
    <message>
        <source>The wedge delay reference is not reached by every focal law of the scan.</source>
        <translation>Az ékkésleltetés referenciáját a letapogatás nem minden fókusztörvénye éri el.</translation>
    </message>
    <message>
        <source>The wedge delay calibration is accepted; the measured echoes lay up to %1 mm from the reference.</source>
        <translation>Az ékkésleltetés kalibrálása elfogadva; a mért visszhangok legfeljebb %1 mm-re voltak a referenciától.</translation>
    </message>
    <message>
        <source>Unable to accept the calibration: %1</source>
        <translation>A kalibrálás nem fogadható el: %1</translation>
    </message>
    <message>
        <source>The sensitivity correction cannot be computed.</source>
        <translation>Az érzékenységkorrekció nem számítható ki.</translation>
    </message>
    <message>
        <source>The sensitivity calibration is accepted; the measured amplitudes lay up to %1 % from the reference.</source>
        <translation>Az érzékenység kalibrálása elfogadva; a mért amplitúdók legfeljebb %1 %-kal tértek el a referenciától.</translation>
    </message>
    <message>
        <source>Clear the wedge delay or the sensitivity calibration in its calibration curve view.</source>
        <translation>Az ékkésleltetés vagy az érzékenység kalibrálását a kalibrációs görbe nézetében törölje.</translation>
    </message>
    <message>
        <source>The wedge delay calibration is cleared.</source>
        <translation>Az ékkésleltetés kalibrálása törölve.</translation>
    </message>
    <message>
        <source>The sensitivity calibration is cleared.</source>
        <translation>Az érzékenység kalibrálása törölve.</translation>
    </message>
    <message>
        <source>Unable to clear the calibration: %1</source>
        <translation>A kalibrálás nem törölhető: %1</translation>
    </message>
</context>
<context>
    <name>AnnotationModel</name>
    <message>
        <source>Lock</source>
        <translation>Zárolás</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
</context>
<context>
    <name>AnnotationPreferenceDialog</name>
    <message>
        <source>Annotations Columns</source>
        <translation>Annotációs oszlopok</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>AnnotationPrefsModel</name>
    <message>
        <source>Column</source>
        <translation>Oszlop</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Megjelenítés</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Meghatározás</translation>
    </message>
</context>
<context>
    <name>AnnotationPropertyDialog</name>
    <message>
        <source>Bonding</source>
        <translation>Kötés</translation>
    </message>
    <message>
        <source>Amplitude defect zone</source>
        <translation>Amplitúdó-hibazóna</translation>
    </message>
    <message>
        <source>Amplitude detection mode</source>
        <translation>Amplitúdó-felismerési mód</translation>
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
        <translation>Vastagsági hibazóna</translation>
    </message>
    <message>
        <source>Defect Zone</source>
        <translation>Hibazóna</translation>
    </message>
</context>
<context>
    <name>AnnotationTableView</name>
    <message>
        <source>No Annotations</source>
        <translation>Nincsenek annotációk</translation>
    </message>
</context>
<context>
    <name>AnnotationWidget</name>
    <message>
        <source>Annotations</source>
        <translation>Annotációk</translation>
    </message>
</context>
<context>
    <name>BaseTreeView</name>
    <message>
        <source>No items</source>
        <translation>Nincsenek elemek</translation>
    </message>
</context>
<context>
    <name>BeamformerEncoderMaxSpeed</name>
    <message>
        <source>Encoder precision cannot be guaranteed over %1.</source>
        <translation>Az útadó pontossága %1 felett nem garantálható.</translation>
    </message>
</context>
<context>
    <name>Box::6DbDropDepth</name>
    <message>
        <source>6db Drop Depth</source>
        <translation>6 dB-es esés mélység</translation>
    </message>
    <message>
        <source>The 6db Drop depth axis position in the box</source>
        <translation>A 6 dB-es esés mélységtengely-pozíciója a dobozban</translation>
    </message>
</context>
<context>
    <name>Box::6DbDropIndex</name>
    <message>
        <source>6db Drop Index</source>
        <translation>6 dB-es esés léptetés</translation>
    </message>
    <message>
        <source>The 6db Drop index axis position in the box</source>
        <translation>A 6 dB-es esés léptetésitengely-pozíciója a dobozban</translation>
    </message>
</context>
<context>
    <name>Box::6DbDropScan</name>
    <message>
        <source>6db Drop Scan</source>
        <translation>6 dB-es esés letapogatás</translation>
    </message>
    <message>
        <source>The 6db Drop scan axis position in the box</source>
        <translation>A 6 dB-es esés letapogatásitengely-pozíciója a dobozban</translation>
    </message>
</context>
<context>
    <name>Box::6dbDropArea</name>
    <message>
        <source>6db Drop Area</source>
        <translation>6 dB-es esés területe</translation>
    </message>
    <message>
        <source>The 6db Drop Area in the box</source>
        <translation>A 6 dB-es esés területe a dobozban</translation>
    </message>
</context>
<context>
    <name>Box::Area</name>
    <message>
        <source>Box Area</source>
        <translation>Doboz területe</translation>
    </message>
    <message>
        <source>The area of the box.</source>
        <translation>A doboz területe.</translation>
    </message>
</context>
<context>
    <name>Box::BondingRation</name>
    <message>
        <source>Bonding Ratio</source>
        <translation>Kötési arány</translation>
    </message>
    <message>
        <source>The bonding ratio in the box</source>
        <translation>A kötési arány a dobozban</translation>
    </message>
</context>
<context>
    <name>Box::CenterPos</name>
    <message>
        <source>Box Center Pos</source>
        <translation>Doboz középpontja</translation>
    </message>
    <message>
        <source>The center point of the box</source>
        <translation>A doboz középpontja</translation>
    </message>
</context>
<context>
    <name>Box::Height</name>
    <message>
        <source>Box Height</source>
        <translation>Doboz magassága</translation>
    </message>
    <message>
        <source>The height of the box.</source>
        <translation>A doboz magassága.</translation>
    </message>
</context>
<context>
    <name>Box::MaxRefDbValue</name>
    <message>
        <source>Max reference dB value</source>
        <translation>Max. referencia dB-érték</translation>
    </message>
    <message>
        <source>The max value point in reference dB in the box</source>
        <translation>A legnagyobb érték pontja referencia dB-ben a dobozban</translation>
    </message>
</context>
<context>
    <name>Box::MaxValue</name>
    <message>
        <source>Max Value</source>
        <translation>Max. érték</translation>
    </message>
    <message>
        <source>The max value point in the box</source>
        <translation>A legnagyobb érték pontja a dobozban</translation>
    </message>
</context>
<context>
    <name>Box::MeanValue</name>
    <message>
        <source>Mean Value</source>
        <translation>Átlagérték</translation>
    </message>
    <message>
        <source>The mean value in the box</source>
        <translation>Az átlagérték a dobozban</translation>
    </message>
</context>
<context>
    <name>Box::MinValue</name>
    <message>
        <source>Min Value</source>
        <translation>Min. érték</translation>
    </message>
    <message>
        <source>The min value point in the box</source>
        <translation>A legkisebb érték pontja a dobozban</translation>
    </message>
</context>
<context>
    <name>Box::StandardDeviation</name>
    <message>
        <source>Standard Deviation</source>
        <translation>Szórás</translation>
    </message>
    <message>
        <source>The standard deviation in the box</source>
        <translation>A szórás a dobozban</translation>
    </message>
</context>
<context>
    <name>Box::Width</name>
    <message>
        <source>Box Width</source>
        <translation>Doboz szélessége</translation>
    </message>
    <message>
        <source>The width of the box.</source>
        <translation>A doboz szélessége.</translation>
    </message>
</context>
<context>
    <name>ColorPalette</name>
    <message>
        <source>3-level Threshold</source>
        <translation>3 szintű küszöb</translation>
    </message>
    <message>
        <source>3-level Threshold Inverted</source>
        <translation>Fordított 3 szintű küszöb</translation>
    </message>
    <message>
        <source>ABF Amplitude</source>
        <translation>ABF amplitúdó</translation>
    </message>
    <message>
        <source>ABF Amplitude Inverted</source>
        <translation>Fordított ABF amplitúdó</translation>
    </message>
    <message>
        <source>Aeronautic</source>
        <translation>Repülőipari</translation>
    </message>
    <message>
        <source>Aeronautic Inverted</source>
        <translation>Fordított repülőipari</translation>
    </message>
    <message>
        <source>Cubic Law</source>
        <translation>Köbös törvény</translation>
    </message>
    <message>
        <source>Cubic Law Inverted</source>
        <translation>Fordított köbös törvény</translation>
    </message>
    <message>
        <source>Fire Ice</source>
        <translation>Tűz-jég</translation>
    </message>
    <message>
        <source>Fire Ice Inverted</source>
        <translation>Fordított tűz-jég</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Szürkeárnyalat</translation>
    </message>
    <message>
        <source>Grayscale Inverted</source>
        <translation>Fordított szürkeárnyalat</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Szivárvány</translation>
    </message>
    <message>
        <source>Rainbow Inverted</source>
        <translation>Fordított szivárvány</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Spectrum Inverted</source>
        <translation>Fordított spektrum</translation>
    </message>
    <message>
        <source>TOFD</source>
        <translation>TOFD</translation>
    </message>
    <message>
        <source>TOFD Inverted</source>
        <translation>Fordított TOFD</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>Hőkép</translation>
    </message>
    <message>
        <source>Thermal Inverted</source>
        <translation>Fordított hőkép</translation>
    </message>
</context>
<context>
    <name>Config::ProductMap</name>
    <message>
        <source>"%1" is not a supported product.  DO NOT USE THIS UTCFG/UTDATA FILE AS THIS MAY LEAD TO DATA CORRUPTION.  You may need to update your %2 software.  Please contact support for additional help regarding this message.</source>
        <translation>A(z) "%1" nem támogatott termék.  NE HASZNÁLJA EZT AZ UTCFG/UTDATA FÁJLT, MERT ADATSÉRÜLÉSHEZ VEZETHET.  Lehet, hogy frissítenie kell a(z) %2 szoftvert.  Az üzenettel kapcsolatos további segítségért forduljon az ügyfélszolgálathoz.</translation>
    </message>
    <message>
        <source>The description of product "%1" (%2) is damaged.</source>
        <translation>A(z) "%1" (%2) termék leírása sérült.</translation>
    </message>
</context>
<context>
    <name>ConfigTreeItem</name>
    <message>
        <source>Summary</source>
        <translation>Összegzés</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mérés</translation>
    </message>
    <message>
        <source>3D Views</source>
        <translation>3D nézetek</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Áttekintés</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Munkadarab</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Felülnézet</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Acquisition Layout</source>
        <translation>Adatgyűjtési elrendezés</translation>
    </message>
    <message>
        <source>Layout (MultiScan)</source>
        <translation>Elrendezés (MultiScan)</translation>
    </message>
    <message>
        <source>User Layouts</source>
        <translation>Felhasználói elrendezések</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Névtelen</translation>
    </message>
    <message>
        <source>Standard Layouts</source>
        <translation>Szabványos elrendezések</translation>
    </message>
</context>
<context>
    <name>Cursor</name>
    <message>
        <source>Scan used by this Position was not found</source>
        <translation>A pozíció által használt letapogatás nem található</translation>
    </message>
</context>
<context>
    <name>Cursor::AbsoluteLength</name>
    <message>
        <source>Length</source>
        <translation>Hossz</translation>
    </message>
    <message>
        <source>The distance between the 2 points.</source>
        <translation>A 2 pont közötti távolság.</translation>
    </message>
</context>
<context>
    <name>Cursor::CursorWidth</name>
    <message>
        <source>Gate Width</source>
        <translation>Kapuszélesség</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Hossz</translation>
    </message>
    <message>
        <source>The distance between the 2 points.</source>
        <translation>A 2 pont közötti távolság.</translation>
    </message>
    <message>
        <source>The width of the gate cursor</source>
        <translation>A kapukurzor szélessége</translation>
    </message>
</context>
<context>
    <name>Cursor::GateAlarm</name>
    <message>
        <source>Gate Alarm</source>
        <translation>Kapuriasztás</translation>
    </message>
    <message>
        <source>Activates the alarm when the signal is above or under the gate threshold.</source>
        <translation>Bekapcsolja a riasztást, ha a jel a kapuküszöb felett vagy alatt van.</translation>
    </message>
</context>
<context>
    <name>Cursor::TriggeredBy</name>
    <message>
        <source>Triggered by</source>
        <translation>Triggerforrás</translation>
    </message>
    <message>
        <source>Reference point used for measures.</source>
        <translation>A mérésekhez használt referenciapont.</translation>
    </message>
</context>
<context>
    <name>CursorList</name>
    <message>
        <source>LayoutID %1 not found in CursorList</source>
        <translation>A(z) %1 LayoutID nem található a kurzorlistában</translation>
    </message>
</context>
<context>
    <name>CursorPos</name>
    <message>
        <source>No exit points found</source>
        <translation>Nem találhatók kilépési pontok</translation>
    </message>
    <message>
        <source>Focal law %1 is outside the %2 exit points</source>
        <translation>A(z) %1. fókusztörvény kívül esik a(z) %2 kilépési ponton</translation>
    </message>
    <message>
        <source>The part has no true geometry</source>
        <translation>A munkadarabnak nincs valós geometriája</translation>
    </message>
    <message>
        <source>Not enough exit points</source>
        <translation>Nincs elég kilépési pont</translation>
    </message>
    <message>
        <source>Not a sectorial scan, impossible to set a different angle than what the scan requires.</source>
        <translation>Nem szektoriális letapogatás, nem állítható be a letapogatás által megköveteltől eltérő szög.</translation>
    </message>
</context>
<context>
    <name>CursorReading</name>
    <message>
        <source>Mat Loss</source>
        <translation>Anyagveszt.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Hossz</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Küszöb</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Kezdet</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Vég</translation>
    </message>
    <message>
        <source>Dist</source>
        <translation>Táv.</translation>
    </message>
</context>
<context>
    <name>DGSCurve</name>
    <message>
        <source>Probe Effective Diameter (PED) is too small (&lt; 0.01)</source>
        <translation>A vizsgálófej effektív átmérője (PED) túl kicsi (&lt; 0.01)</translation>
    </message>
    <message>
        <source>Reference reflector is out of range.</source>
        <translation>A referenciareflektor a tartományon kívül esik.</translation>
    </message>
    <message>
        <source>Probe Effective Diameter (PED) is too small (&lt; 0.01).</source>
        <translation>A vizsgálófej effektív átmérője (PED) túl kicsi (&lt; 0.01).</translation>
    </message>
    <message>
        <source>Near Field (NFL) is too small (&lt; 0.01).</source>
        <translation>A közeltér (NFL) túl kicsi (&lt; 0.01).</translation>
    </message>
    <message>
        <source>Reference echo is out of range (0.7 - 100 Nearfields).</source>
        <translation>A referenciavisszhang a tartományon kívül esik (0.7 - 100 közeltérhossz).</translation>
    </message>
    <message>
        <source>Reference echo is outside the range of the DGS Curve: its path %1 is short of %2, 0.7 times the near-field length. Change "DGS Near Field Length" on the Scan page.</source>
        <translation>A referenciavisszhang a DGS görbe tartományán kívül esik: útja (%1) rövidebb, mint %2, a közeltér hosszának 0.7-szerese. Módosítsa a „DGS Közeltér hossza” értéket a Pásztázás lapon.</translation>
    </message>
    <message>
        <source>Reference echo is outside the range of the DGS Curve: its path %1 is past %2, 100 times the near-field length. Change "DGS Near Field Length" on the Scan page.</source>
        <translation>A referenciavisszhang a DGS görbe tartományán kívül esik: útja (%1) túl van ezen: %2, a közeltér hosszának 100-szorosa. Módosítsa a „DGS Közeltér hossza” értéket a Pásztázás lapon.</translation>
    </message>
    <message>
        <source>Unable to calculate DSR from reference; check the calibration, reference type and size.</source>
        <translation>A DSR nem számítható ki a referenciából; ellenőrizze a kalibrálást, a referencia típusát és méretét.</translation>
    </message>
    <message>
        <source>The DGS reference echo accepted.</source>
        <translation>A DGS referenciavisszhang elfogadva.</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>The hardware profile %1 is damaged (%2); the built-in profile is used.</source>
        <translation>A(z) %1 hardverprofil sérült (%2); a beépített profil van használatban.</translation>
    </message>
</context>
<context>
    <name>EchoplanMainWindow</name>
    <message>
        <source>New File</source>
        <translation>Új fájl</translation>
    </message>
    <message>
        <source>The emulated device did not find its data file %1 in any of these places:
%2</source>
        <translation>Az emulált eszköz a(z) %1 adatfájlt egyik helyen sem találta:
%2</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Adatgyűjtés</translation>
    </message>
    <message>
        <source>Defect zone</source>
        <translation>Hibazóna</translation>
    </message>
    <message>
        <source>A recorded file is replayed as it was recorded: its acquisition state cannot change while it is open.</source>
        <translation>A rögzített fájl úgy játszódik le, ahogyan rögzítették: a mérési állapota nem változhat, amíg nyitva van.</translation>
    </message>
    <message>
        <source>A configuration opened from a file keeps the acquisition state it was opened in while it is open.</source>
        <translation>A fájlból megnyitott konfiguráció megtartja azt a mérési állapotot, amelyben megnyitották, amíg nyitva van.</translation>
    </message>
    <message>
        <source>The configuration refused the state %1.</source>
        <translation>A konfiguráció elutasította a(z) %1 állapotot.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Data files (*.utdata)</source>
        <translation>Adatfájlok (*.utdata)</translation>
    </message>
    <message>
        <source>Configuration files (*.utcfg)</source>
        <translation>Konfigurációs fájlok (*.utcfg)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Mentés másként</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.

Save it under a name of your choice?</source>
        <translation>A(z) %1 fájl nem írható: %2.

Menti egy választott néven?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>The file %1 was deleted or renamed after it was opened.

Save it under a name of your choice?</source>
        <translation>A(z) %1 fájlt megnyitása után törölték vagy átnevezték.

Menti egy választott néven?</translation>
    </message>
    <message>
        <source>The set-up was saved to %1.

The recording is not saved yet: save it as a data file (*.utdata) to keep it.</source>
        <translation>A beállítás mentve ide: %1.

A felvétel még nincs mentve: mentse adatfájlként (*.utdata), hogy megmaradjon.</translation>
    </message>
    <message>
        <source>Recording not saved</source>
        <translation>A felvétel nincs mentve</translation>
    </message>
    <message>
        <source>The recording was saved to %1 with the set-up it was recorded with. Changed after it stopped, and not part of it: %2.</source>
        <translation>A felvétel a rögzítéskori beállítással mentve ide: %1. A leállítás után módosítva, és nem része: %2.</translation>
    </message>
    <message>
        <source>Recording saved</source>
        <translation>Felvétel mentve</translation>
    </message>
    <message>
        <source>Save cancelled</source>
        <translation>Mentés megszakítva</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 és további %2</translation>
    </message>
    <message>
        <source>References A-Scan files imported limit (%1) is already reached.</source>
        <translation>Az importált referencia A-Scan fájlok korlátja (%1) már elérve.</translation>
    </message>
    <message>
        <source>Import Reference A-Scan CSV File</source>
        <translation>Referencia A-Scan CSV-fájl importálása</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-fájlok (*.csv)</translation>
    </message>
    <message>
        <source>Reference A-Scan file imported successfully, see A-Scan view properties panel.</source>
        <translation>A referencia A-Scan fájl importálása sikerült, lásd az A-Scan nézet tulajdonságpanelét.</translation>
    </message>
    <message>
        <source>Reference A-Scan file imported, see A-Scan view properties panel. Rows taken: %1; rows dropped: %2 (lines %3).</source>
        <translation>A referencia A-kép fájl importálva, lásd az A-kép nézet tulajdonságpanelét. Átvett sorok: %1; elvetett sorok: %2 (sorok: %3).</translation>
    </message>
    <message>
        <source>File %1 has no usable data row: nothing was imported.</source>
        <translation>A(z) %1 fájlban nincs használható adatsor: semmi sem lett importálva.</translation>
    </message>
    <message>
        <source>Rows dropped: %1 (lines %2).</source>
        <translation>Elvetett sorok: %1 (sorok: %2).</translation>
    </message>
    <message>
        <source>File %1 cannot be opened. Only Orvane CSV Ref. A-Scan files can be imported.</source>
        <translation>A(z) %1 fájl nem nyitható meg. Csak Orvane CSV ref. A-Scan fájlok importálhatók.</translation>
    </message>
    <message>
        <source>Orvane files (*.utcfg *.utdata)</source>
        <translation>Orvane fájlok (*.utcfg *.utdata)</translation>
    </message>
    <message>
        <source>Config files (*.utcfg)</source>
        <translation>Konfigurációs fájlok (*.utcfg)</translation>
    </message>
    <message>
        <source>Session files (*.utsession)</source>
        <translation>Munkamenetfájlok (*.utsession)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Fájl megnyitása</translation>
    </message>
    <message>
        <source>File %1 not found.</source>
        <translation>A(z) %1 fájl nem található.</translation>
    </message>
    <message>
        <source>File %1 or a file with the same name is already opened.</source>
        <translation>A(z) %1 fájl vagy egy azonos nevű fájl már meg van nyitva.</translation>
    </message>
    <message>
        <source>File Version: %1</source>
        <translation>Fájlverzió: %1</translation>
    </message>
    <message>
        <source>Cannot load %1 because it was made by a future version of the software</source>
        <translation>A(z) %1 nem tölthető be, mert a szoftver egy újabb verziójával készült</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Hiba a fájl betöltésekor</translation>
    </message>
    <message>
        <source>This file was created using an earlier version of the software.
If you proceed, review your parameters carefully.</source>
        <translation>Ez a fájl a szoftver egy korábbi verziójával készült.
Ha folytatja, gondosan ellenőrizze a paramétereket.</translation>
    </message>
    <message>
        <source>Error loading file, the configuration is invalid or corrupt.
Reason: %1</source>
        <translation>Hiba a fájl betöltésekor, a konfiguráció érvénytelen vagy sérült.
Ok: %1</translation>
    </message>
    <message>
        <source>The file %1 opens for reading only: %2. Changes can be saved under another name with Save As.</source>
        <translation>A(z) %1 fájl csak olvasásra nyílik meg: %2. A módosítások a „Mentés másként” paranccsal más néven menthetők.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Fájl megnyitása</translation>
    </message>
    <message>
        <source>The file %1 is cut short at %2 bytes, inside its index: its %3 frames, all whole, are shown, and it opens for reading only.</source>
        <translation>A(z) %1 fájl %2 bájtnál megszakad, az indexén belül: a(z) %3 képkockája, mind teljes, megjelenik, és a fájl csak olvasásra nyílik meg.</translation>
    </message>
    <message>
        <source>The file %1 is open for writing in another program. What is saved there or here replaces what the other saved.</source>
        <translation>A(z) %1 fájl írásra meg van nyitva egy másik programban. Amit ott vagy itt mentenek, felülírja, amit a másik mentett.</translation>
    </message>
    <message>
        <source>Error loading file: %1</source>
        <translation>Hiba a fájl betöltésekor: %1</translation>
    </message>
    <message>
        <source>the file %1 left the file list</source>
        <translation>a(z) %1 fájl kikerült a fájllistából</translation>
    </message>
    <message>
        <source>This file contains acquisition data, but its configuration is invalid. Data analysis features will not be available. 

Reason: %1</source>
        <translation>Ez a fájl adatgyűjtési adatokat tartalmaz, de a konfigurációja érvénytelen. Az adatkiértékelő funkciók nem lesznek elérhetők. 

Ok: %1</translation>
    </message>
    <message>
        <source>The recording was saved, but it cannot be replayed.
Reason: %1</source>
        <translation>A felvétel el lett mentve, de nem játszható vissza.
Ok: %1</translation>
    </message>
    <message>
        <source>Unable to create file:
%1</source>
        <translation>A fájl nem hozható létre:
%1</translation>
    </message>
    <message>
        <source>Error creating config file</source>
        <translation>Hiba a konfigurációs fájl létrehozásakor</translation>
    </message>
    <message>
        <source>Select target product</source>
        <translation>Céltermék kiválasztása</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Kész</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>S&amp;zerkesztés</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Eszköztárak</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>E&amp;lrendezés</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Nézet</translation>
    </message>
    <message>
        <source>&amp;Rulers</source>
        <translation>&amp;Vonalzók</translation>
    </message>
    <message>
        <source>&amp;Grids</source>
        <translation>Rács&amp;ok</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Jegyzőkönyv</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>the session file %1 does not exist: it was moved, renamed or deleted.</source>
        <translation>a(z) %1 munkamenetfájl nem létezik: áthelyezték, átnevezték vagy törölték.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a session file.</source>
        <translation>a(z) %1 egy mappa, nem munkamenetfájl.</translation>
    </message>
    <message>
        <source>the session file %1 cannot be read: %2.</source>
        <translation>a(z) %1 munkamenetfájl nem olvasható: %2.</translation>
    </message>
    <message>
        <source>Cannot save empty session.</source>
        <translation>Üres munkamenet nem menthető.</translation>
    </message>
    <message>
        <source>Error saving session</source>
        <translation>Hiba a munkamenet mentésekor</translation>
    </message>
    <message>
        <source>Cannot save session containing unsaved new files.</source>
        <translation>Nem menthető olyan munkamenet, amely nem mentett új fájlokat tartalmaz.</translation>
    </message>
    <message>
        <source>Save session as...</source>
        <translation>Munkamenet mentése másként...</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>A(z) %1 már létezik.
Le szeretné cserélni?</translation>
    </message>
    <message>
        <source>the window has no sheets</source>
        <translation>az ablakban nincsenek lapok</translation>
    </message>
    <message>
        <source>Error saving session: %1</source>
        <translation>Hiba a munkamenet mentésekor: %1</translation>
    </message>
    <message>
        <source>Load session...</source>
        <translation>Munkamenet betöltése...</translation>
    </message>
    <message>
        <source>Error loading session: %1</source>
        <translation>Hiba a munkamenet betöltésekor: %1</translation>
    </message>
    <message>
        <source>Error loading session</source>
        <translation>Hiba a munkamenet betöltésekor</translation>
    </message>
    <message>
        <source>Error loading session: %1 is not a session file, or it was cut short.</source>
        <translation>Hiba a munkamenet betöltésekor: %1 nem munkamenetfájl, vagy csonka.</translation>
    </message>
    <message>
        <source>This operation will close all existing files and sheets.  Do you want to continue?</source>
        <translation>Ez a művelet bezár minden megnyitott fájlt és lapot.  Folytatja?</translation>
    </message>
    <message>
        <source>Close Files?</source>
        <translation>Bezárja a fájlokat?</translation>
    </message>
    <message>
        <source>The following file could not be found, would you like to search at another location?

%1</source>
        <translation>A következő fájl nem található. Szeretné máshol keresni?

%1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>A fájl nem található</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Part &amp;Overlay</source>
        <translation>Munkadarab-&amp;rávetítés</translation>
    </message>
    <message>
        <source>Aspect-Ratio Mode</source>
        <translation>Méretarány mód</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mérés</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Névjegy</translation>
    </message>
    <message>
        <source>&amp;Accept Calibration</source>
        <translation>Kalibrálás &amp;elfogadása</translation>
    </message>
    <message>
        <source>&amp;Angular</source>
        <translation>&amp;Szöges</translation>
    </message>
    <message>
        <source>&amp;Axes</source>
        <translation>&amp;Tengelyek</translation>
    </message>
    <message>
        <source>&amp;Bottom Ruler</source>
        <translation>&amp;Alsó vonalzó</translation>
    </message>
    <message>
        <source>&amp;Cartesian</source>
        <translation>&amp;Derékszögű</translation>
    </message>
    <message>
        <source>&amp;Circular Ruler</source>
        <translation>&amp;Körvonalzó</translation>
    </message>
    <message>
        <source>&amp;Clear Calibration</source>
        <translation>Kalibrálás &amp;törlése</translation>
    </message>
    <message>
        <source>&amp;Close File</source>
        <translation>Fájl &amp;bezárása</translation>
    </message>
    <message>
        <source>&amp;Create Report...</source>
        <translation>Jegyzőkönyv &amp;készítése...</translation>
    </message>
    <message>
        <source>&amp;DAC Curve</source>
        <translation>&amp;DAC görbe</translation>
    </message>
    <message>
        <source>&amp;Delete Annotation</source>
        <translation>Annotáció &amp;törlése</translation>
    </message>
    <message>
        <source>&amp;Delete Cursor</source>
        <translation>Kurzor &amp;törlése</translation>
    </message>
    <message>
        <source>&amp;Delete this sheet</source>
        <translation>Lap tö&amp;rlése</translation>
    </message>
    <message>
        <source>&amp;Dimensions</source>
        <translation>&amp;Méretek</translation>
    </message>
    <message>
        <source>&amp;Dots Grid</source>
        <translation>&amp;Pontrács</translation>
    </message>
    <message>
        <source>&amp;Elements</source>
        <translation>&amp;Elemek</translation>
    </message>
    <message>
        <source>&amp;Export Annotation table to CSV...</source>
        <translation>Annotációs táblázat &amp;exportálása CSV-be...</translation>
    </message>
    <message>
        <source>&amp;Export Image...</source>
        <translation>Kép e&amp;xportálása...</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Exportálás CSV-be...</translation>
    </message>
    <message>
        <source>&amp;Freehand</source>
        <translation>&amp;Szabadkézi</translation>
    </message>
    <message>
        <source>&amp;Gate</source>
        <translation>&amp;Kapu</translation>
    </message>
    <message>
        <source>&amp;Horizontal Grid</source>
        <translation>&amp;Vízszintes rács</translation>
    </message>
    <message>
        <source>&amp;Hyperbolic</source>
        <translation>&amp;Hiperbolikus</translation>
    </message>
    <message>
        <source>&amp;Import Reference A-Scan...</source>
        <translation>Referencia A-Scan &amp;importálása...</translation>
    </message>
    <message>
        <source>&amp;Keep Aspect Ratio</source>
        <translation>Méretarány megtartá&amp;sa</translation>
    </message>
    <message>
        <source>&amp;Left Ruler</source>
        <translation>&amp;Bal vonalzó</translation>
    </message>
    <message>
        <source>&amp;Link to...</source>
        <translation>&amp;Összekapcsolás...</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Zárolás</translation>
    </message>
    <message>
        <source>&amp;Measure</source>
        <translation>&amp;Mérés</translation>
    </message>
    <message>
        <source>&amp;New File</source>
        <translation>Ú&amp;j fájl</translation>
    </message>
    <message>
        <source>&amp;Open File ...</source>
        <translation>Fájl meg&amp;nyitása ...</translation>
    </message>
    <message>
        <source>&amp;Overlay</source>
        <translation>&amp;Rávetítés</translation>
    </message>
    <message>
        <source>&amp;Palettes...</source>
        <translation>&amp;Paletták...</translation>
    </message>
    <message>
        <source>&amp;Part</source>
        <translation>&amp;Munkadarab</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Lejátszás</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Beállítások...</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Tulajdonságok</translation>
    </message>
    <message>
        <source>&amp;Recents Files</source>
        <translation>&amp;Legutóbbi fájlok</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Felvétel</translation>
    </message>
    <message>
        <source>&amp;Rename this sheet</source>
        <translation>Lap át&amp;nevezése</translation>
    </message>
    <message>
        <source>&amp;Right Ruler</source>
        <translation>&amp;Jobb vonalzó</translation>
    </message>
    <message>
        <source>&amp;Save Envelope To Ref. A-Scan</source>
        <translation>&amp;Burkológörbe mentése ref. A-Scanként</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>Fájl &amp;mentése</translation>
    </message>
    <message>
        <source>&amp;Save Reference A-Scan...</source>
        <translation>Referencia A-Scan me&amp;ntése...</translation>
    </message>
    <message>
        <source>&amp;Scan Axis</source>
        <translation>&amp;Letapogatási tengely</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Leállítás</translation>
    </message>
    <message>
        <source>&amp;TCG Curve</source>
        <translation>&amp;TCG görbe</translation>
    </message>
    <message>
        <source>&amp;Top Ruler</source>
        <translation>&amp;Felső vonalzó</translation>
    </message>
    <message>
        <source>&amp;Unlink</source>
        <translation>Kapcsolat &amp;bontása</translation>
    </message>
    <message>
        <source>&amp;Velocity Calibration</source>
        <translation>&amp;Hangsebesség-kalibrálás</translation>
    </message>
    <message>
        <source>&amp;Vertical Grid</source>
        <translation>&amp;Függőleges rács</translation>
    </message>
    <message>
        <source>&amp;Wedge</source>
        <translation>É&amp;k</translation>
    </message>
    <message>
        <source>&amp;Wire Mode</source>
        <translation>&amp;Drótváz mód</translation>
    </message>
    <message>
        <source>3D &amp;Options</source>
        <translation>3D &amp;beállítások</translation>
    </message>
    <message>
        <source>A&amp;ngular Box</source>
        <translation>S&amp;zöges doboz</translation>
    </message>
    <message>
        <source>Add &amp;Annotation</source>
        <translation>&amp;Annotáció hozzáadása</translation>
    </message>
    <message>
        <source>Add &amp;Cursor</source>
        <translation>&amp;Kurzor hozzáadása</translation>
    </message>
    <message>
        <source>Add &amp;Horizontal Splitter</source>
        <translation>&amp;Vízszintes elválasztó hozzáadása</translation>
    </message>
    <message>
        <source>Add &amp;Vertical Splitter</source>
        <translation>&amp;Függőleges elválasztó hozzáadása</translation>
    </message>
    <message>
        <source>Add Curve &amp;Point</source>
        <translation>Görbe&amp;pont hozzáadása</translation>
    </message>
    <message>
        <source>Add a &amp;new sheet</source>
        <translation>Ú&amp;j lap hozzáadása</translation>
    </message>
    <message>
        <source>Annotations Columns...</source>
        <translation>Annotációs oszlopok...</translation>
    </message>
    <message>
        <source>Cle&amp;ar this sheet</source>
        <translation>Lap &amp;kiürítése</translation>
    </message>
    <message>
        <source>Clear &amp;history</source>
        <translation>Előzmények &amp;törlése</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Előzmények törlése</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>D&amp;GS Curve</source>
        <translation>D&amp;GS görbe</translation>
    </message>
    <message>
        <source>Defect Zone...</source>
        <translation>Hibazóna...</translation>
    </message>
    <message>
        <source>Delete &amp;Area</source>
        <translation>&amp;Terület törlése</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Törlés...</translation>
    </message>
    <message>
        <source>Depth/Amplitude</source>
        <translation>Mélység/amplitúdó</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Megjelenítési mód</translation>
    </message>
    <message>
        <source>Dupli&amp;cate this sheet</source>
        <translation>Lap &amp;másolása</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>E&amp;xit Point</source>
        <translation>&amp;Kilépési pont</translation>
    </message>
    <message>
        <source>Extraction &amp;Box</source>
        <translation>Kivonó&amp;doboz</translation>
    </message>
    <message>
        <source>Frame &amp;Extractor</source>
        <translation>&amp;Keretkivonó</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>&amp;Szünet</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Paletta</translation>
    </message>
    <message>
        <source>Palette position</source>
        <translation>Paletta helyzete</translation>
    </message>
    <message>
        <source>Recent Sessions</source>
        <translation>Legutóbbi munkamenetek</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Átnevezés...</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Forgatás</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Mentés má&amp;sként...</translation>
    </message>
    <message>
        <source>Save Session...</source>
        <translation>Munkamenet mentése...</translation>
    </message>
    <message>
        <source>Save sheet...</source>
        <translation>Lap mentése...</translation>
    </message>
    <message>
        <source>Select Target &amp;Product...</source>
        <translation>Cél&amp;termék kiválasztása...</translation>
    </message>
    <message>
        <source>Skips</source>
        <translation>Ugrások</translation>
    </message>
    <message>
        <source>Toggle Background</source>
        <translation>Háttér váltása</translation>
    </message>
    <message>
        <source>Toggle Units (mm/in)</source>
        <translation>Mértékegység váltása (mm/in)</translation>
    </message>
    <message>
        <source>Triggered By</source>
        <translation>Triggerforrás</translation>
    </message>
    <message>
        <source>W&amp;indow</source>
        <translation>&amp;Ablak</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Nagyítás</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Kicsinyítés</translation>
    </message>
</context>
<context>
    <name>EpAboutDialog</name>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
</context>
<context>
    <name>EpChildSheet</name>
    <message>
        <source>Unable to load layout: The file %1 no longer exists.</source>
        <translation>Az elrendezés nem tölthető be: a(z) %1 fájl már nem létezik.</translation>
    </message>
    <message>
        <source>Unable to load layout</source>
        <translation>Az elrendezés nem tölthető be</translation>
    </message>
</context>
<context>
    <name>File Handling Error</name>
    <message>
        <source>Version mismatch for %1 (loading: v%2, current: v%3)</source>
        <translation>Verzióeltérés: %1 (betöltött: v%2, jelenlegi: v%3)</translation>
    </message>
    <message>
        <source>the file is cut short at %1 of at least %2 bytes; the index of its frames, at its end, is lost, so no frame can be shown</source>
        <translation>a fájl %1 bájtnál megszakad a legalább %2 bájtból; a képkockák indexe, a fájl végén, elveszett, így egy képkocka sem jeleníthető meg</translation>
    </message>
    <message>
        <source>Storage file "%1" Error: %2</source>
        <translation>Tárolófájl "%1" hiba: %2</translation>
    </message>
    <message>
        <source>Trying to set file path (%1) on an already open file (%2)</source>
        <translation>Fájl elérési út (%1) beállítási kísérlete egy már megnyitott fájlon (%2)</translation>
    </message>
    <message>
        <source>Trying to open an already open file (%2)</source>
        <translation>Kísérlet egy már megnyitott fájl (%2) megnyitására</translation>
    </message>
    <message>
        <source>Failed to open storage (no-create mode)</source>
        <translation>A tároló nem nyitható meg (létrehozás nélküli mód)</translation>
    </message>
    <message>
        <source>Failed to open storage (%1)</source>
        <translation>A tároló nem nyitható meg (%1)</translation>
    </message>
    <message>
        <source>file is empty</source>
        <translation>a fájl üres</translation>
    </message>
    <message>
        <source>Invalid or corrupt file</source>
        <translation>Érvénytelen vagy sérült fájl</translation>
    </message>
    <message>
        <source>Could not read file: %1</source>
        <translation>A fájl nem olvasható: %1</translation>
    </message>
    <message>
        <source>not an Echoplan file</source>
        <translation>nem Echoplan-fájl</translation>
    </message>
    <message>
        <source>the header of an old-format file gives version %1; old-format files have version 1 or 2</source>
        <translation>egy régi formátumú fájl fejléce %1. verziót ad meg; a régi formátumú fájlok verziója 1 vagy 2</translation>
    </message>
    <message>
        <source>File version is from a future release of software</source>
        <translation>A fájlverzió a szoftver egy jövőbeli kiadásából származik</translation>
    </message>
    <message>
        <source>unsupported compression format: %1</source>
        <translation>nem támogatott tömörítési formátum: %1</translation>
    </message>
    <message>
        <source>the file is cut short at %1 bytes, inside its index, before the size of its frames: no frame can be shown</source>
        <translation>a fájl %1 bájtnál megszakad, az indexén belül, a képkockák mérete előtt: egy képkocka sem jeleníthető meg</translation>
    </message>
    <message>
        <source>Could not write file: %1</source>
        <translation>A fájl nem írható: %1</translation>
    </message>
    <message>
        <source>the value "%1" cannot be stored</source>
        <translation>a(z) "%1" érték nem tárolható</translation>
    </message>
    <message>
        <source>storage is not open</source>
        <translation>a tároló nincs megnyitva</translation>
    </message>
    <message>
        <source>the file was cut short at %1 bytes while it was open: the frames past that are gone</source>
        <translation>a fájlt %1 bájtnál megrövidítették, miközben nyitva volt: az ezután következő képkockák elvesztek</translation>
    </message>
    <message>
        <source>Cannot read frame %1, storage is closed</source>
        <translation>A(z) %1. keret nem olvasható, a tároló zárva van</translation>
    </message>
    <message>
        <source>Cannot write frame %1, storage is closed</source>
        <translation>A(z) %1. keret nem írható, a tároló zárva van</translation>
    </message>
    <message>
        <source>Cannot write frame %1, storage is read-only</source>
        <translation>A(z) %1. keret nem írható, a tároló csak olvasható</translation>
    </message>
    <message>
        <source>Could not write frame: %1</source>
        <translation>A keret nem írható: %1</translation>
    </message>
    <message>
        <source>the frame is empty</source>
        <translation>a keret üres</translation>
    </message>
    <message>
        <source>the frame has %1 bytes, more than a container holds</source>
        <translation>a keret %1 bájtos, több, mint amit egy tároló befogad</translation>
    </message>
    <message>
        <source>the frame has %1 bytes, the container's frames have %2</source>
        <translation>a keret %1 bájtos, a tároló keretei %2 bájtosak</translation>
    </message>
    <message>
        <source>the frame's stored position lies outside the frame area</source>
        <translation>a keret tárolt helyzete kívül esik a keretterületen</translation>
    </message>
    <message>
        <source>Cannot read value (key:%1), storage is closed</source>
        <translation>Az érték nem olvasható (kulcs:%1), a tároló zárva van</translation>
    </message>
    <message>
        <source>Cannot write value (key:%1), storage is closed</source>
        <translation>Az érték nem írható (kulcs:%1), a tároló zárva van</translation>
    </message>
    <message>
        <source>Cannot write value (key:%1), storage is read-only</source>
        <translation>Az érték nem írható (kulcs:%1), a tároló csak olvasható</translation>
    </message>
    <message>
        <source>Cannot begin a journal, storage is not open for writing</source>
        <translation>Napló nem kezdhető, a tároló nincs írásra megnyitva</translation>
    </message>
    <message>
        <source>Cannot begin a journal on a container that holds frames</source>
        <translation>Napló nem kezdhető olyan tárolón, amely kereteket tartalmaz</translation>
    </message>
    <message>
        <source>The file is too large to be read (%1 bytes)</source>
        <translation>A fájl túl nagy ahhoz, hogy beolvasható legyen (%1 bájt)</translation>
    </message>
    <message>
        <source>The file was cut short while it was read, at %1 of %2 bytes</source>
        <translation>A fájl olvasás közben megrövidült, %2 bájtból %1 bájtnál</translation>
    </message>
    <message>
        <source>Not enough memory to read the file</source>
        <translation>Nincs elég memória a fájl beolvasásához</translation>
    </message>
    <message>
        <source>The recording was interrupted before its first frames reached the disk</source>
        <translation>A felvétel megszakadt, mielőtt az első képkockái a lemezre kerültek</translation>
    </message>
    <message>
        <source>No frame of the recording could be recovered</source>
        <translation>A felvétel egyetlen képkockája sem volt helyreállítható</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>nincs több szabad hely a lemezen</translation>
    </message>
    <message>
        <source>no permission to write there</source>
        <translation>nincs írási jogosultság ezen a helyen</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>a lemez írásvédett</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>a név túl hosszú</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>a mappa nem létezik</translation>
    </message>
</context>
<context>
    <name>HelpDisplayDock</name>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>This item has no help page.</source>
        <translation>Ehhez az elemhez nincs súgóoldal.</translation>
    </message>
</context>
<context>
    <name>HelpPageCatalogue</name>
    <message>
        <source>Choices: %1</source>
        <translation>Választható: %1</translation>
    </message>
    <message>
        <source>Limits: %1 to %2</source>
        <translation>Határok: %1 – %2</translation>
    </message>
    <message>
        <source>Limits: at least %1</source>
        <translation>Határok: legalább %1</translation>
    </message>
    <message>
        <source>Limits: at most %1</source>
        <translation>Határok: legfeljebb %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Unit: %1</source>
        <translation>Mértékegység: %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Tartalom</translation>
    </message>
</context>
<context>
    <name>HighPrf</name>
    <message>
        <source>PRF above %1 Hz may cause phantom echoes.</source>
        <translation>A %1 Hz feletti PRF fantomvisszhangokat okozhat.</translation>
    </message>
</context>
<context>
    <name>HighScanPower</name>
    <message>
        <source>Power consumption above usual, expect shorter battery autonomy. Tip: Try lowering scan PRFs, max frame rate, or shortening inspection distances (start + range paths).</source>
        <translation>A szokásosnál nagyobb energiafogyasztás, az akkumulátor hamarabb lemerül. Tipp: csökkentse a letapogatások PRF-jét, a legnagyobb képkockasebességet, vagy rövidítse a vizsgálati távolságokat (kezdő + tartomány hangút).</translation>
    </message>
</context>
<context>
    <name>HighVoltage</name>
    <message>
        <source>Constantly using voltage &gt; 200V may cause premature probe wear, especially for high freq. probes.</source>
        <translation>A tartósan &gt; 200V feszültség a vizsgálófej idő előtti kopását okozhatja, különösen nagyfrekvenciás fejeknél.</translation>
    </message>
</context>
<context>
    <name>Inspection</name>
    <message>
        <source>%1: the acquisition time of this scan is undefined</source>
        <translation>%1: ennek a letapogatásnak az adatgyűjtési ideje nincs meghatározva</translation>
    </message>
    <message>
        <source>The scan axis step is not a finite length</source>
        <translation>A letapogatási tengely lépésköze nem véges hosszúság</translation>
    </message>
</context>
<context>
    <name>Inspection::RecordingDeviceReady</name>
    <message>
        <source>The recording folder %1 is read-only.</source>
        <translation>A(z) %1 felvételi mappa csak olvasható.</translation>
    </message>
    <message>
        <source>The recording device doesn't have enough free space to continue.</source>
        <translation>A rögzítőeszközön nincs elég szabad hely a folytatáshoz.</translation>
    </message>
</context>
<context>
    <name>Inspection::ScanQty</name>
    <message>
        <source>Choose the number of simultaneous scans desired. The maximum number of scans is %1.</source>
        <translation>Válassza ki az egyidejű letapogatások kívánt számát. A letapogatások legnagyobb száma %1.</translation>
    </message>
</context>
<context>
    <name>Inspection::VoltageMono</name>
    <message>
        <source>Adjusts the voltage of square-wave pulsing for mono element scans.</source>
        <translation>Mono-elemes letapogatásoknál beállítja a négyszögjel-impulzus feszültségét.</translation>
    </message>
    <message>
        <source>Voltage Mono</source>
        <translation>Feszültség mono</translation>
    </message>
</context>
<context>
    <name>Inspection::VoltagePA</name>
    <message>
        <source>Adjusts the voltage of square-wave pulsing for phased-array scans.</source>
        <translation>Fázisvezérelt letapogatásoknál beállítja a négyszögjel-impulzus feszültségét.</translation>
    </message>
    <message>
        <source>Voltage Phased Ar.</source>
        <translation>Feszültség FV</translation>
    </message>
    <message>
        <source>Voltage Phased Array</source>
        <translation>Fázisvezérelt feszültség</translation>
    </message>
</context>
<context>
    <name>InspectionBox</name>
    <message>
        <source>Units:mm</source>
        <translation>Mértékegység:mm</translation>
    </message>
    <message>
        <source>Units:in</source>
        <translation>Mértékegység:in</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>3D nézet</translation>
    </message>
    <message>
        <source>Part Datum</source>
        <translation>Munkadarab nullpont</translation>
    </message>
    <message>
        <source>Wedge Ref</source>
        <translation>Ék ref.</translation>
    </message>
    <message>
        <source>Grp Ref</source>
        <translation>Csoport ref.</translation>
    </message>
    <message>
        <source>WEDGE View</source>
        <translation>ÉK nézet</translation>
    </message>
    <message>
        <source>PROBE View</source>
        <translation>VIZSGÁLÓFEJ nézet</translation>
    </message>
    <message>
        <source>PART View</source>
        <translation>MUNKADARAB nézet</translation>
    </message>
    <message>
        <source>PLAN View</source>
        <translation>FELÜLNÉZET</translation>
    </message>
    <message>
        <source>R: Radius</source>
        <translation>R: sugár</translation>
    </message>
</context>
<context>
    <name>InterfaceTriggering</name>
    <message>
        <source>Recommend against using Interface Triggering with Beam Steering, low Focal Distance or Angular wedges.</source>
        <translation>Nem ajánlott a határfelületi triggerelés nyalábeltérítéssel, kis fókusztávolsággal vagy szöges ékkel.</translation>
    </message>
    <message>
        <source>Beam steering is not recommended while using Interface triggering.</source>
        <translation>Határfelületi triggerelés mellett a nyalábeltérítés nem ajánlott.</translation>
    </message>
    <message>
        <source>Focus may not be precise while using Interface triggering, we recommend a high focus distance.</source>
        <translation>Határfelületi triggerelés mellett a fókusz pontatlan lehet; nagy fókusztávolságot javaslunk.</translation>
    </message>
    <message>
        <source>Using an angular wedge is not recommended when Interface triggering is enabled.</source>
        <translation>Bekapcsolt határfelületi triggerelés mellett szöges ék használata nem ajánlott.</translation>
    </message>
</context>
<context>
    <name>LScan::Angle</name>
    <message>
        <source>L-Scan angle</source>
        <translation>L-Scan szög</translation>
    </message>
    <message>
        <source> (When only 1 element is used, no beam stearing is possible.)</source>
        <translation> (Ha csak 1 elemet használ, nyalábeltérítés nem lehetséges.)</translation>
    </message>
</context>
<context>
    <name>LayoutContainerView3D</name>
    <message>
        <source> View 3D </source>
        <translation> 3D nézet </translation>
    </message>
</context>
<context>
    <name>LayoutContainerViewData2D</name>
    <message>
        <source> View Data 2D </source>
        <translation> 2D adatnézet </translation>
    </message>
    <message>
        <source>Unable to add the curve</source>
        <translation>A görbe nem adható hozzá</translation>
    </message>
    <message>
        <source>Unable to add a curve point</source>
        <translation>Görbepont nem adható hozzá</translation>
    </message>
    <message>
        <source>Add Curve Point</source>
        <translation>Görbepont hozzáadása</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors.</source>
        <translation>Elérte a kurzorok legnagyobb számát.</translation>
    </message>
    <message>
        <source>Unable to add cursor</source>
        <translation>A kurzor nem adható hozzá</translation>
    </message>
    <message>
        <source>The velocity is now %1 m/s.</source>
        <translation>A hangsebesség most %1 m/s.</translation>
    </message>
    <message>
        <source>Velocity Calibration</source>
        <translation>Hangsebesség-kalibrálás</translation>
    </message>
    <message>
        <source>Wedge Delay Calibration</source>
        <translation>Ékkésleltetés-kalibrálás</translation>
    </message>
    <message>
        <source>Sensitivity Calibration</source>
        <translation>Érzékenység-kalibrálás</translation>
    </message>
    <message>
        <source>Calibrate the velocity on an A-scan of this scan: place its two gates on the echoes of the two reference reflectors given on the Scan page (Velocity Calibration), then click its Vel indicator or choose Velocity Calibration in its Add Cursor menu.</source>
        <translation>A hangsebességet ennek a letapogatásnak egy A-scanjén kalibrálja: helyezze két kapuját a Letapogatás lapon (Hangsebesség-kalibrálás) megadott két referenciareflektor visszhangjára, majd kattintson a Hseb jelzőjére, vagy válassza a Hangsebesség-kalibrálás pontot a Kurzor hozzáadása menüjében.</translation>
    </message>
    <message>
        <source>Sizing curves are built on an A-scan of this scan: add the curve there (Add Cursor).</source>
        <translation>A méretezési görbék ennek a letapogatásnak egy A-scanjén készülnek: ott adja hozzá a görbét (Kurzor hozzáadása).</translation>
    </message>
    <message>
        <source>Sizing Curves</source>
        <translation>Méretezési görbék</translation>
    </message>
    <message>
        <source>The wedge delay calibration is measured in the Wedge Delay Curve view of the "Calibration" layout: set its reference and zone on the Scan page (Wedge Delay Calibration), move the probe over the reference reflector, then choose Accept Calibration in that view's Add Cursor menu.</source>
        <translation>Az ékkésleltetés kalibrálását a "Kalibrálás" elrendezés Ékkésleltetési görbe nézetében méri: állítsa be referenciáját és zónáját a Letapogatás lapon (Ékkésleltetés-kalibrálás), vigye a vizsgálófejet a referenciareflektor fölé, majd válassza a Kalibrálás elfogadása pontot a nézet Kurzor hozzáadása menüjében.</translation>
    </message>
    <message>
        <source>The sensitivity calibration is measured in the Sensitivity Curve view of the "Calibration" layout: set its reference and zone on the Scan page (Sensitivity Calibration), move the probe over the reference reflector, then choose Accept Calibration in that view's Add Cursor menu.</source>
        <translation>Az érzékenység kalibrálását a "Kalibrálás" elrendezés Érzékenységi görbe nézetében méri: állítsa be referenciáját és zónáját a Letapogatás lapon (Érzékenységkalibrálás), vigye a vizsgálófejet a referenciareflektor fölé, majd válassza a Kalibrálás elfogadása pontot a nézet Kurzor hozzáadása menüjében.</translation>
    </message>
    <message>
        <source>1 view is extracted from this view. The extracted view will be closed at the same time. Do you want to continue?</source>
        <translation>Ebből a nézetből 1 nézet van kiemelve. A kiemelt nézet egyidejűleg bezárul. Folytatja?</translation>
    </message>
    <message numerus="yes">
        <source>%n views are extracted from this view. The extracted views will be closed at the same time. Do you want to continue?</source>
        <comment>To translator: write every plural form your language has.</comment>
        <translation><numerusform>Ebből a nézetből %n nézet van kiemelve. A kiemelt nézetek egyidejűleg bezárulnak. Folytatja?</numerusform><numerusform>Ebből a nézetből %n nézet van kiemelve. A kiemelt nézetek egyidejűleg bezárulnak. Folytatja?</numerusform></translation>
    </message>
    <message>
        <source>Closing view</source>
        <translation>Nézet bezárása</translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors. Extract the view from an existing cursor or delete an unused cursor.</source>
        <translation>Elérte a kurzorok legnagyobb számát. Vonja ki a nézetet egy meglévő kurzorból, vagy töröljön egy nem használt kurzort.</translation>
    </message>
    <message>
        <source>Can't create cursor for extraction, too many cursors!</source>
        <translation>Nem hozható létre kurzor a kivonáshoz, túl sok a kurzor!</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Kép exportálása</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>A(z) %1 nem írható</translation>
    </message>
    <message>
        <source>Save to CSV file</source>
        <translation>Mentés CSV-fájlba</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Burkológörbe</translation>
    </message>
    <message>
        <source>Envelope Minimum</source>
        <translation>Burkológörbe minimuma</translation>
    </message>
    <message>
        <source>The envelope holds no data yet.</source>
        <translation>A burkológörbe még nem tartalmaz adatot.</translation>
    </message>
    <message>
        <source>Extract From -- new cursor</source>
        <translation>Kivonás -- új kurzor</translation>
    </message>
    <message>
        <source>Extract From -- current cursor</source>
        <translation>Kivonás -- jelenlegi kurzor</translation>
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
        <translation>Felülnézet</translation>
    </message>
    <message>
        <source>Merged Top View</source>
        <translation>Egyesített felülnézet</translation>
    </message>
    <message>
        <source>End View</source>
        <translation>Véglapnézet</translation>
    </message>
    <message>
        <source>C-Scan</source>
        <translation>C-Scan</translation>
    </message>
    <message>
        <source>Thickness B-Scan</source>
        <translation>Vastagság B-Scan</translation>
    </message>
    <message>
        <source>Merged C-Scan</source>
        <translation>Egyesített C-Scan</translation>
    </message>
    <message>
        <source>&amp;Quick Properties</source>
        <translation>&amp;Gyors tulajdonságok</translation>
    </message>
</context>
<context>
    <name>LayoutFrame</name>
    <message>
        <source>No view</source>
        <translation>Nincs nézet</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Új fájl</translation>
    </message>
</context>
<context>
    <name>LayoutItemDefault</name>
    <message>
        <source>Drag-and-drop view here ...</source>
        <translation>Húzza ide a nézetet ...</translation>
    </message>
</context>
<context>
    <name>LayoutItemMeasurement</name>
    <message>
        <source>Add Measurement</source>
        <translation>Mérés hozzáadása</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mérések</translation>
    </message>
</context>
<context>
    <name>LayoutItemSummary</name>
    <message>
        <source>Summary</source>
        <translation>Összegzés</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Vizsgálat</translation>
    </message>
    <message>
        <source>Weld</source>
        <translation>Varrat</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Útadó</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Vizsgálófej</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Letapogatás</translation>
    </message>
    <message>
        <source>Probe / Wedge %1</source>
        <translation>Vizsgálófej / ék %1</translation>
    </message>
    <message>
        <source>Scan %1</source>
        <translation>%1. letapogatás</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>%1. vizsgálófej</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Fájlnév</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Új fájl</translation>
    </message>
    <message>
        <source>%1 per frame</source>
        <translation>%1 keretenként</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Dátum: %1</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Munkadarab</translation>
    </message>
    <message>
        <source>Velocity ( %1: %2, %3: %4 )</source>
        <translation>Hangsebesség ( %1: %2, %3: %4 )</translation>
    </message>
    <message>
        <source>LW</source>
        <translation>L</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>T</translation>
    </message>
    <message>
        <source>%1D Encoded</source>
        <translation>%1D útadós</translation>
    </message>
    <message>
        <source>%1D Encoded ( Expected File Size : %2 )</source>
        <translation>%1D útadós ( várható fájlméret : %2 )</translation>
    </message>
    <message>
        <source>Probe / Wedge</source>
        <translation>Vizsgálófej / ék</translation>
    </message>
    <message>
        <source>Probe %1 ( 1D, %2 Elements, %3 )</source>
        <translation>%1. vizsgálófej ( 1D, %2 elem, %3 )</translation>
    </message>
    <message>
        <source>Probe %1 ( 2D, %2x%3 Elements, %4 )</source>
        <translation>%1. vizsgálófej ( 2D, %2x%3 elem, %4 )</translation>
    </message>
    <message>
        <source>Probe %1 ( %2, %3 )</source>
        <translation>%1. vizsgálófej ( %2, %3 )</translation>
    </message>
    <message>
        <source>Model ( %1 )</source>
        <translation>Típus ( %1 )</translation>
    </message>
    <message>
        <source>Error : %1</source>
        <translation>Hiba : %1</translation>
    </message>
    <message>
        <source>Wedge %1 ( Flat, %2 )</source>
        <translation>%1. ék ( sík, %2 )</translation>
    </message>
    <message>
        <source>Wedge %1 ( Angular, %2, %3 %4, %5 %6 )</source>
        <translation>%1. ék ( szöges, %2, %3 %4, %5 %6 )</translation>
    </message>
    <message>
        <source>Wedge %1 ( Angular, %2, %3 %4 )</source>
        <translation>%1. ék ( szöges, %2, %3 %4 )</translation>
    </message>
    <message>
        <source>No Wedge</source>
        <translation>Nincs ék</translation>
    </message>
    <message>
        <source>Path ( Start %1, Range %2, %3 )</source>
        <translation>Hangút ( kezdet %1, tartomány %2, %3 )</translation>
    </message>
    <message>
        <source>Scan %1 ( %3, %2 %4 )</source>
        <translation>%1. letapogatás ( %3, %2 %4 )</translation>
    </message>
    <message>
        <source>Angle ( Start %1, Stop %2, Resolution %3 )</source>
        <translation>Szög ( kezdet %1, vég %2, felbontás %3 )</translation>
    </message>
    <message>
        <source>Elements Used ( TX %1-%2, RX %3-%4 )</source>
        <translation>Használt elemek ( adó %1-%2, vevő %3-%4 )</translation>
    </message>
    <message>
        <source>Scan %1 ( %2, %3 )</source>
        <translation>%1. letapogatás ( %2, %3 )</translation>
    </message>
    <message>
        <source>Angle ( Angle %1, %2 )</source>
        <translation>Szög ( szög %1, %2 )</translation>
    </message>
    <message>
        <source>Double Resolution</source>
        <translation>Kettős felbontás</translation>
    </message>
    <message>
        <source>Standard Resolution</source>
        <translation>Normál felbontás</translation>
    </message>
    <message>
        <source>Element Used ( TX %1-%2, RX %3-%4 )</source>
        <translation>Használt elem ( adó %1-%2, vevő %3-%4 )</translation>
    </message>
    <message>
        <source>Scan %1 ( %2 )</source>
        <translation>%1. letapogatás ( %2 )</translation>
    </message>
</context>
<context>
    <name>Leaf</name>
    <message>
        <source>available choices don't include "%1"</source>
        <translation>a választható értékek nem tartalmazzák ezt: "%1"</translation>
    </message>
    <message>
        <source>"%1" is not a valid selection</source>
        <translation>A(z) "%1" nem érvényes választás</translation>
    </message>
    <message>
        <source>item "%1" not found on %2</source>
        <translation>a(z) "%1" elem nem található itt: %2</translation>
    </message>
    <message>
        <source>%1: "%2" is an invalid value</source>
        <translation>%1: a(z) "%2" érvénytelen érték</translation>
    </message>
    <message>
        <source>%1: "%2" is out of range (min:"%3", max:"%4")</source>
        <translation>%1: a(z) "%2" kívül esik a tartományon (min.:"%3", max.:"%4")</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nincs</translation>
    </message>
</context>
<context>
    <name>LongWork</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>MainTabWidget</name>
    <message>
        <source>Sheet %1</source>
        <translation>%1. lap</translation>
    </message>
    <message>
        <source>Rename sheet</source>
        <translation>Lap átnevezése</translation>
    </message>
    <message>
        <source>Enter the new name:</source>
        <translation>Adja meg az új nevet:</translation>
    </message>
    <message>
        <source>Do you really want to clear sheet "%1" ?</source>
        <translation>Biztosan kiüríti a(z) "%1" lapot?</translation>
    </message>
    <message>
        <source>Do you really want to delete sheet "%1" ?</source>
        <translation>Biztosan törli a(z) "%1" lapot?</translation>
    </message>
    <message>
        <source>Error copying sheet: %1</source>
        <translation>Hiba a lap másolásakor: %1</translation>
    </message>
    <message>
        <source>Error copying sheet</source>
        <translation>Hiba a lap másolásakor</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>A művelet nem engedélyezett</translation>
    </message>
    <message>
        <source>Cannot save empty layout.</source>
        <translation>Üres elrendezés nem menthető.</translation>
    </message>
    <message>
        <source>This layout could not be saved because it contains views extracted from multiple files.  To save your current session, use "File-&gt;Save Session" instead.</source>
        <translation>Ez az elrendezés nem menthető, mert több fájlból kivont nézeteket tartalmaz.  A jelenlegi munkamenet mentéséhez használja a "Fájl-&gt;Munkamenet mentése" parancsot.</translation>
    </message>
    <message>
        <source>Cannot save config layout.</source>
        <translation>A konfigurációs elrendezés nem menthető.</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>A művelet nem támogatott</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Elrendezés mentése</translation>
    </message>
    <message>
        <source>Error while saving layout:
</source>
        <translation>Hiba az elrendezés mentésekor:
</translation>
    </message>
    <message>
        <source>Could not create directory %1.</source>
        <translation>A(z) %1 könyvtár nem hozható létre.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
</context>
<context>
    <name>Menu_Category</name>
    <message>
        <source>Report Info</source>
        <translation>Jegyzőkönyv adatai</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Jegyzőkönyv beállításai</translation>
    </message>
    <message>
        <source>Hardware Settings</source>
        <translation>Hardverbeállítások</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menük</translation>
    </message>
    <message>
        <source>GPIO/Trundler</source>
        <translation>GPIO/kocsi</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Annotációk</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Megjelenítés</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Rendszer</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Hálózat</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Támogatás</translation>
    </message>
    <message>
        <source>Scan Axis</source>
        <translation>Letapogatási tengely</translation>
    </message>
    <message>
        <source>Index Axis</source>
        <translation>Léptetési tengely</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Tulajdonságok</translation>
    </message>
    <message>
        <source>Identifiers</source>
        <translation>Azonosítók</translation>
    </message>
    <message>
        <source>Weld Geometry</source>
        <translation>Varratgeometria</translation>
    </message>
    <message>
        <source>Calibration Block</source>
        <translation>Kalibráló próbatest</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Adv. Settings</source>
        <translation>Speciális beállítások</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Erősítés</translation>
    </message>
    <message>
        <source>Acquisition Area</source>
        <translation>Adatgyűjtési terület</translation>
    </message>
    <message>
        <source>Focusing</source>
        <translation>Fókuszálás</translation>
    </message>
    <message>
        <source>TX</source>
        <translation>Adó</translation>
    </message>
    <message>
        <source>RX</source>
        <translation>Vevő</translation>
    </message>
    <message>
        <source>Probe Connect</source>
        <translation>Vizsgálófej csatlakoztatása</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elemek</translation>
    </message>
    <message>
        <source>TOFD</source>
        <translation>TOFD</translation>
    </message>
    <message>
        <source>Straightening</source>
        <translation>Kiegyenesítés</translation>
    </message>
    <message>
        <source>LW Removal</source>
        <translation>LH-eltávolítás</translation>
    </message>
    <message>
        <source>DGS Options</source>
        <translation>DGS beállítások</translation>
    </message>
    <message>
        <source>DAC Options</source>
        <translation>DAC beállítások</translation>
    </message>
    <message>
        <source>Sizing Curves</source>
        <translation>Méretezési görbék</translation>
    </message>
    <message>
        <source>Velocity Calibration</source>
        <translation>Hangsebesség-kalibrálás</translation>
    </message>
    <message>
        <source>Wedge Delay Calibration</source>
        <translation>Ékkésleltetés-kalibrálás</translation>
    </message>
    <message>
        <source>Sensitivity Calibration</source>
        <translation>Érzékenység-kalibrálás</translation>
    </message>
    <message>
        <source>Encoding Area</source>
        <translation>Útadós terület</translation>
    </message>
    <message>
        <source>Probe/Wedge %1</source>
        <translation>Vizsgálófej/ék %1</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozíció</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Mérések</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Riasztás</translation>
    </message>
    <message>
        <source>Data Extraction</source>
        <translation>Adatkivonás</translation>
    </message>
    <message>
        <source>Overlays</source>
        <translation>Rávetítések</translation>
    </message>
    <message>
        <source>Rulers &amp; Grids</source>
        <translation>Vonalzók és rácsok</translation>
    </message>
    <message>
        <source>Palette Properties</source>
        <translation>Paletta tulajdonságai</translation>
    </message>
    <message>
        <source>Scroll &amp; Zoom</source>
        <translation>Görgetés és nagyítás</translation>
    </message>
    <message>
        <source>Graph Options</source>
        <translation>Grafikon beállításai</translation>
    </message>
    <message>
        <source>Beams</source>
        <translation>Nyalábok</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mérések</translation>
    </message>
    <message>
        <source>Reference A-Scan</source>
        <translation>Referencia A-Scan</translation>
    </message>
</context>
<context>
    <name>ModelSortFilter</name>
    <message>
        <source>Category: %1</source>
        <translation>Kategória: %1</translation>
    </message>
</context>
<context>
    <name>NonDefaultAcqFreq</name>
    <message>
        <source>%1 is the recommended acquisition frequency for this probe.</source>
        <translation>%1 az ajánlott mintavételi frekvencia ehhez a vizsgálófejhez.</translation>
    </message>
</context>
<context>
    <name>PaletteColor</name>
    <message>
        <source>Enter the position</source>
        <translation>Adja meg a pozíciót</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Pozíció:</translation>
    </message>
</context>
<context>
    <name>PaletteRuler</name>
    <message>
        <source>&amp;Shrink</source>
        <translation>&amp;Szűkítés</translation>
    </message>
    <message>
        <source>&amp;Expand</source>
        <translation>&amp;Bővítés</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Visszaállítás</translation>
    </message>
    <message>
        <source>&amp;Palette Editor</source>
        <translation>&amp;Palettaszerkesztő</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Tulajdonságok</translation>
    </message>
</context>
<context>
    <name>PalettesDialogPrivate</name>
    <message>
        <source>&amp;New Palette</source>
        <translation>Ú&amp;j paletta</translation>
    </message>
    <message>
        <source>&amp;Import Palette</source>
        <translation>Paletta &amp;importálása</translation>
    </message>
    <message>
        <source>&amp;Export Palette</source>
        <translation>Paletta &amp;exportálása</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Bezárás</translation>
    </message>
    <message>
        <source>New Palette</source>
        <translation>Új paletta</translation>
    </message>
    <message>
        <source>Can't save palette, error: %1</source>
        <translation>A paletta nem menthető, hiba: %1</translation>
    </message>
    <message>
        <source>Palette '%1' saved as '%2'.</source>
        <translation>A(z) '%1' paletta mentve '%2' néven.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Palette renamed to '%1'.</source>
        <translation>A paletta új neve: '%1'.</translation>
    </message>
    <message>
        <source>Save As New Palette</source>
        <translation>Mentés új palettaként</translation>
    </message>
    <message>
        <source>Palette name:</source>
        <translation>Paletta neve:</translation>
    </message>
    <message>
        <source>Palette Editor</source>
        <translation>Palettaszerkesztő</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>Palette Name:</source>
        <translation>Paletta neve:</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Átnevezés...</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Skála:</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Nincs adat</translation>
    </message>
    <message>
        <source>No IFT</source>
        <translation>Nincs IFT</translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation>Szűrt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Mentés másként...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>The palette has been modified.</source>
        <translation>A paletta módosult.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Menti a változásokat?</translation>
    </message>
    <message>
        <source>&amp;Discard Changes</source>
        <translation>Változások &amp;elvetése</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Mégse</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Mentés</translation>
    </message>
    <message>
        <source>Open Palette File</source>
        <translation>Palettafájl megnyitása</translation>
    </message>
    <message>
        <source>Xml Files (*.xml)</source>
        <translation>XML-fájlok (*.xml)</translation>
    </message>
    <message>
        <source>Empty palette: Palette must have at least 2 color elements.</source>
        <translation>Üres paletta: a palettának legalább 2 színelemet kell tartalmaznia.</translation>
    </message>
    <message>
        <source>Palette file '%1' loaded.</source>
        <translation>A(z) '%1' palettafájl betöltve.</translation>
    </message>
    <message>
        <source>Palette file '%1' could not be imported.</source>
        <translation>A(z) '%1' palettafájl nem importálható.</translation>
    </message>
    <message>
        <source>Rename Palette</source>
        <translation>Paletta átnevezése</translation>
    </message>
    <message>
        <source>Save Palette As</source>
        <translation>Paletta mentése másként</translation>
    </message>
    <message>
        <source>Xml files (*.xml)</source>
        <translation>XML-fájlok (*.xml)</translation>
    </message>
</context>
<context>
    <name>ParamDoc</name>
    <message>
        <source>Load XML file.</source>
        <translation>XML-fájl betöltése.</translation>
    </message>
    <message>
        <source>No Parameter file specified.</source>
        <translation>Nincs megadva paraméterfájl.</translation>
    </message>
    <message>
        <source>Parameter file %1 doesn't exist.</source>
        <translation>A(z) %1 paraméterfájl nem létezik.</translation>
    </message>
    <message>
        <source>Entry %1 not a file.</source>
        <translation>A(z) %1 bejegyzés nem fájl.</translation>
    </message>
    <message>
        <source>Parameter file %1 is not readable.</source>
        <translation>A(z) %1 paraméterfájl nem olvasható.</translation>
    </message>
    <message>
        <source>Parameter file %1 could not be opened.</source>
        <translation>A(z) %1 paraméterfájl nem nyitható meg.</translation>
    </message>
    <message>
        <source>Parameter file %1 XML parsing error: %2 at %3:%4.</source>
        <translation>A(z) %1 paraméterfájl XML-elemzési hibája: %2, hely: %3:%4.</translation>
    </message>
    <message>
        <source>Cannot save the parameter document: "%1" is not a valid XML element name (%2).</source>
        <translation>A paraméterdokumentum nem menthető: a(z) "%1" nem érvényes XML-elemnév (%2).</translation>
    </message>
    <message>
        <source>Save %1 to XML file.</source>
        <translation>%1 mentése XML-fájlba.</translation>
    </message>
</context>
<context>
    <name>ParamItemDelegate</name>
    <message>
        <source>%1: %2 is out of range (min: %3, max: %4), limited to %5</source>
        <translation>%1: %2 kívül esik a tartományon (min.: %3, max.: %4), %5 értékre korlátozva</translation>
    </message>
</context>
<context>
    <name>ParamListView</name>
    <message>
        <source>Load</source>
        <translation>Betöltés</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to replace it?</source>
        <translation>A(z) %1 fájl már létezik.
Le szeretné cserélni?</translation>
    </message>
</context>
<context>
    <name>Paremeter::BeamIntersectionDepth</name>
    <message>
        <source>Beam Inter</source>
        <translation>Nyalábmetsz.</translation>
    </message>
    <message>
        <source>Beam Intersection</source>
        <translation>Nyalábmetszés</translation>
    </message>
    <message>
        <source>Beam intersection depth.</source>
        <translation>A nyalábok metszéspontjának mélysége.</translation>
    </message>
</context>
<context>
    <name>Paremeter::BeamIntersectionDepthPct</name>
    <message>
        <source>Beam Inter Pct</source>
        <translation>Nyalábmetsz. %</translation>
    </message>
    <message>
        <source>Beam Intersection Percentage</source>
        <translation>Nyalábmetszés százalékban</translation>
    </message>
    <message>
        <source>Beam intersection depth percentage.</source>
        <translation>A nyalábok metszéspontjának mélysége százalékban.</translation>
    </message>
</context>
<context>
    <name>PreferenceDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>You need to restart the application to see these changes.</source>
        <translation>A változások megjelenítéséhez újra kell indítania az alkalmazást.</translation>
    </message>
</context>
<context>
    <name>ProbeParamListView</name>
    <message>
        <source>Load file</source>
        <translation>Fájl betöltése</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Fájl mentése</translation>
    </message>
</context>
<context>
    <name>ProbesPinOverlap</name>
    <message>
        <source>Some PA probes are mapped to the same pins, adjust Probe First Element Pin #.</source>
        <translation>Egyes PA vizsgálófejek ugyanazokra az érintkezőkre vannak kiosztva; állítsa be az első elem érintkezőjét (#).</translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>This product does not support Mono Element setups.</source>
        <translation>Ez a termék nem támogatja a mono-elemes beállításokat.</translation>
    </message>
    <message>
        <source>This product does not support Phased Array setups.</source>
        <translation>Ez a termék nem támogatja a fázisvezérelt beállításokat.</translation>
    </message>
    <message>
        <source>Quantity of PA probes is over the limit of %1.</source>
        <translation>A PA vizsgálófejek száma meghaladja a(z) %1 korlátot.</translation>
    </message>
    <message>
        <source>Quantity of Mono-Element (incl. TOFD) probes is over the limit of %1.</source>
        <translation>A mono-elemes (TOFD-t is beleértve) vizsgálófejek száma meghaladja a(z) %1 korlátot.</translation>
    </message>
    <message>
        <source>Quantity of probes is over the limit of %1.</source>
        <translation>A vizsgálófejek száma meghaladja a(z) %1 korlátot.</translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>View Properties</source>
        <translation>Nézet tulajdonságai</translation>
    </message>
    <message>
        <source>Cursor Properties</source>
        <translation>Kurzor tulajdonságai</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Tulajdonságok</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Parse error at line %1, 
 column %2:
%3</source>
        <translation>Elemzési hiba a(z) %1. sorban, 
 %2. oszlop:
%3</translation>
    </message>
    <message>
        <source>Error writing to file %1:
%2</source>
        <translation>Hiba a(z) %1 fájl írásakor:
%2</translation>
    </message>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>az elemek %1 szintnél mélyebben vannak egymásba ágyazva</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2</source>
        <translation>A(z) %1 fájl nem nyitható meg:
%2</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 File</source>
        <translation>%1 fájl</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Minden fájl (*)</translation>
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
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Összes mentése</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Igen, &amp;mindre</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nem</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Nem, min&amp;dre</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Megszakítás</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Mellőzés</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Eldobás</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Alapértelmezések visszaállítása</translation>
    </message>
</context>
<context>
    <name>RecordingDevice</name>
    <message>
        <source>Recording device is running low on disk space (%1 Mbytes available). Consider using another device.</source>
        <translation>A rögzítőeszközön kevés a szabad hely (%1 MB áll rendelkezésre). Fontolja meg másik eszköz használatát.</translation>
    </message>
</context>
<context>
    <name>RecordingRecovery</name>
    <message>
        <source>Unrecovered recordings</source>
        <translation>Helyre nem állított felvételek</translation>
    </message>
    <message>
        <source>A recording was interrupted before it was saved:
%1

Recover it? It opens as a new data file with every frame up to its last checkpoint. If not, it is kept in "%2".</source>
        <translation>Egy felvétel mentés előtt megszakadt:
%1

Helyreállítja? Új adatfájlként nyílik meg minden keretével az utolsó ellenőrzőpontig. Ha nem, a(z) "%2" helyen marad meg.</translation>
    </message>
    <message>
        <source>Recover recording</source>
        <translation>Felvétel helyreállítása</translation>
    </message>
    <message>
        <source>Recovering %1...</source>
        <translation>%1 helyreállítása...</translation>
    </message>
    <message>
        <source>The recording %1 could not be recovered and stays where it is: %2</source>
        <translation>A(z) %1 felvételt nem sikerült helyreállítani, és ott marad, ahol van: %2</translation>
    </message>
    <message>
        <source>The recording %1 could not be recovered. It is kept as %2.</source>
        <translation>A(z) %1 felvételt nem sikerült helyreállítani. %2 néven megmarad.</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>Create Report</source>
        <translation>Jegyzőkönyv készítése</translation>
    </message>
    <message>
        <source>Report logo:</source>
        <translation>Jegyzőkönyv logója:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Fájl megnyitása</translation>
    </message>
    <message>
        <source>Image files (*.png *.bmp *.jpg)</source>
        <translation>Képfájlok (*.png *.bmp *.jpg)</translation>
    </message>
    <message>
        <source>Could not import file %1: %2</source>
        <translation>A(z) %1 fájl nem importálható: %2</translation>
    </message>
</context>
<context>
    <name>ReportMsg</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>BPL</source>
        <translation>BPL</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Mélység</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitúdó</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Szög</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Nyaláb</translation>
    </message>
    <message>
        <source>Scan Frame</source>
        <translation>Letapogatási keret</translation>
    </message>
    <message>
        <source>Index Frame</source>
        <translation>Léptetési keret</translation>
    </message>
    <message>
        <source>Scan Axis</source>
        <translation>Letapogatási tengely</translation>
    </message>
    <message>
        <source>Index Axis</source>
        <translation>Léptetési tengely</translation>
    </message>
    <message>
        <source>Cross (SD/Depth)</source>
        <translation>Metszés (SD/mélység)</translation>
    </message>
    <message>
        <source>Cross (SD/ScanDist)</source>
        <translation>Metszés (SD/letap. táv.)</translation>
    </message>
    <message>
        <source>Cross (Depth/ScanDist)</source>
        <translation>Metszés (mélység/letap. táv.)</translation>
    </message>
    <message>
        <source>ERS</source>
        <translation>ERS</translation>
    </message>
    <message>
        <source>Ref Ampl</source>
        <translation>Ref. ampl.</translation>
    </message>
    <message>
        <source>Ref dB</source>
        <translation>Ref. dB</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Csúcs</translation>
    </message>
    <message>
        <source>[Top, Left]</source>
        <translation>[Felső, bal]</translation>
    </message>
    <message>
        <source>[Bot, Right]</source>
        <translation>[Alsó, jobb]</translation>
    </message>
    <message>
        <source>(Peak)</source>
        <translation>(Csúcs)</translation>
    </message>
    <message>
        <source>(Flank)</source>
        <translation>(Él)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>n. a.</translation>
    </message>
    <message>
        <source>L: %1</source>
        <translation>H: %1</translation>
    </message>
    <message>
        <source>Delta (%1-%2)</source>
        <translation>Delta (%1-%2)</translation>
    </message>
    <message>
        <source>File Vers.</source>
        <translation>Fájlverzió</translation>
    </message>
    <message>
        <source>Data File Vers.</source>
        <translation>Adatfájl-verzió</translation>
    </message>
    <message>
        <source>Inspection Date</source>
        <translation>Vizsgálat dátuma</translation>
    </message>
    <message>
        <source>Legend :</source>
        <translation>Jelmagyarázat :</translation>
    </message>
    <message>
        <source>Abbrev.</source>
        <translation>Rövidítés</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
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
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Path Length</source>
        <translation>Hangút hossza</translation>
    </message>
    <message>
        <source>Surface Dist.</source>
        <translation>Felületi táv.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Hossz</translation>
    </message>
    <message>
        <source>Scan </source>
        <translation>Letapogatás </translation>
    </message>
    <message>
        <source> Cursor</source>
        <translation> kurzor</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Peak </source>
        <translation>Csúcs </translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Metszés</translation>
    </message>
    <message>
        <source>DLT(%1 %3, %2 %4)</source>
        <translation>DLT(%1 %3, %2 %4)</translation>
    </message>
    <message>
        <source>Software: %1</source>
        <translation>Szoftver: %1</translation>
    </message>
    <message>
        <source>, Unit serial #: %1</source>
        <translation>, készülék sorozatszáma: %1</translation>
    </message>
    <message>
        <source>Inspection Report</source>
        <translation>Vizsgálati jegyzőkönyv</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>%1. oldal</translation>
    </message>
    <message>
        <source>(End)</source>
        <translation>(Vége)</translation>
    </message>
    <message>
        <source>Scan %1</source>
        <translation>%1. letapogatás</translation>
    </message>
    <message>
        <source>Signal Processing*</source>
        <translation>Jelfeldolgozás*</translation>
    </message>
    <message>
        <source>Gain, Ref</source>
        <translation>Erősítés, ref.</translation>
    </message>
    <message>
        <source>Start/Stop Path</source>
        <translation>Kezdő/záró hangút</translation>
    </message>
    <message>
        <source>Focal [Type, Dist]</source>
        <translation>Fókusz [típus, táv.]</translation>
    </message>
    <message>
        <source>Start/Stop Angle</source>
        <translation>Kezdő/zárószög</translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation>Fókusztávolság</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Vizsgálat</translation>
    </message>
    <message>
        <source>Info %1</source>
        <translation>Adat %1</translation>
    </message>
    <message>
        <source>Encoder Info</source>
        <translation>Útadó adatai</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Munkadarab</translation>
    </message>
    <message>
        <source>Warning Messages</source>
        <translation>Figyelmeztető üzenetek</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>%1. vizsgálófej</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Encoder parameters</source>
        <translation>Útadó paraméterei</translation>
    </message>
    <message>
        <source>DGS Parameters</source>
        <translation>DGS paraméterek</translation>
    </message>
    <message>
        <source>Weld %1</source>
        <translation>%1. varrat</translation>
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
        <translation>Zóna szögtartománya</translation>
    </message>
    <message>
        <source>Calibration zone angle range.</source>
        <translation>A kalibrációs zóna szögtartománya.</translation>
    </message>
</context>
<context>
    <name>SScan::CalibrationZoneAngleStart</name>
    <message>
        <source>Zone Angle Start</source>
        <translation>Zóna kezdőszöge</translation>
    </message>
    <message>
        <source>Calibration zone starting angle.</source>
        <translation>A kalibrációs zóna kezdőszöge.</translation>
    </message>
</context>
<context>
    <name>Sampling</name>
    <message>
        <source>Suggesting sampling resolution between %1 and %2.</source>
        <translation>Javasolt mintavételi felbontás: %1 és %2 között.</translation>
    </message>
    <message>
        <source>%1 samples/%3 may create large data files (sugg. under %2).</source>
        <translation>A(z) %1 minta/%3 nagy adatfájlokat eredményezhet (javasolt: %2 alatt).</translation>
    </message>
    <message>
        <source>%1 samples/%3 is a low sampling resolution (sugg. above %2).</source>
        <translation>A(z) %1 minta/%3 alacsony mintavételi felbontás (javasolt: %2 felett).</translation>
    </message>
</context>
<context>
    <name>SaveFilesDialog</name>
    <message>
        <source>Save Changes</source>
        <translation>Változások mentése</translation>
    </message>
    <message>
        <source>The following files have unsaved changes.  Select files to save:</source>
        <translation>A következő fájlok nem mentett változásokat tartalmaznak.  Válassza ki a mentendő fájlokat:</translation>
    </message>
    <message>
        <source>Do not Save</source>
        <translation>Nincs mentés</translation>
    </message>
    <message>
        <source>&lt;New File&gt;</source>
        <translation>&lt;Új fájl&gt;</translation>
    </message>
    <message>
        <source>recovered, not yet saved</source>
        <translation>helyreállítva, még nincs mentve</translation>
    </message>
    <message>
        <source>The following files are not saved yet or have unsaved changes.  Select files to save:</source>
        <translation>A következő fájlok még nincsenek mentve, vagy nem mentett változásokat tartalmaznak.  Válassza ki a mentendő fájlokat:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Összes mentése</translation>
    </message>
    <message>
        <source>Save Selected</source>
        <translation>Kijelöltek mentése</translation>
    </message>
</context>
<context>
    <name>SaveLayoutDialog</name>
    <message>
        <source>Layout Properties</source>
        <translation>Elrendezés tulajdonságai</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
</context>
<context>
    <name>SaveSessionDialog</name>
    <message>
        <source>Save Session...</source>
        <translation>Munkamenet mentése...</translation>
    </message>
    <message>
        <source>Do not Save</source>
        <translation>Nincs mentés</translation>
    </message>
</context>
<context>
    <name>Scan::WaveMode</name>
    <message>
        <source>Using selected wave mode, given the current wedge (%1) and the part velocities, the refracted beam doesn't penetrate material.</source>
        <translation>A kiválasztott hullámmóddal, a jelenlegi ék (%1) és a munkadarab hangsebességei mellett a megtört nyaláb nem hatol be az anyagba.</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneBeamRange</name>
    <message>
        <source>Zone Beam Range</source>
        <translation>Zóna nyalábtartománya</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneBeamStart</name>
    <message>
        <source>Zone Beam Start</source>
        <translation>Zóna kezdőnyalábja</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneUserRange</name>
    <message>
        <source>Box Range Depth</source>
        <translation>Doboz mélységtartománya</translation>
    </message>
    <message>
        <source>Box Range Path</source>
        <translation>Doboz hangúttartománya</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneUserStart</name>
    <message>
        <source>Box Start Depth</source>
        <translation>Doboz kezdőmélysége</translation>
    </message>
    <message>
        <source>Box Start Path</source>
        <translation>Doboz kezdő hangútja</translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayCorrection</name>
    <message>
        <source>%1 of %2: FL %3 doesn't intersect</source>
        <translation>%1 / %2: a(z) %3. FT nem metsz</translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayReference</name>
    <message>
        <source>Reference Path</source>
        <translation>Referencia-hangút</translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayTolerance</name>
    <message>
        <source>Tolerance Path</source>
        <translation>Tűrés-hangút</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Unable to load layout</source>
        <translation>Az elrendezés nem tölthető be</translation>
    </message>
    <message>
        <source>The layout has no sheet %1.</source>
        <translation>Az elrendezésnek nincs %1. lapja.</translation>
    </message>
    <message>
        <source>Unable to load layout: Would create too many views.</source>
        <translation>Az elrendezés nem tölthető be: túl sok nézet jönne létre.</translation>
    </message>
    <message>
        <source>Unable to load layout: It was made for other scans than those of this file.</source>
        <translation>Az elrendezés nem tölthető be: más letapogatásokhoz készült, mint amelyek ebben a fájlban vannak.</translation>
    </message>
    <message>
        <source>Configuration details</source>
        <translation>Konfiguráció részletei</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Adatok</translation>
    </message>
    <message>
        <source>Data Options</source>
        <translation>Adatbeállítások</translation>
    </message>
    <message>
        <source>Can generate large files</source>
        <translation>Nagy fájlokat hozhat létre</translation>
    </message>
    <message>
        <source>Data Format:</source>
        <translation>Adatformátum:</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitúdó</translation>
    </message>
    <message>
        <source>Raw Data</source>
        <translation>Nyers adatok</translation>
    </message>
    <message>
        <source>Scan(s):</source>
        <translation>Letapogatás(ok):</translation>
    </message>
    <message>
        <source>All scan(s)</source>
        <translation>Minden letapogatás</translation>
    </message>
    <message>
        <source>Frame from:</source>
        <translation>Keret ettől:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>eddig:</translation>
    </message>
    <message>
        <source>FL from:</source>
        <translation>FT ettől:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Export CSV to...</source>
        <translation>CSV exportálása ide...</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>A(z) %1 nem írható: %2</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>A(z) %1 nem írható</translation>
    </message>
    <message>
        <source>Error creating report file.</source>
        <translation>Hiba a jegyzőkönyvfájl létrehozásakor.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Jegyzőkönyv</translation>
    </message>
    <message>
        <source>Save report as...</source>
        <translation>Jegyzőkönyv mentése másként...</translation>
    </message>
    <message>
        <source>Report files (*.pdf)</source>
        <translation>Jegyzőkönyvfájlok (*.pdf)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>A(z) %1 már létezik.
Le szeretné cserélni?</translation>
    </message>
    <message>
        <source>In Progress... Please wait...</source>
        <translation>Folyamatban... Kérem, várjon...</translation>
    </message>
</context>
<context>
    <name>SheetTabsPlaceholder</name>
    <message>
        <source>Sheet %1</source>
        <translation>%1. lap</translation>
    </message>
</context>
<context>
    <name>SizingCurveCommands</name>
    <message>
        <source>No sizing curve of this kind.</source>
        <translation>Nincs ilyen fajta méretezési görbe.</translation>
    </message>
    <message>
        <source>This sizing curve needs a fully rectified signal: set the scan's rectification to Full.</source>
        <translation>Ehhez a méretezési görbéhez teljesen egyenirányított jel kell: állítsa a letapogatás egyenirányítását Teljes értékre.</translation>
    </message>
    <message>
        <source>The scan refused this sizing curve.</source>
        <translation>A letapogatás elutasította ezt a méretezési görbét.</translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors.</source>
        <translation>Elérte a kurzorok legnagyobb számát.</translation>
    </message>
    <message>
        <source>Add a DAC, DGS or TCG curve to the A-scan first (Add Cursor).</source>
        <translation>Előbb adjon DAC, DGS vagy TCG görbét az A-scanhez (Kurzor hozzáadása).</translation>
    </message>
    <message>
        <source>The echo in the reference gate already had a point on the curve: that point was measured again. Move the reference gate to the next echo to add a point.</source>
        <translation>A referenciakapuban lévő visszhangnak már volt pontja a görbén: ezt a pontot újra megmérte. Új pont hozzáadásához tolja a referenciakaput a következő visszhangra.</translation>
    </message>
</context>
<context>
    <name>UtDataFileReader</name>
    <message>
        <source>A frame of the file cannot be read.
%1</source>
        <translation>A fájl egy képkockája nem olvasható.
%1</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>Olvasási hiba</translation>
    </message>
</context>
<context>
    <name>VelocityCalibration</name>
    <message>
        <source>%1 moved with the velocity from start %2, width %3 to start %4, width %5.</source>
        <translation>%1 a sebességgel elmozdult: kezdet %2, szélesség %3 helyett kezdet %4, szélesség %5.</translation>
    </message>
    <message>
        <source>Its end passed the end of the range (%1) and was cut at %2.</source>
        <translation>A vége túlnyúlt a tartomány végén (%1), és %2 értéknél le lett vágva.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: no view.</source>
        <translation>A hangsebesség nem kalibrálható: nincs nézet.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the A-scan needs two gates, one on the echo of each reference reflector.</source>
        <translation>A hangsebesség nem kalibrálható: az A-scanhez két kapu kell, mindkét referenciareflektor visszhangján egy-egy.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: no echo was detected in gate %1.</source>
        <translation>A hangsebesség nem kalibrálható: a(z) %1. kapuban nem észlelhető visszhang.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the echoes give %1 mm/µs, which no material has. Check the gates and the reference reflectors.</source>
        <translation>A hangsebesség nem kalibrálható: a visszhangokból %1 mm/µs adódik, ami egyetlen anyagra sem jellemző. Ellenőrizze a kapukat és a referenciareflektorokat.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: %1</source>
        <translation>A hangsebesség nem kalibrálható: %1</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the configuration refused %1 mm/µs.</source>
        <translation>A hangsebesség nem kalibrálható: a konfiguráció elutasította a(z) %1 mm/µs értéket.</translation>
    </message>
    <message>
        <source>The gates could not be checked against the end of the range: %1</source>
        <translation>A kapuk nem ellenőrizhetők a tartomány végéhez képest: %1</translation>
    </message>
</context>
<context>
    <name>View2dData::MasterCursor</name>
    <message>
        <source>Data Gate</source>
        <translation>Adatkapu</translation>
    </message>
    <message>
        <source>Gate used for data extraction.</source>
        <translation>Az adatkivonáshoz használt kapu.</translation>
    </message>
</context>
<context>
    <name>View2dData::ReferenceCursor</name>
    <message>
        <source>Reference Gate</source>
        <translation>Referenciakapu</translation>
    </message>
    <message>
        <source>Gate to use for reference extraction.</source>
        <translation>A referenciakivonáshoz használt kapu.</translation>
    </message>
</context>
<context>
    <name>ViewsAndExtractionsTreeView</name>
    <message>
        <source>Rename Layout</source>
        <translation>Elrendezés átnevezése</translation>
    </message>
    <message>
        <source>Error while saving layout:
</source>
        <translation>Hiba az elrendezés mentésekor:
</translation>
    </message>
    <message>
        <source>Do you really want to delete layout "%1" ?</source>
        <translation>Biztosan törli a(z) "%1" elrendezést?</translation>
    </message>
    <message>
        <source>Could not delete file %1</source>
        <translation>A(z) %1 fájl nem törölhető</translation>
    </message>
</context>
<context>
    <name>WedgeParamListView</name>
    <message>
        <source>Load file</source>
        <translation>Fájl betöltése</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Fájl mentése</translation>
    </message>
</context>
<context>
    <name>WedgePosition::MasterProbeName</name>
    <message>
        <source>The probe to follow.</source>
        <translation>A követendő vizsgálófej.</translation>
    </message>
</context>
<context>
    <name>YCurveCursorSizing</name>
    <message>
        <source>The echo against the curve at the reference gain, compensated for the gain above it. With reference correction off the curve is drawn at the reference gain.</source>
        <translation>A visszhang a görbéhez képest a referenciaerősítésen, a fölötte lévő erősítéssel kompenzálva. Referenciakorrekció nélkül a görbe a referenciaerősítésen jelenik meg.</translation>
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
        <translation>Nem adható hozzá TCG-pont, nincs referenciakapu.</translation>
    </message>
    <message>
        <source>Unable to add TCG point, no peak was detected in the reference gate %1.</source>
        <translation>Nem adható hozzá TCG-pont, a(z) %1 referenciakapuban nem észlelhető csúcs.</translation>
    </message>
    <message>
        <source>Unable to add TCG point, the previous point is still being acquired.</source>
        <translation>Nem adható hozzá TCG-pont, az előző pont felvétele még folyamatban van.</translation>
    </message>
    <message>
        <source>Unable to add TCG point, the scan keeps no TCG curve for this beam.</source>
        <translation>Nem adható hozzá TCG-pont, a szkennelés ehhez a nyalábhoz nem tart TCG-görbét.</translation>
    </message>
</context>
<context>
    <name>YInstrumentToolbar</name>
    <message>
        <source>New File</source>
        <translation>Új fájl</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
</context>
<context>
    <name>YInstrumentToolbarWidget</name>
    <message>
        <source>Views</source>
        <translation>Nézetek</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Vizsgálat</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Munkadarab</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Vizsgálófej</translation>
    </message>
    <message>
        <source>Wedge</source>
        <translation>Ék</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Letapogatás</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Útadó</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mérések</translation>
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
        <translation>S/A/Felülnézet</translation>
    </message>
    <message>
        <source>A/TOFD</source>
        <translation>A/TOFD</translation>
    </message>
    <message>
        <source>3D/Summary</source>
        <translation>3D/Összegzés</translation>
    </message>
    <message>
        <source>S/A/D</source>
        <translation>S/A/D</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Vastagság</translation>
    </message>
    <message>
        <source>A/C</source>
        <translation>A/C</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <source>S/Merged</source>
        <translation>S/Egyesített</translation>
    </message>
    <message>
        <source>S/Merged Top</source>
        <translation>S/Egyesített felülnézet</translation>
    </message>
    <message>
        <source>A sectorial view and an A-scan for each phased-array scan, an A-scan for each conventional scan and a TOFD view for each TOFD scan.</source>
        <translation>Egy szektornézet és egy A-kép minden fázisvezérelt szkenneléshez, egy A-kép minden hagyományos szkenneléshez és egy TOFD-nézet minden TOFD-szkenneléshez.</translation>
    </message>
    <message>
        <source>Sectorial, A-scan and B-scan views of each phased-array scan following its angular cursor; A-scan and B-scan of each conventional scan; TOFD view and A-scan of each TOFD scan.</source>
        <translation>Minden fázisvezérelt szkennelés szektor-, A-kép- és B-kép-nézete, amelyek a szögkurzorát követik; minden hagyományos szkennelés A- és B-képe; minden TOFD-szkennelés TOFD-nézete és A-képe.</translation>
    </message>
    <message>
        <source>Sectorial, A-scan, B-scan and C-scan views of each phased-array scan, linked by its angular cursor and its A-scan gate; A-scan and C-scan of each conventional scan; TOFD view of each TOFD scan.</source>
        <translation>Minden fázisvezérelt szkennelés szektor-, A-kép-, B-kép- és C-kép-nézete, a szögkurzora és az A-képe kapuja által összekapcsolva; minden hagyományos szkennelés A- és C-képe; minden TOFD-szkennelés TOFD-nézete.</translation>
    </message>
    <message>
        <source>Sectorial view, A-scan and top view of each phased-array scan, the top view over the whole area its beams cover; A-scan of each conventional scan; TOFD view of each TOFD scan.</source>
        <translation>Minden fázisvezérelt szkennelés szektornézete, A-képe és felülnézete, a felülnézet a nyalábjai által lefedett teljes területről; minden hagyományos szkennelés A-képe; minden TOFD-szkennelés TOFD-nézete.</translation>
    </message>
    <message>
        <source>A TOFD view and its A-scan for each TOFD scan, beside the sectorial views and A-scans of the other scans.</source>
        <translation>Egy TOFD-nézet és annak A-képe minden TOFD-szkenneléshez, a többi szkennelés szektornézetei és A-képei mellett.</translation>
    </message>
    <message>
        <source>The main view of each scan beside the 3D overall view, the summary page and the measurement table.</source>
        <translation>Minden szkennelés fő nézete a 3D áttekintő nézet, az összesítő oldal és a mérési táblázat mellett.</translation>
    </message>
    <message>
        <source>Sectorial or A-scan view with the D-scan of the scan, for two-axis encoded inspections.</source>
        <translation>Szektor- vagy A-kép-nézet a szkennelés D-képével, kéttengelyes kódolású vizsgálatokhoz.</translation>
    </message>
    <message>
        <source>The thickness B-scan of the scan below its main view and its gated A-scan, with the minimum, maximum, mean and current thickness, for inspections with a 0 degree beam.</source>
        <translation>A szkennelés vastagság B-képe a fő nézete és kapuzott A-képe alatt, a minimális, maximális, átlagos és aktuális vastagsággal, 0 fokos nyalábbal végzett vizsgálatokhoz.</translation>
    </message>
    <message>
        <source>A-scan and C-scan of each conventional scan, with no sectorial view.</source>
        <translation>Minden hagyományos szkennelés A- és C-képe, szektornézet nélkül.</translation>
    </message>
    <message>
        <source>The calibration of a single scan: its A-scan with two gates for the echoes of the reference reflectors; for a phased-array scan also its sectorial view and the wedge delay and sensitivity curves of all its beams.</source>
        <translation>Egyetlen szkennelés kalibrálása: az A-képe két kapuval a referenciareflektorok visszhangjaihoz; fázisvezérelt szkennelésnél a szektornézete és az összes nyalábja ékkésleltetési és érzékenységi görbéi is.</translation>
    </message>
    <message>
        <source>The sectorial view of each phased-array scan, the A-scan of the first with the gate of the merged C-scan, and the merged C-scan and merged top view, which place every index position of a two-axis raster, of one scan or joined from several.</source>
        <translation>Minden fázisvezérelt szkennelés szektornézete, az első A-képe az egyesített C-kép kapujával, valamint az egyesített C-kép és az egyesített felülnézet, amelyek egy kéttengelyes raszter minden indexpozícióját elhelyezik, egy szkennelésből vagy többől összeillesztve.</translation>
    </message>
    <message>
        <source>The sectorial view and A-scan of each phased-array scan beside the merged top view of the first, which places every index position of a two-axis raster over the whole area its beams cover: the merged picture of a sectorial scan, which has no C-scan.</source>
        <translation>Minden fázisvezérelt szkennelés szektornézete és A-képe az első egyesített felülnézete mellett, amely egy kéttengelyes raszter minden indexpozícióját elhelyezi a nyalábjai által lefedett teljes területen: egy szektorszkennelés egyesített képe, amelynek nincs C-képe.</translation>
    </message>
    <message>
        <source>%1 PA</source>
        <translation>%1 FV</translation>
    </message>
    <message>
        <source>%1 Conv</source>
        <translation>%1 hagy.</translation>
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
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Meas</source>
        <translation>Mér.</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Felülnézet</translation>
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
        <translation>Adatok feldolgozása...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>There is no data to export.</source>
        <translation>Nincs exportálható adat.</translation>
    </message>
</context>
<context>
    <name>YModuleManager</name>
    <message>
        <source>The values of the file are not valid.</source>
        <translation>A fájl értékei érvénytelenek.</translation>
    </message>
</context>
<context>
    <name>YParam</name>
    <message>
        <source>%1::%2(BAD)</source>
        <translation>%1::%2(HIBÁS)</translation>
    </message>
</context>
<context>
    <name>YProbeContent</name>
    <message>
        <source>Reached maximum probe quantity.</source>
        <translation>Elérte a vizsgálófejek legnagyobb számát.</translation>
    </message>
    <message>
        <source>New %1 Probe</source>
        <translation>Új %1 vizsgálófej</translation>
    </message>
    <message>
        <source>Create new probe</source>
        <translation>Új vizsgálófej létrehozása</translation>
    </message>
    <message>
        <source>Cannot delete the only probe left.</source>
        <translation>Az egyetlen megmaradt vizsgálófej nem törölhető.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Probe "%1"?</source>
        <translation>Biztosan törli a(z) "%1" vizsgálófejet?</translation>
    </message>
</context>
<context>
    <name>YReportMaker</name>
    <message>
        <source>Cannot write the report file %1.</source>
        <translation>A(z) %1 jegyzőkönyvfájl nem írható.</translation>
    </message>
    <message>
        <source>Cannot write the report file %1: %2</source>
        <translation>A(z) %1 jegyzőkönyvfájl nem írható: %2</translation>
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
        <translation>%1 vastagság B-Scan</translation>
    </message>
    <message>
        <source>%1 C-Scan</source>
        <translation>%1 C-Scan</translation>
    </message>
    <message>
        <source>%1 Top View</source>
        <translation>%1 felülnézet</translation>
    </message>
    <message>
        <source>%1 End View</source>
        <translation>%1 véglapnézet</translation>
    </message>
    <message>
        <source>%1 TOFD</source>
        <translation>%1 TOFD</translation>
    </message>
    <message>
        <source>%1 Merged C-Scan</source>
        <translation>%1 egyesített C-Scan</translation>
    </message>
    <message>
        <source>%1 Merged Top View</source>
        <translation>%1 egyesített felülnézet</translation>
    </message>
    <message>
        <source>%1 Sensitivity Curve</source>
        <translation>%1 Érzékenységi görbe</translation>
    </message>
    <message>
        <source>%1 TCG Calibration Curve</source>
        <translation>%1 TCG kalibrációs görbe</translation>
    </message>
    <message>
        <source>%1 Wedge Delay Curve</source>
        <translation>%1 Ékkésleltetési görbe</translation>
    </message>
    <message>
        <source>Wedge %1</source>
        <translation>%1. ék</translation>
    </message>
    <message>
        <source>Probe %1 [Freq, Model]</source>
        <translation>%1. vizsgálófej [frekv., típus]</translation>
    </message>
    <message>
        <source>Wedge %1 [Velo, Model]</source>
        <translation>%1. ék [hangseb., típus]</translation>
    </message>
    <message>
        <source>Velocity [LW/SW]</source>
        <translation>Hangsebesség [L/T]</translation>
    </message>
</context>
<context>
    <name>YScanContent</name>
    <message>
        <source>Reached maximum scan quantity.</source>
        <translation>Elérte a letapogatások legnagyobb számát.</translation>
    </message>
    <message>
        <source>New %1 Scan</source>
        <translation>Új %1 letapogatás</translation>
    </message>
    <message>
        <source>Create new scan</source>
        <translation>Új letapogatás létrehozása</translation>
    </message>
    <message>
        <source>Cannot delete the only scan left.</source>
        <translation>Az egyetlen megmaradt letapogatás nem törölhető.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Scan "%1"?</source>
        <translation>Biztosan törli a(z) "%1" letapogatást?</translation>
    </message>
</context>
<context>
    <name>YSinglePositionDisplay</name>
    <message>
        <source>Outside the part</source>
        <translation>A munkadarabon kívül</translation>
    </message>
</context>
<context>
    <name>YView</name>
    <message>
        <source>No exit points found, can't extract box.</source>
        <translation>Nem találhatók kilépési pontok, a doboz nem vonható ki.</translation>
    </message>
    <message>
        <source>Exit points not in sync with beamQty, can't extract box.</source>
        <translation>A kilépési pontok nincsenek összhangban a nyalábszámmal, a doboz nem vonható ki.</translation>
    </message>
    <message>
        <source>Cannot unlink extractors.</source>
        <translation>A kivonók kapcsolata nem bontható.</translation>
    </message>
</context>
<context>
    <name>YViewCursor</name>
    <message>
        <source>Annotation %1</source>
        <translation>Annotáció %1</translation>
    </message>
</context>
<context>
    <name>YViewCursorManager</name>
    <message>
        <source>This cursor can't be deleted since a view is extracted from its position.</source>
        <translation>Ez a kurzor nem törölhető, mert egy nézet a pozíciójából van kivonva.</translation>
    </message>
    <message>
        <source>Error deleting cursor.</source>
        <translation>Hiba a kurzor törlésekor.</translation>
    </message>
</context>
<context>
    <name>YViewFrame</name>
    <message>
        <source>Too small to show the view</source>
        <translation>Túl kicsi a nézet megjelenítéséhez</translation>
    </message>
    <message>
        <source>S-Scan View</source>
        <translation>S-Scan nézet</translation>
    </message>
    <message>
        <source>A-Scan View</source>
        <translation>A-Scan nézet</translation>
    </message>
    <message>
        <source>Thickness B-Scan View</source>
        <translation>Vastagság B-Scan nézet</translation>
    </message>
    <message>
        <source>C-Scan View</source>
        <translation>C-Scan nézet</translation>
    </message>
    <message>
        <source>D-Scan View</source>
        <translation>D-Scan nézet</translation>
    </message>
    <message>
        <source>L-Scan View</source>
        <translation>L-Scan nézet</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Felülnézet</translation>
    </message>
    <message>
        <source>End View</source>
        <translation>Véglapnézet</translation>
    </message>
    <message>
        <source>Non-Corrected View</source>
        <translation>Nem korrigált nézet</translation>
    </message>
    <message>
        <source>TOFD View</source>
        <translation>TOFD nézet</translation>
    </message>
    <message>
        <source>Merged C-Scan View</source>
        <translation>Egyesített C-Scan nézet</translation>
    </message>
    <message>
        <source>Merged Top View</source>
        <translation>Egyesített felülnézet</translation>
    </message>
    <message>
        <source>Sensitivity Curve View</source>
        <translation>Érzékenységi görbe nézet</translation>
    </message>
    <message>
        <source>TCG Calibration Curve View</source>
        <translation>TCG kalibrációs görbe nézet</translation>
    </message>
    <message>
        <source>Wedge Delay Curve View</source>
        <translation>Ékkésleltetési görbe nézet</translation>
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
        <translation>FT #</translation>
    </message>
    <message>
        <source>Vel</source>
        <comment>Velocity Calibration Indicator</comment>
        <translation>Hseb</translation>
    </message>
    <message>
        <source>WDly</source>
        <comment>Wedge Delay Calibration Indicator</comment>
        <translation>Ékkés</translation>
    </message>
    <message>
        <source>Sen</source>
        <comment>Sensitivity Calibration Indicator</comment>
        <translation>Érz</translation>
    </message>
    <message>
        <source>While the file plays or records, this reading is the strongest echo in the gate over the last quarter-second, and the trace shows every frame. Stopped, paused or on recorded data, it is the echo on show.</source>
        <translation>A fájl lejátszása vagy rögzítése közben ez az érték a kapu legerősebb visszhangja az utolsó negyed másodpercben, a görbe pedig minden képkockát mutat. Leállítva, szüneteltetve vagy rögzített adatokon a megjelenített visszhang.</translation>
    </message>
    <message>
        <source>While the file plays or records, this reading is the gate's latest flank over the last quarter-second, and the trace shows every frame. Stopped, paused or on recorded data, it is the flank on show.</source>
        <translation>A fájl lejátszása vagy rögzítése közben ez az érték a kapu legutóbbi éle az utolsó negyed másodpercben, a görbe pedig minden képkockát mutat. Leállítva, szüneteltetve vagy rögzített adatokon a megjelenített él.</translation>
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
        <translation> Átl</translation>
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
        <translation>YXmlColorPalette hiba: %1</translation>
    </message>
</context>
<context>
    <name>zel::config::CSVDoc</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>A(z) %1 nem írható: %2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportálása</translation>
    </message>
    <message>
        <source>Save to CSV file</source>
        <translation>Mentés CSV-fájlba</translation>
    </message>
    <message>
        <source>Open CSV file</source>
        <translation>CSV-fájl megnyitása</translation>
    </message>
</context>
<context>
    <name>zel::config::ConfigCSVDoc</name>
    <message>
        <source>Generating CSV Config File...</source>
        <translation>CSV konfigurációs fájl készítése...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
</context>
<context>
    <name>zel::config::DepthCScanCSVDoc</name>
    <message>
        <source>Data Type</source>
        <translation>Adattípus</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Mélység</translation>
    </message>
    <message>
        <source>Generating CSV Depth File...</source>
        <translation>CSV mélységfájl készítése...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
</context>
<context>
    <name>zel::config::File</name>
    <message>
        <source>Config File Name</source>
        <translation>Konfigurációs fájl neve</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 fájl</translation>
    </message>
    <message>
        <source>%1 file data frames</source>
        <translation>%1 fájl adatkeretei</translation>
    </message>
    <message>
        <source>Could not copy recording to %1: %2</source>
        <translation>A felvétel nem másolható a(z) %1 fájlba: %2</translation>
    </message>
    <message>
        <source>Could not copy recording to %1. Disk might be write-protected or full.</source>
        <translation>A felvétel nem másolható a(z) %1 fájlba. Lehet, hogy a lemez írásvédett vagy megtelt.</translation>
    </message>
    <message>
        <source>Could not overwrite file %1: %2</source>
        <translation>A(z) %1 fájl nem írható felül: %2</translation>
    </message>
    <message>
        <source>Could not save file %1: %2</source>
        <translation>A(z) %1 fájl nem menthető: %2</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>%1 mentése...</translation>
    </message>
    <message>
        <source>Saving %1 was cancelled; the file is as it was.</source>
        <translation>%1 mentése megszakadt; a fájl változatlan.</translation>
    </message>
    <message>
        <source>Could not save file: file has no name</source>
        <translation>A fájl nem menthető: a fájlnak nincs neve</translation>
    </message>
    <message>
        <source>The file %1 was deleted or renamed after it was opened; nothing was saved. Save it with Save As.</source>
        <translation>A(z) %1 fájlt megnyitása után törölték vagy átnevezték; semmi sem lett mentve. Mentse a „Mentés másként” paranccsal.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2. Nothing was saved; save it under another name with Save As.</source>
        <translation>A(z) %1 fájl nem írható: %2. Nem történt mentés; mentse más néven a „Mentés másként” paranccsal.</translation>
    </message>
    <message>
        <source>it is open for reading only</source>
        <translation>csak olvasásra van megnyitva</translation>
    </message>
    <message>
        <source>An unexpected software error occured. Logs about the error were recorded. Request support if the problem persists. (%1 from %2)</source>
        <translation>Váratlan szoftverhiba történt. A hibáról napló készült. Ha a probléma továbbra is fennáll, forduljon az ügyfélszolgálathoz. (%1, forrás: %2)</translation>
    </message>
    <message>
        <source>No session found</source>
        <translation>Nem található munkamenet</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>A fájl nem található</translation>
    </message>
</context>
<context>
    <name>zel::config::ThicknessCSVDoc</name>
    <message>
        <source>Data Type</source>
        <translation>Adattípus</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Vastagság</translation>
    </message>
    <message>
        <source>Generating CSV Depth File...</source>
        <translation>CSV mélységfájl készítése...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
</context>
<context>
    <name>zel::config::ViewDataCSVDoc</name>
    <message>
        <source>Data Type</source>
        <translation>Adattípus</translation>
    </message>
    <message>
        <source>ViewData</source>
        <translation>ViewData</translation>
    </message>
    <message>
        <source>Generating CSV File...</source>
        <translation>CSV-fájl készítése...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
</context>
<context>
    <name>zel::interpolation::InterpolantTOFD</name>
    <message>
        <source>no TOFD scan reader is installed, cannot read scan "%1" of "%2"</source>
        <translation>nincs telepítve TOFD letapogatás-olvasó, a(z) "%2" "%1" letapogatása nem olvasható</translation>
    </message>
    <message>
        <source>%1 is not a TOFD scan, it has no TOFD depth axis</source>
        <translation>a(z) %1 nem TOFD letapogatás, nincs TOFD mélységtengelye</translation>
    </message>
</context>
<context>
    <name>zel::param::Leaf</name>
    <message>
        <source>Index</source>
        <translation>Sorszám</translation>
    </message>
    <message>
        <source>Index of this parameter in the list.</source>
        <translation>A paraméter sorszáma a listában.</translation>
    </message>
    <message>
        <source>%1 Qty</source>
        <translation>%1 száma</translation>
    </message>
    <message>
        <source>Sets the quantity of %1</source>
        <translation>Beállítja a(z) %1 mennyiségét</translation>
    </message>
</context>
<context>
    <name>zel::param::OutputBase</name>
    <message>
        <source>%1 tried to recalculate but failed, most likely one of the inputs is invalid</source>
        <translation>A(z) %1 újraszámítása sikertelen, valószínűleg az egyik bemenet érvénytelen</translation>
    </message>
</context>
<context>
    <name>zel::param::Param</name>
    <message>
        <source>General</source>
        <translation>Általános</translation>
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
        <translation>Analóg szűrő</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <source>Area occupied by samples of the defect</source>
        <translation>A hiba mintái által elfoglalt terület</translation>
    </message>
    <message>
        <source>Area occupied by the annotation</source>
        <translation>Az annotáció által elfoglalt terület</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Bonding</source>
        <translation>Kötés</translation>
    </message>
    <message>
        <source>Broad (0.2-20.0 MHz)</source>
        <translation>Széles (0.2-20.0 MHz)</translation>
    </message>
    <message>
        <source>Center Depth</source>
        <translation>Középponti mélység</translation>
    </message>
    <message>
        <source>Center Index</source>
        <translation>Középponti léptetés</translation>
    </message>
    <message>
        <source>Center Scan</source>
        <translation>Középponti letapogatás</translation>
    </message>
    <message>
        <source>Center True Depth</source>
        <translation>Középponti valós mélység</translation>
    </message>
    <message>
        <source>Center of the annotation in Depth axis, considering the number of half skips</source>
        <translation>Az annotáció középpontja a mélységtengelyen, a félugrások számát figyelembe véve</translation>
    </message>
    <message>
        <source>Center of the annotation in Depth axis, without taking into account the multiple half skips</source>
        <translation>Az annotáció középpontja a mélységtengelyen, a többszörös félugrások figyelembevétele nélkül</translation>
    </message>
    <message>
        <source>Center of the annotation in Index axis</source>
        <translation>Az annotáció középpontja a léptetési tengelyen</translation>
    </message>
    <message>
        <source>Center of the annotation in Scan axis</source>
        <translation>Az annotáció középpontja a letapogatási tengelyen</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Megjegyzés</translation>
    </message>
    <message>
        <source>Comment2</source>
        <translation>Megjegyzés2</translation>
    </message>
    <message>
        <source>Comment3</source>
        <translation>Megjegyzés3</translation>
    </message>
    <message>
        <source>Comment4</source>
        <translation>Megjegyzés4</translation>
    </message>
    <message>
        <source>Cursor Measurements</source>
        <translation>Kurzormérések</translation>
    </message>
    <message>
        <source>Cursor Position</source>
        <translation>Kurzorpozíció</translation>
    </message>
    <message>
        <source>Defect Measurements</source>
        <translation>Hibamérések</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Mélység</translation>
    </message>
    <message>
        <source>Depth 1</source>
        <translation>Mélység 1</translation>
    </message>
    <message>
        <source>Depth 2</source>
        <translation>Mélység 2</translation>
    </message>
    <message>
        <source>Depth of the maximum amplitude in annotation area with regard to the part surface considering the number of half skips</source>
        <translation>Az annotációs terület legnagyobb amplitúdójának mélysége a munkadarab felületétől, a félugrások számát figyelembe véve</translation>
    </message>
    <message>
        <source>Depth of the maximum amplitude in annotation area with regard to the part surface. The depth does not take into account the multiple half skips.</source>
        <translation>Az annotációs terület legnagyobb amplitúdójának mélysége a munkadarab felületétől. A mélység nem veszi figyelembe a többszörös félugrásokat.</translation>
    </message>
    <message>
        <source>Digital Filter</source>
        <translation>Digitális szűrő</translation>
    </message>
    <message>
        <source>End position of the defect zone in Depth axis</source>
        <translation>A hibazóna végpontja a mélységtengelyen</translation>
    </message>
    <message>
        <source>End position of the defect zone in Index axis</source>
        <translation>A hibazóna végpontja a léptetési tengelyen</translation>
    </message>
    <message>
        <source>End position of the defect zone in Scan axis</source>
        <translation>A hibazóna végpontja a letapogatási tengelyen</translation>
    </message>
    <message>
        <source>High (4.25-19.0 MHz)</source>
        <translation>Magas (4.25-19.0 MHz)</translation>
    </message>
    <message>
        <source>Index 1</source>
        <translation>Léptetés 1</translation>
    </message>
    <message>
        <source>Index 2</source>
        <translation>Léptetés 2</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Belső</translation>
    </message>
    <message>
        <source>Length of the annotation in Depth axis</source>
        <translation>Az annotáció hossza a mélységtengelyen</translation>
    </message>
    <message>
        <source>Length of the annotation in Index axis</source>
        <translation>Az annotáció hossza a léptetési tengelyen</translation>
    </message>
    <message>
        <source>Length of the annotation in Scan axis</source>
        <translation>Az annotáció hossza a letapogatási tengelyen</translation>
    </message>
    <message>
        <source>Length of the defect zone in Depth axis</source>
        <translation>A hibazóna hossza a mélységtengelyen</translation>
    </message>
    <message>
        <source>Length of the defect zone in Index axis</source>
        <translation>A hibazóna hossza a léptetési tengelyen</translation>
    </message>
    <message>
        <source>Length of the defect zone in Scan axis</source>
        <translation>A hibazóna hossza a letapogatási tengelyen</translation>
    </message>
    <message>
        <source>Low (0.24-7.3 MHz)</source>
        <translation>Alacsony (0.24-7.3 MHz)</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Max D</source>
        <translation>Max. M</translation>
    </message>
    <message>
        <source>Max dB REF</source>
        <translation>Max. dB REF</translation>
    </message>
    <message>
        <source>Maximum amplitude in annotation area</source>
        <translation>Legnagyobb amplitúdó az annotációs területen</translation>
    </message>
    <message>
        <source>Maximum amplitude in reference dB in annotation area</source>
        <translation>Legnagyobb amplitúdó referencia dB-ben az annotációs területen</translation>
    </message>
    <message>
        <source>Maximum depth in annotation area</source>
        <translation>Legnagyobb mélység az annotációs területen</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Átlag</translation>
    </message>
    <message>
        <source>Mean amplitude in annotation area</source>
        <translation>Átlagos amplitúdó az annotációs területen</translation>
    </message>
    <message>
        <source>Mid (2.1-9.1 MHz)</source>
        <translation>Közép (2.1-9.1 MHz)</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Min D</source>
        <translation>Min. M</translation>
    </message>
    <message>
        <source>Minimum amplitude in annotation area</source>
        <translation>Legkisebb amplitúdó az annotációs területen</translation>
    </message>
    <message>
        <source>Minimum depth in annotation area</source>
        <translation>Legkisebb mélység az annotációs területen</translation>
    </message>
    <message>
        <source>Name of the view where the annotation was marked</source>
        <translation>Annak a nézetnek a neve, amelyben az annotációt megjelölték</translation>
    </message>
    <message>
        <source>Percentage of data under the bonding ratio reference specified in Measurements</source>
        <translation>A Mérések alatt megadott kötésiarány-referencia alatti adatok százaléka</translation>
    </message>
    <message>
        <source>Pulse Damping Filter</source>
        <translation>Impulzuscsillapító szűrő</translation>
    </message>
    <message>
        <source>Scan 1</source>
        <translation>Letapogatás 1</translation>
    </message>
    <message>
        <source>Scan 2</source>
        <translation>Letapogatás 2</translation>
    </message>
    <message>
        <source>Standard Dev</source>
        <translation>Szórás</translation>
    </message>
    <message>
        <source>Standard deviation statistic of amplitudes in annotation area</source>
        <translation>Az amplitúdók szórása az annotációs területen</translation>
    </message>
    <message>
        <source>Start position of the defect zone in Depth axis</source>
        <translation>A hibazóna kezdőpontja a mélységtengelyen</translation>
    </message>
    <message>
        <source>Start position of the defect zone in Index axis</source>
        <translation>A hibazóna kezdőpontja a léptetési tengelyen</translation>
    </message>
    <message>
        <source>Start position of the defect zone in Scan axis</source>
        <translation>A hibazóna kezdőpontja a letapogatási tengelyen</translation>
    </message>
    <message>
        <source>True Depth</source>
        <translation>Valós mélység</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Type of annotation</source>
        <translation>Az annotáció típusa</translation>
    </message>
    <message>
        <source>User comment</source>
        <translation>Felhasználói megjegyzés</translation>
    </message>
    <message>
        <source>User comment 2</source>
        <translation>Felhasználói megjegyzés 2</translation>
    </message>
    <message>
        <source>User comment 3</source>
        <translation>Felhasználói megjegyzés 3</translation>
    </message>
    <message>
        <source>User comment 4</source>
        <translation>Felhasználói megjegyzés 4</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>Δ Depth</source>
        <translation>Δ mélység</translation>
    </message>
    <message>
        <source>Δ Index</source>
        <translation>Δ léptetés</translation>
    </message>
    <message>
        <source>Δ Scan</source>
        <translation>Δ letapogatás</translation>
    </message>
</context>
<context>
    <name>zel::param::ParamList</name>
    <message>
        <source>List of %1s</source>
        <translation>%1 lista</translation>
    </message>
    <message>
        <source>Item quantity in list (%1) out of range (min:%2 max:%3).</source>
        <translation>A lista elemszáma (%1) kívül esik a tartományon (min.:%2 max.:%3).</translation>
    </message>
</context>
<context>
    <name>zel::param::Prefs</name>
    <message>
        <source>The stored preferences are not valid.</source>
        <translation>A tárolt beállítások érvénytelenek.</translation>
    </message>
    <message>
        <source>The preferences have been corrupted.
Default values were restored.</source>
        <translation>A beállítások megsérültek.
Az alapértelmezett értékek vissza lettek állítva.</translation>
    </message>
    <message>
        <source>Error loading the system preferences file</source>
        <translation>Hiba a rendszerbeállítás-fájl betöltésekor</translation>
    </message>
    <message>
        <source>The preferences could not be written to "%1".</source>
        <translation>A beállítások nem írhatók ide: "%1".</translation>
    </message>
    <message>
        <source>Error saving the system preferences file</source>
        <translation>Hiba a rendszerbeállítás-fájl mentésekor</translation>
    </message>
</context>
<context>
    <name>zel::session::AmplitudeThreshold</name>
    <message>
        <source>Palette Ampl. %1</source>
        <translation>Paletta ampl. %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Amplitude of the %1 color of the palette.</source>
        <translation>A paletta %1 színének amplitúdója.</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>legalsó</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>legfelső</translation>
    </message>
</context>
<context>
    <name>zel::session::AmplitudeThresholdMeasurement</name>
    <message>
        <source>Palette Ampl. %1</source>
        <translation>Paletta ampl. %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Magas</translation>
    </message>
</context>
<context>
    <name>zel::session::AnnotationMeasurementColumn</name>
    <message>
        <source>Defect Zone Δ Scan</source>
        <translation>Hibazóna Δ letapogatás</translation>
    </message>
    <message>
        <source>Defect Zone Δ Index</source>
        <translation>Hibazóna Δ léptetés</translation>
    </message>
    <message>
        <source>Defect Zone Δ Depth</source>
        <translation>Hibazóna Δ mélység</translation>
    </message>
    <message>
        <source>Defect Zone Area</source>
        <translation>Hibazóna terület</translation>
    </message>
</context>
<context>
    <name>zel::session::AnnotationTableCSVDoc</name>
    <message>
        <source>Generating CSV Annotation File...</source>
        <translation>CSV annotációfájl készítése...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
</context>
<context>
    <name>zel::session::DataCSVDoc</name>
    <message>
        <source>Generating CSV Data File...</source>
        <translation>CSV adatfájl készítése...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Loading CSV Data File...</source>
        <translation>CSV adatfájl betöltése...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importálás</translation>
    </message>
    <message>
        <source>File version too old to be imported correctly</source>
        <translation>A fájl verziója túl régi a helyes importáláshoz</translation>
    </message>
    <message>
        <source>File not in a know data format, can't be imported correctly</source>
        <translation>A fájl nem ismert adatformátumú, nem importálható helyesen</translation>
    </message>
</context>
<context>
    <name>zel::session::DepthThreshold</name>
    <message>
        <source>Palette Depth %1</source>
        <translation>Paletta mélység %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Depth of the %1 color of the palette.</source>
        <translation>A paletta %1 színének mélysége.</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>legalsó</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>legfelső</translation>
    </message>
</context>
<context>
    <name>zel::session::DepthThresholdMeasurement</name>
    <message>
        <source>Palette Depth %1</source>
        <translation>Paletta mélység %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Magas</translation>
    </message>
</context>
<context>
    <name>zel::session::PaletteMonitor</name>
    <message>
        <source>Apply palette</source>
        <translation>Paletta alkalmazása</translation>
    </message>
    <message>
        <source>Would you like to apply this palette to all %1 views?</source>
        <translation>Alkalmazza ezt a palettát minden %1 nézetre?</translation>
    </message>
    <message>
        <source>Yes, and set as Default</source>
        <translation>Igen, és legyen alapértelmezett</translation>
    </message>
    <message>
        <source>Would you like to apply this palette to all %1 views in the future?</source>
        <translation>Alkalmazza ezt a palettát a jövőben minden %1 nézetre?</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Beállítás alapértelmezettként</translation>
    </message>
</context>
<context>
    <name>zel::session::Recorder</name>
    <message>
        <source>The recording could not start: %1</source>
        <translation>A felvétel nem indítható el: %1</translation>
    </message>
    <message>
        <source>Recording stopped because of a file error</source>
        <translation>A felvétel fájlhiba miatt leállt</translation>
    </message>
    <message>
        <source>The recording could not be completed.</source>
        <translation>A felvétel nem fejezhető be.</translation>
    </message>
</context>
<context>
    <name>zel::session::Session</name>
    <message>
        <source>cannot change crucial settings while session is active</source>
        <translation>aktív munkamenet közben a kritikus beállítások nem módosíthatók</translation>
    </message>
    <message>
        <source>%1 frames were not delivered (%2 passed by the device's buffer, %3 missing in the frame counters).</source>
        <translation>%1 keret nem érkezett meg (%2 a készülék pufferében veszett el, %3 hiányzik a keretszámlálókban).</translation>
    </message>
    <message>
        <source>Frames were lost during the acquisition.</source>
        <translation>Az adatgyűjtés során keretek vesztek el.</translation>
    </message>
    <message>
        <source>An error occured while configuring the acquisition hardware.
Contact support for help.</source>
        <translation>Hiba történt az adatgyűjtő hardver konfigurálásakor.
Segítségért forduljon az ügyfélszolgálathoz.</translation>
    </message>
    <message>
        <source>There doesn't seem to be any acquisition devices.</source>
        <translation>Úgy tűnik, nincs adatgyűjtő készülék.</translation>
    </message>
    <message>
        <source>Could not obtain the acquisition device: </source>
        <translation>Az adatgyűjtő készülék nem érhető el: </translation>
    </message>
    <message>
        <source>The maximum frame rate must be above 0.</source>
        <translation>A legnagyobb képkockasebességnek 0-nál nagyobbnak kell lennie.</translation>
    </message>
    <message>
        <source>Recording stopped because of very low disk space.</source>
        <translation>A felvétel a nagyon kevés szabad lemezterület miatt leállt.</translation>
    </message>
    <message>
        <source>Critically Low Disk Space</source>
        <translation>Kritikusan kevés a lemezterület</translation>
    </message>
    <message>
        <source>Scan %1 is phased-array but not a phased-array scan object.</source>
        <translation>A(z) %1. letapogatás fázisvezérelt, de nem fázisvezérelt letapogatás-objektum.</translation>
    </message>
    <message>
        <source>Scan %1 is sectorial but not a sectorial scan object.</source>
        <translation>A(z) %1. letapogatás szektoriális, de nem szektoriális letapogatás-objektum.</translation>
    </message>
    <message>
        <source>Scan %1 is linear but not a linear scan object.</source>
        <translation>A(z) %1. letapogatás lineáris, de nem lineáris letapogatás-objektum.</translation>
    </message>
</context>
<context>
    <name>zel::session::devicesetup</name>
    <message>
        <source>The %1 delay of focal law %2 (%3 units) does not fit the device's 12 bits.</source>
        <translation>A(z) %2. fókusztörvény %1 késleltetése (%3 egység) nem fér el a készülék 12 bitjén.</translation>
    </message>
    <message>
        <source>Element %1 of focal law %2 lies beyond the device's %3 channels and 8 multiplexer positions.</source>
        <translation>A(z) %2. fókusztörvény %1. eleme kívül esik a készülék %3 csatornáján és 8 multiplexer-pozícióján.</translation>
    </message>
    <message>
        <source>The scan list is empty: no pulse repetition period.</source>
        <translation>A letapogatáslista üres: nincs impulzusismétlési periódus.</translation>
    </message>
    <message>
        <source>The maximum frame rate must be above 0.</source>
        <translation>A legnagyobb képkockasebességnek 0-nál nagyobbnak kell lennie.</translation>
    </message>
    <message>
        <source>The pulse repetition period must be above 0.</source>
        <translation>Az impulzusismétlési periódusnak 0-nál nagyobbnak kell lennie.</translation>
    </message>
    <message>
        <source>Scan %1 has no focal law.</source>
        <translation>A(z) %1. letapogatásnak nincs fókusztörvénye.</translation>
    </message>
    <message>
        <source>Scan %1 has an invalid sampling.</source>
        <translation>A(z) %1. letapogatás mintavételezése érvénytelen.</translation>
    </message>
    <message>
        <source>The device has no phased-array channel.</source>
        <translation>A készüléknek nincs fázisvezérelt csatornája.</translation>
    </message>
    <message>
        <source>The velocity of scan %1 must be above 0.</source>
        <translation>A(z) %1. letapogatás hangsebességének 0-nál nagyobbnak kell lennie.</translation>
    </message>
    <message>
        <source>The %1 of scan %2 cannot be given to the device.</source>
        <translation>A(z) %2. letapogatás %1 értéke nem adható át a készüléknek.</translation>
    </message>
    <message>
        <source>The pulse repetition frequency of scan %1 must be above 0.</source>
        <translation>A(z) %1. letapogatás impulzusismétlési frekvenciájának 0-nál nagyobbnak kell lennie.</translation>
    </message>
</context>
</TS>
