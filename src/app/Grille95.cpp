#include "app/Grille95.h"

#include "app/AccessibiliteGrille95.h"
#include "app/SortieSonsJeu.h"
#include "app/VueBarreCommandes.h"
#include "app/VueClavier.h"
#include "app/VueColonneDroite.h"
#include "app/VueColonneGauche.h"
#include "app/VueGrille.h"
#include "dictionary/FichierDictionnaire.h"
#include "dictionary/NomsFichiers.h"
#include "dictionary/ui/AjoutMot.h"
#include "dictionary/ui/Lecture.h"
#include "game/ui/Brelo.h"
#include "options/ui/CacheBureau.h"
#include "options/ui/Version.h"
#include "platform/BoitesMessages.h"
#include "platform/Forme.h"
#include "platform/ImageJeu.h"
#include "platform/Panneau3D.h"
#include "platform/PoliceJeu.h"
#include "platform/Sablier.h"
#include "platform/TraducteurTouches.h"
#include "platform/Twips.h"
#include "platform/TraductionsQt.h"
#include "resources/Textes.h"
#include "storage/Configuration.h"
#include "platform/DialogueJeu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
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
    , m_dictionnaire(6)
    , m_controleur(std::make_unique<ControleurJeu>(m_reglages, m_dictionnaire, *m_hasard, static_cast<MondeJeu&>(*this),
                                                   m_dependances.sequencesImmediates))
    , m_couleurFond(Qt::black)
{
    setObjectName(QStringLiteral("Grille95"));
    setFont(PoliceJeu(8.25, true));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    m_imageTitre = ImageJeu(QStringLiteral("titre"));
    m_fondLogo = ImageJeu(QStringLiteral("logo-tile"));
    jeu().DefinitLocale(m_dependances.locale);

    ConstruitFenetre();
    m_accessibilite = new AccessibiliteGrille95(*this);

    // Until the configuration is read: the width of the layout, with the keyboard.
    setFixedSize(TwipsVersPixels(LargeurClient), TwipsVersPixels(HauteurAvecClavier));
}

Grille95::~Grille95()
{
    // The mask is a window of its own, without a parent.
    delete m_cacheBureau;
}

