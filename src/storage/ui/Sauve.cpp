// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ui/Sauve.h"

#include "platform/Mnemoniques.h"
#include "platform/ImageJeu.h"
#include "platform/PoliceJeu.h"
#include "platform/Twips.h"
#include "resources/Textes.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

// The three buttons share one row and one size (top 2280, 1095 by 375 twips), so only the left
// edge is passed in. The button is a child of `parent`, which owns and deletes it.
QPushButton* Bouton(QWidget* parent, const QString& nom, const QString& texte, int gauche)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    PlaceTwips(b, gauche, 2280, 1095, 375);
    return b;
}

} // namespace

Sauve::Sauve(Mode mode, int langage, const QPixmap& titre, QWidget* parent)
    : DialogueJeu(parent, Largeur, Hauteur)
{
    setObjectName(QStringLiteral("Sauve"));
    setFont(PoliceJeu(8.25, true));
    const bool question = mode == Mode::Question;
    setWindowTitle(TexteLangue(question ? IdTexte::EnregistrementPartie : IdTexte::LecturePartie, langage));

    // The title picture on the left, no wider than the room left of the text.
    m_picture1 = new QLabel(this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    // A null `titre`, which is the default argument, falls back to the stock picture.
    QPixmap image = titre.isNull() ? ImageJeu(QStringLiteral("titre")) : titre;
    // The message starts at 2400 and the picture at 240; with a 120 gap between them, 2040 twips
    // remain for the picture.
    const int largeurMax = TwipsVersPixels(2400 - 240 - 120);
    // Only a picture that is too wide is scaled, keeping its proportions; a narrower one keeps its
    // own size.
    if (!image.isNull() && image.width() > largeurMax)
        image = image.scaledToWidth(largeurMax, Qt::SmoothTransformation);
    m_picture1->setPixmap(image);
    m_picture1->adjustSize();
    DeplaceTwips(m_picture1, 240, 240);

    m_picture2 = new QLabel(this);
    m_picture2->setObjectName(QStringLiteral("Picture2"));
    const QIcon icone = style()->standardIcon(question ? QStyle::SP_MessageBoxQuestion
                                                       : QStyle::SP_MessageBoxInformation);
    m_picture2->setPixmap(icone.pixmap(32, 32));
    PlaceTwips(m_picture2, 3360, 240, 480, 480);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("Message"));
    m_message->setFont(PoliceJeu(9.75, false));
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(m_message, 2400, 1080, 2535, 855);
    // The line break is fixed here; word wrap only acts on a line too long for the label.
    m_message->setText(question ? TexteLangue(IdTexte::QuestionEnregistrerLigne1, langage) + QLatin1Char('\n')
                                      + TexteLangue(IdTexte::QuestionEnregistrerLigne2, langage)
                                : TexteLangue(IdTexte::RepriseLigne1, langage) + QLatin1Char('\n')
                                      + TexteLangue(IdTexte::RepriseLigne2, langage));

    m_oui = Bouton(this, QStringLiteral("Oui"), TexteLangue(IdTexte::Oui, langage), 2280);
    m_non = Bouton(this, QStringLiteral("Non"), TexteLangue(IdTexte::Non, langage), 3720);
    m_ok = Bouton(this, QStringLiteral("OK"), QStringLiteral("OK"), 2880);
    // All three buttons exist in both modes, so their accessors never return null, but only one
    // set may show: OK spans 2880 to 3975 and would overlap both Oui (2280 to 3375) and Non (from
    // 3720).
    m_oui->setVisible(question);
    m_non->setVisible(question);
    m_ok->setVisible(!question);

    // The answer is stored before the window ends, so it is ready when the caller reads it. This
    // is the one place that sets it to true: ending the window in another way counts as Non.
    connect(m_oui, &QPushButton::clicked, this, [this] {
        m_reponse = true;
        Termine(QDialog::Accepted);
    });
    connect(m_non, &QPushButton::clicked, this, [this] {
        m_reponse = false;
        Termine(QDialog::Rejected);
    });
    connect(m_ok, &QPushButton::clicked, this, [this] { Termine(QDialog::Accepted); });
    DefinitBoutonFocus(question ? m_oui : m_ok);
    // OK is hidden in this mode but still a child of the dialog, so it must not remain the default
    // button that Enter presses.
    if (question)
        m_ok->setDefault(false);

    PlaceSurEcran();
    // Alt and a letter of each caption presses its button.
    PoseMnemoniques(this);
}

// The answer comes from Reponse(), read while the window is still alive on the stack; the dialog's
// result code is not used.
bool DemandeSauvegardePartie(QWidget* parent, int langage, const QPixmap& titre, const MontreFenetre& montre)
{
    Sauve sauve(Sauve::Mode::Question, langage, titre, parent);
    MontreFenetreModale(sauve, montre);
    return sauve.Reponse();
}

void AnnonceReprisePartie(QWidget* parent, int langage, const QPixmap& titre, const MontreFenetre& montre)
{
    Sauve sauve(Sauve::Mode::Avis, langage, titre, parent);
    MontreFenetreModale(sauve, montre);
}
