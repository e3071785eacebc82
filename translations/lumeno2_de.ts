<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CropFrame</name>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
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
        <translation>Von „%1“ kann keine Kopie im Papierkorb behalten werden: %2</translation>
    </message>
    <message>
        <source>it is not a file that can be read.</source>
        <translation>es ist keine lesbare Datei.</translation>
    </message>
    <message>
        <source>no free name in the trash.</source>
        <translation>im Papierkorb ist kein Name mehr frei.</translation>
    </message>
</context>
<context>
    <name>InPlaceSave</name>
    <message>
        <source>The picture was not saved: %1</source>
        <translation>Das Bild wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Es gibt kein Bild zum Speichern.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not saved and is unchanged: %2</source>
        <translation>„%1“ wurde nicht gespeichert und ist unverändert: %2</translation>
    </message>
    <message>
        <source>this format can only be written by Save as.</source>
        <translation>dieses Format kann nur über „Speichern unter“ geschrieben werden.</translation>
    </message>
    <message>
        <source>turning it upright losslessly would cut %1 pixel columns and %2 pixel rows from its edge.</source>
        <translation>verlustfreies Aufrichten würde %1 Pixelspalten und %2 Pixelzeilen vom Rand abschneiden.</translation>
    </message>
</context>
<context>
    <name>InPlaceSaving</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>The size of &quot;%1&quot; is not a multiple of its %2 × %3 pixel blocks, so saving it without loss cuts %4 columns and %5 rows of pixels off its edge.</source>
        <translation>Die Größe von „%1“ ist kein Vielfaches seiner Pixelblöcke von %2 × %3; verlustfreies Speichern schneidet daher %4 Pixelspalten und %5 Pixelzeilen vom Rand ab.</translation>
    </message>
    <message>
        <source>Trim the edge and keep the rest without loss, or re-encode the whole picture at its stored quality (%1)?</source>
        <translation>Den Rand abschneiden und den Rest verlustfrei behalten oder das ganze Bild in seiner gespeicherten Qualität (%1) neu kodieren?</translation>
    </message>
    <message>
        <source>Trim the edge and keep the rest without loss, or re-encode the whole picture?</source>
        <translation>Den Rand abschneiden und den Rest verlustfrei behalten oder das ganze Bild neu kodieren?</translation>
    </message>
    <message>
        <source>Trim the edge</source>
        <translation>Rand abschneiden</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>Neu kodieren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored in a format that loses detail; saving the edits encodes it again, which loses a little more.</source>
        <translation>„%1“ ist in einem verlustbehafteten Format gespeichert; beim Speichern der Bearbeitungen wird es neu kodiert, wodurch noch etwas mehr verloren geht.</translation>
    </message>
    <message>
        <source>Re-encode the picture and save it?</source>
        <translation>Das Bild neu kodieren und speichern?</translation>
    </message>
    <message>
        <source>Do not save</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written in its own format; use Save as to keep the edits.</source>
        <translation>„%1“ kann nicht in seinem eigenen Format geschrieben werden; verwenden Sie „Speichern unter“, um die Bearbeitungen zu behalten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored upright already.</source>
        <translation>„%1“ ist bereits aufrecht gespeichert.</translation>
    </message>
    <message>
        <source>Make upright losslessly</source>
        <translation>Verlustfrei aufrichten</translation>
    </message>
    <message>
        <source>The size of &quot;%1&quot; is not a multiple of its %2 × %3 pixel blocks, so turning it without loss cuts %4 columns and %5 rows of pixels off its edge.</source>
        <translation>Die Größe von „%1“ ist kein Vielfaches seiner Pixelblöcke von %2 × %3; verlustfreies Drehen schneidet daher %4 Pixelspalten und %5 Pixelzeilen vom Rand ab.</translation>
    </message>
    <message>
        <source>Trim the edge and turn the photo?</source>
        <translation>Den Rand abschneiden und das Foto drehen?</translation>
    </message>
    <message>
        <source>Do not turn</source>
        <translation>Nicht drehen</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lesen...</translation>
    </message>
</context>
<context>
    <name>LosslessJpeg</name>
    <message>
        <source>This is not a JPEG file that can be transformed losslessly: %1</source>
        <translation>Dies ist keine JPEG-Datei, die sich verlustfrei umwandeln lässt: %1</translation>
    </message>
    <message>
        <source>The JPEG file&apos;s colour subsampling is not one a lossless transform knows.</source>
        <translation>Die Farbunterabtastung der JPEG-Datei ist keiner verlustfreien Umwandlung bekannt.</translation>
    </message>
    <message>
        <source>Nothing of the picture would be left.</source>
        <translation>Vom Bild bliebe nichts übrig.</translation>
    </message>
    <message>
        <source>The JPEG file could not be transformed losslessly: %1</source>
        <translation>Die JPEG-Datei konnte nicht verlustfrei umgewandelt werden: %1</translation>
    </message>
</context>
<context>
    <name>SaveAs</name>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>ViewerKeys</name>
    <message>
        <source>Next picture</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Vorheriges Bild</translation>
    </message>
    <message>
        <source>First picture of the folder</source>
        <translation>Erstes Bild des Ordners</translation>
    </message>
    <message>
        <source>Last picture of the folder</source>
        <translation>Letztes Bild des Ordners</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual pixels (100 %)</source>
        <translation>Originalgröße (100 %)</translation>
    </message>
    <message>
        <source>Fit to the window</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>Vollbild ein/aus</translation>
    </message>
    <message>
        <source>Leave full screen and the slide show</source>
        <translation>Vollbild und Diashow beenden</translation>
    </message>
    <message>
        <source>Slide show on or off</source>
        <translation>Diashow ein/aus</translation>
    </message>
    <message>
        <source>Delete the file (after asking)</source>
        <translation>Datei löschen (mit Rückfrage)</translation>
    </message>
    <message>
        <source>Copy the picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>This list of keys</source>
        <translation>Diese Tastenübersicht</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>Next or previous picture</source>
        <translation>Nächstes oder vorheriges Bild</translation>
    </message>
    <message>
        <source>Ctrl+Wheel</source>
        <translation>Strg+Mausrad</translation>
    </message>
    <message>
        <source>Zoom at the pointer</source>
        <translation>Am Mauszeiger zoomen</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Doppelklick</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Ziehen</translation>
    </message>
    <message>
        <source>Move a zoomed picture</source>
        <translation>Vergrößertes Bild verschieben</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>Menu of the picture</source>
        <translation>Kontextmenü des Bildes</translation>
    </message>
    <message>
        <source>Turn clockwise</source>
        <translation>Im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Turn counter-clockwise</source>
        <translation>Gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Save the edits into the file</source>
        <translation>Die Bearbeitungen in die Datei speichern</translation>
    </message>
    <message>
        <source>Undo the last edit</source>
        <translation>Die letzte Bearbeitung rückgängig machen</translation>
    </message>
    <message>
        <source>Redo the edit undone last</source>
        <translation>Die zuletzt rückgängig gemachte Bearbeitung wiederherstellen</translation>
    </message>
    <message>
        <source>Crop: drag a frame, Enter crops, Esc leaves</source>
        <translation>Zuschneiden: einen Rahmen ziehen, Eingabe schneidet zu, Esc beendet</translation>
    </message>
</context>
<context>
    <name>lumeno::album::AlbumRun</name>
    <message>
        <source>No output folder.</source>
        <translation>Kein Ausgabeordner.</translation>
    </message>
    <message numerus="yes">
        <source>%n photos were left out of the album.</source>
        <translation>
            <numerusform>%n Foto wurde nicht ins Album übernommen.</numerusform>
            <numerusform>%n Fotos wurden nicht ins Album übernommen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Wird gestartet...</translation>
    </message>
    <message>
        <source>Copy files...</source>
        <translation>Dateien werden kopiert...</translation>
    </message>
    <message>
        <source>Thumbnail: %1 Status: Error (%2), left out of the album</source>
        <translation>Miniatur: %1 Status: Fehler (%2), nicht ins Album übernommen</translation>
    </message>
    <message>
        <source> Status: OK</source>
        <translation> Status: OK</translation>
    </message>
    <message>
        <source> Status: Error</source>
        <translation> Status: Fehler</translation>
    </message>
    <message>
        <source> Status: Error (location data not removed)</source>
        <translation> Status: Fehler (Standortdaten nicht entfernt)</translation>
    </message>
    <message>
        <source>Copy: </source>
        <translation>Kopieren: </translation>
    </message>
    <message>
        <source>Create Thumbnails...</source>
        <translation>Miniaturen werden erstellt...</translation>
    </message>
    <message>
        <source>The album stopped: %1</source>
        <translation>Albumerstellung abgebrochen: %1</translation>
    </message>
    <message>
        <source>Thumbnails created...</source>
        <translation>Miniaturen erstellt...</translation>
    </message>
    <message>
        <source>Create HTML...</source>
        <translation>HTML wird erstellt...</translation>
    </message>
    <message>
        <source>Web Album created! </source>
        <translation>Webalbum erstellt! </translation>
    </message>
</context>
<context>
    <name>lumeno::album::AlbumWizard</name>
    <message>
        <source>Lumeno Web Album Creator</source>
        <translation>Lumeno Webalbum-Assistent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>Text color:</source>
        <translation>Textfarbe:</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Add from disk</source>
        <translation>Vom Datenträger hinzufügen</translation>
    </message>
    <message>
        <source>Remove location data (GPS) from the copied photos</source>
        <translation>Standortdaten (GPS) aus den kopierten Fotos entfernen</translation>
    </message>
    <message>
        <source>Add pictures</source>
        <translation>Bilder hinzufügen</translation>
    </message>
    <message>
        <source>Graphic (*.png *.jpg *.webp *.PNG *.JPG *.WEBP)</source>
        <translation>Grafik (*.png *.jpg *.webp *.PNG *.JPG *.WEBP)</translation>
    </message>
</context>
<context>
    <name>lumeno::album::AlbumWorker</name>
    <message>
        <source>The album stopped: %1</source>
        <translation>Albumerstellung abgebrochen: %1</translation>
    </message>
    <message>
        <source>The album stopped.</source>
        <translation>Albumerstellung abgebrochen.</translation>
    </message>
</context>
<context>
    <name>lumeno::album::AssetArchive</name>
    <message>
        <source>Cannot unpack &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht entpackt werden: %2</translation>
    </message>
    <message>
        <source>it is missing or not a ZIP archive.</source>
        <translation>die Datei fehlt oder ist kein ZIP-Archiv.</translation>
    </message>
    <message>
        <source>an entry cannot be read.</source>
        <translation>ein Eintrag kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; would be written outside the folder.</source>
        <translation>der Eintrag „%1“ würde außerhalb des Ordners geschrieben.</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is too large.</source>
        <translation>der Eintrag „%1“ ist zu groß.</translation>
    </message>
    <message>
        <source>cannot create &quot;%1&quot;.</source>
        <translation>„%1“ kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; cannot be read.</source>
        <translation>der Eintrag „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is damaged.</source>
        <translation>der Eintrag „%1“ ist beschädigt.</translation>
    </message>
</context>
<context>
    <name>lumeno::batch::BatchWindow</name>
    <message>
        <source>OKR :: Lumeno2 :: BatchConverter</source>
        <translation>OKR :: Lumeno2 :: Stapelkonverter</translation>
    </message>
</context>
<context>
    <name>lumeno::batch::ConversionRun</name>
    <message>
        <source>%1: the new size %2 × %3 is not a picture</source>
        <translation>%1: die neue Größe %2 × %3 ergibt kein Bild</translation>
    </message>
    <message>
        <source>%1: output format %2 does not exist</source>
        <translation>%1: Ausgabeformat %2 existiert nicht</translation>
    </message>
    <message>
        <source>%1: refused: the output %2 would overwrite a source picture</source>
        <translation>%1: abgelehnt: die Ausgabe %2 würde ein Quellbild überschreiben</translation>
    </message>
    <message>
        <source>refused: it would overwrite a source picture</source>
        <translation>abgelehnt: ein Quellbild würde überschrieben</translation>
    </message>
    <message>
        <source>Conversion File: </source>
        <translation>Konvertierung: </translation>
    </message>
    <message>
        <source> - OK</source>
        <translation> - OK</translation>
    </message>
    <message>
        <source> - Error</source>
        <translation> - Fehler</translation>
    </message>
    <message>
        <source>Conversion cancelled after %1 of %2 files.</source>
        <translation>Konvertierung nach %1 von %2 Dateien abgebrochen.</translation>
    </message>
    <message>
        <source>re-encoded: a lossless turn would cut its edge</source>
        <translation>neu kodiert: verlustfreies Drehen würde den Rand abschneiden</translation>
    </message>
