<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
</context>
<context>
    <name>SysUtils</name>
    <message>
        <source>&quot;%1&quot; is not a valid integer value</source>
        <translation>&apos;&apos;%1&apos;&apos; n&apos;est pas une valeur entière valide</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../src/window/Main_Load_Status.cpp"/>
        <source>Line %1: the target line has no colon after &quot;Target&quot;; its target is read all the same</source>
        <translation>Ligne %1 : la ligne de cible n’a pas de deux-points après « Target » ; sa cible est lue malgré tout</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Load_Status.cpp"/>
        <source>Line %1: the target line names &quot;%2&quot;, no machine this editor knows; the target is taken from the characters</source>
        <translation>Ligne %1 : la ligne de cible nomme « %2 », machine que cet éditeur ne connaît pas ; la cible est tirée des caractères</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Load_Status.cpp"/>
        <source>Line %1: the Transparent Colour %2 is outside 0 to 15; the target is read with 0</source>
        <translation>Ligne %1 : la couleur transparente %2 n’est pas entre 0 et 15 ; la cible est lue avec 0</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Load_Status.cpp"/>
        <source>Line %1: &quot;%2&quot; of the target line is not read; the target is read with the Transparent Colour 0</source>
        <translation>Ligne %1 : « %2 » de la ligne de cible n’est pas lu ; la cible est lue avec la couleur transparente 0</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Load_Status.cpp"/>
        <source>Line %1: a second target line, not followed; the first, on line %2, counts</source>
        <translation>Ligne %1 : une deuxième ligne de cible, non suivie ; c’est la première, ligne %2, qui compte</translation>
    </message>
    <message>
        <location filename="../src/window/Main_Load_Status.cpp"/>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Sprites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Sprites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprite Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Sprite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Sprite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animate from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animate to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anime Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to Prev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror Up Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror Left Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror Right Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror Down Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotating needs square sprites; these are %1 × %2 cells.</source>
        <translation>La rotation demande des sprites carrés ; ceux-ci ont %1 × %2 cases.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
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
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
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
        <source> (shown transparent)</source>
        <translation> (affichée transparente)</translation>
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
        <source>%1 is a FIFO or a device, not a file, and has sent no end of its data yet. Waiting for it…</source>
        <translation>%1 est un FIFO ou un périphérique, pas un fichier, et n&apos;a pas encore envoyé la fin de ses données. En attente…</translation>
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
