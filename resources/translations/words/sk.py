# Slovak texts of the interface, by source text; scripts/fill-translations.py
# writes them into echoplan_sk.ts and embedded_sk.ts as finished.
#
# The terms are those a Slovak ultrasonic inspector uses: "sonda" for a
# probe, "klin" for a wedge, "clona" for a gate, "fokusačný zákon",
# "zvuková dráha", "L"/"T" for longitudinal and transverse waves,
# "zosilnenie", "kalibrácia", "snímač dráhy" for the encoder; A-Scan,
# B-Scan, C-Scan, S-Scan, TOFD, DAC, TCG, DGS and PRF are kept.
# Numerus texts give Qt's three Slovak forms (1; 2-4; 0 and 5 and more).
# BY_CONTEXT holds the few texts whose Slovak depends on where they appear.

T = {}
BY_CONTEXT = {}

T.update({
    'Yes': 'Áno',
    'No': 'Nie',
    'Reference %1': 'Referencia %1',
    'Ch. A': 'Kan. A',
    'Ch. B': 'Kan. B',
    'LW %1': 'L %1',
    'SW %1': 'T %1',
    'None': 'Žiadne',
    '-1.5 dB': '-1.5 dB',
    '-12 dB': '-12 dB',
    '-3 dB': '-3 dB',
    '-6 dB': '-6 dB',
    '0 dB': '0 dB',
    '0.5 MHz': '0.5 MHz',
    '1.0 MHz': '1.0 MHz',
    '10-Step': '10-krokový',
    '10.0 MHz': '10.0 MHz',
    '100 MHz': '100 MHz',
    '15.0 MHz': '15.0 MHz',
    '16 bits': '16 bitov',
    '1D probe with 2D element.': '1D sonda s 2D prvkom.',
    '1D rotation angle not supported.': '1D uhol otočenia nie je podporovaný.',
    '1D skew angle not supported.': '1D uhol natočenia nie je podporovaný.',
    '2.25 MHz': '2.25 MHz',
    '200 MHz': '200 MHz',
    '2D linear scanning not supported.':
        '2D lineárne skenovanie nie je podporované.',
    '30 FBH Resolution Block': 'Rozlišovacia mierka 30 FBH',
    '3D View': '3D pohľad',
    '4-Step': '4-krokový',
    '5-Step': '5-krokový',
    '5.0 MHz': '5.0 MHz',
    '50 MHz': '50 MHz',
    '62.5 MHz': '62.5 MHz',
    '65 MHz': '65 MHz',
    '7.5 MHz': '7.5 MHz',
    '8 bits': '8 bitov',
    'A-scan': 'A-scan',
    'ACCP Level II': 'ACCP stupeň II',
    'ACCP Level III': 'ACCP stupeň III',
    'AL 1100-0': 'AL 1100-0',
    'AL 2014': 'AL 2014',
    'AL 2024-T4': 'AL 2024-T4',
    'AL 2117-T4': 'AL 2117-T4',
    'ASNT NDT Level III': 'ASNT NDT stupeň III',
    'ASTM E317, Hori & Verti. Lin.': 'ASTM E317, hor. a vert. linearita',
    'ASTM E317, Resolution': 'ASTM E317, rozlíšenie',
    'AWS': 'AWS',
    'AWS Resolution': 'AWS rozlíšenie',
    'Absent': 'Chýba',
    'Absolute': 'Absolútne',
    'Accepted': 'Prijaté',
    'Air': 'Vzduch',
    'Alarm 1 Inverted': 'Alarm 1 invertovaný',
    'Alarm 1 On': 'Alarm 1 zap.',
    'Alarm 2 Inverted': 'Alarm 2 invertovaný',
    'Alarm 2 On': 'Alarm 2 zap.',
    'All': 'Všetko',
    'All Probe': 'Všetky sondy',
    'All elements are de-activated.': 'Všetky prvky sú deaktivované.',
    'All files': 'Všetky súbory',
    'Alphabetical': 'Abecedne',
    'Aluminum': 'Hliník',
    'Amplitude': 'Amplitúda',
    'Amplitude Mode': 'Režim amplitúdy',
    'Analysis': 'Analýza',
    'Angles not in same quadrant.': 'Uhly nie sú v rovnakom kvadrante.',
    'Angular': 'Uhlový',
    'Angular Box': 'Uhlový rámček',
    'Auto': 'Auto',
    'Auto: 1:2': 'Auto: 1:2',
    'Auto: 5.0 MHz': 'Auto: 5.0 MHz',
    'Auto: Mid (2.1-9.1 MHz)': 'Auto: stred (2.1-9.1 MHz)',
    'Automated': 'Autom.',
    'Automatic': 'Automaticky',
    'Averaging': 'Priemerovanie',
    'Axial': 'Axiálne',
    'Axial Concave': 'Axiálne konkávne',
    'Axial Convex': 'Axiálne konvexné',
    'B-scan': 'B-scan',
    'B-scan Corrected': 'B-scan korigovaný',
    'Back Wall': 'Zadná stena',
    'Background': 'Pozadie',
    'Basic': 'Základné',
    'Beam View': 'Pohľad na zväzok',
    'Beam exit point outside wedge.': 'Výstupný bod zväzku je mimo klinu.',
    'Beam reflected back into wedge.': 'Zväzok sa odráža späť do klinu.',
    'Berylium': 'Berýlium',
    'Black': 'Čierna',
    'Blue': 'Modrá',
    'Bottom': 'Dole',
    'Bottom Left': 'Vľavo dole',
    'Bottom Left Column': 'Ľavý dolný stĺpec',
    'Bottom Left Row': 'Ľavý dolný riadok',
    'Bottom Right': 'Vpravo dole',
    'Bottom Right Column': 'Pravý dolný stĺpec',
    'Bottom Right Row': 'Pravý dolný riadok',
    'Bottom-Left': 'Vľavo dole',
    'Bottom-Right': 'Vpravo dole',
    'Box': 'Rámček',
    'Brass': 'Mosadz',
    'Broad (0.2-20.0 MHz)': 'Široké (0.2-20.0 MHz)',
    'Bronze': 'Bronz',
    'Brown': 'Hnedá',
    'C-scan': 'C-scan',
    'CGSB': 'CGSB',
    'CNSC': 'CNSC',
    'CSV File': 'Súbor CSV',
    'CSWIP': 'CSWIP',
    'Cadmium': 'Kadmium',
    'Calden': 'Calden',
    'Cartesian': 'Karteziánske',
    'Cartesian Extractor': 'Karteziánsky extraktor',
    'Ch. A RX': 'Kan. A prijímač',
    'Ch. A TX/RX': 'Kan. A vysielač/prijímač',
    'Ch. B RX': 'Kan. B prijímač',
    'Ch. B TX/RX': 'Kan. B vysielač/prijímač',
    'Charging': 'Nabíjanie',
    'Chinese': 'Čínština',
    'Circular': 'Kruhový',
    'Circumference': 'Obvod',
    'Circumference Concave': 'Obvod konkávny',
    'Circumference Convex': 'Obvod konvexný',
    'Config': 'Konfig.',
    'Constant Depth': 'Konštantná hĺbka',
    'Constant Offset': 'Konštantný posun',
    'Constant Path': 'Konštantná dráha',
    'Constant dB': 'Konštantné dB',
    'Conventional': 'Konvenčné',
    'Convex limits reached.': 'Dosiahnuté konvexné limity.',
    'Copper': 'Meď',
    'Copy To': 'Kopírovať do',
    'Corrected': 'Korigované',
    'Corrected Box': 'Korigovaný rámček',
    'Corrected Cumul Frame': 'Korigovaný kumulatívny rámec',
    'Cross hair': 'Nitkový kríž',
    'Cumul FL': 'Kumulatívny FZ',
    'Cumul Frame': 'Kumulatívny rámec',
    'Cumul Sample': 'Kumulatívna vzorka',
    'Cursor': 'Kurzor',
    'Custom': 'Vlastné',
    'Custom U/J': 'Vlastné U/J',
    'Custom V/Bevel': 'Vlastné V/úkos',
    'Custom...': 'Vlastné...',
    'Cut angle sides equal.': 'Strany uhla rezu sú rovnaké.',
    'D-scan': 'D-scan',
    'DAC': 'DAC',
    'DAC Cursor': 'Kurzor DAC',
    'DC': 'DC',
    'DD-MM-YY': 'DD-MM-RR',
    'DGS': 'DGS',
})

T.update({
    'DGS Cursor': 'Kurzor DGS',
    'DS': 'DS',
    'DSC': 'DSC',
    'Data': 'Dáta',
    'Date Stamped': 'S časovou pečiatkou',
    'Date modified': 'Dátum zmeny',
    'Dependency Forwarder': 'Preposielač závislostí',
    'Depth': 'Hĺbka',
    'Depth Mode': 'Režim hĺbky',
    'Depth SDH': 'Hĺbka SDH',
    'Differential': 'Diferenciálne',
    'Disabled': 'Vypnuté',
    'Discharging': 'Vybíjanie',
    'Dots': 'Body',
    'Double U': 'Dvojité U',
    'Double V': 'Dvojité V',
    'Down Stream': 'Po prúde',
    'Downstream': 'Po prúde',
    'Dual Crystal': 'Dvojmeničová',
    'E-E': 'E-E',
    'EN-473': 'EN-473',
    'ERS': 'ERS',
    'East': 'Východ',
    'Element outside wedge.': 'Prvok je mimo klinu.',
    'Empty': 'Prázdne',
    'Emulator': 'Emulátor',
    'Encoded B-scan': 'B-scan so snímačom dráhy',
    'Encoded C-scan': 'C-scan so snímačom dráhy',
    'Encoded D-scan': 'D-scan so snímačom dráhy',
    'Encoded End': 'Čelný pohľad so snímačom dráhy',
    'Encoded TOFD': 'TOFD so snímačom dráhy',
    'Encoded Top': 'Horný pohľad so snímačom dráhy',
    'Encoder Stamped': 'S pečiatkou snímača dráhy',
    'End': 'Koniec',
    'English': 'Angličtina',
    'F-F': 'F-F',
    'Facing': 'Protiľahlé',
    'Failure': 'Zlyhanie',
    'Fast': 'Rýchle',
    'File Type': 'Typ súboru',
    'File name': 'Názov súboru',
    'File path': 'Cesta k súboru',
    'Filtered': 'Filtrované',
    'Fit': 'Prispôsobiť',
    'Flat': 'Rovinný',
    'Flat Bottom Hole': 'Otvor s plochým dnom',
    'Focal Law': 'Fokusačný zákon',
    'Focus behind wedge offset.': 'Ohnisko je za posunom klinu.',
    'Foreground': 'Popredie',
    'Frame': 'Rámec',
    'Frame Extractor': 'Extraktor rámca',
    'Frame Object': 'Objekt rámca',
    'Freehand': 'Voľná ruka',
    'French': 'Francúzština',
    'Full': 'Plné',
    'Full Path': 'Celá dráha',
    'Full Time': 'Celý čas',
    'Fully Charged': 'Plne nabité',
    'Function received invalid arguments.':
        'Funkcia dostala neplatné argumenty.',
    'Gate': 'Clona',
    'Gate Alarm 1': 'Alarm clony 1',
    'Gate Alarm 2': 'Alarm clony 2',
    'Geometry View': 'Pohľad na geometriu',
    'German': 'Nemčina',
    'Glass (plate)': 'Sklo (doska)',
    'Glycerine': 'Glycerín',
    'Gold': 'Zlato',
    'Graphite/Epoxy': 'Grafit/epoxid',
    'Gray': 'Sivá',
    'Green': 'Zelená',
    'Grid Position': 'Poloha mriežky',
    'Half Path': 'Polovičná dráha',
    'Half Time': 'Polovičný čas',
    'Hardware': 'Hardvér',
    'Hidden': 'Skryté',
    'High': 'Vysoké',
    'High (4.25-19.0 MHz)': 'Vysoké (4.25-19.0 MHz)',
    'High Contrast': 'Vysoký kontrast',
    'Horizontal': 'Vodorovne',
    'Horizontal Left': 'Vodorovne vľavo',
    'Horizontal Right': 'Vodorovne vpravo',
    'Hungarian': 'Maďarčina',
    'Hyperbolic': 'Hyperbolický',
    'IFT Gate': 'Clona IFT',
    'IIW A2': 'IIW A2',
    'IIW-Type 1': 'IIW typ 1',
    'IIW-Type 2': 'IIW typ 2',
    'IOW Beam Profile': 'Profil zväzku IOW',
    'Image files': 'Obrázkové súbory',
    'Imperial': 'Imperiálne',
    'Inconel': 'Inconel',
    'Incremental': 'Inkrementálny',
    'Index': 'Posuv',
    'Index Encoder': 'Snímač dráhy posuvu',
    'Input': 'Vstup',
    'Inside Pipe': 'Vnútri rúry',
    'Inspection3D': 'Inspection3D',
    'Internal': 'Interné',
    'Invalid focalisation for scan.': 'Neplatná fokusácia pre skenovanie.',
    'Invalid scan type.': 'Neplatný typ skenovania.',
    'Iron': 'Železo',
    'Iron, cast': 'Liatina',
    'Italian': 'Taliančina',
    'JSNDI': 'JSNDI',
    'K1 EN12223': 'K1 EN12223',
    'K2 EN 27963/ISO 7963': 'K2 EN 27963/ISO 7963',
    'Keep Max': 'Držať maximum',
    'L-scan': 'L-scan',
    'LW Velocity': 'Rýchlosť L',
    'Large': 'Veľké',
    'Latitude': 'Zemepisná šírka',
    'Lead': 'Olovo',
    'Leading Flank': 'Nábežná hrana',
    'Leaf': 'List',
    'Left': 'Vľavo',
    'Level I': 'Stupeň I',
    'Level II': 'Stupeň II',
    'Level III': 'Stupeň III',
    'Light Blue': 'Svetlomodrá',
    'Linear': 'Lineárne',
    'Linear Fast': 'Lineárne rýchle',
    'Linear Medium': 'Lineárne stredné',
    'Linear P&C': 'Lineárne P&C',
    'Linear PE': 'Lineárne PE',
    'Linear Slow': 'Lineárne pomalé',
    'Linear element mismatch.': 'Nezhoda lineárnych prvkov.',
    'Long': 'Dlhé',
    'Longitude': 'Zemepisná dĺžka',
    'Low': 'Nízke',
    'Low (0.24-7.3 MHz)': 'Nízke (0.24-7.3 MHz)',
    'MM-DD-YY': 'MM-DD-RR',
    'Magnesium': 'Horčík',
    'Manual': 'Ručne',
    'Master': 'Hlavný',
    'Medium': 'Stredné',
    'Merged C-Scan': 'Zlúčený C-Scan',
    'Merged C-Scan Encoded': 'Zlúčený C-Scan so snímačom dráhy',
    'Merged End': 'Zlúčený čelný pohľad',
    'Merged End Encoded': 'Zlúčený čelný pohľad so snímačom dráhy',
    'Merged Side': 'Zlúčený bočný pohľad',
    'Merged Top': 'Zlúčený horný pohľad',
    'Merged Top Encoded': 'Zlúčený horný pohľad so snímačom dráhy',
    'Metal Path': 'Dráha v kove',
    'Metric': 'Metrické',
    'Mid (2.1-9.1 MHz)': 'Stredné (2.1-9.1 MHz)',
    'Mini IIW-2': 'Mini IIW-2',
    'Mini Resolution': 'Mini rozlíšenie',
    'Mirel 16:128': 'Mirel 16:128',
    'Mirel 16:64': 'Mirel 16:64',
})

T.update({
    'Mismatch between focus point and beam exit point.':
        'Nezhoda medzi ohniskom a výstupným bodom zväzku.',
    'Mono': 'Mono',
    'Mono Circular': 'Mono kruhová',
    'Mono P&C': 'Mono P&C',
    'Mono PE': 'Mono PE',
    'Mono Square': 'Mono štvorcová',
    'Mono, Full Rectified': 'Mono, plne usmernené',
    'Move To': 'Presunúť do',
    'Navships Test': 'Test Navships',
    'Negative': 'Záporné',
    'Nickel': 'Nikel',
    'No TOFD': 'Bez TOFD',
    'No TOFD, Full Rectified': 'Bez TOFD, plne usmernené',
    'No Type': 'Bez typu',
    'No data': 'Žiadne dáta',
    'No interface': 'Bez rozhrania',
    'No probes for scan.': 'Žiadne sondy na skenovanie.',
    'No solution found.': 'Nenašlo sa riešenie.',
    'Non-corrected S-scan': 'Nekorigovaný S-scan',
    'Normal': 'Normálne',
    'North': 'Sever',
    'Numerical': 'Číselne',
    'OK': 'OK',
    'Off': 'Vyp.',
    'Offline': 'Odpojené',
    'Orange': 'Oranžová',
    'Other': 'Iné',
    'Output': 'Výstup',
    'Outside Pipe': 'Mimo rúry',
    'Overall View': 'Celkový pohľad',
    'P1': 'P1',
    'P1 - Mono Circular Ch. A TX/RX': 'P1 - Mono kruhová Kan. A vysielač/prijímač',
    'P1 - Mono Square Ch. A TX/RX': 'P1 - Mono štvorcová Kan. A vysielač/prijímač',
    'P1 - Phased-Array 1D': 'P1 - Phased Array 1D',
    'PA': 'PA',
    'PA Probe': 'Sonda PA',
    'PA, Full Rectified': 'PA, plne usmernené',
    'PA, Full Rectified with Wedge': 'PA, plne usmernené s klinom',
    'PA/UT': 'PA/UT',
    'PCN': 'PCN',
    'PRF': 'PRF',
    'Param Group': 'Skupina parametrov',
    'Param List': 'Zoznam parametrov',
    'Part Reference': 'Referencia dielu',
    'Part View': 'Pohľad na diel',
    'Partial': 'Čiastočné',
    'Path Mode': 'Režim dráhy',
    'Pause': 'Pozastaviť',
    'Peak': 'Špička',
    'PeakHold': 'Držanie špičky',
    'Pending Charge': 'Čaká na nabitie',
    'Pending Discharge': 'Čaká na vybitie',
    'Percent': 'Percentá',
    'Phased Array': 'Phased Array',
    'Phased-Array': 'Phased Array',
    'Phased-Array 1D': 'Phased Array 1D',
    'Phased-Array 2D': 'Phased Array 2D',
    'Pink': 'Ružová',
    'Plan View': 'Pôdorys',
    'Planar': 'Rovinný',
    'Plate': 'Doska',
    'Play': 'Prehrať',
    'Portuguese': 'Portugalčina',
    'Positive': 'Kladné',
    'Probe': 'Sonda',
    'Probe View': 'Pohľad na sondu',
    'Probe spacing must be smaller than the diameter.':
        'Vzdialenosť sond musí byť menšia ako priemer.',
    'Probe1d': 'Probe1d',
    'Probe2d': 'Probe2d',
    'ProbeMono': 'ProbeMono',
    'ProbeMonoCircular': 'ProbeMonoCircular',
    'Pulse Trig': 'Spúšťanie impulzom',
    'Purple': 'Fialová',
    'Quadrature': 'Kvadratúrny',
    'RX Delay Histogram': 'Histogram oneskorenia prijímača',
    'RX side': 'Strana prijímača',
    'Radius': 'Polomer',
    'Record': 'Záznam',
    'Record State': 'Stav záznamu',
    'Rectangular': 'Obdĺžnikový',
    'Red': 'Červená',
    'Ref': 'Ref.',
    'Ref. A-Scan': 'Ref. A-Scan',
    'Reject State': 'Stav potlačenia',
    'Remote': 'Vzdialené',
    'Report': 'Protokol',
    'Right': 'Vpravo',
    'RunTime-Input': 'Vstup za behu',
    'Runtime': 'Beh',
    'Russian': 'Ruština',
    'S/L-scan': 'S/L-scan',
    'S1 - Sectorial PE Gain': 'S1 - Sektorové PE zosilnenie',
    'SC': 'SC',
    'SW Velocity': 'Rýchlosť T',
    'Save': 'Uložiť',
    'Scan': 'Skenovanie',
    'Scan & Index Axes': 'Osi skenovania a posuvu',
    'Scan Axis Only': 'Len os skenovania',
    'Scan Encoder': 'Snímač dráhy skenovania',
    'Scan Trig': 'Spúšťanie skenovaním',
    'Screenshot': 'Snímka obrazovky',
    'Scroll': 'Posúvanie',
    'Scrolling B-scan': 'Posúvaný B-scan',
    'Scrolling C-scan': 'Posúvaný C-scan',
    'Scrolling D-scan': 'Posúvaný D-scan',
    'Scrolling End': 'Posúvaný čelný pohľad',
    'Scrolling TOFD': 'Posúvaný TOFD',
    'Scrolling Thickness B-Scan': 'Posúvaný hrúbkový B-Scan',
    'Scrolling Top': 'Posúvaný horný pohľad',
    'Sectorial': 'Sektorový',
    'Sectorial P&C': 'Sektorový P&C',
    'Sectorial PE': 'Sektorový PE',
    'Sensitivity Curve': 'Krivka citlivosti',
    'Short': 'Krátke',
    'Side': 'Bok',
    'Side Drilled Hole': 'Bočný vŕtaný otvor',
    'Sider': 'Bočný',
    'Siders': 'Bočné',
    'Silver': 'Striebro',
    'Single U': 'Jednoduché U',
    'Single V': 'Jednoduché V',
    'Slovak': 'Slovenčina',
    'Slow': 'Pomalé',
    'Small': 'Malé',
    'Smooth': 'Hladké',
    'South': 'Juh',
    'Span': 'Rozpätie',
    'Spanish': 'Španielčina',
    'Spherical Shaped Hole': 'Guľový otvor',
    'Spike': 'Špička',
    'Spots': 'Škvrny',
    'Square-Wave': 'Obdĺžnikový impulz',
    'Stacking': 'Vrstvenie',
    'Steel': 'Oceľ',
    'Steel, 1020': 'Oceľ, 1020',
    'Steel, 1095': 'Oceľ, 1095',
    'Steel, 302': 'Oceľ, 302',
    'Steel, 347': 'Oceľ, 347',
    'Steel, 410': 'Oceľ, 410',
    'Stop': 'Zastaviť',
    'Suppressive': 'Potlačujúci',
    'TCG': 'TCG',
    'TCG Calibration Curve': 'Kalibračná krivka TCG',
    'TCG Cursor': 'Kurzor TCG',
    'TOFD': 'TOFD',
    'TOFD probes must be on wedges.': 'Sondy TOFD musia byť na klinoch.',
    'TX Delay Histogram': 'Histogram oneskorenia vysielača',
    'TX side': 'Strana vysielača',
    'Thickness': 'Hrúbka',
})

