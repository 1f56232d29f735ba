#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the game as a blind player does, and checks what Orca says.

Usage: lecteur-ecran.py LANGUAGE WORD_PLAYED HIDDEN_WORD SPEECH_LOG FIRST_LINE
  LANGUAGE is "fr" or "en". The game runs on $DISPLAY with one word in its
  dictionary, HIDDEN_WORD, 30 seconds to think and manual validation; Orca
  runs in the same language and speaks through speech-dispatcher, whose
  voice appends "language<TAB>text" to SPEECH_LOG; what this reader hears
  starts after line FIRST_LINE of it.

  With real key presses (xdotool) the reader checks a word in the dictionary
  editor and leaves it, reads the first row of the high scores, opens the
  settings window and moves a bar, starts a game, lets the first attempt run out of time, types
  WORD_PLAYED, walks the attempt grid, finds HIDDEN_WORD, reads the title and
  the status bar, and goes on to the next word; after each step it waits
  (bounded) for what Orca must say. It also reads two things over AT-SPI
  that Orca does not say unasked: a greyed command and the Alt key of a
  command. Exit status 0 when every check holds; each failure is printed as
  "FAIL: ...", and everything Orca said as "HEARD: ...".
"""
import re
import subprocess
import sys
import time

LANGUE, PROPOSITION, MOT = sys.argv[1], sys.argv[2].upper(), sys.argv[3].upper()
JOURNAL, PREMIERE = sys.argv[4], int(sys.argv[5])
FR = LANGUE == "fr"
ATTENTE = 40.0  # seconds, at most, for what Orca must say after a step

MARQUES = {
    "2": "bien placée" if FR else "well placed",
    "1": "mal placée" if FR else "badly placed",
    "0": "absente" if FR else "absent",
}


def t(francais, anglais):
    return francais if FR else anglais


echecs = []


def echec(message):
    echecs.append(message)
    print("FAIL: " + message, flush=True)


def entendu():
    """What Orca has said since FIRST_LINE, one utterance a line."""
    try:
        with open(JOURNAL, encoding="utf-8", errors="replace") as f:
            lignes = f.read().split("\n")
    except OSError:
        return []
    # The last line may still be being written.
    lignes = lignes[PREMIERE:-1]
    return [l.split("\t", 1)[-1].strip() for l in lignes]


def repere():
    return len(entendu())


def attend(motif, quoi, depuis, limite=ATTENTE):
    """Waits until Orca has said something matching `motif` (a regular
    expression, case ignored) since utterance `depuis`; returns the index
    just after it, or None (with a failure) after `limite` seconds."""
    expression = re.compile(motif, re.IGNORECASE)
    fin = time.monotonic() + limite
    while True:
        dits = entendu()
        for i in range(depuis, len(dits)):
            if expression.search(dits[i]):
                print("HEARD %s: %s" % (quoi, dits[i]), flush=True)
                return i + 1
        if time.monotonic() > fin:
            echec("Orca did not say %s (/%s/) in %.0f s; it said since: %s"
                  % (quoi, motif, limite, dits[depuis:][-12:]))
            return None
        time.sleep(0.1)


def touche(*touches):
    subprocess.run(["xdotool", "key", "--delay", "150"] + list(touches), check=True)


def tape(mot):
    subprocess.run(["xdotool", "type", "--delay", "150", mot.lower()], check=True)


def marques(cache, proposition):
    """The marks of a proposal: well placed first, then the leftmost free copy."""
    n = len(cache)
    m = ["0"] * n
    libres = [True] * n
    for i in range(n):
        if proposition[i] == cache[i]:
            m[i], libres[i] = "2", False
    for i in range(n):
        if m[i] != "0":
            continue
        for j in range(n):
            if libres[j] and proposition[i] == cache[j]:
                m[i], libres[j] = "1", False
                break
    return ["%s, %s" % (proposition[i], MARQUES[m[i]]) for i in range(n)]


def attend_sans_echec(motif, depuis, limite):
    fin = time.monotonic() + limite
    while time.monotonic() < fin:
        dits = entendu()
        for i in range(depuis, len(dits)):
            if re.search(motif, dits[i], re.IGNORECASE):
                print("HEARD: %s" % dits[i], flush=True)
                return i + 1
        time.sleep(0.1)
    return None


def fenetre_clavier():
    """"game" when the X window that has the keyboard is the game's."""
    try:
        fenetre = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True).stdout.strip()
        nom = subprocess.run(["xdotool", "getwindowname", fenetre], capture_output=True, text=True).stdout
    except Exception:
        return ""
    return "game" if nom.startswith("Zirvo 2001 - ") else nom


