# Hungarian texts of the interface, by source text; scripts/fill-translations.py
# writes them into echoplan_hu.ts and embedded_hu.ts as finished.
#
# The terms are those a Hungarian ultrasonic inspector uses: "vizsgálófej"
# (fej) for a probe, "ék" for a wedge, "kapu" for a gate, "fókusztörvény",
# "hangút" for the sound path, "L"/"T" for longitudinal and transverse
# waves, "erősítés", "kalibrálás", "útadó" for the encoder; A-Scan, B-Scan,
# C-Scan, S-Scan, TOFD, DAC, TCG, DGS and PRF are kept.
# Qt gives Hungarian a single plural form, so numerus texts have one form.
# BY_CONTEXT holds the few texts whose Hungarian depends on where they appear.

T = {}
BY_CONTEXT = {}

T.update({
    'Yes': 'Igen',
    'No': 'Nem',
    'Reference %1': 'Referencia %1',
    'Ch. A': 'A csat.',
    'Ch. B': 'B csat.',
    'LW %1': 'L %1',
    'SW %1': 'T %1',
    'None': 'Nincs',
    '-1.5 dB': '-1.5 dB',
    '-12 dB': '-12 dB',
    '-3 dB': '-3 dB',
    '-6 dB': '-6 dB',
    '0 dB': '0 dB',
    '0.5 MHz': '0.5 MHz',
    '1.0 MHz': '1.0 MHz',
    '10-Step': '10 lépéses',
    '10.0 MHz': '10.0 MHz',
    '100 MHz': '100 MHz',
    '15.0 MHz': '15.0 MHz',
    '16 bits': '16 bit',
    '1D probe with 2D element.': '1D vizsgálófej 2D elemmel.',
    '1D rotation angle not supported.':
        'Az 1D elforgatási szög nem támogatott.',
    '1D skew angle not supported.': 'Az 1D ferdeségi szög nem támogatott.',
    '2.25 MHz': '2.25 MHz',
    '200 MHz': '200 MHz',
    '2D linear scanning not supported.':
        'A 2D lineáris letapogatás nem támogatott.',
    '30 FBH Resolution Block': '30 FBH felbontási próbatest',
    '3D View': '3D nézet',
    '4-Step': '4 lépéses',
    '5-Step': '5 lépéses',
    '5.0 MHz': '5.0 MHz',
    '50 MHz': '50 MHz',
    '62.5 MHz': '62.5 MHz',
    '65 MHz': '65 MHz',
    '7.5 MHz': '7.5 MHz',
    '8 bits': '8 bit',
    'A-scan': 'A-scan',
    'ACCP Level II': 'ACCP II. szint',
    'ACCP Level III': 'ACCP III. szint',
    'AL 1100-0': 'AL 1100-0',
    'AL 2014': 'AL 2014',
    'AL 2024-T4': 'AL 2024-T4',
    'AL 2117-T4': 'AL 2117-T4',
    'ASNT NDT Level III': 'ASNT NDT III. szint',
    'ASTM E317, Hori & Verti. Lin.': 'ASTM E317, vízsz. és függ. linearitás',
    'ASTM E317, Resolution': 'ASTM E317, felbontás',
    'AWS': 'AWS',
    'AWS Resolution': 'AWS felbontás',
    'Absent': 'Hiányzik',
    'Absolute': 'Abszolút',
    'Accepted': 'Elfogadva',
    'Air': 'Levegő',
    'Alarm 1 Inverted': '1. riasztás invertálva',
    'Alarm 1 On': '1. riasztás be',
    'Alarm 2 Inverted': '2. riasztás invertálva',
    'Alarm 2 On': '2. riasztás be',
    'All': 'Mind',
    'All Probe': 'Minden vizsgálófej',
    'All elements are de-activated.': 'Minden elem ki van kapcsolva.',
    'All files': 'Minden fájl',
    'Alphabetical': 'Betűrendes',
    'Aluminum': 'Alumínium',
    'Amplitude': 'Amplitúdó',
    'Amplitude Mode': 'Amplitúdó mód',
    'Analysis': 'Kiértékelés',
    'Angles not in same quadrant.':
        'A szögek nem ugyanabban a síknegyedben vannak.',
    'Angular': 'Szöges',
    'Angular Box': 'Szöges doboz',
    'Auto': 'Auto',
    'Auto: 1:2': 'Auto: 1:2',
    'Auto: 5.0 MHz': 'Auto: 5.0 MHz',
    'Auto: Mid (2.1-9.1 MHz)': 'Auto: közép (2.1-9.1 MHz)',
    'Automated': 'Autom.',
    'Automatic': 'Automatikus',
    'Averaging': 'Átlagolás',
    'Axial': 'Axiális',
    'Axial Concave': 'Axiális konkáv',
    'Axial Convex': 'Axiális konvex',
    'B-scan': 'B-scan',
    'B-scan Corrected': 'B-scan korrigált',
    'Back Wall': 'Hátfal',
    'Background': 'Háttér',
    'Basic': 'Alap',
    'Beam View': 'Nyalábnézet',
    'Beam exit point outside wedge.':
        'A nyaláb kilépési pontja az éken kívül esik.',
    'Beam reflected back into wedge.': 'A nyaláb visszaverődik az ékbe.',
    'Berylium': 'Berillium',
    'Black': 'Fekete',
    'Blue': 'Kék',
    'Bottom': 'Alul',
    'Bottom Left': 'Bal alsó',
    'Bottom Left Column': 'Bal alsó oszlop',
    'Bottom Left Row': 'Bal alsó sor',
    'Bottom Right': 'Jobb alsó',
    'Bottom Right Column': 'Jobb alsó oszlop',
    'Bottom Right Row': 'Jobb alsó sor',
    'Bottom-Left': 'Bal alsó',
    'Bottom-Right': 'Jobb alsó',
    'Box': 'Doboz',
    'Brass': 'Sárgaréz',
    'Broad (0.2-20.0 MHz)': 'Széles (0.2-20.0 MHz)',
    'Bronze': 'Bronz',
    'Brown': 'Barna',
    'C-scan': 'C-scan',
    'CGSB': 'CGSB',
    'CNSC': 'CNSC',
    'CSV File': 'CSV-fájl',
    'CSWIP': 'CSWIP',
    'Cadmium': 'Kadmium',
    'Calden': 'Calden',
    'Cartesian': 'Derékszögű',
    'Cartesian Extractor': 'Derékszögű kivonó',
    'Ch. A RX': 'A csat. vevő',
    'Ch. A TX/RX': 'A csat. adó/vevő',
    'Ch. B RX': 'B csat. vevő',
    'Ch. B TX/RX': 'B csat. adó/vevő',
    'Charging': 'Töltés',
    'Chinese': 'Kínai',
    'Circular': 'Kör alakú',
    'Circumference': 'Kerület',
    'Circumference Concave': 'Kerület konkáv',
    'Circumference Convex': 'Kerület konvex',
    'Config': 'Konfig.',
    'Constant Depth': 'Állandó mélység',
    'Constant Offset': 'Állandó eltolás',
    'Constant Path': 'Állandó hangút',
    'Constant dB': 'Állandó dB',
    'Conventional': 'Hagyományos',
    'Convex limits reached.': 'Elérte a konvex határokat.',
    'Copper': 'Réz',
    'Copy To': 'Másolás ide',
    'Corrected': 'Korrigált',
    'Corrected Box': 'Korrigált doboz',
    'Corrected Cumul Frame': 'Korrigált összegzett keret',
    'Cross hair': 'Szálkereszt',
    'Cumul FL': 'Összegzett FT',
    'Cumul Frame': 'Összegzett keret',
    'Cumul Sample': 'Összegzett minta',
    'Cursor': 'Kurzor',
    'Custom': 'Egyéni',
    'Custom U/J': 'Egyéni U/J',
    'Custom V/Bevel': 'Egyéni V/él-előkészítés',
    'Custom...': 'Egyéni...',
    'Cut angle sides equal.': 'A vágási szög oldalai egyenlők.',
    'D-scan': 'D-scan',
    'DAC': 'DAC',
    'DAC Cursor': 'DAC-kurzor',
    'DC': 'DC',
    'DD-MM-YY': 'NN-HH-ÉÉ',
    'DGS': 'DGS',
})

T.update({
    'DGS Cursor': 'DGS-kurzor',
    'DS': 'DS',
    'DSC': 'DSC',
    'Data': 'Adatok',
    'Date Stamped': 'Dátumbélyegzős',
    'Date modified': 'Módosítás dátuma',
    'Dependency Forwarder': 'Függőségtovábbító',
    'Depth': 'Mélység',
    'Depth Mode': 'Mélység mód',
    'Depth SDH': 'Mélység SDH',
    'Differential': 'Differenciális',
    'Disabled': 'Letiltva',
    'Discharging': 'Kisütés',
    'Dots': 'Pontok',
    'Double U': 'Dupla U',
    'Double V': 'Dupla V',
    'Down Stream': 'Lefelé irányú',
    'Downstream': 'Lefelé irányú',
    'Dual Crystal': 'Kettős kristályos (SE)',
    'E-E': 'E-E',
    'EN-473': 'EN-473',
    'ERS': 'ERS',
    'East': 'Kelet',
    'Element outside wedge.': 'Az elem az éken kívül esik.',
    'Empty': 'Üres',
    'Emulator': 'Emulátor',
    'Encoded B-scan': 'Útadós B-scan',
    'Encoded C-scan': 'Útadós C-scan',
    'Encoded D-scan': 'Útadós D-scan',
    'Encoded End': 'Útadós véglap',
    'Encoded TOFD': 'Útadós TOFD',
    'Encoded Top': 'Útadós felülnézet',
    'Encoder Stamped': 'Útadóbélyegzős',
    'End': 'Vég',
    'English': 'Angol',
    'F-F': 'F-F',
    'Facing': 'Szemben',
    'Failure': 'Hiba',
    'Fast': 'Gyors',
    'File Type': 'Fájltípus',
    'File name': 'Fájlnév',
    'File path': 'Fájl elérési útja',
    'Filtered': 'Szűrt',
    'Fit': 'Illesztés',
    'Flat': 'Sík',
    'Flat Bottom Hole': 'Síkfenekű furat',
    'Focal Law': 'Fókusztörvény',
    'Focus behind wedge offset.': 'A fókusz az ék eltolása mögött van.',
    'Foreground': 'Előtér',
    'Frame': 'Keret',
    'Frame Extractor': 'Keretkivonó',
    'Frame Object': 'Keretobjektum',
    'Freehand': 'Szabadkézi',
    'French': 'Francia',
    'Full': 'Teljes',
    'Full Path': 'Teljes hangút',
    'Full Time': 'Teljes idő',
    'Fully Charged': 'Teljesen feltöltve',
    'Function received invalid arguments.':
        'A függvény érvénytelen argumentumokat kapott.',
    'Gate': 'Kapu',
    'Gate Alarm 1': 'Kapuriasztás 1',
    'Gate Alarm 2': 'Kapuriasztás 2',
    'Geometry View': 'Geometria nézet',
    'German': 'Német',
    'Glass (plate)': 'Üveg (lemez)',
    'Glycerine': 'Glicerin',
    'Gold': 'Arany',
    'Graphite/Epoxy': 'Grafit/epoxi',
    'Gray': 'Szürke',
    'Green': 'Zöld',
    'Grid Position': 'Rácspozíció',
    'Half Path': 'Fél hangút',
    'Half Time': 'Fél idő',
    'Hardware': 'Hardver',
    'Hidden': 'Rejtett',
    'High': 'Magas',
    'High (4.25-19.0 MHz)': 'Magas (4.25-19.0 MHz)',
    'High Contrast': 'Nagy kontraszt',
    'Horizontal': 'Vízszintes',
    'Horizontal Left': 'Vízszintes bal',
    'Horizontal Right': 'Vízszintes jobb',
    'Hungarian': 'Magyar',
    'Hyperbolic': 'Hiperbolikus',
    'IFT Gate': 'IFT-kapu',
    'IIW A2': 'IIW A2',
    'IIW-Type 1': 'IIW 1. típus',
    'IIW-Type 2': 'IIW 2. típus',
    'IOW Beam Profile': 'IOW nyalábprofil',
    'Image files': 'Képfájlok',
    'Imperial': 'Angolszász',
    'Inconel': 'Inconel',
    'Incremental': 'Inkrementális',
    'Index': 'Léptetés',
    'Index Encoder': 'Léptetési útadó',
    'Input': 'Bemenet',
    'Inside Pipe': 'Cső belül',
    'Inspection3D': 'Inspection3D',
    'Internal': 'Belső',
    'Invalid focalisation for scan.':
        'Érvénytelen fókuszálás a letapogatáshoz.',
    'Invalid scan type.': 'Érvénytelen letapogatási típus.',
    'Iron': 'Vas',
    'Iron, cast': 'Öntöttvas',
    'Italian': 'Olasz',
    'JSNDI': 'JSNDI',
    'K1 EN12223': 'K1 EN12223',
    'K2 EN 27963/ISO 7963': 'K2 EN 27963/ISO 7963',
    'Keep Max': 'Maximum megtartása',
    'L-scan': 'L-scan',
    'LW Velocity': 'L-hangsebesség',
    'Large': 'Nagy',
    'Latitude': 'Földrajzi szélesség',
    'Lead': 'Ólom',
    'Leading Flank': 'Felfutó él',
    'Leaf': 'Levél',
    'Left': 'Bal',
    'Level I': 'I. szint',
    'Level II': 'II. szint',
    'Level III': 'III. szint',
    'Light Blue': 'Világoskék',
    'Linear': 'Lineáris',
    'Linear Fast': 'Lineáris gyors',
    'Linear Medium': 'Lineáris közepes',
    'Linear P&C': 'Lineáris P&C',
    'Linear PE': 'Lineáris PE',
    'Linear Slow': 'Lineáris lassú',
    'Linear element mismatch.': 'Lineáris elemeltérés.',
    'Long': 'Hosszú',
    'Longitude': 'Földrajzi hosszúság',
    'Low': 'Alacsony',
    'Low (0.24-7.3 MHz)': 'Alacsony (0.24-7.3 MHz)',
    'MM-DD-YY': 'HH-NN-ÉÉ',
    'Magnesium': 'Magnézium',
    'Manual': 'Kézi',
    'Master': 'Fő',
    'Medium': 'Közepes',
    'Merged C-Scan': 'Egyesített C-Scan',
    'Merged C-Scan Encoded': 'Egyesített útadós C-Scan',
    'Merged End': 'Egyesített véglap',
    'Merged End Encoded': 'Egyesített útadós véglap',
    'Merged Side': 'Egyesített oldalnézet',
    'Merged Top': 'Egyesített felülnézet',
    'Merged Top Encoded': 'Egyesített útadós felülnézet',
    'Metal Path': 'Hangút a fémben',
    'Metric': 'Metrikus',
    'Mid (2.1-9.1 MHz)': 'Közép (2.1-9.1 MHz)',
    'Mini IIW-2': 'Mini IIW-2',
    'Mini Resolution': 'Mini felbontás',
    'Mirel 16:128': 'Mirel 16:128',
    'Mirel 16:64': 'Mirel 16:64',
})

T.update({
    'Mismatch between focus point and beam exit point.':
        'A fókuszpont és a nyaláb kilépési pontja nem egyezik.',
    'Mono': 'Mono',
    'Mono Circular': 'Mono kör',
    'Mono P&C': 'Mono P&C',
    'Mono PE': 'Mono PE',
    'Mono Square': 'Mono négyzet',
    'Mono, Full Rectified': 'Mono, teljes egyenirányítás',
    'Move To': 'Áthelyezés ide',
    'Navships Test': 'Navships teszt',
    'Negative': 'Negatív',
    'Nickel': 'Nikkel',
    'No TOFD': 'Nincs TOFD',
    'No TOFD, Full Rectified': 'Nincs TOFD, teljes egyenirányítás',
    'No Type': 'Nincs típus',
    'No data': 'Nincs adat',
    'No interface': 'Nincs határfelület',
    'No probes for scan.': 'Nincs vizsgálófej a letapogatáshoz.',
    'No solution found.': 'Nem található megoldás.',
    'Non-corrected S-scan': 'Nem korrigált S-scan',
    'Normal': 'Normál',
    'North': 'Észak',
    'Numerical': 'Numerikus',
    'OK': 'OK',
    'Off': 'Ki',
    'Offline': 'Kapcsolat nélkül',
    'Orange': 'Narancs',
    'Other': 'Egyéb',
    'Output': 'Kimenet',
    'Outside Pipe': 'Cső kívül',
    'Overall View': 'Áttekintő nézet',
    'P1': 'P1',
    'P1 - Mono Circular Ch. A TX/RX': 'P1 - Mono kör A csat. adó/vevő',
    'P1 - Mono Square Ch. A TX/RX': 'P1 - Mono négyzet A csat. adó/vevő',
    'P1 - Phased-Array 1D': 'P1 - Phased Array 1D',
    'PA': 'PA',
    'PA Probe': 'PA vizsgálófej',
    'PA, Full Rectified': 'PA, teljes egyenirányítás',
    'PA, Full Rectified with Wedge': 'PA, teljes egyenirányítás ékkel',
    'PA/UT': 'PA/UT',
    'PCN': 'PCN',
    'PRF': 'PRF',
    'Param Group': 'Paramétercsoport',
    'Param List': 'Paraméterlista',
    'Part Reference': 'Munkadarab-referencia',
    'Part View': 'Munkadarab nézet',
    'Partial': 'Részleges',
    'Path Mode': 'Hangút mód',
    'Pause': 'Szünet',
    'Peak': 'Csúcs',
    'PeakHold': 'Csúcstartás',
    'Pending Charge': 'Töltés függőben',
    'Pending Discharge': 'Kisütés függőben',
    'Percent': 'Százalék',
    'Phased Array': 'Phased Array',
    'Phased-Array': 'Phased Array',
    'Phased-Array 1D': 'Phased Array 1D',
    'Phased-Array 2D': 'Phased Array 2D',
    'Pink': 'Rózsaszín',
    'Plan View': 'Felülnézet',
    'Planar': 'Síkbeli',
    'Plate': 'Lemez',
    'Play': 'Lejátszás',
    'Portuguese': 'Portugál',
    'Positive': 'Pozitív',
    'Probe': 'Vizsgálófej',
    'Probe View': 'Vizsgálófej nézet',
    'Probe spacing must be smaller than the diameter.':
        'A vizsgálófejek távolságának kisebbnek kell lennie az átmérőnél.',
    'Probe1d': 'Probe1d',
    'Probe2d': 'Probe2d',
    'ProbeMono': 'ProbeMono',
    'ProbeMonoCircular': 'ProbeMonoCircular',
    'Pulse Trig': 'Impulzus-trigger',
    'Purple': 'Lila',
    'Quadrature': 'Kvadratúra',
    'RX Delay Histogram': 'Vevő késleltetés hisztogram',
    'RX side': 'Vevőoldal',
    'Radius': 'Sugár',
    'Record': 'Felvétel',
    'Record State': 'Felvételi állapot',
    'Rectangular': 'Téglalap',
    'Red': 'Piros',
    'Ref': 'Ref.',
    'Ref. A-Scan': 'Ref. A-Scan',
    'Reject State': 'Elutasítási állapot',
    'Remote': 'Távoli',
    'Report': 'Jegyzőkönyv',
    'Right': 'Jobb',
    'RunTime-Input': 'Futásidejű bemenet',
    'Runtime': 'Futásidő',
    'Russian': 'Orosz',
    'S/L-scan': 'S/L-scan',
    'S1 - Sectorial PE Gain': 'S1 - Szektoriális PE erősítés',
    'SC': 'SC',
    'SW Velocity': 'T-hangsebesség',
    'Save': 'Mentés',
    'Scan': 'Letapogatás',
    'Scan & Index Axes': 'Letapogatási és léptetési tengely',
    'Scan Axis Only': 'Csak letapogatási tengely',
    'Scan Encoder': 'Letapogatási útadó',
    'Scan Trig': 'Letapogatás-trigger',
    'Screenshot': 'Képernyőkép',
    'Scroll': 'Görgetés',
    'Scrolling B-scan': 'Görgetett B-scan',
    'Scrolling C-scan': 'Görgetett C-scan',
    'Scrolling D-scan': 'Görgetett D-scan',
    'Scrolling End': 'Görgetett véglap',
    'Scrolling TOFD': 'Görgetett TOFD',
    'Scrolling Thickness B-Scan': 'Görgetett vastagság B-Scan',
    'Scrolling Top': 'Görgetett felülnézet',
    'Sectorial': 'Szektoriális',
    'Sectorial P&C': 'Szektoriális P&C',
    'Sectorial PE': 'Szektoriális PE',
    'Sensitivity Curve': 'Érzékenységi görbe',
    'Short': 'Rövid',
    'Side': 'Oldal',
    'Side Drilled Hole': 'Oldalfurat',
    'Sider': 'Oldalsó',
    'Siders': 'Oldalsók',
    'Silver': 'Ezüst',
    'Single U': 'Egyszeres U',
    'Single V': 'Egyszeres V',
    'Slovak': 'Szlovák',
    'Slow': 'Lassú',
    'Small': 'Kicsi',
    'Smooth': 'Sima',
    'South': 'Dél',
    'Span': 'Terjedelem',
    'Spanish': 'Spanyol',
    'Spherical Shaped Hole': 'Gömb alakú furat',
    'Spike': 'Tüske',
    'Spots': 'Foltok',
    'Square-Wave': 'Négyszögjel',
    'Stacking': 'Halmozás',
    'Steel': 'Acél',
    'Steel, 1020': 'Acél, 1020',
    'Steel, 1095': 'Acél, 1095',
    'Steel, 302': 'Acél, 302',
    'Steel, 347': 'Acél, 347',
    'Steel, 410': 'Acél, 410',
    'Stop': 'Leállítás',
    'Suppressive': 'Elnyomó',
    'TCG': 'TCG',
    'TCG Calibration Curve': 'TCG kalibrációs görbe',
    'TCG Cursor': 'TCG-kurzor',
    'TOFD': 'TOFD',
    'TOFD probes must be on wedges.':
        'A TOFD vizsgálófejeknek éken kell lenniük.',
    'TX Delay Histogram': 'Adó késleltetés hisztogram',
    'TX side': 'Adóoldal',
    'Thickness': 'Vastagság',
})

