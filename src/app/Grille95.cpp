// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Grille95.h"

#include "app/CarnetStatistiques.h"
#include "app/AccessibiliteGrille95.h"
#include "app/SortieSonsJeu.h"
#include "app/VueBarreCommandes.h"
#include "app/VueClavier.h"
#include "app/VueColonneDroite.h"
#include "app/VueColonneGauche.h"
#include "app/VueGrille.h"
#include "game/Clavier.h"
#include "platform/BoitesMessages.h"
#include "platform/ImageJeu.h"
#include "platform/Panneau3D.h"
#include "platform/PoliceJeu.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

// --- The focus holder, which previews the keys for the window --------------------

// GameTitr: the focus holder, outside the window. It takes the focus at every
// attempt so that no button reacts to Enter or Space; every key it receives
// is the window's.
class ZoneFocus : public QWidget
{
public:
    ZoneFocus(Grille95* grille, QWidget* parent)
        : QWidget(parent)
        , m_grille(grille)
    {
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        m_grille->m_controleur->ToucheEnfoncee(e);
        e->accept();
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        m_grille->m_controleur->ToucheRelachee(e);
        e->accept();
    }
    void paintEvent(QPaintEvent*) override {}

private:
    Grille95* m_grille;
};

// --- Construction -----------------------------------------------------------------