void Grille95::ConstruitFenetre()
{
    // Made in this order: each region lies over the ones made before it.
    m_barre = new VueBarreCommandes(this);
    m_gauche = new VueColonneGauche(this);
    m_grille = new VueGrille(this);
    m_droite = new VueColonneDroite(this);
    m_clavier = new VueClavier(this);

    connect(m_barre, &VueBarreCommandes::Survol, this, &Grille95::SurvolBouton);
    connect(m_barre, &VueBarreCommandes::Clic, this, &Grille95::CommandeBouton);
    connect(m_gauche, &VueColonneGauche::Survol, this, &Grille95::EteintBouton);
    connect(m_grille, &VueGrille::Survol, this, &Grille95::EteintBouton);
    connect(m_droite, &VueColonneDroite::Survol, this, &Grille95::EteintBouton);
    ControleurJeu* c = m_controleur.get();
    connect(m_grille, &VueGrille::ClicSuivant, c, &ControleurJeu::ClicSuivant);
    // A press that types nothing (a key held down) is left unaccepted, so the
    // button does not take it either.
    connect(m_grille, &VueGrille::ToucheEnfoncee, c, [c](QKeyEvent* e) { e->setAccepted(c->ToucheEnfoncee(e)); });
    connect(m_grille, &VueGrille::ToucheRelachee, c, &ControleurJeu::ToucheRelachee);
    connect(m_droite, &VueColonneDroite::Bascule, this, &Grille95::BasculeReglage);
    connect(m_clavier, &VueClavier::SourisEnfoncee, c, &ControleurJeu::SourisEnfonceeTouche);
    connect(m_clavier, &VueClavier::SourisRelachee, c, &ControleurJeu::SourisRelacheeTouche);
    connect(&c->sequenceur(), &Sequenceur::Remplissage, m_gauche, &VueColonneGauche::ImageRemplissage);
    connect(&c->sequenceur(), &Sequenceur::FinRemplissage, m_gauche, &VueColonneGauche::FinRemplissage);

    // The focus holder, far above the window; it keeps the title picture.
    m_gameTitr = new ZoneFocus(this, this);
    m_gameTitr->setObjectName(QStringLiteral("GameTitr"));
    const QSize t = m_imageTitre.isNull() ? QSize(1, 1) : m_imageTitre.deviceIndependentSize().toSize();
    m_gameTitr->setGeometry(0, TwipsVersPixels(-10000), t.width(), t.height());
    m_gameTitr->setFocus();

    // F1: the help file at its contents, as the help command.
    auto* aide = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(aide, &QShortcut::activated, this, [this] { OuvreAide(); });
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

// --- Start-up -------------------------------------------------------------------------

bool Grille95::Demarre()
{
    // Keyboard tables and the start-up look of the game: no key counted, the
    // window visible, no high-score entry waiting.
    jeu().Initialise();
    m_etatMasque = EtatMasque();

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

    if (!ChoisitDictionnaire())
        return false;

    jeu().DemarreAnimation();
    Synchronise();
    if (m_reglages.SonsActifs == 1)
        m_sons->DemarreSonOuverture(m_reglages);
    RetireSablier();
    return true;
}

void Grille95::AppliqueConfiguration()
{
    const ResultatConfiguration lu = LitConfiguration(m_repertoire, m_theme.Chargeur(), m_dependances.locale);
    m_reglages = lu.reglages;

    m_couleurFond = CouleurWindows(static_cast<quint32>(m_reglages.MaxiJoueur));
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

int Grille95::MontreModal(QDialog& fenetre)
{
    if (m_dependances.montreModal)
        return m_dependances.montreModal(fenetre);
    return fenetre.exec();
}

void Grille95::FinProgramme(int code)
{
    m_termine = true;
    m_controleur->Arrete();
    RetireSablier();
    if (m_dependances.finProgramme)
        m_dependances.finProgramme(code);
    else
        QCoreApplication::exit(code);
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
    m_clavierVisible = m_reglages.Visiclavier == 1;
    setFixedHeight(TwipsVersPixels(m_clavierVisible ? HauteurAvecClavier : HauteurSansClavier));
    m_clavier->DefinitVisible(m_clavierVisible);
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
    move(gauche, haut);
}

// --- Languages ----------------------------------------------------------------------------

QString Grille95::Texte(int numero) const
{
    return TexteLangue(numero, m_reglages.langue());
}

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
    m_langueAppliquee = true;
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
    m_nomFichier = CheminDictionnaire(m_repertoire, longueur, langage);
    m_nomSCO = CheminScores(m_repertoire, longueur);

    const std::optional<TableScores> table = LitScores(m_nomSCO);
    if (!table) {
        MessageErreur(this, Texte(114), Texte(118));
        FinProgramme(1);
        return false;
    }
    m_scores = *table;
    std::array<qint64, 10> valeurs{};
    for (int i = 0; i < 10; ++i)
        valeurs[i] = m_scores.ValeurScore(i);
    jeu().DefinitScoresTable(valeurs);

    // The first load of the run is centred on the screen; later ones sit
    // 2030 twips right of the main window's left edge.
    ResultatLecture resultat = ResultatLecture::Ok;
    {
        Lecture lecture(m_nomFichier, longueur, m_reglages.langue(), m_dictionnaire, this);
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

// --- Command bar ----------------------------------------------------------------------------

void Grille95::SurvolBouton(int i)
{
    if (m_barre->Survole(i))
        SynchroniseBarre();
}

void Grille95::EteintBouton()
{
    if (m_barre->Eteint())
        SynchroniseBarre();
}

void Grille95::CommandeBouton(int i)
{
    if (i < 0 || i > 6 || m_termine || m_fermetureDemandee || jeu().SequenceEnCours() || !jeu().BoutonActif(i))
        return;
    if (i == 0) {
        const bool nouveauJeu = jeu().partie().Etat == EtatJeu::AucunePartie
                                || jeu().partie().Etat == EtatJeu::PartieFinie;
        jeu().CommandeNouveauOuArret();
        Synchronise();
        // A dictionary without a single word (a file whose header says 0)
        // cannot give a word: the game does not start and says why.
        if (nouveauJeu && !jeu().PeutTirerMot())
            MessageErreur(this, Texte(122), Texte(118));
        return;
    }
    // The button stays inset, repainted at once, while its window is open.
    m_boutonEnfonce = i;
    SynchroniseBarre();
    m_barre->Bouton(i)->repaint();
    switch (i) {
    case 1: CommandeReglages(); break;
    case 2: OuvreScores(); break;
    case 3: OuvreGestionMots(); break;
    case 4: OuvreSons(); break;
    case 5: OuvreApropos(); break;
    case 6: OuvreAide(); break;
    default: break;
    }
    m_boutonEnfonce = -1;
    if (m_termine)
        return;
    // Flat again: it rises when the mouse next moves over it.
    m_barre->Eteint();
    Synchronise();
}

void Grille95::CommandeReglages()
{
    const int nombreAvant = m_reglages.Nombre;
    const int langageAvant = m_reglages.Langage;
    MemoriseThemeAvantReglages();

    jeu().ArreteAnimation();
    Synchronise();
    OuvreReglages();
    ApresReglages(nombreAvant, langageAvant);
}

bool Grille95::ApresReglages(int nombreAvant, int langageAvant)
{
    jeu().DemarreAnimation();
    m_boutonEnfonce = -1;
    m_barre->Eteint();

    AppliqueLangue();

    // The settings window minimised the game to refresh the mask: back.
    if (m_etatMasque.FinReglages())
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

void Grille95::BasculeReglage(int k)
{
    if (k < 0 || k > 3 || m_termine || jeu().SequenceEnCours())
        return;
    jeu().BasculeReglage(k);
    // Rewritten after every click, also when the word-check toggle was
    // refused during a game. A file that cannot be written keeps its old
    // contents; the new value holds for this run, and the player is told
    // that it will not be kept, as by the settings window.
    Synchronise();
    if (!EcritConfiguration(m_repertoire, m_reglages, GuillemetsConfiguration::Commun))
        MessageErreur(this, TexteLangue(124, m_reglages.langue()), TexteLangue(118, m_reglages.langue()));
}

// --- Painting the game ---------------------------------------------------------------------------

void Grille95::SynchroniseBarre()
{
    m_barre->Montre(m_controleur->PartieMontree(), m_controleur->EcranMontre(), m_boutonEnfonce,
                    m_reglages.langue(), m_langueAppliquee);
}

void Grille95::Synchronise()
{
    m_controleur->Rafraichit();
}

void Grille95::Montre(const Ecran& e, const Partie& p)
{
    m_barre->Montre(p, e, m_boutonEnfonce, m_reglages.langue(), m_langueAppliquee);
    m_grille->Montre(e, p, m_couleurFond, m_reglages.langue(), m_langueAppliquee);
    m_clavier->Montre(e, m_clavierVisible);
    m_gauche->Montre(e, p);
    m_droite->Montre(e, m_reglages.MotExistant != 0, m_reglages.SonsActifs != 0);

    // Suivant takes the focus when it appears; otherwise the focus holder keeps it.
    const bool montreSuivant = e.SuivantVisible;
    if (montreSuivant && !m_suivantVisible)
        m_grille->Suivant()->setFocus();
    else if (!montreSuivant && focusWidget() != m_gameTitr && !AccessibiliteGrille95::GardeFocus(focusWidget()))
        m_gameTitr->setFocus();
    m_suivantVisible = montreSuivant;
    if (m_accessibilite)
        m_accessibilite->Suit(e, p);
}

// --- The outside world of the game in play ------------------------------------------------------

void Grille95::JoueSon(int evenement, std::function<void()> fin)
{
    m_sons->JoueSon(evenement, m_reglages, std::move(fin));
}

void Grille95::FenetrePas(const PasSequence& pas)
{
    switch (pas.type) {
    case PasSequence::Type::Felicitation: FeliciteBonus(); break;
    case PasSequence::Type::EntreeScore:
        // The finished game is painted before the name is asked.
        repaint();
        InsereScore();
        break;
    case PasSequence::Type::AnnonceReprise: AnnonceReprise(); break;
    case PasSequence::Type::PartieBloquee: SignalePartieBloquee(); break;
    default: break;
    }
}

int Grille95::AjoutMot(const QString& mot)
{
    return DemandeAjoutMot(this, m_dictionnaire, m_nomFichier, mot, m_reglages.langue(),
                           [this](QDialog& f) { return MontreModal(f); });
}

void Grille95::FeliciteBonus()
{
    Brelo brelo(m_reglages.langue(), this);
    MontreModal(brelo);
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
        if (avant != maintenant && !m_termine)
            m_controleur->EtatFenetreChange(maintenant);
        ApresRedimensionnement();
    }
}

void Grille95::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    ApresRedimensionnement();
}

void Grille95::ApresRedimensionnement()
{
    // The mask goes with a minimised game and comes back with it; the first
    // resize shows it with the game, unless the game starts minimised.
    switch (m_etatMasque.Redimensionnement(isMinimized(), m_reglages)) {
    case EtatMasque::Action::Montrer: MontreCacheBureau(); break;
    case EtatMasque::Action::Cacher: CacheCacheBureau(); break;
    case EtatMasque::Action::Rien: break;
    }
}

void Grille95::closeEvent(QCloseEvent* evenement)
{
    // Nothing is asked and nothing is saved: the closing sound, then the
    // theme's windows go and the program ends. A close asked while a
    // sequence plays drops the rest of it. The closing sound is cut after a
    // few seconds, so a long one never holds the window; until it ends the
    // window stays, painted, and a second close changes nothing.
    if (!m_fermetureDemandee) {
        m_fermetureDemandee = true;
        m_controleur->Ferme();
        m_sons->Abandonne();
        if (m_termine) {
            m_sonFermetureFini = true;
        } else {
            m_sons->JoueSon(SonFermeture, m_reglages, [this] {
                const bool attendue = !m_sonFermetureFini;
                m_sonFermetureFini = true;
                // Called from inside this handler when there is nothing to play.
                if (attendue && m_fermetureEnAttente)
                    QTimer::singleShot(0, this, [this] { close(); });
            }, k_plafondSonFermetureMs);
        }
    }
    if (!m_sonFermetureFini) {
        m_fermetureEnAttente = true;
        evenement->ignore();
        return;
    }
    FermeFenetresTheme();
    evenement->accept();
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
    EteintBouton();
    QWidget::mouseMoveEvent(evenement);
}

void Grille95::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_fondFenetre.isNull())
        p.drawTiledPixmap(rect(), m_fondFenetre);
    else
        p.fillRect(rect(), m_couleurFond);
}