T.update({
    'Thickness B-Scan': 'Vastagság B-Scan',
    'Time Based': 'Időalapú',
    'Tipsy Step': 'Billegő lépés',
    'Titanium': 'Titán',
    'Too few activated elements for linear scan.':
        'Túl kevés aktív elem a lineáris letapogatáshoz.',
    'Too many activated elements for linear scan.':
        'Túl sok aktív elem a lineáris letapogatáshoz.',
    'Too many elements.': 'Túl sok elem.',
    'Too many focal laws.': 'Túl sok fókusztörvény.',
    'Top': 'Felül',
    'Top Left': 'Bal felső',
    'Top Left Row': 'Bal felső sor',
    'Top Right': 'Jobb felső',
    'Top Right Column': 'Jobb felső oszlop',
    'Top Right Row': 'Jobb felső sor',
    'Top left Column': 'Bal felső oszlop',
    'Top-Left': 'Bal felső',
    'Top-Right': 'Jobb felső',
    'Trundler 2': '2. kocsi',
    'Two wedges are incompatible.': 'A két ék nem kompatibilis.',
    'Type MAB Mini Angle Beam': 'MAB típusú mini szögfej',
    'UI': 'Felület',
    'UT': 'UT',
    'UT Probe': 'UT vizsgálófej',
    'Unipolar+': 'Unipoláris+',
    'Unipolar-': 'Unipoláris-',
    'Unknown': 'Ismeretlen',
    'Up Stream': 'Felfelé irányú',
    'Upstream': 'Felfelé irányú',
    'V1/5 (A2) Calibration': 'V1/5 (A2) kalibrálás',
    'V2 (A4) Calibration': 'V2 (A4) kalibrálás',
    'VW': 'VW',
    'Vertical': 'Függőleges',
    'Vertical Bottom': 'Függőleges alsó',
    'Vertical Top': 'Függőleges felső',
    'View': 'Nézet',
    'Visual': 'Vizuális',
    'Visual+remote': 'Vizuális+távoli',
    'Wedge': 'Ék',
    'Wedge Delay Curve': 'Ékkésleltetési görbe',
    'Wedge Reference': 'Ékreferencia',
    'Wedge View': 'Ék nézet',
    'Wedge length must be smaller than the diameter.':
        'Az ék hosszának kisebbnek kell lennie az átmérőnél.',
    'Wedge width must be smaller than the diameter.':
        'Az ék szélességének kisebbnek kell lennie az átmérőnél.',
    'West': 'Nyugat',
    'Wheel': 'Kerék',
    'White': 'Fehér',
    'Wide': 'Széles',
    'Wider': 'Szélesebb',
    'Widest': 'Legszélesebb',
    'X': 'X',
    'Y': 'Y',
    'YY-MM-DD': 'ÉÉ-HH-NN',
    'Yellow': 'Sárga',
    'Z': 'Z',
    'Zinc': 'Cink',
    'Zirconium': 'Cirkónium',
    'dB': 'dB',
    'db': 'db',
    'debug': 'hibakeresés',
    'emu-mirel16128': 'emu-mirel16128',
    'emu-mirel1664': 'emu-mirel1664',
    'emu-mirel32128': 'emu-mirel32128',
    'emu-pelsor': 'emu-pelsor',
    'extended': 'bővített',
    'normal': 'normál',
    'over 16': '16-tal osztva',
    'over 2': '2-vel osztva',
    'over 32': '32-vel osztva',
    'over 4': '4-gyel osztva',
    'over 8': '8-cal osztva',
    'replacement': 'csere',
    'u': 'u',
    'un-typed Param': 'típus nélküli paraméter',
    'unknown': 'ismeretlen',
    'utcfg': 'utcfg',
    'utdata': 'utdata',
    'v': 'v',
    'A': 'A',
    'ADDT (API 5UE) Cal Status': 'ADDT (API 5UE) kalibrálási állapot',
    'ADDT Cal Status': 'ADDT kalibrálási állapot',
    'Calibration status of the ADDT (API 5UE).':
        'Az ADDT (API 5UE) kalibrálási állapota.',
    'Calculated Depth': 'Számított mélység',
    'Depth calculated using API 5UE ADDT method.':
        'Az API 5UE ADDT módszerrel számított mélység.',
    'Depth Reference (Dr)': 'Referenciamélység (Dr)',
    'Depth of Reference (Dr)': 'A referencia mélysége (Dr)',
    'Depth of reference indicator': 'A referencia-indikáció mélysége',
    'A derived factor for calculating depth in API 5UE ADDT methdo.':
        'Az API 5UE ADDT módszer mélységszámításához származtatott tényező.',
    'K Factor': 'K-tényező',
    'Ampl. Range': 'Ampl. tartomány',
    'Amplitude Display Range': 'Amplitúdó megjelenítési tartomány',
    'Maximum Amplitude value displayed.':
        'A megjelenített legnagyobb amplitúdóérték.',
    'Acq. Freq.': 'Mintav. frekv.',
    'Acquisition Frequency': 'Mintavételi frekvencia',
    'Changes the precision of beamforming and sample rate of A-scan data. This will affect the accuracy of sizing and depth indications.':
        'Módosítja a nyalábformálás pontosságát és az A-scan adatok mintavételi sebességét. Ez befolyásolja a méretezés és a mélységindikációk pontosságát.',
    'Activate Straightening': 'Kiegyenesítés bekapcsolása',
    'Activate the straightening feature. The straightened data is shown in the TOFD view.':
        'Bekapcsolja a kiegyenesítést. A kiegyenesített adatok a TOFD nézetben jelennek meg.',
    'Nb Active Elmt': 'Aktív elemek sz.',
    'Number of active elements used to create each beam in L-scan. Active elements sweep along array.':
        'Az L-scan egyes nyalábjait alkotó aktív elemek száma. Az aktív elemek végigpásztázzák a tömböt.',
    'Enable Time-Corrected Gain.': 'Az időfüggő erősítés (TCG) bekapcsolása.',
    'TCG Curves': 'TCG görbék',
    'Level': 'Szint',
    'Frame rate used when replaying a UTDATA file.':
        'UTDATA fájl visszajátszásakor használt képkockasebesség.',
    'Replay Frame Rate': 'Visszajátszási képkockasebesség',
    'Angle': 'Szög',
    '%1 Angle': '%1 szög',
    '%1 Bevel Angle': '%1 élszög',
    'Bevel angle calculated from root gap side.':
        'A gyökhézag oldaláról számított élszög.',
    'Angular resolution. Defines the step between each angle.':
        'Szögfelbontás. Meghatározza a szögek közötti lépést.',
    'Resolution': 'Felbontás',
    'Absolute Logic': 'Abszolút logika',
    'Process all amplitudes as absolute (positive).':
        'Minden amplitúdót abszolút (pozitív) értékként kezel.',
    'Invert dB defect detection logic.':
        'A dB-alapú hibafelismerés logikájának megfordítása.',
    'Invert logic': 'Logika megfordítása',
    'Defect Detect Mode': 'Hibafelism. mód',
    'Defect Detection Mode': 'Hibafelismerési mód',
    '%1 Amplitude': '%1 amplitúdó',
    "Choose the annotation's %1 amplitude.":
        'Válassza ki az annotáció %1 amplitúdóját.',
    'Max': 'Max',
    'Maximum': 'Maximum',
    'Min': 'Min',
    'Minimum': 'Minimum',
    '%1 Depth': '%1 mélység',
    "Choose the annotation's %1 depth.":
        'Válassza ki az annotáció %1 mélységét.',
    'Choose the dB attenuation.': 'Válassza ki a dB-csillapítást.',
    'dB attenuation': 'dB-csillapítás',
    'Annotations Info': 'Annotációk adatai',
    'Insert the position of annotations into the report.':
        'Az annotációk helyzetének beszúrása a jegyzőkönyvbe.',
    'Auto-Hide Menus': 'Menük automatikus elrejtése',
    'Hide the menu panel when ultrasonic views are shown.':
        'A menüpanel elrejtése, amikor ultrahangos nézetek látszanak.',
    'Number of A-Scan waveforms used for averaging.':
        'Az átlagoláshoz használt A-Scan jelalakok száma.',
    'Signal Averaging': 'Jelátlagolás',
    'Axis': 'Tengely',
    'The axis represented by this ruler.': 'A vonalzó által ábrázolt tengely.',
    '%1 Axis Name': '%1 tengely neve',
    'The name of the %1 axis. For identification purposes only.':
        'A(z) %1 tengely neve. Csak azonosításra szolgál.',
    'B': 'B',
    'Back Height': 'Hátsó magasság',
    'Height of the Side-Left corner of the wedge.':
        'Az ék bal oldali sarkának magassága.',
    'Beam': 'Nyaláb',
    'Number of the reference beam that will be used to calibrate the velocity.':
        'A hangsebesség kalibrálásához használt referencianyaláb száma.',
    'Angle of the reference beam that will be used to calibrate the velocity.':
        'A hangsebesség kalibrálásához használt referencianyaláb szöge.',
    'Beam Qty.': 'Nyalábok sz.',
    'Number of Beams': 'Nyalábok száma',
    'Number of ultrasound beams making for your scan. Same as number of focal laws. Try to keep between 100 and 300 per scan.':
        'A letapogatást alkotó ultrahangnyalábok száma. Megegyezik a fókusztörvények számával. Letapogatásonként lehetőleg 100 és 300 között tartsa.',
    'Ele. %1 Active': '%1. elem aktív',
    'Element %1 Active': '%1. elem aktív',
    'Bonding Ratio Ref.': 'Kötési arány ref.',
    'Bonding Ratio Reference': 'Kötési arány referencia',
    'Choose the reference of the bonding ratio.':
        'Válassza ki a kötési arány referenciáját.',
    'Bottom Bevel Width': 'Alsó élletörés szélessége',
})

T.update({
    'Length of bottom bevel from one side to the other, including the gap.':
        'Az alsó élletörés hossza egyik oldaltól a másikig, a hézaggal együtt.',
    'Maximum Number of Beam Reflexion in the part displayed in 3D view.':
        'A 3D nézetben megjelenített nyalábvisszaverődések legnagyobb száma a munkadarabban.',
    'Maximum Number of Bounce': 'Visszaverődések legnagyobb száma',
    'Nb Bounce Max': 'Max. visszaverődés',
    'Filter': 'Szűrő',
    'Only display files of the specified type.':
        'Csak a megadott típusú fájlok megjelenítése.',
    'File sorting order': 'Fájlok rendezési sorrendje',
    'Sort By': 'Rendezés',
    'Number of Samples': 'Minták száma',
    'Number of samples per A-scan. Try to keep this as low as possible by using sub-sampling.':
        'A-scanenkénti minták száma. Alulmintavételezéssel tartsa a lehető legalacsonyabban.',
    'Sample Qty.': 'Minták sz.',
    'C': 'C',
    'Cal. Block Serial #': 'Kal. próbatest sorsz.',
    'Calibration Block Serial #': 'Kalibráló próbatest sorozatszáma',
    'Serial number of the calibration block. Printed in the report.':
        'A kalibráló próbatest sorozatszáma. A jegyzőkönyvben megjelenik.',
    'Cal. Block Type': 'Kal. próbatest típusa',
    'Calibration Block Type': 'Kalibráló próbatest típusa',
    'Type of calibration block being used. Printed in the report.':
        'A használt kalibráló próbatest típusa. A jegyzőkönyvben megjelenik.',
    'Gain used when calibrating the TCG curves.':
        'A TCG görbék kalibrálásakor használt erősítés.',
    'TCG Cal Gain': 'TCG kal. erősítés',
    'TCG Calib Gain': 'TCG kal. erősítés',
    'Calibration status of the TCG curves.':
        'A TCG görbék kalibrálási állapota.',
    'Indicates whether the velocity calibration is valid.':
        'Jelzi, hogy a hangsebesség-kalibrálás érvényes-e.',
    'TCG Cal Status': 'TCG kal. állapot',
    'Velocity Cal Status': 'Hangseb. kal. állapot',
    'Velocity Calibration Status': 'Hangsebesség-kalibrálás állapota',
    'Velocity calibration with thickness reflectors cannot be used with an angular wedge.':
        'A vastagsági reflektorokkal végzett hangsebesség-kalibrálás szöges ékkel nem használható.',
    'Velocity calibration with radius reflectors cannot be used without an angular wedge.':
        'A sugárreflektorokkal végzett hangsebesség-kalibrálás szöges ék nélkül nem használható.',
    'Calibration Type': 'Kalibrálás típusa',
    'Select the kind of reflectors used for the TCG calibration.':
        'Válassza ki a TCG kalibráláshoz használt reflektorok fajtáját.',
    'Select the kind of reflectors used for the velocity calibration.':
        'Válassza ki a hangsebesség-kalibráláshoz használt reflektorok fajtáját.',
    'Type': 'Típus',
    'Power Circuit load': 'Tápáramkör terhelése',
    'Component': 'Alkatrész',
    'Identifier for the component currently being inspected. Printed in the report.':
        'Az éppen vizsgált alkatrész azonosítója. A jegyzőkönyvben megjelenik.',
    'Only one probe is allowed per mono-element connector.':
        'Mono-elemes csatlakozónként csak egy vizsgálófej megengedett.',
    'Connected to': 'Csatlakoztatva ide',
    'Probe connector ID, as written on the side of the device.':
        'A vizsgálófej csatlakozójának azonosítója, ahogy a készülék oldalán szerepel.',
    'Gain Increase': 'Erősítésnövekedés',
    'Slope of the Time Corrected Gain (TCG) curve.':
        'Az időfüggő erősítés (TCG) görbéjének meredeksége.',
    'Contact Surface': 'Érintkezési felület',
    'Planar, axial or circumferential wedge interface. Parallel weld on pipe = axial. Seam weld = circumferential.':
        'Sík, axiális vagy kerületi ékfelület. Csövön a hossztengellyel párhuzamos varrat = axiális. Körvarrat = kerületi.',
    'Activates signal contouring (Rectified signal only).':
        'Bekapcsolja a jelkontúrozást (csak egyenirányított jelnél).',
    'Cont. Decay Rate': 'Kont. lecsengés',
    'Contouring': 'Kontúrozás',
    'Contouring amplitude decay rate (higher means steeper).':
        'A kontúrozás amplitúdó-lecsengési sebessége (nagyobb érték = meredekebb).',
    'Contouring decay rate': 'Kontúrozás lecsengési sebessége',
    'Couplant': 'Csatolóközeg',
    'Couplant brand and type used for this inspection. Printed in the report.':
        'Az ehhez a vizsgálathoz használt csatolóközeg márkája és típusa. A jegyzőkönyvben megjelenik.',
    'CSV Export Mode': 'CSV-exportálási mód',
    'Generate a CSV file of the Config or the Data.':
        'CSV-fájl készítése a konfigurációról vagy az adatokról.',
    '%1 coordinate of the %2 cursor.': 'A(z) %2 kurzor %1 koordinátája.',
    'The cursor position %1, in Cursor %2, is at an invalid position.':
        'A(z) %1 kurzorpozíció a(z) %2 kurzorban érvénytelen helyen van.',
    'The cursor position %1, which is not yet attached to any Cursor, is at an invalid position.':
        'A(z) %1 kurzorpozíció, amely még egyetlen kurzorhoz sem tartozik, érvénytelen helyen van.',
    'Surface Dist': 'Felületi táv.',
    'Y Location': 'Y-helyzet',
    'Start Depth': 'Kezdő mélység',
    'Stop Depth': 'Záró mélység',
    'Start Surface Dist': 'Kezdő felületi táv.',
    'Stop Surface Dist': 'Záró felületi táv.',
    'True Depth': 'Valós mélység',
    'True Start Depth': 'Valós kezdő mélység',
    'True Stop Depth': 'Valós záró mélység',
    'Start Focal Law': 'Kezdő fókusztörvény',
    'Stop Focal Law': 'Záró fókusztörvény',
    'Enc. Index Axis': 'Útadó léptetési tengely',
    'Enc. Scan Axis': 'Útadó letapogatási tengely',
    'Gate Start': 'Kapu kezdete',
    'Gate Stop': 'Kapu vége',
    'Sound Path': 'Hangút',
    'Start Path': 'Kezdő hangút',
    'Stop Path': 'Záró hangút',
    'Start Angle': 'Kezdőszög',
    'Stop Angle': 'Zárószög',
    'The type of cursor.': 'A kurzor típusa.',
    'Cursors Info': 'Kurzorok adatai',
    'Insert the position of cursors into the report.':
        'A kurzorok helyzetének beszúrása a jegyzőkönyvbe.',
    'Allow specification of the entire wedge geometry (only useful for 3d representation).':
        'Lehetővé teszi a teljes ékgeometria megadását (csak a 3D ábrázoláshoz hasznos).',
    'Customize Wedge?': 'Egyéni ék?',
    'Cut Angle': 'Vágási szög',
    'Defines actual machined angle of the wedge, excluding roof angle.':
        'Az ék tényleges megmunkált szöge, a tetőszög nélkül.',
    'By using this wedge, ultrasounds would not penetrate the current part (Angles, velocities or wave mode incompatible with Snell law).':
        'Ezzel az ékkel az ultrahang nem hatolna be a jelenlegi munkadarabba (a szögek, a hangsebességek vagy a hullámmód nem felel meg a Snellius–Descartes-törvénynek).',
    'D': 'D',
    'DAC Curves': 'DAC görbék',
    'Enable use of Distance Amplitude Correction.':
        'A távolság–amplitúdó korrekció (DAC) használatának bekapcsolása.',
    'DAC Alarm Active': 'DAC riasztás aktív',
    'Enable alarms when a peak crosses the DAC curve.':
        'Riasztás, amikor egy csúcs átlépi a DAC görbét.',
    'Calibration status of the DAC curves.':
        'A DAC görbék kalibrálási állapota.',
    'DAC Cal Status': 'DAC kal. állapot',
    'DAC Info': 'DAC adatok',
    'Insert the DAC (Distance Amplitude Curve) details into the report (if any).':
        'A DAC (távolság–amplitúdó görbe) adatainak beszúrása a jegyzőkönyvbe (ha van).',
    'Create DAC curves for all focal laws based on existing DAC curves.':
        'DAC görbék létrehozása minden fókusztörvényhez a meglévő DAC görbék alapján.',
    'DAC Inter.': 'DAC interp.',
    'DAC Interpolation': 'DAC interpoláció',
    'Link points with straight lines instead of curves.':
        'A pontok összekötése görbék helyett egyenesekkel.',
    'Nb Sub-levels': 'Alszintek sz.',
    'The number of intermediate DAC curves to show in addition to the main DAC curve.':
        'A fő DAC görbén kívül megjelenítendő közbenső DAC görbék száma.',
    'Curve Type': 'Görbetípus',
    'TCG (Time Correction Gain), DAC (Distance Amplitude Correction) or DGS (Distance Gain Size).':
        'TCG (időfüggő erősítés), DAC (távolság–amplitúdó korrekció) vagy DGS (távolság–erősítés–méret).',
    'DAC Ref Gain': 'DAC ref. erősítés',
    'Boost the gain when the curve gets below 20%.':
        'Az erősítés növelése, amikor a görbe 20% alá kerül.',
    'Split DAC': 'Osztott DAC',
    'Sublevel Units': 'Alszint-mértékegység',
    'The unit system used to qualify the height of intermediate DAC curves.':
        'A közbenső DAC görbék magasságának megadására használt mértékegység.',
    'DGS Curves': 'DGS görbék',
    'Enable use of DGS (Distance Gain Size).':
        'A DGS (távolság–erősítés–méret) használatának bekapcsolása.',
    'DGS Alarm Active': 'DGS riasztás aktív',
    'Enable alarms when a peak crosses the DGS curve.':
        'Riasztás, amikor egy csúcs átlépi a DGS görbét.',
    'Calibration status of the DGS curves.':
        'A DGS görbék kalibrálási állapota.',
    'DGS Cal Status': 'DGS kal. állapot',
    'Delta Vk': 'Delta Vk',
    'Delta Vk - Amplitude correction for curved surface.':
        'Delta Vk - amplitúdókorrekció görbült felülethez.',
    'DGS Info': 'DGS adatok',
    'Insert the DGS details into the report (if any).':
        'A DGS adatainak beszúrása a jegyzőkönyvbe (ha van).',
    'Create DGS curves for all focal laws based on existing DGS curves.':
        'DGS görbék létrehozása minden fókusztörvényhez a meglévő DGS görbék alapján.',
    'DGS Inter.': 'DGS interp.',
    'DGS Interpolation': 'DGS interpoláció',
    'Mat. Attenuation': 'Anyagcsillapítás',
    'Material Attenuation': 'Anyagcsillapítás',
    'Material Attenuation.': 'Anyagcsillapítás.',
    'The number of intermediate DGS curves to show in addition to the main DGS curve.':
        'A fő DGS görbén kívül megjelenítendő közbenső DGS görbék száma.',
    'Near Field Len.': 'Közeltér hossza',
    'Near Field Length': 'Közeltér hossza',
    'The Probe Near Field Length.': 'A vizsgálófej közelterének hossza.',
    'Probe Eff. Dia.': 'Fej eff. átmérő',
    'Probe Effective Diameter': 'A vizsgálófej effektív átmérője',
    'The Probe Effective Diameter.': 'A vizsgálófej effektív átmérője.',
    'Probe Sensitivity': 'Vizsgálófej érzékenysége',
    'DGS Ref Gain': 'DGS ref. erősítés',
    'Ref Size': 'Ref. méret',
    'Reference Reflector Size': 'Referenciareflektor mérete',
    'Reference Reflector Size.': 'Referenciareflektor mérete.',
    'DGS Reference Reflector Type.': 'DGS referenciareflektor típusa.',
    'Ref Type': 'Ref. típus',
    'Test Reference Type': 'Vizsgálati referencia típusa',
    'Equiv. Refl. Size': 'Egyenért. refl. méret',
    'Equivalent Reflector Size': 'Egyenértékű reflektorméret',
    'Registration Level - Equivalent Reflector Size.':
        'Regisztrálási szint - egyenértékű reflektorméret.',
    'Split DGS': 'Osztott DGS',
    'TB Attenuation': 'Próbatest csillapítása',
    'Test Block Attenuation.': 'A próbatest csillapítása.',
    'TB Velocity': 'Próbatest hangseb.',
    'Test Block Velocity': 'Próbatest hangsebessége',
    'Test Block Velocity.': 'A próbatest hangsebessége.',
    'The unit system used to qualify the height of intermediate DGS curves.':
        'A közbenső DGS görbék magasságának megadására használt mértékegység.',
    '8 bit (256) or 16 bit (65536).': '8 bit (256) vagy 16 bit (65536).',
    'Data Res': 'Adatfelbontás',
    'Data Resolution': 'Adatfelbontás',
    'Date Format': 'Dátumformátum',
    'Date format used in the Unit Status Indicator and in the reports.':
        'Az állapotkijelzőben és a jegyzőkönyvekben használt dátumformátum.',
})

