<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>AngularCalibration</name>
    <message>
        <source>the configuration refused it.</source>
        <translation>konfigurácia ho odmietla.</translation>
    </message>
    <message>
        <source>Run the wedge delay or the sensitivity calibration in its calibration curve view.</source>
        <translation>Kalibráciu oneskorenia klinu alebo citlivosti vykonajte v pohľade jej kalibračnej krivky.</translation>
    </message>
    <message>
        <source>The wedge delay and sensitivity calibrations need a sectorial or linear scan.</source>
        <translation>Kalibrácie oneskorenia klinu a citlivosti vyžadujú sektorové alebo lineárne skenovanie.</translation>
    </message>
    <message>
        <source>The view holds no measurement of the scan's %1 focal laws yet: move the probe over the reference reflector.</source>
        <translation>Pohľad ešte neobsahuje žiadne meranie z %1 fokusačných zákonov skenovania: presuňte sondu nad referenčný reflektor.</translation>
    </message>
    <message>
        <source>Focal law %1 has no echo in the calibration zone: move the probe over the reference reflector, or adjust the zone.</source>
        <translation>Fokusačný zákon %1 nemá v kalibračnej zóne žiadne echo: presuňte sondu nad referenčný reflektor alebo upravte zónu.</translation>
    </message>
    <message>
        <source>The wedge delay reference is not reached by every focal law of the scan.</source>
        <translation>Referenciu oneskorenia klinu nedosahuje každý fokusačný zákon skenovania.</translation>
    </message>
    <message>
        <source>The wedge delay calibration is accepted; the measured echoes lay up to %1 mm from the reference.</source>
        <translation>Kalibrácia oneskorenia klinu je prijatá; namerané echá boli najviac %1 mm od referencie.</translation>
    </message>
    <message>
        <source>Unable to accept the calibration: %1</source>
        <translation>Kalibráciu nemožno prijať: %1</translation>
    </message>
    <message>
        <source>The sensitivity correction cannot be computed.</source>
        <translation>Korekciu citlivosti nemožno vypočítať.</translation>
    </message>
    <message>
        <source>The sensitivity calibration is accepted; the measured amplitudes lay up to %1 % from the reference.</source>
        <translation>Kalibrácia citlivosti je prijatá; namerané amplitúdy sa líšili najviac o %1 % od referencie.</translation>
    </message>
    <message>
        <source>Clear the wedge delay or the sensitivity calibration in its calibration curve view.</source>
        <translation>Kalibráciu oneskorenia klinu alebo citlivosti vymažte v pohľade jej kalibračnej krivky.</translation>
    </message>
    <message>
        <source>The wedge delay calibration is cleared.</source>
        <translation>Kalibrácia oneskorenia klinu je vymazaná.</translation>
    </message>
    <message>
        <source>The sensitivity calibration is cleared.</source>
        <translation>Kalibrácia citlivosti je vymazaná.</translation>
    </message>
    <message>
        <source>Unable to clear the calibration: %1</source>
        <translation>Kalibráciu nemožno vymazať: %1</translation>
    </message>
</context>
<context>
    <name>AnnotationModel</name>
    <message>
        <source>Lock</source>
        <translation>Zamknúť</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
</context>
<context>
    <name>AnnotationPreferenceDialog</name>
    <message>
        <source>Annotations Columns</source>
        <translation>Stĺpce anotácií</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
</context>
<context>
    <name>AnnotationPrefsModel</name>
    <message>
        <source>Column</source>
        <translation>Stĺpec</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Zobraziť</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definícia</translation>
    </message>
</context>
<context>
    <name>AnnotationPropertyDialog</name>
    <message>
        <source>Bonding</source>
        <translation>Spojenie</translation>
    </message>
    <message>
        <source>Amplitude defect zone</source>
        <translation>Zóna chýb podľa amplitúdy</translation>
    </message>
    <message>
        <source>Amplitude detection mode</source>
        <translation>Režim detekcie amplitúdy</translation>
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
        <translation>Zóna chýb podľa hrúbky</translation>
    </message>
    <message>
        <source>Defect Zone</source>
        <translation>Zóna chýb</translation>
    </message>
</context>
<context>
    <name>AnnotationTableView</name>
    <message>
        <source>No Annotations</source>
        <translation>Žiadne anotácie</translation>
    </message>
</context>
<context>
    <name>AnnotationWidget</name>
    <message>
        <source>Annotations</source>
        <translation>Anotácie</translation>
    </message>
</context>
<context>
    <name>BaseTreeView</name>
    <message>
        <source>No items</source>
        <translation>Žiadne položky</translation>
    </message>
</context>
<context>
    <name>BeamformerEncoderMaxSpeed</name>
    <message>
        <source>Encoder precision cannot be guaranteed over %1.</source>
        <translation>Presnosť snímača dráhy nemožno zaručiť nad %1.</translation>
    </message>
</context>
<context>
    <name>Box::6DbDropDepth</name>
    <message>
        <source>6db Drop Depth</source>
        <translation>Hĺbka poklesu 6 dB</translation>
    </message>
    <message>
        <source>The 6db Drop depth axis position in the box</source>
        <translation>Poloha poklesu 6 dB na osi hĺbky v rámčeku</translation>
    </message>
</context>
<context>
    <name>Box::6DbDropIndex</name>
    <message>
        <source>6db Drop Index</source>
        <translation>Posuv poklesu 6 dB</translation>
    </message>
    <message>
        <source>The 6db Drop index axis position in the box</source>
        <translation>Poloha poklesu 6 dB na osi posuvu v rámčeku</translation>
    </message>
</context>
<context>
    <name>Box::6DbDropScan</name>
    <message>
        <source>6db Drop Scan</source>
        <translation>Skenovanie poklesu 6 dB</translation>
    </message>
    <message>
        <source>The 6db Drop scan axis position in the box</source>
        <translation>Poloha poklesu 6 dB na osi skenovania v rámčeku</translation>
    </message>
</context>
<context>
    <name>Box::6dbDropArea</name>
    <message>
        <source>6db Drop Area</source>
        <translation>Plocha poklesu 6 dB</translation>
    </message>
    <message>
        <source>The 6db Drop Area in the box</source>
        <translation>Plocha poklesu 6 dB v rámčeku</translation>
    </message>
</context>
<context>
    <name>Box::Area</name>
    <message>
        <source>Box Area</source>
        <translation>Plocha rámčeka</translation>
    </message>
    <message>
        <source>The area of the box.</source>
        <translation>Plocha rámčeka.</translation>
    </message>
</context>
<context>
    <name>Box::BondingRation</name>
    <message>
        <source>Bonding Ratio</source>
        <translation>Pomer spojenia</translation>
    </message>
    <message>
        <source>The bonding ratio in the box</source>
        <translation>Pomer spojenia v rámčeku</translation>
    </message>
</context>
<context>
    <name>Box::CenterPos</name>
    <message>
        <source>Box Center Pos</source>
        <translation>Poloha stredu rámčeka</translation>
    </message>
    <message>
        <source>The center point of the box</source>
        <translation>Stredový bod rámčeka</translation>
    </message>
</context>
<context>
    <name>Box::Height</name>
    <message>
        <source>Box Height</source>
        <translation>Výška rámčeka</translation>
    </message>
    <message>
        <source>The height of the box.</source>
        <translation>Výška rámčeka.</translation>
    </message>
</context>
<context>
    <name>Box::MaxRefDbValue</name>
    <message>
        <source>Max reference dB value</source>
        <translation>Max. referenčná hodnota dB</translation>
    </message>
    <message>
        <source>The max value point in reference dB in the box</source>
        <translation>Bod najvyššej hodnoty v referenčných dB v rámčeku</translation>
    </message>
</context>
<context>
    <name>Box::MaxValue</name>
    <message>
        <source>Max Value</source>
        <translation>Max. hodnota</translation>
    </message>
    <message>
        <source>The max value point in the box</source>
        <translation>Bod najvyššej hodnoty v rámčeku</translation>
    </message>
</context>
<context>
    <name>Box::MeanValue</name>
    <message>
        <source>Mean Value</source>
        <translation>Stredná hodnota</translation>
    </message>
    <message>
        <source>The mean value in the box</source>
        <translation>Stredná hodnota v rámčeku</translation>
    </message>
</context>
<context>
    <name>Box::MinValue</name>
    <message>
        <source>Min Value</source>
        <translation>Min. hodnota</translation>
    </message>
    <message>
        <source>The min value point in the box</source>
        <translation>Bod najnižšej hodnoty v rámčeku</translation>
    </message>
</context>
<context>
    <name>Box::StandardDeviation</name>
    <message>
        <source>Standard Deviation</source>
        <translation>Smerodajná odchýlka</translation>
    </message>
    <message>
        <source>The standard deviation in the box</source>
        <translation>Smerodajná odchýlka v rámčeku</translation>
    </message>
</context>
<context>
    <name>Box::Width</name>
    <message>
        <source>Box Width</source>
        <translation>Šírka rámčeka</translation>
    </message>
    <message>
        <source>The width of the box.</source>
        <translation>Šírka rámčeka.</translation>
    </message>
</context>
<context>
    <name>ColorPalette</name>
    <message>
        <source>3-level Threshold</source>
        <translation>Prah s 3 úrovňami</translation>
    </message>
    <message>
        <source>3-level Threshold Inverted</source>
        <translation>Prah s 3 úrovňami (invertovaná)</translation>
    </message>
    <message>
        <source>ABF Amplitude</source>
        <translation>Amplitúda ABF</translation>
    </message>
    <message>
        <source>ABF Amplitude Inverted</source>
        <translation>Amplitúda ABF (invertovaná)</translation>
    </message>
    <message>
        <source>Aeronautic</source>
        <translation>Letecká</translation>
    </message>
    <message>
        <source>Aeronautic Inverted</source>
        <translation>Letecká (invertovaná)</translation>
    </message>
    <message>
        <source>Cubic Law</source>
        <translation>Kubický zákon</translation>
    </message>
    <message>
        <source>Cubic Law Inverted</source>
        <translation>Kubický zákon (invertovaná)</translation>
    </message>
    <message>
        <source>Fire Ice</source>
        <translation>Oheň a ľad</translation>
    </message>
    <message>
        <source>Fire Ice Inverted</source>
        <translation>Oheň a ľad (invertovaná)</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Odtiene sivej</translation>
    </message>
    <message>
        <source>Grayscale Inverted</source>
        <translation>Odtiene sivej (invertovaná)</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Dúha</translation>
    </message>
    <message>
        <source>Rainbow Inverted</source>
        <translation>Dúha (invertovaná)</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Spectrum Inverted</source>
        <translation>Spektrum (invertovaná)</translation>
    </message>
    <message>
        <source>TOFD</source>
        <translation>TOFD</translation>
    </message>
    <message>
        <source>TOFD Inverted</source>
        <translation>TOFD (invertovaná)</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>Tepelná</translation>
    </message>
    <message>
        <source>Thermal Inverted</source>
        <translation>Tepelná (invertovaná)</translation>
    </message>
</context>
<context>
    <name>Config::ProductMap</name>
    <message>
        <source>"%1" is not a supported product.  DO NOT USE THIS UTCFG/UTDATA FILE AS THIS MAY LEAD TO DATA CORRUPTION.  You may need to update your %2 software.  Please contact support for additional help regarding this message.</source>
        <translation>"%1" nie je podporovaný produkt.  TENTO SÚBOR UTCFG/UTDATA NEPOUŽÍVAJTE, MÔŽE TO VIESŤ K POŠKODENIU DÁT.  Možno budete musieť aktualizovať softvér %2.  Ďalšiu pomoc k tejto správe vám poskytne podpora.</translation>
    </message>
    <message>
        <source>The description of product "%1" (%2) is damaged.</source>
        <translation>Popis produktu "%1" (%2) je poškodený.</translation>
    </message>
</context>
<context>
    <name>ConfigTreeItem</name>
    <message>
        <source>Summary</source>
        <translation>Súhrn</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Meranie</translation>
    </message>
    <message>
        <source>3D Views</source>
        <translation>3D pohľady</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Celkový</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Diel</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Pôdorys</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Acquisition Layout</source>
        <translation>Rozloženie zberu dát</translation>
    </message>
    <message>
        <source>Layout (MultiScan)</source>
        <translation>Rozloženie (MultiScan)</translation>
    </message>
    <message>
        <source>User Layouts</source>
        <translation>Používateľské rozloženia</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Bez názvu</translation>
    </message>
    <message>
        <source>Standard Layouts</source>
        <translation>Štandardné rozloženia</translation>
    </message>
</context>
<context>
    <name>Cursor</name>
    <message>
        <source>Scan used by this Position was not found</source>
        <translation>Skenovanie používané touto polohou sa nenašlo</translation>
    </message>
</context>
<context>
    <name>Cursor::AbsoluteLength</name>
    <message>
        <source>Length</source>
        <translation>Dĺžka</translation>
    </message>
    <message>
        <source>The distance between the 2 points.</source>
        <translation>Vzdialenosť medzi 2 bodmi.</translation>
    </message>
</context>
<context>
    <name>Cursor::CursorWidth</name>
    <message>
        <source>Gate Width</source>
        <translation>Šírka clony</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dĺžka</translation>
    </message>
    <message>
        <source>The distance between the 2 points.</source>
        <translation>Vzdialenosť medzi 2 bodmi.</translation>
    </message>
    <message>
        <source>The width of the gate cursor</source>
        <translation>Šírka kurzora clony</translation>
    </message>
</context>
<context>
    <name>Cursor::GateAlarm</name>
    <message>
        <source>Gate Alarm</source>
        <translation>Alarm clony</translation>
    </message>
    <message>
        <source>Activates the alarm when the signal is above or under the gate threshold.</source>
        <translation>Aktivuje alarm, keď je signál nad alebo pod prahom clony.</translation>
    </message>
</context>
<context>
    <name>Cursor::TriggeredBy</name>
    <message>
        <source>Triggered by</source>
        <translation>Spúšťané od</translation>
    </message>
    <message>
        <source>Reference point used for measures.</source>
        <translation>Referenčný bod použitý na merania.</translation>
    </message>
</context>
<context>
    <name>CursorList</name>
    <message>
        <source>LayoutID %1 not found in CursorList</source>
        <translation>LayoutID %1 sa nenašiel v zozname kurzorov</translation>
    </message>
</context>
<context>
    <name>CursorPos</name>
    <message>
        <source>No exit points found</source>
        <translation>Nenašli sa žiadne výstupné body</translation>
    </message>
    <message>
        <source>Focal law %1 is outside the %2 exit points</source>
        <translation>Fokusačný zákon %1 je mimo %2 výstupných bodov</translation>
    </message>
    <message>
        <source>The part has no true geometry</source>
        <translation>Diel nemá skutočnú geometriu</translation>
    </message>
    <message>
        <source>Not enough exit points</source>
        <translation>Nedostatok výstupných bodov</translation>
    </message>
    <message>
        <source>Not a sectorial scan, impossible to set a different angle than what the scan requires.</source>
        <translation>Nie je to sektorové skenovanie, nemožno nastaviť iný uhol, než vyžaduje skenovanie.</translation>
    </message>
</context>
<context>
    <name>CursorReading</name>
    <message>
        <source>Mat Loss</source>
        <translation>Strata mat.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dĺžka</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Prah</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Začiatok</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Dist</source>
        <translation>Vzd.</translation>
    </message>
</context>
<context>
    <name>DGSCurve</name>
    <message>
        <source>Probe Effective Diameter (PED) is too small (&lt; 0.01)</source>
        <translation>Efektívny priemer sondy (PED) je príliš malý (&lt; 0.01)</translation>
    </message>
    <message>
        <source>Reference reflector is out of range.</source>
        <translation>Referenčný reflektor je mimo rozsahu.</translation>
    </message>
    <message>
        <source>Probe Effective Diameter (PED) is too small (&lt; 0.01).</source>
        <translation>Efektívny priemer sondy (PED) je príliš malý (&lt; 0.01).</translation>
    </message>
    <message>
        <source>Near Field (NFL) is too small (&lt; 0.01).</source>
        <translation>Blízke pole (NFL) je príliš malé (&lt; 0.01).</translation>
    </message>
    <message>
        <source>Reference echo is out of range (0.7 - 100 Nearfields).</source>
        <translation>Referenčné echo je mimo rozsahu (0.7 - 100 dĺžok blízkeho poľa).</translation>
    </message>
    <message>
        <source>Reference echo is outside the range of the DGS Curve: its path %1 is short of %2, 0.7 times the near-field length. Change "DGS Near Field Length" on the Scan page.</source>
        <translation>Referenčné echo je mimo rozsahu krivky DGS: jeho dráha %1 je kratšia ako %2, 0.7-násobok dĺžky blízkeho poľa. Zmeňte „DGS Dĺžka blízkeho poľa“ na stránke Skenovanie.</translation>
    </message>
    <message>
        <source>Reference echo is outside the range of the DGS Curve: its path %1 is past %2, 100 times the near-field length. Change "DGS Near Field Length" on the Scan page.</source>
        <translation>Referenčné echo je mimo rozsahu krivky DGS: jeho dráha %1 presahuje %2, 100-násobok dĺžky blízkeho poľa. Zmeňte „DGS Dĺžka blízkeho poľa“ na stránke Skenovanie.</translation>
    </message>
    <message>
        <source>Unable to calculate DSR from reference; check the calibration, reference type and size.</source>
        <translation>Z referencie nemožno vypočítať DSR; skontrolujte kalibráciu, typ a veľkosť referencie.</translation>
    </message>
    <message>
        <source>The DGS reference echo accepted.</source>
        <translation>Referenčné echo DGS je prijaté.</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>The hardware profile %1 is damaged (%2); the built-in profile is used.</source>
        <translation>Hardvérový profil %1 je poškodený (%2); použije sa vstavaný profil.</translation>
    </message>
