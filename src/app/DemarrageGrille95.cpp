// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the main window, its languages, the dictionary and high
// scores of the word length in force, and the window's steps once the
// settings window has closed.
#include "app/Grille95.h"

#include "app/CarnetStatistiques.h"
#include "app/SortieSonsJeu.h"
#include "app/VueBarreCommandes.h"
#include "app/VueClavier.h"
#include "app/VueColonneDroite.h"
#include "app/VueColonneGauche.h"
#include "app/VueGrille.h"
#include "dictionary/NomsFichiers.h"
#include "dictionary/ui/Lecture.h"
#include "options/ui/Version.h"
#include "platform/BoitesMessages.h"
#include "platform/Sablier.h"
#include "platform/TraductionsQt.h"
#include "platform/Twips.h"
#include "resources/Textes.h"
#include "storage/Configuration.h"
#include "storage/TableScores.h"

#include <QCoreApplication>
#include <QDir>

// --- Start-up -------------------------------------------------------------------------

bool Grille95::Demarre()
{
    // Keyboard tables and the start-up look of the game: no key counted, the
    // window visible, no high-score entry waiting.
    jeu().Initialise();
    m_habillage.Demarre();

    m_repertoire = m_dependances.repertoire.isEmpty() ? QDir::currentPath() : m_dependances.repertoire;
    // One game per folder: a second copy says so and ends before writing anything.
    m_verrou = std::make_unique<VerrouDossier>(m_repertoire);
    if (const QString refus = m_verrou->PrendAuDemarrage(m_dependances.locale); !refus.isEmpty()) {
        MessageAvertissement(this, TitreApplication(), refus);
        return false;
    }

    AfficheSablier();

    AppliqueConfiguration();
    jeu().Clavier_INI();
    MiseEnPage();
    CentreFenetre();

    if (m_reglages.Langage == 5)
        ChoisitLangueDemarrage();

    AppliqueLangue();
    // The statistics of every length and language; a damaged file is told here.
    m_statistiques->Charge(m_repertoire);
    jeu().DefinitSuiviStatistiques(m_statistiques->suivi());

    if (!ChoisitDictionnaire())
        return false;

    jeu().DemarreAnimation();
    // The look each activation gives the window, in place for its very first
    // frame: else it shows for a moment without its textures and skin, and
    // with the keyboard's letters in the small font. It ends by showing the
    // game's state.
    AppliqueTheme();
    m_clavier->DefinitPolices();
    if (m_reglages.SonsActifs == 1)
        m_sons->DemarreSonOuverture(m_reglages);
    RetireSablier();
    return true;
}

void Grille95::AppliqueConfiguration()
{
    const ResultatConfiguration lu = LitConfiguration(m_repertoire, m_habillage.theme().Chargeur(), m_dependances.locale);
    m_reglages = lu.reglages;
    // The settings of the second file; damaged or missing, the defaults.
    m_reglagesAjoutes = LitReglagesAjoutes(m_repertoire).reglages;
    jeu().DefinitIndicesClavier(m_reglagesAjoutes.IndicesClavier != 0);

    m_affichage.couleurFond = CouleurWindows(static_cast<quint32>(m_reglages.MaxiJoueur));
    update();

    if (!isMaximized())
        AjusteHauteur();
    jeu().CalculePoids();
}

void Grille95::ChoisitLangueDemarrage()
{
    RetireSablier();
    {
        Version version(m_reglages, m_repertoire, this);
        MontreModal(version);
    }
    AfficheSablier();
    // The window closes only on French or English; should it have been left
    // some other way, this run goes on in French and the question comes back
    // at the next start (the file still says no language was chosen).
    if (m_reglages.Langage != 0 && m_reglages.Langage != 1)
        m_reglages.Langage = 0;
}

void Grille95::FinProgramme(int code)
{
    m_controleur->Arrete();
    RetireSablier();
    if (m_dependances.finProgramme)
        m_dependances.finProgramme(code);
    else
        QCoreApplication::exit(code);
}

// --- After the settings window --------------------------------------------------------------

bool Grille95::ApresReglages(int nombreAvant, int langageAvant)
{
    jeu().DemarreAnimation();
    m_affichage.boutonEnfonce = -1;
    m_barre->Eteint();

    AppliqueLangue();

    // The settings window minimised the game to refresh the mask: back.
    if (m_habillage.FinReglages())
        showNormal();
    if (m_reglages.Nombre != nombreAvant || m_reglages.Langage != langageAvant) {
        if (!ChoisitDictionnaire())
            return false;
    }
    if (!isMinimized() && !isMaximized()) {
        AjusteHauteur();
        jeu().Clavier_INI();
    }
    // The colours and textures of the settings, at once: the window is not
    // activated again after its dialog on every desktop.
    AppliqueTheme();
    CentreFenetre();
    Synchronise();
    return true;
}

// --- Languages ----------------------------------------------------------------------------

void Grille95::AppliqueLangue()
{
    const int anglais = m_reglages.langue();
    AppliqueTraductionsQt(anglais);
    setWindowTitle(TitreFenetreJeu(anglais));
    m_fichierAide = CheminDonnees(m_repertoire, anglais ? QStringLiteral("zirvo2Ku") : QStringLiteral("zirvo2Kf"));

    m_barre->DefinitTextes(anglais);
    m_gauche->DefinitTextes(anglais);
    m_droite->DefinitTextes(anglais);
    m_grille->DefinitTextes(anglais);
    m_affichage.langueAppliquee = true;
    // The icons of commands 0, 1, 3 and 4 back to their normal look (the
    // new-game light lit, also when the animation stopped for the settings
    // window does not start again), and the first caption, from the game state.
    jeu().RemetIconesNormales();
    Synchronise();
}

// --- Dictionary ----------------------------------------------------------------------------

void Grille95::PrepareGrille()
{
    jeu().PrepareGrille();
    m_grille->Dimensionne(m_reglages.Nombre);
    Synchronise();
}

bool Grille95::ChoisitDictionnaire()
{
    const int longueur = m_reglages.Nombre;
    if (longueur < 5 || longueur > 8)
        return true;  // nothing to load for such a length
    const int langage = m_reglages.Langage;

    AfficheSablier();
    PrepareGrille();
    if (!m_donnees.Choisit(m_repertoire, longueur, langage)) {
        MessageErreur(this, MessageEchecFichier(IdTexte::EchecScoresIntrouvables, m_reglages.langue()));
        FinProgramme(1);
        return false;
    }

    // The first load of the run is centred on the screen; later ones sit
    // 2030 twips right of the main window's left edge.
    ResultatLecture resultat = ResultatLecture::Ok;
    {
        Lecture lecture(m_donnees.CheminDictionnaire(), longueur, m_reglages.langue(), m_donnees.dictionnaire(), this);
        lecture.DefinitImages(m_imageTitre, m_fondLogo);
        lecture.Place(pos(), m_premierChargement);
        m_premierChargement = false;
        MontreModal(lecture);
        resultat = lecture.Resultat();
    }
    if (resultat != ResultatLecture::Ok) {
        FinProgramme(1);
        return false;
    }

    for (int r = 0; r < 6; ++r)
        m_finLigne[r] = r * 8 + longueur - 1;
    RetireSablier();
    return true;
}