T.update({
    'Date of Recording': 'Felvétel dátuma',
    'Date and time of data acquisition.':
        'Az adatgyűjtés dátuma és időpontja.',
    'Default Depth Palette': 'Alapértelmezett mélységpaletta',
    'The default palette used when initializing new depth views.':
        'Az új mélységnézetek létrehozásakor használt alapértelmezett paletta.',
    'Default Amp. Palette': 'Alapért. amplitúdópaletta',
    'Default Amplitude Palette': 'Alapértelmezett amplitúdópaletta',
    'The default palette used when initializing new amplitude views.':
        'Az új amplitúdónézetek létrehozásakor használt alapértelmezett paletta.',
    'Delay for fine tuning the starting position of the acquisition.':
        'Késleltetés az adatgyűjtés kezdőhelyzetének finomhangolásához.',
    'Zero': 'Nulla',
    'Direction': 'Irány',
    'Direction of the weld.': 'A varrat iránya.',
    'Weld Direction': 'Varrat iránya',
    'Display ruler': 'Vonalzó megjelenítése',
    'Whether or not we should show this ruler.': 'Megjelenjen-e ez a vonalzó.',
    '%1 Distance': '%1 távolság',
    'The acquisition distance on axis %1, refering to (Axis %1 Start)':
        'Az adatgyűjtési távolság a(z) %1 tengelyen, a (%1 tengely kezdete) ponttól',
    'Double Resolution cannot be active if only one element is used.':
        'A kettős felbontás nem kapcsolható be, ha csak egy elemet használ.',
    'Double Res': 'Kettős felb.',
    'Double Resolution': 'Kettős felbontás',
    'Option to double the effective resolution of the array by applying alternate odd and even aperture sizes.':
        'A tömb effektív felbontásának megkétszerezése váltakozó páratlan és páros apertúramérettel.',
    'No equivalent reflector size was found.':
        'Nem található egyenértékű reflektorméret.',
    'DGS is not active.': 'A DGS nem aktív.',
    '%1: the element mask "%2" holds a character other than 0 or 1':
        '%1: a(z) "%2" elemmaszk 0-tól és 1-től eltérő karaktert tartalmaz',
    'All elements of the probe are disabled':
        'A vizsgálófej minden eleme le van tiltva',
    'Ele. Act. Mask': 'Elemaktiv. maszk',
    'Element Activation Mask': 'Elemaktiválási maszk',
    'Element Layout': 'Elemelrendezés',
    'The element position inside the probe.':
        'Az elem helyzete a vizsgálófejben.',
    'Distance between element 1 and the side of the probe, along dimension 1.':
        'Az 1. elem és a vizsgálófej oldala közötti távolság az 1. irányban.',
    'Element Offset Dimension 1': 'Elemeltolás 1. irány',
    'Elmt Offset Dim 1': 'Elemeltolás 1. ir.',
    'Distance between element 1 and the side of the probe, along dimension 2.':
        'Az 1. elem és a vizsgálófej oldala közötti távolság a 2. irányban.',
    'Element Offset Dimension 2': 'Elemeltolás 2. irány',
    'Elmt Offset Dim 2': 'Elemeltolás 2. ir.',
    'Center-to-center distance between elements along dimension 1 (a.k.a. kerf).':
        'Az elemek középpontjainak távolsága az 1. irányban (osztás).',
    'Element Pitch Dimension 1': 'Elemosztás 1. irány',
    'Elmt Pitch Dim 1': 'Elemosztás 1. ir.',
    'Center-to-center distance between elements along dimension 2 (a.k.a. kerf).':
        'Az elemek középpontjainak távolsága a 2. irányban (osztás).',
    'Element Pitch Dimension 2': 'Elemosztás 2. irány',
    'Elmt Pitch Dim 2': 'Elemosztás 2. ir.',
    'Elmt Diameter': 'Elemátmérő',
    'Elmt Size Dim 1': 'Elemméret 1. ir.',
    'Element Diameter': 'Elemátmérő',
    'Element Size Dimension 1': 'Elemméret 1. irány',
    'References the size of the elements along the dimension 1.':
        'Az elemek mérete az 1. irányban.',
    'Element Size Dimension 2': 'Elemméret 2. irány',
    'Elmt Size Dim 2': 'Elemméret 2. ir.',
    'References the size of the elements along the dimension 2.':
        'Az elemek mérete a 2. irányban.',
    'Enc. Area CL Offset': 'Útadó ter. CL eltolás',
    'Encoder Area CL Offset': 'Útadó-terület CL eltolás',
    'Encoder Area Center Line Offset': 'Útadó-terület középvonal-eltolása',
    'The offset of the encoding area origin away from the center line.':
        'Az útadós terület origójának eltolása a középvonaltól.',
    'Enc. Area CL Pos': 'Útadó ter. CL poz.',
    'Encoder Area CL Pos': 'Útadó-terület CL pozíció',
    'Encoder Area Center Line Position': 'Útadó-terület középvonal-pozíciója',
    'The offset of the encoding area origin on the center line axis, from the part datum.':
        'Az útadós terület origójának eltolása a középvonal tengelyén, a munkadarab nullpontjától.',
    'Enc. Area Rotation': 'Útadó ter. elforgatás',
    'Encoder Area Rotation': 'Útadó-terület elforgatása',
    'The angle of the encoding area scan axis relative to the center line axis.':
        'Az útadós terület letapogatási tengelyének szöge a középvonal tengelyéhez képest.',
    'Choose the reference of the encoded axis.':
        'Válassza ki az útadós tengely referenciáját.',
    'Encoded Axis Ref.': 'Útadós tengely ref.',
    'Encoded Axis Reference': 'Útadós tengely referenciája',
    'Data File Size': 'Adatfájl mérete',
    'The resulting file size.': 'Az eredményül kapott fájlméret.',
    'Calib Distance': 'Kal. távolság',
    'How long the calibration distance should be':
        'Milyen hosszú legyen a kalibrálási távolság',
    'Encoder Info': 'Útadó adatai',
    'Insert the encoder configuration details into the report.':
        'Az útadó konfigurációs adatainak beszúrása a jegyzőkönyvbe.',
    'Max BF Encod Speed': 'Max. BF útadó-sebesség',
    'Max Beamformer Encoding Speed':
        'Nyalábformáló max. letapogatási sebessége',
    'Maximum encoding speed (estimated) based on hardware limitation, 25% of duty cycle on beam former.':
        'A hardverkorlát alapján becsült legnagyobb letapogatási sebesség, a nyalábformáló 25%-os kitöltési tényezőjével.',
    'Evaluation of the maximal encoding speed based on physics, when working at 100% duty cycle.':
        'A fizikai korlátok alapján becsült legnagyobb letapogatási sebesség 100%-os kitöltési tényezőnél.',
    'Max Phys. Enc. Speed': 'Max. fiz. letap. seb.',
    'Max Physical Encoding Speed': 'Max. fizikai letapogatási sebesség',
    'Auto: %1': 'Auto: %1',
    'Selects the bandpass filter range that maximizes the signal-to-noise ratio for the probe used.':
        'Kiválasztja azt a sáváteresztő szűrőtartományt, amely a használt vizsgálófejhez a legjobb jel–zaj viszonyt adja.',
    'Acquisition Firmware': 'Adatgyűjtő firmware',
    'The firmware version of the acquisition board.':
        'Az adatgyűjtő kártya firmware-verziója.',
    'First Act Elmt RX': 'Első akt. vevőelem',
    'First Elmt RX': 'Első vevőelem',
    'The First element used in Reception.': 'A vételben használt első elem.',
    'First Act Elmt TX': 'Első akt. adóelem',
    'First Elmt TX': 'Első adóelem',
    'The First element used in Transmission.':
        'Az adásban használt első elem.',
    'First Element Pin #': 'Első elem érintkezője #',
    'First Elmt Pin #': 'Első elem érintk. #',
    "The pin on which the probe's first element is connected to on the probe connector.":
        'A vizsgálófej csatlakozójának az az érintkezője, amelyre a fej első eleme csatlakozik.',
    'Focal Dist': 'Fókusztáv.',
    'Focal Distance': 'Fókusztávolság',
    'Focal distance, please refer to help for advice on setting focal distance for different inspections.':
        'Fókusztávolság; a különböző vizsgálatokhoz tartozó beállításáról a súgóban talál tanácsot.',
    'The transmit focal distance cannot be found without a part thickness above 0.':
        'Az adási fókusztávolság nem határozható meg 0-nál nagyobb munkadarab-vastagság nélkül.',
    'Focal Dist TX': 'Fókusztáv. adó',
    'FL': 'FT',
    'Focal Law calculation: %1': 'Fókusztörvény-számítás: %1',
    'Focalisation': 'Fókuszálás',
    'The measurement used to define the focalisation pattern.':
        'A fókuszálási mintát meghatározó mennyiség.',
    'The grid holds %1 frames, more than the %2 a file can number.':
        'A rács %1 keretet tartalmaz, többet, mint amennyit egy fájl számozni tud (%2).',
    'Defines the center frequency of the probe connected to the device.':
        'A készülékhez csatlakoztatott vizsgálófej középfrekvenciája.',
    'Frequency': 'Frekvencia',
    'I/O Connector': 'I/O csatlakozó',
    'Select I/O connector behaviour.':
        'Válassza ki az I/O csatlakozó működését.',
    'Output %1': '%1. kimenet',
    'LED %1': '%1. LED',
    'Signal or status used to trigger GPIO port output %1.':
        'A GPIO port %1. kimenetét vezérlő jel vagy állapot.',
    'Signal or status used to trigger LED %1.':
        'A(z) %1. LED-et vezérlő jel vagy állapot.',
    'Changes the level of amplification on each channel, for this scan.':
        'Módosítja az egyes csatornák erősítését ennél a letapogatásnál.',
    'Gain': 'Erősítés',
    'Ref Gain': 'Ref. erősítés',
    'The reference level of amplification on each channel, for this scan.':
        'Az egyes csatornák referencia-erősítése ennél a letapogatásnál.',
    'Alarms': 'Riasztások',
    'Type of alarm indicator.': 'A riasztásjelző típusa.',
    'Gate 1 Range': '1. kapu tartománya',
    'Indicates the range of the first gate.': 'Az első kapu tartománya.',
    'Gate 1 Start': '1. kapu kezdete',
    'Indicates the start position of the first gate.':
        'Az első kapu kezdőhelyzete.',
    'Gate 2 Range': '2. kapu tartománya',
    'Indicates the range of the second gate.': 'A második kapu tartománya.',
    'Gate 2 Start': '2. kapu kezdete',
    'Indicates the start position of the second gate.':
        'A második kapu kezdőhelyzete.',
    'Amplitude level of the gate in the A-scan view.':
        'A kapu amplitúdószintje az A-scan nézetben.',
    'Gate Level': 'Kapuszint',
    'HAZ': 'HHZ',
    'Heat Affected Zone': 'Hőhatásövezet',
    'Heat Affected Zone of the inspected part.':
        'A vizsgált munkadarab hőhatásövezete.',
    'Front Height': 'Elülső magasság',
    'Height': 'Magasság',
    '%1 Bevel Height': '%1 élmagasság',
    '%1 Height': '%1 magasság',
    'Bevel height calculated from root to part surface.':
        'A gyöktől a munkadarab felületéig számított élmagasság.',
    'Height of the wedge.': 'Az ék magassága.',
    'Hide TCG': 'TCG elrejtése',
    'Hide TCG Curves': 'TCG görbék elrejtése',
    'Hide the TCG curves.': 'A TCG görbék elrejtése.',
    'High PRF may cause phantom echoes.':
        'A magas PRF fantomvisszhangokat okozhat.',
    'High scan power': 'Nagy letapogatási teljesítmény',
    'Power Circuit load exceeded (Tip: calculated using the Voltage, PRF and Pulse Width parameters)':
        'A tápáramkör terhelése túllépve (tipp: a feszültség, a PRF és az impulzusszélesség alapján számítva)',
    'Scan Power Requirement is too high (Tip: calculated using the Voltage, PRF and Pulse Width parameters)':
        'A letapogatás teljesítményigénye túl nagy (tipp: a feszültség, a PRF és az impulzusszélesség alapján számítva)',
    'High Voltage (>200V)': 'Nagyfeszültség (>200V)',
    'Axis ID': 'Tengelyazonosító',
    'Index of the axis/encoder': 'A tengely/útadó sorszáma',
    'Enables part interface triggering for this scan.':
        'Bekapcsolja a határfelületi triggerelést ennél a letapogatásnál.',
    'IFT Active': 'IFT aktív',
    'IFT Gate Range': 'IFT-kapu tartománya',
    'IFT Range': 'IFT tartomány',
    'Lapse of time to search for the part interface.':
        'A munkadarab határfelületének keresésére szánt időtartam.',
    'IFT Gate Start': 'IFT-kapu kezdete',
    'IFT Start': 'IFT kezdete',
    'Time at which the part interface search should begin.':
        'Az az időpont, amikor a határfelület keresése kezdődik.',
    'IFT Gate Threshold': 'IFT-kapu küszöbe',
    'IFT Threshold': 'IFT küszöb',
})

T.update({
    'Threshold, in %FSH, to consider for the interface trigger.':
        'A határfelületi triggerhez figyelembe vett küszöb, %FSH-ban.',
    'IFT Gate Type': 'IFT-kapu típusa',
    '%1 in cal.': '%1 kal. alatt',
    '%1 in calibration': '%1 kalibrálás alatt',
    'I.Axis': 'Lépt. t.',
    'Index Frame': 'Léptetési keret',
    'W%1 Index Off.': 'É%1 léptetési eltolás',
    'Wedge %1 Index Offset': '%1. ék léptetési eltolása',
    'Translate the probe in the x axis according to the origin (Center Line).':
        'A vizsgálófej eltolása az x tengely mentén az origóhoz (középvonalhoz) képest.',
    'Insert the inspection details into the report.':
        'A vizsgálat adatainak beszúrása a jegyzőkönyvbe.',
    'Inspection Info': 'Vizsgálat adatai',
    'Creates TCG curves for all focal laws based on existing TCG curves.':
        'TCG görbék létrehozása minden fókusztörvényhez a meglévő TCG görbék alapján.',
    'Multi-Beam': 'Több nyaláb',
    'Multi-Beam Interpolation': 'Többnyalábos interpoláció',
    '%1 Invert Dir': '%1 irány megfordítása',
    'The invert axis %1 parameter indicates if the encoder axis %1 direction should be reversed.':
        'A(z) %1 tengely megfordítása paraméter jelzi, hogy a(z) %1 útadótengely irányát meg kell-e fordítani.',
    'Dual Polarity': 'Kettős polaritás',
    'Dual Polarity Gate': 'Kettős polaritású kapu',
    'Is In Scan Area': 'A letapogatási területen van',
    'Select a probe.': 'Válasszon vizsgálófejet.',
    'Select a scan.': 'Válasszon letapogatást.',
    'Describes the type of job, or the customer name. Printed in the report.':
        'A munka típusa vagy a megrendelő neve. A jegyzőkönyvben megjelenik.',
    'Job/Customer': 'Munka/megrendelő',
    'During live acquisition or analysis mode, always shows the measurement bar. Otherwise, it is shown only when focusing the views.':
        'Élő adatgyűjtés vagy kiértékelés közben mindig megjeleníti a mérősávot. Egyébként csak a nézetek fókuszálásakor látszik.',
    'Keep Meas. Bar': 'Mérősáv megtartása',
    'LW Removal Indicator': 'LH-eltávolítás jelző',
    'Show the lateral wave removal indicators in the TOFD and A-SCAN view.':
        'A laterális hullám eltávolításának jelzői a TOFD és az A-SCAN nézetben.',
    'LW Removal Factor': 'LH-eltávolítási tényező',
    'Lateral Wave Removal Factor': 'Laterális hullám eltávolítási tényező',
    'The factor used to remove the lateral wave.':
        'A laterális hullám eltávolításához használt tényező.',
    'Adjusts LW velocity of the wedge material. Typical perspex, plexiglas, and ultem : 2.2 to 2.8 mm/µs. Water is 1.48 mm/µs.':
        'Az ék anyagának L-hangsebessége. Jellemzően perspex, plexi és ultem: 2.2-2.8 mm/µs. Víz: 1.48 mm/µs.',
    'Wedge Velocity LW': 'Ék L-hangsebessége',
    'Language': 'Nyelv',
    'Language used by the user interface.': 'A felhasználói felület nyelve.',
    'Last Act Elmt %1': 'Utolsó akt. elem %1',
    'Last Elmt %1': 'Utolsó elem %1',
    'RX': 'Vevő',
    'Reception': 'Vétel',
    'TX': 'Adó',
    'The Last element used in %1.': 'A(z) %1 során használt utolsó elem.',
    'Transmission': 'Adás',
    'Last Calib.': 'Utolsó kal.',
    'Last Calibration': 'Utolsó kalibrálás',
    'LW Peak Polarity': 'LH csúcspolaritás',
    'Lateral Wave Peak Polarity': 'Laterális hullám csúcspolaritása',
    'The peak polarity used for signal straightening.':
        'A jelkiegyenesítéshez használt csúcspolaritás.',
    'LW Trig. Tolerance': 'LH trigger tűrés',
    'Lateral Wave Trigger Tolerance': 'Laterális hullám trigger tűrése',
    'The tolerance of the trigger used for signal straightening.':
        'A jelkiegyenesítéshez használt trigger tűrése.',
    'Measured position of the lateral wave.':
        'A laterális hullám mért helyzete.',
    'Ruler LW Pos.': 'Vonalzó LH-poz.',
    'Ruler Lateral Wave Position': 'Vonalzó laterális hullám pozíció',
    'Length': 'Hossz',
    'Length of the wedge side. In most cases, this is the longest dimension.':
        'Az ék oldalának hossza. A legtöbb esetben ez a leghosszabb méret.',
    '%1 Encoder tick width': '%1 útadó lépésköz',
    '%1 tick width': '%1 lépésköz',
    'How large each tick increments the axis position':
        'Mennyivel növeli egy impulzus a tengely pozícióját',
    'File loading failed': 'A fájl betöltése sikertelen',
    'Bevel Location': 'Élletörés helye',
    'Location': 'Hely',
    'Location of the bevel.': 'Az élletörés helye.',
    'Describes the specific location on the part. Printed in the report.':
        'A munkadarab konkrét helyét írja le. A jegyzőkönyvben megjelenik.',
    'Location Ref': 'Hely ref.',
    'Location Reference': 'Helyreferencia',
    'If set, locks the entire inspection configuration, except for measurement tools.':
        'Bekapcsolva a mérőeszközök kivételével a teljes vizsgálati konfigurációt zárolja.',
    'Lock Setup': 'Beállítás zárolása',
    'Velocity LW': 'L-hangsebesség',
    'Longitudinal wave velocity (mm/µs or in/µs).':
        'Longitudinális hullám hangsebessége (mm/µs vagy in/µs).',
    'Activate LW Removal': 'LH-eltávolítás be',
    'Activate Lateral Wave Removal':
        'Laterális hullám eltávolításának bekapcsolása',
    'Activate the LW removal feature. The result is shown in the TOFD view.':
        'Bekapcsolja a laterális hullám eltávolítását. Az eredmény a TOFD nézetben látszik.',
    'LW Zone Range': 'LH zóna tartománya',
    'Lateral Wave Zone Range': 'Laterális hullám zóna tartománya',
    'The range of the zone where LW removal is applied.':
        'Annak a zónának a tartománya, ahol az LH-eltávolítás érvényes.',
    'LW Zone Start': 'LH zóna kezdete',
    'Lateral Wave Zone Start': 'Laterális hullám zóna kezdete',
    'The start position of the zone where LW removal is applied.':
        'Annak a zónának a kezdőhelyzete, ahol az LH-eltávolítás érvényes.',
    'Manufacturer': 'Gyártó',
    'Probe manufacturing company. Printed in the report.':
        'A vizsgálófej gyártója. A jegyzőkönyvben megjelenik.',
    'Wedge manufacturing company. Printed in the report.':
        'Az ék gyártója. A jegyzőkönyvben megjelenik.',
    'W%1 Follows': 'É%1 követi',
    'Material': 'Anyag',
    'Material currently inspected.': 'A jelenleg vizsgált anyag.',
    'Target Frame Rate': 'Cél képkockasebesség',
    'Max Frame Rate': 'Max. képkockasebesség',
    'Maximum Frame Rate': 'Legnagyobb képkockasebesség',
    'Frame rate limit, in images per second. (Does not apply when encoded)':
        'Képkockasebesség-korlát, kép/másodpercben. (Útadós letapogatásnál nem érvényes)',
    'Invalid value string': 'Érvénytelen értékkarakterlánc',
    'Incorrect number of argument for power function, found %1, need 2':
        'Hibás argumentumszám a hatványfüggvényhez: %1 érkezett, 2 szükséges',
    'Max Depth Pos': 'Max. mélységpoz.',
    'Maximum Depth Position': 'Legnagyobb mélységpozíció',
    'Max Rel Depth Pos': 'Max. rel. mélységpoz.',
    'Maximum Relative Depth Position': 'Legnagyobb relatív mélységpozíció',
    'Measurement Selection': 'Mérés kiválasztása',
    'N/A': 'n. a.',
    'BPL': 'BPL',
    'Gate Start Path': 'Kapu kezdő hangútja',
    'Gate Stop Path': 'Kapu záró hangútja',
    'Min Depth Pos': 'Min. mélységpoz.',
    'Minimum Depth Position': 'Legkisebb mélységpozíció',
    'Min Rel Depth Pos': 'Min. rel. mélységpoz.',
    'Minimum Relative Depth Position': 'Legkisebb relatív mélységpozíció',
    'Model #': 'Típusszám',
    'Model number or brand of the probe. Printed in the report.':
        'A vizsgálófej típusszáma vagy márkája. A jegyzőkönyvben megjelenik.',
    'Model number or brand of the wedge. Printed in the report.':
        'Az ék típusszáma vagy márkája. A jegyzőkönyvben megjelenik.',
    'Enc. Name': 'Útadó neve',
    'Encoder Name': 'Útadó neve',
    'Name': 'Név',
    'The name of the encoders setup. For identification purposes only.':
        'Az útadó-beállítás neve. Csak azonosításra szolgál.',
    'Identifier appended to file name when saving new data files.':
        'Új adatfájlok mentésekor a fájlnévhez fűzött azonosító.',
    'Name Generation': 'Névképzés',
    'Nb Elmts': 'Elemek sz.',
    'Number of Elements': 'Elemek száma',
    'The number of elements in the probe.': 'A vizsgálófej elemeinek száma.',
    'Nb Elmt Dim 1': 'Elemek sz. 1. ir.',
    'Number of Elements Dimension 1': 'Elemek száma 1. irány',
    'The number of elements in the first dimension of the probe.':
        'A vizsgálófej elemeinek száma az első irányban.',
    'Nb Elmt Dim 2': 'Elemek sz. 2. ir.',
    'Number of Elements Dimension 2': 'Elemek száma 2. irány',
    'The number of elements in the second dimension of the probe.':
        'A vizsgálófej elemeinek száma a második irányban.',
    'Same channel is used as TX and RX but with two different muxes.':
        'Ugyanaz a csatorna szolgál adóként és vevőként, de két különböző multiplexerrel.',
    'Number of elements used cannot be higher than %1 when sectorial scan is used.':
        'Szektoriális letapogatásnál a használt elemek száma nem lehet több, mint %1.',
    'Non-default Acquisition Frequency':
        'Nem alapértelmezett mintavételi frekvencia',
    '%1 Bevel Height Offset': '%1 élmagasság-eltolás',
    '%1 Height Offset': '%1 magasságeltolás',
    'Bevel height offset.': 'Élmagasság-eltolás.',
    '%1 Bevel X Offset': '%1 él X-eltolás',
    '%1 X Offset': '%1 X-eltolás',
    'Bevel X offset.': 'Él X-eltolás.',
    'Name of the operator/inspector. Printed in the report.':
        'A kezelő/vizsgáló neve. A jegyzőkönyvben megjelenik.',
    'Operator': 'Kezelő',
    'Qualification': 'Minősítés',
    'Qualification(s) of the operator/inspector. Printed in the report.':
        'A kezelő/vizsgáló minősítése(i). A jegyzőkönyvben megjelenik.',
    'Half Skip': 'Félugrás',
    'Half Skip Overlays': 'Félugrás-jelölések',
    'Number of parts (half-skips) to display in 3D view.':
        'A 3D nézetben megjelenítendő munkadarab-szakaszok (félugrások) száma.',
    'This device does not support simultaneous PA and UT.':
        'Ez a készülék nem támogatja a PA és az UT egyidejű használatát.',
    'Controls the maximum A-Scan pulser repetition frequency. The actual PRF may be reduced by range and delay settings. See manual.':
        'Az A-Scan impulzusismétlési frekvenciájának felső határa. A tényleges PRF-et a tartomány- és késleltetési beállítások csökkenthetik. Lásd a kézikönyvet.',
    'Max PRF': 'Max. PRF',
    'Max Pulse Repetition Freq': 'Max. impulzusismétlési frekv.',
    'Part Geometry': 'Munkadarab geometriája',
    'Shape of the part to inspect.': 'A vizsgálandó munkadarab alakja.',
    'Serial #': 'Sorozatszám',
    'Serial number of the part currently being inspected. Printed in the report.':
        'A jelenleg vizsgált munkadarab sorozatszáma. A jegyzőkönyvben megjelenik.',
    'Are the probes used in pitch-and-catch?':
        'Adó-vevő (pitch-catch) elrendezésben használják a vizsgálófejeket?',
    'Pitch and Catch': 'Adó-vevő elrendezés',
    'Pitch-Catch': 'Adó-vevő',
    'Power Saving': 'Energiatakarékosság',
    'Power saving options.': 'Energiatakarékossági beállítások.',
    'Total Power': 'Összteljesítmény',
})

