// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AccessibiliteGrille95.h"

#include "app/Grille95.h"
#include "app/PanneauxAccessibles.h"
#include "app/VueColonneDroite.h"
#include "app/VueColonneGauche.h"
#include "app/VueGrille.h"
#include "game/Ecran.h"
#include "game/Partie.h"
#include "game/RaccourcisCommandes.h"
#include "platform/Panneau3D.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <functional>

using namespace PanneauxAccessibles;

namespace {

// The gap between two notifications, so that each reaches the screen reader
// as a notification of its own, in order.
constexpr int k_ecartAnnoncesMs = 120;
// Notifications kept after they are shown: a reader asks for their name a
// moment later, and a busy one several seconds later.
constexpr int k_notificationsGardees = 16;

// The frame drawn around the control that has the keyboard focus: a black
// and a white dashed line, seen on any colour or picture of the game.
class CadreFocus : public QWidget
{
public:
    explicit CadreFocus(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("CadreFocus"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect r = rect().adjusted(1, 1, -2, -2);
        p.setPen(QPen(Qt::white, 2));
        p.drawRect(r);
        p.setPen(QPen(Qt::black, 2, Qt::DashLine));
        p.drawRect(r);
    }
};

} // namespace

void AccessibiliteGrille95::InstalleFabrique()
{
    static bool installee = false;
    if (!installee) {
        QAccessible::installFactory(&FabriqueAccessible);
        installee = true;
    }
}

bool AccessibiliteGrille95::GardeFocus(const QWidget* widget)
{
    return widget && widget->isVisible() && widget->property(k_garde).toBool();
}

void AccessibiliteGrille95::PrepareBusAccessibilite()
{
    // Qt looks at the accessibility bus's state once, as the program starts:
    // a screen reader started later turns it on, but Qt is not told, and the
    // game would stay unseen until it is started again. Joining the bus
    // whenever there is one (as the desktop's other programs do) lets the
    // reader find the game at any time; with nobody listening, nothing is
    // sent. A value the player set is kept.
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

AccessibiliteGrille95::AccessibiliteGrille95(Grille95& fenetre)
    : QObject(&fenetre)
    , m_fenetre(fenetre)
{
    InstalleFabrique();
    // The input row reads as a text from the first question a reader asks.
    if (QWidget* saisie = fenetre.GameTitr()) {
        saisie->setProperty(k_saisie, QString());
        saisie->setProperty(k_curseur, 0);
    }
    m_cadence = new QTimer(this);
    m_cadence->setSingleShot(true);
    m_cadence->setInterval(k_ecartAnnoncesMs);
    connect(m_cadence, &QTimer::timeout, this, &AccessibiliteGrille95::DitSuivante);
}

QString AccessibiliteGrille95::DerniereAnnonce() const
{
    return m_annonces ? m_annonces->accessibleName() : QString();
}

void AccessibiliteGrille95::Nomme(QWidget* w, const QString& nom, const QString& description)
{
    NommeAccessible(w, nom, description);
}

void AccessibiliteGrille95::Construit()
{
    m_construit = true;
    Grille95& f = m_fenetre;
    auto trouve = [&f](const QString& nom) { return f.findChild<QWidget*>(nom); };
    auto role = [](QWidget* w, QAccessible::Role r, bool feuille = true) {
        if (!w)
            return;
        w->setProperty(k_role, int(r));
        w->setProperty(k_feuille, feuille);
    };

    if (QWidget* barre = trouve(QStringLiteral("FondBout")))
        role(barre, QAccessible::ToolBar, false);
    QWidget* precedent = f.GameTitr();
    if (QWidget* suivant = f.Suivant()) {
        QWidget::setTabOrder(precedent, suivant);
        precedent = suivant;
    }
    for (int i = 0; i < 7; ++i) {
        Panneau3D* b = f.Bouton(i);
        m_bouton[i] = b;
        role(b, QAccessible::PushButton);
        b->setFocusPolicy(Qt::TabFocus);
        b->setProperty(k_garde, true);
        b->installEventFilter(this);
        DefinitAction(b, [b] { emit b->Clic(); });
        QWidget::setTabOrder(precedent, b);
        precedent = b;
    }

    // The two quick toggles: the panels that hold their pictures.
    const std::array<QString, 2> bascules{QStringLiteral("TitreFond(7)"), QStringLiteral("TitreFond(9)")};
    for (int j = 0; j < 2; ++j) {
        QWidget* w = trouve(bascules[j]);
        m_bascule[j] = w;
        if (!w)
            continue;
        // The word-check panel also holds the weight, read on its own.
        role(w, QAccessible::CheckBox, j == 1);
        w->setFocusPolicy(Qt::TabFocus);
        w->setProperty(k_garde, true);
        w->installEventFilter(this);
        // The picture on top is the one that takes the click.
        DefinitAction(w, [this, j] {
            const int bas = j == 0 ? 0 : 2;
            auto* dessus = m_fenetre.findChild<Panneau3D*>(QStringLiteral("Reg(%1)").arg(bas + 1));
            auto* dessous = m_fenetre.findChild<Panneau3D*>(QStringLiteral("Reg(%1)").arg(bas));
            Panneau3D* cible = dessus && dessus->isVisible() ? dessus : dessous;
            if (cible)
                emit cible->Clic();
        });
        QWidget::setTabOrder(precedent, w);
        precedent = w;
    }

    // Up goes into the attempt grid, from the input row or the next-word button.
    f.GameTitr()->installEventFilter(this);
    if (QWidget* suivant = f.Suivant())
        suivant->installEventFilter(this);
    role(f.Tektonik(), QAccessible::Table, false);
    f.Tektonik()->setProperty(k_essais, 5);
    for (int i = 0; i < 56; ++i) {
        QWidget* cellule = trouve(QStringLiteral("Relief(%1)").arg(i));
        role(cellule, QAccessible::Cell);
        if (cellule && i < 48) {
            cellule->setProperty(k_case, i);
            // Walked with the arrow keys; a repaint of the game leaves the focus there.
            cellule->setProperty(k_garde, true);
            cellule->installEventFilter(this);
        }
    }
    for (int k = 0; k < 25; ++k)
        role(trouve(QStringLiteral("Roue(%1)").arg(k)), QAccessible::Cell);
    for (const char* nom : {"Temps", "Score(1)", "VisuMots(1)", "VisuErreurs(1)", "VisuPoids", "Alerteur"})
        role(trouve(QString::fromLatin1(nom)), nom == QByteArray("Temps") ? QAccessible::ProgressBar : QAccessible::StaticText);
    for (int k = 1; k <= 30; ++k) {
        Panneau3D* touche = f.Key(k);
        if (!touche)
            continue;
        role(touche, QAccessible::Button);
        DefinitAction(touche, [touche] {
            emit touche->SourisEnfoncee(Qt::LeftButton, QPoint(1, 1));
            emit touche->SourisRelachee(Qt::LeftButton, QPoint(1, 1));
        });
    }

    // The ball grid as one region over its 25 cells; it neither paints nor takes a click.
    m_grilleBoules = new QWidget(&f);
    m_grilleBoules->setObjectName(QStringLiteral("GrilleBoules"));
    m_grilleBoules->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_grilleBoules->setFocusPolicy(Qt::NoFocus);
    if (QWidget* premiere = trouve(QStringLiteral("Roue(0)")))
        if (QWidget* derniere = trouve(QStringLiteral("Roue(24)")))
            m_grilleBoules->setGeometry(premiere->geometry().united(derniere->geometry()));
    role(m_grilleBoules, QAccessible::Table);
    m_grilleBoules->lower();
    m_grilleBoules->show();

    // The status object whose name changes carry the announcements; it lies
    // above the window, out of sight, as the focus holder.
    m_annonces = new QLabel(&f);
    m_annonces->setObjectName(QStringLiteral("Annonces"));
    m_annonces->setGeometry(0, -20000, 10, 10);
    m_annonces->setProperty(k_role, int(QAccessible::StatusBar));
    m_annonces->show();

    // Ctrl+T: the time left, said at once.
    auto* temps = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), &f);
    temps->setObjectName(QStringLiteral("RaccourciTemps"));
    connect(temps, &QShortcut::activated, this, [this] {
        const TextesAccessibles t(m_fenetre.reglages().langue() == 1);
        Dit(t.TempsRestant(m_vueEnAttente.ecran, m_vueEnAttente.etat));
    });

