// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/TextesAccessibles.h"

#include "resources/Textes.h"

#include "game/Jeu.h"

#include <algorithm>

namespace {

// Turns the state of the game window into spoken sentences, in French or English. Most methods
// format one part of the Ecran they are given, and Annonces compares two views and reuses Ligne
// and LigneBoules, so a row or a line is worded the same when read and when announced. The
// language flag is the only state kept: the caller holds on to the earlier view and passes it back
// in. Attempt rows lie 8 cells apart in one flat array, and the 25 balls in another, so indexes
// are computed here and spoken numbers start at 1.
bool LigneEntiereMarquee(const Ecran& e, int ligne, int nombre)
{
    // The step between rows is 8 even for shorter words: the third letter of row 2 is cell 2 * 8 +
    // 2 = 18.
    for (int k = 0; k < nombre; ++k)
        if (!e.Grille[ligne * 8 + k].marquee)
            return false;
    // A length of 0 skips the loop, and must not make a row count as marked.
    return nombre > 0;
}

// Compares the marks without looking at `marquee`, so it means something only for a row that
// LigneEntiereMarquee has accepted. Annonces calls the two in that order.
bool LigneBienPlacee(const Ecran& e, int ligne, int nombre)
{
    for (int k = 0; k < nombre; ++k)
        if (e.Grille[ligne * 8 + k].marque != MarqueLettre::BienPlacee)
            return false;
    return true;
}

int CompteBoules(const Ecran& e, ImageBoule image)
{
    return int(std::count(e.Boules.begin(), e.Boules.end(), image));
}

} // namespace

QString TextesAccessibles::Marque(MarqueLettre marque) const
{
    switch (marque) {
    case MarqueLettre::BienPlacee: return Tr("bien placée", "well placed");
    case MarqueLettre::MalPlacee: return Tr("mal placée", "badly placed");
    // Any other value reads as absent. Case therefore checks `marquee` before it asks for the
    // mark, or a cell not yet judged would be announced as absent.
    default: return Tr("absente", "absent");
    }
}

QString TextesAccessibles::Case(const CaseGrille& c) const
{
    // The order of the tests decides the wording: an empty cell first, then the dot, which is
    // never read with a mark, then a marked letter. A letter without a mark is read alone.
    if (c.lettre.isEmpty())
        return Tr("vide", "empty");
    if (c.lettre == QLatin1String("."))
        return Tr("inconnue", "unknown");
    if (c.marquee)
        return c.lettre + QStringLiteral(", ") + Marque(c.marque);
    return c.lettre;
}

QString TextesAccessibles::Ligne(const Ecran& e, int ligne, int nombre) const
{
    QStringList cases;
    for (int k = 0; k < nombre; ++k)
        cases << Case(e.Grille[ligne * 8 + k]);
    // The number is filled in before the cells are joined on, so cell text is never searched for a
    // placeholder. Cells are parted by semicolons because Case already puts a comma between letter
    // and mark.
    return (m_anglais ? QStringLiteral("Attempt %1: ") : QStringLiteral("Essai %1 : ")).arg(ligne + 1)
        + cases.join(QStringLiteral("; "));
}

QString TextesAccessibles::Saisie(const Ecran& e, int nombre) const
{
    QStringList lettres;
    for (int c = 0; c < nombre; ++c)
        if (!e.Saisie[c].lettre.isEmpty())
            lettres << e.Saisie[c].lettre;
    // One bar under the next cell; bars under every cell once the row is full.
    int curseur = -1;
    // The count tells the two displays apart, while `curseur` keeps the index of the first visible
    // bar, or -1 when there is none.
    int barres = 0;
    for (int c = 0; c < nombre; ++c)
        if (e.BarreVisible[c]) {
            if (curseur < 0)
                curseur = c;
            ++barres;
        }
    QString texte = lettres.isEmpty()
        ? Tr("Saisie vide", "Nothing typed")
        : Tr("Saisie : ", "Typed: ") + lettres.join(QLatin1Char(' '));
    // With 6 cells, two letters typed and one bar under index 2, this says "cursor on letter 3 of
    // 6". Without a single bar, the row is called full only if every cell holds a letter. In other
    // cases the text ends after the letters.
    if (barres == 1)
        texte += (m_anglais ? QStringLiteral(", cursor on letter %1 of %2")
                            : QStringLiteral(", curseur sur la lettre %1 sur %2"))
                     .arg(curseur + 1).arg(nombre);
    else if (lettres.size() == nombre)
        texte += Tr(", rangée complète", ", row full");
    return texte;
}

