<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>List_Member</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Reference %1</source>
        <translation>Référence %1</translation>
    </message>
    <message>
        <source>Ch. A</source>
        <translation>Voie A</translation>
    </message>
    <message>
        <source>Ch. B</source>
        <translation>Voie B</translation>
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
        <translation>Aucun</translation>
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
        <translation>10 paliers</translation>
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
        <translation>Traducteur 1D avec élément 2D.</translation>
    </message>
    <message>
        <source>1D rotation angle not supported.</source>
        <translation>Angle de rotation 1D non pris en charge.</translation>
    </message>
    <message>
        <source>1D skew angle not supported.</source>
        <translation>Angle de biais 1D non pris en charge.</translation>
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
        <translation>Balayage linéaire 2D non pris en charge.</translation>
    </message>
    <message>
        <source>30 FBH Resolution Block</source>
        <translation>Bloc de résolution 30 FBH</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>Vue 3D</translation>
    </message>
    <message>
        <source>4-Step</source>
        <translation>4 paliers</translation>
    </message>
    <message>
        <source>5-Step</source>
        <translation>5 paliers</translation>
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
        <translation>ACCP niveau II</translation>
    </message>
    <message>
        <source>ACCP Level III</source>
        <translation>ACCP niveau III</translation>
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
        <translation>ASNT END niveau III</translation>
    </message>
    <message>
        <source>ASTM E317, Hori &amp; Verti. Lin.</source>
        <translation>ASTM E317, lin. horiz. et vert.</translation>
    </message>
    <message>
        <source>ASTM E317, Resolution</source>
        <translation>ASTM E317, résolution</translation>
    </message>
    <message>
        <source>AWS</source>
        <translation>AWS</translation>
    </message>
    <message>
        <source>AWS Resolution</source>
        <translation>Résolution AWS</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolu</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Accepté</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Alarm 1 Inverted</source>
        <translation>Alarme 1 inversée</translation>
    </message>
    <message>
        <source>Alarm 1 On</source>
        <translation>Alarme 1 active</translation>
    </message>
    <message>
        <source>Alarm 2 Inverted</source>
        <translation>Alarme 2 inversée</translation>
    </message>
    <message>
        <source>Alarm 2 On</source>
        <translation>Alarme 2 active</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>All Probe</source>
        <translation>Tout le traducteur</translation>
    </message>
    <message>
        <source>All elements are de-activated.</source>
        <translation>Tous les éléments sont désactivés.</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Alphabetical</source>
        <translation>Alphabétique</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Amplitude Mode</source>
        <translation>Mode amplitude</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Angles not in same quadrant.</source>
        <translation>Angles dans des quadrants différents.</translation>
    </message>
    <message>
        <source>Angular</source>
        <translation>Angulaire</translation>
    </message>
    <message>
        <source>Angular Box</source>
        <translation>Boîte angulaire</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto: 1:2</source>
        <translation>Auto : 1:2</translation>
    </message>
    <message>
        <source>Auto: 5.0 MHz</source>
        <translation>Auto : 5.0 MHz</translation>
    </message>
    <message>
        <source>Auto: Mid (2.1-9.1 MHz)</source>
        <translation>Auto : moyen (2.1-9.1 MHz)</translation>
    </message>
    <message>
        <source>Automated</source>
        <translation>Automatisé</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Averaging</source>
        <translation>Moyennage</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Axial</translation>
    </message>
    <message>
        <source>Axial Concave</source>
        <translation>Axial concave</translation>
    </message>
    <message>
        <source>Axial Convex</source>
        <translation>Axial convexe</translation>
    </message>
    <message>
        <source>B-scan</source>
        <translation>B-Scan</translation>
    </message>
    <message>
        <source>B-scan Corrected</source>
        <translation>B-Scan corrigé</translation>
    </message>
    <message>
        <source>Back Wall</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Beam View</source>
        <translation>Vue faisceau</translation>
    </message>
    <message>
        <source>Beam exit point outside wedge.</source>
        <translation>Point d'émergence du faisceau hors du sabot.</translation>
    </message>
    <message>
        <source>Beam reflected back into wedge.</source>
        <translation>Faisceau réfléchi dans le sabot.</translation>
    </message>
    <message>
        <source>Berylium</source>
        <translation>Béryllium</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Bottom Left Column</source>
        <translation>Colonne en bas à gauche</translation>
    </message>
    <message>
        <source>Bottom Left Row</source>
        <translation>Ligne en bas à gauche</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Bottom Right Column</source>
        <translation>Colonne en bas à droite</translation>
    </message>
    <message>
        <source>Bottom Right Row</source>
        <translation>Ligne en bas à droite</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Bas-gauche</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Bas-droite</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Boîte</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Laiton</translation>
    </message>
    <message>
        <source>Broad (0.2-20.0 MHz)</source>
        <translation>Large (0.2-20.0 MHz)</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronze</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marron</translation>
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
        <translation>Fichier CSV</translation>
    </message>
    <message>
        <source>CSWIP</source>
        <translation>CSWIP</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>Cadmium</translation>
    </message>
    <message>
        <source>Calden</source>
        <translation>Calden</translation>
    </message>
    <message>
        <source>Cartesian</source>
        <translation>Cartésien</translation>
    </message>
    <message>
        <source>Cartesian Extractor</source>
        <translation>Extracteur cartésien</translation>
    </message>
    <message>
        <source>Ch. A RX</source>
        <translation>Voie A R</translation>
    </message>
    <message>
        <source>Ch. A TX/RX</source>
        <translation>Voie A E/R</translation>
    </message>
    <message>
        <source>Ch. B RX</source>
        <translation>Voie B R</translation>
    </message>
    <message>
        <source>Ch. B TX/RX</source>
        <translation>Voie B E/R</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>En charge</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Circulaire</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Circonférentiel</translation>
    </message>
    <message>
        <source>Circumference Concave</source>
        <translation>Circonférentiel concave</translation>
    </message>
    <message>
        <source>Circumference Convex</source>
        <translation>Circonférentiel convexe</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Constant Depth</source>
        <translation>Profondeur constante</translation>
    </message>
    <message>
        <source>Constant Offset</source>
        <translation>Décalage constant</translation>
    </message>
    <message>
        <source>Constant Path</source>
        <translation>Parcours constant</translation>
    </message>
    <message>
        <source>Constant dB</source>
        <translation>dB constant</translation>
    </message>
    <message>
        <source>Conventional</source>
        <translation>Conventionnel</translation>
    </message>
    <message>
        <source>Convex limits reached.</source>
        <translation>Limites convexes atteintes.</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Cuivre</translation>
    </message>
    <message>
        <source>Copy To</source>
        <translation>Copier vers</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>Corrected Box</source>
        <translation>Boîte corrigée</translation>
    </message>
    <message>
        <source>Corrected Cumul Frame</source>
        <translation>Trame cumulée corrigée</translation>
    </message>
    <message>
        <source>Cross hair</source>
        <translation>Réticule</translation>
    </message>
    <message>
        <source>Cumul FL</source>
        <translation>LF cumulée</translation>
    </message>
    <message>
        <source>Cumul Frame</source>
        <translation>Trame cumulée</translation>
    </message>
    <message>
        <source>Cumul Sample</source>
        <translation>Échantillon cumulé</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Curseur</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Custom U/J</source>
        <translation>U/J personnalisé</translation>
    </message>
    <message>
        <source>Custom V/Bevel</source>
        <translation>V/chanfrein personnalisé</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personnalisé...</translation>
    </message>
    <message>
        <source>Cut angle sides equal.</source>
        <translation>Côtés de l'angle de coupe égaux.</translation>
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
        <translation>Curseur DAC</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>DD-MM-YY</source>
        <translation>JJ-MM-AA</translation>
    </message>
    <message>
        <source>DGS</source>
        <translation>DGS</translation>
    </message>
    <message>
        <source>DGS Cursor</source>
        <translation>Curseur DGS</translation>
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
        <translation>Données</translation>
    </message>
    <message>
        <source>Date Stamped</source>
        <translation>Horodaté</translation>
    </message>
    <message>
        <source>Date modified</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Dependency Forwarder</source>
        <translation>Relais de dépendance</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Depth Mode</source>
        <translation>Mode profondeur</translation>
    </message>
    <message>
        <source>Depth SDH</source>
        <translation>Profondeur TGL</translation>
    </message>
    <message>
        <source>Differential</source>
        <translation>Différentiel</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>En décharge</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Double U</source>
        <translation>Double U</translation>
    </message>
    <message>
        <source>Double V</source>
        <translation>Double V</translation>
    </message>
    <message>
        <source>Down Stream</source>
        <translation>Aval</translation>
    </message>
    <message>
        <source>Downstream</source>
        <translation>Aval</translation>
    </message>
    <message>
        <source>Dual Crystal</source>
        <translation>Double élément</translation>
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
        <translation>Est</translation>
    </message>
    <message>
        <source>Element outside wedge.</source>
        <translation>Élément hors du sabot.</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Émulateur</translation>
    </message>
    <message>
        <source>Encoded B-scan</source>
        <translation>B-Scan codé</translation>
    </message>
    <message>
        <source>Encoded C-scan</source>
        <translation>C-Scan codé</translation>
    </message>
    <message>
        <source>Encoded D-scan</source>
        <translation>D-Scan codé</translation>
    </message>
    <message>
        <source>Encoded End</source>
        <translation>Vue de bout codée</translation>
    </message>
    <message>
        <source>Encoded TOFD</source>
        <translation>TOFD codé</translation>
    </message>
    <message>
        <source>Encoded Top</source>
        <translation>Vue de dessus codée</translation>
    </message>
    <message>
        <source>Encoder Stamped</source>
        <translation>Repéré par codeur</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Bout</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>F-F</source>
        <translation>F-F</translation>
    </message>
    <message>
        <source>Facing</source>
        <translation>Face à face</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>Chemin du fichier</translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation>Filtré</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Flat Bottom Hole</source>
        <translation>Trou à fond plat</translation>
    </message>
    <message>
        <source>Focal Law</source>
        <translation>Loi focale</translation>
    </message>
    <message>
        <source>Focus behind wedge offset.</source>
        <translation>Focalisation derrière le décalage du sabot.</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Premier plan</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Trame</translation>
    </message>
    <message>
        <source>Frame Extractor</source>
        <translation>Extracteur de trame</translation>
    </message>
    <message>
        <source>Frame Object</source>
        <translation>Objet trame</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Main levée</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Complet</translation>
    </message>
    <message>
        <source>Full Path</source>
        <translation>Parcours complet</translation>
    </message>
    <message>
        <source>Full Time</source>
        <translation>Temps complet</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Chargée</translation>
    </message>
    <message>
        <source>Function received invalid arguments.</source>
        <translation>La fonction a reçu des arguments invalides.</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Porte</translation>
    </message>
    <message>
        <source>Gate Alarm 1</source>
        <translation>Alarme de porte 1</translation>
    </message>
    <message>
        <source>Gate Alarm 2</source>
        <translation>Alarme de porte 2</translation>
    </message>
    <message>
        <source>Geometry View</source>
        <translation>Vue géométrie</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Glass (plate)</source>
        <translation>Verre (plaque)</translation>
    </message>
    <message>
        <source>Glycerine</source>
        <translation>Glycérine</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Graphite/Epoxy</source>
        <translation>Graphite/époxy</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Grid Position</source>
        <translation>Position de grille</translation>
    </message>
    <message>
        <source>Half Path</source>
        <translation>Demi-parcours</translation>
    </message>
    <message>
        <source>Half Time</source>
        <translation>Demi-temps</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Masqué</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>High (4.25-19.0 MHz)</source>
        <translation>Haut (4.25-19.0 MHz)</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Horizontal Left</source>
        <translation>Horizontal gauche</translation>
    </message>
    <message>
        <source>Horizontal Right</source>
        <translation>Horizontal droite</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hongrois</translation>
    </message>
    <message>
        <source>Hyperbolic</source>
        <translation>Hyperbolique</translation>
    </message>
    <message>
        <source>IFT Gate</source>
        <translation>Porte IFT</translation>
    </message>
    <message>
        <source>IIW A2</source>
        <translation>IIW A2</translation>
    </message>
    <message>
        <source>IIW-Type 1</source>
        <translation>IIW type 1</translation>
    </message>
    <message>
        <source>IIW-Type 2</source>
        <translation>IIW type 2</translation>
    </message>
    <message>
        <source>IOW Beam Profile</source>
        <translation>Profil de faisceau IOW</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>Fichiers image</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Impérial</translation>
    </message>
    <message>
        <source>Inconel</source>
        <translation>Inconel</translation>
    </message>
    <message>
        <source>Incremental</source>
        <translation>Incrémental</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Index Encoder</source>
        <translation>Codeur d'indexation</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Inside Pipe</source>
        <translation>Intérieur du tube</translation>
    </message>
    <message>
        <source>Inspection3D</source>
        <translation>Inspection 3D</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interne</translation>
    </message>
    <message>
        <source>Invalid focalisation for scan.</source>
        <translation>Focalisation invalide pour le scan.</translation>
    </message>
    <message>
        <source>Invalid scan type.</source>
        <translation>Type de scan invalide.</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Fer</translation>
    </message>
    <message>
        <source>Iron, cast</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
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
        <translation>Garder le max.</translation>
    </message>
    <message>
        <source>L-scan</source>
        <translation>L-Scan</translation>
    </message>
    <message>
        <source>LW Velocity</source>
        <translation>Vitesse OL</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Plomb</translation>
    </message>
    <message>
        <source>Leading Flank</source>
        <translation>Flanc avant</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>Feuille</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Level I</source>
        <translation>Niveau I</translation>
    </message>
    <message>
        <source>Level II</source>
        <translation>Niveau II</translation>
    </message>
    <message>
        <source>Level III</source>
        <translation>Niveau III</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Bleu clair</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Linear Fast</source>
        <translation>Linéaire rapide</translation>
    </message>
    <message>
        <source>Linear Medium</source>
        <translation>Linéaire moyen</translation>
    </message>
    <message>
        <source>Linear P&amp;C</source>
        <translation>Linéaire E-R</translation>
    </message>
    <message>
        <source>Linear PE</source>
        <translation>Linéaire PE</translation>
    </message>
    <message>
        <source>Linear Slow</source>
        <translation>Linéaire lent</translation>
    </message>
    <message>
        <source>Linear element mismatch.</source>
        <translation>Éléments linéaires incohérents.</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Long</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Low (0.24-7.3 MHz)</source>
        <translation>Bas (0.24-7.3 MHz)</translation>
    </message>
    <message>
        <source>MM-DD-YY</source>
        <translation>MM-JJ-AA</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnésium</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Merged C-Scan</source>
        <translation>C-Scan fusionné</translation>
    </message>
    <message>
        <source>Merged C-Scan Encoded</source>
        <translation>C-Scan fusionné codé</translation>
    </message>
    <message>
        <source>Merged End</source>
        <translation>Vue de bout fusionnée</translation>
    </message>
    <message>
        <source>Merged End Encoded</source>
        <translation>Vue de bout fusionnée codée</translation>
    </message>
    <message>
        <source>Merged Side</source>
        <translation>Vue de côté fusionnée</translation>
    </message>
    <message>
        <source>Merged Top</source>
        <translation>Vue de dessus fusionnée</translation>
    </message>
    <message>
        <source>Merged Top Encoded</source>
        <translation>Vue de dessus fusionnée codée</translation>
    </message>
    <message>
        <source>Metal Path</source>
        <translation>Parcours dans le métal</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>Mid (2.1-9.1 MHz)</source>
        <translation>Moyen (2.1-9.1 MHz)</translation>
    </message>
    <message>
        <source>Mini IIW-2</source>
        <translation>Mini IIW-2</translation>
    </message>
    <message>
        <source>Mini Resolution</source>
        <translation>Mini résolution</translation>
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
        <translation>Incohérence entre le point de focalisation et le point d'émergence du faisceau.</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Mono Circular</source>
        <translation>Mono circulaire</translation>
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
        <translation>Mono carré</translation>
    </message>
    <message>
        <source>Mono, Full Rectified</source>
        <translation>Mono, redressé complet</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Déplacer vers</translation>
    </message>
    <message>
        <source>Navships Test</source>
        <translation>Essai Navships</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>Nickel</translation>
    </message>
    <message>
        <source>No TOFD</source>
        <translation>Sans TOFD</translation>
    </message>
    <message>
        <source>No TOFD, Full Rectified</source>
        <translation>Sans TOFD, redressé complet</translation>
    </message>
    <message>
        <source>No Type</source>
        <translation>Sans type</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Aucune donnée</translation>
    </message>
    <message>
        <source>No interface</source>
        <translation>Aucune interface</translation>
    </message>
    <message>
        <source>No probes for scan.</source>
        <translation>Aucun traducteur pour le scan.</translation>
    </message>
    <message>
        <source>No solution found.</source>
        <translation>Aucune solution trouvée.</translation>
    </message>
    <message>
        <source>Non-corrected S-scan</source>
        <translation>S-Scan non corrigé</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>Numerical</source>
        <translation>Numérique</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Outside Pipe</source>
        <translation>Extérieur du tube</translation>
    </message>
    <message>
        <source>Overall View</source>
        <translation>Vue d'ensemble</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>T1</translation>
    </message>
    <message>
        <source>P1 - Mono Circular Ch. A TX/RX</source>
        <translation>T1 - Mono circulaire voie A E/R</translation>
    </message>
    <message>
        <source>P1 - Mono Square Ch. A TX/RX</source>
        <translation>T1 - Mono carré voie A E/R</translation>
    </message>
    <message>
        <source>P1 - Phased-Array 1D</source>
        <translation>T1 - Multiéléments 1D</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>PA Probe</source>
        <translation>Traducteur PA</translation>
    </message>
    <message>
        <source>PA, Full Rectified</source>
        <translation>PA, redressé complet</translation>
    </message>
    <message>
        <source>PA, Full Rectified with Wedge</source>
        <translation>PA, redressé complet avec sabot</translation>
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
        <translation>Groupe de paramètres</translation>
    </message>
    <message>
        <source>Param List</source>
        <translation>Liste de paramètres</translation>
    </message>
    <message>
        <source>Part Reference</source>
        <translation>Référence pièce</translation>
    </message>
    <message>
        <source>Part View</source>
        <translation>Vue pièce</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Partiel</translation>
    </message>
    <message>
        <source>Path Mode</source>
        <translation>Mode parcours</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Pic</translation>
    </message>
    <message>
        <source>PeakHold</source>
        <translation>Maintien du pic</translation>
    </message>
    <message>
        <source>Pending Charge</source>
        <translation>Charge en attente</translation>
    </message>
    <message>
        <source>Pending Discharge</source>
        <translation>Décharge en attente</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Phased Array</source>
        <translation>Multiéléments</translation>
    </message>
    <message>
        <source>Phased-Array</source>
        <translation>Multiéléments</translation>
    </message>
    <message>
        <source>Phased-Array 1D</source>
        <translation>Multiéléments 1D</translation>
    </message>
    <message>
        <source>Phased-Array 2D</source>
        <translation>Multiéléments 2D</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Plan View</source>
        <translation>Vue en plan</translation>
    </message>
    <message>
        <source>Planar</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Plaque</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positif</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Traducteur</translation>
    </message>
    <message>
        <source>Probe View</source>
        <translation>Vue traducteur</translation>
    </message>
    <message>
        <source>Probe spacing must be smaller than the diameter.</source>
        <translation>L'écartement des traducteurs doit être inférieur au diamètre.</translation>
    </message>
    <message>
        <source>Probe1d</source>
        <translation>Traducteur 1D</translation>
    </message>
    <message>
        <source>Probe2d</source>
        <translation>Traducteur 2D</translation>
    </message>
    <message>
        <source>ProbeMono</source>
        <translation>Traducteur mono</translation>
    </message>
    <message>
        <source>ProbeMonoCircular</source>
        <translation>Traducteur mono circulaire</translation>
    </message>
    <message>
        <source>Pulse Trig</source>
        <translation>Décl. impulsion</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Quadrature</source>
        <translation>Quadrature</translation>
    </message>
    <message>
        <source>RX Delay Histogram</source>
        <translation>Histogramme des retards R</translation>
    </message>
    <message>
        <source>RX side</source>
        <translation>Côté R</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Record State</source>
        <translation>État d'enregistrement</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rectangulaire</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Ref</source>
        <translation>Réf.</translation>
    </message>
    <message>
        <source>Ref. A-Scan</source>
        <translation>A-Scan de réf.</translation>
    </message>
    <message>
        <source>Reject State</source>
        <translation>État de rejet</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>À distance</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>RunTime-Input</source>
        <translation>Entrée d'exécution</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Exécution</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>S/L-scan</source>
        <translation>S/L-Scan</translation>
    </message>
    <message>
        <source>S1 - Sectorial PE Gain</source>
        <translation>S1 - Sectoriel PE Gain</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>SC</translation>
    </message>
    <message>
        <source>SW Velocity</source>
        <translation>Vitesse OT</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Scan &amp; Index Axes</source>
        <translation>Axes de balayage et d'indexation</translation>
    </message>
    <message>
        <source>Scan Axis Only</source>
        <translation>Axe de balayage seul</translation>
    </message>
    <message>
        <source>Scan Encoder</source>
        <translation>Codeur de balayage</translation>
    </message>
    <message>
        <source>Scan Trig</source>
        <translation>Décl. balayage</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d'écran</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Défilement</translation>
    </message>
    <message>
        <source>Scrolling B-scan</source>
        <translation>B-Scan défilant</translation>
    </message>
    <message>
        <source>Scrolling C-scan</source>
        <translation>C-Scan défilant</translation>
    </message>
    <message>
        <source>Scrolling D-scan</source>
        <translation>D-Scan défilant</translation>
    </message>
    <message>
        <source>Scrolling End</source>
        <translation>Vue de bout défilante</translation>
    </message>
    <message>
        <source>Scrolling TOFD</source>
        <translation>TOFD défilant</translation>
    </message>
    <message>
        <source>Scrolling Thickness B-Scan</source>
        <translation>B-Scan d'épaisseur défilant</translation>
    </message>
    <message>
        <source>Scrolling Top</source>
        <translation>Vue de dessus défilante</translation>
    </message>
    <message>
        <source>Sectorial</source>
        <translation>Sectoriel</translation>
    </message>
    <message>
        <source>Sectorial P&amp;C</source>
        <translation>Sectoriel E-R</translation>
    </message>
    <message>
        <source>Sectorial PE</source>
        <translation>Sectoriel PE</translation>
    </message>
    <message>
        <source>Sensitivity Curve</source>
        <translation>Courbe de sensibilité</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Court</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Côté</translation>
    </message>
    <message>
        <source>Side Drilled Hole</source>
        <translation>Trou génératrice latérale</translation>
    </message>
    <message>
        <source>Sider</source>
        <translation>Latéral</translation>
    </message>
    <message>
        <source>Siders</source>
        <translation>Latéraux</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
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
        <translation>Slovaque</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Lisse</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sud</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Étendue</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Spherical Shaped Hole</source>
        <translation>Trou sphérique</translation>
    </message>
    <message>
        <source>Spike</source>
        <translation>Pointe</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation>Taches</translation>
    </message>
    <message>
        <source>Square-Wave</source>
        <translation>Onde carrée</translation>
    </message>
    <message>
        <source>Stacking</source>
        <translation>Empilement</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Acier</translation>
    </message>
    <message>
        <source>Steel, 1020</source>
        <translation>Acier, 1020</translation>
    </message>
    <message>
        <source>Steel, 1095</source>
        <translation>Acier, 1095</translation>
    </message>
    <message>
        <source>Steel, 302</source>
        <translation>Acier, 302</translation>
    </message>
    <message>
        <source>Steel, 347</source>
        <translation>Acier, 347</translation>
    </message>
    <message>
        <source>Steel, 410</source>
        <translation>Acier, 410</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Suppressive</source>
        <translation>Suppressif</translation>
    </message>
    <message>
        <source>TCG</source>
        <translation>TCG</translation>
    </message>
    <message>
        <source>TCG Calibration Curve</source>
        <translation>Courbe d'étalonnage TCG</translation>
    </message>
    <message>
        <source>TCG Cursor</source>
        <translation>Curseur TCG</translation>
    </message>
    <message>
        <source>TOFD</source>
        <translation>TOFD</translation>
    </message>
    <message>
        <source>TOFD probes must be on wedges.</source>
        <translation>Les traducteurs TOFD doivent être sur des sabots.</translation>
    </message>
    <message>
        <source>TX Delay Histogram</source>
        <translation>Histogramme des retards E</translation>
    </message>
    <message>
        <source>TX side</source>
        <translation>Côté E</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Thickness B-Scan</source>
        <translation>B-Scan d'épaisseur</translation>
    </message>
    <message>
        <source>Time Based</source>
        <translation>Temporel</translation>
    </message>
    <message>
        <source>Tipsy Step</source>
        <translation>Pas incliné</translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation>Titane</translation>
    </message>
    <message>
        <source>Too few activated elements for linear scan.</source>
        <translation>Trop peu d'éléments actifs pour un balayage linéaire.</translation>
    </message>
    <message>
        <source>Too many activated elements for linear scan.</source>
        <translation>Trop d'éléments actifs pour un balayage linéaire.</translation>
    </message>
    <message>
        <source>Too many elements.</source>
        <translation>Trop d'éléments.</translation>
    </message>
    <message>
        <source>Too many focal laws.</source>
        <translation>Trop de lois focales.</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Top Left Row</source>
        <translation>Ligne en haut à gauche</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Top Right Column</source>
        <translation>Colonne en haut à droite</translation>
    </message>
    <message>
        <source>Top Right Row</source>
        <translation>Ligne en haut à droite</translation>
    </message>
    <message>
        <source>Top left Column</source>
        <translation>Colonne en haut à gauche</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>Haut-gauche</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Haut-droite</translation>
    </message>
    <message>
        <source>Trundler 2</source>
        <translation>Chariot 2</translation>
    </message>
    <message>
        <source>Two wedges are incompatible.</source>
        <translation>Les deux sabots sont incompatibles.</translation>
    </message>
    <message>
        <source>Type MAB Mini Angle Beam</source>
        <translation>Type MAB mini faisceau d'angle</translation>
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
        <translation>Traducteur UT</translation>
    </message>
    <message>
        <source>Unipolar+</source>
        <translation>Unipolaire+</translation>
    </message>
    <message>
        <source>Unipolar-</source>
        <translation>Unipolaire-</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Up Stream</source>
        <translation>Amont</translation>
    </message>
    <message>
        <source>Upstream</source>
        <translation>Amont</translation>
    </message>
    <message>
        <source>V1/5 (A2) Calibration</source>
        <translation>Étalonnage V1/5 (A2)</translation>
    </message>
    <message>
        <source>V2 (A4) Calibration</source>
        <translation>Étalonnage V2 (A4)</translation>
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
        <translation>Vertical bas</translation>
    </message>
    <message>
        <source>Vertical Top</source>
        <translation>Vertical haut</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Visuel</translation>
    </message>
    <message>
        <source>Visual+remote</source>
        <translation>Visuel + à distance</translation>
    </message>
    <message>
        <source>Wedge</source>
        <translation>Sabot</translation>
    </message>
    <message>
        <source>Wedge Delay Curve</source>
        <translation>Courbe de retard sabot</translation>
    </message>
    <message>
        <source>Wedge Reference</source>
        <translation>Référence sabot</translation>
    </message>
    <message>
        <source>Wedge View</source>
        <translation>Vue sabot</translation>
    </message>
    <message>
        <source>Wedge length must be smaller than the diameter.</source>
        <translation>La longueur du sabot doit être inférieure au diamètre.</translation>
    </message>
    <message>
        <source>Wedge width must be smaller than the diameter.</source>
        <translation>La largeur du sabot doit être inférieure au diamètre.</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Ouest</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Roue</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Wider</source>
        <translation>Plus large</translation>
    </message>
    <message>
        <source>Widest</source>
        <translation>Le plus large</translation>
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
        <translation>AA-MM-JJ</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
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
        <translation>Zirconium</translation>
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
        <translation>débogage</translation>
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
        <translation>étendu</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>over 16</source>
        <translation>sur 16</translation>
    </message>
    <message>
        <source>over 2</source>
        <translation>sur 2</translation>
    </message>
    <message>
        <source>over 32</source>
        <translation>sur 32</translation>
    </message>
    <message>
        <source>over 4</source>
        <translation>sur 4</translation>
    </message>
    <message>
        <source>over 8</source>
        <translation>sur 8</translation>
    </message>
    <message>
        <source>replacement</source>
        <translation>remplacement</translation>
    </message>
    <message>
        <source>u</source>
        <translation>u</translation>
    </message>
    <message>
        <source>un-typed Param</source>
        <translation>paramètre sans type</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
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
        <translation>État d'étal. ADDT (API 5UE)</translation>
    </message>
    <message>
        <source>ADDT Cal Status</source>
        <translation>État d'étal. ADDT</translation>
    </message>
    <message>
        <source>Calibration status of the ADDT (API 5UE).</source>
        <translation>État de l'étalonnage ADDT (API 5UE).</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTDepthCalculated</name>
    <message>
        <source>Calculated Depth</source>
        <translation>Profondeur calculée</translation>
    </message>
    <message>
        <source>Depth calculated using API 5UE ADDT method.</source>
        <translation>Profondeur calculée par la méthode ADDT de l'API 5UE.</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTDepthReferencel</name>
    <message>
        <source>Depth Reference (Dr)</source>
        <translation>Profondeur de référence (Dr)</translation>
    </message>
    <message>
        <source>Depth of Reference (Dr)</source>
        <translation>Profondeur de la référence (Dr)</translation>
    </message>
    <message>
        <source>Depth of reference indicator</source>
        <translation>Profondeur de l'indication de référence</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTKFactor</name>
    <message>
        <source>A derived factor for calculating depth in API 5UE ADDT methdo.</source>
        <translation>Facteur dérivé servant au calcul de la profondeur par la méthode ADDT de l'API 5UE.</translation>
    </message>
    <message>
        <source>K Factor</source>
        <translation>Facteur K</translation>
    </message>
