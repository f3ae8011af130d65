// The fourteen server environments and their numbers, listed once: the server class's
// ServerType and the configuration's AppConfigServerType (which adds two choices of its own)
// both expand this list, so the two can never number an environment differently.
#pragma once

#define QEL_SERVER_TYPES(X)           \
    X(Develop_php, 0)                 \
    X(Develop01, 1)                   \
    X(Staging01, 2)                   \
    X(Staging_php, 3)                 \
    X(Local, 4)                       \
    X(Local_php, 5)                   \
    X(LocalOld, 6)                    \
    X(Promotion_php, 7)               \
    X(QualityAssurance_php, 8)        \
    X(ReleaseiOSForCheck_php, 9)      \
    X(ReleaseAndroidForCheck_php, 10) \
    X(Daruzuve, 11)                   \
    X(Release, 12)                    \
    X(Next, 13)

#define QEL_SERVER_TYPE_ENUMERATOR(name, value) name = value,