</context>
<context>
    <name>lumeno::batch::ConverterPage</name>
    <message>
        <source>Metadata</source>
        <translation>Metadaten</translation>
    </message>
    <message>
        <source>Keep metadata (EXIF, XMP, IPTC, colour profile)</source>
        <translation>Metadaten behalten (EXIF, XMP, IPTC, Farbprofil)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Set width and height</source>
        <translation>Breite und Höhe festlegen</translation>
    </message>
    <message>
        <source>Set long side to</source>
        <translation>Lange Seite auf</translation>
    </message>
    <message>
        <source>Set short side to</source>
        <translation>Kurze Seite auf</translation>
    </message>
    <message>
        <source>Set new size as percentage</source>
        <translation>Neue Größe in Prozent</translation>
    </message>
    <message>
        <source>Preserve aspect ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Wasserzeichen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Bitmap Files (*.bmp);;JPEG Files (*.jpeg *.jpg *.jpe *.jfif);;Tagged Image File Format Files (*.tif *.tiff);;Portable Network Graphics (*.png)</source>
        <translation>Bitmap-Dateien (*.bmp);;JPEG-Dateien (*.jpeg *.jpg *.jpe *.jfif);;Tagged Image File Format (*.tif *.tiff);;Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>Turn upright losslessly</source>
        <translation>Verlustfrei aufrichten</translation>
    </message>
    <message>
        <source>JPEG photos saved as JPEG at their own size (a new size as percentage of 100 × 100) and without watermark are turned as their EXIF orientation says without re-encoding them</source>
        <translation>JPEG-Fotos, die als JPEG in eigener Größe (neue Größe in Prozent: 100 × 100) und ohne Wasserzeichen gespeichert werden, werden nach ihrer EXIF-Ausrichtung gedreht, ohne sie neu zu kodieren</translation>
    </message>
</context>
<context>
    <name>lumeno::batch::FileListPage</name>
    <message>
        <source>Select Drive</source>
        <translation>Laufwerk wählen</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Dateien:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add All</source>
        <translation>Alle hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alle entfernen</translation>
    </message>
</context>
<context>
    <name>lumeno::batch::LogPage</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>lumeno::batch::OrganizeArguments</name>
    <message>
        <source>The output folder cannot be used for organizing: its name holds &quot;%1&quot;.</source>
        <translation>Der Ausgabeordner kann nicht zum Ordnen verwendet werden: sein Name enthält „%1“.</translation>
    </message>
    <message>
        <source>Choose the folder to organize first.</source>
        <translation>Wählen Sie zuerst den Ordner, der geordnet werden soll.</translation>
    </message>
</context>
<context>
    <name>lumeno::batch::OrganizePage</name>
    <message>
        <source>File Organize Options</source>
        <translation>Optionen zum Ordnen</translation>
    </message>
    <message>
        <source>Input Directory</source>
        <translation>Eingabeordner</translation>
    </message>
    <message>
        <source>Include files from subfolders</source>
        <translation>Dateien aus Unterordnern einbeziehen</translation>
    </message>
    <message>
        <source>Copy to new Directory(default - move)</source>
        <translation>In neuen Ordner kopieren (Standard: verschieben)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Ordner wählen</translation>
    </message>
</context>
<context>
    <name>lumeno::batch::PictureSteps</name>
    <message>
        <source>&quot;%1&quot; is a folder, not a picture.</source>
        <translation>„%1“ ist ein Ordner, kein Bild.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a camera RAW file and LibRaw (%2) cannot be loaded.</source>
        <translation>„%1“ ist eine Kamera-RAW-Datei, und LibRaw (%2) kann nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>lumeno::batch::RenamePage</name>
    <message>
        <source>File Rename Options</source>
        <translation>Optionen zum Umbenennen</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Custom ExifTool Command</source>
        <translation>Eigener ExifTool-Befehl</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation>Nummerierung</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Start from</source>
        <translation>Beginnen bei</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Schrittweite</translation>
    </message>
</context>
<context>
    <name>lumeno::batch::RenameSchemes</name>
    <message>
        <source>Choose a rename scheme first.</source>
        <translation>Wählen Sie zuerst ein Umbenennungsschema.</translation>
    </message>
</context>
<context>
    <name>lumeno::batch::RunControl</name>
    <message>
        <source>The conversion stopped: %1</source>
        <translation>Die Konvertierung wurde abgebrochen: %1</translation>
    </message>
    <message>
        <source>Conversion stopped at %1, which cannot be read: %2</source>
        <translation>Konvertierung bei %1 abgebrochen, die Datei kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read:
%2

The conversion stopped there. To convert the other pictures and log this one as an error, turn on &quot;Skip pictures that cannot be read&quot;.</source>
        <translation>%1 kann nicht gelesen werden:
%2

Die Konvertierung wurde dort abgebrochen. Um die übrigen Bilder zu konvertieren und dieses als Fehler zu protokollieren, aktivieren Sie „Nicht lesbare Bilder überspringen“.</translation>
    </message>
    <message>
        <source>Choose a tool in the &quot;Plugins:&quot; list first.</source>
        <translation>Wählen Sie zuerst ein Werkzeug in der Liste „Plugins:“.</translation>
    </message>
    <message>
        <source>Choose an output folder first.</source>
        <translation>Wählen Sie zuerst einen Ausgabeordner.</translation>
    </message>
</context>
<context>
    <name>lumeno::batch::SidePanel</name>
    <message>
        <source>Skip pictures that cannot be read</source>
        <translation>Nicht lesbare Bilder überspringen</translation>
    </message>
    <message>
        <source>Batch Mode</source>
        <translation>Stapelmodus</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Konvertierung</translation>
    </message>
    <message>
        <source>Rename Files</source>
        <translation>Dateien umbenennen</translation>
    </message>
    <message>
        <source>Rename All Files in Directory</source>
        <translation>Alle Dateien im Ordner umbenennen</translation>
    </message>
    <message>
        <source>Organize Files</source>
        <translation>Dateien ordnen</translation>
    </message>
    <message>
        <source>Plugins:</source>
        <translation>Plugins:</translation>
    </message>
    <message>
        <source>Output format:</source>
        <translation>Ausgabeformat:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Rename Options</source>
        <translation>Umbenennungsoptionen</translation>
    </message>
    <message>
        <source>Organize Options</source>
        <translation>Ordnungsoptionen</translation>
    </message>
    <message>
        <source>Output Dir:</source>
        <translation>Zielordner:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Ordner wählen</translation>
    </message>
</context>
<context>
    <name>lumeno::batch::ToolFileList</name>
    <message>
        <source>Cannot write the file list in %1</source>
        <translation>Die Dateiliste kann nicht in %1 geschrieben werden</translation>
    </message>
</context>
<context>
    <name>lumeno::cli::ConvertCommand</name>
    <message>
        <source>Try lumeno2-convert --help.</source>
        <translation>Weitere Informationen: lumeno2-convert --help.</translation>
    </message>
    <message>
        <source>--resize takes wh:W:H, long:N, short:N or percent:P:Q</source>
        <translation>--resize erwartet wh:W:H, long:N, short:N oder percent:P:Q</translation>
    </message>
    <message>
        <source>--resize: &quot;%1&quot; is not a size (0–%2)</source>
        <translation>--resize: &quot;%1&quot; ist keine Größe (0–%2)</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 erwartet einen Wert</translation>
    </message>
    <message>
        <source>unknown output format &quot;%1&quot;</source>
        <translation>unbekanntes Ausgabeformat &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--size takes W:H (1–100000 each)</source>
        <translation>--size erwartet W:H (je 1–100000)</translation>
    </message>
    <message>
        <source>--quality takes 1–100</source>
        <translation>--quality erwartet 1–100</translation>
    </message>
    <message>
        <source>--threads takes a positive number</source>
        <translation>--threads erwartet eine positive Zahl</translation>
    </message>
    <message>
        <source>--memory takes a positive number of megabytes</source>
        <translation>--memory erwartet eine positive Anzahl Megabyte</translation>
    </message>
    <message>
        <source>no input files</source>
        <translation>keine Eingabedateien</translation>
    </message>
    <message>
        <source>lumeno2-convert: unknown output format &quot;%1&quot;</source>
        <translation>lumeno2-convert: unbekanntes Ausgabeformat &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 of %2 files</source>
        <translation>%1 von %2 Dateien</translation>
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
        <translation>Aufruf: lumeno2-convert [Optionen] DATEI...
        lumeno2-convert --thumbnail GRÖSSE EINGABE AUSGABE
Konvertiert jedes Bild, das der Betrachter öffnet (die Rasterformate, die der Ersatzbibliothek,
Kamera-RAW über LibRaw, SVG), in ein Ausgabeformat, mit den Schritten Größe ändern und
Wasserzeichen des Stapelfensters. Die Ausgaben heißen wie die Eingaben, mit der neuen Endung.

  --out ORDNER         Ausgabeordner (Standard: der aktuelle Ordner)
  --format NAME|INDEX  bmp jpg png pcx ppm tif tga webp avif pbm pgm mng dds jng jxl oder
                       0-14;
                       außerdem gif und pnm (eine Netpbm-Pixmap in der Tiefe des Schreibers)
                       (Standard: das gespeicherte ImageFormat_Save)
  --resize wh:W:H | long:N | short:N | percent:P:Q   (Standard: Größe beibehalten)
  --keep-aspect        Seitenverhältnis beibehalten
  --size W:H           SVG-Eingaben in W x H zeichnen, Seitenverhältnis bleibt (Standard:
                       eigene Größe); SVG wird auf transparentem Hintergrund gezeichnet
  --text TEXT          Text-Wasserzeichen zeichnen (übrige Werte aus [Watermark])
  --watermark DATEI    Bild-Wasserzeichen zeichnen (Platzierung aus [Watermark])
  --quality N          Qualität des gewählten Formats statt der gespeicherten
  --threads N          zu verwendende Threads (Standard: alle Kerne)
  --memory MB          dekodierte Pixel, die alle Threads zusammen halten dürfen (Standard:
                       das gespeicherte Batch_Memory_MB, sonst ein Viertel des Speichers,
                       höchstens 4096)
  --progress           Fortschritt auf der Standardfehlerausgabe zeigen (Standard: nur in
                       einem Terminal)
  -q, --quiet          weder Protokollzeilen noch Fortschritt ausgeben; Fehler werden
                       weiterhin gezeigt
  --stop-on-error      den Lauf bei einer nicht lesbaren Datei beenden
  --strip              keine Metadaten schreiben: EXIF, XMP, IPTC und Farbprofil entfallen
                       (Standard: behalten, wie [BatchConverter] Batch_KeepMetadata festlegt)
  --upright-losslessly JPEG-Eingaben, die als JPEG geschrieben werden (ohne Größenänderung,
                       ohne Wasserzeichen), verlustfrei nach ihrer EXIF-Ausrichtung aufrichten
                       (Standard: wie [BatchConverter] Batch_TurnUprightLosslessly festlegt)
  --config DATEI       Einstellungsdatei (Standard: die Lumeno2.cfg des Benutzers)
  -h, --help           diese Hilfe zeigen und beenden
  --version            die Version zeigen und beenden
  --thumbnail GRÖSSE EINGABE AUSGABE
                       EINGABE als PNG von höchstens GRÖSSE Pixeln an der langen Seite
                       (1-4096) nach AUSGABE schreiben, wie der Betrachter es zeigt (was
                       Dateimanager über den installierten Miniaturersteller aufrufen);
                       keine andere Option ist damit erlaubt

Exit-Status: 0 alle Dateien konvertiert, 1 eine Datei schlug fehl oder der Lauf wurde
abgebrochen, 2 ungültige Argumente.</translation>
    </message>
</context>
<context>
    <name>lumeno::cli::ThumbnailCommand</name>
    <message>
        <source>--thumbnail takes SIZE INPUT OUTPUT</source>
        <translation>--thumbnail erwartet GRÖSSE EINGABE AUSGABE</translation>
    </message>
    <message>
        <source>--thumbnail: &quot;%1&quot; is not a size (1–%2)</source>
        <translation>--thumbnail: &quot;%1&quot; ist keine Größe (1–%2)</translation>
    </message>
    <message>
        <source>--thumbnail: &quot;%1&quot; is not a local file</source>
        <translation>--thumbnail: &quot;%1&quot; ist keine lokale Datei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no file</source>
        <translation>„%1“ ist keine Datei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture this program makes thumbnails of</source>
        <translation>Für „%1“ erstellt dieses Programm keine Miniaturen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs more memory than there is</source>
        <translation>„%1“ braucht mehr Speicher als vorhanden</translation>
    </message>
</context>
<context>
    <name>lumeno::controls::LoadingNote</name>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
</context>
<context>
    <name>lumeno::core::Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>lumeno::core::AtomicFile</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>zu viele Ebenen symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;.</source>
        <translation>Der Ordner „%1“ kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>no free temporary name</source>
        <translation>kein freier temporärer Name</translation>
    </message>
    <message>
        <source>the file could not be written completely</source>
        <translation>die Datei konnte nicht vollständig geschrieben werden</translation>
    </message>
</context>
<context>
    <name>lumeno::core::Dialogs</name>
    <message>
        <source>Select source</source>
        <translation>Quelle wählen</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Scanner options</source>
        <translation>Scanner-Optionen</translation>
    </message>