</context>
<context>
    <name>EchoplanMainWindow</name>
    <message>
        <source>New File</source>
        <translation>Nový súbor</translation>
    </message>
    <message>
        <source>The emulated device did not find its data file %1 in any of these places:
%2</source>
        <translation>Emulované zariadenie nenašlo svoj dátový súbor %1 na žiadnom z týchto miest:
%2</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Zber dát</translation>
    </message>
    <message>
        <source>Defect zone</source>
        <translation>Zóna chýb</translation>
    </message>
    <message>
        <source>A recorded file is replayed as it was recorded: its acquisition state cannot change while it is open.</source>
        <translation>Zaznamenaný súbor sa prehráva tak, ako bol zaznamenaný: jeho stav zberu dát sa nemôže zmeniť, kým je otvorený.</translation>
    </message>
    <message>
        <source>A configuration opened from a file keeps the acquisition state it was opened in while it is open.</source>
        <translation>Konfigurácia otvorená zo súboru si zachováva stav zberu dát, v ktorom bola otvorená, kým je otvorená.</translation>
    </message>
    <message>
        <source>The configuration refused the state %1.</source>
        <translation>Konfigurácia odmietla stav %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Data files (*.utdata)</source>
        <translation>Dátové súbory (*.utdata)</translation>
    </message>
    <message>
        <source>Configuration files (*.utcfg)</source>
        <translation>Konfiguračné súbory (*.utcfg)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Uložiť ako</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.

Save it under a name of your choice?</source>
        <translation>Súbor %1 nemožno zapísať: %2.

Uložiť ho pod názvom podľa vášho výberu?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>The file %1 was deleted or renamed after it was opened.

Save it under a name of your choice?</source>
        <translation>Súbor %1 bol po otvorení odstránený alebo premenovaný.

Uložiť ho pod názvom podľa vášho výberu?</translation>
    </message>
    <message>
        <source>The set-up was saved to %1.

The recording is not saved yet: save it as a data file (*.utdata) to keep it.</source>
        <translation>Nastavenie bolo uložené do %1.

Záznam ešte nie je uložený: uložte ho ako dátový súbor (*.utdata), aby ste ho zachovali.</translation>
    </message>
    <message>
        <source>Recording not saved</source>
        <translation>Záznam nie je uložený</translation>
    </message>
    <message>
        <source>The recording was saved to %1 with the set-up it was recorded with. Changed after it stopped, and not part of it: %2.</source>
        <translation>Záznam bol uložený do %1 s nastavením, s ktorým bol zaznamenaný. Zmenené po zastavení a nie je jeho súčasťou: %2.</translation>
    </message>
    <message>
        <source>Recording saved</source>
        <translation>Záznam uložený</translation>
    </message>
    <message>
        <source>Save cancelled</source>
        <translation>Ukladanie zrušené</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 a ďalších %2</translation>
    </message>
    <message>
        <source>References A-Scan files imported limit (%1) is already reached.</source>
        <translation>Limit importovaných súborov referenčných A-Scan (%1) je už dosiahnutý.</translation>
    </message>
    <message>
        <source>Import Reference A-Scan CSV File</source>
        <translation>Importovať súbor CSV referenčného A-Scan</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Súbory CSV (*.csv)</translation>
    </message>
    <message>
        <source>Reference A-Scan file imported successfully, see A-Scan view properties panel.</source>
        <translation>Súbor referenčného A-Scan bol úspešne importovaný, pozri panel vlastností pohľadu A-Scan.</translation>
    </message>
    <message>
        <source>Reference A-Scan file imported, see A-Scan view properties panel. Rows taken: %1; rows dropped: %2 (lines %3).</source>
        <translation>Súbor referenčného A-skenu importovaný, pozrite panel vlastností zobrazenia A-sken. Prevzaté riadky: %1; vyradené riadky: %2 (riadky %3).</translation>
    </message>
    <message>
        <source>File %1 has no usable data row: nothing was imported.</source>
        <translation>Súbor %1 nemá žiadny použiteľný dátový riadok: nič nebolo importované.</translation>
    </message>
    <message>
        <source>Rows dropped: %1 (lines %2).</source>
        <translation>Vyradené riadky: %1 (riadky %2).</translation>
    </message>
    <message>
        <source>File %1 cannot be opened. Only Orvane CSV Ref. A-Scan files can be imported.</source>
        <translation>Súbor %1 nemožno otvoriť. Importovať možno len súbory Orvane CSV ref. A-Scan.</translation>
    </message>
    <message>
        <source>Orvane files (*.utcfg *.utdata)</source>
        <translation>Súbory Orvane (*.utcfg *.utdata)</translation>
    </message>
    <message>
        <source>Config files (*.utcfg)</source>
        <translation>Konfiguračné súbory (*.utcfg)</translation>
    </message>
    <message>
        <source>Session files (*.utsession)</source>
        <translation>Súbory relácií (*.utsession)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otvoriť súbor</translation>
    </message>
    <message>
        <source>File %1 not found.</source>
        <translation>Súbor %1 sa nenašiel.</translation>
    </message>
    <message>
        <source>File %1 or a file with the same name is already opened.</source>
        <translation>Súbor %1 alebo súbor s rovnakým názvom je už otvorený.</translation>
    </message>
    <message>
        <source>File Version: %1</source>
        <translation>Verzia súboru: %1</translation>
    </message>
    <message>
        <source>Cannot load %1 because it was made by a future version of the software</source>
        <translation>%1 nemožno načítať, pretože bol vytvorený novšou verziou softvéru</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Chyba pri načítaní súboru</translation>
    </message>
    <message>
        <source>This file was created using an earlier version of the software.
If you proceed, review your parameters carefully.</source>
        <translation>Tento súbor bol vytvorený staršou verziou softvéru.
Ak budete pokračovať, dôkladne skontrolujte parametre.</translation>
    </message>
    <message>
        <source>Error loading file, the configuration is invalid or corrupt.
Reason: %1</source>
        <translation>Chyba pri načítaní súboru, konfigurácia je neplatná alebo poškodená.
Dôvod: %1</translation>
    </message>
    <message>
        <source>The file %1 opens for reading only: %2. Changes can be saved under another name with Save As.</source>
        <translation>Súbor %1 sa otvára iba na čítanie: %2. Zmeny možno uložiť pod iným názvom príkazom „Uložiť ako“.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otvoriť súbor</translation>
    </message>
    <message>
        <source>The file %1 is cut short at %2 bytes, inside its index: its %3 frames, all whole, are shown, and it opens for reading only.</source>
        <translation>Súbor %1 sa končí na %2 bajtoch, vnútri svojho indexu: jeho %3 snímok, všetky celé, je zobrazených a otvára sa iba na čítanie.</translation>
    </message>
    <message>
        <source>The file %1 is open for writing in another program. What is saved there or here replaces what the other saved.</source>
        <translation>Súbor %1 je otvorený na zápis v inom programe. Čo sa uloží tam alebo tu, nahradí to, čo uložil ten druhý.</translation>
    </message>
    <message>
        <source>Error loading file: %1</source>
        <translation>Chyba pri načítaní súboru: %1</translation>
    </message>
    <message>
        <source>the file %1 left the file list</source>
        <translation>súbor %1 opustil zoznam súborov</translation>
    </message>
    <message>
        <source>This file contains acquisition data, but its configuration is invalid. Data analysis features will not be available. 

Reason: %1</source>
        <translation>Tento súbor obsahuje namerané dáta, ale jeho konfigurácia je neplatná. Funkcie analýzy dát nebudú k dispozícii. 

Dôvod: %1</translation>
    </message>
    <message>
        <source>The recording was saved, but it cannot be replayed.
Reason: %1</source>
        <translation>Záznam bol uložený, ale nedá sa prehrať.
Dôvod: %1</translation>
    </message>
    <message>
        <source>Unable to create file:
%1</source>
        <translation>Súbor nemožno vytvoriť:
%1</translation>
    </message>
    <message>
        <source>Error creating config file</source>
        <translation>Chyba pri vytváraní konfiguračného súboru</translation>
    </message>
    <message>
        <source>Select target product</source>
        <translation>Vyberte cieľový produkt</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Pohľad</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pripravené</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Upraviť</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>Panely &amp;nástrojov</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Rozloženie</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobraziť</translation>
    </message>
    <message>
        <source>&amp;Rulers</source>
        <translation>Pra&amp;vítka</translation>
    </message>
    <message>
        <source>&amp;Grids</source>
        <translation>Mrie&amp;žky</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>Pro&amp;tokol</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;cník</translation>
    </message>
    <message>
        <source>the session file %1 does not exist: it was moved, renamed or deleted.</source>
        <translation>súbor relácie %1 neexistuje: bol presunutý, premenovaný alebo odstránený.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a session file.</source>
        <translation>%1 je priečinok, nie súbor relácie.</translation>
    </message>
    <message>
        <source>the session file %1 cannot be read: %2.</source>
        <translation>súbor relácie %1 nemožno prečítať: %2.</translation>
    </message>
    <message>
        <source>Cannot save empty session.</source>
        <translation>Prázdnu reláciu nemožno uložiť.</translation>
    </message>
    <message>
        <source>Error saving session</source>
        <translation>Chyba pri ukladaní relácie</translation>
    </message>
    <message>
        <source>Cannot save session containing unsaved new files.</source>
        <translation>Reláciu obsahujúcu neuložené nové súbory nemožno uložiť.</translation>
    </message>
    <message>
        <source>Save session as...</source>
        <translation>Uložiť reláciu ako...</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 už existuje.
Chcete ho nahradiť?</translation>
    </message>
    <message>
        <source>the window has no sheets</source>
        <translation>okno nemá žiadne hárky</translation>
    </message>
    <message>
        <source>Error saving session: %1</source>
        <translation>Chyba pri ukladaní relácie: %1</translation>
    </message>
    <message>
        <source>Load session...</source>
        <translation>Načítať reláciu...</translation>
    </message>
    <message>
        <source>Error loading session: %1</source>
        <translation>Chyba pri načítaní relácie: %1</translation>
    </message>
    <message>
        <source>Error loading session</source>
        <translation>Chyba pri načítaní relácie</translation>
    </message>
    <message>
        <source>Error loading session: %1 is not a session file, or it was cut short.</source>
        <translation>Chyba pri načítaní relácie: %1 nie je súbor relácie alebo je skrátený.</translation>
    </message>
    <message>
        <source>This operation will close all existing files and sheets.  Do you want to continue?</source>
        <translation>Táto operácia zatvorí všetky otvorené súbory a hárky.  Chcete pokračovať?</translation>
    </message>
    <message>
        <source>Close Files?</source>
        <translation>Zavrieť súbory?</translation>
    </message>
    <message>
        <source>The following file could not be found, would you like to search at another location?

%1</source>
        <translation>Nasledujúci súbor sa nenašiel, chcete ho hľadať na inom mieste?

%1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Súbor sa nenašiel</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Part &amp;Overlay</source>
        <translation>P&amp;rekrytie dielu</translation>
    </message>
    <message>
        <source>Aspect-Ratio Mode</source>
        <translation>Režim pomeru strán</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Meranie</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programe</translation>
    </message>
    <message>
        <source>&amp;Accept Calibration</source>
        <translation>&amp;Prijať kalibráciu</translation>
    </message>
    <message>
        <source>&amp;Angular</source>
        <translation>&amp;Uhlový</translation>
    </message>
    <message>
        <source>&amp;Axes</source>
        <translation>&amp;Osi</translation>
    </message>
    <message>
        <source>&amp;Bottom Ruler</source>
        <translation>&amp;Dolné pravítko</translation>
    </message>
    <message>
        <source>&amp;Cartesian</source>
        <translation>&amp;Karteziánsky</translation>
    </message>
    <message>
        <source>&amp;Circular Ruler</source>
        <translation>&amp;Kruhové pravítko</translation>
    </message>
    <message>
        <source>&amp;Clear Calibration</source>
        <translation>&amp;Vymazať kalibráciu</translation>
    </message>
    <message>
        <source>&amp;Close File</source>
        <translation>&amp;Zavrieť súbor</translation>
    </message>
    <message>
        <source>&amp;Create Report...</source>
        <translation>&amp;Vytvoriť protokol...</translation>
    </message>
    <message>
        <source>&amp;DAC Curve</source>
        <translation>Krivka &amp;DAC</translation>
    </message>
    <message>
        <source>&amp;Delete Annotation</source>
        <translation>&amp;Odstrániť anotáciu</translation>
    </message>
    <message>
        <source>&amp;Delete Cursor</source>
        <translation>&amp;Odstrániť kurzor</translation>
    </message>
    <message>
        <source>&amp;Delete this sheet</source>
        <translation>Odstrániť tento &amp;hárok</translation>
    </message>
    <message>
        <source>&amp;Dimensions</source>
        <translation>&amp;Rozmery</translation>
    </message>
    <message>
        <source>&amp;Dots Grid</source>
        <translation>&amp;Bodová mriežka</translation>
    </message>
    <message>
        <source>&amp;Elements</source>
        <translation>&amp;Prvky</translation>
    </message>
    <message>
        <source>&amp;Export Annotation table to CSV...</source>
        <translation>&amp;Exportovať tabuľku anotácií do CSV...</translation>
    </message>
    <message>
        <source>&amp;Export Image...</source>
        <translation>Exportovať ob&amp;rázok...</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Exportovať do CSV...</translation>
    </message>
    <message>
        <source>&amp;Freehand</source>
        <translation>&amp;Voľná ruka</translation>
    </message>
    <message>
        <source>&amp;Gate</source>
        <translation>&amp;Clona</translation>
    </message>
    <message>
        <source>&amp;Horizontal Grid</source>
        <translation>&amp;Vodorovná mriežka</translation>
    </message>
    <message>
        <source>&amp;Hyperbolic</source>
        <translation>&amp;Hyperbolický</translation>
    </message>
    <message>
        <source>&amp;Import Reference A-Scan...</source>
        <translation>&amp;Importovať referenčný A-Scan...</translation>
    </message>
    <message>
        <source>&amp;Keep Aspect Ratio</source>
        <translation>&amp;Zachovať pomer strán</translation>
    </message>
    <message>
        <source>&amp;Left Ruler</source>
        <translation>Ľ&amp;avé pravítko</translation>
    </message>
    <message>
        <source>&amp;Link to...</source>
        <translation>&amp;Prepojiť s...</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Zamknúť</translation>
    </message>
    <message>
        <source>&amp;Measure</source>
        <translation>&amp;Meranie</translation>
    </message>
    <message>
        <source>&amp;New File</source>
        <translation>&amp;Nový súbor</translation>
    </message>
    <message>
        <source>&amp;Open File ...</source>
        <translation>&amp;Otvoriť súbor ...</translation>
    </message>
    <message>
        <source>&amp;Overlay</source>
        <translation>&amp;Prekrytie</translation>
    </message>
    <message>
        <source>&amp;Palettes...</source>
        <translation>&amp;Palety...</translation>
    </message>
    <message>
        <source>&amp;Part</source>
        <translation>&amp;Diel</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Prehrať</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>P&amp;redvoľby...</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Vlastnosti</translation>
    </message>
    <message>
        <source>&amp;Recents Files</source>
        <translation>Ne&amp;dávne súbory</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Záznam</translation>
    </message>
    <message>
        <source>&amp;Rename this sheet</source>
        <translation>&amp;Premenovať tento hárok</translation>
    </message>
    <message>
        <source>&amp;Right Ruler</source>
        <translation>&amp;Pravé pravítko</translation>
    </message>
    <message>
        <source>&amp;Save Envelope To Ref. A-Scan</source>
        <translation>Uložiť o&amp;bálku do ref. A-Scan</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>&amp;Uložiť súbor</translation>
    </message>
    <message>
        <source>&amp;Save Reference A-Scan...</source>
        <translation>&amp;Uložiť referenčný A-Scan...</translation>
    </message>
    <message>
        <source>&amp;Scan Axis</source>
        <translation>&amp;Os skenovania</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Zastaviť</translation>
    </message>
    <message>
        <source>&amp;TCG Curve</source>
        <translation>Krivka &amp;TCG</translation>
    </message>
    <message>
        <source>&amp;Top Ruler</source>
        <translation>&amp;Horné pravítko</translation>
    </message>
    <message>
        <source>&amp;Unlink</source>
        <translation>&amp;Zrušiť prepojenie</translation>
    </message>
    <message>
        <source>&amp;Velocity Calibration</source>
        <translation>&amp;Kalibrácia rýchlosti</translation>
    </message>
    <message>
        <source>&amp;Vertical Grid</source>
        <translation>&amp;Zvislá mriežka</translation>
    </message>
    <message>
        <source>&amp;Wedge</source>
        <translation>&amp;Klin</translation>
    </message>
    <message>
        <source>&amp;Wire Mode</source>
        <translation>&amp;Drôtový model</translation>
    </message>
    <message>
        <source>3D &amp;Options</source>
        <translation>3D &amp;možnosti</translation>
    </message>
    <message>
        <source>A&amp;ngular Box</source>
        <translation>&amp;Uhlový rámček</translation>
    </message>
    <message>
        <source>Add &amp;Annotation</source>
        <translation>Pridať &amp;anotáciu</translation>
    </message>
    <message>
        <source>Add &amp;Cursor</source>
        <translation>Pridať &amp;kurzor</translation>
    </message>
    <message>
        <source>Add &amp;Horizontal Splitter</source>
        <translation>Pridať &amp;vodorovný rozdeľovač</translation>
    </message>
    <message>
        <source>Add &amp;Vertical Splitter</source>
        <translation>Pridať &amp;zvislý rozdeľovač</translation>
    </message>
    <message>
        <source>Add Curve &amp;Point</source>
        <translation>Pridať &amp;bod krivky</translation>
    </message>
    <message>
        <source>Add a &amp;new sheet</source>
        <translation>Pridať &amp;nový hárok</translation>
    </message>
    <message>
        <source>Annotations Columns...</source>
        <translation>Stĺpce anotácií...</translation>
    </message>
    <message>
        <source>Cle&amp;ar this sheet</source>
        <translation>Vyp&amp;rázdniť tento hárok</translation>
    </message>
    <message>
        <source>Clear &amp;history</source>
        <translation>Vymazať &amp;históriu</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Vymazať históriu</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farba</translation>
    </message>
    <message>
        <source>D&amp;GS Curve</source>
        <translation>Krivka D&amp;GS</translation>
    </message>
    <message>
        <source>Defect Zone...</source>
        <translation>Zóna chýb...</translation>
    </message>
    <message>
        <source>Delete &amp;Area</source>
        <translation>Odstrániť &amp;oblasť</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Odstrániť...</translation>
    </message>
    <message>
        <source>Depth/Amplitude</source>
        <translation>Hĺbka/amplitúda</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Režim zobrazenia</translation>
    </message>
    <message>
        <source>Dupli&amp;cate this sheet</source>
        <translation>&amp;Duplikovať tento hárok</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>E&amp;xit Point</source>
        <translation>&amp;Výstupný bod</translation>
    </message>
    <message>
        <source>Extraction &amp;Box</source>
        <translation>&amp;Extrakčný rámček</translation>
    </message>
    <message>
        <source>Frame &amp;Extractor</source>
        <translation>&amp;Extraktor rámca</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>P&amp;ozastaviť</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Palette position</source>
        <translation>Poloha palety</translation>
    </message>
    <message>
        <source>Recent Sessions</source>
        <translation>Nedávne relácie</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Premenovať...</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Otočiť</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Uložiť &amp;ako...</translation>
    </message>
    <message>
        <source>Save Session...</source>
        <translation>Uložiť reláciu...</translation>
    </message>
    <message>
        <source>Save sheet...</source>
        <translation>Uložiť hárok...</translation>
    </message>
    <message>
        <source>Select Target &amp;Product...</source>
        <translation>Vybrať cieľový &amp;produkt...</translation>
    </message>
    <message>
        <source>Skips</source>
        <translation>Skoky</translation>
    </message>
    <message>
        <source>Toggle Background</source>
        <translation>Prepnúť pozadie</translation>
    </message>
    <message>
        <source>Toggle Units (mm/in)</source>
        <translation>Prepnúť jednotky (mm/in)</translation>
    </message>
    <message>
        <source>Triggered By</source>
        <translation>Spúšťané od</translation>
    </message>
    <message>
        <source>W&amp;indow</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Priblížiť</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Oddialiť</translation>
    </message>