QString TextesAccessibles::Temps(const Ecran& e) const
{
    bool ok = false;
    // The timer is read from its displayed text. `ok` separates a real 0 from an empty or
    // non-numeric display, which toInt also returns as 0.
    const int secondes = e.InfoTimer.trimmed().toInt(&ok);
    if (!ok)
        return Tr("Temps : arrêté", "Time: stopped");
    // The bare percent sign is followed by a space, so arg leaves it as it is and fills only %1
    // and %2.
    return (m_anglais ? QStringLiteral("Time: %1 seconds left, %2 % used")
                      : QStringLiteral("Temps : %1 secondes restantes, %2 % écoulé"))
        .arg(secondes).arg(e.PourcentTemps);
}

QString TextesAccessibles::Score(qint64 score) const
{
    return (m_anglais ? QStringLiteral("Score: %1") : QStringLiteral("Score : %1")).arg(score);
}

QString TextesAccessibles::Mots(int mots) const
{
    return (m_anglais ? QStringLiteral("Words found: %1") : QStringLiteral("Mots trouvés : %1")).arg(mots);
}

QString TextesAccessibles::Erreurs(int erreurs) const
{
    return (m_anglais ? QStringLiteral("Words lost: %1 of 3") : QStringLiteral("Mots perdus : %1 sur 3")).arg(erreurs);
}

QString TextesAccessibles::Poids(const QString& poids) const
{
    return Tr("Pondération du score : ", "Score weight: ") + poids.trimmed();
}

QString TextesAccessibles::Resultat(const Ecran& e) const
{
    // Line breaks and runs of spaces in the message are folded into single spaces, so a message
    // made of blanks alone ends up as "nothing".
    QString texte = e.Alerteur.simplified();
    // The black ball replaces the message, even when there is one.
    if (e.BouleNoireVisible)
        texte = Tr("boule noire", "black ball");
    if (texte.isEmpty())
        texte = Tr("rien", "nothing");
    return Tr("Résultat : ", "Result: ") + texte;
}

QString TextesAccessibles::GrilleBoules(const Ecran& e) const
{
    // Empty cells are counted and subtracted, so every other image counts as a ball, whatever its
    // colour.
    const int boules = 25 - CompteBoules(e, ImageBoule::Aucune);
    QString texte = (m_anglais ? QStringLiteral("Ball grid: %1 balls of 25")
                               : QStringLiteral("Grille de boules : %1 boules sur 25"))
                        .arg(boules);
    QStringList proches;
    const auto& lignes = Jeu::LignesBoules();
    for (int l = 0; l < int(lignes.size()); ++l) {
        int posees = 0;
        // The comparison adds 1 for an occupied cell and 0 for an empty one.
        for (int cellule : lignes[l])
            posees += e.Boules[cellule] != ImageBoule::Aucune;
        // Exactly four, so a line that is already full is not listed as close to a bonus.
        if (posees == 4)
            proches << LigneBoules(l);
    }
    if (!proches.isEmpty())
        texte += Tr(" ; à une boule du bonus : ", "; one ball from a bonus: ") + proches.join(QStringLiteral(", "));
    return texte;
}

QString TextesAccessibles::NomGrille() const { return Tr("Grille des essais", "Attempt grid"); }
QString TextesAccessibles::NomSaisie() const { return Tr("Espace de saisie", "Your word"); }
QString TextesAccessibles::NomBarre() const { return Tr("Commandes", "Commands"); }
QString TextesAccessibles::NomClavier() const { return Tr("Clavier visuel", "Visual keyboard"); }
QString TextesAccessibles::NomAnnonces() const { return Tr("Annonces du jeu", "Game announcements"); }

QString TextesAccessibles::Touche(int k, const QString& legende, IndiceLettre indice) const
{
    // The three action keys return here, so neither their caption nor a hint is read.
    switch (k) {
    case 28: return Tr("Effacer la dernière lettre", "Erase the last letter");
    case 29: return Tr("Valider le mot", "Validate the word");
    case 30: return Tr("Vider la saisie", "Clear the row");
    default: break;
    }
    const int langue = m_anglais ? 1 : 0;
    // A known hint is added after the caption in the wording TexteLangue gives for the language.
    // An unknown one leaves the caption alone.
    switch (indice) {
    case IndiceLettre::BienPlacee: return legende + QStringLiteral(", ") + TexteLangue(IdTexte::IndiceBienPlacee, langue);
    case IndiceLettre::Presente: return legende + QStringLiteral(", ") + TexteLangue(IdTexte::IndicePresente, langue);
    case IndiceLettre::Absente: return legende + QStringLiteral(", ") + TexteLangue(IdTexte::IndiceAbsente, langue);
    case IndiceLettre::Inconnue: break;
    }
    return legende;
}