T.update({
    'Thickness B-Scan': 'Hrúbkový B-Scan',
    'Time Based': 'Časovo založené',
    'Tipsy Step': 'Kolísavý krok',
    'Titanium': 'Titán',
    'Too few activated elements for linear scan.':
        'Príliš málo aktivovaných prvkov pre lineárne skenovanie.',
    'Too many activated elements for linear scan.':
        'Príliš veľa aktivovaných prvkov pre lineárne skenovanie.',
    'Too many elements.': 'Príliš veľa prvkov.',
    'Too many focal laws.': 'Príliš veľa fokusačných zákonov.',
    'Top': 'Hore',
    'Top Left': 'Vľavo hore',
    'Top Left Row': 'Ľavý horný riadok',
    'Top Right': 'Vpravo hore',
    'Top Right Column': 'Pravý horný stĺpec',
    'Top Right Row': 'Pravý horný riadok',
    'Top left Column': 'Ľavý horný stĺpec',
    'Top-Left': 'Vľavo hore',
    'Top-Right': 'Vpravo hore',
    'Trundler 2': 'Vozík 2',
    'Two wedges are incompatible.': 'Dva kliny nie sú kompatibilné.',
    'Type MAB Mini Angle Beam': 'Typ MAB mini uhlová sonda',
    'UI': 'Rozhranie',
    'UT': 'UT',
    'UT Probe': 'Sonda UT',
    'Unipolar+': 'Unipolárny+',
    'Unipolar-': 'Unipolárny-',
    'Unknown': 'Neznáme',
    'Up Stream': 'Proti prúdu',
    'Upstream': 'Proti prúdu',
    'V1/5 (A2) Calibration': 'Kalibrácia V1/5 (A2)',
    'V2 (A4) Calibration': 'Kalibrácia V2 (A4)',
    'VW': 'VW',
    'Vertical': 'Zvislo',
    'Vertical Bottom': 'Zvislo dole',
    'Vertical Top': 'Zvislo hore',
    'View': 'Pohľad',
    'Visual': 'Vizuálne',
    'Visual+remote': 'Vizuálne+vzdialené',
    'Wedge': 'Klin',
    'Wedge Delay Curve': 'Krivka oneskorenia klinu',
    'Wedge Reference': 'Referencia klinu',
    'Wedge View': 'Pohľad na klin',
    'Wedge length must be smaller than the diameter.':
        'Dĺžka klinu musí byť menšia ako priemer.',
    'Wedge width must be smaller than the diameter.':
        'Šírka klinu musí byť menšia ako priemer.',
    'West': 'Západ',
    'Wheel': 'Koliesko',
    'White': 'Biela',
    'Wide': 'Široké',
    'Wider': 'Širšie',
    'Widest': 'Najširšie',
    'X': 'X',
    'Y': 'Y',
    'YY-MM-DD': 'RR-MM-DD',
    'Yellow': 'Žltá',
    'Z': 'Z',
    'Zinc': 'Zinok',
    'Zirconium': 'Zirkónium',
    'dB': 'dB',
    'db': 'db',
    'debug': 'ladenie',
    'emu-mirel16128': 'emu-mirel16128',
    'emu-mirel1664': 'emu-mirel1664',
    'emu-mirel32128': 'emu-mirel32128',
    'emu-pelsor': 'emu-pelsor',
    'extended': 'rozšírené',
    'normal': 'normálne',
    'over 16': 'delené 16',
    'over 2': 'delené 2',
    'over 32': 'delené 32',
    'over 4': 'delené 4',
    'over 8': 'delené 8',
    'replacement': 'náhrada',
    'u': 'u',
    'un-typed Param': 'netypovaný parameter',
    'unknown': 'neznáme',
    'utcfg': 'utcfg',
    'utdata': 'utdata',
    'v': 'v',
    'A': 'A',
    'ADDT (API 5UE) Cal Status': 'Stav kalibrácie ADDT (API 5UE)',
    'ADDT Cal Status': 'Stav kalibrácie ADDT',
    'Calibration status of the ADDT (API 5UE).':
        'Stav kalibrácie ADDT (API 5UE).',
    'Calculated Depth': 'Vypočítaná hĺbka',
    'Depth calculated using API 5UE ADDT method.':
        'Hĺbka vypočítaná metódou API 5UE ADDT.',
    'Depth Reference (Dr)': 'Referenčná hĺbka (Dr)',
    'Depth of Reference (Dr)': 'Hĺbka referencie (Dr)',
    'Depth of reference indicator': 'Hĺbka referenčnej indikácie',
    'A derived factor for calculating depth in API 5UE ADDT methdo.':
        'Odvodený faktor na výpočet hĺbky metódou API 5UE ADDT.',
    'K Factor': 'Faktor K',
    'Ampl. Range': 'Rozsah ampl.',
    'Amplitude Display Range': 'Rozsah zobrazenia amplitúdy',
    'Maximum Amplitude value displayed.':
        'Najvyššia zobrazená hodnota amplitúdy.',
    'Acq. Freq.': 'Vzork. frekv.',
    'Acquisition Frequency': 'Vzorkovacia frekvencia',
    'Changes the precision of beamforming and sample rate of A-scan data. This will affect the accuracy of sizing and depth indications.':
        'Mení presnosť tvarovania zväzku a vzorkovaciu frekvenciu dát A-scan. Ovplyvní to presnosť určovania rozmerov a hĺbky indikácií.',
    'Activate Straightening': 'Aktivovať vyrovnanie',
    'Activate the straightening feature. The straightened data is shown in the TOFD view.':
        'Aktivuje funkciu vyrovnania. Vyrovnané dáta sa zobrazia v pohľade TOFD.',
    'Nb Active Elmt': 'Poč. akt. prvkov',
    'Number of active elements used to create each beam in L-scan. Active elements sweep along array.':
        'Počet aktívnych prvkov tvoriacich každý zväzok v L-scane. Aktívne prvky sa posúvajú pozdĺž poľa.',
    'Enable Time-Corrected Gain.':
        'Zapnúť časovo korigované zosilnenie (TCG).',
    'TCG Curves': 'Krivky TCG',
    'Level': 'Úroveň',
    'Frame rate used when replaying a UTDATA file.':
        'Snímková frekvencia pri prehrávaní súboru UTDATA.',
    'Replay Frame Rate': 'Snímková frekvencia prehrávania',
    'Angle': 'Uhol',
    '%1 Angle': 'Uhol %1',
    '%1 Bevel Angle': 'Uhol úkosu %1',
    'Bevel angle calculated from root gap side.':
        'Uhol úkosu vypočítaný zo strany koreňovej medzery.',
    'Angular resolution. Defines the step between each angle.':
        'Uhlové rozlíšenie. Určuje krok medzi uhlami.',
    'Resolution': 'Rozlíšenie',
    'Absolute Logic': 'Absolútna logika',
    'Process all amplitudes as absolute (positive).':
        'Spracovať všetky amplitúdy ako absolútne (kladné).',
    'Invert dB defect detection logic.':
        'Invertovať logiku detekcie chýb podľa dB.',
    'Invert logic': 'Invertovať logiku',
    'Defect Detect Mode': 'Režim detekcie chýb',
    'Defect Detection Mode': 'Režim detekcie chýb',
    '%1 Amplitude': 'Amplitúda %1',
    "Choose the annotation's %1 amplitude.": 'Zvoľte amplitúdu %1 anotácie.',
    'Max': 'Max',
    'Maximum': 'Maximum',
    'Min': 'Min',
    'Minimum': 'Minimum',
    '%1 Depth': 'Hĺbka %1',
    "Choose the annotation's %1 depth.": 'Zvoľte hĺbku %1 anotácie.',
    'Choose the dB attenuation.': 'Zvoľte útlm v dB.',
    'dB attenuation': 'Útlm v dB',
    'Annotations Info': 'Informácie o anotáciách',
    'Insert the position of annotations into the report.':
        'Vložiť polohu anotácií do protokolu.',
    'Auto-Hide Menus': 'Automaticky skryť ponuky',
    'Hide the menu panel when ultrasonic views are shown.':
        'Skryť panel ponúk, keď sú zobrazené ultrazvukové pohľady.',
    'Number of A-Scan waveforms used for averaging.':
        'Počet priebehov A-Scan použitých na priemerovanie.',
    'Signal Averaging': 'Priemerovanie signálu',
    'Axis': 'Os',
    'The axis represented by this ruler.':
        'Os, ktorú predstavuje toto pravítko.',
    '%1 Axis Name': 'Názov osi %1',
    'The name of the %1 axis. For identification purposes only.':
        'Názov osi %1. Len na identifikáciu.',
    'B': 'B',
    'Back Height': 'Zadná výška',
    'Height of the Side-Left corner of the wedge.':
        'Výška ľavého bočného rohu klinu.',
    'Beam': 'Zväzok',
    'Number of the reference beam that will be used to calibrate the velocity.':
        'Číslo referenčného zväzku, ktorý sa použije na kalibráciu rýchlosti.',
    'Angle of the reference beam that will be used to calibrate the velocity.':
        'Uhol referenčného zväzku, ktorý sa použije na kalibráciu rýchlosti.',
    'Beam Qty.': 'Poč. zväzkov',
    'Number of Beams': 'Počet zväzkov',
    'Number of ultrasound beams making for your scan. Same as number of focal laws. Try to keep between 100 and 300 per scan.':
        'Počet ultrazvukových zväzkov tvoriacich skenovanie. Rovná sa počtu fokusačných zákonov. Snažte sa držať 100 až 300 na skenovanie.',
    'Ele. %1 Active': 'Prvok %1 aktívny',
    'Element %1 Active': 'Prvok %1 aktívny',
    'Bonding Ratio Ref.': 'Ref. pomeru spojenia',
    'Bonding Ratio Reference': 'Referencia pomeru spojenia',
    'Choose the reference of the bonding ratio.':
        'Zvoľte referenciu pomeru spojenia.',
    'Bottom Bevel Width': 'Šírka spodného úkosu',
})

T.update({
    'Length of bottom bevel from one side to the other, including the gap.':
        'Dĺžka spodného úkosu od jednej strany k druhej vrátane medzery.',
    'Maximum Number of Beam Reflexion in the part displayed in 3D view.':
        'Najväčší počet odrazov zväzku v diele zobrazených v 3D pohľade.',
    'Maximum Number of Bounce': 'Najväčší počet odrazov',
    'Nb Bounce Max': 'Max. odrazov',
    'Filter': 'Filter',
    'Only display files of the specified type.':
        'Zobraziť len súbory zadaného typu.',
    'File sorting order': 'Poradie triedenia súborov',
    'Sort By': 'Triediť podľa',
    'Number of Samples': 'Počet vzoriek',
    'Number of samples per A-scan. Try to keep this as low as possible by using sub-sampling.':
        'Počet vzoriek na A-scan. Podvzorkovaním ho držte čo najnižšie.',
    'Sample Qty.': 'Poč. vzoriek',
    'C': 'C',
    'Cal. Block Serial #': 'Výr. č. kal. mierky',
    'Calibration Block Serial #': 'Výrobné číslo kalibračnej mierky',
    'Serial number of the calibration block. Printed in the report.':
        'Výrobné číslo kalibračnej mierky. Tlačí sa v protokole.',
    'Cal. Block Type': 'Typ kal. mierky',
    'Calibration Block Type': 'Typ kalibračnej mierky',
    'Type of calibration block being used. Printed in the report.':
        'Typ použitej kalibračnej mierky. Tlačí sa v protokole.',
    'Gain used when calibrating the TCG curves.':
        'Zosilnenie použité pri kalibrácii kriviek TCG.',
    'TCG Cal Gain': 'Kal. zosilnenie TCG',
    'TCG Calib Gain': 'Kal. zosilnenie TCG',
    'Calibration status of the TCG curves.': 'Stav kalibrácie kriviek TCG.',
    'Indicates whether the velocity calibration is valid.':
        'Udáva, či je kalibrácia rýchlosti platná.',
    'TCG Cal Status': 'Stav kal. TCG',
    'Velocity Cal Status': 'Stav kal. rýchlosti',
    'Velocity Calibration Status': 'Stav kalibrácie rýchlosti',
    'Velocity calibration with thickness reflectors cannot be used with an angular wedge.':
        'Kalibráciu rýchlosti na hrúbkových reflektoroch nemožno použiť s uhlovým klinom.',
    'Velocity calibration with radius reflectors cannot be used without an angular wedge.':
        'Kalibráciu rýchlosti na polomerových reflektoroch nemožno použiť bez uhlového klinu.',
    'Calibration Type': 'Typ kalibrácie',
    'Select the kind of reflectors used for the TCG calibration.':
        'Zvoľte druh reflektorov použitých na kalibráciu TCG.',
    'Select the kind of reflectors used for the velocity calibration.':
        'Zvoľte druh reflektorov použitých na kalibráciu rýchlosti.',
    'Type': 'Typ',
    'Power Circuit load': 'Zaťaženie napájacieho obvodu',
    'Component': 'Komponent',
    'Identifier for the component currently being inspected. Printed in the report.':
        'Identifikátor práve skúšaného komponentu. Tlačí sa v protokole.',
    'Only one probe is allowed per mono-element connector.':
        'Na jednoprvkový konektor je povolená len jedna sonda.',
    'Connected to': 'Pripojené k',
    'Probe connector ID, as written on the side of the device.':
        'ID konektora sondy, ako je napísané na boku prístroja.',
    'Gain Increase': 'Nárast zosilnenia',
    'Slope of the Time Corrected Gain (TCG) curve.':
        'Sklon krivky časovo korigovaného zosilnenia (TCG).',
    'Contact Surface': 'Dotyková plocha',
    'Planar, axial or circumferential wedge interface. Parallel weld on pipe = axial. Seam weld = circumferential.':
        'Rovinné, axiálne alebo obvodové rozhranie klinu. Pozdĺžny zvar na rúre = axiálne. Obvodový zvar = obvodové.',
    'Activates signal contouring (Rectified signal only).':
        'Aktivuje obrysovanie signálu (len usmernený signál).',
    'Cont. Decay Rate': 'Rýchl. poklesu obrysu',
    'Contouring': 'Obrysovanie',
    'Contouring amplitude decay rate (higher means steeper).':
        'Rýchlosť poklesu amplitúdy obrysovania (vyššia = strmšia).',
    'Contouring decay rate': 'Rýchlosť poklesu obrysovania',
    'Couplant': 'Väzbové prostredie',
    'Couplant brand and type used for this inspection. Printed in the report.':
        'Značka a typ väzbového prostredia použitého pri tejto skúške. Tlačí sa v protokole.',
    'CSV Export Mode': 'Režim exportu CSV',
    'Generate a CSV file of the Config or the Data.':
        'Vytvoriť súbor CSV z konfigurácie alebo z dát.',
    '%1 coordinate of the %2 cursor.': 'Súradnica %1 kurzora %2.',
    'The cursor position %1, in Cursor %2, is at an invalid position.':
        'Poloha kurzora %1 v kurzore %2 je na neplatnom mieste.',
    'The cursor position %1, which is not yet attached to any Cursor, is at an invalid position.':
        'Poloha kurzora %1, ktorá ešte nie je priradená k žiadnemu kurzoru, je na neplatnom mieste.',
    'Surface Dist': 'Povrch. vzd.',
    'Y Location': 'Poloha Y',
    'Start Depth': 'Počiatočná hĺbka',
    'Stop Depth': 'Koncová hĺbka',
    'Start Surface Dist': 'Počiat. povrch. vzd.',
    'Stop Surface Dist': 'Konc. povrch. vzd.',
    'True Depth': 'Skutočná hĺbka',
    'True Start Depth': 'Skutočná počiatočná hĺbka',
    'True Stop Depth': 'Skutočná koncová hĺbka',
    'Start Focal Law': 'Počiatočný fokusačný zákon',
    'Stop Focal Law': 'Koncový fokusačný zákon',
    'Enc. Index Axis': 'Sním. os posuvu',
    'Enc. Scan Axis': 'Sním. os skenovania',
    'Gate Start': 'Začiatok clony',
    'Gate Stop': 'Koniec clony',
    'Sound Path': 'Zvuková dráha',
    'Start Path': 'Počiatočná dráha',
    'Stop Path': 'Koncová dráha',
    'Start Angle': 'Počiatočný uhol',
    'Stop Angle': 'Koncový uhol',
    'The type of cursor.': 'Typ kurzora.',
    'Cursors Info': 'Informácie o kurzoroch',
    'Insert the position of cursors into the report.':
        'Vložiť polohu kurzorov do protokolu.',
    'Allow specification of the entire wedge geometry (only useful for 3d representation).':
        'Umožní zadať celú geometriu klinu (užitočné len pre 3D zobrazenie).',
    'Customize Wedge?': 'Prispôsobiť klin?',
    'Cut Angle': 'Uhol rezu',
    'Defines actual machined angle of the wedge, excluding roof angle.':
        'Určuje skutočný obrobený uhol klinu bez uhla strechy.',
    'By using this wedge, ultrasounds would not penetrate the current part (Angles, velocities or wave mode incompatible with Snell law).':
        'S týmto klinom by ultrazvuk neprenikol do aktuálneho dielu (uhly, rýchlosti alebo druh vlny nie sú v súlade so Snellovým zákonom).',
    'D': 'D',
    'DAC Curves': 'Krivky DAC',
    'Enable use of Distance Amplitude Correction.':
        'Zapnúť korekciu amplitúdy podľa vzdialenosti (DAC).',
    'DAC Alarm Active': 'Alarm DAC aktívny',
    'Enable alarms when a peak crosses the DAC curve.':
        'Zapnúť alarmy, keď špička prekročí krivku DAC.',
    'Calibration status of the DAC curves.': 'Stav kalibrácie kriviek DAC.',
    'DAC Cal Status': 'Stav kal. DAC',
    'DAC Info': 'Informácie DAC',
    'Insert the DAC (Distance Amplitude Curve) details into the report (if any).':
        'Vložiť údaje DAC (krivka vzdialenosť–amplitúda) do protokolu (ak existujú).',
    'Create DAC curves for all focal laws based on existing DAC curves.':
        'Vytvoriť krivky DAC pre všetky fokusačné zákony na základe existujúcich kriviek DAC.',
    'DAC Inter.': 'Interp. DAC',
    'DAC Interpolation': 'Interpolácia DAC',
    'Link points with straight lines instead of curves.':
        'Spojiť body priamkami namiesto kriviek.',
    'Nb Sub-levels': 'Poč. podúrovní',
    'The number of intermediate DAC curves to show in addition to the main DAC curve.':
        'Počet medziľahlých kriviek DAC zobrazených popri hlavnej krivke DAC.',
    'Curve Type': 'Typ krivky',
    'TCG (Time Correction Gain), DAC (Distance Amplitude Correction) or DGS (Distance Gain Size).':
        'TCG (časovo korigované zosilnenie), DAC (korekcia amplitúdy podľa vzdialenosti) alebo DGS (vzdialenosť–zosilnenie–veľkosť).',
    'DAC Ref Gain': 'Ref. zosilnenie DAC',
    'Boost the gain when the curve gets below 20%.':
        'Zvýšiť zosilnenie, keď krivka klesne pod 20%.',
    'Split DAC': 'Delená DAC',
    'Sublevel Units': 'Jednotky podúrovní',
    'The unit system used to qualify the height of intermediate DAC curves.':
        'Sústava jednotiek na určenie výšky medziľahlých kriviek DAC.',
    'DGS Curves': 'Krivky DGS',
    'Enable use of DGS (Distance Gain Size).':
        'Zapnúť použitie DGS (vzdialenosť–zosilnenie–veľkosť).',
    'DGS Alarm Active': 'Alarm DGS aktívny',
    'Enable alarms when a peak crosses the DGS curve.':
        'Zapnúť alarmy, keď špička prekročí krivku DGS.',
    'Calibration status of the DGS curves.': 'Stav kalibrácie kriviek DGS.',
    'DGS Cal Status': 'Stav kal. DGS',
    'Delta Vk': 'Delta Vk',
    'Delta Vk - Amplitude correction for curved surface.':
        'Delta Vk - korekcia amplitúdy pre zakrivený povrch.',
    'DGS Info': 'Informácie DGS',
    'Insert the DGS details into the report (if any).':
        'Vložiť údaje DGS do protokolu (ak existujú).',
    'Create DGS curves for all focal laws based on existing DGS curves.':
        'Vytvoriť krivky DGS pre všetky fokusačné zákony na základe existujúcich kriviek DGS.',
    'DGS Inter.': 'Interp. DGS',
    'DGS Interpolation': 'Interpolácia DGS',
    'Mat. Attenuation': 'Útlm materiálu',
    'Material Attenuation': 'Útlm materiálu',
    'Material Attenuation.': 'Útlm materiálu.',
    'The number of intermediate DGS curves to show in addition to the main DGS curve.':
        'Počet medziľahlých kriviek DGS zobrazených popri hlavnej krivke DGS.',
    'Near Field Len.': 'Dĺžka blízk. poľa',
    'Near Field Length': 'Dĺžka blízkeho poľa',
    'The Probe Near Field Length.': 'Dĺžka blízkeho poľa sondy.',
    'Probe Eff. Dia.': 'Efekt. priem. sondy',
    'Probe Effective Diameter': 'Efektívny priemer sondy',
    'The Probe Effective Diameter.': 'Efektívny priemer sondy.',
    'Probe Sensitivity': 'Citlivosť sondy',
    'DGS Ref Gain': 'Ref. zosilnenie DGS',
    'Ref Size': 'Ref. veľkosť',
    'Reference Reflector Size': 'Veľkosť referenčného reflektora',
    'Reference Reflector Size.': 'Veľkosť referenčného reflektora.',
    'DGS Reference Reflector Type.': 'Typ referenčného reflektora DGS.',
    'Ref Type': 'Ref. typ',
    'Test Reference Type': 'Typ skúšobnej referencie',
    'Equiv. Refl. Size': 'Ekv. veľk. refl.',
    'Equivalent Reflector Size': 'Ekvivalentná veľkosť reflektora',
    'Registration Level - Equivalent Reflector Size.':
        'Registračná úroveň - ekvivalentná veľkosť reflektora.',
    'Split DGS': 'Delená DGS',
    'TB Attenuation': 'Útlm mierky',
    'Test Block Attenuation.': 'Útlm skúšobnej mierky.',
    'TB Velocity': 'Rýchlosť v mierke',
    'Test Block Velocity': 'Rýchlosť v skúšobnej mierke',
    'Test Block Velocity.': 'Rýchlosť v skúšobnej mierke.',
    'The unit system used to qualify the height of intermediate DGS curves.':
        'Sústava jednotiek na určenie výšky medziľahlých kriviek DGS.',
    '8 bit (256) or 16 bit (65536).': '8 bitov (256) alebo 16 bitov (65536).',
    'Data Res': 'Rozl. dát',
    'Data Resolution': 'Rozlíšenie dát',
    'Date Format': 'Formát dátumu',
    'Date format used in the Unit Status Indicator and in the reports.':
        'Formát dátumu v stavovom indikátore prístroja a v protokoloch.',
})

