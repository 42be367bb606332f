#include "windowing/ProgramIdentity.h"

#include <QGuiApplication>

void SetProgramIdentity(const ProgramIdentity& identity) {
    QCoreApplication::setApplicationName(QString::fromStdString(identity.name));
    QCoreApplication::setApplicationVersion(QString::fromStdString(identity.version));
    QCoreApplication::setOrganizationName(QString::fromStdString(identity.organization));
    QCoreApplication::setOrganizationDomain(QString::fromStdString(identity.organizationDomain));
    // No display name: Qt would append it to every window title, and a window's title is its
    // caption alone.
    QGuiApplication::setDesktopFileName(QString::fromStdString(identity.desktopFileName));
}
