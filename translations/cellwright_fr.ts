<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../src/platform/Dialogs.cpp" line="47"/>
        <source>WARNING</source>
        <translation>AVERTISSEMENT</translation>
    </message>
</context>
<context>
    <name>Size_Dialog</name>
    <message>
        <location filename="../src/platform/Size_Dialog.cpp" line="27"/>
        <source>1 to 64 cells</source>
        <translation>1 à 64 cases</translation>
    </message>
    <message>
        <location filename="../src/platform/Size_Dialog.cpp" line="54"/>
        <source>Width (cells):</source>
        <translation>Largeur (cases) :</translation>
    </message>
    <message>
        <location filename="../src/platform/Size_Dialog.cpp" line="55"/>
        <source>Height (cells):</source>
        <translation>Hauteur (cases) :</translation>
    </message>
    <message>
        <location filename="../src/platform/Size_Dialog.cpp" line="76"/>
        <source>The width takes 1 to 64 cells, not &quot;%1&quot;.</source>
        <translation>La largeur prend 1 à 64 cases, pas « %1 ».</translation>
    </message>
    <message>
        <location filename="../src/platform/Size_Dialog.cpp" line="79"/>
        <source>The height takes 1 to 64 cells, not &quot;%1&quot;.</source>
        <translation>La hauteur prend 1 à 64 cases, pas « %1 ».</translation>
    </message>
