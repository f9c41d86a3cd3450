<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>shell::Artwork</name>
    <message>
        <source>Abort</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>A style of the table, under the table.</extracomment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Holed</source>
        <extracomment>A style of the table, under the table.</extracomment>
        <translation>Löchrig</translation>
    </message>
    <message>
        <source>Mystic</source>
        <extracomment>A style of the table, under the table.</extracomment>
        <translation>Mystisch</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Above the ball of the side whose turn it is.</extracomment>
        <translation>Am Zug</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Points</source>
        <extracomment>Above the two sides&apos; points during a match.</extracomment>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Do you want to quit?</source>
        <extracomment>The pause dialog&apos;s question: give the match up? Every word is drawn in a colour of its own.</extracomment>
        <translation>Willst du aufgeben?</translation>
    </message>
    <message>
        <source>Scoreless game!</source>
        <extracomment>The result of a two-player match that ended level.</extracomment>
        <translation>Unentschieden!</translation>
    </message>
    <message>
        <source>Winning is %1</source>
        <extracomment>The result of a two-player match. %1 is the winning side, &quot;Green!&quot; or &quot;Red!&quot; as translated, drawn in its colour.</extracomment>
        <translation>%1 gewinnt!</translation>
    </message>
    <message>
        <source>Green!</source>
        <extracomment>The winning side, as &quot;Winning is %1&quot; takes it, with the sentence&apos;s closing mark.</extracomment>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Red!</source>
        <extracomment>The winning side, as &quot;Winning is %1&quot; takes it, with the sentence&apos;s closing mark.</extracomment>
        <translation>Rot</translation>
    </message>
    <message>
        <source>You Lost!</source>
        <extracomment>The result of a match lost against the computer.</extracomment>
        <translation>Verloren!</translation>
    </message>
    <message>
        <source>YOU Win !!</source>
        <extracomment>The result of a match won against the computer.</extracomment>
        <translation>Gewonnen!!</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Green Stoppage!</source>
        <extracomment>Green cannot move, and red moves on.</extracomment>
        <translation>Grün blockiert!</translation>
    </message>
    <message>
        <source>Red Stoppage!</source>
        <extracomment>Red cannot move, and green moves on.</extracomment>
        <translation>Rot blockiert!</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Above the match clock.</extracomment>
        <translation>Zeit</translation>
    </message>
</context>
<context>
    <name>shell::BoardArea</name>
    <message>
        <source>Game table</source>
        <translation>Spielfeld</translation>
    </message>
</context>
<context>
    <name>shell::CellReading</name>
    <message>
        <source>%1, green ball, picked</source>
        <translation>%1, grüne Kugel, ausgewählt</translation>
    </message>
    <message>
        <source>%1, green ball</source>
        <translation>%1, grüne Kugel</translation>
    </message>
    <message>
        <source>%1, red ball, picked</source>
        <translation>%1, rote Kugel, ausgewählt</translation>
    </message>
    <message>
        <source>%1, red ball</source>
        <translation>%1, rote Kugel</translation>
    </message>
    <message>
        <source>%1, hole</source>
        <translation>%1, Loch</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, leer</translation>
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
        <translation>Aufruf: %1 [OPTION]...
Ein Brettspiel für eine oder zwei Personen: grüne und rote Kugeln kämpfen um das
Spielfeld.

  -h, --help     diese Hilfe anzeigen und beenden
      --version  die Version anzeigen und beenden
      --window   im Fenster statt im Vollbild spielen (F11 schaltet um)

Auch Qts eigene Optionen wie -platform NAME werden angenommen.
</translation>
    </message>
</context>
<context>
    <name>shell::GameOverDialog</name>
    <message>
        <source>Game over...</source>
        <translation>Spiel vorbei …</translation>
    </message>
    <message>
        <source>Scoreless game!</source>
        <translation>Unentschieden!</translation>
    </message>
    <message>
        <source>Winning is Green!</source>
        <translation>Grün gewinnt!</translation>
    </message>
    <message>
        <source>Winning is Red!</source>
        <translation>Rot gewinnt!</translation>
    </message>
    <message>
        <source>YOU Win !!</source>
        <translation>Gewonnen!!</translation>
    </message>
    <message>
        <source>You Lost!</source>
        <translation>Verloren!</translation>
    </message>
    <message>
        <source>Congratulation !</source>
        <extracomment>Above the result of a match won against the computer.</extracomment>
        <translation>Glückwunsch!</translation>
    </message>
    <message>
        <source>Sorry...</source>
        <extracomment>Above the result of a match lost against the computer.</extracomment>
        <translation>Schade …</translation>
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
        <translation>Zieh deine Kugel mit der Maus auf ein freies Feld, höchstens zwei Felder weit.