</context>
<context>
    <name>lumeno::core::DynamicLibrary</name>
    <message>
        <source>cannot load %1</source>
        <translation>%1 kann nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::DeleteQuestion</name>
    <message>
        <source>It goes to the trash, from where it can be restored.</source>
        <translation>Sie wird in den Papierkorb verschoben und kann von dort wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>They go to the trash, from where they can be restored.</source>
        <translation>Sie werden in den Papierkorb verschoben und können von dort wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Remove File</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <source>Remove File?</source>
        <translation>Datei löschen?</translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::EntryListModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::EntryOrder</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::ExifTablePage</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::ExplorerPage</name>
    <message>
        <source>Folders are not deleted.</source>
        <translation>Ordner werden nicht gelöscht.</translation>
    </message>
    <message>
        <source>Cannot delete %1.</source>
        <translation>%1 kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Small Icons</source>
        <translation>Kleine Symbole</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open with...</source>
        <translation>Öffnen mit...</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Show EXIF Information</source>
        <translation>EXIF-Informationen anzeigen</translation>
    </message>
    <message>
        <source>Show Media Information</source>
        <translation>Medieninformationen anzeigen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::FileCommands</name>
    <message>
        <source>A name cannot contain a path separator: %1</source>
        <translation>Ein Name darf kein Pfadtrennzeichen enthalten: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid name.</source>
        <translation>„%1“ ist kein gültiger Name.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: &quot;%2&quot; already exists.</source>
        <translation>„%1“ kann nicht umbenannt werden: „%2“ ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>„%1“ kann nicht in „%2“ umbenannt werden.</translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::FilePropertiesDialog</name>
    <message>
        <source> Properties</source>
        <translation> – Eigenschaften</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source> (%1 bytes)</source>
        <translation> (%1 Bytes)</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Erstellt:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Geändert:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Letzter Zugriff:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Berechtigungen:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Besitzer:</translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::FolderEntryModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::OsServices</name>
    <message>
        <source>Local Drive</source>
        <translation>Lokales Laufwerk</translation>
    </message>
    <message>
        <source>Optical Drive</source>
        <translation>Optisches Laufwerk</translation>
    </message>
    <message>
        <source>Removable Drive</source>
        <translation>Wechseldatenträger</translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation>Netzlaufwerk</translation>
    </message>
    <message>
        <source>Ram Disk</source>
        <translation>RAM-Disk</translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::QuickInfo</name>
    <message>
        <source>Unknown (%1)</source>
        <translation>Unbekannt (%1)</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nicht definiert</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Program AE</source>
        <translation>Programmautomatik</translation>
    </message>
    <message>
        <source>Aperture-priority AE</source>
        <translation>Blendenvorwahl</translation>
    </message>
    <message>
        <source>Shutter speed priority AE</source>
        <translation>Zeitvorwahl</translation>
    </message>
    <message>
        <source>Creative (slow speed)</source>
        <translation>Kreativ (lange Belichtungszeit)</translation>
    </message>
    <message>
        <source>Action (high speed)</source>
        <translation>Action (kurze Belichtungszeit)</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>Bulb</source>
        <translation>Bulb</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Center-weighted average</source>
        <translation>Mittenbetont</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Spot</translation>
    </message>
    <message>
        <source>Multi-spot</source>
        <translation>Multi-Spot</translation>
    </message>
    <message>
        <source>Multi-segment</source>
        <translation>Mehrfeld</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Selektiv</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>No flash</source>
        <translation>Kein Blitz</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>Ausgelöst</translation>
    </message>
    <message>
        <source>Fired; return not detected</source>
        <translation>Ausgelöst; Reflexion nicht erkannt</translation>
    </message>
    <message>
        <source>Fired; return detected</source>
        <translation>Ausgelöst; Reflexion erkannt</translation>
    </message>
    <message>
        <source>On; did not fire</source>
        <translation>Ein; nicht ausgelöst</translation>
    </message>
    <message>
        <source>On; fired</source>
        <translation>Ein; ausgelöst</translation>
    </message>
    <message>
        <source>On; return not detected</source>
        <translation>Ein; Reflexion nicht erkannt</translation>
    </message>
    <message>
        <source>On; return detected</source>
        <translation>Ein; Reflexion erkannt</translation>
    </message>
    <message>
        <source>Off; did not fire</source>
        <translation>Aus; nicht ausgelöst</translation>
    </message>
    <message>
        <source>Off; did not fire, return not detected</source>
        <translation>Aus; nicht ausgelöst, Reflexion nicht erkannt</translation>
    </message>
    <message>
        <source>Auto; did not fire</source>
        <translation>Auto; nicht ausgelöst</translation>
    </message>
    <message>
        <source>Auto; fired</source>
        <translation>Auto; ausgelöst</translation>
    </message>
    <message>
        <source>Auto; fired; return not detected</source>
        <translation>Auto; ausgelöst; Reflexion nicht erkannt</translation>
    </message>
    <message>
        <source>Auto; fired; return detected</source>
        <translation>Auto; ausgelöst; Reflexion erkannt</translation>
    </message>
    <message>
        <source>No flash function</source>
        <translation>Keine Blitzfunktion</translation>
    </message>
    <message>
        <source>Off, no flash function</source>
        <translation>Aus, keine Blitzfunktion</translation>
    </message>
    <message>
        <source>Fired; red-eye reduction</source>
        <translation>Ausgelöst; Rote-Augen-Reduktion</translation>
    </message>
    <message>
        <source>Fired; red-eye reduction; return not detected</source>
        <translation>Ausgelöst; Rote-Augen-Reduktion; Reflexion nicht erkannt</translation>
    </message>
    <message>
        <source>Fired; red-eye reduction; return detected</source>
        <translation>Ausgelöst; Rote-Augen-Reduktion; Reflexion erkannt</translation>
    </message>
    <message>
        <source>On; red-eye reduction</source>
        <translation>Ein; Rote-Augen-Reduktion</translation>
    </message>
    <message>
        <source>On; red-eye reduction, return not detected</source>
        <translation>Ein; Rote-Augen-Reduktion, Reflexion nicht erkannt</translation>
    </message>
    <message>
        <source>On, red-eye reduction, return detected</source>
        <translation>Ein, Rote-Augen-Reduktion, Reflexion erkannt</translation>
    </message>
    <message>
        <source>Off; red-eye reduction</source>
        <translation>Aus; Rote-Augen-Reduktion</translation>
    </message>
    <message>
        <source>Auto; did not fire; red-eye reduction</source>
        <translation>Auto; nicht ausgelöst; Rote-Augen-Reduktion</translation>
    </message>
    <message>
        <source>Auto; fired; red-eye reduction</source>
        <translation>Auto; ausgelöst; Rote-Augen-Reduktion</translation>
    </message>
    <message>
        <source>Auto; fired; red-eye reduction; return not detected</source>
        <translation>Auto; ausgelöst; Rote-Augen-Reduktion; Reflexion nicht erkannt</translation>
    </message>
    <message>
        <source>Auto; fired; red-eye reduction, return detected</source>
        <translation>Auto; ausgelöst; Rote-Augen-Reduktion, Reflexion erkannt</translation>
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
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Flash mode</source>
        <translation>Blitzmodus</translation>
    </message>
    <message>
        <source>Exposure program</source>
        <translation>Belichtungsprogramm</translation>
    </message>
    <message>
        <source>Metering mode</source>
        <translation>Messmethode</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Bildtyp</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::ScreenCapture</name>
    <message>
        <source>The Pictures folder cannot be created.</source>
        <translation>Der Ordner „Bilder“ kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Screen is saved in Pictures directory</source>
        <translation>Der Bildschirm wurde im Ordner „Bilder“ gespeichert</translation>
    </message>
    <message>
        <source>The screenshot portal&apos;s picture cannot be read.</source>
        <translation>Das Bild des Bildschirmfoto-Portals kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The screenshot portal took no screenshot.</source>
        <translation>Das Bildschirmfoto-Portal hat kein Bildschirmfoto aufgenommen.</translation>
    </message>
    <message>
        <source>No screenshot portal answered, so the screen cannot be captured.</source>
        <translation>Kein Bildschirmfoto-Portal hat geantwortet, daher kann der Bildschirm nicht aufgenommen werden.</translation>
    </message>
    <message>
        <source>The X server gave no picture of the screen.</source>
        <translation>Der X-Server hat kein Bild des Bildschirms geliefert.</translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::ThumbnailDecode</name>
    <message>
        <source>LibRaw (%1) cannot be loaded for &quot;%2&quot;.</source>
        <translation>LibRaw (%1) kann für „%2“ nicht geladen werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture this program makes thumbnails of.</source>
        <translation>Für „%1“ erstellt dieses Programm keine Miniaturen.</translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::TreePopupMenu</name>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::AnimatedCursor</name>
    <message>
        <source>ANI: a frame has pixels of an unknown depth.</source>
        <translation>ANI: ein Einzelbild hat Pixel einer unbekannten Tiefe.</translation>
    </message>
    <message>
        <source>ANI: a frame holds fewer pixels than the header says.</source>
        <translation>ANI: ein Einzelbild enthält weniger Pixel, als der Kopf angibt.</translation>
    </message>
    <message>
        <source>ANI: not an animated cursor.</source>
        <translation>ANI: kein animierter Mauszeiger.</translation>
    </message>
    <message>
        <source>ANI: too many frames.</source>
        <translation>ANI: zu viele Einzelbilder.</translation>
    </message>
    <message>
        <source>ANI: the file holds no frames.</source>
        <translation>ANI: die Datei enthält keine Einzelbilder.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::ApngCodec</name>
    <message>
        <source>APNG: a frame control chunk is too short.</source>
        <translation>APNG: ein Frame-Control-Block ist zu kurz.</translation>
    </message>
    <message>
        <source>APNG: not a PNG file.</source>
        <translation>APNG: keine PNG-Datei.</translation>
    </message>
    <message>
        <source>APNG: the header chunk is missing.</source>
        <translation>APNG: der Kopfblock fehlt.</translation>
    </message>
    <message>
        <source>APNG: a frame lies outside the canvas.</source>
        <translation>APNG: ein Einzelbild liegt außerhalb der Zeichenfläche.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::AvifCodec</name>
    <message>
        <source>AVIF: the decoder cannot start.</source>
        <translation>AVIF: der Decoder kann nicht starten.</translation>
    </message>
    <message>
        <source>AVIF: %1</source>
        <translation>AVIF: %1</translation>
    </message>
    <message>
        <source>AVIF: the picture is empty.</source>
        <translation>AVIF: das Bild ist leer.</translation>
    </message>
    <message>
        <source>AVIF: out of memory.</source>
        <translation>AVIF: kein Speicher mehr frei.</translation>
    </message>
    <message>
        <source>AVIF: the encoder cannot start.</source>
        <translation>AVIF: der Encoder kann nicht starten.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::BmpCodec</name>
    <message>
        <source>BMP: the picture is empty.</source>
        <translation>BMP: das Bild ist leer.</translation>
    </message>
    <message>
        <source>BMP: the picture is too large for a bitmap file.</source>
        <translation>BMP: das Bild ist zu groß für eine Bitmap-Datei.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::ByteCursor</name>
    <message>
        <source>%1: the file is truncated or damaged.</source>
        <translation>%1: die Datei ist abgeschnitten oder beschädigt.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::DdsCodec</name>
    <message>
        <source>DDS: not a DirectDraw surface.</source>
        <translation>DDS: keine DirectDraw-Surface.</translation>
    </message>
    <message>
        <source>DDS: the surface has no size.</source>
        <translation>DDS: die Surface hat keine Größe.</translation>
    </message>
    <message>
        <source>DDS: the compression &quot;%1&quot; is not one this reader knows.</source>
        <translation>DDS: die Kompression „%1“ kennt dieser Leser nicht.</translation>
    </message>
    <message>
        <source>DDS: a %1-bit surface of this kind is not one this reader knows.</source>
        <translation>DDS: eine %1-Bit-Surface dieser Art kennt dieser Leser nicht.</translation>
    </message>
    <message>
        <source>DDS: the picture is empty.</source>
        <translation>DDS: das Bild ist leer.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::DibReader</name>
    <message>
        <source>DIB: not enough memory for the bitmap.</source>
        <translation>DIB: nicht genug Speicher für die Bitmap.</translation>
    </message>
    <message>
        <source>%1: the bitmap header is damaged.</source>
        <translation>%1: der Bitmap-Kopf ist beschädigt.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::EmfRenderer</name>
    <message>
        <source>EMF: not an enhanced metafile.</source>
        <translation>EMF: keine erweiterte Metadatei.</translation>
    </message>
    <message>
        <source>EMF: the metafile has no size.</source>
        <translation>EMF: die Metadatei hat keine Größe.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::FileBytes</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::FileDecoder</name>
    <message>
        <source>&quot;%1&quot; is not a picture format this program reads (%2).</source>
        <translation>„%1“ hat kein Bildformat, das dieses Programm liest (%2).</translation>
    </message>
    <message>
        <source>no extension</source>
        <translation>keine Endung</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::FreeImageLibrary</name>
    <message>
        <source>FreeImage library not found</source>
        <translation>FreeImage-Bibliothek nicht gefunden</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be displayed because does not recognise the file type.</source>
        <translation>Die Datei „%1“ kann nicht angezeigt werden, weil der Dateityp nicht erkannt wird.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be decoded.</source>
        <translation>Die Datei „%1“ kann nicht dekodiert werden.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::GeneralReader</name>
    <message>
        <source>The file format is not recognised.</source>
        <translation>Das Dateiformat wird nicht erkannt.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::GifCodec</name>
    <message>
        <source>GIF: %1</source>
        <translation>GIF: %1</translation>
    </message>
    <message>
        <source>GIF: the file holds no complete picture.</source>
        <translation>GIF: die Datei enthält kein vollständiges Bild.</translation>
    </message>
    <message>
        <source>GIF: the picture is empty or larger than GIF allows.</source>
        <translation>GIF: das Bild ist leer oder größer, als GIF erlaubt.</translation>
    </message>
    <message>
        <source>GIF: the colours could not be reduced.</source>
        <translation>GIF: die Farben konnten nicht reduziert werden.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::HeifCodec</name>
    <message>
        <source>HEIF: %1</source>
        <translation>HEIF: %1</translation>
    </message>
    <message>
        <source>HEIF: the decoder cannot start.</source>
        <translation>HEIF: der Decoder kann nicht starten.</translation>
    </message>
    <message>
        <source>HEIF: the image has no pixels.</source>
        <translation>HEIF: das Bild hat keine Pixel.</translation>
    </message>
    <message>
        <source>HEIF: the decoded rows are shorter than the picture.</source>
        <translation>HEIF: die dekodierten Zeilen sind kürzer als das Bild.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::IconContainer</name>
    <message>
        <source>ICO: the icon&apos;s bitmap header is damaged.</source>
        <translation>ICO: der Bitmap-Kopf des Symbols ist beschädigt.</translation>
    </message>
    <message>
        <source>ICO: the icon&apos;s PNG image is damaged.</source>
        <translation>ICO: das PNG-Bild des Symbols ist beschädigt.</translation>
    </message>
    <message>
        <source>ICO: the icon&apos;s PNG image is larger than an icon can be.</source>
        <translation>ICO: das PNG-Bild des Symbols ist größer, als ein Symbol sein kann.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::IndexedJpegLevel</name>
    <message>
        <source>The picture cannot be read in parts</source>
        <translation>Das Bild kann nicht in Teilen gelesen werden</translation>
    </message>
    <message>
        <source>The picture cannot be read in parts: %1</source>
        <translation>Das Bild kann nicht in Teilen gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::JngCodec</name>
    <message>
        <source>JNG: %1</source>
        <translation>JNG: %1</translation>
    </message>
    <message>
        <source>the header chunk is missing.</source>
        <translation>der Kopfblock fehlt.</translation>
    </message>
    <message>
        <source>there is no JPEG data.</source>
        <translation>es gibt keine JPEG-Daten.</translation>
    </message>
    <message>
        <source>the JPEG data&apos;s size differs from the header&apos;s.</source>
        <translation>die Größe der JPEG-Daten weicht von der im Kopf ab.</translation>
    </message>
    <message>
        <source>the alpha channel&apos;s size differs from the picture&apos;s.</source>
        <translation>die Größe des Alphakanals weicht von der des Bildes ab.</translation>
    </message>
    <message>
        <source>not a JNG file.</source>
        <translation>keine JNG-Datei.</translation>
    </message>
    <message>
        <source>JNG: the picture is empty.</source>
        <translation>JNG: das Bild ist leer.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::JpegCodec</name>
    <message>
        <source>JPEG: %1</source>
        <translation>JPEG: %1</translation>
    </message>
    <message>
        <source>JPEG: the picture is empty or larger than JPEG allows.</source>
        <translation>JPEG: das Bild ist leer oder größer, als JPEG erlaubt.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::JpegRegion</name>
    <message>
        <source>The picture&apos;s data cannot be decoded here</source>
        <translation>Die Bilddaten können an dieser Stelle nicht dekodiert werden</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::JxlCodec</name>
    <message>
        <source>the decoder cannot start.</source>
        <translation>der Decoder kann nicht starten.</translation>
    </message>
    <message>
        <source>the file is damaged or not a JPEG XL picture.</source>
        <translation>die Datei ist beschädigt oder kein JPEG-XL-Bild.</translation>
    </message>
    <message>
        <source>the file is truncated.</source>
        <translation>die Datei ist abgeschnitten.</translation>
    </message>
    <message>
        <source>the header cannot be read.</source>
        <translation>der Kopf kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>the frame does not match the picture&apos;s size.</source>
        <translation>das Einzelbild passt nicht zur Größe des Bildes.</translation>
    </message>
    <message>
        <source>the frame cannot be decoded.</source>
        <translation>das Einzelbild kann nicht dekodiert werden.</translation>
    </message>
    <message>
        <source>the file holds no frame.</source>
        <translation>die Datei enthält kein Einzelbild.</translation>
    </message>
    <message>
        <source>JPEG XL: the picture cannot be encoded (error %1).</source>
        <translation>JPEG XL: das Bild kann nicht kodiert werden (Fehler %1).</translation>
    </message>
    <message>
        <source>JPEG XL: the picture is empty.</source>
        <translation>JPEG XL: das Bild ist leer.</translation>
    </message>
    <message>
        <source>JPEG XL: the encoder cannot start.</source>
        <translation>JPEG XL: der Encoder kann nicht starten.</translation>
    </message>
    <message>
        <source>JPEG XL: %1</source>
        <translation>JPEG XL: %1</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::LibRawLibrary</name>
    <message>
        <source>The RAW file &quot;%1&quot; cannot be displayed: %2</source>
        <translation>Die RAW-Datei „%1“ kann nicht angezeigt werden: %2</translation>
    </message>
    <message>
        <source>RAW: unsupported image layout (%1 colours of %2 bits).</source>
        <translation>RAW: nicht unterstützter Bildaufbau (%1 Farben zu %2 Bit).</translation>
    </message>
    <message>
        <source>LibRaw library not found</source>
        <translation>LibRaw-Bibliothek nicht gefunden</translation>
    </message>
    <message>
        <source>LibRaw cannot start.</source>
        <translation>LibRaw kann nicht starten.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::MngCodec</name>
    <message>
        <source>MNG: not an MNG file.</source>
        <translation>MNG: keine MNG-Datei.</translation>
    </message>
    <message>
        <source>MNG: the header chunk is missing.</source>
        <translation>MNG: der Kopfblock fehlt.</translation>
    </message>
    <message>
        <source>MNG: the file holds no image.</source>
        <translation>MNG: die Datei enthält kein Bild.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::NetpbmCodec</name>
    <message>
        <source>Netpbm: %1</source>
        <translation>Netpbm: %1</translation>
    </message>
    <message>
        <source>a number is missing or the file is truncated.</source>
        <translation>eine Zahl fehlt oder die Datei ist abgeschnitten.</translation>
    </message>
    <message>
        <source>a number is too large.</source>
        <translation>eine Zahl ist zu groß.</translation>
    </message>
    <message>
        <source>a pixel is missing or the file is truncated.</source>
        <translation>ein Pixel fehlt oder die Datei ist abgeschnitten.</translation>
    </message>
    <message>
        <source>the maximum value %1 is out of range.</source>
        <translation>der Höchstwert %1 liegt außerhalb des Bereichs.</translation>
    </message>
    <message>
        <source>the PAM header has no ENDHDR.</source>
        <translation>der PAM-Kopf hat kein ENDHDR.</translation>
    </message>
    <message>
        <source>the picture has no size.</source>
        <translation>das Bild hat keine Größe.</translation>
    </message>
    <message>
        <source>a depth of %1 is not a tuple type this reader knows.</source>
        <translation>eine Tiefe von %1 ist kein Tupeltyp, den dieser Leser kennt.</translation>
    </message>
    <message>
        <source>a black-and-white PAM must have the maximum value 1.</source>
        <translation>ein Schwarz-Weiß-PAM muss den Höchstwert 1 haben.</translation>
    </message>
    <message>
        <source>the PFM scale is missing.</source>
        <translation>der PFM-Maßstab fehlt.</translation>
    </message>
    <message>
        <source>not a Netpbm file.</source>
        <translation>keine Netpbm-Datei.</translation>
    </message>
    <message>
        <source>Netpbm: the picture is empty.</source>
        <translation>Netpbm: das Bild ist leer.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::NrbfReader</name>
    <message>
        <source>unknown primitive type %1.</source>
        <translation>unbekannter primitiver Typ %1.</translation>
    </message>
    <message>
        <source>the stream has no header.</source>
        <translation>der Datenstrom hat keinen Kopf.</translation>
    </message>
    <message>
        <source>a reference to the missing object %1.</source>
        <translation>ein Verweis auf das fehlende Objekt %1.</translation>
    </message>
    <message>
        <source>too many records.</source>
        <translation>zu viele Datensätze.</translation>
    </message>
    <message>
        <source>too many values.</source>
        <translation>zu viele Werte.</translation>
    </message>
    <message>
        <source>a negative count.</source>
        <translation>eine negative Anzahl.</translation>
    </message>
    <message>
        <source>a string length is malformed.</source>
        <translation>eine Zeichenkettenlänge ist fehlerhaft.</translation>
    </message>
    <message>
        <source>the object id %1 is used twice.</source>
        <translation>die Objektkennung %1 wird zweimal verwendet.</translation>
    </message>
    <message>
        <source>unknown member type %1.</source>
        <translation>unbekannter Elementtyp %1.</translation>
    </message>
    <message>
        <source>an object of an undeclared class.</source>
        <translation>ein Objekt einer nicht deklarierten Klasse.</translation>
    </message>
    <message>
        <source>a misplaced record.</source>
        <translation>ein Datensatz an falscher Stelle.</translation>
    </message>
    <message>
        <source>a null run passes the end of its array.</source>
        <translation>eine Folge von Nullwerten reicht über das Ende ihres Arrays hinaus.</translation>
    </message>
    <message>
        <source>unknown array type %1.</source>
        <translation>unbekannter Array-Typ %1.</translation>
    </message>
    <message>
        <source>an array of rank %1.</source>
        <translation>ein Array vom Rang %1.</translation>
    </message>
    <message>
        <source>an array is too large.</source>
        <translation>ein Array ist zu groß.</translation>
    </message>
    <message>
        <source>objects are nested too deeply.</source>
        <translation>Objekte sind zu tief verschachtelt.</translation>
    </message>
    <message>
        <source>unknown record type %1.</source>
        <translation>unbekannter Datensatztyp %1.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::OraCodec</name>
    <message>
        <source>OpenRaster: %1</source>
        <translation>OpenRaster: %1</translation>
    </message>
    <message>
        <source>the archive cannot be opened.</source>
        <translation>das Archiv kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>not a ZIP archive.</source>
        <translation>kein ZIP-Archiv.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large.</source>
        <translation>„%1“ ist zu groß.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>„%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged.</source>
        <translation>„%1“ ist beschädigt.</translation>
    </message>
    <message>
        <source>the document has neither a merged image nor a layer stack.</source>
        <translation>das Dokument hat weder ein zusammengeführtes Bild noch einen Ebenenstapel.</translation>
    </message>
    <message>
        <source>the document has too many layers.</source>
        <translation>das Dokument hat zu viele Ebenen.</translation>
    </message>
    <message>
        <source>stack.xml is not well-formed.</source>
        <translation>stack.xml ist nicht wohlgeformt.</translation>
    </message>
    <message>
        <source>the document has no size.</source>
        <translation>das Dokument hat keine Größe.</translation>
    </message>
    <message>
        <source>the layer &quot;%1&quot; is missing.</source>
        <translation>die Ebene „%1“ fehlt.</translation>
    </message>
    <message>
        <source>the layers hold far more pixels than the picture.</source>
        <translation>die Ebenen enthalten weit mehr Pixel als das Bild.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::OutputFormats</name>
    <message>
        <source>There is no picture to write.</source>
        <translation>Kein Bild zum Schreiben vorhanden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an output format.</source>
        <translation>„%1“ ist kein Ausgabeformat.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::OxoCodec</name>
    <message>
        <source>OXO: %1</source>
        <translation>OXO: %1</translation>
    </message>
    <message>
        <source>a layer block is too short.</source>
        <translation>ein Ebenenblock ist zu kurz.</translation>
    </message>
    <message>
        <source>a layer is not a plain 32-bit bitmap.</source>
        <translation>eine Ebene ist keine einfache 32-Bit-Bitmap.</translation>
    </message>
    <message>
        <source>not a PhoXo document.</source>
        <translation>kein PhoXo-Dokument.</translation>
    </message>
    <message>
        <source>unknown version.</source>
        <translation>unbekannte Version.</translation>
    </message>
    <message>
        <source>the canvas block is too short.</source>
        <translation>der Zeichenflächenblock ist zu kurz.</translation>
    </message>
    <message>
        <source>the document has no canvas size.</source>
        <translation>das Dokument hat keine Zeichenflächengröße.</translation>
    </message>
    <message>
        <source>the layers hold far more pixels than the picture.</source>
        <translation>die Ebenen enthalten weit mehr Pixel als das Bild.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::PcxCodec</name>
    <message>
        <source>PCX: not a PCX file.</source>
        <translation>PCX: keine PCX-Datei.</translation>
    </message>
    <message>
        <source>PCX: the picture has no size.</source>
        <translation>PCX: das Bild hat keine Größe.</translation>
    </message>
    <message>
        <source>PCX: %1 bits in %2 planes is not a layout this reader knows.</source>
        <translation>PCX: %1 Bit in %2 Ebenen ist kein Aufbau, den dieser Leser kennt.</translation>
    </message>
    <message>
        <source>PCX: the line length does not hold the picture&apos;s width.</source>
        <translation>PCX: die Zeilenlänge fasst die Breite des Bildes nicht.</translation>
    </message>
    <message>
        <source>PCX: the picture is empty or larger than PCX allows.</source>
        <translation>PCX: das Bild ist leer oder größer, als PCX erlaubt.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::PdnCodec</name>
    <message>
        <source>the decompressor cannot start.</source>
        <translation>der Dekomprimierer kann nicht starten.</translation>
    </message>
    <message>
        <source>a compressed chunk is damaged or of the wrong size.</source>
        <translation>ein komprimierter Block ist beschädigt oder hat die falsche Größe.</translation>
    </message>
    <message>
        <source>the document unpacks to too much data.</source>
        <translation>das Dokument entpackt sich zu zu vielen Daten.</translation>
    </message>
    <message>
        <source>the compressed document is damaged.</source>
        <translation>das komprimierte Dokument ist beschädigt.</translation>
    </message>
    <message>
        <source>a memory block&apos;s parent is missing.</source>
        <translation>das übergeordnete Element eines Speicherblocks fehlt.</translation>
    </message>
    <message>
        <source>memory blocks are nested too deeply.</source>
        <translation>Speicherblöcke sind zu tief verschachtelt.</translation>
    </message>
    <message>
        <source>a memory block has a negative length.</source>
        <translation>ein Speicherblock hat eine negative Länge.</translation>
    </message>
    <message>
        <source>the layers hold far more pixels than the picture.</source>
        <translation>die Ebenen enthalten weit mehr Pixel als das Bild.</translation>
    </message>
    <message>
        <source>a memory block lies outside its parent.</source>
        <translation>ein Speicherblock liegt außerhalb seines übergeordneten Blocks.</translation>
    </message>
    <message>
        <source>a layer&apos;s pixels are missing.</source>
        <translation>die Pixel einer Ebene fehlen.</translation>
    </message>
    <message>
        <source>unknown pixel data format %1.</source>
        <translation>unbekanntes Pixeldatenformat %1.</translation>
    </message>
    <message>
        <source>a chunk size of zero.</source>
        <translation>eine Blockgröße von null.</translation>
    </message>
    <message>
        <source>the pixel data is shorter than its block.</source>
        <translation>die Pixeldaten sind kürzer als ihr Block.</translation>
    </message>
    <message>
        <source>the chunk number %1 is out of range.</source>
        <translation>die Blocknummer %1 liegt außerhalb des Bereichs.</translation>
    </message>
    <message>
        <source>the chunk %1 comes twice.</source>
        <translation>der Block %1 kommt zweimal vor.</translation>
    </message>
    <message>
        <source>the chunk %1 has the wrong size.</source>
        <translation>der Block %1 hat die falsche Größe.</translation>
    </message>
    <message>
        <source>the document has no layer list.</source>
        <translation>das Dokument hat keine Ebenenliste.</translation>
    </message>
    <message>
        <source>the layer count is out of range.</source>
        <translation>die Anzahl der Ebenen liegt außerhalb des Bereichs.</translation>
    </message>
    <message>
        <source>the layer %1 is missing.</source>
        <translation>die Ebene %1 fehlt.</translation>
    </message>
    <message>
        <source>the layer %1 has no pixels.</source>
        <translation>die Ebene %1 hat keine Pixel.</translation>
    </message>
    <message>
        <source>the layer %1 is not the size of the picture.</source>
        <translation>die Ebene %1 hat nicht die Größe des Bildes.</translation>
    </message>
    <message>
        <source>the layer %1&apos;s rows are too short.</source>
        <translation>die Zeilen der Ebene %1 sind zu kurz.</translation>
    </message>
    <message>
        <source>not a Paint.NET document.</source>
        <translation>kein Paint.NET-Dokument.</translation>
    </message>
    <message>
        <source>unknown document encoding.</source>
        <translation>unbekannte Dokumentkodierung.</translation>
    </message>
    <message>
        <source>the file holds no document.</source>
        <translation>die Datei enthält kein Dokument.</translation>
    </message>
    <message>
        <source>Paint.NET: %1</source>
        <translation>Paint.NET: %1</translation>
    </message>
    <message>
        <source>the member &quot;%1&quot; is missing.</source>
        <translation>das Element „%1“ fehlt.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::PictureLimits</name>
    <message>
        <source>%1: the picture is too large (%2 × %3 pixels).</source>
        <translation>%1: das Bild ist zu groß (%2 × %3 Pixel).</translation>
    </message>
    <message>
        <source>%1: the picture has no size (%2 × %3).</source>
        <translation>%1: das Bild hat keine Größe (%2 × %3).</translation>
    </message>
    <message>
        <source>%1: the picture (%2 × %3 pixels) needs %4 MB, more than the %5 MB set aside for pictures.</source>
        <translation>%1: das Bild (%2 × %3 Pixel) braucht %4 MB, mehr als die %5 MB, die für Bilder vorgesehen sind.</translation>
    </message>
    <message>
        <source>%1: not enough memory for a %2 × %3 picture.</source>
        <translation>%1: nicht genug Speicher für ein Bild von %2 × %3.</translation>
    </message>
    <message>
        <source>%1: the picture is too large.</source>
        <translation>%1: das Bild ist zu groß.</translation>
    </message>
    <message>
        <source>%1: the file is truncated or damaged.</source>
        <translation>%1: die Datei ist abgeschnitten oder beschädigt.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::PictureLoader</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::PictureMetadata</name>
    <message>
        <source>The metadata cannot be written into %1: %2</source>
        <translation>Die Metadaten können nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the picture</source>
        <translation>das Bild</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::PixelMemoryBudget</name>
    <message>
        <source>%1: the picture needs %2 MB, more than the %3 MB set aside for pictures.</source>
        <translation>%1: das Bild braucht %2 MB, mehr als die %3 MB, die für Bilder vorgesehen sind.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::PngChunks</name>
    <message>
        <source>The picture data could not be compressed.</source>
        <translation>Die Bilddaten konnten nicht komprimiert werden.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::PngCodec</name>
    <message>
        <source>PNG: %1</source>
        <translation>PNG: %1</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::PsdCodec</name>
    <message>
        <source>PSD: %1 is not something this reader knows.</source>
        <translation>PSD: %1 kennt dieser Leser nicht.</translation>
    </message>
    <message>
        <source>PSD: not a Photoshop document.</source>
        <translation>PSD: kein Photoshop-Dokument.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 Kanäle</translation>
    </message>
    <message>
        <source>PSD: the picture has no size or an impossible one.</source>
        <translation>PSD: das Bild hat keine oder eine unmögliche Größe.</translation>
    </message>
    <message>
        <source>a depth of %1 bits</source>
        <translation>eine Tiefe von %1 Bit</translation>
    </message>
    <message>
        <source>colour mode %1</source>
        <translation>Farbmodus %1</translation>
    </message>
    <message>
        <source>PSD: the colour mode needs more channels than the file has.</source>
        <translation>PSD: der Farbmodus braucht mehr Kanäle, als die Datei hat.</translation>
    </message>
    <message>
        <source>PSD: the indexed picture has no palette.</source>
        <translation>PSD: das indizierte Bild hat keine Palette.</translation>
    </message>
    <message>
        <source>compression %1</source>
        <translation>Kompression %1</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::Resampler</name>
    <message>
        <source>Cannot resize the picture to %1 × %2.</source>
        <translation>Die Bildgröße kann nicht auf %1 × %2 geändert werden.</translation>
    </message>
    <message>
        <source>Not enough memory to resize the picture to %1 × %2.</source>
        <translation>Nicht genug Speicher, um die Bildgröße auf %1 × %2 zu ändern.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::SvgRenderer</name>
    <message>
        <source>The SVG document &quot;%1&quot; cannot be read.</source>
        <translation>Das SVG-Dokument „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The SVG document &quot;%1&quot; has no size of its own.</source>
        <translation>Das SVG-Dokument „%1“ hat keine eigene Größe.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::TgaCodec</name>
    <message>
        <source>TGA: %1</source>
        <translation>TGA: %1</translation>
    </message>
    <message>
        <source>the header is incomplete.</source>
        <translation>der Kopf ist unvollständig.</translation>
    </message>
    <message>
        <source>unsupported picture type.</source>
        <translation>nicht unterstützter Bildtyp.</translation>
    </message>
    <message>
        <source>unsupported pixel depth.</source>
        <translation>nicht unterstützte Pixeltiefe.</translation>
    </message>
    <message>
        <source>unsupported colour map.</source>
        <translation>nicht unterstützte Farbtabelle.</translation>
    </message>
    <message>
        <source>the compressed data ends early.</source>
        <translation>die komprimierten Daten enden zu früh.</translation>
    </message>
    <message>
        <source>TGA: the picture is empty or larger than Targa allows.</source>
        <translation>TGA: das Bild ist leer oder größer, als Targa erlaubt.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::TiffCodec</name>
    <message>
        <source>TIFF: %1</source>
        <translation>TIFF: %1</translation>
    </message>
    <message>
        <source>the picture cannot be read.</source>
        <translation>das Bild kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>TIFF: the picture is empty.</source>
        <translation>TIFF: das Bild ist leer.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::TilePyramid</name>
    <message>
        <source>Cannot read %1</source>
        <translation>„%1“ kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 is not a picture that can be read in parts</source>
        <translation>%1 ist kein Bild, das sich in Teilen lesen lässt</translation>
    </message>
    <message>
        <source>Cannot make the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot reduce the picture</source>
        <translation>Das Bild kann nicht verkleinert werden</translation>
    </message>
    <message>
        <source>Cannot write a scratch file in %1</source>
        <translation>In %1 kann keine Zwischendatei angelegt werden</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::TileSource</name>
    <message>
        <source>Cannot prepare the picture&apos;s tiles</source>
        <translation>Die Kacheln des Bildes können nicht vorbereitet werden</translation>
    </message>
    <message>
        <source>The picture&apos;s colours cannot be shown</source>
        <translation>Die Farben des Bildes können nicht angezeigt werden</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>„%1“ kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot prepare the picture&apos;s tiles: %1</source>
        <translation>Die Kacheln des Bildes können nicht vorbereitet werden: %1</translation>
    </message>
    <message>
        <source>Pictures this large cannot be saved as %1 files; choose JPEG, PNG, TIFF or WebP.</source>
        <translation>So große Bilder können nicht als %1-Dateien gespeichert werden; wählen Sie JPEG, PNG, TIFF oder WebP.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>„%1“ kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot render the picture: %1</source>
        <translation>Das Bild kann nicht gezeichnet werden: %1</translation>
    </message>
    <message>
        <source>The picture library could not start: %1</source>
        <translation>Die Bildbibliothek konnte nicht starten: %1</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::WebpCodec</name>
    <message>
        <source>WebP: the animation cannot be read.</source>
        <translation>WebP: die Animation kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>WebP: the animation holds no frame.</source>
        <translation>WebP: die Animation enthält kein Einzelbild.</translation>
    </message>
    <message>
        <source>WebP: the file is not a readable WebP picture.</source>
        <translation>WebP: die Datei ist kein lesbares WebP-Bild.</translation>
    </message>
    <message>
        <source>WebP: the picture data is damaged.</source>
        <translation>WebP: die Bilddaten sind beschädigt.</translation>
    </message>
    <message>
        <source>WebP: the picture is empty or larger than WebP allows.</source>
        <translation>WebP: das Bild ist leer oder größer, als WebP erlaubt.</translation>
    </message>
    <message>
        <source>WebP: the encoder failed.</source>
        <translation>WebP: der Encoder ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::WmfRenderer</name>
    <message>
        <source>WMF: not a Windows metafile.</source>
        <translation>WMF: keine Windows-Metadatei.</translation>
    </message>
