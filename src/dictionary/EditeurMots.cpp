// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/EditeurMots.h"

#include "dictionary/ModificationDictionnaire.h"
#include "dictionary/RechercheMot.h"
#include "resources/Textes.h"

#include <algorithm>

namespace {

// Drives the dictionary editor: typed keys fill the cells, the list follows them, and Enter on a
// full word adds or deletes it. The rows in m_liste are copies of the entries beginning with
// m_lettre, so ListeLettre must run again after each change that touches that letter. Touche is
// the entry point for keys; it hands over to PositionneListe while a word is being typed and to
// AppliqueMode once it is confirmed. Changes are made in memory and noted in m_modifie; nothing
// here writes the file.
constexpr int k_retourArriere = 8;
constexpr int k_entree = 13;

QByteArray Sentinelle(char lettre, int longueur, char remplissage)
{
    // At least one byte, so that setting the first letter stays within the array.
    QByteArray cle(std::max(longueur, 1), remplissage);
    cle[0] = lettre;
    return cle;
}

bool CommencePar(const QByteArray& mot, char lettre)
{
    return !mot.isEmpty() && mot.at(0) == lettre;
}

} // namespace

// For C and 5 letters this is CAAAA: no word of capital letters beginning with C sorts below it.
QByteArray SentinelleDebut(char lettre, int longueur)
{
    return Sentinelle(lettre, longueur, 'A');
}

// For C and 5 letters this is CZZZZ, the upper bound of the words in C.
QByteArray SentinelleFin(char lettre, int longueur)
{
    return Sentinelle(lettre, longueur, 'Z');
}

// Finds the rows of one letter with two searches and corrects each stop by one. In ARBRE, CHIEN,
// CORPS, DROIT, the letter C gives rows 1 to 2: a stop on ARBRE moves up, a stop on DROIT moves
// down. The absent letter B ends with Debut at 1 or 2 and Fin at -1 or 0, so the range is empty.
PlageLettre ChercheLettre(const Dictionnaire& dictionnaire, char lettre)
{
    PlageLettre plage;
    const int n = dictionnaire.NombreMots();
    if (n == 0)
        return plage;
    const int longueur = dictionnaire.Longueur();

    // The search stops next to where the sentinel belongs: on the last word
    // below it or on the first one above it (or on the sentinel itself).
    const EtatRecherche debut = RechercheMot(dictionnaire, SentinelleDebut(lettre, longueur));
    plage.Debut = debut.Milieu;
    if (!CommencePar(dictionnaire.Mot(plage.Debut), lettre))
        ++plage.Debut;
    const EtatRecherche fin = RechercheMot(dictionnaire, SentinelleFin(lettre, longueur));
    plage.Fin = fin.Milieu;
    if (!CommencePar(dictionnaire.Mot(plage.Fin), lettre))
        --plage.Fin;

    // A list read from a file out of order could give anything; the rows
    // shown always stay within the list.
    plage.Debut = std::clamp(plage.Debut, 0, n);
    // Debut may equal n and Fin may be -1: both are the limits of an empty range, over which the
    // loop in ListeLettre does not run.
    plage.Fin = std::clamp(plage.Fin, -1, n - 1);
    return plage;
}

EditeurMots::EditeurMots(Dictionnaire& dictionnaire)
    : m_dictionnaire(dictionnaire)
{
    ListeLettre();
}

void EditeurMots::ListeLettre()
{
    const PlageLettre plage = ChercheLettre(m_dictionnaire, m_lettre);
    m_liste.clear();
    m_liste.reserve(plage.Nombre());
    for (int i = plage.Debut; i <= plage.Fin; ++i)
        m_liste.append(m_dictionnaire.Cellule(i));
    // Goes up at each rebuild, even if the rows come out the same.
    ++m_versionListe;
    // A shorter list may no longer have the selected row.
    if (m_indexSelection >= m_liste.size())
        m_indexSelection = -1;
}

