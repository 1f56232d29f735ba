#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the help files of Zirvo 2001: data/zirvo2Kf (French) and
data/zirvo2Ku (English).

Each file is one HTML page in UTF-8, read by the game's help viewer: the
contents come first (anchor "sommaire"), then the topics, each under the
anchor "sujet<number>". Topic 2 is the settings window: its "Aide" / "Help"
button opens the file there. The score-weight tables are computed here with
the game's rule, so they always match it.

    tools/make-help/make-help.py [DATA_DIR]
"""
import os
import sys
from fractions import Fraction

TEMPS = [5, 10, 15, 20, 30, 45, 60]


def facteur_lettres(v, r, o):
    if v == 0:
        return Fraction(2)
    if v == 1:
        return Fraction(18, 10) if (r == 1 or o == 1) else Fraction(16, 10)
    if r == 2 or o == 2 or (r == 1 and o == 1):
        return Fraction(14, 10)
    if r + o == 1:
        return Fraction(12, 10)
    return Fraction(1)


def centiemes(v, r, o, mot_existant, temps):
    """The weight in hundredths, halves away from zero, exactly."""
    w = facteur_lettres(v, r, o) * (2 if mot_existant else 1) * Fraction(30, temps)
    c = w * 100
    entier = c.numerator // c.denominator
    if (c - entier) * 2 >= 1:
        entier += 1
    return entier


def poids(c, sep):
    return f"{c // 100}{sep}{c % 100:02d}"


COMBINAISONS = [(0, 0, 0), (1, 0, 0), (1, 1, 0), (1, 0, 1), (2, 0, 0), (2, 1, 0), (2, 0, 1),
                (2, 2, 0), (2, 1, 1), (2, 0, 2)]


def table_poids(fr):
    sep = "," if fr else "."
    oui, non = ("oui", "non") if fr else ("yes", "no")
    titres = (["Visibles", "Aléatoires", "Obligatoires", "Mot existant"] if fr
              else ["Visible", "Random", "Obligatory", "Word exists"])
    secondes = "s"
    lignes = ['<table border="1" cellspacing="0" cellpadding="3">', "<tr>"]
    lignes += [f"<th>{t}</th>" for t in titres]
    lignes += [f"<th>{t} {secondes}</th>" for t in TEMPS]
    lignes.append("</tr>")
    for existe in (False, True):
        for v, r, o in COMBINAISONS:
            cellules = [str(v), str(r), str(o), oui if existe else non]
            cellules += [poids(centiemes(v, r, o, existe, t), sep) for t in TEMPS]
            lignes.append("<tr>" + "".join(f'<td align="center">{c}</td>' for c in cellules) + "</tr>")
    lignes.append("</table>")
    return "\n".join(lignes)


STYLE = """<style>
body { font-family: sans-serif; }
h1 { color: #000080; }
h2 { color: #800000; margin-top: 18px; }
h3 { color: #000080; }
td, th { padding: 2px 6px; }
.retour { font-size: small; }
.touche { font-weight: bold; }
</style>"""

FR = {
    "titre": "Aide de Zirvo 2001",
    "sommaire_titre": "Sommaire",
    "retour": "Retour au sommaire",
    "sujets": [
        (1, "Le jeu en bref", """
<p>Zirvo 2001 cache un mot de cinq à huit lettres (la longueur est un réglage) et vous donne
<b>six essais</b> pour le trouver. Chaque essai est un mot de la même longueur, tapé lettre par
lettre dans l'<i>espace de saisie</i> sous la grille.</p>
<p>Quand un essai est validé, il est écrit sur la ligne suivante de la grille et chaque lettre
est marquée, l'une après l'autre, avec son propre son :</p>
<ul>
<li>un <b>carré rouge</b> : la lettre est <b>bien placée</b> ;</li>
<li>un <b>rond vert</b> : la lettre est dans le mot mais <b>mal placée</b> ;</li>
<li>rien : la lettre est <b>absente</b> du mot (ou déjà toutes comptées ailleurs).</li>
</ul>
<p>Les lettres que vous connaissez sont reportées sur la ligne suivante. Chaque essai a un
<b>temps de réflexion</b>, affiché en secondes et par une jauge qui se remplit ; quand il est
écoulé, l'essai est perdu (les lettres déjà tapées restent pour l'essai suivant).</p>
<p>Après le sixième essai manqué, le mot est perdu et vous est montré. La partie s'arrête au
<b>troisième mot perdu</b>. Chaque mot trouvé rapporte des points et un tirage de boule
(voir <a href="#sujet3">Les points</a> et <a href="#sujet4">La grille des boules</a>).</p>
<h3>Jouer</h3>
<ol>
<li>Cliquez sur <b>Nouveau jeu</b>. Un mot est tiré ; selon les réglages, une ou deux de ses
lettres sont déjà montrées sur la première ligne.</li>
<li>Tapez votre proposition au clavier, ou cliquez sur les touches du clavier visuel.</li>
<li>Quand la ligne est pleine, elle est validée tout de suite (validation <i>auto</i>) ou
quand vous appuyez sur <span class="touche">Entrée</span>, sur la touche verte du clavier
visuel, ou d'un clic droit sur le clavier visuel (validation <i>manuelle</i>).</li>
<li>Entre deux mots, cliquez sur <b>&lt;&lt; Mot suivant &gt;&gt;</b>.</li>
</ol>
<h3>Les touches</h3>
<table border="1" cellspacing="0" cellpadding="3">
<tr><td>lettres A à Z</td><td>écrivent la lettre à la place du curseur clignotant</td></tr>
<tr><td><span class="touche">Retour arrière</span> ou la touche orange</td><td>efface la dernière lettre (jamais les lettres obligatoires)</td></tr>
<tr><td><span class="touche">Suppr</span> ou la touche rouge</td><td>vide la ligne (les lettres obligatoires sont retapées)</td></tr>
<tr><td><span class="touche">Entrée</span>, la touche verte ou un clic droit</td><td>valide une ligne pleine</td></tr>
<tr><td><span class="touche">F1</span></td><td>ouvre cette aide</td></tr>
<tr><td><span class="touche">Alt</span> et la lettre soulignée</td><td>actionne un bouton de la barre de commandes (<b>Alt+N</b> nouveau jeu, <b>Alt+A</b> arrêt)</td></tr>
<tr><td><span class="touche">Tab</span></td><td>va de la ligne de saisie aux boutons ; <span class="touche">Espace</span> presse le bouton choisi</td></tr>
<tr><td><span class="touche">Ctrl+T</span></td><td>dit le temps qui reste (avec un lecteur d'écran)</td></tr>
<tr><td><span class="touche">Flèche haut</span></td><td>entre dans la grille des essais, sur la dernière ligne marquée ; les flèches vont de case en case, chacune dite avec sa lettre et sa marque ; <span class="touche">Échap</span> ou une lettre ramène à l'espace de saisie</td></tr>
</table>
<p>Une touche maintenue enfoncée ne tape sa lettre qu'une fois. Pendant un mot, la touche
<span class="touche">Entrée</span> valide toujours la ligne, même depuis un bouton : elle
n'arrête jamais la partie. Ce que vous tapez pendant que les lettres sont marquées ou qu'une
boule est tirée va dans la ligne suivante dès qu'elle s'ouvre.</p>
<p>Avec un lecteur d'écran (Orca), le jeu dit ce qui se passe : les marques de chaque ligne, le
mot trouvé ou perdu, la boule tirée, les 10 et 5 dernières secondes, l'essai perdu, le début et
la fin d'une partie. La commande « lire la barre d'état » d'Orca redit la dernière annonce.
Le lecteur peut être lancé avant ou après le jeu.</p>
<h3>La barre de commandes</h3>
<p><b>Nouveau jeu</b> devient <b>Arrêt jeu</b> pendant un mot et <b>Arrêt/Sauve</b> entre deux
mots. <b>Réglages</b> n'est disponible que hors partie ; <b>Dictionnaire</b> et <b>Sons</b>
ne le sont pas pendant un mot. <b>Scores</b>, <b>A propos</b> et <b>Notice</b> le sont
toujours. Arrêter une partie en cours demande d'abord une confirmation.</p>
<p>Dans la colonne de droite, les deux petites images <b>Règles</b> et <b>Sons</b> basculent
d'un clic la règle du mot existant (hors partie seulement) et les sons (à tout moment).</p>
"""),
        (2, "Les réglages", """
<p>La fenêtre <b>Réglages</b> s'ouvre depuis la barre de commandes quand aucune partie n'est en
cours. Chaque changement prend effet aussitôt ; il n'y a pas de bouton Annuler. <b>OK</b>
applique les couleurs, enregistre tous les réglages dans le fichier <code>zirvo2K.INI</code>
et ferme la fenêtre. La touche <span class="touche">Entrée</span> n'y fait rien.</p>
<h3>Difficulté initiale</h3>
<ul>
<li><b>Lettres visibles</b> (0 à 2) : combien de lettres du mot caché sont montrées sur la
première ligne au début de chaque mot.</li>
<li><b>aléatoires</b> : combien de ces lettres sont prises à des places au hasard ; les autres
sont les premières lettres du mot.</li>
<li><b>obligatoires</b> : combien de premières lettres du mot sont tapées d'avance dans chaque
proposition ; elles ne peuvent pas être effacées.</li>
</ul>
<p>Les lettres aléatoires et obligatoires ensemble ne dépassent jamais les lettres visibles :
la fenêtre corrige d'elle-même les autres compteurs quand vous en changez un. Avec une seule
lettre visible, elle ne peut pas être à la fois aléatoire et obligatoire.</p>
<p>La flèche du haut d'une barre baisse la valeur (signe <b>-</b>), celle du bas l'augmente
(signe <b>+</b>).</p>
<h3>Pondération du score</h3>
<p>Le panneau montre le <b>coefficient</b> qui multiplie les points de chaque mot trouvé,
recalculé à chaque changement (voir <a href="#sujet3">Les points</a>). La longueur du mot ne
le change pas.</p>
<h3>Temps de réflexion, longueur du mot</h3>
<p>Le temps de chaque essai va de 5 à 60 secondes ; les mots ont de 5 à 8 lettres. Changer la
longueur ou la langue charge le dictionnaire et la table des scores correspondants quand la
fenêtre se ferme.</p>
<h3>Options</h3>
<ul>
<li><b>masquer bureau</b> : un grand fond couvre tout l'écran derrière le jeu ; il disparaît
quand le jeu est réduit et revient avec lui. Un clic dessus ramène le jeu au premier plan.</li>
<li><b>animations</b> : la grille des boules s'anime entre les parties.</li>
<li><b>clavier visuel</b> : le clavier dessiné sous la grille, en disposition
<b>azerty</b> ou <b>qwerty</b>.</li>
<li><b>Indices sur le clavier</b> : pendant un mot, chaque touche du clavier visuel montre ce
que vous savez déjà de sa lettre dans ce mot : un petit carré rouge dans son coin quand elle
a été bien placée quelque part, un ovale vert quand elle est présente, sa lettre grisée quand
elle est absente. Les indices s'effacent à chaque nouveau mot. Désactivé au départ.</li>
<li><b>Validation du mot</b> : <b>auto</b> valide la ligne dès sa dernière lettre,
<b>manuel</b> attend la touche Entrée.</li>
<li><b>Contrôle : Mot existant</b> : chaque proposition doit être un mot du dictionnaire
(voir <a href="#sujet6">Le dictionnaire</a>). Cette règle double le coefficient.</li>
</ul>
<h3>Langages</h3>
<p>Choisissez <b>Français</b> ou <b>English</b>, ou cliquez sur un drapeau. La fenêtre change
de langue aussitôt, la fenêtre du jeu à sa fermeture. Chaque langue a ses dictionnaires.</p>
<h3>Couleurs</h3>
<p>Trois surfaces peuvent être peintes : le <b>fond du jeu</b>, le <b>fond du bureau</b> (le
masque) et les <b>titres</b> (les panneaux et boutons du jeu). Cliquez sur l'onglet d'une
surface, puis :</p>
<ul>
<li>sur une couleur de la palette pour la donner au fond du jeu ou du bureau (les titres
n'ont pas de couleur : le jeu émet un bip) ;</li>
<li>sur le rond de gauche (ou la case de couleur, ou la case « 3D ») pour une couleur unie
ou des panneaux gris en relief ;</li>
<li>sur le rond de droite (ou l'aperçu de texture) pour une image ;</li>
<li><b>double-cliquez</b> sur l'aperçu de texture pour choisir une autre image.</li>
</ul>
<p>La fenêtre de choix montre les lecteurs, les dossiers et les images qui conviennent :
<code>texture*.gif</code> et <code>texture*.bmp</code> pour les fonds,
<code>skin*.gif</code>, <code>skin*.bmp</code> et <code>skin*.jpg</code> pour les titres.
Cliquez sur un fichier pour le voir, puis sur <b>OK</b> (ou double-cliquez). La case de
fermeture ne change rien. Les fonds sont répétés en mosaïque ; l'image des titres est étirée
sur chaque panneau.</p>
<p>Le jeu fournit les textures <code>texture11.gif</code> (marbre bleu),
<code>texture12.gif</code> (bois), <code>texture13.gif</code> (toile bleue),
<code>texture14.bmp</code> (papier), <code>texture15.gif</code> (feutre vert),
<code>texture16.bmp</code> (granit) et les peaux <code>skin01.jpg</code> (aluminium brossé),
<code>skin02.jpg</code> (parchemin), <code>skin03.jpg</code> (verre bleu) et
<code>skin04.bmp</code> (grès). Une image illisible est ignorée.</p>
"""),
        (3, "Les points", """
<p>Les points viennent de trois sources.</p>
<h3>Les lettres</h3>
<p>Chaque proposition évaluée rapporte <b>3 points</b> par lettre bien placée et <b>1 point</b>
par lettre mal placée, y compris celle qui trouve le mot.</p>
<h3>Le mot trouvé</h3>
<p>Un mot trouvé rapporte une base qui dépend de l'essai : 100 au premier, 90 au deuxième,
80, 70, 60, puis 50 au sixième. La base est multipliée par le <b>coefficient</b> et la partie
décimale est abandonnée. Un mot perdu ne rapporte rien de plus que ses lettres.</p>
<h3>Le coefficient</h3>
<p>Il récompense les réglages difficiles. On part de 1 et on multiplie :</p>
<table border="1" cellspacing="0" cellpadding="3">
<tr><th>Réglage</th><th>Facteur</th></tr>
<tr><td>aucune lettre visible</td><td>× 2</td></tr>
<tr><td>1 lettre visible, aléatoire ou obligatoire</td><td>× 1,8</td></tr>
<tr><td>1 lettre visible, ni aléatoire ni obligatoire</td><td>× 1,6</td></tr>
<tr><td>2 lettres visibles, 2 aléatoires, ou 2 obligatoires, ou 1 de chaque</td><td>× 1,4</td></tr>
<tr><td>2 lettres visibles, une seule aléatoire ou obligatoire</td><td>× 1,2</td></tr>
<tr><td>2 lettres visibles, ni aléatoires ni obligatoires</td><td>× 1</td></tr>
<tr><td>mot existant exigé</td><td>× 2</td></tr>
<tr><td>toujours</td><td>× 30 / temps de réflexion en secondes</td></tr>
</table>
<p>Le produit est arrondi au centième (un demi-centième vers le haut) : de 0,50 à 24,00.
Les réglages de départ donnent 1,60. Quelques valeurs :</p>
{TABLE_POIDS}
<p>Par exemple, avec le coefficient 1,60, un mot de six lettres trouvé au premier essai
rapporte 18 points de lettres et 160 points de mot.</p>
<h3>Le bonus des boules</h3>
<p>Une ligne de cinq boules complétée rapporte <b>500 points</b> (voir
<a href="#sujet4">La grille des boules</a>).</p>
<h3>La jauge du logo</h3>
<p>À partir du deuxième mot, quand votre score dépasse le dixième de la table des scores, les
lettres du logo rougissent : une pour la cinquième place, les cinq pour la première.</p>
"""),
        (4, "La grille des boules", """
<p>Chaque partie commence avec une grille de 5 × 5 cases où six boules sont déjà posées au
hasard. Après chaque mot trouvé, vous tirez une boule :</p>
<ul>
<li>une <b>boule jaune</b> se pose sur une case libre ;</li>
<li>une <b>boule noire</b> ne se pose nulle part (elle ne coûte rien).</li>
</ul>
<p>Quand cinq boules forment une ligne (une rangée, une colonne ou une des deux diagonales),
vous gagnez un bonus de <b>500 points</b> et la grille est remplie à neuf avant le mot
suivant. Plus la grille est pleine, plus les boules noires sont fréquentes.</p>
"""),
        (5, "Les sons", """
<p>Treize événements du jeu ont chacun un son : ouverture et fermeture du jeu, nouveau jeu,
arrêt, lettre bien placée, mal placée, absente, mot correct, mot incorrect, temps dépassé,
boule jaune, boule noire et super bonus. Les sons se jouent en entier : ils donnent leur
rythme au marquage des lettres et au tirage des boules.</p>
<p>La fenêtre <b>Sons</b> (hors d'un mot) les active ou les coupe, montre le fichier de
chaque événement, permet de l'écouter et d'en choisir un autre fichier <code>.wav</code>,
ou aucun son. L'image <b>Sons</b> de la fenêtre du jeu les coupe ou les remet d'un clic, même
pendant un mot.</p>
"""),
        (6, "Le dictionnaire", """
<p>Les mots à trouver viennent d'un dictionnaire par longueur et par langue. La fenêtre
<b>Dictionnaire</b> (hors d'un mot) montre les mots de la longueur en cours, lettre par lettre :
cliquez sur une lettre pour voir ses mots.</p>
<ul>
<li>Tapez un mot au clavier ; s'il existe, il est sélectionné dans la liste.</li>
<li>En <b>Mode insertion</b>, <b>OK</b> ajoute le mot tapé ; en <b>Mode suppression</b>, il
supprime le mot tapé ou cliqué dans la liste.</li>
<li>Le fichier n'est réécrit qu'à la fermeture par <b>Quitter</b>, et seulement s'il a
changé.</li>
</ul>
<h3>Mot inconnu</h3>
<p>Avec la règle <b>Mot existant</b>, une proposition absente du dictionnaire est refusée :
le jeu demande s'il faut l'ajouter. <b>Oui</b> l'ajoute au dictionnaire et l'essai continue ;
<b>Non</b> fait perdre l'essai.</p>
"""),
        (7, "Les scores", """
<p>Chaque longueur de mot a sa table des dix meilleurs résultats (nom, score, mots trouvés,
bonus et date). À la fin d'une partie qui bat le dixième résultat, le jeu vous demande votre
nom (3 à 6 lettres) puis montre la table avec votre place. Le bouton <b>Scores</b> montre la
table de la longueur en cours ; <b>Effacer scores</b> la remet à zéro après confirmation.</p>
<p>Si le jeu est réduit quand la partie se termine, votre nom vous est demandé quand vous le
rouvrez.</p>
<h3>Statistiques</h3>
<p>Le jeu tient aussi vos statistiques, pour chaque longueur et chaque langue : parties jouées
et finies, mots joués, trouvés et perdus, part des mots trouvés, série en cours et meilleure
série de mots trouvés d'affilée, meilleur score et score moyen d'une partie finie, temps de
jeu. Un diagramme montre à quel essai vos mots ont été trouvés, et combien ont été perdus ;
la barre de l'essai de votre dernier mot trouvé est rouge. La fenêtre s'ouvre à la fin de
chaque partie et par le bouton <b>Statistiques</b> de la table des scores ; ses boutons
d'option montrent les autres longueurs et l'autre langue, et <b>Effacer statistiques</b> remet
à zéro celles qui sont montrées, après confirmation.</p>
<p>Une partie enregistrée puis reprise reste la même partie. Arrêter pendant un mot ne compte
pas ce mot, mais interrompt la série.</p>
"""),
        (8, "Les parties sauvegardées", """
<p>Entre deux mots, le bouton <b>Arrêt/Sauve</b> arrête la partie et propose de
l'enregistrer. Le score, les compteurs, la grille des boules et les réglages de difficulté
sont gardés dans le fichier de la longueur en cours (<code>zirvo2K.SA5</code> à
<code>zirvo2K.SA8</code>).</p>
<p>Au prochain <b>Nouveau jeu</b> de la même longueur, le jeu annonce que vous reprenez la
dernière partie enregistrée, et le fichier est effacé : une partie enregistrée se reprend une
fois. Arrêter pendant un mot (après confirmation) ne propose rien : la partie est perdue.</p>
"""),
        (9, "Un dictionnaire dans une autre langue", """
<p>Les fenêtres du jeu sont en français ou en anglais, mais les mots peuvent être de
n'importe quelle langue écrite avec les lettres A à Z. Un dictionnaire est un fichier par
longueur : <code>zirvo2K.da5</code> à <code>zirvo2K.da8</code> pour le français,
<code>zirvo2K.dk5</code> à <code>zirvo2K.dk8</code> pour l'anglais. Pour jouer dans une autre
langue, remplacez les fichiers d'une des deux langues (gardez une copie des originaux).</p>
<p>L'outil <code>zirvo-dico</code>, livré avec le jeu, les fabrique à partir de simples
listes de mots (un mot par ligne, texte UTF-8) :</p>
<pre>
zirvo-dico build -l 6 -o zirvo2K.da6 mots.txt
</pre>
<p>Il garde les mots d'exactement L lettres (L de 5 à 8, donné par <code>-l</code> ou par le
dernier chiffre du nom du fichier), ôte les accents, met les lettres en majuscules, trie la
liste et retire les doublons. Sans fichier (ou avec <code>-</code>), il lit l'entrée standard.
<code>--lowercase-only</code> écarte les mots qui ont une majuscule (les noms propres),
<code>--max N</code> n'en garde que N, répartis sur toute la liste.</p>
<table border="1" cellspacing="0" cellpadding="3">
<tr><td><code>zirvo-dico check FICHIER</code></td><td>vérifie un dictionnaire</td></tr>
<tr><td><code>zirvo-dico find FICHIER MOT</code></td><td>cherche un mot</td></tr>
<tr><td><code>zirvo-dico add FICHIER MOT...</code></td><td>ajoute des mots</td></tr>
<tr><td><code>zirvo-dico remove FICHIER MOT...</code></td><td>retire des mots</td></tr>
<tr><td><code>zirvo-dico list FICHIER [DEBUT]</code></td><td>liste les mots (ceux qui commencent par DEBUT)</td></tr>
<tr><td><code>zirvo-dico mark CACHE PROPOSITION</code></td><td>montre les marques d'une proposition :
2 bien placée, 1 mal placée, 0 absente</td></tr>
</table>
<p>Chaque longueur a aussi sa table des scores (<code>zirvo2K.SC5</code> à
<code>zirvo2K.SC8</code>), commune aux deux langues.</p>
"""),
        (10, "Les fichiers du jeu", """
<p>Le jeu lit et écrit tous ses fichiers dans le dossier où il est lancé :</p>
<table border="1" cellspacing="0" cellpadding="3">
<tr><td><code>zirvo2K.INI</code></td><td>les réglages ; recréé avec les valeurs de départ s'il manque ou est abîmé</td></tr>
<tr><td><code>zirvo2K.da5</code> … <code>zirvo2K.dk8</code></td><td>les dictionnaires</td></tr>
<tr><td><code>zirvo2K.SC5</code> … <code>zirvo2K.SC8</code></td><td>les tables des scores (elles doivent être présentes)</td></tr>
<tr><td><code>zirvo2K.SA5</code> … <code>zirvo2K.SA8</code></td><td>les parties enregistrées</td></tr>
<tr><td><code>zirvo2K.STA</code></td><td>vos statistiques ; s'il est abîmé, le jeu le dit et elles repartent de zéro</td></tr>
<tr><td><code>zirvo2K.OPT</code></td><td>les réglages ajoutés (les indices sur le clavier) ; écrit dès que vous en changez un</td></tr>
<tr><td><code>zirvo2Kf</code>, <code>zirvo2Ku</code></td><td>cette aide, en français et en anglais</td></tr>
<tr><td><code>w*.wav</code></td><td>les sons</td></tr>
<tr><td><code>texture*</code>, <code>skin*</code></td><td>les textures et les peaux</td></tr>
</table>
<p>Si un dictionnaire ou une table des scores manque, le jeu le signale et s'arrête :
réinstallez ces fichiers.</p>
"""),
    ],
}

EN = {
    "titre": "Zirvo 2001 Help",
    "sommaire_titre": "Contents",
    "retour": "Back to the contents",
    "sujets": [
        (1, "The game in brief", """
<p>Zirvo 2001 hides a word of five to eight letters (the length is a setting) and gives you
<b>six attempts</b> to find it. Each attempt is a word of the same length, typed letter by
letter into the <i>input row</i> under the grid.</p>
<p>When an attempt is validated it is written on the next row of the grid and every letter is
marked, one after the other, each with its own sound:</p>
<ul>
<li>a <b>red square</b>: the letter is <b>well placed</b>;</li>
<li>a <b>green oval</b>: the letter is in the word but <b>badly placed</b>;</li>
<li>nothing: the letter is <b>absent</b> from the word (or already all counted elsewhere).</li>
</ul>
<p>Letters you know are carried over into the next row. Every attempt has a <b>thinking
time</b>, shown in seconds and by a filling gauge; when it runs out the attempt is lost (the
letters already typed stay for the next attempt).</p>
<p>After the sixth wrong attempt the word is lost and shown to you. The game ends at the
<b>third lost word</b>. Every word found earns points and a ball draw (see
<a href="#sujet3">Scoring</a> and <a href="#sujet4">The ball grid</a>).</p>
<h3>Playing</h3>
<ol>
<li>Click <b>New game</b>. A word is drawn; depending on the settings, one or two of its
letters are already shown on the first row.</li>
<li>Type your proposal on the keyboard, or click the keys of the visual keyboard.</li>
<li>When the row is full it is validated at once (<i>auto</i> validation) or when you press
<span class="touche">Enter</span>, the green key of the visual keyboard, or right-click on the
visual keyboard (<i>manual</i> validation).</li>
<li>Between two words, click <b>&lt;&lt; Next word &gt;&gt;</b>.</li>
</ol>
<h3>Keys</h3>
<table border="1" cellspacing="0" cellpadding="3">
<tr><td>letters A to Z</td><td>write the letter at the blinking cursor</td></tr>
<tr><td><span class="touche">Backspace</span> or the orange key</td><td>erases the last letter (never the obligatory letters)</td></tr>
<tr><td><span class="touche">Delete</span> or the red key</td><td>clears the row (the obligatory letters are typed again)</td></tr>
<tr><td><span class="touche">Enter</span>, the green key or a right click</td><td>validates a full row</td></tr>
<tr><td><span class="touche">F1</span></td><td>opens this help</td></tr>
<tr><td><span class="touche">Alt</span> and the underlined letter</td><td>presses a button of the command bar (<b>Alt+N</b> new game, <b>Alt+S</b> stop)</td></tr>
<tr><td><span class="touche">Tab</span></td><td>goes from the input row to the buttons; <span class="touche">Space</span> presses the chosen one</td></tr>
<tr><td><span class="touche">Ctrl+T</span></td><td>says the time left (with a screen reader)</td></tr>
<tr><td><span class="touche">Up arrow</span></td><td>goes into the attempt grid, on the last row marked; the arrows go from cell to cell, each said with its letter and mark; <span class="touche">Escape</span> or a letter brings you back to your word</td></tr>
</table>
<p>A key held down types its letter once. During a word <span class="touche">Enter</span>
always validates the row, even from a button: it never stops the game. What you type while
the letters are being marked or a ball is drawn goes to the next row as soon as it opens.</p>
<p>With a screen reader (Orca), the game says what happens: the marks of each row, the word
found or lost, the ball drawn, the last 10 and 5 seconds, a lost attempt, the start and the end
of a game. Orca's "read status bar" command says the last announcement again. The reader can
be started before or after the game.</p>
<h3>The command bar</h3>
<p><b>New game</b> becomes <b>Stop game</b> during a word and <b>Stop/Save</b> between two
words. <b>Adjustments</b> is available only when no game runs; <b>Dictionary</b> and
<b>Sounds</b> are not available during a word. <b>Scores</b>, <b>About</b> and <b>Help</b>
always are. Stopping a game in play asks for a confirmation first.</p>
<p>In the right-hand column, the two small pictures under <b>Rules</b> and <b>Sounds</b>
switch with one click the word-exists rule (only when no game runs) and the sounds (at any
time).</p>
"""),
        (2, "The settings", """
<p>The <b>Adjustments</b> window opens from the command bar when no game is running. Every
change takes effect at once; there is no Cancel button. <b>OK</b> applies the colours, saves
all settings in the file <code>zirvo2K.INI</code> and closes the window. The
<span class="touche">Enter</span> key does nothing there.</p>
<h3>Initial difficulty</h3>
<ul>
<li><b>Visible characters</b> (0 to 2): how many letters of the hidden word are shown on the
first row at the start of each word.</li>
<li><b>random</b>: how many of these letters are taken at random places; the others are the
first letters of the word.</li>
<li><b>obligatory</b>: how many leading letters of the word are typed in advance into every
proposal; they cannot be erased.</li>
</ul>
<p>Random and obligatory letters together never exceed the visible letters: the window
corrects the other counters by itself when you change one. With a single visible letter, it
cannot be both random and obligatory.</p>
<p>The top arrow of a scroll bar lowers the value (sign <b>-</b>), the bottom arrow raises it
(sign <b>+</b>).</p>
<h3>Coefficient of score</h3>
<p>The panel shows the <b>coefficient</b> that multiplies the points of every word found,
recomputed at every change (see <a href="#sujet3">Scoring</a>). The word length does not
change it.</p>
<h3>Time to think, length of word</h3>
<p>The time of each attempt goes from 5 to 60 seconds; words have 5 to 8 letters. Changing
the length or the language loads the matching dictionary and high-score table when the window
closes.</p>
<h3>Options</h3>
<ul>
<li><b>hide desktop</b>: a large background covers the whole screen behind the game; it
disappears when the game is minimised and comes back with it. Clicking on it brings the game
back to the front.</li>
<li><b>animations</b>: the ball grid is animated between games.</li>
<li><b>visual keyboard</b>: the keyboard drawn under the grid, in <b>azerty</b> or
<b>qwerty</b> layout.</li>
<li><b>Keyboard hints</b>: during a word, each key of the visual keyboard shows what you
already know of its letter in this word: a small red square in its corner once it was well
placed somewhere, a green oval when it is present, its letter greyed when it is absent. The
hints are cleared at each new word. Off at first.</li>
<li><b>Validation of word</b>: <b>auto</b> validates the row at its last letter,
<b>manual</b> waits for the Enter key.</li>
<li><b>Control: Word exists</b>: every proposal must be a word of the dictionary (see
<a href="#sujet6">The dictionary</a>). This rule doubles the coefficient.</li>
</ul>
<h3>Languages</h3>
<p>Choose <b>Français</b> or <b>English</b>, or click a flag. The window changes language at
once, the game window when it closes. Each language has its own dictionaries.</p>
<h3>Colors</h3>
<p>Three surfaces can be painted: the <b>game</b> background, the <b>desktop</b> (the mask)
and the <b>titles</b> (the game's panels and buttons). Click the tab of a surface, then:</p>
<ul>
<li>a colour of the palette to give it to the game or desktop background (titles have no
colour: the game beeps);</li>
<li>the left option (or the colour box, or the "3D" box) for a plain colour or grey 3D
panels;</li>
<li>the right option (or the texture preview) for a picture;</li>
<li><b>double-click</b> the texture preview to choose another picture.</li>
</ul>
<p>The chooser shows the drives, the folders and the suitable pictures:
<code>texture*.gif</code> and <code>texture*.bmp</code> for the backgrounds,
<code>skin*.gif</code>, <code>skin*.bmp</code> and <code>skin*.jpg</code> for the titles.
Click a file to preview it, then <b>OK</b> (or double-click it). The close box changes
nothing. Backgrounds are tiled; the titles picture is stretched over every panel.</p>
<p>The game comes with the textures <code>texture11.gif</code> (blue marble),
<code>texture12.gif</code> (wood), <code>texture13.gif</code> (blue cloth),
<code>texture14.bmp</code> (paper), <code>texture15.gif</code> (green baize),
<code>texture16.bmp</code> (granite) and the skins <code>skin01.jpg</code> (brushed
aluminium), <code>skin02.jpg</code> (parchment), <code>skin03.jpg</code> (blue glass) and
<code>skin04.bmp</code> (sandstone). A picture that cannot be read is ignored.</p>
"""),
        (3, "Scoring", """
<p>Points come from three sources.</p>
<h3>Letters</h3>
<p>Every evaluated proposal earns <b>3 points</b> per well placed letter and <b>1 point</b>
per badly placed letter, including the one that finds the word.</p>
<h3>The word found</h3>
<p>A word found earns a base that depends on the attempt: 100 at the first, 90 at the second,
80, 70, 60, then 50 at the sixth. The base is multiplied by the <b>coefficient</b> and the
fraction is dropped. A lost word earns nothing beyond its letters.</p>
<h3>The coefficient</h3>
<p>It rewards hard settings. Start from 1 and multiply:</p>
<table border="1" cellspacing="0" cellpadding="3">
<tr><th>Setting</th><th>Factor</th></tr>
<tr><td>no visible letter</td><td>× 2</td></tr>
<tr><td>1 visible letter, random or obligatory</td><td>× 1.8</td></tr>
<tr><td>1 visible letter, neither random nor obligatory</td><td>× 1.6</td></tr>
<tr><td>2 visible letters, 2 random, or 2 obligatory, or 1 of each</td><td>× 1.4</td></tr>
<tr><td>2 visible letters, only one random or obligatory</td><td>× 1.2</td></tr>
<tr><td>2 visible letters, neither random nor obligatory</td><td>× 1</td></tr>
<tr><td>word must exist</td><td>× 2</td></tr>
<tr><td>always</td><td>× 30 / thinking time in seconds</td></tr>
</table>
<p>The product is rounded to the hundredth (half a hundredth goes up): from 0.50 to 24.00.
The starting settings give 1.60. A few values:</p>
{TABLE_POIDS}
<p>For instance, with the coefficient 1.60, a six-letter word found at the first attempt
earns 18 letter points and 160 word points.</p>
<h3>The ball bonus</h3>
<p>A completed line of five balls earns <b>500 points</b> (see
<a href="#sujet4">The ball grid</a>).</p>
<h3>The logo gauge</h3>
<p>From the second word on, when your score beats the tenth of the high-score table, the
letters of the logo turn red: one for fifth place, all five for first place.</p>
"""),
        (4, "The ball grid", """
<p>Every game starts with a grid of 5 × 5 cells where six balls are already placed at
random. After every word found you draw a ball:</p>
<ul>
<li>a <b>yellow ball</b> lands on a free cell;</li>
<li>a <b>black ball</b> lands nowhere (it costs nothing).</li>
</ul>
<p>When five balls form a line (a row, a column or one of the two diagonals) you win a bonus
of <b>500 points</b> and the grid is filled afresh before the next word. The fuller the grid,
the more often black balls come.</p>
"""),
        (5, "Sounds", """
<p>Thirteen game events have a sound each: beginning and end of the game, new game, stop,
character well placed, badly placed, absent, word correct, word incorrect, time out, yellow
marker, black marker and super bonus. Sounds are played to their end: they give their rhythm
to the letter marking and to the ball draw.</p>
<p>The <b>Sounds</b> window (not during a word) turns them on or off, shows the file of every
event, lets you listen to it and choose another <code>.wav</code> file, or no sound. The
<b>Sounds</b> picture of the game window turns them off or on with one click, also during a
word.</p>
"""),
        (6, "The dictionary", """
<p>The words to find come from one dictionary per length and per language. The
<b>Dictionary</b> window (not during a word) shows the words of the current length, letter by
letter: click a letter to see its words.</p>
<ul>
<li>Type a word on the keyboard; if it exists it is selected in the list.</li>
<li>In <b>Insert mode</b>, <b>OK</b> adds the typed word; in <b>Delete mode</b> it deletes the
word typed or clicked in the list.</li>
<li>The file is rewritten only when the window is closed with <b>Quit</b>, and only if it
changed.</li>
</ul>
<h3>Unknown word</h3>
<p>With the <b>Word exists</b> rule, a proposal missing from the dictionary is refused: the
game asks whether to add it. <b>Yes</b> adds it to the dictionary and the attempt goes on;
<b>No</b> loses the attempt.</p>
"""),
        (7, "High scores", """
<p>Every word length has its table of the ten best results (name, score, words found, bonus
and date). At the end of a game that beats the tenth result, the game asks for your name (3
to 6 letters) and shows the table with your place. The <b>Scores</b> button shows the table
of the current length; <b>Delete scores</b> resets it after a confirmation.</p>
<p>If the game is minimised when the game ends, your name is asked when you restore it.</p>
<h3>Statistics</h3>
<p>The game also keeps your statistics, for each word length and each language: games played
and finished, words played, found and lost, the share of words found, the current and the
best streak of words found in a row, the best and the average score of a finished game, and
the playing time. A chart shows at which attempt your words were found, and how many were
lost; the bar of the attempt of your last word found is red. The window opens at the end of
every game and with the <b>Statistics</b> button of the high-score table; its option buttons
show the other lengths and the other language, and <b>Delete statistics</b> resets the ones
shown, after a confirmation.</p>
<p>A game saved and resumed stays the same game. Stopping during a word does not count that
word, but ends the streak.</p>
"""),
        (8, "Saved games", """
<p>Between two words, the <b>Stop/Save</b> button stops the game and offers to save it. The
score, the counters, the ball grid and the difficulty settings are kept in the file of the
current length (<code>zirvo2K.SA5</code> to <code>zirvo2K.SA8</code>).</p>
<p>At the next <b>New game</b> of the same length the game tells you that the last saved game
resumes, and the file is deleted: a saved game resumes once. Stopping during a word (once
confirmed) offers nothing: the game is lost.</p>
"""),
        (9, "A dictionary in another language", """
<p>The game's windows are in French or English, but the words may be of any language written
with the letters A to Z. A dictionary is one file per length: <code>zirvo2K.da5</code> to
<code>zirvo2K.da8</code> for French, <code>zirvo2K.dk5</code> to <code>zirvo2K.dk8</code> for
English. To play in another language, replace the files of one of the two languages (keep a
copy of the originals).</p>
<p>The tool <code>zirvo-dico</code>, shipped with the game, builds them from plain word lists
(one word per line, UTF-8 text):</p>
<pre>
zirvo-dico build -l 6 -o zirvo2K.dk6 words.txt
</pre>
<p>It keeps the words of exactly L letters (L from 5 to 8, given by <code>-l</code> or by the
last digit of the file name), folds accents, turns letters to upper case, sorts the list and
removes duplicates. Without a file (or with <code>-</code>) it reads the standard input.
<code>--lowercase-only</code> drops the words holding a capital letter (proper names),
<code>--max N</code> keeps only N of them, spread over the whole list.</p>
<table border="1" cellspacing="0" cellpadding="3">
<tr><td><code>zirvo-dico check FILE</code></td><td>checks a dictionary</td></tr>
<tr><td><code>zirvo-dico find FILE WORD</code></td><td>looks a word up</td></tr>
<tr><td><code>zirvo-dico add FILE WORD...</code></td><td>adds words</td></tr>
<tr><td><code>zirvo-dico remove FILE WORD...</code></td><td>removes words</td></tr>
<tr><td><code>zirvo-dico list FILE [PREFIX]</code></td><td>lists the words (those starting with PREFIX)</td></tr>
<tr><td><code>zirvo-dico mark HIDDEN PROPOSAL</code></td><td>shows the marks of a proposal:
2 well placed, 1 badly placed, 0 absent</td></tr>
</table>
<p>Every length also has its high-score table (<code>zirvo2K.SC5</code> to
<code>zirvo2K.SC8</code>), shared by the two languages.</p>
"""),
        (10, "The game's files", """
<p>The game reads and writes all its files in the folder it is started in:</p>
<table border="1" cellspacing="0" cellpadding="3">
<tr><td><code>zirvo2K.INI</code></td><td>the settings; created again with the starting values when missing or damaged</td></tr>
<tr><td><code>zirvo2K.da5</code> … <code>zirvo2K.dk8</code></td><td>the dictionaries</td></tr>
<tr><td><code>zirvo2K.SC5</code> … <code>zirvo2K.SC8</code></td><td>the high-score tables (they must be present)</td></tr>
<tr><td><code>zirvo2K.SA5</code> … <code>zirvo2K.SA8</code></td><td>the saved games</td></tr>
<tr><td><code>zirvo2K.STA</code></td><td>your statistics; when it is damaged, the game says so and they start again from zero</td></tr>
<tr><td><code>zirvo2K.OPT</code></td><td>the added settings (the keyboard hints); written once you change one</td></tr>
<tr><td><code>zirvo2Kf</code>, <code>zirvo2Ku</code></td><td>this help, in French and in English</td></tr>
<tr><td><code>w*.wav</code></td><td>the sounds</td></tr>
<tr><td><code>texture*</code>, <code>skin*</code></td><td>the textures and skins</td></tr>
</table>
<p>When a dictionary or a high-score table is missing, the game says so and stops: install
these files again.</p>
"""),
    ],
}


def page(langue, fr):
    morceaux = [
        "<!DOCTYPE html>",
        f'<html lang="{"fr" if fr else "en"}"><head><meta charset="utf-8">',
        f"<title>{langue['titre']}</title>",
        STYLE,
        "</head><body>",
        f"<h1><a name=\"sommaire\"></a>{langue['titre']}</h1>",
        f"<h2>{langue['sommaire_titre']}</h2>",
        "<ol>",
    ]
    for numero, titre, _ in langue["sujets"]:
        morceaux.append(f'<li><a href="#sujet{numero}">{titre}</a></li>')
    morceaux.append("</ol>")
    for numero, titre, corps in langue["sujets"]:
        morceaux.append(f'<hr><h2><a name="sujet{numero}"></a>{numero}. {titre}</h2>')
        morceaux.append(corps.strip().replace("{TABLE_POIDS}", table_poids(fr)))
        morceaux.append(f'<p class="retour"><a href="#sommaire">{langue["retour"]}</a></p>')
    morceaux.append("</body></html>")
    return "\n".join(morceaux) + "\n"


def main():
    racine = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    donnees = sys.argv[1] if len(sys.argv) > 1 else os.path.join(racine, "data")
    # Sanity of the rule against the figures the help quotes.
    assert centiemes(0, 0, 0, True, 5) == 2400
    assert centiemes(2, 0, 0, False, 60) == 50
    assert centiemes(1, 0, 0, False, 30) == 160
    assert centiemes(2, 0, 0, False, 48) == 63
    for nom, langue, fr in (("zirvo2Kf", FR, True), ("zirvo2Ku", EN, False)):
        with open(os.path.join(donnees, nom), "w", encoding="utf-8", newline="\n") as f:
            f.write(page(langue, fr))


if __name__ == "__main__":
    main()