Auf ein Nachbarfeld gezogen, verdoppelt sie sich; zwei Felder weit gezogen,
springt sie dorthin.
Alle gegnerischen Kugeln neben dem Zielfeld nehmen deine Farbe an.
Kannst du nicht ziehen („Rot blockiert“ oder „Grün blockiert“), zieht der andere
Spieler weiter, bis sich das ändert oder Folgendes eintritt:
Ist das Spielfeld voll oder die Zeit abgelaufen (bei Spielen auf Zeit), endet das Spiel:
Hast du dann mehr Punkte als der andere Spieler, hast DU gewonnen!!</translation>
    </message>
    <message>
        <source>- One player mode (with computer)</source>
        <translation>- Ein Spieler gegen den Computer</translation>
    </message>
    <message>
        <source>- Game with Time (in minutes)</source>
        <translation>- Spiele auf Zeit (in Minuten)</translation>
    </message>
    <message>
        <source>- Different table styles</source>
        <translation>- Verschiedene Spielfeldarten</translation>
    </message>
    <message>
        <source>- Attractive graphics</source>
        <translation>- Ansprechende Grafik</translation>
    </message>
    <message>
        <source>- Forbid animator windows possibility and permissible &quot;Balls in Random-colors&quot; mode</source>
        <translation>- Animierte Fenster abschaltbar, „Variierte Kugelfarben“ wählbar</translation>
    </message>
    <message>
        <source>- The settings stay after quit </source>
        <translation>- Die Einstellungen bleiben nach dem Beenden erhalten</translation>
    </message>
    <message>
        <source>This is Quellinor, made by its own small team: ideas are welcome from anywhere,
please drop me a line:</source>
        <extracomment>Two lines: the contact address follows the second on its row.</extracomment>
        <translation>Das ist Quellinor, gemacht von einem kleinen Team: Ideen sind jederzeit willkommen,
schreib mir einfach:</translation>
    </message>
    <message>
        <source>(To write: Click and exit from the game)</source>
        <extracomment>After the contact address, on its row.</extracomment>
        <translation>(Anklicken, dann das Spiel beenden)</translation>
    </message>
    <message>
        <source>I hope you enjoy my work.</source>
        <translation>Ich hoffe, dir gefällt meine Arbeit.</translation>
    </message>
    <message>
        <source>Have a good time!!!</source>
        <translation>Viel Spaß!!!</translation>
    </message>
    <message>
        <source>Bye !</source>
        <translation>Tschüss!</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Welcome to Quellinor !</source>
        <translation>Willkommen bei Quellinor!</translation>
    </message>
    <message>
        <source>About game:</source>
        <translation>Über das Spiel:</translation>
    </message>
    <message>
        <source>About this version (news):</source>
        <translation>Über diese Version (Neues):</translation>
    </message>
    <message>
        <source>About Me (Brevok):</source>
        <extracomment>Brevok is the name the game&apos;s maker goes by.</extracomment>
        <translation>Über mich (Brevok):</translation>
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
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>shell::MatchFiles</name>
    <message>
        <source>passing over the record %1: line %2: %3</source>
        <extracomment>An error line. %1 is a file, %2 a line number in it, %3 what is wrong there (in English, as the record&apos;s reader tells it).</extracomment>
        <translation>die Aufzeichnung %1 wird übergangen: Zeile %2: %3</translation>
    </message>
    <message>
        <source>passing over the record %1: its result is not told</source>
        <extracomment>An error line. %1 is a file.</extracomment>
        <translation>die Aufzeichnung %1 wird übergangen: ihr Ergebnis fehlt</translation>
    </message>
    <message>
        <source>the match could not be kept in %1</source>
        <extracomment>An error line at quitting. %1 is a file.</extracomment>
        <translation>die Partie konnte nicht in %1 aufbewahrt werden</translation>
    </message>
    <message>
        <source>the kept match could not be read; it was set aside as %1</source>
        <extracomment>An error line at the start. %1 is a file.</extracomment>
        <translation>die aufbewahrte Partie war nicht lesbar; sie wurde als %1 beiseitegelegt</translation>
    </message>
