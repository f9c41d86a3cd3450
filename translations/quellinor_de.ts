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
    <message>
        <source>Review</source>
        <extracomment>The game-over dialog&apos;s button: look at the match just played again.</extracomment>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>The help screen&apos;s button to its page of every key and feature.</extracomment>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The help screen&apos;s button from its page of keys back to its first page.</extracomment>
        <translation>Zurück</translation>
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
        <translation>Aufruf: %1 [OPTION]...
Ein Brettspiel für eine oder zwei Personen: grüne und rote Kugeln kämpfen um das
Spielfeld.

  -h, --help          diese Hilfe anzeigen und beenden
      --version       die Version anzeigen und beenden
      --window        im Fenster statt im Vollbild spielen (F11 schaltet um)
      --review DATEI  die Analyse der in DATEI aufgezeichneten Partie öffnen
      --host [PORT]   eine Partie für einen anderen Rechner ausrichten
      --join ADRESSE:PORT --code CODE
                      der dort ausgerichteten Partie mit ihrem Code beitreten

Auch Qts eigene Optionen wie -platform NAME werden angenommen.
</translation>
    </message>
</context>
<context>
    <name>shell::DataFolder</name>
    <message>
        <source>%1 cannot be written: the game keeps its settings and matches in %2, and those in %1 are not seen</source>
        <extracomment>A line at the start. %1 is the folder beside the program, %2 the one in the user&apos;s home folder that the game uses instead.</extracomment>
        <translation>%1 ist nicht beschreibbar: das Spiel bewahrt seine Einstellungen und Partien in %2 auf, die in %1 bleiben ungesehen</translation>
    </message>
</context>
<context>
    <name>shell::DataFolderLock</name>
    <message>
        <source>another Quellinor is playing with the files in %1; this one ends here</source>
        <extracomment>An error line at the start of a second game. %1 is a folder.</extracomment>
        <translation>ein anderes Quellinor spielt schon mit den Dateien in %1; dieses endet hier</translation>
    </message>
</context>
<context>
    <name>shell::FileAccess</name>
    <message>
        <source>it is a link, which the game does not follow</source>
        <translation>es ist ein Verweis, dem das Spiel nicht folgt</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is longer than %1 bytes</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>es ist länger als %1 Bytes</translation>
    </message>
    <message>
        <source>%1 was not read: %2</source>
        <extracomment>An error line. %1 is a file, %2 why it was not read.</extracomment>
        <translation>%1 wurde nicht gelesen: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <extracomment>An error line. %1 is a file, %2 why it could not be written.</extracomment>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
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
    <message>
        <source>Review</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Look at the match again, each move rated (R)</source>
        <translation>Die Partie noch einmal ansehen, jeder Zug bewertet (R)</translation>
    </message>
