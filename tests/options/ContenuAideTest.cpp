// Help files replaced by hostile ones: a picture that never ends (/dev/zero),
// pictures from outside the game's folder, markup nested far deeper than the
// game's help. The viewer loads only what lies in the help's own folder, and
// refuses a page it could not lay out; the game's own help still shows whole.
#include "options/ui/OuvreAide.h"
#include "platform/BoitesMessagesSimulees.h"
#include "options/ContenuAide.h"
#include "options/ui/VisionneuseAide.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

// WriteOnly empties an existing file, so the same name can be rewritten from case to case. The
// file is closed on return, which puts the contents on disk before the viewer opens it. The
// function returns void because ASSERT_TRUE requires it.
void Ecrit(const QString& chemin, const QByteArray& contenu)
{
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(contenu);
}

// Repeats the opening markup, puts one word at the bottom, then repeats the closing markup. An
// empty ferme gives elements that are never closed.
QByteArray Imbrique(const QByteArray& ouvre, const QByteArray& ferme, int niveaux)
{
    QByteArray html = "<html><body>";
    for (int i = 0; i < niveaux; ++i)
        html += ouvre;
    html += "fond";
    for (int i = 0; i < niveaux; ++i)
        html += ferme;
    return html + "</body></html>";
}

QByteArray LitDonnees(const char* nom)
{
    QFile f(QStringLiteral(ZIRVO_SOURCE_DIR "/data/") + QLatin1String(nom));
    // An unreadable file gives an empty array, which the caller must check before measuring it.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(ContenuAide, PicturesComeOnlyFromTheHelpFolder)
{
    // Two separate folders: one plays the help's folder, the other a place the help must not
    // reach.
    QTemporaryDir ailleurs;
    QTemporaryDir dossier;
    // The size of 6 by 6 tells a picture really loaded from the one-pixel picture given for a
    // refused address.
    QImage rouge(6, 6, QImage::Format_RGB32);
    rouge.fill(Qt::red);
    ASSERT_TRUE(rouge.save(dossier.filePath("dedans.png")));
    ASSERT_TRUE(rouge.save(ailleurs.filePath("dehors.png")));
    // The link has its name inside the help folder and its target outside. It must be refused, so
    // the decision has to rest on the resolved path.
    ASSERT_TRUE(QFile::link(ailleurs.filePath("dehors.png"), dossier.filePath("lien.png")));

    const QString aide = dossier.filePath("zirvo2Kf");
    // The ways out of the folder are mixed with one valid picture, which must still be loaded.
    // Reading /dev/zero would never come to an end.
    Ecrit(aide, "<html><body><img src=\"/dev/zero\"><img src=\"dedans.png\">"
                "<img src=\"" + QFile::encodeName(ailleurs.filePath("dehors.png")) + "\">"
                "<img src=\"../" + QFile::encodeName(QFileInfo(ailleurs.path()).fileName()) + "/dehors.png\">"
                "<img src=\"lien.png\"><img src=\"http://exemple.org/x.png\"></body></html>");
    ASSERT_TRUE(AfficheAide(nullptr, aide, QString()));
    QTextDocument* document = VisionneuseAide::Instance()->Navigateur()->document();
    // Asks the document for the picture under the address written in the page, as the layout does.
    const auto image = [&](const QString& adresse) {
        return document->resource(QTextDocument::ImageResource, QUrl(adresse));
    };
    EXPECT_EQ(image("dedans.png").value<QImage>().size(), QSize(6, 6));
    for (const QString& refusee : {QStringLiteral("/dev/zero"), ailleurs.filePath("dehors.png"),
                                   QStringLiteral("lien.png"), QStringLiteral("http://exemple.org/x.png")})
        EXPECT_EQ(image(refusee).value<QImage>().size(), QSize(1, 1)) << refusee.toStdString();
    // The checks on their own.
    EXPECT_EQ(RessourceAideAutorisee(dossier.path(), QUrl("dedans.png")),
              QFileInfo(dossier.filePath("dedans.png")).canonicalFilePath());
    EXPECT_TRUE(RessourceAideAutorisee(dossier.path(), QUrl("file:///dev/zero")).isEmpty());
    // The same outside picture is tried as a bare path and then as a file address, since a page
    // can use either form.
    EXPECT_EQ(RessourceAideAutorisee(dossier.path(), QUrl(ailleurs.filePath("dehors.png"))), QString());
    EXPECT_EQ(RessourceAideAutorisee(dossier.path(), QUrl::fromLocalFile(ailleurs.filePath("dehors.png"))), QString());
    EXPECT_TRUE(RessourceAideAutorisee(dossier.path(), QUrl("../x/dehors.png")).isEmpty());
    // The viewer is reached through a shared instance, so it is closed before another test opens a
    // page.
    FermeAide();
}

TEST(ContenuAide, MarkupNestedBeyondOurHelpIsRefused)
{
    QTemporaryDir dossier;
    // Collects the message boxes in a list, which lets the test read the refusal without anyone to
    // press a button.
    BoitesMessagesSimulees boites;
    // The pairs at 4 and 5 tables and at 24 and 25 lists fix both limits exactly. Unclosed and
    // upper-case tags count as well, whereas tags within a comment do not: 100 divisions there are
    // accepted.
    const struct
    {
        const char* nom;
        QByteArray html;
        bool montre;
    } cas[] = {
        {"tables 4 deep", Imbrique("<table><tr><td>", "</td></tr></table>", 4), true},
        {"tables 5 deep", Imbrique("<table><tr><td>", "</td></tr></table>", 5), false},
        {"tables 3000 deep", Imbrique("<table><tr><td>", "</td></tr></table>", 3000), false},
        {"tables never closed", Imbrique("<TABLE><tr><td>", "", 40), false},
        {"lists 24 deep", Imbrique("<ul><li>", "</li></ul>", 24), true},
        {"lists 25 deep", Imbrique("<ul><li>", "</li></ul>", 25), false},
        {"divisions in a comment", "<!--" + Imbrique("<div>", "", 100) + "-->", true},
    };
    for (const auto& c : cas) {
        // This name goes with the language 1 passed to OuvreAide below.
        const QString chemin = dossier.filePath("zirvo2Ku");
        Ecrit(chemin, c.html);
        // The list is shared by the whole loop, so a refusal from the previous case must not be
        // counted for this one.
        boites.messages.clear();
        OuvreAide(nullptr, dossier.path(), 1);
        EXPECT_EQ(boites.messages.isEmpty(), c.montre) << c.nom;
        // The second test avoids indexing an empty list when the check above has failed.
        if (!c.montre && !boites.messages.isEmpty())
            EXPECT_EQ(boites.messages[0].texte, QStringLiteral("Cannot find HELP file !\nPlease re-initialize the game."));
        FermeAide();
    }
}

TEST(ContenuAide, TheGamesOwnHelpIsWellWithinTheLimits)
{
    for (const char* nom : {"zirvo2Kf", "zirvo2Ku"}) {
        const QByteArray html = LitDonnees(nom);
        ASSERT_FALSE(html.isEmpty()) << nom;
        const ImbricationHtml i = MesureImbrication(html);
        // Exact depths rather than upper bounds: a change to the shipped help that nests deeper
        // shows here before it gets near the limits.
        EXPECT_EQ(i.tables, 1) << nom;
        EXPECT_EQ(i.blocs, 1) << nom;
        EXPECT_TRUE(ImbricationAcceptable(i)) << nom;
    }
}
