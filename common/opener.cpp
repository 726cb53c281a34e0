#include "opener.h"

bool openFile(const QString&, const QString&, const QString&)
{
    return false;
}

bool openFileAs(const QString&, const QString&)
{
    return false;
}