</context>
<context>
    <name>shell::HelpKeysPage</name>
    <message>
        <source>Keys:</source>
        <translation>Tasten:</translation>
    </message>
    <message>
        <source>Features:</source>
        <translation>Funktionen:</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>quit; a match in play is kept for the next start</source>
        <translation>beenden; die laufende Partie bleibt für den nächsten Start</translation>
    </message>
    <message>
        <source>Esc, Enter</source>
        <translation>Esc, Eingabe</translation>
    </message>
    <message>
        <source>in the pause dialog: play on, or give the match up</source>
        <translation>in der Pause: weiterspielen oder die Partie aufgeben</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>close the game-over dialog or this screen</source>
        <translation>das Spielende-Fenster oder diese Hilfe schließen</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>review the match just played, or the latest recorded</source>
        <translation>die eben gespielte oder die letzte aufgezeichnete Partie ansehen</translation>
    </message>
    <message>
        <source>S, then C</source>
        <translation>S, dann C</translation>
    </message>
    <message>
        <source>the statistics per opponent; C clears them</source>
        <translation>die Statistik je Gegner; C löscht sie</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>a hint: the move &quot;Hard&quot; would play, framed in blue</source>
        <translation>ein Tipp: der Zug, den „Schwer“ spielen würde, blau umrahmt</translation>
    </message>
    <message>
        <source>Ctrl+Z, Backspace</source>
        <translation>Strg+Z, Rücktaste</translation>
    </message>
    <message>
        <source>take the last move back</source>
        <translation>den letzten Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z, Ctrl+Y</source>
        <translation>Strg+Umschalt+Z, Strg+Y</translation>
    </message>
    <message>
        <source>play a move taken back again</source>
        <translation>einen zurückgenommenen Zug wiederholen</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>the keyboard cursor on the table</source>
        <translation>der Tastaturzeiger auf dem Tisch</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Leertaste, Eingabe</translation>
    </message>
    <message>
        <source>on the table: a click on the cursor&apos;s cell</source>
        <translation>auf dem Tisch: ein Klick auf das Feld des Zeigers</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>through the buttons and the panels&apos; controls</source>
        <translation>durch die Schaltflächen und die Einstellungen der Tafeln</translation>
    </message>
    <message>
        <source>← →, Home, End</source>
        <translation>← →, Pos1, Ende</translation>
    </message>
    <message>
        <source>in a review: a move back or on, the opening, the end</source>
        <translation>in der Analyse: ein Zug zurück oder vor, der Anfang, das Ende</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>in a review, at a mistake: try the move again</source>
        <translation>in der Analyse, bei einem Fehler: den Zug neu versuchen</translation>
    </message>
    <message>
        <source>N, Shift+N</source>
        <translation>N, Umschalt+N</translation>
    </message>
    <message>
        <source>in a review: the next or the previous mistake</source>
        <translation>in der Analyse: der nächste oder der vorige Fehler</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>full screen, or an ordinary window</source>
        <translation>Vollbild oder ein gewöhnliches Fenster</translation>
    </message>
    <message>
        <source>→, ←</source>
        <translation>→, ←</translation>
    </message>
    <message>
        <source>on this screen: this page, and the first</source>
        <translation>in dieser Hilfe: diese Seite und die erste</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>one or two players, the computer, the clock, sound</source>
        <translation>ein oder zwei Spieler, der Computer, die Uhr, der Ton</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>table size and style, colours, marked red balls, cell names</source>
        <translation>Größe und Stil des Tisches, Farben, markierte rote Kugeln, Feldnamen</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>pause the match: give it up, or play on</source>
        <translation>Pause: die Partie aufgeben oder weiterspielen</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Aufzeichnungen</translation>
    </message>
    <message>
        <source>every match is recorded: R reviews it, S counts it</source>
        <translation>jede Partie wird aufgezeichnet: R zeigt sie, S zählt sie</translation>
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
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Every key and feature (right arrow)</source>
        <translation>Alle Tasten und Funktionen (Pfeil nach rechts)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Back to the first page (left arrow)</source>
        <translation>Zurück zur ersten Seite (Pfeil nach links)</translation>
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
        <translation>Statistik</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Strg+Z</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Zurücknehmen</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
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
        <source>%1 could not be removed: %2; the same match will come back at the next start</source>
        <extracomment>An error line. %1 is a file, %2 why it could not be removed.</extracomment>
        <translation>%1 konnte nicht entfernt werden: %2; dieselbe Partie kehrt beim nächsten Start zurück</translation>
    </message>
    <message>
        <source>the kept match %1 could not be moved aside (%2); it is not resumed</source>
        <extracomment>An error line at the start. %1 is a file, %2 why it could not be moved.</extracomment>
        <translation>die aufbewahrte Partie %1 ließ sich nicht beiseitelegen (%2); sie wird nicht fortgesetzt</translation>
    </message>
    <message>
        <source>it is no match the game can play</source>
        <translation>es ist keine Partie, die das Spiel spielen kann</translation>
    </message>
    <message>
        <source>the kept match could not be read (%2); it was set aside as %1</source>
        <extracomment>An error line at the start. %1 is a file, %2 why it could not be read.</extracomment>
        <translation>die aufbewahrte Partie war nicht lesbar (%2); sie wurde als %1 beiseitegelegt</translation>
    </message>
</context>
<context>
    <name>shell::MatchMemory</name>
    <message>
        <source>No match recorded yet: nothing to count.</source>
        <translation>Noch keine Partie aufgezeichnet: nichts zu zählen.</translation>
    </message>
