<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AngularCalibration</name>
    <message>
        <source>the configuration refused it.</source>
        <translation>la configuration l'a refusé.</translation>
    </message>
    <message>
        <source>Run the wedge delay or the sensitivity calibration in its calibration curve view.</source>
        <translation>Lancez l'étalonnage du retard sabot ou de la sensibilité dans sa vue de courbe d'étalonnage.</translation>
    </message>
    <message>
        <source>The wedge delay and sensitivity calibrations need a sectorial or linear scan.</source>
        <translation>Les étalonnages du retard sabot et de la sensibilité demandent un scan sectoriel ou linéaire.</translation>
    </message>
    <message>
        <source>The view holds no measurement of the scan's %1 focal laws yet: move the probe over the reference reflector.</source>
        <translation>La vue ne contient encore aucune mesure des %1 lois focales du scan : déplacez le traducteur sur le réflecteur de référence.</translation>
    </message>
    <message>
        <source>Focal law %1 has no echo in the calibration zone: move the probe over the reference reflector, or adjust the zone.</source>
        <translation>La loi focale %1 n'a aucun écho dans la zone d'étalonnage : déplacez le traducteur sur le réflecteur de référence ou ajustez la zone.</translation>
    </message>
    <message>
        <source>The wedge delay reference is not reached by every focal law of the scan.</source>
        <translation>La référence du retard sabot n'est pas atteinte par toutes les lois focales du scan.</translation>
    </message>
    <message>
        <source>The wedge delay calibration is accepted; the measured echoes lay up to %1 mm from the reference.</source>
        <translation>L'étalonnage du retard sabot est accepté ; les échos mesurés s'écartaient d'au plus %1 mm de la référence.</translation>
    </message>
    <message>
        <source>Unable to accept the calibration: %1</source>
        <translation>Impossible d'accepter l'étalonnage : %1</translation>
    </message>
    <message>
        <source>The sensitivity correction cannot be computed.</source>
        <translation>La correction de sensibilité ne peut pas être calculée.</translation>
    </message>
    <message>
        <source>The sensitivity calibration is accepted; the measured amplitudes lay up to %1 % from the reference.</source>
        <translation>L'étalonnage de la sensibilité est accepté ; les amplitudes mesurées s'écartaient d'au plus %1 % de la référence.</translation>
    </message>
    <message>
        <source>Clear the wedge delay or the sensitivity calibration in its calibration curve view.</source>
        <translation>Effacez l'étalonnage du retard sabot ou de la sensibilité dans sa vue de courbe d'étalonnage.</translation>
    </message>
    <message>
        <source>The wedge delay calibration is cleared.</source>
        <translation>L'étalonnage du retard sabot est effacé.</translation>
    </message>
    <message>
        <source>The sensitivity calibration is cleared.</source>
        <translation>L'étalonnage de la sensibilité est effacé.</translation>
    </message>
    <message>
        <source>Unable to clear the calibration: %1</source>
        <translation>Impossible d'effacer l'étalonnage : %1</translation>
    </message>
</context>
<context>
    <name>AnnotationModel</name>
    <message>
        <source>Lock</source>
        <translation>Verrou</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>AnnotationPreferenceDialog</name>
    <message>
        <source>Annotations Columns</source>
        <translation>Colonnes des annotations</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>AnnotationPrefsModel</name>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Définition</translation>
    </message>
</context>
<context>
    <name>AnnotationPropertyDialog</name>
    <message>
        <source>Bonding</source>
        <translation>Collage</translation>
    </message>
    <message>
        <source>Amplitude defect zone</source>
        <translation>Zone de défaut en amplitude</translation>
    </message>
    <message>
        <source>Amplitude detection mode</source>
        <translation>Mode de détection en amplitude</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>%FSH</source>
        <translation>%HP</translation>
    </message>
    <message>
        <source>Thickness defect zone</source>
        <translation>Zone de défaut en épaisseur</translation>
    </message>
    <message>
        <source>Defect Zone</source>
        <translation>Zone de défaut</translation>
    </message>
</context>
<context>
    <name>AnnotationTableView</name>
    <message>
        <source>No Annotations</source>
        <translation>Aucune annotation</translation>
    </message>
</context>
<context>
    <name>AnnotationWidget</name>
    <message>
        <source>Annotations</source>
        <translation>Annotations</translation>
    </message>
</context>
<context>
    <name>BaseTreeView</name>
    <message>
        <source>No items</source>
        <translation>Aucun élément</translation>
    </message>
</context>
<context>
    <name>BeamformerEncoderMaxSpeed</name>
    <message>
        <source>Encoder precision cannot be guaranteed over %1.</source>
        <translation>La précision du codeur n'est pas garantie au-delà de %1.</translation>
    </message>
</context>
<context>
    <name>Box::6DbDropDepth</name>
    <message>
        <source>6db Drop Depth</source>
        <translation>Profondeur à -6 dB</translation>
    </message>
    <message>
        <source>The 6db Drop depth axis position in the box</source>
        <translation>La position à -6 dB sur l'axe de profondeur dans la boîte</translation>
    </message>
</context>
<context>
    <name>Box::6DbDropIndex</name>
    <message>
        <source>6db Drop Index</source>
        <translation>Indexation à -6 dB</translation>
    </message>
    <message>
        <source>The 6db Drop index axis position in the box</source>
        <translation>La position à -6 dB sur l'axe d'indexation dans la boîte</translation>
    </message>
</context>
<context>
    <name>Box::6DbDropScan</name>
    <message>
        <source>6db Drop Scan</source>
        <translation>Balayage à -6 dB</translation>
    </message>
    <message>
        <source>The 6db Drop scan axis position in the box</source>
        <translation>La position à -6 dB sur l'axe de balayage dans la boîte</translation>
    </message>
</context>
<context>
    <name>Box::6dbDropArea</name>
    <message>
        <source>6db Drop Area</source>
        <translation>Surface à -6 dB</translation>
    </message>
    <message>
        <source>The 6db Drop Area in the box</source>
        <translation>La surface à -6 dB dans la boîte</translation>
    </message>
</context>
<context>
    <name>Box::Area</name>
    <message>
        <source>Box Area</source>
        <translation>Surface de la boîte</translation>
    </message>
    <message>
        <source>The area of the box.</source>
        <translation>La surface de la boîte.</translation>
    </message>
</context>
<context>
    <name>Box::BondingRation</name>
    <message>
        <source>Bonding Ratio</source>
        <translation>Taux de collage</translation>
    </message>
    <message>
        <source>The bonding ratio in the box</source>
        <translation>Le taux de collage dans la boîte</translation>
    </message>
</context>
<context>
    <name>Box::CenterPos</name>
    <message>
        <source>Box Center Pos</source>
        <translation>Pos. centre boîte</translation>
    </message>
    <message>
        <source>The center point of the box</source>
        <translation>Le point central de la boîte</translation>
    </message>
</context>
<context>
    <name>Box::Height</name>
    <message>
        <source>Box Height</source>
        <translation>Hauteur de la boîte</translation>
    </message>
    <message>
        <source>The height of the box.</source>
        <translation>La hauteur de la boîte.</translation>
    </message>
</context>
<context>
    <name>Box::MaxRefDbValue</name>
    <message>
        <source>Max reference dB value</source>
        <translation>Valeur max. en dB de référence</translation>
    </message>
    <message>
        <source>The max value point in reference dB in the box</source>
        <translation>Le point de valeur max. en dB de référence dans la boîte</translation>
    </message>
</context>
<context>
    <name>Box::MaxValue</name>
    <message>
        <source>Max Value</source>
        <translation>Valeur max.</translation>
    </message>
    <message>
        <source>The max value point in the box</source>
        <translation>Le point de valeur max. dans la boîte</translation>
    </message>
</context>
<context>
    <name>Box::MeanValue</name>
    <message>
        <source>Mean Value</source>
        <translation>Valeur moyenne</translation>
    </message>
    <message>
        <source>The mean value in the box</source>
        <translation>La valeur moyenne dans la boîte</translation>
    </message>
</context>
<context>
    <name>Box::MinValue</name>
    <message>
        <source>Min Value</source>
        <translation>Valeur min.</translation>
    </message>
    <message>
        <source>The min value point in the box</source>
        <translation>Le point de valeur min. dans la boîte</translation>
    </message>
</context>
<context>
    <name>Box::StandardDeviation</name>
    <message>
        <source>Standard Deviation</source>
        <translation>Écart type</translation>
    </message>
    <message>
        <source>The standard deviation in the box</source>
        <translation>L'écart type dans la boîte</translation>
    </message>
</context>
<context>
    <name>Box::Width</name>
    <message>
        <source>Box Width</source>
        <translation>Largeur de la boîte</translation>
    </message>
    <message>
        <source>The width of the box.</source>
        <translation>La largeur de la boîte.</translation>
    </message>
</context>
<context>
    <name>ColorPalette</name>
    <message>
        <source>3-level Threshold</source>
        <translation>Seuil à 3 niveaux</translation>
    </message>
    <message>
        <source>3-level Threshold Inverted</source>
        <translation>Seuil à 3 niveaux inversé</translation>
    </message>
    <message>
        <source>ABF Amplitude</source>
        <translation>Amplitude ABF</translation>
    </message>
    <message>
        <source>ABF Amplitude Inverted</source>
        <translation>Amplitude ABF inversée</translation>
    </message>
    <message>
        <source>Aeronautic</source>
        <translation>Aéronautique</translation>
    </message>
    <message>
        <source>Aeronautic Inverted</source>
        <translation>Aéronautique inversé</translation>
    </message>
    <message>
        <source>Cubic Law</source>
        <translation>Loi cubique</translation>
    </message>
    <message>
        <source>Cubic Law Inverted</source>
        <translation>Loi cubique inversée</translation>
    </message>
    <message>
        <source>Fire Ice</source>
        <translation>Feu et glace</translation>
    </message>
    <message>
        <source>Fire Ice Inverted</source>
        <translation>Feu et glace inversé</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Grayscale Inverted</source>
        <translation>Niveaux de gris inversés</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Arc-en-ciel</translation>
    </message>
    <message>
        <source>Rainbow Inverted</source>
        <translation>Arc-en-ciel inversé</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectre</translation>
    </message>
    <message>
        <source>Spectrum Inverted</source>
        <translation>Spectre inversé</translation>
    </message>
    <message>
        <source>TOFD</source>
        <translation>TOFD</translation>
    </message>
    <message>
        <source>TOFD Inverted</source>
        <translation>TOFD inversé</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>Thermique</translation>
    </message>
    <message>
        <source>Thermal Inverted</source>
        <translation>Thermique inversé</translation>
    </message>
</context>
<context>
    <name>Config::ProductMap</name>
    <message>
        <source>"%1" is not a supported product.  DO NOT USE THIS UTCFG/UTDATA FILE AS THIS MAY LEAD TO DATA CORRUPTION.  You may need to update your %2 software.  Please contact support for additional help regarding this message.</source>
        <translation>« %1 » n'est pas un produit pris en charge.  N'UTILISEZ PAS CE FICHIER UTCFG/UTDATA, CELA POURRAIT CORROMPRE LES DONNÉES.  Il faut peut-être mettre à jour votre logiciel %2.  Contactez l'assistance pour plus d'aide sur ce message.</translation>
    </message>
    <message>
        <source>The description of product "%1" (%2) is damaged.</source>
        <translation>La description du produit « %1 » (%2) est endommagée.</translation>
    </message>
</context>
<context>
    <name>ConfigTreeItem</name>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>3D Views</source>
        <translation>Vues 3D</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Ensemble</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Pièce</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Acquisition Layout</source>
        <translation>Disposition d'acquisition</translation>
    </message>
    <message>
        <source>Layout (MultiScan)</source>
        <translation>Disposition (multiscan)</translation>
    </message>
    <message>
        <source>User Layouts</source>
        <translation>Dispositions de l'utilisateur</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Sans nom</translation>
    </message>
    <message>
        <source>Standard Layouts</source>
        <translation>Dispositions standard</translation>
    </message>
</context>
<context>
    <name>Cursor</name>
    <message>
        <source>Scan used by this Position was not found</source>
        <translation>Le scan utilisé par cette position est introuvable</translation>
    </message>
</context>
<context>
    <name>Cursor::AbsoluteLength</name>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>The distance between the 2 points.</source>
        <translation>La distance entre les 2 points.</translation>
    </message>
</context>
<context>
    <name>Cursor::CursorWidth</name>
    <message>
        <source>Gate Width</source>
        <translation>Largeur de porte</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>The distance between the 2 points.</source>
        <translation>La distance entre les 2 points.</translation>
    </message>
    <message>
        <source>The width of the gate cursor</source>
        <translation>La largeur du curseur de porte</translation>
    </message>
</context>
<context>
    <name>Cursor::GateAlarm</name>
    <message>
        <source>Gate Alarm</source>
        <translation>Alarme de porte</translation>
    </message>
    <message>
        <source>Activates the alarm when the signal is above or under the gate threshold.</source>
        <translation>Active l'alarme quand le signal passe au-dessus ou au-dessous du seuil de la porte.</translation>
    </message>
</context>
<context>
    <name>Cursor::TriggeredBy</name>
    <message>
        <source>Triggered by</source>
        <translation>Déclenchée par</translation>
    </message>
    <message>
        <source>Reference point used for measures.</source>
        <translation>Point de référence des mesures.</translation>
    </message>
</context>
<context>
    <name>CursorList</name>
    <message>
        <source>LayoutID %1 not found in CursorList</source>
        <translation>LayoutID %1 introuvable dans la liste des curseurs</translation>
    </message>
</context>
<context>
    <name>CursorPos</name>
    <message>
        <source>No exit points found</source>
        <translation>Aucun point d'émergence trouvé</translation>
    </message>
    <message>
        <source>Focal law %1 is outside the %2 exit points</source>
        <translation>La loi focale %1 est hors des %2 points d'émergence</translation>
    </message>
    <message>
        <source>The part has no true geometry</source>
        <translation>La pièce n'a pas de géométrie vraie</translation>
    </message>
    <message>
        <source>Not enough exit points</source>
        <translation>Pas assez de points d'émergence</translation>
    </message>
    <message>
        <source>Not a sectorial scan, impossible to set a different angle than what the scan requires.</source>
        <translation>Ce n'est pas un balayage sectoriel : impossible de fixer un autre angle que celui du scan.</translation>
    </message>
</context>
<context>
    <name>CursorReading</name>
    <message>
        <source>Mat Loss</source>
        <translation>Perte mat.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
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
        <translation>Le diamètre effectif du traducteur (PED) est trop petit (&lt; 0.01)</translation>
    </message>
    <message>
        <source>Reference reflector is out of range.</source>
        <translation>Le réflecteur de référence est hors plage.</translation>
    </message>
    <message>
        <source>Probe Effective Diameter (PED) is too small (&lt; 0.01).</source>
        <translation>Le diamètre effectif du traducteur (PED) est trop petit (&lt; 0.01).</translation>
    </message>
    <message>
        <source>Near Field (NFL) is too small (&lt; 0.01).</source>
        <translation>Le champ proche (NFL) est trop petit (&lt; 0.01).</translation>
    </message>
    <message>
        <source>Reference echo is out of range (0.7 - 100 Nearfields).</source>
        <translation>L'écho de référence est hors plage (0.7 à 100 champs proches).</translation>
    </message>
    <message>
        <source>Reference echo is outside the range of the DGS Curve: its path %1 is short of %2, 0.7 times the near-field length. Change "DGS Near Field Length" on the Scan page.</source>
        <translation>L'écho de référence est hors de la plage de la courbe DGS : son parcours %1 est en deçà de %2, 0.7 fois la longueur du champ proche. Modifiez « DGS Longueur du champ proche » à la page Scan.</translation>
    </message>
    <message>
        <source>Reference echo is outside the range of the DGS Curve: its path %1 is past %2, 100 times the near-field length. Change "DGS Near Field Length" on the Scan page.</source>
        <translation>L'écho de référence est hors de la plage de la courbe DGS : son parcours %1 est au-delà de %2, 100 fois la longueur du champ proche. Modifiez « DGS Longueur du champ proche » à la page Scan.</translation>
    </message>
    <message>
        <source>Unable to calculate DSR from reference; check the calibration, reference type and size.</source>
        <translation>Impossible de calculer le DSR à partir de la référence ; vérifiez l'étalonnage, le type et la taille de la référence.</translation>
    </message>
    <message>
        <source>The DGS reference echo accepted.</source>
        <translation>L'écho de référence DGS est accepté.</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>The hardware profile %1 is damaged (%2); the built-in profile is used.</source>
        <translation>Le profil matériel %1 est endommagé (%2) ; le profil intégré est utilisé.</translation>
    </message>