T.update({
    'P%1 - %2': 'P%1 - %2',
    'P%1': 'P%1',
    'A phased-array probe uses at most 128 elements.':
        'Egy fázisvezérelt vizsgálófej legfeljebb 128 elemet használ.',
    'Probe Back Dist': 'Fej hátsó táv.',
    'Probe Back Distance': 'Vizsgálófej hátsó távolsága',
    'Probe offset on wedge, referenced from the back of the wedge.':
        'A vizsgálófej eltolása az éken, az ék hátuljától mérve.',
    'Probe Center (3D)': 'Vizsgálófej középpontja (3D)',
    'Probe Center': 'Vizsgálófej középpontja',
    'Probe Center From Wedge Back': 'Vizsgálófej középpontja az ék hátuljától',
    'Probe offset on wedge, referenced from the probe elements center to the back of the wedge.':
        'A vizsgálófej eltolása az éken, a fej elemeinek középpontjától az ék hátuljáig mérve.',
    'W%1 Spacing/PCS': 'É%1 távolság/PCS',
    'W%1 Probe Center Spacing': 'É%1 fejközéppont-távolság',
    'Distance between interface center of each associated probe.':
        'A társított vizsgálófejek határfelületi középpontjai közötti távolság.',
    'Distance between interface center of each probe used in this scan.':
        'Az ebben a letapogatásban használt vizsgálófejek határfelületi középpontjai közötti távolság.',
    'PCS': 'PCS',
    'Probe Center Spacing': 'Fejközéppont-távolság (PCS)',
    'Insert the probe configuration details into the report.':
        'A vizsgálófej konfigurációs adatainak beszúrása a jegyzőkönyvbe.',
    'Probe Info': 'Vizsgálófej adatai',
    'Depth of the probe insertion in the wedge.':
        'A vizsgálófej beillesztési mélysége az ékben.',
    'Probe Inset': 'Fej beillesztési mélysége',
    'Probe RX': 'Vevő vizsgálófej',
    'The receive probe used for this scan.':
        'Az ehhez a letapogatáshoz használt vevőfej.',
    'Probe TX': 'Adó vizsgálófej',
    'Probe TX/RX': 'Adó/vevő vizsgálófej',
    'The transmit probe used for this scan.':
        'Az ehhez a letapogatáshoz használt adófej.',
    'Choose the number of probes you are using. For a pulse-echo setup, choose 1. For a pitch-&-catch or tandem setup, choose 2.':
        'Válassza ki a használt vizsgálófejek számát. Impulzus-visszhang elrendezésnél 1, adó-vevő (pitch-&-catch) vagy tandem elrendezésnél 2.',
    'Probe Qty': 'Fejek száma',
    'Probe Side Dist': 'Fej oldaltáv.',
    'Probe Side Distance': 'Vizsgálófej oldaltávolsága',
    'Probe offset on wedge,referenced from the side of the wedge.':
        'A vizsgálófej eltolása az éken, az ék oldalától mérve.',
    'Probes Pin Overlap': 'Vizsgálófejek érintkezőátfedése',
    'Custom Procedure Reference identifier. Printed in the report.':
        'Egyéni eljárás-referenciaazonosító. A jegyzőkönyvben megjelenik.',
    'Procedure Ref': 'Eljárás ref.',
    'Procedure Reference': 'Eljárás-referencia',
    'Pulse Type': 'Impulzustípus',
    'Type of waveform used to excite the transducer.':
        'Az átalakító gerjesztésére használt jelalak típusa.',
    'Adjusts the width of the square wave pulser for all channels. Adjust to match the half cycle wavelength for the probe being used.':
        'Beállítja a négyszögjel-impulzus szélességét minden csatornán. Állítsa a használt vizsgálófej félhullámhosszának megfelelőre.',
    'Pulse Width': 'Impulzusszélesség',
    '%1 Bevel Radius': '%1 élsugár',
    '%1 Radius': '%1 sugár',
    'Part Radius': 'Munkadarab sugara',
    'Radius of the bevel curve.': 'Az élgörbe sugara.',
    'Radius of the pipe.': 'A cső sugara.',
    'The radius of curvature of the wedge.': 'Az ék görbületi sugara.',
    'Length of the scan, for all beams.':
        'A letapogatás hossza minden nyalábra.',
    'Range Path': 'Hangút tartomány',
    'Range Time': 'Időtartomány',
    'Rec. Device': 'Rögz. eszköz',
    'Recording Device': 'Rögzítőeszköz',
    'Select the device to use for recording.':
        'Válassza ki a felvételhez használt eszközt.',
    'Is the currently selected device ready for recording?':
        'Kész-e a kiválasztott eszköz a felvételre?',
    'Rec. Dev. Ready': 'Rögz. eszk. kész',
    'Recording Device Ready': 'Rögzítőeszköz kész',
    'Recording duration': 'Felvétel időtartama',
    'Set the time of recording in seconds. The timer ends then the recording stops.':
        'A felvétel időtartama másodpercben. Amikor az időzítő lejár, a felvétel leáll.',
    'The desired reference amplitude.': 'A kívánt referencia-amplitúdó.',
    '(Used as reference for AWS, TCG and sensitivity)':
        '(Az AWS, a TCG és az érzékenység referenciája)',
    'Ref Amplitude': 'Ref. amplitúdó',
    'Reference Amplitude': 'Referencia-amplitúdó',
    'The peak amplitude is saturated.': 'A csúcsamplitúdó telítésben van.',
    'Reference dB': 'Referencia dB',
    'Acceptable margin of error for the TCG reference amplitude.':
        'A TCG referencia-amplitúdó elfogadható hibahatára.',
    'Amp Tolerance': 'Ampl. tűrés',
    'TCG Amplitude Tolerance': 'TCG amplitúdótűrés',
    'Depth of the first reflector (Side-Drilled Hole or Thickness).':
        'Az első reflektor mélysége (oldalfurat vagy vastagság).',
    'First Depth': 'Első mélység',
    'Depth Interval': 'Mélységköz',
    'Distance between each reflector, in depth. Used to increment automatically the depth, for convenience.':
        'A reflektorok közötti mélységkülönbség. A mélység kényelmes automatikus léptetésére szolgál.',
    'Position of the first reflector. First reference Radius (Path), SDH (Depth) or Thickness (Depth).':
        'Az első reflektor helyzete. Első referencia: sugár (hangút), SDH (mélység) vagy vastagság (mélység).',
    'Position of the second reflector. Second reference Radius (Path), SDH (Depth) or Thickness (Depth).':
        'A második reflektor helyzete. Második referencia: sugár (hangút), SDH (mélység) vagy vastagság (mélység).',
    'Box Height': 'Doboz magassága',
    'Thickness of the zone of interest around the reflector. Any data outside this zone will not be considered.':
        'A reflektor körüli vizsgált zóna vastagsága. A zónán kívüli adatokat nem veszi figyelembe.',
    'Refracted Angle': 'Törési szög',
    'Defines the refracted angle of the beam in part (using part velocity).':
        'A nyaláb törési szöge a munkadarabban (a munkadarab hangsebességével).',
    'Activates signal flattening when the signal is below the threshold.':
        'Bekapcsolja a jel kisimítását, ha a jel a küszöb alatt van.',
    'Rejection': 'Elnyomás',
    'Reject Threshold': 'Elnyomási küszöb',
    'Rejection Threshold': 'Elnyomási küszöb',
    'Signal threshold below which samples are rejected.':
        'Jelküszöb, amely alatt a minták elvetésre kerülnek.',
    'Logo': 'Logó',
    'Logo File Path': 'Logófájl elérési útja',
    'Logo file path to include in report.':
        'A jegyzőkönyvbe beillesztendő logófájl elérési útja.',
    'Either Short or Long (detailed).': 'Rövid vagy hosszú (részletes).',
    'Report Type': 'Jegyzőkönyv típusa',
    '%1 Reset Pos': '%1 nullázási poz.',
    '%1 Reset Position': '%1 nullázási pozíció',
    'The position of the encoder on reset, on axis %1 (refering to part datum).':
        'Az útadó pozíciója nullázáskor a(z) %1 tengelyen (a munkadarab nullpontjához képest).',
    '%1 Enc Resol.': '%1 útadó felb.',
    '%1 Encoder Resolution': '%1 útadó felbontása',
    "The encoder's resolution (ticks/mm) or (ticks/inch)":
        'Az útadó felbontása (impulzus/mm) vagy (impulzus/hüvelyk)',
    'Defines actual machined angle of the roof angle.':
        'A tetőszög tényleges megmunkált szöge.',
    'Roof Angle': 'Tetőszög',
    'Face Left': 'Bal gyökoldal',
    'Length of root face left.': 'A bal gyökoldal hossza.',
    'Root Face Left': 'Bal gyökoldal',
    'Face Right': 'Jobb gyökoldal',
    'Length of root face right.': 'A jobb gyökoldal hossza.',
    'Root Face Right': 'Jobb gyökoldal',
    'Root Gap': 'Gyökhézag',
    'Root gap distance.': 'A gyökhézag távolsága.',
    'X Rotation': 'X elforgatás',
    'Rotate the probe around the x axis relative to the origin.':
        'A vizsgálófej elforgatása az x tengely körül az origóhoz képest.',
    'Y Rotation': 'Y elforgatás',
    'Rotate the probe around the y axis relative to the origin.':
        'A vizsgálófej elforgatása az y tengely körül az origóhoz képest.',
    'W%1 Rotation': 'É%1 elforgatás',
    'Wedge %1 Rotation': '%1. ék elforgatása',
    'Rotate the probe around the z axis relative to the origin.':
        'A vizsgálófej elforgatása a z tengely körül az origóhoz képest.',
    'Sample #': 'Minta #',
    'Path Res.': 'Hangút felb.',
    'Path Resolution': 'Hangút-felbontás',
    'The scanning resolution, either in samples/mm or samples/inch.':
        'A letapogatás felbontása minta/mm vagy minta/hüvelyk egységben.',
    'No probe selected or no appropriate probe available.':
        'Nincs kiválasztott vizsgálófej, vagy nincs megfelelő vizsgálófej.',
    'S%1 - %2': 'S%1 - %2',
    'S%1': 'S%1',
    'Over duty-cycle, lower PRF and/or shorten acquisition range':
        'Túl nagy kitöltési tényező: csökkentse a PRF-et és/vagy rövidítse az adatgyűjtési tartományt',
    'S.Axis': 'Letap. t.',
    'Scan Frame': 'Letapogatási keret',
    'Insert the scan configuration details into the report.':
        'A letapogatás konfigurációs adatainak beszúrása a jegyzőkönyvbe.',
    'Scan Info': 'Letapogatás adatai',
    '"%1" : Incompatible Probe Selected. Mono-Element scans require mono-element probes.':
        '"%1": nem kompatibilis vizsgálófej van kiválasztva. A mono-elemes letapogatásokhoz mono-elemes vizsgálófej kell.',
    'Cannot perform 2 mono-element scan on the same mono-channel':
        'Ugyanazon a mono-csatornán nem végezhető két mono-elemes letapogatás',
    'TX probe must either be connected to "%1" or "%2".':
        'Az adó vizsgálófejnek a(z) "%1" vagy a(z) "%2" csatlakozóra kell csatlakoznia.',
    'TX probe is connected to "%1", RX probe must be connected to "%2".':
        'Az adó vizsgálófej a(z) "%1" csatlakozón van, a vevő vizsgálófejnek a(z) "%2" csatlakozóra kell csatlakoznia.',
    'TOFD scans require two probes and at least one is missing.':
        'A TOFD letapogatáshoz két vizsgálófej kell, és legalább az egyik hiányzik.',
    'Dual Crystal probes are not compatible with TOFD scans.':
        'A kettős kristályos vizsgálófejek nem használhatók TOFD letapogatáshoz.',
    'TOFD scans require identical Refracted Angles for both wedges.':
        'A TOFD letapogatáshoz mindkét éknek azonos törési szöggel kell rendelkeznie.',
    'W%1 Scan Off.': 'É%1 letap. eltolás',
    'Wedge %1 Scan Offset': '%1. ék letapogatási eltolása',
    'Translate the probe in the y axis according to the origin.':
        'A vizsgálófej eltolása az y tengely mentén az origóhoz képest.',
    'Incompatible Probe Selected. Phased-array scans require phased-array probes.':
        'Nem kompatibilis vizsgálófej van kiválasztva. A fázisvezérelt letapogatásokhoz fázisvezérelt vizsgálófej kell.',
    'Scan Power Requirement': 'Letapogatás teljesítményigénye',
    'Scan Qty': 'Letapogatások száma',
    'Absolute Sample #': 'Abszolút minta #',
    'Screen Brightness': 'Képernyő fényereje',
    'Adjusts the brightness of the screen.':
        'Beállítja a képernyő fényerejét.',
    'Measurement %1': '%1. mérés',
    'Measurement %1 select': '%1. mérés kiválasztása',
    'Select which measurement you want at position %1 in the measurement bar.':
        'Válassza ki, melyik mérés legyen a mérősáv %1. helyén.',
    'Amplitude Tolerance': 'Amplitúdótűrés',
    'The acceptable tolerance around the desired reference amplitude.':
        'Elfogadható tűrés a kívánt referencia-amplitúdó körül.',
    'Calibration status of the Angular Corrected Gain.':
        'A szögkorrigált erősítés (ACG) kalibrálási állapota.',
    'Sensitivity Cal Status': 'Érzékenység kal. állapota',
    'Reference Type': 'Referencia típusa',
    'Sensitivity reference type.': 'Az érzékenységi referencia típusa.',
    'Serial number of the probe. Printed in the report.':
        'A vizsgálófej sorozatszáma. A jegyzőkönyvben megjelenik.',
    'Serial number of the wedge. Printed in the report.':
        'Az ék sorozatszáma. A jegyzőkönyvben megjelenik.',
    'Encoding Setup': 'Útadó-beállítás',
    'The encoding setup used.': 'A használt útadó-beállítás.',
    'Velocity SW': 'T-hangsebesség',
    'Shear or transverse wave velocity (mm/µs or in/µs).':
        'Transzverzális hullám hangsebessége (mm/µs vagy in/µs).',
})

T.update({
    'If set, shows most frequently used menu parameters.':
        'Bekapcsolva a leggyakrabban használt menüparamétereket mutatja.',
    'Short Menu': 'Rövid menü',
    'Show the straightening indicators in the TOFD and A-Scan view.':
        'A kiegyenesítés jelzőinek megjelenítése a TOFD és az A-Scan nézetben.',
    'Straight. Indicators': 'Kiegyen. jelzők',
    'Straightening Indicators': 'Kiegyenesítési jelzők',
    'Selects the way A-scan signals are rectified.':
        'Kiválasztja az A-scan jelek egyenirányításának módját.',
    'Signal Rectification': 'Jelegyenirányítás',
    'Describes the site/location of the job. Printed in the report.':
        'A munka helyszíne. A jegyzőkönyvben megjelenik.',
    'Site': 'Helyszín',
    'Angle at which the S-scan plane is skewed (from top view). Probably less than 60 degrees.':
        'Az S-scan síkjának ferdeségi szöge (felülnézetből). Valószínűleg 60 foknál kisebb.',
    'Skew Angle': 'Ferdeségi szög',
    'Placement of the probe being followed.':
        'A követett vizsgálófej elhelyezése.',
    'Positioning': 'Pozicionálás',
    'Positioning Mode': 'Pozicionálási mód',
    'Selects signal smoothing intensity (Rectified signal only).':
        'A jelsimítás erősségének kiválasztása (csak egyenirányított jelnél).',
    'Smoothing': 'Simítás',
    'Software Gain': 'Szoftveres erősítés',
    'Additional gain added by the software (Analysis only).':
        'A szoftver által hozzáadott további erősítés (csak kiértékelésnél).',
    'Soft. Gain': 'Szoftv. erősítés',
    '%1 Start Pos': '%1 kezdő poz.',
    '%1 Start Position': '%1 kezdőpozíció',
    'The first acquisition location on axis %1 (refering to part datum).':
        'Az első adatgyűjtési hely a(z) %1 tengelyen (a munkadarab nullpontjához képest).',
    'Angle of the first beam.': 'Az első nyaláb szöge.',
    'Distance at which your scan starts recording samples, for all beams.':
        'Az a távolság, ahol a letapogatás minden nyalábra megkezdi a minták rögzítését.',
    'Start Time': 'Kezdő idő',
    '%1 Step': '%1 lépés',
    'The distance between each acquired scan (grid).':
        'Az egyes rögzített letapogatások közötti távolság (rács).',
    '%1 Stop Pos': '%1 záró poz.',
    'Angle of the last beam.': 'Az utolsó nyaláb szöge.',
    'Distance at which your scan stops recording samples, for all beams.':
        'Az a távolság, ahol a letapogatás minden nyalábra befejezi a minták rögzítését.',
    'Stop Time': 'Záró idő',
    'Flow direction in the pipe.': 'Áramlási irány a csőben.',
    'Stream Direction': 'Áramlási irány',
    'A ratio determining how much data to discard in order to reduce the resulting file size.':
        'Arány, amely megadja, mennyi adat kerüljön elvetésre a fájlméret csökkentéséhez.',
    'Chosen Sub-Samp.': 'Választott alulmintav.',
    'Chosen Sub-Sampling': 'Választott alulmintavételezés',
    'Sub-Sampling': 'Alulmintavételezés',
    'Auto: 1:%1': 'Auto: 1:%1',
    'Auto Find Angle': 'Szög automatikus keresése',
    'Auto Find Angle mode': 'Szög automatikus keresése mód',
    'Use to find the optimized angle in tandem mode':
        'Az optimális szög megkeresésére tandem módban',
    'Tandem': 'Tandem',
    'Tandem mode': 'Tandem mód',
    'Use to make tandem scan': 'Tandem letapogatáshoz',
    'Theo. Time BW': 'Elm. idő hátfal',
    'Theoretical Time Backwall': 'Elméleti hátfal-idő',
    'Time distance that represents the position of the backwall (theoretical).':
        'A hátfal helyzetét jelentő (elméleti) időtávolság.',
    'Theo. Time LW': 'Elm. idő LH',
    'Theoretical Time Lateral Wave': 'Elméleti laterálishullám-idő',
    'Time distance that represents the position of the lateral wave (theoretical).':
        'A laterális hullám helyzetét jelentő (elméleti) időtávolság.',
    'Thickness of the inspected part.': 'A vizsgált munkadarab vastagsága.',
    'Threshold %1': '%1. küszöb',
    'Angle at which the S-scan plane is tilted.':
        'Az S-scan síkjának billentési szöge.',
    'Tilt Angle': 'Billentési szög',
    'Max Distance/Time in the Wedge, depends on exit point, focal lense delay.':
        'Legnagyobb távolság/idő az ékben; a kilépési ponttól és a fókuszáló lencse késleltetésétől függ.',
    'Time Flight 1 Beam Acquistion': '1 nyaláb futásideje, adatgyűjtés',
    'Time of Flight One Beam In Acquistion':
        'Egy nyaláb futásideje az adatgyűjtésben',
    'Distance/Time in material, stopPath x 2.':
        'Távolság/idő az anyagban, záró hangút x 2.',
    'Time Flight 1 Beam Material': '1 nyaláb futásideje, anyag',
    'Time of Flight One Beam In Material': 'Egy nyaláb futásideje az anyagban',
    'Time Flight 1 Beam Wedge Max': '1 nyaláb futásideje, ék max.',
    'Time of Flight One Beam Max': 'Egy nyaláb legnagyobb futásideje',
    'Max Distance/Time from initial pulse to last echo. (Time in wedge max + Time in material) x 2.':
        'Legnagyobb távolság/idő a kezdő impulzustól az utolsó visszhangig. (Max. idő az ékben + idő az anyagban) x 2.',
    'Time Flight 1 Beam Max': '1 nyaláb max. futásideje',
    'Enables recording time-based timer.':
        'Bekapcsolja az időalapú felvételi időzítőt.',
    'Timed recording': 'Időzített felvétel',
    'Tolerance %1': '%1. tűrés',
    'Attenuation for an intermediate DAC curve, in dB or percentage relative to the main DAC curve.':
        'Egy közbenső DAC görbe csillapítása dB-ben vagy százalékban a fő DAC görbéhez képest.',
    'Attenuation for an intermediate DGS curve, in dB or percentage relative to the main DGS curve.':
        'Egy közbenső DGS görbe csillapítása dB-ben vagy százalékban a fő DGS görbéhez képest.',
    'Length of top bevel from one side to the other, including the gap.':
        'A felső élletörés hossza egyik oldaltól a másikig, a hézaggal együtt.',
    'Top Bevel Width': 'Felső élletörés szélessége',
    'Transfer Loss': 'Átviteli veszteség',
    'Transfer Loss - Gain compensation due to surface contact.':
        'Átviteli veszteség - erősítéskompenzáció a felületi csatolás miatt.',
    'Translate': 'Eltolás',
    'Translation of the reference plane for S-scan deflection. Very important for pitch-&-catch skewed scans.':
        'Az S-scan eltérítés referenciasíkjának eltolása. Nagyon fontos ferde adó-vevő (pitch-&-catch) letapogatásoknál.',
    'Translate X': 'X eltolás',
    'Translate Y': 'Y eltolás',
    'Translate Z': 'Z eltolás',
    'Translate the probe in the z axis according to the origin.':
        'A vizsgálófej eltolása a z tengely mentén az origóhoz képest.',
    'Choose the way time-base is interpreted.  Half is for pulse-echo. Full is for pitch-&-catch or tandem.':
        'Válassza ki az időalap értelmezését.  Fél: impulzus-visszhang. Teljes: adó-vevő (pitch-&-catch) vagy tandem.',
    'Travel Mode': 'Hangútmód',
    '"At PRF" only works using a single non-averaged rectified UT scan':
        'Az "At PRF" csak egyetlen, nem átlagolt, egyenirányított UT letapogatással működik',
    '"At PRF" is restricted to single axis encoding (Scan Axis Only).':
        'Az "At PRF" egytengelyes útadós letapogatásra korlátozódik (csak letapogatási tengely).',
    'Trigger at': 'Trigger',
    'Trigger scan continuously or according to the encoder position.':
        'A letapogatás folyamatos triggerelése vagy az útadó pozíciója szerinti triggerelése.',
    '(Corrected for part thickness)': '(A munkadarab vastagságára korrigálva)',
    'Hardware encoders must be of same kind.':
        'A hardveres útadóknak azonos fajtájúnak kell lenniük.',
    '%1 Enc Type': '%1 útadó típ.',
    '%1 Encoder Type': '%1 útadó típusa',
    'Defines the kind of probe used.': 'A használt vizsgálófej fajtája.',
    'Defines which specific type of scan this is.':
        'Meghatározza a letapogatás konkrét típusát.',
    'Probe Type': 'Vizsgálófej típusa',
    'Scan Type': 'Letapogatás típusa',
    'Shape of the weld.': 'A varrat alakja.',
    'The shape of the wedge (if any).': 'Az ék alakja (ha van).',
    'The type of encoder for axis %1': 'A(z) %1 tengely útadójának típusa',
    'Wedge Type': 'Ék típusa',
    'Weld': 'Varrat',
    'Weld Type': 'Varrattípus',
    'View Type': 'Nézettípus',
    'Background Color': 'Háttérszín',
    'Colors used in the user interface.': 'A felhasználói felület színei.',
    'Measurement system used by the device.':
        'A készülék által használt mértékrendszer.',
    'Unit System': 'Mértékrendszer',
    'Phased Array scans are not supported on curved surfaces.':
        'Fázisvezérelt letapogatás görbült felületen nem támogatott.',
    'Quantity of PA scans is over the limit of %1.':
        'A PA letapogatások száma meghaladja a(z) %1 korlátot.',
    'Quantity of Mono-Element(incl. TOFD) scans is over the limit of %1.':
        'A mono-elemes (TOFD-t is beleértve) letapogatások száma meghaladja a(z) %1 korlátot.',
    'Quantity of scans is over the limit of %1.':
        'A letapogatások száma meghaladja a(z) %1 korlátot.',
    'Defines the specific type of scan.':
        'Meghatározza a letapogatás konkrét típusát.',
    'Cannot start analysis: ': 'A kiértékelés nem indítható: ',
    'Cannot start acquisition: ': 'Az adatgyűjtés nem indítható: ',
    'User Requested State': 'Felhasználó által kért állapot',
    'state': 'állapot',
    'The current material velocity used by this scan.':
        'A letapogatás által használt aktuális anyag-hangsebesség.',
    '3D Views Info': '3D nézetek adatai',
    'Insert 3D view images in report.':
        '3D nézetképek beszúrása a jegyzőkönyvbe.',
    'Virt. Chan. Qty': 'Virt. csat. sz.',
    'Virtual Channel Quantity': 'Virtuális csatornák száma',
    'Insert the warnings details into the report.':
        'A figyelmeztetések részleteinek beszúrása a jegyzőkönyvbe.',
    'Warnings Info': 'Figyelmeztetések',
    "Tells the system which material wave mode to use : Longitudinal (LW) or Shear (SW). Snell's law used accordingly.":
        'Megadja, melyik hullámmódot használja a rendszer az anyagban: longitudinális (L) vagy transzverzális (T). A Snellius–Descartes-törvényt ennek megfelelően alkalmazza.',
    'Tells the system which material wave mode to use: Longitudinal (LW) or Shear (SW). For mono-element, set before setting Refracted Angle below.':
        'Megadja, melyik hullámmódot használja a rendszer az anyagban: longitudinális (L) vagy transzverzális (T). Mono-elemes fejnél az alábbi törési szög előtt állítsa be.',
    'Wave Mode': 'Hullámmód',
    'W%1 - %2': 'É%1 - %2',
    'SD': 'SD',
    'Calibration status of wedge delay.':
        'Az ékkésleltetés kalibrálási állapota.',
    'Wedge Delay Cal Status': 'Ékkésleltetés kal. állapota',
    'Depth or Path of the reference used to calibrate the Wedge Delay.':
        'Az ékkésleltetés kalibrálásához használt referencia mélysége vagy hangútja.',
    'Wedge delay reference type.': 'Az ékkésleltetés referenciájának típusa.',
    'Sets the tolerance of the error in wedge delay, used in the delay correction wizard.':
        'Az ékkésleltetés hibatűrése, a késleltetés-korrekciós varázsló használja.',
    'Insert the wedge configuration details into the report.':
        'Az ék konfigurációs adatainak beszúrása a jegyzőkönyvbe.',
    'Wedge Info': 'Ék adatai',
    'The wedge sits on a surface without radius (the part is as thick as its radius).':
        'Az ék sugár nélküli felületen áll (a munkadarab olyan vastag, mint a sugara).',
    '%1 Bevel Width': '%1 élszélesség',
    '%1 Width': '%1 szélesség',
    'Length from root gap center to the weld side.':
        'A gyökhézag középpontjától a varrat oldaláig mért hossz.',
    'Length of the wedge front. In most cases, this is the shortest dimension.':
        'Az ék elejének hossza. A legtöbb esetben ez a legrövidebb méret.',
    'Width': 'Szélesség',
    'Calibration Mode': 'Kalibrálási mód',
    'Select the TCG calibration mode.': 'Válassza ki a TCG kalibrálási módot.',
    'X Offset': 'X-eltolás',
    'The distance between the exit point and the wedge front.':
        'A kilépési pont és az ék eleje közötti távolság.',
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
    'RPM': 'ford./perc',
    'TB': 'TB',
    'V': 'V',
    'W': 'W',
    'dB/in': 'dB/in',
    'dB/m': 'dB/m',
    'dB/mm': 'dB/mm',
    'dB/µs': 'dB/µs',
    'fps': 'fps',
    'frm': 'kép',
    'ft': 'ft',
    'g/mm³': 'g/mm³',
    'hours': 'óra',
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
    'spl/in': 'minta/in',
    'spl/mm': 'minta/mm',
    'ticks/in': 'imp./in',
    'ticks/mm': 'imp./mm',
    'ticks/°': 'imp./°',
    '°C': '°C',
    'µs': 'µs',
    'the configuration refused it.': 'a konfiguráció elutasította.',
    'Run the wedge delay or the sensitivity calibration in its calibration curve view.':
        'Az ékkésleltetés vagy az érzékenység kalibrálását a kalibrációs görbe nézetében végezze.',
    'The wedge delay and sensitivity calibrations need a sectorial or linear scan.':
        'Az ékkésleltetés és az érzékenység kalibrálásához szektoriális vagy lineáris letapogatás szükséges.',
    "The view holds no measurement of the scan's %1 focal laws yet: move the probe over the reference reflector.":
        'A nézet még nem tartalmaz mérést a letapogatás %1 fókusztörvényéről: vigye a vizsgálófejet a referenciareflektor fölé.',
    'Focal law %1 has no echo in the calibration zone: move the probe over the reference reflector, or adjust the zone.':
        'A(z) %1. fókusztörvénynek nincs visszhangja a kalibrációs zónában: vigye a vizsgálófejet a referenciareflektor fölé, vagy állítsa be a zónát.',
    'The wedge delay reference is not reached by every focal law of the scan.':
        'Az ékkésleltetés referenciáját a letapogatás nem minden fókusztörvénye éri el.',
    'The wedge delay calibration is accepted; the measured echoes lay up to %1 mm from the reference.':
        'Az ékkésleltetés kalibrálása elfogadva; a mért visszhangok legfeljebb %1 mm-re voltak a referenciától.',
    'Unable to accept the calibration: %1':
        'A kalibrálás nem fogadható el: %1',
    'The sensitivity correction cannot be computed.':
        'Az érzékenységkorrekció nem számítható ki.',
    'The sensitivity calibration is accepted; the measured amplitudes lay up to %1 % from the reference.':
        'Az érzékenység kalibrálása elfogadva; a mért amplitúdók legfeljebb %1 %-kal tértek el a referenciától.',
    'Clear the wedge delay or the sensitivity calibration in its calibration curve view.':
        'Az ékkésleltetés vagy az érzékenység kalibrálását a kalibrációs görbe nézetében törölje.',
    'The wedge delay calibration is cleared.':
        'Az ékkésleltetés kalibrálása törölve.',
    'The sensitivity calibration is cleared.':
        'Az érzékenység kalibrálása törölve.',
    'Unable to clear the calibration: %1': 'A kalibrálás nem törölhető: %1',
    'Lock': 'Zárolás',
    'Annotations Columns': 'Annotációs oszlopok',
    'Close': 'Bezárás',
    'Column': 'Oszlop',
    'Check': 'Megjelenítés',
    'Definition': 'Meghatározás',
    'Bonding': 'Kötés',
    'Amplitude defect zone': 'Amplitúdó-hibazóna',
    'Amplitude detection mode': 'Amplitúdó-felismerési mód',
    '%FSH': '%FSH',
    'Thickness defect zone': 'Vastagsági hibazóna',
    'Defect Zone': 'Hibazóna',
    'No Annotations': 'Nincsenek annotációk',
    'Annotations': 'Annotációk',
    'No items': 'Nincsenek elemek',
    'Encoder precision cannot be guaranteed over %1.':
        'Az útadó pontossága %1 felett nem garantálható.',
    '6db Drop Depth': '6 dB-es esés mélység',
    'The 6db Drop depth axis position in the box':
        'A 6 dB-es esés mélységtengely-pozíciója a dobozban',
    '6db Drop Index': '6 dB-es esés léptetés',
    'The 6db Drop index axis position in the box':
        'A 6 dB-es esés léptetésitengely-pozíciója a dobozban',
    '6db Drop Scan': '6 dB-es esés letapogatás',
    'The 6db Drop scan axis position in the box':
        'A 6 dB-es esés letapogatásitengely-pozíciója a dobozban',
    '6db Drop Area': '6 dB-es esés területe',
    'The 6db Drop Area in the box': 'A 6 dB-es esés területe a dobozban',
    'Box Area': 'Doboz területe',
    'The area of the box.': 'A doboz területe.',
    'Bonding Ratio': 'Kötési arány',
    'The bonding ratio in the box': 'A kötési arány a dobozban',
    'Box Center Pos': 'Doboz középpontja',
    'The center point of the box': 'A doboz középpontja',
    'The height of the box.': 'A doboz magassága.',
    'Max reference dB value': 'Max. referencia dB-érték',
    'The max value point in reference dB in the box':
        'A legnagyobb érték pontja referencia dB-ben a dobozban',
    'Max Value': 'Max. érték',
    'The max value point in the box': 'A legnagyobb érték pontja a dobozban',
    'Mean Value': 'Átlagérték',
    'The mean value in the box': 'Az átlagérték a dobozban',
    'Min Value': 'Min. érték',
    'The min value point in the box': 'A legkisebb érték pontja a dobozban',
    'Standard Deviation': 'Szórás',
    'The standard deviation in the box': 'A szórás a dobozban',
    'Box Width': 'Doboz szélessége',
    'The width of the box.': 'A doboz szélessége.',
    '"%1" is not a supported product.  DO NOT USE THIS UTCFG/UTDATA FILE AS THIS MAY LEAD TO DATA CORRUPTION.  You may need to update your %2 software.  Please contact support for additional help regarding this message.':
        'A(z) "%1" nem támogatott termék.  NE HASZNÁLJA EZT AZ UTCFG/UTDATA FÁJLT, MERT ADATSÉRÜLÉSHEZ VEZETHET.  Lehet, hogy frissítenie kell a(z) %2 szoftvert.  Az üzenettel kapcsolatos további segítségért forduljon az ügyfélszolgálathoz.',
    'The description of product "%1" (%2) is damaged.':
        'A(z) "%1" (%2) termék leírása sérült.',
    'Summary': 'Összegzés',
    'Measurement': 'Mérés',
    '3D Views': '3D nézetek',
    'Overall': 'Áttekintés',
    'Part': 'Munkadarab',
    'Plan': 'Felülnézet',
    'Geometry': 'Geometria',
    'Acquisition Layout': 'Adatgyűjtési elrendezés',
    'Layout (MultiScan)': 'Elrendezés (MultiScan)',
    'User Layouts': 'Felhasználói elrendezések',
    'No name': 'Névtelen',
    'Standard Layouts': 'Szabványos elrendezések',
    'Scan used by this Position was not found':
        'A pozíció által használt letapogatás nem található',
    'The distance between the 2 points.': 'A 2 pont közötti távolság.',
    'Gate Width': 'Kapuszélesség',
    'The width of the gate cursor': 'A kapukurzor szélessége',
    'Gate Alarm': 'Kapuriasztás',
    'Activates the alarm when the signal is above or under the gate threshold.':
        'Bekapcsolja a riasztást, ha a jel a kapuküszöb felett vagy alatt van.',
    'Triggered by': 'Triggerforrás',
    'Reference point used for measures.':
        'A mérésekhez használt referenciapont.',
    'LayoutID %1 not found in CursorList':
        'A(z) %1 LayoutID nem található a kurzorlistában',
    'No exit points found': 'Nem találhatók kilépési pontok',
    'Focal law %1 is outside the %2 exit points':
        'A(z) %1. fókusztörvény kívül esik a(z) %2 kilépési ponton',
    'The part has no true geometry': 'A munkadarabnak nincs valós geometriája',
    'Not enough exit points': 'Nincs elég kilépési pont',
    'Not a sectorial scan, impossible to set a different angle than what the scan requires.':
        'Nem szektoriális letapogatás, nem állítható be a letapogatás által megköveteltől eltérő szög.',
    'Probe Effective Diameter (PED) is too small (< 0.01)':
        'A vizsgálófej effektív átmérője (PED) túl kicsi (< 0.01)',
    'Reference reflector is out of range.':
        'A referenciareflektor a tartományon kívül esik.',
    'Probe Effective Diameter (PED) is too small (< 0.01).':
        'A vizsgálófej effektív átmérője (PED) túl kicsi (< 0.01).',
    'Near Field (NFL) is too small (< 0.01).':
        'A közeltér (NFL) túl kicsi (< 0.01).',
    'Reference echo is out of range (0.7 - 100 Nearfields).':
        'A referenciavisszhang a tartományon kívül esik (0.7 - 100 közeltérhossz).',
    'Reference echo is outside the range of the DGS Curve.':
        'A referenciavisszhang a DGS görbe tartományán kívül esik.',
    'Unable to calculate DSR from reference; check the calibration, reference type and size.':
        'A DSR nem számítható ki a referenciából; ellenőrizze a kalibrálást, a referencia típusát és méretét.',
    'The DGS reference echo accepted.': 'A DGS referenciavisszhang elfogadva.',
    'The hardware profile %1 is damaged (%2); the built-in profile is used.':
        'A(z) %1 hardverprofil sérült (%2); a beépített profil van használatban.',
    'New File': 'Új fájl',
    'Defect zone': 'Hibazóna',
    'The configuration refused the state %1.':
        'A konfiguráció elutasította a(z) %1 állapotot.',
    'Acquisition': 'Adatgyűjtés',
    'Error': 'Hiba',
    'Data files (*.utdata)': 'Adatfájlok (*.utdata)',
    'Configuration files (*.utcfg)': 'Konfigurációs fájlok (*.utcfg)',
    'Save As': 'Mentés másként',
    'Configuration files (*.utcfg);;Data files (*.utdata)':
        'Konfigurációs fájlok (*.utcfg);;Adatfájlok (*.utdata)',
    'References A-Scan files imported limit (%1) is already reached.':
        'Az importált referencia A-Scan fájlok korlátja (%1) már elérve.',
    'Import Reference A-Scan CSV File':
        'Referencia A-Scan CSV-fájl importálása',
    'CSV files (*.csv)': 'CSV-fájlok (*.csv)',
    'Reference A-Scan file imported successfully, see A-Scan view properties panel.':
        'A referencia A-Scan fájl importálása sikerült, lásd az A-Scan nézet tulajdonságpanelét.',
    'File %1 cannot be opened. Only Orvane CSV Ref. A-Scan files can be imported.':
        'A(z) %1 fájl nem nyitható meg. Csak Orvane CSV ref. A-Scan fájlok importálhatók.',
    'Orvane files (*.utcfg *.utdata)': 'Orvane fájlok (*.utcfg *.utdata)',
    'Config files (*.utcfg)': 'Konfigurációs fájlok (*.utcfg)',
    'Open File': 'Fájl megnyitása',
    'File %1 not found.': 'A(z) %1 fájl nem található.',
    'File %1 or a file with the same name is already opened.':
        'A(z) %1 fájl vagy egy azonos nevű fájl már meg van nyitva.',
})

