# The target corvessa_assets: bakes assets/ into CORVESSA_SHARE_DIR, with one command for each atlas, sound and folder
# of documents. Adding or deleting a source makes the build configure again, which is when stale files are removed.

set(CORVESSA_ASSETS_DIR ${PROJECT_SOURCE_DIR}/assets)
set(CORVESSA_BAKE_DIR ${PROJECT_BINARY_DIR}/bake)

# Like file(GLOB_RECURSE), watched by the build, and without hidden files such as an editor's.
function(corvessa_find_assets result pattern)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CORVESSA_ASSETS_DIR} ${CORVESSA_ASSETS_DIR}/${pattern})
  list(FILTER found EXCLUDE REGEX "/\\.[^/]*$")
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# corvessa_bake(<name> SOURCES <in assets>... OUTPUTS <in the share folder>... ARGUMENTS <of corvessa-bake>...)
# Adds one command, and appends its outputs to the caller's `baked`.
function(corvessa_bake name)
  cmake_parse_arguments(ARG "" "" "SOURCES;OUTPUTS;ARGUMENTS" ${ARGN})
  # No remaining source is newer when one is deleted or an old one moved in, but this list of them is.
  set(listing ${CORVESSA_BAKE_DIR}/${name}.sources)
  file(CONFIGURE OUTPUT ${listing} CONTENT "${ARG_SOURCES}")
  list(TRANSFORM ARG_SOURCES PREPEND ${CORVESSA_ASSETS_DIR}/)
  list(TRANSFORM ARG_OUTPUTS PREPEND ${CORVESSA_SHARE_DIR}/)
  add_custom_command(OUTPUT ${ARG_OUTPUTS}
    COMMAND corvessa-bake ${ARG_ARGUMENTS}
    DEPENDS corvessa-bake ${listing} ${ARG_SOURCES}
    COMMENT "Baking ${name}"
    VERBATIM)
  set(baked ${baked} ${ARG_OUTPUTS} PARENT_SCOPE)
endfunction()

function(corvessa_bake_atlases)
  corvessa_find_assets(atlases art/*.svg)
  list(FILTER atlases INCLUDE REGEX "^art/[^/]+/[^/]+$")
  list(TRANSFORM atlases REPLACE "/[^/]+$" "")
  list(REMOVE_DUPLICATES atlases)
  foreach(atlas IN LISTS atlases)
    corvessa_find_assets(sheets ${atlas}/*.svg)
    corvessa_bake(${atlas}
      SOURCES ${sheets} art/common.svg
      OUTPUTS ${atlas}.json ${atlas}-0.png
      ARGUMENTS art ${CORVESSA_ASSETS_DIR}/${atlas} --common ${CORVESSA_ASSETS_DIR}/art/common.svg
                --out ${CORVESSA_SHARE_DIR}/art)
  endforeach()
  return(PROPAGATE baked)
endfunction()

function(corvessa_bake_sounds)
  corvessa_find_assets(tunes audio/*.abc)
  corvessa_find_assets(recipes audio/*.sfx)
  foreach(source IN LISTS tunes recipes)
    cmake_path(GET source PARENT_PATH folder)
    cmake_path(REMOVE_EXTENSION source LAST_ONLY OUTPUT_VARIABLE sound)
    corvessa_bake(${sound}
      SOURCES ${source}
      OUTPUTS ${sound}.ogg ${sound}.json
      ARGUMENTS sound ${CORVESSA_ASSETS_DIR}/${source} --out ${CORVESSA_SHARE_DIR}/${folder})
  endforeach()
  return(PROPAGATE baked)
endfunction()

function(corvessa_copy_documents)
  foreach(folder data icons rigs text)
    corvessa_find_assets(documents ${folder}/*)
    if(documents)
      corvessa_bake(${folder}
        SOURCES ${documents}
        OUTPUTS ${documents}
        ARGUMENTS copy ${CORVESSA_ASSETS_DIR}/${folder} --out ${CORVESSA_SHARE_DIR}/${folder})
    endif()
  endforeach()
  return(PROPAGATE baked)
endfunction()

# A folder of creatives/ is a campaign: <name>.<png|jpg>.svg becomes the picture and <name>.mp4.json the video
# creatives/<folder>_<name>.<ending>, drawn with creatives/common.svg and the folder's other sheets.
function(corvessa_bake_creatives)
  set(common creatives/common.svg)
  corvessa_find_assets(sources creatives/*/*)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "^creatives/([^/]+)/([^/.]+)\\.(png|jpg|mp4)\\.(svg|json)$")
      continue()
    endif()
    set(campaign ${CMAKE_MATCH_1})
    set(creative ${CMAKE_MATCH_1}_${CMAKE_MATCH_2}.${CMAKE_MATCH_3})
    corvessa_find_assets(shared creatives/${campaign}/*.svg)
    list(FILTER shared EXCLUDE REGEX "\\.[^/]+\\.svg$")
    corvessa_bake(creative_${creative}
      SOURCES ${source} ${shared} ${common}
      OUTPUTS creatives/${creative}
      ARGUMENTS creative ${CORVESSA_ASSETS_DIR}/${source} --common ${CORVESSA_ASSETS_DIR}/${common}
                --out ${CORVESSA_SHARE_DIR}/creatives)
  endforeach()
  corvessa_find_assets(index creatives/campaigns.json)
  if(index)
    corvessa_bake(campaigns
      SOURCES ${index}
      OUTPUTS ${index}
      ARGUMENTS copy ${CORVESSA_ASSETS_DIR}/${index} --out ${CORVESSA_SHARE_DIR}/creatives)
  endif()
  return(PROPAGATE baked)
endfunction()

function(corvessa_copy_font_file name system_path)
  find_file(source ${system_path} PATH_SUFFIXES share NO_CACHE)
  if(NOT source)
    message(FATAL_ERROR "share/${system_path} is missing: install the package fonts-dosis")
  endif()
  set(copy ${CORVESSA_SHARE_DIR}/fonts/${name})
  add_custom_command(OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    DEPENDS ${source}
    COMMENT "Copying fonts/${name}"
    VERBATIM)
  set(baked ${baked} ${copy} PARENT_SCOPE)
endfunction()

function(corvessa_remove_stale_assets)
  file(GLOB_RECURSE present ${CORVESSA_SHARE_DIR}/*)
  foreach(file IN LISTS present)
    # Only the bake knows how many pages an atlas has, so they stay as long as it does.
    string(REGEX REPLACE "(/art/[^/]+)-[0-9]+\\.png$" "\\1.json" owner ${file})
    if(NOT file IN_LIST baked AND NOT owner IN_LIST baked)
      file(REMOVE ${file})
    endif()
  endforeach()
endfunction()

block()
  set(baked "")
  corvessa_bake_atlases()
  corvessa_bake_sounds()
  corvessa_copy_documents()
  corvessa_bake_creatives()
  corvessa_copy_font_file(Dosis-Bold.otf fonts/opentype/dosis/Dosis-Bold.otf)
  corvessa_copy_font_file(Dosis-ExtraBold.otf fonts/opentype/dosis/Dosis-ExtraBold.otf)
  corvessa_copy_font_file(Dosis-LICENSE.txt doc/fonts-dosis/copyright)
  corvessa_remove_stale_assets()
  add_custom_target(corvessa_assets ALL DEPENDS ${baked})
endblock()

install(DIRECTORY ${CORVESSA_SHARE_DIR}/ DESTINATION share/corvessa)