void EditeurMots::ChangeLettre(char lettre)
{
    m_lettre = lettre;
    ListeLettre();
}

bool EditeurMots::ChoisitLettre(char lettre)
{
    // The letter already shown is refused too, so the list is not rebuilt for nothing.
    if (lettre < 'A' || lettre > 'Z' || lettre == m_lettre)
        return false;
    ChangeLettre(lettre);
    return true;
}

void EditeurMots::ChoisitLigne(int ligne)
{
    if (ligne < 0 || ligne >= m_liste.size())
        return;
    m_indexSelection = ligne;
    m_statut = Statut::Vide;
    // Drops the padding of the 8-character cell. The cells then count as full, so Enter can apply
    // the chosen row at once; spaces within the first L characters remain, and AppliqueMode checks
    // the last one.
    m_cellules = m_liste.at(ligne).left(Longueur());
}

// Reading the row consumes it: a second call gives -1 until PositionneListe sets a new one.
int EditeurMots::PrendDefilement()
{
    const int ligne = m_defilement;
    m_defilement = -1;
    return ligne;
}

EditeurMots::Resultat EditeurMots::Touche(int code, const std::function<void(Statut)>& enCours)
{
    // Only the call that finds the counter at 0 is handled; the following ones are ignored for as
    // long as it stays above 0.
    if (m_compteTouches++ > 0)
        return Resultat::Ignore;
    m_defilement = -1;
    // The message about the previous word stays until the first key of the next one.
    if (m_cellules.isEmpty())
        m_statut = Statut::Vide;

    const int longueur = Longueur();
    // While letters are missing, Enter is refused with a beep and lower case is raised to
    // capitals. Once the cells are full, only Backspace and Enter act, and a further letter beeps.
    if (m_cellules.size() < longueur) {
        if (code == k_retourArriere) {
            if (m_cellules.isEmpty())
                return Resultat::Bip;
            m_cellules.chop(1);
        } else if (code == k_entree) {
            return Resultat::Bip;
        } else if (code >= 'A' && code <= 'Z') {
            m_cellules.append(char(code));
        } else if (code >= 'a' && code <= 'z') {
            m_cellules.append(char(code - 'a' + 'A'));
        } else {
            return Resultat::Ignore;
        }
    } else {
        if (code == k_retourArriere)
            m_cellules.chop(1);
        else if (code == k_entree)
            return AppliqueMode(enCours);
        else
            return Resultat::Bip;
    }
    PositionneListe();
    return Resultat::Saisie;
}

void EditeurMots::PositionneListe()
{
    // With the last letter erased there is nothing to look for: the list stays on its letter.
    if (m_cellules.isEmpty())
        return;
    m_indexSelection = -1;
    const char premiere = m_cellules.at(0);
    if (premiere != m_lettre)
        ChangeLettre(premiere);

    const int longueur = Longueur();
    QByteArray cle = m_cellules;
    // With L = 5, "CH" becomes "CH   ", which is below CHIEN but above CARTE, so the list goes to
    // the first word in CH.
    cle.resize(longueur, ' ');
    // A space sorts below every letter: the first row not below the key is
    // the first word that begins with the typed letters or comes after them.
    const auto ligne = std::find_if(m_liste.cbegin(), m_liste.cend(),
                                    [&](const QByteArray& rang) { return !(rang.left(longueur) < cle); });
    // No row at or after the key: m_defilement stays at -1 and no scrolling is asked for.
    if (ligne == m_liste.cend())
        return;
    const int k = int(ligne - m_liste.cbegin());
    m_defilement = k;
    // A partial key only scrolls; a row is selected only when it equals the whole key.
    if (ligne->left(longueur) == cle)
        m_indexSelection = k;
}

