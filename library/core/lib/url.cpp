/*
 * Builds a link from a QUrl or from tolerantly parsed text, and tests or forces its https scheme.
 */
#include "library/core/lib/url.h"

const QString SCHEME_HTTPS = QStringLiteral("https");

Url::Url(const QUrl& url)
    : m_url(url)
{ }

Url::Url(const QString& text)
    : m_url(text, QUrl::TolerantMode)
{ }

bool Url::isSecure() const
{
    return !m_url.isEmpty() && m_url.isValid() && m_url.scheme().toLower() == SCHEME_HTTPS;
}

bool Url::trySecure(bool& changed)
{
    changed = false;
    if (m_url.isEmpty() || !m_url.isValid()) {
        return false;
    }
    if (m_url.scheme().toLower() != SCHEME_HTTPS) {
        m_url.setScheme(SCHEME_HTTPS);
        changed = true;
    }
    // Checks the result again rather than assuming that setScheme kept the address valid.
    return isSecure();
}
