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

Les options propres à Qt, comme -platform NOM, sont également acceptées.
</translation>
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
        <source>the match could not be kept in %1</source>
        <extracomment>An error line at quitting. %1 is a file.</extracomment>
        <translation>la partie n’a pas pu être conservée dans %1</translation>
    </message>
    <message>
        <source>the kept match could not be read; it was set aside as %1</source>
        <extracomment>An error line at the start. %1 is a file.</extracomment>
        <translation>la partie conservée est illisible&#xa0;; elle a été mise de côté sous le nom %1</translation>
    </message>
</context>
<context>
    <name>shell::MatchReview</name>
    <message>
        <source>cannot review %1: it cannot be read</source>
        <extracomment>An error line. %1 is a file that is missing or cannot be opened.</extracomment>
        <translation>impossible d’analyser %1&#xa0;: le fichier est illisible</translation>
    </message>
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
</context>
<context>
    <name>shell::ReviewGraph</name>
    <message>
        <source>Graph of the match</source>
        <extracomment>The review&apos;s graph of the lead move by move, named for a screen reader.</extracomment>
        <translation>Graphique de la partie</translation>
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
        <source>Left and Right step a move, Home and End go to the ends, a click on the graph goes to a move. T tries a mistake again. Esc or Enter leaves the review.</source>
        <extracomment>The review&apos;s keys, under the texts; the keys named as on the keyboard.</extracomment>
        <translation>Gauche et Droite reculent ou avancent d’un coup, Début et Fin vont aux extrémités, un clic sur le graphique va à un coup. T rejoue une erreur. Échap ou Entrée quitte l’analyse.</translation>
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
