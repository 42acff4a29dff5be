<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Dialogs</name>
    <message>
        <source>WARNING</source>
        <translation>AVERTISSEMENT</translation>
    </message>
</context>
<context>
    <name>Size_Dialog</name>
    <message>
        <source>Width (cells):</source>
        <translation>Largeur (cases) :</translation>
    </message>
    <message>
        <source>Height (cells):</source>
        <translation>Hauteur (cases) :</translation>
    </message>
    <message>
        <source>1 to 64 cells</source>
        <translation>1 à 64 cases</translation>
    </message>
    <message>
        <source>The width takes 1 to 64 cells, not &quot;%1&quot;.</source>
        <translation>La largeur prend 1 à 64 cases, pas « %1 ».</translation>
    </message>
    <message>
        <source>The height takes 1 to 64 cells, not &quot;%1&quot;.</source>
        <translation>La hauteur prend 1 à 64 cases, pas « %1 ».</translation>
    </message>
</context>
<context>
    <name>SysUtils</name>
    <message>
        <source>&quot;%1&quot; is not a valid integer value</source>
        <translation>&apos;&apos;%1&apos;&apos; n&apos;est pas une valeur entière valide</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds sprites of %2 × %3 cells; this editor edits sprites of up to %4 × %5.</source>
        <translation>« %1 » contient des sprites de %2 × %3 cases ; cet éditeur édite des sprites d&apos;au plus %4 × %5.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a sprite file: its line %2, &quot;%3&quot;, is no header (%4). Open a sprite file, or make that line a header such as &quot;16,4&quot;.</source>
        <translation>« %1 » n&apos;est pas un fichier de sprites : sa ligne %2, « %3 », n&apos;est pas un en-tête (%4). Ouvrez un fichier de sprites, ou faites de cette ligne un en-tête comme « 16,4 ».</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>une tabulation</translation>
    </message>
    <message>
        <source>the control character %1</source>
        <translation>le caractère de contrôle %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no sprite header (a line such as &quot;16,4&quot;): it is not a sprite file.</source>
        <translation>« %1 » ne contient aucun en-tête de sprites (une ligne comme « 16,4 ») : ce n&apos;est pas un fichier de sprites.</translation>
    </message>
    <message>
        <source>%1 on line %2</source>
        <translation>%1 à la ligne %2</translation>
    </message>
    <message>
        <source>1 cell of the pasted rows holds a character that is no colour on any of the machines (%1); it was pasted as transparent.</source>
        <translation>1 case des lignes collées contient un caractère qui n&apos;est une couleur sur aucune des machines (%1) ; elle a été collée transparente.</translation>
    </message>
    <message>
        <source>%1 cells of the pasted rows hold characters that are no colour on any of the machines (the first is %2); they were pasted as transparent.</source>
        <translation>%1 cases des lignes collées contiennent des caractères qui ne sont une couleur sur aucune des machines (le premier est %2) ; elles ont été collées transparentes.</translation>
    </message>
    <message>
        <source>1 cell of &quot;%1&quot; holds a character that is no colour on any of the machines (%2); it was loaded as transparent.</source>
        <translation>1 case de « %1 » contient un caractère qui n&apos;est une couleur sur aucune des machines (%2) ; elle a été chargée transparente.</translation>
    </message>
    <message>
        <source>%1 cells of &quot;%2&quot; hold characters that are no colour on any of the machines (the first is %3); they were loaded as transparent.</source>
        <translation>%1 cases de « %2 » contiennent des caractères qui ne sont une couleur sur aucune des machines (le premier est %3) ; elles ont été chargées transparentes.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;ouvrir « %1 » : %2.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire « %1 » : %2.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;enregistrer « %1 » : %2.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it holds more than %2 MB, far more than a sprite file holds.</source>
        <translation>Impossible de lire « %1 » : il contient plus de %2 Mo, bien plus qu&apos;un fichier de sprites.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: the file may not be written to (%2). Save it under another name, or into another folder.</source>
        <translation>Impossible d&apos;enregistrer « %1 » : le fichier ne peut pas être écrit (%2). Enregistrez-le sous un autre nom, ou dans un autre dossier.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: it is a block device (a disk), which a save does not write over.</source>
        <translation>Impossible d&apos;enregistrer « %1 » : c&apos;est un périphérique bloc (un disque), qu&apos;un enregistrement n&apos;écrase pas.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: it is a socket, which cannot be opened as a file.</source>
        <translation>Impossible d&apos;enregistrer « %1 » : c&apos;est une socket, qui ne peut pas être ouverte comme un fichier.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: the folder &quot;%2&quot; may not be written to (%3). Save into another folder, such as your home folder.</source>
        <translation>Impossible d&apos;enregistrer « %1 » : le dossier « %2 » ne peut pas être écrit (%3). Enregistrez dans un autre dossier, comme votre dossier personnel.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>une partie du chemin n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>erreur d&apos;entrée-sortie du disque</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Line %1: the target line has no colon after &quot;Target&quot;; its target is read all the same</source>
        <translation>Ligne %1 : la ligne de cible n’a pas de deux-points après « Target » ; sa cible est lue malgré tout</translation>
    </message>
    <message>
        <source>Line %1: the target line names &quot;%2&quot;, no machine this editor knows; the target is taken from the characters</source>
        <translation>Ligne %1 : la ligne de cible nomme « %2 », machine que cet éditeur ne connaît pas ; la cible est tirée des caractères</translation>
    </message>
    <message>
        <source>Line %1: the Transparent Colour %2 is outside 0 to 15; the target is read with 0</source>
        <translation>Ligne %1 : la couleur transparente %2 n’est pas entre 0 et 15 ; la cible est lue avec 0</translation>
    </message>
    <message>
        <source>Line %1: &quot;%2&quot; of the target line is not read; the target is read with the Transparent Colour 0</source>
        <translation>Ligne %1 : « %2 » de la ligne de cible n’est pas lu ; la cible est lue avec la couleur transparente 0</translation>
    </message>
    <message>
        <source>Line %1: a second target line, not followed; the first, on line %2, counts</source>
        <translation>Ligne %1 : une deuxième ligne de cible, non suivie ; c’est la première, ligne %2, qui compte</translation>
    </message>
    <message>
        <source>Line %1: a target line after the header, not followed</source>
        <translation>Ligne %1 : une ligne de cible après l’en-tête, non suivie</translation>
    </message>
    <message>
        <source>Paste Sprite</source>
        <translation>Coller le sprite</translation>
    </message>
    <message>
        <source>The clipboard holds no image and no sprite rows to paste; nothing was changed.</source>
        <translation>Le presse-papiers ne contient ni image ni lignes de sprite à coller ; rien n&apos;a été changé.</translation>
    </message>
    <message>
        <source>The clipboard&apos;s image %1; nothing was changed.</source>
        <translation>L&apos;image du presse-papiers ne peut pas être collée (%1) ; rien n&apos;a été changé.</translation>
    </message>
    <message>
        <source>1 pixel had a colour outside the palette and took the nearest colour.</source>
        <translation>Un pixel avait une couleur hors de la palette et a pris la couleur la plus proche.</translation>
    </message>
    <message>
        <source>%1 pixels had colours outside the palette and took the nearest colour.</source>
        <translation>%1 pixels avaient des couleurs hors de la palette et ont pris la couleur la plus proche.</translation>
    </message>
    <message>
        <source>The next Sprite is not empty , do you want to rewrite</source>
        <translation>Le sprite suivant n&apos;est pas vide, voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>The previous Sprite is not empty , do you want to rewrite</source>
        <translation>Le sprite précédent n&apos;est pas vide, voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Cellwright for Colour Maximite</source>
        <translation>Cellwright pour Colour Maximite</translation>
    </message>
    <message>
        <source>Clear this Sprite</source>
        <translation>Effacer ce sprite</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Save Sprites</source>
        <translation>Enregistrer les sprites</translation>
    </message>
    <message>
        <source>Load Sprites</source>
        <translation>Charger des sprites</translation>
    </message>
    <message>
        <source>Sprite Number</source>
        <translation>Numéro du sprite</translation>
    </message>
    <message>
        <source>First Sprite</source>
        <translation>Premier sprite</translation>
    </message>
    <message>
        <source>Last Sprite</source>
        <translation>Dernier sprite</translation>
    </message>
    <message>
        <source>Animate from</source>
        <translation>Animer de</translation>
    </message>
    <message>
        <source>Animate to</source>
        <translation>Animer jusqu&apos;à</translation>
    </message>
    <message>
        <source>Anime Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Copy to Prev</source>
        <translation>Copier au précédent</translation>
    </message>
    <message>
        <source>Copy to Next</source>
        <translation>Copier au suivant</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Décaler en haut</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Décaler à gauche</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Décaler à droite</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Décaler en bas</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Mirror Up Down</source>
        <translation>Miroir haut bas</translation>
    </message>
    <message>
        <source>Mirror Left Right</source>
        <translation>Miroir gauche droite</translation>
    </message>
    <message>
        <source>Mirror Right Left</source>
        <translation>Miroir droite gauche</translation>
    </message>
    <message>
        <source>Mirror Down Up</source>
        <translation>Miroir bas haut</translation>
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
        <source>Rotating needs square sprites; these are %1 × %2 cells.</source>
        <translation>La rotation demande des sprites carrés ; ceux-ci ont %1 × %2 cases.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>The actual Sprites are not saved , are you sure you want to quit ?</source>
        <translation>Les sprites actuels ne sont pas enregistrés, voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Sprite files (*.spr)</source>
        <translation>Fichiers de sprites (*.spr)</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>&amp;PNG Sheet…</source>
        <translation>Planche &amp;PNG…</translation>
    </message>
    <message>
        <source>&amp;BMP Sheet…</source>
        <translation>Planche &amp;BMP…</translation>
    </message>
    <message>
        <source>BLIT &amp;MEMORY Data…</source>
        <translation>Données BLIT &amp;MEMORY…</translation>
    </message>
    <message>
        <source>BASIC &amp;Listing…</source>
        <translation>&amp;Listing BASIC…</translation>
    </message>
    <message>
        <source>&amp;PNG or BMP Sheet…</source>
        <translation>Planche &amp;PNG ou BMP…</translation>
    </message>
    <message>
        <source>Sprites:</source>
        <translation>Sprites :</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Pixels per cell:</source>
        <translation>Pixels par case :</translation>
    </message>
    <message>
        <source>Sprites per row:</source>
        <translation>Sprites par rangée :</translation>
    </message>
    <message>
        <source>A gap of one cell between sprites</source>
        <translation>Un espace d&apos;une case entre les sprites</translation>
    </message>
    <message>
        <source>Export PNG Sheet</source>
        <translation>Exporter une planche PNG</translation>
    </message>
    <message>
        <source>Export a PNG Sheet</source>
        <translation>Exporter une planche PNG</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Export BMP Sheet</source>
        <translation>Exporter une planche BMP</translation>
    </message>
    <message>
        <source>Bits per pixel:</source>
        <translation>Bits par pixel :</translation>
    </message>
    <message>
        <source>24 (the target&apos;s colours)</source>
        <translation>24 (les couleurs de la cible)</translation>
    </message>
    <message>
        <source>4 (the target&apos;s sixteen colours as its palette)</source>
        <translation>4 (les seize couleurs de la cible pour palette)</translation>
    </message>
    <message>
        <source>Also the table of where each sprite lies (.bas)</source>
        <translation>Avec la table des positions des sprites (.bas)</translation>
    </message>
    <message>
        <source>Export a BMP Sheet</source>
        <translation>Exporter une planche BMP</translation>
    </message>
    <message>
        <source>BMP images (*.bmp)</source>
        <translation>Images BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Export BLIT MEMORY Data</source>
        <translation>Exporter des données BLIT MEMORY</translation>
    </message>
    <message>
        <source>Form:</source>
        <translation>Forme :</translation>
    </message>
    <message>
        <source>CSUB, one for each sprite</source>
        <translation>CSUB, une par sprite</translation>
    </message>
    <message>
        <source>An integer array filled from DATA</source>
        <translation>Un tableau d&apos;entiers rempli par DATA</translation>
    </message>
    <message>
        <source>Binary blocks, with an index (.bas)</source>
        <translation>Blocs binaires, avec un index (.bas)</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compression :</translation>
    </message>
    <message>
        <source>The smaller form of each sprite</source>
        <translation>La forme la plus petite de chaque sprite</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Compressée</translation>
    </message>
    <message>
        <source>Not compressed</source>
        <translation>Non compressée</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Take a colour without an RGB121 code to the nearest</source>
        <translation>Remplacer une couleur sans code RGB121 par la plus proche</translation>
    </message>
    <message>
        <source>Binary files (*.bin)</source>
        <translation>Fichiers binaires (*.bin)</translation>
    </message>
    <message>
        <source>BASIC programs (*.bas)</source>
        <translation>Programmes BASIC (*.bas)</translation>
    </message>
    <message>
        <source>Export BASIC Listing</source>
        <translation>Exporter un listing BASIC</translation>
    </message>
    <message>
        <source>Written to a file and loaded with SPRITE LOAD</source>
        <translation>Écrit dans un fichier et chargé par SPRITE LOAD</translation>
    </message>
    <message>
        <source>Loaded with SPRITE LOADARRAY</source>
        <translation>Chargé par SPRITE LOADARRAY</translation>
    </message>
    <message>
        <source>File on the machine:</source>
        <translation>Fichier sur la machine :</translation>
    </message>
    <message>
        <source>Export a BASIC Listing</source>
        <translation>Exporter un listing BASIC</translation>
    </message>
    <message>
        <source>Import PNG or BMP Sheet</source>
        <translation>Importer une planche PNG ou BMP</translation>
    </message>
    <message>
        <source>Into the sprites from:</source>
        <translation>Dans les sprites à partir du :</translation>
    </message>
    <message>
        <source>Cells across each sprite:</source>
        <translation>Cases en largeur par sprite :</translation>
    </message>
    <message>
        <source>Cells down each sprite:</source>
        <translation>Cases en hauteur par sprite :</translation>
    </message>
    <message>
        <source>Take other colours to the nearest of the target&apos;s</source>
        <translation>Remplacer les autres couleurs par la plus proche de la cible</translation>
    </message>
    <message>
        <source>Import a PNG or BMP Sheet</source>
        <translation>Importer une planche PNG ou BMP</translation>
    </message>
    <message>
        <source>Sheets (*.png *.bmp)</source>
        <translation>Planches (*.png *.bmp)</translation>
    </message>
    <message>
        <source>Import Sheet</source>
        <translation>Importer une planche</translation>
    </message>
    <message>
        <source>Are you sure you want to Load new Sprites without save the actual ones?</source>
        <translation>Voulez-vous vraiment charger de nouveaux sprites sans enregistrer les sprites actuels ?</translation>
    </message>
    <message>
        <source>Load a Sprite file</source>
        <translation>Charger un fichier de sprites</translation>
    </message>
    <message>
        <source>Save a Sprite File</source>
        <translation>Enregistrer un fichier de sprites</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Peindre</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Load Sprites…</source>
        <translation>&amp;Charger des sprites…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save Sprites &amp;As…</source>
        <translation>Enregistrer les sprites &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Copy Sprite</source>
        <translation>&amp;Copier le sprite</translation>
    </message>
    <message>
        <source>&amp;Paste Sprite</source>
        <translation>C&amp;oller le sprite</translation>
    </message>
    <message>
        <source>&amp;Sprite</source>
        <translation>&amp;Sprite</translation>
    </message>
    <message>
        <source>P&amp;revious Sprite</source>
        <translation>Sprite &amp;précédent</translation>
    </message>
    <message>
        <source>&amp;Next Sprite</source>
        <translation>Sprite &amp;suivant</translation>
    </message>
    <message>
        <source>&amp;Animation</source>
        <translation>A&amp;nimation</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>&amp;About Cellwright</source>
        <translation>&amp;À propos de Cellwright</translation>
    </message>
    <message>
        <source>About Cellwright</source>
        <translation>À propos de Cellwright</translation>
    </message>
    <message>
        <source>Cellwright %1
