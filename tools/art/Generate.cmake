generate_assets(art
  COMMAND ${Python3_EXECUTABLE} -B tools/art/generate.py ${GENERATED_DIR}
  INPUTS ${CMAKE_SOURCE_DIR}/tools/art/*.py)