</context>
<context>
    <name>lumeno::media::MediaInfoRows</name>
    <message>
        <source>MediaInfo Status</source>
        <translation>MediaInfo-Status</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Library version</source>
        <translation>Bibliotheksversion</translation>
    </message>
</context>
<context>
    <name>lumeno::media::MpvLibrary</name>
    <message>
        <source>MPV DLL miss function: %1
MPVLibLoaded()</source>
        <translation>In der MPV-DLL fehlt die Funktion: %1
MPVLibLoaded()</translation>
    </message>
</context>
<context>
    <name>lumeno::media::PdfLoadError</name>
    <message>
        <source>No error</source>
        <translation>Kein Fehler</translation>
    </message>
    <message>
        <source>File not found or can&apos;t be opened</source>
        <translation>Datei nicht gefunden oder kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>File is not a PDF document or is corrupted</source>
        <translation>Datei ist kein PDF-Dokument oder ist beschädigt</translation>
    </message>
    <message>
        <source>Password required oder invalid password</source>
        <translation>Passwort erforderlich oder Passwort ungültig</translation>
    </message>
    <message>
        <source>Security schema is not support</source>
        <translation>Sicherheitsschema wird nicht unterstützt</translation>
    </message>
    <message>
        <source>Page does not exist or data error</source>
        <translation>Seite existiert nicht oder Datenfehler</translation>
    </message>
    <message>
        <source>Load XFA error</source>
        <translation>Fehler beim Laden von XFA</translation>
    </message>
    <message>
        <source>Layout XFA error</source>
        <translation>Fehler beim XFA-Layout</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>lumeno::media::PdfPrinting</name>
    <message>
        <source>Printing on &quot;%1&quot; failed.</source>
        <translation>Drucken auf „%1“ fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>lumeno::media::PdfReaderPage</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open a PDF document</source>
        <translation>PDF-Dokument öffnen</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Next fit mode</source>
        <translation>Nächster Anpassungsmodus</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>lumeno::media::PlayerPage</name>
    <message>
        <source>Open a media file</source>
        <translation>Mediendatei öffnen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Supported Formats (*.wav *.mid *.mp3 *.avi *.dat *.flv *.mp4 *.mkv *.mov *.mpg *.swf *.webm *.wmv *.vob *.flac *.ogg *.oga *.ogv *.opus *.m4a *.m4v *.aac *.mpeg *.3gp)</source>
        <translation>Unterstützte Formate (*.wav *.mid *.mp3 *.avi *.dat *.flv *.mp4 *.mkv *.mov *.mpg *.swf *.webm *.wmv *.vob *.flac *.ogg *.oga *.ogv *.opus *.m4a *.m4v *.aac *.mpeg *.3gp)</translation>
    </message>
    <message>
        <source>All Files (*);;</source>
        <translation>Alle Dateien (*);;</translation>
    </message>
    <message>
        <source>Open media file</source>
        <translation>Mediendatei öffnen</translation>
    </message>