QString TextesAccessibles::BoutonIndisponible() const
{
    return Tr("indisponible pour l'instant", "not available now");
}

QString TextesAccessibles::ControleMot() const
{
    return Tr("Contrôle des mots", "Word check");
}

QString TextesAccessibles::SonsActifs() const
{
    return Tr("Sons", "Sounds");
}

QString TextesAccessibles::LegendeParlee(const QString& legende) const
{
    QString texte = legende;
    // "<< Mot suivant >>" loses its signs here and its outer spaces in simplified(). "Arrêt/Sauve"
    // becomes "Arrêt et Sauve" in French.
    texte.remove(QLatin1Char('<')).remove(QLatin1Char('>'));
    texte.replace(QLatin1Char('/'), Tr(" et ", " and "));
    return texte.simplified();
}

QString TextesAccessibles::TitreParle(const QString& titre)
{
    QString texte = titre.simplified();
    // Trailing dashes go before the inner ones are replaced, or the title could end in a comma. "A
    // - B -" becomes "A - B", then "A, B". A hyphen inside a word has no spaces around it and
    // stays.
    while (texte.endsWith(QLatin1Char('-')) || texte.endsWith(QLatin1Char(' ')))
        texte.chop(1);
    texte.replace(QStringLiteral(" - "), QStringLiteral(", "));
    return texte;
}

QString TextesAccessibles::TempsRestant(const Ecran& e, EtatJeu etat) const
{
    bool ok = false;
    const int secondes = e.InfoTimer.trimmed().toInt(&ok);
    // Both conditions are needed: a number may still be displayed when no word is in play, and a
    // word in play may have no readable number.
    if (etat != EtatJeu::MotEnCours || !ok)
        return Tr("Aucun compte à rebours : pas de mot en jeu", "No countdown: no word in play");
    if (secondes <= 0)
        return Tr("Temps écoulé", "Time is up");
    // The singular needs its own sentence, since the template below is plural.
    if (secondes == 1)
        return Tr("Plus qu'une seconde", "1 second left");
    return (m_anglais ? QStringLiteral("%1 seconds left") : QStringLiteral("Plus que %1 secondes")).arg(secondes);
}

QString TextesAccessibles::LigneBoules(int ligne) const
{
    // Indexes 0 to 4 are rows, 5 to 9 columns, 10 the falling diagonal, and whatever remains the
    // rising one.
    if (ligne < 5)
        return (m_anglais ? QStringLiteral("row %1") : QStringLiteral("rangée %1")).arg(ligne + 1);
    // Index 5 gives column 1 and index 9 gives column 5.
    if (ligne < 10)
        return (m_anglais ? QStringLiteral("column %1") : QStringLiteral("colonne %1")).arg(ligne - 4);
    if (ligne == 10)
        return Tr("diagonale descendante", "falling diagonal");
    return Tr("diagonale montante", "rising diagonal");
}

