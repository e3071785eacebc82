<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CropFrame</name>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>3:2</source>
        <translation>3:2</translation>
    </message>
    <message>
        <source>4:3</source>
        <translation>4:3</translation>
    </message>
    <message>
        <source>16:9</source>
        <translation>16:9</translation>
    </message>
</context>
<context>
    <name>DesktopTrash</name>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot; in the trash: %2</source>
        <translation>Impossible de garder une copie de « %1 » dans la corbeille : %2</translation>
    </message>
    <message>
        <source>it is not a file that can be read.</source>
        <translation>ce n&apos;est pas un fichier lisible.</translation>
    </message>
    <message>
        <source>no free name in the trash.</source>
        <translation>aucun nom libre dans la corbeille.</translation>
    </message>
</context>
<context>
    <name>InPlaceSave</name>
    <message>
        <source>The picture was not saved: %1</source>
        <translation>L&apos;image n&apos;a pas été enregistrée : %1</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Il n&apos;y a aucune image à enregistrer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not saved and is unchanged: %2</source>
        <translation>« %1 » n&apos;a pas été enregistré et reste inchangé : %2</translation>
    </message>
    <message>
        <source>this format can only be written by Save as.</source>
        <translation>ce format ne peut être écrit que par « Enregistrer sous ».</translation>
    </message>
    <message>
        <source>turning it upright losslessly would cut %1 pixel columns and %2 pixel rows from its edge.</source>
        <translation>le redresser sans perte couperait %1 colonnes et %2 lignes de pixels sur son bord.</translation>
    </message>
</context>
<context>
    <name>InPlaceSaving</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire « %1 » : %2</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>The size of &quot;%1&quot; is not a multiple of its %2 × %3 pixel blocks, so saving it without loss cuts %4 columns and %5 rows of pixels off its edge.</source>
        <translation>La taille de « %1 » n&apos;est pas un multiple de ses blocs de %2 × %3 pixels ; l&apos;enregistrer sans perte coupe donc %4 colonnes et %5 lignes de pixels sur son bord.</translation>
    </message>
    <message>
        <source>Trim the edge and keep the rest without loss, or re-encode the whole picture at its stored quality (%1)?</source>
        <translation>Couper le bord et garder le reste sans perte, ou réencoder toute l&apos;image à sa qualité enregistrée (%1) ?</translation>
    </message>
    <message>
        <source>Trim the edge and keep the rest without loss, or re-encode the whole picture?</source>
        <translation>Couper le bord et garder le reste sans perte, ou réencoder toute l&apos;image ?</translation>
    </message>
    <message>
        <source>Trim the edge</source>
        <translation>Couper le bord</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>Réencoder</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored in a format that loses detail; saving the edits encodes it again, which loses a little more.</source>
        <translation>« %1 » est enregistré dans un format avec perte ; enregistrer les modifications le réencode, ce qui perd encore un peu plus.</translation>
    </message>
    <message>
        <source>Re-encode the picture and save it?</source>
        <translation>Réencoder l&apos;image et l&apos;enregistrer ?</translation>
    </message>
    <message>
        <source>Do not save</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Enregistrement...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written in its own format; use Save as to keep the edits.</source>
        <translation>« %1 » ne peut pas être écrit dans son propre format ; utilisez « Enregistrer sous » pour garder les modifications.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored upright already.</source>
        <translation>« %1 » est déjà enregistré droit.</translation>
    </message>
    <message>
        <source>Make upright losslessly</source>
        <translation>Redresser sans perte</translation>
    </message>
    <message>
        <source>The size of &quot;%1&quot; is not a multiple of its %2 × %3 pixel blocks, so turning it without loss cuts %4 columns and %5 rows of pixels off its edge.</source>
        <translation>La taille de « %1 » n&apos;est pas un multiple de ses blocs de %2 × %3 pixels ; la tourner sans perte coupe donc %4 colonnes et %5 lignes de pixels sur son bord.</translation>
    </message>
    <message>
        <source>Trim the edge and turn the photo?</source>
        <translation>Couper le bord et tourner la photo ?</translation>
    </message>
    <message>
        <source>Do not turn</source>
        <translation>Ne pas tourner</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lecture...</translation>
    </message>
</context>
<context>
    <name>LosslessJpeg</name>
    <message>
        <source>This is not a JPEG file that can be transformed losslessly: %1</source>
        <translation>Ce n&apos;est pas un fichier JPEG transformable sans perte : %1</translation>
    </message>
    <message>
        <source>The JPEG file&apos;s colour subsampling is not one a lossless transform knows.</source>
        <translation>Le sous-échantillonnage des couleurs du fichier JPEG n&apos;est connu d&apos;aucune transformation sans perte.</translation>
    </message>
    <message>
        <source>Nothing of the picture would be left.</source>
        <translation>Il ne resterait rien de l&apos;image.</translation>
    </message>
    <message>
        <source>The JPEG file could not be transformed losslessly: %1</source>
        <translation>Le fichier JPEG n&apos;a pas pu être transformé sans perte : %1</translation>
    </message>
</context>
<context>
    <name>SaveAs</name>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>ViewerKeys</name>
    <message>
        <source>Next picture</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>First picture of the folder</source>
        <translation>Première image du dossier</translation>
    </message>
    <message>
        <source>Last picture of the folder</source>
        <translation>Dernière image du dossier</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Actual pixels (100 %)</source>
        <translation>Taille réelle (100 %)</translation>
    </message>
    <message>
        <source>Fit to the window</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>Plein écran oui ou non</translation>
    </message>
    <message>
        <source>Leave full screen and the slide show</source>
        <translation>Quitter le plein écran et le diaporama</translation>
    </message>
    <message>
        <source>Slide show on or off</source>
        <translation>Diaporama oui ou non</translation>
    </message>
    <message>
        <source>Delete the file (after asking)</source>
        <translation>Supprimer le fichier (après confirmation)</translation>
    </message>
    <message>
        <source>Copy the picture</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>This list of keys</source>
        <translation>Cette liste des touches</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Molette</translation>
    </message>
    <message>
        <source>Next or previous picture</source>
        <translation>Image suivante ou précédente</translation>
    </message>
    <message>
        <source>Ctrl+Wheel</source>
        <translation>Ctrl+Molette</translation>
    </message>
    <message>
        <source>Zoom at the pointer</source>
        <translation>Zoom sous le pointeur</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Double clic</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Glisser</translation>
    </message>
    <message>
        <source>Move a zoomed picture</source>
        <translation>Déplacer une image agrandie</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>Menu of the picture</source>
        <translation>Menu de l&apos;image</translation>
    </message>
    <message>
        <source>Turn clockwise</source>
        <translation>Tourner dans le sens horaire</translation>
    </message>
    <message>
        <source>Turn counter-clockwise</source>
        <translation>Tourner dans le sens antihoraire</translation>
    </message>
    <message>
        <source>Save the edits into the file</source>
        <translation>Enregistrer les modifications dans le fichier</translation>
    </message>
    <message>
        <source>Undo the last edit</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>Redo the edit undone last</source>
        <translation>Rétablir la dernière modification annulée</translation>
    </message>
    <message>
        <source>Crop: drag a frame, Enter crops, Esc leaves</source>
        <translation>Recadrer : tracez un cadre, Entrée recadre, Échap quitte</translation>
    </message>
</context>
<context>
    <name>lumeno::album::AlbumRun</name>
    <message>
        <source>No output folder.</source>
        <translation>Aucun dossier de sortie.</translation>
    </message>
    <message numerus="yes">
        <source>%n photos were left out of the album.</source>
        <translation>
            <numerusform>%n photo a été exclue de l&apos;album.</numerusform>
            <numerusform>%n photos ont été exclues de l&apos;album.</numerusform>
        </translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Démarrage...</translation>
    </message>
    <message>
        <source>Copy files...</source>
        <translation>Copie des fichiers...</translation>
    </message>
    <message>
        <source>Thumbnail: %1 Status: Error (%2), left out of the album</source>
        <translation>Vignette : %1 État : Erreur (%2), exclue de l&apos;album</translation>
    </message>
    <message>
        <source> Status: OK</source>
        <translation> État : OK</translation>
    </message>
    <message>
        <source> Status: Error</source>
        <translation> État : Erreur</translation>
    </message>
    <message>
        <source> Status: Error (location data not removed)</source>
        <translation> État : Erreur (données de localisation non supprimées)</translation>
    </message>
    <message>
        <source>Copy: </source>
        <translation>Copie : </translation>
    </message>
    <message>
        <source>Create Thumbnails...</source>
        <translation>Création des vignettes...</translation>
    </message>
    <message>
        <source>The album stopped: %1</source>
        <translation>L&apos;album s&apos;est arrêté : %1</translation>
    </message>
    <message>
        <source>Thumbnails created...</source>
        <translation>Vignettes créées...</translation>
    </message>
    <message>
        <source>Create HTML...</source>
        <translation>Création du HTML...</translation>
    </message>
    <message>
        <source>Web Album created! </source>
        <translation>Album web créé ! </translation>
    </message>
</context>
<context>
    <name>lumeno::album::AlbumWizard</name>
    <message>
        <source>Lumeno Web Album Creator</source>
        <translation>Lumeno – Créateur d&apos;album web</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Couleur de fond :</translation>
    </message>
    <message>
        <source>Text color:</source>
        <translation>Couleur du texte :</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Add from disk</source>
        <translation>Ajouter depuis le disque</translation>
    </message>
    <message>
        <source>Remove location data (GPS) from the copied photos</source>
        <translation>Supprimer les données de localisation (GPS) des photos copiées</translation>
    </message>
    <message>
        <source>Add pictures</source>
        <translation>Ajouter des images</translation>
    </message>
    <message>
        <source>Graphic (*.png *.jpg *.webp *.PNG *.JPG *.WEBP)</source>
        <translation>Images (*.png *.jpg *.webp *.PNG *.JPG *.WEBP)</translation>
    </message>
</context>
<context>
    <name>lumeno::album::AlbumWorker</name>
    <message>
        <source>The album stopped: %1</source>
        <translation>L&apos;album s&apos;est arrêté : %1</translation>
    </message>
    <message>
        <source>The album stopped.</source>
        <translation>L&apos;album s&apos;est arrêté.</translation>
    </message>
</context>
<context>
    <name>lumeno::album::AssetArchive</name>
    <message>
        <source>Cannot unpack &quot;%1&quot;: %2</source>
        <translation>Impossible de décompresser « %1 » : %2</translation>
    </message>
    <message>
        <source>it is missing or not a ZIP archive.</source>
        <translation>il est absent ou n&apos;est pas une archive ZIP.</translation>
    </message>
    <message>
        <source>an entry cannot be read.</source>
        <translation>une entrée ne peut pas être lue.</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; would be written outside the folder.</source>
        <translation>l&apos;entrée « %1 » serait écrite hors du dossier.</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is too large.</source>
        <translation>l&apos;entrée « %1 » est trop grande.</translation>
    </message>
    <message>
        <source>cannot create &quot;%1&quot;.</source>
        <translation>impossible de créer « %1 ».</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; cannot be read.</source>
        <translation>l&apos;entrée « %1 » ne peut pas être lue.</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is damaged.</source>
        <translation>l&apos;entrée « %1 » est endommagée.</translation>
    </message>
</context>
<context>
    <name>lumeno::batch::BatchWindow</name>
    <message>
        <source>OKR :: Lumeno2 :: BatchConverter</source>
        <translation>OKR :: Lumeno2 :: Convertisseur par lots</translation>
    </message>
</context>
<context>
    <name>lumeno::batch::ConversionRun</name>
    <message>
        <source>%1: the new size %2 × %3 is not a picture</source>
        <translation>%1 : la nouvelle taille %2 × %3 n&apos;est pas une image</translation>
    </message>
    <message>
        <source>%1: output format %2 does not exist</source>
        <translation>%1 : le format de sortie %2 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1: refused: the output %2 would overwrite a source picture</source>
        <translation>%1 : refusé : la sortie %2 écraserait une image source</translation>
    </message>
    <message>
        <source>refused: it would overwrite a source picture</source>
        <translation>refusé : elle écraserait une image source</translation>
    </message>
    <message>
        <source>Conversion File: </source>
        <translation>Conversion du fichier : </translation>
    </message>
    <message>
        <source> - OK</source>
        <translation> - OK</translation>
    </message>
    <message>
        <source> - Error</source>
        <translation> - Erreur</translation>
    </message>
    <message>
        <source>Conversion cancelled after %1 of %2 files.</source>
        <translation>Conversion annulée après %1 fichiers sur %2.</translation>
    </message>
    <message>
        <source>re-encoded: a lossless turn would cut its edge</source>
        <translation>réencodé : une rotation sans perte couperait son bord</translation>
    </message>