</context>
<context>
    <name>lumeno::plugins::SettingsProgram</name>
    <message>
        <source>Failed to execute &quot;%1&quot;, error code: %2</source>
        <translation>„%1“ konnte nicht ausgeführt werden, Fehlercode: %2</translation>
    </message>
</context>
<context>
    <name>lumeno::process::ToolRunner</name>
    <message>
        <source>Failed to execute %1 : %2</source>
        <translation>%1 konnte nicht ausgeführt werden: %2</translation>
    </message>
</context>
<context>
    <name>lumeno::script::ControlObject</name>
    <message>
        <source>The settings panel&apos;s parent cannot change</source>
        <translation>Das übergeordnete Element des Einstellungspanels kann nicht geändert werden</translation>
    </message>
    <message>
        <source>Type mismatch: Parent needs a control</source>
        <translation>Typkonflikt: Parent braucht ein Steuerelement</translation>
    </message>
    <message>
        <source>A control cannot be its own parent</source>
        <translation>Ein Steuerelement kann nicht sein eigenes übergeordnetes Element sein</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1)</translation>
    </message>
    <message>
        <source>Type mismatch: %1 needs a procedure</source>
        <translation>Typkonflikt: %1 braucht eine Prozedur</translation>
    </message>
    <message>
        <source>Access violation: the %1 was already destroyed</source>
        <translation>Zugriffsverletzung: %1 wurde bereits freigegeben</translation>
    </message>
    <message>
        <source>Invalid number of parameters for &apos;%1&apos;</source>
        <translation>Ungültige Anzahl von Parametern für „%1“</translation>
    </message>
