# How programs are linked. Every test program that builds a screen stands on the whole client
# (about 540 MB with the sanitizers), and the tree has some thirty of them.

# The linker: mold, else lld, else the compiler's default. On a test program mold takes about
# a seventh of ld.bfd's time (gold is no faster than bfd); scripts/setup installs it.
set(QEL_LINKER "" CACHE STRING "Linker for -fuse-ld= (mold, lld, gold, bfd); empty: the fastest found")
include(CheckLinkerFlag)
if(QEL_LINKER)
  set(qel_linkers ${QEL_LINKER})
else()
  set(qel_linkers mold lld)
endif()
foreach(qel_ld IN LISTS qel_linkers)
  check_linker_flag(CXX "-fuse-ld=${qel_ld}" QEL_LINKER_${qel_ld}_WORKS)
  if(QEL_LINKER_${qel_ld}_WORKS)
    add_link_options("-fuse-ld=${qel_ld}")
    message(STATUS "Linking with ${qel_ld}")
    break()
  elseif(QEL_LINKER)
    message(WARNING "QEL_LINKER=${QEL_LINKER} does not link here; using the compiler's default")
  endif()
endforeach()

# Links run in a Ninja pool of their own, so that a parallel build does not hold many of these
# programs in memory at once beside the compilers. One sanitizer link of a test program peaks at
# about 2 GB (mold 1.9, lld 2.1, bfd 1.5): one link per 4 GB of memory leaves the rest to the
# compile jobs running beside them.
set(QEL_LINK_JOBS "" CACHE STRING "Links run at once (Ninja); empty: one per 4 GB of memory")
if(QEL_LINK_JOBS)
  set(qel_link_jobs ${QEL_LINK_JOBS})
else()
  cmake_host_system_information(RESULT qel_memory_mb QUERY TOTAL_PHYSICAL_MEMORY)
  math(EXPR qel_link_jobs "${qel_memory_mb} / 4096")
endif()
if(qel_link_jobs LESS 1)
  set(qel_link_jobs 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS qel_link=${qel_link_jobs})
set(CMAKE_JOB_POOL_LINK qel_link)