</context>
<context>
    <name>lumeno::batch::ConverterPage</name>
    <message>
        <source>Metadata</source>
        <translation>Métadonnées</translation>
    </message>
    <message>
        <source>Keep metadata (EXIF, XMP, IPTC, colour profile)</source>
        <translation>Conserver les métadonnées (EXIF, XMP, IPTC, profil de couleur)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Set width and height</source>
        <translation>Largeur et hauteur</translation>
    </message>
    <message>
        <source>Set long side to</source>
        <translation>Côté long à</translation>
    </message>
    <message>
        <source>Set short side to</source>
        <translation>Côté court à</translation>
    </message>
    <message>
        <source>Set new size as percentage</source>
        <translation>Nouvelle taille en pourcentage</translation>
    </message>
    <message>
        <source>Preserve aspect ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Filigrane</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte :</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Bitmap Files (*.bmp);;JPEG Files (*.jpeg *.jpg *.jpe *.jfif);;Tagged Image File Format Files (*.tif *.tiff);;Portable Network Graphics (*.png)</source>
        <translation>Fichiers bitmap (*.bmp);;Fichiers JPEG (*.jpeg *.jpg *.jpe *.jfif);;Fichiers TIFF (*.tif *.tiff);;Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>Turn upright losslessly</source>
        <translation>Redresser sans perte</translation>
    </message>
    <message>
        <source>JPEG photos saved as JPEG at their own size (a new size as percentage of 100 × 100) and without watermark are turned as their EXIF orientation says without re-encoding them</source>
        <translation>Les photos JPEG enregistrées en JPEG à leur propre taille (nouvelle taille en pourcentage de 100 × 100) et sans filigrane sont tournées selon leur orientation EXIF sans être réencodées</translation>
    </message>
</context>
<context>
    <name>lumeno::batch::FileListPage</name>
    <message>
        <source>Select Drive</source>
        <translation>Choisir un lecteur</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Chemin :</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Fichiers :</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add All</source>
        <translation>Tout ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Tout retirer</translation>
    </message>
</context>
<context>
    <name>lumeno::batch::LogPage</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>lumeno::batch::OrganizeArguments</name>
    <message>
        <source>The output folder cannot be used for organizing: its name holds &quot;%1&quot;.</source>
        <translation>Le dossier de sortie ne peut pas servir au classement : son nom contient « %1 ».</translation>
    </message>
    <message>
        <source>Choose the folder to organize first.</source>
        <translation>Choisissez d&apos;abord le dossier à classer.</translation>
    </message>
</context>
<context>
    <name>lumeno::batch::OrganizePage</name>
    <message>
        <source>File Organize Options</source>
        <translation>Options de classement</translation>
    </message>
    <message>
        <source>Input Directory</source>
        <translation>Dossier d&apos;entrée</translation>
    </message>
    <message>
        <source>Include files from subfolders</source>
        <translation>Inclure les fichiers des sous-dossiers</translation>
    </message>
    <message>
        <source>Copy to new Directory(default - move)</source>
        <translation>Copier dans un nouveau dossier (par défaut : déplacer)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Choisir un dossier</translation>
    </message>
</context>
<context>
    <name>lumeno::batch::PictureSteps</name>
    <message>
        <source>&quot;%1&quot; is a folder, not a picture.</source>
        <translation>« %1 » est un dossier, pas une image.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a camera RAW file and LibRaw (%2) cannot be loaded.</source>
        <translation>« %1 » est un fichier RAW d&apos;appareil photo et LibRaw (%2) ne peut pas être chargée.</translation>
    </message>
</context>
<context>
    <name>lumeno::batch::RenamePage</name>
    <message>
        <source>File Rename Options</source>
        <translation>Options de renommage</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Custom ExifTool Command</source>
        <translation>Commande ExifTool personnalisée</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation>Numérique</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Start from</source>
        <translation>Commencer à</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incrément</translation>
    </message>
</context>
<context>
    <name>lumeno::batch::RenameSchemes</name>
    <message>
        <source>Choose a rename scheme first.</source>
        <translation>Choisissez d&apos;abord un modèle de renommage.</translation>
    </message>
</context>
<context>
    <name>lumeno::batch::RunControl</name>
    <message>
        <source>The conversion stopped: %1</source>
        <translation>La conversion s&apos;est arrêtée : %1</translation>
    </message>
    <message>
        <source>Conversion stopped at %1, which cannot be read: %2</source>
        <translation>La conversion s&apos;est arrêtée à %1, qui ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>%1 cannot be read:
%2

The conversion stopped there. To convert the other pictures and log this one as an error, turn on &quot;Skip pictures that cannot be read&quot;.</source>
        <translation>%1 ne peut pas être lu :
%2

La conversion s&apos;est arrêtée là. Pour convertir les autres images et consigner celle-ci comme erreur, activez « Ignorer les images illisibles ».</translation>
    </message>
    <message>
        <source>Choose a tool in the &quot;Plugins:&quot; list first.</source>
        <translation>Choisissez d&apos;abord un outil dans la liste « Modules : ».</translation>
    </message>
    <message>
        <source>Choose an output folder first.</source>
        <translation>Choisissez d&apos;abord un dossier de sortie.</translation>
    </message>
</context>
<context>
    <name>lumeno::batch::SidePanel</name>
    <message>
        <source>Skip pictures that cannot be read</source>
        <translation>Ignorer les images illisibles</translation>
    </message>
    <message>
        <source>Batch Mode</source>
        <translation>Mode de traitement</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Rename Files</source>
        <translation>Renommer les fichiers</translation>
    </message>
    <message>
        <source>Rename All Files in Directory</source>
        <translation>Renommer tous les fichiers du dossier</translation>
    </message>
    <message>
        <source>Organize Files</source>
        <translation>Classer les fichiers</translation>
    </message>
    <message>
        <source>Plugins:</source>
        <translation>Modules :</translation>
    </message>
    <message>
        <source>Output format:</source>
        <translation>Format de sortie :</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Rename Options</source>
        <translation>Options de renommage</translation>
    </message>
    <message>
        <source>Organize Options</source>
        <translation>Options de classement</translation>
    </message>
    <message>
        <source>Output Dir:</source>
        <translation>Dossier de sortie :</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Choisir un dossier</translation>
    </message>
</context>
<context>
    <name>lumeno::batch::ToolFileList</name>
    <message>
        <source>Cannot write the file list in %1</source>
        <translation>Impossible d&apos;écrire la liste des fichiers dans %1</translation>
    </message>
</context>
<context>
    <name>lumeno::cli::ConvertCommand</name>
    <message>
        <source>Try lumeno2-convert --help.</source>
        <translation>Essayez lumeno2-convert --help.</translation>
    </message>
    <message>
        <source>--resize takes wh:W:H, long:N, short:N or percent:P:Q</source>
        <translation>--resize attend wh:W:H, long:N, short:N ou percent:P:Q</translation>
    </message>
    <message>
        <source>--resize: &quot;%1&quot; is not a size (0–%2)</source>
        <translation>--resize : « %1 » n&apos;est pas une taille (0–%2)</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <source>unknown output format &quot;%1&quot;</source>
        <translation>format de sortie inconnu « %1 »</translation>
    </message>
    <message>
        <source>--size takes W:H (1–100000 each)</source>
        <translation>--size attend W:H (1–100000 chacun)</translation>
    </message>
    <message>
        <source>--quality takes 1–100</source>
        <translation>--quality attend 1–100</translation>
    </message>
    <message>
        <source>--threads takes a positive number</source>
        <translation>--threads attend un nombre positif</translation>
    </message>
    <message>
        <source>--memory takes a positive number of megabytes</source>
        <translation>--memory attend un nombre positif de mégaoctets</translation>
    </message>
    <message>
        <source>no input files</source>
        <translation>aucun fichier d&apos;entrée</translation>
    </message>
    <message>
        <source>lumeno2-convert: unknown output format &quot;%1&quot;</source>
        <translation>lumeno2-convert : format de sortie inconnu « %1 »</translation>
    </message>
    <message>
        <source>%1 of %2 files</source>
        <translation>%1 fichiers sur %2</translation>
    </message>
    <message>
        <source>usage: lumeno2-convert [options] FILE...
       lumeno2-convert --thumbnail SIZE INPUT OUTPUT
Converts every picture the viewer opens (the raster formats, the fallback library&apos;s, camera
RAW through LibRaw, SVG) into one output format, with the batch window&apos;s resize and
watermark steps. Outputs are named after the input, with the new extension.

  --out DIR            output folder (default: the current folder)
  --format NAME|INDEX  bmp jpg png pcx ppm tif tga webp avif pbm pgm mng dds jng jxl, or
                       0-14;
                       also gif and pnm (a Netpbm pixmap of the writer&apos;s depth)
                       (default: the stored ImageFormat_Save)
  --resize wh:W:H | long:N | short:N | percent:P:Q   (default: keep the size)
  --keep-aspect        preserve the aspect ratio
  --size W:H           draw SVG input into W x H, aspect ratio kept (default: its own size);
                       SVG is drawn on a transparent background
  --text STRING        draw the text watermark (other values from [Watermark])
  --watermark FILE     draw the picture watermark (placement from [Watermark])
  --quality N          the chosen format&apos;s quality instead of the stored one
  --threads N          threads to use (default: every core)
  --memory MB          decoded pixels all threads may hold at once (default: the stored
                       Batch_Memory_MB, else a quarter of the memory, at most 4096)
  --progress           show progress on standard error (default: only on a terminal)
  -q, --quiet          print neither the log lines nor progress; errors are still shown
  --stop-on-error      end the run at a file that cannot be read
  --strip              write no metadata: EXIF, XMP, IPTC and the colour profile are dropped
                       (default: kept, as [BatchConverter] Batch_KeepMetadata says)
  --upright-losslessly turn JPEG input written as JPEG (no resize, no watermark) upright by
                       its EXIF orientation without re-encoding it
                       (default: as [BatchConverter] Batch_TurnUprightLosslessly says)
  --config FILE        settings file (default: the user&apos;s Lumeno2.cfg)
  -h, --help           show this help and end
  --version            show the version and end
  --thumbnail SIZE INPUT OUTPUT
                       write INPUT as a PNG of at most SIZE pixels on the long side (1-4096)
                       to OUTPUT, as the viewer shows it (what file managers run through
                       the installed thumbnailer); no other option goes with it

Exit status: 0 every file converted, 1 some file failed or the run was stopped,
2 bad arguments.</source>
        <translation>utilisation : lumeno2-convert [options] FICHIER...
              lumeno2-convert --thumbnail TAILLE ENTRÉE SORTIE
Convertit chaque image que la visionneuse ouvre (les formats matriciels, ceux de la bibliothèque
de secours, les RAW d&apos;appareil photo via LibRaw, SVG) dans un format de sortie, avec les étapes de
redimensionnement et de filigrane de la fenêtre de traitement par lots. Les sorties portent le nom
de l&apos;entrée, avec la nouvelle extension.

  --out DOSSIER        dossier de sortie (par défaut : le dossier courant)
  --format NOM|INDICE  bmp jpg png pcx ppm tif tga webp avif pbm pgm mng dds jng jxl, ou
                       0-14 ;
                       aussi gif et pnm (un pixmap Netpbm de la profondeur de l&apos;encodeur)
                       (par défaut : ImageFormat_Save enregistré)
  --resize wh:W:H | long:N | short:N | percent:P:Q   (par défaut : garder la taille)
  --keep-aspect        conserver les proportions
  --size W:H           dessiner une entrée SVG dans W x H, proportions conservées (par défaut :
                       sa propre taille) ; le SVG est dessiné sur un fond transparent
  --text TEXTE         dessiner le filigrane texte (autres valeurs tirées de [Watermark])
  --watermark FICHIER  dessiner le filigrane image (placement tiré de [Watermark])
  --quality N          la qualité du format choisi au lieu de celle enregistrée
  --threads N          nombre de fils d&apos;exécution (par défaut : tous les cœurs)
  --memory Mo          pixels décodés que tous les fils peuvent garder à la fois (par défaut :
                       Batch_Memory_MB enregistré, sinon un quart de la mémoire, 4096 au plus)
  --progress           afficher la progression sur la sortie d&apos;erreur (par défaut : seulement
                       dans un terminal)
  -q, --quiet          n&apos;afficher ni les lignes du journal ni la progression ; les erreurs
                       restent affichées
  --stop-on-error      arrêter à un fichier qui ne peut pas être lu
  --strip              n&apos;écrire aucune métadonnée : EXIF, XMP, IPTC et profil de couleur sont
                       supprimés (par défaut : conservés, selon [BatchConverter] Batch_KeepMetadata)
  --upright-losslessly redresser sans réencodage, selon leur orientation EXIF, les entrées JPEG
                       écrites en JPEG (sans redimensionnement ni filigrane)
                       (par défaut : selon [BatchConverter] Batch_TurnUprightLosslessly)
  --config FICHIER     fichier de réglages (par défaut : le Lumeno2.cfg de l&apos;utilisateur)
  -h, --help           afficher cette aide et terminer
  --version            afficher la version et terminer
  --thumbnail TAILLE ENTRÉE SORTIE
                       écrire ENTRÉE en PNG d&apos;au plus TAILLE pixels sur le grand côté
                       (1-4096) dans SORTIE, tel que la visionneuse l&apos;affiche (ce que les
                       gestionnaires de fichiers lancent via le générateur de vignettes
                       installé) ; aucune autre option ne l&apos;accompagne

Code de sortie : 0 chaque fichier converti, 1 un fichier a échoué ou le traitement a été arrêté,
2 arguments incorrects.</translation>
    </message>
</context>
<context>
    <name>lumeno::cli::ThumbnailCommand</name>
    <message>
        <source>--thumbnail takes SIZE INPUT OUTPUT</source>
        <translation>--thumbnail attend TAILLE ENTRÉE SORTIE</translation>
    </message>
    <message>
        <source>--thumbnail: &quot;%1&quot; is not a size (1–%2)</source>
        <translation>--thumbnail : « %1 » n&apos;est pas une taille (1–%2)</translation>
    </message>
    <message>
        <source>--thumbnail: &quot;%1&quot; is not a local file</source>
        <translation>--thumbnail : « %1 » n&apos;est pas un fichier local</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no file</source>
        <translation>« %1 » n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture this program makes thumbnails of</source>
        <translation>« %1 » n&apos;est pas une image dont ce programme fait des vignettes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs more memory than there is</source>
        <translation>« %1 » demande plus de mémoire qu&apos;il n&apos;y en a</translation>
    </message>
