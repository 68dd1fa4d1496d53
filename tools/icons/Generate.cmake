set(icon_set ${CMAKE_SOURCE_DIR}/.deps/node_modules/@iconify-json/game-icons/icons.json)
generate_assets(icons
  COMMAND ${Python3_EXECUTABLE} tools/icons/unpack.py ${icon_set} ${GENERATED_DIR}/art/icon
  INPUTS ${CMAKE_SOURCE_DIR}/tools/icons/*.py
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/package.json)
