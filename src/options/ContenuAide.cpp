// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/ContenuAide.h"

#include <QDir>
#include <QFileInfo>

#include <QList>

#include <algorithm>
#include <cctype>
#include <initializer_list>

namespace {

// Measures how deeply nested and how large an HTML help page is, and decides which files such a
// page may load. MesureImbrication runs a LecteurHtml once over the bytes. The reader keeps a
// stack of open elements with running counters, and records their peaks in an ImbricationHtml.
// ImbricationAcceptable compares those peaks with the limits, and the reader also calls it at each
// step to stop early. RessourceAideAutorisee works apart from this and returns a resolved path
// inside the help folder, or an empty string.
bool Parmi(const QByteArray& nom, std::initializer_list<const char*> noms)
{
    return std::any_of(noms.begin(), noms.end(), [&](const char* n) { return nom == n; });
}

// Elements that hold nothing and have no end tag.
bool EstVide(const QByteArray& nom)
{
    return Parmi(nom, {"img", "br", "hr", "meta", "link", "input", "col", "area", "base", "wbr", "param",
                       "source", "embed", "basefont", "frame", "isindex", "track"});
}

// Elements whose content is text up to their own end tag.
bool EstTexteBrut(const QByteArray& nom)
{
    return Parmi(nom, {"style", "script", "title", "textarea", "xmp"});
}

// Ouvre adds to the block count and Retire takes from it by this same test. They must keep sharing
// it, or the count would drift.
bool EstBloc(const QByteArray& nom)
{
    return Parmi(nom, {"table", "ul", "ol", "dl", "div", "blockquote"});
}

// Elements that begin a new block of text, so end the paragraph before them
// (a line break does not: it stays in its paragraph, which is laid out whole).
bool CoupeParagraphe(const QByteArray& nom)
{
    return EstBloc(nom)
        || Parmi(nom, {"p", "hr", "li", "dt", "dd", "tr", "td", "th", "h1", "h2", "h3", "h4", "h5", "h6",
                       "pre", "body", "html", "center", "caption", "thead", "tbody", "tfoot"});
}

// The open element a new `nom` closes first, as an HTML reader does, looked
// for down the open elements until one it cannot close across.
struct FermetureImplicite
{
    std::initializer_list<const char*> ferme;  // what it closes
    std::initializer_list<const char*> limite; // what it never closes across
};

// Returns null for an element that closes nothing by itself. The rules are static, so the returned
// pointer stays valid after the call.
const FermetureImplicite* FermeturePour(const QByteArray& nom)
{
    // In a cell, a new paragraph closes one opened in that cell, but the search stops at "td" and
    // leaves a paragraph outside the table open.
    static const FermetureImplicite paragraphe{{"p"}, {"div", "td", "th", "li", "blockquote", "body", "table"}};
    static const FermetureImplicite item{{"li"}, {"ul", "ol"}};
    static const FermetureImplicite definition{{"dt", "dd"}, {"dl"}};
    static const FermetureImplicite rangee{{"tr", "td", "th"}, {"table", "thead", "tbody", "tfoot"}};
    static const FermetureImplicite cellule{{"td", "th"}, {"tr", "table"}};
    if (Parmi(nom, {"p", "div", "ul", "ol", "dl", "table", "blockquote", "pre", "hr", "h1", "h2", "h3", "h4",
                    "h5", "h6"}))
        return &paragraphe;
    if (nom == "li")
        return &item;
    if (nom == "dt" || nom == "dd")
        return &definition;
    if (nom == "tr")
        return &rangee;
    if (nom == "td" || nom == "th")
        return &cellule;
    return nullptr;
}

// Digits count too, for names such as "h1". The cast is needed because isalnum is undefined for
// negative values, which bytes above 127 can be in a plain char.
bool EstLettre(char c)
{
    return std::isalnum(static_cast<unsigned char>(c));
}

class LecteurHtml
{
public:
    explicit LecteurHtml(const QByteArray& html)
        : m_html(html)
        , m_n(html.size())
    {
    }

