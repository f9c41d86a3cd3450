<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>shell::Artwork</name>
    <message>
        <source>Abort</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>A style of the table, under the table.</extracomment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Holed</source>
        <extracomment>A style of the table, under the table.</extracomment>
        <translation>Troué</translation>
    </message>
    <message>
        <source>Mystic</source>
        <extracomment>A style of the table, under the table.</extracomment>
        <translation>Mystique</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Above the ball of the side whose turn it is.</extracomment>
        <translation>À jouer</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Points</source>
        <extracomment>Above the two sides&apos; points during a match.</extracomment>
        <translation>Points</translation>
    </message>
    <message>
        <source>Do you want to quit?</source>
        <extracomment>The pause dialog&apos;s question: give the match up? Every word is drawn in a colour of its own.</extracomment>
        <translation>Voulez-vous abandonner&#xa0;?</translation>
    </message>
    <message>
        <source>Scoreless game!</source>
        <extracomment>The result of a two-player match that ended level.</extracomment>
        <translation>Match nul&#xa0;!</translation>
    </message>
    <message>
        <source>Winning is %1</source>
        <extracomment>The result of a two-player match. %1 is the winning side, &quot;Green!&quot; or &quot;Red!&quot; as translated, drawn in its colour.</extracomment>
        <translation>Victoire des %1</translation>
    </message>
    <message>
        <source>Green!</source>
        <extracomment>The winning side, as &quot;Winning is %1&quot; takes it, with the sentence&apos;s closing mark.</extracomment>
        <translation>Verts&#xa0;!</translation>
    </message>
    <message>
        <source>Red!</source>
        <extracomment>The winning side, as &quot;Winning is %1&quot; takes it, with the sentence&apos;s closing mark.</extracomment>
        <translation>Rouges&#xa0;!</translation>
    </message>
    <message>
        <source>You Lost!</source>
        <extracomment>The result of a match lost against the computer.</extracomment>
        <translation>Perdu&#xa0;!</translation>
    </message>
    <message>
        <source>YOU Win !!</source>
        <extracomment>The result of a match won against the computer.</extracomment>
        <translation>Gagné&#xa0;!!</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Green Stoppage!</source>
        <extracomment>Green cannot move, and red moves on.</extracomment>
        <translation>Verts bloqués&#xa0;!</translation>
    </message>
    <message>
        <source>Red Stoppage!</source>
        <extracomment>Red cannot move, and green moves on.</extracomment>
        <translation>Rouges bloqués&#xa0;!</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Above the match clock.</extracomment>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Review</source>
        <extracomment>The game-over dialog&apos;s button: look at the match just played again.</extracomment>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>The help screen&apos;s button to its page of every key and feature.</extracomment>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The help screen&apos;s button from its page of keys back to its first page.</extracomment>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>shell::BoardArea</name>
    <message>
        <source>Game table</source>
        <translation>Plateau de jeu</translation>
    </message>
</context>
<context>
    <name>shell::CellReading</name>
    <message>
        <source>%1, green ball, picked</source>
        <translation>%1, boule verte, sélectionnée</translation>
    </message>
    <message>
        <source>%1, green ball</source>
        <translation>%1, boule verte</translation>
    </message>
    <message>
        <source>%1, red ball, picked</source>
        <translation>%1, boule rouge, sélectionnée</translation>
    </message>
    <message>
        <source>%1, red ball</source>
        <translation>%1, boule rouge</translation>
    </message>
    <message>
        <source>%1, hole</source>
        <translation>%1, trou</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, vide</translation>
    </message>
</context>
<context>
    <name>shell::CommandLine</name>
    <message>
        <source>Usage: %1 [OPTION]...
A board game for one or two players: green and red balls fight for the table.

  -h, --help          print this help and exit
      --version       print the version and exit
      --window        play in a window instead of full screen (F11 switches)
      --review FILE   open the review of the match recorded in FILE
      --host [PORT]   host a match for a friend on another computer
      --join ADDRESS:PORT --code CODE
                      join the match hosted there, with its join code

Qt&apos;s own options, such as -platform NAME, are accepted as well.
</source>
        <extracomment>The answer to --help. %1 is the program&apos;s name; the options&apos; names stay as they are.</extracomment>
        <translation>Utilisation&#xa0;: %1 [OPTION]...
Un jeu de plateau pour un ou deux joueurs&#xa0;: des boules vertes et rouges se
disputent le plateau.

  -h, --help            afficher cette aide et quitter
      --version         afficher la version et quitter
      --window          jouer en fenêtre plutôt qu’en plein écran (F11 bascule)
      --review FICHIER  ouvrir l’analyse de la partie enregistrée dans FICHIER
      --host [PORT]     héberger une partie pour un ami sur un autre ordinateur
      --join ADRESSE:PORT --code CODE
                        rejoindre la partie hébergée là, avec son code

Les options propres à Qt, comme -platform NOM, sont également acceptées.
</translation>
    </message>
</context>
<context>
    <name>shell::DataFolder</name>
    <message>
        <source>%1 cannot be written: the game keeps its settings and matches in %2, and those in %1 are not seen</source>
        <extracomment>A line at the start. %1 is the folder beside the program, %2 the one in the user&apos;s home folder that the game uses instead.</extracomment>
        <translation>%1 n’est pas accessible en écriture&#xa0;: le jeu garde ses réglages et ses parties dans %2, et ceux de %1 ne sont plus lus</translation>
    </message>
