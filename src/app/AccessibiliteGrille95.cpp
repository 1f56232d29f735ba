// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AccessibiliteGrille95.h"

#include "app/PanneauxAccessibles.h"
#include "app/VueBarreCommandes.h"
#include "app/VueClavier.h"
#include "app/VueColonneDroite.h"
#include "app/VueColonneGauche.h"
#include "app/VueGrille.h"
#include "game/Ecran.h"
#include "game/Partie.h"
#include "game/RaccourcisCommandes.h"
#include "platform/Panneau3D.h"
#include "storage/Reglages.h"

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
    // Lets clicks through and refuses the focus, so it never disturbs the control it surrounds; it
    // stays hidden until PlaceCadreFocus() shows it.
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
        // The two-pixel pen straddles the outline, so the rectangle is pulled inwards to keep it
        // from being clipped: a 40 by 20 widget gives one at (1, 1), 37 wide and 17 high.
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

// A null or hidden widget does not keep the focus, nor does one without the property, since a
// missing property reads as false. Construit() sets it on the command buttons and the quick
// toggles.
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

AccessibiliteGrille95::AccessibiliteGrille95(FenetreLue fenetre)
    : QObject(fenetre.vues.fenetre)
    , m_lue(std::move(fenetre))
    , m_fenetre(*m_lue.vues.fenetre)
{
    InstalleFabrique();
    // The window reads as a frame by its title, the input row as a text,
    // from the first question a reader asks.
    m_fenetre.setProperty(k_fenetre, TextesAccessibles::TitreParle(m_fenetre.windowTitle()));
    m_lue.vues.gameTitr->setProperty(k_saisie, QString());
    m_lue.vues.gameTitr->setProperty(k_curseur, 0);
    m_cadence = new QTimer(this);
    m_cadence->setSingleShot(true);
    m_cadence->setInterval(k_ecartAnnoncesMs);
    connect(m_cadence, &QTimer::timeout, this, &AccessibiliteGrille95::DitSuivante);
}

QString AccessibiliteGrille95::DerniereAnnonce() const
{
    return m_annonces ? m_annonces->accessibleName() : QString();
}

int AccessibiliteGrille95::Langue() const
{
    return m_lue.reglages.langue();
}

void AccessibiliteGrille95::Construit()
{
    m_construit = true;
    QWidget& f = m_fenetre;
    QWidget* saisie = m_lue.vues.gameTitr;
    QWidget* suivant = m_lue.vues.grille->Suivant();

    // Tab: the input row, the next-word button, the command buttons, the
    // quick toggles. Space or Enter press the control that has the focus.
    m_commandes = m_lue.vues.barre->OrdreTabulation() + m_lue.vues.droite->OrdreTabulation();
    QWidget* precedent = saisie;
    for (QWidget* w : m_lue.vues.grille->OrdreTabulation() + m_commandes) {
        QWidget::setTabOrder(precedent, w);
        precedent = w;
    }
    for (QWidget* w : m_commandes)
        w->installEventFilter(this);

    // Up goes into the attempt grid, from the input row or the next-word
    // button; the arrow keys walk its cells.
    saisie->installEventFilter(this);
    suivant->installEventFilter(this);
    for (int i = 0; i < 48; ++i)
        m_lue.vues.grille->CaseEssai(i)->installEventFilter(this);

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
        const TextesAccessibles t(Langue() == 1);
        Dit(t.TempsRestant(m_vueEnAttente.ecran, m_vueEnAttente.etat));
    });

    m_cadreFocus = new CadreFocus(&f);
    connect(qApp, &QApplication::focusChanged, this, [this] { PlaceCadreFocus(); });
}

void AccessibiliteGrille95::PoseRaccourcis(EtatJeu etat, int langue)
{
    // Alt and the letter of each command, the same in every state of the game.
    qDeleteAll(m_raccourcis);
    m_raccourcis.clear();
    for (int i = 0; i < 7; ++i) {
        Panneau3D* b = m_lue.vues.barre->Bouton(i);
        const QChar c = LettreCommande(i, etat, langue);
        const QString lettre = c.isNull() ? QString() : QString(c);
        b->setProperty(k_raccourci, lettre.isEmpty() ? QString() : QStringLiteral("Alt+") + lettre);
        if (lettre.isEmpty())
            continue;
        auto* raccourci = new QShortcut(QKeySequence(QStringLiteral("Alt+") + lettre), &m_fenetre);
        raccourci->setObjectName(QStringLiteral("RaccourciCommande"));
        connect(raccourci, &QShortcut::activated, this, [this, b] { Active(b); });
        m_raccourcis << raccourci;
    }
}