T.update({
    'Date of Recording': 'Dátum záznamu',
    'Date and time of data acquisition.': 'Dátum a čas zberu dát.',
    'Default Depth Palette': 'Predvolená paleta hĺbky',
    'The default palette used when initializing new depth views.':
        'Predvolená paleta pri vytváraní nových hĺbkových pohľadov.',
    'Default Amp. Palette': 'Predv. paleta amplitúdy',
    'Default Amplitude Palette': 'Predvolená paleta amplitúdy',
    'The default palette used when initializing new amplitude views.':
        'Predvolená paleta pri vytváraní nových amplitúdových pohľadov.',
    'Delay for fine tuning the starting position of the acquisition.':
        'Oneskorenie na jemné doladenie počiatočnej polohy zberu dát.',
    'Zero': 'Nula',
    'Direction': 'Smer',
    'Direction of the weld.': 'Smer zvaru.',
    'Weld Direction': 'Smer zvaru',
    'Display ruler': 'Zobraziť pravítko',
    'Whether or not we should show this ruler.':
        'Či sa má toto pravítko zobraziť.',
    '%1 Distance': 'Vzdialenosť %1',
    'The acquisition distance on axis %1, refering to (Axis %1 Start)':
        'Vzdialenosť zberu dát na osi %1, vzťahujúca sa na (začiatok osi %1)',
    'Double Resolution cannot be active if only one element is used.':
        'Dvojité rozlíšenie nemôže byť aktívne, ak sa používa len jeden prvok.',
    'Double Res': 'Dvojité rozl.',
    'Double Resolution': 'Dvojité rozlíšenie',
    'Option to double the effective resolution of the array by applying alternate odd and even aperture sizes.':
        'Možnosť zdvojnásobiť efektívne rozlíšenie poľa striedaním nepárnych a párnych veľkostí apertúry.',
    'No equivalent reflector size was found.':
        'Nenašla sa ekvivalentná veľkosť reflektora.',
    'DGS is not active.': 'DGS nie je aktívne.',
    '%1: the element mask "%2" holds a character other than 0 or 1':
        '%1: maska prvkov "%2" obsahuje iný znak ako 0 alebo 1',
    'All elements of the probe are disabled': 'Všetky prvky sondy sú vypnuté',
    'Ele. Act. Mask': 'Maska akt. prvkov',
    'Element Activation Mask': 'Maska aktivácie prvkov',
    'Element Layout': 'Rozloženie prvkov',
    'The element position inside the probe.': 'Poloha prvku v sonde.',
    'Distance between element 1 and the side of the probe, along dimension 1.':
        'Vzdialenosť medzi prvkom 1 a bokom sondy v rozmere 1.',
    'Element Offset Dimension 1': 'Posun prvku v rozmere 1',
    'Elmt Offset Dim 1': 'Posun prvku rozm. 1',
    'Distance between element 1 and the side of the probe, along dimension 2.':
        'Vzdialenosť medzi prvkom 1 a bokom sondy v rozmere 2.',
    'Element Offset Dimension 2': 'Posun prvku v rozmere 2',
    'Elmt Offset Dim 2': 'Posun prvku rozm. 2',
    'Center-to-center distance between elements along dimension 1 (a.k.a. kerf).':
        'Vzdialenosť stredov prvkov v rozmere 1 (rozstup).',
    'Element Pitch Dimension 1': 'Rozstup prvkov v rozmere 1',
    'Elmt Pitch Dim 1': 'Rozstup prvkov rozm. 1',
    'Center-to-center distance between elements along dimension 2 (a.k.a. kerf).':
        'Vzdialenosť stredov prvkov v rozmere 2 (rozstup).',
    'Element Pitch Dimension 2': 'Rozstup prvkov v rozmere 2',
    'Elmt Pitch Dim 2': 'Rozstup prvkov rozm. 2',
    'Elmt Diameter': 'Priemer prvku',
    'Elmt Size Dim 1': 'Veľkosť prvku rozm. 1',
    'Element Diameter': 'Priemer prvku',
    'Element Size Dimension 1': 'Veľkosť prvku v rozmere 1',
    'References the size of the elements along the dimension 1.':
        'Veľkosť prvkov v rozmere 1.',
    'Element Size Dimension 2': 'Veľkosť prvku v rozmere 2',
    'Elmt Size Dim 2': 'Veľkosť prvku rozm. 2',
    'References the size of the elements along the dimension 2.':
        'Veľkosť prvkov v rozmere 2.',
    'Enc. Area CL Offset': 'Posun obl. sním. od CL',
    'Encoder Area CL Offset': 'Posun oblasti snímača od CL',
    'Encoder Area Center Line Offset':
        'Posun oblasti snímača od stredovej čiary',
    'The offset of the encoding area origin away from the center line.':
        'Posun počiatku snímanej oblasti od stredovej čiary.',
    'Enc. Area CL Pos': 'Poloha obl. sním. na CL',
    'Encoder Area CL Pos': 'Poloha oblasti snímača na CL',
    'Encoder Area Center Line Position':
        'Poloha oblasti snímača na stredovej čiare',
    'The offset of the encoding area origin on the center line axis, from the part datum.':
        'Posun počiatku snímanej oblasti na osi stredovej čiary od nulového bodu dielu.',
    'Enc. Area Rotation': 'Otočenie obl. sním.',
    'Encoder Area Rotation': 'Otočenie oblasti snímača',
    'The angle of the encoding area scan axis relative to the center line axis.':
        'Uhol osi skenovania snímanej oblasti voči osi stredovej čiary.',
    'Choose the reference of the encoded axis.':
        'Zvoľte referenciu snímanej osi.',
    'Encoded Axis Ref.': 'Ref. snímanej osi',
    'Encoded Axis Reference': 'Referencia snímanej osi',
    'Data File Size': 'Veľkosť dátového súboru',
    'The resulting file size.': 'Výsledná veľkosť súboru.',
    'Calib Distance': 'Kal. vzdialenosť',
    'How long the calibration distance should be':
        'Aká dlhá má byť kalibračná vzdialenosť',
    'Encoder Info': 'Informácie o snímači dráhy',
    'Insert the encoder configuration details into the report.':
        'Vložiť údaje o konfigurácii snímača dráhy do protokolu.',
    'Max BF Encod Speed': 'Max. rýchl. snímania BF',
    'Max Beamformer Encoding Speed': 'Max. rýchlosť snímania tvarovača zväzku',
    'Maximum encoding speed (estimated) based on hardware limitation, 25% of duty cycle on beam former.':
        'Najvyššia rýchlosť snímania (odhad) podľa obmedzení hardvéru, 25% pracovného cyklu tvarovača zväzku.',
    'Evaluation of the maximal encoding speed based on physics, when working at 100% duty cycle.':
        'Odhad najvyššej rýchlosti snímania podľa fyziky pri 100% pracovnom cykle.',
    'Max Phys. Enc. Speed': 'Max. fyz. rýchl. snímania',
    'Max Physical Encoding Speed': 'Max. fyzikálna rýchlosť snímania',
    'Auto: %1': 'Auto: %1',
    'Selects the bandpass filter range that maximizes the signal-to-noise ratio for the probe used.':
        'Zvolí rozsah pásmového filtra, ktorý pre použitú sondu maximalizuje pomer signál–šum.',
    'Acquisition Firmware': 'Firmvér zberu dát',
    'The firmware version of the acquisition board.':
        'Verzia firmvéru dosky zberu dát.',
    'First Act Elmt RX': 'Prvý akt. prvok prijímača',
    'First Elmt RX': 'Prvý prvok prijímača',
    'The First element used in Reception.': 'Prvý prvok použitý pri príjme.',
    'First Act Elmt TX': 'Prvý akt. prvok vysielača',
    'First Elmt TX': 'Prvý prvok vysielača',
    'The First element used in Transmission.':
        'Prvý prvok použitý pri vysielaní.',
    'First Element Pin #': 'Kolík prvého prvku #',
    'First Elmt Pin #': 'Kolík prv. prvku #',
    "The pin on which the probe's first element is connected to on the probe connector.":
        'Kolík konektora sondy, ku ktorému je pripojený prvý prvok sondy.',
    'Focal Dist': 'Ohnisk. vzd.',
    'Focal Distance': 'Ohnisková vzdialenosť',
    'Focal distance, please refer to help for advice on setting focal distance for different inspections.':
        'Ohnisková vzdialenosť; rady na jej nastavenie pre rôzne skúšky nájdete v pomocníkovi.',
    'The transmit focal distance cannot be found without a part thickness above 0.':
        'Ohniskovú vzdialenosť vysielania nemožno určiť bez hrúbky dielu väčšej ako 0.',
    'Focal Dist TX': 'Ohnisk. vzd. vysielača',
    'FL': 'FZ',
    'Focal Law calculation: %1': 'Výpočet fokusačných zákonov: %1',
    'Focalisation': 'Fokusácia',
    'The measurement used to define the focalisation pattern.':
        'Veličina, ktorá určuje spôsob fokusácie.',
    'The grid holds %1 frames, more than the %2 a file can number.':
        'Mriežka obsahuje %1 rámcov, viac než %2, ktoré dokáže súbor očíslovať.',
    'Defines the center frequency of the probe connected to the device.':
        'Určuje strednú frekvenciu sondy pripojenej k prístroju.',
    'Frequency': 'Frekvencia',
    'I/O Connector': 'Konektor I/O',
    'Select I/O connector behaviour.': 'Zvoľte správanie konektora I/O.',
    'Output %1': 'Výstup %1',
    'LED %1': 'LED %1',
    'Signal or status used to trigger GPIO port output %1.':
        'Signál alebo stav, ktorý spúšťa výstup %1 portu GPIO.',
    'Signal or status used to trigger LED %1.':
        'Signál alebo stav, ktorý spúšťa LED %1.',
    'Changes the level of amplification on each channel, for this scan.':
        'Mení úroveň zosilnenia na každom kanáli pre toto skenovanie.',
    'Gain': 'Zosilnenie',
    'Ref Gain': 'Ref. zosilnenie',
    'The reference level of amplification on each channel, for this scan.':
        'Referenčná úroveň zosilnenia na každom kanáli pre toto skenovanie.',
    'Alarms': 'Alarmy',
    'Type of alarm indicator.': 'Typ indikátora alarmu.',
    'Gate 1 Range': 'Rozsah clony 1',
    'Indicates the range of the first gate.': 'Udáva rozsah prvej clony.',
    'Gate 1 Start': 'Začiatok clony 1',
    'Indicates the start position of the first gate.':
        'Udáva počiatočnú polohu prvej clony.',
    'Gate 2 Range': 'Rozsah clony 2',
    'Indicates the range of the second gate.': 'Udáva rozsah druhej clony.',
    'Gate 2 Start': 'Začiatok clony 2',
    'Indicates the start position of the second gate.':
        'Udáva počiatočnú polohu druhej clony.',
    'Amplitude level of the gate in the A-scan view.':
        'Úroveň amplitúdy clony v pohľade A-scan.',
    'Gate Level': 'Úroveň clony',
    'HAZ': 'TOO',
    'Heat Affected Zone': 'Tepelne ovplyvnená oblasť',
    'Heat Affected Zone of the inspected part.':
        'Tepelne ovplyvnená oblasť skúšaného dielu.',
    'Front Height': 'Predná výška',
    'Height': 'Výška',
    '%1 Bevel Height': 'Výška úkosu %1',
    '%1 Height': 'Výška %1',
    'Bevel height calculated from root to part surface.':
        'Výška úkosu vypočítaná od koreňa po povrch dielu.',
    'Height of the wedge.': 'Výška klinu.',
    'Hide TCG': 'Skryť TCG',
    'Hide TCG Curves': 'Skryť krivky TCG',
    'Hide the TCG curves.': 'Skryje krivky TCG.',
    'High PRF may cause phantom echoes.':
        'Vysoká PRF môže spôsobiť fantómové echá.',
    'High scan power': 'Vysoký výkon skenovania',
    'Power Circuit load exceeded (Tip: calculated using the Voltage, PRF and Pulse Width parameters)':
        'Prekročené zaťaženie napájacieho obvodu (tip: vypočítané z parametrov napätie, PRF a šírka impulzu)',
    'Scan Power Requirement is too high (Tip: calculated using the Voltage, PRF and Pulse Width parameters)':
        'Požiadavka na výkon skenovania je príliš vysoká (tip: vypočítané z parametrov napätie, PRF a šírka impulzu)',
    'High Voltage (>200V)': 'Vysoké napätie (>200V)',
    'Axis ID': 'ID osi',
    'Index of the axis/encoder': 'Index osi/snímača dráhy',
    'Enables part interface triggering for this scan.':
        'Zapne spúšťanie od rozhrania dielu pre toto skenovanie.',
    'IFT Active': 'IFT aktívne',
    'IFT Gate Range': 'Rozsah clony IFT',
    'IFT Range': 'Rozsah IFT',
    'Lapse of time to search for the part interface.':
        'Časový úsek na hľadanie rozhrania dielu.',
    'IFT Gate Start': 'Začiatok clony IFT',
    'IFT Start': 'Začiatok IFT',
    'Time at which the part interface search should begin.':
        'Čas, v ktorom sa má začať hľadanie rozhrania dielu.',
    'IFT Gate Threshold': 'Prah clony IFT',
    'IFT Threshold': 'Prah IFT',
})

T.update({
    'Threshold, in %FSH, to consider for the interface trigger.':
        'Prah v %FSH, ktorý sa berie do úvahy pri spúšťaní od rozhrania.',
    'IFT Gate Type': 'Typ clony IFT',
    '%1 in cal.': '%1 v kal.',
    '%1 in calibration': '%1 v kalibrácii',
    'I.Axis': 'Os posuvu',
    'Index Frame': 'Rámec posuvu',
    'W%1 Index Off.': 'Posuv K%1',
    'Wedge %1 Index Offset': 'Posun klinu %1 v osi posuvu',
    'Translate the probe in the x axis according to the origin (Center Line).':
        'Posunie sondu v osi x vzhľadom na počiatok (stredovú čiaru).',
    'Insert the inspection details into the report.':
        'Vložiť údaje o skúške do protokolu.',
    'Inspection Info': 'Informácie o skúške',
    'Creates TCG curves for all focal laws based on existing TCG curves.':
        'Vytvorí krivky TCG pre všetky fokusačné zákony na základe existujúcich kriviek TCG.',
    'Multi-Beam': 'Viac zväzkov',
    'Multi-Beam Interpolation': 'Viaczväzková interpolácia',
    '%1 Invert Dir': '%1 obrátiť smer',
    'The invert axis %1 parameter indicates if the encoder axis %1 direction should be reversed.':
        'Parameter obrátenia osi %1 udáva, či sa má obrátiť smer osi %1 snímača dráhy.',
    'Dual Polarity': 'Dvojitá polarita',
    'Dual Polarity Gate': 'Clona s dvojitou polaritou',
    'Is In Scan Area': 'Je v oblasti skenovania',
    'Select a probe.': 'Vyberte sondu.',
    'Select a scan.': 'Vyberte skenovanie.',
    'Describes the type of job, or the customer name. Printed in the report.':
        'Opisuje typ zákazky alebo meno zákazníka. Tlačí sa v protokole.',
    'Job/Customer': 'Zákazka/zákazník',
    'During live acquisition or analysis mode, always shows the measurement bar. Otherwise, it is shown only when focusing the views.':
        'Počas živého zberu dát alebo analýzy vždy zobrazuje merací panel. Inak sa zobrazuje len pri zameraní pohľadov.',
    'Keep Meas. Bar': 'Ponechať merací panel',
    'LW Removal Indicator': 'Indikátor odstránenia LV',
    'Show the lateral wave removal indicators in the TOFD and A-SCAN view.':
        'Zobraziť indikátory odstránenia laterálnej vlny v pohľade TOFD a A-SCAN.',
    'LW Removal Factor': 'Faktor odstránenia LV',
    'Lateral Wave Removal Factor': 'Faktor odstránenia laterálnej vlny',
    'The factor used to remove the lateral wave.':
        'Faktor použitý na odstránenie laterálnej vlny.',
    'Adjusts LW velocity of the wedge material. Typical perspex, plexiglas, and ultem : 2.2 to 2.8 mm/µs. Water is 1.48 mm/µs.':
        'Nastavuje rýchlosť L v materiáli klinu. Typicky perspex, plexisklo a ultem: 2.2 až 2.8 mm/µs. Voda 1.48 mm/µs.',
    'Wedge Velocity LW': 'Rýchlosť L v kline',
    'Language': 'Jazyk',
    'Language used by the user interface.': 'Jazyk používateľského rozhrania.',
    'Last Act Elmt %1': 'Posl. akt. prvok %1',
    'Last Elmt %1': 'Posledný prvok %1',
    'RX': 'Prijímač',
    'Reception': 'Príjem',
    'TX': 'Vysielač',
    'The Last element used in %1.': 'Posledný prvok použitý pri: %1.',
    'Transmission': 'Vysielanie',
    'Last Calib.': 'Posl. kal.',
    'Last Calibration': 'Posledná kalibrácia',
    'LW Peak Polarity': 'Polarita špičky LV',
    'Lateral Wave Peak Polarity': 'Polarita špičky laterálnej vlny',
    'The peak polarity used for signal straightening.':
        'Polarita špičky použitá na vyrovnanie signálu.',
    'LW Trig. Tolerance': 'Tolerancia spúšťania LV',
    'Lateral Wave Trigger Tolerance': 'Tolerancia spúšťania laterálnej vlny',
    'The tolerance of the trigger used for signal straightening.':
        'Tolerancia spúšťania použitá na vyrovnanie signálu.',
    'Measured position of the lateral wave.':
        'Nameraná poloha laterálnej vlny.',
    'Ruler LW Pos.': 'Poloha LV na pravítku',
    'Ruler Lateral Wave Position': 'Poloha laterálnej vlny na pravítku',
    'Length': 'Dĺžka',
    'Length of the wedge side. In most cases, this is the longest dimension.':
        'Dĺžka strany klinu. Vo väčšine prípadov je to najdlhší rozmer.',
    '%1 Encoder tick width': '%1 krok snímača dráhy',
    '%1 tick width': '%1 krok',
    'How large each tick increments the axis position':
        'O koľko sa s každým impulzom zvýši poloha na osi',
    'File loading failed': 'Načítanie súboru zlyhalo',
    'Bevel Location': 'Umiestnenie úkosu',
    'Location': 'Umiestnenie',
    'Location of the bevel.': 'Umiestnenie úkosu.',
    'Describes the specific location on the part. Printed in the report.':
        'Opisuje konkrétne miesto na diele. Tlačí sa v protokole.',
    'Location Ref': 'Ref. umiestnenia',
    'Location Reference': 'Referencia umiestnenia',
    'If set, locks the entire inspection configuration, except for measurement tools.':
        'Ak je zapnuté, uzamkne celú konfiguráciu skúšky okrem meracích nástrojov.',
    'Lock Setup': 'Uzamknúť nastavenie',
    'Velocity LW': 'Rýchlosť L',
    'Longitudinal wave velocity (mm/µs or in/µs).':
        'Rýchlosť pozdĺžnej vlny (mm/µs alebo in/µs).',
    'Activate LW Removal': 'Aktivovať odstránenie LV',
    'Activate Lateral Wave Removal': 'Aktivovať odstránenie laterálnej vlny',
    'Activate the LW removal feature. The result is shown in the TOFD view.':
        'Aktivuje odstránenie laterálnej vlny. Výsledok sa zobrazí v pohľade TOFD.',
    'LW Zone Range': 'Rozsah zóny LV',
    'Lateral Wave Zone Range': 'Rozsah zóny laterálnej vlny',
    'The range of the zone where LW removal is applied.':
        'Rozsah zóny, v ktorej sa uplatňuje odstránenie LV.',
    'LW Zone Start': 'Začiatok zóny LV',
    'Lateral Wave Zone Start': 'Začiatok zóny laterálnej vlny',
    'The start position of the zone where LW removal is applied.':
        'Počiatočná poloha zóny, v ktorej sa uplatňuje odstránenie LV.',
    'Manufacturer': 'Výrobca',
    'Probe manufacturing company. Printed in the report.':
        'Výrobca sondy. Tlačí sa v protokole.',
    'Wedge manufacturing company. Printed in the report.':
        'Výrobca klinu. Tlačí sa v protokole.',
    'W%1 Follows': 'K%1 nasleduje',
    'Material': 'Materiál',
    'Material currently inspected.': 'Práve skúšaný materiál.',
    'Target Frame Rate': 'Cieľová snímková frekvencia',
    'Max Frame Rate': 'Max. snímková frekvencia',
    'Maximum Frame Rate': 'Najvyššia snímková frekvencia',
    'Frame rate limit, in images per second. (Does not apply when encoded)':
        'Obmedzenie snímkovej frekvencie v snímkach za sekundu. (Neplatí pri snímaní dráhy)',
    'Invalid value string': 'Neplatný reťazec hodnoty',
    'Incorrect number of argument for power function, found %1, need 2':
        'Nesprávny počet argumentov mocninovej funkcie: nájdených %1, potrebné 2',
    'Max Depth Pos': 'Max. poloha hĺbky',
    'Maximum Depth Position': 'Najväčšia poloha hĺbky',
    'Max Rel Depth Pos': 'Max. rel. poloha hĺbky',
    'Maximum Relative Depth Position': 'Najväčšia relatívna poloha hĺbky',
    'Measurement Selection': 'Výber merania',
    'N/A': 'neuv.',
    'BPL': 'BPL',
    'Gate Start Path': 'Počiatočná dráha clony',
    'Gate Stop Path': 'Koncová dráha clony',
    'Min Depth Pos': 'Min. poloha hĺbky',
    'Minimum Depth Position': 'Najmenšia poloha hĺbky',
    'Min Rel Depth Pos': 'Min. rel. poloha hĺbky',
    'Minimum Relative Depth Position': 'Najmenšia relatívna poloha hĺbky',
    'Model #': 'Model č.',
    'Model number or brand of the probe. Printed in the report.':
        'Číslo modelu alebo značka sondy. Tlačí sa v protokole.',
    'Model number or brand of the wedge. Printed in the report.':
        'Číslo modelu alebo značka klinu. Tlačí sa v protokole.',
    'Enc. Name': 'Názov sním.',
    'Encoder Name': 'Názov snímača dráhy',
    'Name': 'Názov',
    'The name of the encoders setup. For identification purposes only.':
        'Názov nastavenia snímačov dráhy. Len na identifikáciu.',
    'Identifier appended to file name when saving new data files.':
        'Identifikátor pripojený k názvu súboru pri ukladaní nových dátových súborov.',
    'Name Generation': 'Tvorba názvov',
    'Nb Elmts': 'Poč. prvkov',
    'Number of Elements': 'Počet prvkov',
    'The number of elements in the probe.': 'Počet prvkov sondy.',
    'Nb Elmt Dim 1': 'Poč. prvkov rozm. 1',
    'Number of Elements Dimension 1': 'Počet prvkov v rozmere 1',
    'The number of elements in the first dimension of the probe.':
        'Počet prvkov sondy v prvom rozmere.',
    'Nb Elmt Dim 2': 'Poč. prvkov rozm. 2',
    'Number of Elements Dimension 2': 'Počet prvkov v rozmere 2',
    'The number of elements in the second dimension of the probe.':
        'Počet prvkov sondy v druhom rozmere.',
    'Same channel is used as TX and RX but with two different muxes.':
        'Ten istý kanál sa používa ako vysielač aj prijímač, ale s dvoma rôznymi multiplexormi.',
    'Number of elements used cannot be higher than %1 when sectorial scan is used.':
        'Pri sektorovom skenovaní nemôže byť počet použitých prvkov vyšší ako %1.',
    'Non-default Acquisition Frequency': 'Nepredvolená vzorkovacia frekvencia',
    '%1 Bevel Height Offset': '%1 posun výšky úkosu',
    '%1 Height Offset': '%1 posun výšky',
    'Bevel height offset.': 'Posun výšky úkosu.',
    '%1 Bevel X Offset': '%1 posun úkosu v X',
    '%1 X Offset': '%1 posun v X',
    'Bevel X offset.': 'Posun úkosu v X.',
    'Name of the operator/inspector. Printed in the report.':
        'Meno operátora/skúšobného technika. Tlačí sa v protokole.',
    'Operator': 'Operátor',
    'Qualification': 'Kvalifikácia',
    'Qualification(s) of the operator/inspector. Printed in the report.':
        'Kvalifikácia operátora/skúšobného technika. Tlačí sa v protokole.',
    'Half Skip': 'Polovičný skok',
    'Half Skip Overlays': 'Prekrytia polovičných skokov',
    'Number of parts (half-skips) to display in 3D view.':
        'Počet úsekov dielu (polovičných skokov) zobrazených v 3D pohľade.',
    'This device does not support simultaneous PA and UT.':
        'Tento prístroj nepodporuje súčasné PA a UT.',
    'Controls the maximum A-Scan pulser repetition frequency. The actual PRF may be reduced by range and delay settings. See manual.':
        'Riadi najvyššiu opakovaciu frekvenciu impulzov A-Scan. Skutočnú PRF môžu znížiť nastavenia rozsahu a oneskorenia. Pozri príručku.',
    'Max PRF': 'Max. PRF',
    'Max Pulse Repetition Freq': 'Max. opakovacia frekvencia impulzov',
    'Part Geometry': 'Geometria dielu',
    'Shape of the part to inspect.': 'Tvar skúšaného dielu.',
    'Serial #': 'Výrobné č.',
    'Serial number of the part currently being inspected. Printed in the report.':
        'Výrobné číslo práve skúšaného dielu. Tlačí sa v protokole.',
    'Are the probes used in pitch-and-catch?':
        'Používajú sa sondy v usporiadaní vysielač–prijímač?',
    'Pitch and Catch': 'Vysielač–prijímač',
    'Pitch-Catch': 'Vysielač–prijímač',
    'Power Saving': 'Úspora energie',
    'Power saving options.': 'Možnosti úspory energie.',
    'Total Power': 'Celkový výkon',
})