</context>
<context>
    <name>shell::DataFolderLock</name>
    <message>
        <source>another Quellinor is playing with the files in %1; this one ends here</source>
        <extracomment>An error line at the start of a second game. %1 is a folder.</extracomment>
        <translation>un autre Quellinor joue déjà avec les fichiers de %1&#xa0;; celui-ci s’arrête ici</translation>
    </message>
</context>
<context>
    <name>shell::FileAccess</name>
    <message>
        <source>it is a link, which the game does not follow</source>
        <translation>c’est un lien, que le jeu ne suit pas</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is longer than %1 bytes</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>il dépasse %1 octets</translation>
    </message>
    <message>
        <source>%1 was not read: %2</source>
        <extracomment>An error line. %1 is a file, %2 why it was not read.</extracomment>
        <translation>%1 n’a pas été lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <extracomment>An error line. %1 is a file, %2 why it could not be written.</extracomment>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>shell::GameOverDialog</name>
    <message>
        <source>Game over...</source>
        <translation>Partie terminée…</translation>
    </message>
    <message>
        <source>Scoreless game!</source>
        <translation>Match nul&#xa0;!</translation>
    </message>
    <message>
        <source>Winning is Green!</source>
        <translation>Victoire des Verts&#xa0;!</translation>
    </message>
    <message>
        <source>Winning is Red!</source>
        <translation>Victoire des Rouges&#xa0;!</translation>
    </message>
    <message>
        <source>YOU Win !!</source>
        <translation>Gagné&#xa0;!!</translation>
    </message>
    <message>
        <source>You Lost!</source>
        <translation>Perdu&#xa0;!</translation>
    </message>
    <message>
        <source>Congratulation !</source>
        <extracomment>Above the result of a match won against the computer.</extracomment>
        <translation>Félicitations&#xa0;!</translation>
    </message>
    <message>
        <source>Sorry...</source>
        <extracomment>Above the result of a match lost against the computer.</extracomment>
        <translation>Dommage…</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Look at the match again, each move rated (R)</source>
        <translation>Revoir la partie, chaque coup noté (R)</translation>
    </message>
</context>
<context>
    <name>shell::HelpKeysPage</name>
    <message>
        <source>Keys:</source>
        <translation>Touches :</translation>
    </message>
    <message>
        <source>Features:</source>
        <translation>Fonctions :</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>quit; a match in play is kept for the next start</source>
        <translation>quitter ; la partie en cours est gardée pour la suite</translation>
    </message>
    <message>
        <source>Esc, Enter</source>
        <translation>Échap, Entrée</translation>
    </message>
    <message>
        <source>in the pause dialog: play on, or give the match up</source>
        <translation>pendant la pause : continuer, ou abandonner la partie</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>close the game-over dialog or this screen</source>
        <translation>fermer la fin de partie ou cet écran</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>review the match just played, or the latest recorded</source>
        <translation>revoir la partie qui vient de finir, ou la dernière enregistrée</translation>
    </message>
    <message>
        <source>S, then C</source>
        <translation>S, puis C</translation>
    </message>
    <message>
        <source>the statistics per opponent; C clears them</source>
        <translation>les statistiques par adversaire ; C les efface</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>a hint: the move &quot;Hard&quot; would play, framed in blue</source>
        <translation>un conseil : le coup que « Difficile » jouerait, encadré en bleu</translation>
    </message>
    <message>
        <source>Ctrl+Z, Backspace</source>
        <translation>Ctrl+Z, Retour arrière</translation>
    </message>
    <message>
        <source>take the last move back</source>
        <translation>reprendre le dernier coup</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z, Ctrl+Y</source>
        <translation>Ctrl+Maj+Z, Ctrl+Y</translation>
    </message>
    <message>
        <source>play a move taken back again</source>
        <translation>rejouer un coup repris</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Flèches</translation>
    </message>
    <message>
        <source>the keyboard cursor on the table</source>
        <translation>le curseur du clavier sur la table</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Espace, Entrée</translation>
    </message>
    <message>
        <source>on the table: a click on the cursor&apos;s cell</source>
        <translation>sur la table : un clic sur la case du curseur</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>through the buttons and the panels&apos; controls</source>
        <translation>parcourir les boutons et les réglages des panneaux</translation>
    </message>
    <message>
        <source>← →, Home, End</source>
        <translation>← →, Début, Fin</translation>
    </message>
    <message>
        <source>in a review: a move back or on, the opening, the end</source>
        <translation>dans l&apos;analyse : un coup avant ou après, le début, la fin</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>in a review, at a mistake: try the move again</source>
        <translation>dans l&apos;analyse, sur une erreur : rejouer le coup</translation>
    </message>
    <message>
        <source>N, Shift+N</source>
        <translation>N, Maj+N</translation>
    </message>
    <message>
        <source>in a review: the next or the previous mistake</source>
        <translation>dans l&apos;analyse : l&apos;erreur suivante ou la précédente</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>full screen, or an ordinary window</source>
        <translation>plein écran, ou une fenêtre ordinaire</translation>
    </message>
    <message>
        <source>→, ←</source>
        <translation>→, ←</translation>
    </message>
    <message>
        <source>on this screen: this page, and the first</source>
        <translation>sur cet écran : cette page, et la première</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>one or two players, the computer, the clock, sound</source>
        <translation>un ou deux joueurs, l&apos;ordinateur, l&apos;horloge, le son</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>table size and style, colours, marked red balls, cell names</source>
        <translation>taille et style de la table, couleurs, rouges marquées, noms des cases</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>pause the match: give it up, or play on</source>
        <translation>mettre en pause : abandonner, ou continuer</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>every match is recorded: R reviews it, S counts it</source>
        <translation>chaque partie est enregistrée : R la revoit, S la compte</translation>
    </message>