</context>
<context>
    <name>EpAboutDialog</name>
    <message>
        <source>About</source>
        <translation>O programe</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzia</translation>
    </message>
</context>
<context>
    <name>EpChildSheet</name>
    <message>
        <source>Unable to load layout: The file %1 no longer exists.</source>
        <translation>Rozloženie nemožno načítať: súbor %1 už neexistuje.</translation>
    </message>
    <message>
        <source>Unable to load layout</source>
        <translation>Rozloženie nemožno načítať</translation>
    </message>
</context>
<context>
    <name>File Handling Error</name>
    <message>
        <source>Version mismatch for %1 (loading: v%2, current: v%3)</source>
        <translation>Nezhoda verzií pre %1 (načítava sa: v%2, aktuálna: v%3)</translation>
    </message>
    <message>
        <source>the file is cut short at %1 of at least %2 bytes; the index of its frames, at its end, is lost, so no frame can be shown</source>
        <translation>súbor sa končí na %1 z najmenej %2 bajtov; index jeho snímok, na jeho konci, je stratený, takže nemožno zobraziť žiadnu snímku</translation>
    </message>
    <message>
        <source>Storage file "%1" Error: %2</source>
        <translation>Chyba súboru úložiska "%1": %2</translation>
    </message>
    <message>
        <source>Trying to set file path (%1) on an already open file (%2)</source>
        <translation>Pokus nastaviť cestu k súboru (%1) pri už otvorenom súbore (%2)</translation>
    </message>
    <message>
        <source>Trying to open an already open file (%2)</source>
        <translation>Pokus otvoriť už otvorený súbor (%2)</translation>
    </message>
    <message>
        <source>Failed to open storage (no-create mode)</source>
        <translation>Úložisko nemožno otvoriť (režim bez vytvárania)</translation>
    </message>
    <message>
        <source>Failed to open storage (%1)</source>
        <translation>Úložisko nemožno otvoriť (%1)</translation>
    </message>
    <message>
        <source>file is empty</source>
        <translation>súbor je prázdny</translation>
    </message>
    <message>
        <source>Invalid or corrupt file</source>
        <translation>Neplatný alebo poškodený súbor</translation>
    </message>
    <message>
        <source>Could not read file: %1</source>
        <translation>Súbor nemožno prečítať: %1</translation>
    </message>
    <message>
        <source>not an Echoplan file</source>
        <translation>nie je súbor Echoplan</translation>
    </message>
    <message>
        <source>the header of an old-format file gives version %1; old-format files have version 1 or 2</source>
        <translation>hlavička súboru starého formátu uvádza verziu %1; súbory starého formátu majú verziu 1 alebo 2</translation>
    </message>
    <message>
        <source>File version is from a future release of software</source>
        <translation>Verzia súboru pochádza z budúceho vydania softvéru</translation>
    </message>
    <message>
        <source>unsupported compression format: %1</source>
        <translation>nepodporovaný formát kompresie: %1</translation>
    </message>
    <message>
        <source>the file is cut short at %1 bytes, inside its index, before the size of its frames: no frame can be shown</source>
        <translation>súbor sa končí na %1 bajtoch, vnútri svojho indexu, pred veľkosťou svojich snímok: nemožno zobraziť žiadnu snímku</translation>
    </message>
    <message>
        <source>Could not write file: %1</source>
        <translation>Súbor nemožno zapísať: %1</translation>
    </message>
    <message>
        <source>the value "%1" cannot be stored</source>
        <translation>hodnotu "%1" nemožno uložiť</translation>
    </message>
    <message>
        <source>storage is not open</source>
        <translation>úložisko nie je otvorené</translation>
    </message>
    <message>
        <source>the file was cut short at %1 bytes while it was open: the frames past that are gone</source>
        <translation>súbor bol skrátený na %1 bajtov, kým bol otvorený: snímky za týmto miestom sú stratené</translation>
    </message>
    <message>
        <source>Cannot read frame %1, storage is closed</source>
        <translation>Rámec %1 nemožno prečítať, úložisko je zatvorené</translation>
    </message>
    <message>
        <source>Cannot write frame %1, storage is closed</source>
        <translation>Rámec %1 nemožno zapísať, úložisko je zatvorené</translation>
    </message>
    <message>
        <source>Cannot write frame %1, storage is read-only</source>
        <translation>Rámec %1 nemožno zapísať, úložisko je len na čítanie</translation>
    </message>
    <message>
        <source>Could not write frame: %1</source>
        <translation>Rámec nemožno zapísať: %1</translation>
    </message>
    <message>
        <source>the frame is empty</source>
        <translation>rámec je prázdny</translation>
    </message>
    <message>
        <source>the frame has %1 bytes, more than a container holds</source>
        <translation>snímka má %1 bajtov, viac, než pojme kontajner</translation>
    </message>
    <message>
        <source>the frame has %1 bytes, the container's frames have %2</source>
        <translation>rámec má %1 bajtov, rámce kontajnera majú %2</translation>
    </message>
    <message>
        <source>the frame's stored position lies outside the frame area</source>
        <translation>uložená poloha rámca leží mimo oblasti rámca</translation>
    </message>
    <message>
        <source>Cannot read value (key:%1), storage is closed</source>
        <translation>Hodnotu nemožno prečítať (kľúč:%1), úložisko je zatvorené</translation>
    </message>
    <message>
        <source>Cannot write value (key:%1), storage is closed</source>
        <translation>Hodnotu nemožno zapísať (kľúč:%1), úložisko je zatvorené</translation>
    </message>
    <message>
        <source>Cannot write value (key:%1), storage is read-only</source>
        <translation>Hodnotu nemožno zapísať (kľúč:%1), úložisko je len na čítanie</translation>
    </message>
    <message>
        <source>Cannot begin a journal, storage is not open for writing</source>
        <translation>Nemožno začať žurnál, úložisko nie je otvorené na zápis</translation>
    </message>
    <message>
        <source>Cannot begin a journal on a container that holds frames</source>
        <translation>Nemožno začať žurnál v kontajneri, ktorý obsahuje rámce</translation>
    </message>
    <message>
        <source>The file is too large to be read (%1 bytes)</source>
        <translation>Súbor je príliš veľký na načítanie (%1 bajtov)</translation>
    </message>
    <message>
        <source>The file was cut short while it was read, at %1 of %2 bytes</source>
        <translation>Súbor sa počas čítania skrátil, pri %1 z %2 bajtov</translation>
    </message>
    <message>
        <source>Not enough memory to read the file</source>
        <translation>Nedostatok pamäte na čítanie súboru</translation>
    </message>
    <message>
        <source>The recording was interrupted before its first frames reached the disk</source>
        <translation>Záznam bol prerušený skôr, ako jeho prvé snímky dosiahli disk</translation>
    </message>
    <message>
        <source>No frame of the recording could be recovered</source>
        <translation>Nepodarilo sa obnoviť žiadnu snímku záznamu</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>na disku nie je voľné miesto</translation>
    </message>
    <message>
        <source>no permission to write there</source>
        <translation>chýba oprávnenie na zápis na toto miesto</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>disk je len na čítanie</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>názov je príliš dlhý</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>priečinok neexistuje</translation>
    </message>
</context>
<context>
    <name>HelpDisplayDock</name>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>This item has no help page.</source>
        <translation>Táto položka nemá stránku pomocníka.</translation>
    </message>
</context>
<context>
    <name>HelpPageCatalogue</name>
    <message>
        <source>Choices: %1</source>
        <translation>Možnosti: %1</translation>
    </message>
    <message>
        <source>Limits: %1 to %2</source>
        <translation>Limity: %1 až %2</translation>
    </message>
    <message>
        <source>Limits: at least %1</source>
        <translation>Limity: aspoň %1</translation>
    </message>
    <message>
        <source>Limits: at most %1</source>
        <translation>Limity: najviac %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Unit: %1</source>
        <translation>Jednotka: %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Obsah</translation>
    </message>
</context>
<context>
    <name>HighPrf</name>
    <message>
        <source>PRF above %1 Hz may cause phantom echoes.</source>
        <translation>PRF nad %1 Hz môže spôsobiť fantómové echá.</translation>
    </message>
</context>
<context>
    <name>HighScanPower</name>
    <message>
        <source>Power consumption above usual, expect shorter battery autonomy. Tip: Try lowering scan PRFs, max frame rate, or shortening inspection distances (start + range paths).</source>
        <translation>Spotreba energie je vyššia ako obvykle, počítajte s kratšou výdržou batérie. Tip: skúste znížiť PRF skenovaní, najvyššiu snímkovú frekvenciu alebo skrátiť vzdialenosti skúšky (počiatočná dráha + rozsah).</translation>
    </message>
</context>
<context>
    <name>HighVoltage</name>
    <message>
        <source>Constantly using voltage &gt; 200V may cause premature probe wear, especially for high freq. probes.</source>
        <translation>Trvalé používanie napätia &gt; 200V môže spôsobiť predčasné opotrebenie sondy, najmä pri vysokofrekvenčných sondách.</translation>
    </message>
</context>
<context>
    <name>Inspection</name>
    <message>
        <source>%1: the acquisition time of this scan is undefined</source>
        <translation>%1: čas zberu dát tohto skenovania nie je definovaný</translation>
    </message>
    <message>
        <source>The scan axis step is not a finite length</source>
        <translation>Krok osi skenovania nie je konečná dĺžka</translation>
    </message>
</context>
<context>
    <name>Inspection::RecordingDeviceReady</name>
    <message>
        <source>The recording folder %1 is read-only.</source>
        <translation>Priečinok záznamu %1 je len na čítanie.</translation>
    </message>
    <message>
        <source>The recording device doesn't have enough free space to continue.</source>
        <translation>Záznamové zariadenie nemá dosť voľného miesta na pokračovanie.</translation>
    </message>
</context>
<context>
    <name>Inspection::ScanQty</name>
    <message>
        <source>Choose the number of simultaneous scans desired. The maximum number of scans is %1.</source>
        <translation>Zvoľte požadovaný počet súčasných skenovaní. Najväčší počet skenovaní je %1.</translation>
    </message>
</context>
<context>
    <name>Inspection::VoltageMono</name>
    <message>
        <source>Adjusts the voltage of square-wave pulsing for mono element scans.</source>
        <translation>Nastaví napätie obdĺžnikových impulzov pre jednoprvkové skenovania.</translation>
    </message>
    <message>
        <source>Voltage Mono</source>
        <translation>Napätie mono</translation>
    </message>
</context>
<context>
    <name>Inspection::VoltagePA</name>
    <message>
        <source>Adjusts the voltage of square-wave pulsing for phased-array scans.</source>
        <translation>Nastaví napätie obdĺžnikových impulzov pre skenovania s fázovaným poľom.</translation>
    </message>
    <message>
        <source>Voltage Phased Ar.</source>
        <translation>Napätie FP</translation>
    </message>
    <message>
        <source>Voltage Phased Array</source>
        <translation>Napätie s fázovaným poľom</translation>
    </message>
</context>
<context>
    <name>InspectionBox</name>
    <message>
        <source>Units:mm</source>
        <translation>Jednotky:mm</translation>
    </message>
    <message>
        <source>Units:in</source>
        <translation>Jednotky:in</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>3D pohľad</translation>
    </message>
    <message>
        <source>Part Datum</source>
        <translation>Nulový bod dielu</translation>
    </message>
    <message>
        <source>Wedge Ref</source>
        <translation>Ref. klinu</translation>
    </message>
    <message>
        <source>Grp Ref</source>
        <translation>Ref. skupiny</translation>
    </message>
    <message>
        <source>WEDGE View</source>
        <translation>Pohľad KLIN</translation>
    </message>
    <message>
        <source>PROBE View</source>
        <translation>Pohľad SONDA</translation>
    </message>
    <message>
        <source>PART View</source>
        <translation>Pohľad DIEL</translation>
    </message>
    <message>
        <source>PLAN View</source>
        <translation>Pohľad PÔDORYS</translation>
    </message>
    <message>
        <source>R: Radius</source>
        <translation>R: polomer</translation>
    </message>
</context>
<context>
    <name>InterfaceTriggering</name>
    <message>
        <source>Recommend against using Interface Triggering with Beam Steering, low Focal Distance or Angular wedges.</source>
        <translation>Neodporúča sa používať spúšťanie od rozhrania s vychyľovaním zväzku, malou ohniskovou vzdialenosťou alebo uhlovými klinmi.</translation>
    </message>
    <message>
        <source>Beam steering is not recommended while using Interface triggering.</source>
        <translation>Pri spúšťaní od rozhrania sa vychyľovanie zväzku neodporúča.</translation>
    </message>
    <message>
        <source>Focus may not be precise while using Interface triggering, we recommend a high focus distance.</source>
        <translation>Pri spúšťaní od rozhrania nemusí byť fokusácia presná; odporúčame veľkú ohniskovú vzdialenosť.</translation>
    </message>
    <message>
        <source>Using an angular wedge is not recommended when Interface triggering is enabled.</source>
        <translation>Pri zapnutom spúšťaní od rozhrania sa použitie uhlového klinu neodporúča.</translation>
    </message>