</context>
<context>
    <name>lumeno::controls::LoadingNote</name>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
</context>
<context>
    <name>lumeno::core::Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>lumeno::core::AtomicFile</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;.</source>
        <translation>Impossible de créer le dossier « %1 ».</translation>
    </message>
    <message>
        <source>no free temporary name</source>
        <translation>aucun nom temporaire libre</translation>
    </message>
    <message>
        <source>the file could not be written completely</source>
        <translation>le fichier n&apos;a pas pu être écrit entièrement</translation>
    </message>
</context>
<context>
    <name>lumeno::core::Dialogs</name>
    <message>
        <source>Select source</source>
        <translation>Choisir la source</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Scanner options</source>
        <translation>Options du scanner</translation>
    </message>
</context>
<context>
    <name>lumeno::core::DynamicLibrary</name>
    <message>
        <source>cannot load %1</source>
        <translation>impossible de charger %1</translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::DeleteQuestion</name>
    <message>
        <source>It goes to the trash, from where it can be restored.</source>
        <translation>Il va dans la corbeille, d&apos;où il peut être restauré.</translation>
    </message>
    <message>
        <source>They go to the trash, from where they can be restored.</source>
        <translation>Ils vont dans la corbeille, d&apos;où ils peuvent être restaurés.</translation>
    </message>
    <message>
        <source>Remove File</source>
        <translation>Supprimer le fichier</translation>
    </message>
    <message>
        <source>Remove File?</source>
        <translation>Supprimer le fichier ?</translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::EntryListModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::EntryOrder</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::ExifTablePage</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::ExplorerPage</name>
    <message>
        <source>Folders are not deleted.</source>
        <translation>Les dossiers ne sont pas supprimés.</translation>
    </message>
    <message>
        <source>Cannot delete %1.</source>
        <translation>Impossible de supprimer %1.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>Small Icons</source>
        <translation>Petites icônes</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open with...</source>
        <translation>Ouvrir avec...</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Show EXIF Information</source>
        <translation>Afficher les informations EXIF</translation>
    </message>
    <message>
        <source>Show Media Information</source>
        <translation>Afficher les informations média</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::FileCommands</name>
    <message>
        <source>A name cannot contain a path separator: %1</source>
        <translation>Un nom ne peut pas contenir de séparateur de chemin : %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid name.</source>
        <translation>« %1 » n&apos;est pas un nom valide.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: &quot;%2&quot; already exists.</source>
        <translation>Impossible de renommer « %1 » : « %2 » existe déjà.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Impossible de renommer « %1 » en « %2 ».</translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::FilePropertiesDialog</name>
    <message>
        <source> Properties</source>
        <translation> – Propriétés</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source> (%1 bytes)</source>
        <translation> (%1 octets)</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Créé :</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Modifié :</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Dernier accès :</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Droits :</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Propriétaire :</translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::FolderEntryModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::OsServices</name>
    <message>
        <source>Local Drive</source>
        <translation>Disque local</translation>
    </message>
    <message>
        <source>Optical Drive</source>
        <translation>Lecteur optique</translation>
    </message>
    <message>
        <source>Removable Drive</source>
        <translation>Lecteur amovible</translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation>Lecteur réseau</translation>
    </message>
    <message>
        <source>Ram Disk</source>
        <translation>Disque RAM</translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::QuickInfo</name>
    <message>
        <source>Unknown (%1)</source>
        <translation>Inconnu (%1)</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Program AE</source>
        <translation>Programme AE</translation>
    </message>
    <message>
        <source>Aperture-priority AE</source>
        <translation>Priorité à l&apos;ouverture</translation>
    </message>
    <message>
        <source>Shutter speed priority AE</source>
        <translation>Priorité à la vitesse</translation>
    </message>
    <message>
        <source>Creative (slow speed)</source>
        <translation>Créatif (vitesse lente)</translation>
    </message>
    <message>
        <source>Action (high speed)</source>
        <translation>Action (vitesse rapide)</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Bulb</source>
        <translation>Pose B</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Center-weighted average</source>
        <translation>Moyenne à prépondérance centrale</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Spot</translation>
    </message>
    <message>
        <source>Multi-spot</source>
        <translation>Multi-spot</translation>
    </message>
    <message>
        <source>Multi-segment</source>
        <translation>Multizone</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Partielle</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>No flash</source>
        <translation>Sans flash</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>Déclenché</translation>
    </message>
    <message>
        <source>Fired; return not detected</source>
        <translation>Déclenché ; retour non détecté</translation>
    </message>
    <message>
        <source>Fired; return detected</source>
        <translation>Déclenché ; retour détecté</translation>
    </message>
    <message>
        <source>On; did not fire</source>
        <translation>Activé ; non déclenché</translation>
    </message>
    <message>
        <source>On; fired</source>
        <translation>Activé ; déclenché</translation>
    </message>
    <message>
        <source>On; return not detected</source>
        <translation>Activé ; retour non détecté</translation>
    </message>
    <message>
        <source>On; return detected</source>
        <translation>Activé ; retour détecté</translation>
    </message>
    <message>
        <source>Off; did not fire</source>
        <translation>Désactivé ; non déclenché</translation>
    </message>
    <message>
        <source>Off; did not fire, return not detected</source>
        <translation>Désactivé ; non déclenché, retour non détecté</translation>
    </message>
    <message>
        <source>Auto; did not fire</source>
        <translation>Auto ; non déclenché</translation>
    </message>
    <message>
        <source>Auto; fired</source>
        <translation>Auto ; déclenché</translation>
    </message>
    <message>
        <source>Auto; fired; return not detected</source>
        <translation>Auto ; déclenché ; retour non détecté</translation>
    </message>
    <message>
        <source>Auto; fired; return detected</source>
        <translation>Auto ; déclenché ; retour détecté</translation>
    </message>
    <message>
        <source>No flash function</source>
        <translation>Pas de fonction flash</translation>
    </message>
    <message>
        <source>Off, no flash function</source>
        <translation>Désactivé, pas de fonction flash</translation>
    </message>
    <message>
        <source>Fired; red-eye reduction</source>
        <translation>Déclenché ; anti-yeux rouges</translation>
    </message>
    <message>
        <source>Fired; red-eye reduction; return not detected</source>
        <translation>Déclenché ; anti-yeux rouges ; retour non détecté</translation>
    </message>
    <message>
        <source>Fired; red-eye reduction; return detected</source>
        <translation>Déclenché ; anti-yeux rouges ; retour détecté</translation>
    </message>
    <message>
        <source>On; red-eye reduction</source>
        <translation>Activé ; anti-yeux rouges</translation>
    </message>
    <message>
        <source>On; red-eye reduction, return not detected</source>
        <translation>Activé ; anti-yeux rouges, retour non détecté</translation>
    </message>
    <message>
        <source>On, red-eye reduction, return detected</source>
        <translation>Activé, anti-yeux rouges, retour détecté</translation>
    </message>
    <message>
        <source>Off; red-eye reduction</source>
        <translation>Désactivé ; anti-yeux rouges</translation>
    </message>
    <message>
        <source>Auto; did not fire; red-eye reduction</source>
        <translation>Auto ; non déclenché ; anti-yeux rouges</translation>
    </message>
    <message>
        <source>Auto; fired; red-eye reduction</source>
        <translation>Auto ; déclenché ; anti-yeux rouges</translation>
    </message>
    <message>
        <source>Auto; fired; red-eye reduction; return not detected</source>
        <translation>Auto ; déclenché ; anti-yeux rouges ; retour non détecté</translation>
    </message>
    <message>
        <source>Auto; fired; red-eye reduction, return detected</source>
        <translation>Auto ; déclenché ; anti-yeux rouges, retour détecté</translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::QuickInfoPanel</name>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Flash mode</source>
        <translation>Mode flash</translation>
    </message>
    <message>
        <source>Exposure program</source>
        <translation>Programme d&apos;exposition</translation>
    </message>
    <message>
        <source>Metering mode</source>
        <translation>Mode de mesure</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Type d&apos;image</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Droits d&apos;auteur</translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::ScreenCapture</name>
    <message>
        <source>The Pictures folder cannot be created.</source>
        <translation>Le dossier Images ne peut pas être créé.</translation>
    </message>
    <message>
        <source>Screen is saved in Pictures directory</source>
        <translation>L&apos;écran est enregistré dans le dossier Images</translation>
    </message>
    <message>
        <source>The screenshot portal&apos;s picture cannot be read.</source>
        <translation>L&apos;image du portail de capture d&apos;écran ne peut pas être lue.</translation>
    </message>
    <message>
        <source>The screenshot portal took no screenshot.</source>
        <translation>Le portail de capture d&apos;écran n&apos;a pris aucune capture.</translation>
    </message>
    <message>
        <source>No screenshot portal answered, so the screen cannot be captured.</source>
        <translation>Aucun portail de capture d&apos;écran n&apos;a répondu ; l&apos;écran ne peut donc pas être capturé.</translation>
    </message>
    <message>
        <source>The X server gave no picture of the screen.</source>
        <translation>Le serveur X n&apos;a fourni aucune image de l&apos;écran.</translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::ThumbnailDecode</name>
    <message>
        <source>LibRaw (%1) cannot be loaded for &quot;%2&quot;.</source>
        <translation>LibRaw (%1) ne peut pas être chargée pour « %2 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture this program makes thumbnails of.</source>
        <translation>« %1 » n&apos;est pas une image dont ce programme fait des vignettes.</translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::TreePopupMenu</name>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::AnimatedCursor</name>
    <message>
        <source>ANI: a frame has pixels of an unknown depth.</source>
        <translation>ANI : une image a des pixels d&apos;une profondeur inconnue.</translation>
    </message>
    <message>
        <source>ANI: a frame holds fewer pixels than the header says.</source>
        <translation>ANI : une image contient moins de pixels que ne l&apos;indique l&apos;en-tête.</translation>
    </message>
    <message>
        <source>ANI: not an animated cursor.</source>
        <translation>ANI : ce n&apos;est pas un curseur animé.</translation>
    </message>
    <message>
        <source>ANI: too many frames.</source>
        <translation>ANI : trop d&apos;images.</translation>
    </message>
    <message>
        <source>ANI: the file holds no frames.</source>
        <translation>ANI : le fichier ne contient aucune image.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::ApngCodec</name>
    <message>
        <source>APNG: a frame control chunk is too short.</source>
        <translation>APNG : un bloc de contrôle d&apos;image est trop court.</translation>
    </message>
    <message>
        <source>APNG: not a PNG file.</source>
        <translation>APNG : ce n&apos;est pas un fichier PNG.</translation>
    </message>
    <message>
        <source>APNG: the header chunk is missing.</source>
        <translation>APNG : le bloc d&apos;en-tête est absent.</translation>
    </message>
    <message>
        <source>APNG: a frame lies outside the canvas.</source>
        <translation>APNG : une image se trouve hors du canevas.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::AvifCodec</name>
    <message>
        <source>AVIF: the decoder cannot start.</source>
        <translation>AVIF : le décodeur ne peut pas démarrer.</translation>
    </message>
    <message>
        <source>AVIF: %1</source>
        <translation>AVIF : %1</translation>
    </message>
    <message>
        <source>AVIF: the picture is empty.</source>
        <translation>AVIF : l&apos;image est vide.</translation>
    </message>
    <message>
        <source>AVIF: out of memory.</source>
        <translation>AVIF : mémoire insuffisante.</translation>
    </message>
    <message>
        <source>AVIF: the encoder cannot start.</source>
        <translation>AVIF : l&apos;encodeur ne peut pas démarrer.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::BmpCodec</name>
    <message>
        <source>BMP: the picture is empty.</source>
        <translation>BMP : l&apos;image est vide.</translation>
    </message>
    <message>
        <source>BMP: the picture is too large for a bitmap file.</source>
        <translation>BMP : l&apos;image est trop grande pour un fichier bitmap.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::ByteCursor</name>
    <message>
        <source>%1: the file is truncated or damaged.</source>
        <translation>%1 : le fichier est tronqué ou endommagé.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::DdsCodec</name>
    <message>
        <source>DDS: not a DirectDraw surface.</source>
        <translation>DDS : ce n&apos;est pas une surface DirectDraw.</translation>
    </message>
    <message>
        <source>DDS: the surface has no size.</source>
        <translation>DDS : la surface n&apos;a pas de taille.</translation>
    </message>
    <message>
        <source>DDS: the compression &quot;%1&quot; is not one this reader knows.</source>
        <translation>DDS : la compression « %1 » n&apos;est pas connue de ce lecteur.</translation>
    </message>
    <message>
        <source>DDS: a %1-bit surface of this kind is not one this reader knows.</source>
        <translation>DDS : une surface de %1 bits de ce type n&apos;est pas connue de ce lecteur.</translation>
    </message>
    <message>
        <source>DDS: the picture is empty.</source>
        <translation>DDS : l&apos;image est vide.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::DibReader</name>
    <message>
        <source>DIB: not enough memory for the bitmap.</source>
        <translation>DIB : pas assez de mémoire pour le bitmap.</translation>
    </message>
    <message>
        <source>%1: the bitmap header is damaged.</source>
        <translation>%1 : l&apos;en-tête du bitmap est endommagé.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::EmfRenderer</name>
    <message>
        <source>EMF: not an enhanced metafile.</source>
        <translation>EMF : ce n&apos;est pas un métafichier amélioré.</translation>
    </message>
    <message>
        <source>EMF: the metafile has no size.</source>
        <translation>EMF : le métafichier n&apos;a pas de taille.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::FileBytes</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::FileDecoder</name>
    <message>
        <source>&quot;%1&quot; is not a picture format this program reads (%2).</source>
        <translation>« %1 » n&apos;est pas dans un format d&apos;image que ce programme lit (%2).</translation>
    </message>
    <message>
        <source>no extension</source>
        <translation>sans extension</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::FreeImageLibrary</name>
    <message>
        <source>FreeImage library not found</source>
        <translation>Bibliothèque FreeImage introuvable</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be displayed because does not recognise the file type.</source>
        <translation>Le fichier « %1 » ne peut pas être affiché car son type de fichier n&apos;est pas reconnu.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be decoded.</source>
        <translation>Le fichier « %1 » ne peut pas être décodé.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::GeneralReader</name>
    <message>
        <source>The file format is not recognised.</source>
        <translation>Le format de fichier n&apos;est pas reconnu.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::GifCodec</name>
    <message>
        <source>GIF: %1</source>
        <translation>GIF : %1</translation>
    </message>
    <message>
        <source>GIF: the file holds no complete picture.</source>
        <translation>GIF : le fichier ne contient aucune image complète.</translation>
    </message>
    <message>
        <source>GIF: the picture is empty or larger than GIF allows.</source>
        <translation>GIF : l&apos;image est vide ou plus grande que GIF ne le permet.</translation>
    </message>
    <message>
        <source>GIF: the colours could not be reduced.</source>
        <translation>GIF : les couleurs n&apos;ont pas pu être réduites.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::HeifCodec</name>
    <message>
        <source>HEIF: %1</source>
        <translation>HEIF : %1</translation>
    </message>
    <message>
        <source>HEIF: the decoder cannot start.</source>
        <translation>HEIF : le décodeur ne peut pas démarrer.</translation>
    </message>
    <message>
        <source>HEIF: the image has no pixels.</source>
        <translation>HEIF : l&apos;image n&apos;a aucun pixel.</translation>
    </message>
    <message>
        <source>HEIF: the decoded rows are shorter than the picture.</source>
        <translation>HEIF : les lignes décodées sont plus courtes que l&apos;image.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::IconContainer</name>
    <message>
        <source>ICO: the icon&apos;s bitmap header is damaged.</source>
        <translation>ICO : l&apos;en-tête bitmap de l&apos;icône est endommagé.</translation>
    </message>
    <message>
        <source>ICO: the icon&apos;s PNG image is damaged.</source>
        <translation>ICO : l&apos;image PNG de l&apos;icône est endommagée.</translation>
    </message>
    <message>
        <source>ICO: the icon&apos;s PNG image is larger than an icon can be.</source>
        <translation>ICO : l&apos;image PNG de l&apos;icône est plus grande qu&apos;une icône ne peut l&apos;être.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::IndexedJpegLevel</name>
    <message>
        <source>The picture cannot be read in parts</source>
        <translation>L&apos;image ne peut pas être lue par parties</translation>
    </message>
    <message>
        <source>The picture cannot be read in parts: %1</source>
        <translation>L&apos;image ne peut pas être lue par parties : %1</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::JngCodec</name>
    <message>
        <source>JNG: %1</source>
        <translation>JNG : %1</translation>
    </message>
    <message>
        <source>the header chunk is missing.</source>
        <translation>le bloc d&apos;en-tête est absent.</translation>
    </message>
    <message>
        <source>there is no JPEG data.</source>
        <translation>il n&apos;y a aucune donnée JPEG.</translation>
    </message>
    <message>
        <source>the JPEG data&apos;s size differs from the header&apos;s.</source>
        <translation>la taille des données JPEG diffère de celle de l&apos;en-tête.</translation>
    </message>
    <message>
        <source>the alpha channel&apos;s size differs from the picture&apos;s.</source>
        <translation>la taille du canal alpha diffère de celle de l&apos;image.</translation>
    </message>
    <message>
        <source>not a JNG file.</source>
        <translation>ce n&apos;est pas un fichier JNG.</translation>
    </message>
    <message>
        <source>JNG: the picture is empty.</source>
        <translation>JNG : l&apos;image est vide.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::JpegCodec</name>
    <message>
        <source>JPEG: %1</source>
        <translation>JPEG : %1</translation>
    </message>
    <message>
        <source>JPEG: the picture is empty or larger than JPEG allows.</source>
        <translation>JPEG : l&apos;image est vide ou plus grande que ce que JPEG permet.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::JpegRegion</name>
    <message>
        <source>The picture&apos;s data cannot be decoded here</source>
        <translation>Les données de l&apos;image ne peuvent pas être décodées à cet endroit</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::JxlCodec</name>
    <message>
        <source>the decoder cannot start.</source>
        <translation>le décodeur ne peut pas démarrer.</translation>
    </message>
    <message>
        <source>the file is damaged or not a JPEG XL picture.</source>
        <translation>le fichier est endommagé ou n&apos;est pas une image JPEG XL.</translation>
    </message>
    <message>
        <source>the file is truncated.</source>
        <translation>le fichier est tronqué.</translation>
    </message>
    <message>
        <source>the header cannot be read.</source>
        <translation>l&apos;en-tête ne peut pas être lu.</translation>
    </message>
    <message>
        <source>the frame does not match the picture&apos;s size.</source>
        <translation>la trame ne correspond pas à la taille de l&apos;image.</translation>
    </message>
    <message>
        <source>the frame cannot be decoded.</source>
        <translation>la trame ne peut pas être décodée.</translation>
    </message>
    <message>
        <source>the file holds no frame.</source>
        <translation>le fichier ne contient aucune trame.</translation>
    </message>
    <message>
        <source>JPEG XL: the picture cannot be encoded (error %1).</source>
        <translation>JPEG XL : l&apos;image ne peut pas être encodée (erreur %1).</translation>
    </message>
    <message>
        <source>JPEG XL: the picture is empty.</source>
        <translation>JPEG XL : l&apos;image est vide.</translation>
    </message>
    <message>
        <source>JPEG XL: the encoder cannot start.</source>
        <translation>JPEG XL : l&apos;encodeur ne peut pas démarrer.</translation>
    </message>
    <message>
        <source>JPEG XL: %1</source>
        <translation>JPEG XL : %1</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::LibRawLibrary</name>
    <message>
        <source>The RAW file &quot;%1&quot; cannot be displayed: %2</source>
        <translation>Le fichier RAW « %1 » ne peut pas être affiché : %2</translation>
    </message>
    <message>
        <source>RAW: unsupported image layout (%1 colours of %2 bits).</source>
        <translation>RAW : disposition d&apos;image non prise en charge (%1 couleurs de %2 bits).</translation>
    </message>
    <message>
        <source>LibRaw library not found</source>
        <translation>Bibliothèque LibRaw introuvable</translation>
    </message>
    <message>
        <source>LibRaw cannot start.</source>
        <translation>LibRaw ne peut pas démarrer.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::MngCodec</name>
    <message>
        <source>MNG: not an MNG file.</source>
        <translation>MNG : ce n&apos;est pas un fichier MNG.</translation>
    </message>
    <message>
        <source>MNG: the header chunk is missing.</source>
        <translation>MNG : le bloc d&apos;en-tête est absent.</translation>
    </message>
    <message>
        <source>MNG: the file holds no image.</source>
        <translation>MNG : le fichier ne contient aucune image.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::NetpbmCodec</name>
    <message>
        <source>Netpbm: %1</source>
        <translation>Netpbm : %1</translation>
    </message>
    <message>
        <source>a number is missing or the file is truncated.</source>
        <translation>un nombre manque ou le fichier est tronqué.</translation>
    </message>
    <message>
        <source>a number is too large.</source>
        <translation>un nombre est trop grand.</translation>
    </message>
    <message>
        <source>a pixel is missing or the file is truncated.</source>
        <translation>un pixel manque ou le fichier est tronqué.</translation>
    </message>
    <message>
        <source>the maximum value %1 is out of range.</source>
        <translation>la valeur maximale %1 est hors limites.</translation>
    </message>
    <message>
        <source>the PAM header has no ENDHDR.</source>
        <translation>l&apos;en-tête PAM n&apos;a pas de ENDHDR.</translation>
    </message>
    <message>
        <source>the picture has no size.</source>
        <translation>l&apos;image n&apos;a pas de taille.</translation>
    </message>
    <message>
        <source>a depth of %1 is not a tuple type this reader knows.</source>
        <translation>une profondeur de %1 n&apos;est pas un type de tuple connu de ce lecteur.</translation>
    </message>
    <message>
        <source>a black-and-white PAM must have the maximum value 1.</source>
        <translation>un PAM noir et blanc doit avoir la valeur maximale 1.</translation>
    </message>
    <message>
        <source>the PFM scale is missing.</source>
        <translation>l&apos;échelle PFM est absente.</translation>
    </message>
    <message>
        <source>not a Netpbm file.</source>
        <translation>ce n&apos;est pas un fichier Netpbm.</translation>
    </message>
    <message>
        <source>Netpbm: the picture is empty.</source>
        <translation>Netpbm : l&apos;image est vide.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::NrbfReader</name>
    <message>
        <source>unknown primitive type %1.</source>
        <translation>type primitif %1 inconnu.</translation>
    </message>
    <message>
        <source>the stream has no header.</source>
        <translation>le flux n&apos;a pas d&apos;en-tête.</translation>
    </message>
    <message>
        <source>a reference to the missing object %1.</source>
        <translation>une référence à l&apos;objet manquant %1.</translation>
    </message>
    <message>
        <source>too many records.</source>
        <translation>trop d&apos;enregistrements.</translation>
    </message>
    <message>
        <source>too many values.</source>
        <translation>trop de valeurs.</translation>
    </message>
    <message>
        <source>a negative count.</source>
        <translation>un nombre négatif d&apos;éléments.</translation>
    </message>
    <message>
        <source>a string length is malformed.</source>
        <translation>une longueur de chaîne est mal formée.</translation>
    </message>
    <message>
        <source>the object id %1 is used twice.</source>
        <translation>l&apos;identifiant d&apos;objet %1 est utilisé deux fois.</translation>
    </message>
    <message>
        <source>unknown member type %1.</source>
        <translation>type de membre %1 inconnu.</translation>
    </message>
    <message>
        <source>an object of an undeclared class.</source>
        <translation>un objet d&apos;une classe non déclarée.</translation>
    </message>
    <message>
        <source>a misplaced record.</source>
        <translation>un enregistrement mal placé.</translation>
    </message>
    <message>
        <source>a null run passes the end of its array.</source>
        <translation>une suite de valeurs nulles dépasse la fin de son tableau.</translation>
    </message>
    <message>
        <source>unknown array type %1.</source>
        <translation>type de tableau %1 inconnu.</translation>
    </message>
    <message>
        <source>an array of rank %1.</source>
        <translation>un tableau de rang %1.</translation>
    </message>
    <message>
        <source>an array is too large.</source>
        <translation>un tableau est trop grand.</translation>
    </message>
    <message>
        <source>objects are nested too deeply.</source>
        <translation>des objets sont imbriqués trop profondément.</translation>
    </message>
    <message>
        <source>unknown record type %1.</source>
        <translation>type d&apos;enregistrement %1 inconnu.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::OraCodec</name>
    <message>
        <source>OpenRaster: %1</source>
        <translation>OpenRaster : %1</translation>
    </message>
    <message>
        <source>the archive cannot be opened.</source>
        <translation>l&apos;archive ne peut pas être ouverte.</translation>
    </message>
    <message>
        <source>not a ZIP archive.</source>
        <translation>ce n&apos;est pas une archive ZIP.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large.</source>
        <translation>« %1 » est trop grand.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>« %1 » ne peut pas être lu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged.</source>
        <translation>« %1 » est endommagé.</translation>
    </message>
    <message>
        <source>the document has neither a merged image nor a layer stack.</source>
        <translation>le document n&apos;a ni image fusionnée ni pile de calques.</translation>
    </message>
    <message>
        <source>the document has too many layers.</source>
        <translation>le document a trop de calques.</translation>
    </message>
    <message>
        <source>stack.xml is not well-formed.</source>
        <translation>stack.xml n&apos;est pas bien formé.</translation>
    </message>
    <message>
        <source>the document has no size.</source>
        <translation>le document n&apos;a pas de taille.</translation>
    </message>
    <message>
        <source>the layer &quot;%1&quot; is missing.</source>
        <translation>le calque « %1 » est absent.</translation>
    </message>
    <message>
        <source>the layers hold far more pixels than the picture.</source>
        <translation>les calques contiennent bien plus de pixels que l&apos;image.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::OutputFormats</name>
    <message>
        <source>There is no picture to write.</source>
        <translation>Il n&apos;y a aucune image à écrire.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an output format.</source>
        <translation>« %1 » n&apos;est pas un format de sortie.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::OxoCodec</name>
    <message>
        <source>OXO: %1</source>
        <translation>OXO : %1</translation>
    </message>
    <message>
        <source>a layer block is too short.</source>
        <translation>un bloc de calque est trop court.</translation>
    </message>
    <message>
        <source>a layer is not a plain 32-bit bitmap.</source>
        <translation>un calque n&apos;est pas un simple bitmap 32 bits.</translation>
    </message>
    <message>
        <source>not a PhoXo document.</source>
        <translation>ce n&apos;est pas un document PhoXo.</translation>
    </message>
    <message>
        <source>unknown version.</source>
        <translation>version inconnue.</translation>
    </message>
    <message>
        <source>the canvas block is too short.</source>
        <translation>le bloc du canevas est trop court.</translation>
    </message>
    <message>
        <source>the document has no canvas size.</source>
        <translation>le document n&apos;a pas de taille de canevas.</translation>
    </message>
    <message>
        <source>the layers hold far more pixels than the picture.</source>
        <translation>les calques contiennent bien plus de pixels que l&apos;image.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::PcxCodec</name>
    <message>
        <source>PCX: not a PCX file.</source>
        <translation>PCX : ce n&apos;est pas un fichier PCX.</translation>
    </message>
    <message>
        <source>PCX: the picture has no size.</source>
        <translation>PCX : l&apos;image n&apos;a pas de taille.</translation>
    </message>
    <message>
        <source>PCX: %1 bits in %2 planes is not a layout this reader knows.</source>
        <translation>PCX : %1 bits sur %2 plans n&apos;est pas une disposition connue de ce lecteur.</translation>
    </message>
    <message>
        <source>PCX: the line length does not hold the picture&apos;s width.</source>
        <translation>PCX : la longueur de ligne ne contient pas la largeur de l&apos;image.</translation>
    </message>
    <message>
        <source>PCX: the picture is empty or larger than PCX allows.</source>
        <translation>PCX : l&apos;image est vide ou plus grande que PCX ne le permet.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::PdnCodec</name>
    <message>
        <source>the decompressor cannot start.</source>
        <translation>le décompresseur ne peut pas démarrer.</translation>
    </message>
    <message>
        <source>a compressed chunk is damaged or of the wrong size.</source>
        <translation>un bloc compressé est endommagé ou n&apos;a pas la bonne taille.</translation>
    </message>
    <message>
        <source>the document unpacks to too much data.</source>
        <translation>le document se décompresse en trop de données.</translation>
    </message>
    <message>
        <source>the compressed document is damaged.</source>
        <translation>le document compressé est endommagé.</translation>
    </message>
    <message>
        <source>a memory block&apos;s parent is missing.</source>
        <translation>le parent d&apos;un bloc de mémoire est absent.</translation>
    </message>
    <message>
        <source>memory blocks are nested too deeply.</source>
        <translation>des blocs de mémoire sont imbriqués trop profondément.</translation>
    </message>
    <message>
        <source>a memory block has a negative length.</source>
        <translation>un bloc de mémoire a une longueur négative.</translation>
    </message>
    <message>
        <source>the layers hold far more pixels than the picture.</source>
        <translation>les calques contiennent bien plus de pixels que l&apos;image.</translation>
    </message>
    <message>
        <source>a memory block lies outside its parent.</source>
        <translation>un bloc de mémoire se trouve hors de son parent.</translation>
    </message>
    <message>
        <source>a layer&apos;s pixels are missing.</source>
        <translation>les pixels d&apos;un calque sont absents.</translation>
    </message>
    <message>
        <source>unknown pixel data format %1.</source>
        <translation>format de données de pixels %1 inconnu.</translation>
    </message>
    <message>
        <source>a chunk size of zero.</source>
        <translation>une taille de bloc nulle.</translation>
    </message>
    <message>
        <source>the pixel data is shorter than its block.</source>
        <translation>les données de pixels sont plus courtes que leur bloc.</translation>
    </message>
    <message>
        <source>the chunk number %1 is out of range.</source>
        <translation>le numéro de bloc %1 est hors limites.</translation>
    </message>
    <message>
        <source>the chunk %1 comes twice.</source>
        <translation>le bloc %1 apparaît deux fois.</translation>
    </message>
    <message>
        <source>the chunk %1 has the wrong size.</source>
        <translation>le bloc %1 n&apos;a pas la bonne taille.</translation>
    </message>
    <message>
        <source>the document has no layer list.</source>
        <translation>le document n&apos;a pas de liste de calques.</translation>
    </message>
    <message>
        <source>the layer count is out of range.</source>
        <translation>le nombre de calques est hors limites.</translation>
    </message>
    <message>
        <source>the layer %1 is missing.</source>
        <translation>le calque %1 est absent.</translation>
    </message>
    <message>
        <source>the layer %1 has no pixels.</source>
        <translation>le calque %1 n&apos;a aucun pixel.</translation>
    </message>
    <message>
        <source>the layer %1 is not the size of the picture.</source>
        <translation>le calque %1 n&apos;a pas la taille de l&apos;image.</translation>
    </message>
    <message>
        <source>the layer %1&apos;s rows are too short.</source>
        <translation>les lignes du calque %1 sont trop courtes.</translation>
    </message>
    <message>
        <source>not a Paint.NET document.</source>
        <translation>ce n&apos;est pas un document Paint.NET.</translation>
    </message>
    <message>
        <source>unknown document encoding.</source>
        <translation>encodage de document inconnu.</translation>
    </message>
    <message>
        <source>the file holds no document.</source>
        <translation>le fichier ne contient aucun document.</translation>
    </message>
    <message>
        <source>Paint.NET: %1</source>
        <translation>Paint.NET : %1</translation>
    </message>
    <message>
        <source>the member &quot;%1&quot; is missing.</source>
        <translation>le membre « %1 » est absent.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::PictureLimits</name>
    <message>
        <source>%1: the picture is too large (%2 × %3 pixels).</source>
        <translation>%1 : l&apos;image est trop grande (%2 × %3 pixels).</translation>
    </message>
    <message>
        <source>%1: the picture has no size (%2 × %3).</source>
        <translation>%1 : l&apos;image n&apos;a pas de taille (%2 × %3).</translation>
    </message>
    <message>
        <source>%1: the picture (%2 × %3 pixels) needs %4 MB, more than the %5 MB set aside for pictures.</source>
        <translation>%1 : l&apos;image (%2 × %3 pixels) demande %4 Mo, plus que les %5 Mo réservés aux images.</translation>
    </message>
    <message>
        <source>%1: not enough memory for a %2 × %3 picture.</source>
        <translation>%1 : pas assez de mémoire pour une image de %2 × %3.</translation>
    </message>
    <message>
        <source>%1: the picture is too large.</source>
        <translation>%1 : l&apos;image est trop grande.</translation>
    </message>
    <message>
        <source>%1: the file is truncated or damaged.</source>
        <translation>%1 : le fichier est tronqué ou endommagé.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::PictureLoader</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::PictureMetadata</name>
    <message>
        <source>The metadata cannot be written into %1: %2</source>
        <translation>Les métadonnées ne peuvent pas être écrites dans %1 : %2</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>l&apos;image</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::PixelMemoryBudget</name>
    <message>
        <source>%1: the picture needs %2 MB, more than the %3 MB set aside for pictures.</source>
        <translation>%1 : l&apos;image demande %2 Mo, plus que les %3 Mo réservés aux images.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::PngChunks</name>
    <message>
        <source>The picture data could not be compressed.</source>
        <translation>Les données de l&apos;image n&apos;ont pas pu être compressées.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::PngCodec</name>
    <message>
        <source>PNG: %1</source>
        <translation>PNG : %1</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::PsdCodec</name>
    <message>
        <source>PSD: %1 is not something this reader knows.</source>
        <translation>PSD : ce lecteur ne connaît pas %1.</translation>
    </message>
    <message>
        <source>PSD: not a Photoshop document.</source>
        <translation>PSD : ce n&apos;est pas un document Photoshop.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>la version %1</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>un fichier à %1 canaux</translation>
    </message>
    <message>
        <source>PSD: the picture has no size or an impossible one.</source>
        <translation>PSD : l&apos;image n&apos;a pas de taille ou une taille impossible.</translation>
    </message>
    <message>
        <source>a depth of %1 bits</source>
        <translation>une profondeur de %1 bits</translation>
    </message>
    <message>
        <source>colour mode %1</source>
        <translation>le mode de couleur %1</translation>
    </message>
    <message>
        <source>PSD: the colour mode needs more channels than the file has.</source>
        <translation>PSD : le mode de couleur demande plus de canaux que le fichier n&apos;en a.</translation>
    </message>
    <message>
        <source>PSD: the indexed picture has no palette.</source>
        <translation>PSD : l&apos;image indexée n&apos;a pas de palette.</translation>
    </message>
    <message>
        <source>compression %1</source>
        <translation>la compression %1</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::Resampler</name>
    <message>
        <source>Cannot resize the picture to %1 × %2.</source>
        <translation>Impossible de redimensionner l&apos;image en %1 × %2.</translation>
    </message>
    <message>
        <source>Not enough memory to resize the picture to %1 × %2.</source>
        <translation>Pas assez de mémoire pour redimensionner l&apos;image en %1 × %2.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::SvgRenderer</name>
    <message>
        <source>The SVG document &quot;%1&quot; cannot be read.</source>
        <translation>Le document SVG « %1 » ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The SVG document &quot;%1&quot; has no size of its own.</source>
        <translation>Le document SVG « %1 » n&apos;a pas de taille propre.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::TgaCodec</name>
    <message>
        <source>TGA: %1</source>
        <translation>TGA : %1</translation>
    </message>
    <message>
        <source>the header is incomplete.</source>
        <translation>l&apos;en-tête est incomplet.</translation>
    </message>
    <message>
        <source>unsupported picture type.</source>
        <translation>type d&apos;image non pris en charge.</translation>
    </message>
    <message>
        <source>unsupported pixel depth.</source>
        <translation>profondeur de pixel non prise en charge.</translation>
    </message>
    <message>
        <source>unsupported colour map.</source>
        <translation>table de couleurs non prise en charge.</translation>
    </message>
    <message>
        <source>the compressed data ends early.</source>
        <translation>les données compressées se terminent trop tôt.</translation>
    </message>
    <message>
        <source>TGA: the picture is empty or larger than Targa allows.</source>
        <translation>TGA : l&apos;image est vide ou plus grande que Targa ne le permet.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::TiffCodec</name>
    <message>
        <source>TIFF: %1</source>
        <translation>TIFF : %1</translation>
    </message>
    <message>
        <source>the picture cannot be read.</source>
        <translation>l&apos;image ne peut pas être lue.</translation>
    </message>
    <message>
        <source>TIFF: the picture is empty.</source>
        <translation>TIFF : l&apos;image est vide.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::TilePyramid</name>
    <message>
        <source>Cannot read %1</source>
        <translation>Impossible de lire « %1 »</translation>
    </message>
    <message>
        <source>%1 is not a picture that can be read in parts</source>
        <translation>%1 n&apos;est pas une image lisible par parties</translation>
    </message>
    <message>
        <source>Cannot make the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Cannot reduce the picture</source>
        <translation>Impossible de réduire l&apos;image</translation>
    </message>
    <message>
        <source>Cannot write a scratch file in %1</source>
        <translation>Impossible d&apos;écrire un fichier temporaire dans %1</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::TileSource</name>
    <message>
        <source>Cannot prepare the picture&apos;s tiles</source>
        <translation>Impossible de préparer les tuiles de l&apos;image</translation>
    </message>
    <message>
        <source>The picture&apos;s colours cannot be shown</source>
        <translation>Les couleurs de l&apos;image ne peuvent pas être affichées</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Impossible de lire « %1 »</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot prepare the picture&apos;s tiles: %1</source>
        <translation>Impossible de préparer les tuiles de l&apos;image : %1</translation>
    </message>
    <message>
        <source>Pictures this large cannot be saved as %1 files; choose JPEG, PNG, TIFF or WebP.</source>
        <translation>Des images aussi grandes ne peuvent pas être enregistrées en fichiers %1 ; choisissez JPEG, PNG, TIFF ou WebP.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire « %1 »</translation>
    </message>
    <message>
        <source>Cannot render the picture: %1</source>
        <translation>Impossible de dessiner l&apos;image : %1</translation>
    </message>
    <message>
        <source>The picture library could not start: %1</source>
        <translation>La bibliothèque d&apos;images n&apos;a pas pu démarrer : %1</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::WebpCodec</name>
    <message>
        <source>WebP: the animation cannot be read.</source>
        <translation>WebP : l&apos;animation ne peut pas être lue.</translation>
    </message>
    <message>
        <source>WebP: the animation holds no frame.</source>
        <translation>WebP : l&apos;animation ne contient aucune image.</translation>
    </message>
    <message>
        <source>WebP: the file is not a readable WebP picture.</source>
        <translation>WebP : le fichier n&apos;est pas une image WebP lisible.</translation>
    </message>
    <message>
        <source>WebP: the picture data is damaged.</source>
        <translation>WebP : les données de l&apos;image sont endommagées.</translation>
    </message>
    <message>
        <source>WebP: the picture is empty or larger than WebP allows.</source>
        <translation>WebP : l&apos;image est vide ou plus grande que WebP ne le permet.</translation>
    </message>
    <message>
        <source>WebP: the encoder failed.</source>
        <translation>WebP : l&apos;encodeur a échoué.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::WmfRenderer</name>
    <message>
        <source>WMF: not a Windows metafile.</source>
        <translation>WMF : ce n&apos;est pas un métafichier Windows.</translation>
    </message>