    ImbricationHtml Lit()
    {
        // The limits are tested before every step, so reading stops soon after one is passed,
        // however long the page is.
        while (m_i < m_n && !Depasse()) {
            const char c = m_html.at(m_i);
            if (c == '<' && m_i + 1 < m_n) {
                const char d = m_html.at(m_i + 1);
                // Comments are tested before other "<!" forms, since they may contain '>' and end
                // only at "-->". One that is never closed takes the rest of the page.
                if (m_html.mid(m_i, 4) == "<!--") {
                    const qsizetype fin = m_html.indexOf("-->", m_i + 4);
                    m_i = fin < 0 ? m_n : fin + 3;
                    continue;
                }
                if (d == '!' || d == '?') {
                    const qsizetype fin = m_html.indexOf('>', m_i + 2);
                    m_i = fin < 0 ? m_n : fin + 1;
                    continue;
                }
                // A "</" with no letter or digit after it is not a tag and is counted as text
                // below.
                if (d == '/' && m_i + 2 < m_n && EstLettre(m_html.at(m_i + 2))) {
                    m_i += 2;
                    Ferme(LitNom());
                    const qsizetype fin = m_html.indexOf('>', m_i);
                    m_i = fin < 0 ? m_n : fin + 1;
                    continue;
                }
                if (EstLettre(d)) {
                    ++m_i;
                    const QByteArray nom = LitNom();
                    // Must run before Ouvre, which needs to know whether the tag closed itself,
                    // and it also moves past the '>'.
                    const bool fermeeSurPlace = LitAttributs();
                    Ouvre(nom, fermeeSurPlace);
                    if (EstTexteBrut(nom) && !fermeeSurPlace)
                        SauteTexteBrut(nom);
                    continue;
                }
            }
            // Text: a line end breaks the paragraph only in preformatted text.
            if (c == '\n' && m_pre > 0)
                m_paragraphe = 0;
            else
                m_mesure.paragraphe = std::max(m_mesure.paragraphe, ++m_paragraphe);
            ++m_i;
        }
        // True when a limit stopped the loop before the end. If the limit is passed by the very
        // last tag, this stays false, but the measures still show the excess.
        m_mesure.coupe = m_i < m_n;
        return m_mesure;
    }

private:
    bool Depasse() const { return !ImbricationAcceptable(m_mesure); }

    QByteArray LitNom()
    {
        QByteArray nom;
        while (m_i < m_n && EstLettre(m_html.at(m_i))) {
            // Only 16 characters are kept, while the position still moves past the whole name.
            // Lower case lets the names match the lists above.
            if (nom.size() < 16)
                nom += char(std::tolower(static_cast<unsigned char>(m_html.at(m_i))));
            ++m_i;
        }
        return nom;
    }

    // The attributes up to the tag's '>', quoted values whole. True when the
    // tag closes itself ("/>").
    bool LitAttributs()
    {
        bool fermee = false;
        while (m_i < m_n) {
            const char c = m_html.at(m_i);
            if (c == '>') {
                ++m_i;
                return fermee;
            }
            // A '>' inside quotes does not end the tag. A quote that is never closed takes the
            // rest of the page.
            if (c == '"' || c == '\'') {
                const qsizetype fin = m_html.indexOf(c, m_i + 1);
                m_i = fin < 0 ? m_n : fin + 1;
                fermee = false;
                continue;
            }
            // Holds only for a slash right before '>': "<br/>" closes itself, while in "<br / >"
            // the space resets it.
            fermee = c == '/';
            ++m_i;
        }
        return false;
    }

    // Looks for the end tag in any letter case and stops on its "</", so that Lit reads it as
    // usual and Ferme takes the element off the stack. With no end tag, the rest of the page is
    // skipped.
    void SauteTexteBrut(const QByteArray& nom)
    {
        const QByteArray fin = "</" + nom;
        qsizetype j = m_i;
        for (;;) {
            j = m_html.indexOf("</", j);
            if (j < 0 || m_html.mid(j, fin.size()).toLower() == fin)
                break;
            j += 2;
        }
        m_i = j < 0 ? m_n : j;
    }