Grille95::Grille95(DependancesGrille95 dependances, QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_dependances(std::move(dependances))
    , m_hasard(m_dependances.hasard ? m_dependances.hasard : std::make_shared<HasardSysteme>())
    , m_sons(m_dependances.sons ? m_dependances.sons : std::make_shared<SortieSonsMuette>())
{
    setObjectName(QStringLiteral("Grille95"));
    setFont(PoliceJeu(8.25, true));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    m_imageTitre = ImageJeu(QStringLiteral("titre"));
    m_fondLogo = ImageJeu(QStringLiteral("logo-tile"));

    // The views, then the outside world over them, then the controller that
    // shows the game through it, then the commands of the bar.
    const VuesGrille95 vues = ConstruitVues();
    m_statistiques = std::make_unique<CarnetStatistiques>(this, m_dependances.horloge, m_reglages);
    m_monde = std::make_unique<MondeGrille95>(LiensMonde(), vues);
    m_controleur = std::make_unique<ControleurJeu>(m_reglages, m_donnees, *m_hasard, *m_monde,
                                                   m_dependances.sequencesImmediates);
    m_monde->Suit(*m_controleur);
    jeu().DefinitLocale(m_dependances.locale);
    m_commandes = std::make_unique<CommandesGrille95>(LiensCommandes());
    m_fermeture = std::make_unique<FermetureGrille95>(*this, *m_controleur, *m_sons, m_reglages, m_habillage,
                                                      [this] { m_verrou.reset(); });
    ConnecteVues();

    // The keyboard hints follow their setting at once, as the settings window changes it.
    connect(&m_objetAjoutes, &SourceReglages::Change, this, [this](const QString& champ) {
        if (champ == QLatin1String("IndicesClavier")) {
            jeu().DefinitIndicesClavier(m_reglagesAjoutes.IndicesClavier != 0);
            Synchronise();
        }
    });
    m_accessibilite = new AccessibiliteGrille95({vues, m_reglages, [this] { return m_finLigne[0] + 1; },
                                                 [this](QWidget* c, QKeyEvent* t) { return ToucheCommandeAuJeu(c, t); }});
    m_monde->DefinitAccessibilite(m_accessibilite);

    // Until the configuration is read: the width of the layout, with the keyboard.
    setFixedSize(TwipsVersPixels(LargeurClient), TwipsVersPixels(HauteurAvecClavier));
}

Grille95::~Grille95() = default;

LiensMondeGrille95 Grille95::LiensMonde()
{
    LiensMondeGrille95 liens;
    liens.reglages = &m_reglages;
    liens.donnees = &m_donnees;
    liens.statistiques = m_statistiques.get();
    liens.sons = m_sons.get();
    liens.affichage = &m_affichage;
    liens.repertoire = &m_repertoire;
    liens.imageTitre = &m_imageTitre;
    liens.montreModal = m_dependances.montreModal;
    liens.locale = m_dependances.locale;
    liens.finProgramme = [this](int code) { FinProgramme(code); };
    return liens;
}

LiensCommandesGrille95 Grille95::LiensCommandes()
{
    LiensCommandesGrille95 liens;
    liens.fenetre = this;
    liens.reglages = &m_reglages;
    liens.objetReglages = &m_objetReglages;
    liens.objetAjoutes = &m_objetAjoutes;
    liens.donnees = &m_donnees;
    liens.repertoire = &m_repertoire;
    liens.locale = m_dependances.locale;
    liens.montreModal = m_dependances.montreModal;
    liens.sons = m_sons.get();
    liens.monde = m_monde.get();
    liens.controleur = m_controleur.get();
    liens.barre = m_barre;
    liens.habillage = &m_habillage;
    liens.affichage = &m_affichage;
    liens.apresReglages = [this](int nombreAvant, int langageAvant) { return ApresReglages(nombreAvant, langageAvant); };
    return liens;
}

VuesGrille95 Grille95::ConstruitVues()
{
    // Made in this order: each region lies over the ones made before it.
    m_barre = new VueBarreCommandes(this);
    m_gauche = new VueColonneGauche(this);
    m_grille = new VueGrille(this);
    m_droite = new VueColonneDroite(this);
    m_clavier = new VueClavier(this);

    // The focus holder, far above the window; it keeps the title picture.
    m_gameTitr = new ZoneFocus(this, this);
    m_gameTitr->setObjectName(QStringLiteral("GameTitr"));
    const QSize t = m_imageTitre.isNull() ? QSize(1, 1) : m_imageTitre.deviceIndependentSize().toSize();
    m_gameTitr->setGeometry(0, TwipsVersPixels(-10000), t.width(), t.height());
    m_gameTitr->setFocus();

    // F1: the help file at its contents, as the help command.
    auto* aide = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(aide, &QShortcut::activated, this, [this] { m_commandes->OuvreAide(); });

    VuesGrille95 vues;
    vues.fenetre = this;
    vues.barre = m_barre;
    vues.gauche = m_gauche;
    vues.grille = m_grille;
    vues.droite = m_droite;
    vues.clavier = m_clavier;
    vues.gameTitr = m_gameTitr;
    return vues;
}

void Grille95::ConnecteVues()
{
    CommandesGrille95* commandes = m_commandes.get();
    connect(m_barre, &VueBarreCommandes::Survol, commandes, &CommandesGrille95::Survol);
    connect(m_barre, &VueBarreCommandes::Clic, commandes, &CommandesGrille95::Commande);
    connect(m_gauche, &VueColonneGauche::Survol, commandes, &CommandesGrille95::Eteint);
    connect(m_grille, &VueGrille::Survol, commandes, &CommandesGrille95::Eteint);
    connect(m_droite, &VueColonneDroite::Survol, commandes, &CommandesGrille95::Eteint);
    connect(m_droite, &VueColonneDroite::Bascule, commandes, &CommandesGrille95::Bascule);
    ControleurJeu* c = m_controleur.get();
    connect(m_grille, &VueGrille::ClicSuivant, c, &ControleurJeu::ClicSuivant);
    // A press that types nothing (a key held down) is left unaccepted, so the
    // button does not take it either.
    connect(m_grille, &VueGrille::ToucheEnfoncee, c, [c](QKeyEvent* e) { e->setAccepted(c->ToucheEnfoncee(e)); });
    connect(m_grille, &VueGrille::ToucheRelachee, c, &ControleurJeu::ToucheRelachee);
    connect(m_clavier, &VueClavier::SourisEnfoncee, c, &ControleurJeu::SourisEnfonceeTouche);
    connect(c, &ControleurJeu::ToucheAppuyee, m_clavier, &VueClavier::Appuie);
    connect(c, &ControleurJeu::ToucheVideRelachee, m_clavier, [this] { m_clavier->Releve(Clavier::ToucheVide); });
    connect(c, &ControleurJeu::ClavierRelache, m_clavier, &VueClavier::ReleveTout);
    connect(c, &ControleurJeu::Clignote, m_grille, &VueGrille::BasculeCurseur);
    connect(&c->sequenceur(), &Sequenceur::Remplissage, m_gauche, &VueColonneGauche::ImageRemplissage);
    connect(&c->sequenceur(), &Sequenceur::FinRemplissage, m_gauche, &VueColonneGauche::FinRemplissage);
}

Panneau3D* Grille95::Bouton(int i) const
{
    return m_barre->Bouton(i);
}

Panneau3D* Grille95::Key(int k) const
{
    return m_clavier->Key(k);
}

Panneau3D* Grille95::Tektonik() const
{
    return m_grille->Tektonik();
}

QPushButton* Grille95::Suivant() const
{
    return m_grille->Suivant();
}

// --- Layout -------------------------------------------------------------------------------

void Grille95::MiseEnPage()
{
    setFixedWidth(TwipsVersPixels(LargeurClient));
    m_barre->Place();
    m_gauche->MiseEnPage();
    m_droite->MiseEnPage();
}

void Grille95::AjusteHauteur()
{
    if (isMinimized() || isMaximized())
        return;
    m_affichage.clavierVisible = m_reglages.Visiclavier == 1;
    setFixedHeight(TwipsVersPixels(m_affichage.clavierVisible ? HauteurAvecClavier : HauteurSansClavier));
    m_clavier->DefinitVisible(m_affichage.clavierVisible);
}

void Grille95::CentreFenetre()
{
    QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ecran)
        return;
    const QRect zone = ecran->geometry();
    const QRect cadre = frameGeometry();
    const int gauche = zone.x() + (zone.width() - cadre.width()) / 2;
    const int haut = zone.y() + qMax(0, (zone.height() - cadre.height()) / 2);
    // Before the window is first shown its frame is not known yet: the title
    // bar would then push it half its height below the centre.
    m_centreSansCadre = cadre == geometry();
    move(gauche, haut);
}