    m_cadreFocus = new CadreFocus(&f);
    connect(qApp, &QApplication::focusChanged, this, [this] { PlaceCadreFocus(); });
}

void AccessibiliteGrille95::NommeFixes(const TextesAccessibles& t, EtatJeu etat)
{
    Grille95& f = m_fenetre;
    Nomme(f.findChild<QWidget*>(QStringLiteral("FondBout")), t.NomBarre());
    Nomme(f.Tektonik(), t.NomGrille());
    Nomme(m_annonces, m_annonces->accessibleName(), t.NomAnnonces());

    // Alt and the letter of each command, the same in every state of the game.
    for (QShortcut* ancien : f.findChildren<QShortcut*>(QStringLiteral("RaccourciCommande")))
        delete ancien;
    for (int i = 0; i < 7; ++i) {
        Panneau3D* b = m_bouton[i];
        const QChar c = LettreCommande(i, etat, f.reglages().langue());
        const QString lettre = c.isNull() ? QString() : QString(c);
        b->setProperty("zirvoRaccourci", lettre.isEmpty() ? QString() : QStringLiteral("Alt+") + lettre);
        if (lettre.isEmpty())
            continue;
        auto* raccourci = new QShortcut(QKeySequence(QStringLiteral("Alt+") + lettre), &f);
        raccourci->setObjectName(QStringLiteral("RaccourciCommande"));
        connect(raccourci, &QShortcut::activated, this, [this, b] { Active(b); });
    }
}

