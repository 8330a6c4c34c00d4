#pragma once

#include <QString>
#include <QTemporaryDir>

namespace brindle::test {

// A fresh profile folder for one test: Paths point into it, and the database is closed again
// when the profile goes away so the next test starts clean.
class TempProfile {
public:
    TempProfile();
    ~TempProfile();

    QString path() const { return m_dir.path(); }
    QString databasePath() const;
    // Opens the database in this profile.
    void openDb() const;

private:
    QTemporaryDir m_dir;
};

} // namespace brindle::test