</context>
<context>
    <name>lumeno::media::MediaInfoRows</name>
    <message>
        <source>MediaInfo Status</source>
        <translation>État de MediaInfo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Library version</source>
        <translation>Version de la bibliothèque</translation>
    </message>
</context>
<context>
    <name>lumeno::media::MpvLibrary</name>
    <message>
        <source>MPV DLL miss function: %1
MPVLibLoaded()</source>
        <translation>Fonction manquante dans la bibliothèque MPV : %1
MPVLibLoaded()</translation>
    </message>
</context>
<context>
    <name>lumeno::media::PdfLoadError</name>
    <message>
        <source>No error</source>
        <translation>Aucune erreur</translation>
    </message>
    <message>
        <source>File not found or can&apos;t be opened</source>
        <translation>Fichier introuvable ou impossible à ouvrir</translation>
    </message>
    <message>
        <source>File is not a PDF document or is corrupted</source>
        <translation>Le fichier n&apos;est pas un document PDF ou il est endommagé</translation>
    </message>
    <message>
        <source>Password required oder invalid password</source>
        <translation>Mot de passe requis ou mot de passe incorrect</translation>
    </message>
    <message>
        <source>Security schema is not support</source>
        <translation>Schéma de sécurité non pris en charge</translation>
    </message>
    <message>
        <source>Page does not exist or data error</source>
        <translation>La page n&apos;existe pas ou erreur de données</translation>
    </message>
    <message>
        <source>Load XFA error</source>
        <translation>Erreur de chargement XFA</translation>
    </message>
    <message>
        <source>Layout XFA error</source>
        <translation>Erreur de mise en page XFA</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>lumeno::media::PdfPrinting</name>
    <message>
        <source>Printing on &quot;%1&quot; failed.</source>
        <translation>L&apos;impression sur « %1 » a échoué.</translation>
    </message>