void AccessibiliteGrille95::Suit(const Ecran& e, const Partie& p)
{
    if (!m_construit)
        Construit();
    Grille95& f = m_fenetre;
    const int langue = f.reglages().langue();
    const TextesAccessibles t(langue == 1);
    const int n = std::clamp(f.FinLigne()[0] + 1, 5, 8);

    QString legendes;
    for (Panneau3D* b : m_bouton)
        legendes += b->Texte() + QLatin1Char('|');
    if (langue != m_langue || legendes != m_legendes) {
        NommeFixes(t, p.Etat);
        m_legendes = legendes;
    }

    // The window, by its title without the dashes a reader would say.
    f.setProperty(k_fenetre, TextesAccessibles::TitreParle(f.windowTitle()));

    // Command buttons: their caption, greyed or not as the player sees them:
    // by the rule the command bar greys them with, for the state it shows.
    for (int i = 0; i < int(m_bouton.size()); ++i) {
        Panneau3D* b = m_bouton[size_t(i)];
        const bool inactif = !Jeu::BoutonActif(p.Etat, i);
        b->setProperty(k_inactif, inactif);
        Nomme(b, t.LegendeParlee(b->Texte()), inactif ? t.BoutonIndisponible() : QString());
    }
    if (QPushButton* suivant = f.Suivant())
        Nomme(suivant, t.LegendeParlee(suivant->text()));
    // The quick toggles: their names; the reader says checked or not.
    const bool motExistant = f.reglages().MotExistant != 0;
    const bool sons = f.reglages().SonsActifs != 0;
    if (m_bascule[0]) {
        m_bascule[0]->setProperty(k_coche, motExistant);
        Nomme(m_bascule[0], t.ControleMot());
    }
    if (m_bascule[1]) {
        m_bascule[1]->setProperty(k_coche, sons);
        Nomme(m_bascule[1], t.SonsActifs());
    }

    // The attempt grid, row by row, and the input row.
    if (f.Tektonik()->property(k_essais).toInt() != n) {
        // Its columns follow the word's length: a screen reader reads the table again.
        f.Tektonik()->setProperty(k_essais, n);
        if (QAccessible::isActive()) {
            QAccessibleTableModelChangeEvent changement(f.Tektonik(), QAccessibleTableModelChangeEvent::ModelReset);
            QAccessible::updateAccessibility(&changement);
        }
    }
    QStringList lignes;
    for (int r = 0; r < k_rangees; ++r)
        lignes << t.Ligne(e, r, n);
    f.Tektonik()->setProperty(k_ligne, lignes);
    // Each view names its own controls.
    f.m_grille->NommePourLecteur(t, e, n);
    Nomme(f.GameTitr(), t.NomSaisie(), t.Saisie(e, n));
    SuitSaisie(e, n);

    // Panels with their values.
    f.m_gauche->NommePourLecteur(t, e, p, langue == 1);
    f.m_droite->NommePourLecteur(t, e);
    Nomme(m_grilleBoules, t.GrilleBoules(e));
    for (int k = 1; k <= 30; ++k)
        if (Panneau3D* touche = f.Key(k))
            Nomme(touche, t.Touche(k, e.LegendeTouche[k], e.IndiceTouche[size_t(k)]), t.NomClavier());

    // The window may paint several states in one turn of the event loop (the
    // game as it is, then the first step of the sequence that shows it in
    // turn): only the last one of the turn is what the player sees and hears.
    m_vueEnAttente = VueAccessible{e, p.Etat, n, p.EssaiCourant, p.Mot1};
    if (!m_comparaisonPrevue) {
        m_comparaisonPrevue = true;
        QTimer::singleShot(0, this, [this] {
            m_comparaisonPrevue = false;
            const int langue = m_fenetre.reglages().langue();
            if (m_vueConnue && langue == m_langueAnnonces)
                Annonce(TextesAccessibles(langue == 1).Annonces(m_vue, m_vueEnAttente));
            m_vue = m_vueEnAttente;
            m_vueConnue = true;
            m_langueAnnonces = langue;
        });
    }
    m_langue = langue;
    PlaceCadreFocus();
}