</context>
<context>
    <name>Parameter::AScanDisplayRange</name>
    <message>
        <source>Ampl. Range</source>
        <translation>Plage d'ampl.</translation>
    </message>
    <message>
        <source>Amplitude Display Range</source>
        <translation>Plage d'affichage de l'amplitude</translation>
    </message>
    <message>
        <source>Maximum Amplitude value displayed.</source>
        <translation>Valeur d'amplitude maximale affichée.</translation>
    </message>
</context>
<context>
    <name>Parameter::AcquisitionFreqSelect</name>
    <message>
        <source>Acq. Freq.</source>
        <translation>Fréq. d'acq.</translation>
    </message>
    <message>
        <source>Acquisition Frequency</source>
        <translation>Fréquence d'acquisition</translation>
    </message>
    <message>
        <source>Changes the precision of beamforming and sample rate of A-scan data. This will affect the accuracy of sizing and depth indications.</source>
        <translation>Modifie la précision de la formation de faisceau et la cadence d'échantillonnage des A-Scans. Cela influe sur la précision du dimensionnement et des profondeurs indiquées.</translation>
    </message>
</context>
<context>
    <name>Parameter::ActivateStraightening</name>
    <message>
        <source>Activate Straightening</source>
        <translation>Activer le redressement</translation>
    </message>
    <message>
        <source>Activate the straightening feature. The straightened data is shown in the TOFD view.</source>
        <translation>Active la fonction de redressement. Les données redressées s'affichent dans la vue TOFD.</translation>
    </message>
</context>
<context>
    <name>Parameter::ActivatedElements</name>
    <message>
        <source>Nb Active Elmt</source>
        <translation>Nb élém. actifs</translation>
    </message>
    <message>
        <source>Number of active elements used to create each beam in L-scan. Active elements sweep along array.</source>
        <translation>Nombre d'éléments actifs formant chaque faisceau du L-Scan. Les éléments actifs se déplacent le long du réseau.</translation>
    </message>
</context>
<context>
    <name>Parameter::Active</name>
    <message>
        <source>Enable Time-Corrected Gain.</source>
        <translation>Active le gain corrigé en fonction du temps (TCG).</translation>
    </message>
    <message>
        <source>TCG Curves</source>
        <translation>Courbes TCG</translation>
    </message>
</context>
<context>
    <name>Parameter::AdaptFollowPeak</name>
    <message>
        <source>Gate Adaptative Follow Peak</source>
        <translation>Suivi adaptatif du pic par la porte</translation>
    </message>
    <message>
        <source>When enabled, the gate will attempt to reposition itself over a peak signal.</source>
        <translation>Si activé, la porte tente de se replacer sur un signal de pic.</translation>
    </message>
</context>
<context>
    <name>Parameter::Amplitude</name>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
</context>
<context>
    <name>Parameter::AnalysisReplayFrameRate</name>
    <message>
        <source>Frame rate used when replaying a UTDATA file.</source>
        <translation>Cadence utilisée pour relire un fichier UTDATA.</translation>
    </message>
    <message>
        <source>Replay Frame Rate</source>
        <translation>Cadence de relecture</translation>
    </message>
</context>
<context>
    <name>Parameter::Angle</name>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>%1 Angle</source>
        <translation>Angle %1</translation>
    </message>
    <message>
        <source>%1 Bevel Angle</source>
        <translation>Angle du chanfrein %1</translation>
    </message>
    <message>
        <source>Bevel angle calculated from root gap side.</source>
        <translation>Angle du chanfrein mesuré depuis le côté de l'écartement à la racine.</translation>
    </message>
</context>
<context>
    <name>Parameter::AngularResolution</name>
    <message>
        <source>Angular resolution. Defines the step between each angle.</source>
        <translation>Résolution angulaire : le pas entre deux angles.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationAmplAbsolute</name>
    <message>
        <source>Absolute Logic</source>
        <translation>Logique absolue</translation>
    </message>
    <message>
        <source>Process all amplitudes as absolute (positive).</source>
        <translation>Traite toutes les amplitudes en valeur absolue (positives).</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationDbInverted</name>
    <message>
        <source>Invert dB defect detection logic.</source>
        <translation>Inverse la logique de détection des défauts en dB.</translation>
    </message>
    <message>
        <source>Invert logic</source>
        <translation>Inverser la logique</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationDefectDetectMode</name>
    <message>
        <source>Defect Detect Mode</source>
        <translation>Mode détect. défaut</translation>
    </message>
    <message>
        <source>Defect Detection Mode</source>
        <translation>Mode de détection des défauts</translation>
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
        <translation>Choisissez l'amplitude %1 de l'annotation.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationThresholdDepth</name>
    <message>
        <source>%1 Depth</source>
        <translation>Profondeur %1</translation>
    </message>
    <message>
        <source>Choose the annotation's %1 depth.</source>
        <translation>Choisissez la profondeur %1 de l'annotation.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationdbAtt</name>
    <message>
        <source>Choose the dB attenuation.</source>
        <translation>Choisissez l'atténuation en dB.</translation>
    </message>
    <message>
        <source>dB attenuation</source>
        <translation>Atténuation en dB</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationsInfo</name>
    <message>
        <source>Annotations Info</source>
        <translation>Infos annotations</translation>
    </message>
    <message>
        <source>Insert the position of annotations into the report.</source>
        <translation>Insère la position des annotations dans le rapport.</translation>
    </message>
</context>
<context>
    <name>Parameter::AspectRatioModeToggle</name>
    <message>
        <source>Fixed aspect ratio</source>
        <translation>Rapport d'aspect fixe</translation>
    </message>
    <message>
        <source>Toggle between fixed aspect ratio and scaled aspect ratio.</source>
        <translation>Bascule entre un rapport d'aspect fixe et un rapport mis à l'échelle.</translation>
    </message>
</context>
<context>
    <name>Parameter::AutoHideMenus</name>
    <message>
        <source>Auto-Hide Menus</source>
        <translation>Masquer les menus</translation>
    </message>
    <message>
        <source>Hide the menu panel when ultrasonic views are shown.</source>
        <translation>Masque le panneau des menus quand des vues ultrasonores sont affichées.</translation>
    </message>
</context>
<context>
    <name>Parameter::Averaging</name>
    <message>
        <source>Averaging</source>
        <translation>Moyennage</translation>
    </message>
    <message>
        <source>Number of A-Scan waveforms used for averaging.</source>
        <translation>Nombre d'A-Scans utilisés pour le moyennage.</translation>
    </message>
    <message>
        <source>Signal Averaging</source>
        <translation>Moyennage du signal</translation>
    </message>
</context>
<context>
    <name>Parameter::Axis</name>
    <message>
        <source>Axis</source>
        <translation>Axe</translation>
    </message>
    <message>
        <source>The axis represented by this ruler.</source>
        <translation>L'axe que représente cette règle.</translation>
    </message>
</context>
<context>
    <name>Parameter::AxisDisplay</name>
    <message>
        <source>XYZ Axis</source>
        <translation>Axes XYZ</translation>
    </message>
    <message>
        <source>Enable axis display.</source>
        <translation>Active l'affichage des axes.</translation>
    </message>
</context>
<context>
    <name>Parameter::AxisName</name>
    <message>
        <source>%1 Axis Name</source>
        <translation>Nom de l'axe %1</translation>
    </message>
    <message>
        <source>The name of the %1 axis. For identification purposes only.</source>
        <translation>Le nom de l'axe %1, pour l'identifier seulement.</translation>
    </message>
</context>
<context>
    <name>Parameter::B</name>
    <message>
        <source>B</source>
        <translation>o</translation>
    </message>
</context>
<context>
    <name>Parameter::BackHeight</name>
    <message>
        <source>Back Height</source>
        <translation>Hauteur arrière</translation>
    </message>
    <message>
        <source>Height of the Side-Left corner of the wedge.</source>
        <translation>Hauteur du coin côté gauche du sabot.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamDisplay</name>
    <message>
        <source>Beams</source>
        <translation>Faisceaux</translation>
    </message>
    <message>
        <source>Enable beam(s) display.</source>
        <translation>Active l'affichage des faisceaux.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamDivergence</name>
    <message>
        <source>Beam Divergence</source>
        <translation>Divergence du faisceau</translation>
    </message>
    <message>
        <source>Beam divergence coefficient used by the TOFD beam representation.</source>
        <translation>Coefficient de divergence du faisceau utilisé pour représenter le faisceau TOFD.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamExtractor</name>
    <message>
        <source>Beam</source>
        <translation>Faisceau</translation>
    </message>
    <message>
        <source>Number of the reference beam that will be used to calibrate the velocity.</source>
        <translation>Numéro du faisceau de référence qui servira à étalonner la vitesse.</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Angle of the reference beam that will be used to calibrate the velocity.</source>
        <translation>Angle du faisceau de référence qui servira à étalonner la vitesse.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamId</name>
    <message>
        <source>Focal Law</source>
        <translation>Loi focale</translation>
    </message>
    <message>
        <source>Beam to show in 3D view representation.</source>
        <translation>Faisceau à montrer dans la vue 3D.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamQty</name>
    <message>
        <source>the active elements %1 to %2, %3 to a beam, make %4 beams, more than the %5 the device takes. Use fewer active elements or more to a beam on the Scan page.</source>
        <translation>les éléments actifs %1 à %2, %3 par faisceau, donnent %4 faisceaux, plus que les %5 qu'accepte l'appareil. Utilisez moins d'éléments actifs ou plus par faisceau dans la page Scan.</translation>
    </message>
    <message>
        <source>the scan makes %1 beams, more than the %2 the device takes. Lower the number of beams on the Scan page.</source>
        <translation>le scan donne %1 faisceaux, plus que les %2 qu'accepte l'appareil. Réduisez le nombre de faisceaux dans la page Scan.</translation>
    </message>
    <message>
        <source>the angles from %1 to %2 at a resolution of %3 make %4 beams, more than the %5 the device takes. Raise the angular resolution or narrow the angles on the Scan page.</source>
        <translation>les angles de %1 à %2 avec une résolution de %3 donnent %4 faisceaux, plus que les %5 qu'accepte l'appareil. Augmentez la résolution angulaire ou resserrez les angles dans la page Scan.</translation>
    </message>
    <message>
        <source>Beam Qty.</source>
        <translation>Nb faisceaux</translation>
    </message>
    <message>
        <source>Number of Beams</source>
        <translation>Nombre de faisceaux</translation>
    </message>
    <message>
        <source>Number of ultrasound beams making for your scan. Same as number of focal laws. Try to keep between 100 and 300 per scan.</source>
        <translation>Nombre de faisceaux ultrasonores qui composent le scan, égal au nombre de lois focales. Restez si possible entre 100 et 300 par scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::Bit</name>
    <message>
        <source>Ele. %1 Active</source>
        <translation>Élém. %1 actif</translation>
    </message>
    <message>
        <source>Element %1 Active</source>
        <translation>Élément %1 actif</translation>
    </message>
</context>
<context>
    <name>Parameter::BondingRatioReference</name>
    <message>
        <source>Bonding Ratio Ref.</source>
        <translation>Réf. taux de collage</translation>
    </message>
    <message>
        <source>Bonding Ratio Reference</source>
        <translation>Référence du taux de collage</translation>
    </message>
    <message>
        <source>Choose the reference of the bonding ratio.</source>
        <translation>Choisissez la référence du taux de collage.</translation>
    </message>
</context>
<context>
    <name>Parameter::BottomBevelWidth</name>
    <message>
        <source>Bottom Bevel Width</source>
        <translation>Largeur du chanfrein inférieur</translation>
    </message>
    <message>
        <source>Length of bottom bevel from one side to the other, including the gap.</source>
        <translation>Largeur du chanfrein inférieur d'un bord à l'autre, écartement compris.</translation>
    </message>
</context>
<context>
    <name>Parameter::BottomRuler</name>
    <message>
        <source>Bottom Ruler</source>
        <translation>Règle du bas</translation>
    </message>
    <message>
        <source>Enable bottom ruler display.</source>
        <translation>Active l'affichage de la règle du bas.</translation>
    </message>
</context>
<context>
    <name>Parameter::BounceNbSkips</name>
    <message>
        <source>Maximum Number of Beam Reflexion in the part displayed in 3D view.</source>
        <translation>Nombre maximal de réflexions du faisceau dans la pièce affichées dans la vue 3D.</translation>
    </message>
    <message>
        <source>Maximum Number of Bounce</source>
        <translation>Nombre maximal de rebonds</translation>
    </message>
    <message>
        <source>Nb Bounce Max</source>
        <translation>Nb rebonds max.</translation>
    </message>
</context>
<context>
    <name>Parameter::BrowserFilter</name>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Only display files of the specified type.</source>
        <translation>N'affiche que les fichiers du type indiqué.</translation>
    </message>
</context>
<context>
    <name>Parameter::BrowserOrder</name>
    <message>
        <source>File sorting order</source>
        <translation>Ordre de tri des fichiers</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Trier par</translation>
    </message>