</context>
<context>
    <name>lumeno::media::PdfReaderPage</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open a PDF document</source>
        <translation>Ouvrir un document PDF</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Next fit mode</source>
        <translation>Mode d&apos;ajustement suivant</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>lumeno::media::PlayerPage</name>
    <message>
        <source>Open a media file</source>
        <translation>Ouvrir un fichier média</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Supported Formats (*.wav *.mid *.mp3 *.avi *.dat *.flv *.mp4 *.mkv *.mov *.mpg *.swf *.webm *.wmv *.vob *.flac *.ogg *.oga *.ogv *.opus *.m4a *.m4v *.aac *.mpeg *.3gp)</source>
        <translation>Formats pris en charge (*.wav *.mid *.mp3 *.avi *.dat *.flv *.mp4 *.mkv *.mov *.mpg *.swf *.webm *.wmv *.vob *.flac *.ogg *.oga *.ogv *.opus *.m4a *.m4v *.aac *.mpeg *.3gp)</translation>
    </message>
    <message>
        <source>All Files (*);;</source>
        <translation>Tous les fichiers (*);;</translation>
    </message>
    <message>
        <source>Open media file</source>
        <translation>Ouvrir un fichier média</translation>
    </message>
</context>
<context>
    <name>lumeno::plugins::SettingsProgram</name>
    <message>
        <source>Failed to execute &quot;%1&quot;, error code: %2</source>
        <translation>Impossible d&apos;exécuter « %1 », code d&apos;erreur : %2</translation>
    </message>
