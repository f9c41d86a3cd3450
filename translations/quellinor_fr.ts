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

  -h, --help     print this help and exit
      --version  print the version and exit
      --window   play in a window instead of full screen (F11 switches)

Qt&apos;s own options, such as -platform NAME, are accepted as well.
</source>
        <extracomment>The answer to --help. %1 is the program&apos;s name; the options&apos; names stay as they are.</extracomment>
        <translation>Utilisation&#xa0;: %1 [OPTION]...
Un jeu de plateau pour un ou deux joueurs&#xa0;: des boules vertes et rouges se
disputent le plateau.

  -h, --help     afficher cette aide et quitter
      --version  afficher la version et quitter
      --window   jouer dans une fenêtre plutôt qu’en plein écran (F11 bascule)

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