def tabule(motif, quoi, depuis, essais=6):
    """Tab, one press at a time, until Orca says something matching `motif`
    for the control it reached."""
    for _ in range(essais):
        debut = repere()
        touche("Tab")
        fin = time.monotonic() + 5
        lu = None  # when Orca first said more than the key's name
        while time.monotonic() < fin and (lu is None or time.monotonic() - lu < 0.6):
            dits = entendu()
            for i in range(debut, len(dits)):
                if re.search(motif, dits[i], re.IGNORECASE):
                    print("HEARD %s: %s" % (quoi, dits[i]), flush=True)
                    return i + 1
            if lu is None and any(not re.match(r"^(tabulation|tab)$", d, re.IGNORECASE) for d in dits[debut:]):
                lu = time.monotonic()
            time.sleep(0.1)
    echec("Orca did not say %s (/%s/) after %d Tabs; it said since: %s"
          % (quoi, motif, essais, entendu()[depuis:][-12:]))
    return None


def ligne_attendue(essai, mot):
    return t("Essai %d : ", "Attempt %d: ") % essai + "; ".join(marques(MOT, mot))


def arbre_accessible():
    """Over AT-SPI: the settings command greyed between two words, with why,
    and the Alt key of the first command."""
    try:
        import pyatspi
    except ImportError:
        echec("python3-pyatspi is missing")
        return

    def noeuds(racine):
        pile = [racine]
        while pile:
            n = pile.pop()
            if n is None:
                continue
            yield n
            try:
                pile.extend(n[i] for i in range(n.childCount))
            except Exception:
                pass

    def bouton(nom):
        bureau = pyatspi.Registry.getDesktop(0)
        for i in range(bureau.childCount):
            app = bureau[i]
            if app is None or app.name != "Zirvo 2001":
                continue
            for n in noeuds(app):
                try:
                    if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == nom:
                        return n
                except Exception:
                    continue
        return None

    reglages = bouton(t("Réglages", "Adjustments"))
    if reglages is None:
        echec("no settings command over AT-SPI")
    elif reglages.getState().contains(pyatspi.STATE_ENABLED):
        echec("the settings command is not read as greyed between two words")
    else:
        print("AT-SPI: %s greyed: %s" % (reglages.name, reglages.description), flush=True)
    arret = bouton(t("Arrêt et Sauve", "Stop and Save"))
    try:
        cle = arret.queryAction().getKeyBinding(0) if arret else ""
    except Exception:
        cle = ""
    print("AT-SPI: first command key %r" % cle, flush=True)
    if not cle.lower().startswith("alt+"):
        echec("the first command has no Alt key over AT-SPI: %r" % cle)