T.update({
    'File Version: %1': 'Fájlverzió: %1',
    'Cannot load %1 because it was made by a future version of the software':
        'A(z) %1 nem tölthető be, mert a szoftver egy újabb verziójával készült',
    'Error loading file': 'Hiba a fájl betöltésekor',
    'This file was created using an earlier version of the software.\nIf you proceed, review your parameters carefully.':
        'Ez a fájl a szoftver egy korábbi verziójával készült.\nHa folytatja, gondosan ellenőrizze a paramétereket.',
    'the file %1 left the file list': 'a(z) %1 fájl kikerült a fájllistából',
    'Error loading file, the configuration is invalid or corrupt.\nReason: %1':
        'Hiba a fájl betöltésekor, a konfiguráció érvénytelen vagy sérült.\nOk: %1',
    'This file contains acquisition data, but its configuration is invalid. Data analysis features will not be available. \n\nReason: %1':
        'Ez a fájl adatgyűjtési adatokat tartalmaz, de a konfigurációja érvénytelen. Az adatkiértékelő funkciók nem lesznek elérhetők. \n\nOk: %1',
    'Error loading file: %1': 'Hiba a fájl betöltésekor: %1',
    'Unable to create file:\n%1': 'A fájl nem hozható létre:\n%1',
    'Error creating config file': 'Hiba a konfigurációs fájl létrehozásakor',
    'Select target product': 'Céltermék kiválasztása',
    'File': 'Fájl',
    'Ready': 'Kész',
    '&File': '&Fájl',
    '&Edit': 'S&zerkesztés',
    '&Toolbars': '&Eszköztárak',
    '&Layout': 'E&lrendezés',
    '&View': '&Nézet',
    '&Rulers': '&Vonalzók',
    '&Grids': 'Rács&ok',
    '&Report': '&Jegyzőkönyv',
    '&Help': '&Súgó',
    'Cannot save empty session.': 'Üres munkamenet nem menthető.',
    'Error saving session': 'Hiba a munkamenet mentésekor',
    'Cannot save session containing unsaved new files.':
        'Nem menthető olyan munkamenet, amely nem mentett új fájlokat tartalmaz.',
    'Save session as...': 'Munkamenet mentése másként...',
    'Session files (*.utsession)': 'Munkamenetfájlok (*.utsession)',
    '%1 already exists.\nDo you want to replace it?':
        'A(z) %1 már létezik.\nLe szeretné cserélni?',
    'the window has no sheets': 'az ablakban nincsenek lapok',
    'Error saving session: %1': 'Hiba a munkamenet mentésekor: %1',
    'Load session...': 'Munkamenet betöltése...',
    'Error loading session: %1': 'Hiba a munkamenet betöltésekor: %1',
    'Error loading session': 'Hiba a munkamenet betöltésekor',
    'This operation will close all existing files and sheets.  Do you want to continue?':
        'Ez a művelet bezár minden megnyitott fájlt és lapot.  Folytatja?',
    'Close Files?': 'Bezárja a fájlokat?',
    'The following file could not be found, would you like to search at another location?\n\n%1':
        'A következő fájl nem található. Szeretné máshol keresni?\n\n%1',
    'File not found': 'A fájl nem található',
    'Ctrl+I': 'Ctrl+I',
    'Part &Overlay': 'Munkadarab-&rávetítés',
    'Aspect-Ratio Mode': 'Méretarány mód',
    'Measure': 'Mérés',
    '&About': '&Névjegy',
    '&Accept Calibration': 'Kalibrálás &elfogadása',
    '&Angular': '&Szöges',
    '&Axes': '&Tengelyek',
    '&Bottom Ruler': '&Alsó vonalzó',
    '&Cartesian': '&Derékszögű',
    '&Circular Ruler': '&Körvonalzó',
    '&Clear Calibration': 'Kalibrálás &törlése',
    '&Close File': 'Fájl &bezárása',
    '&Create Report...': 'Jegyzőkönyv &készítése...',
    '&DAC Curve': '&DAC görbe',
    '&Delete Annotation': 'Annotáció &törlése',
    '&Delete Cursor': 'Kurzor &törlése',
    '&Delete this sheet': 'Lap tö&rlése',
    '&Dimensions': '&Méretek',
    '&Dots Grid': '&Pontrács',
    '&Elements': '&Elemek',
    '&Export Annotation table to CSV...':
        'Annotációs táblázat &exportálása CSV-be...',
    '&Export Image...': 'Kép e&xportálása...',
    '&Export to CSV...': '&Exportálás CSV-be...',
    '&Freehand': '&Szabadkézi',
    '&Gate': '&Kapu',
    '&Horizontal Grid': '&Vízszintes rács',
    '&Hyperbolic': '&Hiperbolikus',
    '&Import Reference A-Scan...': 'Referencia A-Scan &importálása...',
    '&Keep Aspect Ratio': 'Méretarány megtartá&sa',
    '&Left Ruler': '&Bal vonalzó',
    '&Link to...': '&Összekapcsolás...',
    '&Lock': '&Zárolás',
    '&Measure': '&Mérés',
    '&New File': 'Ú&j fájl',
    '&Open File ...': 'Fájl meg&nyitása ...',
    '&Overlay': '&Rávetítés',
    '&Palettes...': '&Paletták...',
    '&Part': '&Munkadarab',
    '&Play': '&Lejátszás',
    '&Preferences...': '&Beállítások...',
    '&Properties': '&Tulajdonságok',
    '&Recents Files': '&Legutóbbi fájlok',
    'Recent Sessions': 'Legutóbbi munkamenetek',
    '&Record': '&Felvétel',
    '&Rename this sheet': 'Lap át&nevezése',
    '&Right Ruler': '&Jobb vonalzó',
    '&Save Envelope To Ref. A-Scan': '&Burkológörbe mentése ref. A-Scanként',
    '&Save File': 'Fájl &mentése',
    '&Save Reference A-Scan...': 'Referencia A-Scan me&ntése...',
    '&Scan Axis': '&Letapogatási tengely',
    '&Stop': '&Leállítás',
    '&TCG Curve': '&TCG görbe',
    '&Top Ruler': '&Felső vonalzó',
    '&Unlink': 'Kapcsolat &bontása',
    '&Velocity Calibration': '&Hangsebesség-kalibrálás',
    '&Vertical Grid': '&Függőleges rács',
    '&Wedge': 'É&k',
    '&Wire Mode': '&Drótváz mód',
    '3D &Options': '3D &beállítások',
    'A&ngular Box': 'S&zöges doboz',
    'Add &Annotation': '&Annotáció hozzáadása',
    'Add &Cursor': '&Kurzor hozzáadása',
    'Add &Horizontal Splitter': '&Vízszintes elválasztó hozzáadása',
    'Add &Vertical Splitter': '&Függőleges elválasztó hozzáadása',
    'Add Curve &Point': 'Görbe&pont hozzáadása',
    'Add a &new sheet': 'Ú&j lap hozzáadása',
    'Annotations Columns...': 'Annotációs oszlopok...',
    'Cle&ar this sheet': 'Lap &kiürítése',
    'Clear &history': 'Előzmények &törlése',
    'Clear history': 'Előzmények törlése',
    'Color': 'Szín',
    'D&GS Curve': 'D&GS görbe',
    'Defect Zone...': 'Hibazóna...',
    'Delete &Area': '&Terület törlése',
    'Delete...': 'Törlés...',
    'Depth/Amplitude': 'Mélység/amplitúdó',
    'Display Mode': 'Megjelenítési mód',
    'Dupli&cate this sheet': 'Lap &másolása',
    'E&xit': '&Kilépés',
    'E&xit Point': '&Kilépési pont',
    'Extraction &Box': 'Kivonó&doboz',
    'Frame &Extractor': '&Keretkivonó',
    'P&ause': '&Szünet',
    'Palette': 'Paletta',
    'Palette position': 'Paletta helyzete',
    'Rename...': 'Átnevezés...',
    'Rotate': 'Forgatás',
    'Save &As...': 'Mentés má&sként...',
    'Save Session...': 'Munkamenet mentése...',
    'Save sheet...': 'Lap mentése...',
    'Select Target &Product...': 'Cél&termék kiválasztása...',
    'Skips': 'Ugrások',
    'Toggle Background': 'Háttér váltása',
    'Toggle Units (mm/in)': 'Mértékegység váltása (mm/in)',
    'Triggered By': 'Triggerforrás',
    'W&indow': '&Ablak',
    'Zoom &In': '&Nagyítás',
    'Zoom &Out': '&Kicsinyítés',
    'About': 'Névjegy',
    'Version mismatch for %1 (loading: v%2, current: v%3)':
        'Verzióeltérés: %1 (betöltött: v%2, jelenlegi: v%3)',
    'Help': 'Súgó',
    'Choices: %1': 'Választható: %1',
    'Limits: %1 to %2': 'Határok: %1 – %2',
    'Limits: at least %1': 'Határok: legalább %1',
    'Limits: at most %1': 'Határok: legfeljebb %1',
    'Unit: %1': 'Mértékegység: %1',
    'PRF above %1 Hz may cause phantom echoes.':
        'A %1 Hz feletti PRF fantomvisszhangokat okozhat.',
    'Power consumption above usual, expect shorter battery autonomy. Tip: Try lowering scan PRFs, max frame rate, or shortening inspection distances (start + range paths).':
        'A szokásosnál nagyobb energiafogyasztás, az akkumulátor hamarabb lemerül. Tipp: csökkentse a letapogatások PRF-jét, a legnagyobb képkockasebességet, vagy rövidítse a vizsgálati távolságokat (kezdő + tartomány hangút).',
    'Constantly using voltage > 200V may cause premature probe wear, especially for high freq. probes.':
        'A tartósan > 200V feszültség a vizsgálófej idő előtti kopását okozhatja, különösen nagyfrekvenciás fejeknél.',
    '%1: the acquisition time of this scan is undefined':
        '%1: ennek a letapogatásnak az adatgyűjtési ideje nincs meghatározva',
    'The scan axis step is not a finite length':
        'A letapogatási tengely lépésköze nem véges hosszúság',
    "The recording device doesn't have enough free space to continue.":
        'A rögzítőeszközön nincs elég szabad hely a folytatáshoz.',
    'Choose the number of simultaneous scans desired. The maximum number of scans is %1.':
        'Válassza ki az egyidejű letapogatások kívánt számát. A letapogatások legnagyobb száma %1.',
})

T.update({
    'Adjusts the voltage of square-wave pulsing for mono element scans.':
        'Mono-elemes letapogatásoknál beállítja a négyszögjel-impulzus feszültségét.',
    'Voltage Mono': 'Feszültség mono',
    'Adjusts the voltage of square-wave pulsing for phased-array scans.':
        'Fázisvezérelt letapogatásoknál beállítja a négyszögjel-impulzus feszültségét.',
    'Voltage Phased Ar.': 'Feszültség FV',
    'Voltage Phased Array': 'Fázisvezérelt feszültség',
    'Units:mm': 'Mértékegység:mm',
    'Units:in': 'Mértékegység:in',
    'Recommend against using Interface Triggering with Beam Steering, low Focal Distance or Angular wedges.':
        'Nem ajánlott a határfelületi triggerelés nyalábeltérítéssel, kis fókusztávolsággal vagy szöges ékkel.',
    'Beam steering is not recommended while using Interface triggering.':
        'Határfelületi triggerelés mellett a nyalábeltérítés nem ajánlott.',
    'Focus may not be precise while using Interface triggering, we recommend a high focus distance.':
        'Határfelületi triggerelés mellett a fókusz pontatlan lehet; nagy fókusztávolságot javaslunk.',
    'Using an angular wedge is not recommended when Interface triggering is enabled.':
        'Bekapcsolt határfelületi triggerelés mellett szöges ék használata nem ajánlott.',
    'L-Scan angle': 'L-Scan szög',
    ' (When only 1 element is used, no beam stearing is possible.)':
        ' (Ha csak 1 elemet használ, nyalábeltérítés nem lehetséges.)',
    ' View 3D ': ' 3D nézet ',
    ' View Data 2D ': ' 2D adatnézet ',
    'Unable to add the curve': 'A görbe nem adható hozzá',
    'Unable to add a curve point': 'Görbepont nem adható hozzá',
    'Calibration': 'Kalibrálás',
    'You have reached the maximum number of cursors.':
        'Elérte a kurzorok legnagyobb számát.',
    'Unable to add cursor': 'A kurzor nem adható hozzá',
    'The velocity is now %1 m/s.': 'A hangsebesség most %1 m/s.',
    'Velocity Calibration': 'Hangsebesség-kalibrálás',
    'Wedge Delay Calibration': 'Ékkésleltetés-kalibrálás',
    'Sensitivity Calibration': 'Érzékenység-kalibrálás',
    'Calibrate the velocity on an A-scan of this scan: place its two gates on the echoes of the two reference reflectors given on the Scan page (Velocity Calibration), then click its Vel indicator or choose Velocity Calibration in its Add Cursor menu.':
        'A hangsebességet ennek a letapogatásnak egy A-scanjén kalibrálja: helyezze két kapuját a Letapogatás lapon (Hangsebesség-kalibrálás) megadott két referenciareflektor visszhangjára, majd kattintson a Hseb jelzőjére, vagy válassza a Hangsebesség-kalibrálás pontot a Kurzor hozzáadása menüjében.',
    'Sizing curves are built on an A-scan of this scan: add the curve there (Add Cursor).':
        'A méretezési görbék ennek a letapogatásnak egy A-scanjén készülnek: ott adja hozzá a görbét (Kurzor hozzáadása).',
    'Sizing Curves': 'Méretezési görbék',
    'The wedge delay calibration is measured in the Wedge Delay Curve view of the "Calibration" layout: set its reference and zone on the Scan page (Wedge Delay Calibration), move the probe over the reference reflector, then choose Accept Calibration in that view\'s Add Cursor menu.':
        'Az ékkésleltetés kalibrálását a "Kalibrálás" elrendezés Ékkésleltetési görbe nézetében méri: állítsa be referenciáját és zónáját a Letapogatás lapon (Ékkésleltetés-kalibrálás), vigye a vizsgálófejet a referenciareflektor fölé, majd válassza a Kalibrálás elfogadása pontot a nézet Kurzor hozzáadása menüjében.',
    'The sensitivity calibration is measured in the Sensitivity Curve view of the "Calibration" layout: set its reference and zone on the Scan page (Sensitivity Calibration), move the probe over the reference reflector, then choose Accept Calibration in that view\'s Add Cursor menu.':
        'Az érzékenység kalibrálását a "Kalibrálás" elrendezés Érzékenységi görbe nézetében méri: állítsa be referenciáját és zónáját a Letapogatás lapon (Érzékenységkalibrálás), vigye a vizsgálófejet a referenciareflektor fölé, majd válassza a Kalibrálás elfogadása pontot a nézet Kurzor hozzáadása menüjében.',
    '%n views is/are extracted from this view. The extracted view(s) will be closed at the same time. Do you want to continue?':
        ['%n nézet van ebből a nézetből kivonva. A kivont nézetek is bezáródnak. Folytatja?'],
    'Closing view': 'Nézet bezárása',
    'You have reached the maximum number of cursors. Extract the view from an existing cursor or delete an unused cursor.':
        'Elérte a kurzorok legnagyobb számát. Vonja ki a nézetet egy meglévő kurzorból, vagy töröljön egy nem használt kurzort.',
    "Can't create cursor for extraction, too many cursors!":
        'Nem hozható létre kurzor a kivonáshoz, túl sok a kurzor!',
    'Export Image': 'Kép exportálása',
    'Could not write %1': 'A(z) %1 nem írható',
    'Save to CSV file': 'Mentés CSV-fájlba',
    'Envelope': 'Burkológörbe',
    'Envelope Minimum': 'Burkológörbe minimuma',
    'The envelope holds no data yet.':
        'A burkológörbe még nem tartalmaz adatot.',
    'Extract From -- new cursor': 'Kivonás -- új kurzor',
    'Extract From -- current cursor': 'Kivonás -- jelenlegi kurzor',
    'A-Scan': 'A-Scan',
    'B-Scan': 'B-Scan',
    'Top View': 'Felülnézet',
    'Merged Top View': 'Egyesített felülnézet',
    'End View': 'Véglapnézet',
    'C-Scan': 'C-Scan',
    '&Quick Properties': '&Gyors tulajdonságok',
    'No view': 'Nincs nézet',
    'Drag-and-drop view here ...': 'Húzza ide a nézetet ...',
    'Add Measurement': 'Mérés hozzáadása',
    'Measurements': 'Mérések',
    'Inspection': 'Vizsgálat',
    'Encoder': 'Útadó',
    'Probe / Wedge %1': 'Vizsgálófej / ék %1',
    'Scan %1': '%1. letapogatás',
    'Probe %1': '%1. vizsgálófej',
    'File Name': 'Fájlnév',
    '%1 per frame': '%1 keretenként',
    'Date: %1': 'Dátum: %1',
    'Velocity ( %1: %2, %3: %4 )': 'Hangsebesség ( %1: %2, %3: %4 )',
    '%1D Encoded': '%1D útadós',
    '%1D Encoded ( Expected File Size : %2 )':
        '%1D útadós ( várható fájlméret : %2 )',
    'Probe / Wedge': 'Vizsgálófej / ék',
    'Probe %1 ( 1D, %2 Elements, %3 )': '%1. vizsgálófej ( 1D, %2 elem, %3 )',
    'Probe %1 ( 2D, %2x%3 Elements, %4 )':
        '%1. vizsgálófej ( 2D, %2x%3 elem, %4 )',
    'Probe %1 ( %2, %3 )': '%1. vizsgálófej ( %2, %3 )',
    'Model ( %1 )': 'Típus ( %1 )',
    'Error : %1': 'Hiba : %1',
    'Wedge %1 ( Flat, %2 )': '%1. ék ( sík, %2 )',
    'Wedge %1 ( Angular, %2, %3 %4, %5 %6 )':
        '%1. ék ( szöges, %2, %3 %4, %5 %6 )',
    'Wedge %1 ( Angular, %2, %3 %4 )': '%1. ék ( szöges, %2, %3 %4 )',
    'No Wedge': 'Nincs ék',
    'Path ( Start %1, Range %2, %3 )':
        'Hangút ( kezdet %1, tartomány %2, %3 )',
    'Scan %1 ( %3, %2 %4 )': '%1. letapogatás ( %3, %2 %4 )',
    'Angle ( Start %1, Stop %2, Resolution %3 )':
        'Szög ( kezdet %1, vég %2, felbontás %3 )',
    'Elements Used ( TX %1-%2, RX %3-%4 )':
        'Használt elemek ( adó %1-%2, vevő %3-%4 )',
    'Scan %1 ( %2, %3 )': '%1. letapogatás ( %2, %3 )',
    'Angle ( Angle %1, %2 )': 'Szög ( szög %1, %2 )',
    'Standard Resolution': 'Normál felbontás',
    'Element Used ( TX %1-%2, RX %3-%4 )':
        'Használt elem ( adó %1-%2, vevő %3-%4 )',
    'Scan %1 ( %2 )': '%1. letapogatás ( %2 )',
    'available choices don\'t include "%1"':
        'a választható értékek nem tartalmazzák ezt: "%1"',
    '"%1" is not a valid selection': 'A(z) "%1" nem érvényes választás',
    'item "%1" not found on %2': 'a(z) "%1" elem nem található itt: %2',
    'none': 'nincs',
    '%1: "%2" is an invalid value': '%1: a(z) "%2" érvénytelen érték',
    '%1: "%2" is out of range (min:"%3", max:"%4")':
        '%1: a(z) "%2" kívül esik a tartományon (min.:"%3", max.:"%4")',
    'Sheet %1': '%1. lap',
    'Rename sheet': 'Lap átnevezése',
    'Enter the new name:': 'Adja meg az új nevet:',
    'Do you really want to clear sheet "%1" ?':
        'Biztosan kiüríti a(z) "%1" lapot?',
    'Do you really want to delete sheet "%1" ?':
        'Biztosan törli a(z) "%1" lapot?',
    'Error copying sheet: %1': 'Hiba a lap másolásakor: %1',
    'Error copying sheet': 'Hiba a lap másolásakor',
    'Operation not permitted': 'A művelet nem engedélyezett',
    'Cannot save empty layout.': 'Üres elrendezés nem menthető.',
    'This layout could not be saved because it contains views extracted from multiple files.  To save your current session, use "File->Save Session" instead.':
        'Ez az elrendezés nem menthető, mert több fájlból kivont nézeteket tartalmaz.  A jelenlegi munkamenet mentéséhez használja a "Fájl->Munkamenet mentése" parancsot.',
    'Cannot save config layout.': 'A konfigurációs elrendezés nem menthető.',
    'Operation not supported': 'A művelet nem támogatott',
    'Save Layout': 'Elrendezés mentése',
    'Error while saving layout:\n': 'Hiba az elrendezés mentésekor:\n',
    'Could not create directory %1.': 'A(z) %1 könyvtár nem hozható létre.',
    'Category: %1': 'Kategória: %1',
    '%1 is the recommended acquisition frequency for this probe.':
        '%1 az ajánlott mintavételi frekvencia ehhez a vizsgálófejhez.',
    'Enter the position': 'Adja meg a pozíciót',
    'Position:': 'Pozíció:',
    '&Shrink': '&Szűkítés',
    '&Expand': '&Bővítés',
    '&Reset': '&Visszaállítás',
    '&Palette Editor': '&Palettaszerkesztő',
    '&New Palette': 'Ú&j paletta',
    '&Import Palette': 'Paletta &importálása',
    '&Export Palette': 'Paletta &exportálása',
    '&Close': '&Bezárás',
    '%1: %2 is out of range (min: %3, max: %4), limited to %5':
        '%1: %2 kívül esik a tartományon (min.: %3, max.: %4), %5 értékre korlátozva',
    'Load': 'Betöltés',
    'Add': 'Hozzáadás',
    'Delete': 'Törlés',
    'File %1 already exists.\nDo you want to replace it?':
        'A(z) %1 fájl már létezik.\nLe szeretné cserélni?',
    'Beam Inter': 'Nyalábmetsz.',
    'Beam Intersection': 'Nyalábmetszés',
    'Beam intersection depth.': 'A nyalábok metszéspontjának mélysége.',
    'Beam Inter Pct': 'Nyalábmetsz. %',
    'Beam Intersection Percentage': 'Nyalábmetszés százalékban',
    'Beam intersection depth percentage.':
        'A nyalábok metszéspontjának mélysége százalékban.',
    'Preferences': 'Beállítások',
    'You need to restart the application to see these changes.':
        'A változások megjelenítéséhez újra kell indítania az alkalmazást.',
    'Load file': 'Fájl betöltése',
    'Save file': 'Fájl mentése',
    'Some PA probes are mapped to the same pins, adjust Probe First Element Pin #.':
        'Egyes PA vizsgálófejek ugyanazokra az érintkezőkre vannak kiosztva; állítsa be az első elem érintkezőjét (#).',
    'This product does not support Mono Element setups.':
        'Ez a termék nem támogatja a mono-elemes beállításokat.',
    'This product does not support Phased Array setups.':
        'Ez a termék nem támogatja a fázisvezérelt beállításokat.',
    'Quantity of PA probes is over the limit of %1.':
        'A PA vizsgálófejek száma meghaladja a(z) %1 korlátot.',
    'Quantity of Mono-Element (incl. TOFD) probes is over the limit of %1.':
        'A mono-elemes (TOFD-t is beleértve) vizsgálófejek száma meghaladja a(z) %1 korlátot.',
    'Quantity of probes is over the limit of %1.':
        'A vizsgálófejek száma meghaladja a(z) %1 korlátot.',
    'View Properties': 'Nézet tulajdonságai',
    'Cursor Properties': 'Kurzor tulajdonságai',
    'Properties': 'Tulajdonságok',
    'Parse error at line %1, \n column %2:\n%3':
        'Elemzési hiba a(z) %1. sorban, \n %2. oszlop:\n%3',
    'Error writing to file %1:\n%2': 'Hiba a(z) %1 fájl írásakor:\n%2',
    'elements nested deeper than %1 levels':
        'az elemek %1 szintnél mélyebben vannak egymásba ágyazva',
    'Cannot open file %1:\n%2': 'A(z) %1 fájl nem nyitható meg:\n%2',
    'Recording device is running low on disk space (%1 Mbytes available). Consider using another device.':
        'A rögzítőeszközön kevés a szabad hely (%1 MB áll rendelkezésre). Fontolja meg másik eszköz használatát.',
    'A recording was interrupted before it was saved:\n%1\n\nRecover it? It opens as a new data file with every frame up to its last checkpoint. If not, it is kept in "%2".':
        'Egy felvétel mentés előtt megszakadt:\n%1\n\nHelyreállítja? Új adatfájlként nyílik meg minden keretével az utolsó ellenőrzőpontig. Ha nem, a(z) "%2" helyen marad meg.',
    'Recover recording': 'Felvétel helyreállítása',
    'The recording %1 could not be recovered.':
        'A(z) %1 felvétel nem állítható helyre.',
    'Create Report': 'Jegyzőkönyv készítése',
    'Report logo:': 'Jegyzőkönyv logója:',
    'Cancel': 'Mégse',
})