</context>
<context>
    <name>EchoplanMainWindow</name>
    <message>
        <source>New File</source>
        <translation>Nouveau fichier</translation>
    </message>
    <message>
        <source>The emulated device did not find its data file %1 in any of these places:
%2</source>
        <translation>L'appareil émulé n'a trouvé son fichier de données %1 à aucun de ces emplacements :
%2</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Acquisition</translation>
    </message>
    <message>
        <source>Defect zone</source>
        <translation>Zone de défaut</translation>
    </message>
    <message>
        <source>A recorded file is replayed as it was recorded: its acquisition state cannot change while it is open.</source>
        <translation>Un fichier enregistré est relu tel qu'il a été enregistré : son état d'acquisition ne peut pas changer tant qu'il est ouvert.</translation>
    </message>
    <message>
        <source>A configuration opened from a file keeps the acquisition state it was opened in while it is open.</source>
        <translation>Une configuration ouverte depuis un fichier garde l'état d'acquisition dans lequel elle a été ouverte tant qu'elle est ouverte.</translation>
    </message>
    <message>
        <source>The configuration refused the state %1.</source>
        <translation>La configuration a refusé l'état %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Data files (*.utdata)</source>
        <translation>Fichiers de données (*.utdata)</translation>
    </message>
    <message>
        <source>Configuration files (*.utcfg)</source>
        <translation>Fichiers de configuration (*.utcfg)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.

Save it under a name of your choice?</source>
        <translation>Le fichier %1 ne peut pas être écrit : %2.

L'enregistrer sous un nom de votre choix ?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>The file %1 was deleted or renamed after it was opened.

Save it under a name of your choice?</source>
        <translation>Le fichier %1 a été supprimé ou renommé après son ouverture.

L'enregistrer sous un nom de votre choix ?</translation>
    </message>
    <message>
        <source>The set-up was saved to %1.

The recording is not saved yet: save it as a data file (*.utdata) to keep it.</source>
        <translation>La configuration a été enregistrée dans %1.

L'enregistrement n'est pas encore sauvegardé : enregistrez-le comme fichier de données (*.utdata) pour le conserver.</translation>
    </message>
    <message>
        <source>Recording not saved</source>
        <translation>Enregistrement non sauvegardé</translation>
    </message>
    <message>
        <source>The recording was saved to %1 with the set-up it was recorded with. Changed after it stopped, and not part of it: %2.</source>
        <translation>L'enregistrement a été sauvegardé dans %1 avec la configuration avec laquelle il a été acquis. Modifié après l'arrêt, et n'en fait pas partie : %2.</translation>
    </message>
    <message>
        <source>Recording saved</source>
        <translation>Enregistrement sauvegardé</translation>
    </message>
    <message>
        <source>Save cancelled</source>
        <translation>Enregistrement annulé</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 et %2 de plus</translation>
    </message>
    <message>
        <source>References A-Scan files imported limit (%1) is already reached.</source>
        <translation>La limite de fichiers A-Scan de référence importés (%1) est déjà atteinte.</translation>
    </message>
    <message>
        <source>Import Reference A-Scan CSV File</source>
        <translation>Importer un fichier CSV d'A-Scan de référence</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Reference A-Scan file imported successfully, see A-Scan view properties panel.</source>
        <translation>Fichier d'A-Scan de référence importé ; voir le panneau des propriétés de la vue A-Scan.</translation>
    </message>
    <message>
        <source>Reference A-Scan file imported, see A-Scan view properties panel. Rows taken: %1; rows dropped: %2 (lines %3).</source>
        <translation>Fichier A-Scan de référence importé, voir le panneau des propriétés de la vue A-Scan. Lignes prises : %1 ; lignes écartées : %2 (lignes %3).</translation>
    </message>
    <message>
        <source>File %1 has no usable data row: nothing was imported.</source>
        <translation>Le fichier %1 n'a aucune ligne de données utilisable : rien n'a été importé.</translation>
    </message>
    <message>
        <source>Rows dropped: %1 (lines %2).</source>
        <translation>Lignes écartées : %1 (lignes %2).</translation>
    </message>
    <message>
        <source>File %1 cannot be opened. Only Orvane CSV Ref. A-Scan files can be imported.</source>
        <translation>Le fichier %1 ne peut pas être ouvert. Seuls les fichiers CSV d'A-Scan de réf. Orvane peuvent être importés.</translation>
    </message>
    <message>
        <source>Orvane files (*.utcfg *.utdata)</source>
        <translation>Fichiers Orvane (*.utcfg *.utdata)</translation>
    </message>
    <message>
        <source>Config files (*.utcfg)</source>
        <translation>Fichiers de configuration (*.utcfg)</translation>
    </message>
    <message>
        <source>Session files (*.utsession)</source>
        <translation>Fichiers de session (*.utsession)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>File %1 not found.</source>
        <translation>Fichier %1 introuvable.</translation>
    </message>
    <message>
        <source>File %1 or a file with the same name is already opened.</source>
        <translation>Le fichier %1 ou un fichier du même nom est déjà ouvert.</translation>
    </message>
    <message>
        <source>File Version: %1</source>
        <translation>Version du fichier : %1</translation>
    </message>
    <message>
        <source>Cannot load %1 because it was made by a future version of the software</source>
        <translation>Impossible de charger %1 : il a été créé par une version plus récente du logiciel</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Erreur de chargement du fichier</translation>
    </message>
    <message>
        <source>This file was created using an earlier version of the software.
If you proceed, review your parameters carefully.</source>
        <translation>Ce fichier a été créé avec une version antérieure du logiciel.
Si vous continuez, vérifiez soigneusement vos paramètres.</translation>
    </message>
    <message>
        <source>Error loading file, the configuration is invalid or corrupt.
Reason: %1</source>
        <translation>Erreur de chargement du fichier : la configuration est invalide ou corrompue.
Raison : %1</translation>
    </message>
    <message>
        <source>The file %1 opens for reading only: %2. Changes can be saved under another name with Save As.</source>
        <translation>Le fichier %1 s'ouvre en lecture seule : %2. Les modifications peuvent être enregistrées sous un autre nom avec « Enregistrer sous ».</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>The file %1 is cut short at %2 bytes, inside its index: its %3 frames, all whole, are shown, and it opens for reading only.</source>
        <translation>Le fichier %1 s'arrête à %2 octets, dans son index : ses %3 trames, toutes entières, sont affichées, et il s'ouvre en lecture seule.</translation>
    </message>
    <message>
        <source>The file %1 is open for writing in another program. What is saved there or here replaces what the other saved.</source>
        <translation>Le fichier %1 est ouvert en écriture dans un autre programme. Ce qui est enregistré là-bas ou ici remplace ce que l'autre a enregistré.</translation>
    </message>
    <message>
        <source>Error loading file: %1</source>
        <translation>Erreur de chargement du fichier : %1</translation>
    </message>
    <message>
        <source>the file %1 left the file list</source>
        <translation>le fichier %1 a quitté la liste des fichiers</translation>
    </message>
    <message>
        <source>This file contains acquisition data, but its configuration is invalid. Data analysis features will not be available. 

Reason: %1</source>
        <translation>Ce fichier contient des données d'acquisition, mais sa configuration est invalide. Les fonctions d'analyse des données ne seront pas disponibles. 

Raison : %1</translation>
    </message>
    <message>
        <source>The recording was saved, but it cannot be replayed.
Reason: %1</source>
        <translation>L'enregistrement a été sauvegardé, mais il ne peut pas être relu.
Raison : %1</translation>
    </message>
    <message>
        <source>Unable to create file:
%1</source>
        <translation>Impossible de créer le fichier :
%1</translation>
    </message>
    <message>
        <source>Error creating config file</source>
        <translation>Erreur de création du fichier de configuration</translation>
    </message>
    <message>
        <source>Select target product</source>
        <translation>Choisir le produit cible</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Barres d'outils</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Disposition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Rulers</source>
        <translation>&amp;Règles</translation>
    </message>
    <message>
        <source>&amp;Grids</source>
        <translation>&amp;Grilles</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>Ra&amp;pport</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>the session file %1 does not exist: it was moved, renamed or deleted.</source>
        <translation>le fichier de session %1 n'existe pas : il a été déplacé, renommé ou supprimé.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a session file.</source>
        <translation>%1 est un dossier, pas un fichier de session.</translation>
    </message>
    <message>
        <source>the session file %1 cannot be read: %2.</source>
        <translation>le fichier de session %1 ne peut pas être lu : %2.</translation>
    </message>
    <message>
        <source>Cannot save empty session.</source>
        <translation>Impossible d'enregistrer une session vide.</translation>
    </message>
    <message>
        <source>Error saving session</source>
        <translation>Erreur d'enregistrement de la session</translation>
    </message>
    <message>
        <source>Cannot save session containing unsaved new files.</source>
        <translation>Impossible d'enregistrer une session contenant de nouveaux fichiers non enregistrés.</translation>
    </message>
    <message>
        <source>Save session as...</source>
        <translation>Enregistrer la session sous...</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>the window has no sheets</source>
        <translation>la fenêtre n'a aucune feuille</translation>
    </message>
    <message>
        <source>Error saving session: %1</source>
        <translation>Erreur d'enregistrement de la session : %1</translation>
    </message>
    <message>
        <source>Load session...</source>
        <translation>Charger une session...</translation>
    </message>
    <message>
        <source>Error loading session: %1</source>
        <translation>Erreur de chargement de la session : %1</translation>
    </message>
    <message>
        <source>Error loading session</source>
        <translation>Erreur de chargement de la session</translation>
    </message>
    <message>
        <source>Error loading session: %1 is not a session file, or it was cut short.</source>
        <translation>Erreur de chargement de la session : %1 n'est pas un fichier de session, ou il est tronqué.</translation>
    </message>
    <message>
        <source>This operation will close all existing files and sheets.  Do you want to continue?</source>
        <translation>Cette opération fermera tous les fichiers et feuilles ouverts.  Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Close Files?</source>
        <translation>Fermer les fichiers ?</translation>
    </message>
    <message>
        <source>The following file could not be found, would you like to search at another location?

%1</source>
        <translation>Le fichier suivant est introuvable ; voulez-vous le chercher à un autre emplacement ?

%1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Part &amp;Overlay</source>
        <translation>&amp;Superposition de la pièce</translation>
    </message>
    <message>
        <source>Aspect-Ratio Mode</source>
        <translation>Mode de proportions</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Accept Calibration</source>
        <translation>&amp;Accepter l'étalonnage</translation>
    </message>
    <message>
        <source>&amp;Angular</source>
        <translation>&amp;Angulaire</translation>
    </message>
    <message>
        <source>&amp;Axes</source>
        <translation>A&amp;xes</translation>
    </message>
    <message>
        <source>&amp;Bottom Ruler</source>
        <translation>Règle du &amp;bas</translation>
    </message>
    <message>
        <source>&amp;Cartesian</source>
        <translation>&amp;Cartésien</translation>
    </message>
    <message>
        <source>&amp;Circular Ruler</source>
        <translation>Règle &amp;circulaire</translation>
    </message>
    <message>
        <source>&amp;Clear Calibration</source>
        <translation>&amp;Effacer l'étalonnage</translation>
    </message>
    <message>
        <source>&amp;Close File</source>
        <translation>&amp;Fermer le fichier</translation>
    </message>
    <message>
        <source>&amp;Create Report...</source>
        <translation>&amp;Créer le rapport...</translation>
    </message>
    <message>
        <source>&amp;DAC Curve</source>
        <translation>Courbe &amp;DAC</translation>
    </message>
    <message>
        <source>&amp;Delete Annotation</source>
        <translation>&amp;Supprimer l'annotation</translation>
    </message>
    <message>
        <source>&amp;Delete Cursor</source>
        <translation>&amp;Supprimer le curseur</translation>
    </message>
    <message>
        <source>&amp;Delete this sheet</source>
        <translation>&amp;Supprimer cette feuille</translation>
    </message>
    <message>
        <source>&amp;Dimensions</source>
        <translation>&amp;Dimensions</translation>
    </message>
    <message>
        <source>&amp;Dots Grid</source>
        <translation>Grille de &amp;points</translation>
    </message>
    <message>
        <source>&amp;Elements</source>
        <translation>&amp;Éléments</translation>
    </message>
    <message>
        <source>&amp;Export Annotation table to CSV...</source>
        <translation>&amp;Exporter la table des annotations en CSV...</translation>
    </message>
    <message>
        <source>&amp;Export Image...</source>
        <translation>&amp;Exporter l'image...</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>&amp;Freehand</source>
        <translation>&amp;Main levée</translation>
    </message>
    <message>
        <source>&amp;Gate</source>
        <translation>&amp;Porte</translation>
    </message>
    <message>
        <source>&amp;Horizontal Grid</source>
        <translation>Grille &amp;horizontale</translation>
    </message>
    <message>
        <source>&amp;Hyperbolic</source>
        <translation>&amp;Hyperbolique</translation>
    </message>
    <message>
        <source>&amp;Import Reference A-Scan...</source>
        <translation>&amp;Importer un A-Scan de référence...</translation>
    </message>
    <message>
        <source>&amp;Keep Aspect Ratio</source>
        <translation>&amp;Garder les proportions</translation>
    </message>
    <message>
        <source>&amp;Left Ruler</source>
        <translation>Règle de &amp;gauche</translation>
    </message>
    <message>
        <source>&amp;Link to...</source>
        <translation>&amp;Lier à...</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Verrouiller</translation>
    </message>
    <message>
        <source>&amp;Measure</source>
        <translation>&amp;Mesure</translation>
    </message>
    <message>
        <source>&amp;New File</source>
        <translation>&amp;Nouveau fichier</translation>
    </message>
    <message>
        <source>&amp;Open File ...</source>
        <translation>&amp;Ouvrir un fichier...</translation>
    </message>
    <message>
        <source>&amp;Overlay</source>
        <translation>&amp;Superposition</translation>
    </message>
    <message>
        <source>&amp;Palettes...</source>
        <translation>&amp;Palettes...</translation>
    </message>
    <message>
        <source>&amp;Part</source>
        <translation>&amp;Pièce</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Lecture</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Préférences...</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Propriétés</translation>
    </message>
    <message>
        <source>&amp;Recents Files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Rename this sheet</source>
        <translation>&amp;Renommer cette feuille</translation>
    </message>
    <message>
        <source>&amp;Right Ruler</source>
        <translation>Règle de &amp;droite</translation>
    </message>
    <message>
        <source>&amp;Save Envelope To Ref. A-Scan</source>
        <translation>&amp;Enregistrer l'enveloppe comme A-Scan de réf.</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>&amp;Enregistrer le fichier</translation>
    </message>
    <message>
        <source>&amp;Save Reference A-Scan...</source>
        <translation>&amp;Enregistrer l'A-Scan de référence...</translation>
    </message>
    <message>
        <source>&amp;Scan Axis</source>
        <translation>Axe de &amp;balayage</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêt</translation>
    </message>
    <message>
        <source>&amp;TCG Curve</source>
        <translation>Courbe &amp;TCG</translation>
    </message>
    <message>
        <source>&amp;Top Ruler</source>
        <translation>Règle du &amp;haut</translation>
    </message>
    <message>
        <source>&amp;Unlink</source>
        <translation>&amp;Délier</translation>
    </message>
    <message>
        <source>&amp;Velocity Calibration</source>
        <translation>Étalonnage de la &amp;vitesse</translation>
    </message>
    <message>
        <source>&amp;Vertical Grid</source>
        <translation>Grille &amp;verticale</translation>
    </message>
    <message>
        <source>&amp;Wedge</source>
        <translation>&amp;Sabot</translation>
    </message>
    <message>
        <source>&amp;Wire Mode</source>
        <translation>Mode &amp;filaire</translation>
    </message>
    <message>
        <source>3D &amp;Options</source>
        <translation>&amp;Options 3D</translation>
    </message>
    <message>
        <source>A&amp;ngular Box</source>
        <translation>Boîte a&amp;ngulaire</translation>
    </message>
    <message>
        <source>Add &amp;Annotation</source>
        <translation>Ajouter une &amp;annotation</translation>
    </message>
    <message>
        <source>Add &amp;Cursor</source>
        <translation>Ajouter un &amp;curseur</translation>
    </message>
    <message>
        <source>Add &amp;Horizontal Splitter</source>
        <translation>Ajouter un séparateur &amp;horizontal</translation>
    </message>
    <message>
        <source>Add &amp;Vertical Splitter</source>
        <translation>Ajouter un séparateur &amp;vertical</translation>
    </message>
    <message>
        <source>Add Curve &amp;Point</source>
        <translation>Ajouter un &amp;point de courbe</translation>
    </message>
    <message>
        <source>Add a &amp;new sheet</source>
        <translation>Ajouter une &amp;nouvelle feuille</translation>
    </message>
    <message>
        <source>Annotations Columns...</source>
        <translation>Colonnes des annotations...</translation>
    </message>
    <message>
        <source>Cle&amp;ar this sheet</source>
        <translation>&amp;Vider cette feuille</translation>
    </message>
    <message>
        <source>Clear &amp;history</source>
        <translation>Effacer l'&amp;historique</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Effacer l'historique</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>D&amp;GS Curve</source>
        <translation>Courbe D&amp;GS</translation>
    </message>
    <message>
        <source>Defect Zone...</source>
        <translation>Zone de défaut...</translation>
    </message>
    <message>
        <source>Delete &amp;Area</source>
        <translation>Supprimer la &amp;zone</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Supprimer...</translation>
    </message>
    <message>
        <source>Depth/Amplitude</source>
        <translation>Profondeur/amplitude</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Mode d'affichage</translation>
    </message>
    <message>
        <source>Dupli&amp;cate this sheet</source>
        <translation>Dupli&amp;quer cette feuille</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>E&amp;xit Point</source>
        <translation>Point d'é&amp;mergence</translation>
    </message>
    <message>
        <source>Extraction &amp;Box</source>
        <translation>&amp;Boîte d'extraction</translation>
    </message>
    <message>
        <source>Frame &amp;Extractor</source>
        <translation>&amp;Extracteur de trame</translation>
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
        <translation>Position de la palette</translation>
    </message>
    <message>
        <source>Recent Sessions</source>
        <translation>Sessions récentes</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renommer...</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save Session...</source>
        <translation>Enregistrer la session...</translation>
    </message>
    <message>
        <source>Save sheet...</source>
        <translation>Enregistrer la feuille...</translation>
    </message>
    <message>
        <source>Select Target &amp;Product...</source>
        <translation>Choisir le &amp;produit cible...</translation>
    </message>
    <message>
        <source>Skips</source>
        <translation>Bonds</translation>
    </message>
    <message>
        <source>Toggle Background</source>
        <translation>Changer de fond</translation>
    </message>
    <message>
        <source>Toggle Units (mm/in)</source>
        <translation>Changer d'unités (mm/po)</translation>
    </message>
    <message>
        <source>Triggered By</source>
        <translation>Déclenchée par</translation>
    </message>
    <message>
        <source>W&amp;indow</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Zoom avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