</context>
<context>
    <name>lumeno::process::ToolRunner</name>
    <message>
        <source>Failed to execute %1 : %2</source>
        <translation>Impossible d&apos;exécuter %1 : %2</translation>
    </message>
</context>
<context>
    <name>lumeno::script::ControlObject</name>
    <message>
        <source>The settings panel&apos;s parent cannot change</source>
        <translation>Le parent du panneau de réglages ne peut pas changer</translation>
    </message>
    <message>
        <source>Type mismatch: Parent needs a control</source>
        <translation>Types incompatibles : Parent demande un contrôle</translation>
    </message>
    <message>
        <source>A control cannot be its own parent</source>
        <translation>Un contrôle ne peut pas être son propre parent</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indice de liste hors limites (%1)</translation>
    </message>
    <message>
        <source>Type mismatch: %1 needs a procedure</source>
        <translation>Types incompatibles : %1 demande une procédure</translation>
    </message>
    <message>
        <source>Access violation: the %1 was already destroyed</source>
        <translation>Violation d&apos;accès : %1 a déjà été détruit</translation>
    </message>
    <message>
        <source>Invalid number of parameters for &apos;%1&apos;</source>
        <translation>Nombre de paramètres incorrect pour « %1 »</translation>
    </message>
</context>
<context>
    <name>lumeno::script::FontObject</name>
    <message>
        <source>Access violation: the control was already destroyed</source>
        <translation>Violation d&apos;accès : le contrôle a déjà été détruit</translation>
    </message>
</context>
<context>
    <name>lumeno::script::FormControls</name>
    <message>
        <source>Invalid number of parameters for &apos;Create&apos;</source>
        <translation>Nombre de paramètres incorrect pour « Create »</translation>
    </message>
    <message>
        <source>There is no panel to create a %1 on</source>
        <translation>Aucun panneau sur lequel créer un %1</translation>
    </message>
</context>
<context>
    <name>lumeno::script::FormatText</name>
    <message>
        <source>Out of memory: the string is too long</source>
        <translation>Mémoire insuffisante : la chaîne est trop longue</translation>
    </message>
    <message>
        <source>Format &apos;%1&apos; invalid or incompatible with argument</source>
        <translation>Format « %1 » incorrect ou incompatible avec l&apos;argument</translation>
    </message>
</context>
<context>
    <name>lumeno::script::HostRoutines</name>
    <message>
        <source>A control is needed</source>
        <translation>Un contrôle est nécessaire</translation>
    </message>
    <message>
        <source>There is no panel to create a %1 on</source>
        <translation>Aucun panneau sur lequel créer un %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>lumeno::script::Interpreter</name>
    <message>
        <source>Unknown type &apos;%1&apos;</source>
        <translation>Type inconnu « %1 »</translation>
    </message>
    <message>
        <source>The script ran longer than its budget of %1 steps and was stopped</source>
        <translation>Le script a dépassé son budget de %1 étapes et a été arrêté</translation>
    </message>
    <message>
        <source>No script is compiled</source>
        <translation>Aucun script n&apos;est compilé</translation>
    </message>
    <message>
        <source>Unknown procedure</source>
        <translation>Procédure inconnue</translation>
    </message>
</context>
<context>
    <name>lumeno::script::InterpreterCalls</name>
    <message>
        <source>Class %1 cannot be created by a script</source>
        <translation>La classe %1 ne peut pas être créée par un script</translation>
    </message>
    <message>
        <source>Access violation: &apos;%1&apos; of a nil object</source>
        <translation>Violation d&apos;accès : « %1 » d&apos;un objet nil</translation>
    </message>
    <message>
        <source>Class %1 has no member &apos;%2&apos;</source>
        <translation>La classe %1 n&apos;a pas de membre « %2 »</translation>
    </message>
    <message>
        <source>Not a routine</source>
        <translation>Ce n&apos;est pas une routine</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a routine</source>
        <translation>« %1 » n&apos;est pas une routine</translation>
    </message>
    <message>
        <source>A type cast takes one value</source>
        <translation>Un transtypage prend une seule valeur</translation>
    </message>
    <message>
        <source>Unknown class member &apos;%1&apos;</source>
        <translation>Membre de classe inconnu « %1 »</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a method</source>
        <translation>« %1 » n&apos;est pas une méthode</translation>
    </message>
    <message>
        <source>Invalid number of parameters for &apos;%1&apos;</source>
        <translation>Nombre de paramètres incorrect pour « %1 »</translation>
    </message>
    <message>
        <source>Too many nested calls (more than %1); the script was stopped</source>
        <translation>Trop d&apos;appels imbriqués (plus de %1) ; le script a été arrêté</translation>
    </message>
    <message>
        <source>Types of actual and formal var parameters must be identical</source>
        <translation>Les types des paramètres var réels et formels doivent être identiques</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is declared forward but never defined</source>
        <translation>« %1 » est déclaré forward mais jamais défini</translation>
    </message>
</context>
<context>
    <name>lumeno::script::InterpreterConversions</name>
    <message>
        <source>Type mismatch: %1 where an integer is needed</source>
        <translation>Types incompatibles : %1 là où un entier est attendu</translation>
    </message>
    <message>
        <source>Type mismatch: %1 where a number is needed</source>
        <translation>Types incompatibles : %1 là où un nombre est attendu</translation>
    </message>
    <message>
        <source>Type mismatch: %1 where a Boolean is needed</source>
        <translation>Types incompatibles : %1 là où un Boolean est attendu</translation>
    </message>
    <message>
        <source>Type mismatch: %1 where a string is needed</source>
        <translation>Types incompatibles : %1 là où une chaîne est attendue</translation>
    </message>
    <message>
        <source>Type mismatch: %1 cannot be stored in a variable of type %2</source>
        <translation>Types incompatibles : %1 ne peut pas être stocké dans une variable de type %2</translation>
    </message>
    <message>
        <source>Type mismatch: %1 cannot be stored in a Char</source>
        <translation>Types incompatibles : %1 ne peut pas être stocké dans un Char</translation>
    </message>
    <message>
        <source>Type mismatch: %1 cannot be stored in a record</source>
        <translation>Types incompatibles : %1 ne peut pas être stocké dans un record</translation>
    </message>
    <message>
        <source>Type mismatch: %1 cannot be stored in an array</source>
        <translation>Types incompatibles : %1 ne peut pas être stocké dans un tableau</translation>
    </message>
    <message>
        <source>Type mismatch: arrays of different lengths</source>
        <translation>Types incompatibles : tableaux de longueurs différentes</translation>
    </message>
    <message>
        <source>Type mismatch: %1 where an object is needed</source>
        <translation>Types incompatibles : %1 là où un objet est attendu</translation>
    </message>
    <message>
        <source>Type mismatch: a %1 where a %2 is needed</source>
        <translation>Types incompatibles : %1 là où %2 est attendu</translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation>Transtypage de classe incorrect</translation>
    </message>
    <message>
        <source>Invalid class typecast: a %1 is no %2</source>
        <translation>Transtypage de classe incorrect : %1 n&apos;est pas %2</translation>
    </message>
</context>
<context>
    <name>lumeno::script::InterpreterExpressions</name>
    <message>
        <source>Type mismatch: cannot compare %1 with %2</source>
        <translation>Types incompatibles : impossible de comparer %1 avec %2</translation>
    </message>
    <message>
        <source>Type mismatch: objects have no order</source>
        <translation>Types incompatibles : les objets n&apos;ont pas d&apos;ordre</translation>
    </message>
    <message>
        <source>&apos;is&apos; needs a class name</source>
        <translation>« is » demande un nom de classe</translation>
    </message>
    <message>
        <source>&apos;is&apos; needs an object</source>
        <translation>« is » demande un objet</translation>
    </message>
    <message>
        <source>Out of memory: the string is too long</source>
        <translation>Mémoire insuffisante : la chaîne est trop longue</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <source>Unsupported operator</source>
        <translation>Opérateur non pris en charge</translation>
    </message>
    <message>
        <source>A range needs two ordinal values of one type</source>
        <translation>Un intervalle demande deux valeurs ordinales d&apos;un même type</translation>
    </message>
    <message>
        <source>The range is too large for a set</source>
        <translation>L&apos;intervalle est trop grand pour un ensemble</translation>
    </message>
    <message>
        <source>&apos;in&apos; needs a set</source>
        <translation>« in » demande un ensemble</translation>
    </message>
    <message>
        <source>Index %1 is out of range</source>
        <translation>L&apos;indice %1 est hors limites</translation>
    </message>
    <message>
        <source>Access violation: the object is nil</source>
        <translation>Violation d&apos;accès : l&apos;objet est nil</translation>
    </message>
    <message>
        <source>Class %1 has no default indexed property</source>
        <translation>La classe %1 n&apos;a pas de propriété indexée par défaut</translation>
    </message>
    <message>
        <source>Type mismatch: %1 cannot be indexed</source>
        <translation>Types incompatibles : %1 ne peut pas être indexé</translation>
    </message>
    <message>
        <source>Unknown field &apos;%1&apos;</source>
        <translation>Champ inconnu « %1 »</translation>
    </message>
    <message>
        <source>Unknown class member &apos;%1&apos;</source>
        <translation>Membre de classe inconnu « %1 »</translation>
    </message>
    <message>
        <source>Access violation: &apos;%1&apos; of a nil object</source>
        <translation>Violation d&apos;accès : « %1 » d&apos;un objet nil</translation>
    </message>
    <message>
        <source>Type mismatch: %1 has no field &apos;%2&apos;</source>
        <translation>Types incompatibles : %1 n&apos;a pas de champ « %2 »</translation>
    </message>
</context>
<context>
    <name>lumeno::script::InterpreterScopes</name>
    <message>
        <source>Unknown type &apos;%1&apos;</source>
        <translation>Type inconnu « %1 »</translation>
    </message>
    <message>
        <source>Array bounds %1..%2 are out of range</source>
        <translation>Les bornes de tableau %1..%2 sont hors limites</translation>
    </message>
    <message>
        <source>Unknown identifier &apos;%1&apos;</source>
        <translation>Identificateur inconnu « %1 »</translation>
    </message>
</context>
<context>
    <name>lumeno::script::InterpreterStatements</name>
    <message>
        <source>Re-raising an exception only works inside an exception handler</source>
        <translation>Relancer une exception ne fonctionne que dans un gestionnaire d&apos;exception</translation>
    </message>
    <message>
        <source>Only exception objects can be raised</source>
        <translation>Seuls des objets exception peuvent être levés</translation>
    </message>
    <message>
        <source>Exit with a value is only allowed in a function</source>
        <translation>Exit avec une valeur n&apos;est permis que dans une fonction</translation>
    </message>
    <message>
        <source>The loop variable must be of an ordinal type</source>
        <translation>La variable de boucle doit être d&apos;un type ordinal</translation>
    </message>
    <message>
        <source>&apos;with&apos; needs a record or an object</source>
        <translation>« with » demande un record ou un objet</translation>
    </message>