void AccessibiliteGrille95::SuitSaisie(const Ecran& e, int n)
{
    QString lettres;
    for (int c = 0; c < n; ++c)
        lettres += e.Saisie[c].lettre;
    if (lettres == m_saisie)
        return;
    const QString avant = m_saisie;
    m_saisie = lettres;
    QWidget* saisie = m_fenetre.GameTitr();
    saisie->setProperty(k_saisie, lettres);
    saisie->setProperty(k_curseur, int(lettres.size()));
    if (!QAccessible::isActive())
        return;
    // What changed, as a text field tells it: letters typed at the end,
    // letters erased from the end, or the row made anew.
    if (lettres.startsWith(avant)) {
        QAccessibleTextInsertEvent ajout(saisie, int(avant.size()), lettres.mid(avant.size()));
        QAccessible::updateAccessibility(&ajout);
    } else if (avant.startsWith(lettres)) {
        QAccessibleTextRemoveEvent retrait(saisie, int(lettres.size()), avant.mid(lettres.size()));
        QAccessible::updateAccessibility(&retrait);
    } else {
        QAccessibleTextUpdateEvent remplacement(saisie, 0, avant, lettres);
        QAccessible::updateAccessibility(&remplacement);
    }
    QAccessibleTextCursorEvent curseur(saisie, int(lettres.size()));
    QAccessible::updateAccessibility(&curseur);
}

void AccessibiliteGrille95::Annonce(const QStringList& annonces)
{
    if (annonces.isEmpty())
        return;
    QStringList phrases;
    for (QString a : annonces) {
        if (!a.endsWith(QLatin1Char('!')) && !a.endsWith(QLatin1Char('.')))
            a += QLatin1Char('.');
        phrases << a;
    }
    Dit(phrases.join(QLatin1Char(' ')));
}

void AccessibiliteGrille95::Dit(const QString& texte)
{
    if (texte.isEmpty())
        return;
    m_file << texte;
    if (!m_cadence->isActive())
        DitSuivante();
}

void AccessibiliteGrille95::DitSuivante()
{
    if (m_file.isEmpty() || !m_annonces)
        return;
    const QString texte = m_file.takeFirst();
    // The status bar keeps the last one, for the reader's "read status bar".
    m_annonces->setAccessibleName(texte);

    // A notification of its own, named before it is shown: a reader speaks a
    // notification as it appears, with the name it has then. Out of sight,
    // above the window, as the focus holder.
    auto* notification = new QWidget(&m_fenetre);
    notification->setObjectName(QStringLiteral("Annonce"));
    notification->setProperty(k_role, int(QAccessible::Notification));
    notification->setAttribute(Qt::WA_TransparentForMouseEvents);
    notification->setFocusPolicy(Qt::NoFocus);
    notification->setGeometry(0, -20000, 10, 10);
    notification->setAccessibleName(texte);
    notification->show();
    m_notifications << notification;
    while (m_notifications.size() > k_notificationsGardees) {
        if (QWidget* ancienne = m_notifications.takeFirst())
            ancienne->deleteLater();
    }
    m_cadence->start();
}

void AccessibiliteGrille95::Active(QWidget* controle)
{
    if (!controle || controle->property(k_inactif).toBool())
        return;
    Declenche(controle);
}

void AccessibiliteGrille95::EntreDansGrille()
{
    Grille95& f = m_fenetre;
    m_retourGrille = f.focusWidget();
    // The last row marked, where the player looks first.
    const VueAccessible& v = m_vueEnAttente;
    int rangee = std::clamp(v.essai, 0, k_rangees - 1);
    if (v.etat == EtatJeu::MotEnCours && rangee > 0)
        --rangee;
    if (QWidget* cellule = f.findChild<QWidget*>(QStringLiteral("Relief(%1)").arg(rangee * 8)))
        cellule->setFocus(Qt::OtherFocusReason);
}