EditeurMots::Resultat EditeurMots::AppliqueMode(const std::function<void(Statut)>& enCours)
{
    const int longueur = Longueur();
    // A last cell holding a space comes from a short or empty row. This beep leaves the cells as
    // they are, unlike the refusals further down, which clear them.
    if (m_cellules.size() < longueur || m_cellules.at(longueur - 1) == ' ')
        return Resultat::Bip;
    const QByteArray mot = m_cellules.left(longueur);
    // Tells the caller the status before the work starts, so that it can be displayed meanwhile.
    // The callback may be empty.
    const auto annonce = [&](Statut statut) {
        m_statut = statut;
        if (enCours)
            enCours(statut);
    };

    bool bip = false;
    const EtatRecherche recherche = RechercheMot(m_dictionnaire, mot);
    if (m_mode == Mode::Insertion) {
        if (recherche.Trouve) {
            m_statut = Statut::MotExistant;
        } else {
            annonce(Statut::AjoutEnCours);
            switch (InsereMot(m_dictionnaire, mot).Resultat) {
            case ResultatInsertion::Ajoute:
                m_statut = Statut::MotAjoute;
                m_modifie = true;
                // ChoisitLettre can have moved the list to another letter since the word was
                // typed; its rows are then unaffected.
                if (mot.at(0) == m_lettre)
                    ListeLettre();
                break;
            case ResultatInsertion::DejaPresent:
                m_statut = Statut::MotExistant;
                break;
            case ResultatInsertion::DictionnairePlein:
                m_statut = Statut::DictionnairePlein;
                bip = true;
                break;
            case ResultatInsertion::MotInvalide:
                // Only a row of a damaged file can bring other characters
                // than A to Z into the cells: such a word is never added.
                m_statut = Statut::Vide;
                bip = true;
                break;
            }
        }
    } else {
        if (recherche.Trouve) {
            annonce(Statut::SuppressionEnCours);
            if (SupprimeMot(m_dictionnaire, mot).Resultat == ResultatSuppression::Supprime) {
                m_statut = Statut::MotSupprime;
                m_modifie = true;
                if (mot.at(0) == m_lettre)
                    ListeLettre();
            }
        } else {
            m_statut = Statut::MotInexistant;
        }
    }

    // Reached by refused words too: the cells are emptied for the next word, while m_statut keeps
    // the outcome on display.
    m_cellules.clear();
    m_indexSelection = -1;
    return bip ? Resultat::Bip : Resultat::ModeApplique;
}

QString EditeurMots::TexteStatut(Statut statut, int langage)
{
    const int l = LangueTextes(langage);
    switch (statut) {
    case Statut::Vide: return QString();
    case Statut::MotExistant: return TexteLangue(IdTexte::MotExistant, l);
    case Statut::MotInexistant: return TexteLangue(IdTexte::MotInexistant, l);
    case Statut::MotAjoute: return TexteLangue(IdTexte::MotAjoute, l);
    case Statut::MotSupprime: return TexteLangue(IdTexte::MotSupprime, l);
    case Statut::AjoutEnCours: return TexteLangue(IdTexte::AjoutEnCours, l);
    case Statut::SuppressionEnCours: return TexteLangue(IdTexte::SuppressionEnCours, l);
    case Statut::Sauvegarde: return TexteLangue(IdTexte::SauvegardeEnCours, l);
    case Statut::DictionnairePlein:
        // No text of the table says it: the header of the file cannot state
        // one word more, so the word is refused.
        return l == 0 ? QStringLiteral("Dictionnaire plein !") : QStringLiteral("Dictionary full !");
    }
    // Reached only by a value outside the enumeration, since each status above returns.
    return QString();
}

QString EditeurMots::TexteNombreMots(int langage) const
{
    // The words the list really holds, as the rewrite at closing will state
    // them: the entries a short file left empty are no words.
    const QString nombre = QString::number(m_dictionnaire.NombreMotsRemplis()) + QLatin1Char(' ')
                           + TexteLangue(IdTexte::UniteMots, LangueTextes(langage));
    // Once a word has been added or deleted, the count is preceded by a space.
    return m_modifie ? QLatin1Char(' ') + nombre : nombre;
}