</context>
<context>
    <name>lumeno::script::InterpreterStorage</name>
    <message>
        <source>Unknown field &apos;%1&apos;</source>
        <translation>Champ inconnu « %1 »</translation>
    </message>
    <message>
        <source>Index %1 is out of range</source>
        <translation>L&apos;indice %1 est hors limites</translation>
    </message>
    <message>
        <source>Variable required</source>
        <translation>Variable requise</translation>
    </message>
    <message>
        <source>Cannot assign to &apos;%1&apos;</source>
        <translation>Impossible d&apos;affecter à « %1 »</translation>
    </message>
    <message>
        <source>Cannot assign to the constant &apos;%1&apos;</source>
        <translation>Impossible d&apos;affecter à la constante « %1 »</translation>
    </message>
    <message>
        <source>Access violation: &apos;%1&apos; of a nil object</source>
        <translation>Violation d&apos;accès : « %1 » d&apos;un objet nil</translation>
    </message>
    <message>
        <source>Class %1 has no writable property &apos;%2&apos;</source>
        <translation>La classe %1 n&apos;a pas de propriété « %2 » modifiable</translation>
    </message>
    <message>
        <source>Cannot assign to this element</source>
        <translation>Impossible d&apos;affecter à cet élément</translation>
    </message>
    <message>
        <source>Cannot assign to this expression</source>
        <translation>Impossible d&apos;affecter à cette expression</translation>
    </message>
</context>
<context>
    <name>lumeno::script::Lexer</name>
    <message>
        <source>end of text</source>
        <translation>fin du texte</translation>
    </message>
    <message>
        <source>identifier</source>
        <translation>identificateur</translation>
    </message>
    <message>
        <source>integer</source>
        <translation>entier</translation>
    </message>
    <message>
        <source>number</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>string</source>
        <translation>chaîne</translation>
    </message>
    <message>
        <source>token</source>
        <translation>symbole</translation>
    </message>
    <message>
        <source>Unterminated comment</source>
        <translation>Commentaire non terminé</translation>
    </message>
    <message>
        <source>Unexpected character &apos;%1&apos;</source>
        <translation>Caractère inattendu « %1 »</translation>
    </message>
    <message>
        <source>Number too large</source>
        <translation>Nombre trop grand</translation>
    </message>
    <message>
        <source>Unterminated string</source>
        <translation>Chaîne non terminée</translation>
    </message>
    <message>
        <source>Invalid character code</source>
        <translation>Code de caractère incorrect</translation>
    </message>
</context>
<context>
    <name>lumeno::script::NameCheck</name>
    <message>
        <source>Duplicate identifier &apos;%1&apos;</source>
        <translation>Identificateur en double « %1 »</translation>
    </message>
    <message>
        <source>Unknown type &apos;%1&apos;</source>
        <translation>Type inconnu « %1 »</translation>
    </message>
    <message>
        <source>Cannot assign to &apos;%1&apos;</source>
        <translation>Impossible d&apos;affecter à « %1 »</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is only allowed in a loop</source>
        <translation>« %1 » n&apos;est permis que dans une boucle</translation>
    </message>
    <message>
        <source>Exit with a value is only allowed in a function</source>
        <translation>Exit avec une valeur n&apos;est permis que dans une fonction</translation>
    </message>
    <message>
        <source>Invalid number of parameters for &apos;%1&apos;</source>
        <translation>Nombre de paramètres incorrect pour « %1 »</translation>
    </message>
    <message>
        <source>Unknown identifier &apos;%1&apos;</source>
        <translation>Identificateur inconnu « %1 »</translation>
    </message>
</context>
<context>
    <name>lumeno::script::Parser</name>
    <message>
        <source>Nesting too deep</source>
        <translation>Imbrication trop profonde</translation>
    </message>
    <message>
        <source>%1 expected but %2 found</source>
        <translation>%1 attendu mais %2 trouvé</translation>
    </message>
    <message>
        <source>identifier</source>
        <translation>identificateur</translation>
    </message>
    <message>
        <source>unit name</source>
        <translation>nom d&apos;unité</translation>
    </message>
    <message>
        <source>end of text</source>
        <translation>fin du texte</translation>
    </message>
    <message>
        <source>&apos;procedure&apos; or &apos;function&apos;</source>
        <translation>« procedure » ou « function »</translation>
    </message>
    <message>
        <source>&apos;begin&apos;</source>
        <translation>« begin »</translation>
    </message>
    <message>
        <source>Constant expression expected</source>
        <translation>Expression constante attendue</translation>
    </message>
    <message>
        <source>type</source>
        <translation>type</translation>
    </message>
    <message>
        <source>&apos;;&apos;</source>
        <translation>« ; »</translation>
    </message>
    <message>
        <source>&apos;to&apos; or &apos;downto&apos;</source>
        <translation>« to » ou « downto »</translation>
    </message>
    <message>
        <source>&apos;except&apos; or &apos;finally&apos;</source>
        <translation>« except » ou « finally »</translation>
    </message>
    <message>
        <source>statement</source>
        <translation>instruction</translation>
    </message>
    <message>
        <source>expression</source>
        <translation>expression</translation>
    </message>
    <message>
        <source>Index expected</source>
        <translation>Indice attendu</translation>
    </message>
</context>
<context>
    <name>lumeno::script::RuntimeLibrary</name>
    <message>
        <source>Out of memory: the string is too long</source>
        <translation>Mémoire insuffisante : la chaîne est trop longue</translation>
    </message>
    <message>
        <source>High and Low need an array or a string</source>
        <translation>High et Low demandent un tableau ou une chaîne</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n&apos;est pas une valeur entière correcte</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>« %1 » n&apos;est pas une valeur à virgule flottante correcte</translation>
    </message>
    <message>
        <source>SetLength: %1 is out of range</source>
        <translation>SetLength : %1 est hors limites</translation>
    </message>
    <message>
        <source>SetLength needs a dynamic array</source>
        <translation>SetLength demande un tableau dynamique</translation>
    </message>
    <message>
        <source>Chr: %1 is out of range</source>
        <translation>Chr : %1 est hors limites</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argument incorrect pour l&apos;encodage de date</translation>
    </message>
    <message>
        <source>Invalid number of parameters for &apos;Create&apos;</source>
        <translation>Nombre de paramètres incorrect pour « Create »</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération à virgule flottante incorrecte</translation>
    </message>
</context>
<context>
    <name>lumeno::script::SettingsScript</name>
    <message>
        <source>%1: line %2, column %3: %4</source>
        <translation>%1 : ligne %2, colonne %3 : %4</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1 : ligne %2 : %3</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>Unknown procedure</source>
        <translation>Procédure inconnue</translation>
    </message>
</context>
<context>
    <name>lumeno::script::StringListObject</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indice de liste hors limites (%1)</translation>
    </message>
    <message>
        <source>Invalid number of parameters for &apos;%1&apos;</source>
        <translation>Nombre de paramètres incorrect pour « %1 »</translation>
    </message>
    <message>
        <source>Out of memory: the list is too long</source>
        <translation>Mémoire insuffisante : la liste est trop longue</translation>
    </message>
</context>
<context>
    <name>lumeno::shell::AppPanel</name>
    <message>
        <source>Recent files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>No file opened yet.</source>
        <translation>Aucun fichier ouvert pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Batch Rename/Conversion</source>
        <translation>Renommage/conversion par lots</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Rechercher une mise à jour</translation>
    </message>
    <message>
        <source>Lumeno Home Page</source>
        <translation>Site web de Lumeno</translation>
    </message>
    <message>
        <source>Lumeno Help and Support</source>
        <translation>Aide et assistance Lumeno</translation>
    </message>
    <message>
        <source>Lumeno Documentation</source>
        <translation>Documentation de Lumeno</translation>
    </message>
    <message>
        <source>Lumeno Revision History</source>
        <translation>Historique des versions de Lumeno</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <source>WWW:</source>
        <translation>Web :</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>Courriel :</translation>
    </message>
</context>
<context>
    <name>lumeno::shell::CommandLine</name>
    <message>
        <source>usage: lumeno2 [options] [FILE]
       lumeno2 --reuse FILE...
Shows, organises and converts pictures.

  FILE                 open this file in the image view
  -f FILE, --file=FILE, --filename=FILE
                       the same; it wins over a bare FILE
  --reuse FILE...      hand the files to the window already open, if one
                       is (and the settings allow it), else open them here
  -d, --debug          print diagnostic lines on standard output
  -h, --help           show this help and end
  --version            show the version and end</source>
        <translation>utilisation : lumeno2 [options] [FICHIER]
       lumeno2 --reuse FICHIER...
Affiche, organise et convertit des images.

  FICHIER              ouvrir ce fichier dans la visionneuse
  -f FICHIER, --file=FICHIER, --filename=FICHIER
                       la même chose ; l&apos;emporte sur un FICHIER seul
  --reuse FICHIER...   confier les fichiers à la fenêtre déjà ouverte, s&apos;il y en a une
                       (et si les réglages le permettent), sinon les ouvrir ici
  -d, --debug          afficher des lignes de diagnostic sur la sortie standard
  -h, --help           afficher cette aide et terminer
  --version            afficher la version et terminer</translation>
    </message>
    <message>
        <source>lumeno2: no display to show windows on (DISPLAY is not set).
Start it inside a desktop session, or on a virtual one: xvfb-run -a scripts/run
</source>
        <translation>lumeno2 : aucun affichage pour montrer des fenêtres (DISPLAY n&apos;est pas défini).
Lancez-le dans une session de bureau, ou dans une session virtuelle : xvfb-run -a scripts/run
</translation>
    </message>
</context>
<context>
    <name>lumeno::shell::FileOpener</name>
    <message>
        <source>FreeImage library not found</source>
        <translation>Bibliothèque FreeImage introuvable</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
</context>
<context>
    <name>lumeno::shell::ImageViewSettingsForm</name>
    <message>
        <source>Turn photos upright by their EXIF orientation</source>
        <translation>Redresser les photos selon leur orientation EXIF</translation>
    </message>
    <message>
        <source>After the last picture of a folder, go on with the first</source>
        <translation>Après la dernière image d&apos;un dossier, reprendre à la première</translation>
    </message>
    <message>
        <source>Slide show interval:</source>
        <translation>Intervalle du diaporama :</translation>
    </message>
    <message>
        <source>Preload memory:</source>
        <translation>Mémoire de préchargement :</translation>
    </message>
</context>
<context>
    <name>lumeno::shell::MainWindow</name>
    <message>
        <source>How do you want to open this file?</source>
        <translation>Comment voulez-vous ouvrir ce fichier ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>All Files (*);;AVIF (*.avif);;Bitmap (*.bmp);;JPEG (*.jpeg *.jpg);;Portable Network Graphic (*.png);;RAW (*.dng *.cr2 *.cr3 *.crw *.nef *.arw *.srf *.sr2 *.pef *.srw *.raf *.erf *.kdc *.mrw *.orf *.rw2);;Scalable Vector Graphics (*.svg);;Tagged Image File Format (*.tif *.tiff);;Graphics Interchange Format (*.gif);;WebP (*.webp);;HEIF (*.heic *.heif *.hif);;JPEG XL (*.jxl);;Icons Library (*.dll *.exe *.icl *.cpl);;Truevision Targa files (*.tga *.targa *.tpic)</source>
        <translation>Tous les fichiers (*);;AVIF (*.avif);;Bitmap (*.bmp);;JPEG (*.jpeg *.jpg);;Portable Network Graphic (*.png);;RAW (*.dng *.cr2 *.cr3 *.crw *.nef *.arw *.srf *.sr2 *.pef *.srw *.raf *.erf *.kdc *.mrw *.orf *.rw2);;Scalable Vector Graphics (*.svg);;Tagged Image File Format (*.tif *.tiff);;Graphics Interchange Format (*.gif);;WebP (*.webp);;HEIF (*.heic *.heif *.hif);;JPEG XL (*.jxl);;Bibliothèques d&apos;icônes (*.dll *.exe *.icl *.cpl);;Fichiers Truevision Targa (*.tga *.targa *.tpic)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Ouvrir un PDF</translation>
    </message>
</context>
<context>
    <name>lumeno::shell::SettingsPage</name>
    <message>
        <source>Move deleted files to the trash</source>
        <translation>Mettre les fichiers supprimés à la corbeille</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>La langue change au prochain démarrage.</translation>
    </message>
    <message>
        <source>Start and Exit</source>
        <translation>Démarrage et sortie</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Chemins</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Default View:</source>
        <translation>Vue par défaut :</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorateur</translation>
    </message>
    <message>
        <source>Image View</source>
        <translation>Visionneuse</translation>
    </message>
    <message>
        <source>Configuration File:</source>
        <translation>Fichier de configuration :</translation>
    </message>
    <message>
        <source>Show thumbnails in icon views</source>
        <translation>Afficher des vignettes dans les vues en icônes</translation>
    </message>
    <message>
        <source>Thumbnail memory:</source>
        <translation>Mémoire des vignettes :</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Plugin name</source>
        <translation>Nom du module</translation>
    </message>
    <message>
        <source>Plugin File</source>
        <translation>Fichier du module</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Read Settings</source>
        <translation>Lire les réglages</translation>
    </message>
    <message>
        <source>About plugin</source>
        <translation>À propos du module</translation>
    </message>
    <message>
        <source>Select a plugin in the list first.</source>
        <translation>Choisissez d&apos;abord un module dans la liste.</translation>
    </message>
    <message>
        <source>Plugin settings</source>
        <translation>Réglages du module</translation>
    </message>
    <message>
        <source>The plugin &quot;%1&quot; has no settings.</source>
        <translation>Le module « %1 » n&apos;a pas de réglages.</translation>
    </message>
    <message>
        <source>Script settings pages are not available here.</source>
        <translation>Les pages de réglages par script ne sont pas disponibles ici.</translation>
    </message>
    <message>
        <source>Unknown procedure</source>
        <translation>Procédure inconnue</translation>
    </message>
    <message>
        <source>Keep the original in the trash when saving over a picture</source>
        <translation>Garder l&apos;original dans la corbeille en enregistrant par-dessus une image</translation>
    </message>
    <message>
        <source>Show the splash screen at start</source>
        <translation>Afficher l&apos;écran d&apos;accueil au démarrage</translation>
    </message>
    <message>
        <source>Open files from the desktop in the window already open</source>
        <translation>Ouvrir les fichiers du bureau dans la fenêtre déjà ouverte</translation>
    </message>
