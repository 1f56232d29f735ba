#!/usr/bin/env python3
"""Reads the game's main window as a screen reader does, over AT-SPI.

Usage: lecteur-ecran.py LANGUAGE WORD_PLAYED HIDDEN_WORD
  LANGUAGE is "fr" or "en". The game must be running on $DISPLAY and on the
  session bus, with one word in its dictionary: HIDDEN_WORD. The reader
  checks the names and roles of the window's regions, starts a game with
  Alt and the mnemonic of the first command, types WORD_PLAYED and Enter
  with real key presses, reads the marked row back, then plays HIDDEN_WORD
  and prints every announcement it hears ("HEARD: ..."). Exit status 0 when
  every check holds; each failure is printed as "FAIL: ...".
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

LANGUE, PROPOSITION, MOT = sys.argv[1], sys.argv[2].upper(), sys.argv[3].upper()
FR = LANGUE == "fr"
ATTENTE = 60.0  # seconds, at most, for anything the game must show

MARQUES = {
    "2": "bien placée" if FR else "well placed",
    "1": "mal placée" if FR else "badly placed",
    "0": "absente" if FR else "absent",
}

echecs = []
entendu = []


def echec(message):
    echecs.append(message)
    print("FAIL: " + message, flush=True)


def tourne():
    """Lets AT-SPI deliver the events that have arrived."""
    contexte = GLib.MainContext.default()
    while contexte.pending():
        contexte.iteration(False)


def attend(condition, quoi, limite=ATTENTE):
    """Polls `condition` until it gives a true value, at most `limite` seconds."""
    fin = time.monotonic() + limite
    while True:
        tourne()
        try:
            valeur = condition()
        except Exception:  # the tree changes under us: ask again
            valeur = None
        if valeur:
            return valeur
        if time.monotonic() > fin:
            echec("waited %.0f s for %s" % (limite, quoi))
            return None
        time.sleep(0.1)


def noeuds(racine):
    pile = [racine]
    while pile:
        n = pile.pop()
        if n is None:
            continue
        yield n
        try:
            pile.extend(n[i] for i in reversed(range(n.childCount)))
        except Exception:
            pass


def cherche(racine, role, nom=None, debut=None):
    for n in noeuds(racine):
        try:
            if n.getRole() != role:
                continue
            if nom is not None and n.name != nom:
                continue
            if debut is not None and not n.name.startswith(debut):
                continue
            return n
        except Exception:
            continue
    return None


def application():
    bureau = pyatspi.Registry.getDesktop(0)
    for i in range(bureau.childCount):
        app = bureau[i]
        if app is not None and app.name == "Zirvo 2001":
            return app
    return None


def touche(*args):
    subprocess.run(["xdotool"] + list(args), check=True)


def fenetre_clavier():
    """The name of the X window that has the keyboard ("" for the root)."""
    try:
        fenetre = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True).stdout.strip()
        return subprocess.run(["xdotool", "getwindowname", fenetre], capture_output=True, text=True).stdout.strip()
    except Exception:
        return ""


def ecoute(evenement):
    try:
        if evenement.source.getRole() != pyatspi.ROLE_STATUS_BAR:
            return
        texte = evenement.any_data
        if not isinstance(texte, str):
            texte = texte.name if texte is not None else ""
        if texte:
            entendu.append(texte)
            print("HEARD: " + texte, flush=True)
    except Exception:
        pass


def attendu(cellules):
    return ["%s, %s" % (lettre, MARQUES[m]) for lettre, m in cellules]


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
    return list(zip(proposition, m))


def main():
    app = attend(application, "the game on the accessibility bus")
    if not app:
        return 1
    # Listened to once the game is on the bus: it then hears of the listener
    # from the registry and sends its name changes.
    pyatspi.Registry.registerEventListener(ecoute, "object:property-change:accessible-name")
    fenetre = attend(lambda: next((app[i] for i in range(app.childCount)
                                   if app[i].name.startswith("Zirvo 2001 - ")), None), "the main window")
    if not fenetre:
        return 1
    print("WINDOW: %s" % fenetre.name)

    # The regions of the window, by role and name.
    boutons = (["Nouveau jeu", "Réglages", "Scores", "Dictionnaire", "Sons", "A propos", "Notice"] if FR
               else ["New game", "Adjustments", "Scores", "Dictionary", "Sounds", "About", "Help"])
    regions = [(pyatspi.ROLE_PUSH_BUTTON, b, None) for b in boutons] + [
        (pyatspi.ROLE_TOOL_BAR, "Commandes" if FR else "Commands", None),
        (pyatspi.ROLE_TABLE, "Grille des essais" if FR else "Attempt grid", None),
        (pyatspi.ROLE_TABLE, None, "Grille de boules : 0 boules" if FR else "Ball grid: 0 balls"),
        (pyatspi.ROLE_PROGRESS_BAR, None, "Temps : " if FR else "Time: "),
        (pyatspi.ROLE_LABEL, "Score : 0" if FR else "Score: 0", None),
        (pyatspi.ROLE_LABEL, "Mots trouvés : 0" if FR else "Words found: 0", None),
        (pyatspi.ROLE_LABEL, "Mots perdus : 0 sur 3" if FR else "Words lost: 0 of 3", None),
        (pyatspi.ROLE_LABEL, None, "Pondération du score : X " if FR else "Score weight: X "),
        (pyatspi.ROLE_LABEL, None, "Résultat : " if FR else "Result: "),
        (pyatspi.ROLE_CHECK_BOX, None, "Contrôle des mots" if FR else "Word check"),
        (pyatspi.ROLE_CHECK_BOX, None, "Sons " if FR else "Sounds "),
        (pyatspi.ROLE_STATUS_BAR, None, None),
    ]

    def cherche_regions():
        vus = []
        for n in noeuds(fenetre):
            try:
                vus.append((n.getRole(), n.name, n.description, n.getRoleName()))
            except Exception:
                continue
        trouves = []
        for role, nom, debut in regions:
            r = next((v for v in vus if v[0] == role and (nom is None or v[1] == nom)
                      and (debut is None or v[1].startswith(debut))), None)
            if r is None:
                return None
            trouves.append(r)
        return trouves

    trouves = attend(cherche_regions, "every region of the window with its role and name")
    if not trouves:
        cherche_regions_manquantes = [(r, nom, debut) for r, nom, debut in regions
                                      if cherche(fenetre, r, nom, debut) is None]
        echec("missing regions: %s" % cherche_regions_manquantes)
        return 1
    for _, nom, description, role in trouves:
        print("REGION: %s | %s | %s" % (role, nom, description))

    # The settings window, by keyboard alone: Alt+R / Alt+A opens it, its
    # value bars read as what they set, its buttons with their Alt keys, and
    # Alt+O presses OK.
    touche("search", "--sync", "--onlyvisible", "--name", "^Zirvo 2001 - ", "windowfocus", "--sync")
    touche("key", "alt+r" if FR else "alt+a")
    titre = "Réglages de Zirvo 2001" if FR else "Adjustments of Zirvo 2001"
    reglages = attend(lambda: next((app[i] for i in range(app.childCount) if app[i].name == titre), None),
                      "the settings window after its Alt key")
    if reglages:
        attendus = [(pyatspi.ROLE_SCROLL_BAR, "Temps de réflexion" if FR else "Time to think"),
                    (pyatspi.ROLE_SCROLL_BAR, "Longueur du mot" if FR else "Length of word"),
                    (pyatspi.ROLE_SCROLL_BAR, "Difficulté initiale : obligatoires" if FR
                     else "Initial difficulty : obligatory"),
                    (pyatspi.ROLE_RADIO_BUTTON, "Fond jeu : couleur" if FR else "Game : colour"),
                    (pyatspi.ROLE_PUSH_BUTTON, "Aide" if FR else "Help"),
                    (pyatspi.ROLE_PUSH_BUTTON, "OK")]
        if not attend(lambda: all(cherche(reglages, r, n) for r, n in attendus), "the settings' controls by name"):
            echec("settings controls missing: %s" % [n for r, n in attendus if not cherche(reglages, r, n)])
        ok = cherche(reglages, pyatspi.ROLE_PUSH_BUTTON, "OK")
        if ok:
            try:
                cle = ok.queryAction().getKeyBinding(0)
            except Exception:
                cle = ""
            print("SETTINGS: OK key %s" % cle)
            if "o" not in cle.lower():
                echec("OK of the settings window has no Alt key: %r" % cle)
        touche("key", "alt+o")
        attend(lambda: not any(app[i] is not None and app[i].name == titre and
                               app[i].getState().contains(pyatspi.STATE_SHOWING) for i in range(app.childCount)),
               "the settings window closed by Alt+O")

        # The keyboard comes back to the main window by itself (there is no
        # window manager here to give it back).
        if not attend(lambda: fenetre_clavier().startswith("Zirvo 2001 - "),
                      "the keyboard back on the main window after the settings window"):
            echec("the keyboard is on %r after the settings window closed" % fenetre_clavier())

    # A game: Alt and the first letter of "Nouveau jeu" / "New game".
    touche("key", "alt+n")
    arret = "Arrêt jeu" if FR else "Stop game"
    attend(lambda: cherche(fenetre, pyatspi.ROLE_PUSH_BUTTON, arret), '"%s" after Alt+N' % arret)
    reglages = cherche(fenetre, pyatspi.ROLE_PUSH_BUTTON, "Réglages" if FR else "Adjustments")
    if reglages is None or reglages.getState().contains(pyatspi.STATE_ENABLED):
        echec("the settings button is not read as greyed during a word")
    else:
        print("GREYED: %s | %s" % (reglages.name, reglages.description))
    boules = cherche(fenetre, pyatspi.ROLE_TABLE, debut="Grille de boules : 6 boules" if FR else "Ball grid: 6 balls")
    if boules is None:
        echec("the ball grid does not read six balls")
    else:
        print("BALLS: " + boules.name)

    # The first row, typed with real key presses and validated with Enter.
    table = cherche(fenetre, pyatspi.ROLE_TABLE, "Grille des essais" if FR else "Attempt grid")
    cellules = [c for c in noeuds(table) if c.getRole() == pyatspi.ROLE_TABLE_CELL
                and c.getState().contains(pyatspi.STATE_VISIBLE)] if table else []
    # 48 attempt cells, then the input row; only the word's columns are shown.
    n = len(MOT)
    if len(cellules) != 7 * n:
        echec("%d cells shown in the grid and input row, expected %d" % (len(cellules), 7 * n))
        return 1
    touche("type", "--delay", "120", PROPOSITION.lower())
    saisie = attend(lambda: cherche(fenetre, pyatspi.ROLE_LABEL, debut="Saisie : " if FR else "Typed: "),
                    "the input row's text")
    if saisie:
        print("INPUT: " + saisie.name)
    touche("key", "Return")
    ligne = lambda: [c.name for c in cellules[:n]]
    attendus = attendu(marques(MOT, PROPOSITION))
    if attend(lambda: ligne() == attendus, "row 1 read as %s" % attendus):
        print("ROW1: " + " | ".join(ligne()))
    # The same row through the table interface: a row per attempt, a column per letter.
    try:
        grille = table.queryTable()
        if (grille.nRows, grille.nColumns) != (6, n):
            echec("the attempt table has %d x %d cells, expected 6 x %d" % (grille.nRows, grille.nColumns, n))
        par_table = [grille.getAccessibleAt(0, k).name for k in range(n)]
        if par_table != attendus:
            echec("row 1 read through the table interface as %s" % par_table)
        else:
            print("TABLE: 6 x %d, row 1: %s" % (n, " | ".join(par_table)))
    except NotImplementedError:
        echec("the attempt grid has no table interface")

    # The hidden word itself: found, then a ball.
    touche("type", "--delay", "120", MOT.lower())
    touche("key", "Return")
    trouve = ("Mot trouvé : %s !" if FR else "Word found: %s!") % MOT
    attend(lambda: any(trouve in a for a in entendu), 'the announcement "%s"' % trouve)
    attend(lambda: any(("Boule" if FR else "ball") in a for a in entendu), "the drawn ball's announcement")
    # A ball that completes a line opens the congratulation window: the
    # keyboard alone closes it (Tab to "Super !", then Space).
    suivant = "<< Mot suivant >>" if FR else "<< Next word >>"
    bravo = "Félicitations" if FR else "Congratulations"

    def apres_boule():
        for i in range(app.childCount):
            if app[i] is not None and app[i].name == bravo:
                return "dialog"
        b = cherche(fenetre, pyatspi.ROLE_PUSH_BUTTON, suivant)
        return b if b is not None and b.getState().contains(pyatspi.STATE_SHOWING) else None

    bouton = attend(apres_boule, '"%s" or the bonus window' % suivant)
    if bouton == "dialog":
        print("BONUS: the congratulation window is open")
        touche("key", "Tab")
        touche("key", "space")
        bouton = attend(lambda: (lambda b: b if b is not None and b.getState().contains(pyatspi.STATE_SHOWING)
                                 else None)(cherche(fenetre, pyatspi.ROLE_PUSH_BUTTON, suivant)),
                        '"%s" after the bonus window' % suivant)
    if bouton is not None and not attend(lambda: bouton.getState().contains(pyatspi.STATE_FOCUSED),
                                         'the focus on "%s"' % suivant, limite=10):
        pass
    ligne2 = [c.name for c in cellules[n:2 * n]]
    print("ROW2: " + " | ".join(ligne2))
    if ligne2 != attendu(marques(MOT, MOT)):
        echec("row 2 reads %s" % ligne2)
    attend(lambda: cherche(fenetre, pyatspi.ROLE_LABEL, "Mots trouvés : 1" if FR else "Words found: 1"),
           "the words panel reading one word found", limite=10)

    if len(set(entendu)) != len(entendu):
        echec("an announcement was heard twice")
    print("HEARD IN ALL:")
    for a in entendu:
        print("  " + a)
    return 1 if echecs else 0


if __name__ == "__main__":
    sys.exit(main())