</context>
<context>
    <name>LScan::Angle</name>
    <message>
        <source>L-Scan angle</source>
        <translation>Uhol L-Scan</translation>
    </message>
    <message>
        <source> (When only 1 element is used, no beam stearing is possible.)</source>
        <translation> (Ak sa použije len 1 prvok, vychyľovanie zväzku nie je možné.)</translation>
    </message>
</context>
<context>
    <name>LayoutContainerView3D</name>
    <message>
        <source> View 3D </source>
        <translation> 3D pohľad </translation>
    </message>
</context>
<context>
    <name>LayoutContainerViewData2D</name>
    <message>
        <source> View Data 2D </source>
        <translation> 2D dátový pohľad </translation>
    </message>
    <message>
        <source>Unable to add the curve</source>
        <translation>Krivku nemožno pridať</translation>
    </message>
    <message>
        <source>Unable to add a curve point</source>
        <translation>Bod krivky nemožno pridať</translation>
    </message>
    <message>
        <source>Add Curve Point</source>
        <translation>Pridať bod krivky</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrácia</translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors.</source>
        <translation>Dosiahli ste najväčší počet kurzorov.</translation>
    </message>
    <message>
        <source>Unable to add cursor</source>
        <translation>Kurzor nemožno pridať</translation>
    </message>
    <message>
        <source>The velocity is now %1 m/s.</source>
        <translation>Rýchlosť je teraz %1 m/s.</translation>
    </message>
    <message>
        <source>Velocity Calibration</source>
        <translation>Kalibrácia rýchlosti</translation>
    </message>
    <message>
        <source>Wedge Delay Calibration</source>
        <translation>Kalibrácia oneskorenia klinu</translation>
    </message>
    <message>
        <source>Sensitivity Calibration</source>
        <translation>Kalibrácia citlivosti</translation>
    </message>
    <message>
        <source>Calibrate the velocity on an A-scan of this scan: place its two gates on the echoes of the two reference reflectors given on the Scan page (Velocity Calibration), then click its Vel indicator or choose Velocity Calibration in its Add Cursor menu.</source>
        <translation>Rýchlosť kalibrujte na A-scane tohto skenovania: umiestnite jeho dve clony na echá dvoch referenčných reflektorov zadaných na stránke Skenovanie (Kalibrácia rýchlosti), potom kliknite na jeho indikátor Rýchl alebo zvoľte Kalibrácia rýchlosti v jeho ponuke Pridať kurzor.</translation>
    </message>
    <message>
        <source>Sizing curves are built on an A-scan of this scan: add the curve there (Add Cursor).</source>
        <translation>Krivky na určovanie veľkosti sa vytvárajú na A-scane tohto skenovania: pridajte krivku tam (Pridať kurzor).</translation>
    </message>
    <message>
        <source>Sizing Curves</source>
        <translation>Krivky určovania veľkosti</translation>
    </message>
    <message>
        <source>The wedge delay calibration is measured in the Wedge Delay Curve view of the "Calibration" layout: set its reference and zone on the Scan page (Wedge Delay Calibration), move the probe over the reference reflector, then choose Accept Calibration in that view's Add Cursor menu.</source>
        <translation>Kalibrácia oneskorenia klinu sa meria v pohľade Krivka oneskorenia klinu rozloženia "Kalibrácia": nastavte jej referenciu a zónu na stránke Skenovanie (Kalibrácia oneskorenia klinu), presuňte sondu nad referenčný reflektor a potom zvoľte Prijať kalibráciu v ponuke Pridať kurzor tohto pohľadu.</translation>
    </message>
    <message>
        <source>The sensitivity calibration is measured in the Sensitivity Curve view of the "Calibration" layout: set its reference and zone on the Scan page (Sensitivity Calibration), move the probe over the reference reflector, then choose Accept Calibration in that view's Add Cursor menu.</source>
        <translation>Kalibrácia citlivosti sa meria v pohľade Krivka citlivosti rozloženia "Kalibrácia": nastavte jej referenciu a zónu na stránke Skenovanie (Kalibrácia citlivosti), presuňte sondu nad referenčný reflektor a potom zvoľte Prijať kalibráciu v ponuke Pridať kurzor tohto pohľadu.</translation>
    </message>
    <message>
        <source>1 view is extracted from this view. The extracted view will be closed at the same time. Do you want to continue?</source>
        <translation>Z tohto pohľadu je extrahovaný 1 pohľad. Extrahovaný pohľad sa zatvorí zároveň. Chcete pokračovať?</translation>
    </message>
    <message numerus="yes">
        <source>%n views are extracted from this view. The extracted views will be closed at the same time. Do you want to continue?</source>
        <comment>To translator: write every plural form your language has.</comment>
        <translation><numerusform>Z tohto pohľadu je extrahovaný %n pohľad. Extrahované pohľady sa zatvoria zároveň. Chcete pokračovať?</numerusform><numerusform>Z tohto pohľadu sú extrahované %n pohľady. Extrahované pohľady sa zatvoria zároveň. Chcete pokračovať?</numerusform><numerusform>Z tohto pohľadu je extrahovaných %n pohľadov. Extrahované pohľady sa zatvoria zároveň. Chcete pokračovať?</numerusform></translation>
    </message>
    <message>
        <source>Closing view</source>
        <translation>Zatvorenie pohľadu</translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors. Extract the view from an existing cursor or delete an unused cursor.</source>
        <translation>Dosiahli ste najväčší počet kurzorov. Extrahujte pohľad z existujúceho kurzora alebo odstráňte nepoužívaný kurzor.</translation>
    </message>
    <message>
        <source>Can't create cursor for extraction, too many cursors!</source>
        <translation>Nemožno vytvoriť kurzor na extrakciu, príliš veľa kurzorov!</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Exportovať obrázok</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Nemožno zapísať %1</translation>
    </message>
    <message>
        <source>Save to CSV file</source>
        <translation>Uložiť do súboru CSV</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Obálka</translation>
    </message>
    <message>
        <source>Envelope Minimum</source>
        <translation>Minimum obálky</translation>
    </message>
    <message>
        <source>The envelope holds no data yet.</source>
        <translation>Obálka zatiaľ neobsahuje žiadne dáta.</translation>
    </message>
    <message>
        <source>Extract From -- new cursor</source>
        <translation>Extrahovať z -- nový kurzor</translation>
    </message>
    <message>
        <source>Extract From -- current cursor</source>
        <translation>Extrahovať z -- aktuálny kurzor</translation>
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
        <translation>Horný pohľad</translation>
    </message>
    <message>
        <source>Merged Top View</source>
        <translation>Zlúčený horný pohľad</translation>
    </message>
    <message>
        <source>End View</source>
        <translation>Čelný pohľad</translation>
    </message>
    <message>
        <source>C-Scan</source>
        <translation>C-Scan</translation>
    </message>
    <message>
        <source>Thickness B-Scan</source>
        <translation>Hrúbkový B-Scan</translation>
    </message>
    <message>
        <source>Merged C-Scan</source>
        <translation>Zlúčený C-Scan</translation>
    </message>
    <message>
        <source>&amp;Quick Properties</source>
        <translation>&amp;Rýchle vlastnosti</translation>
    </message>
</context>
<context>
    <name>LayoutFrame</name>
    <message>
        <source>No view</source>
        <translation>Žiadny pohľad</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nový súbor</translation>
    </message>
</context>
<context>
    <name>LayoutItemDefault</name>
    <message>
        <source>Drag-and-drop view here ...</source>
        <translation>Sem presuňte pohľad ...</translation>
    </message>
</context>
<context>
    <name>LayoutItemMeasurement</name>
    <message>
        <source>Add Measurement</source>
        <translation>Pridať meranie</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Merania</translation>
    </message>
</context>
<context>
    <name>LayoutItemSummary</name>
    <message>
        <source>Summary</source>
        <translation>Súhrn</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Skúška</translation>
    </message>
    <message>
        <source>Weld</source>
        <translation>Zvar</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Snímač dráhy</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Sonda</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skenovanie</translation>
    </message>
    <message>
        <source>Probe / Wedge %1</source>
        <translation>Sonda / klin %1</translation>
    </message>
    <message>
        <source>Scan %1</source>
        <translation>Skenovanie %1</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Sonda %1</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Názov súboru</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nový súbor</translation>
    </message>
    <message>
        <source>%1 per frame</source>
        <translation>%1 na rámec</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Dátum: %1</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Diel</translation>
    </message>
    <message>
        <source>Velocity ( %1: %2, %3: %4 )</source>
        <translation>Rýchlosť ( %1: %2, %3: %4 )</translation>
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
        <translation>%1D snímané</translation>
    </message>
    <message>
        <source>%1D Encoded ( Expected File Size : %2 )</source>
        <translation>%1D snímané ( očakávaná veľkosť súboru : %2 )</translation>
    </message>
    <message>
        <source>Probe / Wedge</source>
        <translation>Sonda / klin</translation>
    </message>
    <message>
        <source>Probe %1 ( 1D, %2 Elements, %3 )</source>
        <translation>Sonda %1 ( 1D, %2 prvkov, %3 )</translation>
    </message>
    <message>
        <source>Probe %1 ( 2D, %2x%3 Elements, %4 )</source>
        <translation>Sonda %1 ( 2D, %2x%3 prvkov, %4 )</translation>
    </message>
    <message>
        <source>Probe %1 ( %2, %3 )</source>
        <translation>Sonda %1 ( %2, %3 )</translation>
    </message>
    <message>
        <source>Model ( %1 )</source>
        <translation>Model ( %1 )</translation>
    </message>
    <message>
        <source>Error : %1</source>
        <translation>Chyba : %1</translation>
    </message>
    <message>
        <source>Wedge %1 ( Flat, %2 )</source>
        <translation>Klin %1 ( rovinný, %2 )</translation>
    </message>
    <message>
        <source>Wedge %1 ( Angular, %2, %3 %4, %5 %6 )</source>
        <translation>Klin %1 ( uhlový, %2, %3 %4, %5 %6 )</translation>
    </message>
    <message>
        <source>Wedge %1 ( Angular, %2, %3 %4 )</source>
        <translation>Klin %1 ( uhlový, %2, %3 %4 )</translation>
    </message>
    <message>
        <source>No Wedge</source>
        <translation>Bez klinu</translation>
    </message>
    <message>
        <source>Path ( Start %1, Range %2, %3 )</source>
        <translation>Dráha ( začiatok %1, rozsah %2, %3 )</translation>
    </message>
    <message>
        <source>Scan %1 ( %3, %2 %4 )</source>
        <translation>Skenovanie %1 ( %3, %2 %4 )</translation>
    </message>
    <message>
        <source>Angle ( Start %1, Stop %2, Resolution %3 )</source>
        <translation>Uhol ( začiatok %1, koniec %2, rozlíšenie %3 )</translation>
    </message>
    <message>
        <source>Elements Used ( TX %1-%2, RX %3-%4 )</source>
        <translation>Použité prvky ( vysielač %1-%2, prijímač %3-%4 )</translation>
    </message>
    <message>
        <source>Scan %1 ( %2, %3 )</source>
        <translation>Skenovanie %1 ( %2, %3 )</translation>
    </message>
    <message>
        <source>Angle ( Angle %1, %2 )</source>
        <translation>Uhol ( uhol %1, %2 )</translation>
    </message>
    <message>
        <source>Double Resolution</source>
        <translation>Dvojité rozlíšenie</translation>
    </message>
    <message>
        <source>Standard Resolution</source>
        <translation>Štandardné rozlíšenie</translation>
    </message>
    <message>
        <source>Element Used ( TX %1-%2, RX %3-%4 )</source>
        <translation>Použitý prvok ( vysielač %1-%2, prijímač %3-%4 )</translation>
    </message>
    <message>
        <source>Scan %1 ( %2 )</source>
        <translation>Skenovanie %1 ( %2 )</translation>
    </message>
</context>
<context>
    <name>Leaf</name>
    <message>
        <source>available choices don't include "%1"</source>
        <translation>dostupné možnosti nezahŕňajú "%1"</translation>
    </message>
    <message>
        <source>"%1" is not a valid selection</source>
        <translation>"%1" nie je platná voľba</translation>
    </message>
    <message>
        <source>item "%1" not found on %2</source>
        <translation>položka "%1" sa nenašla v %2</translation>
    </message>
    <message>
        <source>%1: "%2" is an invalid value</source>
        <translation>%1: "%2" je neplatná hodnota</translation>
    </message>
    <message>
        <source>%1: "%2" is out of range (min:"%3", max:"%4")</source>
        <translation>%1: "%2" je mimo rozsahu (min.:"%3", max.:"%4")</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žiadne</translation>
    </message>
</context>
<context>
    <name>LongWork</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>MainTabWidget</name>
    <message>
        <source>Sheet %1</source>
        <translation>Hárok %1</translation>
    </message>
    <message>
        <source>Rename sheet</source>
        <translation>Premenovať hárok</translation>
    </message>
    <message>
        <source>Enter the new name:</source>
        <translation>Zadajte nový názov:</translation>
    </message>
    <message>
        <source>Do you really want to clear sheet "%1" ?</source>
        <translation>Naozaj chcete vyprázdniť hárok "%1" ?</translation>
    </message>
    <message>
        <source>Do you really want to delete sheet "%1" ?</source>
        <translation>Naozaj chcete odstrániť hárok "%1" ?</translation>
    </message>
    <message>
        <source>Error copying sheet: %1</source>
        <translation>Chyba pri kopírovaní hárka: %1</translation>
    </message>
    <message>
        <source>Error copying sheet</source>
        <translation>Chyba pri kopírovaní hárka</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operácia nie je povolená</translation>
    </message>
    <message>
        <source>Cannot save empty layout.</source>
        <translation>Prázdne rozloženie nemožno uložiť.</translation>
    </message>
    <message>
        <source>This layout could not be saved because it contains views extracted from multiple files.  To save your current session, use "File-&gt;Save Session" instead.</source>
        <translation>Toto rozloženie nemožno uložiť, pretože obsahuje pohľady extrahované z viacerých súborov.  Na uloženie aktuálnej relácie použite "Súbor-&gt;Uložiť reláciu".</translation>
    </message>
    <message>
        <source>Cannot save config layout.</source>
        <translation>Rozloženie konfigurácie nemožno uložiť.</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Operácia nie je podporovaná</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Uložiť rozloženie</translation>
    </message>
    <message>
        <source>Error while saving layout:
</source>
        <translation>Chyba pri ukladaní rozloženia:
</translation>
    </message>
    <message>
        <source>Could not create directory %1.</source>
        <translation>Nemožno vytvoriť priečinok %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
</context>
<context>
    <name>Menu_Category</name>
    <message>
        <source>Report Info</source>
        <translation>Informácie protokolu</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Nastavenia protokolu</translation>
    </message>
    <message>
        <source>Hardware Settings</source>
        <translation>Nastavenia hardvéru</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Ponuky</translation>
    </message>
    <message>
        <source>GPIO/Trundler</source>
        <translation>GPIO/vozík</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Anotácie</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Zobrazenie</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieť</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Podpora</translation>
    </message>
    <message>
        <source>Scan Axis</source>
        <translation>Os skenovania</translation>
    </message>
    <message>
        <source>Index Axis</source>
        <translation>Os posuvu</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Štatistika</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>Identifiers</source>
        <translation>Identifikátory</translation>
    </message>
    <message>
        <source>Weld Geometry</source>
        <translation>Geometria zvaru</translation>
    </message>
    <message>
        <source>Calibration Block</source>
        <translation>Kalibračná mierka</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Adv. Settings</source>
        <translation>Rozšírené nastavenia</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Zosilnenie</translation>
    </message>
    <message>
        <source>Acquisition Area</source>
        <translation>Oblasť zberu dát</translation>
    </message>
    <message>
        <source>Focusing</source>
        <translation>Fokusácia</translation>
    </message>
    <message>
        <source>TX</source>
        <translation>Vysielač</translation>
    </message>
    <message>
        <source>RX</source>
        <translation>Prijímač</translation>
    </message>
    <message>
        <source>Probe Connect</source>
        <translation>Pripojenie sondy</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Prvky</translation>
    </message>
    <message>
        <source>TOFD</source>
        <translation>TOFD</translation>
    </message>
    <message>
        <source>Straightening</source>
        <translation>Vyrovnanie</translation>
    </message>
    <message>
        <source>LW Removal</source>
        <translation>Odstránenie LV</translation>
    </message>
    <message>
        <source>DGS Options</source>
        <translation>Možnosti DGS</translation>
    </message>
    <message>
        <source>DAC Options</source>
        <translation>Možnosti DAC</translation>
    </message>
    <message>
        <source>Sizing Curves</source>
        <translation>Krivky určovania veľkosti</translation>
    </message>
    <message>
        <source>Velocity Calibration</source>
        <translation>Kalibrácia rýchlosti</translation>
    </message>
    <message>
        <source>Wedge Delay Calibration</source>
        <translation>Kalibrácia oneskorenia klinu</translation>
    </message>
    <message>
        <source>Sensitivity Calibration</source>
        <translation>Kalibrácia citlivosti</translation>
    </message>
    <message>
        <source>Encoding Area</source>
        <translation>Snímaná oblasť</translation>
    </message>
    <message>
        <source>Probe/Wedge %1</source>
        <translation>Sonda/klin %1</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poloha</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Merania</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Data Extraction</source>
        <translation>Extrakcia dát</translation>
    </message>
    <message>
        <source>Overlays</source>
        <translation>Prekrytia</translation>
    </message>
    <message>
        <source>Rulers &amp; Grids</source>
        <translation>Pravítka a mriežky</translation>
    </message>
    <message>
        <source>Palette Properties</source>
        <translation>Vlastnosti palety</translation>
    </message>
    <message>
        <source>Scroll &amp; Zoom</source>
        <translation>Posúvanie a priblíženie</translation>
    </message>
    <message>
        <source>Graph Options</source>
        <translation>Možnosti grafu</translation>
    </message>
    <message>
        <source>Beams</source>
        <translation>Zväzky</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Merania</translation>
    </message>
    <message>
        <source>Reference A-Scan</source>
        <translation>Referenčný A-Scan</translation>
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
        <translation>%1 je odporúčaná vzorkovacia frekvencia pre túto sondu.</translation>
    </message>