</context>
<context>
    <name>lumeno::shell::TitleBar</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Image View</source>
        <translation>Visionneuse</translation>
    </message>
    <message>
        <source>Explorer View</source>
        <translation>Explorateur</translation>
    </message>
    <message>
        <source>QR Code Generator</source>
        <translation>Générateur de QR Code</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation>Capture d&apos;écran</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>PDF Reader</source>
        <translation>Lecteur PDF</translation>
    </message>
    <message>
        <source>Web Album Creator</source>
        <translation>Créateur d&apos;album web</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>lumeno::shell::WindowChrome</name>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
</context>
<context>
    <name>lumeno::tools::QrCodeView</name>
    <message>
        <source>QR Code</source>
        <translation>QR Code</translation>
    </message>
</context>
<context>
    <name>lumeno::tools::QrSymbol</name>
    <message>
        <source>Type the text for the QR Code first.</source>
        <translation>Saisissez d&apos;abord le texte du QR Code.</translation>
    </message>
    <message>
        <source>The text is too long for a QR Code: %1 bytes in UTF-8, more than one QR Code holds (at most %2 bytes of ordinary text).</source>
        <translation>Le texte est trop long pour un QR Code : %1 octets en UTF-8, plus que ce que contient un QR Code (au plus %2 octets de texte ordinaire).</translation>
    </message>
    <message>
        <source>The QR Code could not be made from this text.</source>
        <translation>Le QR Code n&apos;a pas pu être créé à partir de ce texte.</translation>
    </message>
</context>
<context>
    <name>lumeno::tools::QrWindow</name>
    <message>
        <source>Lumeno QR Generator</source>
        <translation>Générateur de QR Code Lumeno</translation>
    </message>
    <message>
        <source>QR Code Text:</source>
        <translation>Texte du QR Code :</translation>
    </message>
    <message>
        <source>Create QR Code</source>
        <translation>Créer le QR Code</translation>
    </message>
    <message>
        <source>Save QR Code As...</source>
        <translation>Enregistrer le QR Code sous...</translation>
    </message>
    <message>
        <source>Save QR Code As</source>
        <translation>Enregistrer le QR Code sous</translation>
    </message>
    <message>
        <source>SVG (*.svg)</source>
        <translation>SVG (*.svg)</translation>
    </message>
</context>
<context>
    <name>lumeno::update::UpdateCheck</name>
    <message>
        <source>The download address is not a web address: %1</source>
        <translation>L&apos;adresse de téléchargement n&apos;est pas une adresse web : %1</translation>
    </message>
</context>
<context>
    <name>lumeno::update::UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Une mise à jour est disponible.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Whats new?</source>
        <translation>Quoi de neuf ?</translation>
    </message>
    <message>
        <source>Would you like to download and install this update?</source>
        <translation>Voulez-vous télécharger et installer cette mise à jour ?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>lumeno::update::UpdateDocument</name>
    <message>
        <source>%1 (line %2, column %3)</source>
        <translation>%1 (ligne %2, colonne %3)</translation>
    </message>
</context>
<context>
    <name>lumeno::update::UpdateFetch</name>
    <message>
        <source>Not a web address: %1</source>
        <translation>Pas une adresse web : %1</translation>
    </message>
    <message>
        <source>The update document is too large.</source>
        <translation>Le document de mise à jour est trop grand.</translation>
    </message>
</context>
<context>
    <name>lumeno::view::AvifOptionsDialog</name>
    <message>
        <source>AVIF Settings</source>
        <translation>Réglages AVIF</translation>
    </message>
    <message>
        <source>AVIF is written without options.</source>
        <translation>AVIF s&apos;écrit sans options.</translation>
    </message>
</context>
<context>
    <name>lumeno::view::BusyWork</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>lumeno::view::CropTool</name>
    <message>
        <source>Crop</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Proportions :</translation>
    </message>
    <message>
        <source>Cut the picture to the frame (Enter)</source>
        <translation>Recadrer l&apos;image sur le cadre (Entrée)</translation>
    </message>
    <message>
        <source>Leave cropping (Esc)</source>
        <translation>Quitter le recadrage (Échap)</translation>
    </message>
    <message>
        <source>Drag a frame over the picture</source>
        <translation>Tracez un cadre sur l&apos;image</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 pixels</translation>
    </message>
</context>
<context>
    <name>lumeno::view::FormatOptionsDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>lumeno::view::IconViewerPage</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Icons in file:</source>
        <translation>Icônes du fichier :</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>Indice :</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>Icon (*.ico);;DLL (*.dll);;Applications (*.exe);;Icons library (*.icl);;Control Panel Applet (*.cpl);;All files (*)</source>
        <translation>Icône (*.ico);;DLL (*.dll);;Applications (*.exe);;Bibliothèque d&apos;icônes (*.icl);;Module du panneau de configuration (*.cpl);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Icons (*.ico)</source>
        <translation>Icônes (*.ico)</translation>
    </message>
    <message>
        <source>Open existing File</source>
        <translation>Ouvrir un fichier existant</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
</context>
<context>
    <name>lumeno::view::ImageViewPage</name>
    <message>
        <source>slide show</source>
        <translation>diaporama</translation>
    </message>
    <message>
        <source>The pasted picture is not the file&apos;s; use Save as to keep it.</source>
        <translation>L&apos;image collée n&apos;est pas celle du fichier ; utilisez « Enregistrer sous » pour la garder.</translation>
    </message>
    <message>
        <source>Save or undo the edits first; saving them makes the photo upright too.</source>
        <translation>Enregistrez ou annulez d&apos;abord les modifications ; les enregistrer redresse aussi la photo.</translation>
    </message>
</context>
<context>
    <name>lumeno::view::ImageViewToolBar</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Scroll Bars</source>
        <translation>Barres de défilement</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Pivoter à gauche</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Pivoter à droite</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Numériser</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>Liste des fichiers</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save the edits into the file (Ctrl+S)</source>
        <translation>Enregistrer les modifications dans le fichier (Ctrl+S)</translation>
    </message>
    <message>
        <source>Crop (X)</source>
        <translation>Recadrer (X)</translation>
    </message>
    <message>
        <source>Resize...</source>
        <translation>Redimensionner...</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Annuler (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Rétablir (Ctrl+Maj+Z)</translation>
    </message>
</context>
<context>
    <name>lumeno::view::JngOptionsDialog</name>
    <message>
        <source>JNG Settings</source>
        <translation>Réglages JNG</translation>
    </message>
</context>
<context>
    <name>lumeno::view::JpegDataOptionsDialog</name>
    <message>
        <source>Compresion level</source>
        <translation>Niveau de compression</translation>
    </message>
    <message>
        <source>Save as progressive</source>
        <translation>Enregistrer en progressif</translation>
    </message>
</context>
<context>
    <name>lumeno::view::JpegOptionsDialog</name>
    <message>
        <source>JPEG Settings</source>
        <translation>Réglages JPEG</translation>
    </message>
    <message>
        <source>Compresion level</source>
        <translation>Niveau de compression</translation>
    </message>
    <message>
        <source>Save as grayscale</source>
        <translation>Enregistrer en niveaux de gris</translation>
    </message>
    <message>
        <source>Save as progressive</source>
        <translation>Enregistrer en progressif</translation>
    </message>
</context>
<context>
    <name>lumeno::view::JxlOptionsDialog</name>
    <message>
        <source>JPEG XL Settings</source>
        <translation>Réglages JPEG XL</translation>
    </message>
</context>
<context>
    <name>lumeno::view::MngOptionsDialog</name>
    <message>
        <source>MNG Settings</source>
        <translation>Réglages MNG</translation>
    </message>
</context>
<context>
    <name>lumeno::view::PictureEditing</name>
    <message>
        <source>Working...</source>
        <translation>Traitement...</translation>
    </message>
    <message>
        <source>Edited picture</source>
        <translation>Image modifiée</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has edits that are not saved.</source>
        <translation>« %1 » a des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>Save them into the file, discard them, or stay on the picture?</source>
        <translation>Les enregistrer dans le fichier, les abandonner, ou rester sur l&apos;image ?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Rester</translation>
    </message>
</context>
<context>
    <name>lumeno::view::PictureMenu</name>
    <message>
        <source>Open with...</source>
        <translation>Ouvrir avec...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Pivoter à gauche</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Pivoter à droite</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Make upright losslessly</source>
        <translation>Redresser sans perte</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save into the file</source>
        <translation>Enregistrer dans le fichier</translation>
    </message>
</context>
<context>
    <name>lumeno::view::PnmOptionsDialog</name>
    <message>
        <source>PNM Settings</source>
        <translation>Réglages PNM</translation>
    </message>
    <message>
        <source>ASCII / Binary</source>
        <translation>ASCII / binaire</translation>
    </message>
</context>
<context>
    <name>lumeno::view::PrintPage</name>
    <message>
        <source>No printer is set up. Add one in your system&apos;s printer settings (CUPS: http://localhost:631).</source>
        <translation>Aucune imprimante n&apos;est configurée. Ajoutez-en une dans les réglages d&apos;impression du système (CUPS : http://localhost:631).</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Print size</source>
        <translation>Taille d&apos;impression</translation>
    </message>
    <message>
        <source>Stretch to page</source>
        <translation>Étirer à la page</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Best fit to page</source>
        <translation>Ajuster au mieux à la page</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed.</source>
        <translation>L&apos;impression sur « %1 » a échoué.</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Préparation...</translation>
    </message>
</context>
<context>
    <name>lumeno::view::QualityOptionsDialog</name>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Sans perte</translation>
    </message>
</context>
<context>
    <name>lumeno::view::ResizeDialog</name>
    <message>
        <source>Keep the aspect ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Present size:</source>
        <translation>Taille actuelle :</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 pixels</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unité :</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>New size:</source>
        <translation>Nouvelle taille :</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
</context>
<context>
    <name>lumeno::view::SaveAs</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Il n&apos;y a aucune image à enregistrer.</translation>
    </message>
    <message>
        <source>Save-as format %1 does not exist.</source>
        <translation>Le format d&apos;enregistrement %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Enregistrement...</translation>
    </message>
</context>
<context>
    <name>lumeno::view::ScanPage</name>
    <message>
        <source>Scan</source>
        <translation>Numériser</translation>
    </message>
    <message>
        <source>Select source</source>
        <translation>Choisir la source</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Image type</source>
        <translation>Type d&apos;image</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Acquire</source>
        <translation>Acquérir</translation>
    </message>
    <message>
        <source>ShowUI</source>
        <translation>Afficher l&apos;interface</translation>
    </message>
    <message>
        <source>SANE, the scanner interface, is not installed (%1 cannot be loaded).</source>
        <translation>SANE, l&apos;interface des scanners, n&apos;est pas installé (%1 ne peut pas être chargé).</translation>
    </message>
    <message>
        <source>No scanner was found.</source>
        <translation>Aucun scanner n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Numérisation...</translation>
    </message>
</context>
<context>
    <name>lumeno::view::ScanPaperSizes</name>
    <message>
        <source>Full Scanner size</source>
        <translation>Taille totale du scanner</translation>
    </message>
</context>
<context>
    <name>lumeno::view::ScannerSession</name>
    <message>
        <source>Black &amp; White</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>Gray scale</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Color (RGB)</source>
        <translation>Couleur (RVB)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Unknown%1</source>
        <translation>Inconnu%1</translation>
    </message>
    <message>
        <source>The scanner delivered no picture.</source>
        <translation>Le scanner n&apos;a fourni aucune image.</translation>
    </message>
    <message>
        <source>The scanner&apos;s picture format is not supported.</source>
        <translation>Le format d&apos;image du scanner n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>The scanner&apos;s colour depth of %1 bits is not supported.</source>
        <translation>La profondeur de couleur de %1 bits du scanner n&apos;est pas prise en charge.</translation>
    </message>
    <message>
        <source>The scanner %1 cannot be opened: %2</source>
        <translation>Le scanner %1 ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <source>No scanner is selected.</source>
        <translation>Aucun scanner n&apos;est sélectionné.</translation>
    </message>
    <message>
        <source>The scanner failed: %1</source>
        <translation>Le scanner a échoué : %1</translation>
    </message>
</context>
<context>
    <name>lumeno::view::ViewerKeysDialog</name>
    <message>
        <source>Keys of the image view</source>
        <translation>Touches de la visionneuse</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Does</source>
        <translation>Action</translation>
    </message>
</context>
<context>
    <name>lumeno::view::WebpOptionsDialog</name>
    <message>
        <source>WEBP Settings</source>
        <translation>Réglages WEBP</translation>
    </message>
</context>
</TS>