T.update({
    'P%1 - %2': 'P%1 - %2',
    'P%1': 'P%1',
    'A phased-array probe uses at most 128 elements.':
        'Sonda s fázovaným poľom používa najviac 128 prvkov.',
    'Probe Back Dist': 'Zadná vzd. sondy',
    'Probe Back Distance': 'Zadná vzdialenosť sondy',
    'Probe offset on wedge, referenced from the back of the wedge.':
        'Posun sondy na kline meraný od zadnej strany klinu.',
    'Probe Center (3D)': 'Stred sondy (3D)',
    'Probe Center': 'Stred sondy',
    'Probe Center From Wedge Back': 'Stred sondy od zadnej strany klinu',
    'Probe offset on wedge, referenced from the probe elements center to the back of the wedge.':
        'Posun sondy na kline meraný od stredu prvkov sondy po zadnú stranu klinu.',
    'W%1 Spacing/PCS': 'K%1 vzdialenosť/PCS',
    'W%1 Probe Center Spacing': 'K%1 vzdialenosť stredov sond',
    'Distance between interface center of each associated probe.':
        'Vzdialenosť medzi stredmi rozhrania jednotlivých priradených sond.',
    'Distance between interface center of each probe used in this scan.':
        'Vzdialenosť medzi stredmi rozhrania jednotlivých sond použitých v tomto skenovaní.',
    'PCS': 'PCS',
    'Probe Center Spacing': 'Vzdialenosť stredov sond (PCS)',
    'Insert the probe configuration details into the report.':
        'Vložiť údaje o konfigurácii sondy do protokolu.',
    'Probe Info': 'Informácie o sonde',
    'Depth of the probe insertion in the wedge.':
        'Hĺbka zapustenia sondy v kline.',
    'Probe Inset': 'Zapustenie sondy',
    'Probe RX': 'Prijímacia sonda',
    'The receive probe used for this scan.':
        'Prijímacia sonda použitá pre toto skenovanie.',
    'Probe TX': 'Vysielacia sonda',
    'Probe TX/RX': 'Vysielacia/prijímacia sonda',
    'The transmit probe used for this scan.':
        'Vysielacia sonda použitá pre toto skenovanie.',
    'Choose the number of probes you are using. For a pulse-echo setup, choose 1. For a pitch-&-catch or tandem setup, choose 2.':
        'Zvoľte počet používaných sond. Pre zapojenie impulz-odraz zvoľte 1. Pre zapojenie vysielač-&-prijímač alebo tandem zvoľte 2.',
    'Probe Qty': 'Poč. sond',
    'Probe Side Dist': 'Bočná vzd. sondy',
    'Probe Side Distance': 'Bočná vzdialenosť sondy',
    'Probe offset on wedge,referenced from the side of the wedge.':
        'Posun sondy na kline meraný od boku klinu.',
    'Probes Pin Overlap': 'Prekrytie kolíkov sond',
    'Custom Procedure Reference identifier. Printed in the report.':
        'Vlastný identifikátor referencie postupu. Tlačí sa v protokole.',
    'Procedure Ref': 'Ref. postupu',
    'Procedure Reference': 'Referencia postupu',
    'Pulse Type': 'Typ impulzu',
    'Type of waveform used to excite the transducer.':
        'Typ priebehu použitého na budenie meniča.',
    'Adjusts the width of the square wave pulser for all channels. Adjust to match the half cycle wavelength for the probe being used.':
        'Nastaví šírku obdĺžnikového impulzu pre všetky kanály. Prispôsobte ju polovici periódy pre použitú sondu.',
    'Pulse Width': 'Šírka impulzu',
    '%1 Bevel Radius': 'Polomer úkosu %1',
    '%1 Radius': 'Polomer %1',
    'Part Radius': 'Polomer dielu',
    'Radius of the bevel curve.': 'Polomer krivky úkosu.',
    'Radius of the pipe.': 'Polomer rúry.',
    'The radius of curvature of the wedge.': 'Polomer zakrivenia klinu.',
    'Length of the scan, for all beams.':
        'Dĺžka skenovania pre všetky zväzky.',
    'Range Path': 'Rozsah dráhy',
    'Range Time': 'Rozsah času',
    'Rec. Device': 'Zázn. zariadenie',
    'Recording Device': 'Záznamové zariadenie',
    'Select the device to use for recording.': 'Zvoľte zariadenie na záznam.',
    'Is the currently selected device ready for recording?':
        'Je práve zvolené zariadenie pripravené na záznam?',
    'Rec. Dev. Ready': 'Zázn. zar. pripravené',
    'Recording Device Ready': 'Záznamové zariadenie pripravené',
    'Recording duration': 'Trvanie záznamu',
    'Set the time of recording in seconds. The timer ends then the recording stops.':
        'Nastavte čas záznamu v sekundách. Keď časovač skončí, záznam sa zastaví.',
    'The desired reference amplitude.': 'Požadovaná referenčná amplitúda.',
    '(Used as reference for AWS, TCG and sensitivity)':
        '(Používa sa ako referencia pre AWS, TCG a citlivosť)',
    'Ref Amplitude': 'Ref. amplitúda',
    'Reference Amplitude': 'Referenčná amplitúda',
    'The peak amplitude is saturated.': 'Amplitúda špičky je v saturácii.',
    'Reference dB': 'Referenčné dB',
    'Acceptable margin of error for the TCG reference amplitude.':
        'Prípustná odchýlka referenčnej amplitúdy TCG.',
    'Amp Tolerance': 'Tolerancia ampl.',
    'TCG Amplitude Tolerance': 'Tolerancia amplitúdy TCG',
    'Depth of the first reflector (Side-Drilled Hole or Thickness).':
        'Hĺbka prvého reflektora (bočný vŕtaný otvor alebo hrúbka).',
    'First Depth': 'Prvá hĺbka',
    'Depth Interval': 'Interval hĺbky',
    'Distance between each reflector, in depth. Used to increment automatically the depth, for convenience.':
        'Vzdialenosť medzi reflektormi v hĺbke. Slúži na pohodlné automatické zvyšovanie hĺbky.',
    'Position of the first reflector. First reference Radius (Path), SDH (Depth) or Thickness (Depth).':
        'Poloha prvého reflektora. Prvá referencia: polomer (dráha), SDH (hĺbka) alebo hrúbka (hĺbka).',
    'Position of the second reflector. Second reference Radius (Path), SDH (Depth) or Thickness (Depth).':
        'Poloha druhého reflektora. Druhá referencia: polomer (dráha), SDH (hĺbka) alebo hrúbka (hĺbka).',
    'Box Height': 'Výška rámčeka',
    'Thickness of the zone of interest around the reflector. Any data outside this zone will not be considered.':
        'Hrúbka záujmovej zóny okolo reflektora. Dáta mimo tejto zóny sa neberú do úvahy.',
    'Refracted Angle': 'Uhol lomu',
    'Defines the refracted angle of the beam in part (using part velocity).':
        'Určuje uhol lomu zväzku v diele (s použitím rýchlosti v diele).',
    'Activates signal flattening when the signal is below the threshold.':
        'Aktivuje vyhladenie signálu, keď je signál pod prahom.',
    'Rejection': 'Potlačenie',
    'Reject Threshold': 'Prah potlačenia',
    'Rejection Threshold': 'Prah potlačenia',
    'Signal threshold below which samples are rejected.':
        'Prah signálu, pod ktorým sa vzorky potlačia.',
    'Logo': 'Logo',
    'Logo File Path': 'Cesta k súboru loga',
    'Logo file path to include in report.':
        'Cesta k súboru loga, ktoré sa vloží do protokolu.',
    'Either Short or Long (detailed).': 'Krátky alebo dlhý (podrobný).',
    'Report Type': 'Typ protokolu',
    '%1 Reset Pos': '%1 poloha nulovania',
    '%1 Reset Position': '%1 poloha po nulovaní',
    'The position of the encoder on reset, on axis %1 (refering to part datum).':
        'Poloha snímača dráhy po nulovaní na osi %1 (vzhľadom na nulový bod dielu).',
    '%1 Enc Resol.': '%1 rozl. snímača',
    '%1 Encoder Resolution': '%1 rozlíšenie snímača dráhy',
    "The encoder's resolution (ticks/mm) or (ticks/inch)":
        'Rozlíšenie snímača dráhy (impulzy/mm) alebo (impulzy/palec)',
    'Defines actual machined angle of the roof angle.':
        'Určuje skutočný obrobený uhol strechy.',
    'Roof Angle': 'Uhol strechy',
    'Face Left': 'Ľavé otupenie',
    'Length of root face left.': 'Dĺžka ľavého otupenia koreňa.',
    'Root Face Left': 'Ľavé otupenie koreňa',
    'Face Right': 'Pravé otupenie',
    'Length of root face right.': 'Dĺžka pravého otupenia koreňa.',
    'Root Face Right': 'Pravé otupenie koreňa',
    'Root Gap': 'Koreňová medzera',
    'Root gap distance.': 'Vzdialenosť koreňovej medzery.',
    'X Rotation': 'Otočenie X',
    'Rotate the probe around the x axis relative to the origin.':
        'Otočí sondu okolo osi x vzhľadom na počiatok.',
    'Y Rotation': 'Otočenie Y',
    'Rotate the probe around the y axis relative to the origin.':
        'Otočí sondu okolo osi y vzhľadom na počiatok.',
    'W%1 Rotation': 'Otočenie K%1',
    'Wedge %1 Rotation': 'Otočenie klinu %1',
    'Rotate the probe around the z axis relative to the origin.':
        'Otočí sondu okolo osi z vzhľadom na počiatok.',
    'Sample #': 'Vzorka #',
    'Path Res.': 'Rozl. dráhy',
    'Path Resolution': 'Rozlíšenie dráhy',
    'The scanning resolution, either in samples/mm or samples/inch.':
        'Rozlíšenie skenovania vo vzorkách/mm alebo vzorkách/palec.',
    'No probe selected or no appropriate probe available.':
        'Nie je vybraná žiadna sonda alebo nie je k dispozícii vhodná sonda.',
    'S%1 - %2': 'S%1 - %2',
    'S%1': 'S%1',
    'Over duty-cycle, lower PRF and/or shorten acquisition range':
        'Prekročený pracovný cyklus, znížte PRF a/alebo skráťte rozsah zberu dát',
    'S.Axis': 'Os sken.',
    'Scan Frame': 'Rámec skenovania',
    'Insert the scan configuration details into the report.':
        'Vložiť údaje o konfigurácii skenovania do protokolu.',
    'Scan Info': 'Informácie o skenovaní',
    '"%1" : Incompatible Probe Selected. Mono-Element scans require mono-element probes.':
        '"%1": vybraná nekompatibilná sonda. Jednoprvkové skenovania vyžadujú jednoprvkové sondy.',
    'Cannot perform 2 mono-element scan on the same mono-channel':
        'Na tom istom jednoprvkovom kanáli nemožno vykonať 2 jednoprvkové skenovania',
    'TX probe must either be connected to "%1" or "%2".':
        'Vysielacia sonda musí byť pripojená k "%1" alebo "%2".',
    'TX probe is connected to "%1", RX probe must be connected to "%2".':
        'Vysielacia sonda je pripojená k "%1", prijímacia sonda musí byť pripojená k "%2".',
    'TOFD scans require two probes and at least one is missing.':
        'Skenovanie TOFD vyžaduje dve sondy a aspoň jedna chýba.',
    'Dual Crystal probes are not compatible with TOFD scans.':
        'Dvojmeničové sondy nie sú kompatibilné so skenovaním TOFD.',
    'TOFD scans require identical Refracted Angles for both wedges.':
        'Skenovanie TOFD vyžaduje rovnaké uhly lomu pre oba kliny.',
    'W%1 Scan Off.': 'K%1 posun sken.',
    'Wedge %1 Scan Offset': 'Posun klinu %1 v osi skenovania',
    'Translate the probe in the y axis according to the origin.':
        'Posunie sondu v osi y vzhľadom na počiatok.',
    'Incompatible Probe Selected. Phased-array scans require phased-array probes.':
        'Vybraná nekompatibilná sonda. Skenovania s fázovaným poľom vyžadujú sondy s fázovaným poľom.',
    'Scan Power Requirement': 'Požiadavka na výkon skenovania',
    'Scan Qty': 'Poč. skenovaní',
    'Absolute Sample #': 'Absolútna vzorka #',
    'Screen Brightness': 'Jas obrazovky',
    'Adjusts the brightness of the screen.': 'Nastaví jas obrazovky.',
    'Measurement %1': 'Meranie %1',
    'Measurement %1 select': 'Výber merania %1',
    'Select which measurement you want at position %1 in the measurement bar.':
        'Zvoľte, ktoré meranie chcete mať na pozícii %1 meracieho panela.',
    'Amplitude Tolerance': 'Tolerancia amplitúdy',
    'The acceptable tolerance around the desired reference amplitude.':
        'Prípustná tolerancia okolo požadovanej referenčnej amplitúdy.',
    'Calibration status of the Angular Corrected Gain.':
        'Stav kalibrácie uhlovo korigovaného zosilnenia (ACG).',
    'Sensitivity Cal Status': 'Stav kal. citlivosti',
    'Reference Type': 'Typ referencie',
    'Sensitivity reference type.': 'Typ referencie citlivosti.',
    'Serial number of the probe. Printed in the report.':
        'Výrobné číslo sondy. Tlačí sa v protokole.',
    'Serial number of the wedge. Printed in the report.':
        'Výrobné číslo klinu. Tlačí sa v protokole.',
    'Encoding Setup': 'Nastavenie snímania',
    'The encoding setup used.': 'Použité nastavenie snímania dráhy.',
    'Velocity SW': 'Rýchlosť T',
    'Shear or transverse wave velocity (mm/µs or in/µs).':
        'Rýchlosť priečnej (transverzálnej) vlny (mm/µs alebo in/µs).',
})

T.update({
    'If set, shows most frequently used menu parameters.':
        'Ak je zapnuté, zobrazuje najčastejšie používané parametre ponuky.',
    'Short Menu': 'Krátka ponuka',
    'Show the straightening indicators in the TOFD and A-Scan view.':
        'Zobraziť indikátory vyrovnania v pohľade TOFD a A-Scan.',
    'Straight. Indicators': 'Indikátory vyrov.',
    'Straightening Indicators': 'Indikátory vyrovnania',
    'Selects the way A-scan signals are rectified.':
        'Zvolí spôsob usmernenia signálov A-scan.',
    'Signal Rectification': 'Usmernenie signálu',
    'Describes the site/location of the job. Printed in the report.':
        'Opisuje miesto zákazky. Tlačí sa v protokole.',
    'Site': 'Miesto',
    'Angle at which the S-scan plane is skewed (from top view). Probably less than 60 degrees.':
        'Uhol natočenia roviny S-scan (z horného pohľadu). Pravdepodobne menej ako 60 stupňov.',
    'Skew Angle': 'Uhol natočenia',
    'Placement of the probe being followed.': 'Umiestnenie sledovanej sondy.',
    'Positioning': 'Polohovanie',
    'Positioning Mode': 'Režim polohovania',
    'Selects signal smoothing intensity (Rectified signal only).':
        'Zvolí intenzitu vyhladenia signálu (len usmernený signál).',
    'Smoothing': 'Vyhladenie',
    'Software Gain': 'Softvérové zosilnenie',
    'Additional gain added by the software (Analysis only).':
        'Dodatočné zosilnenie pridané softvérom (len analýza).',
    'Soft. Gain': 'Softv. zosilnenie',
    '%1 Start Pos': '%1 poč. poloha',
    '%1 Start Position': '%1 počiatočná poloha',
    'The first acquisition location on axis %1 (refering to part datum).':
        'Prvé miesto zberu dát na osi %1 (vzhľadom na nulový bod dielu).',
    'Angle of the first beam.': 'Uhol prvého zväzku.',
    'Distance at which your scan starts recording samples, for all beams.':
        'Vzdialenosť, od ktorej skenovanie začne zaznamenávať vzorky pre všetky zväzky.',
    'Start Time': 'Počiatočný čas',
    '%1 Step': '%1 krok',
    'The distance between each acquired scan (grid).':
        'Vzdialenosť medzi jednotlivými zaznamenanými skenmi (mriežka).',
    '%1 Stop Pos': '%1 konc. poloha',
    'Angle of the last beam.': 'Uhol posledného zväzku.',
    'Distance at which your scan stops recording samples, for all beams.':
        'Vzdialenosť, pri ktorej skenovanie prestane zaznamenávať vzorky pre všetky zväzky.',
    'Stop Time': 'Koncový čas',
    'Flow direction in the pipe.': 'Smer prúdenia v rúre.',
    'Stream Direction': 'Smer prúdenia',
    'A ratio determining how much data to discard in order to reduce the resulting file size.':
        'Pomer, ktorý určuje, koľko dát sa zahodí na zmenšenie výsledného súboru.',
    'Chosen Sub-Samp.': 'Zvolené podvzork.',
    'Chosen Sub-Sampling': 'Zvolené podvzorkovanie',
    'Sub-Sampling': 'Podvzorkovanie',
    'Auto: 1:%1': 'Auto: 1:%1',
    'Auto Find Angle': 'Automaticky nájsť uhol',
    'Auto Find Angle mode': 'Režim automatického hľadania uhla',
    'Use to find the optimized angle in tandem mode':
        'Slúži na nájdenie optimálneho uhla v režime tandem',
    'Tandem': 'Tandem',
    'Tandem mode': 'Režim tandem',
    'Use to make tandem scan': 'Slúži na skenovanie tandem',
    'Theo. Time BW': 'Teor. čas ZS',
    'Theoretical Time Backwall': 'Teoretický čas zadnej steny',
    'Time distance that represents the position of the backwall (theoretical).':
        'Časová vzdialenosť, ktorá predstavuje polohu zadnej steny (teoretickú).',
    'Theo. Time LW': 'Teor. čas LV',
    'Theoretical Time Lateral Wave': 'Teoretický čas laterálnej vlny',
    'Time distance that represents the position of the lateral wave (theoretical).':
        'Časová vzdialenosť, ktorá predstavuje polohu laterálnej vlny (teoretickú).',
    'Thickness of the inspected part.': 'Hrúbka skúšaného dielu.',
    'Threshold %1': 'Prah %1',
    'Angle at which the S-scan plane is tilted.':
        'Uhol naklonenia roviny S-scan.',
    'Tilt Angle': 'Uhol naklonenia',
    'Max Distance/Time in the Wedge, depends on exit point, focal lense delay.':
        'Najväčšia vzdialenosť/čas v kline, závisí od výstupného bodu a oneskorenia fokusačnej šošovky.',
    'Time Flight 1 Beam Acquistion': 'Čas šírenia 1 zväzku, zber',
    'Time of Flight One Beam In Acquistion':
        'Čas šírenia jedného zväzku pri zbere dát',
    'Distance/Time in material, stopPath x 2.':
        'Vzdialenosť/čas v materiáli, koncová dráha x 2.',
    'Time Flight 1 Beam Material': 'Čas šírenia 1 zväzku, materiál',
    'Time of Flight One Beam In Material':
        'Čas šírenia jedného zväzku v materiáli',
    'Time Flight 1 Beam Wedge Max': 'Čas šírenia 1 zväzku, klin max.',
    'Time of Flight One Beam Max': 'Najdlhší čas šírenia jedného zväzku',
    'Max Distance/Time from initial pulse to last echo. (Time in wedge max + Time in material) x 2.':
        'Najväčšia vzdialenosť/čas od počiatočného impulzu po posledné echo. (Max. čas v kline + čas v materiáli) x 2.',
    'Time Flight 1 Beam Max': 'Max. čas šírenia 1 zväzku',
    'Enables recording time-based timer.': 'Zapne časovač záznamu podľa času.',
    'Timed recording': 'Časovaný záznam',
    'Tolerance %1': 'Tolerancia %1',
    'Attenuation for an intermediate DAC curve, in dB or percentage relative to the main DAC curve.':
        'Útlm medziľahlej krivky DAC v dB alebo percentách vzhľadom na hlavnú krivku DAC.',
    'Attenuation for an intermediate DGS curve, in dB or percentage relative to the main DGS curve.':
        'Útlm medziľahlej krivky DGS v dB alebo percentách vzhľadom na hlavnú krivku DGS.',
    'Length of top bevel from one side to the other, including the gap.':
        'Dĺžka horného úkosu od jednej strany k druhej vrátane medzery.',
    'Top Bevel Width': 'Šírka horného úkosu',
    'Transfer Loss': 'Prechodová strata',
    'Transfer Loss - Gain compensation due to surface contact.':
        'Prechodová strata - kompenzácia zosilnenia kvôli väzbe povrchu.',
    'Translate': 'Posunúť',
    'Translation of the reference plane for S-scan deflection. Very important for pitch-&-catch skewed scans.':
        'Posun referenčnej roviny vychýlenia S-scan. Veľmi dôležité pri natočených skenovaniach vysielač-&-prijímač.',
    'Translate X': 'Posun X',
    'Translate Y': 'Posun Y',
    'Translate Z': 'Posun Z',
    'Translate the probe in the z axis according to the origin.':
        'Posunie sondu v osi z vzhľadom na počiatok.',
    'Choose the way time-base is interpreted.  Half is for pulse-echo. Full is for pitch-&-catch or tandem.':
        'Zvoľte, ako sa interpretuje časová základňa.  Polovičná pre impulz-odraz. Celá pre vysielač-&-prijímač alebo tandem.',
    'Travel Mode': 'Režim dráhy',
    '"At PRF" only works using a single non-averaged rectified UT scan':
        '"At PRF" funguje len s jediným nepriemerovaným usmerneným skenovaním UT',
    '"At PRF" is restricted to single axis encoding (Scan Axis Only).':
        '"At PRF" je obmedzené na snímanie v jednej osi (len os skenovania).',
    'Trigger at': 'Spúšťať pri',
    'Trigger scan continuously or according to the encoder position.':
        'Spúšťať skenovanie nepretržite alebo podľa polohy snímača dráhy.',
    '(Corrected for part thickness)': '(Korigované na hrúbku dielu)',
    'Hardware encoders must be of same kind.':
        'Hardvérové snímače dráhy musia byť rovnakého druhu.',
    '%1 Enc Type': '%1 typ sním.',
    '%1 Encoder Type': '%1 typ snímača dráhy',
    'Defines the kind of probe used.': 'Určuje druh použitej sondy.',
    'Defines which specific type of scan this is.':
        'Určuje konkrétny typ tohto skenovania.',
    'Probe Type': 'Typ sondy',
    'Scan Type': 'Typ skenovania',
    'Shape of the weld.': 'Tvar zvaru.',
    'The shape of the wedge (if any).': 'Tvar klinu (ak existuje).',
    'The type of encoder for axis %1': 'Typ snímača dráhy pre os %1',
    'Wedge Type': 'Typ klinu',
    'Weld': 'Zvar',
    'Weld Type': 'Typ zvaru',
    'View Type': 'Typ pohľadu',
    'Background Color': 'Farba pozadia',
    'Colors used in the user interface.': 'Farby používateľského rozhrania.',
    'Measurement system used by the device.':
        'Sústava jednotiek používaná prístrojom.',
    'Unit System': 'Sústava jednotiek',
    'Phased Array scans are not supported on curved surfaces.':
        'Skenovania s fázovaným poľom nie sú podporované na zakrivených povrchoch.',
    'Quantity of PA scans is over the limit of %1.':
        'Počet skenovaní PA prekračuje limit %1.',
    'Quantity of Mono-Element(incl. TOFD) scans is over the limit of %1.':
        'Počet jednoprvkových skenovaní (vrátane TOFD) prekračuje limit %1.',
    'Quantity of scans is over the limit of %1.':
        'Počet skenovaní prekračuje limit %1.',
    'Defines the specific type of scan.': 'Určuje konkrétny typ skenovania.',
    'Cannot start analysis: ': 'Nemožno spustiť analýzu: ',
    'Cannot start acquisition: ': 'Nemožno spustiť zber dát: ',
    'User Requested State': 'Stav požadovaný používateľom',
    'state': 'stav',
    'The current material velocity used by this scan.':
        'Aktuálna rýchlosť v materiáli použitá týmto skenovaním.',
    '3D Views Info': 'Informácie o 3D pohľadoch',
    'Insert 3D view images in report.':
        'Vložiť obrázky 3D pohľadov do protokolu.',
    'Virt. Chan. Qty': 'Poč. virt. kan.',
    'Virtual Channel Quantity': 'Počet virtuálnych kanálov',
    'Insert the warnings details into the report.':
        'Vložiť podrobnosti o varovaniach do protokolu.',
    'Warnings Info': 'Informácie o varovaniach',
    "Tells the system which material wave mode to use : Longitudinal (LW) or Shear (SW). Snell's law used accordingly.":
        'Určuje, aký druh vlny v materiáli systém použije: pozdĺžnu (L) alebo priečnu (T). Podľa toho sa použije Snellov zákon.',
    'Tells the system which material wave mode to use: Longitudinal (LW) or Shear (SW). For mono-element, set before setting Refracted Angle below.':
        'Určuje, aký druh vlny v materiáli systém použije: pozdĺžnu (L) alebo priečnu (T). Pri jednoprvkovej sonde nastavte pred nastavením uhla lomu nižšie.',
    'Wave Mode': 'Druh vlny',
    'W%1 - %2': 'K%1 - %2',
    'SD': 'SD',
    'Calibration status of wedge delay.': 'Stav kalibrácie oneskorenia klinu.',
    'Wedge Delay Cal Status': 'Stav kal. oneskorenia klinu',
    'Depth or Path of the reference used to calibrate the Wedge Delay.':
        'Hĺbka alebo dráha referencie použitej na kalibráciu oneskorenia klinu.',
    'Wedge delay reference type.': 'Typ referencie oneskorenia klinu.',
    'Sets the tolerance of the error in wedge delay, used in the delay correction wizard.':
        'Nastaví toleranciu chyby oneskorenia klinu, používa ju sprievodca korekciou oneskorenia.',
    'Insert the wedge configuration details into the report.':
        'Vložiť údaje o konfigurácii klinu do protokolu.',
    'Wedge Info': 'Informácie o kline',
    'The wedge sits on a surface without radius (the part is as thick as its radius).':
        'Klin leží na povrchu bez polomeru (diel je taký hrubý ako jeho polomer).',
    '%1 Bevel Width': 'Šírka úkosu %1',
    '%1 Width': 'Šírka %1',
    'Length from root gap center to the weld side.':
        'Dĺžka od stredu koreňovej medzery po bok zvaru.',
    'Length of the wedge front. In most cases, this is the shortest dimension.':
        'Dĺžka prednej strany klinu. Vo väčšine prípadov je to najkratší rozmer.',
    'Width': 'Šírka',
    'Calibration Mode': 'Režim kalibrácie',
    'Select the TCG calibration mode.': 'Zvoľte režim kalibrácie TCG.',
    'X Offset': 'Posun X',
    'The distance between the exit point and the wedge front.':
        'Vzdialenosť medzi výstupným bodom a prednou stranou klinu.',
    'Ah': 'Ah',
    'B/s': 'B/s',
    'GB': 'GB',
    'GB/s': 'GB/s',
    'Hz': 'Hz',
    'KB': 'KB',
    'KB/s': 'KB/s',
    'MB': 'MB',
})