</context>
<context>
    <name>PaletteColor</name>
    <message>
        <source>Enter the position</source>
        <translation>Zadajte polohu</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Poloha:</translation>
    </message>
</context>
<context>
    <name>PaletteRuler</name>
    <message>
        <source>&amp;Shrink</source>
        <translation>&amp;Zúžiť</translation>
    </message>
    <message>
        <source>&amp;Expand</source>
        <translation>&amp;Rozšíriť</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Obnoviť</translation>
    </message>
    <message>
        <source>&amp;Palette Editor</source>
        <translation>&amp;Editor palety</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Vlastnosti</translation>
    </message>
</context>
<context>
    <name>PalettesDialogPrivate</name>
    <message>
        <source>&amp;New Palette</source>
        <translation>&amp;Nová paleta</translation>
    </message>
    <message>
        <source>&amp;Import Palette</source>
        <translation>&amp;Importovať paletu</translation>
    </message>
    <message>
        <source>&amp;Export Palette</source>
        <translation>&amp;Exportovať paletu</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavrieť</translation>
    </message>
    <message>
        <source>New Palette</source>
        <translation>Nová paleta</translation>
    </message>
    <message>
        <source>Can't save palette, error: %1</source>
        <translation>Paletu nemožno uložiť, chyba: %1</translation>
    </message>
    <message>
        <source>Palette '%1' saved as '%2'.</source>
        <translation>Paleta '%1' bola uložená ako '%2'.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Palette renamed to '%1'.</source>
        <translation>Paleta bola premenovaná na '%1'.</translation>
    </message>
    <message>
        <source>Save As New Palette</source>
        <translation>Uložiť ako novú paletu</translation>
    </message>
    <message>
        <source>Palette name:</source>
        <translation>Názov palety:</translation>
    </message>
    <message>
        <source>Palette Editor</source>
        <translation>Editor palety</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>Palette Name:</source>
        <translation>Názov palety:</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Premenovať...</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Mierka:</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Žiadne dáta</translation>
    </message>
    <message>
        <source>No IFT</source>
        <translation>Bez IFT</translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation>Filtrované</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Uložiť ako...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>The palette has been modified.</source>
        <translation>Paleta bola zmenená.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Chcete uložiť zmeny?</translation>
    </message>
    <message>
        <source>&amp;Discard Changes</source>
        <translation>&amp;Zahodiť zmeny</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Zru&amp;šiť</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložiť</translation>
    </message>
    <message>
        <source>Open Palette File</source>
        <translation>Otvoriť súbor palety</translation>
    </message>
    <message>
        <source>Xml Files (*.xml)</source>
        <translation>Súbory XML (*.xml)</translation>
    </message>
    <message>
        <source>Empty palette: Palette must have at least 2 color elements.</source>
        <translation>Prázdna paleta: paleta musí mať aspoň 2 farebné prvky.</translation>
    </message>
    <message>
        <source>Palette file '%1' loaded.</source>
        <translation>Súbor palety '%1' bol načítaný.</translation>
    </message>
    <message>
        <source>Palette file '%1' could not be imported.</source>
        <translation>Súbor palety '%1' nemožno importovať.</translation>
    </message>
    <message>
        <source>Rename Palette</source>
        <translation>Premenovať paletu</translation>
    </message>
    <message>
        <source>Save Palette As</source>
        <translation>Uložiť paletu ako</translation>
    </message>
    <message>
        <source>Xml files (*.xml)</source>
        <translation>Súbory XML (*.xml)</translation>
    </message>
</context>
<context>
    <name>ParamDoc</name>
    <message>
        <source>Load XML file.</source>
        <translation>Načítať súbor XML.</translation>
    </message>
    <message>
        <source>No Parameter file specified.</source>
        <translation>Nie je zadaný súbor parametrov.</translation>
    </message>
    <message>
        <source>Parameter file %1 doesn't exist.</source>
        <translation>Súbor parametrov %1 neexistuje.</translation>
    </message>
    <message>
        <source>Entry %1 not a file.</source>
        <translation>Položka %1 nie je súbor.</translation>
    </message>
    <message>
        <source>Parameter file %1 is not readable.</source>
        <translation>Súbor parametrov %1 nemožno čítať.</translation>
    </message>
    <message>
        <source>Parameter file %1 could not be opened.</source>
        <translation>Súbor parametrov %1 nemožno otvoriť.</translation>
    </message>
    <message>
        <source>Parameter file %1 XML parsing error: %2 at %3:%4.</source>
        <translation>Chyba syntaxe XML v súbore parametrov %1: %2 na %3:%4.</translation>
    </message>
    <message>
        <source>Cannot save the parameter document: "%1" is not a valid XML element name (%2).</source>
        <translation>Dokument parametrov nemožno uložiť: "%1" nie je platný názov prvku XML (%2).</translation>
    </message>
    <message>
        <source>Save %1 to XML file.</source>
        <translation>Uložiť %1 do súboru XML.</translation>
    </message>
</context>
<context>
    <name>ParamItemDelegate</name>
    <message>
        <source>%1: %2 is out of range (min: %3, max: %4), limited to %5</source>
        <translation>%1: %2 je mimo rozsahu (min.: %3, max.: %4), obmedzené na %5</translation>
    </message>
</context>
<context>
    <name>ParamListView</name>
    <message>
        <source>Load</source>
        <translation>Načítať</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to replace it?</source>
        <translation>Súbor %1 už existuje.
Chcete ho nahradiť?</translation>
    </message>
</context>
<context>
    <name>Paremeter::BeamIntersectionDepth</name>
    <message>
        <source>Beam Inter</source>
        <translation>Prieseč. zväzkov</translation>
    </message>
    <message>
        <source>Beam Intersection</source>
        <translation>Priesečník zväzkov</translation>
    </message>
    <message>
        <source>Beam intersection depth.</source>
        <translation>Hĺbka priesečníka zväzkov.</translation>
    </message>
</context>
<context>
    <name>Paremeter::BeamIntersectionDepthPct</name>
    <message>
        <source>Beam Inter Pct</source>
        <translation>Prieseč. zväzkov %</translation>
    </message>
    <message>
        <source>Beam Intersection Percentage</source>
        <translation>Priesečník zväzkov v percentách</translation>
    </message>
    <message>
        <source>Beam intersection depth percentage.</source>
        <translation>Hĺbka priesečníka zväzkov v percentách.</translation>
    </message>
</context>
<context>
    <name>PreferenceDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Predvoľby</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>You need to restart the application to see these changes.</source>
        <translation>Na zobrazenie týchto zmien musíte aplikáciu reštartovať.</translation>
    </message>
</context>
<context>
    <name>ProbeParamListView</name>
    <message>
        <source>Load file</source>
        <translation>Načítať súbor</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Uložiť súbor</translation>
    </message>