def main():
    if attend(t("Lecteur d.écran activé", "Screen reader on"), "that it is on", 0, limite=90) is None:
        return 1
    if subprocess.run(["timeout", "60", "xdotool", "search", "--sync", "--name", "^Zirvo 2001 - "],
                      capture_output=True).returncode != 0:
        echec("no game window")
        return 1
    saisie = t(r"^Espace de saisie texte", r"^Your word text")
    titre = r"^Zirvo 2001, Version [^-]*$"

    # The game's window has the keyboard, and Orca reads its title (once
    # Orca knows of the game: asked again until it answers).
    fin = time.monotonic() + 60
    while fenetre_clavier() != "game" and time.monotonic() < fin:
        time.sleep(0.2)
    r = None
    for _ in range(20):
        debut = repere()
        touche("Insert+KP_Enter")
        r = attend_sans_echec(titre, debut, 3)
        if r is not None:
            break
    if r is None:
        echec("Orca never read the game's title (Insert+KP_Enter); it said: %s" % entendu()[-12:])
        return 1

    # Tab to the first command and back to the input row.
    r = repere()
    touche("Tab")
    r = attend(t(r"^Nouveau jeu bouton", r"^New game push button"), "the first command", r)
    touche("shift+Tab")
    if attend(saisie, "the input row", r or 0) is None:
        return 1

    # The dictionary editor: the outcome of a word said, its way out reached
    # with Tab and pressed with Enter.
    r = repere()
    touche("alt+d")
    r = attend(t(r"^Dictionnaire boîte de dialogue", r"^Dictionary dialog"), "the dictionary editor", r)
    if r is not None:
        for lettre in MOT:
            tape(lettre)
            r = attend(r"^%s$" % lettre.lower(), "the letter %s as typed in the editor" % lettre, r or 0, limite=15)
        touche("Return")
        r = attend(t(r"Mot existant", r"Word exists"), "the outcome of the word in the editor", r or 0, limite=15)
        r = tabule(t(r"^Quitter bouton", r"^Quit push button"), "the editor's way out", r or 0, essais=4)
        touche("Return")
        attend(titre[:-1] + t(" cadre", " frame"), "the game's window after the editor", r or 0)

    # The high scores: the table read row by row from the Tab stop after OK.
    r = repere()
    touche(t("alt+s", "alt+c"))
    r = attend(t(r"^Les champions .* boîte de dialogue", r"^The champions .* dialog"), "the high scores", r)
    if r is not None:
        r = tabule(t(r"ZIRVO 2001 ?: 0 points, 0 mots, bonus 0", r"ZIRVO 2001: 0 points, 0 words, bonus 0"),
                   "the first row of the high scores", r, essais=2)
        touche(t("alt+o", "alt+o"))
        attend(titre[:-1] + t(" cadre", " frame"), "the game's window after the high scores", r or 0)

    # The settings window: its name, a bar moved both ways, a pair of options
    # read with its group, then OK by its Alt key.
    r = repere()
    touche(t("alt+r", "alt+a"))
    r = attend(t(r"^Réglages de Zirvo 2001 boîte de dialogue", r"^Adjustments of Zirvo 2001 dialog"),
               "the settings window", r)
    if r is not None:
        r = tabule(t(r"^Temps de réflexion barre de défilement 30", r"^Time to think scroll bar 30"),
                   "the thinking time's bar", r)
        touche("Right")
        r = attend(r"^31\b", "Right raising the bar", r or 0)
        touche("Left")
        r = attend(r"^30\b", "Left lowering the bar", r or 0)
        r = tabule(t(r"^Options tableau de bord", r"^Options panel"), "the group of the options", r or 0)
        r = tabule(t(r"^clavier visuel case à cocher cochée\.?$", r"^visual keyboard check box checked\.?$"),
                   "a check box said once", r or 0)
        r = tabule(r"^azerty", "the layout option", r or 0)
        r = attend(t(r"bouton radio", r"radio button"), "the layout option's role", r or 0)
        # A pair of options is one stop, on its choice: the very next Tab
        # lands on the manual validation, chosen, never on "auto".
        r = tabule(t(r"^sélectionné bouton radio", r"^selected radio button"), "the validation's choice", r or 0,
                   essais=1)
        r = tabule(t(r"^Fond jeu tableau de bord", r"^Game panel"), "the pair of the game's background", r or 0,
                   essais=10)
        r = repere()
        touche(t("alt+o", "alt+o"))
        attend(titre[:-1] + t(" cadre", " frame"), "the game's window after the settings window", r)

    # A game: Alt and the first letter of "Nouveau jeu" / "New game".
    r = repere()
    touche("alt+n")
    r = attend(t(r"Nouvelle partie", r"New game\."), "the start of the game", r)
    r = attend(t(r"Nouveau mot de 5 lettres", r"New word of 5 letters"), "the length of the word", r or 0)
    r = attend(t(r"Essai 1 : %s; inconnue", r"Attempt 1: %s; unknown") % MOT[0], "the first row", r or 0)
    if r is None:
        return 1

    # The first attempt runs out: both warnings, the time asked for, the loss.
    r = attend(t(r"Plus que 10 secondes", r"10 seconds left"), "the ten-second warning", r, limite=60)
    if r is not None:
        touche("ctrl+t")
        r = attend(t(r"^contrôle", r"^left control"), "Ctrl+T", r)
        r = attend(t(r"Plus que ([6-9]|10) secondes", r"([6-9]|10) seconds left"), "the time asked for", r or 0)
    r = attend(t(r"Plus que 5 secondes", r"5 seconds left"), "the five-second warning", r or 0, limite=30)
    r = attend(t(r"Essai 1 perdu", r"Attempt 1 lost"), "the lost attempt", r or 0, limite=30)
    if r is None:
        return 1

    # The second: typed letter by letter, read whole, validated, marked.
    # One letter at a time, each once its echo is heard: on a busy machine
    # Orca can fold the echoes of the same key pressed twice in quick turn.
    for lettre in PROPOSITION:
        tape(lettre)
        r = attend(r"^%s$" % lettre.lower(), "the letter %s as typed" % lettre, r or 0, limite=15)
    avant = repere()
    touche("KP_Enter")
    r = attend(r"^%s\.?$" % PROPOSITION, "the input row read whole", avant, limite=15)
    # The keypad's Enter is Orca's where-am-I key, but Orca now and then lets
    # it through as well, and the game then takes it for Enter and validates
    # the row: its marks are then said already, and Return would land on the
    # next, empty row.
    marques_dites = re.escape(ligne_attendue(2, PROPOSITION))
    if attend_sans_echec(marques_dites, avant, 5) is None:
        touche("Return")
    r = attend(marques_dites, "the marks of the row", avant)

    # The attempt grid, walked cell by cell, then back to the input row.
    r = repere()
    touche("Up")
    r = attend(re.escape(marques(MOT, PROPOSITION)[0]), "the first cell of the marked row", r, limite=15)
    touche("Right")
    r = attend("^" + re.escape(marques(MOT, PROPOSITION)[1]), "the next cell", r or 0, limite=15)
    touche("Escape")
    r = attend(saisie, "the input row after the grid", r or 0, limite=15)

    # The word itself: found, then a ball (or the bonus window, closed from
    # the keyboard), then the next-word button.
    r = repere()
    tape(MOT)
    touche("Return")
    r = attend(re.escape(t("Mot trouvé : %s !", "Word found: %s!") % MOT), "the found word", r)
    trouve = r or 0
    # In the same utterance as the found word when the draw shows at once.
    r = attend(t(r"Boule jaune : rangée \d, colonne \d|Boule noire : aucune case|Félicitations",
                 r"Yellow ball: row \d, column \d|Black ball: no cell|Congratulations"), "the ball",
               max(trouve - 1, 0))
    if r is not None and re.search(t("Félicitations", "Congratulations"), entendu()[r - 1]):
        touche("Tab", "space")
    # The focus goes to the button as the word is found, before or after the ball.
    r = max(r or 0, attend(t(r"^Mot suivant bouton", r"^Next word push button"), "the next-word button",
                           trouve) or 0) or None
    if r is None:
        return 1
    arbre_accessible()

    # The status bar gives the last announcement.
    r = repere()
    touche("Insert+KP_Enter", "Insert+KP_Enter")
    boule = t(r"Boule jaune : rangée \d, colonne \d|Boule noire : aucune case|bonus de 500 points",
              r"Yellow ball: row \d, column \d|Black ball: no cell|bonus of 500 points")
    # Orca may say both in one utterance.
    attend(boule, "the last announcement in the status bar", r, limite=15)
    attend(t(r"barre d.état", r"status ?bar"), "the status bar", r, limite=15)

    # The next word: announced, and the focus on the input row.
    r = repere()
    touche("Return")
    r2 = attend(t(r"Nouveau mot de 5 lettres", r"New word of 5 letters"), "the next word", r)
    attend(saisie, "the focus on the input row after the next-word button", r)

    # Nothing a reader would spell out of the game's signs.
    bruit = [l for l in entendu() if re.search(t(r"barre oblique|flèche gauche droite|<<|inférieur",
                                                 r"slash|left right arrow|<<|less"), l)]
    if bruit:
        echec("noise: %s" % bruit)
    for l in entendu():
        print("HEARD: " + l)
    return 1 if echecs else 0


if __name__ == "__main__":
    sys.exit(main())