T.update({
    'MB/s': 'MB/s',
    'MHz': 'MHz',
    'RPM': 'ot./min',
    'TB': 'TB',
    'V': 'V',
    'W': 'W',
    'dB/in': 'dB/in',
    'dB/m': 'dB/m',
    'dB/mm': 'dB/mm',
    'dB/µs': 'dB/µs',
    'fps': 'fps',
    'frm': 'sním.',
    'ft': 'ft',
    'g/mm³': 'g/mm³',
    'hours': 'hodín',
    'in': 'in',
    'in/s': 'in/s',
    'in/µs': 'in/µs',
    'in²': 'in²',
    'kHz': 'kHz',
    'm': 'm',
    'm/s': 'm/s',
    'mA': 'mA',
    'mm': 'mm',
    'mm/s': 'mm/s',
    'mm/µs': 'mm/µs',
    'mm²': 'mm²',
    'ns': 'ns',
    'rad': 'rad',
    's': 's',
    'spl/in': 'vz./in',
    'spl/mm': 'vz./mm',
    'ticks/in': 'imp./in',
    'ticks/mm': 'imp./mm',
    'ticks/°': 'imp./°',
    '°C': '°C',
    'µs': 'µs',
    'the configuration refused it.': 'konfigurácia ho odmietla.',
    'Run the wedge delay or the sensitivity calibration in its calibration curve view.':
        'Kalibráciu oneskorenia klinu alebo citlivosti vykonajte v pohľade jej kalibračnej krivky.',
    'The wedge delay and sensitivity calibrations need a sectorial or linear scan.':
        'Kalibrácie oneskorenia klinu a citlivosti vyžadujú sektorové alebo lineárne skenovanie.',
    "The view holds no measurement of the scan's %1 focal laws yet: move the probe over the reference reflector.":
        'Pohľad ešte neobsahuje žiadne meranie z %1 fokusačných zákonov skenovania: presuňte sondu nad referenčný reflektor.',
    'Focal law %1 has no echo in the calibration zone: move the probe over the reference reflector, or adjust the zone.':
        'Fokusačný zákon %1 nemá v kalibračnej zóne žiadne echo: presuňte sondu nad referenčný reflektor alebo upravte zónu.',
    'The wedge delay reference is not reached by every focal law of the scan.':
        'Referenciu oneskorenia klinu nedosahuje každý fokusačný zákon skenovania.',
    'The wedge delay calibration is accepted; the measured echoes lay up to %1 mm from the reference.':
        'Kalibrácia oneskorenia klinu je prijatá; namerané echá boli najviac %1 mm od referencie.',
    'Unable to accept the calibration: %1': 'Kalibráciu nemožno prijať: %1',
    'The sensitivity correction cannot be computed.':
        'Korekciu citlivosti nemožno vypočítať.',
    'The sensitivity calibration is accepted; the measured amplitudes lay up to %1 % from the reference.':
        'Kalibrácia citlivosti je prijatá; namerané amplitúdy sa líšili najviac o %1 % od referencie.',
    'Clear the wedge delay or the sensitivity calibration in its calibration curve view.':
        'Kalibráciu oneskorenia klinu alebo citlivosti vymažte v pohľade jej kalibračnej krivky.',
    'The wedge delay calibration is cleared.':
        'Kalibrácia oneskorenia klinu je vymazaná.',
    'The sensitivity calibration is cleared.':
        'Kalibrácia citlivosti je vymazaná.',
    'Unable to clear the calibration: %1': 'Kalibráciu nemožno vymazať: %1',
    'Lock': 'Zamknúť',
    'Annotations Columns': 'Stĺpce anotácií',
    'Close': 'Zavrieť',
    'Column': 'Stĺpec',
    'Check': 'Zobraziť',
    'Definition': 'Definícia',
    'Bonding': 'Spojenie',
    'Amplitude defect zone': 'Zóna chýb podľa amplitúdy',
    'Amplitude detection mode': 'Režim detekcie amplitúdy',
    '%FSH': '%FSH',
    'Thickness defect zone': 'Zóna chýb podľa hrúbky',
    'Defect Zone': 'Zóna chýb',
    'No Annotations': 'Žiadne anotácie',
    'Annotations': 'Anotácie',
    'No items': 'Žiadne položky',
    'Encoder precision cannot be guaranteed over %1.':
        'Presnosť snímača dráhy nemožno zaručiť nad %1.',
    '6db Drop Depth': 'Hĺbka poklesu 6 dB',
    'The 6db Drop depth axis position in the box':
        'Poloha poklesu 6 dB na osi hĺbky v rámčeku',
    '6db Drop Index': 'Posuv poklesu 6 dB',
    'The 6db Drop index axis position in the box':
        'Poloha poklesu 6 dB na osi posuvu v rámčeku',
    '6db Drop Scan': 'Skenovanie poklesu 6 dB',
    'The 6db Drop scan axis position in the box':
        'Poloha poklesu 6 dB na osi skenovania v rámčeku',
    '6db Drop Area': 'Plocha poklesu 6 dB',
    'The 6db Drop Area in the box': 'Plocha poklesu 6 dB v rámčeku',
    'Box Area': 'Plocha rámčeka',
    'The area of the box.': 'Plocha rámčeka.',
    'Bonding Ratio': 'Pomer spojenia',
    'The bonding ratio in the box': 'Pomer spojenia v rámčeku',
    'Box Center Pos': 'Poloha stredu rámčeka',
    'The center point of the box': 'Stredový bod rámčeka',
    'The height of the box.': 'Výška rámčeka.',
    'Max reference dB value': 'Max. referenčná hodnota dB',
    'The max value point in reference dB in the box':
        'Bod najvyššej hodnoty v referenčných dB v rámčeku',
    'Max Value': 'Max. hodnota',
    'The max value point in the box': 'Bod najvyššej hodnoty v rámčeku',
    'Mean Value': 'Stredná hodnota',
    'The mean value in the box': 'Stredná hodnota v rámčeku',
    'Min Value': 'Min. hodnota',
    'The min value point in the box': 'Bod najnižšej hodnoty v rámčeku',
    'Standard Deviation': 'Smerodajná odchýlka',
    'The standard deviation in the box': 'Smerodajná odchýlka v rámčeku',
    'Box Width': 'Šírka rámčeka',
    'The width of the box.': 'Šírka rámčeka.',
    '"%1" is not a supported product.  DO NOT USE THIS UTCFG/UTDATA FILE AS THIS MAY LEAD TO DATA CORRUPTION.  You may need to update your %2 software.  Please contact support for additional help regarding this message.':
        '"%1" nie je podporovaný produkt.  TENTO SÚBOR UTCFG/UTDATA NEPOUŽÍVAJTE, MÔŽE TO VIESŤ K POŠKODENIU DÁT.  Možno budete musieť aktualizovať softvér %2.  Ďalšiu pomoc k tejto správe vám poskytne podpora.',
    'The description of product "%1" (%2) is damaged.':
        'Popis produktu "%1" (%2) je poškodený.',
    'Summary': 'Súhrn',
    'Measurement': 'Meranie',
    '3D Views': '3D pohľady',
    'Overall': 'Celkový',
    'Part': 'Diel',
    'Plan': 'Pôdorys',
    'Geometry': 'Geometria',
    'Acquisition Layout': 'Rozloženie zberu dát',
    'Layout (MultiScan)': 'Rozloženie (MultiScan)',
    'User Layouts': 'Používateľské rozloženia',
    'No name': 'Bez názvu',
    'Standard Layouts': 'Štandardné rozloženia',
    'Scan used by this Position was not found':
        'Skenovanie používané touto polohou sa nenašlo',
    'The distance between the 2 points.': 'Vzdialenosť medzi 2 bodmi.',
    'Gate Width': 'Šírka clony',
    'The width of the gate cursor': 'Šírka kurzora clony',
    'Gate Alarm': 'Alarm clony',
    'Activates the alarm when the signal is above or under the gate threshold.':
        'Aktivuje alarm, keď je signál nad alebo pod prahom clony.',
    'Triggered by': 'Spúšťané od',
    'Reference point used for measures.': 'Referenčný bod použitý na merania.',
    'LayoutID %1 not found in CursorList':
        'LayoutID %1 sa nenašiel v zozname kurzorov',
    'No exit points found': 'Nenašli sa žiadne výstupné body',
    'Focal law %1 is outside the %2 exit points':
        'Fokusačný zákon %1 je mimo %2 výstupných bodov',
    'The part has no true geometry': 'Diel nemá skutočnú geometriu',
    'Not enough exit points': 'Nedostatok výstupných bodov',
    'Not a sectorial scan, impossible to set a different angle than what the scan requires.':
        'Nie je to sektorové skenovanie, nemožno nastaviť iný uhol, než vyžaduje skenovanie.',
    'Probe Effective Diameter (PED) is too small (< 0.01)':
        'Efektívny priemer sondy (PED) je príliš malý (< 0.01)',
    'Reference reflector is out of range.':
        'Referenčný reflektor je mimo rozsahu.',
    'Probe Effective Diameter (PED) is too small (< 0.01).':
        'Efektívny priemer sondy (PED) je príliš malý (< 0.01).',
    'Near Field (NFL) is too small (< 0.01).':
        'Blízke pole (NFL) je príliš malé (< 0.01).',
    'Reference echo is out of range (0.7 - 100 Nearfields).':
        'Referenčné echo je mimo rozsahu (0.7 - 100 dĺžok blízkeho poľa).',
    'Reference echo is outside the range of the DGS Curve.':
        'Referenčné echo je mimo rozsahu krivky DGS.',
    'Unable to calculate DSR from reference; check the calibration, reference type and size.':
        'Z referencie nemožno vypočítať DSR; skontrolujte kalibráciu, typ a veľkosť referencie.',
    'The DGS reference echo accepted.': 'Referenčné echo DGS je prijaté.',
    'The hardware profile %1 is damaged (%2); the built-in profile is used.':
        'Hardvérový profil %1 je poškodený (%2); použije sa vstavaný profil.',
    'New File': 'Nový súbor',
    'Defect zone': 'Zóna chýb',
    'The configuration refused the state %1.':
        'Konfigurácia odmietla stav %1.',
    'Acquisition': 'Zber dát',
    'Error': 'Chyba',
    'Data files (*.utdata)': 'Dátové súbory (*.utdata)',
    'Configuration files (*.utcfg)': 'Konfiguračné súbory (*.utcfg)',
    'Save As': 'Uložiť ako',
    'Configuration files (*.utcfg);;Data files (*.utdata)':
        'Konfiguračné súbory (*.utcfg);;Dátové súbory (*.utdata)',
    'References A-Scan files imported limit (%1) is already reached.':
        'Limit importovaných súborov referenčných A-Scan (%1) je už dosiahnutý.',
    'Import Reference A-Scan CSV File':
        'Importovať súbor CSV referenčného A-Scan',
    'CSV files (*.csv)': 'Súbory CSV (*.csv)',
    'Reference A-Scan file imported successfully, see A-Scan view properties panel.':
        'Súbor referenčného A-Scan bol úspešne importovaný, pozri panel vlastností pohľadu A-Scan.',
    'File %1 cannot be opened. Only Orvane CSV Ref. A-Scan files can be imported.':
        'Súbor %1 nemožno otvoriť. Importovať možno len súbory Orvane CSV ref. A-Scan.',
    'Orvane files (*.utcfg *.utdata)': 'Súbory Orvane (*.utcfg *.utdata)',
    'Config files (*.utcfg)': 'Konfiguračné súbory (*.utcfg)',
    'Open File': 'Otvoriť súbor',
    'File %1 not found.': 'Súbor %1 sa nenašiel.',
    'File %1 or a file with the same name is already opened.':
        'Súbor %1 alebo súbor s rovnakým názvom je už otvorený.',
})

T.update({
    'File Version: %1': 'Verzia súboru: %1',
    'Cannot load %1 because it was made by a future version of the software':
        '%1 nemožno načítať, pretože bol vytvorený novšou verziou softvéru',
    'Error loading file': 'Chyba pri načítaní súboru',
    'This file was created using an earlier version of the software.\nIf you proceed, review your parameters carefully.':
        'Tento súbor bol vytvorený staršou verziou softvéru.\nAk budete pokračovať, dôkladne skontrolujte parametre.',
    'the file %1 left the file list': 'súbor %1 opustil zoznam súborov',
    'Error loading file, the configuration is invalid or corrupt.\nReason: %1':
        'Chyba pri načítaní súboru, konfigurácia je neplatná alebo poškodená.\nDôvod: %1',
    'This file contains acquisition data, but its configuration is invalid. Data analysis features will not be available. \n\nReason: %1':
        'Tento súbor obsahuje namerané dáta, ale jeho konfigurácia je neplatná. Funkcie analýzy dát nebudú k dispozícii. \n\nDôvod: %1',
    'Error loading file: %1': 'Chyba pri načítaní súboru: %1',
    'Unable to create file:\n%1': 'Súbor nemožno vytvoriť:\n%1',
    'Error creating config file': 'Chyba pri vytváraní konfiguračného súboru',
    'Select target product': 'Vyberte cieľový produkt',
    'File': 'Súbor',
    'Ready': 'Pripravené',
    '&File': '&Súbor',
    '&Edit': '&Upraviť',
    '&Toolbars': 'Panely &nástrojov',
    '&Layout': '&Rozloženie',
    '&View': '&Zobraziť',
    '&Rulers': 'Pra&vítka',
    '&Grids': 'Mrie&žky',
    '&Report': 'Pro&tokol',
    '&Help': 'Pomo&cník',
    'Cannot save empty session.': 'Prázdnu reláciu nemožno uložiť.',
    'Error saving session': 'Chyba pri ukladaní relácie',
    'Cannot save session containing unsaved new files.':
        'Reláciu obsahujúcu neuložené nové súbory nemožno uložiť.',
    'Save session as...': 'Uložiť reláciu ako...',
    'Session files (*.utsession)': 'Súbory relácií (*.utsession)',
    '%1 already exists.\nDo you want to replace it?':
        '%1 už existuje.\nChcete ho nahradiť?',
    'the window has no sheets': 'okno nemá žiadne hárky',
    'Error saving session: %1': 'Chyba pri ukladaní relácie: %1',
    'Load session...': 'Načítať reláciu...',
    'Error loading session: %1': 'Chyba pri načítaní relácie: %1',
    'Error loading session': 'Chyba pri načítaní relácie',
    'This operation will close all existing files and sheets.  Do you want to continue?':
        'Táto operácia zatvorí všetky otvorené súbory a hárky.  Chcete pokračovať?',
    'Close Files?': 'Zavrieť súbory?',
    'The following file could not be found, would you like to search at another location?\n\n%1':
        'Nasledujúci súbor sa nenašiel, chcete ho hľadať na inom mieste?\n\n%1',
    'File not found': 'Súbor sa nenašiel',
    'Ctrl+I': 'Ctrl+I',
    'Part &Overlay': 'P&rekrytie dielu',
    'Aspect-Ratio Mode': 'Režim pomeru strán',
    'Measure': 'Meranie',
    '&About': '&O programe',
    '&Accept Calibration': '&Prijať kalibráciu',
    '&Angular': '&Uhlový',
    '&Axes': '&Osi',
    '&Bottom Ruler': '&Dolné pravítko',
    '&Cartesian': '&Karteziánsky',
    '&Circular Ruler': '&Kruhové pravítko',
    '&Clear Calibration': '&Vymazať kalibráciu',
    '&Close File': '&Zavrieť súbor',
    '&Create Report...': '&Vytvoriť protokol...',
    '&DAC Curve': 'Krivka &DAC',
    '&Delete Annotation': '&Odstrániť anotáciu',
    '&Delete Cursor': '&Odstrániť kurzor',
    '&Delete this sheet': 'Odstrániť tento &hárok',
    '&Dimensions': '&Rozmery',
    '&Dots Grid': '&Bodová mriežka',
    '&Elements': '&Prvky',
    '&Export Annotation table to CSV...':
        '&Exportovať tabuľku anotácií do CSV...',
    '&Export Image...': 'Exportovať ob&rázok...',
    '&Export to CSV...': '&Exportovať do CSV...',
    '&Freehand': '&Voľná ruka',
    '&Gate': '&Clona',
    '&Horizontal Grid': '&Vodorovná mriežka',
    '&Hyperbolic': '&Hyperbolický',
    '&Import Reference A-Scan...': '&Importovať referenčný A-Scan...',
    '&Keep Aspect Ratio': '&Zachovať pomer strán',
    '&Left Ruler': 'Ľ&avé pravítko',
    '&Link to...': '&Prepojiť s...',
    '&Lock': '&Zamknúť',
    '&Measure': '&Meranie',
    '&New File': '&Nový súbor',
    '&Open File ...': '&Otvoriť súbor ...',
    '&Overlay': '&Prekrytie',
    '&Palettes...': '&Palety...',
    '&Part': '&Diel',
    '&Play': '&Prehrať',
    '&Preferences...': 'P&redvoľby...',
    '&Properties': '&Vlastnosti',
    '&Recents Files': 'Ne&dávne súbory',
    'Recent Sessions': 'Nedávne relácie',
    '&Record': '&Záznam',
    '&Rename this sheet': '&Premenovať tento hárok',
    '&Right Ruler': '&Pravé pravítko',
    '&Save Envelope To Ref. A-Scan': 'Uložiť o&bálku do ref. A-Scan',
    '&Save File': '&Uložiť súbor',
    '&Save Reference A-Scan...': '&Uložiť referenčný A-Scan...',
    '&Scan Axis': '&Os skenovania',
    '&Stop': '&Zastaviť',
    '&TCG Curve': 'Krivka &TCG',
    '&Top Ruler': '&Horné pravítko',
    '&Unlink': '&Zrušiť prepojenie',
    '&Velocity Calibration': '&Kalibrácia rýchlosti',
    '&Vertical Grid': '&Zvislá mriežka',
    '&Wedge': '&Klin',
    '&Wire Mode': '&Drôtový model',
    '3D &Options': '3D &možnosti',
    'A&ngular Box': '&Uhlový rámček',
    'Add &Annotation': 'Pridať &anotáciu',
    'Add &Cursor': 'Pridať &kurzor',
    'Add &Horizontal Splitter': 'Pridať &vodorovný rozdeľovač',
    'Add &Vertical Splitter': 'Pridať &zvislý rozdeľovač',
    'Add Curve &Point': 'Pridať &bod krivky',
    'Add a &new sheet': 'Pridať &nový hárok',
    'Annotations Columns...': 'Stĺpce anotácií...',
    'Cle&ar this sheet': 'Vyp&rázdniť tento hárok',
    'Clear &history': 'Vymazať &históriu',
    'Clear history': 'Vymazať históriu',
    'Color': 'Farba',
    'D&GS Curve': 'Krivka D&GS',
    'Defect Zone...': 'Zóna chýb...',
    'Delete &Area': 'Odstrániť &oblasť',
    'Delete...': 'Odstrániť...',
    'Depth/Amplitude': 'Hĺbka/amplitúda',
    'Display Mode': 'Režim zobrazenia',
    'Dupli&cate this sheet': '&Duplikovať tento hárok',
    'E&xit': '&Koniec',
    'E&xit Point': '&Výstupný bod',
    'Extraction &Box': '&Extrakčný rámček',
    'Frame &Extractor': '&Extraktor rámca',
    'P&ause': 'P&ozastaviť',
    'Palette': 'Paleta',
    'Palette position': 'Poloha palety',
    'Rename...': 'Premenovať...',
    'Rotate': 'Otočiť',
    'Save &As...': 'Uložiť &ako...',
    'Save Session...': 'Uložiť reláciu...',
    'Save sheet...': 'Uložiť hárok...',
    'Select Target &Product...': 'Vybrať cieľový &produkt...',
    'Skips': 'Skoky',
    'Toggle Background': 'Prepnúť pozadie',
    'Toggle Units (mm/in)': 'Prepnúť jednotky (mm/in)',
    'Triggered By': 'Spúšťané od',
    'W&indow': '&Okno',
    'Zoom &In': '&Priblížiť',
    'Zoom &Out': '&Oddialiť',
    'About': 'O programe',
    'Version mismatch for %1 (loading: v%2, current: v%3)':
        'Nezhoda verzií pre %1 (načítava sa: v%2, aktuálna: v%3)',
    'Help': 'Pomocník',
    'Choices: %1': 'Možnosti: %1',
    'Limits: %1 to %2': 'Limity: %1 až %2',
    'Limits: at least %1': 'Limity: aspoň %1',
    'Limits: at most %1': 'Limity: najviac %1',
    'Unit: %1': 'Jednotka: %1',
    'PRF above %1 Hz may cause phantom echoes.':
        'PRF nad %1 Hz môže spôsobiť fantómové echá.',
    'Power consumption above usual, expect shorter battery autonomy. Tip: Try lowering scan PRFs, max frame rate, or shortening inspection distances (start + range paths).':
        'Spotreba energie je vyššia ako obvykle, počítajte s kratšou výdržou batérie. Tip: skúste znížiť PRF skenovaní, najvyššiu snímkovú frekvenciu alebo skrátiť vzdialenosti skúšky (počiatočná dráha + rozsah).',
    'Constantly using voltage > 200V may cause premature probe wear, especially for high freq. probes.':
        'Trvalé používanie napätia > 200V môže spôsobiť predčasné opotrebenie sondy, najmä pri vysokofrekvenčných sondách.',
    '%1: the acquisition time of this scan is undefined':
        '%1: čas zberu dát tohto skenovania nie je definovaný',
    'The scan axis step is not a finite length':
        'Krok osi skenovania nie je konečná dĺžka',
    "The recording device doesn't have enough free space to continue.":
        'Záznamové zariadenie nemá dosť voľného miesta na pokračovanie.',
    'Choose the number of simultaneous scans desired. The maximum number of scans is %1.':
        'Zvoľte požadovaný počet súčasných skenovaní. Najväčší počet skenovaní je %1.',
})

T.update({
    'Adjusts the voltage of square-wave pulsing for mono element scans.':
        'Nastaví napätie obdĺžnikových impulzov pre jednoprvkové skenovania.',
    'Voltage Mono': 'Napätie mono',
    'Adjusts the voltage of square-wave pulsing for phased-array scans.':
        'Nastaví napätie obdĺžnikových impulzov pre skenovania s fázovaným poľom.',
    'Voltage Phased Ar.': 'Napätie FP',
    'Voltage Phased Array': 'Napätie s fázovaným poľom',
    'Units:mm': 'Jednotky:mm',
    'Units:in': 'Jednotky:in',
    'Recommend against using Interface Triggering with Beam Steering, low Focal Distance or Angular wedges.':
        'Neodporúča sa používať spúšťanie od rozhrania s vychyľovaním zväzku, malou ohniskovou vzdialenosťou alebo uhlovými klinmi.',
    'Beam steering is not recommended while using Interface triggering.':
        'Pri spúšťaní od rozhrania sa vychyľovanie zväzku neodporúča.',
    'Focus may not be precise while using Interface triggering, we recommend a high focus distance.':
        'Pri spúšťaní od rozhrania nemusí byť fokusácia presná; odporúčame veľkú ohniskovú vzdialenosť.',
    'Using an angular wedge is not recommended when Interface triggering is enabled.':
        'Pri zapnutom spúšťaní od rozhrania sa použitie uhlového klinu neodporúča.',
    'L-Scan angle': 'Uhol L-Scan',
    ' (When only 1 element is used, no beam stearing is possible.)':
        ' (Ak sa použije len 1 prvok, vychyľovanie zväzku nie je možné.)',
    ' View 3D ': ' 3D pohľad ',
    ' View Data 2D ': ' 2D dátový pohľad ',
    'Unable to add the curve': 'Krivku nemožno pridať',
    'Unable to add a curve point': 'Bod krivky nemožno pridať',
    'Calibration': 'Kalibrácia',
    'You have reached the maximum number of cursors.':
        'Dosiahli ste najväčší počet kurzorov.',
    'Unable to add cursor': 'Kurzor nemožno pridať',
    'The velocity is now %1 m/s.': 'Rýchlosť je teraz %1 m/s.',
    'Velocity Calibration': 'Kalibrácia rýchlosti',
    'Wedge Delay Calibration': 'Kalibrácia oneskorenia klinu',
    'Sensitivity Calibration': 'Kalibrácia citlivosti',
    'Calibrate the velocity on an A-scan of this scan: place its two gates on the echoes of the two reference reflectors given on the Scan page (Velocity Calibration), then click its Vel indicator or choose Velocity Calibration in its Add Cursor menu.':
        'Rýchlosť kalibrujte na A-scane tohto skenovania: umiestnite jeho dve clony na echá dvoch referenčných reflektorov zadaných na stránke Skenovanie (Kalibrácia rýchlosti), potom kliknite na jeho indikátor Rýchl alebo zvoľte Kalibrácia rýchlosti v jeho ponuke Pridať kurzor.',
    'Sizing curves are built on an A-scan of this scan: add the curve there (Add Cursor).':
        'Krivky na určovanie veľkosti sa vytvárajú na A-scane tohto skenovania: pridajte krivku tam (Pridať kurzor).',
    'Sizing Curves': 'Krivky určovania veľkosti',
    'The wedge delay calibration is measured in the Wedge Delay Curve view of the "Calibration" layout: set its reference and zone on the Scan page (Wedge Delay Calibration), move the probe over the reference reflector, then choose Accept Calibration in that view\'s Add Cursor menu.':
        'Kalibrácia oneskorenia klinu sa meria v pohľade Krivka oneskorenia klinu rozloženia "Kalibrácia": nastavte jej referenciu a zónu na stránke Skenovanie (Kalibrácia oneskorenia klinu), presuňte sondu nad referenčný reflektor a potom zvoľte Prijať kalibráciu v ponuke Pridať kurzor tohto pohľadu.',
    'The sensitivity calibration is measured in the Sensitivity Curve view of the "Calibration" layout: set its reference and zone on the Scan page (Sensitivity Calibration), move the probe over the reference reflector, then choose Accept Calibration in that view\'s Add Cursor menu.':
        'Kalibrácia citlivosti sa meria v pohľade Krivka citlivosti rozloženia "Kalibrácia": nastavte jej referenciu a zónu na stránke Skenovanie (Kalibrácia citlivosti), presuňte sondu nad referenčný reflektor a potom zvoľte Prijať kalibráciu v ponuke Pridať kurzor tohto pohľadu.',
    '%n views is/are extracted from this view. The extracted view(s) will be closed at the same time. Do you want to continue?':
        ['Z tohto pohľadu je extrahovaný %n pohľad. Extrahovaný pohľad sa zatvorí zároveň. Chcete pokračovať?', 'Z tohto pohľadu sú extrahované %n pohľady. Extrahované pohľady sa zatvoria zároveň. Chcete pokračovať?', 'Z tohto pohľadu je extrahovaných %n pohľadov. Extrahované pohľady sa zatvoria zároveň. Chcete pokračovať?'],
    'Closing view': 'Zatvorenie pohľadu',
    'You have reached the maximum number of cursors. Extract the view from an existing cursor or delete an unused cursor.':
        'Dosiahli ste najväčší počet kurzorov. Extrahujte pohľad z existujúceho kurzora alebo odstráňte nepoužívaný kurzor.',
    "Can't create cursor for extraction, too many cursors!":
        'Nemožno vytvoriť kurzor na extrakciu, príliš veľa kurzorov!',
    'Export Image': 'Exportovať obrázok',
    'Could not write %1': 'Nemožno zapísať %1',
    'Save to CSV file': 'Uložiť do súboru CSV',
    'Envelope': 'Obálka',
    'Envelope Minimum': 'Minimum obálky',
    'The envelope holds no data yet.': 'Obálka zatiaľ neobsahuje žiadne dáta.',
    'Extract From -- new cursor': 'Extrahovať z -- nový kurzor',
    'Extract From -- current cursor': 'Extrahovať z -- aktuálny kurzor',
    'A-Scan': 'A-Scan',
    'B-Scan': 'B-Scan',
    'Top View': 'Horný pohľad',
    'Merged Top View': 'Zlúčený horný pohľad',
    'End View': 'Čelný pohľad',
    'C-Scan': 'C-Scan',
    '&Quick Properties': '&Rýchle vlastnosti',
    'No view': 'Žiadny pohľad',
    'Drag-and-drop view here ...': 'Sem presuňte pohľad ...',
    'Add Measurement': 'Pridať meranie',
    'Measurements': 'Merania',
    'Inspection': 'Skúška',
    'Encoder': 'Snímač dráhy',
    'Probe / Wedge %1': 'Sonda / klin %1',
    'Scan %1': 'Skenovanie %1',
    'Probe %1': 'Sonda %1',
    'File Name': 'Názov súboru',
    '%1 per frame': '%1 na rámec',
    'Date: %1': 'Dátum: %1',
    'Velocity ( %1: %2, %3: %4 )': 'Rýchlosť ( %1: %2, %3: %4 )',
    '%1D Encoded': '%1D snímané',
    '%1D Encoded ( Expected File Size : %2 )':
        '%1D snímané ( očakávaná veľkosť súboru : %2 )',
    'Probe / Wedge': 'Sonda / klin',
    'Probe %1 ( 1D, %2 Elements, %3 )': 'Sonda %1 ( 1D, %2 prvkov, %3 )',
    'Probe %1 ( 2D, %2x%3 Elements, %4 )': 'Sonda %1 ( 2D, %2x%3 prvkov, %4 )',
    'Probe %1 ( %2, %3 )': 'Sonda %1 ( %2, %3 )',
    'Model ( %1 )': 'Model ( %1 )',
    'Error : %1': 'Chyba : %1',
    'Wedge %1 ( Flat, %2 )': 'Klin %1 ( rovinný, %2 )',
    'Wedge %1 ( Angular, %2, %3 %4, %5 %6 )':
        'Klin %1 ( uhlový, %2, %3 %4, %5 %6 )',
    'Wedge %1 ( Angular, %2, %3 %4 )': 'Klin %1 ( uhlový, %2, %3 %4 )',
    'No Wedge': 'Bez klinu',
    'Path ( Start %1, Range %2, %3 )': 'Dráha ( začiatok %1, rozsah %2, %3 )',
    'Scan %1 ( %3, %2 %4 )': 'Skenovanie %1 ( %3, %2 %4 )',
    'Angle ( Start %1, Stop %2, Resolution %3 )':
        'Uhol ( začiatok %1, koniec %2, rozlíšenie %3 )',
    'Elements Used ( TX %1-%2, RX %3-%4 )':
        'Použité prvky ( vysielač %1-%2, prijímač %3-%4 )',
    'Scan %1 ( %2, %3 )': 'Skenovanie %1 ( %2, %3 )',
    'Angle ( Angle %1, %2 )': 'Uhol ( uhol %1, %2 )',
    'Standard Resolution': 'Štandardné rozlíšenie',
    'Element Used ( TX %1-%2, RX %3-%4 )':
        'Použitý prvok ( vysielač %1-%2, prijímač %3-%4 )',
    'Scan %1 ( %2 )': 'Skenovanie %1 ( %2 )',
    'available choices don\'t include "%1"':
        'dostupné možnosti nezahŕňajú "%1"',
    '"%1" is not a valid selection': '"%1" nie je platná voľba',
    'item "%1" not found on %2': 'položka "%1" sa nenašla v %2',
    'none': 'žiadne',
    '%1: "%2" is an invalid value': '%1: "%2" je neplatná hodnota',
    '%1: "%2" is out of range (min:"%3", max:"%4")':
        '%1: "%2" je mimo rozsahu (min.:"%3", max.:"%4")',
    'Sheet %1': 'Hárok %1',
    'Rename sheet': 'Premenovať hárok',
    'Enter the new name:': 'Zadajte nový názov:',
    'Do you really want to clear sheet "%1" ?':
        'Naozaj chcete vyprázdniť hárok "%1" ?',
    'Do you really want to delete sheet "%1" ?':
        'Naozaj chcete odstrániť hárok "%1" ?',
    'Error copying sheet: %1': 'Chyba pri kopírovaní hárka: %1',
    'Error copying sheet': 'Chyba pri kopírovaní hárka',
    'Operation not permitted': 'Operácia nie je povolená',
    'Cannot save empty layout.': 'Prázdne rozloženie nemožno uložiť.',
    'This layout could not be saved because it contains views extracted from multiple files.  To save your current session, use "File->Save Session" instead.':
        'Toto rozloženie nemožno uložiť, pretože obsahuje pohľady extrahované z viacerých súborov.  Na uloženie aktuálnej relácie použite "Súbor->Uložiť reláciu".',
    'Cannot save config layout.': 'Rozloženie konfigurácie nemožno uložiť.',
    'Operation not supported': 'Operácia nie je podporovaná',
    'Save Layout': 'Uložiť rozloženie',
    'Error while saving layout:\n': 'Chyba pri ukladaní rozloženia:\n',
    'Could not create directory %1.': 'Nemožno vytvoriť priečinok %1.',
    'Category: %1': 'Kategória: %1',
    '%1 is the recommended acquisition frequency for this probe.':
        '%1 je odporúčaná vzorkovacia frekvencia pre túto sondu.',
    'Enter the position': 'Zadajte polohu',
    'Position:': 'Poloha:',
    '&Shrink': '&Zúžiť',
    '&Expand': '&Rozšíriť',
    '&Reset': '&Obnoviť',
    '&Palette Editor': '&Editor palety',
    '&New Palette': '&Nová paleta',
    '&Import Palette': '&Importovať paletu',
    '&Export Palette': '&Exportovať paletu',
    '&Close': '&Zavrieť',
    '%1: %2 is out of range (min: %3, max: %4), limited to %5':
        '%1: %2 je mimo rozsahu (min.: %3, max.: %4), obmedzené na %5',
    'Load': 'Načítať',
    'Add': 'Pridať',
    'Delete': 'Odstrániť',
    'File %1 already exists.\nDo you want to replace it?':
        'Súbor %1 už existuje.\nChcete ho nahradiť?',
    'Beam Inter': 'Prieseč. zväzkov',
    'Beam Intersection': 'Priesečník zväzkov',
    'Beam intersection depth.': 'Hĺbka priesečníka zväzkov.',
    'Beam Inter Pct': 'Prieseč. zväzkov %',
    'Beam Intersection Percentage': 'Priesečník zväzkov v percentách',
    'Beam intersection depth percentage.':
        'Hĺbka priesečníka zväzkov v percentách.',
    'Preferences': 'Predvoľby',
    'You need to restart the application to see these changes.':
        'Na zobrazenie týchto zmien musíte aplikáciu reštartovať.',
    'Load file': 'Načítať súbor',
    'Save file': 'Uložiť súbor',
    'Some PA probes are mapped to the same pins, adjust Probe First Element Pin #.':
        'Niektoré sondy PA sú priradené k rovnakým kolíkom, upravte kolík prvého prvku sondy (#).',
    'This product does not support Mono Element setups.':
        'Tento produkt nepodporuje jednoprvkové nastavenia.',
    'This product does not support Phased Array setups.':
        'Tento produkt nepodporuje nastavenia s fázovaným poľom.',
    'Quantity of PA probes is over the limit of %1.':
        'Počet sond PA prekračuje limit %1.',
    'Quantity of Mono-Element (incl. TOFD) probes is over the limit of %1.':
        'Počet jednoprvkových sond (vrátane TOFD) prekračuje limit %1.',
    'Quantity of probes is over the limit of %1.':
        'Počet sond prekračuje limit %1.',
    'View Properties': 'Vlastnosti pohľadu',
    'Cursor Properties': 'Vlastnosti kurzora',
    'Properties': 'Vlastnosti',
    'Parse error at line %1, \n column %2:\n%3':
        'Chyba syntaxe na riadku %1, \n stĺpec %2:\n%3',
    'Error writing to file %1:\n%2': 'Chyba pri zápise do súboru %1:\n%2',
    'elements nested deeper than %1 levels':
        'prvky vnorené hlbšie ako %1 úrovní',
    'Cannot open file %1:\n%2': 'Nemožno otvoriť súbor %1:\n%2',
    'Recording device is running low on disk space (%1 Mbytes available). Consider using another device.':
        'Na záznamovom zariadení dochádza miesto (k dispozícii %1 MB). Zvážte použitie iného zariadenia.',
    'A recording was interrupted before it was saved:\n%1\n\nRecover it? It opens as a new data file with every frame up to its last checkpoint. If not, it is kept in "%2".':
        'Záznam bol prerušený skôr, než sa uložil:\n%1\n\nObnoviť ho? Otvorí sa ako nový dátový súbor so všetkými rámcami až po posledný kontrolný bod. Ak nie, ponechá sa v "%2".',
    'Recover recording': 'Obnoviť záznam',
    'The recording %1 could not be recovered.': 'Záznam %1 nemožno obnoviť.',
    'Create Report': 'Vytvoriť protokol',
    'Report logo:': 'Logo protokolu:',
    'Cancel': 'Zrušiť',
})