void AccessibiliteGrille95::Suit(const Ecran& e, const Partie& p)
{
    if (!m_construit)
        Construit();
    const int langue = Langue();
    const TextesAccessibles t(langue == 1);
    const int n = std::clamp(m_lue.lettres(), 5, 8);

    QString legendes;
    for (int i = 0; i < 7; ++i)
        legendes += m_lue.vues.barre->Bouton(i)->Texte() + QLatin1Char('|');
    if (langue != m_langue || legendes != m_legendes) {
        PoseRaccourcis(p.Etat, langue);
        NommeAccessible(m_annonces, m_annonces->accessibleName(), t.NomAnnonces());
        m_legendes = legendes;
    }

    // The window, by its title without the dashes a reader would say.
    m_fenetre.setProperty(k_fenetre, TextesAccessibles::TitreParle(m_fenetre.windowTitle()));

    // Each view names its own controls: the command buttons greyed exactly
    // as the bar shows them, the quick toggles checked or not.
    m_lue.vues.barre->NommePourLecteur(t);
    m_lue.vues.grille->NommePourLecteur(t, e, n);
    NommeAccessible(m_lue.vues.gameTitr, t.NomSaisie(), t.Saisie(e, n));
    SuitSaisie(e, n);
    m_lue.vues.gauche->NommePourLecteur(t, e, p, langue == 1);
    m_lue.vues.droite->NommePourLecteur(t, e);
    m_lue.vues.clavier->NommePourLecteur(t, e);

    // The window may paint several states in one turn of the event loop (the
    // game as it is, then the first step of the sequence that shows it in
    // turn): only the last one of the turn is what the player sees and hears.
    m_vueEnAttente = VueAccessible{e, p.Etat, n, p.EssaiCourant, p.Mot1};
    if (!m_comparaisonPrevue) {
        m_comparaisonPrevue = true;
        QTimer::singleShot(0, this, [this] {
            m_comparaisonPrevue = false;
            const int langue = Langue();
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
    QWidget* saisie = m_lue.vues.gameTitr;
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

// The common gate for keys and shortcuts. The toggles never receive k_inactif here, which reads as
// false, so they always pass.
void AccessibiliteGrille95::Active(QWidget* controle)
{
    if (!controle || controle->property(k_inactif).toBool())
        return;
    Declenche(controle);
}

void AccessibiliteGrille95::EntreDansGrille()
{
    m_retourGrille = m_fenetre.focusWidget();
    // The last row marked, where the player looks first.
    const VueAccessible& v = m_vueEnAttente;
    int rangee = std::clamp(v.essai, 0, k_rangees - 1);
    if (v.etat == EtatJeu::MotEnCours && rangee > 0)
        --rangee;
    m_lue.vues.grille->CaseEssai(rangee * 8)->setFocus(Qt::OtherFocusReason);
}

void AccessibiliteGrille95::QuitteGrille(QKeyEvent* touche)
{
    // Back where the player came from, unless it has gone (the next-word
    // button hides as the word starts): then the input row.
    QWidget* saisie = m_lue.vues.gameTitr;
    QWidget* suivant = m_lue.vues.grille->Suivant();
    QWidget* retour = m_retourGrille;
    if (!retour || !retour->isVisible() || retour == saisie)
        retour = suivant->isVisible() ? suivant : saisie;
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
    m_lue.vues.grille->CaseEssai(rangee * 8 + colonne)->setFocus(Qt::OtherFocusReason);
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
        if ((widget == m_lue.vues.gameTitr || widget == m_lue.vues.grille->Suivant()) && touche->key() == Qt::Key_Up
            && (touche->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            EntreDansGrille();
            return true;
        }
    }
    // The input row and the next-word button take every other key themselves.
    if (objet == m_lue.vues.gameTitr || objet == m_lue.vues.grille->Suivant() || objet->property(k_case).isValid())
        return QObject::eventFilter(objet, evenement);
    if (evenement->type() == QEvent::KeyPress) {
        auto* touche = static_cast<QKeyEvent*>(evenement);
        const int k = touche->key();
        if ((k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) && touche->modifiers() == Qt::NoModifier) {
            // During a game Enter validates and the stop button wants its own letter.
            if (m_lue.toucheCommande(static_cast<QWidget*>(objet), touche))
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
    // A window remembers its focus widget while inactive, hence the separate test that it is the
    // active one.
    QWidget* focus = m_fenetre.focusWidget();
    const bool montre = m_fenetre.isActiveWindow() && GardeFocus(focus);
    if (!montre) {
        m_cadreFocus->hide();
        return;
    }
    // The control may sit inside other panels, so its corner is converted to window coordinates.
    // One at (100, 50), 40 by 20, gets a frame at (98, 48), 44 by 24.
    const QRect r(focus->mapTo(&m_fenetre, QPoint(0, 0)), focus->size());
    m_cadreFocus->setGeometry(r.adjusted(-2, -2, 2, 2));
    // Raised each time, since a sibling created or raised later would cover it.
    m_cadreFocus->raise();
    m_cadreFocus->show();
}
