# Read by cpack before it makes each package: where SOURCE_DATE_EPOCH is unset, sets it to the
# build's time (cmake/reproducible.cmake), which CPack's generators then give every file's time
# and the compressed data's header, in place of the files' own times and the time of packing.
# A ZIP keeps local times: UTC's, whatever the packer's time zone.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_VORLA_SOURCE_DATE_EPOCH})
endif()
set(ENV{TZ} UTC)