    void Ouvre(const QByteArray& nom, bool fermeeSurPlace)
    {
        // Counted before the early return, so elements without content count towards the total as
        // well.
        ++m_mesure.elements;
        if (CoupeParagraphe(nom))
            m_paragraphe = 0;
        if (nom == "img")
            ++m_mesure.images;
        if (EstVide(nom) || fermeeSurPlace)
            return;
        // Done before the new element is added, so unclosed siblings do not pile up: in
        // "<ul><li>a<li>b" the second item replaces the first and the depth stays 2.
        if (const FermetureImplicite* f = FermeturePour(nom)) {
            for (qsizetype k = m_ouverts.size() - 1; k >= 0; --k) {
                const QByteArray& ouvert = m_ouverts[k];
                if (Parmi(ouvert, f->limite))
                    break;
                if (Parmi(ouvert, f->ferme)) {
                    Retire(k);
                    break;
                }
            }
        }
        m_ouverts.append(nom);
        if (nom == "table")
            ++m_tables;
        if (EstBloc(nom))
            ++m_blocs;
        if (nom == "pre")
            ++m_pre;
        // Peaks are taken after the element is added, and do not go down when Retire lowers the
        // running counts.
        m_mesure.profondeur = std::max(m_mesure.profondeur, int(m_ouverts.size()));
        m_mesure.tables = std::max(m_mesure.tables, m_tables);
        m_mesure.blocs = std::max(m_mesure.blocs, m_blocs);
    }

    void Ferme(const QByteArray& nom)
    {
        if (CoupeParagraphe(nom))
            m_paragraphe = 0;
        // An end tag with no element of its name open closes nothing.
        for (qsizetype k = m_ouverts.size() - 1; k >= 0; --k) {
            if (m_ouverts[k] == nom) {
                Retire(k);
                return;
            }
        }
    }

    // Closes the open element `k` and every one opened inside it.
    void Retire(qsizetype k)
    {
        // The counters are updated before removeLast, which ends the life of the element `nom`
        // refers to.
        while (m_ouverts.size() > k) {
            const QByteArray& nom = m_ouverts.last();
            if (nom == "table")
                --m_tables;
            if (EstBloc(nom))
                --m_blocs;
            if (nom == "pre")
                --m_pre;
            m_ouverts.removeLast();
        }
    }

    // A reference, not a copy: the bytes must outlive the reader.
    const QByteArray& m_html;
    const qsizetype m_n;
    qsizetype m_i = 0;
    QList<QByteArray> m_ouverts;
    int m_tables = 0;
    int m_blocs = 0;
    int m_pre = 0;
    // Bytes of text since the last break. Tags and skipped raw text are not counted.
    qsizetype m_paragraphe = 0;
    ImbricationHtml m_mesure;
};

} // namespace

ImbricationHtml MesureImbrication(const QByteArray& html)
{
    return LecteurHtml(html).Lit();
}

bool ImbricationAcceptable(const ImbricationHtml& i)
{
    // A value equal to its limit is still accepted. `coupe` is not looked at.
    return i.tables <= k_tablesImbriqueesMaxi && i.blocs <= k_blocsImbriquesMaxi
        && i.profondeur <= k_elementsImbriquesMaxi && i.elements <= k_elementsAideMaxi
        && i.images <= k_imagesAideMaxi && i.paragraphe <= k_paragrapheAideMaxi;
}

QString RessourceAideAutorisee(const QString& dossier, const QUrl& adresse)
{
    if (!adresse.isValid() || dossier.isEmpty())
        return QString();
    QString chemin;
    // Only a local file or an address without a scheme goes on from here.
    if (adresse.isLocalFile())
        chemin = adresse.toLocalFile();
    else if (adresse.scheme().isEmpty())
        chemin = adresse.path();
    else
        return QString(); // no network, no resource of the program
    if (chemin.isEmpty())
        return QString();
    // Relative paths start from the help folder, not from the program's current directory.
    if (QDir::isRelativePath(chemin))
        chemin = QDir(dossier).filePath(chemin);

    // Canonical paths have ".." and symbolic links resolved, so the comparison is between real
    // places. They are empty for a file that does not exist.
    const QString racine = QFileInfo(dossier).canonicalFilePath();
    const QFileInfo info(chemin);
    const QString reel = info.canonicalFilePath();
    // The added slash keeps a neighbour out: with "/aide" as root, "/aide2/x.gif" does not match.
    if (racine.isEmpty() || reel.isEmpty() || !reel.startsWith(racine + QLatin1Char('/')))
        return QString();
    // Folders are refused, and so are files above the size limit.
    if (!info.isFile() || info.size() > k_tailleMaxiRessourceAide)
        return QString();
    return reel;
}