T.update({
    'Image files (*.png *.bmp *.jpg)': 'Képfájlok (*.png *.bmp *.jpg)',
    'Scan Axis': 'Letapogatási tengely',
    'Index Axis': 'Léptetési tengely',
    'Cross (SD/Depth)': 'Metszés (SD/mélység)',
    'Cross (SD/ScanDist)': 'Metszés (SD/letap. táv.)',
    'Cross (Depth/ScanDist)': 'Metszés (mélység/letap. táv.)',
    'Ref Ampl': 'Ref. ampl.',
    'Ref dB': 'Ref. dB',
    'Delta': 'Delta',
    '[Top, Left]': '[Felső, bal]',
    '[Bot, Right]': '[Alsó, jobb]',
    '(Peak)': '(Csúcs)',
    '(Flank)': '(Él)',
    'L: %1': 'H: %1',
    'Delta (%1-%2)': 'Delta (%1-%2)',
    'File Vers.': 'Fájlverzió',
    'Data File Vers.': 'Adatfájl-verzió',
    'Inspection Date': 'Vizsgálat dátuma',
    'Legend :': 'Jelmagyarázat :',
    'Abbrev.': 'Rövidítés',
    'L': 'L',
    'DLT': 'DLT',
    'Description': 'Leírás',
    'Path Length': 'Hangút hossza',
    'Surface Dist.': 'Felületi táv.',
    'Scan ': 'Letapogatás ',
    ' Cursor': ' kurzor',
    'Value': 'Érték',
    'Peak ': 'Csúcs ',
    'Cross': 'Metszés',
    'DLT(%1 %3, %2 %4)': 'DLT(%1 %3, %2 %4)',
    'Software: %1': 'Szoftver: %1',
    ', Unit serial #: %1': ', készülék sorozatszáma: %1',
    'Inspection Report': 'Vizsgálati jegyzőkönyv',
    'Page %1': '%1. oldal',
    '(End)': '(Vége)',
    'Signal Processing*': 'Jelfeldolgozás*',
    'Gain, Ref': 'Erősítés, ref.',
    'Start/Stop Path': 'Kezdő/záró hangút',
    'Focal [Type, Dist]': 'Fókusz [típus, táv.]',
    'Start/Stop Angle': 'Kezdő/zárószög',
    'Info %1': 'Adat %1',
    'Zone Angle Range': 'Zóna szögtartománya',
    'Calibration zone angle range.': 'A kalibrációs zóna szögtartománya.',
    'Zone Angle Start': 'Zóna kezdőszöge',
    'Calibration zone starting angle.': 'A kalibrációs zóna kezdőszöge.',
    'Suggesting sampling resolution between %1 and %2.':
        'Javasolt mintavételi felbontás: %1 és %2 között.',
    '%1 samples/%3 may create large data files (sugg. under %2).':
        'A(z) %1 minta/%3 nagy adatfájlokat eredményezhet (javasolt: %2 alatt).',
    '%1 samples/%3 is a low sampling resolution (sugg. above %2).':
        'A(z) %1 minta/%3 alacsony mintavételi felbontás (javasolt: %2 felett).',
    'Save Changes': 'Változások mentése',
    'The following files have unsaved changes.  Select files to save:':
        'A következő fájlok nem mentett változásokat tartalmaznak.  Válassza ki a mentendő fájlokat:',
    'Do not Save': 'Nincs mentés',
    '<New File>': '<Új fájl>',
    'Save All': 'Összes mentése',
    'Save Selected': 'Kijelöltek mentése',
    'Layout Properties': 'Elrendezés tulajdonságai',
    "Using selected wave mode, given the current wedge (%1) and the part velocities, the refracted beam doesn't penetrate material.":
        'A kiválasztott hullámmóddal, a jelenlegi ék (%1) és a munkadarab hangsebességei mellett a megtört nyaláb nem hatol be az anyagba.',
    'Zone Beam Range': 'Zóna nyalábtartománya',
    'Zone Beam Start': 'Zóna kezdőnyalábja',
    'Box Range Depth': 'Doboz mélységtartománya',
    'Box Range Path': 'Doboz hangúttartománya',
    'Box Start Depth': 'Doboz kezdőmélysége',
    'Box Start Path': 'Doboz kezdő hangútja',
    "%1 of %2: FL %3 doesn't intersect": '%1 / %2: a(z) %3. FT nem metsz',
    'Reference Path': 'Referencia-hangút',
    'Tolerance Path': 'Tűrés-hangút',
    'The layout has no sheet %1.': 'Az elrendezésnek nincs %1. lapja.',
    'Unable to load layout: Would create too many views.':
        'Az elrendezés nem tölthető be: túl sok nézet jönne létre.',
    'Configuration details': 'Konfiguráció részletei',
    'Data Options': 'Adatbeállítások',
    'Can generate large files': 'Nagy fájlokat hozhat létre',
    'Data Format:': 'Adatformátum:',
    'Scan(s):': 'Letapogatás(ok):',
    'All scan(s)': 'Minden letapogatás',
    'Frame from:': 'Keret ettől:',
    'to:': 'eddig:',
    'FL from:': 'FT ettől:',
    'Export': 'Exportálás',
    'Export CSV to...': 'CSV exportálása ide...',
    'CSV (*.csv)': 'CSV (*.csv)',
    'Error creating report file.': 'Hiba a jegyzőkönyvfájl létrehozásakor.',
    'In Progress... Please wait...': 'Folyamatban... Kérem, várjon...',
    'Save report as...': 'Jegyzőkönyv mentése másként...',
    'Report files (*.pdf)': 'Jegyzőkönyvfájlok (*.pdf)',
    'No sizing curve of this kind.': 'Nincs ilyen fajta méretezési görbe.',
    "This sizing curve needs a fully rectified signal: set the scan's rectification to Full.":
        'Ehhez a méretezési görbéhez teljesen egyenirányított jel kell: állítsa a letapogatás egyenirányítását Teljes értékre.',
    'The scan refused this sizing curve.':
        'A letapogatás elutasította ezt a méretezési görbét.',
    'Add a DAC, DGS or TCG curve to the A-scan first (Add Cursor).':
        'Előbb adjon DAC, DGS vagy TCG görbét az A-scanhez (Kurzor hozzáadása).',
    'Unable to add a TCG point, no reference gate found.':
        'TCG-pont nem adható hozzá, nem található referenciakapu.',
    'Unable to calibrate the velocity: no view.':
        'A hangsebesség nem kalibrálható: nincs nézet.',
    'Unable to calibrate the velocity: the A-scan needs two gates, one on the echo of each reference reflector.':
        'A hangsebesség nem kalibrálható: az A-scanhez két kapu kell, mindkét referenciareflektor visszhangján egy-egy.',
    'Unable to calibrate the velocity: no echo was detected in gate %1.':
        'A hangsebesség nem kalibrálható: a(z) %1. kapuban nem észlelhető visszhang.',
    'Unable to calibrate the velocity: the echoes give %1 mm/µs, which no material has. Check the gates and the reference reflectors.':
        'A hangsebesség nem kalibrálható: a visszhangokból %1 mm/µs adódik, ami egyetlen anyagra sem jellemző. Ellenőrizze a kapukat és a referenciareflektorokat.',
    'Unable to calibrate the velocity: %1':
        'A hangsebesség nem kalibrálható: %1',
    'Unable to calibrate the velocity: the configuration refused %1 mm/µs.':
        'A hangsebesség nem kalibrálható: a konfiguráció elutasította a(z) %1 mm/µs értéket.',
    'Data Gate': 'Adatkapu',
    'Gate used for data extraction.': 'Az adatkivonáshoz használt kapu.',
    'Reference Gate': 'Referenciakapu',
    'Gate to use for reference extraction.':
        'A referenciakivonáshoz használt kapu.',
    'Rename Layout': 'Elrendezés átnevezése',
    'Do you really want to delete layout "%1" ?':
        'Biztosan törli a(z) "%1" elrendezést?',
    'Could not delete file %1': 'A(z) %1 fájl nem törölhető',
    'The probe to follow.': 'A követendő vizsgálófej.',
    'A probe cannot follow itself.': 'Egy vizsgálófej nem követheti önmagát.',
    '%1 dB': '%1 dB',
    'Views': 'Nézetek',
    'S': 'S',
    'Processing Data...': 'Adatok feldolgozása...',
    'There is no data to export.': 'Nincs exportálható adat.',
    'The values of the file are not valid.': 'A fájl értékei érvénytelenek.',
    '%1::%2(BAD)': '%1::%2(HIBÁS)',
    'Reached maximum probe quantity.':
        'Elérte a vizsgálófejek legnagyobb számát.',
    'New %1 Probe': 'Új %1 vizsgálófej',
    'Create new probe': 'Új vizsgálófej létrehozása',
    'Cannot delete the only probe left.':
        'Az egyetlen megmaradt vizsgálófej nem törölhető.',
    'Are you sure you want to delete Probe "%1"?':
        'Biztosan törli a(z) "%1" vizsgálófejet?',
    'Wedge %1': '%1. ék',
    'Reached maximum scan quantity.':
        'Elérte a letapogatások legnagyobb számát.',
    'New %1 Scan': 'Új %1 letapogatás',
    'Create new scan': 'Új letapogatás létrehozása',
    'Cannot delete the only scan left.':
        'Az egyetlen megmaradt letapogatás nem törölhető.',
    'Are you sure you want to delete Scan "%1"?':
        'Biztosan törli a(z) "%1" letapogatást?',
    'Outside the part': 'A munkadarabon kívül',
    'Cannot unlink extractors.': 'A kivonók kapcsolata nem bontható.',
    "No exit points found, can't extract box.":
        'Nem találhatók kilépési pontok, a doboz nem vonható ki.',
    "Exit points not in sync with beamQty, can't extract box.":
        'A kilépési pontok nincsenek összhangban a nyalábszámmal, a doboz nem vonható ki.',
    "This cursor can't be deleted since a view is extracted from its position.":
        'Ez a kurzor nem törölhető, mert egy nézet a pozíciójából van kivonva.',
    'Error deleting cursor.': 'Hiba a kurzor törlésekor.',
    'L-Scan View': 'L-Scan nézet',
    '# FL': 'FT #',
    'Vel': 'Hseb',
    'WDly': 'Ékkés',
    'Sen': 'Érz',
    ' Min': ' Min',
    ' Max': ' Max',
    ' Avg': ' Átl',
    ' Cur': ' Akt',
    ' ML': ' ML',
    'YXmlColorPalette error: %1': 'YXmlColorPalette hiba: %1',
    'Open CSV file': 'CSV-fájl megnyitása',
    'Generating CSV Config File...': 'CSV konfigurációs fájl készítése...',
    'Data Type': 'Adattípus',
    'Generating CSV Depth File...': 'CSV mélységfájl készítése...',
    'Config File Name': 'Konfigurációs fájl neve',
    '%1 file': '%1 fájl',
    '%1 file data frames': '%1 fájl adatkeretei',
    'An unexpected software error occured. Logs about the error were recorded. Request support if the problem persists. (%1 from %2)':
        'Váratlan szoftverhiba történt. A hibáról napló készült. Ha a probléma továbbra is fennáll, forduljon az ügyfélszolgálathoz. (%1, forrás: %2)',
    'No session found': 'Nem található munkamenet',
    'ViewData': 'ViewData',
    'Generating CSV File...': 'CSV-fájl készítése...',
})

T.update({
    'no TOFD scan reader is installed, cannot read scan "%1" of "%2"':
        'nincs telepítve TOFD letapogatás-olvasó, a(z) "%2" "%1" letapogatása nem olvasható',
    '%1 is not a TOFD scan, it has no TOFD depth axis':
        'a(z) %1 nem TOFD letapogatás, nincs TOFD mélységtengelye',
    'Index of this parameter in the list.': 'A paraméter sorszáma a listában.',
    '%1 Qty': '%1 száma',
    'Sets the quantity of %1': 'Beállítja a(z) %1 mennyiségét',
    '%1 tried to recalculate but failed, most likely one of the inputs is invalid':
        'A(z) %1 újraszámítása sikertelen, valószínűleg az egyik bemenet érvénytelen',
    'General': 'Általános',
    '400 ohms': '400 ohm',
    '50 ohms': '50 ohm',
    'Analog Filter': 'Analóg szűrő',
    'Area': 'Terület',
    'Area occupied by samples of the defect':
        'A hiba mintái által elfoglalt terület',
    'Area occupied by the annotation': 'Az annotáció által elfoglalt terület',
    'Center Depth': 'Középponti mélység',
    'Center Index': 'Középponti léptetés',
    'Center Scan': 'Középponti letapogatás',
    'Center True Depth': 'Középponti valós mélység',
    'Center of the annotation in Depth axis, considering the number of half skips':
        'Az annotáció középpontja a mélységtengelyen, a félugrások számát figyelembe véve',
    'Center of the annotation in Depth axis, without taking into account the multiple half skips':
        'Az annotáció középpontja a mélységtengelyen, a többszörös félugrások figyelembevétele nélkül',
    'Center of the annotation in Index axis':
        'Az annotáció középpontja a léptetési tengelyen',
    'Center of the annotation in Scan axis':
        'Az annotáció középpontja a letapogatási tengelyen',
    'Comment': 'Megjegyzés',
    'Comment2': 'Megjegyzés2',
    'Comment3': 'Megjegyzés3',
    'Comment4': 'Megjegyzés4',
    'Cursor Measurements': 'Kurzormérések',
    'Cursor Position': 'Kurzorpozíció',
    'Defect Measurements': 'Hibamérések',
    'Depth 1': 'Mélység 1',
    'Depth 2': 'Mélység 2',
    'Depth of the maximum amplitude in annotation area with regard to the part surface considering the number of half skips':
        'Az annotációs terület legnagyobb amplitúdójának mélysége a munkadarab felületétől, a félugrások számát figyelembe véve',
    'Depth of the maximum amplitude in annotation area with regard to the part surface. The depth does not take into account the multiple half skips.':
        'Az annotációs terület legnagyobb amplitúdójának mélysége a munkadarab felületétől. A mélység nem veszi figyelembe a többszörös félugrásokat.',
    'Digital Filter': 'Digitális szűrő',
    'End position of the defect zone in Depth axis':
        'A hibazóna végpontja a mélységtengelyen',
    'End position of the defect zone in Index axis':
        'A hibazóna végpontja a léptetési tengelyen',
    'End position of the defect zone in Scan axis':
        'A hibazóna végpontja a letapogatási tengelyen',
    'Index 1': 'Léptetés 1',
    'Index 2': 'Léptetés 2',
    'Length of the annotation in Depth axis':
        'Az annotáció hossza a mélységtengelyen',
    'Length of the annotation in Index axis':
        'Az annotáció hossza a léptetési tengelyen',
    'Length of the annotation in Scan axis':
        'Az annotáció hossza a letapogatási tengelyen',
    'Length of the defect zone in Depth axis':
        'A hibazóna hossza a mélységtengelyen',
    'Length of the defect zone in Index axis':
        'A hibazóna hossza a léptetési tengelyen',
    'Length of the defect zone in Scan axis':
        'A hibazóna hossza a letapogatási tengelyen',
    'Max D': 'Max. M',
    'Max dB REF': 'Max. dB REF',
    'Maximum amplitude in annotation area':
        'Legnagyobb amplitúdó az annotációs területen',
    'Maximum amplitude in reference dB in annotation area':
        'Legnagyobb amplitúdó referencia dB-ben az annotációs területen',
    'Maximum depth in annotation area':
        'Legnagyobb mélység az annotációs területen',
    'Mean': 'Átlag',
    'Mean amplitude in annotation area':
        'Átlagos amplitúdó az annotációs területen',
    'Min D': 'Min. M',
    'Minimum amplitude in annotation area':
        'Legkisebb amplitúdó az annotációs területen',
    'Minimum depth in annotation area':
        'Legkisebb mélység az annotációs területen',
    'Name of the view where the annotation was marked':
        'Annak a nézetnek a neve, amelyben az annotációt megjelölték',
    'Percentage of data under the bonding ratio reference specified in Measurements':
        'A Mérések alatt megadott kötésiarány-referencia alatti adatok százaléka',
    'Pulse Damping Filter': 'Impulzuscsillapító szűrő',
    'Scan 1': 'Letapogatás 1',
    'Scan 2': 'Letapogatás 2',
    'Standard Dev': 'Szórás',
    'Standard deviation statistic of amplitudes in annotation area':
        'Az amplitúdók szórása az annotációs területen',
    'Start position of the defect zone in Depth axis':
        'A hibazóna kezdőpontja a mélységtengelyen',
    'Start position of the defect zone in Index axis':
        'A hibazóna kezdőpontja a léptetési tengelyen',
    'Start position of the defect zone in Scan axis':
        'A hibazóna kezdőpontja a letapogatási tengelyen',
    'Type of annotation': 'Az annotáció típusa',
    'User comment': 'Felhasználói megjegyzés',
    'User comment 2': 'Felhasználói megjegyzés 2',
    'User comment 3': 'Felhasználói megjegyzés 3',
    'User comment 4': 'Felhasználói megjegyzés 4',
    'Δ Depth': 'Δ mélység',
    'Δ Index': 'Δ léptetés',
    'Δ Scan': 'Δ letapogatás',
    'List of %1s': '%1 lista',
    'Item quantity in list (%1) out of range (min:%2 max:%3).':
        'A lista elemszáma (%1) kívül esik a tartományon (min.:%2 max.:%3).',
    'The stored preferences are not valid.':
        'A tárolt beállítások érvénytelenek.',
    'The preferences have been corrupted.\nDefault values were restored.':
        'A beállítások megsérültek.\nAz alapértelmezett értékek vissza lettek állítva.',
    'Error loading the system preferences file':
        'Hiba a rendszerbeállítás-fájl betöltésekor',
    'The preferences could not be written to "%1".':
        'A beállítások nem írhatók ide: "%1".',
    'Error saving the system preferences file':
        'Hiba a rendszerbeállítás-fájl mentésekor',
    'Palette Ampl. %1': 'Paletta ampl. %1',
    'Amplitude of the %1 color of the palette.':
        'A paletta %1 színének amplitúdója.',
    'lowest': 'legalsó',
    'highest': 'legfelső',
    'Generating CSV Annotation File...': 'CSV annotációfájl készítése...',
    'Generating CSV Data File...': 'CSV adatfájl készítése...',
    'Loading CSV Data File...': 'CSV adatfájl betöltése...',
    'Import': 'Importálás',
    'File version too old to be imported correctly':
        'A fájl verziója túl régi a helyes importáláshoz',
    "File not in a know data format, can't be imported correctly":
        'A fájl nem ismert adatformátumú, nem importálható helyesen',
    'Palette Depth %1': 'Paletta mélység %1',
    'Depth of the %1 color of the palette.': 'A paletta %1 színének mélysége.',
    'Apply palette': 'Paletta alkalmazása',
    'Would you like to apply this palette to all %1 views?':
        'Alkalmazza ezt a palettát minden %1 nézetre?',
    'Yes, and set as Default': 'Igen, és legyen alapértelmezett',
    'Would you like to apply this palette to all %1 views in the future?':
        'Alkalmazza ezt a palettát a jövőben minden %1 nézetre?',
    'Set as Default': 'Beállítás alapértelmezettként',
    'Recording stopped because of a file error':
        'A felvétel fájlhiba miatt leállt',
    'The recording could not be completed.': 'A felvétel nem fejezhető be.',
    'cannot change crucial settings while session is active':
        'aktív munkamenet közben a kritikus beállítások nem módosíthatók',
    "%1 frames were not delivered (%2 passed by the device's buffer, %3 missing in the frame counters).":
        '%1 keret nem érkezett meg (%2 a készülék pufferében veszett el, %3 hiányzik a keretszámlálókban).',
    'Frames were lost during the acquisition.':
        'Az adatgyűjtés során keretek vesztek el.',
    'An error occured while configuring the acquisition hardware.\nContact support for help.':
        'Hiba történt az adatgyűjtő hardver konfigurálásakor.\nSegítségért forduljon az ügyfélszolgálathoz.',
    "There doesn't seem to be any acquisition devices.":
        'Úgy tűnik, nincs adatgyűjtő készülék.',
    'Could not obtain the acquisition device: ':
        'Az adatgyűjtő készülék nem érhető el: ',
    'The maximum frame rate must be above 0.':
        'A legnagyobb képkockasebességnek 0-nál nagyobbnak kell lennie.',
    'Recording stopped because of very low disk space.':
        'A felvétel a nagyon kevés szabad lemezterület miatt leállt.',
    'Critically Low Disk Space': 'Kritikusan kevés a lemezterület',
    'Scan %1 is phased-array but not a phased-array scan object.':
        'A(z) %1. letapogatás fázisvezérelt, de nem fázisvezérelt letapogatás-objektum.',
    'Scan %1 is sectorial but not a sectorial scan object.':
        'A(z) %1. letapogatás szektoriális, de nem szektoriális letapogatás-objektum.',
    'Scan %1 is linear but not a linear scan object.':
        'A(z) %1. letapogatás lineáris, de nem lineáris letapogatás-objektum.',
    "The %1 delay of focal law %2 (%3 units) does not fit the device's 12 bits.":
        'A(z) %2. fókusztörvény %1 késleltetése (%3 egység) nem fér el a készülék 12 bitjén.',
    "Element %1 of focal law %2 lies beyond the device's %3 channels and 8 multiplexer positions.":
        'A(z) %2. fókusztörvény %1. eleme kívül esik a készülék %3 csatornáján és 8 multiplexer-pozícióján.',
    'The scan list is empty: no pulse repetition period.':
        'A letapogatáslista üres: nincs impulzusismétlési periódus.',
    'The pulse repetition period must be above 0.':
        'Az impulzusismétlési periódusnak 0-nál nagyobbnak kell lennie.',
    'Scan %1 has no focal law.':
        'A(z) %1. letapogatásnak nincs fókusztörvénye.',
    'Scan %1 has an invalid sampling.':
        'A(z) %1. letapogatás mintavételezése érvénytelen.',
    'The device has no phased-array channel.':
        'A készüléknek nincs fázisvezérelt csatornája.',
    'The velocity of scan %1 must be above 0.':
        'A(z) %1. letapogatás hangsebességének 0-nál nagyobbnak kell lennie.',
    'The %1 of scan %2 cannot be given to the device.':
        'A(z) %2. letapogatás %1 értéke nem adható át a készüléknek.',
    'The pulse repetition frequency of scan %1 must be above 0.':
        'A(z) %1. letapogatás impulzusismétlési frekvenciájának 0-nál nagyobbnak kell lennie.',
})