T.update({
    'Image files (*.png *.bmp *.jpg)': 'Obrázkové súbory (*.png *.bmp *.jpg)',
    'Scan Axis': 'Os skenovania',
    'Index Axis': 'Os posuvu',
    'Cross (SD/Depth)': 'Kríž (SD/hĺbka)',
    'Cross (SD/ScanDist)': 'Kríž (SD/vzd. sken.)',
    'Cross (Depth/ScanDist)': 'Kríž (hĺbka/vzd. sken.)',
    'Ref Ampl': 'Ref. ampl.',
    'Ref dB': 'Ref. dB',
    'Delta': 'Delta',
    '[Top, Left]': '[Hore, vľavo]',
    '[Bot, Right]': '[Dole, vpravo]',
    '(Peak)': '(Špička)',
    '(Flank)': '(Hrana)',
    'L: %1': 'D: %1',
    'Delta (%1-%2)': 'Delta (%1-%2)',
    'File Vers.': 'Verzia súboru',
    'Data File Vers.': 'Verzia dát. súboru',
    'Inspection Date': 'Dátum skúšky',
    'Legend :': 'Legenda :',
    'Abbrev.': 'Skratka',
    'L': 'L',
    'DLT': 'DLT',
    'Description': 'Popis',
    'Path Length': 'Dĺžka dráhy',
    'Surface Dist.': 'Povrch. vzd.',
    'Scan ': 'Skenovanie ',
    ' Cursor': ' kurzor',
    'Value': 'Hodnota',
    'Peak ': 'Špička ',
    'Cross': 'Kríž',
    'DLT(%1 %3, %2 %4)': 'DLT(%1 %3, %2 %4)',
    'Software: %1': 'Softvér: %1',
    ', Unit serial #: %1': ', výrobné č. prístroja: %1',
    'Inspection Report': 'Protokol o skúške',
    'Page %1': 'Strana %1',
    '(End)': '(Koniec)',
    'Signal Processing*': 'Spracovanie signálu*',
    'Gain, Ref': 'Zosilnenie, ref.',
    'Start/Stop Path': 'Počiat./koncová dráha',
    'Focal [Type, Dist]': 'Fokus [typ, vzd.]',
    'Start/Stop Angle': 'Počiat./koncový uhol',
    'Info %1': 'Informácia %1',
    'Zone Angle Range': 'Rozsah uhlov zóny',
    'Calibration zone angle range.': 'Rozsah uhlov kalibračnej zóny.',
    'Zone Angle Start': 'Počiatočný uhol zóny',
    'Calibration zone starting angle.': 'Počiatočný uhol kalibračnej zóny.',
    'Suggesting sampling resolution between %1 and %2.':
        'Odporúčané rozlíšenie vzorkovania je medzi %1 a %2.',
    '%1 samples/%3 may create large data files (sugg. under %2).':
        '%1 vzoriek/%3 môže vytvoriť veľké dátové súbory (odpor. pod %2).',
    '%1 samples/%3 is a low sampling resolution (sugg. above %2).':
        '%1 vzoriek/%3 je nízke rozlíšenie vzorkovania (odpor. nad %2).',
    'Save Changes': 'Uložiť zmeny',
    'The following files have unsaved changes.  Select files to save:':
        'Nasledujúce súbory majú neuložené zmeny.  Vyberte súbory na uloženie:',
    'Do not Save': 'Neukladať',
    '<New File>': '<Nový súbor>',
    'Save All': 'Uložiť všetko',
    'Save Selected': 'Uložiť vybrané',
    'Layout Properties': 'Vlastnosti rozloženia',
    "Using selected wave mode, given the current wedge (%1) and the part velocities, the refracted beam doesn't penetrate material.":
        'Pri zvolenom druhu vlny, aktuálnom kline (%1) a rýchlostiach v diele lomený zväzok neprenikne do materiálu.',
    'Zone Beam Range': 'Rozsah zväzkov zóny',
    'Zone Beam Start': 'Počiatočný zväzok zóny',
    'Box Range Depth': 'Rozsah hĺbky rámčeka',
    'Box Range Path': 'Rozsah dráhy rámčeka',
    'Box Start Depth': 'Počiatočná hĺbka rámčeka',
    'Box Start Path': 'Počiatočná dráha rámčeka',
    "%1 of %2: FL %3 doesn't intersect": '%1 z %2: FZ %3 sa nepretína',
    'Reference Path': 'Referenčná dráha',
    'Tolerance Path': 'Tolerancia dráhy',
    'The layout has no sheet %1.': 'Rozloženie nemá hárok %1.',
    'Unable to load layout: Would create too many views.':
        'Rozloženie nemožno načítať: vytvorilo by príliš veľa pohľadov.',
    'Configuration details': 'Podrobnosti konfigurácie',
    'Data Options': 'Možnosti dát',
    'Can generate large files': 'Môže vytvoriť veľké súbory',
    'Data Format:': 'Formát dát:',
    'Scan(s):': 'Skenovanie(a):',
    'All scan(s)': 'Všetky skenovania',
    'Frame from:': 'Rámec od:',
    'to:': 'do:',
    'FL from:': 'FZ od:',
    'Export': 'Exportovať',
    'Export CSV to...': 'Exportovať CSV do...',
    'CSV (*.csv)': 'CSV (*.csv)',
    'Error creating report file.': 'Chyba pri vytváraní súboru protokolu.',
    'In Progress... Please wait...': 'Prebieha... Čakajte, prosím...',
    'Save report as...': 'Uložiť protokol ako...',
    'Report files (*.pdf)': 'Súbory protokolov (*.pdf)',
    'No sizing curve of this kind.':
        'Žiadna krivka určovania veľkosti tohto druhu.',
    "This sizing curve needs a fully rectified signal: set the scan's rectification to Full.":
        'Táto krivka určovania veľkosti vyžaduje plne usmernený signál: nastavte usmernenie skenovania na Plné.',
    'The scan refused this sizing curve.':
        'Skenovanie odmietlo túto krivku určovania veľkosti.',
    'Add a DAC, DGS or TCG curve to the A-scan first (Add Cursor).':
        'Najprv pridajte k A-scanu krivku DAC, DGS alebo TCG (Pridať kurzor).',
    'Unable to add a TCG point, no reference gate found.':
        'Bod TCG nemožno pridať, nenašla sa referenčná clona.',
    'Unable to calibrate the velocity: no view.':
        'Rýchlosť nemožno kalibrovať: žiadny pohľad.',
    'Unable to calibrate the velocity: the A-scan needs two gates, one on the echo of each reference reflector.':
        'Rýchlosť nemožno kalibrovať: A-scan potrebuje dve clony, po jednej na echu každého referenčného reflektora.',
    'Unable to calibrate the velocity: no echo was detected in gate %1.':
        'Rýchlosť nemožno kalibrovať: v clone %1 sa nezistilo žiadne echo.',
    'Unable to calibrate the velocity: the echoes give %1 mm/µs, which no material has. Check the gates and the reference reflectors.':
        'Rýchlosť nemožno kalibrovať: echá dávajú %1 mm/µs, čo nemá žiadny materiál. Skontrolujte clony a referenčné reflektory.',
    'Unable to calibrate the velocity: %1': 'Rýchlosť nemožno kalibrovať: %1',
    'Unable to calibrate the velocity: the configuration refused %1 mm/µs.':
        'Rýchlosť nemožno kalibrovať: konfigurácia odmietla %1 mm/µs.',
    'Data Gate': 'Dátová clona',
    'Gate used for data extraction.': 'Clona použitá na extrakciu dát.',
    'Reference Gate': 'Referenčná clona',
    'Gate to use for reference extraction.': 'Clona na extrakciu referencie.',
    'Rename Layout': 'Premenovať rozloženie',
    'Do you really want to delete layout "%1" ?':
        'Naozaj chcete odstrániť rozloženie "%1" ?',
    'Could not delete file %1': 'Nemožno odstrániť súbor %1',
    'The probe to follow.': 'Sonda, ktorú treba sledovať.',
    'A probe cannot follow itself.': 'Sonda nemôže sledovať sama seba.',
    '%1 dB': '%1 dB',
    'Views': 'Pohľady',
    'S': 'S',
    'Processing Data...': 'Spracovanie dát...',
    'There is no data to export.': 'Nie sú žiadne dáta na export.',
    'The values of the file are not valid.': 'Hodnoty súboru nie sú platné.',
    '%1::%2(BAD)': '%1::%2(CHYBA)',
    'Reached maximum probe quantity.': 'Dosiahnutý najväčší počet sond.',
    'New %1 Probe': 'Nová sonda %1',
    'Create new probe': 'Vytvoriť novú sondu',
    'Cannot delete the only probe left.':
        'Poslednú zostávajúcu sondu nemožno odstrániť.',
    'Are you sure you want to delete Probe "%1"?':
        'Naozaj chcete odstrániť sondu "%1"?',
    'Wedge %1': 'Klin %1',
    'Reached maximum scan quantity.': 'Dosiahnutý najväčší počet skenovaní.',
    'New %1 Scan': 'Nové skenovanie %1',
    'Create new scan': 'Vytvoriť nové skenovanie',
    'Cannot delete the only scan left.':
        'Posledné zostávajúce skenovanie nemožno odstrániť.',
    'Are you sure you want to delete Scan "%1"?':
        'Naozaj chcete odstrániť skenovanie "%1"?',
    'Outside the part': 'Mimo dielu',
    'Cannot unlink extractors.': 'Prepojenie extraktorov nemožno zrušiť.',
    "No exit points found, can't extract box.":
        'Nenašli sa žiadne výstupné body, rámček nemožno extrahovať.',
    "Exit points not in sync with beamQty, can't extract box.":
        'Výstupné body nie sú v súlade s počtom zväzkov, rámček nemožno extrahovať.',
    "This cursor can't be deleted since a view is extracted from its position.":
        'Tento kurzor nemožno odstrániť, pretože z jeho polohy je extrahovaný pohľad.',
    'Error deleting cursor.': 'Chyba pri odstraňovaní kurzora.',
    'L-Scan View': 'Pohľad L-Scan',
    '# FL': '# FZ',
    'Vel': 'Rýchl',
    'WDly': 'OKl',
    'Sen': 'Cit',
    ' Min': ' Min',
    ' Max': ' Max',
    ' Avg': ' Prie',
    ' Cur': ' Akt',
    ' ML': ' ML',
    'YXmlColorPalette error: %1': 'Chyba YXmlColorPalette: %1',
    'Open CSV file': 'Otvoriť súbor CSV',
    'Generating CSV Config File...': 'Vytvára sa konfiguračný súbor CSV...',
    'Data Type': 'Typ dát',
    'Generating CSV Depth File...': 'Vytvára sa hĺbkový súbor CSV...',
    'Config File Name': 'Názov konfiguračného súboru',
    '%1 file': 'Súbor %1',
    '%1 file data frames': 'Dátové rámce súboru %1',
    'An unexpected software error occured. Logs about the error were recorded. Request support if the problem persists. (%1 from %2)':
        'Vyskytla sa neočakávaná chyba softvéru. Záznamy o chybe boli uložené. Ak problém pretrváva, požiadajte o podporu. (%1 z %2)',
    'No session found': 'Nenašla sa žiadna relácia',
    'ViewData': 'ViewData',
    'Generating CSV File...': 'Vytvára sa súbor CSV...',
})

T.update({
    'no TOFD scan reader is installed, cannot read scan "%1" of "%2"':
        'nie je nainštalovaná čítačka skenovaní TOFD, skenovanie "%1" z "%2" nemožno prečítať',
    '%1 is not a TOFD scan, it has no TOFD depth axis':
        '%1 nie je skenovanie TOFD, nemá hĺbkovú os TOFD',
    'Index of this parameter in the list.': 'Index tohto parametra v zozname.',
    '%1 Qty': 'Počet %1',
    'Sets the quantity of %1': 'Nastaví počet %1',
    '%1 tried to recalculate but failed, most likely one of the inputs is invalid':
        '%1 sa pokúsil o prepočet, ale zlyhal, najpravdepodobnejšie je niektorý zo vstupov neplatný',
    'General': 'Všeobecné',
    '400 ohms': '400 ohmov',
    '50 ohms': '50 ohmov',
    'Analog Filter': 'Analógový filter',
    'Area': 'Plocha',
    'Area occupied by samples of the defect':
        'Plocha, ktorú zaberajú vzorky chyby',
    'Area occupied by the annotation': 'Plocha, ktorú zaberá anotácia',
    'Center Depth': 'Stredová hĺbka',
    'Center Index': 'Stredový posuv',
    'Center Scan': 'Stredové skenovanie',
    'Center True Depth': 'Stredová skutočná hĺbka',
    'Center of the annotation in Depth axis, considering the number of half skips':
        'Stred anotácie na osi hĺbky s ohľadom na počet polovičných skokov',
    'Center of the annotation in Depth axis, without taking into account the multiple half skips':
        'Stred anotácie na osi hĺbky bez zohľadnenia viacerých polovičných skokov',
    'Center of the annotation in Index axis': 'Stred anotácie na osi posuvu',
    'Center of the annotation in Scan axis':
        'Stred anotácie na osi skenovania',
    'Comment': 'Komentár',
    'Comment2': 'Komentár2',
    'Comment3': 'Komentár3',
    'Comment4': 'Komentár4',
    'Cursor Measurements': 'Merania kurzorom',
    'Cursor Position': 'Poloha kurzora',
    'Defect Measurements': 'Merania chýb',
    'Depth 1': 'Hĺbka 1',
    'Depth 2': 'Hĺbka 2',
    'Depth of the maximum amplitude in annotation area with regard to the part surface considering the number of half skips':
        'Hĺbka najvyššej amplitúdy v oblasti anotácie vzhľadom na povrch dielu s ohľadom na počet polovičných skokov',
    'Depth of the maximum amplitude in annotation area with regard to the part surface. The depth does not take into account the multiple half skips.':
        'Hĺbka najvyššej amplitúdy v oblasti anotácie vzhľadom na povrch dielu. Hĺbka nezohľadňuje viaceré polovičné skoky.',
    'Digital Filter': 'Digitálny filter',
    'End position of the defect zone in Depth axis':
        'Koncová poloha zóny chýb na osi hĺbky',
    'End position of the defect zone in Index axis':
        'Koncová poloha zóny chýb na osi posuvu',
    'End position of the defect zone in Scan axis':
        'Koncová poloha zóny chýb na osi skenovania',
    'Index 1': 'Posuv 1',
    'Index 2': 'Posuv 2',
    'Length of the annotation in Depth axis': 'Dĺžka anotácie na osi hĺbky',
    'Length of the annotation in Index axis': 'Dĺžka anotácie na osi posuvu',
    'Length of the annotation in Scan axis':
        'Dĺžka anotácie na osi skenovania',
    'Length of the defect zone in Depth axis': 'Dĺžka zóny chýb na osi hĺbky',
    'Length of the defect zone in Index axis': 'Dĺžka zóny chýb na osi posuvu',
    'Length of the defect zone in Scan axis':
        'Dĺžka zóny chýb na osi skenovania',
    'Max D': 'Max. H',
    'Max dB REF': 'Max. dB REF',
    'Maximum amplitude in annotation area':
        'Najvyššia amplitúda v oblasti anotácie',
    'Maximum amplitude in reference dB in annotation area':
        'Najvyššia amplitúda v referenčných dB v oblasti anotácie',
    'Maximum depth in annotation area': 'Najväčšia hĺbka v oblasti anotácie',
    'Mean': 'Priemer',
    'Mean amplitude in annotation area':
        'Priemerná amplitúda v oblasti anotácie',
    'Min D': 'Min. H',
    'Minimum amplitude in annotation area':
        'Najnižšia amplitúda v oblasti anotácie',
    'Minimum depth in annotation area': 'Najmenšia hĺbka v oblasti anotácie',
    'Name of the view where the annotation was marked':
        'Názov pohľadu, v ktorom bola anotácia označená',
    'Percentage of data under the bonding ratio reference specified in Measurements':
        'Percento dát pod referenciou pomeru spojenia zadanou v Meraniach',
    'Pulse Damping Filter': 'Filter tlmenia impulzu',
    'Scan 1': 'Skenovanie 1',
    'Scan 2': 'Skenovanie 2',
    'Standard Dev': 'Smer. odchýlka',
    'Standard deviation statistic of amplitudes in annotation area':
        'Smerodajná odchýlka amplitúd v oblasti anotácie',
    'Start position of the defect zone in Depth axis':
        'Počiatočná poloha zóny chýb na osi hĺbky',
    'Start position of the defect zone in Index axis':
        'Počiatočná poloha zóny chýb na osi posuvu',
    'Start position of the defect zone in Scan axis':
        'Počiatočná poloha zóny chýb na osi skenovania',
    'Type of annotation': 'Typ anotácie',
    'User comment': 'Komentár používateľa',
    'User comment 2': 'Komentár používateľa 2',
    'User comment 3': 'Komentár používateľa 3',
    'User comment 4': 'Komentár používateľa 4',
    'Δ Depth': 'Δ hĺbka',
    'Δ Index': 'Δ posuv',
    'Δ Scan': 'Δ skenovanie',
    'List of %1s': 'Zoznam: %1',
    'Item quantity in list (%1) out of range (min:%2 max:%3).':
        'Počet položiek v zozname (%1) je mimo rozsahu (min.:%2 max.:%3).',
    'The stored preferences are not valid.':
        'Uložené predvoľby nie sú platné.',
    'The preferences have been corrupted.\nDefault values were restored.':
        'Predvoľby boli poškodené.\nObnovili sa predvolené hodnoty.',
    'Error loading the system preferences file':
        'Chyba pri načítaní súboru systémových predvolieb',
    'The preferences could not be written to "%1".':
        'Predvoľby nemožno zapísať do "%1".',
    'Error saving the system preferences file':
        'Chyba pri ukladaní súboru systémových predvolieb',
    'Palette Ampl. %1': 'Ampl. palety %1',
    'Amplitude of the %1 color of the palette.': 'Amplitúda farby %1 palety.',
    'lowest': 'najnižšia',
    'highest': 'najvyššia',
    'Generating CSV Annotation File...': 'Vytvára sa súbor CSV anotácií...',
    'Generating CSV Data File...': 'Vytvára sa dátový súbor CSV...',
    'Loading CSV Data File...': 'Načítava sa dátový súbor CSV...',
    'Import': 'Importovať',
    'File version too old to be imported correctly':
        'Verzia súboru je príliš stará na správny import',
    "File not in a know data format, can't be imported correctly":
        'Súbor nie je v známom dátovom formáte, nemožno ho správne importovať',
    'Palette Depth %1': 'Hĺbka palety %1',
    'Depth of the %1 color of the palette.': 'Hĺbka farby %1 palety.',
    'Apply palette': 'Použiť paletu',
    'Would you like to apply this palette to all %1 views?':
        'Chcete použiť túto paletu na všetky pohľady %1?',
    'Yes, and set as Default': 'Áno a nastaviť ako predvolenú',
    'Would you like to apply this palette to all %1 views in the future?':
        'Chcete v budúcnosti používať túto paletu pre všetky pohľady %1?',
    'Set as Default': 'Nastaviť ako predvolenú',
    'Recording stopped because of a file error':
        'Záznam sa zastavil pre chybu súboru',
    'The recording could not be completed.': 'Záznam nemožno dokončiť.',
    'cannot change crucial settings while session is active':
        'počas aktívnej relácie nemožno meniť kľúčové nastavenia',
    "%1 frames were not delivered (%2 passed by the device's buffer, %3 missing in the frame counters).":
        '%1 rámcov nebolo doručených (%2 prešlo mimo vyrovnávaciu pamäť prístroja, %3 chýba v počítadlách rámcov).',
    'Frames were lost during the acquisition.':
        'Počas zberu dát sa stratili rámce.',
    'An error occured while configuring the acquisition hardware.\nContact support for help.':
        'Pri konfigurácii hardvéru zberu dát sa vyskytla chyba.\nO pomoc požiadajte podporu.',
    "There doesn't seem to be any acquisition devices.":
        'Zdá sa, že nie sú k dispozícii žiadne zariadenia na zber dát.',
    'Could not obtain the acquisition device: ':
        'Nemožno získať zariadenie na zber dát: ',
    'The maximum frame rate must be above 0.':
        'Najvyššia snímková frekvencia musí byť väčšia ako 0.',
    'Recording stopped because of very low disk space.':
        'Záznam sa zastavil pre veľmi málo miesta na disku.',
    'Critically Low Disk Space': 'Kriticky málo miesta na disku',
    'Scan %1 is phased-array but not a phased-array scan object.':
        'Skenovanie %1 je s fázovaným poľom, ale nie je objektom skenovania s fázovaným poľom.',
    'Scan %1 is sectorial but not a sectorial scan object.':
        'Skenovanie %1 je sektorové, ale nie je objektom sektorového skenovania.',
    'Scan %1 is linear but not a linear scan object.':
        'Skenovanie %1 je lineárne, ale nie je objektom lineárneho skenovania.',
    "The %1 delay of focal law %2 (%3 units) does not fit the device's 12 bits.":
        'Oneskorenie %1 fokusačného zákona %2 (%3 jednotiek) sa nezmestí do 12 bitov prístroja.',
    "Element %1 of focal law %2 lies beyond the device's %3 channels and 8 multiplexer positions.":
        'Prvok %1 fokusačného zákona %2 leží mimo %3 kanálov a 8 polôh multiplexora prístroja.',
    'The scan list is empty: no pulse repetition period.':
        'Zoznam skenovaní je prázdny: žiadna perióda opakovania impulzov.',
    'The pulse repetition period must be above 0.':
        'Perióda opakovania impulzov musí byť väčšia ako 0.',
    'Scan %1 has no focal law.': 'Skenovanie %1 nemá žiadny fokusačný zákon.',
    'Scan %1 has an invalid sampling.':
        'Skenovanie %1 má neplatné vzorkovanie.',
    'The device has no phased-array channel.':
        'Prístroj nemá žiadny kanál s fázovaným poľom.',
    'The velocity of scan %1 must be above 0.':
        'Rýchlosť skenovania %1 musí byť väčšia ako 0.',
    'The %1 of scan %2 cannot be given to the device.':
        '%1 skenovania %2 nemožno odovzdať prístroju.',
    'The pulse repetition frequency of scan %1 must be above 0.':
        'Opakovacia frekvencia impulzov skenovania %1 musí byť väčšia ako 0.',
})

