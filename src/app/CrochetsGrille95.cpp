// SPDX-License-Identifier: GPL-3.0-or-later
// The places where the game's other windows plug into the main window: the
// command bar's windows and the visual theme with the desktop mask. Each one
// is called from one place (the theme also once the settings window has
// closed).
#include "app/Grille95.h"

#include "app/SortieSonsJeu.h"
#include "app/VueBarreCommandes.h"
#include "app/VueClavier.h"
#include "app/VueColonneDroite.h"
#include "app/VueColonneGauche.h"
#include "app/VueGrille.h"
#include "dictionary/ui/GestionMots.h"
#include "options/ui/Apropos.h"
#include "options/ui/CacheBureau.h"
#include "options/ui/OuvreAide.h"
#include "options/ui/Regles.h"
#include "options/ui/Sons.h"
#include "platform/BoitesMessages.h"
#include "platform/Panneau3D.h"
#include "resources/Textes.h"
#include "options/ui/VisionneuseAide.h"
#include "storage/ui/Scores.h"

// --- Command bar -------------------------------------------------------------------

// Command 1: the settings window `regles`, shown modally. The steps around it
// (animation stopped and restarted, captions, reload of the dictionary when
// the length or the language changed, window height, keyboard, centring) are
// already done by the caller.
void Grille95::OuvreReglages()
{
    LiensReglages liens;
    liens.reglages = &m_reglages;
    liens.objet = &m_objetReglages;
    liens.objetAjoutes = &m_objetAjoutes;
    liens.repertoire = m_repertoire;
    liens.locale = m_dependances.locale;
    liens.theme = &m_theme;
    liens.fenetreJeu = this;
    liens.memoireMasque = &m_memoireMasque;
    Regles fenetre(liens, this);
    connect(&fenetre, &Regles::CouleurFondJeuChangee, this, [this](const QColor& couleur) {
        // The texture, if the game has one, comes back at the next activation.
        m_affichage.couleurFond = couleur;
        m_fondFenetre = FondFenetreJeu();
        update();
    });
    // The quick toggle and the weight panel are painted from the settings.
    connect(&fenetre, &Regles::ReglagesJeuChanges, this, [this] {
        jeu().CalculePoids();
        Synchronise();
    });
    connect(&fenetre, &Regles::ClavierChange, this, [this] {
        jeu().Clavier_INI();
        Synchronise();
    });
    // A mask to refresh: the game minimised hides it, and the restore after
    // the window (ApresReglages) shows it again, repainted.
    connect(&fenetre, &Regles::RafraichissementMasqueDemande, this, [this] {
        if (m_etatMasque.DecideRafraichissement(m_reglages))
            showMinimized();
    });
    MontreModal(fenetre);
}

// Command 2: NouvScore := "0", then the high-score window `Scores`, modally.
void Grille95::OuvreScores()
{
    MontreScores(this, m_donnees.scores(), m_donnees.CheminScores(), m_reglages.Nombre, m_reglages.langue(), 0,
                 m_dependances.montreModal, [this](QWidget* parent) { m_monde->OuvreStatistiques(parent); });
}

// Command 3: the dictionary editor `GestionMots`, modally.
void Grille95::OuvreGestionMots()
{
    OuvreEditeurDictionnaire(this, m_donnees.dictionnaire(), m_donnees.CheminDictionnaire(), m_reglages.langue(),
                             m_dependances.montreModal);
}

// Command 4: the sounds window `Sons`, modally.
void Grille95::OuvreSons()
{
    LiensSons liens;
    liens.reglages = &m_reglages;
    liens.repertoire = m_repertoire;
    liens.fenetreJeu = this;
    liens.montreModal = m_dependances.montreModal;
    Sons fenetre(liens, this);
    connect(&fenetre, &Sons::EcouteDemandee, this, [this](const QString& chemin) { m_sons->Ecoute(chemin); });
    connect(&fenetre, &Sons::ActivationSonsChangee, this, [this] { Synchronise(); });
    MontreModal(fenetre);
}

// Command 5: the about window `Apropos`, modally.
void Grille95::OuvreApropos()
{
    MontreApropos(this, m_reglages.langue(), m_dependances.montreModal);
}

// Command 6 and F1: the help file of the language (FichierAide()) at its contents.
void Grille95::OuvreAide()
{
    ::OuvreAide(this, m_repertoire, m_reglages.langue(), k_sommaireAide);
}

// --- Visual theme and desktop mask ---------------------------------------------------

// On every activation of the window, and once the settings window has
// closed: colours, textures and skin of the window
// and its panels (the background it chose goes into m_fondFenetre), and the
// keyboard layout.
void Grille95::AppliqueTheme()
{
    QList<Panneau3D*> panneaux;
    panneaux.append(m_barre->Fond());
    for (int i = 0; i < 7; ++i)
        panneaux.append(m_barre->Bouton(i));
    panneaux += m_gauche->PanneauxTheme();
    panneaux += m_droite->PanneauxTheme();
    panneaux += m_clavier->PanneauxTheme();
    panneaux += m_grille->PanneauxTheme();
    m_fondFenetre = ::AppliqueTheme(m_reglages, m_theme, panneaux, [this] { jeu().Clavier_INI(); });
    m_affichage.couleurFond = m_fondFenetre.couleur;
    Synchronise();  // the keyboard captions and the grid cover's colour
    update();
}

// Before the settings window: the mask settings it must compare at its OK
// (MaskBur, the desktop colour Fondclavier, TypColBur and the desktop
// texture Futur2).
void Grille95::MemoriseThemeAvantReglages()
{
    m_memoireMasque = MemoriseMasque(m_reglages);
    m_etatMasque.MemoriseAvantReglages(m_reglages);
}

// The full-screen desktop mask `CacheBureau`, shown and hidden by the resize
// handler; made the first time it is shown.
void Grille95::MontreCacheBureau()
{
    if (!m_cacheBureau)
        m_cacheBureau = new CacheBureau(&m_reglages, &m_theme, this);
    m_cacheBureau->Montre();
}

void Grille95::CacheCacheBureau()
{
    if (m_cacheBureau)
        m_cacheBureau->Cache();
}

// At closing: the mask window `CacheBureau` and the help viewer go.
void Grille95::FermeFenetresTheme()
{
    delete m_cacheBureau;
    m_cacheBureau = nullptr;
    FermeAide();
}