A sprite editor for the Colour Maximite.

Released under the MIT licence.</source>
        <translation>Cellwright %1
Un éditeur de sprites pour le Colour Maximite.

Publié sous la licence MIT.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>The actual Sprites are not saved , are you sure you want change the number of Sprites ?</source>
        <translation>Les sprites actuels ne sont pas enregistrés, voulez-vous vraiment changer le nombre de sprites ?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the Sprites without save ?</source>
        <translation>Voulez-vous vraiment effacer tous les sprites sans les enregistrer ?</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Filled Rectangle</source>
        <translation>Rectangle plein</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Colour Picker</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Onion Skin</source>
        <translation>&amp;Pelure d’oignon</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Ajuster</translation>
    </message>
    <message>
        <source>Grid Every &amp;8 Cells</source>
        <translation>Grille toutes les &amp;8 cases</translation>
    </message>
    <message>
        <source>Grid Every 1&amp;6 Cells</source>
        <translation>Grille toutes les 1&amp;6 cases</translation>
    </message>
    <message>
        <source>&amp;Sprites Panel</source>
        <translation>Panneau &amp;Sprites</translation>
    </message>
    <message>
        <source>&amp;Tool Bar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Target</source>
        <translation>&amp;Cible</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Cible %1</translation>
    </message>
    <message>
        <source>Transparent &amp;Colour</source>
        <translation>&amp;Couleur transparente</translation>
    </message>
    <message>
        <source>Transparent Colour %1</source>
        <translation>Couleur transparente %1</translation>
    </message>
    <message>
        <source>This file uses colours 8 to F: shown as the PicoMite shows them; Sprite → Target changes it</source>
        <translation>Ce fichier utilise les couleurs 8 à F : affichées comme le PicoMite les affiche ; Sprite → Cible le change</translation>
    </message>
    <message>
        <source>This file uses colours 8 to F, which the Colour Maximite does not have: each is drawn marked; Sprite → Target changes it</source>
        <translation>Ce fichier utilise les couleurs 8 à F, que le Colour Maximite n&apos;a pas : chacune est dessinée marquée ; Sprite → Cible le change</translation>
    </message>
    <message>
        <source>This file uses colours 8 to F: shown as the Colour Maximite 2 shows them; Sprite → Target changes it</source>
        <translation>Ce fichier utilise les couleurs 8 à F : affichées comme le Colour Maximite 2 les affiche ; Sprite → Cible le change</translation>
    </message>
    <message>
        <source>This file uses colours 8 to F: shown as the PicoMite shows them in mode 1; Sprite → Target changes it</source>
        <translation>Ce fichier utilise les couleurs 8 à F : affichées comme le PicoMite les affiche en mode 1 ; Sprite → Cible le change</translation>
    </message>
    <message>
        <source>This file uses colours 8 to F: shown as MMBasic for Linux shows them; Sprite → Target changes it</source>
        <translation>Ce fichier utilise les couleurs 8 à F : affichées comme MMBasic pour Linux les affiche ; Sprite → Cible le change</translation>
    </message>
    <message>
        <source>The header counts fewer sprites (%1) than its rows make (%2): all %2 are loaded</source>
        <translation>L&apos;en-tête compte moins de sprites (%1) que ses lignes n&apos;en font (%2) : les %2 sont tous chargés</translation>
    </message>
    <message>
        <source>Colour Maximite 2 (also MMBasic for Windows)</source>
        <translation>Colour Maximite 2 (et MMBasic pour Windows)</translation>
    </message>
    <message>
        <source>PicoMite (mode 1, the RGB121 order)</source>
        <translation>PicoMite (mode 1, l&apos;ordre RGB121)</translation>
    </message>
    <message>
        <source>MMBasic for Linux</source>
        <translation>MMBasic pour Linux</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>myrtle</source>
        <translation>myrte</translation>
    </message>
    <message>
        <source>midgreen</source>
        <translation>vert moyen</translation>
    </message>
    <message>
        <source>cerulean</source>
        <translation>céruléen</translation>
    </message>
    <message>
        <source>rust</source>
        <translation>rouille</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marron</translation>
    </message>
    <message>
        <source>lilac</source>
        <translation>lilas</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>or</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>saumon</translation>
    </message>
    <message>
        <source>&amp;New…</source>
        <translation>&amp;Nouveau…</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new set without save ?</source>
        <translation>Voulez-vous vraiment commencer un nouveau jeu de sprites sans enregistrer les sprites actuels ?</translation>
    </message>
    <message>
        <source>New Set</source>
        <translation>Nouveau jeu de sprites</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Cible :</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau jeu de sprites</translation>
    </message>
    <message>
        <source>Set &amp;Size…</source>
        <translation>&amp;Taille des sprites…</translation>
    </message>
    <message>
        <source>Set Size</source>
        <translation>Taille des sprites</translation>
    </message>
    <message>
        <source>Sprites hold cells outside %1 × %2 that the new size cuts off. Change the size ?</source>
        <translation>Des sprites ont des cases hors de %1 × %2, que la nouvelle taille supprime. Changer la taille ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>%1 is a FIFO or a device, not a file, and its data has not ended yet. Waiting for it…</source>
        <translation>%1 est un FIFO ou un périphérique, pas un fichier, et ses données ne sont pas encore terminées. En attente…</translation>
    </message>
    <message>
        <source>%1 is a FIFO, not a file, and no program reads it yet. Waiting for one…</source>
        <translation>%1 est un FIFO, pas un fichier, et aucun programme ne le lit encore. En attente d&apos;un lecteur…</translation>
    </message>
    <message>
        <source>%1 was deleted on disk; Save writes it again.</source>
        <translation>%1 a été supprimé du disque ; Enregistrer l&apos;écrit de nouveau.</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program; Save asks before overwriting it.</source>
        <translation>%1 a été modifié sur le disque par un autre programme ; Enregistrer demande avant de l&apos;écraser.</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program. Reload it? The sprites shown here have no unsaved edits.</source>
        <translation>%1 a été modifié sur le disque par un autre programme. Le recharger ? Les sprites affichés ici n&apos;ont pas de modifications non enregistrées.</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was loaded or last saved here: another program wrote it. Overwrite it with the sprites shown here?</source>
        <translation>%1 a changé sur le disque depuis son chargement ou son dernier enregistrement ici : un autre programme l&apos;a écrit. L&apos;écraser avec les sprites affichés ici ?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>The recovery copy of the unsaved sprites could not be written: %1</source>
        <translation>La copie de secours des sprites non enregistrés n&apos;a pas pu être écrite : %1</translation>
    </message>
    <message>
        <source>Cellwright did not close properly; restore the unsaved sprites of %1 from %2?</source>
        <translation>Cellwright ne s&apos;est pas fermé correctement ; restaurer les sprites non enregistrés de %1, datant de %2 ?</translation>
    </message>
    <message>
        <source>Restore Sprites</source>
        <translation>Restaurer les sprites</translation>
    </message>
    <message>
        <source>A sprite number, 0 to %1</source>
        <translation>Un numéro de sprite, de 0 à %1</translation>
    </message>
    <message>
        <source>Animate from and to take a sprite number from 0 to %1; %2 is refused</source>
        <translation>Animer de et jusqu&apos;à prennent un numéro de sprite de 0 à %1 ; %2 est refusé</translation>
    </message>
    <message>
        <source>The Colour Maximite loads sprites of 16 × 16 cells only: a set of %1 × %2 will not load there</source>
        <translation>Le Colour Maximite ne charge que des sprites de 16 × 16 cases : un jeu de %1 × %2 n&apos;y sera pas chargé</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 — %2, no character</source>
        <translation>%1 — %2, aucun caractère</translation>
    </message>
    <message>
        <source>%1 — %2, %3</source>
        <translation>%1 — %2, %3</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Colour Maximite</source>
        <translation>Colour Maximite</translation>
    </message>
    <message>
        <source>PicoMite (mode 0)</source>
        <translation>PicoMite (mode 0)</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>transparent</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>cobalt</source>
        <translation>cobalt</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fuchsia</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>beige</translation>
    </message>
    <message>
        <source> (the Transparent Colour: shown transparent)</source>
        <translation> (la couleur transparente : affichée transparente)</translation>
    </message>
</context>
<context>
    <name>TScrollBar</name>
    <message>
        <source>Scroll bar property out of range</source>
        <translation>Propriété scrollbar hors limites</translation>
    </message>
</context>
<context>
    <name>TSprites_Panel</name>
    <message>
        <source>Sprites</source>
        <translation>Sprites</translation>
    </message>
    <message>
        <source>The target Sprite is not empty , do you want to rewrite</source>
        <translation>Le sprite visé n&apos;est pas vide, voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Copy Sprite %1 to %2</source>
        <translation>Copier le sprite %1 sur %2</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
</TS>