</context>
<context>
    <name>EpAboutDialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Impossible de charger la disposition : le fichier %1 n'existe plus.</translation>
    </message>
    <message>
        <source>Unable to load layout</source>
        <translation>Impossible de charger la disposition</translation>
    </message>
</context>
<context>
    <name>File Handling Error</name>
    <message>
        <source>Version mismatch for %1 (loading: v%2, current: v%3)</source>
        <translation>Versions différentes pour %1 (chargée : v%2, actuelle : v%3)</translation>
    </message>
    <message>
        <source>the file is cut short at %1 of at least %2 bytes; the index of its frames, at its end, is lost, so no frame can be shown</source>
        <translation>le fichier s'arrête à %1 sur au moins %2 octets ; l'index de ses trames, à sa fin, est perdu, aucune trame ne peut donc être affichée</translation>
    </message>
    <message>
        <source>Storage file "%1" Error: %2</source>
        <translation>Fichier de stockage « %1 », erreur : %2</translation>
    </message>
    <message>
        <source>Trying to set file path (%1) on an already open file (%2)</source>
        <translation>Tentative de donner le chemin (%1) à un fichier déjà ouvert (%2)</translation>
    </message>
    <message>
        <source>Trying to open an already open file (%2)</source>
        <translation>Tentative d'ouvrir un fichier déjà ouvert (%2)</translation>
    </message>
    <message>
        <source>Failed to open storage (no-create mode)</source>
        <translation>Échec de l'ouverture du stockage (sans création)</translation>
    </message>
    <message>
        <source>Failed to open storage (%1)</source>
        <translation>Échec de l'ouverture du stockage (%1)</translation>
    </message>
    <message>
        <source>file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>Invalid or corrupt file</source>
        <translation>Fichier invalide ou corrompu</translation>
    </message>
    <message>
        <source>Could not read file: %1</source>
        <translation>Impossible de lire le fichier : %1</translation>
    </message>
    <message>
        <source>not an Echoplan file</source>
        <translation>n'est pas un fichier Echoplan</translation>
    </message>
    <message>
        <source>the header of an old-format file gives version %1; old-format files have version 1 or 2</source>
        <translation>l'en-tête d'un fichier d'ancien format indique la version %1 ; les fichiers d'ancien format ont la version 1 ou 2</translation>
    </message>
    <message>
        <source>File version is from a future release of software</source>
        <translation>La version du fichier vient d'une version future du logiciel</translation>
    </message>
    <message>
        <source>unsupported compression format: %1</source>
        <translation>format de compression non pris en charge : %1</translation>
    </message>
    <message>
        <source>the file is cut short at %1 bytes, inside its index, before the size of its frames: no frame can be shown</source>
        <translation>le fichier s'arrête à %1 octets, dans son index, avant la taille de ses trames : aucune trame ne peut être affichée</translation>
    </message>
    <message>
        <source>Could not write file: %1</source>
        <translation>Impossible d'écrire le fichier : %1</translation>
    </message>
    <message>
        <source>the value "%1" cannot be stored</source>
        <translation>la valeur « %1 » ne peut pas être enregistrée</translation>
    </message>
    <message>
        <source>storage is not open</source>
        <translation>le stockage n'est pas ouvert</translation>
    </message>
    <message>
        <source>the file was cut short at %1 bytes while it was open: the frames past that are gone</source>
        <translation>le fichier a été coupé à %1 octets pendant qu'il était ouvert : les trames au-delà sont perdues</translation>
    </message>
    <message>
        <source>Cannot read frame %1, storage is closed</source>
        <translation>Impossible de lire la trame %1, le stockage est fermé</translation>
    </message>
    <message>
        <source>Cannot write frame %1, storage is closed</source>
        <translation>Impossible d'écrire la trame %1, le stockage est fermé</translation>
    </message>
    <message>
        <source>Cannot write frame %1, storage is read-only</source>
        <translation>Impossible d'écrire la trame %1, le stockage est en lecture seule</translation>
    </message>
    <message>
        <source>Could not write frame: %1</source>
        <translation>Impossible d'écrire la trame : %1</translation>
    </message>
    <message>
        <source>the frame is empty</source>
        <translation>la trame est vide</translation>
    </message>
    <message>
        <source>the frame has %1 bytes, more than a container holds</source>
        <translation>la trame a %1 octets, plus qu'un conteneur n'en contient</translation>
    </message>
    <message>
        <source>the frame has %1 bytes, the container's frames have %2</source>
        <translation>la trame a %1 octets, celles du conteneur en ont %2</translation>
    </message>
    <message>
        <source>the frame's stored position lies outside the frame area</source>
        <translation>la position enregistrée de la trame est hors de la zone des trames</translation>
    </message>
    <message>
        <source>Cannot read value (key:%1), storage is closed</source>
        <translation>Impossible de lire la valeur (clé : %1), le stockage est fermé</translation>
    </message>
    <message>
        <source>Cannot write value (key:%1), storage is closed</source>
        <translation>Impossible d'écrire la valeur (clé : %1), le stockage est fermé</translation>
    </message>
    <message>
        <source>Cannot write value (key:%1), storage is read-only</source>
        <translation>Impossible d'écrire la valeur (clé : %1), le stockage est en lecture seule</translation>
    </message>
    <message>
        <source>Cannot begin a journal, storage is not open for writing</source>
        <translation>Impossible de commencer un journal, le stockage n'est pas ouvert en écriture</translation>
    </message>
    <message>
        <source>Cannot begin a journal on a container that holds frames</source>
        <translation>Impossible de commencer un journal sur un conteneur qui contient des trames</translation>
    </message>
    <message>
        <source>The file is too large to be read (%1 bytes)</source>
        <translation>Le fichier est trop volumineux pour être lu (%1 octets)</translation>
    </message>
    <message>
        <source>The file was cut short while it was read, at %1 of %2 bytes</source>
        <translation>Le fichier a été raccourci pendant sa lecture, à %1 octets sur %2</translation>
    </message>
    <message>
        <source>Not enough memory to read the file</source>
        <translation>Mémoire insuffisante pour lire le fichier</translation>
    </message>
    <message>
        <source>The recording was interrupted before its first frames reached the disk</source>
        <translation>L'enregistrement a été interrompu avant que ses premières trames n'atteignent le disque</translation>
    </message>
    <message>
        <source>No frame of the recording could be recovered</source>
        <translation>Aucune trame de l'enregistrement n'a pu être récupérée</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>plus d'espace libre sur le disque</translation>
    </message>
    <message>
        <source>no permission to write there</source>
        <translation>pas d'autorisation d'écriture à cet endroit</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>le dossier n'existe pas</translation>
    </message>
</context>
<context>
    <name>HelpDisplayDock</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>This item has no help page.</source>
        <translation>Cet élément n'a pas de page d'aide.</translation>
    </message>
</context>
<context>
    <name>HelpPageCatalogue</name>
    <message>
        <source>Choices: %1</source>
        <translation>Choix : %1</translation>
    </message>
    <message>
        <source>Limits: %1 to %2</source>
        <translation>Limites : %1 à %2</translation>
    </message>
    <message>
        <source>Limits: at least %1</source>
        <translation>Limites : au moins %1</translation>
    </message>
    <message>
        <source>Limits: at most %1</source>
        <translation>Limites : au plus %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Unit: %1</source>
        <translation>Unité : %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
</context>
<context>
    <name>HighPrf</name>
    <message>
        <source>PRF above %1 Hz may cause phantom echoes.</source>
        <translation>Une PRF supérieure à %1 Hz peut causer des échos fantômes.</translation>
    </message>
</context>
<context>
    <name>HighScanPower</name>
    <message>
        <source>Power consumption above usual, expect shorter battery autonomy. Tip: Try lowering scan PRFs, max frame rate, or shortening inspection distances (start + range paths).</source>
        <translation>Consommation supérieure à la normale : l'autonomie de la batterie sera réduite. Astuce : baissez les PRF des scans ou la cadence maximale, ou raccourcissez les distances d'inspection (parcours début + plage).</translation>
    </message>
</context>
<context>
    <name>HighVoltage</name>
    <message>
        <source>Constantly using voltage &gt; 200V may cause premature probe wear, especially for high freq. probes.</source>
        <translation>L'usage prolongé d'une tension &gt; 200 V peut user prématurément les traducteurs, surtout ceux à haute fréquence.</translation>
    </message>
</context>
<context>
    <name>Inspection</name>
    <message>
        <source>%1: the acquisition time of this scan is undefined</source>
        <translation>%1 : le temps d'acquisition de ce scan n'est pas défini</translation>
    </message>
    <message>
        <source>The scan axis step is not a finite length</source>
        <translation>Le pas de l'axe de balayage n'est pas une longueur finie</translation>
    </message>
</context>
<context>
    <name>Inspection::RecordingDeviceReady</name>
    <message>
        <source>The recording folder %1 is read-only.</source>
        <translation>Le dossier d'enregistrement %1 est en lecture seule.</translation>
    </message>
    <message>
        <source>The recording device doesn't have enough free space to continue.</source>
        <translation>Le support d'enregistrement n'a plus assez d'espace libre pour continuer.</translation>
    </message>
</context>
<context>
    <name>Inspection::ScanQty</name>
    <message>
        <source>Choose the number of simultaneous scans desired. The maximum number of scans is %1.</source>
        <translation>Choisissez le nombre de scans simultanés voulu. Le nombre maximal de scans est %1.</translation>
    </message>
</context>
<context>
    <name>Inspection::VoltageMono</name>
    <message>
        <source>Adjusts the voltage of square-wave pulsing for mono element scans.</source>
        <translation>Règle la tension de l'impulsion carrée des scans mono-élément.</translation>
    </message>
    <message>
        <source>Voltage Mono</source>
        <translation>Tension mono</translation>
    </message>
</context>
<context>
    <name>Inspection::VoltagePA</name>
    <message>
        <source>Adjusts the voltage of square-wave pulsing for phased-array scans.</source>
        <translation>Règle la tension de l'impulsion carrée des scans multiéléments.</translation>
    </message>
    <message>
        <source>Voltage Phased Ar.</source>
        <translation>Tension multiél.</translation>
    </message>
    <message>
        <source>Voltage Phased Array</source>
        <translation>Tension multiéléments</translation>
    </message>
</context>
<context>
    <name>InspectionBox</name>
    <message>
        <source>Units:mm</source>
        <translation>Unités : mm</translation>
    </message>
    <message>
        <source>Units:in</source>
        <translation>Unités : po</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>Vue 3D</translation>
    </message>
    <message>
        <source>Part Datum</source>
        <translation>Origine pièce</translation>
    </message>
    <message>
        <source>Wedge Ref</source>
        <translation>Réf. sabot</translation>
    </message>
    <message>
        <source>Grp Ref</source>
        <translation>Réf. groupe</translation>
    </message>
    <message>
        <source>WEDGE View</source>
        <translation>Vue SABOT</translation>
    </message>
    <message>
        <source>PROBE View</source>
        <translation>Vue TRADUCTEUR</translation>
    </message>
    <message>
        <source>PART View</source>
        <translation>Vue PIÈCE</translation>
    </message>
    <message>
        <source>PLAN View</source>
        <translation>Vue PLAN</translation>
    </message>
    <message>
        <source>R: Radius</source>
        <translation>R : rayon</translation>
    </message>
</context>
<context>
    <name>InterfaceTriggering</name>
    <message>
        <source>Recommend against using Interface Triggering with Beam Steering, low Focal Distance or Angular wedges.</source>
        <translation>Le déclenchement sur interface est déconseillé avec la déflexion du faisceau, une faible distance focale ou des sabots angulaires.</translation>
    </message>
    <message>
        <source>Beam steering is not recommended while using Interface triggering.</source>
        <translation>La déflexion du faisceau est déconseillée avec le déclenchement sur interface.</translation>
    </message>
    <message>
        <source>Focus may not be precise while using Interface triggering, we recommend a high focus distance.</source>
        <translation>La focalisation peut manquer de précision avec le déclenchement sur interface ; une grande distance focale est recommandée.</translation>
    </message>
    <message>
        <source>Using an angular wedge is not recommended when Interface triggering is enabled.</source>
        <translation>Un sabot angulaire est déconseillé quand le déclenchement sur interface est actif.</translation>
    </message>