</context>
<context>
    <name>Parameter::BucketsPerBeam</name>
    <message>
        <source>Number of Samples</source>
        <translation>Nombre d'échantillons</translation>
    </message>
    <message>
        <source>Number of samples per A-scan. Try to keep this as low as possible by using sub-sampling.</source>
        <translation>Nombre d'échantillons par A-Scan. Gardez-le aussi bas que possible en utilisant le sous-échantillonnage.</translation>
    </message>
    <message>
        <source>Sample Qty.</source>
        <translation>Nb échantillons</translation>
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
        <translation>N° de série du bloc d'étal.</translation>
    </message>
    <message>
        <source>Calibration Block Serial #</source>
        <translation>N° de série du bloc d'étalonnage</translation>
    </message>
    <message>
        <source>Serial number of the calibration block. Printed in the report.</source>
        <translation>Numéro de série du bloc d'étalonnage. Imprimé dans le rapport.</translation>
    </message>
</context>
<context>
    <name>Parameter::CalBlockType</name>
    <message>
        <source>Cal. Block Type</source>
        <translation>Type de bloc d'étal.</translation>
    </message>
    <message>
        <source>Calibration Block Type</source>
        <translation>Type de bloc d'étalonnage</translation>
    </message>
    <message>
        <source>Type of calibration block being used. Printed in the report.</source>
        <translation>Type du bloc d'étalonnage utilisé. Imprimé dans le rapport.</translation>
    </message>
</context>
<context>
    <name>Parameter::CalGain</name>
    <message>
        <source>Gain used when calibrating the TCG curves.</source>
        <translation>Gain utilisé lors de l'étalonnage des courbes TCG.</translation>
    </message>
    <message>
        <source>TCG Cal Gain</source>
        <translation>Gain d'étal. TCG</translation>
    </message>
    <message>
        <source>TCG Calib Gain</source>
        <translation>Gain d'étal. TCG</translation>
    </message>
</context>
<context>
    <name>Parameter::CalStatus</name>
    <message>
        <source>Calibration status of the TCG curves.</source>
        <translation>État de l'étalonnage des courbes TCG.</translation>
    </message>
    <message>
        <source>Indicates whether the velocity calibration is valid.</source>
        <translation>Indique si l'étalonnage de la vitesse est valide.</translation>
    </message>
    <message>
        <source>TCG Cal Status</source>
        <translation>État d'étal. TCG</translation>
    </message>
    <message>
        <source>Velocity Cal Status</source>
        <translation>État d'étal. vitesse</translation>
    </message>
    <message>
        <source>Velocity Calibration Status</source>
        <translation>État de l'étalonnage de la vitesse</translation>
    </message>
</context>
<context>
    <name>Parameter::CalibrationType</name>
    <message>
        <source>Velocity calibration with thickness reflectors cannot be used with an angular wedge.</source>
        <translation>L'étalonnage de vitesse sur réflecteurs d'épaisseur ne peut pas être utilisé avec un sabot angulaire.</translation>
    </message>
    <message>
        <source>Velocity calibration with radius reflectors cannot be used without an angular wedge.</source>
        <translation>L'étalonnage de vitesse sur réflecteurs de rayon ne peut pas être utilisé sans sabot angulaire.</translation>
    </message>
    <message>
        <source>Calibration Type</source>
        <translation>Type d'étalonnage</translation>
    </message>
    <message>
        <source>Select the kind of reflectors used for the TCG calibration.</source>
        <translation>Choisissez le type de réflecteurs utilisés pour l'étalonnage TCG.</translation>
    </message>
    <message>
        <source>Select the kind of reflectors used for the velocity calibration.</source>
        <translation>Choisissez le type de réflecteurs utilisés pour l'étalonnage de la vitesse.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>Parameter::CircularRuler</name>
    <message>
        <source>Circular Ruler</source>
        <translation>Règle circulaire</translation>
    </message>
    <message>
        <source>Enable circular ruler display. N.B.: In L-scan, this cursor selects a specific beam.</source>
        <translation>Active l'affichage de la règle circulaire. N.B. : en L-Scan, ce curseur choisit un faisceau.</translation>
    </message>
</context>
<context>
    <name>Parameter::ClipperPowerDissipation</name>
    <message>
        <source>Power Circuit load</source>
        <translation>Charge du circuit de puissance</translation>
    </message>
</context>
<context>
    <name>Parameter::Color</name>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>The color of the cursor.</source>
        <translation>La couleur du curseur.</translation>
    </message>
</context>
<context>
    <name>Parameter::Component</name>
    <message>
        <source>Component</source>
        <translation>Composant</translation>
    </message>
    <message>
        <source>Identifier for the component currently being inspected. Printed in the report.</source>
        <translation>Identifiant du composant inspecté. Imprimé dans le rapport.</translation>
    </message>
</context>
<context>
    <name>Parameter::Connector</name>
    <message>
        <source>Only one probe is allowed per mono-element connector.</source>
        <translation>Un seul traducteur est permis par connecteur mono-élément.</translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation>Raccordé à</translation>
    </message>
    <message>
        <source>Probe connector ID, as written on the side of the device.</source>
        <translation>Identifiant du connecteur du traducteur, tel qu'inscrit sur le côté de l'appareil.</translation>
    </message>
</context>
<context>
    <name>Parameter::ConstantGainSlope</name>
    <message>
        <source>Gain Increase</source>
        <translation>Hausse du gain</translation>
    </message>
    <message>
        <source>Slope of the Time Corrected Gain (TCG) curve.</source>
        <translation>Pente de la courbe de gain corrigé en fonction du temps (TCG).</translation>
    </message>
</context>
<context>
    <name>Parameter::ContactSurface</name>
    <message>
        <source>Contact Surface</source>
        <translation>Surface de contact</translation>
    </message>
    <message>
        <source>Planar, axial or circumferential wedge interface. Parallel weld on pipe = axial. Seam weld = circumferential.</source>
        <translation>Interface du sabot plane, axiale ou circonférentielle. Soudure parallèle sur tube = axiale. Soudure circulaire = circonférentielle.</translation>
    </message>
</context>
<context>
    <name>Parameter::Contouring</name>
    <message>
        <source>Activates signal contouring (Rectified signal only).</source>
        <translation>Active le contour du signal (signal redressé seulement).</translation>
    </message>
    <message>
        <source>Cont. Decay Rate</source>
        <translation>Décroiss. contour</translation>
    </message>
    <message>
        <source>Contouring</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Contouring amplitude decay rate (higher means steeper).</source>
        <translation>Taux de décroissance de l'amplitude du contour (plus il est élevé, plus la pente est forte).</translation>
    </message>
    <message>
        <source>Contouring decay rate</source>
        <translation>Taux de décroissance du contour</translation>
    </message>
</context>
<context>
    <name>Parameter::CouplantName</name>
    <message>
        <source>Couplant</source>
        <translation>Couplant</translation>
    </message>
    <message>
        <source>Couplant brand and type used for this inspection. Printed in the report.</source>
        <translation>Marque et type du couplant utilisé pour cette inspection. Imprimés dans le rapport.</translation>
    </message>
</context>
<context>
    <name>Parameter::CsvExportMode</name>
    <message>
        <source>CSV Export Mode</source>
        <translation>Mode d'export CSV</translation>
    </message>
    <message>
        <source>Generate a CSV file of the Config or the Data.</source>
        <translation>Produit un fichier CSV de la configuration ou des données.</translation>
    </message>
</context>
<context>
    <name>Parameter::CursorPos</name>
    <message>
        <source>%1 coordinate of the %2 cursor.</source>
        <translation>Coordonnée %1 du curseur %2.</translation>
    </message>
    <message>
        <source>Outside the part</source>
        <translation>Hors de la pièce</translation>
    </message>
    <message>
        <source>The cursor position %1, in Cursor %2, is at an invalid position.</source>
        <translation>La position de curseur %1, dans le curseur %2, est à une position invalide.</translation>
    </message>
    <message>
        <source>The cursor position %1, which is not yet attached to any Cursor, is at an invalid position.</source>
        <translation>La position de curseur %1, qui n'est encore rattachée à aucun curseur, est à une position invalide.</translation>
    </message>
    <message>
        <source>Surface Dist</source>
        <translation>Dist. surface</translation>
    </message>
    <message>
        <source>Y Location</source>
        <translation>Position Y</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Start Depth</source>
        <translation>Profondeur début</translation>
    </message>
    <message>
        <source>Stop Depth</source>
        <translation>Profondeur fin</translation>
    </message>
    <message>
        <source>Start Surface Dist</source>
        <translation>Dist. surface début</translation>
    </message>
    <message>
        <source>Stop Surface Dist</source>
        <translation>Dist. surface fin</translation>
    </message>
    <message>
        <source>True Depth</source>
        <translation>Profondeur vraie</translation>
    </message>
    <message>
        <source>True Start Depth</source>
        <translation>Profondeur vraie début</translation>
    </message>
    <message>
        <source>True Stop Depth</source>
        <translation>Profondeur vraie fin</translation>
    </message>
    <message>
        <source>Focal Law</source>
        <translation>Loi focale</translation>
    </message>
    <message>
        <source>Start Focal Law</source>
        <translation>Loi focale début</translation>
    </message>
    <message>
        <source>Stop Focal Law</source>
        <translation>Loi focale fin</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Enc. Index Axis</source>
        <translation>Cod. axe d'indexation</translation>
    </message>
    <message>
        <source>Enc. Scan Axis</source>
        <translation>Cod. axe de balayage</translation>
    </message>
    <message>
        <source>Gate Start</source>
        <translation>Début de porte</translation>
    </message>
    <message>
        <source>Gate Stop</source>
        <translation>Fin de porte</translation>
    </message>
    <message>
        <source>Sound Path</source>
        <translation>Parcours ultrasonore</translation>
    </message>
    <message>
        <source>Start Path</source>
        <translation>Parcours début</translation>
    </message>
    <message>
        <source>Stop Path</source>
        <translation>Parcours fin</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>Angle début</translation>
    </message>
    <message>
        <source>Stop Angle</source>
        <translation>Angle fin</translation>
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
        <translation>Le type de curseur.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>Parameter::CursorsInfo</name>
    <message>
        <source>Cursors Info</source>
        <translation>Infos curseurs</translation>
    </message>
    <message>
        <source>Insert the position of cursors into the report.</source>
        <translation>Insère la position des curseurs dans le rapport.</translation>
    </message>
</context>
<context>
    <name>Parameter::CustomizeWedge</name>
    <message>
        <source>Allow specification of the entire wedge geometry (only useful for 3d representation).</source>
        <translation>Permet de spécifier toute la géométrie du sabot (utile seulement pour la représentation 3D).</translation>
    </message>
    <message>
        <source>Customize Wedge?</source>
        <translation>Sabot personnalisé ?</translation>
    </message>
</context>
<context>
    <name>Parameter::CutAngle</name>
    <message>
        <source>Cut Angle</source>
        <translation>Angle de coupe</translation>
    </message>
    <message>
        <source>Defines actual machined angle of the wedge, excluding roof angle.</source>
        <translation>Angle réellement usiné du sabot, angle de toit non compris.</translation>
    </message>