</context>
<context>
    <name>shell::MediaPanel</name>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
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
        <translation> Spielfeldgröße </translation>
    </message>
    <message>
        <source>Size of Table</source>
        <translation>Spielfeldgröße</translation>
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
        <translation>Spielfeldart</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>A style of the table: the plain one.</extracomment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Holed</source>
        <extracomment>A style of the table: some cells are holes no ball can take.</extracomment>
        <translation>Löchrig</translation>
    </message>
    <message>
        <source>Mystic</source>
        <extracomment>A style of the table: now and then a ball vanishes from it.</extracomment>
        <translation>Mystisch</translation>
    </message>
    <message>
        <source>Varied colours of balls</source>
        <extracomment>Whether every ball takes a shade of its side&apos;s colour of its own.</extracomment>
        <translation>Variierte Kugelfarben</translation>
    </message>
    <message>
        <source>Animator windows</source>
        <extracomment>Whether the panels and the help screen slide in and out.</extracomment>
        <translation>Animierte Fenster</translation>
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
        <translation> Menschliche Spieler </translation>
    </message>
    <message>
        <source>One</source>
        <extracomment>One human player, against the computer.</extracomment>
        <translation>Einer</translation>
    </message>
    <message>
        <source>Two</source>
        <extracomment>Two human players, sharing the mouse.</extracomment>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Difficulty of Computer</source>
        <translation>Stärke des Computers</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source> Time (min)</source>
        <extracomment>The time limit of a match, in minutes.</extracomment>
        <translation> Zeit (Min.)</translation>
    </message>
    <message>
        <source>Time (min)</source>
        <translation>Zeit (Minuten)</translation>
    </message>
    <message>
        <source>Not</source>
        <extracomment>Under the time bar&apos;s first position: no time limit. Very short.</extracomment>
        <translation>Ohne</translation>
    </message>
    <message>
        <source> Multimedia </source>
        <translation> Multimedia </translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>The button that opens the panel of more options.</extracomment>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>shell::PauseDialog</name>
    <message>
        <source>Game paused..</source>
        <translation>Spiel angehalten …</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Yes, give the match up.</extracomment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>No, play on.</extracomment>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>shell::Program</name>
    <message>
        <source>no display to open the game window on (is DISPLAY set?)</source>
        <translation>keine Anzeige, auf der sich das Spielfenster öffnen ließe (ist DISPLAY gesetzt?)</translation>
    </message>
</context>
<context>
    <name>shell::StatisticsScreen</name>
    <message>
        <source>Matches</source>
        <translation>Partien</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Remis</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Abbrüche</translation>
    </message>
    <message>
        <source>Best
margin</source>
        <extracomment>The widest lead a won match ended with, in balls. Two lines at most.</extracomment>
        <translation>Größter
Vorsprung</translation>
    </message>
    <message>
        <source>Longest
run</source>
        <extracomment>The most matches won one after another. Two lines at most.</extracomment>
        <translation>Längste
Serie</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Zwei Spieler</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Clear the statistics? The records are moved aside, not deleted.</source>
        <translation>Statistik leeren? Die Aufzeichnungen werden beiseitegelegt, nicht gelöscht.</translation>
    </message>
</context>
<context>
    <name>shell::StatusPanel</name>
    <message>
        <source>no limit</source>
        <translation>unbegrenzt</translation>
    </message>
    <message>
        <source>Next: green</source>
        <translation>Am Zug: Grün</translation>
    </message>
    <message>
        <source>Next: red</source>
        <translation>Am Zug: Rot</translation>
    </message>
    <message>
        <source>Green stoppage!</source>
        <translation>Grün blockiert!</translation>
    </message>
    <message>
        <source>Red stoppage!</source>
        <translation>Rot blockiert!</translation>
    </message>
    <message>
        <source>Green points: %1</source>
        <translation>Punkte von Grün: %1</translation>
    </message>
    <message>
        <source>Red points: %1</source>
        <translation>Punkte von Rot: %1</translation>
    </message>
    <message>
        <source>Minutes left: %1</source>
        <translation>Verbleibende Minuten: %1</translation>
    </message>
    <message>
        <source>Seconds left: %1</source>
        <translation>Verbleibende Sekunden: %1</translation>
    </message>
</context>
</TS>