T.update({
    'Fixed aspect ratio': 'Pevný pomer strán',
    'Toggle between fixed aspect ratio and scaled aspect ratio.':
        'Prepína medzi pevným a škálovaným pomerom strán.',
    'XYZ Axis': 'Osi XYZ',
    'Enable axis display.': 'Zapnúť zobrazenie osí.',
    'Beams': 'Zväzky',
    'Enable beam(s) display.': 'Zapnúť zobrazenie zväzku(ov).',
    'Beam Divergence': 'Divergencia zväzku',
    'Beam divergence coefficient used by the TOFD beam representation.':
        'Koeficient divergencie zväzku použitý pri zobrazení zväzku TOFD.',
    'Beam to show in 3D view representation.':
        'Zväzok, ktorý sa zobrazí v 3D pohľade.',
    'Bottom Ruler': 'Dolné pravítko',
    'Enable bottom ruler display.': 'Zapnúť zobrazenie dolného pravítka.',
    'Circular Ruler': 'Kruhové pravítko',
    'Enable circular ruler display. N.B.: In L-scan, this cursor selects a specific beam.':
        'Zapnúť zobrazenie kruhového pravítka. Pozn.: v L-scane tento kurzor vyberá konkrétny zväzok.',
    'Show DGS': 'Zobraziť DGS',
    'Display DGS Curve': 'Zobraziť krivku DGS',
    'Shows or hides the DGS Curve in the A-Scan.':
        'Zobrazí alebo skryje krivku DGS v A-Scane.',
    'Show DAC': 'Zobraziť DAC',
    'Display DAC Curve': 'Zobraziť krivku DAC',
    'Shows or hides the DAC Curve in the A-Scan view.':
        'Zobrazí alebo skryje krivku DAC v pohľade A-Scan.',
    'Delay': 'Oneskorenie',
    'Enable delay display.': 'Zapnúť zobrazenie oneskorenia.',
    'Depth/Amp Mode': 'Režim hĺbka/ampl.',
    'Depth/Amplitude Mode': 'Režim hĺbka/amplitúda',
    'Toggles the extraction mode for the view.':
        'Prepína režim extrakcie pohľadu.',
    'Palette Pos.': 'Poloha palety',
    'Palette Position': 'Poloha palety',
    'Determine where the color palette will be displayed in view.':
        'Určuje, kde sa v pohľade zobrazí farebná paleta.',
    'Depth/Path Mode': 'Režim hĺbka/dráha',
    'Toggles the display of depth or path based measures.':
        'Prepína zobrazenie meraní podľa hĺbky alebo podľa dráhy.',
    'Dimensions': 'Rozmery',
    'Enable dimensions display.': 'Zapnúť zobrazenie rozmerov.',
    'Sets a specific viewing mode for the 3D display.':
        'Nastaví konkrétny režim zobrazenia pre 3D zobrazenie.',
    'Dots Grid': 'Bodová mriežka',
    'Enable Dots grid display.': 'Zapnúť zobrazenie bodovej mriežky.',
    'Elements': 'Prvky',
    'Enable element(s) display.': 'Zapnúť zobrazenie prvku(ov).',
    'View Scrolling Mode': 'Režim posúvania pohľadu',
    'Choose the scrolling mode of the view.':
        'Zvoľte režim posúvania pohľadu.',
    'Enable envelope mode.': 'Zapnúť režim obálky.',
    'the start angle (%1) is above the stop angle (%2). Set a start angle below the stop angle on the Scan page.':
        'počiatočný uhol (%1) je väčší ako koncový uhol (%2). Na stránke Skenovanie nastavte počiatočný uhol menší ako koncový.',
    'the angular resolution (%1) makes no steps from the start angle (%2) to the stop angle (%3). Correct it on the Scan page.':
        'pri uhlovom rozlíšení (%1) nevzniká žiadny krok od počiatočného uhla (%2) po koncový uhol (%3). Opravte ho na stránke Skenovanie.',
    'a value of the scan, of its probe or of its wedge cannot be used. Check them on the Scan, Probe and Wedge pages.':
        'niektorú hodnotu skenovania, jeho sondy alebo klinu nemožno použiť. Skontrolujte ich na stránkach Skenovanie, Sonda a Klin.',
    'no probe is selected for the scan. Choose one on the Scan page.':
        'pre skenovanie nie je vybraná žiadna sonda. Vyberte ju na stránke Skenovanie.',
    'the part has no velocity for the wave mode of the scan. Enter it on the Part page or change the wave mode on the Scan page.':
        'diel nemá rýchlosť pre druh vlny skenovania. Zadajte ju na stránke Diel alebo zmeňte druh vlny na stránke Skenovanie.',
    'the active elements (%1 to %2) do not fit the probe. Correct the first and last active elements on the Scan page.':
        'aktívne prvky (%1 až %2) sa nezmestia do sondy. Opravte prvý a posledný aktívny prvok na stránke Skenovanie.',
    'the probe %1 has a value the calculation cannot use. Check it on the Probe page.':
        'sonda %1 má hodnotu, ktorú výpočet nemôže použiť. Skontrolujte ju na stránke Sonda.',
    'the wedge of the probe %1 has a value the calculation cannot use. Check it on the Wedge page.':
        'klin sondy %1 má hodnotu, ktorú výpočet nemôže použiť. Skontrolujte ju na stránke Klin.',
    '%1 (%2) is not valid. Correct it on the Scan page.':
        '%1 (%2) nie je platné. Opravte to na stránke Skenovanie.',
    'Frame Range': 'Rozsah rámcov',
    'Length of the zoomed area, in frame quantity.':
        'Dĺžka priblíženej oblasti v počte rámcov.',
    'Frame Start': 'Počiatočný rámec',
    'First frame of the zoomed area.': 'Prvý rámec priblíženej oblasti.',
    'Grids': 'Mriežky',
    'Enable grids display.': 'Zapnúť zobrazenie mriežok.',
    'Enable HAZ display.': 'Zapnúť zobrazenie TOO.',
    'Horizontal Grid': 'Vodorovná mriežka',
    'Enable horizontal grid display.': 'Zapnúť zobrazenie vodorovnej mriežky.',
    'IFT Culling': 'Orezanie IFT',
    'Keep only the samples past the IFT gate.':
        'Ponechať len vzorky za clonou IFT.',
    'Left Ruler': 'Ľavé pravítko',
    'Enable left ruler display.': 'Zapnúť zobrazenie ľavého pravítka.',
    'Legend': 'Legenda',
    'Enable legend display.': 'Zapnúť zobrazenie legendy.',
    'Near Field': 'Blízke pole',
    'Enable near field display.': 'Zapnúť zobrazenie blízkeho poľa.',
    'View Orientation': 'Orientácia pohľadu',
    'Choose the orientation of the view.': 'Zvoľte orientáciu pohľadu.',
    'Number of parts (half-skips) to display in 2D view.':
        'Počet úsekov dielu (polovičných skokov) zobrazených v 2D pohľade.',
    'Enable Probe Center Spacing display (TOFD only).':
        'Zapnúť zobrazenie vzdialenosti stredov sond (PCS) (len TOFD).',
    'View Palette': 'Paleta pohľadu',
    'Selects the color palette used to show the amplitude or depth in views.':
        'Zvolí farebnú paletu, ktorou sa v pohľadoch zobrazuje amplitúda alebo hĺbka.',
    'Enable part display.': 'Zapnúť zobrazenie dielu.',
    'Part Overlay': 'Prekrytie dielu',
    'Enable part overlay display.': 'Zapnúť zobrazenie prekrytia dielu.',
    'Reference A-Scan': 'Referenčný A-Scan',
    'Selects the Reference A-Scan to display in the view background.':
        'Zvolí referenčný A-Scan, ktorý sa zobrazí v pozadí pohľadu.',
    'Right Ruler': 'Pravé pravítko',
    'Enable right ruler display.': 'Zapnúť zobrazenie pravého pravítka.',
    'Rulers': 'Pravítka',
    'Enable rulers display.': 'Zapnúť zobrazenie pravítok.',
    'Enable scan axis display.': 'Zapnúť zobrazenie osi skenovania.',
    'ScrollBar': 'Posuvník',
    'Scroll Bar.': 'Posuvník.',
    'Show B-Scan': 'Zobraziť B-Scan',
    'Show B-Scan data': 'Zobraziť dáta B-Scan',
    'Display or not the data of the B-Scan.':
        'Zobrazí alebo nezobrazí dáta B-Scan.',
    'Enable Stream Direction display.': 'Zapnúť zobrazenie smeru prúdenia.',
    'Show TCG': 'Zobraziť TCG',
    'Display TCG Curve': 'Zobraziť krivku TCG',
    'Shows or hides the TCG Curve in the A-Scan.':
        'Zobrazí alebo skryje krivku TCG v A-Scane.',
    'Top Ruler': 'Horné pravítko',
    'Enable top ruler display.': 'Zapnúť zobrazenie horného pravítka.',
    'Vertical Grid': 'Zvislá mriežka',
    'Enable vertical grid display.': 'Zapnúť zobrazenie zvislej mriežky.',
    'Orientation': 'Orientácia',
    'Point of view for the 3D display.': 'Uhol pohľadu pre 3D zobrazenie.',
    'Show Measures': 'Zobraziť merania',
    'Show Measures in View': 'Zobraziť merania v pohľade',
    'Enable the display of cursor measurement overlays in the view area.':
        'Zapnúť zobrazenie prekrytí meraní kurzorov v oblasti pohľadu.',
    'Enable wedge display.': 'Zapnúť zobrazenie klinu.',
    'Scan Area': 'Oblasť skenovania',
    'Enable scan area display.': 'Zapnúť zobrazenie oblasti skenovania.',
    'Wire Frame Display': 'Drôtové zobrazenie',
    'Enable wire frame display. Shows only the contour of the wedge.':
        'Zapnúť drôtové zobrazenie. Zobrazí len obrys klinu.',
    'Zoom Axis': 'Os priblíženia',
    'Zoom Smallest Axis factor.': 'Faktor priblíženia najmenšej osi.',
    'Zoom': 'Priblíženie',
    'Zoom factor.': 'Faktor priblíženia.',
    'Version': 'Verzia',
    'Version %1': 'Verzia %1',
    'Storage file "%1" Error: %2': 'Chyba súboru úložiska "%1": %2',
    'Trying to set file path (%1) on an already open file (%2)':
        'Pokus nastaviť cestu k súboru (%1) pri už otvorenom súbore (%2)',
    'Trying to open an already open file (%2)':
        'Pokus otvoriť už otvorený súbor (%2)',
    'Failed to open storage (no-create mode)':
        'Úložisko nemožno otvoriť (režim bez vytvárania)',
    'Failed to open storage (%1)': 'Úložisko nemožno otvoriť (%1)',
    'file is empty': 'súbor je prázdny',
    'Invalid or corrupt file': 'Neplatný alebo poškodený súbor',
    'Could not read file: %1': 'Súbor nemožno prečítať: %1',
    'File version is from a future release of software':
        'Verzia súboru pochádza z budúceho vydania softvéru',
    'unsupported compression format: %1': 'nepodporovaný formát kompresie: %1',
    'Could not write file: %1': 'Súbor nemožno zapísať: %1',
    'the value "%1" cannot be stored': 'hodnotu "%1" nemožno uložiť',
    'Cannot read frame %1, storage is closed':
        'Rámec %1 nemožno prečítať, úložisko je zatvorené',
    'Cannot write frame %1, storage is closed':
        'Rámec %1 nemožno zapísať, úložisko je zatvorené',
    'Cannot write frame %1, storage is read-only':
        'Rámec %1 nemožno zapísať, úložisko je len na čítanie',
    'Could not write frame: %1': 'Rámec nemožno zapísať: %1',
    'the frame is empty': 'rámec je prázdny',
    "the frame has %1 bytes, the container's frames have %2":
        'rámec má %1 bajtov, rámce kontajnera majú %2',
    "the frame's stored position lies outside the frame area":
        'uložená poloha rámca leží mimo oblasti rámca',
    'Cannot read value (key:%1), storage is closed':
        'Hodnotu nemožno prečítať (kľúč:%1), úložisko je zatvorené',
})

T.update({
    'Cannot write value (key:%1), storage is closed':
        'Hodnotu nemožno zapísať (kľúč:%1), úložisko je zatvorené',
    'Cannot write value (key:%1), storage is read-only':
        'Hodnotu nemožno zapísať (kľúč:%1), úložisko je len na čítanie',
    'Cannot begin a journal, storage is not open for writing':
        'Nemožno začať žurnál, úložisko nie je otvorené na zápis',
    'Cannot begin a journal on a container that holds frames':
        'Nemožno začať žurnál v kontajneri, ktorý obsahuje rámce',
    'Part Datum': 'Nulový bod dielu',
    'Wedge Ref': 'Ref. klinu',
    'Grp Ref': 'Ref. skupiny',
    'WEDGE View': 'Pohľad KLIN',
    'PROBE View': 'Pohľad SONDA',
    'PART View': 'Pohľad DIEL',
    'PLAN View': 'Pohľad PÔDORYS',
    'R: Radius': 'R: polomer',
    'Report Info': 'Informácie protokolu',
    'Report Settings': 'Nastavenia protokolu',
    'Hardware Settings': 'Nastavenia hardvéru',
    'Menus': 'Ponuky',
    'GPIO/Trundler': 'GPIO/vozík',
    'Display': 'Zobrazenie',
    'System': 'Systém',
    'Network': 'Sieť',
    'Support': 'Podpora',
    'Statistics': 'Štatistika',
    'Identifiers': 'Identifikátory',
    'Weld Geometry': 'Geometria zvaru',
    'Calibration Block': 'Kalibračná mierka',
    'Settings': 'Nastavenia',
    'Adv. Settings': 'Rozšírené nastavenia',
    'Acquisition Area': 'Oblasť zberu dát',
    'Focusing': 'Fokusácia',
    'Probe Connect': 'Pripojenie sondy',
    'Straightening': 'Vyrovnanie',
    'LW Removal': 'Odstránenie LV',
    'DGS Options': 'Možnosti DGS',
    'DAC Options': 'Možnosti DAC',
    'Encoding Area': 'Snímaná oblasť',
    'Probe/Wedge %1': 'Sonda/klin %1',
    'Position': 'Poloha',
    'Measures': 'Merania',
    'Alarm': 'Alarm',
    'Data Extraction': 'Extrakcia dát',
    'Overlays': 'Prekrytia',
    'Rulers & Grids': 'Pravítka a mriežky',
    'Palette Properties': 'Vlastnosti palety',
    'Scroll & Zoom': 'Posúvanie a priblíženie',
    'Graph Options': 'Možnosti grafu',
    'New Palette': 'Nová paleta',
    "Can't save palette, error: %1": 'Paletu nemožno uložiť, chyba: %1',
    "Palette '%1' saved as '%2'.": "Paleta '%1' bola uložená ako '%2'.",
    'Copy': 'Kopírovať',
    "Palette renamed to '%1'.": "Paleta bola premenovaná na '%1'.",
    'Save As New Palette': 'Uložiť ako novú paletu',
    'Palette name:': 'Názov palety:',
    'Palette Editor': 'Editor palety',
    'Palette Name:': 'Názov palety:',
    'Scale:': 'Mierka:',
    'No Data': 'Žiadne dáta',
    'No IFT': 'Bez IFT',
    'Save As...': 'Uložiť ako...',
    'The palette has been modified.': 'Paleta bola zmenená.',
    'Do you want to save your changes?': 'Chcete uložiť zmeny?',
    '&Discard Changes': '&Zahodiť zmeny',
    '&Cancel': 'Zru&šiť',
    '&Save': '&Uložiť',
    'Open Palette File': 'Otvoriť súbor palety',
    'Xml Files (*.xml)': 'Súbory XML (*.xml)',
    'Empty palette: Palette must have at least 2 color elements.':
        'Prázdna paleta: paleta musí mať aspoň 2 farebné prvky.',
    "Palette file '%1' loaded.": "Súbor palety '%1' bol načítaný.",
    "Palette file '%1' could not be imported.":
        "Súbor palety '%1' nemožno importovať.",
    'Rename Palette': 'Premenovať paletu',
    'Save Palette As': 'Uložiť paletu ako',
    'Xml files (*.xml)': 'Súbory XML (*.xml)',
    'Load XML file.': 'Načítať súbor XML.',
    'No Parameter file specified.': 'Nie je zadaný súbor parametrov.',
    "Parameter file %1 doesn't exist.": 'Súbor parametrov %1 neexistuje.',
    'Entry %1 not a file.': 'Položka %1 nie je súbor.',
    'Parameter file %1 is not readable.': 'Súbor parametrov %1 nemožno čítať.',
    'Parameter file %1 could not be opened.':
        'Súbor parametrov %1 nemožno otvoriť.',
    'Parameter file %1 XML parsing error: %2 at %3:%4.':
        'Chyba syntaxe XML v súbore parametrov %1: %2 na %3:%4.',
    'Cannot save the parameter document: "%1" is not a valid XML element name (%2).':
        'Dokument parametrov nemožno uložiť: "%1" nie je platný názov prvku XML (%2).',
    'Save %1 to XML file.': 'Uložiť %1 do súboru XML.',
    'Unrecovered recordings': 'Neobnovené záznamy',
    'Warning Messages': 'Varovné správy',
    'Encoder parameters': 'Parametre snímača dráhy',
    'DGS Parameters': 'Parametre DGS',
    'Weld %1': 'Zvar %1',
    'Raw Data': 'Surové dáta',
    'S%1 L-Scan': 'S%1 L-Scan',
    'S%1 S-Scan': 'S%1 S-Scan',
    'S%1 A-Scan': 'S%1 A-Scan',
    'S%1 B-Scan': 'S%1 B-Scan',
    'S%1 Thickness B-Scan': 'S%1 hrúbkový B-Scan',
    'S%1 C-Scan': 'S%1 C-Scan',
    'S%1 D-Scan': 'S%1 D-Scan',
    'S%1 Top View': 'S%1 horný pohľad',
    'S%1 End View': 'S%1 čelný pohľad',
    'S%1 TOFD': 'S%1 TOFD',
    'S%1 Merged C-Scan': 'S%1 zlúčený C-Scan',
    'S%1 Merged Top View': 'S%1 zlúčený horný pohľad',
    'Probe %1 [Freq, Model]': 'Sonda %1 [frekv., model]',
    'Wedge %1 [Velo, Model]': 'Klin %1 [rýchl., model]',
    'Velocity [LW/SW]': 'Rýchlosť [L/T]',
    'S-Scan View': 'Pohľad S-Scan',
    'A-Scan View': 'Pohľad A-Scan',
    'Thickness B-Scan View': 'Pohľad hrúbkový B-Scan',
    'C-Scan View': 'Pohľad C-Scan',
    'B-Scan View': 'Pohľad B-Scan',
    'Non-Corrected View': 'Nekorigovaný pohľad',
    'D-Scan View': 'Pohľad D-Scan',
    'TOFD View': 'Pohľad TOFD',
    'Encoded D-Scan View': 'Pohľad D-Scan so snímačom dráhy',
    'Encoded TOFD View': 'Pohľad TOFD so snímačom dráhy',
    'Encoded Top View': 'Horný pohľad so snímačom dráhy',
    'Encoded End View': 'Čelný pohľad so snímačom dráhy',
    'Merged C-Scan View': 'Pohľad zlúčený C-Scan',
    'Sensitivity Curve View': 'Pohľad krivka citlivosti',
    'TCG Calibration Curve View': 'Pohľad kalibračná krivka TCG',
    'Wedge Delay Curve View': 'Pohľad krivka oneskorenia klinu',
})

T.update({
    'Check the angles, the focalisation and the focal distance on the Scan page.':
        'Skontrolujte uhly, fokusáciu a ohniskovú vzdialenosť na stránke Skenovanie.',
    'Correct the start and stop angles or the focalisation on the Scan page.':
        'Opravte počiatočný a koncový uhol alebo fokusáciu na stránke Skenovanie.',
    'Correct the active elements on the Scan page.':
        'Opravte aktívne prvky na stránke Skenovanie.',
    'Lower the number of beams (the angles, the resolution or the elements) on the Scan page.':
        'Znížte počet zväzkov (uhlami, rozlíšením alebo prvkami) na stránke Skenovanie.',
    'Check the probe, its wedge and the part on the Probe, Wedge and Part pages.':
        'Skontrolujte sondu, jej klin a diel na stránkach Sonda, Klin a Diel.',
})

# The same source text read differently where it appears.
BY_CONTEXT.update({
    ('zel::param::Leaf', 'Index'): 'Poradie',
})

T.update({
    'The file %1 was deleted or renamed after it was opened.\n\nSave it under a name of your choice?':
        'Súbor %1 bol po otvorení odstránený alebo premenovaný.\n\nUložiť ho pod názvom podľa vášho výberu?',
    'The file %1 is open for writing in another program. What is saved there or here replaces what the other saved.':
        'Súbor %1 je otvorený na zápis v inom programe. Čo sa uloží tam alebo tu, nahradí to, čo uložil ten druhý.',
    'Open file':
        'Otvoriť súbor',
    'The recording was saved, but it cannot be replayed.\nReason: %1':
        'Záznam bol uložený, ale nedá sa prehrať.\nDôvod: %1',
    'storage is not open':
        'úložisko nie je otvorené',
    'Not enough memory to read the file':
        'Nedostatok pamäte na čítanie súboru',
    'The recording was interrupted before its first frames reached the disk':
        'Záznam bol prerušený skôr, ako jeho prvé snímky dosiahli disk',
    'No frame of the recording could be recovered':
        'Nepodarilo sa obnoviť žiadnu snímku záznamu',
    'This item has no help page.':
        'Táto položka nemá stránku pomocníka.',
    'The recording folder %1 is read-only.':
        'Priečinok záznamu %1 je len na čítanie.',
    'Add Curve Point':
        'Pridať bod krivky',
    'The recording %1 could not be recovered. It is kept as %2.':
        'Záznam %1 sa nepodarilo obnoviť. Je uchovaný ako %2.',
    'The echo in the reference gate already had a point on the curve: that point was measured again. Move the reference gate to the next echo to add a point.':
        'Echo v referenčnej clone už malo bod na krivke: tento bod bol nameraný znova. Ak chcete pridať bod, posuňte referenčnú clonu na ďalšie echo.',
    'Unable to add TCG point, no reference gate found.':
        'Nedá sa pridať bod TCG, nenašla sa referenčná clona.',
    'Unable to add TCG point, no peak was detected in the reference gate %1.':
        'Nedá sa pridať bod TCG, v referenčnej clone %1 sa nezistil žiadny vrchol.',
    'Unable to add TCG point, the previous point is still being acquired.':
        'Nedá sa pridať bod TCG, predchádzajúci bod sa ešte zaznamenáva.',
    'Unable to add TCG point, the scan keeps no TCG curve for this beam.':
        'Nedá sa pridať bod TCG, sken nemá pre tento lúč krivku TCG.',
})

# The reference corrections, the extraction questions, long work and the
# defect zone's own column headings.
T.update({
    'Enables correction of the curve shape when Gain is increased.': 'Zapína korekciu tvaru krivky pri zvýšení zosilnenia.',
    'Ref Correct': 'Ref. kor.',
    'Reference Correction': 'Referenčná korekcia',
    '1 view is extracted from this view. The extracted view will be closed at the same time. Do you want to continue?': 'Z tohto pohľadu je extrahovaný 1 pohľad. Extrahovaný pohľad sa zatvorí zároveň. Chcete pokračovať?',
    '%n views are extracted from this view. The extracted views will be closed at the same time. Do you want to continue?': ['Z tohto pohľadu je extrahovaný %n pohľad. Extrahované pohľady sa zatvoria zároveň. Chcete pokračovať?', 'Z tohto pohľadu sú extrahované %n pohľady. Extrahované pohľady sa zatvoria zároveň. Chcete pokračovať?', 'Z tohto pohľadu je extrahovaných %n pohľadov. Extrahované pohľady sa zatvoria zároveň. Chcete pokračovať?'],
    'Recovering %1...': 'Obnovuje sa %1...',
    'Saving %1...': 'Ukladá sa %1...',
    'Defect Zone Δ Scan': 'Zóna chýb Δ skenovanie',
    'Defect Zone Δ Index': 'Zóna chýb Δ posuv',
    'Defect Zone Δ Depth': 'Zóna chýb Δ hĺbka',
    'Defect Zone Area': 'Zóna chýb plocha',
})
T.update({
    'A recorded file is replayed as it was recorded: its acquisition state cannot change while it is open.': 'Zaznamenaný súbor sa prehráva tak, ako bol zaznamenaný: jeho stav zberu dát sa nemôže zmeniť, kým je otvorený.',
    'A configuration opened from a file keeps the acquisition state it was opened in while it is open.': 'Konfigurácia otvorená zo súboru si zachováva stav zberu dát, v ktorom bola otvorená, kým je otvorená.',
})