void Grille95::moveEvent(QMoveEvent* evenement)
{
    QWidget::moveEvent(evenement);
    // The window manager has framed the window: centred again once, with it.
    if (m_centreSansCadre && isVisible() && frameGeometry() != geometry())
        CentreFenetre();
}

// --- The theme ---------------------------------------------------------------------------------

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
    m_habillage.Applique(panneaux, [this] { jeu().Clavier_INI(); });
    Synchronise();  // the keyboard captions and the grid cover's colour
    update();
}

// --- Painting the game ---------------------------------------------------------------------------

void Grille95::Synchronise()
{
    m_controleur->Rafraichit();
}

bool Grille95::ToucheCommandeAuJeu(QWidget* controle, QKeyEvent* touche)
{
    const int k = touche->key();
    const bool entree = k == Qt::Key_Return || k == Qt::Key_Enter;
    const EtatJeu etat = jeu().partie().Etat;
    if (entree && etat == EtatJeu::MotEnCours) {
        m_gameTitr->setFocus();
        m_controleur->ToucheEnfoncee(touche);
        return true;
    }
    if (controle == Bouton(0) && (etat == EtatJeu::MotEnCours || etat == EtatJeu::EntreMots)) {
        if (!touche->isAutoRepeat())
            Bip();
        return true;
    }
    return false;
}

// --- Window events ---------------------------------------------------------------------------------

void Grille95::changeEvent(QEvent* evenement)
{
    QWidget::changeEvent(evenement);
    if (evenement->type() == QEvent::ActivationChange && isActiveWindow()) {
        AppliqueTheme();
        m_controleur->FenetreActivee();
        m_clavier->DefinitPolices();
    } else if (evenement->type() == QEvent::WindowStateChange) {
        const auto* changement = static_cast<QWindowStateChangeEvent*>(evenement);
        const bool avant = changement->oldState() & Qt::WindowMinimized;
        const bool maintenant = isMinimized();
        // The mask first: a restore may open the name entry of a game that
        // ended meanwhile, and the desktop stays hidden behind it.
        m_habillage.Redimensionnement(maintenant);
        if (avant != maintenant && !m_controleur->EstArrete())
            m_controleur->EtatFenetreChange(maintenant);
    }
}

void Grille95::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    // The mask goes with a minimised game and comes back with it; the first
    // resize shows it with the game, unless the game starts minimised.
    m_habillage.Redimensionnement(isMinimized());
}

void Grille95::closeEvent(QCloseEvent* evenement)
{
    if (!m_fermeture->Demande()) {
        evenement->ignore();
        return;
    }
    evenement->accept();
    if (m_fermeture->AttendaitLeSon())
        QCoreApplication::quit();
}

void Grille95::keyPressEvent(QKeyEvent* evenement)
{
    m_controleur->ToucheEnfoncee(evenement);
    evenement->accept();
}

void Grille95::keyReleaseEvent(QKeyEvent* evenement)
{
    m_controleur->ToucheRelachee(evenement);
    evenement->accept();
}

void Grille95::mouseMoveEvent(QMouseEvent* evenement)
{
    m_commandes->Eteint();
    QWidget::mouseMoveEvent(evenement);
}

void Grille95::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    m_habillage.PeintFond(p, size());
}