void AccessibiliteGrille95::QuitteGrille(QKeyEvent* touche)
{
    Grille95& f = m_fenetre;
    // Back where the player came from, unless it has gone (the next-word
    // button hides as the word starts): then the input row.
    QWidget* retour = m_retourGrille;
    if (!retour || !retour->isVisible() || retour == f.GameTitr())
        retour = f.Suivant() && f.Suivant()->isVisible() ? static_cast<QWidget*>(f.Suivant()) : f.GameTitr();
    m_retourGrille = nullptr;
    retour->setFocus(Qt::OtherFocusReason);
    if (touche) {
        QKeyEvent copie(touche->type(), touche->key(), touche->modifiers(), touche->nativeScanCode(),
                        touche->nativeVirtualKey(), touche->nativeModifiers(), touche->text(), touche->isAutoRepeat(),
                        touche->count());
        QCoreApplication::sendEvent(retour, &copie);
    }
}

bool AccessibiliteGrille95::ToucheCellule(QWidget* cellule, QKeyEvent* touche)
{
    const int indice = cellule->property(k_case).toInt();
    const int n = std::clamp(m_vueEnAttente.nombre, 5, 8);
    int rangee = indice / 8;
    int colonne = indice % 8;
    if (touche->modifiers() & ~(Qt::KeypadModifier)) {
        QuitteGrille(touche);
        return true;
    }
    switch (touche->key()) {
    case Qt::Key_Left: colonne = std::max(0, colonne - 1); break;
    case Qt::Key_Right: colonne = std::min(n - 1, colonne + 1); break;
    case Qt::Key_Up: rangee = std::max(0, rangee - 1); break;
    case Qt::Key_Down:
        if (rangee == k_rangees - 1) {
            QuitteGrille(nullptr);
            return true;
        }
        ++rangee;
        break;
    case Qt::Key_Home: colonne = 0; break;
    case Qt::Key_End: colonne = n - 1; break;
    case Qt::Key_Escape: QuitteGrille(nullptr); return true;
    default:
        // A letter, Enter, Backspace...: back to the input row, which takes it.
        QuitteGrille(touche);
        return true;
    }
    if (QWidget* cible = m_fenetre.findChild<QWidget*>(QStringLiteral("Relief(%1)").arg(rangee * 8 + colonne)))
        cible->setFocus(Qt::OtherFocusReason);
    return true;
}

bool AccessibiliteGrille95::eventFilter(QObject* objet, QEvent* evenement)
{
    // Only keys: the window, as it goes, still sends its children other
    // events, when it is no longer a game window to ask anything of.
    if (evenement->type() != QEvent::KeyPress && evenement->type() != QEvent::KeyRelease)
        return QObject::eventFilter(objet, evenement);
    if (evenement->type() == QEvent::KeyPress) {
        auto* touche = static_cast<QKeyEvent*>(evenement);
        auto* widget = static_cast<QWidget*>(objet);
        if (widget->property(k_case).isValid())
            return ToucheCellule(widget, touche);
        if ((widget == m_fenetre.GameTitr() || widget == m_fenetre.Suivant()) && touche->key() == Qt::Key_Up
            && (touche->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            EntreDansGrille();
            return true;
        }
    }
    // The input row and the next-word button take every other key themselves.
    if (objet == m_fenetre.GameTitr() || objet == m_fenetre.Suivant() || objet->property(k_case).isValid())
        return QObject::eventFilter(objet, evenement);
    if (evenement->type() == QEvent::KeyPress) {
        auto* touche = static_cast<QKeyEvent*>(evenement);
        const int k = touche->key();
        if ((k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) && touche->modifiers() == Qt::NoModifier) {
            // During a game Enter validates and the stop button wants its own letter.
            if (m_fenetre.ToucheCommandeAuJeu(static_cast<QWidget*>(objet), touche))
                return true;
            if (!touche->isAutoRepeat())
                Active(static_cast<QWidget*>(objet));
            return true;
        }
    } else if (evenement->type() == QEvent::KeyRelease) {
        const int k = static_cast<QKeyEvent*>(evenement)->key();
        if (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter)
            return true;
    }
    return QObject::eventFilter(objet, evenement);
}

void AccessibiliteGrille95::PlaceCadreFocus()
{
    if (!m_cadreFocus)
        return;
    QWidget* focus = m_fenetre.focusWidget();
    const bool montre = m_fenetre.isActiveWindow() && GardeFocus(focus);
    if (!montre) {
        m_cadreFocus->hide();
        return;
    }
    const QRect r(focus->mapTo(&m_fenetre, QPoint(0, 0)), focus->size());
    m_cadreFocus->setGeometry(r.adjusted(-2, -2, 2, 2));
    m_cadreFocus->raise();
    m_cadreFocus->show();
}