// Each test below stands alone, so one comparison can yield several sentences. They are returned
// in the order of the tests: a new word comes before a marked row, and a marked row before a ball.
QStringList TextesAccessibles::Annonces(const VueAccessible& avant, const VueAccessible& apres) const
{
    QStringList annonces;
    const Ecran& a = avant.ecran;
    const Ecran& b = apres.ecran;
    // Keeps every row index within the 8 cells of a row. The new view's length serves for both
    // views.
    const int n = std::clamp(apres.nombre, 1, 8);
    // Taken from the earlier view: going from EntreMots to MotEnCours is a new word of the same
    // game, and a start from any other state is a new game.
    const bool enJeu = [](EtatJeu e) { return e == EtatJeu::MotEnCours || e == EtatJeu::EntreMots; }(avant.etat);

    // A game starts, or a new word of it: its length and what the first row shows.
    if (apres.etat == EtatJeu::MotEnCours && avant.etat != EtatJeu::MotEnCours) {
        if (!enJeu)
            annonces << Tr("Nouvelle partie", "New game");
        annonces << (m_anglais ? QStringLiteral("New word of %1 letters") : QStringLiteral("Nouveau mot de %1 lettres")).arg(n)
                 << Ligne(b, 0, n);
    }
    // Stopped from the command bar.
    if (enJeu && apres.etat == EtatJeu::AucunePartie)
        annonces << Tr("Partie arrêtée", "Game stopped");

    // The last seconds of the countdown.
    if (apres.etat == EtatJeu::MotEnCours && b.InfoTimer != a.InfoTimer) {
        // Only these two exact values speak. The change of text required above keeps a repaint at
        // the same second from repeating them.
        const QString reste = b.InfoTimer.trimmed();
        if (reste == QLatin1String("10") || reste == QLatin1String("5"))
            annonces << (m_anglais ? QStringLiteral("%1 seconds left") : QStringLiteral("Plus que %1 secondes")).arg(reste);
    }

    // A row read once its last letter is marked, then the word if it is found.
    for (int r = 0; r < 6; ++r) {
        if (LigneEntiereMarquee(b, r, n) && !LigneEntiereMarquee(a, r, n)) {
            annonces << Ligne(b, r, n);
            if (LigneBienPlacee(b, r, n)) {
                QString mot;
                // The found word is spelled from the cells of the row, not from the view's `mot`.
                for (int k = 0; k < n; ++k)
                    mot += b.Grille[r * 8 + k].lettre;
                annonces << (m_anglais ? QStringLiteral("Word found: %1!") : QStringLiteral("Mot trouvé : %1 !")).arg(mot);
            }
        }
    }

    // An attempt used up without its row marked: time out, or an unknown word refused.
    if (avant.etat == EtatJeu::MotEnCours && apres.etat == EtatJeu::MotEnCours && apres.essai > avant.essai
        && !LigneEntiereMarquee(b, std::clamp(avant.essai, 0, 5), n))
        annonces << (m_anglais ? QStringLiteral("Attempt %1 lost") : QStringLiteral("Essai %1 perdu")).arg(avant.essai + 1);

    // The drawn ball: one more yellow ball (a fresh grid brings six), or the black one.
    int nouvelles = 0;
    // Has a use only when exactly one ball is new, as it then holds that ball's cell.
    int derniere = -1;
    for (int k = 0; k < 25; ++k)
        if (a.Boules[k] == ImageBoule::Aucune && b.Boules[k] == ImageBoule::Jaune) {
            ++nouvelles;
            derniere = k;
        }
    // The earlier grid must already hold a ball, so the first ball on an empty grid is not
    // announced as drawn. Cell 13 is read as row 13 / 5 + 1 = 3, column 13 % 5 + 1 = 4.
    if (nouvelles == 1 && CompteBoules(a, ImageBoule::Aucune) < 25)
        annonces << (m_anglais ? QStringLiteral("Yellow ball: row %1, column %2")
                               : QStringLiteral("Boule jaune : rangée %1, colonne %2"))
                        .arg(derniere / 5 + 1).arg(derniere % 5 + 1);
    // Only the moment it appears counts, so a black ball that stays visible is not repeated.
    if (b.BouleNoireVisible && !a.BouleNoireVisible)
        annonces << Tr("Boule noire : aucune case", "Black ball: no cell");

    // A completed line turns green.
    if (CompteBoules(b, ImageBoule::Verte) > CompteBoules(a, ImageBoule::Verte)) {
        const auto& lignes = Jeu::LignesBoules();
        for (int l = 0; l < int(lignes.size()); ++l) {
            // One cell that is not green rules the line out.
            bool verte = true;
            for (int cellule : lignes[l])
                verte = verte && b.Boules[cellule] == ImageBoule::Verte;
            if (verte) {
                annonces << (m_anglais ? QStringLiteral("Line complete, %1: bonus of 500 points!")
                                       : QStringLiteral("Ligne complète, %1 : bonus de 500 points !"))
                                .arg(LigneBoules(l));
                break;
            }
        }
    }

    // A lost word, with the word, and the end of the game.
    if (b.VisuErreurs > a.VisuErreurs) {
        // The word comes from the later view, so that view must still carry the lost word when the
        // error count goes up.
        annonces << Tr("Mot perdu, le mot était ", "Word lost, the word was ") + apres.mot.trimmed();
        // The end of the game is told only together with a lost word, and after it.
        if (apres.etat == EtatJeu::PartieFinie)
            annonces << Tr("Partie finie", "Game over");
    }
    return annonces;
}