</context>
<context>
    <name>Parameter::CutAngleOutput</name>
    <message>
        <source>By using this wedge, ultrasounds would not penetrate the current part (Angles, velocities or wave mode incompatible with Snell law).</source>
        <translation>Avec ce sabot, les ultrasons ne pénétreraient pas la pièce actuelle (angles, vitesses ou mode d'onde incompatibles avec la loi de Snell-Descartes).</translation>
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
        <translation>Courbes DAC</translation>
    </message>
    <message>
        <source>Enable use of Distance Amplitude Correction.</source>
        <translation>Active la correction amplitude-distance (DAC).</translation>
    </message>
</context>
<context>
    <name>Parameter::DACAlarmActive</name>
    <message>
        <source>DAC Alarm Active</source>
        <translation>Alarme DAC active</translation>
    </message>
    <message>
        <source>Enable alarms when a peak crosses the DAC curve.</source>
        <translation>Active les alarmes quand un pic franchit la courbe DAC.</translation>
    </message>
</context>
<context>
    <name>Parameter::DACCalStatus</name>
    <message>
        <source>Calibration status of the DAC curves.</source>
        <translation>État de l'étalonnage des courbes DAC.</translation>
    </message>
    <message>
        <source>DAC Cal Status</source>
        <translation>État d'étal. DAC</translation>
    </message>
</context>
<context>
    <name>Parameter::DACInfo</name>
    <message>
        <source>DAC Info</source>
        <translation>Infos DAC</translation>
    </message>
    <message>
        <source>Insert the DAC (Distance Amplitude Curve) details into the report (if any).</source>
        <translation>Insère les détails de la DAC (courbe amplitude-distance) dans le rapport (s'il y en a une).</translation>
    </message>
</context>
<context>
    <name>Parameter::DACInterpolate</name>
    <message>
        <source>Create DAC curves for all focal laws based on existing DAC curves.</source>
        <translation>Crée des courbes DAC pour toutes les lois focales à partir des courbes DAC existantes.</translation>
    </message>
    <message>
        <source>DAC Inter.</source>
        <translation>Interp. DAC</translation>
    </message>
    <message>
        <source>DAC Interpolation</source>
        <translation>Interpolation DAC</translation>
    </message>
</context>
<context>
    <name>Parameter::DACLinear</name>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Link points with straight lines instead of curves.</source>
        <translation>Relie les points par des segments au lieu de courbes.</translation>
    </message>
</context>
<context>
    <name>Parameter::DACNbrSubdac</name>
    <message>
        <source>Nb Sub-levels</source>
        <translation>Nb sous-niveaux</translation>
    </message>
    <message>
        <source>The number of intermediate DAC curves to show in addition to the main DAC curve.</source>
        <translation>Le nombre de courbes DAC intermédiaires affichées en plus de la courbe DAC principale.</translation>
    </message>
</context>
<context>
    <name>Parameter::DACOrTCGSelection</name>
    <message>
        <source>Curve Type</source>
        <translation>Type de courbe</translation>
    </message>
    <message>
        <source>TCG (Time Correction Gain), DAC (Distance Amplitude Correction) or DGS (Distance Gain Size).</source>
        <translation>TCG (gain corrigé en fonction du temps), DAC (correction amplitude-distance) ou DGS (distance-gain-taille).</translation>
    </message>
</context>
<context>
    <name>Parameter::DACRefCorrect</name>
    <message>
        <source>Enables correction of the curve shape when Gain is increased.</source>
        <translation>Active la correction de la forme de la courbe lorsque le gain augmente.</translation>
    </message>
    <message>
        <source>Ref Correct</source>
        <translation>Corr. réf.</translation>
    </message>
    <message>
        <source>Reference Correction</source>
        <translation>Correction de référence</translation>
    </message>
</context>
<context>
    <name>Parameter::DACRefGain</name>
    <message>
        <source>DAC Ref Gain</source>
        <translation>Gain réf. DAC</translation>
    </message>
</context>
<context>
    <name>Parameter::DACSplit</name>
    <message>
        <source>Boost the gain when the curve gets below 20%.</source>
        <translation>Augmente le gain quand la courbe descend sous 20 %.</translation>
    </message>
    <message>
        <source>Split DAC</source>
        <translation>DAC fractionnée</translation>
    </message>
</context>
<context>
    <name>Parameter::DACUnits</name>
    <message>
        <source>Sublevel Units</source>
        <translation>Unités des sous-niveaux</translation>
    </message>
    <message>
        <source>The unit system used to qualify the height of intermediate DAC curves.</source>
        <translation>Le système d'unités qui qualifie la hauteur des courbes DAC intermédiaires.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSActive</name>
    <message>
        <source>DGS Curves</source>
        <translation>Courbes DGS</translation>
    </message>
    <message>
        <source>Enable use of DGS (Distance Gain Size).</source>
        <translation>Active la méthode DGS (distance-gain-taille).</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSAlarmActive</name>
    <message>
        <source>DGS Alarm Active</source>
        <translation>Alarme DGS active</translation>
    </message>
    <message>
        <source>Enable alarms when a peak crosses the DGS curve.</source>
        <translation>Active les alarmes quand un pic franchit la courbe DGS.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSCalStatus</name>
    <message>
        <source>Calibration status of the DGS curves.</source>
        <translation>État de l'étalonnage des courbes DGS.</translation>
    </message>
    <message>
        <source>DGS Cal Status</source>
        <translation>État d'étal. DGS</translation>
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
        <translation>Delta Vk : correction d'amplitude pour surface courbe.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSInfo</name>
    <message>
        <source>DGS Info</source>
        <translation>Infos DGS</translation>
    </message>
    <message>
        <source>Insert the DGS details into the report (if any).</source>
        <translation>Insère les détails de la DGS dans le rapport (s'il y en a une).</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSInterpolate</name>
    <message>
        <source>Create DGS curves for all focal laws based on existing DGS curves.</source>
        <translation>Crée des courbes DGS pour toutes les lois focales à partir des courbes DGS existantes.</translation>
    </message>
    <message>
        <source>DGS Inter.</source>
        <translation>Interp. DGS</translation>
    </message>
    <message>
        <source>DGS Interpolation</source>
        <translation>Interpolation DGS</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSMatAtt</name>
    <message>
        <source>Mat. Attenuation</source>
        <translation>Atténuation mat.</translation>
    </message>
    <message>
        <source>Material Attenuation</source>
        <translation>Atténuation du matériau</translation>
    </message>
    <message>
        <source>Material Attenuation.</source>
        <translation>Atténuation du matériau.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSNbrSubDGS</name>
    <message>
        <source>Nb Sub-levels</source>
        <translation>Nb sous-niveaux</translation>
    </message>
    <message>
        <source>The number of intermediate DGS curves to show in addition to the main DGS curve.</source>
        <translation>Le nombre de courbes DGS intermédiaires affichées en plus de la courbe DGS principale.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSNfl</name>
    <message>
        <source>Near Field Len.</source>
        <translation>Long. champ proche</translation>
    </message>
    <message>
        <source>Near Field Length</source>
        <translation>Longueur du champ proche</translation>
    </message>
    <message>
        <source>The Probe Near Field Length.</source>
        <translation>La longueur du champ proche du traducteur.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSPed</name>
    <message>
        <source>Probe Eff. Dia.</source>
        <translation>Diam. eff. trad.</translation>
    </message>
    <message>
        <source>Probe Effective Diameter</source>
        <translation>Diamètre effectif du traducteur</translation>
    </message>
    <message>
        <source>The Probe Effective Diameter.</source>
        <translation>Le diamètre effectif du traducteur.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSProbeSensitivity</name>
    <message>
        <source>Probe Sensitivity</source>
        <translation>Sensibilité du traducteur</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefCorrect</name>
    <message>
        <source>Enables correction of the curve shape when Gain is increased.</source>
        <translation>Active la correction de la forme de la courbe lorsque le gain augmente.</translation>
    </message>
    <message>
        <source>Ref Correct</source>
        <translation>Corr. réf.</translation>
    </message>
    <message>
        <source>Reference Correction</source>
        <translation>Correction de référence</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefGain</name>
    <message>
        <source>DGS Ref Gain</source>
        <translation>Gain réf. DGS</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefSize</name>
    <message>
        <source>Ref Size</source>
        <translation>Taille réf.</translation>
    </message>
    <message>
        <source>Reference Reflector Size</source>
        <translation>Taille du réflecteur de référence</translation>
    </message>
    <message>
        <source>Reference Reflector Size.</source>
        <translation>Taille du réflecteur de référence.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefType</name>
    <message>
        <source>DGS Reference Reflector Type.</source>
        <translation>Type du réflecteur de référence DGS.</translation>
    </message>
    <message>
        <source>Ref Type</source>
        <translation>Type réf.</translation>
    </message>
    <message>
        <source>Test Reference Type</source>
        <translation>Type de référence d'essai</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRegLevel</name>
    <message>
        <source>Equiv. Refl. Size</source>
        <translation>Taille réfl. équiv.</translation>
    </message>
    <message>
        <source>Equivalent Reflector Size</source>
        <translation>Taille du réflecteur équivalent</translation>
    </message>
    <message>
        <source>Registration Level - Equivalent Reflector Size.</source>
        <translation>Niveau d'enregistrement : taille du réflecteur équivalent.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSShow</name>
    <message>
        <source>Show DGS</source>
        <translation>Montrer la DGS</translation>
    </message>
    <message>
        <source>Display DGS Curve</source>
        <translation>Afficher la courbe DGS</translation>
    </message>
    <message>
        <source>Shows or hides the DGS Curve in the A-Scan.</source>
        <translation>Montre ou cache la courbe DGS dans l'A-Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSSplit</name>
    <message>
        <source>Boost the gain when the curve gets below 20%.</source>
        <translation>Augmente le gain quand la courbe descend sous 20 %.</translation>
    </message>
    <message>
        <source>Split DGS</source>
        <translation>DGS fractionnée</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSTbAtt</name>
    <message>
        <source>TB Attenuation</source>
        <translation>Atténuation BE</translation>
    </message>
    <message>
        <source>Test Block Attenuation.</source>
        <translation>Atténuation du bloc d'essai.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSTbVel</name>
    <message>
        <source>TB Velocity</source>
        <translation>Vitesse BE</translation>
    </message>
    <message>
        <source>Test Block Velocity</source>
        <translation>Vitesse du bloc d'essai</translation>
    </message>
    <message>
        <source>Test Block Velocity.</source>
        <translation>Vitesse du bloc d'essai.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSUnits</name>
    <message>
        <source>Sublevel Units</source>
        <translation>Unités des sous-niveaux</translation>
    </message>
    <message>
        <source>The unit system used to qualify the height of intermediate DGS curves.</source>
        <translation>Le système d'unités qui qualifie la hauteur des courbes DGS intermédiaires.</translation>
    </message>
</context>
<context>
    <name>Parameter::DacShow</name>
    <message>
        <source>Show DAC</source>
        <translation>Montrer la DAC</translation>
    </message>
    <message>
        <source>Display DAC Curve</source>
        <translation>Afficher la courbe DAC</translation>
    </message>
    <message>
        <source>Shows or hides the DAC Curve in the A-Scan view.</source>
        <translation>Montre ou cache la courbe DAC dans la vue A-Scan.</translation>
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
        <translation>Rés. données</translation>
    </message>
    <message>
        <source>Data Resolution</source>
        <translation>Résolution des données</translation>
    </message>
</context>
<context>
    <name>Parameter::DateFormat</name>
    <message>
        <source>Date Format</source>
        <translation>Format de date</translation>
    </message>
    <message>
        <source>Date format used in the Unit Status Indicator and in the reports.</source>
        <translation>Format de date utilisé dans l'indicateur d'état de l'appareil et dans les rapports.</translation>
    </message>
</context>
<context>
    <name>Parameter::DateOfRecording</name>
    <message>
        <source>Date of Recording</source>
        <translation>Date d'enregistrement</translation>
    </message>
    <message>
        <source>Date and time of data acquisition.</source>
        <translation>Date et heure de l'acquisition des données.</translation>
    </message>
</context>
<context>
    <name>Parameter::DefaultDepthPalette</name>
    <message>
        <source>Default Depth Palette</source>
        <translation>Palette de profondeur par défaut</translation>
    </message>
    <message>
        <source>The default palette used when initializing new depth views.</source>
        <translation>La palette utilisée par défaut pour les nouvelles vues de profondeur.</translation>
    </message>
</context>
<context>
    <name>Parameter::DefaultPalette</name>
    <message>
        <source>Default Amp. Palette</source>
        <translation>Palette d'ampl. par défaut</translation>
    </message>
    <message>
        <source>Default Amplitude Palette</source>
        <translation>Palette d'amplitude par défaut</translation>
    </message>
    <message>
        <source>The default palette used when initializing new amplitude views.</source>
        <translation>La palette utilisée par défaut pour les nouvelles vues d'amplitude.</translation>
    </message>
</context>
<context>
    <name>Parameter::Delay</name>
    <message>
        <source>Delay</source>
        <translation>Retard</translation>
    </message>
    <message>
        <source>Enable delay display.</source>
        <translation>Active l'affichage du retard.</translation>
    </message>
</context>
<context>
    <name>Parameter::DelayOffset</name>
    <message>
        <source>Delay for fine tuning the starting position of the acquisition.</source>
        <translation>Retard pour affiner la position de départ de l'acquisition.</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zéro</translation>
    </message>
</context>
<context>
    <name>Parameter::DepthAmplitude</name>
    <message>
        <source>Depth/Amp Mode</source>
        <translation>Mode prof./ampl.</translation>
    </message>
    <message>
        <source>Depth/Amplitude Mode</source>
        <translation>Mode profondeur/amplitude</translation>
    </message>
    <message>
        <source>Toggles the extraction mode for the view.</source>
        <translation>Bascule le mode d'extraction de la vue.</translation>
    </message>
    <message>
        <source>Palette Pos.</source>
        <translation>Pos. palette</translation>
    </message>
    <message>
        <source>Palette Position</source>
        <translation>Position de la palette</translation>
    </message>
    <message>
        <source>Determine where the color palette will be displayed in view.</source>
        <translation>Détermine où la palette de couleurs est affichée dans la vue.</translation>
    </message>
</context>
<context>
    <name>Parameter::DepthPath</name>
    <message>
        <source>Depth/Path Mode</source>
        <translation>Mode profondeur/parcours</translation>
    </message>
    <message>
        <source>Toggles the display of depth or path based measures.</source>
        <translation>Bascule entre les mesures en profondeur et en parcours.</translation>
    </message>
</context>
<context>
    <name>Parameter::DimensionDisplay</name>
    <message>
        <source>Dimensions</source>
        <translation>Cotes</translation>
    </message>
    <message>
        <source>Enable dimensions display.</source>
        <translation>Active l'affichage des cotes.</translation>
    </message>
</context>
<context>
    <name>Parameter::Direction</name>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Direction of the weld.</source>
        <translation>Direction de la soudure.</translation>
    </message>
    <message>
        <source>Weld Direction</source>
        <translation>Direction de la soudure</translation>
    </message>
</context>
<context>
    <name>Parameter::Display</name>
    <message>
        <source>Display ruler</source>
        <translation>Afficher la règle</translation>
    </message>
    <message>
        <source>Whether or not we should show this ruler.</source>
        <translation>Indique si cette règle est affichée.</translation>
    </message>
</context>
<context>
    <name>Parameter::DisplayMode</name>
    <message>
        <source>Display Mode</source>
        <translation>Mode d'affichage</translation>
    </message>
    <message>
        <source>Sets a specific viewing mode for the 3D display.</source>
        <translation>Choisit un mode de présentation de l'affichage 3D.</translation>
    </message>
</context>
<context>
    <name>Parameter::Distance</name>
    <message>
        <source>%1 Distance</source>
        <translation>Distance %1</translation>
    </message>
    <message>
        <source>The acquisition distance on axis %1, refering to (Axis %1 Start)</source>
        <translation>La distance d'acquisition sur l'axe %1, à partir de (début de l'axe %1)</translation>
    </message>
</context>
<context>
    <name>Parameter::DotsGrid</name>
    <message>
        <source>Dots Grid</source>
        <translation>Grille de points</translation>
    </message>
    <message>
        <source>Enable Dots grid display.</source>
        <translation>Active l'affichage de la grille de points.</translation>
    </message>
</context>
<context>
    <name>Parameter::DoubleResolution</name>
    <message>
        <source>Double Resolution cannot be active if only one element is used.</source>
        <translation>La double résolution ne peut pas être active si un seul élément est utilisé.</translation>
    </message>
    <message>
        <source>Double Res</source>
        <translation>Double rés.</translation>
    </message>
    <message>
        <source>Double Resolution</source>
        <translation>Double résolution</translation>
    </message>
    <message>
        <source>Option to double the effective resolution of the array by applying alternate odd and even aperture sizes.</source>
        <translation>Option qui double la résolution effective du réseau en alternant des ouvertures paires et impaires.</translation>
    </message>
</context>
<context>
    <name>Parameter::ERS</name>
    <message>
        <source>No equivalent reflector size was found.</source>
        <translation>Aucune taille de réflecteur équivalent n'a été trouvée.</translation>
    </message>
    <message>
        <source>DGS is not active.</source>
        <translation>La DGS n'est pas active.</translation>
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
        <translation>%1 : le masque d'éléments « %2 » contient un caractère autre que 0 ou 1</translation>
    </message>
    <message>
        <source>All elements of the probe are disabled</source>
        <translation>Tous les éléments du traducteur sont désactivés</translation>
    </message>
    <message>
        <source>Ele. Act. Mask</source>
        <translation>Masque élém. actifs</translation>
    </message>
    <message>
        <source>Element Activation Mask</source>
        <translation>Masque d'activation des éléments</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementDisplay</name>
    <message>
        <source>Elements</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>Enable element(s) display.</source>
        <translation>Active l'affichage des éléments.</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementLayout</name>
    <message>
        <source>Element Layout</source>
        <translation>Disposition des éléments</translation>
    </message>
    <message>
        <source>The element position inside the probe.</source>
        <translation>La position de l'élément dans le traducteur.</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementOffsetDim1</name>
    <message>
        <source>Distance between element 1 and the side of the probe, along dimension 1.</source>
        <translation>Distance entre l'élément 1 et le bord du traducteur, selon la dimension 1.</translation>
    </message>
    <message>
        <source>Element Offset Dimension 1</source>
        <translation>Décalage des éléments dimension 1</translation>
    </message>
    <message>
        <source>Elmt Offset Dim 1</source>
        <translation>Décal. élém. dim 1</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementOffsetDim2</name>
    <message>
        <source>Distance between element 1 and the side of the probe, along dimension 2.</source>
        <translation>Distance entre l'élément 1 et le bord du traducteur, selon la dimension 2.</translation>
    </message>
    <message>
        <source>Element Offset Dimension 2</source>
        <translation>Décalage des éléments dimension 2</translation>
    </message>
    <message>
        <source>Elmt Offset Dim 2</source>
        <translation>Décal. élém. dim 2</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementPitchDim1</name>
    <message>
        <source>Center-to-center distance between elements along dimension 1 (a.k.a. kerf).</source>
        <translation>Distance entre les centres des éléments selon la dimension 1 (pas du réseau).</translation>
    </message>
    <message>
        <source>Element Pitch Dimension 1</source>
        <translation>Pas des éléments dimension 1</translation>
    </message>
    <message>
        <source>Elmt Pitch Dim 1</source>
        <translation>Pas élém. dim 1</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementPitchDim2</name>
    <message>
        <source>Center-to-center distance between elements along dimension 2 (a.k.a. kerf).</source>
        <translation>Distance entre les centres des éléments selon la dimension 2 (pas du réseau).</translation>
    </message>
    <message>
        <source>Element Pitch Dimension 2</source>
        <translation>Pas des éléments dimension 2</translation>
    </message>
    <message>
        <source>Elmt Pitch Dim 2</source>
        <translation>Pas élém. dim 2</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementSizeDim1</name>
    <message>
        <source>Elmt Diameter</source>
        <translation>Diam. élém.</translation>
    </message>
    <message>
        <source>Elmt Size Dim 1</source>
        <translation>Taille élém. dim 1</translation>
    </message>
    <message>
        <source>Element Diameter</source>
        <translation>Diamètre de l'élément</translation>
    </message>
    <message>
        <source>Element Size Dimension 1</source>
        <translation>Taille de l'élément dimension 1</translation>
    </message>
    <message>
        <source>References the size of the elements along the dimension 1.</source>
        <translation>Taille des éléments selon la dimension 1.</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementSizeDim2</name>
    <message>
        <source>Element Size Dimension 2</source>
        <translation>Taille de l'élément dimension 2</translation>
    </message>
    <message>
        <source>Elmt Size Dim 2</source>
        <translation>Taille élém. dim 2</translation>
    </message>
    <message>
        <source>References the size of the elements along the dimension 2.</source>
        <translation>Taille des éléments selon la dimension 2.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaCLOffset</name>
    <message>
        <source>Enc. Area CL Offset</source>
        <translation>Décal. LC zone cod.</translation>
    </message>
    <message>
        <source>Encoder Area CL Offset</source>
        <translation>Décalage LC de la zone codée</translation>
    </message>
    <message>
        <source>Encoder Area Center Line Offset</source>
        <translation>Décalage de la zone codée par rapport à la ligne centrale</translation>
    </message>
    <message>
        <source>The offset of the encoding area origin away from the center line.</source>
        <translation>Le décalage de l'origine de la zone codée par rapport à la ligne centrale.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaCLPos</name>
    <message>
        <source>Enc. Area CL Pos</source>
        <translation>Pos. LC zone cod.</translation>
    </message>
    <message>
        <source>Encoder Area CL Pos</source>
        <translation>Position LC de la zone codée</translation>
    </message>
    <message>
        <source>Encoder Area Center Line Position</source>
        <translation>Position de la zone codée sur la ligne centrale</translation>
    </message>
    <message>
        <source>The offset of the encoding area origin on the center line axis, from the part datum.</source>
        <translation>Le décalage de l'origine de la zone codée sur l'axe de la ligne centrale, depuis l'origine de la pièce.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaRotation</name>
    <message>
        <source>Enc. Area Rotation</source>
        <translation>Rotation zone cod.</translation>
    </message>
    <message>
        <source>Encoder Area Rotation</source>
        <translation>Rotation de la zone codée</translation>
    </message>
    <message>
        <source>The angle of the encoding area scan axis relative to the center line axis.</source>
        <translation>L'angle de l'axe de balayage de la zone codée par rapport à l'axe de la ligne centrale.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedAxisReference</name>
    <message>
        <source>Choose the reference of the encoded axis.</source>
        <translation>Choisissez la référence de l'axe codé.</translation>
    </message>
    <message>
        <source>Encoded Axis Ref.</source>
        <translation>Réf. axe codé</translation>
    </message>
    <message>
        <source>Encoded Axis Reference</source>
        <translation>Référence de l'axe codé</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedFileSize</name>
    <message>
        <source>Data File Size</source>
        <translation>Taille du fichier de données</translation>
    </message>
    <message>
        <source>The resulting file size.</source>
        <translation>La taille du fichier obtenu.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedScrollingMode</name>
    <message>
        <source>View Scrolling Mode</source>
        <translation>Mode de défilement de la vue</translation>
    </message>
    <message>
        <source>Choose the scrolling mode of the view.</source>
        <translation>Choisissez le mode de défilement de la vue.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncoderCalibDistance</name>
    <message>
        <source>Calib Distance</source>
        <translation>Distance d'étal.</translation>
    </message>
    <message>
        <source>How long the calibration distance should be</source>
        <translation>La longueur souhaitée de la distance d'étalonnage</translation>
    </message>
</context>
<context>
    <name>Parameter::EncoderInfo</name>
    <message>
        <source>Encoder Info</source>
        <translation>Infos codeur</translation>
    </message>
    <message>
        <source>Insert the encoder configuration details into the report.</source>
        <translation>Insère les détails de la configuration des codeurs dans le rapport.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodingSpeedBFMax</name>
    <message>
        <source>Max BF Encod Speed</source>
        <translation>Vit. cod. max. FF</translation>
    </message>
    <message>
        <source>Max Beamformer Encoding Speed</source>
        <translation>Vitesse de codage max. du formateur de faisceaux</translation>
    </message>
    <message>
        <source>Maximum encoding speed (estimated) based on hardware limitation, 25% of duty cycle on beam former.</source>
        <translation>Vitesse de codage maximale (estimée) selon la limite du matériel : 25 % de rapport cyclique sur le formateur de faisceaux.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodingSpeedPhysicMax</name>
    <message>
        <source>Evaluation of the maximal encoding speed based on physics, when working at 100% duty cycle.</source>
        <translation>Estimation physique de la vitesse de codage maximale, à 100 % de rapport cyclique.</translation>
    </message>
    <message>
        <source>Max Phys. Enc. Speed</source>
        <translation>Vit. cod. phys. max.</translation>
    </message>
    <message>
        <source>Max Physical Encoding Speed</source>
        <translation>Vitesse de codage physique max.</translation>
    </message>
</context>
<context>
    <name>Parameter::Envelope</name>
    <message>
        <source>Envelope</source>
        <translation>Enveloppe</translation>
    </message>
    <message>
        <source>Enable envelope mode.</source>
        <translation>Active le mode enveloppe.</translation>
    </message>
</context>
<context>
    <name>Parameter::FilterSelect</name>
    <message>
        <source>Auto: %1</source>
        <translation>Auto : %1</translation>
    </message>
    <message>
        <source>Selects the bandpass filter range that maximizes the signal-to-noise ratio for the probe used.</source>
        <translation>Choisit la bande du filtre passe-bande qui maximise le rapport signal/bruit pour le traducteur utilisé.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirmwareVersion</name>
    <message>
        <source>Acquisition Firmware</source>
        <translation>Micrologiciel d'acquisition</translation>
    </message>
    <message>
        <source>The firmware version of the acquisition board.</source>
        <translation>La version du micrologiciel de la carte d'acquisition.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirstActiveElementRx</name>
    <message>
        <source>First Act Elmt RX</source>
        <translation>1er élém. actif R</translation>
    </message>
    <message>
        <source>First Elmt RX</source>
        <translation>1er élém. R</translation>
    </message>
    <message>
        <source>The First element used in Reception.</source>
        <translation>Le premier élément utilisé en réception.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirstActiveElementTx</name>
    <message>
        <source>First Act Elmt TX</source>
        <translation>1er élém. actif E</translation>
    </message>
    <message>
        <source>First Elmt TX</source>
        <translation>1er élém. E</translation>
    </message>
    <message>
        <source>The First element used in Transmission.</source>
        <translation>Le premier élément utilisé en émission.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirstElement</name>
    <message>
        <source>First Element Pin #</source>
        <translation>N° de broche du premier élément</translation>
    </message>
    <message>
        <source>First Elmt Pin #</source>
        <translation>N° broche 1er élém.</translation>
    </message>
    <message>
        <source>The pin on which the probe's first element is connected to on the probe connector.</source>
        <translation>La broche du connecteur à laquelle le premier élément du traducteur est raccordé.</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalDistance</name>
    <message>
        <source>Focal Dist</source>
        <translation>Dist. focale</translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation>Distance focale</translation>
    </message>
    <message>
        <source>Focal distance, please refer to help for advice on setting focal distance for different inspections.</source>
        <translation>Distance focale ; voir l'aide pour régler la distance focale selon l'inspection.</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalDistanceTx</name>
    <message>
        <source>The transmit focal distance cannot be found without a part thickness above 0.</source>
        <translation>La distance focale d'émission ne peut pas être trouvée sans une épaisseur de pièce supérieure à 0.</translation>
    </message>
    <message>
        <source>Focal Dist TX</source>
        <translation>Dist. focale E</translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation>Distance focale</translation>
    </message>
    <message>
        <source>Focal distance, please refer to help for advice on setting focal distance for different inspections.</source>
        <translation>Distance focale ; voir l'aide pour régler la distance focale selon l'inspection.</translation>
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
        <translation>Vérifiez les angles, la focalisation et la distance focale dans la page Scan.</translation>
    </message>
    <message>
        <source>Correct the start and stop angles or the focalisation on the Scan page.</source>
        <translation>Corrigez les angles de début et de fin ou la focalisation dans la page Scan.</translation>
    </message>
    <message>
        <source>Correct the active elements on the Scan page.</source>
        <translation>Corrigez les éléments actifs dans la page Scan.</translation>
    </message>
    <message>
        <source>Lower the number of beams (the angles, the resolution or the elements) on the Scan page.</source>
        <translation>Réduisez le nombre de faisceaux (angles, résolution ou éléments) dans la page Scan.</translation>
    </message>
    <message>
        <source>Check the probe, its wedge and the part on the Probe, Wedge and Part pages.</source>
        <translation>Vérifiez le traducteur, son sabot et la pièce dans les pages Traducteur, Sabot et Pièce.</translation>
    </message>
    <message>
        <source>the start angle (%1) is above the stop angle (%2). Set a start angle below the stop angle on the Scan page.</source>
        <translation>l'angle de début (%1) est supérieur à l'angle de fin (%2). Choisissez un angle de début inférieur à l'angle de fin dans la page Scan.</translation>
    </message>
    <message>
        <source>the angular resolution (%1) makes no steps from the start angle (%2) to the stop angle (%3). Correct it on the Scan page.</source>
        <translation>la résolution angulaire (%1) ne fait aucun pas de l'angle de début (%2) à l'angle de fin (%3). Corrigez-la dans la page Scan.</translation>
    </message>
    <message>
        <source>The second wedge does not follow the first: choose %1 in "%2" on the Geometry page.</source>
        <translation>Le second sabot ne suit pas le premier : choisissez %1 dans « %2 » sur la page Géométrie.</translation>
    </message>
    <message>
        <source>The beams of the two wedges do not meet: widen "%1" on the Geometry page.</source>
        <translation>Les faisceaux des deux sabots ne se rencontrent pas : augmentez « %1 » sur la page Géométrie.</translation>
    </message>
    <message>
        <source>no probe is selected for the scan. Choose one on the Scan page.</source>
        <translation>aucun traducteur n'est choisi pour le scan. Choisissez-en un dans la page Scan.</translation>
    </message>
    <message>
        <source>a value of the scan, of its probe or of its wedge cannot be used. Check them on the Scan, Probe and Wedge pages.</source>
        <translation>une valeur du scan, de son traducteur ou de son sabot est inutilisable. Vérifiez-les dans les pages Scan, Traducteur et Sabot.</translation>
    </message>
    <message>
        <source>Focal Law calculation: %1</source>
        <translation>Calcul des lois focales : %1</translation>
    </message>
    <message>
        <source>the part has no velocity for the wave mode of the scan. Enter it on the Part page or change the wave mode on the Scan page.</source>
        <translation>la pièce n'a pas de vitesse pour le mode d'onde du scan. Saisissez-la dans la page Pièce ou changez le mode d'onde dans la page Scan.</translation>
    </message>
    <message>
        <source>the active elements (%1 to %2) do not fit the probe. Correct the first and last active elements on the Scan page.</source>
        <translation>les éléments actifs (%1 à %2) ne tiennent pas dans le traducteur. Corrigez le premier et le dernier élément actif dans la page Scan.</translation>
    </message>
    <message>
        <source>the probe %1 has a value the calculation cannot use. Check it on the Probe page.</source>
        <translation>le traducteur %1 a une valeur inutilisable pour le calcul. Vérifiez-le dans la page Traducteur.</translation>
    </message>
    <message>
        <source>the wedge of the probe %1 has a value the calculation cannot use. Check it on the Wedge page.</source>
        <translation>le sabot du traducteur %1 a une valeur inutilisable pour le calcul. Vérifiez-le dans la page Sabot.</translation>
    </message>
    <message>
        <source>%1 (%2) is not valid. Correct it on the Scan page.</source>
        <translation>%1 (%2) n'est pas valide. Corrigez-le dans la page Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::Focalisation</name>
    <message>
        <source>Focalisation</source>
        <translation>Focalisation</translation>
    </message>
    <message>
        <source>The measurement used to define the focalisation pattern.</source>
        <translation>La mesure qui définit le mode de focalisation.</translation>
    </message>
</context>
<context>
    <name>Parameter::FollowPeak</name>
    <message>
        <source>Gate Follow Peak</source>
        <translation>Suivi du pic par la porte</translation>
    </message>
    <message>
        <source>When enabled, the gate will attempt to reposition itself over a peak signal by changing position.</source>
        <translation>Si activé, la porte tente de se replacer sur un signal de pic en changeant de position.</translation>
    </message>
</context>
<context>
    <name>Parameter::FrameQty</name>
    <message>
        <source>The grid holds %1 frames, more than the %2 a file can number.</source>
        <translation>La grille contient %1 trames, plus que les %2 qu'un fichier peut numéroter.</translation>
    </message>
</context>
<context>
    <name>Parameter::FrameRange</name>
    <message>
        <source>Frame Range</source>
        <translation>Étendue des trames</translation>
    </message>
    <message>
        <source>Length of the zoomed area, in frame quantity.</source>
        <translation>Longueur de la zone agrandie, en nombre de trames.</translation>
    </message>
</context>
<context>
    <name>Parameter::FrameStart</name>
    <message>
        <source>Frame Start</source>
        <translation>Trame de début</translation>
    </message>
    <message>
        <source>First frame of the zoomed area.</source>
        <translation>Première trame de la zone agrandie.</translation>
    </message>
</context>
<context>
    <name>Parameter::Frequency</name>
    <message>
        <source>Defines the center frequency of the probe connected to the device.</source>
        <translation>Fréquence centrale du traducteur raccordé à l'appareil.</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
</context>
<context>
    <name>Parameter::GPIOConfigPreset</name>
    <message>
        <source>I/O Connector</source>
        <translation>Connecteur E/S</translation>
    </message>
    <message>
        <source>Select I/O connector behaviour.</source>
        <translation>Choisissez le comportement du connecteur E/S.</translation>
    </message>
</context>
<context>
    <name>Parameter::GPIOOutputSignal</name>
    <message>
        <source>Output %1</source>
        <translation>Sortie %1</translation>
    </message>
    <message>
        <source>LED %1</source>
        <translation>DEL %1</translation>
    </message>
    <message>
        <source>Signal or status used to trigger GPIO port output %1.</source>
        <translation>Signal ou état qui déclenche la sortie %1 du port GPIO.</translation>
    </message>
    <message>
        <source>Signal or status used to trigger LED %1.</source>
        <translation>Signal ou état qui déclenche la DEL %1.</translation>
    </message>
</context>
<context>
    <name>Parameter::Gain</name>
    <message>
        <source>%1 Gain</source>
        <translation>%1 Gain</translation>
    </message>
    <message>
        <source>Changes the level of amplification on each channel, for this scan.</source>
        <translation>Modifie le niveau d'amplification de chaque voie pour ce scan.</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
</context>
<context>
    <name>Parameter::GainInfo</name>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
</context>
<context>
    <name>Parameter::GainRef</name>
    <message>
        <source>Ref Gain</source>
        <translation>Gain réf.</translation>
    </message>
    <message>
        <source>The reference level of amplification on each channel, for this scan.</source>
        <translation>Le niveau d'amplification de référence de chaque voie pour ce scan.</translation>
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
        <translation>Type de l'indicateur d'alarme.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateOneRange</name>
    <message>
        <source>Gate 1 Range</source>
        <translation>Plage porte 1</translation>
    </message>
    <message>
        <source>Indicates the range of the first gate.</source>
        <translation>Indique la plage de la première porte.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateOneStart</name>
    <message>
        <source>Gate 1 Start</source>
        <translation>Début porte 1</translation>
    </message>
    <message>
        <source>Indicates the start position of the first gate.</source>
        <translation>Indique la position de début de la première porte.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateTwoRange</name>
    <message>
        <source>Gate 2 Range</source>
        <translation>Plage porte 2</translation>
    </message>
    <message>
        <source>Indicates the range of the second gate.</source>
        <translation>Indique la plage de la deuxième porte.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateTwoStart</name>
    <message>
        <source>Gate 2 Start</source>
        <translation>Début porte 2</translation>
    </message>
    <message>
        <source>Indicates the start position of the second gate.</source>
        <translation>Indique la position de début de la deuxième porte.</translation>
    </message>
</context>
<context>
    <name>Parameter::GatesAmplitude</name>
    <message>
        <source>Amplitude level of the gate in the A-scan view.</source>
        <translation>Niveau d'amplitude de la porte dans la vue A-Scan.</translation>
    </message>
    <message>
        <source>Gate Level</source>
        <translation>Niveau de porte</translation>
    </message>
</context>
<context>
    <name>Parameter::Grids</name>
    <message>
        <source>Grids</source>
        <translation>Grilles</translation>
    </message>
    <message>
        <source>Enable grids display.</source>
        <translation>Active l'affichage des grilles.</translation>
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
        <translation>Active l'affichage de la ZAT.</translation>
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
        <translation>Zone affectée thermiquement</translation>
    </message>
    <message>
        <source>Heat Affected Zone of the inspected part.</source>
        <translation>Zone affectée thermiquement de la pièce inspectée.</translation>
    </message>
</context>
<context>
    <name>Parameter::Height</name>
    <message>
        <source>Front Height</source>
        <translation>Hauteur avant</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>%1 Bevel Height</source>
        <translation>Hauteur du chanfrein %1</translation>
    </message>
    <message>
        <source>%1 Height</source>
        <translation>Hauteur %1</translation>
    </message>
    <message>
        <source>Bevel height calculated from root to part surface.</source>
        <translation>Hauteur du chanfrein de la racine à la surface de la pièce.</translation>
    </message>
    <message>
        <source>Height of the wedge.</source>
        <translation>Hauteur du sabot.</translation>
    </message>
</context>
<context>
    <name>Parameter::Hidden</name>
    <message>
        <source>Hide TCG</source>
        <translation>Masquer TCG</translation>
    </message>
    <message>
        <source>Hide TCG Curves</source>
        <translation>Masquer les courbes TCG</translation>
    </message>
    <message>
        <source>Hide the TCG curves.</source>
        <translation>Masque les courbes TCG.</translation>
    </message>
</context>
<context>
    <name>Parameter::HighPrf</name>
    <message>
        <source>High PRF may cause phantom echoes.</source>
        <translation>Une PRF élevée peut causer des échos fantômes.</translation>
    </message>
</context>
<context>
    <name>Parameter::HighScanPower</name>
    <message>
        <source>High scan power</source>
        <translation>Puissance de scan élevée</translation>
    </message>
    <message>
        <source>Power Circuit load exceeded (Tip: calculated using the Voltage, PRF and Pulse Width parameters)</source>
        <translation>Charge du circuit de puissance dépassée (astuce : calculée à partir de la tension, de la PRF et de la largeur d'impulsion)</translation>
    </message>
    <message>
        <source>Scan Power Requirement is too high (Tip: calculated using the Voltage, PRF and Pulse Width parameters)</source>
        <translation>La puissance requise par les scans est trop élevée (astuce : calculée à partir de la tension, de la PRF et de la largeur d'impulsion)</translation>
    </message>
</context>
<context>
    <name>Parameter::HighVoltage</name>
    <message>
        <source>High Voltage (&gt;200V)</source>
        <translation>Haute tension (&gt;200 V)</translation>
    </message>
</context>
<context>
    <name>Parameter::HorizontalGrid</name>
    <message>
        <source>Horizontal Grid</source>
        <translation>Grille horizontale</translation>
    </message>
    <message>
        <source>Enable horizontal grid display.</source>
        <translation>Active l'affichage de la grille horizontale.</translation>
    </message>
</context>
<context>
    <name>Parameter::IFTCulling</name>
    <message>
        <source>IFT Culling</source>
        <translation>Filtrage IFT</translation>
    </message>
    <message>
        <source>Keep only the samples past the IFT gate.</source>
        <translation>Ne garde que les échantillons au-delà de la porte IFT.</translation>
    </message>
</context>
<context>
    <name>Parameter::Id</name>
    <message>
        <source>Axis ID</source>
        <translation>Id. de l'axe</translation>
    </message>
    <message>
        <source>Index of the axis/encoder</source>
        <translation>Rang de l'axe/du codeur</translation>
    </message>
</context>
<context>
    <name>Parameter::IftActive</name>
    <message>
        <source>Enables part interface triggering for this scan.</source>
        <translation>Active le déclenchement sur l'interface de la pièce pour ce scan.</translation>
    </message>
    <message>
        <source>IFT Active</source>
        <translation>IFT actif</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateRange</name>
    <message>
        <source>IFT Gate Range</source>
        <translation>Plage de porte IFT</translation>
    </message>
    <message>
        <source>IFT Range</source>
        <translation>Plage IFT</translation>
    </message>
    <message>
        <source>Lapse of time to search for the part interface.</source>
        <translation>Durée de recherche de l'interface de la pièce.</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateStart</name>
    <message>
        <source>IFT Gate Start</source>
        <translation>Début de porte IFT</translation>
    </message>
    <message>
        <source>IFT Start</source>
        <translation>Début IFT</translation>
    </message>
    <message>
        <source>Time at which the part interface search should begin.</source>
        <translation>Instant où commence la recherche de l'interface de la pièce.</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateThreshold</name>
    <message>
        <source>IFT Gate Threshold</source>
        <translation>Seuil de porte IFT</translation>
    </message>
    <message>
        <source>IFT Threshold</source>
        <translation>Seuil IFT</translation>
    </message>
    <message>
        <source>Threshold, in %FSH, to consider for the interface trigger.</source>
        <translation>Seuil, en %HP, retenu pour le déclenchement sur interface.</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateType</name>
    <message>
        <source>IFT Gate Type</source>
        <translation>Type de porte IFT</translation>
    </message>
</context>
<context>
    <name>Parameter::InCalibration</name>
    <message>
        <source>%1 in cal.</source>
        <translation>%1 en étal.</translation>
    </message>
    <message>
        <source>%1 in calibration</source>
        <translation>%1 en étalonnage</translation>
    </message>
</context>
<context>
    <name>Parameter::IndexEncoder</name>
    <message>
        <source>I.Axis</source>
        <translation>Axe I.</translation>
    </message>
</context>
<context>
    <name>Parameter::IndexFrame</name>
    <message>
        <source>Index Frame</source>
        <translation>Trame d'indexation</translation>
    </message>
</context>
<context>
    <name>Parameter::IndexOffset</name>
    <message>
        <source>W%1 Index Off.</source>
        <translation>S%1 décal. index.</translation>
    </message>
    <message>
        <source>Wedge %1 Index Offset</source>
        <translation>Décalage d'indexation du sabot %1</translation>
    </message>
    <message>
        <source>Translate the probe in the x axis according to the origin (Center Line).</source>
        <translation>Déplace le traducteur selon l'axe x par rapport à l'origine (ligne centrale).</translation>
    </message>
</context>
<context>
    <name>Parameter::InspectionInfo</name>
    <message>
        <source>Insert the inspection details into the report.</source>
        <translation>Insère les détails de l'inspection dans le rapport.</translation>
    </message>
    <message>
        <source>Inspection Info</source>
        <translation>Infos inspection</translation>
    </message>
</context>
<context>
    <name>Parameter::Interpolate</name>
    <message>
        <source>Creates TCG curves for all focal laws based on existing TCG curves.</source>
        <translation>Crée des courbes TCG pour toutes les lois focales à partir des courbes TCG existantes.</translation>
    </message>
    <message>
        <source>Multi-Beam</source>
        <translation>Multifaisceau</translation>
    </message>
    <message>
        <source>Multi-Beam Interpolation</source>
        <translation>Interpolation multifaisceau</translation>
    </message>
</context>
<context>
    <name>Parameter::Invert</name>
    <message>
        <source>%1 Invert Dir</source>
        <translation>Inverser dir. %1</translation>
    </message>
    <message>
        <source>The invert axis %1 parameter indicates if the encoder axis %1 direction should be reversed.</source>
        <translation>Indique si le sens du codeur de l'axe %1 doit être inversé.</translation>
    </message>
</context>
<context>
    <name>Parameter::IsBlinking</name>
    <message>
        <source>Blink</source>
        <translation>Clignotement</translation>
    </message>
    <message>
        <source>When enabled, the cursor blinks.</source>
        <translation>Si activé, le curseur clignote.</translation>
    </message>
</context>
<context>
    <name>Parameter::IsDualPolarity</name>
    <message>
        <source>Dual Polarity</source>
        <translation>Double polarité</translation>
    </message>
    <message>
        <source>Dual Polarity Gate</source>
        <translation>Porte à double polarité</translation>
    </message>
</context>
<context>
    <name>Parameter::IsInScanArea</name>
    <message>
        <source>Is In Scan Area</source>
        <translation>Dans la zone de balayage</translation>
    </message>
</context>
<context>
    <name>Parameter::ItemSelection</name>
    <message>
        <source>Probe</source>
        <translation>Traducteur</translation>
    </message>
    <message>
        <source>Select a probe.</source>
        <translation>Choisissez un traducteur.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Select a scan.</source>
        <translation>Choisissez un scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::JobCustomerName</name>
    <message>
        <source>Describes the type of job, or the customer name. Printed in the report.</source>
        <translation>Type de travail ou nom du client. Imprimé dans le rapport.</translation>
    </message>
    <message>
        <source>Job/Customer</source>
        <translation>Travail/client</translation>
    </message>
</context>
<context>
    <name>Parameter::KeepMeasurementBar</name>
    <message>
        <source>During live acquisition or analysis mode, always shows the measurement bar. Otherwise, it is shown only when focusing the views.</source>
        <translation>En acquisition ou en analyse, la barre de mesures est toujours affichée. Sinon, elle ne s'affiche que lorsqu'une vue a le focus.</translation>
    </message>
    <message>
        <source>Keep Meas. Bar</source>
        <translation>Garder barre mes.</translation>
    </message>
</context>
<context>
    <name>Parameter::LWRemovalIndicators</name>
    <message>
        <source>LW Removal Indicator</source>
        <translation>Indicateur suppr. OL</translation>
    </message>
    <message>
        <source>Show the lateral wave removal indicators in the TOFD and A-SCAN view.</source>
        <translation>Affiche les indicateurs de suppression de l'onde latérale dans les vues TOFD et A-Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::LWRemovalThreshold</name>
    <message>
        <source>LW Removal Factor</source>
        <translation>Facteur suppr. OL</translation>
    </message>
    <message>
        <source>Lateral Wave Removal Factor</source>
        <translation>Facteur de suppression de l'onde latérale</translation>
    </message>
    <message>
        <source>The factor used to remove the lateral wave.</source>
        <translation>Le facteur utilisé pour supprimer l'onde latérale.</translation>
    </message>
</context>
<context>
    <name>Parameter::LWVelocity</name>
    <message>
        <source>Adjusts LW velocity of the wedge material. Typical perspex, plexiglas, and ultem : 2.2 to 2.8 mm/µs. Water is 1.48 mm/µs.</source>
        <translation>Règle la vitesse OL du matériau du sabot. Valeurs typiques du perspex, du plexiglas et de l'ultem : 2.2 à 2.8 mm/µs. L'eau : 1.48 mm/µs.</translation>
    </message>
    <message>
        <source>Wedge Velocity LW</source>
        <translation>Vitesse OL du sabot</translation>
    </message>
</context>
<context>
    <name>Parameter::Language</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Language used by the user interface.</source>
        <translation>Langue de l'interface utilisateur.</translation>
    </message>
</context>
<context>
    <name>Parameter::LastActiveElementId</name>
    <message>
        <source>Last Act Elmt %1</source>
        <translation>Dern. élém. actif %1</translation>
    </message>
    <message>
        <source>Last Elmt %1</source>
        <translation>Dern. élém. %1</translation>
    </message>
    <message>
        <source>RX</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Reception</source>
        <translation>réception</translation>
    </message>
    <message>
        <source>TX</source>
        <translation>E</translation>
    </message>
    <message>
        <source>The Last element used in %1.</source>
        <translation>Le dernier élément utilisé en %1.</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>émission</translation>
    </message>
</context>
<context>
    <name>Parameter::LastCalibration</name>
    <message>
        <source>Last Calib.</source>
        <translation>Dern. étal.</translation>
    </message>
    <message>
        <source>Last Calibration</source>
        <translation>Dernier étalonnage</translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWaveIFTPeakPolarity</name>
    <message>
        <source>LW Peak Polarity</source>
        <translation>Polarité du pic OL</translation>
    </message>
    <message>
        <source>Lateral Wave Peak Polarity</source>
        <translation>Polarité du pic de l'onde latérale</translation>
    </message>
    <message>
        <source>The peak polarity used for signal straightening.</source>
        <translation>La polarité du pic utilisée pour redresser le signal.</translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWaveIFTTolerance</name>
    <message>
        <source>LW Trig. Tolerance</source>
        <translation>Tolérance décl. OL</translation>
    </message>
    <message>
        <source>Lateral Wave Trigger Tolerance</source>
        <translation>Tolérance du déclenchement sur l'onde latérale</translation>
    </message>
    <message>
        <source>The tolerance of the trigger used for signal straightening.</source>
        <translation>La tolérance du déclenchement utilisé pour redresser le signal.</translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWavePosition</name>
    <message>
        <source>Measured position of the lateral wave.</source>
        <translation>Position mesurée de l'onde latérale.</translation>
    </message>
    <message>
        <source>Ruler LW Pos.</source>
        <translation>Pos. OL règle</translation>
    </message>
    <message>
        <source>Ruler Lateral Wave Position</source>
        <translation>Position de l'onde latérale sur la règle</translation>
    </message>
</context>
<context>
    <name>Parameter::LeafType</name>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>Parameter::LeftRuler</name>
    <message>
        <source>Left Ruler</source>
        <translation>Règle de gauche</translation>
    </message>
    <message>
        <source>Enable left ruler display.</source>
        <translation>Active l'affichage de la règle de gauche.</translation>
    </message>
</context>
<context>
    <name>Parameter::LegendDisplay</name>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Enable legend display.</source>
        <translation>Active l'affichage de la légende.</translation>
    </message>
</context>
<context>
    <name>Parameter::Length</name>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Length of the wedge side. In most cases, this is the longest dimension.</source>
        <translation>Longueur du côté du sabot ; le plus souvent, sa plus grande dimension.</translation>
    </message>
</context>
<context>
    <name>Parameter::LengthPerTick</name>
    <message>
        <source>%1 Encoder tick width</source>
        <translation>Largeur d'impulsion du codeur %1</translation>
    </message>
    <message>
        <source>%1 tick width</source>
        <translation>Largeur d'impulsion %1</translation>
    </message>
    <message>
        <source>How large each tick increments the axis position</source>
        <translation>De combien chaque impulsion fait avancer la position sur l'axe</translation>
    </message>
</context>
<context>
    <name>Parameter::LoadFailed</name>
    <message>
        <source>File loading failed</source>
        <translation>Échec du chargement du fichier</translation>
    </message>
</context>
<context>
    <name>Parameter::Location</name>
    <message>
        <source>Bevel Location</source>
        <translation>Emplacement du chanfrein</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Location of the bevel.</source>
        <translation>Emplacement du chanfrein.</translation>
    </message>
</context>
<context>
    <name>Parameter::LocationRef</name>
    <message>
        <source>Describes the specific location on the part. Printed in the report.</source>
        <translation>Emplacement précis sur la pièce. Imprimé dans le rapport.</translation>
    </message>
    <message>
        <source>Location Ref</source>
        <translation>Réf. emplacement</translation>
    </message>
    <message>
        <source>Location Reference</source>
        <translation>Référence de l'emplacement</translation>
    </message>
</context>
<context>
    <name>Parameter::LockSetup</name>
    <message>
        <source>If set, locks the entire inspection configuration, except for measurement tools.</source>
        <translation>Si activé, verrouille toute la configuration de l'inspection, sauf les outils de mesure.</translation>
    </message>
    <message>
        <source>Lock Setup</source>
        <translation>Verrouiller la config.</translation>
    </message>
</context>
<context>
    <name>Parameter::Locked</name>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>When enabled, the cursor cannot be moved.</source>
        <translation>Si activé, le curseur ne peut pas être déplacé.</translation>
    </message>
</context>
<context>
    <name>Parameter::LongName</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>The unique identifier used for this cursor.</source>
        <translation>L'identifiant unique de ce curseur.</translation>
    </message>
</context>
<context>
    <name>Parameter::LongWaveVelocity</name>
    <message>
        <source>Longitudinal wave velocity (mm/µs or in/µs).</source>
        <translation>Vitesse des ondes longitudinales (mm/µs ou po/µs).</translation>
    </message>
    <message>
        <source>Velocity LW</source>
        <translation>Vitesse OL</translation>
    </message>
</context>
<context>
    <name>Parameter::LowDiskSpace</name>
    <message>
        <source>Low Disk Space</source>
        <translation>Espace disque faible</translation>
    </message>
    <message>
        <source>Low Space</source>
        <translation>Espace faible</translation>
    </message>
    <message>
        <source>Whether or not the storage device is running low on disk space.</source>
        <translation>Indique si le support de stockage manque d'espace disque.</translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalActive</name>
    <message>
        <source>Activate LW Removal</source>
        <translation>Activer suppr. OL</translation>
    </message>
    <message>
        <source>Activate Lateral Wave Removal</source>
        <translation>Activer la suppression de l'onde latérale</translation>
    </message>
    <message>
        <source>Activate the LW removal feature. The result is shown in the TOFD view.</source>
        <translation>Active la suppression de l'onde latérale. Le résultat s'affiche dans la vue TOFD.</translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalZoneRange</name>
    <message>
        <source>LW Zone Range</source>
        <translation>Plage zone OL</translation>
    </message>
    <message>
        <source>Lateral Wave Zone Range</source>
        <translation>Plage de la zone de l'onde latérale</translation>
    </message>
    <message>
        <source>The range of the zone where LW removal is applied.</source>
        <translation>La plage de la zone où l'onde latérale est supprimée.</translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalZoneStart</name>
    <message>
        <source>LW Zone Start</source>
        <translation>Début zone OL</translation>
    </message>
    <message>
        <source>Lateral Wave Zone Start</source>
        <translation>Début de la zone de l'onde latérale</translation>
    </message>
    <message>
        <source>The start position of the zone where LW removal is applied.</source>
        <translation>La position de début de la zone où l'onde latérale est supprimée.</translation>
    </message>
</context>
<context>
    <name>Parameter::Manufacturer</name>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Probe manufacturing company. Printed in the report.</source>
        <translation>Fabricant du traducteur. Imprimé dans le rapport.</translation>
    </message>
    <message>
        <source>Wedge manufacturing company. Printed in the report.</source>
        <translation>Fabricant du sabot. Imprimé dans le rapport.</translation>
    </message>
</context>
<context>
    <name>Parameter::MasterProbeName</name>
    <message>
        <source>W%1 Follows</source>
        <translation>S%1 suit</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>Parameter::Material</name>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Material currently inspected.</source>
        <translation>Matériau inspecté.</translation>
    </message>
</context>
<context>
    <name>Parameter::MaxFrameRate</name>
    <message>
        <source>Target Frame Rate</source>
        <translation>Cadence visée</translation>
    </message>
    <message>
        <source>Max Frame Rate</source>
        <translation>Cadence max.</translation>
    </message>
    <message>
        <source>Maximum Frame Rate</source>
        <translation>Cadence maximale</translation>
    </message>
    <message>
        <source>Frame rate limit, in images per second. (Does not apply when encoded)</source>
        <translation>Cadence maximale, en images par seconde. (Sans effet en mode codé)</translation>
    </message>
</context>
<context>
    <name>Parameter::MaxVoltageAlgo</name>
    <message>
        <source>Invalid value string</source>
        <translation>Texte de valeur invalide</translation>
    </message>
    <message>
        <source>Incorrect number of argument for power function, found %1, need 2</source>
        <translation>Nombre d'arguments incorrect pour la fonction puissance : %1 trouvés, 2 requis</translation>
    </message>
</context>
<context>
    <name>Parameter::MaximumDepthPosition</name>
    <message>
        <source>Max Depth Pos</source>
        <translation>Pos. prof. max.</translation>
    </message>
    <message>
        <source>Maximum Depth Position</source>
        <translation>Position de profondeur maximale</translation>
    </message>
</context>
<context>
    <name>Parameter::MaximumRelativeDepthPosition</name>
    <message>
        <source>Max Rel Depth Pos</source>
        <translation>Pos. prof. rel. max.</translation>
    </message>
    <message>
        <source>Maximum Relative Depth Position</source>
        <translation>Position de profondeur relative maximale</translation>
    </message>
</context>
<context>
    <name>Parameter::MeasureItemSelection</name>
    <message>
        <source>Measurement Selection</source>
        <translation>Choix de la mesure</translation>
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
        <translation>Parcours début de porte</translation>
    </message>
    <message>
        <source>Gate Stop Path</source>
        <translation>Parcours fin de porte</translation>
    </message>
</context>
<context>
    <name>Parameter::MinimumDepthPosition</name>
    <message>
        <source>Min Depth Pos</source>
        <translation>Pos. prof. min.</translation>
    </message>
    <message>
        <source>Minimum Depth Position</source>
        <translation>Position de profondeur minimale</translation>
    </message>
</context>
<context>
    <name>Parameter::MinimumRelativeDepthPosition</name>
    <message>
        <source>Min Rel Depth Pos</source>
        <translation>Pos. prof. rel. min.</translation>
    </message>
    <message>
        <source>Minimum Relative Depth Position</source>
        <translation>Position de profondeur relative minimale</translation>
    </message>
</context>
<context>
    <name>Parameter::Model</name>
    <message>
        <source>Model #</source>
        <translation>N° de modèle</translation>
    </message>
    <message>
        <source>Model number or brand of the probe. Printed in the report.</source>
        <translation>Numéro de modèle ou marque du traducteur. Imprimé dans le rapport.</translation>
    </message>
    <message>
        <source>Model number or brand of the wedge. Printed in the report.</source>
        <translation>Numéro de modèle ou marque du sabot. Imprimé dans le rapport.</translation>
    </message>
</context>
<context>
    <name>Parameter::Name</name>
    <message>
        <source>Enc. Name</source>
        <translation>Nom cod.</translation>
    </message>
    <message>
        <source>Encoder Name</source>
        <translation>Nom du codeur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>The name of the encoders setup. For identification purposes only.</source>
        <translation>Le nom de la configuration des codeurs, pour l'identifier seulement.</translation>
    </message>
</context>
<context>
    <name>Parameter::NameGeneration</name>
    <message>
        <source>Identifier appended to file name when saving new data files.</source>
        <translation>Identifiant ajouté au nom des nouveaux fichiers de données enregistrés.</translation>
    </message>
    <message>
        <source>Name Generation</source>
        <translation>Génération du nom</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElements</name>
    <message>
        <source>Nb Elmts</source>
        <translation>Nb élém.</translation>
    </message>
    <message>
        <source>Number of Elements</source>
        <translation>Nombre d'éléments</translation>
    </message>
    <message>
        <source>The number of elements in the probe.</source>
        <translation>Le nombre d'éléments du traducteur.</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsDim1</name>
    <message>
        <source>Nb Elmt Dim 1</source>
        <translation>Nb élém. dim 1</translation>
    </message>
    <message>
        <source>Number of Elements Dimension 1</source>
        <translation>Nombre d'éléments dimension 1</translation>
    </message>
    <message>
        <source>The number of elements in the first dimension of the probe.</source>
        <translation>Le nombre d'éléments dans la première dimension du traducteur.</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsDim2</name>
    <message>
        <source>Nb Elmt Dim 2</source>
        <translation>Nb élém. dim 2</translation>
    </message>
    <message>
        <source>Number of Elements Dimension 2</source>
        <translation>Nombre d'éléments dimension 2</translation>
    </message>
    <message>
        <source>The number of elements in the second dimension of the probe.</source>
        <translation>Le nombre d'éléments dans la deuxième dimension du traducteur.</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsUsed</name>
    <message>
        <source>Same channel is used as TX and RX but with two different muxes.</source>
        <translation>La même voie est utilisée en émission et en réception, mais avec deux multiplexeurs différents.</translation>
    </message>
    <message>
        <source>Number of elements used cannot be higher than %1 when sectorial scan is used.</source>
        <translation>Le nombre d'éléments utilisés ne peut pas dépasser %1 avec un balayage sectoriel.</translation>
    </message>
</context>
<context>
    <name>Parameter::NearField</name>
    <message>
        <source>Near Field</source>
        <translation>Champ proche</translation>
    </message>
    <message>
        <source>Enable near field display.</source>
        <translation>Active l'affichage du champ proche.</translation>
    </message>
</context>
<context>
    <name>Parameter::NonDefaultAcqFreq</name>
    <message>
        <source>Non-default Acquisition Frequency</source>
        <translation>Fréquence d'acquisition non standard</translation>
    </message>
</context>
<context>
    <name>Parameter::OffsetCenter</name>
    <message>
        <source>%1 Bevel Height Offset</source>
        <translation>Décalage de hauteur du chanfrein %1</translation>
    </message>
    <message>
        <source>%1 Height Offset</source>
        <translation>Décalage de hauteur %1</translation>
    </message>
    <message>
        <source>Bevel height offset.</source>
        <translation>Décalage de hauteur du chanfrein.</translation>
    </message>
</context>
<context>
    <name>Parameter::OffsetCenterX</name>
    <message>
        <source>%1 Bevel X Offset</source>
        <translation>Décalage X du chanfrein %1</translation>
    </message>
    <message>
        <source>%1 X Offset</source>
        <translation>Décalage X %1</translation>
    </message>
    <message>
        <source>Bevel X offset.</source>
        <translation>Décalage X du chanfrein.</translation>
    </message>
</context>
<context>
    <name>Parameter::OperatorName</name>
    <message>
        <source>Name of the operator/inspector. Printed in the report.</source>
        <translation>Nom de l'opérateur/inspecteur. Imprimé dans le rapport.</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
</context>
<context>
    <name>Parameter::OperatorQualification</name>
    <message>
        <source>Qualification</source>
        <translation>Qualification</translation>
    </message>
    <message>
        <source>Qualification(s) of the operator/inspector. Printed in the report.</source>
        <translation>Qualification(s) de l'opérateur/inspecteur. Imprimée(s) dans le rapport.</translation>
    </message>
</context>
<context>
    <name>Parameter::Orientation</name>
    <message>
        <source>View Orientation</source>
        <translation>Orientation de la vue</translation>
    </message>
    <message>
        <source>Choose the orientation of the view.</source>
        <translation>Choisissez l'orientation de la vue.</translation>
    </message>
</context>
<context>
    <name>Parameter::OverlayNbSkips</name>
    <message>
        <source>Half Skip</source>
        <translation>Demi-bond</translation>
    </message>
    <message>
        <source>Half Skip Overlays</source>
        <translation>Superpositions des demi-bonds</translation>
    </message>
    <message>
        <source>Number of parts (half-skips) to display in 3D view.</source>
        <translation>Nombre de parties (demi-bonds) affichées dans la vue 3D.</translation>
    </message>
    <message>
        <source>Number of parts (half-skips) to display in 2D view.</source>
        <translation>Nombre de demi-bonds à afficher dans la vue 2D.</translation>
    </message>
</context>
<context>
    <name>Parameter::OwnerView</name>
    <message>
        <source>View</source>
        <translation>Vue</translation>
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
        <translation>Cet appareil ne permet pas le PA et l'UT simultanés.</translation>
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
        <translation>Écartement des centres des traducteurs</translation>
    </message>
    <message>
        <source>Enable Probe Center Spacing display (TOFD only).</source>
        <translation>Active l'affichage de l'écartement des traducteurs (TOFD seulement).</translation>
    </message>
</context>
<context>
    <name>Parameter::PRF</name>
    <message>
        <source>Controls the maximum A-Scan pulser repetition frequency. The actual PRF may be reduced by range and delay settings. See manual.</source>
        <translation>Fixe la fréquence de récurrence maximale de l'émetteur. La PRF réelle peut être réduite par les réglages de plage et de retard. Voir le manuel.</translation>
    </message>
    <message>
        <source>Max PRF</source>
        <translation>PRF max.</translation>
    </message>
    <message>
        <source>Max Pulse Repetition Freq</source>
        <translation>Fréq. de récurrence max.</translation>
    </message>
</context>
<context>
    <name>Parameter::Palette</name>
    <message>
        <source>View Palette</source>
        <translation>Palette de la vue</translation>
    </message>
    <message>
        <source>Selects the color palette used to show the amplitude or depth in views.</source>
        <translation>Choisit la palette de couleurs qui montre l'amplitude ou la profondeur dans les vues.</translation>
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
        <translation>Pièce</translation>
    </message>
    <message>
        <source>Enable part display.</source>
        <translation>Active l'affichage de la pièce.</translation>
    </message>
</context>
<context>
    <name>Parameter::PartGeometry</name>
    <message>
        <source>Part Geometry</source>
        <translation>Géométrie de la pièce</translation>
    </message>
    <message>
        <source>Shape of the part to inspect.</source>
        <translation>Forme de la pièce à inspecter.</translation>
    </message>
</context>
<context>
    <name>Parameter::PartOverlay</name>
    <message>
        <source>Part Overlay</source>
        <translation>Superposition de la pièce</translation>
    </message>
    <message>
        <source>Enable part overlay display.</source>
        <translation>Active la superposition de la pièce.</translation>
    </message>
</context>
<context>
    <name>Parameter::PartSerialNumber</name>
    <message>
        <source>Serial #</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Serial number of the part currently being inspected. Printed in the report.</source>
        <translation>Numéro de série de la pièce inspectée. Imprimé dans le rapport.</translation>
    </message>
</context>
<context>
    <name>Parameter::PitchCatch</name>
    <message>
        <source>Are the probes used in pitch-and-catch?</source>
        <translation>Les traducteurs sont-ils utilisés en émission-réception séparées ?</translation>
    </message>
    <message>
        <source>Pitch and Catch</source>
        <translation>Émission-réception séparées</translation>
    </message>
    <message>
        <source>Pitch-Catch</source>
        <translation>E-R séparées</translation>
    </message>
</context>
<context>
    <name>Parameter::PowerSaving</name>
    <message>
        <source>Power Saving</source>
        <translation>Économie d'énergie</translation>
    </message>
    <message>
        <source>Power saving options.</source>
        <translation>Options d'économie d'énergie.</translation>
    </message>
</context>
<context>
    <name>Parameter::PowerSupply</name>
    <message>
        <source>Total Power</source>
        <translation>Puissance totale</translation>
    </message>
</context>
<context>
    <name>Parameter::Probe</name>
    <message>
        <source>P%1 - %2</source>
        <translation>T%1 - %2</translation>
    </message>
    <message>
        <source>P%1</source>
        <translation>T%1</translation>
    </message>
    <message>
        <source>A phased-array probe uses at most 128 elements.</source>
        <translation>Un traducteur multiéléments utilise au plus 128 éléments.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeBackDistance</name>
    <message>
        <source>Probe Back Dist</source>
        <translation>Dist. arrière trad.</translation>
    </message>
    <message>
        <source>Probe Back Distance</source>
        <translation>Distance arrière du traducteur</translation>
    </message>
    <message>
        <source>Probe offset on wedge, referenced from the back of the wedge.</source>
        <translation>Position du traducteur sur le sabot, mesurée depuis l'arrière du sabot.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenter3d</name>
    <message>
        <source>Probe Center (3D)</source>
        <translation>Centre du traducteur (3D)</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenterFromBack</name>
    <message>
        <source>Probe Center</source>
        <translation>Centre du traducteur</translation>
    </message>
    <message>
        <source>Probe Center From Wedge Back</source>
        <translation>Centre du traducteur depuis l'arrière du sabot</translation>
    </message>
    <message>
        <source>Probe offset on wedge, referenced from the probe elements center to the back of the wedge.</source>
        <translation>Position du traducteur sur le sabot, du centre des éléments à l'arrière du sabot.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenterSpacing</name>
    <message>
        <source>W%1 Spacing/PCS</source>
        <translation>S%1 écart./PCS</translation>
    </message>
    <message>
        <source>W%1 Probe Center Spacing</source>
        <translation>S%1 écartement des centres (PCS)</translation>
    </message>
    <message>
        <source>Distance between interface center of each associated probe.</source>
        <translation>Distance entre les centres d'interface des traducteurs associés.</translation>
    </message>
    <message>
        <source>Distance between interface center of each probe used in this scan.</source>
        <translation>Distance entre les centres d'interface des traducteurs de ce scan.</translation>
    </message>
    <message>
        <source>PCS</source>
        <translation>PCS</translation>
    </message>
    <message>
        <source>Probe Center Spacing</source>
        <translation>Écartement des centres des traducteurs</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeInfo</name>
    <message>
        <source>Insert the probe configuration details into the report.</source>
        <translation>Insère les détails de la configuration des traducteurs dans le rapport.</translation>
    </message>
    <message>
        <source>Probe Info</source>
        <translation>Infos traducteur</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeInset</name>
    <message>
        <source>Depth of the probe insertion in the wedge.</source>
        <translation>Profondeur d'insertion du traducteur dans le sabot.</translation>
    </message>
    <message>
        <source>Probe Inset</source>
        <translation>Retrait du traducteur</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeNameRx</name>
    <message>
        <source>Probe RX</source>
        <translation>Traducteur R</translation>
    </message>
    <message>
        <source>The receive probe used for this scan.</source>
        <translation>Le traducteur de réception de ce scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeNameTx</name>
    <message>
        <source>Probe TX</source>
        <translation>Traducteur E</translation>
    </message>
    <message>
        <source>Probe TX/RX</source>
        <translation>Traducteur E/R</translation>
    </message>
    <message>
        <source>The transmit probe used for this scan.</source>
        <translation>Le traducteur d'émission de ce scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeQty</name>
    <message>
        <source>Choose the number of probes you are using. For a pulse-echo setup, choose 1. For a pitch-&amp;-catch or tandem setup, choose 2.</source>
        <translation>Choisissez le nombre de traducteurs utilisés : 1 en réflexion (pulse-écho), 2 en émission-réception séparées ou en tandem.</translation>
    </message>
    <message>
        <source>Probe Qty</source>
        <translation>Nb traducteurs</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeSideDistance</name>
    <message>
        <source>Probe Side Dist</source>
        <translation>Dist. latérale trad.</translation>
    </message>
    <message>
        <source>Probe Side Distance</source>
        <translation>Distance latérale du traducteur</translation>
    </message>
    <message>
        <source>Probe offset on wedge,referenced from the side of the wedge.</source>
        <translation>Position du traducteur sur le sabot, mesurée depuis le côté du sabot.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbesPinOverlap</name>
    <message>
        <source>Probes Pin Overlap</source>
        <translation>Chevauchement des broches des traducteurs</translation>
    </message>
</context>
<context>
    <name>Parameter::ProcedureRef</name>
    <message>
        <source>Custom Procedure Reference identifier. Printed in the report.</source>
        <translation>Identifiant de la procédure appliquée. Imprimé dans le rapport.</translation>
    </message>
    <message>
        <source>Procedure Ref</source>
        <translation>Réf. procédure</translation>
    </message>
    <message>
        <source>Procedure Reference</source>
        <translation>Référence de la procédure</translation>
    </message>
</context>
<context>
    <name>Parameter::PulseType</name>
    <message>
        <source>Pulse Type</source>
        <translation>Type d'impulsion</translation>
    </message>
    <message>
        <source>Type of waveform used to excite the transducer.</source>
        <translation>Forme d'onde utilisée pour exciter le traducteur.</translation>
    </message>
</context>
<context>
    <name>Parameter::PulseWidth</name>
    <message>
        <source>Adjusts the width of the square wave pulser for all channels. Adjust to match the half cycle wavelength for the probe being used.</source>
        <translation>Règle la largeur de l'impulsion carrée pour toutes les voies, à ajuster sur la demi-période du traducteur utilisé.</translation>
    </message>
    <message>
        <source>Pulse Width</source>
        <translation>Largeur d'impulsion</translation>
    </message>
</context>
<context>
    <name>Parameter::Radius</name>
    <message>
        <source>%1 Bevel Radius</source>
        <translation>Rayon du chanfrein %1</translation>
    </message>
    <message>
        <source>%1 Radius</source>
        <translation>Rayon %1</translation>
    </message>
    <message>
        <source>Part Radius</source>
        <translation>Rayon de la pièce</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Radius of the bevel curve.</source>
        <translation>Rayon de la courbe du chanfrein.</translation>
    </message>
    <message>
        <source>Radius of the pipe.</source>
        <translation>Rayon du tube.</translation>
    </message>
    <message>
        <source>The radius of curvature of the wedge.</source>
        <translation>Le rayon de courbure du sabot.</translation>
    </message>
</context>
<context>
    <name>Parameter::RangePath</name>
    <message>
        <source>Length of the scan, for all beams.</source>
        <translation>Longueur du scan, pour tous les faisceaux.</translation>
    </message>
    <message>
        <source>Range Path</source>
        <translation>Plage de parcours</translation>
    </message>
</context>
<context>
    <name>Parameter::RangeTime</name>
    <message>
        <source>Range Time</source>
        <translation>Plage de temps</translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDevice</name>
    <message>
        <source>Rec. Device</source>
        <translation>Support enreg.</translation>
    </message>
    <message>
        <source>Recording Device</source>
        <translation>Support d'enregistrement</translation>
    </message>
    <message>
        <source>Select the device to use for recording.</source>
        <translation>Choisissez le support d'enregistrement.</translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDeviceReady</name>
    <message>
        <source>Is the currently selected device ready for recording?</source>
        <translation>Le support choisi est-il prêt pour l'enregistrement ?</translation>
    </message>
    <message>
        <source>Rec. Dev. Ready</source>
        <translation>Support prêt</translation>
    </message>
    <message>
        <source>Recording Device Ready</source>
        <translation>Support d'enregistrement prêt</translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDuration</name>
    <message>
        <source>Recording duration</source>
        <translation>Durée d'enregistrement</translation>
    </message>
    <message>
        <source>Set the time of recording in seconds. The timer ends then the recording stops.</source>
        <translation>Durée d'enregistrement en secondes. À la fin de la minuterie, l'enregistrement s'arrête.</translation>
    </message>
</context>
<context>
    <name>Parameter::RefAmplitude</name>
    <message>
        <source>The desired reference amplitude.</source>
        <translation>L'amplitude de référence souhaitée.</translation>
    </message>
    <message>
        <source>(Used as reference for AWS, TCG and sensitivity)</source>
        <translation>(Sert de référence pour l'AWS, la TCG et la sensibilité)</translation>
    </message>
    <message>
        <source>Ref Amplitude</source>
        <translation>Ampl. de réf.</translation>
    </message>
    <message>
        <source>Reference Amplitude</source>
        <translation>Amplitude de référence</translation>
    </message>
    <message>
        <source>The peak amplitude is saturated.</source>
        <translation>L'amplitude du pic est saturée.</translation>
    </message>
</context>
<context>
    <name>Parameter::RefDb</name>
    <message>
        <source>No echo to compare with the reference.</source>
        <translation>Aucun écho à comparer avec la référence.</translation>
    </message>
    <message>
        <source>Reference dB</source>
        <translation>dB de référence</translation>
    </message>
</context>
<context>
    <name>Parameter::RefTolerance</name>
    <message>
        <source>Acceptable margin of error for the TCG reference amplitude.</source>
        <translation>Marge d'erreur admise sur l'amplitude de référence TCG.</translation>
    </message>
    <message>
        <source>Amp Tolerance</source>
        <translation>Tolérance ampl.</translation>
    </message>
    <message>
        <source>TCG Amplitude Tolerance</source>
        <translation>Tolérance d'amplitude TCG</translation>
    </message>
</context>
<context>
    <name>Parameter::ReferenceAScan</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Reference A-Scan</source>
        <translation>A-Scan de référence</translation>
    </message>
    <message>
        <source>Selects the Reference A-Scan to display in the view background.</source>
        <translation>Choisit l'A-Scan de référence affiché en fond de la vue.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorFirstDepth</name>
    <message>
        <source>Depth of the first reflector (Side-Drilled Hole or Thickness).</source>
        <translation>Profondeur du premier réflecteur (trou génératrice latérale ou épaisseur).</translation>
    </message>
    <message>
        <source>First Depth</source>
        <translation>Première profondeur</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorInterval</name>
    <message>
        <source>Depth Interval</source>
        <translation>Intervalle de profondeur</translation>
    </message>
    <message>
        <source>Distance between each reflector, in depth. Used to increment automatically the depth, for convenience.</source>
        <translation>Distance en profondeur entre deux réflecteurs, pour incrémenter automatiquement la profondeur.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorOne</name>
    <message>
        <source>Position of the first reflector. First reference Radius (Path), SDH (Depth) or Thickness (Depth).</source>
        <translation>Position du premier réflecteur : premier rayon de référence (parcours), TGL (profondeur) ou épaisseur (profondeur).</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorTwo</name>
    <message>
        <source>Position of the second reflector. Second reference Radius (Path), SDH (Depth) or Thickness (Depth).</source>
        <translation>Position du deuxième réflecteur : deuxième rayon de référence (parcours), TGL (profondeur) ou épaisseur (profondeur).</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorZoneThickness</name>
    <message>
        <source>Box Height</source>
        <translation>Hauteur de la boîte</translation>
    </message>
    <message>
        <source>Thickness of the zone of interest around the reflector. Any data outside this zone will not be considered.</source>
        <translation>Épaisseur de la zone d'intérêt autour du réflecteur. Les données hors de cette zone sont ignorées.</translation>
    </message>
</context>
<context>
    <name>Parameter::RefractedAngle</name>
    <message>
        <source>Refracted Angle</source>
        <translation>Angle réfracté</translation>
    </message>
    <message>
        <source>Defines the refracted angle of the beam in part (using part velocity).</source>
        <translation>Angle réfracté du faisceau dans la pièce (selon la vitesse de la pièce).</translation>
    </message>
</context>
<context>
    <name>Parameter::RejectMode</name>
    <message>
        <source>Activates signal flattening when the signal is below the threshold.</source>
        <translation>Aplatit le signal quand il est sous le seuil.</translation>
    </message>
    <message>
        <source>Rejection</source>
        <translation>Réjection</translation>
    </message>
</context>
<context>
    <name>Parameter::RejectThreshold</name>
    <message>
        <source>Reject Threshold</source>
        <translation>Seuil de réjection</translation>
    </message>
    <message>
        <source>Rejection Threshold</source>
        <translation>Seuil de réjection</translation>
    </message>
    <message>
        <source>Signal threshold below which samples are rejected.</source>
        <translation>Seuil du signal sous lequel les échantillons sont rejetés.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReportLogoFile</name>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Logo File Path</source>
        <translation>Chemin du fichier de logo</translation>
    </message>
    <message>
        <source>Logo file path to include in report.</source>
        <translation>Chemin du fichier de logo à inclure dans le rapport.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReportType</name>
    <message>
        <source>Either Short or Long (detailed).</source>
        <translation>Court ou long (détaillé).</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Type de rapport</translation>
    </message>
</context>
<context>
    <name>Parameter::ResetPositionTo</name>
    <message>
        <source>%1 Reset Pos</source>
        <translation>Pos. réinit. %1</translation>
    </message>
    <message>
        <source>%1 Reset Position</source>
        <translation>Position de réinitialisation %1</translation>
    </message>
    <message>
        <source>The position of the encoder on reset, on axis %1 (refering to part datum).</source>
        <translation>La position du codeur à la réinitialisation, sur l'axe %1 (par rapport à l'origine de la pièce).</translation>
    </message>
</context>
<context>
    <name>Parameter::Resolution</name>
    <message>
        <source>%1 Enc Resol.</source>
        <translation>Résol. cod. %1</translation>
    </message>
    <message>
        <source>%1 Encoder Resolution</source>
        <translation>Résolution du codeur %1</translation>
    </message>
    <message>
        <source>The encoder's resolution (ticks/mm) or (ticks/inch)</source>
        <translation>La résolution du codeur (imp/mm) ou (imp/po)</translation>
    </message>
</context>
<context>
    <name>Parameter::RightRuler</name>
    <message>
        <source>Right Ruler</source>
        <translation>Règle de droite</translation>
    </message>
    <message>
        <source>Enable right ruler display.</source>
        <translation>Active l'affichage de la règle de droite.</translation>
    </message>
</context>
<context>
    <name>Parameter::RoofAngle</name>
    <message>
        <source>Defines actual machined angle of the roof angle.</source>
        <translation>Angle de toit réellement usiné.</translation>
    </message>
    <message>
        <source>Roof Angle</source>
        <translation>Angle de toit</translation>
    </message>
</context>
<context>
    <name>Parameter::RootFaceLeft</name>
    <message>
        <source>Face Left</source>
        <translation>Talon gauche</translation>
    </message>
    <message>
        <source>Length of root face left.</source>
        <translation>Hauteur du talon gauche.</translation>
    </message>
    <message>
        <source>Root Face Left</source>
        <translation>Talon gauche</translation>
    </message>
</context>
<context>
    <name>Parameter::RootFaceRight</name>
    <message>
        <source>Face Right</source>
        <translation>Talon droit</translation>
    </message>
    <message>
        <source>Length of root face right.</source>
        <translation>Hauteur du talon droit.</translation>
    </message>
    <message>
        <source>Root Face Right</source>
        <translation>Talon droit</translation>
    </message>
</context>
<context>
    <name>Parameter::RootGap</name>
    <message>
        <source>Root Gap</source>
        <translation>Écartement à la racine</translation>
    </message>
    <message>
        <source>Root gap distance.</source>
        <translation>Écartement à la racine.</translation>
    </message>
</context>
<context>
    <name>Parameter::RotationX</name>
    <message>
        <source>X Rotation</source>
        <translation>Rotation X</translation>
    </message>
    <message>
        <source>Rotate the probe around the x axis relative to the origin.</source>
        <translation>Fait tourner le traducteur autour de l'axe x par rapport à l'origine.</translation>
    </message>
</context>
<context>
    <name>Parameter::RotationY</name>
    <message>
        <source>Y Rotation</source>
        <translation>Rotation Y</translation>
    </message>
    <message>
        <source>Rotate the probe around the y axis relative to the origin.</source>
        <translation>Fait tourner le traducteur autour de l'axe y par rapport à l'origine.</translation>
    </message>
</context>
<context>
    <name>Parameter::RotationZ</name>
    <message>
        <source>W%1 Rotation</source>
        <translation>S%1 rotation</translation>
    </message>
    <message>
        <source>Wedge %1 Rotation</source>
        <translation>Rotation du sabot %1</translation>
    </message>
    <message>
        <source>Rotate the probe around the z axis relative to the origin.</source>
        <translation>Fait tourner le traducteur autour de l'axe z par rapport à l'origine.</translation>
    </message>
</context>
<context>
    <name>Parameter::Rulers</name>
    <message>
        <source>Rulers</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Enable rulers display.</source>
        <translation>Active l'affichage des règles.</translation>
    </message>
</context>
<context>
    <name>Parameter::Sample</name>
    <message>
        <source>Sample #</source>
        <translation>N° d'échantillon</translation>
    </message>
</context>
<context>
    <name>Parameter::SamplesPerMm</name>
    <message>
        <source>Path Res.</source>
        <translation>Rés. parcours</translation>
    </message>
    <message>
        <source>Path Resolution</source>
        <translation>Résolution du parcours</translation>
    </message>
    <message>
        <source>The scanning resolution, either in samples/mm or samples/inch.</source>
        <translation>La résolution d'échantillonnage, en échantillons/mm ou échantillons/po.</translation>
    </message>
</context>
<context>
    <name>Parameter::Scan</name>
    <message>
        <source>No probe selected or no appropriate probe available.</source>
        <translation>Aucun traducteur choisi ou aucun traducteur adapté disponible.</translation>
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
        <translation>Axe de balayage</translation>
    </message>
    <message>
        <source>Enable scan axis display.</source>
        <translation>Active l'affichage de l'axe de balayage.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanDutyCycle</name>
    <message>
        <source>Over duty-cycle, lower PRF and/or shorten acquisition range</source>
        <translation>Rapport cyclique dépassé : baissez la PRF et/ou réduisez la plage d'acquisition</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanEncoder</name>
    <message>
        <source>S.Axis</source>
        <translation>Axe B.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanFrame</name>
    <message>
        <source>Scan Frame</source>
        <translation>Trame de balayage</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanInfo</name>
    <message>
        <source>Insert the scan configuration details into the report.</source>
        <translation>Insère les détails de la configuration des scans dans le rapport.</translation>
    </message>
    <message>
        <source>Scan Info</source>
        <translation>Infos scan</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanMono</name>
    <message>
        <source>"%1" : Incompatible Probe Selected. Mono-Element scans require mono-element probes.</source>
        <translation>« %1 » : traducteur incompatible. Les scans mono-élément exigent des traducteurs mono-élément.</translation>
    </message>
    <message>
        <source>No probe selected or no appropriate probe available.</source>
        <translation>Aucun traducteur choisi ou aucun traducteur adapté disponible.</translation>
    </message>
    <message>
        <source>Cannot perform 2 mono-element scan on the same mono-channel</source>
        <translation>Impossible d'effectuer 2 scans mono-élément sur la même voie mono-élément</translation>
    </message>
    <message>
        <source>TX probe must either be connected to "%1" or "%2".</source>
        <translation>Le traducteur d'émission doit être raccordé à « %1 » ou à « %2 ».</translation>
    </message>
    <message>
        <source>TX probe is connected to "%1", RX probe must be connected to "%2".</source>
        <translation>Le traducteur d'émission est raccordé à « %1 », le traducteur de réception doit l'être à « %2 ».</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanMonoTOFD</name>
    <message>
        <source>TOFD probes must be on wedges.</source>
        <translation>Les traducteurs TOFD doivent être sur des sabots.</translation>
    </message>
    <message>
        <source>TOFD scans require two probes and at least one is missing.</source>
        <translation>Les scans TOFD exigent deux traducteurs et il en manque au moins un.</translation>
    </message>
    <message>
        <source>Dual Crystal probes are not compatible with TOFD scans.</source>
        <translation>Les traducteurs à double élément ne sont pas compatibles avec les scans TOFD.</translation>
    </message>
    <message>
        <source>TOFD scans require identical Refracted Angles for both wedges.</source>
        <translation>Les scans TOFD exigent des angles réfractés identiques pour les deux sabots.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanOffset</name>
    <message>
        <source>W%1 Scan Off.</source>
        <translation>S%1 décal. balay.</translation>
    </message>
    <message>
        <source>Wedge %1 Scan Offset</source>
        <translation>Décalage de balayage du sabot %1</translation>
    </message>
    <message>
        <source>Translate the probe in the y axis according to the origin.</source>
        <translation>Déplace le traducteur selon l'axe y par rapport à l'origine.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanPA</name>
    <message>
        <source>Incompatible Probe Selected. Phased-array scans require phased-array probes.</source>
        <translation>Traducteur incompatible. Les scans multiéléments exigent des traducteurs multiéléments.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanPower</name>
    <message>
        <source>Scan Power Requirement</source>
        <translation>Puissance requise par les scans</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanQty</name>
    <message>
        <source>Scan Qty</source>
        <translation>Nb scans</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanSampleIndex</name>
    <message>
        <source>Absolute Sample #</source>
        <translation>N° d'échantillon absolu</translation>
    </message>
</context>
<context>
    <name>Parameter::Screen</name>
    <message>
        <source>Screen Brightness</source>
        <translation>Luminosité de l'écran</translation>
    </message>
    <message>
        <source>Adjusts the brightness of the screen.</source>
        <translation>Règle la luminosité de l'écran.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScrollBar</name>
    <message>
        <source>ScrollBar</source>
        <translation>Barre de défilement</translation>
    </message>
    <message>
        <source>Scroll Bar.</source>
        <translation>Barre de défilement.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScrollingMode</name>
    <message>
        <source>View Scrolling Mode</source>
        <translation>Mode de défilement de la vue</translation>
    </message>
    <message>
        <source>Choose the scrolling mode of the view.</source>
        <translation>Choisissez le mode de défilement de la vue.</translation>
    </message>
</context>
<context>
    <name>Parameter::Select</name>
    <message>
        <source>Measurement %1</source>
        <translation>Mesure %1</translation>
    </message>
    <message>
        <source>Measurement %1 select</source>
        <translation>Choix de la mesure %1</translation>
    </message>
    <message>
        <source>Select which measurement you want at position %1 in the measurement bar.</source>
        <translation>Choisissez la mesure voulue à la position %1 de la barre de mesures.</translation>
    </message>
</context>
<context>
    <name>Parameter::SensitivityAmplitudeTolerance</name>
    <message>
        <source>Amp Tolerance</source>
        <translation>Tolérance ampl.</translation>
    </message>
    <message>
        <source>Amplitude Tolerance</source>
        <translation>Tolérance d'amplitude</translation>
    </message>
    <message>
        <source>The acceptable tolerance around the desired reference amplitude.</source>
        <translation>La tolérance admise autour de l'amplitude de référence souhaitée.</translation>
    </message>
</context>
<context>
    <name>Parameter::SensitivityCalStatus</name>
    <message>
        <source>Calibration status of the Angular Corrected Gain.</source>
        <translation>État de l'étalonnage du gain corrigé en angle (ACG).</translation>
    </message>
    <message>
        <source>Sensitivity Cal Status</source>
        <translation>État d'étal. sensibilité</translation>
    </message>
</context>
<context>
    <name>Parameter::SensitivityReferenceType</name>
    <message>
        <source>Ref Type</source>
        <translation>Type réf.</translation>
    </message>
    <message>
        <source>Reference Type</source>
        <translation>Type de référence</translation>
    </message>
    <message>
        <source>Sensitivity reference type.</source>
        <translation>Type de la référence de sensibilité.</translation>
    </message>
</context>
<context>
    <name>Parameter::Serial</name>
    <message>
        <source>Serial #</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Serial number of the probe. Printed in the report.</source>
        <translation>Numéro de série du traducteur. Imprimé dans le rapport.</translation>
    </message>
    <message>
        <source>Serial number of the wedge. Printed in the report.</source>
        <translation>Numéro de série du sabot. Imprimé dans le rapport.</translation>
    </message>
</context>
<context>
    <name>Parameter::Setup</name>
    <message>
        <source>Encoding Setup</source>
        <translation>Configuration du codage</translation>
    </message>
    <message>
        <source>The encoding setup used.</source>
        <translation>La configuration de codage utilisée.</translation>
    </message>
</context>
<context>
    <name>Parameter::ShearWaveVelocity</name>
    <message>
        <source>Shear or transverse wave velocity (mm/µs or in/µs).</source>
        <translation>Vitesse des ondes transversales (mm/µs ou po/µs).</translation>
    </message>
    <message>
        <source>Velocity SW</source>
        <translation>Vitesse OT</translation>
    </message>
</context>
<context>
    <name>Parameter::ShortMenu</name>
    <message>
        <source>If set, shows most frequently used menu parameters.</source>
        <translation>Si activé, n'affiche que les paramètres de menu les plus utilisés.</translation>
    </message>
    <message>
        <source>Short Menu</source>
        <translation>Menu court</translation>
    </message>
</context>
<context>
    <name>Parameter::ShortName</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>The unique identifier used for this cursor.</source>
        <translation>L'identifiant unique de ce curseur.</translation>
    </message>
</context>
<context>
    <name>Parameter::ShowBScan</name>
    <message>
        <source>Show B-Scan</source>
        <translation>Montrer le B-Scan</translation>
    </message>
    <message>
        <source>Show B-Scan data</source>
        <translation>Montrer les données du B-Scan</translation>
    </message>
    <message>
        <source>Display or not the data of the B-Scan.</source>
        <translation>Affiche ou non les données du B-Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::ShowStraighteningIndicators</name>
    <message>
        <source>Show the straightening indicators in the TOFD and A-Scan view.</source>
        <translation>Affiche les indicateurs de redressement dans les vues TOFD et A-Scan.</translation>
    </message>
    <message>
        <source>Straight. Indicators</source>
        <translation>Indicateurs redress.</translation>
    </message>
    <message>
        <source>Straightening Indicators</source>
        <translation>Indicateurs de redressement</translation>
    </message>
</context>
<context>
    <name>Parameter::SignalRectification</name>
    <message>
        <source>Selects the way A-scan signals are rectified.</source>
        <translation>Choisit le mode de redressement des A-Scans.</translation>
    </message>
    <message>
        <source>Signal Rectification</source>
        <translation>Redressement du signal</translation>
    </message>
</context>
<context>
    <name>Parameter::Site</name>
    <message>
        <source>Describes the site/location of the job. Printed in the report.</source>
        <translation>Site du travail. Imprimé dans le rapport.</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
</context>
<context>
    <name>Parameter::SkewAngle</name>
    <message>
        <source>Angle at which the S-scan plane is skewed (from top view). Probably less than 60 degrees.</source>
        <translation>Angle de biais du plan du S-Scan (en vue de dessus), en général moins de 60 degrés.</translation>
    </message>
    <message>
        <source>Skew Angle</source>
        <translation>Angle de biais</translation>
    </message>
</context>
<context>
    <name>Parameter::SlavePositionMode</name>
    <message>
        <source>Placement of the probe being followed.</source>
        <translation>Placement du traducteur suivi.</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Positionnement</translation>
    </message>
    <message>
        <source>Positioning Mode</source>
        <translation>Mode de positionnement</translation>
    </message>
</context>
<context>
    <name>Parameter::Smoothing</name>
    <message>
        <source>Selects signal smoothing intensity (Rectified signal only).</source>
        <translation>Choisit l'intensité du lissage du signal (signal redressé seulement).</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Lissage</translation>
    </message>
</context>
<context>
    <name>Parameter::SoftwareGain</name>
    <message>
        <source>Software Gain</source>
        <translation>Gain logiciel</translation>
    </message>
    <message>
        <source>Additional gain added by the software (Analysis only).</source>
        <translation>Gain supplémentaire appliqué par le logiciel (analyse seulement).</translation>
    </message>
    <message>
        <source>Soft. Gain</source>
        <translation>Gain log.</translation>
    </message>
</context>
<context>
    <name>Parameter::Start</name>
    <message>
        <source>%1 Start Pos</source>
        <translation>Pos. début %1</translation>
    </message>
    <message>
        <source>%1 Start Position</source>
        <translation>Position de début %1</translation>
    </message>
    <message>
        <source>The first acquisition location on axis %1 (refering to part datum).</source>
        <translation>La première position d'acquisition sur l'axe %1 (par rapport à l'origine de la pièce).</translation>
    </message>
</context>
<context>
    <name>Parameter::StartAngle</name>
    <message>
        <source>Angle of the first beam.</source>
        <translation>Angle du premier faisceau.</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>Angle début</translation>
    </message>
</context>
<context>
    <name>Parameter::StartPath</name>
    <message>
        <source>Distance at which your scan starts recording samples, for all beams.</source>
        <translation>Distance à laquelle le scan commence à enregistrer les échantillons, pour tous les faisceaux.</translation>
    </message>
    <message>
        <source>Start Path</source>
        <translation>Parcours début</translation>
    </message>
</context>
<context>
    <name>Parameter::StartTime</name>
    <message>
        <source>Start Time</source>
        <translation>Temps début</translation>
    </message>
</context>
<context>
    <name>Parameter::Step</name>
    <message>
        <source>%1 Step</source>
        <translation>Pas %1</translation>
    </message>
    <message>
        <source>The distance between each acquired scan (grid).</source>
        <translation>La distance entre deux acquisitions (grille).</translation>
    </message>
</context>
<context>
    <name>Parameter::Stop</name>
    <message>
        <source>%1 Stop Pos</source>
        <translation>Pos. fin %1</translation>
    </message>
    <message>
        <source>The first acquisition location on axis %1 (refering to part datum).</source>
        <translation>La première position d'acquisition sur l'axe %1 (par rapport à l'origine de la pièce).</translation>
    </message>
</context>
<context>
    <name>Parameter::StopAngleUser</name>
    <message>
        <source>Angle of the last beam.</source>
        <translation>Angle du dernier faisceau.</translation>
    </message>
    <message>
        <source>Stop Angle</source>
        <translation>Angle fin</translation>
    </message>
</context>
<context>
    <name>Parameter::StopPath</name>
    <message>
        <source>Distance at which your scan stops recording samples, for all beams.</source>
        <translation>Distance à laquelle le scan cesse d'enregistrer les échantillons, pour tous les faisceaux.</translation>
    </message>
    <message>
        <source>Stop Path</source>
        <translation>Parcours fin</translation>
    </message>
</context>
<context>
    <name>Parameter::StopTime</name>
    <message>
        <source>Stop Time</source>
        <translation>Temps fin</translation>
    </message>
</context>
<context>
    <name>Parameter::StreamDirection</name>
    <message>
        <source>Flow direction in the pipe.</source>
        <translation>Sens d'écoulement dans le tube.</translation>
    </message>
    <message>
        <source>Stream Direction</source>
        <translation>Sens d'écoulement</translation>
    </message>
    <message>
        <source>Enable Stream Direction display.</source>
        <translation>Active l'affichage du sens d'écoulement.</translation>
    </message>
</context>
<context>
    <name>Parameter::SubSampling</name>
    <message>
        <source>A ratio determining how much data to discard in order to reduce the resulting file size.</source>
        <translation>Rapport qui fixe la part de données écartée pour réduire la taille du fichier.</translation>
    </message>
    <message>
        <source>Chosen Sub-Samp.</source>
        <translation>Sous-éch. choisi</translation>
    </message>
    <message>
        <source>Chosen Sub-Sampling</source>
        <translation>Sous-échantillonnage choisi</translation>
    </message>
    <message>
        <source>Sub-Sampling</source>
        <translation>Sous-échantillonnage</translation>
    </message>
</context>
<context>
    <name>Parameter::SubSamplingSelector</name>
    <message>
        <source>Auto: 1:%1</source>
        <translation>Auto : 1:%1</translation>
    </message>
    <message>
        <source>A ratio determining how much data to discard in order to reduce the resulting file size.</source>
        <translation>Rapport qui fixe la part de données écartée pour réduire la taille du fichier.</translation>
    </message>
    <message>
        <source>Sub-Sampling</source>
        <translation>Sous-échantillonnage</translation>
    </message>
</context>
<context>
    <name>Parameter::TCGShow</name>
    <message>
        <source>Show TCG</source>
        <translation>Montrer la TCG</translation>
    </message>
    <message>
        <source>Display TCG Curve</source>
        <translation>Afficher la courbe TCG</translation>
    </message>
    <message>
        <source>Shows or hides the TCG Curve in the A-Scan.</source>
        <translation>Montre ou cache la courbe TCG dans l'A-Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::TandemAutoFindAngle</name>
    <message>
        <source>Auto Find Angle</source>
        <translation>Recherche auto. de l'angle</translation>
    </message>
    <message>
        <source>Auto Find Angle mode</source>
        <translation>Mode de recherche auto. de l'angle</translation>
    </message>
    <message>
        <source>Use to find the optimized angle in tandem mode</source>
        <translation>Sert à trouver l'angle optimal en mode tandem</translation>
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
        <translation>Mode tandem</translation>
    </message>
    <message>
        <source>Use to make tandem scan</source>
        <translation>Sert à faire un scan en tandem</translation>
    </message>
</context>
<context>
    <name>Parameter::TheoreticalTimeBackwall</name>
    <message>
        <source>Theo. Time BW</source>
        <translation>Temps théo. fond</translation>
    </message>
    <message>
        <source>Theoretical Time Backwall</source>
        <translation>Temps théorique de l'écho de fond</translation>
    </message>
    <message>
        <source>Time distance that represents the position of the backwall (theoretical).</source>
        <translation>Distance en temps qui représente la position du fond (théorique).</translation>
    </message>
</context>
<context>
    <name>Parameter::TheoreticalTimeLateralWave</name>
    <message>
        <source>Theo. Time LW</source>
        <translation>Temps théo. OL</translation>
    </message>
    <message>
        <source>Theoretical Time Lateral Wave</source>
        <translation>Temps théorique de l'onde latérale</translation>
    </message>
    <message>
        <source>Time distance that represents the position of the lateral wave (theoretical).</source>
        <translation>Distance en temps qui représente la position de l'onde latérale (théorique).</translation>
    </message>
</context>
<context>
    <name>Parameter::Thickness</name>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Thickness of the inspected part.</source>
        <translation>Épaisseur de la pièce inspectée.</translation>
    </message>
</context>
<context>
    <name>Parameter::ThresholdPalette</name>
    <message>
        <source>Threshold %1</source>
        <translation>Seuil %1</translation>
    </message>
</context>
<context>
    <name>Parameter::TiltAngle</name>
    <message>
        <source>Angle at which the S-scan plane is tilted.</source>
        <translation>Angle d'inclinaison du plan du S-Scan.</translation>
    </message>
    <message>
        <source>Tilt Angle</source>
        <translation>Angle d'inclinaison</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInAcquisition</name>
    <message>
        <source>Max Distance/Time in the Wedge, depends on exit point, focal lense delay.</source>
        <translation>Distance/temps max. dans le sabot ; dépend du point d'émergence et du retard de focalisation.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Acquistion</source>
        <translation>Temps de vol 1 faisceau acquisition</translation>
    </message>
    <message>
        <source>Time of Flight One Beam In Acquistion</source>
        <translation>Temps de vol d'un faisceau en acquisition</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInMaterial</name>
    <message>
        <source>Distance/Time in material, stopPath x 2.</source>
        <translation>Distance/temps dans le matériau : parcours fin x 2.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Material</source>
        <translation>Temps de vol 1 faisceau matériau</translation>
    </message>
    <message>
        <source>Time of Flight One Beam In Material</source>
        <translation>Temps de vol d'un faisceau dans le matériau</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInWedgeMax</name>
    <message>
        <source>Max Distance/Time in the Wedge, depends on exit point, focal lense delay.</source>
        <translation>Distance/temps max. dans le sabot ; dépend du point d'émergence et du retard de focalisation.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Wedge Max</source>
        <translation>Temps de vol 1 faisceau sabot max.</translation>
    </message>
    <message>
        <source>Time of Flight One Beam Max</source>
        <translation>Temps de vol max. d'un faisceau</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamMax</name>
    <message>
        <source>Max Distance/Time from initial pulse to last echo. (Time in wedge max + Time in material) x 2.</source>
        <translation>Distance/temps max. de l'impulsion initiale au dernier écho : (temps max. dans le sabot + temps dans le matériau) x 2.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Max</source>
        <translation>Temps de vol 1 faisceau max.</translation>
    </message>
    <message>
        <source>Time of Flight One Beam Max</source>
        <translation>Temps de vol max. d'un faisceau</translation>
    </message>
</context>
<context>
    <name>Parameter::TimedRecording</name>
    <message>
        <source>Enables recording time-based timer.</source>
        <translation>Active la minuterie d'enregistrement.</translation>
    </message>
    <message>
        <source>Timed recording</source>
        <translation>Enregistrement minuté</translation>
    </message>
</context>
<context>
    <name>Parameter::Tol</name>
    <message>
        <source>Tolerance %1</source>
        <translation>Tolérance %1</translation>
    </message>
    <message>
        <source>Attenuation for an intermediate DAC curve, in dB or percentage relative to the main DAC curve.</source>
        <translation>Atténuation d'une courbe DAC intermédiaire, en dB ou en pourcentage de la courbe DAC principale.</translation>
    </message>
    <message>
        <source>Attenuation for an intermediate DGS curve, in dB or percentage relative to the main DGS curve.</source>
        <translation>Atténuation d'une courbe DGS intermédiaire, en dB ou en pourcentage de la courbe DGS principale.</translation>
    </message>
</context>
<context>
    <name>Parameter::TopBevelWidth</name>
    <message>
        <source>Length of top bevel from one side to the other, including the gap.</source>
        <translation>Largeur du chanfrein supérieur d'un bord à l'autre, écartement compris.</translation>
    </message>
    <message>
        <source>Top Bevel Width</source>
        <translation>Largeur du chanfrein supérieur</translation>
    </message>
</context>
<context>
    <name>Parameter::TopRuler</name>
    <message>
        <source>Top Ruler</source>
        <translation>Règle du haut</translation>
    </message>
    <message>
        <source>Enable top ruler display.</source>
        <translation>Active l'affichage de la règle du haut.</translation>
    </message>
</context>
<context>
    <name>Parameter::TransferLoss</name>
    <message>
        <source>Transfer Loss</source>
        <translation>Perte de transfert</translation>
    </message>
    <message>
        <source>Transfer Loss - Gain compensation due to surface contact.</source>
        <translation>Perte de transfert : compensation de gain due au contact de surface.</translation>
    </message>
</context>
<context>
    <name>Parameter::Translate</name>
    <message>
        <source>Translate</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Translation of the reference plane for S-scan deflection. Very important for pitch-&amp;-catch skewed scans.</source>
        <translation>Translation du plan de référence de la déflexion du S-Scan ; très importante pour les scans en émission-réception séparées avec biais.</translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateX</name>
    <message>
        <source>Translate X</source>
        <translation>Translation X</translation>
    </message>
    <message>
        <source>Translate the probe in the x axis according to the origin (Center Line).</source>
        <translation>Déplace le traducteur selon l'axe x par rapport à l'origine (ligne centrale).</translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateY</name>
    <message>
        <source>Translate Y</source>
        <translation>Translation Y</translation>
    </message>
    <message>
        <source>Translate the probe in the y axis according to the origin.</source>
        <translation>Déplace le traducteur selon l'axe y par rapport à l'origine.</translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateZ</name>
    <message>
        <source>Translate Z</source>
        <translation>Translation Z</translation>
    </message>
    <message>
        <source>Translate the probe in the z axis according to the origin.</source>
        <translation>Déplace le traducteur selon l'axe z par rapport à l'origine.</translation>
    </message>
</context>
<context>
    <name>Parameter::TravelMode</name>
    <message>
        <source>Choose the way time-base is interpreted.  Half is for pulse-echo. Full is for pitch-&amp;-catch or tandem.</source>
        <translation>Choisissez l'interprétation de la base de temps.  Demi pour la réflexion (pulse-écho), complet pour l'émission-réception séparées ou le tandem.</translation>
    </message>
    <message>
        <source>Travel Mode</source>
        <translation>Mode de trajet</translation>
    </message>
</context>
<context>
    <name>Parameter::Trigger</name>
    <message>
        <source>"At PRF" only works using a single non-averaged rectified UT scan</source>
        <translation>« À la PRF » ne fonctionne qu'avec un seul scan UT redressé sans moyennage</translation>
    </message>
    <message>
        <source>"At PRF" is restricted to single axis encoding (Scan Axis Only).</source>
        <translation>« À la PRF » est limité au codage sur un seul axe (axe de balayage seul).</translation>
    </message>
    <message>
        <source>Trigger at</source>
        <translation>Déclencher à</translation>
    </message>
    <message>
        <source>Trigger scan continuously or according to the encoder position.</source>
        <translation>Déclenche le scan en continu ou selon la position du codeur.</translation>
    </message>
</context>
<context>
    <name>Parameter::TrueDepthValue</name>
    <message>
        <source>(Corrected for part thickness)</source>
        <translation>(Corrigé de l'épaisseur de la pièce)</translation>
    </message>
</context>
<context>
    <name>Parameter::Type</name>
    <message>
        <source>Hardware encoders must be of same kind.</source>
        <translation>Les codeurs matériels doivent être du même type.</translation>
    </message>
    <message>
        <source>%1 Enc Type</source>
        <translation>Type cod. %1</translation>
    </message>
    <message>
        <source>%1 Encoder Type</source>
        <translation>Type du codeur %1</translation>
    </message>
    <message>
        <source>Defines the kind of probe used.</source>
        <translation>Le type de traducteur utilisé.</translation>
    </message>
    <message>
        <source>Defines which specific type of scan this is.</source>
        <translation>Le type précis de ce scan.</translation>
    </message>
    <message>
        <source>Probe Type</source>
        <translation>Type de traducteur</translation>
    </message>
    <message>
        <source>Scan Type</source>
        <translation>Type de scan</translation>
    </message>
    <message>
        <source>Shape of the weld.</source>
        <translation>Forme de la soudure.</translation>
    </message>
    <message>
        <source>The shape of the wedge (if any).</source>
        <translation>La forme du sabot (s'il y en a un).</translation>
    </message>
    <message>
        <source>The type of encoder for axis %1</source>
        <translation>Le type de codeur de l'axe %1</translation>
    </message>
    <message>
        <source>Wedge Type</source>
        <translation>Type de sabot</translation>
    </message>
    <message>
        <source>Weld</source>
        <translation>Soudure</translation>
    </message>
    <message>
        <source>Weld Type</source>
        <translation>Type de soudure</translation>
    </message>
    <message>
        <source>View Type</source>
        <translation>Type de vue</translation>
    </message>
</context>
<context>
    <name>Parameter::UIPalette</name>
    <message>
        <source>Background Color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Colors used in the user interface.</source>
        <translation>Couleurs de l'interface utilisateur.</translation>
    </message>
</context>
<context>
    <name>Parameter::UnitSystem</name>
    <message>
        <source>Measurement system used by the device.</source>
        <translation>Système de mesure utilisé par l'appareil.</translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Système d'unités</translation>
    </message>
</context>
<context>
    <name>Parameter::UserScanType</name>
    <message>
        <source>Phased Array scans are not supported on curved surfaces.</source>
        <translation>Les scans multiéléments ne sont pas pris en charge sur les surfaces courbes.</translation>
    </message>
    <message>
        <source>Quantity of PA scans is over the limit of %1.</source>
        <translation>Le nombre de scans PA dépasse la limite de %1.</translation>
    </message>
    <message>
        <source>Quantity of Mono-Element(incl. TOFD) scans is over the limit of %1.</source>
        <translation>Le nombre de scans mono-élément (TOFD compris) dépasse la limite de %1.</translation>
    </message>
    <message>
        <source>Quantity of scans is over the limit of %1.</source>
        <translation>Le nombre de scans dépasse la limite de %1.</translation>
    </message>
    <message>
        <source>Defines the specific type of scan.</source>
        <translation>Le type précis du scan.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>Parameter::UserState</name>
    <message>
        <source>Cannot start analysis: </source>
        <translation>Impossible de lancer l'analyse : </translation>
    </message>
    <message>
        <source>Cannot start acquisition: </source>
        <translation>Impossible de lancer l'acquisition : </translation>
    </message>
    <message>
        <source>User Requested State</source>
        <translation>État demandé par l'utilisateur</translation>
    </message>
    <message>
        <source>state</source>
        <translation>état</translation>
    </message>
</context>
<context>
    <name>Parameter::Velocity</name>
    <message>
        <source>The current material velocity used by this scan.</source>
        <translation>La vitesse du matériau utilisée par ce scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::VerticalGrid</name>
    <message>
        <source>Vertical Grid</source>
        <translation>Grille verticale</translation>
    </message>
    <message>
        <source>Enable vertical grid display.</source>
        <translation>Active l'affichage de la grille verticale.</translation>
    </message>
</context>
<context>
    <name>Parameter::View2dType</name>
    <message>
        <source>View Type</source>
        <translation>Type de vue</translation>
    </message>
</context>
<context>
    <name>Parameter::View3DInfo</name>
    <message>
        <source>3D Views Info</source>
        <translation>Infos vues 3D</translation>
    </message>
    <message>
        <source>Insert 3D view images in report.</source>
        <translation>Insère les images des vues 3D dans le rapport.</translation>
    </message>
</context>
<context>
    <name>Parameter::ViewOrientation</name>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Point of view for the 3D display.</source>
        <translation>Point de vue de l'affichage 3D.</translation>
    </message>
</context>
<context>
    <name>Parameter::ViewTag</name>
    <message>
        <source>Show Measures</source>
        <translation>Montrer les mesures</translation>
    </message>
    <message>
        <source>Show Measures in View</source>
        <translation>Montrer les mesures dans la vue</translation>
    </message>
    <message>
        <source>Enable the display of cursor measurement overlays in the view area.</source>
        <translation>Active l'affichage des mesures des curseurs dans la vue.</translation>
    </message>
</context>
<context>
    <name>Parameter::VirtualChannelQty</name>
    <message>
        <source>Virt. Chan. Qty</source>
        <translation>Nb voies virt.</translation>
    </message>
    <message>
        <source>Virtual Channel Quantity</source>
        <translation>Nombre de voies virtuelles</translation>
    </message>
</context>
<context>
    <name>Parameter::WarningInfo</name>
    <message>
        <source>Insert the warnings details into the report.</source>
        <translation>Insère les détails des avertissements dans le rapport.</translation>
    </message>
    <message>
        <source>Warnings Info</source>
        <translation>Infos avertissements</translation>
    </message>
</context>
<context>
    <name>Parameter::WaveMode</name>
    <message>
        <source>Tells the system which material wave mode to use : Longitudinal (LW) or Shear (SW). Snell's law used accordingly.</source>
        <translation>Indique le mode d'onde dans le matériau : longitudinal (OL) ou transversal (OT). La loi de Snell-Descartes est appliquée en conséquence.</translation>
    </message>
    <message>
        <source>Tells the system which material wave mode to use: Longitudinal (LW) or Shear (SW). For mono-element, set before setting Refracted Angle below.</source>
        <translation>Indique le mode d'onde dans le matériau : longitudinal (OL) ou transversal (OT). En mono-élément, à régler avant l'angle réfracté ci-dessous.</translation>
    </message>
    <message>
        <source>Wave Mode</source>
        <translation>Mode d'onde</translation>
    </message>
</context>
<context>
    <name>Parameter::Wedge</name>
    <message>
        <source>W%1 - %2</source>
        <translation>Sa%1 - %2</translation>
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
        <translation>État de l'étalonnage du retard sabot.</translation>
    </message>
    <message>
        <source>Wedge Delay Cal Status</source>
        <translation>État d'étal. retard sabot</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayReference</name>
    <message>
        <source>Depth or Path of the reference used to calibrate the Wedge Delay.</source>
        <translation>Profondeur ou parcours de la référence utilisée pour étalonner le retard sabot.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayReferenceType</name>
    <message>
        <source>Ref Type</source>
        <translation>Type réf.</translation>
    </message>
    <message>
        <source>Reference Type</source>
        <translation>Type de référence</translation>
    </message>
    <message>
        <source>Wedge delay reference type.</source>
        <translation>Type de la référence du retard sabot.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayTolerance</name>
    <message>
        <source>Sets the tolerance of the error in wedge delay, used in the delay correction wizard.</source>
        <translation>Fixe la tolérance d'erreur du retard sabot, utilisée par l'assistant de correction du retard.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDisplay</name>
    <message>
        <source>Wedge</source>
        <translation>Sabot</translation>
    </message>
    <message>
        <source>Enable wedge display.</source>
        <translation>Active l'affichage du sabot.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeInfo</name>
    <message>
        <source>Insert the wedge configuration details into the report.</source>
        <translation>Insère les détails de la configuration des sabots dans le rapport.</translation>
    </message>
    <message>
        <source>Wedge Info</source>
        <translation>Infos sabot</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgePosition</name>
    <message>
        <source>The wedge sits on a surface without radius (the part is as thick as its radius).</source>
        <translation>Le sabot repose sur une surface sans rayon (la pièce est aussi épaisse que son rayon).</translation>
    </message>
</context>
<context>
    <name>Parameter::Width</name>
    <message>
        <source>%1 Bevel Width</source>
        <translation>Largeur du chanfrein %1</translation>
    </message>
    <message>
        <source>%1 Width</source>
        <translation>Largeur %1</translation>
    </message>
    <message>
        <source>Length from root gap center to the weld side.</source>
        <translation>Distance du centre de l'écartement à la racine au bord de la soudure.</translation>
    </message>
    <message>
        <source>Length of the wedge front. In most cases, this is the shortest dimension.</source>
        <translation>Longueur de l'avant du sabot ; le plus souvent, sa plus petite dimension.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
</context>
<context>
    <name>Parameter::WindowDisplay</name>
    <message>
        <source>Scan Area</source>
        <translation>Zone de balayage</translation>
    </message>
    <message>
        <source>Enable scan area display.</source>
        <translation>Active l'affichage de la zone de balayage.</translation>
    </message>
</context>
<context>
    <name>Parameter::WireDisplay</name>
    <message>
        <source>Wire Frame Display</source>
        <translation>Affichage filaire</translation>
    </message>
    <message>
        <source>Enable wire frame display. Shows only the contour of the wedge.</source>
        <translation>Active l'affichage filaire : seul le contour du sabot est montré.</translation>
    </message>
</context>
<context>
    <name>Parameter::WizardType</name>
    <message>
        <source>Calibration Mode</source>
        <translation>Mode d'étalonnage</translation>
    </message>
    <message>
        <source>Select the TCG calibration mode.</source>
        <translation>Choisissez le mode d'étalonnage TCG.</translation>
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
        <translation>Décalage X</translation>
    </message>
    <message>
        <source>The distance between the exit point and the wedge front.</source>
        <translation>La distance entre le point d'émergence et l'avant du sabot.</translation>
    </message>
</context>
<context>
    <name>Parameter::ZoomSmallestAxisSize</name>
    <message>
        <source>Zoom Axis</source>
        <translation>Axe du zoom</translation>
    </message>
    <message>
        <source>Zoom Smallest Axis factor.</source>
        <translation>Facteur de zoom du plus petit axe.</translation>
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
        <translation>Facteur de zoom.</translation>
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
        <translation>Facteur de zoom.</translation>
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
        <translation>o</translation>
    </message>
    <message>
        <source>B/s</source>
        <translation>o/s</translation>
    </message>
    <message>
        <source>FL</source>
        <translation>LF</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>GB/s</source>
        <translation>Go/s</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>Ko/s</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>Mo/s</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>tr/min</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>To</translation>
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
        <translation>dB/po</translation>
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
        <translation>im/s</translation>
    </message>
    <message>
        <source>frm</source>
        <translation>trm</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>pi</translation>
    </message>
    <message>
        <source>g/mm³</source>
        <translation>g/mm³</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>in</source>
        <translation>po</translation>
    </message>
    <message>
        <source>in/s</source>
        <translation>po/s</translation>
    </message>
    <message>
        <source>in/µs</source>
        <translation>po/µs</translation>
    </message>
    <message>
        <source>in²</source>
        <translation>po²</translation>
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
        <translation>éch/po</translation>
    </message>
    <message>
        <source>spl/mm</source>
        <translation>éch/mm</translation>
    </message>
    <message>
        <source>ticks/in</source>
        <translation>imp/po</translation>
    </message>
    <message>
        <source>ticks/mm</source>
        <translation>imp/mm</translation>
    </message>
    <message>
        <source>ticks/°</source>
        <translation>imp/°</translation>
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