</context>
<context>
    <name>lumeno::script::FontObject</name>
    <message>
        <source>Access violation: the control was already destroyed</source>
        <translation>Zugriffsverletzung: das Steuerelement wurde bereits freigegeben</translation>
    </message>
</context>
<context>
    <name>lumeno::script::FormControls</name>
    <message>
        <source>Invalid number of parameters for &apos;Create&apos;</source>
        <translation>Ungültige Anzahl von Parametern für „Create“</translation>
    </message>
    <message>
        <source>There is no panel to create a %1 on</source>
        <translation>Kein Panel vorhanden, auf dem %1 erstellt werden kann</translation>
    </message>
</context>
<context>
    <name>lumeno::script::FormatText</name>
    <message>
        <source>Out of memory: the string is too long</source>
        <translation>Nicht genug Speicher: die Zeichenkette ist zu lang</translation>
    </message>
    <message>
        <source>Format &apos;%1&apos; invalid or incompatible with argument</source>
        <translation>Format „%1“ ungültig oder mit dem Argument unverträglich</translation>
    </message>
</context>
<context>
    <name>lumeno::script::HostRoutines</name>
    <message>
        <source>A control is needed</source>
        <translation>Ein Steuerelement wird benötigt</translation>
    </message>
    <message>
        <source>There is no panel to create a %1 on</source>
        <translation>Kein Panel vorhanden, auf dem %1 erstellt werden kann</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>lumeno::script::Interpreter</name>
    <message>
        <source>Unknown type &apos;%1&apos;</source>
        <translation>Unbekannter Typ „%1“</translation>
    </message>
    <message>
        <source>The script ran longer than its budget of %1 steps and was stopped</source>
        <translation>Das Skript lief länger als seine erlaubten %1 Schritte und wurde angehalten</translation>
    </message>
    <message>
        <source>No script is compiled</source>
        <translation>Es ist kein Skript übersetzt</translation>
    </message>
    <message>
        <source>Unknown procedure</source>
        <translation>Unbekannte Prozedur</translation>
    </message>
</context>
<context>
    <name>lumeno::script::InterpreterCalls</name>
    <message>
        <source>Class %1 cannot be created by a script</source>
        <translation>Die Klasse %1 kann nicht von einem Skript erzeugt werden</translation>
    </message>
    <message>
        <source>Access violation: &apos;%1&apos; of a nil object</source>
        <translation>Zugriffsverletzung: „%1“ eines nil-Objekts</translation>
    </message>
    <message>
        <source>Class %1 has no member &apos;%2&apos;</source>
        <translation>Die Klasse %1 hat kein Element „%2“</translation>
    </message>
    <message>
        <source>Not a routine</source>
        <translation>Keine Routine</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a routine</source>
        <translation>„%1“ ist keine Routine</translation>
    </message>
    <message>
        <source>A type cast takes one value</source>
        <translation>Eine Typumwandlung erwartet genau einen Wert</translation>
    </message>
    <message>
        <source>Unknown class member &apos;%1&apos;</source>
        <translation>Unbekanntes Klassenelement „%1“</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a method</source>
        <translation>„%1“ ist keine Methode</translation>
    </message>
    <message>
        <source>Invalid number of parameters for &apos;%1&apos;</source>
        <translation>Ungültige Anzahl von Parametern für „%1“</translation>
    </message>
    <message>
        <source>Too many nested calls (more than %1); the script was stopped</source>
        <translation>Zu viele verschachtelte Aufrufe (mehr als %1); das Skript wurde angehalten</translation>
    </message>
    <message>
        <source>Types of actual and formal var parameters must be identical</source>
        <translation>Die Typen der tatsächlichen und formalen var-Parameter müssen übereinstimmen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is declared forward but never defined</source>
        <translation>„%1“ ist forward deklariert, aber nie definiert</translation>
    </message>
</context>
<context>
    <name>lumeno::script::InterpreterConversions</name>
    <message>
        <source>Type mismatch: %1 where an integer is needed</source>
        <translation>Typkonflikt: %1, wo eine Ganzzahl nötig ist</translation>
    </message>
    <message>
        <source>Type mismatch: %1 where a number is needed</source>
        <translation>Typkonflikt: %1, wo eine Zahl nötig ist</translation>
    </message>
    <message>
        <source>Type mismatch: %1 where a Boolean is needed</source>
        <translation>Typkonflikt: %1, wo ein Boolean nötig ist</translation>
    </message>
    <message>
        <source>Type mismatch: %1 where a string is needed</source>
        <translation>Typkonflikt: %1, wo eine Zeichenkette nötig ist</translation>
    </message>
    <message>
        <source>Type mismatch: %1 cannot be stored in a variable of type %2</source>
        <translation>Typkonflikt: %1 kann nicht in einer Variablen vom Typ %2 gespeichert werden</translation>
    </message>
    <message>
        <source>Type mismatch: %1 cannot be stored in a Char</source>
        <translation>Typkonflikt: %1 kann nicht in einem Char gespeichert werden</translation>
    </message>
    <message>
        <source>Type mismatch: %1 cannot be stored in a record</source>
        <translation>Typkonflikt: %1 kann nicht in einem Record gespeichert werden</translation>
    </message>
    <message>
        <source>Type mismatch: %1 cannot be stored in an array</source>
        <translation>Typkonflikt: %1 kann nicht in einem Array gespeichert werden</translation>
    </message>
    <message>
        <source>Type mismatch: arrays of different lengths</source>
        <translation>Typkonflikt: Arrays unterschiedlicher Länge</translation>
    </message>
    <message>
        <source>Type mismatch: %1 where an object is needed</source>
        <translation>Typkonflikt: %1, wo ein Objekt nötig ist</translation>
    </message>
    <message>
        <source>Type mismatch: a %1 where a %2 is needed</source>
        <translation>Typkonflikt: %1, wo %2 nötig ist</translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation>Ungültige Klassentypumwandlung</translation>
    </message>
    <message>
        <source>Invalid class typecast: a %1 is no %2</source>
        <translation>Ungültige Klassentypumwandlung: %1 ist kein %2</translation>
    </message>
</context>
<context>
    <name>lumeno::script::InterpreterExpressions</name>
    <message>
        <source>Type mismatch: cannot compare %1 with %2</source>
        <translation>Typkonflikt: %1 kann nicht mit %2 verglichen werden</translation>
    </message>
    <message>
        <source>Type mismatch: objects have no order</source>
        <translation>Typkonflikt: Objekte haben keine Reihenfolge</translation>
    </message>
    <message>
        <source>&apos;is&apos; needs a class name</source>
        <translation>„is“ braucht einen Klassennamen</translation>
    </message>
    <message>
        <source>&apos;is&apos; needs an object</source>
        <translation>„is“ braucht ein Objekt</translation>
    </message>
    <message>
        <source>Out of memory: the string is too long</source>
        <translation>Nicht genug Speicher: die Zeichenkette ist zu lang</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>Unsupported operator</source>
        <translation>Nicht unterstützter Operator</translation>
    </message>
    <message>
        <source>A range needs two ordinal values of one type</source>
        <translation>Ein Bereich braucht zwei ordinale Werte desselben Typs</translation>
    </message>
    <message>
        <source>The range is too large for a set</source>
        <translation>Der Bereich ist zu groß für eine Menge</translation>
    </message>
    <message>
        <source>&apos;in&apos; needs a set</source>
        <translation>„in“ braucht eine Menge</translation>
    </message>
    <message>
        <source>Index %1 is out of range</source>
        <translation>Index %1 liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Access violation: the object is nil</source>
        <translation>Zugriffsverletzung: das Objekt ist nil</translation>
    </message>
    <message>
        <source>Class %1 has no default indexed property</source>
        <translation>Die Klasse %1 hat keine indizierte Standardeigenschaft</translation>
    </message>
    <message>
        <source>Type mismatch: %1 cannot be indexed</source>
        <translation>Typkonflikt: %1 kann nicht indiziert werden</translation>
    </message>
    <message>
        <source>Unknown field &apos;%1&apos;</source>
        <translation>Unbekanntes Feld „%1“</translation>
    </message>
    <message>
        <source>Unknown class member &apos;%1&apos;</source>
        <translation>Unbekanntes Klassenelement „%1“</translation>
    </message>
    <message>
        <source>Access violation: &apos;%1&apos; of a nil object</source>
        <translation>Zugriffsverletzung: „%1“ eines nil-Objekts</translation>
    </message>
    <message>
        <source>Type mismatch: %1 has no field &apos;%2&apos;</source>
        <translation>Typkonflikt: %1 hat kein Feld „%2“</translation>
    </message>
</context>
<context>
    <name>lumeno::script::InterpreterScopes</name>
    <message>
        <source>Unknown type &apos;%1&apos;</source>
        <translation>Unbekannter Typ „%1“</translation>
    </message>
    <message>
        <source>Array bounds %1..%2 are out of range</source>
        <translation>Die Array-Grenzen %1..%2 liegen außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Unknown identifier &apos;%1&apos;</source>
        <translation>Unbekannter Bezeichner „%1“</translation>
    </message>