T.update({
    'Fixed aspect ratio': 'Rögzített méretarány',
    'Toggle between fixed aspect ratio and scaled aspect ratio.':
        'Váltás a rögzített és a méretezett méretarány között.',
    'XYZ Axis': 'XYZ tengely',
    'Enable axis display.': 'A tengelyek megjelenítésének bekapcsolása.',
    'Beams': 'Nyalábok',
    'Enable beam(s) display.': 'A nyaláb(ok) megjelenítésének bekapcsolása.',
    'Beam Divergence': 'Nyalábszóródás',
    'Beam divergence coefficient used by the TOFD beam representation.':
        'A TOFD nyalábábrázolás által használt nyalábszóródási együttható.',
    'Beam to show in 3D view representation.':
        'A 3D nézetben ábrázolandó nyaláb.',
    'Bottom Ruler': 'Alsó vonalzó',
    'Enable bottom ruler display.':
        'Az alsó vonalzó megjelenítésének bekapcsolása.',
    'Circular Ruler': 'Körvonalzó',
    'Enable circular ruler display. N.B.: In L-scan, this cursor selects a specific beam.':
        'A körvonalzó megjelenítésének bekapcsolása. Megj.: L-scanben ez a kurzor egy adott nyalábot választ ki.',
    'Show DGS': 'DGS mutatása',
    'Display DGS Curve': 'DGS görbe megjelenítése',
    'Shows or hides the DGS Curve in the A-Scan.':
        'A DGS görbe megjelenítése vagy elrejtése az A-Scanben.',
    'Show DAC': 'DAC mutatása',
    'Display DAC Curve': 'DAC görbe megjelenítése',
    'Shows or hides the DAC Curve in the A-Scan view.':
        'A DAC görbe megjelenítése vagy elrejtése az A-Scan nézetben.',
    'Delay': 'Késleltetés',
    'Enable delay display.': 'A késleltetés megjelenítésének bekapcsolása.',
    'Depth/Amp Mode': 'Mélység/ampl. mód',
    'Depth/Amplitude Mode': 'Mélység/amplitúdó mód',
    'Toggles the extraction mode for the view.':
        'A nézet kivonási módjának váltása.',
    'Palette Pos.': 'Paletta helye',
    'Palette Position': 'Paletta helyzete',
    'Determine where the color palette will be displayed in view.':
        'Meghatározza, hol jelenjen meg a színpaletta a nézetben.',
    'Depth/Path Mode': 'Mélység/hangút mód',
    'Toggles the display of depth or path based measures.':
        'Váltás a mélység- és a hangútalapú mérések megjelenítése között.',
    'Dimensions': 'Méretek',
    'Enable dimensions display.': 'A méretek megjelenítésének bekapcsolása.',
    'Sets a specific viewing mode for the 3D display.':
        'A 3D megjelenítés adott nézeti módjának beállítása.',
    'Dots Grid': 'Pontrács',
    'Enable Dots grid display.': 'A pontrács megjelenítésének bekapcsolása.',
    'Elements': 'Elemek',
    'Enable element(s) display.': 'Az elem(ek) megjelenítésének bekapcsolása.',
    'View Scrolling Mode': 'Nézet görgetési módja',
    'Choose the scrolling mode of the view.':
        'Válassza ki a nézet görgetési módját.',
    'Enable envelope mode.': 'A burkológörbe mód bekapcsolása.',
    'the start angle (%1) is above the stop angle (%2). Set a start angle below the stop angle on the Scan page.':
        'a kezdőszög (%1) nagyobb a zárószögnél (%2). A Letapogatás lapon állítson be a zárószögnél kisebb kezdőszöget.',
    'the angular resolution (%1) makes no steps from the start angle (%2) to the stop angle (%3). Correct it on the Scan page.':
        'a szögfelbontás (%1) mellett nincs lépés a kezdőszögtől (%2) a zárószögig (%3). Javítsa a Letapogatás lapon.',
    'a value of the scan, of its probe or of its wedge cannot be used. Check them on the Scan, Probe and Wedge pages.':
        'a letapogatás, a vizsgálófej vagy az ék egyik értéke nem használható. Ellenőrizze a Letapogatás, a Vizsgálófej és az Ék lapon.',
    'no probe is selected for the scan. Choose one on the Scan page.':
        'a letapogatáshoz nincs vizsgálófej kiválasztva. Válasszon egyet a Letapogatás lapon.',
    'the part has no velocity for the wave mode of the scan. Enter it on the Part page or change the wave mode on the Scan page.':
        'a munkadarabnak nincs hangsebessége a letapogatás hullámmódjához. Adja meg a Munkadarab lapon, vagy változtassa meg a hullámmódot a Letapogatás lapon.',
    'the active elements (%1 to %2) do not fit the probe. Correct the first and last active elements on the Scan page.':
        'az aktív elemek (%1 – %2) nem férnek el a vizsgálófejen. Javítsa az első és az utolsó aktív elemet a Letapogatás lapon.',
    'the probe %1 has a value the calculation cannot use. Check it on the Probe page.':
        'a(z) %1 vizsgálófejnek olyan értéke van, amelyet a számítás nem tud használni. Ellenőrizze a Vizsgálófej lapon.',
    'the wedge of the probe %1 has a value the calculation cannot use. Check it on the Wedge page.':
        'a(z) %1 vizsgálófej ékének olyan értéke van, amelyet a számítás nem tud használni. Ellenőrizze az Ék lapon.',
    '%1 (%2) is not valid. Correct it on the Scan page.':
        'a(z) %1 (%2) érvénytelen. Javítsa a Letapogatás lapon.',
    'Frame Range': 'Kerettartomány',
    'Length of the zoomed area, in frame quantity.':
        'A nagyított terület hossza keretszámban.',
    'Frame Start': 'Kezdő keret',
    'First frame of the zoomed area.': 'A nagyított terület első kerete.',
    'Grids': 'Rácsok',
    'Enable grids display.': 'A rácsok megjelenítésének bekapcsolása.',
    'Enable HAZ display.':
        'A hőhatásövezet (HHZ) megjelenítésének bekapcsolása.',
    'Horizontal Grid': 'Vízszintes rács',
    'Enable horizontal grid display.':
        'A vízszintes rács megjelenítésének bekapcsolása.',
    'IFT Culling': 'IFT-levágás',
    'Keep only the samples past the IFT gate.':
        'Csak az IFT-kapu utáni minták megtartása.',
    'Left Ruler': 'Bal vonalzó',
    'Enable left ruler display.':
        'A bal vonalzó megjelenítésének bekapcsolása.',
    'Legend': 'Jelmagyarázat',
    'Enable legend display.': 'A jelmagyarázat megjelenítésének bekapcsolása.',
    'Near Field': 'Közeltér',
    'Enable near field display.': 'A közeltér megjelenítésének bekapcsolása.',
    'View Orientation': 'Nézet tájolása',
    'Choose the orientation of the view.': 'Válassza ki a nézet tájolását.',
    'Number of parts (half-skips) to display in 2D view.':
        'A 2D nézetben megjelenítendő munkadarab-szakaszok (félugrások) száma.',
    'Enable Probe Center Spacing display (TOFD only).':
        'A fejközéppont-távolság (PCS) megjelenítésének bekapcsolása (csak TOFD).',
    'View Palette': 'Nézet palettája',
    'Selects the color palette used to show the amplitude or depth in views.':
        'Kiválasztja a nézetekben az amplitúdó vagy a mélység megjelenítésére használt színpalettát.',
    'Enable part display.': 'A munkadarab megjelenítésének bekapcsolása.',
    'Part Overlay': 'Munkadarab-rávetítés',
    'Enable part overlay display.':
        'A munkadarab-rávetítés megjelenítésének bekapcsolása.',
    'Reference A-Scan': 'Referencia A-Scan',
    'Selects the Reference A-Scan to display in the view background.':
        'Kiválasztja a nézet hátterében megjelenítendő referencia A-Scant.',
    'Right Ruler': 'Jobb vonalzó',
    'Enable right ruler display.':
        'A jobb vonalzó megjelenítésének bekapcsolása.',
    'Rulers': 'Vonalzók',
    'Enable rulers display.': 'A vonalzók megjelenítésének bekapcsolása.',
    'Enable scan axis display.':
        'A letapogatási tengely megjelenítésének bekapcsolása.',
    'ScrollBar': 'Görgetősáv',
    'Scroll Bar.': 'Görgetősáv.',
    'Show B-Scan': 'B-Scan mutatása',
    'Show B-Scan data': 'B-Scan adatok mutatása',
    'Display or not the data of the B-Scan.':
        'A B-Scan adatainak megjelenítése vagy elrejtése.',
    'Enable Stream Direction display.':
        'Az áramlási irány megjelenítésének bekapcsolása.',
    'Show TCG': 'TCG mutatása',
    'Display TCG Curve': 'TCG görbe megjelenítése',
    'Shows or hides the TCG Curve in the A-Scan.':
        'A TCG görbe megjelenítése vagy elrejtése az A-Scanben.',
    'Top Ruler': 'Felső vonalzó',
    'Enable top ruler display.':
        'A felső vonalzó megjelenítésének bekapcsolása.',
    'Vertical Grid': 'Függőleges rács',
    'Enable vertical grid display.':
        'A függőleges rács megjelenítésének bekapcsolása.',
    'Orientation': 'Tájolás',
    'Point of view for the 3D display.': 'A 3D megjelenítés nézőpontja.',
    'Show Measures': 'Mérések mutatása',
    'Show Measures in View': 'Mérések mutatása a nézetben',
    'Enable the display of cursor measurement overlays in the view area.':
        'A kurzormérések rávetítésének megjelenítése a nézetterületen.',
    'Enable wedge display.': 'Az ék megjelenítésének bekapcsolása.',
    'Scan Area': 'Letapogatási terület',
    'Enable scan area display.':
        'A letapogatási terület megjelenítésének bekapcsolása.',
    'Wire Frame Display': 'Drótvázas megjelenítés',
    'Enable wire frame display. Shows only the contour of the wedge.':
        'A drótvázas megjelenítés bekapcsolása. Csak az ék körvonalát mutatja.',
    'Zoom Axis': 'Nagyítási tengely',
    'Zoom Smallest Axis factor.': 'A legkisebb tengely nagyítási tényezője.',
    'Zoom': 'Nagyítás',
    'Zoom factor.': 'Nagyítási tényező.',
    'Version': 'Verzió',
    'Version %1': 'Verzió %1',
    'Storage file "%1" Error: %2': 'Tárolófájl "%1" hiba: %2',
    'Trying to set file path (%1) on an already open file (%2)':
        'Fájl elérési út (%1) beállítási kísérlete egy már megnyitott fájlon (%2)',
    'Trying to open an already open file (%2)':
        'Kísérlet egy már megnyitott fájl (%2) megnyitására',
    'Failed to open storage (no-create mode)':
        'A tároló nem nyitható meg (létrehozás nélküli mód)',
    'Failed to open storage (%1)': 'A tároló nem nyitható meg (%1)',
    'file is empty': 'a fájl üres',
    'Invalid or corrupt file': 'Érvénytelen vagy sérült fájl',
    'Could not read file: %1': 'A fájl nem olvasható: %1',
    'File version is from a future release of software':
        'A fájlverzió a szoftver egy jövőbeli kiadásából származik',
    'unsupported compression format: %1':
        'nem támogatott tömörítési formátum: %1',
    'Could not write file: %1': 'A fájl nem írható: %1',
    'the value "%1" cannot be stored': 'a(z) "%1" érték nem tárolható',
    'Cannot read frame %1, storage is closed':
        'A(z) %1. keret nem olvasható, a tároló zárva van',
    'Cannot write frame %1, storage is closed':
        'A(z) %1. keret nem írható, a tároló zárva van',
    'Cannot write frame %1, storage is read-only':
        'A(z) %1. keret nem írható, a tároló csak olvasható',
    'Could not write frame: %1': 'A keret nem írható: %1',
    'the frame is empty': 'a keret üres',
    "the frame has %1 bytes, the container's frames have %2":
        'a keret %1 bájtos, a tároló keretei %2 bájtosak',
    "the frame's stored position lies outside the frame area":
        'a keret tárolt helyzete kívül esik a keretterületen',
    'Cannot read value (key:%1), storage is closed':
        'Az érték nem olvasható (kulcs:%1), a tároló zárva van',
})

T.update({
    'Cannot write value (key:%1), storage is closed':
        'Az érték nem írható (kulcs:%1), a tároló zárva van',
    'Cannot write value (key:%1), storage is read-only':
        'Az érték nem írható (kulcs:%1), a tároló csak olvasható',
    'Cannot begin a journal, storage is not open for writing':
        'Napló nem kezdhető, a tároló nincs írásra megnyitva',
    'Cannot begin a journal on a container that holds frames':
        'Napló nem kezdhető olyan tárolón, amely kereteket tartalmaz',
    'Part Datum': 'Munkadarab nullpont',
    'Wedge Ref': 'Ék ref.',
    'Grp Ref': 'Csoport ref.',
    'WEDGE View': 'ÉK nézet',
    'PROBE View': 'VIZSGÁLÓFEJ nézet',
    'PART View': 'MUNKADARAB nézet',
    'PLAN View': 'FELÜLNÉZET',
    'R: Radius': 'R: sugár',
    'Report Info': 'Jegyzőkönyv adatai',
    'Report Settings': 'Jegyzőkönyv beállításai',
    'Hardware Settings': 'Hardverbeállítások',
    'Menus': 'Menük',
    'GPIO/Trundler': 'GPIO/kocsi',
    'Display': 'Megjelenítés',
    'System': 'Rendszer',
    'Network': 'Hálózat',
    'Support': 'Támogatás',
    'Statistics': 'Statisztika',
    'Identifiers': 'Azonosítók',
    'Weld Geometry': 'Varratgeometria',
    'Calibration Block': 'Kalibráló próbatest',
    'Settings': 'Beállítások',
    'Adv. Settings': 'Speciális beállítások',
    'Acquisition Area': 'Adatgyűjtési terület',
    'Focusing': 'Fókuszálás',
    'Probe Connect': 'Vizsgálófej csatlakoztatása',
    'Straightening': 'Kiegyenesítés',
    'LW Removal': 'LH-eltávolítás',
    'DGS Options': 'DGS beállítások',
    'DAC Options': 'DAC beállítások',
    'Encoding Area': 'Útadós terület',
    'Probe/Wedge %1': 'Vizsgálófej/ék %1',
    'Position': 'Pozíció',
    'Measures': 'Mérések',
    'Alarm': 'Riasztás',
    'Data Extraction': 'Adatkivonás',
    'Overlays': 'Rávetítések',
    'Rulers & Grids': 'Vonalzók és rácsok',
    'Palette Properties': 'Paletta tulajdonságai',
    'Scroll & Zoom': 'Görgetés és nagyítás',
    'Graph Options': 'Grafikon beállításai',
    'New Palette': 'Új paletta',
    "Can't save palette, error: %1": 'A paletta nem menthető, hiba: %1',
    "Palette '%1' saved as '%2'.": "A(z) '%1' paletta mentve '%2' néven.",
    'Copy': 'Másolás',
    "Palette renamed to '%1'.": "A paletta új neve: '%1'.",
    'Save As New Palette': 'Mentés új palettaként',
    'Palette name:': 'Paletta neve:',
    'Palette Editor': 'Palettaszerkesztő',
    'Palette Name:': 'Paletta neve:',
    'Scale:': 'Skála:',
    'No Data': 'Nincs adat',
    'No IFT': 'Nincs IFT',
    'Save As...': 'Mentés másként...',
    'The palette has been modified.': 'A paletta módosult.',
    'Do you want to save your changes?': 'Menti a változásokat?',
    '&Discard Changes': 'Változások &elvetése',
    '&Cancel': '&Mégse',
    '&Save': '&Mentés',
    'Open Palette File': 'Palettafájl megnyitása',
    'Xml Files (*.xml)': 'XML-fájlok (*.xml)',
    'Empty palette: Palette must have at least 2 color elements.':
        'Üres paletta: a palettának legalább 2 színelemet kell tartalmaznia.',
    "Palette file '%1' loaded.": "A(z) '%1' palettafájl betöltve.",
    "Palette file '%1' could not be imported.":
        "A(z) '%1' palettafájl nem importálható.",
    'Rename Palette': 'Paletta átnevezése',
    'Save Palette As': 'Paletta mentése másként',
    'Xml files (*.xml)': 'XML-fájlok (*.xml)',
    'Load XML file.': 'XML-fájl betöltése.',
    'No Parameter file specified.': 'Nincs megadva paraméterfájl.',
    "Parameter file %1 doesn't exist.": 'A(z) %1 paraméterfájl nem létezik.',
    'Entry %1 not a file.': 'A(z) %1 bejegyzés nem fájl.',
    'Parameter file %1 is not readable.':
        'A(z) %1 paraméterfájl nem olvasható.',
    'Parameter file %1 could not be opened.':
        'A(z) %1 paraméterfájl nem nyitható meg.',
    'Parameter file %1 XML parsing error: %2 at %3:%4.':
        'A(z) %1 paraméterfájl XML-elemzési hibája: %2, hely: %3:%4.',
    'Cannot save the parameter document: "%1" is not a valid XML element name (%2).':
        'A paraméterdokumentum nem menthető: a(z) "%1" nem érvényes XML-elemnév (%2).',
    'Save %1 to XML file.': '%1 mentése XML-fájlba.',
    'Unrecovered recordings': 'Helyre nem állított felvételek',
    'Warning Messages': 'Figyelmeztető üzenetek',
    'Encoder parameters': 'Útadó paraméterei',
    'DGS Parameters': 'DGS paraméterek',
    'Weld %1': '%1. varrat',
    'Raw Data': 'Nyers adatok',
    'S%1 L-Scan': 'S%1 L-Scan',
    'S%1 S-Scan': 'S%1 S-Scan',
    'S%1 A-Scan': 'S%1 A-Scan',
    'S%1 B-Scan': 'S%1 B-Scan',
    'S%1 Thickness B-Scan': 'S%1 vastagság B-Scan',
    'S%1 C-Scan': 'S%1 C-Scan',
    'S%1 D-Scan': 'S%1 D-Scan',
    'S%1 Top View': 'S%1 felülnézet',
    'S%1 End View': 'S%1 véglapnézet',
    'S%1 TOFD': 'S%1 TOFD',
    'S%1 Merged C-Scan': 'S%1 egyesített C-Scan',
    'S%1 Merged Top View': 'S%1 egyesített felülnézet',
    'Probe %1 [Freq, Model]': '%1. vizsgálófej [frekv., típus]',
    'Wedge %1 [Velo, Model]': '%1. ék [hangseb., típus]',
    'Velocity [LW/SW]': 'Hangsebesség [L/T]',
    'S-Scan View': 'S-Scan nézet',
    'A-Scan View': 'A-Scan nézet',
    'Thickness B-Scan View': 'Vastagság B-Scan nézet',
    'C-Scan View': 'C-Scan nézet',
    'B-Scan View': 'B-Scan nézet',
    'Non-Corrected View': 'Nem korrigált nézet',
    'D-Scan View': 'D-Scan nézet',
    'TOFD View': 'TOFD nézet',
    'Encoded D-Scan View': 'Útadós D-Scan nézet',
    'Encoded TOFD View': 'Útadós TOFD nézet',
    'Encoded Top View': 'Útadós felülnézet',
    'Encoded End View': 'Útadós véglapnézet',
    'Merged C-Scan View': 'Egyesített C-Scan nézet',
    'Sensitivity Curve View': 'Érzékenységi görbe nézet',
    'TCG Calibration Curve View': 'TCG kalibrációs görbe nézet',
    'Wedge Delay Curve View': 'Ékkésleltetési görbe nézet',
})

T.update({
    'Check the angles, the focalisation and the focal distance on the Scan page.':
        'Ellenőrizze a szögeket, a fókuszálást és a fókusztávolságot a Letapogatás lapon.',
    'Correct the start and stop angles or the focalisation on the Scan page.':
        'Javítsa a kezdő- és a zárószöget vagy a fókuszálást a Letapogatás lapon.',
    'Correct the active elements on the Scan page.':
        'Javítsa az aktív elemeket a Letapogatás lapon.',
    'Lower the number of beams (the angles, the resolution or the elements) on the Scan page.':
        'Csökkentse a nyalábok számát (a szögekkel, a felbontással vagy az elemekkel) a Letapogatás lapon.',
    'Check the probe, its wedge and the part on the Probe, Wedge and Part pages.':
        'Ellenőrizze a vizsgálófejet, az ékét és a munkadarabot a Vizsgálófej, az Ék és a Munkadarab lapon.',
})

# The same source text read differently where it appears.
BY_CONTEXT.update({
    ('zel::param::Leaf', 'Index'): 'Sorszám',
})

T.update({
    'The file %1 was deleted or renamed after it was opened.\n\nSave it under a name of your choice?':
        'A(z) %1 fájlt megnyitása után törölték vagy átnevezték.\n\nMenti egy választott néven?',
    'The file %1 is open for writing in another program. What is saved there or here replaces what the other saved.':
        'A(z) %1 fájl írásra meg van nyitva egy másik programban. Amit ott vagy itt mentenek, felülírja, amit a másik mentett.',
    'Open file':
        'Fájl megnyitása',
    'The recording was saved, but it cannot be replayed.\nReason: %1':
        'A felvétel el lett mentve, de nem játszható vissza.\nOk: %1',
    'storage is not open':
        'a tároló nincs megnyitva',
    'Not enough memory to read the file':
        'Nincs elég memória a fájl beolvasásához',
    'The recording was interrupted before its first frames reached the disk':
        'A felvétel megszakadt, mielőtt az első képkockái a lemezre kerültek',
    'No frame of the recording could be recovered':
        'A felvétel egyetlen képkockája sem volt helyreállítható',
    'This item has no help page.':
        'Ehhez az elemhez nincs súgóoldal.',
    'The recording folder %1 is read-only.':
        'A(z) %1 felvételi mappa csak olvasható.',
    'Add Curve Point':
        'Görbepont hozzáadása',
    'The recording %1 could not be recovered. It is kept as %2.':
        'A(z) %1 felvételt nem sikerült helyreállítani. %2 néven megmarad.',
    'The echo in the reference gate already had a point on the curve: that point was measured again. Move the reference gate to the next echo to add a point.':
        'A referenciakapuban lévő visszhangnak már volt pontja a görbén: ezt a pontot újra megmérte. Új pont hozzáadásához tolja a referenciakaput a következő visszhangra.',
    'Unable to add TCG point, no reference gate found.':
        'Nem adható hozzá TCG-pont, nincs referenciakapu.',
    'Unable to add TCG point, no peak was detected in the reference gate %1.':
        'Nem adható hozzá TCG-pont, a(z) %1 referenciakapuban nem észlelhető csúcs.',
    'Unable to add TCG point, the previous point is still being acquired.':
        'Nem adható hozzá TCG-pont, az előző pont felvétele még folyamatban van.',
    'Unable to add TCG point, the scan keeps no TCG curve for this beam.':
        'Nem adható hozzá TCG-pont, a szkennelés ehhez a nyalábhoz nem tart TCG-görbét.',
})