</context>
<context>
    <name>shell::MatchReview</name>
    <message>
        <source>cannot review %1: line %2: %3</source>
        <extracomment>An error line. %1 is a file, %2 a line number in it, %3 what is wrong there.</extracomment>
        <translation>%1 lässt sich nicht analysieren: Zeile %2: %3</translation>
    </message>
    <message>
        <source>cannot review %1: its headers: %2</source>
        <extracomment>An error line. %1 is a file, %2 what its headers (its lines starting with #) get wrong.</extracomment>
        <translation>%1 lässt sich nicht analysieren: die Kopfzeilen: %2</translation>
    </message>
    <message>
        <source>cannot review %1: step %2: %3</source>
        <extracomment>An error line. %1 is a file, %2 the number of the move that cannot be played, %3 why.</extracomment>
        <translation>%1 lässt sich nicht analysieren: Schritt %2: %3</translation>
    </message>
    <message>
        <source>cannot review the match just played: step %1: %2</source>
        <extracomment>An error line. %1 is the number of the move that cannot be played, %2 why.</extracomment>
        <translation>die eben gespielte Partie lässt sich nicht analysieren: Schritt %1: %2</translation>
    </message>
    <message>
        <source>No match recorded yet: nothing to review.</source>
        <translation>Noch keine Partie aufgezeichnet: nichts anzusehen.</translation>
    </message>
    <message>
        <source>cannot review %1: %2</source>
        <extracomment>An error line. %1 is a file that is missing or cannot be opened, %2 why.</extracomment>
        <translation>%1 lässt sich nicht analysieren: %2</translation>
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
    <message>
        <source>Marked red balls</source>
        <extracomment>Whether every red ball carries a ring, for players who cannot tell the two colours apart.</extracomment>
        <translation>Markierte rote Kugeln</translation>
    </message>
    <message>
        <source>Cell names</source>
        <extracomment>Whether the table&apos;s columns (a, b, ...) and rows (1, 2, ...) are named at its edges, as the review and the records name the cells.</extracomment>
        <translation>Feldnamen</translation>
    </message>
</context>
<context>
    <name>shell::NetworkPlay</name>
    <message>
        <source>The guest&apos;s link was lost; the match waits for the guest to come back</source>
        <translation>Die Verbindung zum Gast ist abgerissen; die Partie wartet, bis der Gast zurückkommt</translation>
    </message>
    <message>
        <source>The guest has joined: the match is on</source>
        <translation>Der Gast ist beigetreten: die Partie läuft</translation>
    </message>
    <message>
        <source>Too many wrong join codes: nobody else can join this match</source>
        <translation>Zu viele falsche Beitrittscodes: niemand sonst kann dieser Partie beitreten</translation>
    </message>
    <message>
        <source>The link to the host was lost; trying to reach it again</source>
        <translation>Die Verbindung zum Gastgeber ist abgerissen; er wird erneut gesucht</translation>
    </message>
    <message>
        <source>Joined: the match is on</source>
        <translation>Beigetreten: die Partie läuft</translation>
    </message>
    <message>
        <source>The other player sent a move the rules do not allow here: it was refused</source>
        <translation>Der andere Spieler hat einen Zug gesandt, den die Regeln hier nicht erlauben: er wurde abgelehnt</translation>
    </message>
    <message>
        <source>The host refused the join code</source>
        <translation>Der Gastgeber hat den Beitrittscode abgelehnt</translation>
    </message>
    <message>
        <source>The host did not let this game join</source>
        <translation>Der Gastgeber hat dieses Spiel nicht beitreten lassen</translation>
    </message>
    <message>
        <source>The two tables differ: the guest&apos;s table is set again from the host&apos;s</source>
        <translation>Die beiden Spielfelder weichen voneinander ab: das des Gastes wird nach dem des Gastgebers neu gesetzt</translation>
    </message>
    <message>
        <source>The other player gave the match up</source>
        <translation>Der andere Spieler hat die Partie aufgegeben</translation>
    </message>
    <message>
        <source>A friend is waiting to join: the match on this table comes first</source>
        <translation>Jemand möchte beitreten: die Partie auf diesem Spielfeld geht vor</translation>
    </message>
    <message>
        <source>A match is on this table: joining waits until it is over</source>
        <translation>Auf diesem Spielfeld läuft eine Partie: der Beitritt wartet, bis sie vorbei ist</translation>
    </message>
</context>
<context>
    <name>shell::MoveReading</name>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of the cells a move turned, as b2 and c3</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the cells a move turned</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Green copies %1 to %2</source>
        <translation>Grün kopiert %1 nach %2</translation>
    </message>
    <message>
        <source>Green jumps from %1 to %2</source>
        <translation>Grün springt von %1 nach %2</translation>
    </message>
    <message>
        <source>Red copies %1 to %2</source>
        <translation>Rot kopiert %1 nach %2</translation>
    </message>
    <message>
        <source>Red jumps from %1 to %2</source>
        <translation>Rot springt von %1 nach %2</translation>
    </message>
    <message>
        <source>, turns %1</source>
        <comment>after the move, the balls it turned</comment>
        <translation>, dreht %1</translation>
    </message>
    <message>
        <source>; %1 to %2</source>
        <comment>the points after a move, green&apos;s, then red&apos;s</comment>
        <translation>; %1 zu %2</translation>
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
    <message>
        <source>The match you left was kept. No plays it on, Yes gives it up.</source>
        <extracomment>Over the pause dialog at the start, when the match left at the last quit came back; the question below it reads &quot;Do you want to quit?&quot;.</extracomment>
        <translation>Die verlassene Partie wurde aufbewahrt. Nein spielt weiter, Ja gibt sie auf.</translation>
    </message>
</context>
<context>
    <name>shell::Program</name>
    <message>
        <source>no display to open the game window on (is DISPLAY set?)</source>
        <translation>keine Anzeige, auf der sich das Spielfenster öffnen ließe (ist DISPLAY gesetzt?)</translation>
    </message>
    <message>
        <source>the review does not open: a match kept at the last quit is on the table</source>
        <extracomment>An error line when --review FILE is given while the match kept at the last quit has come back onto the table.</extracomment>
        <translation>die Analyse wird nicht geöffnet: eine beim letzten Beenden aufbewahrte Partie liegt auf dem Spielfeld</translation>
    </message>
    <message>
        <source>no network match: a match kept at the last quit is on the table</source>
        <extracomment>An error line of --host or --join while the match kept at the last quit is on the table.</extracomment>
        <translation>keine Netzwerkpartie: eine beim letzten Beenden aufbewahrte Partie ist auf dem Spielfeld</translation>
    </message>
    <message>
        <source>Hosting on port %1, join code %2</source>
        <extracomment>The line --host prints; %1 is the port, %2 the join code.</extracomment>
        <translation>Gastgeber auf Port %1, Beitrittscode %2</translation>
    </message>
    <message>
        <source>cannot host on port %1: it is in use or not open to this user</source>
        <extracomment>An error line of --host. %1 is the port.</extracomment>
        <translation>auf Port %1 kann nicht bewirtet werden: er ist belegt oder diesem Benutzer nicht offen</translation>
    </message>
</context>
<context>
    <name>shell::ReviewGraph</name>
    <message>
        <source>Graph of the match</source>
        <extracomment>The review&apos;s graph of the lead move by move, named for a screen reader.</extracomment>
        <translation>Verlaufsgrafik der Partie</translation>
    </message>
    <message>
        <source>Turning point</source>
        <extracomment>The graph&apos;s legend: beside a flag, the sign of the turning point.</extracomment>
        <translation>Wendepunkt</translation>
    </message>
    <message>
        <source>Move shown</source>
        <extracomment>The graph&apos;s legend: beside a yellow line, the sign of the move shown.</extracomment>
        <translation>Gezeigter Zug</translation>
    </message>
</context>
<context>
    <name>shell::ReviewMoveList</name>
    <message>
        <source>Moves of the match</source>
        <extracomment>The review&apos;s list of the match&apos;s moves, named for a screen reader.</extracomment>
        <translation>Züge der Partie</translation>
    </message>
</context>
<context>
    <name>shell::ReviewScreen</name>
    <message>
        <source>Review</source>
        <extracomment>The review screen&apos;s title.</extracomment>
        <translation>Partieanalyse</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>The heads of the summary&apos;s columns: each side&apos;s numbers.</extracomment>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Average loss in balls</source>
        <extracomment>The summary&apos;s first row: how many balls a side&apos;s moves lost on average against the best moves.</extracomment>
        <translation>Mittlerer Verlust in Kugeln</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>The labels of a move&apos;s rating, as the summary&apos;s rows name them.</extracomment>
        <translation>Bester Zug</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Inaccuracy</source>
        <translation>Ungenauigkeit</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Blunder</source>
        <translation>Grober Fehler</translation>
    </message>
    <message>
        <source>The opening: no move was played.</source>
        <extracomment>The review at the table before the first move.</extracomment>
        <translation>Die Ausgangsstellung: Es wurde kein Zug gespielt.</translation>
    </message>
    <message>
        <source>The opening: one move follows.</source>
        <translation>Die Ausgangsstellung: Ein Zug folgt.</translation>
    </message>
    <message>
        <source>The opening: %1 moves follow.</source>
        <extracomment>%1 is the number of moves, two or more.</extracomment>
        <translation>Die Ausgangsstellung: %1 Züge folgen.</translation>
    </message>
    <message>
        <source>Move %1 of %2: green %3, the best move.</source>
        <extracomment>The move shown and its rating. %1 is its number, %2 the match&apos;s moves, %3 the move as &quot;c4-e6&quot; (from, to).</extracomment>
        <translation>Zug %1 von %2: Grün %3, der beste Zug.</translation>
    </message>
    <message>
        <source>Move %1 of %2: green %3, a good move: %4 balls lost.</source>
        <extracomment>%4 is the balls the move lost against the best one, to a tenth: &quot;2.5&quot;.</extracomment>
        <translation>Zug %1 von %2: Grün %3, ein guter Zug: %4 Kugeln verloren.</translation>
    </message>
    <message>
        <source>Move %1 of %2: green %3, an inaccuracy: %4 balls lost.</source>
        <translation>Zug %1 von %2: Grün %3, eine Ungenauigkeit: %4 Kugeln verloren.</translation>
    </message>
    <message>
        <source>Move %1 of %2: green %3, a mistake: %4 balls lost.</source>
        <translation>Zug %1 von %2: Grün %3, ein Fehler: %4 Kugeln verloren.</translation>
    </message>
    <message>
        <source>Move %1 of %2: green %3, a blunder: %4 balls lost.</source>
        <translation>Zug %1 von %2: Grün %3, ein grober Fehler: %4 Kugeln verloren.</translation>
    </message>
    <message>
        <source>Move %1 of %2: red %3, the best move.</source>
        <translation>Zug %1 von %2: Rot %3, der beste Zug.</translation>
    </message>
    <message>
        <source>Move %1 of %2: red %3, a good move: %4 balls lost.</source>
        <translation>Zug %1 von %2: Rot %3, ein guter Zug: %4 Kugeln verloren.</translation>
    </message>
    <message>
        <source>Move %1 of %2: red %3, an inaccuracy: %4 balls lost.</source>
        <translation>Zug %1 von %2: Rot %3, eine Ungenauigkeit: %4 Kugeln verloren.</translation>
    </message>
    <message>
        <source>Move %1 of %2: red %3, a mistake: %4 balls lost.</source>
        <translation>Zug %1 von %2: Rot %3, ein Fehler: %4 Kugeln verloren.</translation>
    </message>
    <message>
        <source>Move %1 of %2: red %3, a blunder: %4 balls lost.</source>
        <translation>Zug %1 von %2: Rot %3, ein grober Fehler: %4 Kugeln verloren.</translation>
    </message>
    <message>
        <source>Move %1 of %2: green %3, not rated yet.</source>
        <extracomment>The move shown while the analysis has not come to it yet.</extracomment>
        <translation>Zug %1 von %2: Grün %3, noch nicht bewertet.</translation>
    </message>
    <message>
        <source>Move %1 of %2: red %3, not rated yet.</source>
        <translation>Zug %1 von %2: Rot %3, noch nicht bewertet.</translation>
    </message>
    <message>
        <source>Better: %1.</source>
        <extracomment>After the move&apos;s rating: the move that would have been better, as &quot;d3-d4&quot;.</extracomment>
        <translation>Besser: %1.</translation>
    </message>
    <message>
        <source>The turning point shows once every move is rated: %1 of %2 so far.</source>
        <extracomment>While the analysis runs. %1 is the moves rated so far, %2 all the match&apos;s moves.</extracomment>
        <translation>Der Wendepunkt zeigt sich, sobald jeder Zug bewertet ist: bisher %1 von %2.</translation>
    </message>
    <message>
        <source>No move was played: there is nothing to rate.</source>
        <translation>Es wurde kein Zug gespielt: Es gibt nichts zu bewerten.</translation>
    </message>
    <message>
        <source>The match was drawn: no side kept a lead to the end.</source>
        <translation>Die Partie endete unentschieden: Keine Seite hielt eine Führung bis zum Schluss.</translation>
    </message>
    <message>
        <source>No move turned the match for good.</source>
        <translation>Kein Zug hat die Partie endgültig gewendet.</translation>
    </message>
    <message>
        <source>The turning point: move %1, green&apos;s %2; from then on green led.</source>
        <extracomment>The move after which one side led to the end. %1 is its number, %2 the move as &quot;c4-e6&quot;.</extracomment>
        <translation>Der Wendepunkt: Zug %1, %2 von Grün; von da an führte Grün.</translation>
    </message>
    <message>
        <source>The turning point: move %1, green&apos;s %2; from then on red led.</source>
        <translation>Der Wendepunkt: Zug %1, %2 von Grün; von da an führte Rot.</translation>
    </message>
    <message>
        <source>The turning point: move %1, red&apos;s %2; from then on green led.</source>
        <translation>Der Wendepunkt: Zug %1, %2 von Rot; von da an führte Grün.</translation>
    </message>
    <message>
        <source>The turning point: move %1, red&apos;s %2; from then on red led.</source>
        <translation>Der Wendepunkt: Zug %1, %2 von Rot; von da an führte Rot.</translation>
    </message>
    <message>
        <source>Press T to try this move again.</source>
        <extracomment>Under a mistake or a blunder: T lets the player play that move again.</extracomment>
        <translation>Drücke T, um diesen Zug noch einmal zu versuchen.</translation>
    </message>
    <message>
        <source>Try again: pick a green ball, then an empty cell within its reach.</source>
        <translation>Neuer Versuch: Wähle eine grüne Kugel, dann ein freies Feld in ihrer Reichweite.</translation>
    </message>
    <message>
        <source>Try again: pick a red ball, then an empty cell within its reach.</source>
        <translation>Neuer Versuch: Wähle eine rote Kugel, dann ein freies Feld in ihrer Reichweite.</translation>
    </message>
    <message>
        <source>Your try %1 is being judged.</source>
        <extracomment>%1 is the move the player tried, as &quot;c4-e6&quot;; the analysis is rating it.</extracomment>
        <translation>Dein Versuch %1 wird bewertet.</translation>
    </message>
    <message>
        <source>Your try %1 is as good as the best: well found.</source>
        <translation>Dein Versuch %1 ist so gut wie der beste Zug: gut gefunden.</translation>
    </message>
    <message>
        <source>Your try %1 is not as good: %2 balls lost. Try once more.</source>
        <extracomment>%1 is the move tried, %2 the balls it loses against the best move: &quot;2.5&quot;.</extracomment>
        <translation>Dein Versuch %1 ist nicht so gut: %2 Kugeln verloren. Versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Your try %1 is not as good either: %2 balls lost. The best move, %3, is framed in blue.</source>
        <extracomment>After the second try: %3 is the best move, now framed on the table.</extracomment>
        <translation>Auch dein Versuch %1 ist nicht so gut: %2 Kugeln verloren. Der beste Zug, %3, ist blau umrahmt.</translation>
    </message>
    <message>
        <source>Green ahead by %1</source>
        <extracomment>The graph&apos;s top and bottom edges: a side&apos;s lead there, %1 a number of balls.</extracomment>
        <translation>Grün führt mit %1</translation>
    </message>
    <message>
        <source>Red ahead by %1</source>
        <translation>Rot führt mit %1</translation>
    </message>
    <message>
        <source>Green (human) against red (human)</source>
        <extracomment>The review&apos;s header: who played. Green is always a human at the table.</extracomment>
        <translation>Grün (Mensch) gegen Rot (Mensch)</translation>
    </message>
    <message>
        <source>Green (human) against red (&quot;Easy&quot;)</source>
        <extracomment>Red was the computer at one of its strengths, named as the Options panel names them.</extracomment>
        <translation>Grün (Mensch) gegen Rot („Leicht“)</translation>
    </message>
    <message>
        <source>Green (human) against red (&quot;Normal&quot;)</source>
        <translation>Grün (Mensch) gegen Rot („Normal“)</translation>
    </message>
    <message>
        <source>Green (human) against red (&quot;Hard&quot;)</source>
        <translation>Grün (Mensch) gegen Rot („Schwer“)</translation>
    </message>
    <message>
        <source>Green won, %1 balls to %2</source>
        <extracomment>The review&apos;s header: how the match ended. %1 is green&apos;s balls at the end, %2 red&apos;s.</extracomment>
        <translation>Grün gewann, %1 Kugeln zu %2</translation>
    </message>
    <message>
        <source>Red won, %2 balls to %1</source>
        <translation>Rot gewann, %2 Kugeln zu %1</translation>
    </message>
    <message>
        <source>Drawn, %1 balls each</source>
        <translation>Unentschieden, je %1 Kugeln</translation>
    </message>
    <message>
        <source>Abandoned at %1 green balls to %2 red</source>
        <extracomment>Left with Yes on the pause dialog, at %1 green balls and %2 red ones.</extracomment>
        <translation>Abgebrochen bei %1 grünen zu %2 roten Kugeln</translation>
    </message>
    <message>
        <source>%1 green balls to %2 red at the end</source>
        <extracomment>The review&apos;s header when the record does not say how the match ended.</extracomment>
        <translation>Am Ende %1 grüne zu %2 roten Kugeln</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>The side that played a move, in the review&apos;s list of moves.</extracomment>
        <translation>Grün</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Move %1 of %2: green %3, a blunder: it gave the match away.</source>
        <extracomment>A move that threw away a result the search had proved: a won match no longer won, or an open one lost. Said so, not in balls.</extracomment>
        <translation>Zug %1 von %2: Grün %3, ein grober Fehler: Er hat die Partie verschenkt.</translation>
    </message>
    <message>
        <source>Move %1 of %2: red %3, a blunder: it gave the match away.</source>
        <translation>Zug %1 von %2: Rot %3, ein grober Fehler: Er hat die Partie verschenkt.</translation>
    </message>
    <message>
        <source>The match was abandoned: no move decided it.</source>
        <extracomment>A match left with Yes on the pause dialog has no result to have turned.</extracomment>
        <translation>Die Partie wurde abgebrochen: Kein Zug hat sie entschieden.</translation>
    </message>
    <message>
        <source>Step to a move: at a mistake of yours, T lets you try it again.</source>
        <extracomment>What T does at a move that is not a mistake of the player&apos;s own.</extracomment>
        <translation>Geh zu einem Zug: Bei einem Fehler von dir kannst du ihn mit T noch einmal versuchen.</translation>
    </message>
    <message>
        <source>T waits for this move&apos;s rating.</source>
        <translation>T wartet auf die Bewertung dieses Zuges.</translation>
    </message>
    <message>
        <source>The computer&apos;s move: T tries only your own mistakes again.</source>
        <translation>Ein Zug des Computers: T versucht nur deine eigenen Fehler noch einmal.</translation>
    </message>
    <message>
        <source>The best move: there is nothing to try again.</source>
        <translation>Der beste Zug: Hier gibt es nichts zu wiederholen.</translation>
    </message>
    <message>
        <source>Close to the best: T is kept for mistakes and blunders.</source>
        <translation>Nah am besten Zug: T bleibt Fehlern und groben Fehlern vorbehalten.</translation>
    </message>
    <message>
        <source>Your try %1 is not as good: it gives the match away. Try once more.</source>
        <extracomment>%1 is the move tried: it throws away a result the best move kept.</extracomment>
        <translation>Dein Versuch %1 ist nicht so gut: Er verschenkt die Partie. Versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Your try %1 gives the match away too. The best move, %2, is framed in blue.</source>
        <extracomment>After the second try: %2 is the best move, now framed on the table.</extracomment>
        <translation>Auch dein Versuch %1 verschenkt die Partie. Der beste Zug, %2, ist blau umrahmt.</translation>
    </message>
    <message>
        <source>Left and Right step a move, N and Shift+N go to the next and the previous mistake, Home and End to the ends; a click on the list or the graph goes to a move. T tries a mistake of yours again. Esc or Enter leaves the review.</source>
        <extracomment>The review&apos;s keys, under the texts; the keys named as on the keyboard.</extracomment>
        <translation>Links und Rechts gehen einen Zug weiter, N und Umschalt+N zum nächsten und zum vorigen Fehler, Pos1 und Ende an die Enden; ein Klick auf die Liste oder die Grafik geht zu einem Zug. T versucht einen deiner Fehler noch einmal. Esc oder Eingabe verlässt die Analyse.</translation>
    </message>
</context>
<context>
    <name>shell::ReviewTable</name>
    <message>
        <source>Review table</source>
        <extracomment>The table the review shows, named for a screen reader.</extracomment>
        <translation>Spielfeld der Analyse</translation>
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