</context>
<context>
    <name>LScan::Angle</name>
    <message>
        <source>L-Scan angle</source>
        <translation>Angle du L-Scan</translation>
    </message>
    <message>
        <source> (When only 1 element is used, no beam stearing is possible.)</source>
        <translation> (Avec un seul élément, aucune déflexion du faisceau n'est possible.)</translation>
    </message>
</context>
<context>
    <name>LayoutContainerView3D</name>
    <message>
        <source> View 3D </source>
        <translation> Vue 3D </translation>
    </message>
</context>
<context>
    <name>LayoutContainerViewData2D</name>
    <message>
        <source> View Data 2D </source>
        <translation> Vue de données 2D </translation>
    </message>
    <message>
        <source>Unable to add the curve</source>
        <translation>Impossible d'ajouter la courbe</translation>
    </message>
    <message>
        <source>Unable to add a curve point</source>
        <translation>Impossible d'ajouter un point de courbe</translation>
    </message>
    <message>
        <source>Add Curve Point</source>
        <translation>Ajouter un point de courbe</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors.</source>
        <translation>Vous avez atteint le nombre maximal de curseurs.</translation>
    </message>
    <message>
        <source>Unable to add cursor</source>
        <translation>Impossible d'ajouter le curseur</translation>
    </message>
    <message>
        <source>The velocity is now %1 m/s.</source>
        <translation>La vitesse est maintenant de %1 m/s.</translation>
    </message>
    <message>
        <source>Velocity Calibration</source>
        <translation>Étalonnage de la vitesse</translation>
    </message>
    <message>
        <source>Wedge Delay Calibration</source>
        <translation>Étalonnage du retard sabot</translation>
    </message>
    <message>
        <source>Sensitivity Calibration</source>
        <translation>Étalonnage de la sensibilité</translation>
    </message>
    <message>
        <source>Calibrate the velocity on an A-scan of this scan: place its two gates on the echoes of the two reference reflectors given on the Scan page (Velocity Calibration), then click its Vel indicator or choose Velocity Calibration in its Add Cursor menu.</source>
        <translation>Étalonnez la vitesse sur un A-Scan de ce scan : placez ses deux portes sur les échos des deux réflecteurs de référence indiqués à la page Scan (Étalonnage de la vitesse), puis cliquez sur son indicateur Vit ou choisissez Étalonnage de la vitesse dans son menu Ajouter un curseur.</translation>
    </message>
    <message>
        <source>Sizing curves are built on an A-scan of this scan: add the curve there (Add Cursor).</source>
        <translation>Les courbes de dimensionnement se construisent sur un A-Scan de ce scan : ajoutez-y la courbe (Ajouter un curseur).</translation>
    </message>
    <message>
        <source>Sizing Curves</source>
        <translation>Courbes de dimensionnement</translation>
    </message>
    <message>
        <source>The wedge delay calibration is measured in the Wedge Delay Curve view of the "Calibration" layout: set its reference and zone on the Scan page (Wedge Delay Calibration), move the probe over the reference reflector, then choose Accept Calibration in that view's Add Cursor menu.</source>
        <translation>L'étalonnage du retard sabot se mesure dans la vue Courbe de retard sabot de la disposition « Étalonnage » : réglez sa référence et sa zone à la page Scan (Étalonnage du retard sabot), déplacez le traducteur sur le réflecteur de référence, puis choisissez Accepter l'étalonnage dans le menu Ajouter un curseur de cette vue.</translation>
    </message>
    <message>
        <source>The sensitivity calibration is measured in the Sensitivity Curve view of the "Calibration" layout: set its reference and zone on the Scan page (Sensitivity Calibration), move the probe over the reference reflector, then choose Accept Calibration in that view's Add Cursor menu.</source>
        <translation>L'étalonnage de la sensibilité se mesure dans la vue Courbe de sensibilité de la disposition « Étalonnage » : réglez sa référence et sa zone à la page Scan (Étalonnage de la sensibilité), déplacez le traducteur sur le réflecteur de référence, puis choisissez Accepter l'étalonnage dans le menu Ajouter un curseur de cette vue.</translation>
    </message>
    <message>
        <source>1 view is extracted from this view. The extracted view will be closed at the same time. Do you want to continue?</source>
        <translation>1 vue est extraite de cette vue. La vue extraite sera fermée en même temps. Voulez-vous continuer ?</translation>
    </message>
    <message numerus="yes">
        <source>%n views are extracted from this view. The extracted views will be closed at the same time. Do you want to continue?</source>
        <comment>To translator: write every plural form your language has.</comment>
        <translation><numerusform>%n vue est extraite de cette vue. Les vues extraites seront fermées en même temps. Voulez-vous continuer ?</numerusform><numerusform>%n vues sont extraites de cette vue. Les vues extraites seront fermées en même temps. Voulez-vous continuer ?</numerusform></translation>
    </message>
    <message>
        <source>Closing view</source>
        <translation>Fermeture de la vue</translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors. Extract the view from an existing cursor or delete an unused cursor.</source>
        <translation>Vous avez atteint le nombre maximal de curseurs. Extrayez la vue d'un curseur existant ou supprimez un curseur inutilisé.</translation>
    </message>
    <message>
        <source>Can't create cursor for extraction, too many cursors!</source>
        <translation>Impossible de créer un curseur pour l'extraction : trop de curseurs !</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Exporter l'image</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Impossible d'écrire %1</translation>
    </message>
    <message>
        <source>Save to CSV file</source>
        <translation>Enregistrer dans un fichier CSV</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Enveloppe</translation>
    </message>
    <message>
        <source>Envelope Minimum</source>
        <translation>Minimum de l'enveloppe</translation>
    </message>
    <message>
        <source>The envelope holds no data yet.</source>
        <translation>L'enveloppe ne contient encore aucune donnée.</translation>
    </message>
    <message>
        <source>Extract From -- new cursor</source>
        <translation>Extraire de -- nouveau curseur</translation>
    </message>
    <message>
        <source>Extract From -- current cursor</source>
        <translation>Extraire de -- curseur actuel</translation>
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
        <translation>Vue de dessus</translation>
    </message>
    <message>
        <source>Merged Top View</source>
        <translation>Vue de dessus fusionnée</translation>
    </message>
    <message>
        <source>End View</source>
        <translation>Vue de bout</translation>
    </message>
    <message>
        <source>C-Scan</source>
        <translation>C-Scan</translation>
    </message>
    <message>
        <source>Thickness B-Scan</source>
        <translation>B-Scan d'épaisseur</translation>
    </message>
    <message>
        <source>Merged C-Scan</source>
        <translation>C-Scan fusionné</translation>
    </message>
    <message>
        <source>&amp;Quick Properties</source>
        <translation>Propriétés &amp;rapides</translation>
    </message>
</context>
<context>
    <name>LayoutFrame</name>
    <message>
        <source>No view</source>
        <translation>Aucune vue</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nouveau fichier</translation>
    </message>
</context>
<context>
    <name>LayoutItemDefault</name>
    <message>
        <source>Drag-and-drop view here ...</source>
        <translation>Glissez-déposez une vue ici...</translation>
    </message>
</context>
<context>
    <name>LayoutItemMeasurement</name>
    <message>
        <source>Add Measurement</source>
        <translation>Ajouter une mesure</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mesures</translation>
    </message>
</context>
<context>
    <name>LayoutItemSummary</name>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Inspection</translation>
    </message>
    <message>
        <source>Weld</source>
        <translation>Soudure</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Codeur</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Traducteur</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Probe / Wedge %1</source>
        <translation>Traducteur / sabot %1</translation>
    </message>
    <message>
        <source>Scan %1</source>
        <translation>Scan %1</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Traducteur %1</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nouveau fichier</translation>
    </message>
    <message>
        <source>%1 per frame</source>
        <translation>%1 par trame</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date : %1</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Pièce</translation>
    </message>
    <message>
        <source>Velocity ( %1: %2, %3: %4 )</source>
        <translation>Vitesse ( %1 : %2, %3 : %4 )</translation>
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
        <translation>Codé %1D</translation>
    </message>
    <message>
        <source>%1D Encoded ( Expected File Size : %2 )</source>
        <translation>Codé %1D ( taille de fichier prévue : %2 )</translation>
    </message>
    <message>
        <source>Probe / Wedge</source>
        <translation>Traducteur / sabot</translation>
    </message>
    <message>
        <source>Probe %1 ( 1D, %2 Elements, %3 )</source>
        <translation>Traducteur %1 ( 1D, %2 éléments, %3 )</translation>
    </message>
    <message>
        <source>Probe %1 ( 2D, %2x%3 Elements, %4 )</source>
        <translation>Traducteur %1 ( 2D, %2x%3 éléments, %4 )</translation>
    </message>
    <message>
        <source>Probe %1 ( %2, %3 )</source>
        <translation>Traducteur %1 ( %2, %3 )</translation>
    </message>
    <message>
        <source>Model ( %1 )</source>
        <translation>Modèle ( %1 )</translation>
    </message>
    <message>
        <source>Error : %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Wedge %1 ( Flat, %2 )</source>
        <translation>Sabot %1 ( plan, %2 )</translation>
    </message>
    <message>
        <source>Wedge %1 ( Angular, %2, %3 %4, %5 %6 )</source>
        <translation>Sabot %1 ( angulaire, %2, %3 %4, %5 %6 )</translation>
    </message>
    <message>
        <source>Wedge %1 ( Angular, %2, %3 %4 )</source>
        <translation>Sabot %1 ( angulaire, %2, %3 %4 )</translation>
    </message>
    <message>
        <source>No Wedge</source>
        <translation>Sans sabot</translation>
    </message>
    <message>
        <source>Path ( Start %1, Range %2, %3 )</source>
        <translation>Parcours ( début %1, plage %2, %3 )</translation>
    </message>
    <message>
        <source>Scan %1 ( %3, %2 %4 )</source>
        <translation>Scan %1 ( %3, %2 %4 )</translation>
    </message>
    <message>
        <source>Angle ( Start %1, Stop %2, Resolution %3 )</source>
        <translation>Angle ( début %1, fin %2, résolution %3 )</translation>
    </message>
    <message>
        <source>Elements Used ( TX %1-%2, RX %3-%4 )</source>
        <translation>Éléments utilisés ( E %1-%2, R %3-%4 )</translation>
    </message>
    <message>
        <source>Scan %1 ( %2, %3 )</source>
        <translation>Scan %1 ( %2, %3 )</translation>
    </message>
    <message>
        <source>Angle ( Angle %1, %2 )</source>
        <translation>Angle ( angle %1, %2 )</translation>
    </message>
    <message>
        <source>Double Resolution</source>
        <translation>Double résolution</translation>
    </message>
    <message>
        <source>Standard Resolution</source>
        <translation>Résolution standard</translation>
    </message>
    <message>
        <source>Element Used ( TX %1-%2, RX %3-%4 )</source>
        <translation>Éléments utilisés ( E %1-%2, R %3-%4 )</translation>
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
        <translation>les choix possibles ne comprennent pas « %1 »</translation>
    </message>
    <message>
        <source>"%1" is not a valid selection</source>
        <translation>« %1 » n'est pas un choix valide</translation>
    </message>
    <message>
        <source>item "%1" not found on %2</source>
        <translation>élément « %1 » introuvable dans %2</translation>
    </message>
    <message>
        <source>%1: "%2" is an invalid value</source>
        <translation>%1 : « %2 » est une valeur invalide</translation>
    </message>
    <message>
        <source>%1: "%2" is out of range (min:"%3", max:"%4")</source>
        <translation>%1 : « %2 » est hors plage (min. : « %3 », max. : « %4 »)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
</context>
<context>
    <name>LongWork</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MainTabWidget</name>
    <message>
        <source>Sheet %1</source>
        <translation>Feuille %1</translation>
    </message>
    <message>
        <source>Rename sheet</source>
        <translation>Renommer la feuille</translation>
    </message>
    <message>
        <source>Enter the new name:</source>
        <translation>Saisissez le nouveau nom :</translation>
    </message>
    <message>
        <source>Do you really want to clear sheet "%1" ?</source>
        <translation>Voulez-vous vraiment vider la feuille « %1 » ?</translation>
    </message>
    <message>
        <source>Do you really want to delete sheet "%1" ?</source>
        <translation>Voulez-vous vraiment supprimer la feuille « %1 » ?</translation>
    </message>
    <message>
        <source>Error copying sheet: %1</source>
        <translation>Erreur de copie de la feuille : %1</translation>
    </message>
    <message>
        <source>Error copying sheet</source>
        <translation>Erreur de copie de la feuille</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Opération non permise</translation>
    </message>
    <message>
        <source>Cannot save empty layout.</source>
        <translation>Impossible d'enregistrer une disposition vide.</translation>
    </message>
    <message>
        <source>This layout could not be saved because it contains views extracted from multiple files.  To save your current session, use "File-&gt;Save Session" instead.</source>
        <translation>Cette disposition n'a pas pu être enregistrée car elle contient des vues extraites de plusieurs fichiers.  Pour enregistrer votre session actuelle, utilisez plutôt « Fichier-&gt;Enregistrer la session ».</translation>
    </message>
    <message>
        <source>Cannot save config layout.</source>
        <translation>Impossible d'enregistrer la disposition de configuration.</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Opération non prise en charge</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Enregistrer la disposition</translation>
    </message>
    <message>
        <source>Error while saving layout:
</source>
        <translation>Erreur d'enregistrement de la disposition :
</translation>
    </message>
    <message>
        <source>Could not create directory %1.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>Menu_Category</name>
    <message>
        <source>Report Info</source>
        <translation>Informations du rapport</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Réglages du rapport</translation>
    </message>
    <message>
        <source>Hardware Settings</source>
        <translation>Réglages matériels</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menus</translation>
    </message>
    <message>
        <source>GPIO/Trundler</source>
        <translation>GPIO/Chariot</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Annotations</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Scan Axis</source>
        <translation>Axe de balayage</translation>
    </message>
    <message>
        <source>Index Axis</source>
        <translation>Axe d'indexation</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Identifiers</source>
        <translation>Identifiants</translation>
    </message>
    <message>
        <source>Weld Geometry</source>
        <translation>Géométrie de la soudure</translation>
    </message>
    <message>
        <source>Calibration Block</source>
        <translation>Bloc d'étalonnage</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Adv. Settings</source>
        <translation>Réglages avancés</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Acquisition Area</source>
        <translation>Zone d'acquisition</translation>
    </message>
    <message>
        <source>Focusing</source>
        <translation>Focalisation</translation>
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
        <translation>Connexion du traducteur</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>TOFD</source>
        <translation>TOFD</translation>
    </message>
    <message>
        <source>Straightening</source>
        <translation>Redressement</translation>
    </message>
    <message>
        <source>LW Removal</source>
        <translation>Suppression OL</translation>
    </message>
    <message>
        <source>DGS Options</source>
        <translation>Options DGS</translation>
    </message>
    <message>
        <source>DAC Options</source>
        <translation>Options DAC</translation>
    </message>
    <message>
        <source>Sizing Curves</source>
        <translation>Courbes de dimensionnement</translation>
    </message>
    <message>
        <source>Velocity Calibration</source>
        <translation>Étalonnage de la vitesse</translation>
    </message>
    <message>
        <source>Wedge Delay Calibration</source>
        <translation>Étalonnage du retard sabot</translation>
    </message>
    <message>
        <source>Sensitivity Calibration</source>
        <translation>Étalonnage de la sensibilité</translation>
    </message>
    <message>
        <source>Encoding Area</source>
        <translation>Zone de codage</translation>
    </message>
    <message>
        <source>Probe/Wedge %1</source>
        <translation>Traducteur/sabot %1</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Data Extraction</source>
        <translation>Extraction de données</translation>
    </message>
    <message>
        <source>Overlays</source>
        <translation>Superpositions</translation>
    </message>
    <message>
        <source>Rulers &amp; Grids</source>
        <translation>Règles et grilles</translation>
    </message>
    <message>
        <source>Palette Properties</source>
        <translation>Propriétés de la palette</translation>
    </message>
    <message>
        <source>Scroll &amp; Zoom</source>
        <translation>Défilement et zoom</translation>
    </message>
    <message>
        <source>Graph Options</source>
        <translation>Options du graphe</translation>
    </message>
    <message>
        <source>Beams</source>
        <translation>Faisceaux</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Reference A-Scan</source>
        <translation>A-Scan de référence</translation>
    </message>
</context>
<context>
    <name>ModelSortFilter</name>
    <message>
        <source>Category: %1</source>
        <translation>Catégorie : %1</translation>
    </message>
</context>
<context>
    <name>NonDefaultAcqFreq</name>
    <message>
        <source>%1 is the recommended acquisition frequency for this probe.</source>
        <translation>%1 est la fréquence d'acquisition recommandée pour ce traducteur.</translation>
    </message>
</context>
<context>
    <name>PaletteColor</name>
    <message>
        <source>Enter the position</source>
        <translation>Saisir la position</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position :</translation>
    </message>
</context>
<context>
    <name>PaletteRuler</name>
    <message>
        <source>&amp;Shrink</source>
        <translation>&amp;Réduire</translation>
    </message>
    <message>
        <source>&amp;Expand</source>
        <translation>&amp;Agrandir</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>Réinitiali&amp;ser</translation>
    </message>
    <message>
        <source>&amp;Palette Editor</source>
        <translation>Éditeur de &amp;palettes</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Propriétés</translation>
    </message>
</context>
<context>
    <name>PalettesDialogPrivate</name>
    <message>
        <source>&amp;New Palette</source>
        <translation>&amp;Nouvelle palette</translation>
    </message>
    <message>
        <source>&amp;Import Palette</source>
        <translation>&amp;Importer une palette</translation>
    </message>
    <message>
        <source>&amp;Export Palette</source>
        <translation>&amp;Exporter la palette</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>New Palette</source>
        <translation>Nouvelle palette</translation>
    </message>
    <message>
        <source>Can't save palette, error: %1</source>
        <translation>Impossible d'enregistrer la palette, erreur : %1</translation>
    </message>
    <message>
        <source>Palette '%1' saved as '%2'.</source>
        <translation>Palette « %1 » enregistrée sous « %2 ».</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Palette renamed to '%1'.</source>
        <translation>Palette renommée en « %1 ».</translation>
    </message>
    <message>
        <source>Save As New Palette</source>
        <translation>Enregistrer comme nouvelle palette</translation>
    </message>
    <message>
        <source>Palette name:</source>
        <translation>Nom de la palette :</translation>
    </message>
    <message>
        <source>Palette Editor</source>
        <translation>Éditeur de palette</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Palette Name:</source>
        <translation>Nom de la palette :</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renommer...</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Échelle :</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Pas de données</translation>
    </message>
    <message>
        <source>No IFT</source>
        <translation>Sans IFT</translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation>Filtré</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The palette has been modified.</source>
        <translation>La palette a été modifiée.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications ?</translation>
    </message>
    <message>
        <source>&amp;Discard Changes</source>
        <translation>&amp;Abandonner les modifications</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Open Palette File</source>
        <translation>Ouvrir un fichier de palette</translation>
    </message>
    <message>
        <source>Xml Files (*.xml)</source>
        <translation>Fichiers XML (*.xml)</translation>
    </message>
    <message>
        <source>Empty palette: Palette must have at least 2 color elements.</source>
        <translation>Palette vide : une palette doit avoir au moins 2 couleurs.</translation>
    </message>
    <message>
        <source>Palette file '%1' loaded.</source>
        <translation>Fichier de palette « %1 » chargé.</translation>
    </message>
    <message>
        <source>Palette file '%1' could not be imported.</source>
        <translation>Le fichier de palette « %1 » n'a pas pu être importé.</translation>
    </message>
    <message>
        <source>Rename Palette</source>
        <translation>Renommer la palette</translation>
    </message>
    <message>
        <source>Save Palette As</source>
        <translation>Enregistrer la palette sous</translation>
    </message>
    <message>
        <source>Xml files (*.xml)</source>
        <translation>Fichiers XML (*.xml)</translation>
    </message>
</context>
<context>
    <name>ParamDoc</name>
    <message>
        <source>Load XML file.</source>
        <translation>Charger le fichier XML.</translation>
    </message>
    <message>
        <source>No Parameter file specified.</source>
        <translation>Aucun fichier de paramètres indiqué.</translation>
    </message>
    <message>
        <source>Parameter file %1 doesn't exist.</source>
        <translation>Le fichier de paramètres %1 n'existe pas.</translation>
    </message>
    <message>
        <source>Entry %1 not a file.</source>
        <translation>L'entrée %1 n'est pas un fichier.</translation>
    </message>
    <message>
        <source>Parameter file %1 is not readable.</source>
        <translation>Le fichier de paramètres %1 n'est pas lisible.</translation>
    </message>
    <message>
        <source>Parameter file %1 could not be opened.</source>
        <translation>Le fichier de paramètres %1 n'a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>Parameter file %1 XML parsing error: %2 at %3:%4.</source>
        <translation>Fichier de paramètres %1 : erreur de lecture XML : %2 en %3:%4.</translation>
    </message>
    <message>
        <source>Cannot save the parameter document: "%1" is not a valid XML element name (%2).</source>
        <translation>Impossible d'enregistrer le document de paramètres : « %1 » n'est pas un nom d'élément XML valide (%2).</translation>
    </message>
    <message>
        <source>Save %1 to XML file.</source>
        <translation>Enregistrer %1 dans un fichier XML.</translation>
    </message>
</context>
<context>
    <name>ParamItemDelegate</name>
    <message>
        <source>%1: %2 is out of range (min: %3, max: %4), limited to %5</source>
        <translation>%1 : %2 est hors plage (min. : %3, max. : %4), limité à %5</translation>
    </message>
</context>
<context>
    <name>ParamListView</name>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to replace it?</source>
        <translation>Le fichier %1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>Paremeter::BeamIntersectionDepth</name>
    <message>
        <source>Beam Inter</source>
        <translation>Inters. faisc.</translation>
    </message>
    <message>
        <source>Beam Intersection</source>
        <translation>Intersection des faisceaux</translation>
    </message>
    <message>
        <source>Beam intersection depth.</source>
        <translation>Profondeur d'intersection des faisceaux.</translation>
    </message>
</context>
<context>
    <name>Paremeter::BeamIntersectionDepthPct</name>
    <message>
        <source>Beam Inter Pct</source>
        <translation>Inters. faisc. %</translation>
    </message>
    <message>
        <source>Beam Intersection Percentage</source>
        <translation>Pourcentage d'intersection des faisceaux</translation>
    </message>
    <message>
        <source>Beam intersection depth percentage.</source>
        <translation>Profondeur d'intersection des faisceaux en pourcentage.</translation>
    </message>
</context>
<context>
    <name>PreferenceDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>You need to restart the application to see these changes.</source>
        <translation>Vous devez redémarrer l'application pour voir ces modifications.</translation>
    </message>
</context>
<context>
    <name>ProbeParamListView</name>
    <message>
        <source>Load file</source>
        <translation>Charger un fichier</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Enregistrer le fichier</translation>
    </message>
</context>
<context>
    <name>ProbesPinOverlap</name>
    <message>
        <source>Some PA probes are mapped to the same pins, adjust Probe First Element Pin #.</source>
        <translation>Des traducteurs PA sont affectés aux mêmes broches ; ajustez le n° de broche du premier élément.</translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>This product does not support Mono Element setups.</source>
        <translation>Ce produit ne prend pas en charge les configurations mono-élément.</translation>
    </message>
    <message>
        <source>This product does not support Phased Array setups.</source>
        <translation>Ce produit ne prend pas en charge les configurations multiéléments.</translation>
    </message>
    <message>
        <source>Quantity of PA probes is over the limit of %1.</source>
        <translation>Le nombre de traducteurs PA dépasse la limite de %1.</translation>
    </message>
    <message>
        <source>Quantity of Mono-Element (incl. TOFD) probes is over the limit of %1.</source>
        <translation>Le nombre de traducteurs mono-élément (TOFD compris) dépasse la limite de %1.</translation>
    </message>
    <message>
        <source>Quantity of probes is over the limit of %1.</source>
        <translation>Le nombre de traducteurs dépasse la limite de %1.</translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>View Properties</source>
        <translation>Propriétés de la vue</translation>
    </message>
    <message>
        <source>Cursor Properties</source>
        <translation>Propriétés du curseur</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Parse error at line %1, 
 column %2:
%3</source>
        <translation>Erreur d'analyse à la ligne %1, 
 colonne %2 :
%3</translation>
    </message>
    <message>
        <source>Error writing to file %1:
%2</source>
        <translation>Erreur d'écriture dans le fichier %1 :
%2</translation>
    </message>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>éléments imbriqués sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2</source>
        <translation>Impossible d'ouvrir le fichier %1 :
%2</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 File</source>
        <translation>Fichier %1</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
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
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Oui à &amp;tout</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Non à to&amp;ut</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ne pas tenir compte</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurer les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>RecordingDevice</name>
    <message>
        <source>Recording device is running low on disk space (%1 Mbytes available). Consider using another device.</source>
        <translation>Le support d'enregistrement manque d'espace disque (%1 Mo disponibles). Envisagez d'en utiliser un autre.</translation>
    </message>
</context>
<context>
    <name>RecordingRecovery</name>
    <message>
        <source>Unrecovered recordings</source>
        <translation>Enregistrements non récupérés</translation>
    </message>
    <message>
        <source>A recording was interrupted before it was saved:
%1

Recover it? It opens as a new data file with every frame up to its last checkpoint. If not, it is kept in "%2".</source>
        <translation>Un enregistrement a été interrompu avant d'être sauvegardé :
%1

Le récupérer ? Il s'ouvre comme un nouveau fichier de données avec toutes les trames jusqu'à son dernier point de contrôle. Sinon, il est conservé dans « %2 ».</translation>
    </message>
    <message>
        <source>Recover recording</source>
        <translation>Récupérer l'enregistrement</translation>
    </message>
    <message>
        <source>Recovering %1...</source>
        <translation>Récupération de %1...</translation>
    </message>
    <message>
        <source>The recording %1 could not be recovered and stays where it is: %2</source>
        <translation>L'enregistrement %1 n'a pas pu être récupéré et reste où il se trouve : %2</translation>
    </message>
    <message>
        <source>The recording %1 could not be recovered. It is kept as %2.</source>
        <translation>L'enregistrement %1 n'a pas pu être récupéré. Il est conservé sous %2.</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>Create Report</source>
        <translation>Créer le rapport</translation>
    </message>
    <message>
        <source>Report logo:</source>
        <translation>Logo du rapport :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Image files (*.png *.bmp *.jpg)</source>
        <translation>Fichiers image (*.png *.bmp *.jpg)</translation>
    </message>
    <message>
        <source>Could not import file %1: %2</source>
        <translation>Impossible d'importer le fichier %1 : %2</translation>
    </message>
</context>
<context>
    <name>ReportMsg</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>BPL</source>
        <translation>BPL</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondeur</translation>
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
        <translation>Angle</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Faisceau</translation>
    </message>
    <message>
        <source>Scan Frame</source>
        <translation>Trame de balayage</translation>
    </message>
    <message>
        <source>Index Frame</source>
        <translation>Trame d'indexation</translation>
    </message>
    <message>
        <source>Scan Axis</source>
        <translation>Axe de balayage</translation>
    </message>
    <message>
        <source>Index Axis</source>
        <translation>Axe d'indexation</translation>
    </message>
    <message>
        <source>Cross (SD/Depth)</source>
        <translation>Croix (DS/profondeur)</translation>
    </message>
    <message>
        <source>Cross (SD/ScanDist)</source>
        <translation>Croix (DS/dist. balayage)</translation>
    </message>
    <message>
        <source>Cross (Depth/ScanDist)</source>
        <translation>Croix (profondeur/dist. balayage)</translation>
    </message>
    <message>
        <source>ERS</source>
        <translation>ERS</translation>
    </message>
    <message>
        <source>Ref Ampl</source>
        <translation>Ampl. réf.</translation>
    </message>
    <message>
        <source>Ref dB</source>
        <translation>dB réf.</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Pic</translation>
    </message>
    <message>
        <source>[Top, Left]</source>
        <translation>[Haut, gauche]</translation>
    </message>
    <message>
        <source>[Bot, Right]</source>
        <translation>[Bas, droite]</translation>
    </message>
    <message>
        <source>(Peak)</source>
        <translation>(Pic)</translation>
    </message>
    <message>
        <source>(Flank)</source>
        <translation>(Flanc)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>L: %1</source>
        <translation>L : %1</translation>
    </message>
    <message>
        <source>Delta (%1-%2)</source>
        <translation>Delta (%1-%2)</translation>
    </message>
    <message>
        <source>File Vers.</source>
        <translation>Vers. fichier</translation>
    </message>
    <message>
        <source>Data File Vers.</source>
        <translation>Vers. fichier de données</translation>
    </message>
    <message>
        <source>Inspection Date</source>
        <translation>Date d'inspection</translation>
    </message>
    <message>
        <source>Legend :</source>
        <translation>Légende :</translation>
    </message>
    <message>
        <source>Abbrev.</source>
        <translation>Abrév.</translation>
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
        <translation>Description</translation>
    </message>
    <message>
        <source>Path Length</source>
        <translation>Longueur de parcours</translation>
    </message>
    <message>
        <source>Surface Dist.</source>
        <translation>Dist. en surface</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Scan </source>
        <translation>Scan </translation>
    </message>
    <message>
        <source> Cursor</source>
        <translation> Curseur</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Peak </source>
        <translation>Pic </translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Croix</translation>
    </message>
    <message>
        <source>DLT(%1 %3, %2 %4)</source>
        <translation>DLT(%1 %3, %2 %4)</translation>
    </message>
    <message>
        <source>Software: %1</source>
        <translation>Logiciel : %1</translation>
    </message>
    <message>
        <source>, Unit serial #: %1</source>
        <translation>, n° de série de l'appareil : %1</translation>
    </message>
    <message>
        <source>Inspection Report</source>
        <translation>Rapport d'inspection</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>(End)</source>
        <translation>(Fin)</translation>
    </message>
    <message>
        <source>Scan %1</source>
        <translation>Scan %1</translation>
    </message>
    <message>
        <source>Signal Processing*</source>
        <translation>Traitement du signal*</translation>
    </message>
    <message>
        <source>Gain, Ref</source>
        <translation>Gain, réf.</translation>
    </message>
    <message>
        <source>Start/Stop Path</source>
        <translation>Parcours début/fin</translation>
    </message>
    <message>
        <source>Focal [Type, Dist]</source>
        <translation>Focal. [type, dist.]</translation>
    </message>
    <message>
        <source>Start/Stop Angle</source>
        <translation>Angle début/fin</translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation>Distance focale</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Inspection</translation>
    </message>
    <message>
        <source>Info %1</source>
        <translation>Info %1</translation>
    </message>
    <message>
        <source>Encoder Info</source>
        <translation>Infos codeur</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Pièce</translation>
    </message>
    <message>
        <source>Warning Messages</source>
        <translation>Messages d'avertissement</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>Traducteur %1</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Encoder parameters</source>
        <translation>Paramètres du codeur</translation>
    </message>
    <message>
        <source>DGS Parameters</source>
        <translation>Paramètres DGS</translation>
    </message>
    <message>
        <source>Weld %1</source>
        <translation>Soudure %1</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Géométrie</translation>
    </message>
</context>
<context>
    <name>SScan::CalibrationZoneAngleRange</name>
    <message>
        <source>Zone Angle Range</source>
        <translation>Plage d'angles de la zone</translation>
    </message>
    <message>
        <source>Calibration zone angle range.</source>
        <translation>Plage d'angles de la zone d'étalonnage.</translation>
    </message>
</context>
<context>
    <name>SScan::CalibrationZoneAngleStart</name>
    <message>
        <source>Zone Angle Start</source>
        <translation>Angle de début de la zone</translation>
    </message>
    <message>
        <source>Calibration zone starting angle.</source>
        <translation>Angle de début de la zone d'étalonnage.</translation>
    </message>
</context>
<context>
    <name>Sampling</name>
    <message>
        <source>Suggesting sampling resolution between %1 and %2.</source>
        <translation>Résolution d'échantillonnage suggérée entre %1 et %2.</translation>
    </message>
    <message>
        <source>%1 samples/%3 may create large data files (sugg. under %2).</source>
        <translation>%1 échantillons/%3 peuvent créer de gros fichiers de données (sugg. moins de %2).</translation>
    </message>
    <message>
        <source>%1 samples/%3 is a low sampling resolution (sugg. above %2).</source>
        <translation>%1 échantillons/%3 est une faible résolution d'échantillonnage (sugg. plus de %2).</translation>
    </message>
</context>
<context>
    <name>SaveFilesDialog</name>
    <message>
        <source>Save Changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>The following files have unsaved changes.  Select files to save:</source>
        <translation>Les fichiers suivants ont des modifications non enregistrées.  Choisissez les fichiers à enregistrer :</translation>
    </message>
    <message>
        <source>Do not Save</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>&lt;New File&gt;</source>
        <translation>&lt;Nouveau fichier&gt;</translation>
    </message>
    <message>
        <source>recovered, not yet saved</source>
        <translation>récupéré, pas encore enregistré</translation>
    </message>
    <message>
        <source>The following files are not saved yet or have unsaved changes.  Select files to save:</source>
        <translation>Les fichiers suivants ne sont pas encore enregistrés ou ont des modifications non enregistrées.  Choisissez les fichiers à enregistrer :</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Save Selected</source>
        <translation>Enregistrer la sélection</translation>
    </message>
</context>
<context>
    <name>SaveLayoutDialog</name>
    <message>
        <source>Layout Properties</source>
        <translation>Propriétés de la disposition</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>SaveSessionDialog</name>
    <message>
        <source>Save Session...</source>
        <translation>Enregistrer la session...</translation>
    </message>
    <message>
        <source>Do not Save</source>
        <translation>Ne pas enregistrer</translation>
    </message>
</context>
<context>
    <name>Scan::WaveMode</name>
    <message>
        <source>Using selected wave mode, given the current wedge (%1) and the part velocities, the refracted beam doesn't penetrate material.</source>
        <translation>Avec le mode d'onde choisi, le sabot actuel (%1) et les vitesses de la pièce, le faisceau réfracté ne pénètre pas le matériau.</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneBeamRange</name>
    <message>
        <source>Zone Beam Range</source>
        <translation>Plage de faisceaux de la zone</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneBeamStart</name>
    <message>
        <source>Zone Beam Start</source>
        <translation>Faisceau de début de la zone</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneUserRange</name>
    <message>
        <source>Box Range Depth</source>
        <translation>Plage prof. boîte</translation>
    </message>
    <message>
        <source>Box Range Path</source>
        <translation>Plage parc. boîte</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneUserStart</name>
    <message>
        <source>Box Start Depth</source>
        <translation>Prof. début boîte</translation>
    </message>
    <message>
        <source>Box Start Path</source>
        <translation>Parc. début boîte</translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayCorrection</name>
    <message>
        <source>%1 of %2: FL %3 doesn't intersect</source>
        <translation>%1 de %2 : la LF %3 ne coupe pas</translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayReference</name>
    <message>
        <source>Reference Path</source>
        <translation>Parcours de référence</translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayTolerance</name>
    <message>
        <source>Tolerance Path</source>
        <translation>Tolérance de parcours</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Unable to load layout</source>
        <translation>Impossible de charger la disposition</translation>
    </message>
    <message>
        <source>The layout has no sheet %1.</source>
        <translation>La disposition n'a pas de feuille %1.</translation>
    </message>
    <message>
        <source>Unable to load layout: Would create too many views.</source>
        <translation>Impossible de charger la disposition : elle créerait trop de vues.</translation>
    </message>
    <message>
        <source>Unable to load layout: It was made for other scans than those of this file.</source>
        <translation>Impossible de charger la disposition : elle a été créée pour d'autres scans que ceux de ce fichier.</translation>
    </message>
    <message>
        <source>Configuration details</source>
        <translation>Détails de la configuration</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Data Options</source>
        <translation>Options des données</translation>
    </message>
    <message>
        <source>Can generate large files</source>
        <translation>Peut produire de gros fichiers</translation>
    </message>
    <message>
        <source>Data Format:</source>
        <translation>Format des données :</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Raw Data</source>
        <translation>Données brutes</translation>
    </message>
    <message>
        <source>Scan(s):</source>
        <translation>Scan(s) :</translation>
    </message>
    <message>
        <source>All scan(s)</source>
        <translation>Tous les scans</translation>
    </message>
    <message>
        <source>Frame from:</source>
        <translation>Trames de :</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>à :</translation>
    </message>
    <message>
        <source>FL from:</source>
        <translation>LF de :</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export CSV to...</source>
        <translation>Exporter en CSV vers...</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d'écrire %1 : %2</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Impossible d'écrire %1</translation>
    </message>
    <message>
        <source>Error creating report file.</source>
        <translation>Erreur de création du fichier de rapport.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Save report as...</source>
        <translation>Enregistrer le rapport sous...</translation>
    </message>
    <message>
        <source>Report files (*.pdf)</source>
        <translation>Fichiers de rapport (*.pdf)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>In Progress... Please wait...</source>
        <translation>En cours... Veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>SheetTabsPlaceholder</name>
    <message>
        <source>Sheet %1</source>
        <translation>Feuille %1</translation>
    </message>
</context>
<context>
    <name>SizingCurveCommands</name>
    <message>
        <source>No sizing curve of this kind.</source>
        <translation>Aucune courbe de dimensionnement de ce type.</translation>
    </message>
    <message>
        <source>This sizing curve needs a fully rectified signal: set the scan's rectification to Full.</source>
        <translation>Cette courbe de dimensionnement exige un signal redressé double alternance : réglez le redressement du scan sur Complet.</translation>
    </message>
    <message>
        <source>The scan refused this sizing curve.</source>
        <translation>Le scan a refusé cette courbe de dimensionnement.</translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors.</source>
        <translation>Vous avez atteint le nombre maximal de curseurs.</translation>
    </message>
    <message>
        <source>Add a DAC, DGS or TCG curve to the A-scan first (Add Cursor).</source>
        <translation>Ajoutez d'abord une courbe DAC, DGS ou TCG à l'A-Scan (Ajouter un curseur).</translation>
    </message>
    <message>
        <source>The echo in the reference gate already had a point on the curve: that point was measured again. Move the reference gate to the next echo to add a point.</source>
        <translation>L'écho de la porte de référence avait déjà un point sur la courbe : ce point a été mesuré à nouveau. Déplacez la porte de référence sur l'écho suivant pour ajouter un point.</translation>
    </message>
</context>
<context>
    <name>UtDataFileReader</name>
    <message>
        <source>A frame of the file cannot be read.
%1</source>
        <translation>Une trame du fichier ne peut pas être lue.
%1</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>Erreur de lecture</translation>
    </message>
</context>
<context>
    <name>VelocityCalibration</name>
    <message>
        <source>%1 moved with the velocity from start %2, width %3 to start %4, width %5.</source>
        <translation>%1 s'est déplacée avec la vitesse de début %2, largeur %3 à début %4, largeur %5.</translation>
    </message>
    <message>
        <source>Its end passed the end of the range (%1) and was cut at %2.</source>
        <translation>Sa fin dépassait la fin de la plage (%1) et a été coupée à %2.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: no view.</source>
        <translation>Impossible d'étalonner la vitesse : aucune vue.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the A-scan needs two gates, one on the echo of each reference reflector.</source>
        <translation>Impossible d'étalonner la vitesse : l'A-Scan doit avoir deux portes, une sur l'écho de chaque réflecteur de référence.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: no echo was detected in gate %1.</source>
        <translation>Impossible d'étalonner la vitesse : aucun écho détecté dans la porte %1.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the echoes give %1 mm/µs, which no material has. Check the gates and the reference reflectors.</source>
        <translation>Impossible d'étalonner la vitesse : les échos donnent %1 mm/µs, ce qu'aucun matériau n'a. Vérifiez les portes et les réflecteurs de référence.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: %1</source>
        <translation>Impossible d'étalonner la vitesse : %1</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the configuration refused %1 mm/µs.</source>
        <translation>Impossible d'étalonner la vitesse : la configuration a refusé %1 mm/µs.</translation>
    </message>
    <message>
        <source>The gates could not be checked against the end of the range: %1</source>
        <translation>Les portes n'ont pas pu être vérifiées par rapport à la fin de la plage : %1</translation>
    </message>
</context>
<context>
    <name>View2dData::MasterCursor</name>
    <message>
        <source>Data Gate</source>
        <translation>Porte de données</translation>
    </message>
    <message>
        <source>Gate used for data extraction.</source>
        <translation>Porte utilisée pour l'extraction des données.</translation>
    </message>
</context>
<context>
    <name>View2dData::ReferenceCursor</name>
    <message>
        <source>Reference Gate</source>
        <translation>Porte de référence</translation>
    </message>
    <message>
        <source>Gate to use for reference extraction.</source>
        <translation>Porte à utiliser pour l'extraction de la référence.</translation>
    </message>
</context>
<context>
    <name>ViewsAndExtractionsTreeView</name>
    <message>
        <source>Rename Layout</source>
        <translation>Renommer la disposition</translation>
    </message>
    <message>
        <source>Error while saving layout:
</source>
        <translation>Erreur d'enregistrement de la disposition :
</translation>
    </message>
    <message>
        <source>Do you really want to delete layout "%1" ?</source>
        <translation>Voulez-vous vraiment supprimer la disposition « %1 » ?</translation>
    </message>
    <message>
        <source>Could not delete file %1</source>
        <translation>Impossible de supprimer le fichier %1</translation>
    </message>
</context>
<context>
    <name>WedgeParamListView</name>
    <message>
        <source>Load file</source>
        <translation>Charger un fichier</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Enregistrer le fichier</translation>
    </message>
</context>
<context>
    <name>WedgePosition::MasterProbeName</name>
    <message>
        <source>The probe to follow.</source>
        <translation>Le traducteur à suivre.</translation>
    </message>
</context>
<context>
    <name>YCurveCursorSizing</name>
    <message>
        <source>The echo against the curve at the reference gain, compensated for the gain above it. With reference correction off the curve is drawn at the reference gain.</source>
        <translation>L'écho rapporté à la courbe au gain de référence, compensé du gain au-dessus de celui-ci. Sans correction de référence, la courbe est tracée au gain de référence.</translation>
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
        <translation>Impossible d'ajouter un point TCG, aucune porte de référence trouvée.</translation>
    </message>
    <message>
        <source>Unable to add TCG point, no peak was detected in the reference gate %1.</source>
        <translation>Impossible d'ajouter un point TCG, aucun pic n'a été détecté dans la porte de référence %1.</translation>
    </message>
    <message>
        <source>Unable to add TCG point, the previous point is still being acquired.</source>
        <translation>Impossible d'ajouter un point TCG, le point précédent est encore en cours d'acquisition.</translation>
    </message>
    <message>
        <source>Unable to add TCG point, the scan keeps no TCG curve for this beam.</source>
        <translation>Impossible d'ajouter un point TCG, le scan ne garde aucune courbe TCG pour ce faisceau.</translation>
    </message>
</context>
<context>
    <name>YInstrumentToolbar</name>
    <message>
        <source>New File</source>
        <translation>Nouveau fichier</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>YInstrumentToolbarWidget</name>
    <message>
        <source>Views</source>
        <translation>Vues</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Inspection</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Pièce</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Traducteur</translation>
    </message>
    <message>
        <source>Wedge</source>
        <translation>Sabot</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Codeur</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mesures</translation>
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
        <translation>S/A/Dessus</translation>
    </message>
    <message>
        <source>A/TOFD</source>
        <translation>A/TOFD</translation>
    </message>
    <message>
        <source>3D/Summary</source>
        <translation>3D/Résumé</translation>
    </message>
    <message>
        <source>S/A/D</source>
        <translation>S/A/D</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>A/C</source>
        <translation>A/C</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>S/Merged</source>
        <translation>S/Fusionné</translation>
    </message>
    <message>
        <source>S/Merged Top</source>
        <translation>S/Dessus fusionné</translation>
    </message>
    <message>
        <source>A sectorial view and an A-scan for each phased-array scan, an A-scan for each conventional scan and a TOFD view for each TOFD scan.</source>
        <translation>Une vue sectorielle et un A-scan pour chaque scan multiéléments, un A-scan pour chaque scan conventionnel et une vue TOFD pour chaque scan TOFD.</translation>
    </message>
    <message>
        <source>Sectorial, A-scan and B-scan views of each phased-array scan following its angular cursor; A-scan and B-scan of each conventional scan; TOFD view and A-scan of each TOFD scan.</source>
        <translation>Vues sectorielle, A-scan et B-scan de chaque scan multiéléments suivant son curseur angulaire ; A-scan et B-scan de chaque scan conventionnel ; vue TOFD et A-scan de chaque scan TOFD.</translation>
    </message>
    <message>
        <source>Sectorial, A-scan, B-scan and C-scan views of each phased-array scan, linked by its angular cursor and its A-scan gate; A-scan and C-scan of each conventional scan; TOFD view of each TOFD scan.</source>
        <translation>Vues sectorielle, A-scan, B-scan et C-scan de chaque scan multiéléments, liées par son curseur angulaire et la porte de son A-scan ; A-scan et C-scan de chaque scan conventionnel ; vue TOFD de chaque scan TOFD.</translation>
    </message>
    <message>
        <source>Sectorial view, A-scan and top view of each phased-array scan, the top view over the whole area its beams cover; A-scan of each conventional scan; TOFD view of each TOFD scan.</source>
        <translation>Vue sectorielle, A-scan et vue de dessus de chaque scan multiéléments, la vue de dessus couvrant toute la zone de ses faisceaux ; A-scan de chaque scan conventionnel ; vue TOFD de chaque scan TOFD.</translation>
    </message>
    <message>
        <source>A TOFD view and its A-scan for each TOFD scan, beside the sectorial views and A-scans of the other scans.</source>
        <translation>Une vue TOFD et son A-scan pour chaque scan TOFD, à côté des vues sectorielles et des A-scans des autres scans.</translation>
    </message>
    <message>
        <source>The main view of each scan beside the 3D overall view, the summary page and the measurement table.</source>
        <translation>La vue principale de chaque scan à côté de la vue d'ensemble 3D, de la page de synthèse et du tableau des mesures.</translation>
    </message>
    <message>
        <source>Sectorial or A-scan view with the D-scan of the scan, for two-axis encoded inspections.</source>
        <translation>Vue sectorielle ou A-scan avec le D-scan du scan, pour les inspections codées sur deux axes.</translation>
    </message>
    <message>
        <source>The thickness B-scan of the scan below its main view and its gated A-scan, with the minimum, maximum, mean and current thickness, for inspections with a 0 degree beam.</source>
        <translation>Le B-scan d'épaisseur du scan sous sa vue principale et son A-scan à porte, avec l'épaisseur minimale, maximale, moyenne et actuelle, pour les inspections avec un faisceau à 0 degré.</translation>
    </message>
    <message>
        <source>A-scan and C-scan of each conventional scan, with no sectorial view.</source>
        <translation>A-scan et C-scan de chaque scan conventionnel, sans vue sectorielle.</translation>
    </message>
    <message>
        <source>The calibration of a single scan: its A-scan with two gates for the echoes of the reference reflectors; for a phased-array scan also its sectorial view and the wedge delay and sensitivity curves of all its beams.</source>
        <translation>L'étalonnage d'un seul scan : son A-scan avec deux portes pour les échos des réflecteurs de référence ; pour un scan multiéléments, aussi sa vue sectorielle et les courbes de retard de sabot et de sensibilité de tous ses faisceaux.</translation>
    </message>
    <message>
        <source>The sectorial view of each phased-array scan, the A-scan of the first with the gate of the merged C-scan, and the merged C-scan and merged top view, which place every index position of a two-axis raster, of one scan or joined from several.</source>
        <translation>La vue sectorielle de chaque scan multiéléments, l'A-scan du premier avec la porte du C-scan fusionné, ainsi que le C-scan fusionné et la vue de dessus fusionnée, qui placent chaque position d'indexation d'un balayage sur deux axes, d'un seul scan ou réunie à partir de plusieurs.</translation>
    </message>
    <message>
        <source>The sectorial view and A-scan of each phased-array scan beside the merged top view of the first, which places every index position of a two-axis raster over the whole area its beams cover: the merged picture of a sectorial scan, which has no C-scan.</source>
        <translation>La vue sectorielle et l'A-scan de chaque scan multiéléments à côté de la vue de dessus fusionnée du premier, qui place chaque position d'indexation d'un balayage sur deux axes sur toute la zone couverte par ses faisceaux : l'image fusionnée d'un scan sectoriel, qui n'a pas de C-scan.</translation>
    </message>
    <message>
        <source>%1 PA</source>
        <translation>%1 ME</translation>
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
        <translation>Aide</translation>
    </message>
    <message>
        <source>Meas</source>
        <translation>Mes.</translation>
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
        <translation>Traitement des données...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>There is no data to export.</source>
        <translation>Il n'y a aucune donnée à exporter.</translation>
    </message>
</context>
<context>
    <name>YModuleManager</name>
    <message>
        <source>The values of the file are not valid.</source>
        <translation>Les valeurs du fichier ne sont pas valides.</translation>
    </message>
</context>
<context>
    <name>YParam</name>
    <message>
        <source>%1::%2(BAD)</source>
        <translation>%1::%2(INVALIDE)</translation>
    </message>
</context>
<context>
    <name>YProbeContent</name>
    <message>
        <source>Reached maximum probe quantity.</source>
        <translation>Nombre maximal de traducteurs atteint.</translation>
    </message>
    <message>
        <source>New %1 Probe</source>
        <translation>Nouveau traducteur %1</translation>
    </message>
    <message>
        <source>Create new probe</source>
        <translation>Créer un traducteur</translation>
    </message>
    <message>
        <source>Cannot delete the only probe left.</source>
        <translation>Impossible de supprimer le seul traducteur restant.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Probe "%1"?</source>
        <translation>Voulez-vous vraiment supprimer le traducteur « %1 » ?</translation>
    </message>
</context>
<context>
    <name>YReportMaker</name>
    <message>
        <source>Cannot write the report file %1.</source>
        <translation>Impossible d'écrire le fichier de rapport %1.</translation>
    </message>
    <message>
        <source>Cannot write the report file %1: %2</source>
        <translation>Impossible d'écrire le fichier de rapport %1 : %2</translation>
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
        <translation>%1 B-Scan d'épaisseur</translation>
    </message>
    <message>
        <source>%1 C-Scan</source>
        <translation>%1 C-Scan</translation>
    </message>
    <message>
        <source>%1 Top View</source>
        <translation>%1 vue de dessus</translation>
    </message>
    <message>
        <source>%1 End View</source>
        <translation>%1 vue de bout</translation>
    </message>
    <message>
        <source>%1 TOFD</source>
        <translation>%1 TOFD</translation>
    </message>
    <message>
        <source>%1 Merged C-Scan</source>
        <translation>%1 C-Scan fusionné</translation>
    </message>
    <message>
        <source>%1 Merged Top View</source>
        <translation>%1 vue de dessus fusionnée</translation>
    </message>
    <message>
        <source>%1 Sensitivity Curve</source>
        <translation>%1 Courbe de sensibilité</translation>
    </message>
    <message>
        <source>%1 TCG Calibration Curve</source>
        <translation>%1 Courbe d'étalonnage TCG</translation>
    </message>
    <message>
        <source>%1 Wedge Delay Curve</source>
        <translation>%1 Courbe de retard sabot</translation>
    </message>
    <message>
        <source>Wedge %1</source>
        <translation>Sabot %1</translation>
    </message>
    <message>
        <source>Probe %1 [Freq, Model]</source>
        <translation>Traducteur %1 [fréq., modèle]</translation>
    </message>
    <message>
        <source>Wedge %1 [Velo, Model]</source>
        <translation>Sabot %1 [vitesse, modèle]</translation>
    </message>
    <message>
        <source>Velocity [LW/SW]</source>
        <translation>Vitesse [OL/OT]</translation>
    </message>
</context>
<context>
    <name>YScanContent</name>
    <message>
        <source>Reached maximum scan quantity.</source>
        <translation>Nombre maximal de scans atteint.</translation>
    </message>
    <message>
        <source>New %1 Scan</source>
        <translation>Nouveau scan %1</translation>
    </message>
    <message>
        <source>Create new scan</source>
        <translation>Créer un scan</translation>
    </message>
    <message>
        <source>Cannot delete the only scan left.</source>
        <translation>Impossible de supprimer le seul scan restant.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Scan "%1"?</source>
        <translation>Voulez-vous vraiment supprimer le scan « %1 » ?</translation>
    </message>
</context>
<context>
    <name>YSinglePositionDisplay</name>
    <message>
        <source>Outside the part</source>
        <translation>Hors de la pièce</translation>
    </message>
</context>
<context>
    <name>YView</name>
    <message>
        <source>No exit points found, can't extract box.</source>
        <translation>Aucun point d'émergence trouvé : impossible d'extraire la boîte.</translation>
    </message>
    <message>
        <source>Exit points not in sync with beamQty, can't extract box.</source>
        <translation>Points d'émergence non synchronisés avec le nombre de faisceaux : impossible d'extraire la boîte.</translation>
    </message>
    <message>
        <source>Cannot unlink extractors.</source>
        <translation>Impossible de délier les extracteurs.</translation>
    </message>
</context>
<context>
    <name>YViewCursor</name>
    <message>
        <source>Annotation %1</source>
        <translation>Annotation %1</translation>
    </message>
</context>
<context>
    <name>YViewCursorManager</name>
    <message>
        <source>This cursor can't be deleted since a view is extracted from its position.</source>
        <translation>Ce curseur ne peut pas être supprimé car une vue est extraite de sa position.</translation>
    </message>
    <message>
        <source>Error deleting cursor.</source>
        <translation>Erreur de suppression du curseur.</translation>
    </message>
</context>
<context>
    <name>YViewFrame</name>
    <message>
        <source>Too small to show the view</source>
        <translation>Trop petit pour afficher la vue</translation>
    </message>
    <message>
        <source>S-Scan View</source>
        <translation>Vue S-Scan</translation>
    </message>
    <message>
        <source>A-Scan View</source>
        <translation>Vue A-Scan</translation>
    </message>
    <message>
        <source>Thickness B-Scan View</source>
        <translation>Vue B-Scan d'épaisseur</translation>
    </message>
    <message>
        <source>C-Scan View</source>
        <translation>Vue C-Scan</translation>
    </message>
    <message>
        <source>D-Scan View</source>
        <translation>Vue D-Scan</translation>
    </message>
    <message>
        <source>L-Scan View</source>
        <translation>Vue L-Scan</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Vue de dessus</translation>
    </message>
    <message>
        <source>End View</source>
        <translation>Vue de bout</translation>
    </message>
    <message>
        <source>Non-Corrected View</source>
        <translation>Vue non corrigée</translation>
    </message>
    <message>
        <source>TOFD View</source>
        <translation>Vue TOFD</translation>
    </message>
    <message>
        <source>Merged C-Scan View</source>
        <translation>Vue C-Scan fusionnée</translation>
    </message>
    <message>
        <source>Merged Top View</source>
        <translation>Vue de dessus fusionnée</translation>
    </message>
    <message>
        <source>Sensitivity Curve View</source>
        <translation>Vue de la courbe de sensibilité</translation>
    </message>
    <message>
        <source>TCG Calibration Curve View</source>
        <translation>Vue de la courbe d'étalonnage TCG</translation>
    </message>
    <message>
        <source>Wedge Delay Curve View</source>
        <translation>Vue de la courbe de retard sabot</translation>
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
        <translation>N° LF</translation>
    </message>
    <message>
        <source>Vel</source>
        <comment>Velocity Calibration Indicator</comment>
        <translation>Vit</translation>
    </message>
    <message>
        <source>WDly</source>
        <comment>Wedge Delay Calibration Indicator</comment>
        <translation>RSab</translation>
    </message>
    <message>
        <source>Sen</source>
        <comment>Sensitivity Calibration Indicator</comment>
        <translation>Sens</translation>
    </message>
    <message>
        <source>While the file plays or records, this reading is the strongest echo in the gate over the last quarter-second, and the trace shows every frame. Stopped, paused or on recorded data, it is the echo on show.</source>
        <translation>Pendant la lecture ou l'enregistrement du fichier, cette mesure est l'écho le plus fort dans la porte au cours du dernier quart de seconde, et la trace montre chaque trame. À l'arrêt, en pause ou sur des données enregistrées, c'est l'écho affiché.</translation>
    </message>
    <message>
        <source>While the file plays or records, this reading is the gate's latest flank over the last quarter-second, and the trace shows every frame. Stopped, paused or on recorded data, it is the flank on show.</source>
        <translation>Pendant la lecture ou l'enregistrement du fichier, cette mesure est le dernier flanc de la porte au cours du dernier quart de seconde, et la trace montre chaque trame. À l'arrêt, en pause ou sur des données enregistrées, c'est le flanc affiché.</translation>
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
        <translation> Moy</translation>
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
        <translation>Erreur de palette de couleurs XML : %1</translation>
    </message>
</context>
<context>
    <name>zel::config::CSVDoc</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d'écrire %1 : %2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Save to CSV file</source>
        <translation>Enregistrer dans un fichier CSV</translation>
    </message>
    <message>
        <source>Open CSV file</source>
        <translation>Ouvrir un fichier CSV</translation>
    </message>
</context>
<context>
    <name>zel::config::ConfigCSVDoc</name>
    <message>
        <source>Generating CSV Config File...</source>
        <translation>Création du fichier CSV de configuration...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>zel::config::DepthCScanCSVDoc</name>
    <message>
        <source>Data Type</source>
        <translation>Type de données</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Generating CSV Depth File...</source>
        <translation>Création du fichier CSV de profondeur...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>zel::config::File</name>
    <message>
        <source>Config File Name</source>
        <translation>Nom du fichier de configuration</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>fichier %1</translation>
    </message>
    <message>
        <source>%1 file data frames</source>
        <translation>trames de données du fichier %1</translation>
    </message>
    <message>
        <source>Could not copy recording to %1: %2</source>
        <translation>Impossible de copier l'enregistrement vers %1 : %2</translation>
    </message>
    <message>
        <source>Could not copy recording to %1. Disk might be write-protected or full.</source>
        <translation>Impossible de copier l'enregistrement vers %1. Le disque est peut-être protégé en écriture ou plein.</translation>
    </message>
    <message>
        <source>Could not overwrite file %1: %2</source>
        <translation>Impossible d'écraser le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Could not save file %1: %2</source>
        <translation>Impossible d'enregistrer le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>Enregistrement de %1...</translation>
    </message>
    <message>
        <source>Saving %1 was cancelled; the file is as it was.</source>
        <translation>L'enregistrement de %1 a été annulé ; le fichier est inchangé.</translation>
    </message>
    <message>
        <source>Could not save file: file has no name</source>
        <translation>Impossible d'enregistrer le fichier : le fichier n'a pas de nom</translation>
    </message>
    <message>
        <source>The file %1 was deleted or renamed after it was opened; nothing was saved. Save it with Save As.</source>
        <translation>Le fichier %1 a été supprimé ou renommé après son ouverture ; rien n'a été enregistré. Enregistrez-le avec « Enregistrer sous ».</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2. Nothing was saved; save it under another name with Save As.</source>
        <translation>Le fichier %1 ne peut pas être écrit : %2. Rien n'a été enregistré ; enregistrez-le sous un autre nom avec « Enregistrer sous ».</translation>
    </message>
    <message>
        <source>it is open for reading only</source>
        <translation>il est ouvert en lecture seule</translation>
    </message>
    <message>
        <source>An unexpected software error occured. Logs about the error were recorded. Request support if the problem persists. (%1 from %2)</source>
        <translation>Une erreur logicielle inattendue s'est produite. Elle a été consignée dans le journal. Contactez l'assistance si le problème persiste. (%1 de %2)</translation>
    </message>
    <message>
        <source>No session found</source>
        <translation>Aucune session trouvée</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
</context>
<context>
    <name>zel::config::ThicknessCSVDoc</name>
    <message>
        <source>Data Type</source>
        <translation>Type de données</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Generating CSV Depth File...</source>
        <translation>Création du fichier CSV de profondeur...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>zel::config::ViewDataCSVDoc</name>
    <message>
        <source>Data Type</source>
        <translation>Type de données</translation>
    </message>
    <message>
        <source>ViewData</source>
        <translation>Données de vue</translation>
    </message>
    <message>
        <source>Generating CSV File...</source>
        <translation>Création du fichier CSV...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>zel::interpolation::InterpolantTOFD</name>
    <message>
        <source>no TOFD scan reader is installed, cannot read scan "%1" of "%2"</source>
        <translation>aucun lecteur de scan TOFD n'est installé : impossible de lire le scan « %1 » de « %2 »</translation>
    </message>
    <message>
        <source>%1 is not a TOFD scan, it has no TOFD depth axis</source>
        <translation>%1 n'est pas un scan TOFD : il n'a pas d'axe de profondeur TOFD</translation>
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
        <translation>Rang de ce paramètre dans la liste.</translation>
    </message>
    <message>
        <source>%1 Qty</source>
        <translation>Nb %1</translation>
    </message>
    <message>
        <source>Sets the quantity of %1</source>
        <translation>Fixe le nombre de %1</translation>
    </message>
</context>
<context>
    <name>zel::param::OutputBase</name>
    <message>
        <source>%1 tried to recalculate but failed, most likely one of the inputs is invalid</source>
        <translation>%1 a tenté un nouveau calcul sans succès ; une des entrées est probablement invalide</translation>
    </message>
</context>
<context>
    <name>zel::param::Param</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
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
        <translation>Filtre analogique</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Area occupied by samples of the defect</source>
        <translation>Surface occupée par les échantillons du défaut</translation>
    </message>
    <message>
        <source>Area occupied by the annotation</source>
        <translation>Surface occupée par l'annotation</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Bonding</source>
        <translation>Collage</translation>
    </message>
    <message>
        <source>Broad (0.2-20.0 MHz)</source>
        <translation>Large (0.2-20.0 MHz)</translation>
    </message>
    <message>
        <source>Center Depth</source>
        <translation>Profondeur du centre</translation>
    </message>
    <message>
        <source>Center Index</source>
        <translation>Indexation du centre</translation>
    </message>
    <message>
        <source>Center Scan</source>
        <translation>Balayage du centre</translation>
    </message>
    <message>
        <source>Center True Depth</source>
        <translation>Profondeur vraie du centre</translation>
    </message>
    <message>
        <source>Center of the annotation in Depth axis, considering the number of half skips</source>
        <translation>Centre de l'annotation sur l'axe de profondeur, compte tenu du nombre de demi-bonds</translation>
    </message>
    <message>
        <source>Center of the annotation in Depth axis, without taking into account the multiple half skips</source>
        <translation>Centre de l'annotation sur l'axe de profondeur, sans tenir compte des demi-bonds</translation>
    </message>
    <message>
        <source>Center of the annotation in Index axis</source>
        <translation>Centre de l'annotation sur l'axe d'indexation</translation>
    </message>
    <message>
        <source>Center of the annotation in Scan axis</source>
        <translation>Centre de l'annotation sur l'axe de balayage</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Comment2</source>
        <translation>Commentaire 2</translation>
    </message>
    <message>
        <source>Comment3</source>
        <translation>Commentaire 3</translation>
    </message>
    <message>
        <source>Comment4</source>
        <translation>Commentaire 4</translation>
    </message>
    <message>
        <source>Cursor Measurements</source>
        <translation>Mesures du curseur</translation>
    </message>
    <message>
        <source>Cursor Position</source>
        <translation>Position du curseur</translation>
    </message>
    <message>
        <source>Defect Measurements</source>
        <translation>Mesures du défaut</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Depth 1</source>
        <translation>Profondeur 1</translation>
    </message>
    <message>
        <source>Depth 2</source>
        <translation>Profondeur 2</translation>
    </message>
    <message>
        <source>Depth of the maximum amplitude in annotation area with regard to the part surface considering the number of half skips</source>
        <translation>Profondeur de l'amplitude maximale dans la zone de l'annotation par rapport à la surface de la pièce, compte tenu du nombre de demi-bonds</translation>
    </message>
    <message>
        <source>Depth of the maximum amplitude in annotation area with regard to the part surface. The depth does not take into account the multiple half skips.</source>
        <translation>Profondeur de l'amplitude maximale dans la zone de l'annotation par rapport à la surface de la pièce, sans tenir compte des demi-bonds.</translation>
    </message>
    <message>
        <source>Digital Filter</source>
        <translation>Filtre numérique</translation>
    </message>
    <message>
        <source>End position of the defect zone in Depth axis</source>
        <translation>Position de fin de la zone de défaut sur l'axe de profondeur</translation>
    </message>
    <message>
        <source>End position of the defect zone in Index axis</source>
        <translation>Position de fin de la zone de défaut sur l'axe d'indexation</translation>
    </message>
    <message>
        <source>End position of the defect zone in Scan axis</source>
        <translation>Position de fin de la zone de défaut sur l'axe de balayage</translation>
    </message>
    <message>
        <source>High (4.25-19.0 MHz)</source>
        <translation>Haut (4.25-19.0 MHz)</translation>
    </message>
    <message>
        <source>Index 1</source>
        <translation>Indexation 1</translation>
    </message>
    <message>
        <source>Index 2</source>
        <translation>Indexation 2</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interne</translation>
    </message>
    <message>
        <source>Length of the annotation in Depth axis</source>
        <translation>Longueur de l'annotation sur l'axe de profondeur</translation>
    </message>
    <message>
        <source>Length of the annotation in Index axis</source>
        <translation>Longueur de l'annotation sur l'axe d'indexation</translation>
    </message>
    <message>
        <source>Length of the annotation in Scan axis</source>
        <translation>Longueur de l'annotation sur l'axe de balayage</translation>
    </message>
    <message>
        <source>Length of the defect zone in Depth axis</source>
        <translation>Longueur de la zone de défaut sur l'axe de profondeur</translation>
    </message>
    <message>
        <source>Length of the defect zone in Index axis</source>
        <translation>Longueur de la zone de défaut sur l'axe d'indexation</translation>
    </message>
    <message>
        <source>Length of the defect zone in Scan axis</source>
        <translation>Longueur de la zone de défaut sur l'axe de balayage</translation>
    </message>
    <message>
        <source>Low (0.24-7.3 MHz)</source>
        <translation>Bas (0.24-7.3 MHz)</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Max D</source>
        <translation>P max.</translation>
    </message>
    <message>
        <source>Max dB REF</source>
        <translation>dB RÉF max.</translation>
    </message>
    <message>
        <source>Maximum amplitude in annotation area</source>
        <translation>Amplitude maximale dans la zone de l'annotation</translation>
    </message>
    <message>
        <source>Maximum amplitude in reference dB in annotation area</source>
        <translation>Amplitude maximale en dB de référence dans la zone de l'annotation</translation>
    </message>
    <message>
        <source>Maximum depth in annotation area</source>
        <translation>Profondeur maximale dans la zone de l'annotation</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Mean amplitude in annotation area</source>
        <translation>Amplitude moyenne dans la zone de l'annotation</translation>
    </message>
    <message>
        <source>Mid (2.1-9.1 MHz)</source>
        <translation>Moyen (2.1-9.1 MHz)</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Min D</source>
        <translation>P min.</translation>
    </message>
    <message>
        <source>Minimum amplitude in annotation area</source>
        <translation>Amplitude minimale dans la zone de l'annotation</translation>
    </message>
    <message>
        <source>Minimum depth in annotation area</source>
        <translation>Profondeur minimale dans la zone de l'annotation</translation>
    </message>
    <message>
        <source>Name of the view where the annotation was marked</source>
        <translation>Nom de la vue où l'annotation a été posée</translation>
    </message>
    <message>
        <source>Percentage of data under the bonding ratio reference specified in Measurements</source>
        <translation>Pourcentage des données sous la référence de taux de collage indiquée dans Mesures</translation>
    </message>
    <message>
        <source>Pulse Damping Filter</source>
        <translation>Filtre d'amortissement</translation>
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
        <translation>Écart type</translation>
    </message>
    <message>
        <source>Standard deviation statistic of amplitudes in annotation area</source>
        <translation>Écart type des amplitudes dans la zone de l'annotation</translation>
    </message>
    <message>
        <source>Start position of the defect zone in Depth axis</source>
        <translation>Position de début de la zone de défaut sur l'axe de profondeur</translation>
    </message>
    <message>
        <source>Start position of the defect zone in Index axis</source>
        <translation>Position de début de la zone de défaut sur l'axe d'indexation</translation>
    </message>
    <message>
        <source>Start position of the defect zone in Scan axis</source>
        <translation>Position de début de la zone de défaut sur l'axe de balayage</translation>
    </message>
    <message>
        <source>True Depth</source>
        <translation>Profondeur vraie</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Type of annotation</source>
        <translation>Type d'annotation</translation>
    </message>
    <message>
        <source>User comment</source>
        <translation>Commentaire de l'utilisateur</translation>
    </message>
    <message>
        <source>User comment 2</source>
        <translation>Commentaire de l'utilisateur 2</translation>
    </message>
    <message>
        <source>User comment 3</source>
        <translation>Commentaire de l'utilisateur 3</translation>
    </message>
    <message>
        <source>User comment 4</source>
        <translation>Commentaire de l'utilisateur 4</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Δ Depth</source>
        <translation>Δ Profondeur</translation>
    </message>
    <message>
        <source>Δ Index</source>
        <translation>Δ Indexation</translation>
    </message>
    <message>
        <source>Δ Scan</source>
        <translation>Δ Balayage</translation>
    </message>
</context>
<context>
    <name>zel::param::ParamList</name>
    <message>
        <source>List of %1s</source>
        <translation>Liste de %1</translation>
    </message>
    <message>
        <source>Item quantity in list (%1) out of range (min:%2 max:%3).</source>
        <translation>Nombre d'éléments de la liste (%1) hors plage (min. : %2, max. : %3).</translation>
    </message>
</context>
<context>
    <name>zel::param::Prefs</name>
    <message>
        <source>The stored preferences are not valid.</source>
        <translation>Les préférences enregistrées ne sont pas valides.</translation>
    </message>
    <message>
        <source>The preferences have been corrupted.
Default values were restored.</source>
        <translation>Les préférences étaient corrompues.
Les valeurs par défaut ont été rétablies.</translation>
    </message>
    <message>
        <source>Error loading the system preferences file</source>
        <translation>Erreur de chargement du fichier des préférences système</translation>
    </message>
    <message>
        <source>The preferences could not be written to "%1".</source>
        <translation>Les préférences n'ont pas pu être écrites dans « %1 ».</translation>
    </message>
    <message>
        <source>Error saving the system preferences file</source>
        <translation>Erreur d'enregistrement du fichier des préférences système</translation>
    </message>
</context>
<context>
    <name>zel::session::AmplitudeThreshold</name>
    <message>
        <source>Palette Ampl. %1</source>
        <translation>Palette ampl. %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Amplitude of the %1 color of the palette.</source>
        <translation>Amplitude de la couleur %1 de la palette.</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>la plus basse</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>la plus haute</translation>
    </message>
</context>
<context>
    <name>zel::session::AmplitudeThresholdMeasurement</name>
    <message>
        <source>Palette Ampl. %1</source>
        <translation>Palette ampl. %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haut</translation>
    </message>
</context>
<context>
    <name>zel::session::AnnotationMeasurementColumn</name>
    <message>
        <source>Defect Zone Δ Scan</source>
        <translation>Zone de défaut Δ Balayage</translation>
    </message>
    <message>
        <source>Defect Zone Δ Index</source>
        <translation>Zone de défaut Δ Indexation</translation>
    </message>
    <message>
        <source>Defect Zone Δ Depth</source>
        <translation>Zone de défaut Δ Profondeur</translation>
    </message>
    <message>
        <source>Defect Zone Area</source>
        <translation>Zone de défaut Surface</translation>
    </message>
</context>
<context>
    <name>zel::session::AnnotationTableCSVDoc</name>
    <message>
        <source>Generating CSV Annotation File...</source>
        <translation>Création du fichier CSV des annotations...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>zel::session::DataCSVDoc</name>
    <message>
        <source>Generating CSV Data File...</source>
        <translation>Création du fichier CSV de données...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Loading CSV Data File...</source>
        <translation>Chargement du fichier CSV de données...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>File version too old to be imported correctly</source>
        <translation>Version de fichier trop ancienne pour être importée correctement</translation>
    </message>
    <message>
        <source>File not in a know data format, can't be imported correctly</source>
        <translation>Fichier dans un format de données inconnu : il ne peut pas être importé correctement</translation>
    </message>
</context>
<context>
    <name>zel::session::DepthThreshold</name>
    <message>
        <source>Palette Depth %1</source>
        <translation>Palette prof. %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Depth of the %1 color of the palette.</source>
        <translation>Profondeur de la couleur %1 de la palette.</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>la plus basse</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>la plus haute</translation>
    </message>
</context>
<context>
    <name>zel::session::DepthThresholdMeasurement</name>
    <message>
        <source>Palette Depth %1</source>
        <translation>Palette prof. %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haut</translation>
    </message>
</context>
<context>
    <name>zel::session::PaletteMonitor</name>
    <message>
        <source>Apply palette</source>
        <translation>Appliquer la palette</translation>
    </message>
    <message>
        <source>Would you like to apply this palette to all %1 views?</source>
        <translation>Voulez-vous appliquer cette palette à toutes les vues %1 ?</translation>
    </message>
    <message>
        <source>Yes, and set as Default</source>
        <translation>Oui, et par défaut</translation>
    </message>
    <message>
        <source>Would you like to apply this palette to all %1 views in the future?</source>
        <translation>Voulez-vous appliquer cette palette à toutes les futures vues %1 ?</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Définir par défaut</translation>
    </message>
</context>
<context>
    <name>zel::session::Recorder</name>
    <message>
        <source>The recording could not start: %1</source>
        <translation>L'enregistrement n'a pas pu démarrer : %1</translation>
    </message>
    <message>
        <source>Recording stopped because of a file error</source>
        <translation>Enregistrement arrêté à cause d'une erreur de fichier</translation>
    </message>
    <message>
        <source>The recording could not be completed.</source>
        <translation>L'enregistrement n'a pas pu être terminé.</translation>
    </message>
</context>
<context>
    <name>zel::session::Session</name>
    <message>
        <source>cannot change crucial settings while session is active</source>
        <translation>impossible de modifier des réglages essentiels pendant qu'une session est active</translation>
    </message>
    <message>
        <source>%1 frames were not delivered (%2 passed by the device's buffer, %3 missing in the frame counters).</source>
        <translation>%1 trames n'ont pas été livrées (%2 perdues dans la mémoire tampon de l'appareil, %3 manquantes dans les compteurs de trames).</translation>
    </message>
    <message>
        <source>Frames were lost during the acquisition.</source>
        <translation>Des trames ont été perdues pendant l'acquisition.</translation>
    </message>
    <message>
        <source>An error occured while configuring the acquisition hardware.
Contact support for help.</source>
        <translation>Une erreur s'est produite pendant la configuration du matériel d'acquisition.
Contactez l'assistance.</translation>
    </message>
    <message>
        <source>There doesn't seem to be any acquisition devices.</source>
        <translation>Il ne semble y avoir aucun appareil d'acquisition.</translation>
    </message>
    <message>
        <source>Could not obtain the acquisition device: </source>
        <translation>Impossible d'obtenir l'appareil d'acquisition : </translation>
    </message>
    <message>
        <source>The maximum frame rate must be above 0.</source>
        <translation>La cadence maximale doit être supérieure à 0.</translation>
    </message>
    <message>
        <source>Recording stopped because of very low disk space.</source>
        <translation>Enregistrement arrêté : espace disque très faible.</translation>
    </message>
    <message>
        <source>Critically Low Disk Space</source>
        <translation>Espace disque critique</translation>
    </message>
    <message>
        <source>Scan %1 is phased-array but not a phased-array scan object.</source>
        <translation>Le scan %1 est multiéléments mais n'est pas un objet de scan multiéléments.</translation>
    </message>
    <message>
        <source>Scan %1 is sectorial but not a sectorial scan object.</source>
        <translation>Le scan %1 est sectoriel mais n'est pas un objet de scan sectoriel.</translation>
    </message>
    <message>
        <source>Scan %1 is linear but not a linear scan object.</source>
        <translation>Le scan %1 est linéaire mais n'est pas un objet de scan linéaire.</translation>
    </message>
</context>
<context>
    <name>zel::session::devicesetup</name>
    <message>
        <source>The %1 delay of focal law %2 (%3 units) does not fit the device's 12 bits.</source>
        <translation>Le retard %1 de la loi focale %2 (%3 unités) ne tient pas dans les 12 bits de l'appareil.</translation>
    </message>
    <message>
        <source>Element %1 of focal law %2 lies beyond the device's %3 channels and 8 multiplexer positions.</source>
        <translation>L'élément %1 de la loi focale %2 dépasse les %3 voies et 8 positions de multiplexeur de l'appareil.</translation>
    </message>
    <message>
        <source>The scan list is empty: no pulse repetition period.</source>
        <translation>La liste des scans est vide : aucune période de récurrence.</translation>
    </message>
    <message>
        <source>The maximum frame rate must be above 0.</source>
        <translation>La cadence maximale doit être supérieure à 0.</translation>
    </message>
    <message>
        <source>The pulse repetition period must be above 0.</source>
        <translation>La période de récurrence doit être supérieure à 0.</translation>
    </message>
    <message>
        <source>Scan %1 has no focal law.</source>
        <translation>Le scan %1 n'a aucune loi focale.</translation>
    </message>
    <message>
        <source>Scan %1 has an invalid sampling.</source>
        <translation>Le scan %1 a un échantillonnage invalide.</translation>
    </message>
    <message>
        <source>The device has no phased-array channel.</source>
        <translation>L'appareil n'a aucune voie multiéléments.</translation>
    </message>
    <message>
        <source>The velocity of scan %1 must be above 0.</source>
        <translation>La vitesse du scan %1 doit être supérieure à 0.</translation>
    </message>
    <message>
        <source>The %1 of scan %2 cannot be given to the device.</source>
        <translation>Le paramètre %1 du scan %2 ne peut pas être transmis à l'appareil.</translation>
    </message>
    <message>
        <source>The pulse repetition frequency of scan %1 must be above 0.</source>
        <translation>La fréquence de récurrence du scan %1 doit être supérieure à 0.</translation>
    </message>
</context>
</TS>