</context>
<context>
    <name>shell::HelpScreen</name>
    <message>
        <source>Move your ball with the mouse on the table (in 2*2 environment).
If you move only in 1*1 environment then your ball is copied, if the step is bigger 
then your ball is moved.
When you move to a position next to a ball, the ball&apos;s colour change into your colour.
If you can&apos;t move in 2*2 environment (&quot;Red or Green stopped&quot;) then the another player 
step until this situation is not change or come into being the follow :
If the table is full or &quot;Time Out&quot; (in Clock mode) the game is over and:
Then if your points are more than the another player&apos;s, YOU win!!</source>
        <extracomment>The rules, on eight lines at most; each line is a row of the help screen, which the fit check measures.</extracomment>
        <translation>Déplacez une boule avec la souris vers une case libre, à deux cases au plus.
Sur une case voisine, la boule se duplique&#xa0;; deux cases plus loin, elle saute
jusqu’à la case choisie.
Toutes les boules adverses voisines de la case d’arrivée prennent votre couleur.
Si vous ne pouvez pas jouer («&#xa0;Rouges bloqués&#xa0;» ou «&#xa0;Verts bloqués&#xa0;»), l’autre joueur
continue jusqu’à ce que la situation change ou que ceci arrive&#xa0;:
si le plateau est plein ou le temps écoulé (partie chronométrée), la partie est finie&#xa0;:
si vous avez alors plus de points que l’autre joueur, VOUS avez gagné&#xa0;!!</translation>
    </message>
    <message>
        <source>- One player mode (with computer)</source>
        <translation>- Mode un joueur (contre l’ordinateur)</translation>
    </message>
    <message>
        <source>- Game with Time (in minutes)</source>
        <translation>- Parties chronométrées (en minutes)</translation>
    </message>
    <message>
        <source>- Different table styles</source>
        <translation>- Plusieurs styles de plateau</translation>
    </message>
    <message>
        <source>- Attractive graphics</source>
        <translation>- Des graphismes soignés</translation>
    </message>
    <message>
        <source>- Forbid animator windows possibility and permissible &quot;Balls in Random-colors&quot; mode</source>
        <translation>- Fenêtres animées désactivables et mode «&#xa0;Teintes de boules variées&#xa0;»</translation>
    </message>
    <message>
        <source>- The settings stay after quit </source>
        <translation>- Les réglages sont conservés après avoir quitté le jeu</translation>
    </message>
    <message>
        <source>This is Quellinor, made by its own small team: ideas are welcome from anywhere,
please drop me a line:</source>
        <extracomment>Two lines: the contact address follows the second on its row.</extracomment>
        <translation>Voici Quellinor, créé par une petite équipe&#xa0;: toutes les idées sont les bienvenues,
écrivez-moi&#xa0;:</translation>
    </message>
    <message>
        <source>(To write: Click and exit from the game)</source>
        <extracomment>After the contact address, on its row.</extracomment>
        <translation>(Pour écrire&#xa0;: cliquez, puis quittez)</translation>
    </message>
    <message>
        <source>I hope you enjoy my work.</source>
        <translation>J’espère que mon travail vous plaira.</translation>
    </message>
    <message>
        <source>Have a good time!!!</source>
        <translation>Amusez-vous bien&#xa0;!!!</translation>
    </message>
    <message>
        <source>Bye !</source>
        <translation>Au revoir&#xa0;!</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Welcome to Quellinor !</source>
        <translation>Bienvenue dans Quellinor&#xa0;!</translation>
    </message>
    <message>
        <source>About game:</source>
        <translation>À propos du jeu&#xa0;:</translation>
    </message>
    <message>
        <source>About this version (news):</source>
        <translation>À propos de cette version (nouveautés)&#xa0;:</translation>
    </message>
    <message>
        <source>About Me (Brevok):</source>
        <extracomment>Brevok is the name the game&apos;s maker goes by.</extracomment>
        <translation>À propos de moi (Brevok)&#xa0;:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Every key and feature (right arrow)</source>
        <translation>Toutes les touches et fonctions (flèche droite)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Back to the first page (left arrow)</source>
        <translation>Retour à la première page (flèche gauche)</translation>
    </message>
</context>
<context>
    <name>shell::KeyHints</name>
    <message>
        <source>R</source>
        <extracomment>A key on the start screen&apos;s list of keys, and what it does there.</extracomment>
        <translation>R</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
</context>
<context>
    <name>shell::MainStage</name>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>shell::MatchFiles</name>
    <message>
        <source>passing over the record %1: line %2: %3</source>
        <extracomment>An error line. %1 is a file, %2 a line number in it, %3 what is wrong there (in English, as the record&apos;s reader tells it).</extracomment>
        <translation>enregistrement %1 ignoré&#xa0;: ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>passing over the record %1: its result is not told</source>
        <extracomment>An error line. %1 is a file.</extracomment>
        <translation>enregistrement %1 ignoré&#xa0;: son résultat n’est pas indiqué</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2; the same match will come back at the next start</source>
        <extracomment>An error line. %1 is a file, %2 why it could not be removed.</extracomment>
        <translation>impossible de supprimer %1&#xa0;: %2&#xa0;; la même partie reviendra au prochain démarrage</translation>
    </message>
    <message>
        <source>the kept match %1 could not be moved aside (%2); it is not resumed</source>
        <extracomment>An error line at the start. %1 is a file, %2 why it could not be moved.</extracomment>
        <translation>impossible de mettre de côté la partie gardée %1 (%2)&#xa0;; elle ne reprend pas</translation>
    </message>
    <message>
        <source>it is no match the game can play</source>
        <translation>ce n’est pas une partie que le jeu peut jouer</translation>
    </message>
    <message>
        <source>the kept match could not be read (%2); it was set aside as %1</source>
        <extracomment>An error line at the start. %1 is a file, %2 why it could not be read.</extracomment>
        <translation>la partie gardée n’a pas pu être lue (%2)&#xa0;; elle a été mise de côté sous %1</translation>
    </message>
</context>
<context>
    <name>shell::MatchMemory</name>
    <message>
        <source>No match recorded yet: nothing to count.</source>
        <translation>Aucune partie enregistrée : rien à compter.</translation>
    </message>
</context>
<context>
    <name>shell::MatchReview</name>
    <message>
        <source>cannot review %1: line %2: %3</source>
        <extracomment>An error line. %1 is a file, %2 a line number in it, %3 what is wrong there.</extracomment>
        <translation>impossible d’analyser %1&#xa0;: ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>cannot review %1: its headers: %2</source>
        <extracomment>An error line. %1 is a file, %2 what its headers (its lines starting with #) get wrong.</extracomment>
        <translation>impossible d’analyser %1&#xa0;: ses en-têtes&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot review %1: step %2: %3</source>
        <extracomment>An error line. %1 is a file, %2 the number of the move that cannot be played, %3 why.</extracomment>
        <translation>impossible d’analyser %1&#xa0;: étape %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>cannot review the match just played: step %1: %2</source>
        <extracomment>An error line. %1 is the number of the move that cannot be played, %2 why.</extracomment>
        <translation>impossible d’analyser la partie qui vient d’être jouée&#xa0;: étape %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No match recorded yet: nothing to review.</source>
        <translation>Aucune partie enregistrée : rien à revoir.</translation>
    </message>
    <message>
        <source>cannot review %1: %2</source>
        <extracomment>An error line. %1 is a file that is missing or cannot be opened, %2 why.</extracomment>
        <translation>impossible d’analyser %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>shell::MediaPanel</name>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>shell::MoreOptionsPanel</name>
    <message>
        <source> Size of Table </source>
        <translation> Taille du plateau </translation>
    </message>
    <message>
        <source>Size of Table</source>
        <translation>Taille du plateau</translation>
    </message>
    <message>
        <source>5*5</source>
        <extracomment>The sizes of the table, under the size bar&apos;s three positions.</extracomment>
        <translation>5×5</translation>
    </message>
    <message>
        <source>6*6</source>
        <translation>6×6</translation>
    </message>
    <message>
        <source>7*7</source>
        <translation>7×7</translation>
    </message>
    <message>
        <source>Style of Table</source>
        <translation>Style du plateau</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>A style of the table: the plain one.</extracomment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Holed</source>
        <extracomment>A style of the table: some cells are holes no ball can take.</extracomment>
        <translation>Troué</translation>
    </message>
    <message>
        <source>Mystic</source>
        <extracomment>A style of the table: now and then a ball vanishes from it.</extracomment>
        <translation>Mystique</translation>
    </message>
    <message>
        <source>Varied colours of balls</source>
        <extracomment>Whether every ball takes a shade of its side&apos;s colour of its own.</extracomment>
        <translation>Teintes de boules variées</translation>
    </message>
    <message>
        <source>Animator windows</source>
        <extracomment>Whether the panels and the help screen slide in and out.</extracomment>
        <translation>Fenêtres animées</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Marked red balls</source>
        <extracomment>Whether every red ball carries a ring, for players who cannot tell the two colours apart.</extracomment>
        <translation>Rouges marquées</translation>
    </message>
    <message>
        <source>Cell names</source>
        <extracomment>Whether the table&apos;s columns (a, b, ...) and rows (1, 2, ...) are named at its edges, as the review and the records name the cells.</extracomment>
        <translation>Noms des cases</translation>
    </message>
</context>
<context>
    <name>shell::NetworkPlay</name>
    <message>
        <source>The guest&apos;s link was lost; the match waits for the guest to come back</source>
        <translation>La liaison avec l’invité est perdue&#xa0;; la partie attend son retour</translation>
    </message>
    <message>
        <source>The guest has joined: the match is on</source>
        <translation>L’invité a rejoint la partie&#xa0;: elle commence</translation>
    </message>
    <message>
        <source>Too many wrong join codes: nobody else can join this match</source>
        <translation>Trop de codes erronés&#xa0;: personne d’autre ne peut rejoindre cette partie</translation>
    </message>
    <message>
        <source>The link to the host was lost; trying to reach it again</source>
        <translation>La liaison avec l’hôte est perdue&#xa0;; nouvelle tentative de le joindre</translation>
    </message>
    <message>
        <source>Joined: the match is on</source>
        <translation>Partie rejointe&#xa0;: elle commence</translation>
    </message>
    <message>
        <source>The other player sent a move the rules do not allow here: it was refused</source>
        <translation>L’autre joueur a envoyé un coup que les règles n’autorisent pas ici&#xa0;: il a été refusé</translation>
    </message>
    <message>
        <source>The host refused the join code</source>
        <translation>L’hôte a refusé le code</translation>
    </message>
    <message>
        <source>The host did not let this game join</source>
        <translation>L’hôte n’a pas laissé ce jeu rejoindre la partie</translation>
    </message>
    <message>
        <source>The two tables differ: the guest&apos;s table is set again from the host&apos;s</source>
        <translation>Les deux plateaux diffèrent&#xa0;: celui de l’invité est refait d’après celui de l’hôte</translation>
    </message>
    <message>
        <source>The other player gave the match up</source>
        <translation>L’autre joueur a abandonné la partie</translation>
    </message>
    <message>
        <source>A friend is waiting to join: the match on this table comes first</source>
        <translation>Un ami attend de rejoindre la partie&#xa0;: celle de ce plateau passe d’abord</translation>
    </message>
    <message>
        <source>A match is on this table: joining waits until it is over</source>
        <translation>Une partie est sur ce plateau&#xa0;: la connexion attend qu’elle soit finie</translation>
    </message>
</context>
<context>
    <name>shell::MoveReading</name>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of the cells a move turned, as b2 and c3</comment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the cells a move turned</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Green copies %1 to %2</source>
        <translation>Vert copie %1 en %2</translation>
    </message>
    <message>
        <source>Green jumps from %1 to %2</source>
        <translation>Vert saute de %1 en %2</translation>
    </message>
    <message>
        <source>Red copies %1 to %2</source>
        <translation>Rouge copie %1 en %2</translation>
    </message>
    <message>
        <source>Red jumps from %1 to %2</source>
        <translation>Rouge saute de %1 en %2</translation>
    </message>
    <message>
        <source>, turns %1</source>
        <comment>after the move, the balls it turned</comment>
        <translation>, retourne %1</translation>
    </message>
    <message>
        <source>; %1 to %2</source>
        <comment>the points after a move, green&apos;s, then red&apos;s</comment>
        <translation>; %1 à %2</translation>
    </message>
</context>
<context>
    <name>shell::OptionsPanel</name>
    <message>
        <source> Human Players </source>
        <translation> Joueurs humains </translation>
    </message>
    <message>
        <source>One</source>
        <extracomment>One human player, against the computer.</extracomment>
        <translation>Un</translation>
    </message>
    <message>
        <source>Two</source>
        <extracomment>Two human players, sharing the mouse.</extracomment>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Difficulty of Computer</source>
        <translation>Niveau de l’ordinateur</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source> Time (min)</source>
        <extracomment>The time limit of a match, in minutes.</extracomment>
        <translation> Temps (min)</translation>
    </message>
    <message>
        <source>Time (min)</source>
        <translation>Temps (minutes)</translation>
    </message>
    <message>
        <source>Not</source>
        <extracomment>Under the time bar&apos;s first position: no time limit. Very short.</extracomment>
        <translation>Sans</translation>
    </message>
    <message>
        <source> Multimedia </source>
        <translation> Multimédia </translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>The button that opens the panel of more options.</extracomment>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>shell::PauseDialog</name>
    <message>
        <source>Game paused..</source>
        <translation>Partie en pause…</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Yes, give the match up.</extracomment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>No, play on.</extracomment>
        <translation>Non</translation>
    </message>
    <message>
        <source>The match you left was kept. No plays it on, Yes gives it up.</source>
        <extracomment>Over the pause dialog at the start, when the match left at the last quit came back; the question below it reads &quot;Do you want to quit?&quot;.</extracomment>
        <translation>La partie quittée a été gardée. Non la continue, Oui l&apos;abandonne.</translation>
    </message>
</context>
<context>
    <name>shell::Program</name>
    <message>
        <source>no display to open the game window on (is DISPLAY set?)</source>
        <translation>aucun écran où ouvrir la fenêtre du jeu (la variable DISPLAY est-elle définie&#xa0;?)</translation>
    </message>
    <message>
        <source>the review does not open: a match kept at the last quit is on the table</source>
        <extracomment>An error line when --review FILE is given while the match kept at the last quit has come back onto the table.</extracomment>
        <translation>l’analyse ne s’ouvre pas&#xa0;: une partie conservée à la dernière fermeture est sur le plateau</translation>
    </message>
    <message>
        <source>no network match: a match kept at the last quit is on the table</source>
        <extracomment>An error line of --host or --join while the match kept at the last quit is on the table.</extracomment>
        <translation>pas de partie en réseau&#xa0;: une partie conservée à la dernière fermeture est sur le plateau</translation>
    </message>
    <message>
        <source>Hosting on port %1, join code %2</source>
        <extracomment>The line --host prints; %1 is the port, %2 the join code.</extracomment>
        <translation>Hébergement sur le port %1, code %2</translation>
    </message>
    <message>
        <source>cannot host on port %1: it is in use or not open to this user</source>
        <extracomment>An error line of --host. %1 is the port.</extracomment>
        <translation>impossible d’héberger sur le port %1&#xa0;: il est occupé ou fermé à cet utilisateur</translation>
    </message>
</context>
<context>
    <name>shell::ReviewGraph</name>
    <message>
        <source>Graph of the match</source>
        <extracomment>The review&apos;s graph of the lead move by move, named for a screen reader.</extracomment>
        <translation>Graphique de la partie</translation>
    </message>
    <message>
        <source>Turning point</source>
        <extracomment>The graph&apos;s legend: beside a flag, the sign of the turning point.</extracomment>
        <translation>Tournant</translation>
    </message>
    <message>
        <source>Move shown</source>
        <extracomment>The graph&apos;s legend: beside a yellow line, the sign of the move shown.</extracomment>
        <translation>Coup affiché</translation>
    </message>
</context>
<context>
    <name>shell::ReviewMoveList</name>
    <message>
        <source>Moves of the match</source>
        <extracomment>The review&apos;s list of the match&apos;s moves, named for a screen reader.</extracomment>
        <translation>Coups de la partie</translation>
    </message>
</context>
<context>
    <name>shell::ReviewScreen</name>
    <message>
        <source>Review</source>
        <extracomment>The review screen&apos;s title.</extracomment>
        <translation>Analyse de la partie</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>The heads of the summary&apos;s columns: each side&apos;s numbers.</extracomment>
        <translation>Verts</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouges</translation>
    </message>
    <message>
        <source>Average loss in balls</source>
        <extracomment>The summary&apos;s first row: how many balls a side&apos;s moves lost on average against the best moves.</extracomment>
        <translation>Perte moyenne en boules</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>The labels of a move&apos;s rating, as the summary&apos;s rows name them.</extracomment>
        <translation>Meilleur coup</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Inaccuracy</source>
        <translation>Imprécision</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Blunder</source>
        <translation>Gaffe</translation>
    </message>
    <message>
        <source>The opening: no move was played.</source>
        <extracomment>The review at the table before the first move.</extracomment>
        <translation>La position de départ&#xa0;: aucun coup n’a été joué.</translation>
    </message>
    <message>
        <source>The opening: one move follows.</source>
        <translation>La position de départ&#xa0;: un coup suit.</translation>
    </message>
    <message>
        <source>The opening: %1 moves follow.</source>
        <extracomment>%1 is the number of moves, two or more.</extracomment>
        <translation>La position de départ&#xa0;: %1 coups suivent.</translation>
    </message>
    <message>
        <source>Move %1 of %2: green %3, the best move.</source>
        <extracomment>The move shown and its rating. %1 is its number, %2 the match&apos;s moves, %3 the move as &quot;c4-e6&quot; (from, to).</extracomment>
        <translation>Coup %1 sur %2&#xa0;: Verts %3, le meilleur coup.</translation>
    </message>
    <message>
        <source>Move %1 of %2: green %3, a good move: %4 balls lost.</source>
        <extracomment>%4 is the balls the move lost against the best one, to a tenth: &quot;2.5&quot;.</extracomment>
        <translation>Coup %1 sur %2&#xa0;: Verts %3, un bon coup&#xa0;: %4 boules perdues.</translation>
    </message>
    <message>
        <source>Move %1 of %2: green %3, an inaccuracy: %4 balls lost.</source>
        <translation>Coup %1 sur %2&#xa0;: Verts %3, une imprécision&#xa0;: %4 boules perdues.</translation>
    </message>
    <message>
        <source>Move %1 of %2: green %3, a mistake: %4 balls lost.</source>
        <translation>Coup %1 sur %2&#xa0;: Verts %3, une erreur&#xa0;: %4 boules perdues.</translation>
    </message>
    <message>
        <source>Move %1 of %2: green %3, a blunder: %4 balls lost.</source>
        <translation>Coup %1 sur %2&#xa0;: Verts %3, une gaffe&#xa0;: %4 boules perdues.</translation>
    </message>
    <message>
        <source>Move %1 of %2: red %3, the best move.</source>
        <translation>Coup %1 sur %2&#xa0;: Rouges %3, le meilleur coup.</translation>
    </message>
    <message>
        <source>Move %1 of %2: red %3, a good move: %4 balls lost.</source>
        <translation>Coup %1 sur %2&#xa0;: Rouges %3, un bon coup&#xa0;: %4 boules perdues.</translation>
    </message>
    <message>
        <source>Move %1 of %2: red %3, an inaccuracy: %4 balls lost.</source>
        <translation>Coup %1 sur %2&#xa0;: Rouges %3, une imprécision&#xa0;: %4 boules perdues.</translation>
    </message>
    <message>
        <source>Move %1 of %2: red %3, a mistake: %4 balls lost.</source>
        <translation>Coup %1 sur %2&#xa0;: Rouges %3, une erreur&#xa0;: %4 boules perdues.</translation>
    </message>
    <message>
        <source>Move %1 of %2: red %3, a blunder: %4 balls lost.</source>
        <translation>Coup %1 sur %2&#xa0;: Rouges %3, une gaffe&#xa0;: %4 boules perdues.</translation>
    </message>
    <message>
        <source>Move %1 of %2: green %3, not rated yet.</source>
        <extracomment>The move shown while the analysis has not come to it yet.</extracomment>
        <translation>Coup %1 sur %2&#xa0;: Verts %3, pas encore évalué.</translation>
    </message>
    <message>
        <source>Move %1 of %2: red %3, not rated yet.</source>
        <translation>Coup %1 sur %2&#xa0;: Rouges %3, pas encore évalué.</translation>
    </message>
    <message>
        <source>Better: %1.</source>
        <extracomment>After the move&apos;s rating: the move that would have been better, as &quot;d3-d4&quot;.</extracomment>
        <translation>Mieux&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The turning point shows once every move is rated: %1 of %2 so far.</source>
        <extracomment>While the analysis runs. %1 is the moves rated so far, %2 all the match&apos;s moves.</extracomment>
        <translation>Le tournant s’affichera une fois chaque coup évalué&#xa0;: %1 sur %2 pour l’instant.</translation>
    </message>
    <message>
        <source>No move was played: there is nothing to rate.</source>
        <translation>Aucun coup n’a été joué&#xa0;: il n’y a rien à évaluer.</translation>
    </message>
    <message>
        <source>The match was drawn: no side kept a lead to the end.</source>
        <translation>La partie s’est terminée sur un match nul&#xa0;: aucun camp n’a gardé l’avantage jusqu’au bout.</translation>
    </message>
    <message>
        <source>No move turned the match for good.</source>
        <translation>Aucun coup n’a fait basculer la partie pour de bon.</translation>
    </message>
    <message>
        <source>The turning point: move %1, green&apos;s %2; from then on green led.</source>
        <extracomment>The move after which one side led to the end. %1 is its number, %2 the move as &quot;c4-e6&quot;.</extracomment>
        <translation>Le tournant&#xa0;: coup %1, %2 des Verts&#xa0;; dès lors, les Verts ont mené.</translation>
    </message>
    <message>
        <source>The turning point: move %1, green&apos;s %2; from then on red led.</source>
        <translation>Le tournant&#xa0;: coup %1, %2 des Verts&#xa0;; dès lors, les Rouges ont mené.</translation>
    </message>
    <message>
        <source>The turning point: move %1, red&apos;s %2; from then on green led.</source>
        <translation>Le tournant&#xa0;: coup %1, %2 des Rouges&#xa0;; dès lors, les Verts ont mené.</translation>
    </message>
    <message>
        <source>The turning point: move %1, red&apos;s %2; from then on red led.</source>
        <translation>Le tournant&#xa0;: coup %1, %2 des Rouges&#xa0;; dès lors, les Rouges ont mené.</translation>
    </message>
    <message>
        <source>Press T to try this move again.</source>
        <extracomment>Under a mistake or a blunder: T lets the player play that move again.</extracomment>
        <translation>Appuyez sur T pour rejouer ce coup.</translation>
    </message>
    <message>
        <source>Try again: pick a green ball, then an empty cell within its reach.</source>
        <translation>Nouvel essai&#xa0;: choisissez une boule verte, puis une case libre à sa portée.</translation>
    </message>
    <message>
        <source>Try again: pick a red ball, then an empty cell within its reach.</source>
        <translation>Nouvel essai&#xa0;: choisissez une boule rouge, puis une case libre à sa portée.</translation>
    </message>
    <message>
        <source>Your try %1 is being judged.</source>
        <extracomment>%1 is the move the player tried, as &quot;c4-e6&quot;; the analysis is rating it.</extracomment>
        <translation>Votre essai %1 est en cours d’évaluation.</translation>
    </message>
    <message>
        <source>Your try %1 is as good as the best: well found.</source>
        <translation>Votre essai %1 vaut le meilleur coup&#xa0;: bien trouvé.</translation>
    </message>
    <message>
        <source>Your try %1 is not as good: %2 balls lost. Try once more.</source>
        <extracomment>%1 is the move tried, %2 the balls it loses against the best move: &quot;2.5&quot;.</extracomment>
        <translation>Votre essai %1 est moins bon&#xa0;: %2 boules perdues. Essayez encore une fois.</translation>
    </message>
    <message>
        <source>Your try %1 is not as good either: %2 balls lost. The best move, %3, is framed in blue.</source>
        <extracomment>After the second try: %3 is the best move, now framed on the table.</extracomment>
        <translation>Votre essai %1 est moins bon lui aussi&#xa0;: %2 boules perdues. Le meilleur coup, %3, est encadré en bleu.</translation>
    </message>
    <message>
        <source>Green ahead by %1</source>
        <extracomment>The graph&apos;s top and bottom edges: a side&apos;s lead there, %1 a number of balls.</extracomment>
        <translation>Verts en tête de %1</translation>
    </message>
    <message>
        <source>Red ahead by %1</source>
        <translation>Rouges en tête de %1</translation>
    </message>
    <message>
        <source>Green (human) against red (human)</source>
        <extracomment>The review&apos;s header: who played. Green is always a human at the table.</extracomment>
        <translation>Verts (humain) contre Rouges (humain)</translation>
    </message>
    <message>
        <source>Green (human) against red (&quot;Easy&quot;)</source>
        <extracomment>Red was the computer at one of its strengths, named as the Options panel names them.</extracomment>
        <translation>Verts (humain) contre Rouges («&#xa0;Facile&#xa0;»)</translation>
    </message>
    <message>
        <source>Green (human) against red (&quot;Normal&quot;)</source>
        <translation>Verts (humain) contre Rouges («&#xa0;Normal&#xa0;»)</translation>
    </message>
    <message>
        <source>Green (human) against red (&quot;Hard&quot;)</source>
        <translation>Verts (humain) contre Rouges («&#xa0;Difficile&#xa0;»)</translation>
    </message>
    <message>
        <source>Green won, %1 balls to %2</source>
        <extracomment>The review&apos;s header: how the match ended. %1 is green&apos;s balls at the end, %2 red&apos;s.</extracomment>
        <translation>Les Verts ont gagné, %1 boules à %2</translation>
    </message>
    <message>
        <source>Red won, %2 balls to %1</source>
        <translation>Les Rouges ont gagné, %2 boules à %1</translation>
    </message>
    <message>
        <source>Drawn, %1 balls each</source>
        <translation>Match nul, %1 boules chacun</translation>
    </message>
    <message>
        <source>Abandoned at %1 green balls to %2 red</source>
        <extracomment>Left with Yes on the pause dialog, at %1 green balls and %2 red ones.</extracomment>
        <translation>Abandonnée à %1 boules vertes contre %2 rouges</translation>
    </message>
    <message>
        <source>%1 green balls to %2 red at the end</source>
        <extracomment>The review&apos;s header when the record does not say how the match ended.</extracomment>
        <translation>À la fin, %1 boules vertes contre %2 rouges</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>The side that played a move, in the review&apos;s list of moves.</extracomment>
        <translation>Verts</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rouges</translation>
    </message>
    <message>
        <source>Move %1 of %2: green %3, a blunder: it gave the match away.</source>
        <extracomment>A move that threw away a result the search had proved: a won match no longer won, or an open one lost. Said so, not in balls.</extracomment>
        <translation>Coup %1 sur %2&#xa0;: Verts %3, une gaffe&#xa0;: il a laissé échapper la partie.</translation>
    </message>
    <message>
        <source>Move %1 of %2: red %3, a blunder: it gave the match away.</source>
        <translation>Coup %1 sur %2&#xa0;: Rouges %3, une gaffe&#xa0;: il a laissé échapper la partie.</translation>
    </message>
    <message>
        <source>The match was abandoned: no move decided it.</source>
        <extracomment>A match left with Yes on the pause dialog has no result to have turned.</extracomment>
        <translation>La partie a été abandonnée&#xa0;: aucun coup ne l’a décidée.</translation>
    </message>
    <message>
        <source>Step to a move: at a mistake of yours, T lets you try it again.</source>
        <extracomment>What T does at a move that is not a mistake of the player&apos;s own.</extracomment>
        <translation>Allez à un coup&#xa0;: à une de vos erreurs, T vous laisse le rejouer.</translation>
    </message>
    <message>
        <source>T waits for this move&apos;s rating.</source>
        <translation>T attend l’évaluation de ce coup.</translation>
    </message>
    <message>
        <source>The computer&apos;s move: T tries only your own mistakes again.</source>
        <translation>Un coup de l’ordinateur&#xa0;: T ne rejoue que vos propres erreurs.</translation>
    </message>
    <message>
        <source>The best move: there is nothing to try again.</source>
        <translation>Le meilleur coup&#xa0;: il n’y a rien à rejouer.</translation>
    </message>
    <message>
        <source>Close to the best: T is kept for mistakes and blunders.</source>
        <translation>Proche du meilleur&#xa0;: T est réservé aux erreurs et aux gaffes.</translation>
    </message>
    <message>
        <source>Your try %1 is not as good: it gives the match away. Try once more.</source>
        <extracomment>%1 is the move tried: it throws away a result the best move kept.</extracomment>
        <translation>Votre essai %1 est moins bon&#xa0;: il laisse échapper la partie. Essayez encore une fois.</translation>
    </message>
    <message>
        <source>Your try %1 gives the match away too. The best move, %2, is framed in blue.</source>
        <extracomment>After the second try: %2 is the best move, now framed on the table.</extracomment>
        <translation>Votre essai %1 laisse lui aussi échapper la partie. Le meilleur coup, %2, est encadré en bleu.</translation>
    </message>
    <message>
        <source>Left and Right step a move, N and Shift+N go to the next and the previous mistake, Home and End to the ends; a click on the list or the graph goes to a move. T tries a mistake of yours again. Esc or Enter leaves the review.</source>
        <extracomment>The review&apos;s keys, under the texts; the keys named as on the keyboard.</extracomment>
        <translation>Gauche et Droite avancent d’un coup, N et Maj+N vont à l’erreur suivante et à la précédente, Début et Fin aux extrémités&#xa0;; un clic sur la liste ou le graphique va à un coup. T rejoue une de vos erreurs. Échap ou Entrée quitte l’analyse.</translation>
    </message>
</context>
<context>
    <name>shell::ReviewTable</name>
    <message>
        <source>Review table</source>
        <extracomment>The table the review shows, named for a screen reader.</extracomment>
        <translation>Plateau de l’analyse</translation>
    </message>
</context>
<context>
    <name>shell::StatisticsScreen</name>
    <message>
        <source>Matches</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdues</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Nulles</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Abandons</translation>
    </message>
    <message>
        <source>Best
margin</source>
        <extracomment>The widest lead a won match ended with, in balls. Two lines at most.</extracomment>
        <translation>Meilleur
écart</translation>
    </message>
    <message>
        <source>Longest
run</source>
        <extracomment>The most matches won one after another. Two lines at most.</extracomment>
        <translation>Meilleure
série</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Deux joueurs</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Clear the statistics? The records are moved aside, not deleted.</source>
        <translation>Effacer les statistiques&#xa0;? Les parties enregistrées sont mises de côté, pas supprimées.</translation>
    </message>
</context>
<context>
    <name>shell::StatusPanel</name>
    <message>
        <source>no limit</source>
        <translation>illimité</translation>
    </message>
    <message>
        <source>Next: green</source>
        <translation>Aux Verts de jouer</translation>
    </message>
    <message>
        <source>Next: red</source>
        <translation>Aux Rouges de jouer</translation>
    </message>
    <message>
        <source>Green stoppage!</source>
        <translation>Verts bloqués&#xa0;!</translation>
    </message>
    <message>
        <source>Red stoppage!</source>
        <translation>Rouges bloqués&#xa0;!</translation>
    </message>
    <message>
        <source>Green points: %1</source>
        <translation>Points des Verts&#xa0;: %1</translation>
    </message>
    <message>
        <source>Red points: %1</source>
        <translation>Points des Rouges&#xa0;: %1</translation>
    </message>
    <message>
        <source>Minutes left: %1</source>
        <translation>Minutes restantes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Seconds left: %1</source>
        <translation>Secondes restantes&#xa0;: %1</translation>
    </message>
</context>
</TS>