# Why a write failed, and a recording that could not start.
T.update({
    "no space left on the disk": "na disku nie je voľné miesto",
    "no permission to write there": "chýba oprávnenie na zápis na toto miesto",
    "the disk is read-only": "disk je len na čítanie",
    "the name is too long": "názov je príliš dlhý",
    "the folder does not exist": "priečinok neexistuje",
    "The recording could not start: %1": "Záznam sa nepodarilo spustiť: %1",
})

# A failed write named with its target and cause, and a file open for
# reading only.
T.update({
    "Could not write %1: %2": "Nemožno zapísať %1: %2",
    "Export CSV": "Exportovať CSV",
    "Could not copy recording to %1: %2": "Záznam nemožno skopírovať do %1: %2",
    "Could not copy recording to %1. Disk might be write-protected or full.": "Záznam nemožno skopírovať do %1. Disk je možno chránený proti zápisu alebo plný.",
    "Could not overwrite file %1: %2": "Súbor %1 nemožno prepísať: %2",
    "Could not save file %1: %2": "Súbor %1 nemožno uložiť: %2",
    "The file %1 cannot be written: %2. Nothing was saved; save it under another name with Save As.": "Súbor %1 nemožno zapísať: %2. Nič sa neuložilo; uložte ho pod iným názvom príkazom „Uložiť ako“.",
    "it is open for reading only": "je otvorený iba na čítanie",
    "Could not import file %1: %2": "Súbor %1 nemožno importovať: %2",
    "The file %1 cannot be written: %2.\n\nSave it under a name of your choice?": "Súbor %1 nemožno zapísať: %2.\n\nUložiť ho pod názvom podľa vášho výberu?",
    "The file %1 opens for reading only: %2. Changes can be saved under another name with Save As.": "Súbor %1 sa otvára iba na čítanie: %2. Zmeny možno uložiť pod iným názvom príkazom „Uložiť ako“.",
    "Cannot write the report file %1.": "Súbor protokolu %1 nemožno zapísať.",
    "Cannot write the report file %1: %2": "Súbor protokolu %1 nemožno zapísať: %2",
})

# The low-space flag of a storage device.
T.update({
    'Low Disk Space': 'Málo miesta na disku',
    'Low Space': 'Málo miesta',
    'Whether or not the storage device is running low on disk space.':
        'Či na úložnom zariadení dochádza miesto na disku.',
})

T.update({
    'Too small to show the view': 'Príliš malé na zobrazenie pohľadu',
    'the frame has %1 bytes, more than a container holds': 'snímka má %1 bajtov, viac, než pojme kontajner',
    'The file is too large to be read (%1 bytes)': 'Súbor je príliš veľký na načítanie (%1 bajtov)',
})

T.update({
    'No echo to compare with the reference.': 'Žiadne echo na porovnanie s referenciou.',
})

# A recovered recording in the list of files to save at exit.
T.update({
    'recovered, not yet saved': 'obnovený, zatiaľ neuložený',
    'The following files are not saved yet or have unsaved changes.  Select files to save:':
        'Nasledujúce súbory ešte nie sú uložené alebo majú neuložené zmeny.  Vyberte súbory na uloženie:',
})

# The Summary's wave names, each language's name beside its own, and too
# many beams.
BY_CONTEXT.update({
    ('LayoutItemSummary', 'LW'): 'L',
    ('LayoutItemSummary', 'SW'): 'T',
    ('Parameter::Language', '%1 (%2)'): '%1 (%2)',
})
T.update({
    'the scan makes %1 beams, more than the %2 the device takes. Lower the number of beams on the Scan page.':
        'skenovanie dáva %1 zväzkov, viac ako %2, ktoré prístroj pripúšťa. Znížte počet zväzkov na stránke Skenovanie.',
    'the angles from %1 to %2 at a resolution of %3 make %4 beams, more than the %5 the device takes. Raise the angular resolution or narrow the angles on the Scan page.':
        'uhly od %1 po %2 pri rozlíšení %3 dávajú %4 zväzkov, viac ako %5, ktoré prístroj pripúšťa. Zväčšite uhlové rozlíšenie alebo zúžte uhly na stránke Skenovanie.',
    'the active elements %1 to %2, %3 to a beam, make %4 beams, more than the %5 the device takes. Use fewer active elements or more to a beam on the Scan page.':
        'aktívne prvky %1 až %2, %3 na zväzok, dávajú %4 zväzkov, viac ako %5, ktoré prístroj pripúšťa. Použite menej aktívnych prvkov alebo viac na zväzok na stránke Skenovanie.',
})

# Why a focal law, a file open, a CSV import or a cell edit is refused.
T.update({
    "The second wedge does not follow the first: choose %1 in \"%2\" on the Geometry page.": "Druhý klin nenasleduje prvý: vyberte %1 v „%2“ na stránke Geometria.",
    "The beams of the two wedges do not meet: widen \"%1\" on the Geometry page.": "Zväzky oboch klinov sa nestretávajú: zväčšite „%1“ na stránke Geometria.",
    "not an Echoplan file": "nie je súbor Echoplan",
    "the file is cut short at %1 of at least %2 bytes; the index of its frames, at its end, is lost, so no frame can be shown": "súbor sa končí na %1 z najmenej %2 bajtov; index jeho snímok, na jeho konci, je stratený, takže nemožno zobraziť žiadnu snímku",
    "%1 and %2 more": "%1 a ďalších %2",
    "Reference A-Scan file imported, see A-Scan view properties panel. Rows taken: %1; rows dropped: %2 (lines %3).": "Súbor referenčného A-skenu importovaný, pozrite panel vlastností zobrazenia A-sken. Prevzaté riadky: %1; vyradené riadky: %2 (riadky %3).",
    "File %1 has no usable data row: nothing was imported.": "Súbor %1 nemá žiadny použiteľný dátový riadok: nič nebolo importované.",
    "Rows dropped: %1 (lines %2).": "Vyradené riadky: %1 (riadky %2).",
    "This cannot be changed in a recorded data file.": "Toto nemožno zmeniť v zaznamenanom dátovom súbore.",
    "This cannot be changed while the setup is locked.": "Toto nemožno zmeniť, kým je nastavenie uzamknuté.",
    "This can only be changed during acquisition.": "Toto možno zmeniť iba počas zberu údajov.",
    "This cannot be changed during acquisition: stop it first.": "Toto nemožno zmeniť počas zberu údajov: najprv ho zastavte.",
    "This cannot be changed while acquisition is paused: stop it first.": "Toto nemožno zmeniť, kým je zber údajov pozastavený: najprv ho zastavte.",
    "This cannot be changed while recording: stop it first.": "Toto nemožno zmeniť počas záznamu: najprv ho zastavte.",
})

# A recording cut short inside its index.
T.update({
    "the file is cut short at %1 bytes, inside its index, before the size of its frames: no frame can be shown": "súbor sa končí na %1 bajtoch, vnútri svojho indexu, pred veľkosťou svojich snímok: nemožno zobraziť žiadnu snímku",
    "The file %1 is cut short at %2 bytes, inside its index: its %3 frames, all whole, are shown, and it opens for reading only.": "Súbor %1 sa končí na %2 bajtoch, vnútri svojho indexu: jeho %3 snímok, všetky celé, je zobrazených a otvára sa iba na čítanie.",
})

# The cursor page, the Save As cancel note, default names, layout names and
# the layout legend's abbreviations.
T.update({
    "Gate Adaptative Follow Peak": "Adaptívne sledovanie špičky clonou",
    "When enabled, the gate will attempt to reposition itself over a peak signal.": "Ak je zapnuté, clona sa pokúsi premiestniť nad signál špičky.",
    "The color of the cursor.": "Farba kurzora.",
    "Gate Follow Peak": "Sledovanie špičky clonou",
    "When enabled, the gate will attempt to reposition itself over a peak signal by changing position.": "Ak je zapnuté, clona sa pokúsi premiestniť nad signál špičky zmenou polohy.",
    "When enabled, the cursor blinks.": "Ak je zapnuté, kurzor bliká.",
    "When enabled, the cursor cannot be moved.": "Ak je zapnuté, kurzorom nemožno pohnúť.",
    "The unique identifier used for this cursor.": "Jedinečný identifikátor tohto kurzora.",
    "Save cancelled": "Ukladanie zrušené",
    "Annotation %1": "Anotácia %1",
    "Saving %1 was cancelled; the file is as it was.": "Ukladanie %1 bolo zrušené; súbor zostal nezmenený.",
    "Phased Array": "Fázované pole",
    "Phased-Array": "Fázované pole",
    "Phased-Array 1D": "Fázované pole 1D",
    "Phased-Array 2D": "Fázované pole 2D",
    "P1 - Phased-Array 1D": "P1 - Fázované pole 1D",
})

BY_CONTEXT.update({
    ("Parameter::IsBlinking", "Blink"): "Blikanie",
    ("Parameter::Locked", "Locked"): "Zamknuté",
    ("YLayoutWidget", "3D"): "3D",
    ("YLayoutWidget", "Cfg"): "Konf.",
    ("YLayoutWidget", "Meas"): "Mer.",
    ("YLayoutFilter", "S/A"): "S/A",
    ("YLayoutFilter", "S/A/B"): "S/A/B",
    ("YLayoutFilter", "S/A/B/C"): "S/A/B/C",
    ("YLayoutFilter", "S/A/Top"): "S/A/Horný pohľad",
    ("YLayoutFilter", "A/TOFD"): "A/TOFD",
    ("YLayoutFilter", "3D/Summary"): "3D/Súhrn",
    ("YLayoutFilter", "S/A/D"): "S/A/D",
    ("YLayoutFilter", "Thickness"): "Hrúbka",
    ("YLayoutFilter", "A/C"): "A/C",
    ("YLayoutFilter", "Calibration"): "Kalibrácia",
    ("YLayoutFilter", "S/Merged"): "S/Zlúčené",
    ("YLayoutFilter", "S/Merged Top"): "S/Zlúčený horný pohľad",
    ("YLayoutFilter", "%1 PA"): "%1 FP",
    ("YLayoutFilter", "%1 Conv"): "%1 konv.",
    ("YLayoutFilter", "%1 TOFD"): "%1 TOFD",
})

# The help pages' link to their index.
BY_CONTEXT.update({
    ("HelpPageCatalogue", "Contents"): "Obsah",
})

# Why a layout dropped on a sheet was not loaded.
T.update({
    'Unable to load layout':
        'Rozloženie nemožno načítať',
    'Unable to load layout: It was made for other scans than those of this file.':
        'Rozloženie nemožno načítať: bolo vytvorené pre iné skenovania, než má tento súbor.',
    'Unable to load layout: The file %1 no longer exists.':
        'Rozloženie nemožno načítať: súbor %1 už neexistuje.',
})

# What a velocity calibration did to the gates of its scan.
T.update({
    '%1 moved with the velocity from start %2, width %3 to start %4, width %5.':
        '%1 sa posunula s rýchlosťou zo začiatku %2, šírky %3 na začiatok %4, šírku %5.',
    'Its end passed the end of the range (%1) and was cut there.':
        'Jej koniec presiahol koniec rozsahu (%1) a bol tam orezaný.',
})

# The built-in layouts' descriptions, shown as their tooltips.
BY_CONTEXT.update({
    ("YLayoutFilter",
     'A sectorial view and an A-scan for each phased-array scan, an A-scan for each conventional scan and a TOFD view for each TOFD scan.'):
        'Sektorový pohľad a A-zobrazenie pre každé skenovanie s fázovaným poľom, A-zobrazenie pre každé konvenčné skenovanie a pohľad TOFD pre každé skenovanie TOFD.',
    ("YLayoutFilter",
     'Sectorial, A-scan and B-scan views of each phased-array scan following its angular cursor; A-scan and B-scan of each conventional scan; TOFD view and A-scan of each TOFD scan.'):
        'Sektorový pohľad, A-zobrazenie a B-zobrazenie každého skenovania s fázovaným poľom, ktoré sledujú jeho uhlový kurzor; A-zobrazenie a B-zobrazenie každého konvenčného skenovania; pohľad TOFD a A-zobrazenie každého skenovania TOFD.',
    ("YLayoutFilter",
     'Sectorial, A-scan, B-scan and C-scan views of each phased-array scan, linked by its angular cursor and its A-scan gate; A-scan and C-scan of each conventional scan; TOFD view of each TOFD scan.'):
        'Sektorový pohľad, A-zobrazenie, B-zobrazenie a C-zobrazenie každého skenovania s fázovaným poľom, prepojené jeho uhlovým kurzorom a clonou jeho A-zobrazenia; A-zobrazenie a C-zobrazenie každého konvenčného skenovania; pohľad TOFD každého skenovania TOFD.',
    ("YLayoutFilter",
     'Sectorial view, A-scan and top view of each phased-array scan, the top view over the whole area its beams cover; A-scan of each conventional scan; TOFD view of each TOFD scan.'):
        'Sektorový pohľad, A-zobrazenie a pohľad zhora každého skenovania s fázovaným poľom, pohľad zhora na celú plochu, ktorú pokrývajú jeho zväzky; A-zobrazenie každého konvenčného skenovania; pohľad TOFD každého skenovania TOFD.',
    ("YLayoutFilter",
     'A TOFD view and its A-scan for each TOFD scan, beside the sectorial views and A-scans of the other scans.'):
        'Pohľad TOFD a jeho A-zobrazenie pre každé skenovanie TOFD vedľa sektorových pohľadov a A-zobrazení ostatných skenovaní.',
    ("YLayoutFilter",
     'The main view of each scan beside the 3D overall view, the summary page and the measurement table.'):
        'Hlavný pohľad každého skenovania vedľa celkového 3D pohľadu, súhrnnej strany a tabuľky meraní.',
    ("YLayoutFilter",
     'Sectorial or A-scan view with the D-scan of the scan, for two-axis encoded inspections.'):
        'Sektorový pohľad alebo A-zobrazenie s D-zobrazením skenovania, pre kontroly kódované v dvoch osiach.',
    ("YLayoutFilter",
     'The thickness B-scan of the scan below its main view and its gated A-scan, with the minimum, maximum, mean and current thickness, for inspections with a 0 degree beam.'):
        'B-zobrazenie hrúbky skenovania pod jeho hlavným pohľadom a A-zobrazením s clonou, s minimálnou, maximálnou, priemernou a aktuálnou hrúbkou, pre kontroly so zväzkom 0 stupňov.',
    ("YLayoutFilter",
     'A-scan and C-scan of each conventional scan, with no sectorial view.'):
        'A-zobrazenie a C-zobrazenie každého konvenčného skenovania, bez sektorového pohľadu.',
    ("YLayoutFilter",
     'The calibration of a single scan: its A-scan with two gates for the echoes of the reference reflectors; for a phased-array scan also its sectorial view and the wedge delay and sensitivity curves of all its beams.'):
        'Kalibrácia jedného skenovania: jeho A-zobrazenie s dvoma clonami pre echá referenčných reflektorov; pri skenovaní s fázovaným poľom aj jeho sektorový pohľad a krivky oneskorenia klinu a citlivosti všetkých jeho zväzkov.',
    ("YLayoutFilter",
     'The sectorial view of each phased-array scan, the A-scan of the first with the gate of the merged C-scan, and the merged C-scan and merged top view, which place every index position of a two-axis raster, of one scan or joined from several.'):
        'Sektorový pohľad každého skenovania s fázovaným poľom, A-zobrazenie prvého s clonou zlúčeného C-zobrazenia a zlúčené C-zobrazenie a zlúčený pohľad zhora, ktoré umiestnia každú indexovú polohu dvojosového rastra, z jedného skenovania alebo spojeného z viacerých.',
    ("YLayoutFilter",
     'The sectorial view and A-scan of each phased-array scan beside the merged top view of the first, which places every index position of a two-axis raster over the whole area its beams cover: the merged picture of a sectorial scan, which has no C-scan.'):
        'Sektorový pohľad a A-zobrazenie každého skenovania s fázovaným poľom vedľa zlúčeného pohľadu zhora prvého, ktorý umiestni každú indexovú polohu dvojosového rastra na celú plochu, ktorú pokrývajú jeho zväzky: zlúčený obraz sektorového skenovania, ktoré nemá C-zobrazenie.',
})

# The built-in palettes' names, shown in the language and stored as named, and
# the report's view captions, which begin with the scan as the panels name it.
BY_CONTEXT.update({
    ('ColorPalette', '3-level Threshold'): 'Prah s 3 úrovňami',
    ('ColorPalette', '3-level Threshold Inverted'): 'Prah s 3 úrovňami (invertovaná)',
    ('ColorPalette', 'ABF Amplitude'): 'Amplitúda ABF',
    ('ColorPalette', 'ABF Amplitude Inverted'): 'Amplitúda ABF (invertovaná)',
    ('ColorPalette', 'Aeronautic'): 'Letecká',
    ('ColorPalette', 'Aeronautic Inverted'): 'Letecká (invertovaná)',
    ('ColorPalette', 'Cubic Law'): 'Kubický zákon',
    ('ColorPalette', 'Cubic Law Inverted'): 'Kubický zákon (invertovaná)',
    ('ColorPalette', 'Fire Ice'): 'Oheň a ľad',
    ('ColorPalette', 'Fire Ice Inverted'): 'Oheň a ľad (invertovaná)',
    ('ColorPalette', 'Grayscale'): 'Odtiene sivej',
    ('ColorPalette', 'Grayscale Inverted'): 'Odtiene sivej (invertovaná)',
    ('ColorPalette', 'Rainbow'): 'Dúha',
    ('ColorPalette', 'Rainbow Inverted'): 'Dúha (invertovaná)',
    ('ColorPalette', 'Spectrum'): 'Spektrum',
    ('ColorPalette', 'Spectrum Inverted'): 'Spektrum (invertovaná)',
    ('ColorPalette', 'TOFD'): 'TOFD',
    ('ColorPalette', 'TOFD Inverted'): 'TOFD (invertovaná)',
    ('ColorPalette', 'Thermal'): 'Tepelná',
    ('ColorPalette', 'Thermal Inverted'): 'Tepelná (invertovaná)',
    ('YReportMaker', '%1 L-Scan'): '%1 L-Scan',
    ('YReportMaker', '%1 S-Scan'): '%1 S-Scan',
    ('YReportMaker', '%1 A-Scan'): '%1 A-Scan',
    ('YReportMaker', '%1 D-Scan'): '%1 D-Scan',
    ('YReportMaker', '%1 Thickness B-Scan'): '%1 hrúbkový B-Scan',
    ('YReportMaker', '%1 C-Scan'): '%1 C-Scan',
    ('YReportMaker', '%1 Top View'): '%1 horný pohľad',
    ('YReportMaker', '%1 End View'): '%1 čelný pohľad',
    ('YReportMaker', '%1 TOFD'): '%1 TOFD',
    ('YReportMaker', '%1 Merged C-Scan'): '%1 zlúčený C-Scan',
    ('YReportMaker', '%1 Merged Top View'): '%1 zlúčený horný pohľad',
})

# The gate readings' tooltips while live.
T.update({
    'While the file plays or records, this reading is the strongest echo in the gate over the last quarter-second, and the trace shows every frame. Stopped, paused or on recorded data, it is the echo on show.': 'Počas prehrávania alebo záznamu súboru je táto hodnota najsilnejšie echo v clone za poslednú štvrťsekundu a krivka zobrazuje každý snímok. Pri zastavení, pozastavení alebo na zaznamenaných dátach je to zobrazené echo.',
    "While the file plays or records, this reading is the gate's latest flank over the last quarter-second, and the trace shows every frame. Stopped, paused or on recorded data, it is the flank on show.": 'Počas prehrávania alebo záznamu súboru je táto hodnota posledná hrana clony za poslednú štvrťsekundu a krivka zobrazuje každý snímok. Pri zastavení, pozastavení alebo na zaznamenaných dátach je to zobrazená hrana.',
})

# A file gone from where it was opened, and one without a name, at save.
T.update({
    "The file %1 was deleted or renamed after it was opened; nothing was saved. Save it with Save As.": "Súbor %1 bol po otvorení odstránený alebo premenovaný; nič sa neuložilo. Uložte ho príkazom „Uložiť ako“.",
    "Could not save file: file has no name": "Súbor sa nepodarilo uložiť: súbor nemá názov",
})

# A session file that is none, a gate cut at the range end in a velocity
# calibration, and the curve views named in a report.
T.update({
    "Error loading session: %1 is not a session file, or it was cut short.": "Chyba pri načítaní relácie: %1 nie je súbor relácie alebo je skrátený.",
    "Its end passed the end of the range (%1) and was cut at %2.": "Jeho koniec presahoval koniec rozsahu (%1) a bol orezaný na %2.",
    "The gates could not be checked against the end of the range: %1": "Brány sa nepodarilo overiť voči koncu rozsahu: %1",
    "%1 Sensitivity Curve": "%1 Krivka citlivosti",
    "%1 TCG Calibration Curve": "%1 Kalibračná krivka TCG",
    "%1 Wedge Delay Curve": "%1 Krivka oneskorenia klinu",
})

# The words of the cursors' reading names, between their marks and symbols.
BY_CONTEXT.update({
    ("CursorReading", "Start"): "Začiatok",
    ("CursorReading", "Stop"): "Koniec",
    ("CursorReading", "Threshold"): "Prah",
    ("CursorReading", "Length"): "Dĺžka",
    ("CursorReading", "Dist"): "Vzd.",
    ("CursorReading", "Mat Loss"): "Strata mat.",
})

# Qt's file dialog and standard buttons: Qt's own Slovak catalogue has the
# buttons only under their Qt 4 context and no type of a file.
BY_CONTEXT.update({
    ('QFileDialog', '%1 File'): 'Súbor %1',
    ('QFileDialog', 'All files (*)'): 'Všetky súbory (*)',
    ('QPlatformTheme', 'OK'): 'OK',
    ('QPlatformTheme', 'Save'): 'Uložiť',
    ('QPlatformTheme', 'Save All'): 'Uložiť všetko',
    ('QPlatformTheme', 'Open'): 'Otvoriť',
    ('QPlatformTheme', '&Yes'): 'Án&o',
    ('QPlatformTheme', 'Yes to &All'): 'Áno pre &všetky',
    ('QPlatformTheme', '&No'): '&Nie',
    ('QPlatformTheme', 'N&o to All'): 'Nie pre všetk&o',
    ('QPlatformTheme', 'Abort'): 'Prerušiť',
    ('QPlatformTheme', 'Retry'): 'Skúsiť znova',
    ('QPlatformTheme', 'Ignore'): 'Ignorovať',
    ('QPlatformTheme', 'Close'): 'Zavrieť',
    ('QPlatformTheme', 'Cancel'): 'Zrušiť',
    ('QPlatformTheme', 'Discard'): 'Zahodiť',
    ('QPlatformTheme', 'Help'): 'Pomocník',
    ('QPlatformTheme', 'Apply'): 'Použiť',
    ('QPlatformTheme', 'Reset'): 'Nastaviť pôvodné',
    ('QPlatformTheme', 'Restore Defaults'): 'Obnoviť štandardné',
})

# Why a session file cannot be loaded.
T.update({
    'the session file %1 does not exist: it was moved, renamed or deleted.':
        'súbor relácie %1 neexistuje: bol presunutý, premenovaný alebo odstránený.',
    '%1 is a folder, not a session file.':
        '%1 je priečinok, nie súbor relácie.',
    'the session file %1 cannot be read: %2.':
        'súbor relácie %1 nemožno prečítať: %2.',
})

# The curve cursors' dB reading.
T.update({
    'The echo against the curve at the reference gain, compensated for the gain above it. With reference correction off the curve is drawn at the reference gain.':
        'Echo voči krivke pri referenčnom zosilnení, kompenzované o zosilnenie nad ním. Bez referenčnej korekcie sa krivka kreslí pri referenčnom zosilnení.',
})

T.update({
    "The file was cut short while it was read, at %1 of %2 bytes": "Súbor sa počas čítania skrátil, pri %1 z %2 bajtov",
    "The recording %1 could not be recovered and stays where it is: %2": "Záznam %1 sa nepodarilo obnoviť a zostáva tam, kde je: %2",
})

# A header that cannot be used; a data file cut short while it is open.
T.update({
    "the header of an old-format file gives version %1; old-format files have version 1 or 2": "hlavička súboru starého formátu uvádza verziu %1; súbory starého formátu majú verziu 1 alebo 2",
    "the file was cut short at %1 bytes while it was open: the frames past that are gone": "súbor bol skrátený na %1 bajtov, kým bol otvorený: snímky za týmto miestom sú stratené",
    "A frame of the file cannot be read.\n%1": "Snímku súboru nemožno prečítať.\n%1",
    "Read Error": "Chyba čítania",
})

T.update({
    "The emulated device did not find its data file %1 in any of these places:\n%2":
        "Emulované zariadenie nenašlo svoj dátový súbor %1 na žiadnom z týchto miest:\n%2",
})

# A set-up saved over an unsaved recording; a take saved with its own set-up.
T.update({
    "The set-up was saved to %1.\n\nThe recording is not saved yet: save it as a data file (*.utdata) to keep it.": "Nastavenie bolo uložené do %1.\n\nZáznam ešte nie je uložený: uložte ho ako dátový súbor (*.utdata), aby ste ho zachovali.",
    "Recording not saved": "Záznam nie je uložený",
    "The recording was saved to %1 with the set-up it was recorded with. Changed after it stopped, and not part of it: %2.": "Záznam bol uložený do %1 s nastavením, s ktorým bol zaznamenaný. Zmenené po zastavení a nie je jeho súčasťou: %2.",
    "Recording saved": "Záznam uložený",
})