</context>
<context>
    <name>SysUtils</name>
    <message>
        <location filename="../src/translation/Translation.cpp" line="17"/>
        <source>&quot;%1&quot; is not a valid integer value</source>
        <translation>&apos;&apos;%1&apos;&apos; n&apos;est pas une valeur entière valide</translation>
    </message>
    <message>
        <location filename="../src/spritefile/Sprite_File.cpp" line="35"/>
        <source>&quot;%1&quot; holds sprites of %2 × %3 cells; this editor edits sprites of up to %4 × %5.</source>
        <translation>« %1 » contient des sprites de %2 × %3 cases ; cet éditeur édite des sprites d&apos;au plus %4 × %5.</translation>
    </message>
    <message>
        <location filename="../src/spritefile/Sprite_File.cpp" line="58"/>
        <source>&quot;%1&quot; is not a sprite file: its line %2, &quot;%3&quot;, is no header (%4). Open a sprite file, or make that line a header such as &quot;16,4&quot;.</source>
        <translation>« %1 » n&apos;est pas un fichier de sprites : sa ligne %2, « %3 », n&apos;est pas un en-tête (%4). Ouvrez un fichier de sprites, ou faites de cette ligne un en-tête comme « 16,4 ».</translation>
    </message>
    <message>
        <location filename="../src/spritefile/Sprite_File.cpp" line="137"/>
        <source>a tab</source>
        <translation>une tabulation</translation>
    </message>
    <message>
        <location filename="../src/spritefile/Sprite_File.cpp" line="139"/>
        <source>the control character %1</source>
        <translation>le caractère de contrôle %1</translation>
    </message>
    <message>
        <location filename="../src/spritefile/Sprite_File.cpp" line="345"/>
        <source>&quot;%1&quot; holds no sprite header (a line such as &quot;16,4&quot;): it is not a sprite file.</source>
        <translation>« %1 » ne contient aucun en-tête de sprites (une ligne comme « 16,4 ») : ce n&apos;est pas un fichier de sprites.</translation>
    </message>
    <message>
        <location filename="../src/spritefile/Sprite_File.cpp" line="390"/>
        <source>%1 on line %2</source>
        <translation>%1 à la ligne %2</translation>
    </message>
    <message>
        <location filename="../src/spritefile/Sprite_File.cpp" line="395"/>
        <source>1 cell of the pasted rows holds a character that is no colour on any of the machines (%1); it was pasted as transparent.</source>
        <translation>1 case des lignes collées contient un caractère qui n&apos;est une couleur sur aucune des machines (%1) ; elle a été collée transparente.</translation>
    </message>
    <message>
        <location filename="../src/spritefile/Sprite_File.cpp" line="400"/>
        <source>%1 cells of the pasted rows hold characters that are no colour on any of the machines (the first is %2); they were pasted as transparent.</source>
        <translation>%1 cases des lignes collées contiennent des caractères qui ne sont une couleur sur aucune des machines (le premier est %2) ; elles ont été collées transparentes.</translation>
    </message>
    <message>
        <location filename="../src/spritefile/Sprite_File.cpp" line="406"/>
        <source>1 cell of &quot;%1&quot; holds a character that is no colour on any of the machines (%2); it was loaded as transparent.</source>
        <translation>1 case de « %1 » contient un caractère qui n&apos;est une couleur sur aucune des machines (%2) ; elle a été chargée transparente.</translation>
    </message>
    <message>
        <location filename="../src/spritefile/Sprite_File.cpp" line="411"/>
        <source>%1 cells of &quot;%2&quot; hold characters that are no colour on any of the machines (the first is %3); they were loaded as transparent.</source>
        <translation>%1 cases de « %2 » contiennent des caractères qui ne sont une couleur sur aucune des machines (le premier est %3) ; elles ont été chargées transparentes.</translation>
    </message>
    <message>
        <location filename="../src/spritefile/Text_File.cpp" line="158"/>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;ouvrir « %1 » : %2.</translation>
    </message>
    <message>
        <location filename="../src/spritefile/Text_File.cpp" line="159"/>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire « %1 » : %2.</translation>
    </message>
    <message>
        <location filename="../src/spritefile/Text_File.cpp" line="160"/>
        <source>Cannot save &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;enregistrer « %1 » : %2.</translation>
    </message>
    <message>
        <location filename="../src/spritefile/Text_File.cpp" line="168"/>
        <source>Cannot read &quot;%1&quot;: it holds more than %2 MB, far more than a sprite file holds.</source>
        <translation>Impossible de lire « %1 » : il contient plus de %2 Mo, bien plus qu&apos;un fichier de sprites.</translation>
    </message>
    <message>
        <location filename="../src/spritefile/Text_File.cpp" line="424"/>
        <source>Cannot save &quot;%1&quot;: the file may not be written to (%2). Save it under another name, or into another folder.</source>
        <translation>Impossible d&apos;enregistrer « %1 » : le fichier ne peut pas être écrit (%2). Enregistrez-le sous un autre nom, ou dans un autre dossier.</translation>
    </message>
    <message>
        <location filename="../src/spritefile/Text_File.cpp" line="462"/>
        <source>Cannot save &quot;%1&quot;: it is a block device (a disk), which a save does not write over.</source>
        <translation>Impossible d&apos;enregistrer « %1 » : c&apos;est un périphérique bloc (un disque), qu&apos;un enregistrement n&apos;écrase pas.</translation>
    </message>
    <message>
        <location filename="../src/spritefile/Text_File.cpp" line="467"/>
        <source>Cannot save &quot;%1&quot;: it is a socket, which cannot be opened as a file.</source>
        <translation>Impossible d&apos;enregistrer « %1 » : c&apos;est une socket, qui ne peut pas être ouverte comme un fichier.</translation>
    </message>
    <message>
        <location filename="../src/spritefile/Text_File.cpp" line="485"/>
        <source>Cannot save &quot;%1&quot;: the folder &quot;%2&quot; may not be written to (%3). Save into another folder, such as your home folder.</source>
        <translation>Impossible d&apos;enregistrer « %1 » : le dossier « %2 » ne peut pas être écrit (%3). Enregistrez dans un autre dossier, comme votre dossier personnel.</translation>
    </message>
    <message>
        <location filename="../src/sysutils/SysUtils.cpp" line="133"/>
        <source>Permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <location filename="../src/sysutils/SysUtils.cpp" line="134"/>
        <source>No such file or directory</source>
        <translation>fichier ou dossier introuvable</translation>
    </message>
    <message>
        <location filename="../src/sysutils/SysUtils.cpp" line="135"/>
        <source>Not a directory</source>
        <translation>une partie du chemin n&apos;est pas un dossier</translation>
    </message>
    <message>
        <location filename="../src/sysutils/SysUtils.cpp" line="136"/>
        <source>Is a directory</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <location filename="../src/sysutils/SysUtils.cpp" line="137"/>
        <source>No space left on device</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <location filename="../src/sysutils/SysUtils.cpp" line="138"/>
        <source>Read-only file system</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <location filename="../src/sysutils/SysUtils.cpp" line="139"/>
        <source>File name too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <location filename="../src/sysutils/SysUtils.cpp" line="140"/>
        <source>Cannot allocate memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <location filename="../src/sysutils/SysUtils.cpp" line="141"/>
        <source>Input/output error</source>
        <translation>erreur d&apos;entrée-sortie du disque</translation>
    </message>
    <message>
        <location filename="../src/export/Export_File.cpp" line="23"/>
        <source>Cannot save &quot;%1&quot;: it is the file &quot;%2&quot; itself, which this export also writes. Give each file a name of its own.</source>
        <translation>Impossible d&apos;enregistrer « %1 » : c&apos;est le fichier « %2 » lui-même, que cette exportation écrit aussi. Donnez à chaque fichier un nom qui lui soit propre.</translation>
    </message>
    <message>
        <location filename="../src/cli/Tool_Support.cpp" line="92"/>
        <source>warning: %1</source>
        <translation>avertissement : %1</translation>
    </message>
    <message>
        <location filename="../src/export/Basic_Listing.cpp" line="32"/>
        <source>the Colour Maximite</source>
        <translation>le Colour Maximite</translation>
    </message>
    <message>
        <location filename="../src/export/Basic_Listing.cpp" line="33"/>
        <source>The Colour Maximite 2</source>
        <translation>le Colour Maximite 2</translation>
    </message>
    <message>
        <location filename="../src/export/Basic_Listing.cpp" line="34"/>
        <source>The PicoMite</source>
        <translation>le PicoMite</translation>
    </message>
    <message>
        <location filename="../src/export/Basic_Listing.cpp" line="35"/>
        <source>MMBasic for Linux</source>
        <translation>MMBasic pour Linux</translation>
    </message>
    <message>
        <location filename="../src/export/Basic_Listing.cpp" line="291"/>
        <source>makes a listing that takes about %1 KB of program memory, and %2 has %3 KB (a longer program stops with &quot;Program too long&quot;): write the sprites as binary data with to-blit instead</source>
        <translation>donne un listing qui occupe environ %1 Ko de mémoire programme, et %2 en a %3 Ko (un programme plus long s&apos;arrête sur « Program too long ») : écrivez plutôt les sprites en données binaires avec to-blit</translation>
    </message>
    <message>
        <location filename="../src/export/Basic_Listing.cpp" line="296"/>
        <source>The listing takes about %1 KB of program memory, and %2 has %3 KB (a longer program stops with &quot;Program too long&quot;). Export the sprites as binary data with File -&gt; Export -&gt; BLIT MEMORY Data instead</source>
        <translation>Le listing occupe environ %1 Ko de mémoire programme, et %2 en a %3 Ko (un programme plus long s&apos;arrête sur « Program too long »). Exportez plutôt les sprites en données binaires avec Fichier -&gt; Exporter -&gt; Données BLIT MEMORY</translation>
    </message>
    <message>
        <location filename="../src/export/Basic_Listing.cpp" line="304"/>
        <source>makes a listing that takes about %1 KB of program memory, and %2 has %3 KB (a longer program stops with &quot;Program too long&quot;): carry a part with --sprites A-B (--sprites %4-%5 fits), or write the sprites as binary data with to-blit instead</source>
        <translation>donne un listing qui occupe environ %1 Ko de mémoire programme, et %2 en a %3 Ko (un programme plus long s&apos;arrête sur « Program too long ») : n&apos;en portez qu&apos;une partie avec --sprites A-B (--sprites %4-%5 tient), ou écrivez plutôt les sprites en données binaires avec to-blit</translation>
    </message>
    <message>
        <location filename="../src/export/Basic_Listing.cpp" line="310"/>
        <source>The listing takes about %1 KB of program memory, and %2 has %3 KB (a longer program stops with &quot;Program too long&quot;). Export a part (Sprites %4 to %5 fit), or the sprites as binary data with File -&gt; Export -&gt; BLIT MEMORY Data instead</source>
        <translation>Le listing occupe environ %1 Ko de mémoire programme, et %2 en a %3 Ko (un programme plus long s&apos;arrête sur « Program too long »). Exportez-en une partie (les sprites %4 à %5 tiennent), ou plutôt les sprites en données binaires avec Fichier -&gt; Exporter -&gt; Données BLIT MEMORY</translation>
    </message>
    <message>
        <location filename="../src/export/Basic_Listing.cpp" line="370"/>
        <source>is a file for %1, which has no SPRITE LOADARRAY for --form array; name a target that has it with --target cmm2 or --target picomite</source>
        <translation>est un fichier pour %1, qui n&apos;a pas de SPRITE LOADARRAY pour --form array ; nommez une cible qui l&apos;a avec --target cmm2 ou --target picomite</translation>
    </message>
    <message>
        <location filename="../src/export/Basic_Listing.cpp" line="374"/>
        <source>%1 has no SPRITE LOADARRAY for the form &quot;Loaded with SPRITE LOADARRAY&quot;: choose a Target that has it, the Colour Maximite 2 or the PicoMite</source>
        <translation>%1 n&apos;a pas de SPRITE LOADARRAY pour la forme « Chargé par SPRITE LOADARRAY » : choisissez une Cible qui l&apos;a, le Colour Maximite 2 ou le PicoMite</translation>
    </message>
    <message>
        <location filename="../src/export/Basic_Listing.cpp" line="381"/>
        <source>is a file for %1, whose SPRITE LOAD takes no start number for --start; it loads from sprite 1</source>
        <translation>est un fichier pour %1, dont le SPRITE LOAD ne prend pas de numéro de départ pour --start ; il charge à partir du sprite 1</translation>
    </message>
    <message>
        <location filename="../src/export/Basic_Listing.cpp" line="385"/>
        <source>The SPRITE LOAD of %1 takes no start number: it loads from sprite 1, so &quot;Loaded as the sprites from&quot; must be 1</source>
        <translation>Sur %1, SPRITE LOAD ne prend pas de numéro de départ : il charge à partir du sprite 1, donc « Chargés comme les sprites à partir du » doit valoir 1</translation>
    </message>
    <message>
        <location filename="../src/export/Basic_Listing.cpp" line="393"/>
        <source>holds sprites 1 to %1, none of --sprites %2</source>
        <translation>contient les sprites 1 à %1, aucun de --sprites %2</translation>
    </message>
    <message>
        <location filename="../src/export/Basic_Listing.cpp" line="395"/>
        <source>The set holds sprites 1 to %1, none of %2</source>
        <translation>Le jeu contient les sprites 1 à %1, aucun de %2</translation>
    </message>
    <message>
        <location filename="../src/export/Basic_Listing.cpp" line="402"/>
        <source>is loaded from sprite %1, and SPRITE LOAD on %2 loads no sprite from there; pick a lower --start</source>
        <translation>est chargé à partir du sprite %1, et SPRITE LOAD sur %2 ne charge aucun sprite à partir de là ; choisissez un --start plus petit</translation>
    </message>
    <message>
        <location filename="../src/export/Basic_Listing.cpp" line="406"/>
        <source>SPRITE LOAD on %2 loads no sprite from sprite %1: pick a lower number in &quot;Loaded as the sprites from&quot;</source>
        <translation>SPRITE LOAD sur %2 ne charge aucun sprite à partir du sprite %1 : choisissez un nombre plus petit dans « Chargés comme les sprites à partir du »</translation>
    </message>
    <message>
        <location filename="../src/export/Basic_Listing.cpp" line="415"/>
        <source>carries %1 sprites, and SPRITE LOAD on %2 loads at most %3 from sprite %4; pick a part with --sprites A-B, such as --sprites %5-%6</source>
        <translation>porte %1 sprites, et SPRITE LOAD sur %2 en charge au plus %3 à partir du sprite %4 ; choisissez-en une partie avec --sprites A-B, comme --sprites %5-%6</translation>
    </message>
    <message>
        <location filename="../src/export/Basic_Listing.cpp" line="419"/>
        <source>The listing carries %1 sprites, and SPRITE LOAD on %2 loads at most %3 from sprite %4: pick a part of them in Sprites, such as %5 to %6</source>
        <translation>Le listing porte %1 sprites, et SPRITE LOAD sur %2 en charge au plus %3 à partir du sprite %4 : choisissez-en une partie dans Sprites, comme %5 à %6</translation>
    </message>
    <message>
        <location filename="../src/export/Basic_Text.cpp" line="69"/>
        <source>the listing needs about %1 KB of program memory, more than the %2 KB that MMBasic for Linux has for it (it would stop with &quot;Program too long&quot;); export fewer sprites at a time (--sprites A-B)</source>
        <translation>le listing demande environ %1 Ko de mémoire programme, plus que les %2 Ko que MMBasic pour Linux a pour lui (il s&apos;arrêterait sur « Program too long ») ; exportez moins de sprites à la fois (--sprites A-B)</translation>
    </message>
    <message>
        <location filename="../src/export/Basic_Text.cpp" line="74"/>
        <source>The listing needs about %1 KB of program memory, more than the %2 KB that MMBasic for Linux has for it (it would stop with &quot;Program too long&quot;). Export fewer sprites at a time (a smaller range of Sprites)</source>
        <translation>Le listing demande environ %1 Ko de mémoire programme, plus que les %2 Ko que MMBasic pour Linux a pour lui (il s&apos;arrêterait sur « Program too long »). Exportez moins de sprites à la fois (une plage de Sprites plus petite)</translation>
    </message>
    <message>
        <location filename="../src/export/Blit_Export.cpp" line="193"/>
        <source>&quot;%1&quot; is no MMBasic name; the names are made from &quot;%2&quot;</source>
        <translation>« %1 » n&apos;est pas un nom MMBasic ; les noms sont faits à partir de « %2 »</translation>
    </message>
    <message>
        <location filename="../src/export/Bmp_Sheet.cpp" line="88"/>
        <source>a BMP sheet has 24 or 4 bits a pixel, not %1</source>
        <translation>une planche BMP a 24 ou 4 bits par pixel, pas %1</translation>
    </message>
    <message>
        <location filename="../src/export/Bmp_Sheet.cpp" line="198"/>
        <source>is not a BMP image</source>
        <translation>n&apos;est pas une image BMP</translation>
    </message>
    <message>
        <location filename="../src/export/Bmp_Sheet.cpp" line="200"/>
        <location filename="../src/export/Bmp_Sheet.cpp" line="211"/>
        <location filename="../src/export/Bmp_Sheet.cpp" line="231"/>
        <source>is a truncated BMP image</source>
        <translation>est une image BMP tronquée</translation>
    </message>
    <message>
        <location filename="../src/export/Bmp_Sheet.cpp" line="217"/>
        <source>is a damaged BMP image: its header claims %1 x %2 pixels</source>
        <translation>est une image BMP endommagée : son en-tête annonce %1 x %2 pixels</translation>
    </message>
    <message>
        <location filename="../src/export/Bmp_Sheet.cpp" line="221"/>
        <source>claims %1 x %2 pixels, more than the %3 a sheet may have</source>
        <translation>annonce %1 x %2 pixels, plus que les %3 qu&apos;une planche peut avoir</translation>
    </message>
    <message>
        <location filename="../src/export/Bmp_Sheet.cpp" line="240"/>
        <source>is a damaged BMP image: %1</source>
        <translation>est une image BMP endommagée : %1</translation>
    </message>
    <message>
        <location filename="../src/export/Bmp_Sheet.cpp" line="243"/>
        <source>is a damaged BMP image: it decodes to another size than its header claims</source>
        <translation>est une image BMP endommagée : elle se décode à une autre taille que celle qu&apos;annonce son en-tête</translation>
    </message>
    <message>
        <location filename="../src/export/Sheet_Bytes.cpp" line="22"/>
        <source>is not a PNG image, nor a BMP one</source>
        <translation>n&apos;est ni une image PNG, ni une image BMP</translation>
    </message>
    <message>
        <location filename="../src/export/Sheet_Bytes.cpp" line="24"/>
        <source>is not a PNG image, nor a BMP one (it holds a %1 image)</source>
        <translation>n&apos;est ni une image PNG, ni une image BMP (elle contient une image %1)</translation>
    </message>
    <message>
        <location filename="../src/export/Sprite_Codes.cpp" line="29"/>
        <source>the Transparent Colour %1 is also a colour of cells that are not transparent, so the transparent cells are written as %2, which no other cell is: pass %3 as the transparent colour</source>
        <translation>la Couleur transparente %1 est aussi celle de cases qui ne sont pas transparentes, donc les cases transparentes sont écrites en %2, qu&apos;aucune autre case n&apos;a : passez %3 comme couleur transparente</translation>
    </message>
    <message>
        <location filename="../src/export/Sprite_Codes.cpp" line="36"/>
        <source>the cells that are not transparent use all sixteen colours, which leaves none for the transparent cells</source>
        <translation>les cases qui ne sont pas transparentes utilisent les seize couleurs, ce qui n&apos;en laisse aucune pour les cases transparentes</translation>
    </message>
    <message>
        <location filename="../src/export/Sprite_Codes.cpp" line="45"/>
        <source>the sprite size %1 x %2 leaves no cell to write</source>
        <translation>la taille de sprite %1 x %2 ne laisse aucune case à écrire</translation>
    </message>
    <message>
        <location filename="../src/export/Sprite_Codes.cpp" line="49"/>
        <source>no sprites to write in %1-%2 (sprites are numbered 1 to 255)</source>
        <translation>aucun sprite à écrire dans %1-%2 (les sprites sont numérotés de 1 à 255)</translation>
    </message>
    <message>
        <location filename="../src/export/Sprite_Codes.cpp" line="125"/>
        <source>cell (%1, %2) of sprite %3 is %4 (%5), a colour with no RGB121 code: BLIT MEMORY draws only the sixteen RGB121 colours (--nearest takes the nearest)</source>
        <translation>la case (%1, %2) du sprite %3 est %4 (%5), une couleur sans code RGB121 : BLIT MEMORY ne dessine que les seize couleurs RGB121 (--nearest prend la plus proche)</translation>
    </message>
    <message>
        <location filename="../src/export/Sprite_Codes.cpp" line="130"/>
        <source>Cell (%1, %2) of sprite %3 is %4 (%5), a colour with no RGB121 code: BLIT MEMORY draws only the sixteen RGB121 colours. Tick &quot;Take a colour without an RGB121 code to the nearest&quot; to take the nearest code</source>
        <translation>La case (%1, %2) du sprite %3 est %4 (%5), une couleur sans code RGB121 : BLIT MEMORY ne dessine que les seize couleurs RGB121. Cochez « Remplacer une couleur sans code RGB121 par la plus proche » pour prendre le code le plus proche</translation>
    </message>
    <message>
        <location filename="../src/export/Sprite_Codes.cpp" line="137"/>
        <source>cell (%1, %2) of sprite %3 is %4 (%5), a colour with no RGB121 code, and so are %6 other cells: BLIT MEMORY draws only the sixteen RGB121 colours (--nearest takes the nearest)</source>
        <translation>la case (%1, %2) du sprite %3 est %4 (%5), une couleur sans code RGB121, comme %6 autres cases : BLIT MEMORY ne dessine que les seize couleurs RGB121 (--nearest prend la plus proche)</translation>
    </message>
    <message>
        <location filename="../src/export/Sprite_Codes.cpp" line="142"/>
        <source>Cell (%1, %2) of sprite %3 is %4 (%5), a colour with no RGB121 code, and so are %6 other cells: BLIT MEMORY draws only the sixteen RGB121 colours. Tick &quot;Take a colour without an RGB121 code to the nearest&quot; to take the nearest code</source>
        <translation>La case (%1, %2) du sprite %3 est %4 (%5), une couleur sans code RGB121, comme %6 autres cases : BLIT MEMORY ne dessine que les seize couleurs RGB121. Cochez « Remplacer une couleur sans code RGB121 par la plus proche » pour prendre le code le plus proche</translation>
    </message>
    <message>
        <location filename="../src/export/Sprite_Codes.cpp" line="150"/>
        <source>%1 cells of colours with no RGB121 code taken to the nearest code, the first cell (%2, %3) of sprite %4 is %5 (%6)</source>
        <translation>%1 cases de couleurs sans code RGB121 prises au code le plus proche, la première étant la case (%2, %3) du sprite %4, %5 (%6)</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Indexed_Sheet.cpp" line="57"/>
        <location filename="../work/wt/i32t/src/sheet/Sprite_Sheet.cpp" line="155"/>
        <source>no memory for a sheet of %1 x %2</source>
        <translation>pas de mémoire pour une planche de %1 x %2</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Indexed_Sheet.cpp" line="81"/>
        <location filename="../work/wt/i32t/src/sheet/Sprite_Sheet.cpp" line="204"/>
        <source>no memory to convert the sheet</source>
        <translation>pas de mémoire pour convertir la planche</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Indexed_Sheet.cpp" line="88"/>
        <source>pixel (%1, %2) holds palette entry %3, past the %4 of the cell values</source>
        <translation>le pixel (%1, %2) contient l&apos;entrée de palette %3, au-delà des %4 valeurs de case</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Png_Chunks.cpp" line="52"/>
        <source>is a damaged PNG image: a chunk has no type</source>
        <translation>est une image PNG endommagée : un bloc n&apos;a pas de type</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Png_Chunks.cpp" line="56"/>
        <source>is a damaged PNG image: its %1 chunk claims %2 bytes</source>
        <translation>est une image PNG endommagée : son bloc %1 annonce %2 octets</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Png_Chunks.cpp" line="66"/>
        <source>is a damaged PNG image: it holds an unknown critical chunk %1</source>
        <translation>est une image PNG endommagée : elle contient un bloc critique inconnu %1</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Sheet_Image.cpp" line="33"/>
        <source>is not a PNG image</source>
        <translation>n&apos;est pas une image PNG</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Sheet_Image.cpp" line="34"/>
        <source>is not a PNG image (it holds a %1 image)</source>
        <translation>n&apos;est pas une image PNG (elle contient une image %1)</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Sheet_Image.cpp" line="42"/>
        <source>is a truncated PNG image</source>
        <translation>est une image PNG tronquée</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Sheet_Image.cpp" line="51"/>
        <source>is a damaged PNG image: its header gives no size</source>
        <translation>est une image PNG endommagée : son en-tête ne donne aucune taille</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Sheet_Image.cpp" line="58"/>
        <source>is a damaged PNG image: %1</source>
        <translation>est une image PNG endommagée : %1</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Sheet_Image.cpp" line="69"/>
        <source>cannot encode the PNG image: %1</source>
        <translation>impossible d&apos;encoder l&apos;image PNG : %1</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Sprite_Sheet.cpp" line="42"/>
        <source>the sheet&apos;s width of %1 pixels is no multiple of the sprite size %2</source>
        <translation>la largeur de %1 pixels de la planche n&apos;est pas un multiple de la taille de sprite %2</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Sprite_Sheet.cpp" line="43"/>
        <source>the sheet&apos;s width of %1 pixels is no multiple of the sprite size %2 (%3 cells at scale %4)</source>
        <translation>la largeur de %1 pixels de la planche n&apos;est pas un multiple de la taille de sprite %2 (%3 cases à l&apos;échelle %4)</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Sprite_Sheet.cpp" line="46"/>
        <source>the sheet&apos;s width of %1 pixels does not hold sprites of %2 pixels one pixel apart (width + 1 must be a multiple of %5)</source>
        <translation>la largeur de %1 pixels de la planche ne contient pas des sprites de %2 pixels espacés d&apos;un pixel (largeur + 1 doit être un multiple de %5)</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Sprite_Sheet.cpp" line="49"/>
        <source>the sheet&apos;s width of %1 pixels does not hold sprites of %2 pixels (%3 cells at scale %4) %4 pixels apart (width + %4 must be a multiple of %5)</source>
        <translation>la largeur de %1 pixels de la planche ne contient pas des sprites de %2 pixels (%3 cases à l&apos;échelle %4) espacés de %4 pixels (largeur + %4 doit être un multiple de %5)</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Sprite_Sheet.cpp" line="52"/>
        <source>the sheet&apos;s height of %1 pixels is no multiple of the sprite size %2</source>
        <translation>la hauteur de %1 pixels de la planche n&apos;est pas un multiple de la taille de sprite %2</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Sprite_Sheet.cpp" line="53"/>
        <source>the sheet&apos;s height of %1 pixels is no multiple of the sprite size %2 (%3 cells at scale %4)</source>
        <translation>la hauteur de %1 pixels de la planche n&apos;est pas un multiple de la taille de sprite %2 (%3 cases à l&apos;échelle %4)</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Sprite_Sheet.cpp" line="56"/>
        <source>the sheet&apos;s height of %1 pixels does not hold sprites of %2 pixels one pixel apart (height + 1 must be a multiple of %5)</source>
        <translation>la hauteur de %1 pixels de la planche ne contient pas des sprites de %2 pixels espacés d&apos;un pixel (hauteur + 1 doit être un multiple de %5)</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Sprite_Sheet.cpp" line="60"/>
        <source>the sheet&apos;s height of %1 pixels does not hold sprites of %2 pixels (%3 cells at scale %4) %4 pixels apart (height + %4 must be a multiple of %5)</source>
        <translation>la hauteur de %1 pixels de la planche ne contient pas des sprites de %2 pixels (%3 cases à l&apos;échelle %4) espacés de %4 pixels (hauteur + %4 doit être un multiple de %5)</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Sprite_Sheet.cpp" line="78"/>
        <source>pixel (%1, %2) of colour %3, cell (%4, %5) of sprite %6, is none of the eight colours</source>
        <translation>le pixel (%1, %2) de couleur %3, case (%4, %5) du sprite %6, n&apos;est aucune des huit couleurs</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Sprite_Sheet.cpp" line="82"/>
        <source>pixel (%1, %2) of colour %3, cell (%4, %5) of sprite %6, is none of the sixteen colours</source>
        <translation>le pixel (%1, %2) de couleur %3, case (%4, %5) du sprite %6, n&apos;est aucune des seize couleurs</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Sprite_Sheet.cpp" line="85"/>
        <source>pixel (%1, %2) of colour %3, cell (%4, %5) of sprite %6, is none of the %7 colours</source>
        <translation>le pixel (%1, %2) de couleur %3, case (%4, %5) du sprite %6, n&apos;est aucune des %7 couleurs</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Sprite_Sheet.cpp" line="107"/>
        <source>pixel (%1, %2) of colour %3 and pixel (%4, %5) of colour %6 are both cell (%7, %8) of sprite %9 at scale %10, which is one colour</source>
        <translation>le pixel (%1, %2) de couleur %3 et le pixel (%4, %5) de couleur %6 sont tous deux la case (%7, %8) du sprite %9 à l&apos;échelle %10, qui est d&apos;une seule couleur</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Sprite_Sheet.cpp" line="119"/>
        <source>the sheet holds more than %1 sprites: sprite %2 has a coloured cell</source>
        <translation>la planche contient plus de %1 sprites : le sprite %2 a une case colorée</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Sprite_Sheet.cpp" line="132"/>
        <source>the sprite size %1 x %2 leaves no cell to draw</source>
        <translation>la taille de sprite %1 x %2 ne laisse aucune case à dessiner</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Sprite_Sheet.cpp" line="136"/>
        <source>no sprites to draw in %1-%2 (sprites are numbered 1 to 255)</source>
        <translation>aucun sprite à dessiner dans %1-%2 (les sprites sont numérotés de 1 à 255)</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Sprite_Sheet.cpp" line="139"/>
        <source>the columns and the scale must be 1 or more</source>
        <translation>les colonnes et l&apos;échelle doivent valoir 1 ou plus</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Sprite_Sheet.cpp" line="150"/>
        <source>a sheet of %1 x %2 pixels is too large (at most %3 pixels)</source>
        <translation>une planche de %1 x %2 pixels est trop grande (au plus %3 pixels)</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Sprite_Sheet.cpp" line="183"/>
        <source>the sprite size must be 1 to 64, not %1</source>
        <translation>la taille de sprite doit aller de 1 à 64, pas %1</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Sprite_Sheet.cpp" line="185"/>
        <source>the sprite height must be 1 to 64, not %1</source>
        <translation>la hauteur de sprite doit aller de 1 à 64, pas %1</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Sprite_Sheet.cpp" line="188"/>
        <source>the sheet holds no pixels</source>
        <translation>la planche ne contient aucun pixel</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Sprite_Sheet.cpp" line="192"/>
        <source>the scale must be 1 or more, not %1</source>
        <translation>l&apos;échelle doit valoir 1 ou plus, pas %1</translation>
    </message>
    <message>
        <location filename="../work/wt/i32t/src/sheet/Sprite_Sheet.cpp" line="275"/>
        <source>the sheet holds no sprite with a coloured cell</source>
        <translation>la planche ne contient aucun sprite ayant une case colorée</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../src/window/Main_Load_Status.cpp" line="45"/>
        <source>Line %1: the target line has no colon after &quot;Target&quot;; its target is read all the same</source>
        <translation>Ligne %1 : la ligne de cible n’a pas de deux-points après « Target » ; sa cible est lue malgré tout</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Load_Status.cpp" line="48"/>
        <source>Line %1: the target line names &quot;%2&quot;, no machine this editor knows; the target is taken from the characters</source>
        <translation>Ligne %1 : la ligne de cible nomme « %2 », machine que cet éditeur ne connaît pas ; la cible est tirée des caractères</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Load_Status.cpp" line="54"/>
        <source>Line %1: the Transparent Colour %2 is outside 0 to 15; the target is read with 0</source>
        <translation>Ligne %1 : la couleur transparente %2 n’est pas entre 0 et 15 ; la cible est lue avec 0</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Load_Status.cpp" line="58"/>
        <source>Line %1: &quot;%2&quot; of the target line is not read; the target is read with the Transparent Colour 0</source>
        <translation>Ligne %1 : « %2 » de la ligne de cible n’est pas lu ; la cible est lue avec la couleur transparente 0</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Load_Status.cpp" line="64"/>
        <source>Line %1: a second target line, not followed; the first, on line %2, counts</source>
        <translation>Ligne %1 : une deuxième ligne de cible, non suivie ; c’est la première, ligne %2, qui compte</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Load_Status.cpp" line="68"/>
        <source>Line %1: a target line after the header, not followed</source>
        <translation>Ligne %1 : une ligne de cible après l’en-tête, non suivie</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Clipboard.cpp" line="25"/>
        <source>Paste Sprite</source>
        <translation>Coller le sprite</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Clipboard.cpp" line="176"/>
        <source>The clipboard holds no image and no sprite rows to paste; nothing was changed.</source>
        <translation>Le presse-papiers ne contient ni image ni lignes de sprite à coller ; rien n&apos;a été changé.</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Clipboard.cpp" line="152"/>
        <source>The clipboard&apos;s image %1; nothing was changed.</source>
        <translation>L&apos;image du presse-papiers ne peut pas être collée (%1) ; rien n&apos;a été changé.</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Clipboard.cpp" line="185"/>
        <location filename="../src/window/Main_Export.cpp" line="268"/>
        <source>1 pixel had a colour outside the palette and took the nearest colour.</source>
        <translation>Un pixel avait une couleur hors de la palette et a pris la couleur la plus proche.</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Clipboard.cpp" line="186"/>
        <location filename="../src/window/Main_Export.cpp" line="269"/>
        <source>%1 pixels had colours outside the palette and took the nearest colour.</source>
        <translation>%1 pixels avaient des couleurs hors de la palette et ont pris la couleur la plus proche.</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Commands.cpp" line="69"/>
        <source>The next Sprite is not empty , do you want to rewrite</source>
        <translation>Le sprite suivant n&apos;est pas vide, voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Commands.cpp" line="72"/>
        <source>The previous Sprite is not empty , do you want to rewrite</source>
        <translation>Le sprite précédent n&apos;est pas vide, voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Create.cpp" line="15"/>
        <location filename="../src/window/Main_Menus.cpp" line="158"/>
        <source>Cellwright for Colour Maximite</source>
        <translation>Cellwright pour Colour Maximite</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Create.cpp" line="76"/>
        <source>Clear this Sprite</source>
        <translation>Effacer ce sprite</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Create.cpp" line="77"/>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Create.cpp" line="78"/>
        <source>Save Sprites</source>
        <translation>Enregistrer les sprites</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Create.cpp" line="79"/>
        <location filename="../src/window/Main_Menus.cpp" line="201"/>
        <source>Load Sprites</source>
        <translation>Charger des sprites</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Create.cpp" line="81"/>
        <source>Sprite Number</source>
        <translation>Numéro du sprite</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Create.cpp" line="83"/>
        <source>First Sprite</source>
        <translation>Premier sprite</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Create.cpp" line="84"/>
        <source>Last Sprite</source>
        <translation>Dernier sprite</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Create.cpp" line="85"/>
        <source>Animate from</source>
        <translation>Animer de</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Create.cpp" line="86"/>
        <source>Animate to</source>
        <translation>Animer jusqu&apos;à</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Create.cpp" line="87"/>
        <source>Anime Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Create.cpp" line="91"/>
        <source>Copy to Prev</source>
        <translation>Copier au précédent</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Create.cpp" line="92"/>
        <source>Copy to Next</source>
        <translation>Copier au suivant</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Create.cpp" line="93"/>
        <source>Move Up</source>
        <translation>Décaler en haut</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Create.cpp" line="94"/>
        <source>Move Left</source>
        <translation>Décaler à gauche</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Create.cpp" line="95"/>
        <source>Move Right</source>
        <translation>Décaler à droite</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Create.cpp" line="96"/>
        <source>Move Down</source>
        <translation>Décaler en bas</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Create.cpp" line="97"/>
        <source>Flip Horizontal</source>
        <translation>Retourner haut bas</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Create.cpp" line="98"/>
        <source>Flip Vertical</source>
        <translation>Retourner gauche droite</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Create.cpp" line="99"/>
        <source>Mirror Up Down</source>
        <translation>Miroir haut bas</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Create.cpp" line="100"/>
        <source>Mirror Left Right</source>
        <translation>Miroir gauche droite</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Create.cpp" line="101"/>
        <source>Mirror Right Left</source>
        <translation>Miroir droite gauche</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Create.cpp" line="102"/>
        <source>Mirror Down Up</source>
        <translation>Miroir bas haut</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Create.cpp" line="103"/>
        <source>Rotate Left</source>
        <translation>Pivoter à gauche</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Create.cpp" line="104"/>
        <source>Rotate Right</source>
        <translation>Pivoter à droite</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Commands.cpp" line="39"/>
        <source>Rotating needs square sprites; these are %1 × %2 cells.</source>
        <translation>La rotation demande des sprites carrés ; ceux-ci ont %1 × %2 cases.</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Create.cpp" line="109"/>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Create.cpp" line="110"/>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Create.cpp" line="207"/>
        <source>The actual Sprites are not saved , are you sure you want to quit ?</source>
        <translation>Les sprites actuels ne sont pas enregistrés, voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Files.cpp" line="38"/>
        <source>Sprite files (*.spr)</source>
        <translation>Fichiers de sprites (*.spr)</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="45"/>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="46"/>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="47"/>
        <source>&amp;PNG Sheet…</source>
        <translation>Planche &amp;PNG…</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="49"/>
        <source>&amp;BMP Sheet…</source>
        <translation>Planche &amp;BMP…</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="51"/>
        <source>BLIT &amp;MEMORY Data…</source>
        <translation>Données BLIT &amp;MEMORY…</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="53"/>
        <source>BASIC &amp;Listing…</source>
        <translation>&amp;Listing BASIC…</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="55"/>
        <source>&amp;PNG or BMP Sheet…</source>
        <translation>Planche &amp;PNG ou BMP…</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="64"/>
        <source>Sprites:</source>
        <translation>Sprites :</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="74"/>
        <location filename="../src/window/Main_Export.cpp" line="219"/>
        <location filename="../src/window/Main_Files.cpp" line="38"/>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="99"/>
        <location filename="../src/window/Main_Export.cpp" line="212"/>
        <source>Pixels per cell:</source>
        <translation>Pixels par case :</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="100"/>
        <source>Sprites per row:</source>
        <translation>Sprites par rangée :</translation>
    </message>
    <message>
        <location filename="../src/window/Export_Commands.cpp" line="96"/>
        <source>16, or as many as are drawn when fewer</source>
        <translation>16, ou autant que de sprites dessinés s&apos;il y en a moins</translation>
    </message>
    <message>
        <location filename="../src/window/Export_Commands.cpp" line="132"/>
        <source>The table goes into &quot;%1&quot;, which already exists. Replace it?</source>
        <translation>La table va dans « %1 », qui existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <location filename="../src/window/Export_Commands.cpp" line="171"/>
        <source>The index goes into &quot;%1&quot;, which already exists. Replace it?</source>
        <translation>L&apos;index va dans « %1 », qui existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="101"/>
        <location filename="../src/window/Main_Export.cpp" line="213"/>
        <source>A gap of one cell between sprites</source>
        <translation>Un espace d&apos;une case entre les sprites</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="109"/>
        <source>Export PNG Sheet</source>
        <translation>Exporter une planche PNG</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="114"/>
        <source>Export a PNG Sheet</source>
        <translation>Exporter une planche PNG</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="114"/>
        <source>PNG images (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="119"/>
        <location filename="../src/window/Main_Export.cpp" line="134"/>
        <source>Export BMP Sheet</source>
        <translation>Exporter une planche BMP</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="120"/>
        <source>Bits per pixel:</source>
        <translation>Bits par pixel :</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="121"/>
        <source>24 (the target&apos;s colours)</source>
        <translation>24 (les couleurs de la cible)</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="121"/>
        <source>4 (the target&apos;s sixteen colours as its palette)</source>
        <translation>4 (les seize couleurs de la cible pour palette)</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="124"/>
        <source>Also the table of where each sprite lies (.bas)</source>
        <translation>Avec la table des positions des sprites (.bas)</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="128"/>
        <source>Export a BMP Sheet</source>
        <translation>Exporter une planche BMP</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="128"/>
        <source>BMP images (*.bmp)</source>
        <translation>Images BMP (*.bmp)</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="138"/>
        <location filename="../src/window/Main_Export.cpp" line="162"/>
        <location filename="../src/window/Main_Export.cpp" line="168"/>
        <source>Export BLIT MEMORY Data</source>
        <translation>Exporter des données BLIT MEMORY</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="139"/>
        <location filename="../src/window/Main_Export.cpp" line="173"/>
        <source>Form:</source>
        <translation>Forme :</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="140"/>
        <source>CSUB, one for each sprite</source>
        <translation>CSUB, une par sprite</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="140"/>
        <source>An integer array filled from DATA</source>
        <translation>Un tableau d&apos;entiers rempli par DATA</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="141"/>
        <source>Binary blocks, with an index (.bas)</source>
        <translation>Blocs binaires, avec un index (.bas)</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="143"/>
        <source>Compression:</source>
        <translation>Compression :</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="144"/>
        <source>The smaller form of each sprite</source>
        <translation>La forme la plus petite de chaque sprite</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="144"/>
        <source>Compressed</source>
        <translation>Compressée</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="144"/>
        <source>Not compressed</source>
        <translation>Non compressée</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="146"/>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="147"/>
        <source>Take a colour without an RGB121 code to the nearest</source>
        <translation>Remplacer une couleur sans code RGB121 par la plus proche</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="163"/>
        <source>Binary files (*.bin)</source>
        <translation>Fichiers binaires (*.bin)</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="163"/>
        <location filename="../src/window/Main_Export.cpp" line="201"/>
        <source>BASIC programs (*.bas)</source>
        <translation>Programmes BASIC (*.bas)</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="172"/>
        <source>Export BASIC Listing</source>
        <translation>Exporter un listing BASIC</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="174"/>
        <source>Written to a file and loaded with SPRITE LOAD</source>
        <translation>Écrit dans un fichier et chargé par SPRITE LOAD</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="174"/>
        <source>Loaded with SPRITE LOADARRAY</source>
        <translation>Chargé par SPRITE LOADARRAY</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="176"/>
        <source>File on the machine:</source>
        <translation>Fichier sur la machine :</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="177"/>
        <source>Loaded as the sprites from:</source>
        <translation>Chargés comme les sprites à partir du :</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="178"/>
        <source>Prefix of its names:</source>
        <translation>Préfixe de ses noms :</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="201"/>
        <source>Export a BASIC Listing</source>
        <translation>Exporter un listing BASIC</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="207"/>
        <location filename="../src/window/Main_Export.cpp" line="266"/>
        <source>Import PNG or BMP Sheet</source>
        <translation>Importer une planche PNG ou BMP</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="209"/>
        <source>Into the sprites from:</source>
        <translation>Dans les sprites à partir du :</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="210"/>
        <source>Cells across each sprite:</source>
        <translation>Cases en largeur par sprite :</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="211"/>
        <source>Cells down each sprite:</source>
        <translation>Cases en hauteur par sprite :</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="214"/>
        <source>Take other colours to the nearest of the target&apos;s</source>
        <translation>Remplacer les autres couleurs par la plus proche de la cible</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="218"/>
        <source>Import a PNG or BMP Sheet</source>
        <translation>Importer une planche PNG ou BMP</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="219"/>
        <source>Sheets (*.png *.bmp)</source>
        <translation>Planches (*.png *.bmp)</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="245"/>
        <source>Import Sheet</source>
        <translation>Importer une planche</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Files.cpp" line="74"/>
        <source>Are you sure you want to Load new Sprites without save the actual ones?</source>
        <translation>Voulez-vous vraiment charger de nouveaux sprites sans enregistrer les sprites actuels ?</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Files.cpp" line="81"/>
        <source>Load a Sprite file</source>
        <translation>Charger un fichier de sprites</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Files.cpp" line="89"/>
        <source>Save a Sprite File</source>
        <translation>Enregistrer un fichier de sprites</translation>
    </message>
    <message>
        <location filename="../src/window/tools/Pencil_Tool.cpp" line="18"/>
        <source>Erase</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location filename="../src/document/Sprite_Document.cpp" line="100"/>
        <location filename="../src/window/tools/Pencil_Tool.cpp" line="19"/>
        <source>Paint</source>
        <translation>Peindre</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Menus.cpp" line="52"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Menus.cpp" line="55"/>
        <source>&amp;Load Sprites…</source>
        <translation>&amp;Charger des sprites…</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Menus.cpp" line="57"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Menus.cpp" line="59"/>
        <source>Save Sprites &amp;As…</source>
        <translation>Enregistrer les sprites &amp;sous…</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Menus.cpp" line="61"/>
        <source>&amp;Recent Files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Menus.cpp" line="66"/>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Menus.cpp" line="69"/>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Menus.cpp" line="70"/>
        <location filename="../src/window/Main_Menus.cpp" line="82"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Menus.cpp" line="72"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Menus.cpp" line="87"/>
        <source>&amp;Copy Sprite</source>
        <translation>&amp;Copier le sprite</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Menus.cpp" line="89"/>
        <source>&amp;Paste Sprite</source>
        <translation>C&amp;oller le sprite</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Menus.cpp" line="99"/>
        <source>&amp;Sprite</source>
        <translation>&amp;Sprite</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Menus.cpp" line="116"/>
        <source>P&amp;revious Sprite</source>
        <translation>Sprite &amp;précédent</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Menus.cpp" line="118"/>
        <source>&amp;Next Sprite</source>
        <translation>Sprite &amp;suivant</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Menus.cpp" line="121"/>
        <source>&amp;Animation</source>
        <translation>A&amp;nimation</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Menus.cpp" line="127"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Menus.cpp" line="128"/>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Menus.cpp" line="129"/>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Menus.cpp" line="130"/>
        <source>&amp;About Cellwright</source>
        <translation>&amp;À propos de Cellwright</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Menus.cpp" line="131"/>
        <source>About Cellwright</source>
        <translation>À propos de Cellwright</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Menus.cpp" line="132"/>
        <source>Cellwright %1
A sprite editor for the Colour Maximite.

Released under the MIT licence.</source>
        <translation>Cellwright %1
Un éditeur de sprites pour le Colour Maximite.

Publié sous la licence MIT.</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Menus.cpp" line="146"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Menus.cpp" line="146"/>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Menus.cpp" line="157"/>
        <location filename="../src/window/Main_Recovery.cpp" line="32"/>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Range.cpp" line="59"/>
        <source>The actual Sprites are not saved , are you sure you want change the number of Sprites ?</source>
        <translation>Les sprites actuels ne sont pas enregistrés, voulez-vous vraiment changer le nombre de sprites ?</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Range.cpp" line="109"/>
        <source>Are you sure you want to clear all the Sprites without save ?</source>
        <translation>Voulez-vous vraiment effacer tous les sprites sans les enregistrer ?</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Tools.cpp" line="17"/>
        <source>Tool Bar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Tools.cpp" line="30"/>
        <source>Pencil</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Tools.cpp" line="31"/>
        <location filename="../src/window/tools/Shape_Tool.h" line="36"/>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Tools.cpp" line="32"/>
        <location filename="../src/window/tools/Shape_Tool.h" line="47"/>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Tools.cpp" line="33"/>
        <location filename="../src/window/tools/Shape_Tool.h" line="61"/>
        <source>Filled Rectangle</source>
        <translation>Rectangle plein</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Tools.cpp" line="35"/>
        <location filename="../src/window/tools/Fill_Tool.cpp" line="11"/>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Tools.cpp" line="36"/>
        <source>Colour Picker</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Tools.cpp" line="39"/>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Tools.cpp" line="42"/>
        <source>&amp;Onion Skin</source>
        <translation>&amp;Pelure d’oignon</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Zoom.cpp" line="22"/>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Zoom.cpp" line="24"/>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Zoom.cpp" line="26"/>
        <source>&amp;Fit</source>
        <translation>&amp;Ajuster</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Zoom.cpp" line="39"/>
        <source>Grid Every &amp;8 Cells</source>
        <translation>Grille toutes les &amp;8 cases</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Zoom.cpp" line="40"/>
        <source>Grid Every 1&amp;6 Cells</source>
        <translation>Grille toutes les 1&amp;6 cases</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Tools.cpp" line="47"/>
        <source>&amp;Sprites Panel</source>
        <translation>Panneau &amp;Sprites</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Tools.cpp" line="48"/>
        <source>&amp;Tool Bar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Tools.cpp" line="49"/>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Target.cpp" line="50"/>
        <source>&amp;Target</source>
        <translation>&amp;Cible</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Target.cpp" line="54"/>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Target.cpp" line="89"/>
        <source>Target %1</source>
        <translation>Cible %1</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Target.cpp" line="70"/>
        <source>Transparent &amp;Colour</source>
        <translation>&amp;Couleur transparente</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Target.cpp" line="38"/>
        <source>%1 — %2, no character</source>
        <translation>%1 — %2, aucun caractère</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Target.cpp" line="35"/>
        <source>%1 — no character</source>
        <translation>%1 — aucun caractère</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Target.cpp" line="76"/>
        <source>No SPRITE SET TRANSPARENT on this target: only the space is transparent</source>
        <translation>Pas de SPRITE SET TRANSPARENT sur cette cible : seul l’espace est transparent</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Target.cpp" line="39"/>
        <source>%1 — %2, %3</source>
        <translation>%1 — %2, %3</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Target.cpp" line="39"/>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <location filename="../src/window/Main_Target.cpp" line="96"/>
        <source>Transparent Colour %1</source>
        <translation>Couleur transparente %1</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Load_Status.cpp" line="26"/>
        <source>This file uses colours 8 to F: shown as the PicoMite shows them; Sprite → Target changes it</source>
        <translation>Ce fichier utilise les couleurs 8 à F : affichées comme le PicoMite les affiche ; Sprite → Cible le change</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Load_Status.cpp" line="18"/>
        <source>This file uses colours 8 to F, which the Colour Maximite does not have: each is drawn marked; Sprite → Target changes it</source>
        <translation>Ce fichier utilise les couleurs 8 à F, que le Colour Maximite n&apos;a pas : chacune est dessinée marquée ; Sprite → Cible le change</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Load_Status.cpp" line="22"/>
        <source>This file uses colours 8 to F: shown as the Colour Maximite 2 shows them; Sprite → Target changes it</source>
        <translation>Ce fichier utilise les couleurs 8 à F : affichées comme le Colour Maximite 2 les affiche ; Sprite → Cible le change</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Load_Status.cpp" line="29"/>
        <source>This file uses colours 8 to F: shown as the PicoMite shows them in mode 1; Sprite → Target changes it</source>
        <translation>Ce fichier utilise les couleurs 8 à F : affichées comme le PicoMite les affiche en mode 1 ; Sprite → Cible le change</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Load_Status.cpp" line="33"/>
        <source>This file uses colours 8 to F: shown as MMBasic for Linux shows them; Sprite → Target changes it</source>
        <translation>Ce fichier utilise les couleurs 8 à F : affichées comme MMBasic pour Linux les affiche ; Sprite → Cible le change</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Load_Status.cpp" line="78"/>
        <source>The header counts fewer sprites (%1) than its rows make (%2): all %2 are loaded</source>
        <translation>L&apos;en-tête compte moins de sprites (%1) que ses lignes n&apos;en font (%2) : les %2 sont tous chargés</translation>
    </message>
    <message>
        <location filename="../src/window/Model_Texts.cpp" line="11"/>
        <source>Colour Maximite</source>
        <translation>Colour Maximite</translation>
    </message>
    <message>
        <location filename="../src/window/Model_Texts.cpp" line="12"/>
        <source>Colour Maximite 2 (also MMBasic for Windows)</source>
        <translation>Colour Maximite 2 (et MMBasic pour Windows)</translation>
    </message>
    <message>
        <location filename="../src/window/Model_Texts.cpp" line="13"/>
        <source>PicoMite (mode 0)</source>
        <translation>PicoMite (mode 0)</translation>
    </message>
    <message>
        <location filename="../src/window/Model_Texts.cpp" line="14"/>
        <source>PicoMite (mode 1, the RGB121 order)</source>
        <translation>PicoMite (mode 1, l&apos;ordre RGB121)</translation>
    </message>
    <message>
        <location filename="../src/window/Model_Texts.cpp" line="15"/>
        <source>MMBasic for Linux</source>
        <translation>MMBasic pour Linux</translation>
    </message>
    <message>
        <location filename="../src/window/Model_Texts.cpp" line="16"/>
        <source>transparent</source>
        <translation>transparent</translation>
    </message>
    <message>
        <location filename="../src/window/Model_Texts.cpp" line="17"/>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <location filename="../src/window/Model_Texts.cpp" line="18"/>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <location filename="../src/window/Model_Texts.cpp" line="19"/>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <location filename="../src/window/Model_Texts.cpp" line="20"/>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <location filename="../src/window/Model_Texts.cpp" line="21"/>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <location filename="../src/window/Model_Texts.cpp" line="22"/>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <location filename="../src/window/Model_Texts.cpp" line="23"/>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <location filename="../src/window/Model_Texts.cpp" line="24"/>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <location filename="../src/window/Model_Texts.cpp" line="25"/>
        <source>myrtle</source>
        <translation>myrte</translation>
    </message>
    <message>
        <location filename="../src/window/Model_Texts.cpp" line="26"/>
        <source>cobalt</source>
        <translation>cobalt</translation>
    </message>
    <message>
        <location filename="../src/window/Model_Texts.cpp" line="27"/>
        <source>midgreen</source>
        <translation>vert moyen</translation>
    </message>
    <message>
        <location filename="../src/window/Model_Texts.cpp" line="28"/>
        <source>cerulean</source>
        <translation>céruléen</translation>
    </message>
    <message>
        <location filename="../src/window/Model_Texts.cpp" line="29"/>
        <source>rust</source>
        <translation>rouille</translation>
    </message>
    <message>
        <location filename="../src/window/Model_Texts.cpp" line="30"/>
        <source>fuchsia</source>
        <translation>fuchsia</translation>
    </message>
    <message>
        <location filename="../src/window/Model_Texts.cpp" line="31"/>
        <source>brown</source>
        <translation>marron</translation>
    </message>
    <message>
        <location filename="../src/window/Model_Texts.cpp" line="32"/>
        <source>lilac</source>
        <translation>lilas</translation>
    </message>
    <message>
        <location filename="../src/window/Model_Texts.cpp" line="33"/>
        <source>light grey</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <location filename="../src/window/Model_Texts.cpp" line="34"/>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <location filename="../src/window/Model_Texts.cpp" line="35"/>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <location filename="../src/window/Model_Texts.cpp" line="36"/>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <location filename="../src/window/Model_Texts.cpp" line="37"/>
        <source>gold</source>
        <translation>or</translation>
    </message>
    <message>
        <location filename="../src/window/Model_Texts.cpp" line="38"/>
        <source>salmon</source>
        <translation>saumon</translation>
    </message>
    <message>
        <location filename="../src/window/Model_Texts.cpp" line="39"/>
        <source>beige</source>
        <translation>beige</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Menus.cpp" line="53"/>
        <source>&amp;New…</source>
        <translation>&amp;Nouveau…</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Size.cpp" line="16"/>
        <source>The Colour Maximite loads sprites of 16 × 16 cells only: a set of %1 × %2 will not load there</source>
        <translation>Le Colour Maximite ne charge que des sprites de 16 × 16 cases : un jeu de %1 × %2 n&apos;y sera pas chargé</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Size.cpp" line="28"/>
        <source>Are you sure you want to start a new set without save ?</source>
        <translation>Voulez-vous vraiment commencer un nouveau jeu de sprites sans enregistrer les sprites actuels ?</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Size.cpp" line="37"/>
        <source>New Set</source>
        <translation>Nouveau jeu de sprites</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Export.cpp" line="65"/>
        <location filename="../src/window/Main_Size.cpp" line="37"/>
        <source>Target:</source>
        <translation>Cible :</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Size.cpp" line="46"/>
        <source>New</source>
        <translation>Nouveau jeu de sprites</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Menus.cpp" line="114"/>
        <source>Set &amp;Size…</source>
        <translation>&amp;Taille des sprites…</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Size.cpp" line="62"/>
        <location filename="../src/window/Main_Size.cpp" line="73"/>
        <source>Set Size</source>
        <translation>Taille des sprites</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Size.cpp" line="67"/>
        <source>Sprites hold cells outside %1 × %2 that the new size cuts off. Change the size ?</source>
        <translation>Des sprites ont des cases hors de %1 × %2, que la nouvelle taille supprime. Changer la taille ?</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Watch.cpp" line="69"/>
        <location filename="../src/window/Stream_Wait.cpp" line="36"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/window/Stream_Wait.cpp" line="38"/>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <location filename="../src/window/Stream_Wait.cpp" line="72"/>
        <source>%1 is a FIFO or a device, not a file, and its data has not ended yet. Waiting for it…</source>
        <translation>%1 est un FIFO ou un périphérique, pas un fichier, et ses données ne sont pas encore terminées. En attente…</translation>
    </message>
    <message>
        <location filename="../src/window/Stream_Wait.cpp" line="105"/>
        <source>%1 is a FIFO, not a file, and no program reads it yet. Waiting for one…</source>
        <translation>%1 est un FIFO, pas un fichier, et aucun programme ne le lit encore. En attente d&apos;un lecteur…</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Watch.cpp" line="42"/>
        <source>%1 was deleted on disk; Save writes it again.</source>
        <translation>%1 a été supprimé du disque ; Enregistrer l&apos;écrit de nouveau.</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Watch.cpp" line="48"/>
        <location filename="../src/window/Main_Watch.cpp" line="57"/>
        <source>%1 was changed on disk by another program; Save asks before overwriting it.</source>
        <translation>%1 a été modifié sur le disque par un autre programme ; Enregistrer demande avant de l&apos;écraser.</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Watch.cpp" line="52"/>
        <source>%1 was changed on disk by another program. Reload it? The sprites shown here have no unsaved edits.</source>
        <translation>%1 a été modifié sur le disque par un autre programme. Le recharger ? Les sprites affichés ici n&apos;ont pas de modifications non enregistrées.</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Watch.cpp" line="66"/>
        <source>%1 has changed on disk since it was loaded or last saved here: another program wrote it. Overwrite it with the sprites shown here?</source>
        <translation>%1 a changé sur le disque depuis son chargement ou son dernier enregistrement ici : un autre programme l&apos;a écrit. L&apos;écraser avec les sprites affichés ici ?</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Watch.cpp" line="69"/>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Watch.cpp" line="69"/>
        <source>Save As…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <location filename="../src/window/Export_Dialog.cpp" line="40"/>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Recovery.cpp" line="24"/>
        <source>The recovery copy of the unsaved sprites could not be written: %1</source>
        <translation>La copie de secours des sprites non enregistrés n&apos;a pas pu être écrite : %1</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Recovery.cpp" line="38"/>
        <source>Cellwright did not close properly; restore the unsaved sprites of %1 from %2?</source>
        <translation>Cellwright ne s&apos;est pas fermé correctement ; restaurer les sprites non enregistrés de %1, datant de %2 ?</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Recovery.cpp" line="70"/>
        <source>Restore Sprites</source>
        <translation>Restaurer les sprites</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Animation.cpp" line="15"/>
        <source>A sprite number, 0 to %1</source>
        <translation>Un numéro de sprite, de 0 à %1</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Animation.cpp" line="19"/>
        <source>Animate from and to take a sprite number from 0 to %1; %2 is refused</source>
        <translation>Animer de et jusqu&apos;à prennent un numéro de sprite de 0 à %1 ; %2 est refusé</translation>
    </message>
    <message>
        <location filename="../src/window/views/Palette_View.cpp" line="103"/>
        <source> (the Transparent Colour: shown transparent)</source>
        <translation> (la couleur transparente : affichée transparente)</translation>
    </message>
    <message>
        <location filename="../src/window/Export_Commands.cpp" line="229"/>
        <source>The file on the machine takes 1 to 60 printable ASCII characters before .spr, without a double quote</source>
        <translation>Le fichier sur la machine prend de 1 à 60 caractères ASCII imprimables avant .spr, sans guillemet droit</translation>
    </message>
    <message>
        <location filename="../src/window/Export_Commands.cpp" line="235"/>
        <source>The prefix of its names takes a letter, then up to 9 letters, digits and _</source>
        <translation>Le préfixe de ses noms prend une lettre, puis jusqu&apos;à 9 lettres, chiffres et _</translation>
    </message>
    <message>
        <location filename="../src/window/Export_Commands.cpp" line="276"/>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir « %1 » : %2</translation>
    </message>
    <message>
        <location filename="../src/window/Export_Commands.cpp" line="278"/>
        <source>&quot;%1&quot; is too large for a sheet</source>
        <translation>« %1 » est trop grand pour une planche</translation>
    </message>
    <message>
        <location filename="../src/window/Export_Commands.cpp" line="284"/>
        <source>&quot;%1&quot; %2</source>
        <translation>« %1 » %2</translation>
    </message>
    <message>
        <location filename="../src/window/Export_Commands.cpp" line="295"/>
        <source>The sheet&apos;s %1 sprites from sprite %2 go past sprite 255</source>
        <translation>Les %1 sprites de la planche à partir du sprite %2 dépassent le sprite 255</translation>
    </message>
</context>
<context>
    <name>TScrollBar</name>
    <message>
        <location filename="../src/platform/Scroll_Bar.cpp" line="71"/>
        <source>Scroll bar property out of range</source>
        <translation>Propriété scrollbar hors limites</translation>
    </message>
</context>
<context>
    <name>TSprites_Panel</name>
    <message>
        <location filename="../src/window/panels/Sprites_Panel.cpp" line="43"/>
        <source>Sprites</source>
        <translation>Sprites</translation>
    </message>
    <message>
        <location filename="../src/window/panels/Sprites_Panel.cpp" line="188"/>
        <source>The target Sprite is not empty , do you want to rewrite</source>
        <translation>Le sprite visé n&apos;est pas vide, voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <location filename="../src/window/panels/Sprites_Panel.cpp" line="190"/>
        <source>Copy Sprite %1 to %2</source>
        <translation>Copier le sprite %1 sur %2</translation>
    </message>
    <message>
        <location filename="../src/window/panels/Sprites_Panel.cpp" line="196"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location filename="../src/window/panels/Sprites_Panel.cpp" line="197"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location filename="../src/window/panels/Sprites_Panel.cpp" line="198"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
</TS>