</context>
<context>
    <name>lumeno::script::InterpreterStatements</name>
    <message>
        <source>Re-raising an exception only works inside an exception handler</source>
        <translation>Eine Exception erneut auslösen geht nur innerhalb einer Exception-Behandlung</translation>
    </message>
    <message>
        <source>Only exception objects can be raised</source>
        <translation>Nur Exception-Objekte können ausgelöst werden</translation>
    </message>
    <message>
        <source>Exit with a value is only allowed in a function</source>
        <translation>Exit mit einem Wert ist nur in einer Funktion erlaubt</translation>
    </message>
    <message>
        <source>The loop variable must be of an ordinal type</source>
        <translation>Die Schleifenvariable muss von einem ordinalen Typ sein</translation>
    </message>
    <message>
        <source>&apos;with&apos; needs a record or an object</source>
        <translation>„with“ braucht einen Record oder ein Objekt</translation>
    </message>
</context>
<context>
    <name>lumeno::script::InterpreterStorage</name>
    <message>
        <source>Unknown field &apos;%1&apos;</source>
        <translation>Unbekanntes Feld „%1“</translation>
    </message>
    <message>
        <source>Index %1 is out of range</source>
        <translation>Index %1 liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Variable required</source>
        <translation>Variable erforderlich</translation>
    </message>
    <message>
        <source>Cannot assign to &apos;%1&apos;</source>
        <translation>Zuweisung an „%1“ nicht möglich</translation>
    </message>
    <message>
        <source>Cannot assign to the constant &apos;%1&apos;</source>
        <translation>Zuweisung an die Konstante „%1“ nicht möglich</translation>
    </message>
    <message>
        <source>Access violation: &apos;%1&apos; of a nil object</source>
        <translation>Zugriffsverletzung: „%1“ eines nil-Objekts</translation>
    </message>
    <message>
        <source>Class %1 has no writable property &apos;%2&apos;</source>
        <translation>Die Klasse %1 hat keine schreibbare Eigenschaft „%2“</translation>
    </message>
    <message>
        <source>Cannot assign to this element</source>
        <translation>Zuweisung an dieses Element nicht möglich</translation>
    </message>
    <message>
        <source>Cannot assign to this expression</source>
        <translation>Zuweisung an diesen Ausdruck nicht möglich</translation>
    </message>
</context>
<context>
    <name>lumeno::script::Lexer</name>
    <message>
        <source>end of text</source>
        <translation>Textende</translation>
    </message>
    <message>
        <source>identifier</source>
        <translation>Bezeichner</translation>
    </message>
    <message>
        <source>integer</source>
        <translation>Ganzzahl</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>string</source>
        <translation>Zeichenkette</translation>
    </message>
    <message>
        <source>token</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Unterminated comment</source>
        <translation>Nicht abgeschlossener Kommentar</translation>
    </message>
    <message>
        <source>Unexpected character &apos;%1&apos;</source>
        <translation>Unerwartetes Zeichen „%1“</translation>
    </message>
    <message>
        <source>Number too large</source>
        <translation>Zahl zu groß</translation>
    </message>
    <message>
        <source>Unterminated string</source>
        <translation>Nicht abgeschlossene Zeichenkette</translation>
    </message>
    <message>
        <source>Invalid character code</source>
        <translation>Ungültiger Zeichencode</translation>
    </message>
</context>
<context>
    <name>lumeno::script::NameCheck</name>
    <message>
        <source>Duplicate identifier &apos;%1&apos;</source>
        <translation>Bezeichner „%1“ doppelt vorhanden</translation>
    </message>
    <message>
        <source>Unknown type &apos;%1&apos;</source>
        <translation>Unbekannter Typ „%1“</translation>
    </message>
    <message>
        <source>Cannot assign to &apos;%1&apos;</source>
        <translation>Zuweisung an „%1“ nicht möglich</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is only allowed in a loop</source>
        <translation>„%1“ ist nur in einer Schleife erlaubt</translation>
    </message>
    <message>
        <source>Exit with a value is only allowed in a function</source>
        <translation>Exit mit einem Wert ist nur in einer Funktion erlaubt</translation>
    </message>
    <message>
        <source>Invalid number of parameters for &apos;%1&apos;</source>
        <translation>Ungültige Anzahl von Parametern für „%1“</translation>
    </message>
    <message>
        <source>Unknown identifier &apos;%1&apos;</source>
        <translation>Unbekannter Bezeichner „%1“</translation>
    </message>
</context>
<context>
    <name>lumeno::script::Parser</name>
    <message>
        <source>Nesting too deep</source>
        <translation>Zu tief verschachtelt</translation>
    </message>
    <message>
        <source>%1 expected but %2 found</source>
        <translation>%1 erwartet, aber %2 gefunden</translation>
    </message>
    <message>
        <source>identifier</source>
        <translation>Bezeichner</translation>
    </message>
    <message>
        <source>unit name</source>
        <translation>Unit-Name</translation>
    </message>
    <message>
        <source>end of text</source>
        <translation>Textende</translation>
    </message>
    <message>
        <source>&apos;procedure&apos; or &apos;function&apos;</source>
        <translation>„procedure“ oder „function“</translation>
    </message>
    <message>
        <source>&apos;begin&apos;</source>
        <translation>„begin“</translation>
    </message>
    <message>
        <source>Constant expression expected</source>
        <translation>Konstanter Ausdruck erwartet</translation>
    </message>
    <message>
        <source>type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>&apos;;&apos;</source>
        <translation>„;“</translation>
    </message>
    <message>
        <source>&apos;to&apos; or &apos;downto&apos;</source>
        <translation>„to“ oder „downto“</translation>
    </message>
    <message>
        <source>&apos;except&apos; or &apos;finally&apos;</source>
        <translation>„except“ oder „finally“</translation>
    </message>
    <message>
        <source>statement</source>
        <translation>Anweisung</translation>
    </message>
    <message>
        <source>expression</source>
        <translation>Ausdruck</translation>
    </message>
    <message>
        <source>Index expected</source>
        <translation>Index erwartet</translation>
    </message>
</context>
<context>
    <name>lumeno::script::RuntimeLibrary</name>
    <message>
        <source>Out of memory: the string is too long</source>
        <translation>Nicht genug Speicher: die Zeichenkette ist zu lang</translation>
    </message>
    <message>
        <source>High and Low need an array or a string</source>
        <translation>High und Low brauchen ein Array oder eine Zeichenkette</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist kein gültiger Ganzzahlwert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist kein gültiger Gleitkommawert</translation>
    </message>
    <message>
        <source>SetLength: %1 is out of range</source>
        <translation>SetLength: %1 liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>SetLength needs a dynamic array</source>
        <translation>SetLength braucht ein dynamisches Array</translation>
    </message>
    <message>
        <source>Chr: %1 is out of range</source>
        <translation>Chr: %1 liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Ungültiges Argument für die Datumskodierung</translation>
    </message>
    <message>
        <source>Invalid number of parameters for &apos;Create&apos;</source>
        <translation>Ungültige Anzahl von Parametern für „Create“</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
</context>
<context>
    <name>lumeno::script::SettingsScript</name>
    <message>
        <source>%1: line %2, column %3: %4</source>
        <translation>%1: Zeile %2, Spalte %3: %4</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1: Zeile %2: %3</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Unknown procedure</source>
        <translation>Unbekannte Prozedur</translation>
    </message>
</context>
<context>
    <name>lumeno::script::StringListObject</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1)</translation>
    </message>
    <message>
        <source>Invalid number of parameters for &apos;%1&apos;</source>
        <translation>Ungültige Anzahl von Parametern für „%1“</translation>
    </message>
    <message>
        <source>Out of memory: the list is too long</source>
        <translation>Nicht genug Speicher: die Liste ist zu lang</translation>
    </message>
</context>
<context>
    <name>lumeno::shell::AppPanel</name>
    <message>
        <source>Recent files</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>No file opened yet.</source>
        <translation>Noch keine Datei geöffnet.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Batch Rename/Conversion</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Lumeno Home Page</source>
        <translation>Lumeno-Homepage</translation>
    </message>
    <message>
        <source>Lumeno Help and Support</source>
        <translation>Lumeno-Hilfe und -Support</translation>
    </message>
    <message>
        <source>Lumeno Documentation</source>
        <translation>Lumeno-Dokumentation</translation>
    </message>
    <message>
        <source>Lumeno Revision History</source>
        <translation>Lumeno-Versionsgeschichte</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>WWW:</source>
        <translation>WWW:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>E-Mail:</translation>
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
        <translation>Aufruf: lumeno2 [Optionen] [DATEI]
       lumeno2 --reuse DATEI...
Zeigt, ordnet und konvertiert Bilder.

  DATEI                diese Datei in der Bildansicht öffnen
  -f DATEI, --file=DATEI, --filename=DATEI
                       dasselbe; hat Vorrang vor einer bloßen DATEI
  --reuse DATEI...     die Dateien dem bereits offenen Fenster übergeben, wenn es eines
                       gibt (und die Einstellungen es erlauben), sonst hier öffnen
  -d, --debug          Diagnosezeilen auf der Standardausgabe ausgeben
  -h, --help           diese Hilfe zeigen und beenden
  --version            die Version zeigen und beenden</translation>
    </message>
    <message>
        <source>lumeno2: no display to show windows on (DISPLAY is not set).
Start it inside a desktop session, or on a virtual one: xvfb-run -a scripts/run
</source>
        <translation>lumeno2: keine Anzeige, auf der Fenster erscheinen können (DISPLAY ist nicht gesetzt).
Starten Sie es in einer Desktop-Sitzung oder auf einer virtuellen: xvfb-run -a scripts/run
</translation>
    </message>
</context>
<context>
    <name>lumeno::shell::FileOpener</name>
    <message>
        <source>FreeImage library not found</source>
        <translation>FreeImage-Bibliothek nicht gefunden</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
</context>
<context>
    <name>lumeno::shell::ImageViewSettingsForm</name>
    <message>
        <source>Turn photos upright by their EXIF orientation</source>
        <translation>Fotos anhand der EXIF-Ausrichtung aufrichten</translation>
    </message>
    <message>
        <source>After the last picture of a folder, go on with the first</source>
        <translation>Nach dem letzten Bild eines Ordners mit dem ersten fortfahren</translation>
    </message>
    <message>
        <source>Slide show interval:</source>
        <translation>Diashow-Intervall:</translation>
    </message>
    <message>
        <source>Preload memory:</source>
        <translation>Speicher zum Vorladen:</translation>
    </message>
</context>
<context>
    <name>lumeno::shell::MainWindow</name>
    <message>
        <source>How do you want to open this file?</source>
        <translation>Wie möchten Sie diese Datei öffnen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>All Files (*);;AVIF (*.avif);;Bitmap (*.bmp);;JPEG (*.jpeg *.jpg);;Portable Network Graphic (*.png);;RAW (*.dng *.cr2 *.cr3 *.crw *.nef *.arw *.srf *.sr2 *.pef *.srw *.raf *.erf *.kdc *.mrw *.orf *.rw2);;Scalable Vector Graphics (*.svg);;Tagged Image File Format (*.tif *.tiff);;Graphics Interchange Format (*.gif);;WebP (*.webp);;HEIF (*.heic *.heif *.hif);;JPEG XL (*.jxl);;Icons Library (*.dll *.exe *.icl *.cpl);;Truevision Targa files (*.tga *.targa *.tpic)</source>
        <translation>Alle Dateien (*);;AVIF (*.avif);;Bitmap (*.bmp);;JPEG (*.jpeg *.jpg);;Portable Network Graphic (*.png);;RAW (*.dng *.cr2 *.cr3 *.crw *.nef *.arw *.srf *.sr2 *.pef *.srw *.raf *.erf *.kdc *.mrw *.orf *.rw2);;Scalable Vector Graphics (*.svg);;Tagged Image File Format (*.tif *.tiff);;Graphics Interchange Format (*.gif);;WebP (*.webp);;HEIF (*.heic *.heif *.hif);;JPEG XL (*.jxl);;Symbolbibliotheken (*.dll *.exe *.icl *.cpl);;Truevision-Targa-Dateien (*.tga *.targa *.tpic)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>PDF öffnen</translation>
    </message>
</context>
<context>
    <name>lumeno::shell::SettingsPage</name>
    <message>
        <source>Move deleted files to the trash</source>
        <translation>Gelöschte Dateien in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>Die Sprache wird beim nächsten Start gewechselt.</translation>
    </message>
    <message>
        <source>Start and Exit</source>
        <translation>Start und Beenden</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Pfade</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Plugins</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Default View:</source>
        <translation>Standardansicht:</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorer</translation>
    </message>
    <message>
        <source>Image View</source>
        <translation>Bildansicht</translation>
    </message>
    <message>
        <source>Configuration File:</source>
        <translation>Konfigurationsdatei:</translation>
    </message>
    <message>
        <source>Show thumbnails in icon views</source>
        <translation>Miniaturen in Symbolansichten zeigen</translation>
    </message>
    <message>
        <source>Thumbnail memory:</source>
        <translation>Speicher für Miniaturen:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Plugin name</source>
        <translation>Plugin-Name</translation>
    </message>
    <message>
        <source>Plugin File</source>
        <translation>Plugin-Datei</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Read Settings</source>
        <translation>Einstellungen laden</translation>
    </message>
    <message>
        <source>About plugin</source>
        <translation>Über das Plugin</translation>
    </message>
    <message>
        <source>Select a plugin in the list first.</source>
        <translation>Wählen Sie zuerst ein Plugin in der Liste.</translation>
    </message>
    <message>
        <source>Plugin settings</source>
        <translation>Plugin-Einstellungen</translation>
    </message>
    <message>
        <source>The plugin &quot;%1&quot; has no settings.</source>
        <translation>Das Plugin „%1“ hat keine Einstellungen.</translation>
    </message>
    <message>
        <source>Script settings pages are not available here.</source>
        <translation>Einstellungsseiten aus Skripten sind hier nicht verfügbar.</translation>
    </message>
    <message>
        <source>Unknown procedure</source>
        <translation>Unbekannte Prozedur</translation>
    </message>
    <message>
        <source>Keep the original in the trash when saving over a picture</source>
        <translation>Beim Überschreiben eines Bildes das Original im Papierkorb behalten</translation>
    </message>
    <message>
        <source>Show the splash screen at start</source>
        <translation>Beim Start den Begrüßungsbildschirm zeigen</translation>
    </message>
    <message>
        <source>Open files from the desktop in the window already open</source>
        <translation>Dateien vom Desktop im bereits geöffneten Fenster öffnen</translation>
    </message>