# The reference corrections, the extraction questions, long work and the
# defect zone's own column headings.
T.update({
    'Enables correction of the curve shape when Gain is increased.': 'Az erősítés növelésekor korrigálja a görbe alakját.',
    'Ref Correct': 'Ref. korr.',
    'Reference Correction': 'Referenciakorrekció',
    '1 view is extracted from this view. The extracted view will be closed at the same time. Do you want to continue?': 'Ebből a nézetből 1 nézet van kiemelve. A kiemelt nézet egyidejűleg bezárul. Folytatja?',
    '%n views are extracted from this view. The extracted views will be closed at the same time. Do you want to continue?': ['Ebből a nézetből %n nézet van kiemelve. A kiemelt nézetek egyidejűleg bezárulnak. Folytatja?', 'Ebből a nézetből %n nézet van kiemelve. A kiemelt nézetek egyidejűleg bezárulnak. Folytatja?'],
    'Recovering %1...': '%1 helyreállítása...',
    'Saving %1...': '%1 mentése...',
    'Defect Zone Δ Scan': 'Hibazóna Δ letapogatás',
    'Defect Zone Δ Index': 'Hibazóna Δ léptetés',
    'Defect Zone Δ Depth': 'Hibazóna Δ mélység',
    'Defect Zone Area': 'Hibazóna terület',
})
T.update({
    'A recorded file is replayed as it was recorded: its acquisition state cannot change while it is open.': 'A rögzített fájl úgy játszódik le, ahogyan rögzítették: a mérési állapota nem változhat, amíg nyitva van.',
    'A configuration opened from a file keeps the acquisition state it was opened in while it is open.': 'A fájlból megnyitott konfiguráció megtartja azt a mérési állapotot, amelyben megnyitották, amíg nyitva van.',
})

# Why a write failed, and a recording that could not start.
T.update({
    "no space left on the disk": "nincs több szabad hely a lemezen",
    "no permission to write there": "nincs írási jogosultság ezen a helyen",
    "the disk is read-only": "a lemez írásvédett",
    "the name is too long": "a név túl hosszú",
    "the folder does not exist": "a mappa nem létezik",
    "The recording could not start: %1": "A felvétel nem indítható el: %1",
})

# A failed write named with its target and cause, and a file open for
# reading only.
T.update({
    "Could not write %1: %2": "A(z) %1 nem írható: %2",
    "Export CSV": "CSV exportálása",
    "Could not copy recording to %1: %2": "A felvétel nem másolható a(z) %1 fájlba: %2",
    "Could not copy recording to %1. Disk might be write-protected or full.": "A felvétel nem másolható a(z) %1 fájlba. Lehet, hogy a lemez írásvédett vagy megtelt.",
    "Could not overwrite file %1: %2": "A(z) %1 fájl nem írható felül: %2",
    "Could not save file %1: %2": "A(z) %1 fájl nem menthető: %2",
    "The file %1 cannot be written: %2. Nothing was saved; save it under another name with Save As.": "A(z) %1 fájl nem írható: %2. Nem történt mentés; mentse más néven a „Mentés másként” paranccsal.",
    "it is open for reading only": "csak olvasásra van megnyitva",
    "Could not import file %1: %2": "A(z) %1 fájl nem importálható: %2",
    "The file %1 cannot be written: %2.\n\nSave it under a name of your choice?": "A(z) %1 fájl nem írható: %2.\n\nMenti egy választott néven?",
    "The file %1 opens for reading only: %2. Changes can be saved under another name with Save As.": "A(z) %1 fájl csak olvasásra nyílik meg: %2. A módosítások a „Mentés másként” paranccsal más néven menthetők.",
    "Cannot write the report file %1.": "A(z) %1 jegyzőkönyvfájl nem írható.",
    "Cannot write the report file %1: %2": "A(z) %1 jegyzőkönyvfájl nem írható: %2",
})

# The low-space flag of a storage device.
T.update({
    'Low Disk Space': 'Kevés a lemezterület',
    'Low Space': 'Kevés hely',
    'Whether or not the storage device is running low on disk space.':
        'Fogy-e a lemezterület a tárolóeszközön.',
})

T.update({
    'Too small to show the view': 'Túl kicsi a nézet megjelenítéséhez',
    'the frame has %1 bytes, more than a container holds': 'a keret %1 bájtos, több, mint amit egy tároló befogad',
    'The file is too large to be read (%1 bytes)': 'A fájl túl nagy ahhoz, hogy beolvasható legyen (%1 bájt)',
})

T.update({
    'No echo to compare with the reference.': 'Nincs visszhang, amelyet a referenciával össze lehetne vetni.',
})

# A recovered recording in the list of files to save at exit.
T.update({
    'recovered, not yet saved': 'helyreállítva, még nincs mentve',
    'The following files are not saved yet or have unsaved changes.  Select files to save:':
        'A következő fájlok még nincsenek mentve, vagy nem mentett változásokat tartalmaznak.  Válassza ki a mentendő fájlokat:',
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
        'a letapogatás %1 nyalábot ad, többet, mint a készülék által megengedett %2. Csökkentse a nyalábok számát a Letapogatás lapon.',
    'the angles from %1 to %2 at a resolution of %3 make %4 beams, more than the %5 the device takes. Raise the angular resolution or narrow the angles on the Scan page.':
        'a %1 és %2 közötti szögek %3 felbontással %4 nyalábot adnak, többet, mint a készülék által megengedett %5. Növelje a szögfelbontást vagy szűkítse a szögeket a Letapogatás lapon.',
    'the active elements %1 to %2, %3 to a beam, make %4 beams, more than the %5 the device takes. Use fewer active elements or more to a beam on the Scan page.':
        'a(z) %1 – %2 aktív elemek, nyalábonként %3, %4 nyalábot adnak, többet, mint a készülék által megengedett %5. Használjon kevesebb aktív elemet vagy nyalábonként többet a Letapogatás lapon.',
})

# Why a focal law, a file open, a CSV import or a cell edit is refused.
T.update({
    "The second wedge does not follow the first: choose %1 in \"%2\" on the Geometry page.": "A második ék nem követi az elsőt: válassza a(z) %1 elemet a(z) „%2” mezőben a Geometria oldalon.",
    "The beams of the two wedges do not meet: widen \"%1\" on the Geometry page.": "A két ék nyalábjai nem találkoznak: növelje a(z) „%1” értékét a Geometria oldalon.",
    "not an Echoplan file": "nem Echoplan-fájl",
    "the file is cut short at %1 of at least %2 bytes; the index of its frames, at its end, is lost, so no frame can be shown": "a fájl %1 bájtnál megszakad a legalább %2 bájtból; a képkockák indexe, a fájl végén, elveszett, így egy képkocka sem jeleníthető meg",
    "%1 and %2 more": "%1 és további %2",
    "Reference A-Scan file imported, see A-Scan view properties panel. Rows taken: %1; rows dropped: %2 (lines %3).": "A referencia A-kép fájl importálva, lásd az A-kép nézet tulajdonságpanelét. Átvett sorok: %1; elvetett sorok: %2 (sorok: %3).",
    "File %1 has no usable data row: nothing was imported.": "A(z) %1 fájlban nincs használható adatsor: semmi sem lett importálva.",
    "Rows dropped: %1 (lines %2).": "Elvetett sorok: %1 (sorok: %2).",
    "This cannot be changed in a recorded data file.": "Ez egy rögzített adatfájlban nem módosítható.",
    "This cannot be changed while the setup is locked.": "Ez nem módosítható, amíg a beállítás zárolva van.",
    "This can only be changed during acquisition.": "Ez csak adatgyűjtés közben módosítható.",
    "This cannot be changed during acquisition: stop it first.": "Ez adatgyűjtés közben nem módosítható: először állítsa le.",
    "This cannot be changed while acquisition is paused: stop it first.": "Ez nem módosítható, amíg az adatgyűjtés szünetel: először állítsa le.",
    "This cannot be changed while recording: stop it first.": "Ez rögzítés közben nem módosítható: először állítsa le.",
})

# A recording cut short inside its index.
T.update({
    "the file is cut short at %1 bytes, inside its index, before the size of its frames: no frame can be shown": "a fájl %1 bájtnál megszakad, az indexén belül, a képkockák mérete előtt: egy képkocka sem jeleníthető meg",
    "The file %1 is cut short at %2 bytes, inside its index: its %3 frames, all whole, are shown, and it opens for reading only.": "A(z) %1 fájl %2 bájtnál megszakad, az indexén belül: a(z) %3 képkockája, mind teljes, megjelenik, és a fájl csak olvasásra nyílik meg.",
})

# The cursor page, the Save As cancel note, default names, layout names and
# the layout legend's abbreviations.
T.update({
    "Gate Adaptative Follow Peak": "Kapu adaptív csúcskövetése",
    "When enabled, the gate will attempt to reposition itself over a peak signal.": "Bekapcsolva a kapu megpróbál egy csúcsjel fölé állni.",
    "The color of the cursor.": "A kurzor színe.",
    "Gate Follow Peak": "Kapu csúcskövetése",
    "When enabled, the gate will attempt to reposition itself over a peak signal by changing position.": "Bekapcsolva a kapu a helyzetét változtatva megpróbál egy csúcsjel fölé állni.",
    "When enabled, the cursor blinks.": "Bekapcsolva a kurzor villog.",
    "When enabled, the cursor cannot be moved.": "Bekapcsolva a kurzor nem mozgatható.",
    "The unique identifier used for this cursor.": "A kurzor egyedi azonosítója.",
    "Save cancelled": "Mentés megszakítva",
    "Annotation %1": "Annotáció %1",
    "Saving %1 was cancelled; the file is as it was.": "%1 mentése megszakadt; a fájl változatlan.",
    "Phased Array": "Fázisvezérelt",
    "Phased-Array": "Fázisvezérelt",
    "Phased-Array 1D": "FV 1D",
    "Phased-Array 2D": "FV 2D",
    "P1 - Phased-Array 1D": "P1 - FV 1D",
})

BY_CONTEXT.update({
    ("Parameter::IsBlinking", "Blink"): "Villogás",
    ("Parameter::Locked", "Locked"): "Zárolva",
    ("YLayoutWidget", "3D"): "3D",
    ("YLayoutWidget", "Cfg"): "Konf.",
    ("YLayoutWidget", "Meas"): "Mér.",
    ("YLayoutFilter", "S/A"): "S/A",
    ("YLayoutFilter", "S/A/B"): "S/A/B",
    ("YLayoutFilter", "S/A/B/C"): "S/A/B/C",
    ("YLayoutFilter", "S/A/Top"): "S/A/Felülnézet",
    ("YLayoutFilter", "A/TOFD"): "A/TOFD",
    ("YLayoutFilter", "3D/Summary"): "3D/Összegzés",
    ("YLayoutFilter", "S/A/D"): "S/A/D",
    ("YLayoutFilter", "Thickness"): "Vastagság",
    ("YLayoutFilter", "A/C"): "A/C",
    ("YLayoutFilter", "Calibration"): "Kalibrálás",
    ("YLayoutFilter", "S/Merged"): "S/Egyesített",
    ("YLayoutFilter", "S/Merged Top"): "S/Egyesített felülnézet",
    ("YLayoutFilter", "%1 PA"): "%1 FV",
    ("YLayoutFilter", "%1 Conv"): "%1 hagy.",
    ("YLayoutFilter", "%1 TOFD"): "%1 TOFD",
})

# The help pages' link to their index.
BY_CONTEXT.update({
    ("HelpPageCatalogue", "Contents"): "Tartalom",
})

# Why a layout dropped on a sheet was not loaded.
T.update({
    'Unable to load layout':
        'Az elrendezés nem tölthető be',
    'Unable to load layout: It was made for other scans than those of this file.':
        'Az elrendezés nem tölthető be: más letapogatásokhoz készült, mint amelyek ebben a fájlban vannak.',
    'Unable to load layout: The file %1 no longer exists.':
        'Az elrendezés nem tölthető be: a(z) %1 fájl már nem létezik.',
})

# What a velocity calibration did to the gates of its scan.
T.update({
    '%1 moved with the velocity from start %2, width %3 to start %4, width %5.':
        '%1 a sebességgel elmozdult: kezdet %2, szélesség %3 helyett kezdet %4, szélesség %5.',
    'Its end passed the end of the range (%1) and was cut there.':
        'A vége túlnyúlt a tartomány végén (%1), és ott le lett vágva.',
})

# The built-in layouts' descriptions, shown as their tooltips.
BY_CONTEXT.update({
    ("YLayoutFilter",
     'A sectorial view and an A-scan for each phased-array scan, an A-scan for each conventional scan and a TOFD view for each TOFD scan.'):
        'Egy szektornézet és egy A-kép minden fázisvezérelt szkenneléshez, egy A-kép minden hagyományos szkenneléshez és egy TOFD-nézet minden TOFD-szkenneléshez.',
    ("YLayoutFilter",
     'Sectorial, A-scan and B-scan views of each phased-array scan following its angular cursor; A-scan and B-scan of each conventional scan; TOFD view and A-scan of each TOFD scan.'):
        'Minden fázisvezérelt szkennelés szektor-, A-kép- és B-kép-nézete, amelyek a szögkurzorát követik; minden hagyományos szkennelés A- és B-képe; minden TOFD-szkennelés TOFD-nézete és A-képe.',
    ("YLayoutFilter",
     'Sectorial, A-scan, B-scan and C-scan views of each phased-array scan, linked by its angular cursor and its A-scan gate; A-scan and C-scan of each conventional scan; TOFD view of each TOFD scan.'):
        'Minden fázisvezérelt szkennelés szektor-, A-kép-, B-kép- és C-kép-nézete, a szögkurzora és az A-képe kapuja által összekapcsolva; minden hagyományos szkennelés A- és C-képe; minden TOFD-szkennelés TOFD-nézete.',
    ("YLayoutFilter",
     'Sectorial view, A-scan and top view of each phased-array scan, the top view over the whole area its beams cover; A-scan of each conventional scan; TOFD view of each TOFD scan.'):
        'Minden fázisvezérelt szkennelés szektornézete, A-képe és felülnézete, a felülnézet a nyalábjai által lefedett teljes területről; minden hagyományos szkennelés A-képe; minden TOFD-szkennelés TOFD-nézete.',
    ("YLayoutFilter",
     'A TOFD view and its A-scan for each TOFD scan, beside the sectorial views and A-scans of the other scans.'):
        'Egy TOFD-nézet és annak A-képe minden TOFD-szkenneléshez, a többi szkennelés szektornézetei és A-képei mellett.',
    ("YLayoutFilter",
     'The main view of each scan beside the 3D overall view, the summary page and the measurement table.'):
        'Minden szkennelés fő nézete a 3D áttekintő nézet, az összesítő oldal és a mérési táblázat mellett.',
    ("YLayoutFilter",
     'Sectorial or A-scan view with the D-scan of the scan, for two-axis encoded inspections.'):
        'Szektor- vagy A-kép-nézet a szkennelés D-képével, kéttengelyes kódolású vizsgálatokhoz.',
    ("YLayoutFilter",
     'The thickness B-scan of the scan below its main view and its gated A-scan, with the minimum, maximum, mean and current thickness, for inspections with a 0 degree beam.'):
        'A szkennelés vastagság B-képe a fő nézete és kapuzott A-képe alatt, a minimális, maximális, átlagos és aktuális vastagsággal, 0 fokos nyalábbal végzett vizsgálatokhoz.',
    ("YLayoutFilter",
     'A-scan and C-scan of each conventional scan, with no sectorial view.'):
        'Minden hagyományos szkennelés A- és C-képe, szektornézet nélkül.',
    ("YLayoutFilter",
     'The calibration of a single scan: its A-scan with two gates for the echoes of the reference reflectors; for a phased-array scan also its sectorial view and the wedge delay and sensitivity curves of all its beams.'):
        'Egyetlen szkennelés kalibrálása: az A-képe két kapuval a referenciareflektorok visszhangjaihoz; fázisvezérelt szkennelésnél a szektornézete és az összes nyalábja ékkésleltetési és érzékenységi görbéi is.',
    ("YLayoutFilter",
     'The sectorial view of each phased-array scan, the A-scan of the first with the gate of the merged C-scan, and the merged C-scan and merged top view, which place every index position of a two-axis raster, of one scan or joined from several.'):
        'Minden fázisvezérelt szkennelés szektornézete, az első A-képe az egyesített C-kép kapujával, valamint az egyesített C-kép és az egyesített felülnézet, amelyek egy kéttengelyes raszter minden indexpozícióját elhelyezik, egy szkennelésből vagy többől összeillesztve.',
    ("YLayoutFilter",
     'The sectorial view and A-scan of each phased-array scan beside the merged top view of the first, which places every index position of a two-axis raster over the whole area its beams cover: the merged picture of a sectorial scan, which has no C-scan.'):
        'Minden fázisvezérelt szkennelés szektornézete és A-képe az első egyesített felülnézete mellett, amely egy kéttengelyes raszter minden indexpozícióját elhelyezi a nyalábjai által lefedett teljes területen: egy szektorszkennelés egyesített képe, amelynek nincs C-képe.',
})

# The built-in palettes' names, shown in the language and stored as named, and
# the report's view captions, which begin with the scan as the panels name it.
BY_CONTEXT.update({
    ('ColorPalette', '3-level Threshold'): '3 szintű küszöb',
    ('ColorPalette', '3-level Threshold Inverted'): 'Fordított 3 szintű küszöb',
    ('ColorPalette', 'ABF Amplitude'): 'ABF amplitúdó',
    ('ColorPalette', 'ABF Amplitude Inverted'): 'Fordított ABF amplitúdó',
    ('ColorPalette', 'Aeronautic'): 'Repülőipari',
    ('ColorPalette', 'Aeronautic Inverted'): 'Fordított repülőipari',
    ('ColorPalette', 'Cubic Law'): 'Köbös törvény',
    ('ColorPalette', 'Cubic Law Inverted'): 'Fordított köbös törvény',
    ('ColorPalette', 'Fire Ice'): 'Tűz-jég',
    ('ColorPalette', 'Fire Ice Inverted'): 'Fordított tűz-jég',
    ('ColorPalette', 'Grayscale'): 'Szürkeárnyalat',
    ('ColorPalette', 'Grayscale Inverted'): 'Fordított szürkeárnyalat',
    ('ColorPalette', 'Rainbow'): 'Szivárvány',
    ('ColorPalette', 'Rainbow Inverted'): 'Fordított szivárvány',
    ('ColorPalette', 'Spectrum'): 'Spektrum',
    ('ColorPalette', 'Spectrum Inverted'): 'Fordított spektrum',
    ('ColorPalette', 'TOFD'): 'TOFD',
    ('ColorPalette', 'TOFD Inverted'): 'Fordított TOFD',
    ('ColorPalette', 'Thermal'): 'Hőkép',
    ('ColorPalette', 'Thermal Inverted'): 'Fordított hőkép',
    ('YReportMaker', '%1 L-Scan'): '%1 L-Scan',
    ('YReportMaker', '%1 S-Scan'): '%1 S-Scan',
    ('YReportMaker', '%1 A-Scan'): '%1 A-Scan',
    ('YReportMaker', '%1 D-Scan'): '%1 D-Scan',
    ('YReportMaker', '%1 Thickness B-Scan'): '%1 vastagság B-Scan',
    ('YReportMaker', '%1 C-Scan'): '%1 C-Scan',
    ('YReportMaker', '%1 Top View'): '%1 felülnézet',
    ('YReportMaker', '%1 End View'): '%1 véglapnézet',
    ('YReportMaker', '%1 TOFD'): '%1 TOFD',
    ('YReportMaker', '%1 Merged C-Scan'): '%1 egyesített C-Scan',
    ('YReportMaker', '%1 Merged Top View'): '%1 egyesített felülnézet',
})

# The gate readings' tooltips while live.
T.update({
    'While the file plays or records, this reading is the strongest echo in the gate over the last quarter-second, and the trace shows every frame. Stopped, paused or on recorded data, it is the echo on show.': 'A fájl lejátszása vagy rögzítése közben ez az érték a kapu legerősebb visszhangja az utolsó negyed másodpercben, a görbe pedig minden képkockát mutat. Leállítva, szüneteltetve vagy rögzített adatokon a megjelenített visszhang.',
    "While the file plays or records, this reading is the gate's latest flank over the last quarter-second, and the trace shows every frame. Stopped, paused or on recorded data, it is the flank on show.": 'A fájl lejátszása vagy rögzítése közben ez az érték a kapu legutóbbi éle az utolsó negyed másodpercben, a görbe pedig minden képkockát mutat. Leállítva, szüneteltetve vagy rögzített adatokon a megjelenített él.',
})

# A file gone from where it was opened, and one without a name, at save.
T.update({
    "The file %1 was deleted or renamed after it was opened; nothing was saved. Save it with Save As.": "A(z) %1 fájlt megnyitása után törölték vagy átnevezték; semmi sem lett mentve. Mentse a „Mentés másként” paranccsal.",
    "Could not save file: file has no name": "A fájl nem menthető: a fájlnak nincs neve",
})

# A session file that is none, a gate cut at the range end in a velocity
# calibration, and the curve views named in a report.
T.update({
    "Error loading session: %1 is not a session file, or it was cut short.": "Hiba a munkamenet betöltésekor: %1 nem munkamenetfájl, vagy csonka.",
    "Its end passed the end of the range (%1) and was cut at %2.": "A vége túlnyúlt a tartomány végén (%1), és %2 értéknél le lett vágva.",
    "The gates could not be checked against the end of the range: %1": "A kapuk nem ellenőrizhetők a tartomány végéhez képest: %1",
    "%1 Sensitivity Curve": "%1 Érzékenységi görbe",
    "%1 TCG Calibration Curve": "%1 TCG kalibrációs görbe",
    "%1 Wedge Delay Curve": "%1 Ékkésleltetési görbe",
})

# The words of the cursors' reading names, between their marks and symbols.
BY_CONTEXT.update({
    ("CursorReading", "Start"): "Kezdet",
    ("CursorReading", "Stop"): "Vég",
    ("CursorReading", "Threshold"): "Küszöb",
    ("CursorReading", "Length"): "Hossz",
    ("CursorReading", "Dist"): "Táv.",
    ("CursorReading", "Mat Loss"): "Anyagveszt.",
})

# Qt's file dialog and standard buttons, as Qt's own catalogue words them
# (the program's catalogue carries them where Qt's lacks them).
BY_CONTEXT.update({
    ('QFileDialog', '%1 File'): '%1 fájl',
    ('QFileDialog', 'All files (*)'): 'Minden fájl (*)',
    ('QPlatformTheme', 'OK'): 'OK',
    ('QPlatformTheme', 'Save'): 'Mentés',
    ('QPlatformTheme', 'Save All'): 'Összes mentése',
    ('QPlatformTheme', 'Open'): 'Megnyitás',
    ('QPlatformTheme', '&Yes'): '&Igen',
    ('QPlatformTheme', 'Yes to &All'): 'Igen, &mindre',
    ('QPlatformTheme', '&No'): '&Nem',
    ('QPlatformTheme', 'N&o to All'): 'Nem, min&dre',
    ('QPlatformTheme', 'Abort'): 'Megszakítás',
    ('QPlatformTheme', 'Retry'): 'Újra',
    ('QPlatformTheme', 'Ignore'): 'Mellőzés',
    ('QPlatformTheme', 'Close'): 'Bezárás',
    ('QPlatformTheme', 'Cancel'): 'Mégse',
    ('QPlatformTheme', 'Discard'): 'Eldobás',
    ('QPlatformTheme', 'Help'): 'Súgó',
    ('QPlatformTheme', 'Apply'): 'Alkalmaz',
    ('QPlatformTheme', 'Reset'): 'Visszaállítás',
    ('QPlatformTheme', 'Restore Defaults'): 'Alapértelmezések visszaállítása',
})

# Why a session file cannot be loaded.
T.update({
    'the session file %1 does not exist: it was moved, renamed or deleted.':
        'a(z) %1 munkamenetfájl nem létezik: áthelyezték, átnevezték vagy törölték.',
    '%1 is a folder, not a session file.':
        'a(z) %1 egy mappa, nem munkamenetfájl.',
    'the session file %1 cannot be read: %2.':
        'a(z) %1 munkamenetfájl nem olvasható: %2.',
})

# The curve cursors' dB reading.
T.update({
    'The echo against the curve at the reference gain, compensated for the gain above it. With reference correction off the curve is drawn at the reference gain.':
        'A visszhang a görbéhez képest a referenciaerősítésen, a fölötte lévő erősítéssel kompenzálva. Referenciakorrekció nélkül a görbe a referenciaerősítésen jelenik meg.',
})

T.update({
    "The file was cut short while it was read, at %1 of %2 bytes": "A fájl olvasás közben megrövidült, %2 bájtból %1 bájtnál",
    "The recording %1 could not be recovered and stays where it is: %2": "A(z) %1 felvételt nem sikerült helyreállítani, és ott marad, ahol van: %2",
})

# A header that cannot be used; a data file cut short while it is open.
T.update({
    "the header of an old-format file gives version %1; old-format files have version 1 or 2": "egy régi formátumú fájl fejléce %1. verziót ad meg; a régi formátumú fájlok verziója 1 vagy 2",
    "the file was cut short at %1 bytes while it was open: the frames past that are gone": "a fájlt %1 bájtnál megrövidítették, miközben nyitva volt: az ezután következő képkockák elvesztek",
    "A frame of the file cannot be read.\n%1": "A fájl egy képkockája nem olvasható.\n%1",
    "Read Error": "Olvasási hiba",
})

T.update({
    "The emulated device did not find its data file %1 in any of these places:\n%2":
        "Az emulált eszköz a(z) %1 adatfájlt egyik helyen sem találta:\n%2",
})

# A set-up saved over an unsaved recording; a take saved with its own set-up.
T.update({
    "The set-up was saved to %1.\n\nThe recording is not saved yet: save it as a data file (*.utdata) to keep it.": "A beállítás mentve ide: %1.\n\nA felvétel még nincs mentve: mentse adatfájlként (*.utdata), hogy megmaradjon.",
    "Recording not saved": "A felvétel nincs mentve",
    "The recording was saved to %1 with the set-up it was recorded with. Changed after it stopped, and not part of it: %2.": "A felvétel a rögzítéskori beállítással mentve ide: %1. A leállítás után módosítva, és nem része: %2.",
    "Recording saved": "Felvétel mentve",
})