</context>
<context>
    <name>ProbesPinOverlap</name>
    <message>
        <source>Some PA probes are mapped to the same pins, adjust Probe First Element Pin #.</source>
        <translation>Niektoré sondy PA sú priradené k rovnakým kolíkom, upravte kolík prvého prvku sondy (#).</translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>This product does not support Mono Element setups.</source>
        <translation>Tento produkt nepodporuje jednoprvkové nastavenia.</translation>
    </message>
    <message>
        <source>This product does not support Phased Array setups.</source>
        <translation>Tento produkt nepodporuje nastavenia s fázovaným poľom.</translation>
    </message>
    <message>
        <source>Quantity of PA probes is over the limit of %1.</source>
        <translation>Počet sond PA prekračuje limit %1.</translation>
    </message>
    <message>
        <source>Quantity of Mono-Element (incl. TOFD) probes is over the limit of %1.</source>
        <translation>Počet jednoprvkových sond (vrátane TOFD) prekračuje limit %1.</translation>
    </message>
    <message>
        <source>Quantity of probes is over the limit of %1.</source>
        <translation>Počet sond prekračuje limit %1.</translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>View Properties</source>
        <translation>Vlastnosti pohľadu</translation>
    </message>
    <message>
        <source>Cursor Properties</source>
        <translation>Vlastnosti kurzora</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Vlastnosti</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Parse error at line %1, 
 column %2:
%3</source>
        <translation>Chyba syntaxe na riadku %1, 
 stĺpec %2:
%3</translation>
    </message>
    <message>
        <source>Error writing to file %1:
%2</source>
        <translation>Chyba pri zápise do súboru %1:
%2</translation>
    </message>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>prvky vnorené hlbšie ako %1 úrovní</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2</source>
        <translation>Nemožno otvoriť súbor %1:
%2</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 File</source>
        <translation>Súbor %1</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všetky súbory (*)</translation>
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
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Uložiť všetko</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>Án&amp;o</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Áno pre &amp;všetky</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Nie pre všetk&amp;o</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Prerušiť</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Skúsiť znova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorovať</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodiť</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nastaviť pôvodné</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Obnoviť štandardné</translation>
    </message>
</context>
<context>
    <name>RecordingDevice</name>
    <message>
        <source>Recording device is running low on disk space (%1 Mbytes available). Consider using another device.</source>
        <translation>Na záznamovom zariadení dochádza miesto (k dispozícii %1 MB). Zvážte použitie iného zariadenia.</translation>
    </message>
</context>
<context>
    <name>RecordingRecovery</name>
    <message>
        <source>Unrecovered recordings</source>
        <translation>Neobnovené záznamy</translation>
    </message>
    <message>
        <source>A recording was interrupted before it was saved:
%1

Recover it? It opens as a new data file with every frame up to its last checkpoint. If not, it is kept in "%2".</source>
        <translation>Záznam bol prerušený skôr, než sa uložil:
%1

Obnoviť ho? Otvorí sa ako nový dátový súbor so všetkými rámcami až po posledný kontrolný bod. Ak nie, ponechá sa v "%2".</translation>
    </message>
    <message>
        <source>Recover recording</source>
        <translation>Obnoviť záznam</translation>
    </message>
    <message>
        <source>Recovering %1...</source>
        <translation>Obnovuje sa %1...</translation>
    </message>
    <message>
        <source>The recording %1 could not be recovered and stays where it is: %2</source>
        <translation>Záznam %1 sa nepodarilo obnoviť a zostáva tam, kde je: %2</translation>
    </message>
    <message>
        <source>The recording %1 could not be recovered. It is kept as %2.</source>
        <translation>Záznam %1 sa nepodarilo obnoviť. Je uchovaný ako %2.</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>Create Report</source>
        <translation>Vytvoriť protokol</translation>
    </message>
    <message>
        <source>Report logo:</source>
        <translation>Logo protokolu:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žiadne</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otvoriť súbor</translation>
    </message>
    <message>
        <source>Image files (*.png *.bmp *.jpg)</source>
        <translation>Obrázkové súbory (*.png *.bmp *.jpg)</translation>
    </message>
    <message>
        <source>Could not import file %1: %2</source>
        <translation>Súbor %1 nemožno importovať: %2</translation>
    </message>
</context>
<context>
    <name>ReportMsg</name>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>BPL</source>
        <translation>BPL</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Hĺbka</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitúda</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Uhol</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Zväzok</translation>
    </message>
    <message>
        <source>Scan Frame</source>
        <translation>Rámec skenovania</translation>
    </message>
    <message>
        <source>Index Frame</source>
        <translation>Rámec posuvu</translation>
    </message>
    <message>
        <source>Scan Axis</source>
        <translation>Os skenovania</translation>
    </message>
    <message>
        <source>Index Axis</source>
        <translation>Os posuvu</translation>
    </message>
    <message>
        <source>Cross (SD/Depth)</source>
        <translation>Kríž (SD/hĺbka)</translation>
    </message>
    <message>
        <source>Cross (SD/ScanDist)</source>
        <translation>Kríž (SD/vzd. sken.)</translation>
    </message>
    <message>
        <source>Cross (Depth/ScanDist)</source>
        <translation>Kríž (hĺbka/vzd. sken.)</translation>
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
        <translation>Špička</translation>
    </message>
    <message>
        <source>[Top, Left]</source>
        <translation>[Hore, vľavo]</translation>
    </message>
    <message>
        <source>[Bot, Right]</source>
        <translation>[Dole, vpravo]</translation>
    </message>
    <message>
        <source>(Peak)</source>
        <translation>(Špička)</translation>
    </message>
    <message>
        <source>(Flank)</source>
        <translation>(Hrana)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>neuv.</translation>
    </message>
    <message>
        <source>L: %1</source>
        <translation>D: %1</translation>
    </message>
    <message>
        <source>Delta (%1-%2)</source>
        <translation>Delta (%1-%2)</translation>
    </message>
    <message>
        <source>File Vers.</source>
        <translation>Verzia súboru</translation>
    </message>
    <message>
        <source>Data File Vers.</source>
        <translation>Verzia dát. súboru</translation>
    </message>
    <message>
        <source>Inspection Date</source>
        <translation>Dátum skúšky</translation>
    </message>
    <message>
        <source>Legend :</source>
        <translation>Legenda :</translation>
    </message>
    <message>
        <source>Abbrev.</source>
        <translation>Skratka</translation>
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
        <translation>Popis</translation>
    </message>
    <message>
        <source>Path Length</source>
        <translation>Dĺžka dráhy</translation>
    </message>
    <message>
        <source>Surface Dist.</source>
        <translation>Povrch. vzd.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dĺžka</translation>
    </message>
    <message>
        <source>Scan </source>
        <translation>Skenovanie </translation>
    </message>
    <message>
        <source> Cursor</source>
        <translation> kurzor</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Peak </source>
        <translation>Špička </translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kríž</translation>
    </message>
    <message>
        <source>DLT(%1 %3, %2 %4)</source>
        <translation>DLT(%1 %3, %2 %4)</translation>
    </message>
    <message>
        <source>Software: %1</source>
        <translation>Softvér: %1</translation>
    </message>
    <message>
        <source>, Unit serial #: %1</source>
        <translation>, výrobné č. prístroja: %1</translation>
    </message>
    <message>
        <source>Inspection Report</source>
        <translation>Protokol o skúške</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Strana %1</translation>
    </message>
    <message>
        <source>(End)</source>
        <translation>(Koniec)</translation>
    </message>
    <message>
        <source>Scan %1</source>
        <translation>Skenovanie %1</translation>
    </message>
    <message>
        <source>Signal Processing*</source>
        <translation>Spracovanie signálu*</translation>
    </message>
    <message>
        <source>Gain, Ref</source>
        <translation>Zosilnenie, ref.</translation>
    </message>
    <message>
        <source>Start/Stop Path</source>
        <translation>Počiat./koncová dráha</translation>
    </message>
    <message>
        <source>Focal [Type, Dist]</source>
        <translation>Fokus [typ, vzd.]</translation>
    </message>
    <message>
        <source>Start/Stop Angle</source>
        <translation>Počiat./koncový uhol</translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation>Ohnisková vzdialenosť</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Skúška</translation>
    </message>
    <message>
        <source>Info %1</source>
        <translation>Informácia %1</translation>
    </message>
    <message>
        <source>Encoder Info</source>
        <translation>Informácie o snímači dráhy</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Diel</translation>
    </message>
    <message>
        <source>Warning Messages</source>
        <translation>Varovné správy</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Sonda %1</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Encoder parameters</source>
        <translation>Parametre snímača dráhy</translation>
    </message>
    <message>
        <source>DGS Parameters</source>
        <translation>Parametre DGS</translation>
    </message>
    <message>
        <source>Weld %1</source>
        <translation>Zvar %1</translation>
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
        <translation>Rozsah uhlov zóny</translation>
    </message>
    <message>
        <source>Calibration zone angle range.</source>
        <translation>Rozsah uhlov kalibračnej zóny.</translation>
    </message>
</context>
<context>
    <name>SScan::CalibrationZoneAngleStart</name>
    <message>
        <source>Zone Angle Start</source>
        <translation>Počiatočný uhol zóny</translation>
    </message>
    <message>
        <source>Calibration zone starting angle.</source>
        <translation>Počiatočný uhol kalibračnej zóny.</translation>
    </message>
</context>
<context>
    <name>Sampling</name>
    <message>
        <source>Suggesting sampling resolution between %1 and %2.</source>
        <translation>Odporúčané rozlíšenie vzorkovania je medzi %1 a %2.</translation>
    </message>
    <message>
        <source>%1 samples/%3 may create large data files (sugg. under %2).</source>
        <translation>%1 vzoriek/%3 môže vytvoriť veľké dátové súbory (odpor. pod %2).</translation>
    </message>
    <message>
        <source>%1 samples/%3 is a low sampling resolution (sugg. above %2).</source>
        <translation>%1 vzoriek/%3 je nízke rozlíšenie vzorkovania (odpor. nad %2).</translation>
    </message>
</context>
<context>
    <name>SaveFilesDialog</name>
    <message>
        <source>Save Changes</source>
        <translation>Uložiť zmeny</translation>
    </message>
    <message>
        <source>The following files have unsaved changes.  Select files to save:</source>
        <translation>Nasledujúce súbory majú neuložené zmeny.  Vyberte súbory na uloženie:</translation>
    </message>
    <message>
        <source>Do not Save</source>
        <translation>Neukladať</translation>
    </message>
    <message>
        <source>&lt;New File&gt;</source>
        <translation>&lt;Nový súbor&gt;</translation>
    </message>
    <message>
        <source>recovered, not yet saved</source>
        <translation>obnovený, zatiaľ neuložený</translation>
    </message>
    <message>
        <source>The following files are not saved yet or have unsaved changes.  Select files to save:</source>
        <translation>Nasledujúce súbory ešte nie sú uložené alebo majú neuložené zmeny.  Vyberte súbory na uloženie:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Uložiť všetko</translation>
    </message>
    <message>
        <source>Save Selected</source>
        <translation>Uložiť vybrané</translation>
    </message>
</context>
<context>
    <name>SaveLayoutDialog</name>
    <message>
        <source>Layout Properties</source>
        <translation>Vlastnosti rozloženia</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
</context>
<context>
    <name>SaveSessionDialog</name>
    <message>
        <source>Save Session...</source>
        <translation>Uložiť reláciu...</translation>
    </message>
    <message>
        <source>Do not Save</source>
        <translation>Neukladať</translation>
    </message>
</context>
<context>
    <name>Scan::WaveMode</name>
    <message>
        <source>Using selected wave mode, given the current wedge (%1) and the part velocities, the refracted beam doesn't penetrate material.</source>
        <translation>Pri zvolenom druhu vlny, aktuálnom kline (%1) a rýchlostiach v diele lomený zväzok neprenikne do materiálu.</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneBeamRange</name>
    <message>
        <source>Zone Beam Range</source>
        <translation>Rozsah zväzkov zóny</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneBeamStart</name>
    <message>
        <source>Zone Beam Start</source>
        <translation>Počiatočný zväzok zóny</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneUserRange</name>
    <message>
        <source>Box Range Depth</source>
        <translation>Rozsah hĺbky rámčeka</translation>
    </message>
    <message>
        <source>Box Range Path</source>
        <translation>Rozsah dráhy rámčeka</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneUserStart</name>
    <message>
        <source>Box Start Depth</source>
        <translation>Počiatočná hĺbka rámčeka</translation>
    </message>
    <message>
        <source>Box Start Path</source>
        <translation>Počiatočná dráha rámčeka</translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayCorrection</name>
    <message>
        <source>%1 of %2: FL %3 doesn't intersect</source>
        <translation>%1 z %2: FZ %3 sa nepretína</translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayReference</name>
    <message>
        <source>Reference Path</source>
        <translation>Referenčná dráha</translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayTolerance</name>
    <message>
        <source>Tolerance Path</source>
        <translation>Tolerancia dráhy</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Unable to load layout</source>
        <translation>Rozloženie nemožno načítať</translation>
    </message>
    <message>
        <source>The layout has no sheet %1.</source>
        <translation>Rozloženie nemá hárok %1.</translation>
    </message>
    <message>
        <source>Unable to load layout: Would create too many views.</source>
        <translation>Rozloženie nemožno načítať: vytvorilo by príliš veľa pohľadov.</translation>
    </message>
    <message>
        <source>Unable to load layout: It was made for other scans than those of this file.</source>
        <translation>Rozloženie nemožno načítať: bolo vytvorené pre iné skenovania, než má tento súbor.</translation>
    </message>
    <message>
        <source>Configuration details</source>
        <translation>Podrobnosti konfigurácie</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dáta</translation>
    </message>
    <message>
        <source>Data Options</source>
        <translation>Možnosti dát</translation>
    </message>
    <message>
        <source>Can generate large files</source>
        <translation>Môže vytvoriť veľké súbory</translation>
    </message>
    <message>
        <source>Data Format:</source>
        <translation>Formát dát:</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitúda</translation>
    </message>
    <message>
        <source>Raw Data</source>
        <translation>Surové dáta</translation>
    </message>
    <message>
        <source>Scan(s):</source>
        <translation>Skenovanie(a):</translation>
    </message>
    <message>
        <source>All scan(s)</source>
        <translation>Všetky skenovania</translation>
    </message>
    <message>
        <source>Frame from:</source>
        <translation>Rámec od:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>do:</translation>
    </message>
    <message>
        <source>FL from:</source>
        <translation>FZ od:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Export CSV to...</source>
        <translation>Exportovať CSV do...</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Nemožno zapísať %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Nemožno zapísať %1</translation>
    </message>
    <message>
        <source>Error creating report file.</source>
        <translation>Chyba pri vytváraní súboru protokolu.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Save report as...</source>
        <translation>Uložiť protokol ako...</translation>
    </message>
    <message>
        <source>Report files (*.pdf)</source>
        <translation>Súbory protokolov (*.pdf)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 už existuje.
Chcete ho nahradiť?</translation>
    </message>
    <message>
        <source>In Progress... Please wait...</source>
        <translation>Prebieha... Čakajte, prosím...</translation>
    </message>
</context>
<context>
    <name>SheetTabsPlaceholder</name>
    <message>
        <source>Sheet %1</source>
        <translation>Hárok %1</translation>
    </message>
</context>
<context>
    <name>SizingCurveCommands</name>
    <message>
        <source>No sizing curve of this kind.</source>
        <translation>Žiadna krivka určovania veľkosti tohto druhu.</translation>
    </message>
    <message>
        <source>This sizing curve needs a fully rectified signal: set the scan's rectification to Full.</source>
        <translation>Táto krivka určovania veľkosti vyžaduje plne usmernený signál: nastavte usmernenie skenovania na Plné.</translation>
    </message>
    <message>
        <source>The scan refused this sizing curve.</source>
        <translation>Skenovanie odmietlo túto krivku určovania veľkosti.</translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors.</source>
        <translation>Dosiahli ste najväčší počet kurzorov.</translation>
    </message>
    <message>
        <source>Add a DAC, DGS or TCG curve to the A-scan first (Add Cursor).</source>
        <translation>Najprv pridajte k A-scanu krivku DAC, DGS alebo TCG (Pridať kurzor).</translation>
    </message>
    <message>
        <source>The echo in the reference gate already had a point on the curve: that point was measured again. Move the reference gate to the next echo to add a point.</source>
        <translation>Echo v referenčnej clone už malo bod na krivke: tento bod bol nameraný znova. Ak chcete pridať bod, posuňte referenčnú clonu na ďalšie echo.</translation>
    </message>
</context>
<context>
    <name>UtDataFileReader</name>
    <message>
        <source>A frame of the file cannot be read.
%1</source>
        <translation>Snímku súboru nemožno prečítať.
%1</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>Chyba čítania</translation>
    </message>
</context>
<context>
    <name>VelocityCalibration</name>
    <message>
        <source>%1 moved with the velocity from start %2, width %3 to start %4, width %5.</source>
        <translation>%1 sa posunula s rýchlosťou zo začiatku %2, šírky %3 na začiatok %4, šírku %5.</translation>
    </message>
    <message>
        <source>Its end passed the end of the range (%1) and was cut at %2.</source>
        <translation>Jeho koniec presahoval koniec rozsahu (%1) a bol orezaný na %2.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: no view.</source>
        <translation>Rýchlosť nemožno kalibrovať: žiadny pohľad.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the A-scan needs two gates, one on the echo of each reference reflector.</source>
        <translation>Rýchlosť nemožno kalibrovať: A-scan potrebuje dve clony, po jednej na echu každého referenčného reflektora.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: no echo was detected in gate %1.</source>
        <translation>Rýchlosť nemožno kalibrovať: v clone %1 sa nezistilo žiadne echo.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the echoes give %1 mm/µs, which no material has. Check the gates and the reference reflectors.</source>
        <translation>Rýchlosť nemožno kalibrovať: echá dávajú %1 mm/µs, čo nemá žiadny materiál. Skontrolujte clony a referenčné reflektory.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: %1</source>
        <translation>Rýchlosť nemožno kalibrovať: %1</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the configuration refused %1 mm/µs.</source>
        <translation>Rýchlosť nemožno kalibrovať: konfigurácia odmietla %1 mm/µs.</translation>
    </message>
    <message>
        <source>The gates could not be checked against the end of the range: %1</source>
        <translation>Brány sa nepodarilo overiť voči koncu rozsahu: %1</translation>
    </message>
</context>
<context>
    <name>View2dData::MasterCursor</name>
    <message>
        <source>Data Gate</source>
        <translation>Dátová clona</translation>
    </message>
    <message>
        <source>Gate used for data extraction.</source>
        <translation>Clona použitá na extrakciu dát.</translation>
    </message>
</context>
<context>
    <name>View2dData::ReferenceCursor</name>
    <message>
        <source>Reference Gate</source>
        <translation>Referenčná clona</translation>
    </message>
    <message>
        <source>Gate to use for reference extraction.</source>
        <translation>Clona na extrakciu referencie.</translation>
    </message>
</context>
<context>
    <name>ViewsAndExtractionsTreeView</name>
    <message>
        <source>Rename Layout</source>
        <translation>Premenovať rozloženie</translation>
    </message>
    <message>
        <source>Error while saving layout:
</source>
        <translation>Chyba pri ukladaní rozloženia:
</translation>
    </message>
    <message>
        <source>Do you really want to delete layout "%1" ?</source>
        <translation>Naozaj chcete odstrániť rozloženie "%1" ?</translation>
    </message>
    <message>
        <source>Could not delete file %1</source>
        <translation>Nemožno odstrániť súbor %1</translation>
    </message>
</context>
<context>
    <name>WedgeParamListView</name>
    <message>
        <source>Load file</source>
        <translation>Načítať súbor</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Uložiť súbor</translation>
    </message>
</context>
<context>
    <name>WedgePosition::MasterProbeName</name>
    <message>
        <source>The probe to follow.</source>
        <translation>Sonda, ktorú treba sledovať.</translation>
    </message>
</context>
<context>
    <name>YCurveCursorSizing</name>
    <message>
        <source>The echo against the curve at the reference gain, compensated for the gain above it. With reference correction off the curve is drawn at the reference gain.</source>
        <translation>Echo voči krivke pri referenčnom zosilnení, kompenzované o zosilnenie nad ním. Bez referenčnej korekcie sa krivka kreslí pri referenčnom zosilnení.</translation>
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
        <translation>Nedá sa pridať bod TCG, nenašla sa referenčná clona.</translation>
    </message>
    <message>
        <source>Unable to add TCG point, no peak was detected in the reference gate %1.</source>
        <translation>Nedá sa pridať bod TCG, v referenčnej clone %1 sa nezistil žiadny vrchol.</translation>
    </message>
    <message>
        <source>Unable to add TCG point, the previous point is still being acquired.</source>
        <translation>Nedá sa pridať bod TCG, predchádzajúci bod sa ešte zaznamenáva.</translation>
    </message>
    <message>
        <source>Unable to add TCG point, the scan keeps no TCG curve for this beam.</source>
        <translation>Nedá sa pridať bod TCG, sken nemá pre tento lúč krivku TCG.</translation>
    </message>
</context>
<context>
    <name>YInstrumentToolbar</name>
    <message>
        <source>New File</source>
        <translation>Nový súbor</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žiadne</translation>
    </message>
</context>
<context>
    <name>YInstrumentToolbarWidget</name>
    <message>
        <source>Views</source>
        <translation>Pohľady</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Skúška</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Diel</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Sonda</translation>
    </message>
    <message>
        <source>Wedge</source>
        <translation>Klin</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skenovanie</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Snímač dráhy</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Merania</translation>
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
        <translation>S/A/Horný pohľad</translation>
    </message>
    <message>
        <source>A/TOFD</source>
        <translation>A/TOFD</translation>
    </message>
    <message>
        <source>3D/Summary</source>
        <translation>3D/Súhrn</translation>
    </message>
    <message>
        <source>S/A/D</source>
        <translation>S/A/D</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Hrúbka</translation>
    </message>
    <message>
        <source>A/C</source>
        <translation>A/C</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrácia</translation>
    </message>
    <message>
        <source>S/Merged</source>
        <translation>S/Zlúčené</translation>
    </message>
    <message>
        <source>S/Merged Top</source>
        <translation>S/Zlúčený horný pohľad</translation>
    </message>
    <message>
        <source>A sectorial view and an A-scan for each phased-array scan, an A-scan for each conventional scan and a TOFD view for each TOFD scan.</source>
        <translation>Sektorový pohľad a A-zobrazenie pre každé skenovanie s fázovaným poľom, A-zobrazenie pre každé konvenčné skenovanie a pohľad TOFD pre každé skenovanie TOFD.</translation>
    </message>
    <message>
        <source>Sectorial, A-scan and B-scan views of each phased-array scan following its angular cursor; A-scan and B-scan of each conventional scan; TOFD view and A-scan of each TOFD scan.</source>
        <translation>Sektorový pohľad, A-zobrazenie a B-zobrazenie každého skenovania s fázovaným poľom, ktoré sledujú jeho uhlový kurzor; A-zobrazenie a B-zobrazenie každého konvenčného skenovania; pohľad TOFD a A-zobrazenie každého skenovania TOFD.</translation>
    </message>
    <message>
        <source>Sectorial, A-scan, B-scan and C-scan views of each phased-array scan, linked by its angular cursor and its A-scan gate; A-scan and C-scan of each conventional scan; TOFD view of each TOFD scan.</source>
        <translation>Sektorový pohľad, A-zobrazenie, B-zobrazenie a C-zobrazenie každého skenovania s fázovaným poľom, prepojené jeho uhlovým kurzorom a clonou jeho A-zobrazenia; A-zobrazenie a C-zobrazenie každého konvenčného skenovania; pohľad TOFD každého skenovania TOFD.</translation>
    </message>
    <message>
        <source>Sectorial view, A-scan and top view of each phased-array scan, the top view over the whole area its beams cover; A-scan of each conventional scan; TOFD view of each TOFD scan.</source>
        <translation>Sektorový pohľad, A-zobrazenie a pohľad zhora každého skenovania s fázovaným poľom, pohľad zhora na celú plochu, ktorú pokrývajú jeho zväzky; A-zobrazenie každého konvenčného skenovania; pohľad TOFD každého skenovania TOFD.</translation>
    </message>
    <message>
        <source>A TOFD view and its A-scan for each TOFD scan, beside the sectorial views and A-scans of the other scans.</source>
        <translation>Pohľad TOFD a jeho A-zobrazenie pre každé skenovanie TOFD vedľa sektorových pohľadov a A-zobrazení ostatných skenovaní.</translation>
    </message>
    <message>
        <source>The main view of each scan beside the 3D overall view, the summary page and the measurement table.</source>
        <translation>Hlavný pohľad každého skenovania vedľa celkového 3D pohľadu, súhrnnej strany a tabuľky meraní.</translation>
    </message>
    <message>
        <source>Sectorial or A-scan view with the D-scan of the scan, for two-axis encoded inspections.</source>
        <translation>Sektorový pohľad alebo A-zobrazenie s D-zobrazením skenovania, pre kontroly kódované v dvoch osiach.</translation>
    </message>
    <message>
        <source>The thickness B-scan of the scan below its main view and its gated A-scan, with the minimum, maximum, mean and current thickness, for inspections with a 0 degree beam.</source>
        <translation>B-zobrazenie hrúbky skenovania pod jeho hlavným pohľadom a A-zobrazením s clonou, s minimálnou, maximálnou, priemernou a aktuálnou hrúbkou, pre kontroly so zväzkom 0 stupňov.</translation>
    </message>
    <message>
        <source>A-scan and C-scan of each conventional scan, with no sectorial view.</source>
        <translation>A-zobrazenie a C-zobrazenie každého konvenčného skenovania, bez sektorového pohľadu.</translation>
    </message>
    <message>
        <source>The calibration of a single scan: its A-scan with two gates for the echoes of the reference reflectors; for a phased-array scan also its sectorial view and the wedge delay and sensitivity curves of all its beams.</source>
        <translation>Kalibrácia jedného skenovania: jeho A-zobrazenie s dvoma clonami pre echá referenčných reflektorov; pri skenovaní s fázovaným poľom aj jeho sektorový pohľad a krivky oneskorenia klinu a citlivosti všetkých jeho zväzkov.</translation>
    </message>
    <message>
        <source>The sectorial view of each phased-array scan, the A-scan of the first with the gate of the merged C-scan, and the merged C-scan and merged top view, which place every index position of a two-axis raster, of one scan or joined from several.</source>
        <translation>Sektorový pohľad každého skenovania s fázovaným poľom, A-zobrazenie prvého s clonou zlúčeného C-zobrazenia a zlúčené C-zobrazenie a zlúčený pohľad zhora, ktoré umiestnia každú indexovú polohu dvojosového rastra, z jedného skenovania alebo spojeného z viacerých.</translation>
    </message>
    <message>
        <source>The sectorial view and A-scan of each phased-array scan beside the merged top view of the first, which places every index position of a two-axis raster over the whole area its beams cover: the merged picture of a sectorial scan, which has no C-scan.</source>
        <translation>Sektorový pohľad a A-zobrazenie každého skenovania s fázovaným poľom vedľa zlúčeného pohľadu zhora prvého, ktorý umiestni každú indexovú polohu dvojosového rastra na celú plochu, ktorú pokrývajú jeho zväzky: zlúčený obraz sektorového skenovania, ktoré nemá C-zobrazenie.</translation>
    </message>
    <message>
        <source>%1 PA</source>
        <translation>%1 FP</translation>
    </message>
    <message>
        <source>%1 Conv</source>
        <translation>%1 konv.</translation>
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
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Meas</source>
        <translation>Mer.</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Pôdorys</translation>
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
        <translation>Spracovanie dát...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovať</translation>
    </message>
    <message>
        <source>There is no data to export.</source>
        <translation>Nie sú žiadne dáta na export.</translation>
    </message>
</context>
<context>
    <name>YModuleManager</name>
    <message>
        <source>The values of the file are not valid.</source>
        <translation>Hodnoty súboru nie sú platné.</translation>
    </message>
</context>
<context>
    <name>YParam</name>
    <message>
        <source>%1::%2(BAD)</source>
        <translation>%1::%2(CHYBA)</translation>
    </message>
</context>
<context>
    <name>YProbeContent</name>
    <message>
        <source>Reached maximum probe quantity.</source>
        <translation>Dosiahnutý najväčší počet sond.</translation>
    </message>
    <message>
        <source>New %1 Probe</source>
        <translation>Nová sonda %1</translation>
    </message>
    <message>
        <source>Create new probe</source>
        <translation>Vytvoriť novú sondu</translation>
    </message>
    <message>
        <source>Cannot delete the only probe left.</source>
        <translation>Poslednú zostávajúcu sondu nemožno odstrániť.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Probe "%1"?</source>
        <translation>Naozaj chcete odstrániť sondu "%1"?</translation>
    </message>
</context>
<context>
    <name>YReportMaker</name>
    <message>
        <source>Cannot write the report file %1.</source>
        <translation>Súbor protokolu %1 nemožno zapísať.</translation>
    </message>
    <message>
        <source>Cannot write the report file %1: %2</source>
        <translation>Súbor protokolu %1 nemožno zapísať: %2</translation>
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
        <translation>%1 hrúbkový B-Scan</translation>
    </message>
    <message>
        <source>%1 C-Scan</source>
        <translation>%1 C-Scan</translation>
    </message>
    <message>
        <source>%1 Top View</source>
        <translation>%1 horný pohľad</translation>
    </message>
    <message>
        <source>%1 End View</source>
        <translation>%1 čelný pohľad</translation>
    </message>
    <message>
        <source>%1 TOFD</source>
        <translation>%1 TOFD</translation>
    </message>
    <message>
        <source>%1 Merged C-Scan</source>
        <translation>%1 zlúčený C-Scan</translation>
    </message>
    <message>
        <source>%1 Merged Top View</source>
        <translation>%1 zlúčený horný pohľad</translation>
    </message>
    <message>
        <source>%1 Sensitivity Curve</source>
        <translation>%1 Krivka citlivosti</translation>
    </message>
    <message>
        <source>%1 TCG Calibration Curve</source>
        <translation>%1 Kalibračná krivka TCG</translation>
    </message>
    <message>
        <source>%1 Wedge Delay Curve</source>
        <translation>%1 Krivka oneskorenia klinu</translation>
    </message>
    <message>
        <source>Wedge %1</source>
        <translation>Klin %1</translation>
    </message>
    <message>
        <source>Probe %1 [Freq, Model]</source>
        <translation>Sonda %1 [frekv., model]</translation>
    </message>
    <message>
        <source>Wedge %1 [Velo, Model]</source>
        <translation>Klin %1 [rýchl., model]</translation>
    </message>
    <message>
        <source>Velocity [LW/SW]</source>
        <translation>Rýchlosť [L/T]</translation>
    </message>
</context>
<context>
    <name>YScanContent</name>
    <message>
        <source>Reached maximum scan quantity.</source>
        <translation>Dosiahnutý najväčší počet skenovaní.</translation>
    </message>
    <message>
        <source>New %1 Scan</source>
        <translation>Nové skenovanie %1</translation>
    </message>
    <message>
        <source>Create new scan</source>
        <translation>Vytvoriť nové skenovanie</translation>
    </message>
    <message>
        <source>Cannot delete the only scan left.</source>
        <translation>Posledné zostávajúce skenovanie nemožno odstrániť.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Scan "%1"?</source>
        <translation>Naozaj chcete odstrániť skenovanie "%1"?</translation>
    </message>
</context>
<context>
    <name>YSinglePositionDisplay</name>
    <message>
        <source>Outside the part</source>
        <translation>Mimo dielu</translation>
    </message>
</context>
<context>
    <name>YView</name>
    <message>
        <source>No exit points found, can't extract box.</source>
        <translation>Nenašli sa žiadne výstupné body, rámček nemožno extrahovať.</translation>
    </message>
    <message>
        <source>Exit points not in sync with beamQty, can't extract box.</source>
        <translation>Výstupné body nie sú v súlade s počtom zväzkov, rámček nemožno extrahovať.</translation>
    </message>
    <message>
        <source>Cannot unlink extractors.</source>
        <translation>Prepojenie extraktorov nemožno zrušiť.</translation>
    </message>
</context>
<context>
    <name>YViewCursor</name>
    <message>
        <source>Annotation %1</source>
        <translation>Anotácia %1</translation>
    </message>
</context>
<context>
    <name>YViewCursorManager</name>
    <message>
        <source>This cursor can't be deleted since a view is extracted from its position.</source>
        <translation>Tento kurzor nemožno odstrániť, pretože z jeho polohy je extrahovaný pohľad.</translation>
    </message>
    <message>
        <source>Error deleting cursor.</source>
        <translation>Chyba pri odstraňovaní kurzora.</translation>
    </message>
</context>
<context>
    <name>YViewFrame</name>
    <message>
        <source>Too small to show the view</source>
        <translation>Príliš malé na zobrazenie pohľadu</translation>
    </message>
    <message>
        <source>S-Scan View</source>
        <translation>Pohľad S-Scan</translation>
    </message>
    <message>
        <source>A-Scan View</source>
        <translation>Pohľad A-Scan</translation>
    </message>
    <message>
        <source>Thickness B-Scan View</source>
        <translation>Pohľad hrúbkový B-Scan</translation>
    </message>
    <message>
        <source>C-Scan View</source>
        <translation>Pohľad C-Scan</translation>
    </message>
    <message>
        <source>D-Scan View</source>
        <translation>Pohľad D-Scan</translation>
    </message>
    <message>
        <source>L-Scan View</source>
        <translation>Pohľad L-Scan</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Horný pohľad</translation>
    </message>
    <message>
        <source>End View</source>
        <translation>Čelný pohľad</translation>
    </message>
    <message>
        <source>Non-Corrected View</source>
        <translation>Nekorigovaný pohľad</translation>
    </message>
    <message>
        <source>TOFD View</source>
        <translation>Pohľad TOFD</translation>
    </message>
    <message>
        <source>Merged C-Scan View</source>
        <translation>Pohľad zlúčený C-Scan</translation>
    </message>
    <message>
        <source>Merged Top View</source>
        <translation>Zlúčený horný pohľad</translation>
    </message>
    <message>
        <source>Sensitivity Curve View</source>
        <translation>Pohľad krivka citlivosti</translation>
    </message>
    <message>
        <source>TCG Calibration Curve View</source>
        <translation>Pohľad kalibračná krivka TCG</translation>
    </message>
    <message>
        <source>Wedge Delay Curve View</source>
        <translation>Pohľad krivka oneskorenia klinu</translation>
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
        <translation># FZ</translation>
    </message>
    <message>
        <source>Vel</source>
        <comment>Velocity Calibration Indicator</comment>
        <translation>Rýchl</translation>
    </message>
    <message>
        <source>WDly</source>
        <comment>Wedge Delay Calibration Indicator</comment>
        <translation>OKl</translation>
    </message>
    <message>
        <source>Sen</source>
        <comment>Sensitivity Calibration Indicator</comment>
        <translation>Cit</translation>
    </message>
    <message>
        <source>While the file plays or records, this reading is the strongest echo in the gate over the last quarter-second, and the trace shows every frame. Stopped, paused or on recorded data, it is the echo on show.</source>
        <translation>Počas prehrávania alebo záznamu súboru je táto hodnota najsilnejšie echo v clone za poslednú štvrťsekundu a krivka zobrazuje každý snímok. Pri zastavení, pozastavení alebo na zaznamenaných dátach je to zobrazené echo.</translation>
    </message>
    <message>
        <source>While the file plays or records, this reading is the gate's latest flank over the last quarter-second, and the trace shows every frame. Stopped, paused or on recorded data, it is the flank on show.</source>
        <translation>Počas prehrávania alebo záznamu súboru je táto hodnota posledná hrana clony za poslednú štvrťsekundu a krivka zobrazuje každý snímok. Pri zastavení, pozastavení alebo na zaznamenaných dátach je to zobrazená hrana.</translation>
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
        <translation> Prie</translation>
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
        <translation>Chyba YXmlColorPalette: %1</translation>
    </message>
</context>
<context>
    <name>zel::config::CSVDoc</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Nemožno zapísať %1: %2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportovať CSV</translation>
    </message>
    <message>
        <source>Save to CSV file</source>
        <translation>Uložiť do súboru CSV</translation>
    </message>
    <message>
        <source>Open CSV file</source>
        <translation>Otvoriť súbor CSV</translation>
    </message>
</context>
<context>
    <name>zel::config::ConfigCSVDoc</name>
    <message>
        <source>Generating CSV Config File...</source>
        <translation>Vytvára sa konfiguračný súbor CSV...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovať</translation>
    </message>
</context>
<context>
    <name>zel::config::DepthCScanCSVDoc</name>
    <message>
        <source>Data Type</source>
        <translation>Typ dát</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Hĺbka</translation>
    </message>
    <message>
        <source>Generating CSV Depth File...</source>
        <translation>Vytvára sa hĺbkový súbor CSV...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovať</translation>
    </message>
</context>
<context>
    <name>zel::config::File</name>
    <message>
        <source>Config File Name</source>
        <translation>Názov konfiguračného súboru</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Súbor %1</translation>
    </message>
    <message>
        <source>%1 file data frames</source>
        <translation>Dátové rámce súboru %1</translation>
    </message>
    <message>
        <source>Could not copy recording to %1: %2</source>
        <translation>Záznam nemožno skopírovať do %1: %2</translation>
    </message>
    <message>
        <source>Could not copy recording to %1. Disk might be write-protected or full.</source>
        <translation>Záznam nemožno skopírovať do %1. Disk je možno chránený proti zápisu alebo plný.</translation>
    </message>
    <message>
        <source>Could not overwrite file %1: %2</source>
        <translation>Súbor %1 nemožno prepísať: %2</translation>
    </message>
    <message>
        <source>Could not save file %1: %2</source>
        <translation>Súbor %1 nemožno uložiť: %2</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>Ukladá sa %1...</translation>
    </message>
    <message>
        <source>Saving %1 was cancelled; the file is as it was.</source>
        <translation>Ukladanie %1 bolo zrušené; súbor zostal nezmenený.</translation>
    </message>
    <message>
        <source>Could not save file: file has no name</source>
        <translation>Súbor sa nepodarilo uložiť: súbor nemá názov</translation>
    </message>
    <message>
        <source>The file %1 was deleted or renamed after it was opened; nothing was saved. Save it with Save As.</source>
        <translation>Súbor %1 bol po otvorení odstránený alebo premenovaný; nič sa neuložilo. Uložte ho príkazom „Uložiť ako“.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2. Nothing was saved; save it under another name with Save As.</source>
        <translation>Súbor %1 nemožno zapísať: %2. Nič sa neuložilo; uložte ho pod iným názvom príkazom „Uložiť ako“.</translation>
    </message>
    <message>
        <source>it is open for reading only</source>
        <translation>je otvorený iba na čítanie</translation>
    </message>
    <message>
        <source>An unexpected software error occured. Logs about the error were recorded. Request support if the problem persists. (%1 from %2)</source>
        <translation>Vyskytla sa neočakávaná chyba softvéru. Záznamy o chybe boli uložené. Ak problém pretrváva, požiadajte o podporu. (%1 z %2)</translation>
    </message>
    <message>
        <source>No session found</source>
        <translation>Nenašla sa žiadna relácia</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Súbor sa nenašiel</translation>
    </message>
</context>
<context>
    <name>zel::config::ThicknessCSVDoc</name>
    <message>
        <source>Data Type</source>
        <translation>Typ dát</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Hrúbka</translation>
    </message>
    <message>
        <source>Generating CSV Depth File...</source>
        <translation>Vytvára sa hĺbkový súbor CSV...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovať</translation>
    </message>
</context>
<context>
    <name>zel::config::ViewDataCSVDoc</name>
    <message>
        <source>Data Type</source>
        <translation>Typ dát</translation>
    </message>
    <message>
        <source>ViewData</source>
        <translation>ViewData</translation>
    </message>
    <message>
        <source>Generating CSV File...</source>
        <translation>Vytvára sa súbor CSV...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovať</translation>
    </message>
</context>
<context>
    <name>zel::interpolation::InterpolantTOFD</name>
    <message>
        <source>no TOFD scan reader is installed, cannot read scan "%1" of "%2"</source>
        <translation>nie je nainštalovaná čítačka skenovaní TOFD, skenovanie "%1" z "%2" nemožno prečítať</translation>
    </message>
    <message>
        <source>%1 is not a TOFD scan, it has no TOFD depth axis</source>
        <translation>%1 nie je skenovanie TOFD, nemá hĺbkovú os TOFD</translation>
    </message>
</context>
<context>
    <name>zel::param::Leaf</name>
    <message>
        <source>Index</source>
        <translation>Poradie</translation>
    </message>
    <message>
        <source>Index of this parameter in the list.</source>
        <translation>Index tohto parametra v zozname.</translation>
    </message>
    <message>
        <source>%1 Qty</source>
        <translation>Počet %1</translation>
    </message>
    <message>
        <source>Sets the quantity of %1</source>
        <translation>Nastaví počet %1</translation>
    </message>
</context>
<context>
    <name>zel::param::OutputBase</name>
    <message>
        <source>%1 tried to recalculate but failed, most likely one of the inputs is invalid</source>
        <translation>%1 sa pokúsil o prepočet, ale zlyhal, najpravdepodobnejšie je niektorý zo vstupov neplatný</translation>
    </message>
</context>
<context>
    <name>zel::param::Param</name>
    <message>
        <source>General</source>
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>400 ohms</source>
        <translation>400 ohmov</translation>
    </message>
    <message>
        <source>50 ohms</source>
        <translation>50 ohmov</translation>
    </message>
    <message>
        <source>Analog Filter</source>
        <translation>Analógový filter</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Area occupied by samples of the defect</source>
        <translation>Plocha, ktorú zaberajú vzorky chyby</translation>
    </message>
    <message>
        <source>Area occupied by the annotation</source>
        <translation>Plocha, ktorú zaberá anotácia</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Bonding</source>
        <translation>Spojenie</translation>
    </message>
    <message>
        <source>Broad (0.2-20.0 MHz)</source>
        <translation>Široké (0.2-20.0 MHz)</translation>
    </message>
    <message>
        <source>Center Depth</source>
        <translation>Stredová hĺbka</translation>
    </message>
    <message>
        <source>Center Index</source>
        <translation>Stredový posuv</translation>
    </message>
    <message>
        <source>Center Scan</source>
        <translation>Stredové skenovanie</translation>
    </message>
    <message>
        <source>Center True Depth</source>
        <translation>Stredová skutočná hĺbka</translation>
    </message>
    <message>
        <source>Center of the annotation in Depth axis, considering the number of half skips</source>
        <translation>Stred anotácie na osi hĺbky s ohľadom na počet polovičných skokov</translation>
    </message>
    <message>
        <source>Center of the annotation in Depth axis, without taking into account the multiple half skips</source>
        <translation>Stred anotácie na osi hĺbky bez zohľadnenia viacerých polovičných skokov</translation>
    </message>
    <message>
        <source>Center of the annotation in Index axis</source>
        <translation>Stred anotácie na osi posuvu</translation>
    </message>
    <message>
        <source>Center of the annotation in Scan axis</source>
        <translation>Stred anotácie na osi skenovania</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentár</translation>
    </message>
    <message>
        <source>Comment2</source>
        <translation>Komentár2</translation>
    </message>
    <message>
        <source>Comment3</source>
        <translation>Komentár3</translation>
    </message>
    <message>
        <source>Comment4</source>
        <translation>Komentár4</translation>
    </message>
    <message>
        <source>Cursor Measurements</source>
        <translation>Merania kurzorom</translation>
    </message>
    <message>
        <source>Cursor Position</source>
        <translation>Poloha kurzora</translation>
    </message>
    <message>
        <source>Defect Measurements</source>
        <translation>Merania chýb</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Hĺbka</translation>
    </message>
    <message>
        <source>Depth 1</source>
        <translation>Hĺbka 1</translation>
    </message>
    <message>
        <source>Depth 2</source>
        <translation>Hĺbka 2</translation>
    </message>
    <message>
        <source>Depth of the maximum amplitude in annotation area with regard to the part surface considering the number of half skips</source>
        <translation>Hĺbka najvyššej amplitúdy v oblasti anotácie vzhľadom na povrch dielu s ohľadom na počet polovičných skokov</translation>
    </message>
    <message>
        <source>Depth of the maximum amplitude in annotation area with regard to the part surface. The depth does not take into account the multiple half skips.</source>
        <translation>Hĺbka najvyššej amplitúdy v oblasti anotácie vzhľadom na povrch dielu. Hĺbka nezohľadňuje viaceré polovičné skoky.</translation>
    </message>
    <message>
        <source>Digital Filter</source>
        <translation>Digitálny filter</translation>
    </message>
    <message>
        <source>End position of the defect zone in Depth axis</source>
        <translation>Koncová poloha zóny chýb na osi hĺbky</translation>
    </message>
    <message>
        <source>End position of the defect zone in Index axis</source>
        <translation>Koncová poloha zóny chýb na osi posuvu</translation>
    </message>
    <message>
        <source>End position of the defect zone in Scan axis</source>
        <translation>Koncová poloha zóny chýb na osi skenovania</translation>
    </message>
    <message>
        <source>High (4.25-19.0 MHz)</source>
        <translation>Vysoké (4.25-19.0 MHz)</translation>
    </message>
    <message>
        <source>Index 1</source>
        <translation>Posuv 1</translation>
    </message>
    <message>
        <source>Index 2</source>
        <translation>Posuv 2</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interné</translation>
    </message>
    <message>
        <source>Length of the annotation in Depth axis</source>
        <translation>Dĺžka anotácie na osi hĺbky</translation>
    </message>
    <message>
        <source>Length of the annotation in Index axis</source>
        <translation>Dĺžka anotácie na osi posuvu</translation>
    </message>
    <message>
        <source>Length of the annotation in Scan axis</source>
        <translation>Dĺžka anotácie na osi skenovania</translation>
    </message>
    <message>
        <source>Length of the defect zone in Depth axis</source>
        <translation>Dĺžka zóny chýb na osi hĺbky</translation>
    </message>
    <message>
        <source>Length of the defect zone in Index axis</source>
        <translation>Dĺžka zóny chýb na osi posuvu</translation>
    </message>
    <message>
        <source>Length of the defect zone in Scan axis</source>
        <translation>Dĺžka zóny chýb na osi skenovania</translation>
    </message>
    <message>
        <source>Low (0.24-7.3 MHz)</source>
        <translation>Nízke (0.24-7.3 MHz)</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Max D</source>
        <translation>Max. H</translation>
    </message>
    <message>
        <source>Max dB REF</source>
        <translation>Max. dB REF</translation>
    </message>
    <message>
        <source>Maximum amplitude in annotation area</source>
        <translation>Najvyššia amplitúda v oblasti anotácie</translation>
    </message>
    <message>
        <source>Maximum amplitude in reference dB in annotation area</source>
        <translation>Najvyššia amplitúda v referenčných dB v oblasti anotácie</translation>
    </message>
    <message>
        <source>Maximum depth in annotation area</source>
        <translation>Najväčšia hĺbka v oblasti anotácie</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Priemer</translation>
    </message>
    <message>
        <source>Mean amplitude in annotation area</source>
        <translation>Priemerná amplitúda v oblasti anotácie</translation>
    </message>
    <message>
        <source>Mid (2.1-9.1 MHz)</source>
        <translation>Stredné (2.1-9.1 MHz)</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Min D</source>
        <translation>Min. H</translation>
    </message>
    <message>
        <source>Minimum amplitude in annotation area</source>
        <translation>Najnižšia amplitúda v oblasti anotácie</translation>
    </message>
    <message>
        <source>Minimum depth in annotation area</source>
        <translation>Najmenšia hĺbka v oblasti anotácie</translation>
    </message>
    <message>
        <source>Name of the view where the annotation was marked</source>
        <translation>Názov pohľadu, v ktorom bola anotácia označená</translation>
    </message>
    <message>
        <source>Percentage of data under the bonding ratio reference specified in Measurements</source>
        <translation>Percento dát pod referenciou pomeru spojenia zadanou v Meraniach</translation>
    </message>
    <message>
        <source>Pulse Damping Filter</source>
        <translation>Filter tlmenia impulzu</translation>
    </message>
    <message>
        <source>Scan 1</source>
        <translation>Skenovanie 1</translation>
    </message>
    <message>
        <source>Scan 2</source>
        <translation>Skenovanie 2</translation>
    </message>
    <message>
        <source>Standard Dev</source>
        <translation>Smer. odchýlka</translation>
    </message>
    <message>
        <source>Standard deviation statistic of amplitudes in annotation area</source>
        <translation>Smerodajná odchýlka amplitúd v oblasti anotácie</translation>
    </message>
    <message>
        <source>Start position of the defect zone in Depth axis</source>
        <translation>Počiatočná poloha zóny chýb na osi hĺbky</translation>
    </message>
    <message>
        <source>Start position of the defect zone in Index axis</source>
        <translation>Počiatočná poloha zóny chýb na osi posuvu</translation>
    </message>
    <message>
        <source>Start position of the defect zone in Scan axis</source>
        <translation>Počiatočná poloha zóny chýb na osi skenovania</translation>
    </message>
    <message>
        <source>True Depth</source>
        <translation>Skutočná hĺbka</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Type of annotation</source>
        <translation>Typ anotácie</translation>
    </message>
    <message>
        <source>User comment</source>
        <translation>Komentár používateľa</translation>
    </message>
    <message>
        <source>User comment 2</source>
        <translation>Komentár používateľa 2</translation>
    </message>
    <message>
        <source>User comment 3</source>
        <translation>Komentár používateľa 3</translation>
    </message>
    <message>
        <source>User comment 4</source>
        <translation>Komentár používateľa 4</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Pohľad</translation>
    </message>
    <message>
        <source>Δ Depth</source>
        <translation>Δ hĺbka</translation>
    </message>
    <message>
        <source>Δ Index</source>
        <translation>Δ posuv</translation>
    </message>
    <message>
        <source>Δ Scan</source>
        <translation>Δ skenovanie</translation>
    </message>
</context>
<context>
    <name>zel::param::ParamList</name>
    <message>
        <source>List of %1s</source>
        <translation>Zoznam: %1</translation>
    </message>
    <message>
        <source>Item quantity in list (%1) out of range (min:%2 max:%3).</source>
        <translation>Počet položiek v zozname (%1) je mimo rozsahu (min.:%2 max.:%3).</translation>
    </message>
</context>
<context>
    <name>zel::param::Prefs</name>
    <message>
        <source>The stored preferences are not valid.</source>
        <translation>Uložené predvoľby nie sú platné.</translation>
    </message>
    <message>
        <source>The preferences have been corrupted.
Default values were restored.</source>
        <translation>Predvoľby boli poškodené.
Obnovili sa predvolené hodnoty.</translation>
    </message>
    <message>
        <source>Error loading the system preferences file</source>
        <translation>Chyba pri načítaní súboru systémových predvolieb</translation>
    </message>
    <message>
        <source>The preferences could not be written to "%1".</source>
        <translation>Predvoľby nemožno zapísať do "%1".</translation>
    </message>
    <message>
        <source>Error saving the system preferences file</source>
        <translation>Chyba pri ukladaní súboru systémových predvolieb</translation>
    </message>
</context>
<context>
    <name>zel::session::AmplitudeThreshold</name>
    <message>
        <source>Palette Ampl. %1</source>
        <translation>Ampl. palety %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízke</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoké</translation>
    </message>
    <message>
        <source>Amplitude of the %1 color of the palette.</source>
        <translation>Amplitúda farby %1 palety.</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>najnižšia</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>najvyššia</translation>
    </message>
</context>
<context>
    <name>zel::session::AmplitudeThresholdMeasurement</name>
    <message>
        <source>Palette Ampl. %1</source>
        <translation>Ampl. palety %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízke</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoké</translation>
    </message>
</context>
<context>
    <name>zel::session::AnnotationMeasurementColumn</name>
    <message>
        <source>Defect Zone Δ Scan</source>
        <translation>Zóna chýb Δ skenovanie</translation>
    </message>
    <message>
        <source>Defect Zone Δ Index</source>
        <translation>Zóna chýb Δ posuv</translation>
    </message>
    <message>
        <source>Defect Zone Δ Depth</source>
        <translation>Zóna chýb Δ hĺbka</translation>
    </message>
    <message>
        <source>Defect Zone Area</source>
        <translation>Zóna chýb plocha</translation>
    </message>
</context>
<context>
    <name>zel::session::AnnotationTableCSVDoc</name>
    <message>
        <source>Generating CSV Annotation File...</source>
        <translation>Vytvára sa súbor CSV anotácií...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovať</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
</context>
<context>
    <name>zel::session::DataCSVDoc</name>
    <message>
        <source>Generating CSV Data File...</source>
        <translation>Vytvára sa dátový súbor CSV...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovať</translation>
    </message>
    <message>
        <source>Loading CSV Data File...</source>
        <translation>Načítava sa dátový súbor CSV...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovať</translation>
    </message>
    <message>
        <source>File version too old to be imported correctly</source>
        <translation>Verzia súboru je príliš stará na správny import</translation>
    </message>
    <message>
        <source>File not in a know data format, can't be imported correctly</source>
        <translation>Súbor nie je v známom dátovom formáte, nemožno ho správne importovať</translation>
    </message>
</context>
<context>
    <name>zel::session::DepthThreshold</name>
    <message>
        <source>Palette Depth %1</source>
        <translation>Hĺbka palety %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízke</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoké</translation>
    </message>
    <message>
        <source>Depth of the %1 color of the palette.</source>
        <translation>Hĺbka farby %1 palety.</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>najnižšia</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>najvyššia</translation>
    </message>
</context>
<context>
    <name>zel::session::DepthThresholdMeasurement</name>
    <message>
        <source>Palette Depth %1</source>
        <translation>Hĺbka palety %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízke</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoké</translation>
    </message>
</context>
<context>
    <name>zel::session::PaletteMonitor</name>
    <message>
        <source>Apply palette</source>
        <translation>Použiť paletu</translation>
    </message>
    <message>
        <source>Would you like to apply this palette to all %1 views?</source>
        <translation>Chcete použiť túto paletu na všetky pohľady %1?</translation>
    </message>
    <message>
        <source>Yes, and set as Default</source>
        <translation>Áno a nastaviť ako predvolenú</translation>
    </message>
    <message>
        <source>Would you like to apply this palette to all %1 views in the future?</source>
        <translation>Chcete v budúcnosti používať túto paletu pre všetky pohľady %1?</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Nastaviť ako predvolenú</translation>
    </message>
</context>
<context>
    <name>zel::session::Recorder</name>
    <message>
        <source>The recording could not start: %1</source>
        <translation>Záznam sa nepodarilo spustiť: %1</translation>
    </message>
    <message>
        <source>Recording stopped because of a file error</source>
        <translation>Záznam sa zastavil pre chybu súboru</translation>
    </message>
    <message>
        <source>The recording could not be completed.</source>
        <translation>Záznam nemožno dokončiť.</translation>
    </message>
</context>
<context>
    <name>zel::session::Session</name>
    <message>
        <source>cannot change crucial settings while session is active</source>
        <translation>počas aktívnej relácie nemožno meniť kľúčové nastavenia</translation>
    </message>
    <message>
        <source>%1 frames were not delivered (%2 passed by the device's buffer, %3 missing in the frame counters).</source>
        <translation>%1 rámcov nebolo doručených (%2 prešlo mimo vyrovnávaciu pamäť prístroja, %3 chýba v počítadlách rámcov).</translation>
    </message>
    <message>
        <source>Frames were lost during the acquisition.</source>
        <translation>Počas zberu dát sa stratili rámce.</translation>
    </message>
    <message>
        <source>An error occured while configuring the acquisition hardware.
Contact support for help.</source>
        <translation>Pri konfigurácii hardvéru zberu dát sa vyskytla chyba.
O pomoc požiadajte podporu.</translation>
    </message>
    <message>
        <source>There doesn't seem to be any acquisition devices.</source>
        <translation>Zdá sa, že nie sú k dispozícii žiadne zariadenia na zber dát.</translation>
    </message>
    <message>
        <source>Could not obtain the acquisition device: </source>
        <translation>Nemožno získať zariadenie na zber dát: </translation>
    </message>
    <message>
        <source>The maximum frame rate must be above 0.</source>
        <translation>Najvyššia snímková frekvencia musí byť väčšia ako 0.</translation>
    </message>
    <message>
        <source>Recording stopped because of very low disk space.</source>
        <translation>Záznam sa zastavil pre veľmi málo miesta na disku.</translation>
    </message>
    <message>
        <source>Critically Low Disk Space</source>
        <translation>Kriticky málo miesta na disku</translation>
    </message>
    <message>
        <source>Scan %1 is phased-array but not a phased-array scan object.</source>
        <translation>Skenovanie %1 je s fázovaným poľom, ale nie je objektom skenovania s fázovaným poľom.</translation>
    </message>
    <message>
        <source>Scan %1 is sectorial but not a sectorial scan object.</source>
        <translation>Skenovanie %1 je sektorové, ale nie je objektom sektorového skenovania.</translation>
    </message>
    <message>
        <source>Scan %1 is linear but not a linear scan object.</source>
        <translation>Skenovanie %1 je lineárne, ale nie je objektom lineárneho skenovania.</translation>
    </message>
</context>
<context>
    <name>zel::session::devicesetup</name>
    <message>
        <source>The %1 delay of focal law %2 (%3 units) does not fit the device's 12 bits.</source>
        <translation>Oneskorenie %1 fokusačného zákona %2 (%3 jednotiek) sa nezmestí do 12 bitov prístroja.</translation>
    </message>
    <message>
        <source>Element %1 of focal law %2 lies beyond the device's %3 channels and 8 multiplexer positions.</source>
        <translation>Prvok %1 fokusačného zákona %2 leží mimo %3 kanálov a 8 polôh multiplexora prístroja.</translation>
    </message>
    <message>
        <source>The scan list is empty: no pulse repetition period.</source>
        <translation>Zoznam skenovaní je prázdny: žiadna perióda opakovania impulzov.</translation>
    </message>
    <message>
        <source>The maximum frame rate must be above 0.</source>
        <translation>Najvyššia snímková frekvencia musí byť väčšia ako 0.</translation>
    </message>
    <message>
        <source>The pulse repetition period must be above 0.</source>
        <translation>Perióda opakovania impulzov musí byť väčšia ako 0.</translation>
    </message>
    <message>
        <source>Scan %1 has no focal law.</source>
        <translation>Skenovanie %1 nemá žiadny fokusačný zákon.</translation>
    </message>
    <message>
        <source>Scan %1 has an invalid sampling.</source>
        <translation>Skenovanie %1 má neplatné vzorkovanie.</translation>
    </message>
    <message>
        <source>The device has no phased-array channel.</source>
        <translation>Prístroj nemá žiadny kanál s fázovaným poľom.</translation>
    </message>
    <message>
        <source>The velocity of scan %1 must be above 0.</source>
        <translation>Rýchlosť skenovania %1 musí byť väčšia ako 0.</translation>
    </message>
    <message>
        <source>The %1 of scan %2 cannot be given to the device.</source>
        <translation>%1 skenovania %2 nemožno odovzdať prístroju.</translation>
    </message>
    <message>
        <source>The pulse repetition frequency of scan %1 must be above 0.</source>
        <translation>Opakovacia frekvencia impulzov skenovania %1 musí byť väčšia ako 0.</translation>
    </message>
</context>
</TS>