</context>
<context>
    <name>lumeno::shell::TitleBar</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Image View</source>
        <translation>Bildansicht</translation>
    </message>
    <message>
        <source>Explorer View</source>
        <translation>Explorer-Ansicht</translation>
    </message>
    <message>
        <source>QR Code Generator</source>
        <translation>QR Code erstellen</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>PDF Reader</source>
        <translation>PDF-Betrachter</translation>
    </message>
    <message>
        <source>Web Album Creator</source>
        <translation>Webalbum erstellen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>lumeno::shell::WindowChrome</name>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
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
        <translation>Geben Sie zuerst den Text für den QR Code ein.</translation>
    </message>
    <message>
        <source>The text is too long for a QR Code: %1 bytes in UTF-8, more than one QR Code holds (at most %2 bytes of ordinary text).</source>
        <translation>Der Text ist zu lang für einen QR Code: %1 Bytes in UTF-8, mehr als ein QR Code fasst (höchstens %2 Bytes gewöhnlicher Text).</translation>
    </message>
    <message>
        <source>The QR Code could not be made from this text.</source>
        <translation>Aus diesem Text konnte kein QR Code erzeugt werden.</translation>
    </message>
</context>
<context>
    <name>lumeno::tools::QrWindow</name>
    <message>
        <source>Lumeno QR Generator</source>
        <translation>Lumeno QR-Generator</translation>
    </message>
    <message>
        <source>QR Code Text:</source>
        <translation>Text für den QR Code:</translation>
    </message>
    <message>
        <source>Create QR Code</source>
        <translation>QR Code erstellen</translation>
    </message>
    <message>
        <source>Save QR Code As...</source>
        <translation>QR Code speichern unter...</translation>
    </message>
    <message>
        <source>Save QR Code As</source>
        <translation>QR Code speichern unter</translation>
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
        <translation>Die Download-Adresse ist keine Webadresse: %1</translation>
    </message>
</context>
<context>
    <name>lumeno::update::UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation>Ein Update ist verfügbar.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Whats new?</source>
        <translation>Was ist neu?</translation>
    </message>
    <message>
        <source>Would you like to download and install this update?</source>
        <translation>Möchten Sie dieses Update herunterladen und installieren?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>lumeno::update::UpdateDocument</name>
    <message>
        <source>%1 (line %2, column %3)</source>
        <translation>%1 (Zeile %2, Spalte %3)</translation>
    </message>
</context>
<context>
    <name>lumeno::update::UpdateFetch</name>
    <message>
        <source>Not a web address: %1</source>
        <translation>Keine Webadresse: %1</translation>
    </message>
    <message>
        <source>The update document is too large.</source>
        <translation>Das Update-Dokument ist zu groß.</translation>
    </message>
</context>
<context>
    <name>lumeno::view::AvifOptionsDialog</name>
    <message>
        <source>AVIF Settings</source>
        <translation>AVIF-Einstellungen</translation>
    </message>
    <message>
        <source>AVIF is written without options.</source>
        <translation>AVIF wird ohne Optionen geschrieben.</translation>
    </message>
</context>
<context>
    <name>lumeno::view::BusyWork</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>lumeno::view::CropTool</name>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Verhältnis:</translation>
    </message>
    <message>
        <source>Cut the picture to the frame (Enter)</source>
        <translation>Das Bild auf den Rahmen zuschneiden (Eingabe)</translation>
    </message>
    <message>
        <source>Leave cropping (Esc)</source>
        <translation>Zuschneiden beenden (Esc)</translation>
    </message>
    <message>
        <source>Drag a frame over the picture</source>
        <translation>Ziehen Sie einen Rahmen über das Bild</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 Pixel</translation>
    </message>
</context>
<context>
    <name>lumeno::view::FormatOptionsDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>lumeno::view::IconViewerPage</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Icons in file:</source>
        <translation>Symbole in der Datei:</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>Index:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Icon (*.ico);;DLL (*.dll);;Applications (*.exe);;Icons library (*.icl);;Control Panel Applet (*.cpl);;All files (*)</source>
        <translation>Symbol (*.ico);;DLL (*.dll);;Anwendungen (*.exe);;Symbolbibliothek (*.icl);;Systemsteuerungsmodul (*.cpl);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Icons (*.ico)</source>
        <translation>Symbole (*.ico)</translation>
    </message>
    <message>
        <source>Open existing File</source>
        <translation>Vorhandene Datei öffnen</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>In Datei speichern</translation>
    </message>
</context>
<context>
    <name>lumeno::view::ImageViewPage</name>
    <message>
        <source>slide show</source>
        <translation>Diashow</translation>
    </message>
    <message>
        <source>The pasted picture is not the file&apos;s; use Save as to keep it.</source>
        <translation>Das eingefügte Bild gehört nicht zur Datei; verwenden Sie „Speichern unter“, um es zu behalten.</translation>
    </message>
    <message>
        <source>Save or undo the edits first; saving them makes the photo upright too.</source>
        <translation>Speichern Sie die Bearbeitungen zuerst oder machen Sie sie rückgängig; beim Speichern wird das Foto auch aufgerichtet.</translation>
    </message>
</context>
<context>
    <name>lumeno::view::ImageViewToolBar</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Scroll Bars</source>
        <translation>Bildlaufleisten</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>Dateiliste</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save the edits into the file (Ctrl+S)</source>
        <translation>Die Bearbeitungen in die Datei speichern (Strg+S)</translation>
    </message>
    <message>
        <source>Crop (X)</source>
        <translation>Zuschneiden (X)</translation>
    </message>
    <message>
        <source>Resize...</source>
        <translation>Größe ändern...</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Rückgängig (Strg+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Wiederherstellen (Strg+Umschalt+Z)</translation>
    </message>
</context>
<context>
    <name>lumeno::view::JngOptionsDialog</name>
    <message>
        <source>JNG Settings</source>
        <translation>JNG-Einstellungen</translation>
    </message>
</context>
<context>
    <name>lumeno::view::JpegDataOptionsDialog</name>
    <message>
        <source>Compresion level</source>
        <translation>Komprimierungsstufe</translation>
    </message>
    <message>
        <source>Save as progressive</source>
        <translation>Progressiv speichern</translation>
    </message>
</context>
<context>
    <name>lumeno::view::JpegOptionsDialog</name>
    <message>
        <source>JPEG Settings</source>
        <translation>JPEG-Einstellungen</translation>
    </message>
    <message>
        <source>Compresion level</source>
        <translation>Komprimierungsstufe</translation>
    </message>
    <message>
        <source>Save as grayscale</source>
        <translation>In Graustufen speichern</translation>
    </message>
    <message>
        <source>Save as progressive</source>
        <translation>Progressiv speichern</translation>
    </message>
</context>
<context>
    <name>lumeno::view::JxlOptionsDialog</name>
    <message>
        <source>JPEG XL Settings</source>
        <translation>Einstellungen für JPEG XL</translation>
    </message>
</context>
<context>
    <name>lumeno::view::MngOptionsDialog</name>
    <message>
        <source>MNG Settings</source>
        <translation>MNG-Einstellungen</translation>
    </message>
</context>
<context>
    <name>lumeno::view::PictureEditing</name>
    <message>
        <source>Working...</source>
        <translation>Wird bearbeitet...</translation>
    </message>
    <message>
        <source>Edited picture</source>
        <translation>Bearbeitetes Bild</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has edits that are not saved.</source>
        <translation>„%1“ hat Bearbeitungen, die nicht gespeichert sind.</translation>
    </message>
    <message>
        <source>Save them into the file, discard them, or stay on the picture?</source>
        <translation>In die Datei speichern, verwerfen oder beim Bild bleiben?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Bleiben</translation>
    </message>
</context>
<context>
    <name>lumeno::view::PictureMenu</name>
    <message>
        <source>Open with...</source>
        <translation>Öffnen mit...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Make upright losslessly</source>
        <translation>Verlustfrei aufrichten</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Save into the file</source>
        <translation>In die Datei speichern</translation>
    </message>
</context>
<context>
    <name>lumeno::view::PnmOptionsDialog</name>
    <message>
        <source>PNM Settings</source>
        <translation>PNM-Einstellungen</translation>
    </message>
    <message>
        <source>ASCII / Binary</source>
        <translation>ASCII / Binär</translation>
    </message>
</context>
<context>
    <name>lumeno::view::PrintPage</name>
    <message>
        <source>No printer is set up. Add one in your system&apos;s printer settings (CUPS: http://localhost:631).</source>
        <translation>Es ist kein Drucker eingerichtet. Fügen Sie in den Druckereinstellungen Ihres Systems einen hinzu (CUPS: http://localhost:631).</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckeinrichtung</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Print size</source>
        <translation>Druckgröße</translation>
    </message>
    <message>
        <source>Stretch to page</source>
        <translation>Auf Seite strecken</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Best fit to page</source>
        <translation>An Seite anpassen</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed.</source>
        <translation>Drucken auf „%1“ fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Wird vorbereitet...</translation>
    </message>
</context>
<context>
    <name>lumeno::view::QualityOptionsDialog</name>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Verlustfrei</translation>
    </message>
</context>
<context>
    <name>lumeno::view::ResizeDialog</name>
    <message>
        <source>Keep the aspect ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Present size:</source>
        <translation>Aktuelle Größe:</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 Pixel</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>New size:</source>
        <translation>Neue Größe:</translation>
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
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Kein Bild zum Speichern vorhanden.</translation>
    </message>
    <message>
        <source>Save-as format %1 does not exist.</source>
        <translation>Das Speicherformat %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Wird gespeichert...</translation>
    </message>
</context>
<context>
    <name>lumeno::view::ScanPage</name>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Select source</source>
        <translation>Quelle wählen</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Image type</source>
        <translation>Bildtyp</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Acquire</source>
        <translation>Einlesen</translation>
    </message>
    <message>
        <source>ShowUI</source>
        <translation>Dialog anzeigen</translation>
    </message>
    <message>
        <source>SANE, the scanner interface, is not installed (%1 cannot be loaded).</source>
        <translation>SANE, die Scanner-Schnittstelle, ist nicht installiert (%1 kann nicht geladen werden).</translation>
    </message>
    <message>
        <source>No scanner was found.</source>
        <translation>Es wurde kein Scanner gefunden.</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Wird gescannt...</translation>
    </message>
</context>
<context>
    <name>lumeno::view::ScanPaperSizes</name>
    <message>
        <source>Full Scanner size</source>
        <translation>Gesamte Scanfläche</translation>
    </message>
</context>
<context>
    <name>lumeno::view::ScannerSession</name>
    <message>
        <source>Black &amp; White</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source>Gray scale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Color (RGB)</source>
        <translation>Farbe (RGB)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Unknown%1</source>
        <translation>Unbekannt %1</translation>
    </message>
    <message>
        <source>The scanner delivered no picture.</source>
        <translation>Der Scanner hat kein Bild geliefert.</translation>
    </message>
    <message>
        <source>The scanner&apos;s picture format is not supported.</source>
        <translation>Das Bildformat des Scanners wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>The scanner&apos;s colour depth of %1 bits is not supported.</source>
        <translation>Die Farbtiefe des Scanners von %1 Bit wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>The scanner %1 cannot be opened: %2</source>
        <translation>Der Scanner %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>No scanner is selected.</source>
        <translation>Es ist kein Scanner ausgewählt.</translation>
    </message>
    <message>
        <source>The scanner failed: %1</source>
        <translation>Fehler des Scanners: %1</translation>
    </message>
</context>
<context>
    <name>lumeno::view::ViewerKeysDialog</name>
    <message>
        <source>Keys of the image view</source>
        <translation>Tasten der Bildansicht</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Does</source>
        <translation>Funktion</translation>
    </message>
</context>
<context>
    <name>lumeno::view::WebpOptionsDialog</name>
    <message>
        <source>WEBP Settings</source>
        <translation>WEBP-Einstellungen</translation>
    </message>
</context>
</TS>
